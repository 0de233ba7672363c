#include "middleware/KWUClientWSHttp.h"

#include <string_view>

#include "platform/CodePage.h"
#include "platform/HttpTransfer.h"

namespace marvex {
namespace {

// The REST client's wording of a request that did not complete.
std::string Mensagem(const platform::EHttpTransfer& pErro) {
  using TFalha = platform::EHttpTransfer::TFalha;
  switch (pErro.Falha) {
    case TFalha::Cliente: return "Não foi possível criar o cliente HTTP.";
    case TFalha::Memoria: return "Sem memória para o cabeçalho HTTP.";
    case TFalha::Cabecalho: return "Cabeçalho HTTP \"" + pErro.Detalhe + "\" com quebra de linha.";
    case TFalha::Abandonada: return "Transferência HTTP abandonada.";
    case TFalha::Limite: return "Resposta HTTP maior que o limite de " + pErro.Detalhe + " bytes.";
    case TFalha::Opcao:
    case TFalha::Transferencia: break;
  }
  return pErro.Detalhe;
}

// The charset parameter of a Content-Type value ("application/json;
// charset=ISO-8859-1"), without its quotes; empty when there is none.
std::string Charset(std::string_view pContentType) {
  for (size_t fim = pContentType.find(';'); fim != std::string_view::npos;) {
    const size_t inicio = fim + 1;
    fim = pContentType.find(';', inicio);
    const std::string parametro = platform::Trim(pContentType.substr(inicio, fim - inicio));
    const size_t igual = parametro.find('=');
    if (igual == std::string::npos ||
        !platform::SameText(platform::Trim(parametro.substr(0, igual)), "charset"))
      continue;
    std::string valor = platform::Trim(parametro.substr(igual + 1));
    if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"')
      valor = valor.substr(1, valor.size() - 2);
    return valor;
  }
  return "";
}

}  // namespace

THttpResposta THttpCliente::Post(const std::string& pURL, const std::string& pCorpo) const {
  platform::THttpPedido pedido;
  pedido.Metodo = "POST";
  pedido.URL = pURL;
  pedido.ContentType = FConfig.ContentType;
  pedido.Corpo = pCorpo;
  pedido.Cabecalhos = FConfig.Cabecalhos;
  pedido.BasicAuth = FConfig.BasicAuth;
  pedido.Usuario = FConfig.Usuario;
  pedido.Senha = FConfig.Senha;
  pedido.ProxyHost = FConfig.ProxyHost;
  pedido.ProxyPorta = FConfig.ProxyPorta;
  pedido.ProxyUsuario = FConfig.ProxyUsuario;
  pedido.ProxySenha = FConfig.ProxySenha;
  pedido.ConnectTimeoutMs = FConfig.ConnectTimeoutMs;
  pedido.ReadTimeoutMs = FConfig.ReadTimeoutMs;
  pedido.PrazoTotalMs = FConfig.PrazoTotalMs;
  pedido.LimiteResposta = FConfig.LimiteResposta;

  THttpResposta resposta;
  try {
    const platform::THttpResultado resultado = platform::TransfereHttp(pedido, resposta.Corpo);
    resposta.Status = resultado.Status;
    resposta.Proxy = resultado.Proxy;
    // A body without a declared charset is kept as it came, not copied.
    if (const std::string charset = Charset(resultado.ContentType); !charset.empty())
      resposta.Corpo = platform::CharsetToUtf8(resposta.Corpo, charset);
  } catch (const platform::EHttpTransfer& erro) {
    throw Exception(Mensagem(erro));
  }
  return resposta;
}

}  // namespace marvex
