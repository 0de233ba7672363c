#include "support/ScriptedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/RawHttp.h"

namespace marvex::testing {

bool ScriptedHttpServer::Conexao::Envia(std::string_view pBytes) {
  while (!pBytes.empty()) {
    {
      std::lock_guard trava(servidor_.trava_);
      if (servidor_.parando_) return false;
    }
    const ssize_t n = ::send(fd_, pBytes.data(), pBytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    pBytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool ScriptedHttpServer::Conexao::Pausa(std::chrono::milliseconds pTempo) {
  std::unique_lock trava(servidor_.trava_);
  return !servidor_.parou_.wait_for(trava, pTempo, [this] { return servidor_.parando_; });
}

ScriptedHttpServer::ScriptedHttpServer(Roteiro pRoteiro) : roteiro_(std::move(pRoteiro)) {
  if (!listener_.ok())
    throw std::runtime_error("ScriptedHttpServer: no loopback port to listen on");
  thread_ = std::thread([this] { Serve(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  {
    std::lock_guard trava(trava_);
    parando_ = true;
  }
  parou_.notify_all();
  ::shutdown(listener_.fd(), SHUT_RDWR);  // wakes the accept in progress
  thread_.join();
}

std::string ScriptedHttpServer::Url(const std::string& pCaminho) const {
  return "http://127.0.0.1:" + std::to_string(port()) + "/" + pCaminho;
}

void ScriptedHttpServer::Serve() {
  for (;;) {
    const int fd = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    if (ReadHttpRequest(fd)) {
      Conexao conexao(*this, fd);
      roteiro_(conexao);
    }
    ::close(fd);
  }
}

}  // namespace marvex::testing
