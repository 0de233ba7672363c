#pragma once
// The real program watching a stand-in middleware: a copy in a temporary
// folder with its settings beside it (a check every second, traced, the
// middleware never restarted), its log awaited as it grows, stopped with
// SIGTERM when the object ends.

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "service/ServiceProcess.h"
#include "support/TempDir.h"

namespace marvex::testing {

class ServiceRun {
 public:
  explicit ServiceRun(int pPortaMiddleware) {
    std::filesystem::copy_file(MARVEX_SERVICE_EXE, exe_);
    WriteFile(dir_.path() / "srKelvorServiceMonitor.ini",
              "[Geral]\ntimeout=1\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
                  std::to_string(pPortaMiddleware) +
                  "\n[App]\nfalhasaceitas=1000\nkill=true\nstart=true\n");
    pid_ = LaunchProgram(exe_, {}, dir_.path() / "stderr");
  }
  ~ServiceRun() { Stop(); }
  ServiceRun(const ServiceRun&) = delete;
  ServiceRun& operator=(const ServiceRun&) = delete;

  bool Started() const { return pid_ > 0; }
  std::string Log() const { return TodaysLog(dir_.path()); }

  // Waits (in real time, up to `pLimite`) until the log holds `pTrecho`.
  bool AwaitLog(const std::string& pTrecho,
                std::chrono::milliseconds pLimite = std::chrono::seconds(20)) const {
    const auto ate = std::chrono::steady_clock::now() + pLimite;
    while (Log().find(pTrecho) == std::string::npos) {
      if (std::chrono::steady_clock::now() > ate) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // The most memory the program has had resident so far (VmHWM), in kB;
  // -1 when it cannot be read.
  long PicoResidenteKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string linha; std::getline(status, linha);) {
      if (linha.rfind("VmHWM:", 0) != 0) continue;
      std::istringstream campos(linha.substr(6));
      long kb = -1;
      campos >> kb;
      return kb;
    }
    return -1;
  }

  // Stops the program with SIGTERM and answers its exit code (see AwaitExit).
  int Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const int codigo = AwaitExit(pid_, std::chrono::seconds(10));
    pid_ = -1;
    return codigo;
  }

 private:
  TempDir dir_;
  std::filesystem::path exe_ = dir_.path() / "srKelvorServiceMonitor";
  pid_t pid_ = -1;
};

}  // namespace marvex::testing
