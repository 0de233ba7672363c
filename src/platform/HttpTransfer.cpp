#include "platform/HttpTransfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/Abandon.h"
#include "platform/Clock.h"
#include "platform/Fd.h"
#include "platform/ResourceExhausted.h"

static_assert(LIBCURL_VERSION_NUM >= 0x075700, "CURLOPT_QUICK_EXIT needs libcurl 7.87 or later");

namespace marvex::platform {
namespace {

using Failure = HttpFailure::Kind;

struct EasyFree {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct MultiFree {
  void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyFree>;
using Multi = std::unique_ptr<CURLM, MultiFree>;
using List = std::unique_ptr<curl_slist, ListFree>;

// libcurl's global set-up is not safe to race with the first transfers of
// other threads, so it runs once, before the first handle.
void InitCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where the answer's body goes, and how much of it may still come.
struct BodySink {
  std::string& body;
  size_t left;
  bool exceeded = false;
};

// Makes room in `body` for `more` more bytes, within `ceiling`. The room
// doubles, as a string's does, until doubling would reach half the limit;
// then it takes the limit at once. So the last copy is of less than half
// the limit, and a body at the limit has taken at most the limit, where
// plain doubling can end by copying nearly the limit into the limit (twice
// the limit at that moment). A fresh string is reserved exactly what it is
// asked; reserve() on a string that has room already would double it anyway.
void Grow(std::string& body, size_t more, size_t ceiling) {
  const size_t needed = body.size() + more;
  if (needed <= body.capacity()) return;
  const size_t doubled = 2 * body.capacity();
  std::string larger;
  larger.reserve(std::max(needed, doubled >= ceiling / 2 ? ceiling : doubled));
  larger.append(body);
  body.swap(larger);
}

// A piece that would pass the limit ends the transfer (libcurl takes a short
// count as a write error) before it is kept.
size_t TakeBody(char* data, size_t size, size_t count, void* userData) {
  BodySink& sink = *static_cast<BodySink*>(userData);
  const size_t bytes = size * count;
  if (bytes > sink.left) {
    sink.exceeded = true;
    return 0;
  }
  Grow(sink.body, bytes, sink.body.size() + sink.left);
  sink.left -= bytes;
  sink.body.append(data, bytes);
  return bytes;
}

// The reply's head as it arrives, every response's (a proxy's answer to
// CONNECT and interim ones included). The head may take at most
// CURL_MAX_HTTP_HEADER bytes in all, the most libcurl lets one line of it
// take, so that one limit holds whether one line or many make it long.
struct Head {
  size_t bytes = 0;
  bool exceeded = false;
};

size_t TakeHead(char*, size_t size, size_t count, void* userData) {
  Head& head = *static_cast<Head*>(userData);
  const size_t bytes = size * count;
  head.bytes += bytes;
  if (head.bytes > CURL_MAX_HTTP_HEADER) {
    head.exceeded = true;
    return 0;  // libcurl ends the transfer
  }
  return bytes;
}

// The transfer's sockets are made here rather than by libcurl, which shows
// a socket it could not make only as "Couldn't connect to server": the
// system's reason is kept, so that the monitor's own lack of descriptors is
// never taken for the peer's silence. They are closed on exec, so that no
// program a command starts holds a connection of this process.
curl_socket_t OpenSocket(void* lacking, curlsocktype, curl_sockaddr* address) {
  const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (fd < 0 && IsDescriptorExhaustion(errno)) *static_cast<int*>(lacking) = errno;
  return fd < 0 ? CURL_SOCKET_BAD : fd;
}

// libcurl looks a host name up on a thread of its own, which it gives a
// socket pair to say it is done. When it cannot make either, it says only
// this, as a failure to resolve the name: the monitor's own lack, never the
// name's. An address given as digits needs no look-up.
constexpr std::string_view kResolverNotStarted = "getaddrinfo() thread failed to start";

// Which of the look-up's needs the process lacks now: a descriptor for the
// pair (EMFILE, ENFILE) or, when a pair can be made, a thread (EAGAIN).
int ResolverLack() {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
    return IsDescriptorExhaustion(errno) ? errno : EAGAIN;
  ::close(pair[0]);
  ::close(pair[1]);
  return EAGAIN;
}

// A look-up holds its socket pair and, at any one moment, one file or socket
// of its own (the host table, the name server's socket). When it fails for
// want of that one, libcurl says only that the name did not resolve, and by
// then the pair is closed again: so after a failed look-up, the process
// takes as many descriptors as the look-up held. When it cannot, the look-up
// lacked the monitor's own descriptor (the system's reason is answered);
// when it can, the name itself did not resolve (0 is answered).
constexpr int kLookUpDescriptors = 3;

int LookUpLack() {
  Fd taken[kLookUpDescriptors];
  for (Fd& fd : taken) {
    fd = Fd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!fd) return IsDescriptorExhaustion(errno) ? errno : 0;
  }
  return 0;
}

void AppendLine(List& list, const std::string& line) {
  curl_slist* added = curl_slist_append(list.get(), line.c_str());
  if (added == nullptr) throw HttpFailure(Failure::kMemory, "");
  list.release();
  list.reset(added);
}

void AppendHeader(List& list, const std::string& name, const std::string& value) {
  // A value with a line break would start a header of its own.
  if ((name + value).find_first_of("\r\n") != std::string::npos)
    throw HttpFailure(Failure::kHeader, name);
  AppendLine(list, name + ": " + value);
}

template <class T>
void SetOption(CURL* h, CURLoption option, T value) {
  const CURLcode rc = curl_easy_setopt(h, option, value);
  if (rc != CURLE_OK) throw HttpFailure(Failure::kOption, curl_easy_strerror(rc));
}

void Check(CURLMcode code) {
  if (code != CURLM_OK) throw HttpFailure(Failure::kTransfer, curl_multi_strerror(code));
}

// The easy handle's stay in the multi handle, for the length of one transfer.
class Attachment {
 public:
  Attachment(CURLM* multi, CURL* easy) : multi_(multi), easy_(easy) {
    Check(curl_multi_add_handle(multi_, easy_));
  }
  ~Attachment() { curl_multi_remove_handle(multi_, easy_); }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

 private:
  CURLM* multi_;
  CURL* easy_;
};

// Bytes the transfer has moved so far, both ways, headers included.
curl_off_t BytesMoved(CURL* easy) {
  curl_off_t received = 0, sent = 0;
  long headers = 0;
  curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
  curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headers);
  return received + sent + headers;
}

bool Connected(CURL* easy) {
  curl_off_t connectTime = 0;
  curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectTime);
  return connectTime > 0;
}

// The longest one wait between steps lasts; libcurl shortens it to its next
// timer.
constexpr Int64 kLongestWaitMs = 60 * 60 * 1000;

// Drives the one transfer of `multi` to its end and answers its result.
// The wait between steps lasts until a socket or one of libcurl's own timers
// (the connect limit) needs it, the stall limit or the whole transfer's limit
// (`totalLimitMs`, none when 0 or less) runs out, or the thread's abandon
// wakes it. The stall limit is kept here rather than by libcurl's
// low-speed check, which averages over a window that still counts the
// request just sent, and so gives a short limit up to six seconds late.
// Both limits are measured on the clock in force, so that a test's clock
// runs them out when it moves; the connect limit is libcurl's, on the
// machine's time.
CURLcode Drive(CURLM* multi, CURL* easy, Int64 stallLimitMs, Int64 totalLimitMs) {
  Clock& clock = CurrentClock();
  const AbandonWake wake([multi] { curl_multi_wakeup(multi); });
  const std::chrono::milliseconds limit(stallLimitMs);
  const auto start = clock.SteadyNow();
  const bool hasTotalLimit = totalLimitMs > 0;
  const auto totalEnd = start + std::chrono::milliseconds(hasTotalLimit ? totalLimitMs : 0);
  curl_off_t moved = -1;
  auto lastMove = start;
  for (;;) {
    int running = 0;
    Check(curl_multi_perform(multi, &running));
    if (running == 0) break;
    if (ThreadAbandoned()) throw HttpFailure(Failure::kAbandoned, "");
    Int64 waitMs = kLongestWaitMs;
    if (hasTotalLimit) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(totalEnd - clock.SteadyNow());
      if (left.count() <= 0)
        throw HttpFailure(Failure::kTransfer, "Tempo total esgotado: resposta incompleta após " +
                                                  std::to_string(totalLimitMs) + " ms");
      waitMs = std::min<Int64>(left.count(), waitMs);
    }
    if (Connected(easy)) {
      const auto now = clock.SteadyNow();
      if (const curl_off_t movedNow = BytesMoved(easy); movedNow != moved) {
        moved = movedNow;
        lastMove = now;
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastMove + limit - now);
      if (left.count() <= 0)
        throw HttpFailure(Failure::kTransfer, "Tempo de leitura esgotado: nada recebido em " +
                                                  std::to_string(stallLimitMs) + " ms");
      waitMs = std::min<Int64>(left.count(), waitMs);
    }
    clock.WaitWakeable(
        std::chrono::milliseconds(waitMs),
        [multi](std::chrono::milliseconds real) {
          const Int64 ms = std::clamp<Int64>(real.count(), 0, kLongestWaitMs);
          Check(curl_multi_poll(multi, nullptr, 0, static_cast<int>(ms), nullptr));
        },
        [multi] { curl_multi_wakeup(multi); });
  }
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
    if (message->msg == CURLMSG_DONE) return message->data.result;
  }
  return CURLE_FAILED_INIT;  // not reached: an ended transfer leaves its message
}

// The proxy's address as the log may show it, with the port libcurl uses:
// one written in the host wins over the one given apart.
std::string ProxyAddress(const HttpRequest& request) {
  std::string address = AddressWithoutCredentials(request.proxyHost);
  const size_t scheme = address.find("://");
  const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  const std::string authority = address.substr(start, address.find('/', start) - start);
  const size_t bracket = authority.rfind(']');
  const bool hasPort =
      authority.find(':', bracket == std::string::npos ? 0 : bracket) != std::string::npos;
  if (!hasPort && request.proxyPort > 0) address += ":" + std::to_string(request.proxyPort);
  return address;
}

bool BodyStarted(CURL* easy) {
  curl_off_t received = 0;
  curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  return received > 0;
}

// libcurl builds the request line and its headers in a buffer of at most
// 1 MiB, and reports a request past it as "out of memory" before it sends a
// byte of it; nothing was asked of the server, so nothing of the reply is at
// fault.
constexpr size_t kRequestHeadLimit = 1024 * 1024;

bool RefusedToBuild(CURLcode code) {
#if LIBCURL_VERSION_NUM >= 0x080600
  if (code == CURLE_TOO_LARGE) return true;  // its own name for it since 8.6
#endif
  return code == CURLE_OUT_OF_MEMORY;
}

bool RequestSent(CURL* easy) {
  long sent = 0;
  curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sent);
  return sent > 0;
}

// Why a request that libcurl would not build was not sent: its URL and
// headers past libcurl's limit (what libcurl adds, the Host line and the
// like, is well under the margin), else a lack of memory.
HttpFailure RequestNotSent(const HttpRequest& request) {
  size_t head = request.method.size() + request.url.size() + request.contentType.size();
  for (const auto& [name, value] : request.headers) head += name.size() + value.size() + 4;
  if (head + 4096 < kRequestHeadLimit)
    return HttpFailure(Failure::kTransfer,
                       "pedido não enviado: a libcurl ficou sem memória para montá-lo");
  return HttpFailure(Failure::kTransfer,
                     "pedido não enviado: a URL e os cabeçalhos somam " + std::to_string(head) +
                         " bytes, mais que o limite de " + std::to_string(kRequestHeadLimit) +
                         " bytes da libcurl para a linha do pedido e os cabeçalhos");
}

// The error of a transfer that libcurl ended with `code`, named by where
// it failed. Through a proxy, libcurl's only connection is to the proxy: a
// failure before that connection (and the tunnel through it) is made is the
// proxy's, whatever libcurl's text calls it.
HttpFailure FailureOf(CURL* easy, CURLcode code, const char* text, const Head& head,
                      const HttpRequest& request) {
  if (RefusedToBuild(code) && !RequestSent(easy)) return RequestNotSent(request);
  if (head.exceeded ||
      // libcurl reports a line of the head longer than its limit as "out of
      // memory"; while the head arrives, nothing else it does takes more
      // than a few bytes.
      (code == CURLE_OUT_OF_MEMORY && (head.bytes > 0 || Connected(easy)) && !BodyStarted(easy)))
    return HttpFailure(Failure::kTransfer, "cabeçalho da resposta grande demais");
  if (request.proxyHost.empty()) return HttpFailure(Failure::kTransfer, text);
  const std::string proxy = ProxyAddress(request);
  long tunnelCode = 0;
  curl_easy_getinfo(easy, CURLINFO_HTTP_CONNECTCODE, &tunnelCode);
  if (tunnelCode >= 300)
    return HttpFailure(Failure::kTransfer,
                       "Resposta HTTP " + std::to_string(tunnelCode) + " do proxy " + proxy +
                           " ao pedido de túnel (CONNECT)",
                       proxy);
  // A tunnel made: what fails through it (the TLS handshake, the reply) is
  // the server's.
  if (tunnelCode >= 200) return HttpFailure(Failure::kTransfer, text);
  if (code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_PROXY || !Connected(easy))
    return HttpFailure(Failure::kTransfer, "Falha na conexão com o proxy " + proxy + ": " + text,
                       proxy);
  return HttpFailure(Failure::kTransfer, text);
}

}  // namespace

std::string AddressWithoutCredentials(const std::string& address) {
  const size_t scheme = address.find("://");
  const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t end = std::min(address.find_first_of("/?#", start), address.size());
  const size_t at = address.rfind('@', end == 0 ? 0 : end - 1);
  if (at == std::string::npos || at < start) return address;
  return address.substr(0, start) + address.substr(at + 1);
}

namespace {

HttpResult Transfer(const HttpRequest& request, std::string& reply) {
  InitCurl();
  // A handle that libcurl could not make for want of a descriptor (the
  // multi handle's wake-up pair) leaves the system's reason in errno. A
  // multi handle made without its wake-up pair fails the wake-up that an
  // abandon needs: it is no handle either.
  errno = 0;
  Easy h(curl_easy_init());
  Multi multi(curl_multi_init());
  const int initError = errno;
  const bool wakeable = multi && curl_multi_wakeup(multi.get()) == CURLM_OK;
  if ((!h || !wakeable) && IsDescriptorExhaustion(initError))
    RaiseResourceExhausted(initError, "criar o cliente HTTP");
  if (!h || !multi) throw HttpFailure(Failure::kClient, "");
  CURL* e = h.get();

  List headers;
  const bool post = request.method == "POST";
  if (post) AppendHeader(headers, "Content-Type", request.contentType);
  // No "100-continue" round trip before larger bodies.
  AppendLine(headers, "Expect:");
  for (const auto& [name, value] : request.headers) AppendHeader(headers, name, value);

  char errorText[CURL_ERROR_SIZE] = "";
  SetOption(e, CURLOPT_ERRORBUFFER, errorText);
  SetOption(e, CURLOPT_URL, request.url.c_str());
  SetOption(e, CURLOPT_PROTOCOLS_STR, "http,https");
  if (post) {
    SetOption(e, CURLOPT_POST, 1L);
    SetOption(e, CURLOPT_POSTFIELDS, request.body.data());
    SetOption(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else if (request.method != "GET") {
    SetOption(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  SetOption(e, CURLOPT_HTTPHEADER, headers.get());
  SetOption(e, CURLOPT_FOLLOWLOCATION, 0L);
  SetOption(e, CURLOPT_NOSIGNAL, 1L);
  // A transfer dropped while libcurl's resolver thread still waits on a name
  // server that does not answer leaves that thread to end by itself when the
  // system's look-up gives up, rather than waiting for it: an abandon or a
  // time-out then ends the transfer at once, whatever the name server does.
  SetOption(e, CURLOPT_QUICK_EXIT, 1L);
  const Int64 limit = std::max<Int64>(request.replyLimit, 0);
  BodySink sink{reply, static_cast<size_t>(limit)};
  SetOption(e, CURLOPT_WRITEFUNCTION, &TakeBody);
  SetOption(e, CURLOPT_WRITEDATA, &sink);
  Head head;
  SetOption(e, CURLOPT_HEADERFUNCTION, &TakeHead);
  SetOption(e, CURLOPT_HEADERDATA, &head);

  int socketLack = 0;
  SetOption(e, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
  SetOption(e, CURLOPT_OPENSOCKETDATA, &socketLack);

  SetOption(e, CURLOPT_CONNECTTIMEOUT_MS,
            static_cast<long>(std::max<Int64>(request.connectTimeoutMs, 1)));

  if (request.basicAuth) {
    SetOption(e, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    SetOption(e, CURLOPT_USERNAME, request.user.c_str());
    SetOption(e, CURLOPT_PASSWORD, request.password.c_str());
  }

  // An empty proxy (never the environment's) means a direct connection.
  SetOption(e, CURLOPT_PROXY, request.proxyHost.c_str());
  if (!request.proxyHost.empty()) {
    SetOption(e, CURLOPT_NOPROXY, "");
    if (request.proxyPort > 0)
      SetOption(e, CURLOPT_PROXYPORT, static_cast<long>(request.proxyPort));
    if (!request.proxyUser.empty()) {
      SetOption(e, CURLOPT_PROXYUSERNAME, request.proxyUser.c_str());
      SetOption(e, CURLOPT_PROXYPASSWORD, request.proxyPassword.c_str());
    }
  }

  CURLcode rc;
  {
    const Attachment attachment(multi.get(), e);
    rc = Drive(multi.get(), e, std::max<Int64>(request.readTimeoutMs, 1), request.totalLimitMs);
  }
  if (sink.exceeded) throw HttpFailure(Failure::kLimit, std::to_string(limit));
  if (rc != CURLE_OK && socketLack != 0) RaiseResourceExhausted(socketLack, "abrir a conexão HTTP");
  if (rc != CURLE_OK && std::string_view(errorText) == kResolverNotStarted)
    RaiseResourceExhausted(ResolverLack(), "resolver o nome do servidor");
  if (rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_RESOLVE_PROXY)
    if (const int lack = LookUpLack(); lack != 0)
      RaiseResourceExhausted(lack, rc == CURLE_COULDNT_RESOLVE_HOST ? "resolver o nome do servidor"
                                                                    : "resolver o nome do proxy");
  if (rc != CURLE_OK)
    throw FailureOf(e, rc, errorText[0] != '\0' ? errorText : curl_easy_strerror(rc), head,
                    request);
  HttpResult result;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.status);
  // Only a proxy asks for the proxy's credentials; a proxy that forwards
  // plain HTTP gives its answer as the transfer's own (through a tunnel,
  // the answers are the server's).
  long tunnel = 0;
  curl_easy_getinfo(e, CURLINFO_HTTP_CONNECTCODE, &tunnel);
  if (result.status == 407 && !request.proxyHost.empty() && tunnel == 0)
    result.proxy = ProxyAddress(request);
  const char* type = nullptr;
  if (curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr)
    result.contentType = type;
  return result;
}

}  // namespace

std::string HttpFailure::Why() const {
  if (!detail.empty()) return detail;
  switch (kind) {
    case Kind::kClient: return "cliente HTTP não criado";
    case Kind::kMemory: return "sem memória para o cabeçalho HTTP";
    case Kind::kAbandoned: return "transferência HTTP abandonada";
    case Kind::kHeader:
    case Kind::kOption:
    case Kind::kTransfer:
    case Kind::kLimit: break;
  }
  return "falha na transferência HTTP";
}

Result<HttpResult, HttpFailure> TransferHttp(const HttpRequest& request, std::string& reply) {
  try {
    return Transfer(request, reply);
  } catch (const HttpFailure& failure) {
    // Thrown where the transfer failed, however deep, and ended here.
    return failure;
  }
}

}  // namespace marvex::platform
