#pragma once
// The middleware's about call as the watchdog meets it: call n (from 1) is
// answered when the script says so, and fails with status 500 otherwise.

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/net/FakeMiddleware.h"

namespace marvex::testing {

class AboutScript {
 public:
  explicit AboutScript(std::function<bool(int)> answered = [](int) { return true; }) {
    fake_.Responde("TConexaoAPI/Sobre", [this, answered](const PedidoRecebido&) {
      const int n = ++calls_;
      if (hang_) fake_.Segura();
      return answered(n) ? RespostaFalsa{200, R"({"SistemaVersao":"7.1","BancoVersao":300})"}
                         : RespostaFalsa{500, ""};
    });
  }

  int Port() const { return fake_.Porta(); }
  int Calls() const { return calls_.load(); }
  // Waits (in real time) until `count` calls have come in, answered or not.
  bool AwaitCalls(int count) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (calls_.load() < count) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // Every later call hangs until the middleware goes away.
  void Hang() { hang_ = true; }

 private:
  FakeMiddleware fake_;
  std::atomic<int> calls_{0};
  std::atomic<bool> hang_{false};
};

}  // namespace marvex::testing
