#include "support/X11Session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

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

// Makes the calling (forked) process run as the desktop account, or ends it.
void BecomeDesktopUser() {
  const gid_t gid = DesktopGid();
  const uid_t uid = DesktopUid();
  if (::setgroups(1, &gid) != 0 || ::setresgid(gid, gid, gid) != 0 ||
      ::setresuid(uid, uid, uid) != 0)
    _exit(6);
}

// An Xauthority entry for every display (FamilyWild) with a fresh cookie.
std::string CookieFile() {
  std::random_device random;
  std::string cookie(16, '\0');
  for (char& c : cookie) c = static_cast<char>(random());
  const auto field = [](const std::string& text) {
    return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xff)} +
           text;
  };
  return std::string("\xff\xff") + field("") + field("") + field("MIT-MAGIC-COOKIE-1") +
         field(cookie);
}

// What a test window's exit status says of where it failed.
std::string WindowFailure(int status) {
  if (!WIFEXITED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case 3: return "could not connect to the display";
    case 6: return "could not become the desktop account";
    case 7: return "could not fork";
    default: return "exit code " + std::to_string(WEXITSTATUS(status));
  }
}

// The listening socket that process `pid` holds on the abstract name `name`
// (as /proc/net/unix shows it, "@..."), duplicated into this process
// (close-on-exec); -1 when there is none.
int TakeListener(pid_t pid, const std::string& name) {
  constexpr unsigned long kListening = 0x10000;  // __SO_ACCEPTCON
  std::vector<std::string> sockets;              // "socket:[inode]"
  std::ifstream table("/proc/net/unix");
  std::string line;
  std::getline(table, line);  // the header
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, references, protocol, flags, type, state, inode, path;
    fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> path;
    if (path == name && (std::stoul(flags, nullptr, 16) & kListening) != 0)
      sockets.push_back("socket:[" + inode + "]");
  }
  const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (process < 0) return -1;
  int taken = -1;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (error || std::find(sockets.begin(), sockets.end(), target) == sockets.end()) continue;
    taken = static_cast<int>(
        ::syscall(SYS_pidfd_getfd, process, std::stoi(entry.path().filename().string()), 0));
    if (taken >= 0) break;
  }
  ::close(process);
  return taken;
}

void ReapKilled(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// A helper process of a test: it dies with the test program.
struct Helper {
  pid_t pid;
  int report;  // the read end of the pipe `body` was given
};

// Forks a helper that runs `body` with the write end of a pipe (and ends if
// `body` returns), and returns once the helper has written `ready` there. A
// helper that has not within a minute is ended and `failure` raised.
Helper StartHelper(char ready, const char* failure, const std::function<void(int)>& body) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::close(ends[0]);
    body(ends[1]);
    _exit(0);
  }
  ::close(ends[1]);
  if (ReadUntil(ends[0], ready, seconds(60)) != std::string(1, ready)) {
    ReapKilled(pid);
    ::close(ends[0]);
    throw std::runtime_error(failure);
  }
  return {pid, ends[0]};
}

// The address of display socket `name`: the file, or the abstract name.
socklen_t DisplayAddress(const std::string& name, bool abstract, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  const size_t start = abstract ? 1 : 0;
  std::memcpy(address.sun_path + start, name.data(), name.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + name.size());
}

// The body of a TestWindow child: never returns. Its exit code tells where
// it failed when it could not show the window.
[[noreturn]] void RunWindow(const std::string& className, TestWindow::Behaviour behaviour,
                            const TestWindow::Options& options, int ready, int closeRequests) {
  if (!options.asRoot) BecomeDesktopUser();
  Display* display = XOpenDisplay(options.display.empty() ? nullptr : options.display.c_str());
  if (!display) _exit(3);
  Window parent = DefaultRootWindow(display);
  for (int i = 0; i < options.frames; ++i) {
    parent = XCreateSimpleWindow(display, parent, 0, 0, 120, 100, 0, 0, 0);
    if (!options.frameClass.empty()) {
      std::string frameClass = options.frameClass;
      XClassHint frameHint{frameClass.data(), frameClass.data()};
      XSetClassHint(display, parent, &frameHint);
    }
    XMapWindow(display, parent);
  }
  const Window window = XCreateSimpleWindow(display, parent, 0, 0, 100, 80, 0, 0, 0);
  XSync(display, False);
  // A lost connection ends the window as Xlib's own handler would (status
  // 1), but without the exit handlers: in a child forked from a test
  // program with threads, a leak checker run at exit takes the memory of the
  // threads that did not follow it into this process for leaks.
  XSetIOErrorHandler([](Display*) -> int { _exit(1); });
  if (options.survivesDisconnect) {
    XSetIOErrorHandler([](Display*) { return 0; });
    XSetIOErrorExitHandler(
        display,
        [](Display*, void*) {
          for (;;) ::pause();
        },
        nullptr);
  }
  // The process that connected goes; its child keeps the connection.
  if (options.forkAfterConnect) {
    const pid_t child = ::fork();
    if (child < 0) _exit(7);
    if (child > 0) _exit(0);
  }
  XClassHint hint{};
  std::string name = options.instance.empty() ? className : options.instance, klass = className;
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
  if (!options.withoutMachine && XStringListToTextProperty(machineList, 1, &machineText)) {
    XSetWMClientMachine(display, window, &machineText);
    XFree(machineText.value);
  }

  // Shown means mapped: the window is reported once the server says so.
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  for (XEvent event{}; event.type != MapNotify;) XNextEvent(display, &event);
  const std::string id = std::to_string(window) + " " + std::to_string(::getpid()) + "\n";
  if (::write(ready, id.data(), id.size()) < 0) _exit(4);
  ::close(ready);

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    const bool closeRequest =
        event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
    if (closeRequest && ::write(closeRequests, "c", 1) < 0) _exit(5);
    if (closeRequest && behaviour == TestWindow::Behaviour::kHidesOnClose) {
      XUnmapWindow(display, window);
      XFlush(display);
    }
    if (closeRequest && behaviour == TestWindow::Behaviour::kCloses) {
      XDestroyWindow(display, window);
      XCloseDisplay(display);
      _exit(0);
    }
  }
}

}  // namespace

uid_t DesktopUid() {
  const passwd* entry = ::getpwnam("nobody");
  return entry ? entry->pw_uid : 65534;
}

gid_t DesktopGid() {
  const passwd* entry = ::getpwnam("nobody");
  return entry ? entry->pw_gid : 65534;
}

XvfbDisplay::XvfbDisplay(bool tcp, bool xres) {
  char folder[] = "/tmp/marvex-xauth-XXXXXX";
  if (::mkdtemp(folder) == nullptr || ::chmod(folder, 0755) != 0)
    throw std::runtime_error("no folder for the credentials file");
  authFile_ = std::string(folder) + "/Xauthority";
  {
    std::ofstream file(authFile_, std::ios::binary);
    file << CookieFile();
  }
  if (::chown(authFile_.c_str(), DesktopUid(), DesktopGid()) != 0 ||
      ::chmod(authFile_.c_str(), 0600) != 0)
    throw std::runtime_error("the credentials file could not be given to the desktop account");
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
    // running at the same time never share a server. -noreset: by default the
    // server resets when its last client leaves (between two tests), and a
    // window connecting during that reset, which a loaded machine makes long,
    // was refused or never saw its window mapped.
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), tcp ? "-listen" : "-nolisten", "tcp",
             "-auth", authFile_.c_str(), "-noreset", "-screen", "0", "640x480x24",
             xres ? "+extension" : "-extension", "X-Resource", static_cast<char*>(nullptr));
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
  number_ = std::stoi(number);
  name_ = ":" + std::to_string(number_);
  display_ = std::make_unique<ScopedEnv>("DISPLAY", name_);
  authority_ = std::make_unique<ScopedEnv>("XAUTHORITY", authFile_);
}

XvfbDisplay::~XvfbDisplay() {
  display_.reset();
  authority_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(authFile_).parent_path(), ignored);
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (heldName_ >= 0) {
    // While the name is held no server can have made this file: it is the
    // one the killed server left behind.
    ::unlink(("/tmp/.X11-unix/X" + std::to_string(number_)).c_str());
    ::close(heldName_);
  }
}

// A server started with -displayfd takes the lowest number whose abstract
// socket name it can bind. Were the name freed with the server, the next
// server started anywhere on the machine would take the number, and a client
// still going by $DISPLAY (a service in the middle of its restarts) would
// reach that server and be refused ("Invalid MIT-MAGIC-COOKIE-1 key") or be
// served by the wrong one. So the server's own listening socket is taken over
// before it dies, and the name stays bound; nobody accepts on it. Clients
// that go by the socket file, as the window step does, find it refusing.
void XvfbDisplay::Kill() {
  if (pid_ <= 0) return;
  heldName_ = TakeListener(pid_, "@/tmp/.X11-unix/X" + std::to_string(number_));
  ReapKilled(pid_);
  pid_ = -1;
  if (heldName_ < 0) throw std::runtime_error("the killed server's display number was not kept");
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
                             (ended ? WindowFailure(status) : "no answer") + ")");
  }
  window_ = std::stoul(id);
  pid_ = static_cast<pid_t>(std::stol(id.substr(id.find(' ') + 1)));
  connectingPid_ = pid;
  if (pid_ != pid) {
    // The connecting process has ended: reap it; its child is not ours.
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ownChild_ = false;
  }
}

TestWindow::~TestWindow() {
  if (pid_ > 0 && !ownChild_) ::kill(pid_, SIGKILL);
  if (pid_ > 0 && ownChild_) ReapKilled(pid_);
  if (closeRequests_ >= 0) ::close(closeRequests_);
}

bool TestWindow::AwaitCloseRequest(milliseconds limit) {
  return ReadUntil(closeRequests_, 'c', limit) == "c";
}

std::optional<int> TestWindow::WaitForExit(milliseconds limit) {
  if (pid_ <= 0 || !ownChild_) return std::nullopt;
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

namespace {

// Runs `body` in a forked child as the desktop account and answers its exit
// status; `body` returns the child's exit code.
template <class Body>
int RunAsDesktopUser(Body body) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    BecomeDesktopUser();
    _exit(body());
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

void Retag(unsigned long window, const std::string& className) {
  const int status = RunAsDesktopUser([&] {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 3;
    std::string name = className, klass = className;
    XClassHint hint{name.data(), klass.data()};
    XSetClassHint(display, window, &hint);
    XDeleteProperty(display, window, XInternAtom(display, "WM_PROTOCOLS", False));
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
  });
  if (status != 0) throw std::runtime_error("the window could not be retagged");
}

ServerGrab::ServerGrab() {
  const Helper helper = StartHelper('g', "the server grab could not be held", [](int report) {
    BecomeDesktopUser();
    Display* display = XOpenDisplay(nullptr);
    if (!display) _exit(3);
    XGrabServer(display);
    XSync(display, False);
    if (::write(report, "g", 1) != 1) _exit(4);
    for (;;) ::pause();
  });
  pid_ = helper.pid;
  ::close(helper.report);
}

ServerGrab::~ServerGrab() { ReapKilled(pid_); }

FakeServer::FakeServer(int number, uid_t uid, Where where) {
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
  if (where != Where::kAbstractName) socketFile_ = name;
  const Helper helper = StartHelper('L', "the fake server could not listen", [&](int report) {
    const auto becomeAccount = [uid] {
      if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0) _exit(6);
    };
    if (where != Where::kRootSocketFile) becomeAccount();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address;
    const socklen_t size = DisplayAddress(name, where == Where::kAbstractName, address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0) _exit(3);
    // The kernel takes the listener's credentials when it starts to listen.
    if (where == Where::kRootSocketFile) {
      ::chmod(name.c_str(), 0777);
      becomeAccount();
    }
    if (::listen(listener, 8) != 0 || ::write(report, "L", 1) != 1) _exit(3);
    for (;;) {
      const int client = ::accept(listener, nullptr, nullptr);
      if (client < 0) continue;
      char buffer[256];
      for (ssize_t n; (n = ::read(client, buffer, sizeof buffer)) > 0;)
        if (::write(report, std::string(static_cast<size_t>(n), 'b').data(),
                    static_cast<size_t>(n)) < 0)
          _exit(4);
      ::close(client);
    }
  });
  pid_ = helper.pid;
  report_ = helper.report;
  ::fcntl(report_, F_SETFL, O_NONBLOCK);
}

FakeServer::~FakeServer() {
  ReapKilled(pid_);
  if (!socketFile_.empty()) ::unlink(socketFile_.c_str());
  ::close(report_);
}

size_t FakeServer::BytesReceived() {
  char buffer[256];
  for (ssize_t n; (n = ::read(report_, buffer, sizeof buffer)) > 0;)
    received_ += static_cast<size_t>(n);
  return received_;
}

namespace {

// Copies what each side sends to the other until either closes.
[[noreturn]] void Pump(int a, int b) {
  pollfd ends[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
  char buffer[4096];
  for (;;) {
    if (::poll(ends, 2, -1) < 0 && errno != EINTR) _exit(1);
    for (int i = 0; i < 2; ++i) {
      if (ends[i].revents == 0) continue;
      const ssize_t n = ::read(ends[i].fd, buffer, sizeof buffer);
      if (n <= 0) _exit(0);
      for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(ends[1 - i].fd, buffer + done, static_cast<size_t>(n - done));
        if (w <= 0) _exit(0);
        done += w;
      }
    }
  }
}

}  // namespace

Relay::Relay(int number, FakeServer::Where where, const std::string& target) {
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
  const bool abstract = where == FakeServer::Where::kAbstractName;
  if (!abstract) socketFile_ = name;
  const Helper helper = StartHelper('L', "the relay could not listen", [&](int report) {
    ::signal(SIGCHLD, SIG_IGN);  // the connections' processes reap themselves
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address;
    const socklen_t size = DisplayAddress(name, abstract, address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        (!abstract && ::chmod(name.c_str(), 0777) != 0) || ::listen(listener, 8) != 0 ||
        ::write(report, "L", 1) != 1)
      _exit(3);
    for (;;) {
      const int client = ::accept(listener, nullptr, nullptr);
      if (client < 0) continue;
      if (::fork() == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Only the relay listens: once it is gone, nobody answers the
        // display's name, even while this connection's process ends.
        ::close(listener);
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un to;
        const socklen_t toSize = DisplayAddress(target, false, to);
        if (::connect(server, reinterpret_cast<sockaddr*>(&to), toSize) != 0) _exit(1);
        Pump(client, server);
      }
      ::close(client);
    }
  });
  pid_ = helper.pid;
  ::close(helper.report);
}

Relay::~Relay() {
  ReapKilled(pid_);
  if (!socketFile_.empty()) ::unlink(socketFile_.c_str());
}

int FreeDisplayNumber() {
  std::mt19937 pick(static_cast<unsigned>(::getpid()));
  for (;;) {
    const int number = 300 + static_cast<int>(pick() % 600);
    const std::string socketFile = "/tmp/.X11-unix/X" + std::to_string(number);
    const std::string lockFile = "/tmp/.X" + std::to_string(number) + "-lock";
    if (::access(socketFile.c_str(), F_OK) == 0 || ::access(lockFile.c_str(), F_OK) == 0) continue;
    return number;
  }
}

}  // namespace marvex::testing
