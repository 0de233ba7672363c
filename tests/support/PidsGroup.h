#pragma once
// A pids control group (cgroup v1 or v2) of the test's own, for what runs
// under a task limit: made below the test's own group, and removed with the
// object once every process in it is gone (those still there are killed
// first). Only root can make one, and only where the hierarchy is mounted
// writable: `folder` is then empty and `why` says why, for a test to skip.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace marvex::testing {

// Writes `text` to the control group file `file`; answers whether it was taken.
inline bool WriteGroupFile(const std::string& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

class PidsGroup {
 public:
  PidsGroup() {
    if (::geteuid() != 0) {
      why = "only root makes control groups";
      return;
    }
    std::ifstream membership("/proc/self/cgroup");
    for (std::string line; std::getline(membership, line);) {
      const size_t first = line.find(':'), second = line.find(':', first + 1);
      const std::string controllers = line.substr(first + 1, second - first - 1);
      const std::string path = line.substr(second + 1);
      if (("," + controllers + ",").find(",pids,") != std::string::npos)
        Make("/sys/fs/cgroup/pids", path);
      else if (line.rfind("0::", 0) == 0 &&
               std::filesystem::exists("/sys/fs/cgroup/cgroup.controllers"))
        Make("/sys/fs/cgroup", path);
      if (!folder.empty()) return;
    }
    if (why.empty()) why = "no pids hierarchy is mounted where this test looks";
  }
  ~PidsGroup() {
    if (folder.empty()) return;
    // What is left is killed; an orphan this process adopted (as process 1
    // of a namespace) is reaped here.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      std::ifstream procs(folder + "/cgroup.procs");
      bool any = false;
      for (pid_t pid; procs >> pid;) {
        ::kill(pid, SIGKILL);
        any = true;
      }
      if (::getpid() == 1)
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
      if (!any || std::chrono::steady_clock::now() > until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::rmdir(folder.c_str());
  }
  PidsGroup(const PidsGroup&) = delete;
  PidsGroup& operator=(const PidsGroup&) = delete;

  std::string folder;  // where its files are
  std::string group;   // as /proc/self/cgroup names it
  std::string why;

 private:
  void Make(const std::string& mount, const std::string& parent) {
    const std::string name = "marvex-teste-" + std::to_string(::getpid());
    group = (parent == "/" ? "" : parent) + "/" + name;
    const std::string made = mount + group;
    if (::mkdir(made.c_str(), 0755) != 0) {
      why = "cannot make " + made + ": " + std::strerror(errno);
      return;
    }
    if (!std::filesystem::exists(made + "/pids.max")) {
      ::rmdir(made.c_str());
      why = made + " has no pids.max (the pids controller is not enabled there)";
      return;
    }
    folder = made;
  }
};

}  // namespace marvex::testing
