/*
 * Carries out TACBrHTTP's requests. The GET and POST calls name the method, and HTTPMethod copies
 * the sender's document, headers, proxy and time-out into a platform request. It runs the transfer
 * into FRespHTTP and turns a failed transfer or a status of 400 or more into EACBrHTTPError.
 */
#include "fiscalpack/PackHTTP.h"

#include <algorithm>
#include <charconv>

#include "platform/HttpTransfer.h"

namespace marvex {
namespace {

// The whole text must read as a positive decimal: "8080" gives 8080, while "", "8080 " and "-1"
// give 0.
long PortaProxy(const std::string& pPorta) {
  long porta = 0;
  const auto [fim, erro] = std::from_chars(pPorta.data(), pPorta.data() + pPorta.size(), porta);
  return erro == std::errc() && fim == pPorta.data() + pPorta.size() && porta > 0 ? porta : 0;
}

// The pack's wording of a request that did not complete.
std::string Mensagem(const platform::HttpFailure& pErro) {
  using Failure = platform::HttpFailure::Kind;
  // kOption and kTransfer have no wording of their own and fall through to the transfer's detail
  // text.
  switch (pErro.kind) {
    case Failure::kClient: return "Erro HTTP: não foi possível criar o cliente.";
    case Failure::kMemory: return "Erro HTTP: sem memória para o cabeçalho.";
    case Failure::kHeader:
      return "Erro HTTP: cabeçalho \"" + pErro.detail + "\" com quebra de linha.";
    case Failure::kAbandoned: return "Erro HTTP: transferência abandonada.";
    case Failure::kLimit:
      return "Erro HTTP: resposta maior que o limite de " + pErro.detail + " bytes.";
    case Failure::kOption:
    case Failure::kTransfer: break;
  }
  return "Erro HTTP: " + pErro.detail;
}

}  // namespace

void TACBrHTTP::HTTPMethod(const std::string& Method, const std::string& AURL) {
  // Reset first, so that a failed transfer leaves neither the previous answer nor its status.
  FRespHTTP.clear();
  FHTTPSend.ResultCode = 0;

  platform::HttpRequest pedido;
  pedido.method = Method;
  pedido.url = AURL;
  pedido.contentType = FHTTPSend.MimeType;
  pedido.body = FHTTPSend.Document;
  pedido.headers = FHTTPSend.Headers;
  pedido.proxyHost = ProxyHost;
  pedido.proxyPort = PortaProxy(ProxyPort);
  pedido.proxyUser = ProxyUser;
  pedido.proxyPassword = ProxyPass;
  // With the default 90000 ms the total limit below is 180000 ms; a TimeOut of zero or less
  // becomes 1, so 2 ms.
  pedido.connectTimeoutMs = TimeOut;
  pedido.readTimeoutMs = TimeOut;
  // A server that sends a byte now and then never trips the read time-out;
  // the whole request gets the connect and read time-outs together.
  pedido.totalLimitMs = 2 * static_cast<Int64>(std::max<Integer>(TimeOut, 1));

  const platform::Result<platform::HttpResult, platform::HttpFailure> resultado =
      platform::TransferHttp(pedido, FRespHTTP);
  if (!resultado.Ok()) throw EACBrHTTPError(Mensagem(resultado.Error()));
  const long status = resultado.Value().status;
  // Stored before the check, so a caller that catches the error can still read the status.
  FHTTPSend.ResultCode = static_cast<Integer>(status);
  if (status >= 400) throw EACBrHTTPError("Erro HTTP: " + std::to_string(status));
}

void TACBrHTTP::HTTPGet(const std::string& AURL) { HTTPMethod("GET", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL) { HTTPMethod("POST", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL, const std::string& ADados) {
  // The document stays replaced, so a later one-argument post resends it.
  FHTTPSend.Document = ADados;
  HTTPPost(AURL);
}

}  // namespace marvex
