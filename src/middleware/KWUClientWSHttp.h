#pragma once
// The HTTP client of the middleware REST client: a POST of a byte body with
// the settings the REST client gives it, over libcurl.
//
// Every transfer is direct unless a proxy is given (the environment's
// http_proxy and no_proxy are never used), follows no redirect, and ends at
// once when the calling thread is abandoned. Credentials travel in headers
// only, never in the URL, so no error text carries them. The answer's body is
// UTF-8 text: a body the server declares to be ISO-8859-1 or Windows-1252 is
// converted, any other is kept as sent. A body longer than the limit the
// configuration sets fails the request.

#include <string>
#include <utility>
#include <vector>

#include "platform/HttpTransfer.h"
#include "platform/Types.h"

namespace marvex {

struct THttpConfig {
  std::string ContentType;
  // Basic authentication, sent with the first request, when `BasicAuth`.
  bool BasicAuth = false;
  std::string Usuario;
  std::string Senha;
  // Further request headers, name and value.
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  // An empty host means a direct connection.
  std::string ProxyHost;
  Integer ProxyPorta = 0;
  std::string ProxyUsuario;
  std::string ProxySenha;
  Int64 ConnectTimeoutMs = 30000;
  // The longest time the transfer may go without receiving anything; counted
  // in whole seconds, at least one.
  Int64 ReadTimeoutMs = 600000;
  // The longest the whole request may take, however slowly the answer
  // trickles; 0 or less for no such limit.
  Int64 PrazoTotalMs = 0;
  // The largest reply body accepted, in bytes.
  Int64 LimiteResposta = platform::kHttpReplyLimit;
};

struct THttpResposta {
  long Status = 0;
  std::string Corpo;
  // The proxy's address when the status is the proxy's own answer (a 407),
  // not the server's; else empty.
  std::string Proxy;
};

class THttpCliente {
 public:
  explicit THttpCliente(THttpConfig pConfig) : FConfig(std::move(pConfig)) {}

  const THttpConfig& Config() const { return FConfig; }

  // POSTs `pCorpo` to `pURL` and answers the status and body, whatever the
  // status. A transfer that fails (refused, timed out, abandoned) raises
  // Exception with the transfer's error text.
  THttpResposta Post(const std::string& pURL, const std::string& pCorpo) const;

 private:
  THttpConfig FConfig;
};

}  // namespace marvex
