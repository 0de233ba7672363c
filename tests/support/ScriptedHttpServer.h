#pragma once
// A peer on a loopback port the system picked that reads each HTTP request
// whole and then answers it by a script the test gives: raw bytes, at the
// pace the script sets, so that a client meets replies no ordinary server
// sends (a body without end, a trickle). Connections are served one at a
// time; ending the object stops the script at its next send or pause.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "support/LoopbackListener.h"

namespace marvex::testing {

class ScriptedHttpServer {
 public:
  class Conexao {
   public:
    // Sends all the bytes; false once the client has gone or the server ends.
    bool Envia(std::string_view pBytes);
    // Waits `pTempo` (the server's own pace, not a test's check); false when
    // the server ends meanwhile.
    bool Pausa(std::chrono::milliseconds pTempo);

   private:
    friend class ScriptedHttpServer;
    Conexao(ScriptedHttpServer& pServidor, int pFd) : servidor_(pServidor), fd_(pFd) {}
    ScriptedHttpServer& servidor_;
    int fd_;
  };
  using Roteiro = std::function<void(Conexao&)>;

  explicit ScriptedHttpServer(Roteiro pRoteiro);
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  std::uint16_t port() const { return listener_.port(); }
  // "http://127.0.0.1:<port>/" followed by `pCaminho`.
  std::string Url(const std::string& pCaminho = "") const;

 private:
  void Serve();

  LoopbackListener listener_;
  Roteiro roteiro_;
  std::mutex trava_;
  std::condition_variable parou_;
  bool parando_ = false;
  std::thread thread_;
};

}  // namespace marvex::testing
