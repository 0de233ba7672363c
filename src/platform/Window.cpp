#include "platform/Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

#include "platform/Abandon.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Machine.h"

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
        Bind(library, "XConnectionNumber", x.ConnectionFd);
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

// One connection to $DISPLAY for the length of one call, so that no
// connection is shared between threads and a broken one is never used again.
// Once the server has gone away, Xlib's calls on the connection answer
// failure at once instead of ending the process, and Check() raises.
class Connection {
 public:
  Connection() {
    if (LoadXlib() == nullptr) return;
    display_ = Xlib().OpenDisplay(nullptr);
    if (display_ == nullptr) return;
    name_ = DisplayString(display_);
    Xlib().SetIOErrorExitHandler(display_, MarkBroken, this);
  }
  ~Connection() {
    if (display_) Xlib().CloseDisplay(display_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  explicit operator bool() const { return display_ != nullptr; }
  Display* get() const { return display_; }

  // Raises when the server has gone away since the connection was opened.
  void Check() const {
    if (broken_) throw Exception("A conexão com o servidor X \"" + name_ + "\" foi perdida.");
  }

 private:
  // Called by Xlib in place of ending the process.
  static void MarkBroken(Display*, void* connection) {
    static_cast<Connection*>(connection)->broken_ = true;
  }

  Display* display_ = nullptr;
  std::string name_;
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
  const Status status = Xlib().GetWindowAttributes(display, window, &attributes);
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
  const Status status = xres->QueryClientIds(display, 1, &spec, &count, &ids);
  ProcessId pid = 0;
  for (long i = 0; status == Success && tXErrors == 0 && i < count && pid == 0; ++i) {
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

  const auto deadline = CurrentClock().Now() + timeout;
  for (;;) {
    while (Xlib().Pending(display) > 0) {
      XEvent event;
      Xlib().NextEvent(display, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) return true;
    }
    // A broken connection reads as "readable" for ever: without this the
    // wait would spin until its end.
    connection.Check();
    const auto left = std::chrono::ceil<Milliseconds>(deadline - CurrentClock().Now());
    if (left <= Milliseconds::zero() || ThreadAbandoned()) return false;
    CurrentClock().WaitReadable(Xlib().ConnectionFd(display), left);
  }
}

// Runs `body` on a new connection and answers what it found, or `none`
// without a display. A server that went away during the body fails the call,
// whatever the body answered from the broken connection.
template <class T, class Body>
T OnConnection(T none, Body body) {
  Connection connection;
  if (!connection) return none;
  const T result = body(connection);
  connection.Check();
  return result;
}

}  // namespace

WindowHandle FindTopLevelWindow(const std::string& className) {
  return OnConnection<WindowHandle>(0, [&](const Connection& connection) {
    Display* display = connection.get();
    return SearchBelow(display, DefaultRootWindow(display), className, kSearchLevels);
  });
}

bool WindowExists(WindowHandle window) {
  if (window == 0) return false;
  return OnConnection(
      false, [&](const Connection& connection) { return Exists(connection.get(), window); });
}

bool CloseWindow(WindowHandle window, Milliseconds timeout) {
  if (window == 0) return true;
  return OnConnection(
      true, [&](const Connection& connection) { return Close(connection, window, timeout); });
}

ProcessId WindowProcess(WindowHandle window) {
  if (window == 0) return 0;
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

}  // namespace marvex::platform
