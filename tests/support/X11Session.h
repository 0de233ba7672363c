#pragma once
// A private X server and test programs with one window each, so that window
// tests run the real thing on any machine with Xvfb installed.

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "support/ScopedEnv.h"

namespace marvex::testing {

// Starts Xvfb on a free display number and points $DISPLAY at it for the
// life of the object. Throws when no X server can be had.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  const std::string& name() const { return name_; }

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

  // `clientMachine` is the machine the window says it runs on (this one
  // when empty). Throws when the window cannot be shown.
  TestWindow(const std::string& className, Behaviour behaviour,
             const std::string& clientMachine = "");
  // Kills and reaps the child when it still runs.
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  pid_t pid() const { return pid_; }
  unsigned long window() const { return window_; }

  // Waits up to `limit` (real time) for the child to end and answers its
  // wait status, or nothing while it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  unsigned long window_ = 0;
};

}  // namespace marvex::testing
