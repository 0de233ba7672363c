#include "middleware/KWUClientWS.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <string_view>

#include "common/KWUFuncoes.h"
#include "common/KWUFuncoesWindows.h"
#include "common/KWUSEGURDLL.h"
#include "common/MarvexSettings.h"
#include "model/enum/KWUEnumeradores.h"
#include "platform/CodePage.h"
#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/HttpTransfer.h"
#include "platform/ResourceExhausted.h"

namespace marvex {
namespace {

constexpr char kContentType[] = "application/json;charset=UTF-8";

// The credentials the middleware's own table knows; a deployment may set
// others in the family settings file.
constexpr char kSecaoCredenciais[] = "Middleware";
constexpr char kUsuarioBasico[] = "marvex";
constexpr char kSenhaBasica[] = "407958";
constexpr char kUsuarioToken[] = "kelvor";
constexpr char kSenhaToken[] = "9e4a17f2b06d38c5a1e7d490f2b683ac";

constexpr Int64 kConnectTimeoutMs = 30000;
constexpr Int64 kReadTimeoutPadraoMs = 600000;

constexpr char kPathSobre[] = "TConexaoAPI/Sobre";
constexpr char kPathSessao[] = "TConexaoAPI/ConectaMiddleware";
constexpr char kSessaoExpirada[] = "ID de acesso expirado [Kelvor Middleware].";
constexpr char kNomeSistema[] = "Kelvor Middleware";
constexpr char kFormatoData[] = "DD/MM/YYYY HH:NN:SS";

// A middleware that keeps refusing fresh sessions would otherwise be asked
// for new ones forever.
constexpr int kRepeticoesSessao = 3;
constexpr char kErroSessaoRepetida[] =
    "O Middleware recusou o ID de acesso de 3 novas sessões seguidas (sessão expirada).";

std::mutex gMutexInjecao;
std::function<void()> gInjecao;  // see InjetaNoPedido

void Injecao() {
  std::function<void()> falha;
  {
    const std::lock_guard trava(gMutexInjecao);
    falha = gInjecao;
  }
  if (falha) falha();
}

Integer CodigoEmpresaMarvex() {
  return TEnum::CodigoEmpresaToInt(TEnumCodigoEmpresa::TEnumCodigoEmpresa_MARVEX);
}

// "S": the session reply that holds the session id alone.
std::string TipoRetornoSimples() {
  return TEnum::ConexaoMiddlewareTipoRetornoToStr(
      TEnumConexaoMiddlewareTipoRetorno::TEnumConexaoMiddlewareTipoRetorno_Simples);
}

void RemovePrimeira(std::string& pTexto, const std::string& pTrecho) {
  const size_t pos = pTexto.find(pTrecho);
  if (pos != std::string::npos) pTexto.erase(pos, pTrecho.size());
}

bool TemSessaoExpirada(const std::string& pTexto) {
  return pTexto.find(kSessaoExpirada) != std::string::npos;
}

// The text without the UTF-8 byte-order mark some servers put in front of
// their replies; RFC 8259 lets a reader skip it, and the family's reader
// would take it for a character outside ASCII and refuse the text.
std::string SemMarcaDeOrdem(const std::string& pTexto) {
  static constexpr std::string_view kMarca = "\xEF\xBB\xBF";
  return pTexto.starts_with(kMarca) ? pTexto.substr(kMarca.size()) : pTexto;
}

// Why an about reply is no answer, as the end of "Resposta HTTP <status>";
// empty when it is one, then parsed into `pJson`.
std::string ComoNaoESobre(const THttpResposta& pResposta, std::optional<TJSONValue>& pJson) {
  if (pResposta.Status != 200) return " (esperado 200)";
  if (platform::Trim(pResposta.Corpo).empty()) return " vazia";
  pJson = TJSONUtil::ParseJSONValue(SemMarcaDeOrdem(pResposta.Corpo));
  if (!pJson) return " que não é JSON";
  // JSON that is not an object is no about answer either.
  if (!pJson->is_object()) return " com JSON que não é um objeto";
  return "";
}

std::string ErroServico(const std::string& pMetodo, const std::string& pMensagem) {
  return "Erro ao executar serviço [" + pMetodo + "] : " + pMensagem;
}

// The text of an "error" member: a string's characters, a number's digits,
// any other value's JSON text.
std::string TextoDoErro(const TJSONValue& pValor) {
  if (std::optional<std::string> texto = JSONText(pValor)) return *texto;
  return ToJSONString(pValor);
}

}  // namespace

std::unique_ptr<THttpCliente> TClientWS::CriaIdHTTP(bool pBasico, const std::string& pToken,
                                                    Int64 pTimeOut, const TCfgProxy* pCfgProxy,
                                                    Int64 pLimiteResposta) {
  Injecao();
  THttpConfig config;
  config.LimiteResposta = pLimiteResposta;
  config.ContentType = kContentType;
  // The user and its password from one state of the family settings file,
  // even while it is rewritten in place.
  const TLeituraMarvex credenciais;
  if (pBasico) {
    config.BasicAuth = true;
    config.Usuario = ReadMarvexSetting(kSecaoCredenciais, "usuario", kUsuarioBasico);
    config.Senha = ReadMarvexSetting(kSecaoCredenciais, "senha", kSenhaBasica);
  } else {
    config.Cabecalhos.emplace_back(
        "usuario", ReadMarvexSetting(kSecaoCredenciais, "usuario_token", kUsuarioToken));
    config.Cabecalhos.emplace_back(
        "senha", ReadMarvexSetting(kSecaoCredenciais, "senha_token", kSenhaToken));
    if (!platform::Trim(pToken).empty())
      config.Cabecalhos.emplace_back("Authorization", "Bearer " + pToken);
  }
  config.ConnectTimeoutMs = kConnectTimeoutMs;
  if (pCfgProxy != nullptr) {
    config.ProxyHost = pCfgProxy->Host();
    config.ProxyPorta = pCfgProxy->Porta();
    config.ProxyUsuario = pCfgProxy->Usuario();
    config.ProxySenha = pCfgProxy->Senha();
  }
  if (pTimeOut > 0)
    config.ReadTimeoutMs = SecondsToMilliseconds(pTimeOut);
  else
    config.ReadTimeoutMs = kReadTimeoutPadraoMs;
  // A peer that sends a byte now and then, each under the read time-out,
  // would otherwise hold a call (and the watchdog's check) open for ever.
  config.PrazoTotalMs = config.ConnectTimeoutMs + config.ReadTimeoutMs;
  return std::make_unique<THttpCliente>(std::move(config));
}

void TClientWS::InjetaNoPedido(std::function<void()> pFalha) {
  const std::lock_guard trava(gMutexInjecao);
  gInjecao = std::move(pFalha);
}

std::string TClientWS::MontaURL(const std::string& pBase, const std::string& pPath,
                                const std::string& pParametro) {
  std::string url = platform::Trim(pBase);
  if (pBase.empty() || pBase.back() != '/') url += "/";
  url += pPath;
  if (!platform::Trim(pParametro).empty()) {
    if (url.empty() || url.back() != '/') url += "/";
    url += pParametro;
  }
  return url;
}

std::string TClientWS::MensagemErroConexao(const std::string& pMensagem,
                                           const std::string& pEnderecoWS,
                                           const std::string& pOrigem) {
  return "Erro ao realizar conexão com o Middleware: " + pMensagem + " [" + pOrigem +
         "]. Endereço WS: " + platform::AddressWithoutCredentials(pEnderecoWS);
}

std::unique_ptr<TAPIResult> TClientWS::APIResultErro(const std::string& pMensagem) {
  auto result = std::make_unique<TAPIResult>();
  result->Controle().Err(true);
  result->Controle().Cod(TEnumAPIResultCod::TEnumAPIResultCodNaoDefinido);
  result->Controle().Msg(pMensagem);
  return result;
}

TJSONObject TClientWS::GetJSONSessao(const std::string& pTipoRetorno) {
  const TSobreMercaloValores sobre = TSobreMercalo::Valores();
  TJSONObject json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json, "VersaoLayout", TJSONUtil::SetInt(2, false));
  TJSONUtil::Add(json, "CodigoEmpresa", TJSONUtil::SetInt(CodigoEmpresaMarvex(), false));
  TJSONUtil::Add(json, "UserOS",
                 TJSONUtil::SetStr(TFuncoesWindows::UsuarioWindows(), false, false));
  TJSONUtil::Add(json, "DataSolicitacao", TJSONUtil::SetDateTime(Now(), kFormatoData, false));
  TJSONUtil::Add(json, "NomeMaquina",
                 TJSONUtil::SetStr(TFuncoesWindows::NomeMaquina(), false, false));
  TJSONUtil::Add(json, "VersaoBase", TJSONUtil::SetInt(sobre.BancoVersao, false));
  TJSONUtil::Add(json, "NomeSistema", TJSONUtil::SetStr(kNomeSistema, false, false));
  TJSONUtil::Add(json, "VersaoSistema", TJSONUtil::SetStr(sobre.SistemaVersao, false, false));
  TJSONUtil::Add(json, "TipoRetorno", TJSONUtil::SetStr(pTipoRetorno, false, false));
  return json;
}

TJSONObject TClientWS::GetJSONParametros(const TJSONValue& pDados, Int64 pIdConexao) {
  TJSONObject parametros = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(parametros, "Id", TJSONUtil::SetInt64(pIdConexao, false));
  TJSONUtil::Add(parametros, "Dados", pDados);
  // The middleware checks the signature against the text it receives, and
  // the envelope's text holds exactly this text of "Parametros". The
  // alphanumerics are plain ASCII, the same bytes in the 8-bit code page.
  const std::string assinatura =
      GeraAssinatura(SomenteAlfanumericos(ToJSONString(parametros)), CodigoEmpresaMarvex());
  TJSONObject envelope = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(envelope, "Parametros", std::move(parametros));
  TJSONUtil::Add(envelope, "Assinatura", TJSONUtil::SetStr(assinatura, false, false));
  return envelope;
}

THttpResposta TClientWS::PostaConexao(const std::string& pEnderecoWS, const std::string& pPath,
                                      const std::string& pCorpo, Int64 pTimeOut,
                                      const TCfgProxy* pCfgProxy, const std::string& pOrigem,
                                      Int64 pLimiteResposta) {
  try {
    const auto http = CriaIdHTTP(true, "", pTimeOut, pCfgProxy, pLimiteResposta);
    return http->Post(MontaURL(pEnderecoWS, pPath, ""), pCorpo);
  } catch (const std::bad_alloc&) {
    throw;  // this process's own failure, not the server's: told apart by the caller
  } catch (const platform::EResourceExhausted&) {
    throw;  // as above: a descriptor, thread or process this process lacked
  } catch (const std::exception& e) {
    throw Exception(
        MensagemErroConexao(ExceptionMessage(e) + " - JSON: " + pCorpo, pEnderecoWS, pOrigem));
  }
}

THttpResposta TClientWS::PostaSobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                    const TCfgProxy* pCfgProxy) {
  return PostaConexao(pEnderecoWS, kPathSobre, ToJSONString(TJSONUtil::NewJSONObjet()), pTimeOut,
                      pCfgProxy, "TClientWS.SobreMiddleware", kLimiteRespostaCurta);
}

std::string TClientWS::SobreMiddleware(const std::string& pEnderecoWS, Int64 pTimeOut,
                                       const TCfgProxy* pCfgProxy) {
  THttpResposta resposta = PostaSobre(pEnderecoWS, pTimeOut, pCfgProxy);
  return resposta.Status == 200 ? std::move(resposta.Corpo) : std::string();
}

std::unique_ptr<TSobreMercalo> TClientWS::Sobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                                const TCfgProxy* pCfgProxy) {
  std::string motivo;
  return Sobre(pEnderecoWS, pTimeOut, pCfgProxy, motivo);
}

std::unique_ptr<TSobreMercalo> TClientWS::Sobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                                const TCfgProxy* pCfgProxy, std::string& pMotivo) {
  return LeSobre(pEnderecoWS, pTimeOut, pCfgProxy, pMotivo, nullptr);
}

std::unique_ptr<TSobreMercalo> TClientWS::SobreTolerante(const std::string& pEnderecoWS,
                                                         Int64 pTimeOut, const TCfgProxy* pCfgProxy,
                                                         std::string& pMotivo,
                                                         std::vector<TCampoIlegivel>& pIlegiveis) {
  pIlegiveis.clear();
  return LeSobre(pEnderecoWS, pTimeOut, pCfgProxy, pMotivo, &pIlegiveis);
}

std::string TClientWS::EnderecoSobre(const std::string& pEnderecoWS) {
  return platform::AddressWithoutCredentials(MontaURL(pEnderecoWS, kPathSobre, ""));
}

std::unique_ptr<TSobreMercalo> TClientWS::LeSobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                                  const TCfgProxy* pCfgProxy, std::string& pMotivo,
                                                  std::vector<TCampoIlegivel>* pIlegiveis) {
  pMotivo.clear();
  try {
    const THttpResposta resposta = PostaSobre(pEnderecoWS, pTimeOut, pCfgProxy);
    std::optional<TJSONValue> json;
    if (const std::string como = ComoNaoESobre(resposta, json); !como.empty()) {
      const std::string url = EnderecoSobre(pEnderecoWS);
      pMotivo = "Resposta HTTP " + std::to_string(resposta.Status) + como +
                (resposta.Proxy.empty() ? " de " + url
                                        : " do proxy " + resposta.Proxy + " no pedido a " + url);
      return nullptr;
    }
    return pIlegiveis != nullptr ? TSobreMercaloHelper::fromJSON(*json, *pIlegiveis)
                                 : TSobreMercaloHelper::fromJSON(*json);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const platform::EResourceExhausted&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(ExceptionMessage(e));
  }
}

std::string TClientWS::ConectaMiddleware(const std::string& pEnderecoWS,
                                         const std::string& pTipoRetorno, Int64 pTimeOut,
                                         const TCfgProxy* pCfgProxy) {
  const bool simples = pTipoRetorno == TipoRetornoSimples();
  THttpResposta resposta = PostaConexao(
      pEnderecoWS, kPathSessao, ToJSONString(GetJSONSessao(pTipoRetorno)), pTimeOut, pCfgProxy,
      "TClientWS.ConectaMiddleware", simples ? kLimiteRespostaCurta : platform::kHttpReplyLimit);
  return resposta.Status == 200 ? std::move(resposta.Corpo) : std::string();
}

Int64 TClientWS::Conecta(const std::string& pEnderecoWS, bool, TSessaoMiddleware*, Int64 pTimeOut,
                         const TCfgProxy* pCfgProxy) {
  try {
    std::string resposta =
        ConectaMiddleware(pEnderecoWS, TipoRetornoSimples(), pTimeOut, pCfgProxy);
    if (platform::Trim(resposta).empty()) return 0;
    // The simple reply is read by the fixed text around its number. The
    // last piece is the six characters "#$D#$A" as written, not a line break.
    RemovePrimeira(resposta, "{\"result\":{\"SessaoID\":");
    RemovePrimeira(resposta, "}}");
    RemovePrimeira(resposta, "#$D#$A");
    return StrParaInt64(platform::Trim(resposta));
  } catch (const std::exception& e) {
    throw Exception(ExceptionMessage(e));
  }
}

std::string TClientWS::_ExecutaServico(const std::string& pEnderecoWS, const std::string& pMetodo,
                                       Int64& pIdConexao, const TJSONValue& pDados,
                                       bool pForcaConexao, TSessaoMiddleware* pSessao,
                                       Int64 pTimeOut, const TCfgProxy* pCfgProxy) {
  try {
    for (int repeticao = 0;; ++repeticao) {
      if (pForcaConexao || pIdConexao <= 0)
        pIdConexao = Conecta(pEnderecoWS, pForcaConexao, pSessao, pTimeOut, pCfgProxy);
      const auto http = CriaIdHTTP(true, "", pTimeOut, pCfgProxy);
      const std::string corpo = ToJSONString(GetJSONParametros(pDados, pIdConexao));
      std::string resposta = http->Post(MontaURL(pEnderecoWS, pMetodo, ""), corpo).Corpo;
      if (!TemSessaoExpirada(resposta)) return resposta;
      if (repeticao == kRepeticoesSessao) throw Exception(kErroSessaoRepetida);
      pForcaConexao = true;
    }
  } catch (const std::exception& e) {
    // The message may quote a reply: its line breaks must not start entries.
    RegistraLog(TextoLog("{}", ExceptionMessage(e)), true);
    throw Exception(ErroServico(pMetodo, ExceptionMessage(e)));
  }
}

std::unique_ptr<TAPIResult> TClientWS::ExecutaServico(const std::string& pEnderecoWS,
                                                      const std::string& pMetodo, Int64& pIdConexao,
                                                      const TJSONValue& pDados, bool pForcaConexao,
                                                      const TCfgProxy* pCfgProxy) {
  try {
    for (int repeticao = 0;; ++repeticao) {
      std::unique_ptr<TAPIResult> result =
          TrataRetorno(_ExecutaServico(pEnderecoWS, pMetodo, pIdConexao, pDados, pForcaConexao,
                                       nullptr, 0, pCfgProxy),
                       true);
      if (!TemSessaoExpirada(result->Controle().Msg())) return result;
      if (repeticao == kRepeticoesSessao) throw Exception(kErroSessaoRepetida);
      pForcaConexao = true;
    }
  } catch (const std::exception& e) {
    // The message may quote a reply: its line breaks must not start entries.
    RegistraLog(TextoLog("{}", ExceptionMessage(e)), true);
    throw Exception(ErroServico(pMetodo, ExceptionMessage(e)));
  }
}

std::unique_ptr<TAPIResult> TClientWS::TrataRetorno(const std::string& pRetorno, bool pLeConteudo) {
  try {
    const std::optional<TJSONValue> json = ParseJSON(pRetorno);
    if (!json) return APIResultErro("Retorno não é um JSON válido. [TClientWS.TrataRetorno].");
    if (!json->is_object()) throw EInvalidCast();
    const auto erro = json->find("error");
    if (erro != json->end()) return APIResultErro(TextoDoErro(*erro));
    return TAPIResultHelper::fromJSON(*json, pLeConteudo);
  } catch (const std::exception& e) {
    RegistraLog(TextoLog("{}", ExceptionMessage(e)), true);
    throw Exception(ExceptionMessage(e) + " [TClientWS.TrataRetorno]");
  }
}

}  // namespace marvex
