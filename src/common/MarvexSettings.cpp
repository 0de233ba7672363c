#include "common/MarvexSettings.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>

#include "common/KWUFuncoes.h"
#include "platform/CodePage.h"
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

// Every key read through ReadMarvexSetting. The server helpers' credential
// table ([Credenciais]) is declared beside its reader, in KWUServerUtils.
constexpr TChaveMarvex kChavesMarvex[] = {
    {"Chaves", "0", "chave 0 da tabela de chaves"},
    {"Chaves", "1", "chave 1 da tabela de chaves"},
    {"Chaves", "2", "chave 2 da tabela de chaves"},
    {"Chaves", "3", "chave 3 da tabela de chaves"},
    {"Chaves", "4", "chave 4 da tabela de chaves"},
    {"Chaves", "5", "chave 5 da tabela de chaves"},
    {"Chaves", "6", "chave 6 da tabela de chaves"},
    {"Chaves", "7", "chave 7 da tabela de chaves"},
    {"Chaves", "8", "chave 8 da tabela de chaves"},
    {"Chaves", "9", "chave 9 da tabela de chaves"},
    {"Chaves", "10", "chave 10 da tabela de chaves"},
    {"Chaves", "11", "chave 11 da tabela de chaves"},
    {"Chaves", "12", "chave 12 da tabela de chaves"},
    {"Chaves", "13", "chave 13 da tabela de chaves"},
    {"Middleware", "usuario", "usuário do cliente REST"},
    {"Middleware", "senha", "senha do cliente REST"},
    {"Middleware", "usuario_token", "usuário do token do cliente REST"},
    {"Middleware", "senha_token", "senha do token do cliente REST"},
    {"DesenvolvedorPAF", "cnpj", "CNPJ da desenvolvedora (PAF-ECF e Bloco X)"},
    {"DesenvolvedorPAF", "razao_social", "razão social da desenvolvedora (PAF-ECF e Bloco X)"},
    {"DesenvolvedorPAF", "ie", "inscrição estadual da desenvolvedora (PAF-ECF e Bloco X)"},
    {"DesenvolvedorPAF", "im", "inscrição municipal da desenvolvedora (PAF-ECF e Bloco X)"},
    {"DesenvolvedorPAF", "uf", "UF da desenvolvedora (PAF-ECF e Bloco X)"},
    {"DesenvolvedorPAF", "cnpj_nfce", "CNPJ da desenvolvedora (PAF-NFC-e)"},
    {"DesenvolvedorPAF", "razao_social_nfce", "razão social da desenvolvedora (PAF-NFC-e)"},
    {"DesenvolvedorPAF", "ie_nfce", "inscrição estadual da desenvolvedora (PAF-NFC-e)"},
    {"DesenvolvedorPAF", "im_nfce", "inscrição municipal da desenvolvedora (PAF-NFC-e)"},
    {"DesenvolvedorPAF", "uf_nfce", "UF da desenvolvedora (PAF-NFC-e)"},
};

}  // namespace

std::span<const TChaveMarvex> ChavesMarvex() { return kChavesMarvex; }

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
  const bool declarada =
      std::any_of(std::begin(kChavesMarvex), std::end(kChavesMarvex), [&](const TChaveMarvex& c) {
        return platform::SameText(c.Secao, pSecao) && platform::SameText(c.Chave, pChave);
      });
  if (!declarada)
    throw Exception("Chave [" + pSecao + "] " + pChave +
                    " não declarada entre as chaves do arquivo de configurações da família.");
  return OpenMarvexSettings()->ReadValue(pSecao, pChave);
}

std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao) {
  return ReadMarvexSetting(pSecao, pChave).value_or(pPadrao);
}

}  // namespace marvex
