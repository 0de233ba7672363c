#include "platform/Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

#include "platform/Abandon.h"
#include "platform/CodePage.h"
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

// The Xlib calls used here. Xlib is loaded on the first window call, not with
// the program: only the restart by window class needs it, and a service that
// never uses it keeps libX11 and the five libraries it brings (about half a
// megabyte resident) out of its process, and runs where they are not installed.
struct XlibCalls {
  decltype(&::XInitThreads) InitThreads;
  decltype(&::XSetErrorHandler) SetErrorHandler;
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
  decltype(&::XGetWindowProperty) GetWindowProperty;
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
        Bind(library, "XOpenDisplay", x.OpenDisplay) &&
        Bind(library, "XCloseDisplay", x.CloseDisplay) && Bind(library, "XFree", x.Free) &&
        Bind(library, "XGetWindowAttributes", x.GetWindowAttributes) &&
        Bind(library, "XGetClassHint", x.GetClassHint) &&
        Bind(library, "XQueryTree", x.QueryTree) &&
        Bind(library, "XGetWMProtocols", x.GetWMProtocols) &&
        Bind(library, "XGetWMClientMachine", x.GetWMClientMachine) &&
        Bind(library, "XInternAtom", x.InternAtom) && Bind(library, "XSendEvent", x.SendEvent) &&
        Bind(library, "XSync", x.Sync) &&
        Bind(library, "XGetWindowProperty", x.GetWindowProperty) &&
        Bind(library, "XSelectInput", x.SelectInput) && Bind(library, "XPending", x.Pending) &&
        Bind(library, "XNextEvent", x.NextEvent) &&
        Bind(library, "XConnectionNumber", x.ConnectionFd);
    if (!complete) {
      dlclose(library);
      return nullptr;
    }
    x.InitThreads();
    x.SetErrorHandler(CountXError);
    return &x;
  }();
  return calls;
}

// The calls, for code that holds an open connection (so they are loaded).
const XlibCalls& Xlib() { return *LoadXlib(); }

// One connection to $DISPLAY for the length of one call, so that no
// connection is shared between threads.
class Connection {
 public:
  Connection() {
    if (LoadXlib() != nullptr) display_ = Xlib().OpenDisplay(nullptr);
  }
  ~Connection() {
    if (display_) Xlib().CloseDisplay(display_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  explicit operator bool() const { return display_ != nullptr; }
  Display* get() const { return display_; }

 private:
  Display* display_ = nullptr;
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

}  // namespace

WindowHandle FindTopLevelWindow(const std::string& className) {
  Connection connection;
  if (!connection) return 0;
  Display* display = connection.get();
  return SearchBelow(display, DefaultRootWindow(display), className, kSearchLevels);
}

bool WindowExists(WindowHandle window) {
  if (window == 0) return false;
  Connection connection;
  return connection && Exists(connection.get(), window);
}

bool CloseWindow(WindowHandle window, Milliseconds timeout) {
  if (window == 0) return true;
  Connection connection;
  if (!connection) return true;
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
  if (tXErrors != 0) return !Exists(display, window);
  if (!Exists(display, window)) return true;

  const auto deadline = CurrentClock().Now() + timeout;
  for (;;) {
    while (Xlib().Pending(display) > 0) {
      XEvent event;
      Xlib().NextEvent(display, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) return true;
    }
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - CurrentClock().Now());
    if (left <= Milliseconds::zero() || ThreadAbandoned()) return false;
    CurrentClock().WaitReadable(Xlib().ConnectionFd(display), left);
  }
}

ProcessId WindowProcess(WindowHandle window) {
  if (window == 0) return 0;
  Connection connection;
  if (!connection) return 0;
  Display* display = connection.get();
  // An atom nobody has made means no window carries the property.
  const Atom pidAtom = Xlib().InternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;

  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  tXErrors = 0;
  const int status = Xlib().GetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL,
                                              &type, &format, &items, &after, &data);
  ProcessId pid = 0;
  if (status == Success && tXErrors == 0 && data && type == XA_CARDINAL && format == 32 &&
      items == 1) {
    // Format 32 properties arrive as longs.
    const unsigned long value = *reinterpret_cast<const unsigned long*>(data);
    if (value <= 0xFFFFFFFFul) pid = static_cast<ProcessId>(value);
  }
  if (data) Xlib().Free(data);
  // A process id only means something on the machine that wrote it: ending
  // "the same" id here would hit an unrelated program.
  if (pid != 0 && !OwnedByThisMachine(display, window)) return 0;
  return pid;
}

}  // namespace marvex::platform
