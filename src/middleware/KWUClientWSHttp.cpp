#include "middleware/KWUClientWSHttp.h"

#include "platform/HttpTransfer.h"

namespace marvex {
namespace {

// The REST client's wording of a request that did not complete.
std::string Mensagem(const platform::EHttpTransfer& pErro) {
  using TFalha = platform::EHttpTransfer::TFalha;
  switch (pErro.Falha) {
    case TFalha::Cliente:
      return "Não foi possível criar o cliente HTTP.";
    case TFalha::Memoria:
      return "Sem memória para o cabeçalho HTTP.";
    case TFalha::Cabecalho:
      return "Cabeçalho HTTP \"" + pErro.Detalhe + "\" com quebra de linha.";
    case TFalha::Abandonada:
      return "Transferência HTTP abandonada.";
    case TFalha::Opcao:
    case TFalha::Transferencia:
      break;
  }
  return pErro.Detalhe;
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

  THttpResposta resposta;
  try {
    resposta.Status = platform::TransfereHttp(pedido, resposta.Corpo);
  } catch (const platform::EHttpTransfer& erro) {
    throw Exception(Mensagem(erro));
  }
  return resposta;
}

}  // namespace marvex
