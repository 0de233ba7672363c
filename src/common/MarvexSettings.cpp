#include "common/MarvexSettings.h"

#include <mutex>
#include <set>

#include "common/KWUFuncoes.h"
#include "platform/Exception.h"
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
  RegistraLog(TextoLog("Aviso: o arquivo de configurações \"{}\" guarda segredos e qualquer "
                       "usuário pode lê-lo (modo {}); deixe-o legível só pela conta que roda os "
                       "programas (chmod 0600).",
                       pArquivo, platform::ModeText(*modo)),
              true);
}

// Once per process and reason: the file is read on every call.
void RegistraUmaVez(const std::string& pMotivo) {
  static std::mutex trava;
  static std::set<std::string> registrados;
  {
    const std::lock_guard lock(trava);
    if (!registrados.insert(pMotivo).second) return;
  }
  RegistraLog(TextoLog("{} Nenhum valor dele é usado, nem os padrões em seu lugar: o que depende "
                       "dele falha até que seja corrigido.",
                       pMotivo),
              true);
}

}  // namespace

std::string MarvexSettingsFileName() {
  const std::string named = platform::EnvironmentVariable("MARVEX_CONFIG");
  if (!named.empty()) return named;
  return GetDirAplicacao("") + "marvex.ini";
}

std::unique_ptr<platform::IniFile> OpenMarvexSettings() {
  const std::string arquivo = MarvexSettingsFileName();
  // Never the line not understood: it may hold a secret.
  platform::Result<platform::IniFile> ini = platform::IniFile::Open(arquivo);
  AvisaSeTodosLeem(arquivo);
  if (!ini.Ok()) {
    const std::string motivo = "Arquivo de configurações \"" + arquivo + "\" " + ini.Why() + ".";
    RegistraUmaVez(motivo);
    throw Exception(motivo);
  }
  return std::make_unique<platform::IniFile>(std::move(ini).Value());
}

std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave) {
  return OpenMarvexSettings()->ReadValue(pSecao, pChave);
}

std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao) {
  return ReadMarvexSetting(pSecao, pChave).value_or(pPadrao);
}

}  // namespace marvex
