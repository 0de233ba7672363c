#include "support/X11Session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace marvex::testing {
namespace {

using namespace std::chrono;

// Reads from `fd` until `end` is seen, the writer closes it or `limit` passes.
std::string ReadUntil(int fd, char end, milliseconds limit) {
  std::string text;
  const auto deadline = steady_clock::now() + limit;
  while (text.empty() || text.back() != end) {
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
    if (left <= milliseconds::zero()) break;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char c;
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text += c;
  }
  return text;
}

// Waits up to `limit` for `fd` to become readable.
void AwaitReadable(int fd, milliseconds limit) {
  const auto deadline = steady_clock::now() + limit;
  for (;;) {
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<milliseconds::rep>(left.count(), 0)));
    if (ready >= 0 || errno != EINTR) return;
  }
}

void ReapKilled(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// The body of a TestWindow child: never returns. Its exit code tells where
// it failed when it could not show the window.
[[noreturn]] void RunWindow(const std::string& className, TestWindow::Behaviour behaviour,
                            const TestWindow::Options& options, int ready, int closeRequests) {
  Display* display = XOpenDisplay(options.display.empty() ? nullptr : options.display.c_str());
  if (!display) _exit(3);
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 80, 0, 0, 0);
  XClassHint hint{};
  std::string name = className, klass = className;
  hint.res_name = name.data();
  hint.res_class = klass.data();
  XSetClassHint(display, window, &hint);
  XStoreName(display, window, "Janela de teste");

  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  if (behaviour != TestWindow::Behaviour::kTakesNoRequest)
    XSetWMProtocols(display, window, &deleteWindow, 1);

  const long pid = options.claimedPid != 0 ? options.claimedPid : ::getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  std::string machine = options.clientMachine.empty() ? host : options.clientMachine;
  XTextProperty machineText{};
  char* machineList[] = {machine.data()};
  if (XStringListToTextProperty(machineList, 1, &machineText)) {
    XSetWMClientMachine(display, window, &machineText);
    XFree(machineText.value);
  }

  // Shown means mapped: the window is reported once the server says so.
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  for (XEvent event{}; event.type != MapNotify;) XNextEvent(display, &event);
  const std::string id = std::to_string(window) + "\n";
  if (::write(ready, id.data(), id.size()) < 0) _exit(4);
  ::close(ready);

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    const bool closeRequest =
        event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
    if (closeRequest && ::write(closeRequests, "c", 1) < 0) _exit(5);
    if (closeRequest && behaviour == TestWindow::Behaviour::kCloses) {
      XDestroyWindow(display, window);
      XCloseDisplay(display);
      _exit(0);
    }
  }
}

}  // namespace

XvfbDisplay::XvfbDisplay(bool tcp) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The server goes when the test process goes, even when it crashes.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int displayFd = ::dup(ends[1]);  // without close-on-exec
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    const std::string fd = std::to_string(displayFd);
    // -displayfd picks a display number nobody holds, so that test programs
    // running at the same time never share a server.
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), tcp ? "-listen" : "-nolisten", "tcp",
             "-screen", "0", "640x480x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(ends[1]);
  const std::string number = ReadUntil(ends[0], '\n', seconds(20));
  ::close(ends[0]);
  if (number.empty() || number.back() != '\n') {
    ReapKilled(pid);
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  }
  pid_ = pid;
  name_ = ":" + number.substr(0, number.size() - 1);
  display_ = std::make_unique<ScopedEnv>("DISPLAY", name_);
}

XvfbDisplay::~XvfbDisplay() {
  display_.reset();
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

void XvfbDisplay::Kill() {
  if (pid_ > 0) ReapKilled(pid_);
  pid_ = -1;
}

TestWindow::TestWindow(const std::string& className, Behaviour behaviour, const Options& options) {
  int ends[2], requests[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (::pipe2(requests, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(ends[0]);
    ::close(requests[0]);
    RunWindow(className, behaviour, options, ends[1], requests[1]);
  }
  ::close(ends[1]);
  ::close(requests[1]);
  closeRequests_ = requests[0];
  // A generous bound: on a loaded machine the server may take a while.
  const std::string id = ReadUntil(ends[0], '\n', seconds(60));
  ::close(ends[0]);
  if (id.empty() || id.back() != '\n') {
    int status = 0;
    const bool ended = ::waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) ReapKilled(pid);
    ::close(closeRequests_);
    throw std::runtime_error("the test window could not be shown (" +
                             (ended ? "exit status " + std::to_string(status) : "no answer") + ")");
  }
  pid_ = pid;
  window_ = std::stoul(id);
}

TestWindow::~TestWindow() {
  if (pid_ > 0) ReapKilled(pid_);
  if (closeRequests_ >= 0) ::close(closeRequests_);
}

bool TestWindow::AwaitCloseRequest(milliseconds limit) {
  return ReadUntil(closeRequests_, 'c', limit) == "c";
}

std::optional<int> TestWindow::WaitForExit(milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  // The child's pidfd becomes readable when it ends.
  const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  if (pidFd < 0) return std::nullopt;
  AwaitReadable(pidFd, limit);
  ::close(pidFd);
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
  pid_ = -1;
  return status;
}

}  // namespace marvex::testing
