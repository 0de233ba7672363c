#pragma once
// A private X server and test programs with one window each, so that window
// tests run the real thing on any machine with Xvfb installed.

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "support/ScopedEnv.h"

namespace marvex::testing {

// Starts Xvfb on a free display number (each test program its own) and
// points $DISPLAY at it for the life of the object. With `tcp` it also takes
// clients through the network, on 127.0.0.1 (networkName()). Throws when no X
// server can be had.
class XvfbDisplay {
 public:
  explicit XvfbDisplay(bool tcp = false);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  const std::string& name() const { return name_; }
  // The display through the network: "127.0.0.1" and the display number.
  std::string networkName() const { return "127.0.0.1" + name_; }
  // Ends the server at once, as a crash would; $DISPLAY keeps naming it.
  void Kill();

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::unique_ptr<ScopedEnv> display_;
};

// A child process that shows one top-level window of class `className` on
// $DISPLAY and, for a close request, does what `behaviour` says.
class TestWindow {
 public:
  enum class Behaviour {
    kCloses,          // takes the close request and ends
    kIgnoresClose,    // takes the close request and goes on running
    kTakesNoRequest,  // does not offer to take close requests at all
  };

  // What the window's program says of itself, and where it shows.
  struct Options {
    std::string clientMachine;  // WM_CLIENT_MACHINE; this machine when empty
    long claimedPid = 0;        // _NET_WM_PID; its own process when 0
    std::string display;        // $DISPLAY when empty

    static Options ClaimingPid(long pid) {
      Options o;
      o.claimedPid = pid;
      return o;
    }
    static Options OnDisplay(std::string name) {
      Options o;
      o.display = std::move(name);
      return o;
    }
    static Options FromMachine(std::string machine) {
      Options o;
      o.clientMachine = std::move(machine);
      return o;
    }
  };

  // Returns once the window is mapped. Throws when it cannot be shown.
  TestWindow(const std::string& className, Behaviour behaviour, const Options& options);
  TestWindow(const std::string& className, Behaviour behaviour)
      : TestWindow(className, behaviour, Options{}) {}
  // Kills and reaps the child when it still runs.
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  pid_t pid() const { return pid_; }
  unsigned long window() const { return window_; }

  // Waits up to `limit` (real time) for the child to end and answers its
  // wait status, or nothing while it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);

  // Waits up to `limit` (real time) until the window has been asked to
  // close (WM_DELETE_WINDOW received); true when it has.
  bool AwaitCloseRequest(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  unsigned long window_ = 0;
  int closeRequests_ = -1;  // one byte per close request the window got
};

}  // namespace marvex::testing
