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

// The account the desktop session runs as in the tests: test windows run as
// it and the credentials file belongs to it.
uid_t DesktopUid();  // the account "nobody"
gid_t DesktopGid();

// Starts Xvfb on a free display number (each test program its own) and
// points $DISPLAY at it for the life of the object, with access control on:
// $XAUTHORITY names a fresh cookie file owned by the desktop account. With
// `tcp` it also takes clients through the network, on 127.0.0.1
// (networkName()). The server never resets between clients (a reset while a
// test window connects would refuse it). Throws when no X server can be had.
class XvfbDisplay {
 public:
  // Without `xres` the server offers no X-Resource extension.
  explicit XvfbDisplay(bool tcp = false, bool xres = true);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  const std::string& name() const { return name_; }
  // The display through the network: "127.0.0.1" and the display number.
  std::string networkName() const { return "127.0.0.1" + name_; }
  // Ends the server at once, as a crash would; $DISPLAY keeps naming it, and
  // no other server on this machine can take its number while this object
  // lives, so a client of $DISPLAY never reaches another test's server. Its
  // socket file refuses connections (the window step's way in); its abstract
  // name stays bound and never answers (plain Xlib tries it first: such a
  // client would wait). Throws when the number cannot be kept.
  void Kill();

 private:
  pid_t pid_ = -1;
  int number_ = -1;
  int heldName_ = -1;  // the dead server's abstract socket, keeping its number taken
  std::string name_;
  std::string authFile_;
  std::unique_ptr<ScopedEnv> display_;
  std::unique_ptr<ScopedEnv> authority_;
};

// A child process that shows one top-level window of class `className` on
// $DISPLAY and, for a close request, does what `behaviour` says.
class TestWindow {
 public:
  enum class Behaviour {
    kCloses,          // takes the close request and ends
    kIgnoresClose,    // takes the close request and goes on running
    kTakesNoRequest,  // does not offer to take close requests at all
    kHidesOnClose,    // takes the close request, hides (unmaps) its window and goes on
  };

  // What the window's program says of itself, and where it shows; a test
  // names the fields it sets ({.asRoot = true}).
  struct Options {
    std::string clientMachine{};  // WM_CLIENT_MACHINE; this machine when empty
    bool withoutMachine = false;  // sets no WM_CLIENT_MACHINE at all
    std::string instance{};       // the instance name of WM_CLASS; the class when empty
    long claimedPid = 0;          // _NET_WM_PID; its own process when 0
    std::string display{};        // $DISPLAY when empty
    bool asRoot = false;          // runs as root instead of the desktop account
    // The process that connects forks, the child keeps the connection and the
    // window, and the connecting process ends: pid() is the child's.
    bool forkAfterConnect = false;
    // Window-manager-like frames (windows without a class) around the window:
    // it sits this many levels deeper below the root.
    int frames = 0;
    // A class for those frames, as a program's own window around the window.
    std::string frameClass{};
    // Goes on running when the server drops its connection (Xlib would end it).
    bool survivesDisconnect = false;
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
  // The process that opened the connection (differs from pid() only with
  // forkAfterConnect; it has ended by then).
  pid_t connectingPid() const { return connectingPid_; }
  unsigned long window() const { return window_; }

  // Waits up to `limit` (real time) for the child to end and answers its
  // wait status, or nothing while it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);

  // Waits up to `limit` (real time) until the window has been asked to
  // close (WM_DELETE_WINDOW received); true when it has.
  bool AwaitCloseRequest(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  pid_t connectingPid_ = -1;
  bool ownChild_ = true;  // pid_ is this process's child (else it is reaped by others)
  unsigned long window_ = 0;
  int closeRequests_ = -1;  // one byte per close request the window got
};

// Another client of $DISPLAY, run as the desktop account, sets WM_CLASS of
// `window` to `className` and deletes its WM_PROTOCOLS, as any client may.
// Throws when it could not.
void Retag(unsigned long window, const std::string& className);

// A client of $DISPLAY that holds a server grab for its life: no other
// client is served meanwhile.
class ServerGrab {
 public:
  ServerGrab();  // returns once the grab is held; throws when it cannot be
  ~ServerGrab();
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;

 private:
  pid_t pid_ = -1;
};

// A process running as account `uid` that listens where display `number`'s
// server would, on its abstract socket name ("@/tmp/.X11-unix/X<number>") or
// on its socket file (any user may create one in the sticky /tmp/.X11-unix;
// with kRootSocketFile root makes the file and the account listens on it, so
// that only the peer's credentials tell), and counts the bytes anyone sends
// it, as a fake X server would to harvest credentials.
class FakeServer {
 public:
  enum class Where { kAbstractName, kSocketFile, kRootSocketFile };
  FakeServer(int number, uid_t uid, Where where);  // returns once it listens
  ~FakeServer();
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  // Bytes received so far from every connection.
  size_t BytesReceived();

 private:
  pid_t pid_ = -1;
  std::string socketFile_;  // removed at the end, when the fake made it
  int report_ = -1;         // the listener writes one byte here per byte it receives
  size_t received_ = 0;
};

// A process of this account (root) that listens on display `number`'s socket
// file or abstract name and relays every connection to the socket file
// `target`: another way to the server there, answered by another process.
class Relay {
 public:
  // Returns once it listens.
  Relay(int number, FakeServer::Where where, const std::string& target);
  ~Relay();
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

 private:
  pid_t pid_ = -1;
  std::string socketFile_;  // removed at the end, when the relay made it
};

// A display number that no server and no socket holds now.
int FreeDisplayNumber();

}  // namespace marvex::testing
