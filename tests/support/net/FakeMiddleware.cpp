#include "support/net/FakeMiddleware.h"

#include <algorithm>
#include <cctype>

namespace marvex::testing {
namespace {

constexpr char kPrefix[] = "/datasnap/rest/";

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Debian's cpp-httplib is built without ThreadSanitizer, and it makes a
// function-local static (its set of method names) the first time it parses a
// request line. A second worker that parses a request while the first is
// still being served passes the guard of that static in code ThreadSanitizer
// cannot see, and the run reports a race that is not there. So one request is
// served here, once per process, before any fake middleware starts a thread:
// waiting for its handler orders the making of the static before every
// thread started afterwards.
void PrepareHttplib() {
  static std::once_flag once;
  std::call_once(once, [] {
    httplib::Server server;
    std::mutex mutex;
    std::condition_variable changed;
    bool listening = false, served = false;
    server.Get("/", [&](const httplib::Request&, httplib::Response&) {
      std::lock_guard guard(mutex);
      served = true;
      changed.notify_all();
    });
    server.new_task_queue = [&] {
      std::lock_guard guard(mutex);
      listening = true;
      changed.notify_all();
      return new httplib::ThreadPool(1);
    };
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    {
      std::unique_lock guard(mutex);
      changed.wait(guard, [&] { return listening; });
    }
    if (port > 0) httplib::Client("127.0.0.1", port).Get("/");
    {
      std::unique_lock guard(mutex);
      changed.wait_for(guard, std::chrono::seconds(10), [&] { return served; });
    }
    server.stop();
    listener.join();
  });
}

}  // namespace

std::string ReceivedRequest::Header(const std::string& name) const {
  const auto it = headers.find(LowerCase(name));
  return it == headers.end() ? std::string() : it->second;
}

FakeMiddleware::FakeMiddleware() : FakeMiddleware(std::vector<std::pair<std::string, Handler>>{}) {}

FakeMiddleware::FakeMiddleware(std::vector<std::pair<std::string, Handler>> handlers) {
  PrepareHttplib();
  for (auto& [service, handler] : handlers) Answer(service, std::move(handler));
  // Everything the server thread reads is set before it starts: the one
  // handler, and the hook that tells the server is taking connections (the
  // task queue is made once listening has begun, so that stop() then works).
  server_.Post(".*",
               [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
  server_.new_task_queue = [this] {
    std::lock_guard lock(mutex_);
    listening_ = true;
    changed_.notify_all();
    return new httplib::ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT);
  };
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return listening_; });
}

FakeMiddleware::~FakeMiddleware() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  server_.stop();
  thread_.join();
}

std::string FakeMiddleware::Base() const {
  return "http://127.0.0.1:" + std::to_string(port_) + kPrefix;
}

void FakeMiddleware::Answer(const std::string& service, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace_back(service.empty() ? std::string() : kPrefix + service, std::move(handler));
}

void FakeMiddleware::Serve(const httplib::Request& req, httplib::Response& res) {
  ReceivedRequest request{req.method, req.target, req.body, {}};
  for (const auto& [name, value] : req.headers) request.headers.emplace(LowerCase(name), value);
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [path, answer] : handlers_) {
      if (path.empty() || path == req.path) {
        handler = answer;
        break;
      }
    }
    if (!handler) {
      res.status = 404;
      return;
    }
    requests_.push_back(request);
    changed_.notify_all();
  }
  const FakeReply reply = handler(request);
  res.status = reply.status;
  for (const auto& [name, value] : reply.headers) res.set_header(name, value);
  res.set_content(reply.body, reply.contentType);
}

void FakeMiddleware::Answer(const std::string& service, int status, std::string body) {
  Answer(service, [status, body](const ReceivedRequest&) { return FakeReply{status, body}; });
}

std::vector<ReceivedRequest> FakeMiddleware::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<ReceivedRequest> FakeMiddleware::Requests(const std::string& service) const {
  std::vector<ReceivedRequest> result;
  for (const ReceivedRequest& p : Requests())
    if (p.path == kPrefix + service) result.push_back(p);
  return result;
}

bool FakeMiddleware::AwaitRequests(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

void FakeMiddleware::Hold() {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(20), [&] { return ending_; });
}

}  // namespace marvex::testing
