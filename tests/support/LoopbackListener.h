#pragma once
// A TCP socket listening on a loopback port the system picked, closed with
// the object. It accepts nothing itself: a client's connection completes and
// then waits, unanswered, in the queue.

#include <sys/socket.h>

#include <chrono>
#include <cstdint>

namespace marvex::testing {

class LoopbackListener {
 public:
  explicit LoopbackListener(int family = AF_INET);
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  void Close();
  // False when the family has no loopback here (IPv6 switched off).
  bool ok() const { return ok_; }
  std::uint16_t port() const { return port_; }
  // The listening socket, for a test that accepts on it itself.
  int fd() const { return fd_; }
  // Waits (in real time, up to `limit`) until a client has connected.
  bool AwaitConnection(std::chrono::milliseconds limit) const;

 private:
  int fd_ = -1;
  bool ok_ = false;
  std::uint16_t port_ = 0;
};

}  // namespace marvex::testing
