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
  class Connection {
   public:
    // Sends all the bytes; false once the client has gone or the server ends.
    bool Send(std::string_view bytes);
    // Waits `duration` (the server's own pace, not a test's check); false when
    // the server ends meanwhile.
    bool Pause(std::chrono::milliseconds duration);

   private:
    friend class ScriptedHttpServer;
    Connection(ScriptedHttpServer& server, int fd) : server_(server), fd_(fd) {}
    ScriptedHttpServer& server_;
    int fd_;
  };
  using Script = std::function<void(Connection&)>;

  explicit ScriptedHttpServer(Script script);
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  std::uint16_t port() const { return listener_.port(); }
  // "http://127.0.0.1:<port>/" followed by `path`.
  std::string Url(const std::string& path = "") const;

 private:
  void Serve();

  LoopbackListener listener_;
  Script script_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace marvex::testing
