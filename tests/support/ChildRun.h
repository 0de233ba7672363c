#pragma once
// Runs part of a test in a child process: for what the test program cannot do
// to itself (a mount or network namespace of its own, another user's rights,
// fewer capabilities); and a process of the test's own that does nothing.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace marvex::testing {

// Runs `launcher` through /bin/sh with two more words appended: this test
// program and the gtest filter that selects the current test. Expects the
// child to end with status 0 having passed that one test, and returns what it
// wrote (its standard error included), so that the caller can read more.
std::string RunThisTestIn(const std::string& launcher);

// Runs `body` in a child forked from this process and answers what it
// returned. Expects the child to end with status 0: a body that cannot go on
// (it could not become another user, say) ends it with `_exit` and another.
std::string RunInChild(const std::function<std::string()>& body);

// A process of the test's own that sleeps until the object goes: one that a
// window may name as its owner, and that nothing may end.
class Bystander {
 public:
  Bystander() {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("sleep", "sleep", "1000", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Bystander() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Bystander(const Bystander&) = delete;
  Bystander& operator=(const Bystander&) = delete;

  pid_t pid() const { return pid_; }
  // True while it runs (it is never reaped before the object goes).
  bool Running() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

}  // namespace marvex::testing
