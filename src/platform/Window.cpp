#include "platform/Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <dlfcn.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/Abandon.h"
#include "platform/CodePage.h"
#include "platform/Confined.h"
#include "platform/Fd.h"
#include "platform/Machine.h"

// Xlib's headers name its int results "Status", and their value for
// success "Success", with macros that would take the place of
// platform::Status and its Success() here.
#undef Status
#undef Success
constexpr int kXSuccess = 0;

namespace marvex::platform {
namespace {

// How deep below the root a program's own window may sit: window managers
// put each one inside a frame or two of their own.
constexpr int kSearchLevels = 3;
thread_local int tXErrors = 0;

// Xlib's default handler ends the process on any error, but a window that
// vanishes between two requests is normal here: errors are counted instead.
int CountXError(Display*, XErrorEvent*) {
  ++tXErrors;
  return 0;
}

// Xlib's default handler for a broken connection prints a line of its own;
// the step that was using the connection reports it instead (Connection).
int QuietIOError(Display*) { return 0; }

// The Xlib calls used here. Xlib is loaded on the first window call, not with
// the program: only the restart by window class needs it, and a service that
// never uses it keeps libX11 and the five libraries it brings (about half a
// megabyte resident) out of its process, and runs where they are not installed.
// XSetIOErrorExitHandler (libX11 1.8) is required: without it a server that
// goes away ends the whole program.
struct XlibCalls {
  decltype(&::XInitThreads) InitThreads;
  decltype(&::XSetErrorHandler) SetErrorHandler;
  decltype(&::XSetIOErrorHandler) SetIOErrorHandler;
  decltype(&::XSetIOErrorExitHandler) SetIOErrorExitHandler;
  decltype(&::XOpenDisplay) OpenDisplay;
  decltype(&::XCloseDisplay) CloseDisplay;
  decltype(&::XFree) Free;
  decltype(&::XGetWindowAttributes) GetWindowAttributes;
  decltype(&::XGetClassHint) GetClassHint;
  decltype(&::XQueryTree) QueryTree;
  decltype(&::XGetWMProtocols) GetWMProtocols;
  decltype(&::XGetWMClientMachine) GetWMClientMachine;
  decltype(&::XInternAtom) InternAtom;
  decltype(&::XSendEvent) SendEvent;
  decltype(&::XSync) Sync;
  decltype(&::XSelectInput) SelectInput;
  decltype(&::XPending) Pending;
  decltype(&::XNextEvent) NextEvent;
  decltype(&::XConnectionNumber) ConnectionFd;
  decltype(&::XKillClient) KillClient;
};

// The X-Resource calls, which ask the server which process holds a client's
// connection. libXRes is loaded apart, on the first owner look-up; without
// it no owner is known.
struct XResCalls {
  decltype(&::XResQueryExtension) QueryExtension;
  decltype(&::XResQueryVersion) QueryVersion;
  decltype(&::XResQueryClientIds) QueryClientIds;
  decltype(&::XResGetClientPid) GetClientPid;
  decltype(&::XResClientIdsDestroy) ClientIdsDestroy;
};

template <class Function>
bool Bind(void* library, const char* name, Function& call) {
  call = reinterpret_cast<Function>(dlsym(library, name));
  return call != nullptr;
}

// The loaded calls, or null when libX11 cannot be had: then, as without a
// display, there are no windows. Loaded once and kept to the end.
const XlibCalls* LoadXlib() {
  static const XlibCalls* const calls = []() -> const XlibCalls* {
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static XlibCalls x;
    const bool complete =
        Bind(library, "XInitThreads", x.InitThreads) &&
        Bind(library, "XSetErrorHandler", x.SetErrorHandler) &&
        Bind(library, "XSetIOErrorHandler", x.SetIOErrorHandler) &&
        Bind(library, "XSetIOErrorExitHandler", x.SetIOErrorExitHandler) &&
        Bind(library, "XOpenDisplay", x.OpenDisplay) &&
        Bind(library, "XCloseDisplay", x.CloseDisplay) && Bind(library, "XFree", x.Free) &&
        Bind(library, "XGetWindowAttributes", x.GetWindowAttributes) &&
        Bind(library, "XGetClassHint", x.GetClassHint) &&
        Bind(library, "XQueryTree", x.QueryTree) &&
        Bind(library, "XGetWMProtocols", x.GetWMProtocols) &&
        Bind(library, "XGetWMClientMachine", x.GetWMClientMachine) &&
        Bind(library, "XInternAtom", x.InternAtom) && Bind(library, "XSendEvent", x.SendEvent) &&
        Bind(library, "XSync", x.Sync) && Bind(library, "XSelectInput", x.SelectInput) &&
        Bind(library, "XPending", x.Pending) && Bind(library, "XNextEvent", x.NextEvent) &&
        Bind(library, "XConnectionNumber", x.ConnectionFd) &&
        Bind(library, "XKillClient", x.KillClient);
    if (!complete) {
      dlclose(library);
      return nullptr;
    }
    x.InitThreads();
    x.SetErrorHandler(CountXError);
    x.SetIOErrorHandler(QuietIOError);
    return &x;
  }();
  return calls;
}

// The calls, for code that holds an open connection (so they are loaded).
const XlibCalls& Xlib() { return *LoadXlib(); }

// The X-Resource calls, or null when libXRes cannot be had.
const XResCalls* LoadXRes() {
  static const XResCalls* const calls = []() -> const XResCalls* {
    void* library = dlopen("libXRes.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static XResCalls x;
    const bool complete = Bind(library, "XResQueryExtension", x.QueryExtension) &&
                          Bind(library, "XResQueryVersion", x.QueryVersion) &&
                          Bind(library, "XResQueryClientIds", x.QueryClientIds) &&
                          Bind(library, "XResGetClientPid", x.GetClientPid) &&
                          Bind(library, "XResClientIdsDestroy", x.ClientIdsDestroy);
    if (!complete) {
      dlclose(library);
      return nullptr;
    }
    return &x;
  }();
  return calls;
}

// The number of a local display (":N", ":N.S", "unix:N", "unix:N.S"); none
// for a display through the network, whose server cannot be verified.
std::optional<int> LocalDisplayNumber(std::string_view name) {
  if (name.substr(0, 5) == "unix:") name.remove_prefix(4);
  if (name.empty() || name[0] != ':') return std::nullopt;
  name.remove_prefix(1);
  const size_t dot = name.find('.');
  const std::string_view number = name.substr(0, dot);
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || value < 0)
    return std::nullopt;
  if (dot != std::string_view::npos) {
    const std::string_view screen = name.substr(dot + 1);
    if (screen.empty() || screen.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
  }
  return value;
}

std::string SocketPath(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }

// A server is trusted when it runs as root or as the account this process
// runs as (the desktop user, in the confined step).
bool TrustedAccount(uid_t uid) { return uid == 0 || uid == ::geteuid(); }

std::optional<ucred> PeerOf(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
  return peer;
}

// How the display's server looked when checked before any credential was sent.
struct ServerCheck {
  enum class Verdict { kVerified, kNoServer, kNotVerified } verdict = Verdict::kNotVerified;
  pid_t pid = 0;
  std::string reason;
};

// Connects to the display's socket in the file system (never the abstract
// name, which any local user may hold) and asks the kernel who answers.
ServerCheck CheckServer(int number) {
  const std::string path = SocketPath(number);
  ServerCheck check;
  struct stat file {};
  if (::lstat(path.c_str(), &file) != 0) {
    check.verdict = ServerCheck::Verdict::kNoServer;
    check.reason = "nenhum servidor atende em " + path;
    return check;
  }
  if (!S_ISSOCK(file.st_mode) || !TrustedAccount(file.st_uid)) {
    check.reason = path + " pertence ao usuário " + std::to_string(file.st_uid);
    return check;
  }
  const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) {
    check.reason = std::string("socket: ") + SystemReason(errno);
    return check;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    check.verdict = error == ECONNREFUSED || error == ENOENT ? ServerCheck::Verdict::kNoServer
                                                             : ServerCheck::Verdict::kNotVerified;
    check.reason = path + ": " + SystemReason(error);
    return check;
  }
  const std::optional<ucred> peer = PeerOf(fd.get());
  if (!peer || !TrustedAccount(peer->uid)) {
    check.reason = "o servidor em " + path + " é do usuário " +
                   (peer ? std::to_string(peer->uid) : std::string("desconhecido"));
    return check;
  }
  check.verdict = ServerCheck::Verdict::kVerified;
  check.pid = peer->pid;
  return check;
}

// What the calls and the window step say of a server they cannot use, the
// same words for both (the step adds that it ended nothing).
std::string NotVerified(const std::string& display, const std::string& reason) {
  return "O servidor X \"" + display + "\" não pôde ser verificado (" + reason + ")";
}
std::string Refused(const std::string& display) {
  return "O servidor X \"" + display + "\" recusou a conexão";
}
std::string Lost(const std::string& display) {
  return "A conexão com o servidor X \"" + display + "\" foi perdida.";
}

// One connection to $DISPLAY for the length of one call, so that no
// connection is shared between threads and a broken one is never used again.
// It is opened only after the server was verified (CheckServer), and kept
// only when the process that took it is the one verified. Once the server
// has gone away, Xlib's calls on the connection answer failure at once
// instead of ending the process, and Check() raises ConnectionLost, which
// the call that opened the connection turns into its failure.
struct ConnectionLost {};

class Connection {
 public:
  enum class State { kNoDisplay, kNotVerified, kRefused, kOpen };

  Connection() {
    if (LoadXlib() == nullptr) return;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return;
    name_ = name;
    const std::optional<int> number = LocalDisplayNumber(name_);
    if (!number) {
      Refuse("não é um servidor local");
      return;
    }
    const ServerCheck check = CheckServer(*number);
    if (check.verdict == ServerCheck::Verdict::kNoServer) {
      reason_ = check.reason;
      return;
    }
    if (check.verdict != ServerCheck::Verdict::kVerified) {
      Refuse(check.reason);
      return;
    }
    display_ = Xlib().OpenDisplay(name_.c_str());
    if (display_ == nullptr) {
      state_ = State::kRefused;
      return;
    }
    Xlib().SetIOErrorExitHandler(display_, MarkBroken, this);
    const std::optional<ucred> peer = PeerOf(Xlib().ConnectionFd(display_));
    if (!peer || peer->pid != check.pid || !TrustedAccount(peer->uid)) {
      Xlib().CloseDisplay(display_);
      display_ = nullptr;
      Refuse("outro processo atendeu a conexão");
      return;
    }
    state_ = State::kOpen;
  }
  ~Connection() {
    if (display_) Xlib().CloseDisplay(display_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  State state() const { return state_; }
  const std::string& name() const { return name_; }
  const std::string& reason() const { return reason_; }
  explicit operator bool() const { return display_ != nullptr; }
  Display* get() const { return display_; }

  // Raises ConnectionLost when the server has gone away since the
  // connection was opened.
  void Check() const {
    if (broken_) throw ConnectionLost{};
  }

  // Fails for a server that was refused or that refused us; succeeds for no
  // display or an open connection.
  Status Usable() const {
    if (state_ == State::kNotVerified) return Status::Failure(NotVerified(name_, reason_) + ".");
    if (state_ == State::kRefused) return Status::Failure(Refused(name_) + ".");
    return Status::Success();
  }

 private:
  void Refuse(std::string reason) {
    state_ = State::kNotVerified;
    reason_ = std::move(reason);
  }

  // Called by Xlib in place of ending the process.
  static void MarkBroken(Display*, void* connection) {
    static_cast<Connection*>(connection)->broken_ = true;
  }

  Display* display_ = nullptr;
  State state_ = State::kNoDisplay;
  std::string name_;
  std::string reason_;
  bool broken_ = false;
};

// Host names match whole or by their first label ("pc" and "pc.local").
bool SameHost(std::string_view a, std::string_view b) {
  const auto first = [](std::string_view name) { return name.substr(0, name.find('.')); };
  return SameText(a, b) || SameText(first(a), first(b));
}

bool Exists(Display* display, Window window) {
  XWindowAttributes attributes;
  tXErrors = 0;
  const int status = Xlib().GetWindowAttributes(display, window, &attributes);
  return status != 0 && tXErrors == 0;
}

// Answers 1 when `window` carries WM_CLASS naming `className`, 0 when it
// carries another, -1 when it carries none (then it may be a frame).
int ClassMatch(Display* display, Window window, const std::string& className) {
  XClassHint hint{};
  tXErrors = 0;
  if (!Xlib().GetClassHint(display, window, &hint) || tXErrors != 0) return -1;
  const bool match = (hint.res_name && SameText(hint.res_name, className)) ||
                     (hint.res_class && SameText(hint.res_class, className));
  if (hint.res_name) Xlib().Free(hint.res_name);
  if (hint.res_class) Xlib().Free(hint.res_class);
  return match ? 1 : 0;
}

Window SearchBelow(Display* display, Window parent, const std::string& className, int levels) {
  Window root = 0, above = 0, *children = nullptr;
  unsigned count = 0;
  tXErrors = 0;
  if (!Xlib().QueryTree(display, parent, &root, &above, &children, &count) || tXErrors != 0)
    return 0;
  Window found = 0;
  // Children come bottom first; the topmost window is the one to find.
  for (unsigned i = count; i-- > 0 && found == 0;) {
    const int match = ClassMatch(display, children[i], className);
    if (match == 1) found = children[i];
    if (match == -1 && levels > 1) found = SearchBelow(display, children[i], className, levels - 1);
  }
  if (children) Xlib().Free(children);
  return found;
}

bool TakesDeleteRequest(Display* display, Window window, Atom deleteWindow) {
  Atom* protocols = nullptr;
  int count = 0;
  tXErrors = 0;
  if (!Xlib().GetWMProtocols(display, window, &protocols, &count) || tXErrors != 0) return false;
  const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
  Xlib().Free(protocols);
  return takes;
}

bool OwnedByThisMachine(Display* display, Window window) {
  XTextProperty machine{};
  if (!Xlib().GetWMClientMachine(display, window, &machine) || !machine.value) return true;
  const std::string name(reinterpret_cast<const char*>(machine.value), machine.nitems);
  Xlib().Free(machine.value);
  return SameHost(name, ComputerName());
}

// The process of the client connection that created `window`, as the server
// knows it through the X-Resource extension (version 1.2); 0 when the
// extension or libXRes is missing, or the server does not know the process
// (a client connected through the network).
ProcessId ServerKnownOwner(Display* display, Window window) {
  const XResCalls* xres = LoadXRes();
  int event = 0, error = 0, major = 0, minor = 0;
  if (xres == nullptr || !xres->QueryExtension(display, &event, &error)) return 0;
  if (!xres->QueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 2))
    return 0;
  // Any resource id names the client that created it.
  XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* ids = nullptr;
  tXErrors = 0;
  const int status = xres->QueryClientIds(display, 1, &spec, &count, &ids);
  ProcessId pid = 0;
  for (long i = 0; status == kXSuccess && tXErrors == 0 && i < count && pid == 0; ++i) {
    const pid_t found = xres->GetClientPid(&ids[i]);
    if (found > 0) pid = static_cast<ProcessId>(found);
  }
  if (ids) xres->ClientIdsDestroy(count, ids);
  return pid;
}

// The body of CloseWindow, on an open connection.
bool Close(const Connection& connection, Window window, Milliseconds timeout) {
  Display* display = connection.get();
  if (!Exists(display, window)) return true;

  // A program that does not take the close request cannot answer it: as with
  // a program that does not respond, there is nothing to wait for.
  const Atom protocols = Xlib().InternAtom(display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = Xlib().InternAtom(display, "WM_DELETE_WINDOW", False);
  if (!TakesDeleteRequest(display, window, deleteWindow)) return false;

  // Told of the window's end from here on, so that the wait below wakes for
  // it; a window gone before this is caught by the look that follows.
  Xlib().SelectInput(display, window, StructureNotifyMask);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = protocols;
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(deleteWindow);
  request.xclient.data.l[1] = CurrentTime;
  tXErrors = 0;
  Xlib().SendEvent(display, window, False, NoEventMask, &request);
  Xlib().Sync(display, False);
  connection.Check();
  if (tXErrors != 0) return !Exists(display, window);
  if (!Exists(display, window)) return true;

  // The steady clock: a wall clock set back during the wait must not
  // lengthen it, nor one set forward shorten it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    while (Xlib().Pending(display) > 0) {
      XEvent event;
      Xlib().NextEvent(display, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) return true;
    }
    // A broken connection reads as "readable" for ever: without this the
    // wait would spin until its end.
    connection.Check();
    const auto left = std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= Milliseconds::zero() || ThreadAbandoned()) return false;
    SystemClock().WaitReadable(Xlib().ConnectionFd(display), left);
  }
}

// Runs `body` on a new connection and answers what it found, or `none`
// without a display. A server that went away during the body fails the call,
// whatever the body answered from the broken connection.
template <class T, class Body>
Result<T> OnConnection(T none, Body body) {
  Connection connection;
  if (Status usable = connection.Usable(); !usable.Ok()) return usable;
  if (!connection) return none;
  try {
    const T result = body(connection);
    connection.Check();
    return result;
  } catch (const ConnectionLost&) {
    return Status::Failure(Lost(connection.name()));
  }
}

// How long the step waits for a process to end once the server has dropped
// its client: a program that keeps running without its window is left alone.
constexpr Milliseconds kEndWait(2000);

// What the step found, as it crosses from the child: the report's outcomes,
// and the failures that become the call's (with their detail).
enum class Outcome {
  kNoDisplay,
  kNoDesktopUser,
  kServerNotVerified,
  kConnectionRefused,
  kWindowNotFound,
  kClosed,
  kOwnerUnknown,
  kOwnerNotVerified,
  kEnded,
  kDisconnected,
  kConnectionLost,
  kTimeLimit,
  kAbandoned,
  kFailed,
};

struct StepOutcome {
  Outcome result = Outcome::kFailed;
  std::string display;  // $DISPLAY as given
  ProcessId pid = 0;
  std::string program;
  std::string detail;  // the reason, for the failures
};

// A process held through a pidfd, so that what is checked and what is
// acted on are the same process even if its id is reused meanwhile.
class HeldProcess {
 public:
  explicit HeldProcess(ProcessId pid)
      : fd_(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0))) {}
  HeldProcess(const HeldProcess&) = delete;
  HeldProcess& operator=(const HeldProcess&) = delete;

  // True while the held process has not ended (a process of another user
  // answers EPERM, which also means it runs).
  bool Running() const {
    if (!fd_) return false;
    return ::syscall(SYS_pidfd_send_signal, fd_.get(), 0, nullptr, 0) == 0 || errno == EPERM;
  }
  // Waits up to `limit` on the steady clock for the process to end.
  bool AwaitEnd(Milliseconds limit) const {
    pollfd ended{fd_.get(), POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const auto left =
          std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now());
      const int ready = ::poll(&ended, 1, static_cast<int>(std::max<long>(left.count(), 0)));
      if (ready > 0) return true;
      if (ready == 0 || errno != EINTR) return false;
    }
  }

 private:
  Fd fd_;
};

// The step's body, in the confined child: runs as the desktop user.
StepOutcome EndInChild(const WindowTarget& target, Milliseconds closeWait) {
  StepOutcome report;
  Connection connection;
  report.display = connection.name();
  switch (connection.state()) {
    case Connection::State::kNoDisplay:
      report.result = Outcome::kServerNotVerified;
      report.detail = connection.reason();
      return report;
    case Connection::State::kNotVerified:
      report.result = Outcome::kServerNotVerified;
      report.detail = connection.reason();
      return report;
    case Connection::State::kRefused: report.result = Outcome::kConnectionRefused; return report;
    case Connection::State::kOpen: break;
  }
  try {
    Display* display = connection.get();
    const Window window = target.window != 0 ? target.window
                                             : SearchBelow(display, DefaultRootWindow(display),
                                                           target.className, kSearchLevels);
    connection.Check();
    if (window == 0 || !Exists(display, window)) {
      connection.Check();
      report.result = Outcome::kWindowNotFound;
      return report;
    }
    if (Close(connection, window, closeWait) || !Exists(display, window)) {
      connection.Check();
      report.result = Outcome::kClosed;
      return report;
    }
    const ProcessId pid = ServerKnownOwner(display, window);
    const bool local = pid != 0 && OwnedByThisMachine(display, window);
    connection.Check();
    if (!local) {
      report.result = Outcome::kOwnerUnknown;
      return report;
    }
    report.pid = pid;
    // The process the server names is acted on only while it still runs and
    // belongs, by every one of its uids, to the desktop user: a window that
    // another client retagged, or whose creator is gone and its id reused,
    // must not end somebody else's program.
    const HeldProcess held(pid);
    const std::vector<uid_t> uids = ProcessUids(pid);
    const bool usersOwn = !uids.empty() && std::all_of(uids.begin(), uids.end(), [](uid_t uid) {
      return uid == ::geteuid();
    });
    if (usersOwn) report.program = ProcessExecutableName(pid);
    if (!usersOwn || !held.Running()) {
      report.result = Outcome::kOwnerNotVerified;
      report.program.clear();
      return report;
    }
    tXErrors = 0;
    Xlib().KillClient(display, window);
    Xlib().Sync(display, False);
    connection.Check();
    report.result = held.AwaitEnd(kEndWait) ? Outcome::kEnded : Outcome::kDisconnected;
  } catch (const ConnectionLost&) {
    report.result = Outcome::kConnectionLost;
  }
  return report;
}

// The report crosses from the child as lines: result, pid, program, detail.
// A program's name and a detail are kept byte for byte (whoever logs them
// escapes them as outside text): a line feed in them crosses as "\n", and a
// backslash as "\\", so that neither can end its line nor pass for the other.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c == '\\')
      line += "\\\\";
    else if (c == '\n')
      line += "\\n";
    else
      line += c;
  }
  return line;
}

std::string FromLine(const std::string& line) {
  std::string text;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      ++i;
      text += line[i] == 'n' ? '\n' : line[i];
    } else {
      text += line[i];
    }
  }
  return text;
}

std::string Encode(const StepOutcome& report) {
  return std::to_string(static_cast<int>(report.result)) + "\n" + std::to_string(report.pid) +
         "\n" + OneLine(report.program) + "\n" + OneLine(report.detail) + "\n";
}

StepOutcome Decode(const std::string& text) {
  StepOutcome report;
  std::istringstream lines(text);
  std::string result, pid;
  std::getline(lines, result);
  std::getline(lines, pid);
  std::string program, detail;
  std::getline(lines, program);
  std::getline(lines, detail);
  report.program = FromLine(program);
  report.detail = FromLine(detail);
  int value = -1;
  std::from_chars(result.data(), result.data() + result.size(), value);
  if (value < 0 || value > static_cast<int>(Outcome::kFailed)) {
    report.result = Outcome::kFailed;
    report.detail = "resposta inválida do processo auxiliar";
    return report;
  }
  report.result = static_cast<Outcome>(value);
  std::from_chars(pid.data(), pid.data() + pid.size(), report.pid);
  return report;
}

// The desktop user: the owner of the credentials file Xlib would read. Root
// is never one (its windows are not the desktop's to end), and neither is a
// file that is not a plain file: a device or a pipe might never end, and a
// link would let the owner of its folder choose whose rights the step takes.
// Answers the reason when there is no such user.
std::optional<ConfinedAccount> DesktopUser(std::string& reason) {
  std::string path;
  if (const char* file = std::getenv("XAUTHORITY"); file != nullptr && *file != '\0') {
    path = file;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    path = std::string(home) + "/.Xauthority";
  } else {
    reason = "nem XAUTHORITY nem HOME estão definidos";
    return std::nullopt;
  }
  struct stat file {};
  if (::lstat(path.c_str(), &file) != 0) {
    reason = "o arquivo de credenciais " + path + " não pôde ser lido: " + SystemReason(errno);
    return std::nullopt;
  }
  if (!S_ISREG(file.st_mode)) {
    reason = "o arquivo de credenciais " + path + " não é um arquivo comum";
    return std::nullopt;
  }
  if (file.st_uid == 0) {
    reason = "o arquivo de credenciais " + path + " pertence ao root";
    return std::nullopt;
  }
  ConfinedAccount account{file.st_uid, file.st_gid};
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(file.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    account.gid = found->pw_gid;
  if (account.gid == 0) {
    reason = "o grupo do usuário " + std::to_string(file.st_uid) + " é o do root";
    return std::nullopt;
  }
  return account;
}

// The report of what the step found, or the call's failure, saying why in
// words fit for the service's log.
Result<WindowStepReport> Reported(const StepOutcome& outcome) {
  const std::string nothing = ": nenhum processo foi finalizado.";
  WindowStepReport report;
  report.pid = outcome.pid;
  report.program = outcome.program;
  switch (outcome.result) {
    case Outcome::kNoDesktopUser:
      return Status::Failure("O usuário da sessão gráfica não é conhecido (" + outcome.detail +
                             ")" + nothing);
    case Outcome::kServerNotVerified:
      return Status::Failure(NotVerified(outcome.display, outcome.detail) + nothing);
    case Outcome::kConnectionRefused: return Status::Failure(Refused(outcome.display) + nothing);
    case Outcome::kConnectionLost: return Status::Failure(Lost(outcome.display));
    case Outcome::kFailed:
      return Status::Failure("A etapa da janela não pôde ser executada (" + outcome.detail + ").");
    case Outcome::kNoDisplay: report.result = WindowStepReport::Result::kNoDisplay; break;
    case Outcome::kWindowNotFound: report.result = WindowStepReport::Result::kWindowNotFound; break;
    case Outcome::kClosed: report.result = WindowStepReport::Result::kClosed; break;
    case Outcome::kOwnerUnknown: report.result = WindowStepReport::Result::kOwnerUnknown; break;
    case Outcome::kOwnerNotVerified:
      report.result = WindowStepReport::Result::kOwnerNotVerified;
      break;
    case Outcome::kEnded: report.result = WindowStepReport::Result::kEnded; break;
    case Outcome::kDisconnected: report.result = WindowStepReport::Result::kDisconnected; break;
    case Outcome::kTimeLimit: report.result = WindowStepReport::Result::kTimeLimit; break;
    case Outcome::kAbandoned: report.result = WindowStepReport::Result::kAbandoned; break;
  }
  return report;
}

// The whole step, as the child reports it.
StepOutcome EndStep(const WindowTarget& target, Milliseconds closeWait, Milliseconds limit) {
  StepOutcome report;
  const char* name = std::getenv("DISPLAY");
  report.display = name != nullptr ? name : "";
  // Loaded here, before the child is made, so that the child never runs the
  // dynamic loader (another thread may have held its lock at the fork).
  if (report.display.empty() || LoadXlib() == nullptr) {
    report.result = Outcome::kNoDisplay;
    return report;
  }
  LoadXRes();
  if (!LocalDisplayNumber(report.display)) {
    report.result = Outcome::kServerNotVerified;
    report.detail = "não é um servidor local";
    return report;
  }
  const std::optional<ConfinedAccount> user = DesktopUser(report.detail);
  if (!user) {
    report.result = Outcome::kNoDesktopUser;
    return report;
  }
  const Result<ConfinedResult> run =
      RunConfined(*user, limit, [&] { return Encode(EndInChild(target, closeWait)); });
  if (!run.Ok()) {
    report.result = Outcome::kFailed;
    report.detail = run.Why();
    return report;
  }
  switch (run.Value().end) {
    case ConfinedResult::End::kAnswered: {
      StepOutcome answered = Decode(run.Value().answer);
      answered.display = report.display;
      return answered;
    }
    case ConfinedResult::End::kTimeLimit: report.result = Outcome::kTimeLimit; return report;
    case ConfinedResult::End::kAbandoned: report.result = Outcome::kAbandoned; return report;
  }
  report.result = Outcome::kFailed;
  report.detail = "resposta inválida do processo auxiliar";
  return report;
}

}  // namespace

Result<WindowHandle> FindTopLevelWindow(const std::string& className) {
  return OnConnection<WindowHandle>(0, [&](const Connection& connection) {
    Display* display = connection.get();
    return SearchBelow(display, DefaultRootWindow(display), className, kSearchLevels);
  });
}

Result<bool> WindowExists(WindowHandle window) {
  if (window == 0) return false;
  return OnConnection(
      false, [&](const Connection& connection) { return Exists(connection.get(), window); });
}

Result<bool> CloseWindow(WindowHandle window, Milliseconds timeout) {
  if (window == 0) return true;
  return OnConnection(
      true, [&](const Connection& connection) { return Close(connection, window, timeout); });
}

Result<ProcessId> WindowProcess(WindowHandle window) {
  if (window == 0) return ProcessId{0};
  return OnConnection<ProcessId>(0, [&](const Connection& connection) {
    Display* display = connection.get();
    const ProcessId pid = ServerKnownOwner(display, window);
    // A window that says it comes from another machine (a program forwarded
    // through ssh, whose local end is the process the server sees) is not
    // ended: that would end the forwarding, not the program. The claim can
    // only spare a process, never choose one.
    return pid != 0 && OwnedByThisMachine(display, window) ? pid : ProcessId{0};
  });
}

Result<WindowStepReport> EndWindowProgram(const WindowTarget& target, Milliseconds closeWait,
                                          Milliseconds limit) {
  return Reported(EndStep(target, closeWait, limit));
}

}  // namespace marvex::platform
