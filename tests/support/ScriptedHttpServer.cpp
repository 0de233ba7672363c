#include "support/ScriptedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/RawHttp.h"

namespace marvex::testing {

bool ScriptedHttpServer::Connection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    {
      std::lock_guard lock(server_.mutex_);
      if (server_.stopping_) return false;
    }
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool ScriptedHttpServer::Connection::Pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(server_.mutex_);
  return !server_.stopped_.wait_for(lock, duration, [this] { return server_.stopping_; });
}

ScriptedHttpServer::ScriptedHttpServer(Script script) : script_(std::move(script)) {
  if (!listener_.ok())
    throw std::runtime_error("ScriptedHttpServer: no loopback port to listen on");
  thread_ = std::thread([this] { Serve(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  ::shutdown(listener_.fd(), SHUT_RDWR);  // wakes the accept in progress
  thread_.join();
}

std::string ScriptedHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port()) + "/" + path;
}

void ScriptedHttpServer::Serve() {
  for (;;) {
    const int fd = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    if (ReadHttpRequest(fd)) {
      Connection connection(*this, fd);
      script_(connection);
    }
    ::close(fd);
  }
}

}  // namespace marvex::testing
