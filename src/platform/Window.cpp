#include "platform/Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

#include "platform/Abandon.h"
#include "platform/Machine.h"

namespace marvex::platform {
namespace {

// How deep below the root a program's own window may sit: window managers
// put each one inside a frame or two of their own.
constexpr int kSearchLevels = 3;
// How often a closing window is looked at again.
constexpr Milliseconds kCloseSlice(100);

thread_local int tXErrors = 0;

// Xlib's default handler ends the process on any error, but a window that
// vanishes between two requests is normal here: errors are counted instead.
int CountXError(Display*, XErrorEvent*) {
  ++tXErrors;
  return 0;
}

// One connection to $DISPLAY for the length of one call, so that no
// connection is shared between threads.
class Connection {
 public:
  Connection() {
    static std::once_flag once;
    std::call_once(once, [] {
      XInitThreads();
      XSetErrorHandler(CountXError);
    });
    display_ = XOpenDisplay(nullptr);
  }
  ~Connection() {
    if (display_) XCloseDisplay(display_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  explicit operator bool() const { return display_ != nullptr; }
  Display* get() const { return display_; }

 private:
  Display* display_ = nullptr;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// Host names match whole or by their first label ("pc" and "pc.local").
bool SameHost(std::string_view a, std::string_view b) {
  const auto first = [](std::string_view name) { return name.substr(0, name.find('.')); };
  return EqualsIgnoringCase(a, b) || EqualsIgnoringCase(first(a), first(b));
}

bool Exists(Display* display, Window window) {
  XWindowAttributes attributes;
  tXErrors = 0;
  const Status status = XGetWindowAttributes(display, window, &attributes);
  return status != 0 && tXErrors == 0;
}

// Answers 1 when `window` carries WM_CLASS naming `className`, 0 when it
// carries another, -1 when it carries none (then it may be a frame).
int ClassMatch(Display* display, Window window, const std::string& className) {
  XClassHint hint{};
  tXErrors = 0;
  if (!XGetClassHint(display, window, &hint) || tXErrors != 0) return -1;
  const bool match = (hint.res_name && EqualsIgnoringCase(hint.res_name, className)) ||
                     (hint.res_class && EqualsIgnoringCase(hint.res_class, className));
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return match ? 1 : 0;
}

Window SearchBelow(Display* display, Window parent, const std::string& className, int levels) {
  Window root = 0, above = 0, *children = nullptr;
  unsigned count = 0;
  tXErrors = 0;
  if (!XQueryTree(display, parent, &root, &above, &children, &count) || tXErrors != 0) return 0;
  Window found = 0;
  // Children come bottom first; the topmost window is the one to find.
  for (unsigned i = count; i-- > 0 && found == 0;) {
    const int match = ClassMatch(display, children[i], className);
    if (match == 1) found = children[i];
    if (match == -1 && levels > 1) found = SearchBelow(display, children[i], className, levels - 1);
  }
  if (children) XFree(children);
  return found;
}

bool TakesDeleteRequest(Display* display, Window window, Atom deleteWindow) {
  Atom* protocols = nullptr;
  int count = 0;
  tXErrors = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count) || tXErrors != 0) return false;
  const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
  XFree(protocols);
  return takes;
}

bool OwnedByThisMachine(Display* display, Window window) {
  XTextProperty machine{};
  if (!XGetWMClientMachine(display, window, &machine) || !machine.value) return true;
  const std::string name(reinterpret_cast<const char*>(machine.value), machine.nitems);
  XFree(machine.value);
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
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  if (!TakesDeleteRequest(display, window, deleteWindow)) return false;

  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = protocols;
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(deleteWindow);
  request.xclient.data.l[1] = CurrentTime;
  tXErrors = 0;
  XSendEvent(display, window, False, NoEventMask, &request);
  XSync(display, False);
  if (tXErrors != 0) return !Exists(display, window);

  const auto start = CurrentClock().Now();
  for (;;) {
    if (!Exists(display, window)) return true;
    const auto waited = std::chrono::duration_cast<Milliseconds>(CurrentClock().Now() - start);
    if (waited >= timeout || ThreadAbandoned()) return false;
    Sleep(std::min(kCloseSlice, timeout - waited));
  }
}

ProcessId WindowProcess(WindowHandle window) {
  if (window == 0) return 0;
  Connection connection;
  if (!connection) return 0;
  Display* display = connection.get();
  // An atom nobody has made means no window carries the property.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;

  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  tXErrors = 0;
  const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                        &format, &items, &after, &data);
  ProcessId pid = 0;
  if (status == Success && tXErrors == 0 && data && type == XA_CARDINAL && format == 32 &&
      items == 1) {
    // Format 32 properties arrive as longs.
    const unsigned long value = *reinterpret_cast<const unsigned long*>(data);
    if (value <= 0xFFFFFFFFul) pid = static_cast<ProcessId>(value);
  }
  if (data) XFree(data);
  // A process id only means something on the machine that wrote it: ending
  // "the same" id here would hit an unrelated program.
  if (pid != 0 && !OwnedByThisMachine(display, window)) return 0;
  return pid;
}

}  // namespace marvex::platform
