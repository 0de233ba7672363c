#pragma once
// One HTTP request over libcurl, the core every HTTP client of the system
// shares.
//
// Every transfer is direct unless a proxy is given (the environment's
// http_proxy and no_proxy are never used), speaks only http and https,
// follows no redirect, installs no signal handler, and ends at once when the
// calling thread is abandoned (the abandon wakes the transfer's wait).
//
// What went wrong is told apart from where: a failure of the proxy (its name
// not resolved, its port closed, no connection within the connect time-out,
// a tunnel it refused) and a proxy's own 407 answer name the proxy (its
// address, never its user or password), not the server asked for; a reply
// whose head passes libcurl's limit fails as "cabeçalho da resposta grande
// demais", never as libcurl's "Out of memory".

#include <string>
#include <utility>
#include <vector>

#include "platform/Exception.h"
#include "platform/Types.h"

namespace marvex::platform {

// The largest answer body a transfer accepts unless told otherwise: room for
// the family's bulk replies (lists of records, fiscal documents). A call
// whose replies are small sets a limit that fits them: the limit bounds the
// bytes received, and whoever decodes them may need many times as much.
inline constexpr Int64 kLimiteRespostaHttp = 64 * 1024 * 1024;

struct THttpPedido {
  // "GET", "POST" or any other verb; a POST sends `Corpo` with `ContentType`.
  std::string Metodo = "GET";
  std::string URL;
  std::string ContentType;
  std::string Corpo;
  // Further request headers, name and value, sent in this order.
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  // Basic authentication, sent with the first request, when `BasicAuth`.
  bool BasicAuth = false;
  std::string Usuario;
  std::string Senha;
  // An empty host means a direct connection; a port of 0 or less, libcurl's.
  std::string ProxyHost;
  Int64 ProxyPorta = 0;
  std::string ProxyUsuario;
  std::string ProxySenha;
  // Both at least 1 ms; the read time-out is the longest time a connected
  // transfer may go without a byte sent or received.
  Int64 ConnectTimeoutMs = 30000;
  Int64 ReadTimeoutMs = 30000;
  // The longest the whole transfer may take, however slowly the bytes
  // trickle; 0 or less for no such limit.
  Int64 PrazoTotalMs = 0;
  // The largest answer body accepted, in bytes; a longer one fails the
  // transfer. The body held never takes more room than this.
  Int64 LimiteResposta = kLimiteRespostaHttp;
};

// Why a request did not complete; callers word it for their own users.
class EHttpTransfer : public Exception {
 public:
  enum class TFalha {
    Cliente,        // libcurl gave no handle
    Memoria,        // no memory for the header list
    Cabecalho,      // a header name or value holds a line break (Detalhe: its name)
    Opcao,          // libcurl refused a setting (Detalhe: its text)
    Transferencia,  // the transfer failed (Detalhe: libcurl's text)
    Abandonada,     // the calling thread was abandoned
    Limite,         // the answer's body passed LimiteResposta (Detalhe: the limit in bytes)
  };
  EHttpTransfer(TFalha pFalha, const std::string& pDetalhe, const std::string& pProxy = "")
      : Exception(pDetalhe), Falha(pFalha), Detalhe(pDetalhe), Proxy(pProxy) {}
  TFalha Falha;
  std::string Detalhe;
  // The proxy's address (EnderecoSemCredenciais) when the proxy failed or
  // refused the tunnel, and Detalhe then says so naming it; else empty.
  std::string Proxy;
};

struct THttpResultado {
  long Status = 0;
  // The answer's Content-Type header as sent ("text/html; charset=ISO-8859-1"),
  // empty when it had none.
  std::string ContentType;
  // The proxy's address (EnderecoSemCredenciais) when the status is the
  // proxy's own answer rather than the server's: a 407 through a proxy that
  // forwards plain HTTP. Empty otherwise.
  std::string Proxy;
};

// `pEndereco` ("http://usuario:senha@host:8080/caminho", "usuario@host")
// without the user and password written into it: what a log may show.
std::string EnderecoSemCredenciais(const std::string& pEndereco);

// Performs `pPedido` and answers the status, whatever it is, and the content
// type; the body of the answer is appended to `pResposta` as it arrives, its
// bytes as sent (what arrived before a failure stays). A request that does
// not complete raises EHttpTransfer, or EResourceExhausted when it failed
// because this process lacked a descriptor (its handles or its socket could
// not be made): that is never the peer's failure.
THttpResultado TransfereHttp(const THttpPedido& pPedido, std::string& pResposta);

}  // namespace marvex::platform
