#include "common/MarvexSettings.h"

#include <mutex>
#include <set>

#include "common/KWUFuncoes.h"
#include "platform/IniFile.h"
#include "platform/Machine.h"
#include "platform/TrustedPath.h"

namespace marvex {
namespace {

// Once per file and process: the file is read on every call, and one entry
// says all there is to say. Only warned, never refused: other programs of
// the family, under other accounts, may read the same file.
void AvisaSeTodosLeem(const std::string& pArquivo) {
  const std::optional<mode_t> modo = platform::ModeIfOthersCanRead(pArquivo);
  if (!modo) return;
  static std::mutex trava;
  static std::set<std::string> avisados;
  {
    const std::lock_guard lock(trava);
    if (!avisados.insert(pArquivo).second) return;
  }
  RegistraLog("Aviso: o arquivo de configurações \"" + TextoExterno(pArquivo) +
                  "\" guarda segredos e " + "qualquer usuário pode lê-lo (modo " +
                  platform::ModeText(*modo) +
                  "); deixe-o legível só pela conta que roda os programas (chmod 0600).",
              true);
}

}  // namespace

std::string MarvexSettingsFileName() {
  const std::string named = platform::EnvironmentVariable("MARVEX_CONFIG");
  if (!named.empty()) return named;
  return GetDirAplicacao("") + "marvex.ini";
}

std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave) {
  const platform::IniFile ini(MarvexSettingsFileName());
  AvisaSeTodosLeem(ini.FileName());
  if (!ini.ValueExists(pSecao, pChave)) return std::nullopt;
  return ini.ReadString(pSecao, pChave, "");
}

std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao) {
  return ReadMarvexSetting(pSecao, pChave).value_or(pPadrao);
}

}  // namespace marvex
