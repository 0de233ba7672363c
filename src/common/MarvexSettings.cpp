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

// Why the file at `pIni` must not be used, or "": it exists and could not
// be read, or was not understood whole.
std::string MotivoNaoUsado(const platform::IniFile& pIni) {
  const std::string arquivo = "Arquivo de configurações \"" + pIni.FileName() + "\"";
  if (!pIni.ReadError().empty()) return arquivo + " não pôde ser lido: " + pIni.ReadError() + ".";
  if (const std::optional<platform::IniSyntaxError>& erro = pIni.SyntaxError())
    return arquivo + " não entendido por inteiro: linha " + std::to_string(erro->line) + " (" +
           erro->why + ").";
  return "";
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
  auto ini = std::make_unique<platform::IniFile>(MarvexSettingsFileName());
  AvisaSeTodosLeem(ini->FileName());
  if (const std::string motivo = MotivoNaoUsado(*ini); !motivo.empty()) {
    RegistraUmaVez(motivo);
    throw Exception(motivo);
  }
  return ini;
}

std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave) {
  const std::unique_ptr<platform::IniFile> ini = OpenMarvexSettings();
  if (!ini->ValueExists(pSecao, pChave)) return std::nullopt;
  return ini->ReadString(pSecao, pChave, "");
}

std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao) {
  return ReadMarvexSetting(pSecao, pChave).value_or(pPadrao);
}

}  // namespace marvex
