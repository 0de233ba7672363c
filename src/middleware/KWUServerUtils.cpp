#include "middleware/KWUServerUtils.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <pcre2.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/KWUFuncoes.h"
#include "common/KWUGerarTrace.h"
#include "common/KWULeitorConfiguracoes.h"
#include "common/MarvexSettings.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/ResourceExhausted.h"

namespace marvex {
namespace {

TResponseInfo Resposta(const std::string& pChave, TJSONValue pValor, bool pServeFile) {
  TJSONObject objeto = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(objeto, pChave, std::move(pValor));
  return TResponseInfo{ToJSONString(objeto), pServeFile};
}

// --- Credentials. ---

// The credential table has seven entries: the family's two clients first,
// then the middleware's API clients. No value is built into the program.
// Each entry is a pair of keys numbered from 1, declared here once each, in
// the entries' order.
constexpr int kEntradasCredenciais = 7;
constexpr TChaveConfiguracao kChavesCredenciais[] = {
    // clang-format off
    {"Credenciais", "usuario1", TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "senha1",   TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "usuario2", TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "senha2",   TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "usuario3", TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "senha3",   TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "usuario4", TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "senha4",   TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "usuario5", TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "senha5",   TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "usuario6", TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "senha6",   TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "usuario7", TTipoConfiguracao::Credencial, 0, 0, ""},
    {"Credenciais", "senha7",   TTipoConfiguracao::Credencial, 0, 0, ""},
    // clang-format on
};
static_assert(std::size(kChavesCredenciais) == 2 * kEntradasCredenciais);
static_assert(ChavesUnicas(kChavesCredenciais));

// Whether the pairs are numbered 1, 2, ... in order, user before password.
constexpr bool ParesEmOrdem() {
  for (int i = 0; i < kEntradasCredenciais; ++i) {
    const std::string_view usuario = kChavesCredenciais[2 * i].Nome;
    const std::string_view senha = kChavesCredenciais[2 * i + 1].Nome;
    const char numero = static_cast<char>('1' + i);
    if (usuario.size() != 8 || usuario.substr(0, 7) != "usuario" || usuario[7] != numero)
      return false;
    if (senha.size() != 6 || senha.substr(0, 5) != "senha" || senha[5] != numero) return false;
  }
  return true;
}
static_assert(ParesEmOrdem());

std::vector<TServerParams> TabelaCredenciais() {
  std::vector<TServerParams> tabela(kEntradasCredenciais);
  std::optional<platform::IniFile> arquivo;
  try {
    arquivo = OpenMarvexSettings();
  } catch (const platform::EResourceExhausted&) {
    throw;  // this process's own lack, as std::bad_alloc: not the file's
  } catch (const Exception&) {
    // A file that cannot be used accepts nobody; the log has said why.
    return tabela;
  }
  // The table is read at every request: each half-filled entry is said once.
  TLeitorConfiguracoes leitor(*arquivo, kChavesCredenciais, TAvisos::UmaVezPorProcesso);
  for (int i = 0; i < kEntradasCredenciais; ++i) {
    const TChaveConfiguracao& usuario = kChavesCredenciais[2 * i];
    const TChaveConfiguracao& senha = kChavesCredenciais[2 * i + 1];
    TServerParams& entrada = tabela[static_cast<size_t>(i)];
    entrada.SetUserName(leitor.Texto(usuario));
    entrada.SetPassword(leitor.Texto(senha));
    // An entry the deployment did not set up in full (an absent key reads as
    // empty), or emptied to switch a client off, accepts nobody: not even a
    // request that sends no credentials. Half of one is said, never shown.
    entrada.SetHasAuthentication(!entrada.UserName().empty() && !entrada.Password().empty());
    if (entrada.UserName().empty() != entrada.Password().empty()) {
      const bool semSenha = entrada.Password().empty();
      leitor.Avisa(semSenha ? usuario : senha,
                   TextoLog("{} em branco ou ausente", semSenha ? senha.Nome : usuario.Nome),
                   TextoLog("a entrada {} não aceita ninguém", i + 1));
    }
  }
  return tabela;
}

using TResumo = std::array<unsigned char, 32>;

TResumo Sha256(const std::string& pTexto) {
  TResumo resumo{};
  unsigned int tamanho = 0;
  if (EVP_Digest(pTexto.data(), pTexto.size(), resumo.data(), &tamanho, EVP_sha256(), nullptr) != 1)
    throw Exception("Falha ao validar as credenciais.");
  return resumo;
}

// Equal texts, compared by their digests so that neither where they first
// differ nor how long the stored one is shows in the time taken.
bool IguaisTempoConstante(const TResumo& pResumo, const std::string& pTexto) {
  const TResumo outro = Sha256(pTexto);
  return CRYPTO_memcmp(pResumo.data(), outro.data(), pResumo.size()) == 0;
}

// --- Paths. ---

struct TLiberaPadrao {
  void operator()(pcre2_code* pPadrao) const { pcre2_code_free(pPadrao); }
};
struct TLiberaResultado {
  void operator()(pcre2_match_data* pDados) const { pcre2_match_data_free(pDados); }
};

const pcre2_code& PadraoBarra() {
  static const std::unique_ptr<pcre2_code, TLiberaPadrao> padrao = [] {
    int erro = 0;
    PCRE2_SIZE posicao = 0;
    pcre2_code* compilado =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>("/"), 1, 0, &erro, &posicao, nullptr);
    if (compilado == nullptr) throw Exception("Falha ao preparar a expressão regular de caminhos.");
    return std::unique_ptr<pcre2_code, TLiberaPadrao>(compilado);
  }();
  return *padrao;
}

size_t ContaBarras(const std::string& pTexto) {
  const pcre2_code& padrao = PadraoBarra();
  const std::unique_ptr<pcre2_match_data, TLiberaResultado> dados(
      pcre2_match_data_create_from_pattern(&padrao, nullptr));
  if (!dados) throw Exception("Falha ao preparar a expressão regular de caminhos.");
  const auto texto = reinterpret_cast<PCRE2_SPTR>(pTexto.data());
  size_t total = 0;
  PCRE2_SIZE inicio = 0;
  while (inicio < pTexto.size() &&
         pcre2_match(&padrao, texto, pTexto.size(), inicio, 0, dados.get(), nullptr) > 0) {
    ++total;
    inicio = pcre2_get_ovector_pointer(dados.get())[1];
  }
  return total;
}

// Why a decoded argument cannot be joined to a folder; empty when it can.
std::string MotivoRecusa(const std::string& pArgumento) {
  if (pArgumento == "." || pArgumento == "..") return "não é um nome de arquivo";
  if (pArgumento.find('/') != std::string::npos) return "contém \"/\"";
  if (pArgumento.find('\\') != std::string::npos) return "contém \"\\\"";
  if (pArgumento.find('\0') != std::string::npos) return "contém um caractere nulo";
  return {};
}

// Arguments are decoded before they are checked: an escaped slash or zero
// byte is as dangerous as a plain one once joined to a folder.
std::string ArgumentoSeguro(const std::string& pSegmento) {
  std::string argumento = DecodificaURL(pSegmento);
  const std::string motivo = MotivoRecusa(argumento);
  if (!motivo.empty())
    throw EArgumentoCaminho("Argumento do caminho recusado: \"" + TextoExterno(argumento) + "\" " +
                            motivo + ".");
  return argumento;
}

}  // namespace

// --- Replies. ---

TResponseInfo TServerUtils::Result2JSON(Integer wsResult, bool pServeFile) {
  return Resposta("result", TJSONUtil::SetInt(wsResult, false), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(Int64 wsResult, bool pServeFile) {
  return Resposta("result", TJSONUtil::SetInt64(wsResult, false), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(bool wsResult, bool pServeFile) {
  return Resposta("result", TJSONUtil::SetBool(wsResult), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(TJSONValue wsResult, bool pServeFile) {
  return Resposta("result", std::move(wsResult), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(const std::string& wsResult, bool pStringAsJSON,
                                        bool pServeFile) {
  if (pServeFile) return TResponseInfo{wsResult, true};
  // Callers that hand over ready JSON own its shape; it is placed as given.
  if (pStringAsJSON) return TResponseInfo{"{\"result\":" + wsResult + "}", false};
  return Resposta("result", TJSONUtil::SetStr(wsResult, false, false), false);
}

TResponseInfo TServerUtils::Result2JSON(TDateTime wsResult, const std::string& pFormat,
                                        bool pServeFile) {
  return Resposta("result", TJSONUtil::SetDateTime(wsResult, pFormat, false), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(const TResultErro& wsResult, bool pServeFile) {
  // Peers read this reply by fixed keys, with the status as a string; the
  // values are escaped so that a message holding a quote or a backslash
  // cannot change the reply's shape.
  return TResponseInfo{"{\"STATUS\":" + ToJSONString(std::to_string(wsResult.STATUS)) +
                           ",\"MENSAGEM\":" + ToJSONString(wsResult.MENSAGEM) + "}",
                       pServeFile};
}

TResponseInfo TServerUtils::Error2JSON(const std::string& wsError, bool pServeFile) {
  return Resposta("error", TJSONUtil::SetStr(wsError, false, false), pServeFile);
}

// --- Responses. ---

void TServerUtils::SetResponseInfo(TServerResposta& AResponseInfo, const std::string& wsContentText,
                                   const std::string& wsAuthRealm, Integer wsCode, bool pServeFile,
                                   TServerContexto* AContext) {
  if (wsCode >= 0 && (wsCode < 100 || wsCode > 599))
    throw Exception("Código de status HTTP inválido: " + std::to_string(wsCode) + "!");
  if (wsCode >= 0) AResponseInfo.SetResponseNo(wsCode);
  if (pServeFile) {
    if (AContext == nullptr)
      throw Exception("Context não informado para utilização da resposta de arquivo!");
    AResponseInfo.ServeFile(*AContext, wsContentText);
  } else {
    AResponseInfo.SetContentText(wsContentText);
  }
  AResponseInfo.SetAuthRealm(wsAuthRealm);
  AResponseInfo.WriteContent();
}

void TServerUtils::SetResponseInfo2ErrorJSON(TServerResposta& AResponseInfo,
                                             const std::string& wsError,
                                             const std::string& wsAuthRealm, Integer wsCode,
                                             bool /*pServeFile*/, TServerContexto* AContext) {
  // An error text is never the path of a file to send: whatever the caller
  // asked, it goes out as the body.
  SetResponseInfo(AResponseInfo, Error2JSON(wsError, false).Text, wsAuthRealm, wsCode, false,
                  AContext);
}

// --- Credentials. ---

bool TServerUtils::ValidarUsuario(const std::string& pUsuario, const std::string& pSenha) {
  const TResumo usuario = Sha256(pUsuario);
  const TResumo senha = Sha256(pSenha);
  bool valido = false;
  for (const TServerParams& entrada : TabelaCredenciais()) {
    // Both texts are compared for every entry, with no early exit, so the
    // time taken does not tell which part or which entry matched.
    const bool mesmoUsuario = IguaisTempoConstante(usuario, entrada.UserName());
    const bool mesmaSenha = IguaisTempoConstante(senha, entrada.Password());
    valido |= entrada.HasAuthentication() & mesmoUsuario & mesmaSenha;
  }
  return valido;
}

// --- Trace switch. ---

bool TServerUtils::GetGerarTrace() { return marvex::GetGerarTrace(); }

// --- Paths and forms. ---

TArguments TServerUtils::ParseRESTURL(const std::string& Cmd) {
  TArguments result(ContaBarras(Cmd));
  std::string resto = Cmd + "/";
  resto.erase(0, resto.find('/') + 1);
  for (std::string& argumento : result) {
    const size_t barra = resto.find('/');
    argumento = ArgumentoSeguro(resto.substr(0, barra));
    resto.erase(0, barra + 1);
  }
  return result;
}

TArguments TServerUtils::ParseWebFormsParams(const TStringList& Params, const std::string& URL) {
  constexpr size_t kTamanhoMaximo = 255;
  TArguments result;
  result.reserve(Params.size() + 1);
  const size_t barra = URL.find('/');
  if (barra == std::string::npos) {
    result.emplace_back();
  } else {
    const size_t inicio = barra + 1;
    const size_t fim = URL.find('/', inicio);
    result.push_back(
        URL.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
  }
  for (const std::string& linha : Params) {
    const size_t igual = linha.find('=');
    const std::string_view valor =
        std::string_view(linha).substr(igual == std::string::npos ? 0 : igual + 1);
    result.push_back(platform::Utf8Left(valor, kTamanhoMaximo));
  }
  return result;
}

}  // namespace marvex
