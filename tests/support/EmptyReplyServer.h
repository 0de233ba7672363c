#pragma once
// A peer on a loopback port the system picked that reads each HTTP request
// whole and closes the connection without a word, so that a client meets its
// library's "Empty reply from server" and nothing that depends on timing.

#include <cstdint>
#include <thread>

#include "support/LoopbackListener.h"

namespace marvex::testing {

class EmptyReplyServer {
 public:
  EmptyReplyServer();
  ~EmptyReplyServer();
  EmptyReplyServer(const EmptyReplyServer&) = delete;
  EmptyReplyServer& operator=(const EmptyReplyServer&) = delete;

  std::uint16_t port() const { return listener_.port(); }

 private:
  void Serve();

  LoopbackListener listener_;
  std::thread thread_;
};

}  // namespace marvex::testing
