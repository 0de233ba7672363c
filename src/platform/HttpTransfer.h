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

#include "platform/Status.h"
#include "platform/Types.h"

namespace marvex::platform {

// The largest answer body a transfer accepts unless told otherwise: room for
// the family's bulk replies (lists of records, fiscal documents). A call
// whose replies are small sets a limit that fits them: the limit bounds the
// bytes received, and whoever decodes them may need many times as much.
inline constexpr Int64 kHttpReplyLimit = 64 * 1024 * 1024;

struct HttpRequest {
  // "GET", "POST" or any other verb; a POST sends `body` with `contentType`.
  std::string method = "GET";
  std::string url;
  std::string contentType;
  std::string body;
  // Further request headers, name and value, sent in this order.
  std::vector<std::pair<std::string, std::string>> headers;
  // Basic authentication, sent with the first request, when `basicAuth`.
  bool basicAuth = false;
  std::string user;
  std::string password;
  // An empty host means a direct connection; a port of 0 or less, libcurl's.
  std::string proxyHost;
  Int64 proxyPort = 0;
  std::string proxyUser;
  std::string proxyPassword;
  // Both at least 1 ms; the read time-out is the longest time a connected
  // transfer may go without a byte sent or received.
  Int64 connectTimeoutMs = 30000;
  Int64 readTimeoutMs = 30000;
  // The longest the whole transfer may take, however slowly the bytes
  // trickle; 0 or less for no such limit.
  Int64 totalLimitMs = 0;
  // The largest answer body accepted, in bytes; a longer one fails the
  // transfer. The body held never takes more room than this.
  Int64 replyLimit = kHttpReplyLimit;
};

// Why a request did not complete; callers word it for their own users.
struct HttpFailure {
  enum class Kind {
    kClient,     // libcurl gave no handle
    kMemory,     // no memory for the header list
    kHeader,     // a header name or value holds a line break (detail: its name)
    kOption,     // libcurl refused a setting (detail: its text)
    kTransfer,   // the transfer failed (detail: libcurl's text)
    kAbandoned,  // the calling thread was abandoned
    kLimit,      // the answer's body passed replyLimit (detail: the limit in bytes)
  };
  HttpFailure(Kind why, std::string text, std::string proxyAddress = "")
      : kind(why), detail(std::move(text)), proxy(std::move(proxyAddress)) {}
  // The detail, or for a kind without one what failed; never empty.
  std::string Why() const;

  Kind kind;
  std::string detail;
  // The proxy's address (AddressWithoutCredentials) when the proxy failed or
  // refused the tunnel, and detail then says so naming it; else empty.
  std::string proxy;
};

struct HttpResult {
  long status = 0;
  // The answer's Content-Type header as sent ("text/html; charset=ISO-8859-1"),
  // empty when it had none.
  std::string contentType;
  // The proxy's address (AddressWithoutCredentials) when the status is the
  // proxy's own answer rather than the server's: a 407 through a proxy that
  // forwards plain HTTP. Empty otherwise.
  std::string proxy;
};

// `address` ("http://usuario:senha@host:8080/caminho", "usuario@host")
// without the user and password written into it: what a log may show.
std::string AddressWithoutCredentials(const std::string& address);

// Performs `request` and answers the status, whatever it is, and the content
// type; the body of the answer is appended to `reply` as it arrives, its
// bytes as sent (what arrived before a failure stays). A request that does
// not complete fails the call with why. One that failed because this process
// lacked a descriptor (its handles or its socket could not be made, or a host
// name's look-up had none left to read the host table or ask a name server)
// raises EResourceExhausted instead: that is never the peer's failure, nor a
// name that does not resolve.
Result<HttpResult, HttpFailure> TransferHttp(const HttpRequest& request, std::string& reply);

}  // namespace marvex::platform
