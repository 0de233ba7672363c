/*
 * Builds a platform HTTP request from a THttpCliente's configuration, runs it, and turns the
 * outcome into a THttpResposta. Post copies every configuration field into the request and lets
 * the transfer write the body straight into the reply. A failed transfer is raised as Exception,
 * worded by Mensagem. On success, the body is recoded to UTF-8 when the reply's Content-Type names
 * a charset, which Charset extracts.
 */
#include "middleware/KWUClientWSHttp.h"

#include <string_view>

#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/HttpTransfer.h"

namespace marvex {
namespace {

// The REST client's wording of a request that did not complete.
std::string Mensagem(const platform::HttpFailure& pErro) {
  using Failure = platform::HttpFailure::Kind;
  // kOption and kTransfer have no wording of their own: they leave the switch and answer the
  // transfer's detail text as it is.
  switch (pErro.kind) {
    case Failure::kClient: return "Não foi possível criar o cliente HTTP.";
    case Failure::kMemory: return "Sem memória para o cabeçalho HTTP.";
    case Failure::kHeader: return "Cabeçalho HTTP \"" + pErro.detail + "\" com quebra de linha.";
    case Failure::kAbandoned: return "Transferência HTTP abandonada.";
    case Failure::kLimit: return "Resposta HTTP maior que o limite de " + pErro.detail + " bytes.";
    case Failure::kOption:
    case Failure::kTransfer: break;
  }
  return pErro.detail;
}

// The charset parameter of a Content-Type value ("application/json;
// charset=ISO-8859-1"), without its quotes; empty when there is none.
std::string Charset(std::string_view pContentType) {
  for (size_t fim = pContentType.find(';'); fim != std::string_view::npos;) {
    const size_t inicio = fim + 1;
    // When no further ';' follows, fim is npos and the substr count below reaches the end, so the
    // last parameter is read whole; "application/json; charset=ISO-8859-1" yields
    // "charset=ISO-8859-1" after trimming.
    fim = pContentType.find(';', inicio);
    const std::string parametro = platform::Trim(pContentType.substr(inicio, fim - inicio));
    const size_t igual = parametro.find('=');
    // A parameter without '=' or with another name is skipped; the first charset parameter found
    // is the one answered.
    if (igual == std::string::npos ||
        !platform::SameText(platform::Trim(parametro.substr(0, igual)), "charset"))
      continue;
    std::string valor = platform::Trim(parametro.substr(igual + 1));
    // Only a value quoted at both ends loses its quotes; a single quote character stays as it is.
    if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"')
      valor = valor.substr(1, valor.size() - 2);
    return valor;
  }
  return "";
}

}  // namespace

THttpResposta THttpCliente::Post(const std::string& pURL, const std::string& pCorpo) const {
  platform::HttpRequest pedido;
  pedido.method = "POST";
  pedido.url = pURL;
  pedido.contentType = FConfig.ContentType;
  pedido.body = pCorpo;
  pedido.headers = FConfig.Cabecalhos;
  pedido.basicAuth = FConfig.BasicAuth;
  pedido.user = FConfig.Usuario;
  pedido.password = FConfig.Senha;
  pedido.proxyHost = FConfig.ProxyHost;
  pedido.proxyPort = FConfig.ProxyPorta;
  pedido.proxyUser = FConfig.ProxyUsuario;
  pedido.proxyPassword = FConfig.ProxySenha;
  pedido.connectTimeoutMs = FConfig.ConnectTimeoutMs;
  pedido.readTimeoutMs = FConfig.ReadTimeoutMs;
  pedido.totalLimitMs = FConfig.PrazoTotalMs;
  pedido.replyLimit = FConfig.LimiteResposta;

  THttpResposta resposta;
  // The transfer fills the body of the reply being built; status and proxy are set only after it
  // succeeded, so a failure never returns a half-filled reply.
  const platform::Result<platform::HttpResult, platform::HttpFailure> transferencia =
      platform::TransferHttp(pedido, resposta.Corpo);
  if (!transferencia.Ok()) throw Exception(Mensagem(transferencia.Error()));
  const platform::HttpResult& resultado = transferencia.Value();
  resposta.Status = resultado.status;
  resposta.Proxy = resultado.proxy;
  // A body without a declared charset is kept as it came, not copied.
  if (const std::string charset = Charset(resultado.contentType); !charset.empty())
    resposta.Corpo = platform::CharsetToUtf8(resposta.Corpo, charset);
  return resposta;
}

}  // namespace marvex
