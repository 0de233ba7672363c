#include "support/ScriptedHttpServer.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace marvex::testing {
namespace {

std::string Minusculas(std::string pTexto) {
  std::transform(pTexto.begin(), pTexto.end(), pTexto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return pTexto;
}

// Reads the head and the Content-Length bytes of the body; false when the
// client went away first.
bool LePedido(int pFd) {
  const timeval limite{5, 0};
  ::setsockopt(pFd, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
  std::string recebido;
  size_t esperado = std::string::npos;
  char buffer[4096];
  while (esperado == std::string::npos || recebido.size() < esperado) {
    const ssize_t n = ::recv(pFd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    recebido.append(buffer, static_cast<size_t>(n));
    const size_t cabeca = recebido.find("\r\n\r\n");
    if (esperado != std::string::npos || cabeca == std::string::npos) continue;
    const std::string texto = Minusculas(recebido.substr(0, cabeca));
    const size_t em = texto.find("\r\ncontent-length:");
    const size_t corpo =
        em == std::string::npos ? 0 : std::strtoul(texto.c_str() + em + 17, nullptr, 10);
    esperado = cabeca + 4 + corpo;
  }
  return true;
}

}  // namespace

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
    if (LePedido(fd)) {
      Conexao conexao(*this, fd);
      roteiro_(conexao);
    }
    ::close(fd);
  }
}

}  // namespace marvex::testing
