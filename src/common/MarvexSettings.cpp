#include "common/MarvexSettings.h"

#include <algorithm>
#include <filesystem>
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

// Every key read through ReadMarvexSetting, with its kind: the key table's
// keys and the REST client's credentials are secrets. The server helpers' credential table
// ([Credenciais]) is declared beside its reader, in KWUServerUtils.
constexpr TChaveConfiguracao kChavesMarvex[] = {
    {"Chaves", "0", TTipoConfiguracao::Credencial},
    {"Chaves", "1", TTipoConfiguracao::Credencial},
    {"Chaves", "2", TTipoConfiguracao::Credencial},
    {"Chaves", "3", TTipoConfiguracao::Credencial},
    {"Chaves", "4", TTipoConfiguracao::Credencial},
    {"Chaves", "5", TTipoConfiguracao::Credencial},
    {"Chaves", "6", TTipoConfiguracao::Credencial},
    {"Chaves", "7", TTipoConfiguracao::Credencial},
    {"Chaves", "8", TTipoConfiguracao::Credencial},
    {"Chaves", "9", TTipoConfiguracao::Credencial},
    {"Chaves", "10", TTipoConfiguracao::Credencial},
    {"Chaves", "11", TTipoConfiguracao::Credencial},
    {"Chaves", "12", TTipoConfiguracao::Credencial},
    {"Chaves", "13", TTipoConfiguracao::Credencial},
    {"Middleware", "usuario", TTipoConfiguracao::Credencial},
    {"Middleware", "senha", TTipoConfiguracao::Credencial},
    {"Middleware", "usuario_token", TTipoConfiguracao::Credencial},
    {"Middleware", "senha_token", TTipoConfiguracao::Credencial},
    {"DesenvolvedorPAF", "cnpj", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "razao_social", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "ie", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "im", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "uf", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "cnpj_nfce", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "razao_social_nfce", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "ie_nfce", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "im_nfce", TTipoConfiguracao::Texto},
    {"DesenvolvedorPAF", "uf_nfce", TTipoConfiguracao::Texto},
};
static_assert(ChavesUnicas(kChavesMarvex));

// The reading in force on this thread (TLeituraMarvex), or none.
thread_local const platform::IniFile* tLeituraEmVigor = nullptr;

constexpr int kLeiturasAteEstavel = 3;

// What tells one state of the file from another without reading it: its
// size and time of change (none while it is absent or cannot be examined).
struct TEstado {
  std::uintmax_t Tamanho = 0;
  std::filesystem::file_time_type Alterado;
  bool operator==(const TEstado&) const = default;
};

std::optional<TEstado> Estado(const std::string& pArquivo) {
  std::error_code erro;  // a file that cannot be examined is told by its reading
  const auto alterado = std::filesystem::last_write_time(pArquivo, erro);
  if (erro) return std::nullopt;
  const std::uintmax_t tamanho = std::filesystem::file_size(pArquivo, erro);
  if (erro) return std::nullopt;
  return TEstado{tamanho, alterado};
}

}  // namespace

// A reading during which the file's size or time of change moved (a rewrite
// in place under way) may hold half of the old text and half of the new.
platform::Result<platform::IniFile> LeEmUmEstado(
    const std::string& pArquivo,
    const std::function<platform::Result<platform::IniFile>(const std::string&)>& pLe) {
  for (int leitura = 1;; ++leitura) {
    const std::optional<TEstado> antes = Estado(pArquivo);
    platform::Result<platform::IniFile> ini = pLe(pArquivo);
    if (Estado(pArquivo) == antes) return ini;
    if (leitura == kLeiturasAteEstavel)
      return platform::Status::Failure("mudou durante cada uma de " +
                                       std::to_string(kLeiturasAteEstavel) +
                                       " leituras seguidas (reescrito no lugar?)");
  }
}

std::span<const TChaveConfiguracao> ChavesMarvex() { return kChavesMarvex; }

std::string MarvexSettingsFileName() {
  const std::string named = platform::EnvironmentVariable("MARVEX_CONFIG");
  if (!named.empty()) return named;
  return GetDirAplicacao("") + "marvex.ini";
}

platform::IniFile OpenMarvexSettings() {
  const std::string arquivo = MarvexSettingsFileName();
  // Never the line not understood: it may hold a secret.
  platform::Result<platform::IniFile> ini = LeEmUmEstado(
      arquivo, [](const std::string& pNome) { return platform::IniFile::Open(pNome); });
  AvisaSeTodosLeem(arquivo);
  if (!ini.Ok()) {
    const std::string motivo = "Arquivo de configurações \"" + arquivo + "\" " + ini.Why() + ".";
    RegistraUmaVez(motivo);
    throw Exception(motivo);
  }
  return std::move(ini).Value();
}

std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave) {
  const bool declarada = std::any_of(
      std::begin(kChavesMarvex), std::end(kChavesMarvex), [&](const TChaveConfiguracao& c) {
        return platform::SameText(c.Secao, pSecao) && platform::SameText(c.Nome, pChave);
      });
  if (!declarada)
    throw Exception("Chave [" + pSecao + "] " + pChave +
                    " não declarada entre as chaves do arquivo de configurações da família.");
  if (tLeituraEmVigor != nullptr) return tLeituraEmVigor->ReadValue(pSecao, pChave);
  return OpenMarvexSettings().ReadValue(pSecao, pChave);
}

std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao) {
  return ReadMarvexSetting(pSecao, pChave).value_or(pPadrao);
}

TLeituraMarvex::TLeituraMarvex() {
  if (tLeituraEmVigor == nullptr) {
    FIni.emplace(OpenMarvexSettings());
    tLeituraEmVigor = &*FIni;
  }
  FEmVigor = tLeituraEmVigor;
}

const platform::IniFile& TLeituraMarvex::Ini() const { return *FEmVigor; }

TLeituraMarvex::~TLeituraMarvex() {
  if (FIni) tLeituraEmVigor = nullptr;
}

}  // namespace marvex
