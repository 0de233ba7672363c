#pragma once
// The middleware's about call as the watchdog meets it: call n (from 1) is
// answered when the script says so, and fails with status 500 otherwise.

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>

#include "support/net/FakeMiddleware.h"

namespace marvex::testing {

class AboutScript {
 public:
  explicit AboutScript(std::function<bool(int)> answered = [](int) { return true; }) {
    fake_.Answer("TConexaoAPI/Sobre", [this, answered](const ReceivedRequest&) {
      const int n = ++calls_;
      if (n > hangAfter_) fake_.Hold();
      return answered(n) ? FakeReply{200, R"({"SistemaVersao":"7.1","BancoVersao":300})"}
                         : FakeReply{500, ""};
    });
  }

  int Port() const { return fake_.Port(); }
  int Calls() const { return calls_.load(); }
  // Waits (in real time) until `count` calls have come in, answered or not.
  bool AwaitCalls(int count) const {
    return fake_.AwaitRequests(static_cast<size_t>(count), std::chrono::seconds(15));
  }
  // Every call that has not come in yet hangs until the middleware goes away.
  void Hang() { hangAfter_ = static_cast<int>(fake_.Requests().size()); }

 private:
  // Declared before the middleware, which its handler uses: the middleware,
  // and with it every handler still running, goes first.
  std::atomic<int> calls_{0};
  std::atomic<int> hangAfter_{std::numeric_limits<int>::max()};
  FakeMiddleware fake_;
};

}  // namespace marvex::testing
