#pragma once
// A middleware played by cpp-httplib on 127.0.0.1 (a port the system picks):
// each test says how it answers each path and reads back what it received.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace marvex::testing {

struct ReceivedRequest {
  std::string method;
  std::string path;  // as the request line gave it (absolute through a proxy)
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case

  std::string Header(const std::string& name) const;
};

struct FakeReply {
  int status = 200;
  std::string body;
  // Further reply headers, name and value (a redirect's "Location").
  std::vector<std::pair<std::string, std::string>> headers = {};
  // The Content-Type header sent with the body.
  std::string contentType = "application/json";
};

class FakeMiddleware {
 public:
  using Handler = std::function<FakeReply(const ReceivedRequest&)>;

  FakeMiddleware();
  // Starts serving with these answers already in place (service and handler,
  // as for Answer), so that no answer changes while the server serves.
  explicit FakeMiddleware(std::vector<std::pair<std::string, Handler>> handlers);
  ~FakeMiddleware();
  FakeMiddleware(const FakeMiddleware&) = delete;
  FakeMiddleware& operator=(const FakeMiddleware&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>/datasnap/rest/".
  std::string Base() const;

  // Answers POSTs to "/datasnap/rest/<pServico>"; an empty service answers
  // every POST (a proxy sees absolute addresses). The first answer given for
  // a path holds. May be called while requests are being served.
  void Answer(const std::string& service, Handler handler);
  void Answer(const std::string& service, int status, std::string body);

  // Every request received so far, in order.
  std::vector<ReceivedRequest> Requests() const;
  std::vector<ReceivedRequest> Requests(const std::string& service) const;
  // Waits (in real time, up to `limit`) until `count` requests came.
  bool AwaitRequests(size_t count,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  // Holds the calling handler until the server ends (at most 20 seconds).
  void Hold();

 private:
  // The one handler the server has: it finds the test's answer for the path.
  void Serve(const httplib::Request& req, httplib::Response& res);

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::pair<std::string, Handler>> handlers_;  // path ("" for any), answer
  std::vector<ReceivedRequest> requests_;
  bool listening_ = false;
  bool ending_ = false;
};

}  // namespace marvex::testing
