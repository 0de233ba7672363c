#include "fiscalpack/PackHTTP.h"

#include <algorithm>
#include <charconv>

#include "platform/HttpTransfer.h"

namespace marvex {
namespace {

long PortaProxy(const std::string& pPorta) {
  long porta = 0;
  const auto [fim, erro] = std::from_chars(pPorta.data(), pPorta.data() + pPorta.size(), porta);
  return erro == std::errc() && fim == pPorta.data() + pPorta.size() && porta > 0 ? porta : 0;
}

// The pack's wording of a request that did not complete.
std::string Mensagem(const platform::EHttpTransfer& pErro) {
  using TFalha = platform::EHttpTransfer::TFalha;
  switch (pErro.Falha) {
    case TFalha::Cliente: return "Erro HTTP: não foi possível criar o cliente.";
    case TFalha::Memoria: return "Erro HTTP: sem memória para o cabeçalho.";
    case TFalha::Cabecalho:
      return "Erro HTTP: cabeçalho \"" + pErro.Detalhe + "\" com quebra de linha.";
    case TFalha::Abandonada: return "Erro HTTP: transferência abandonada.";
    case TFalha::Limite:
      return "Erro HTTP: resposta maior que o limite de " + pErro.Detalhe + " bytes.";
    case TFalha::Opcao:
    case TFalha::Transferencia: break;
  }
  return "Erro HTTP: " + pErro.Detalhe;
}

}  // namespace

void TACBrHTTP::HTTPMethod(const std::string& Method, const std::string& AURL) {
  FRespHTTP.clear();
  FHTTPSend.ResultCode = 0;

  platform::THttpPedido pedido;
  pedido.Metodo = Method;
  pedido.URL = AURL;
  pedido.ContentType = FHTTPSend.MimeType;
  pedido.Corpo = FHTTPSend.Document;
  pedido.Cabecalhos = FHTTPSend.Headers;
  pedido.ProxyHost = ProxyHost;
  pedido.ProxyPorta = PortaProxy(ProxyPort);
  pedido.ProxyUsuario = ProxyUser;
  pedido.ProxySenha = ProxyPass;
  pedido.ConnectTimeoutMs = TimeOut;
  pedido.ReadTimeoutMs = TimeOut;
  // A server that sends a byte now and then never trips the read time-out;
  // the whole request gets the connect and read time-outs together.
  pedido.PrazoTotalMs = 2 * static_cast<Int64>(std::max<Integer>(TimeOut, 1));

  long status = 0;
  try {
    status = platform::TransfereHttp(pedido, FRespHTTP).Status;
  } catch (const platform::EHttpTransfer& erro) {
    throw EACBrHTTPError(Mensagem(erro));
  }
  FHTTPSend.ResultCode = static_cast<Integer>(status);
  if (status >= 400) throw EACBrHTTPError("Erro HTTP: " + std::to_string(status));
}

void TACBrHTTP::HTTPGet(const std::string& AURL) { HTTPMethod("GET", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL) { HTTPMethod("POST", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL, const std::string& ADados) {
  FHTTPSend.Document = ADados;
  HTTPPost(AURL);
}

}  // namespace marvex
