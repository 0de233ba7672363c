#pragma once
// Top-level windows of the desktop session ($DISPLAY on X11, with the
// credentials of $XAUTHORITY). Without a display there are no windows:
// look-ups answer 0 and the rest does nothing. Only a local display is used
// (":N", "unix:N"), and only when the process that answers on its socket in
// /tmp/.X11-unix runs as root or as the calling account; a display through
// the network cannot be verified and is refused. A display that goes away
// during a call raises Exception naming it; the process goes on, and the next
// call opens a new connection.
//
// The look-up and close calls run in the caller's process, with its rights
// and without a time limit. EndWindowProgram is what a privileged program
// uses: the same work, confined to the desktop user's rights and bounded.

#include <string>

#include "platform/Clock.h"
#include "platform/Process.h"

namespace marvex::platform {

// A window of the desktop; 0 means "no window".
using WindowHandle = unsigned long;

// The first top-level window (topmost first, shown or hidden, any title) whose
// class is `className`, letter case ignored; 0 when none. On X11 the class is
// either string of WM_CLASS.
WindowHandle FindTopLevelWindow(const std::string& className);

// True while `window` exists.
bool WindowExists(WindowHandle window);

// Asks `window` to close and waits up to `timeout`, measured on the steady
// clock (a change of the wall clock neither shortens nor lengthens it), for it
// to go. Answers at once when the window cannot take the request or the
// thread is abandoned. True when the window is gone.
[[nodiscard]] bool CloseWindow(WindowHandle window, Milliseconds timeout);

// The process that owns `window` as the display server knows it (on X11 the
// process of the client connection that created it, through the X-Resource
// extension), never as the window's program claims it. 0 when the server
// does not know it (a client connected through the network, no X-Resource
// extension, libXRes not installed) or the window says it comes from
// another machine.
ProcessId WindowProcess(WindowHandle window);

// The window EndWindowProgram acts on: `window` when it is not 0, else the
// first top-level window of class `className` (as FindTopLevelWindow).
struct WindowTarget {
  std::string className;
  WindowHandle window = 0;
};

// What EndWindowProgram did, or why it did nothing.
struct [[nodiscard]] WindowStepReport {
  enum class Result {
    kNoDisplay,          // no $DISPLAY (or no Xlib): there are no windows
    kNoDesktopUser,      // the credentials file names no desktop user (detail)
    kServerNotVerified,  // not a local display, or no server / another user's (detail)
    kConnectionRefused,  // the verified server refused the connection
    kWindowNotFound,     // no such window
    kClosed,             // the window closed when asked
    kOwnerUnknown,       // the server knows no process for the window
    kOwnerNotVerified,   // the process the server names is gone or not the user's (pid)
    kEnded,              // the server dropped the window's client and its process ended
    kDisconnected,       // the server dropped the window's client; its process runs on
    kConnectionLost,     // the server went away during the step
    kTimeLimit,          // the limit passed; the step was ended where it stood
    kAbandoned,          // the calling thread was abandoned; the step was ended
    kFailed,             // the step could not run (detail)
  };
  Result result = Result::kFailed;
  std::string display;  // $DISPLAY as given
  ProcessId pid = 0;    // the window's process, when the server named one
  std::string program;  // its executable's name, when it could be read
  std::string detail;   // the reason, for the results that say "detail"
};

// Closes the target window and, when it is still there after `closeWait`,
// ends its program, acting only on what it can verify. The whole step runs
// in a child process with the rights of the desktop user (the owner of the
// credentials file, $XAUTHORITY or ~/.Xauthority; never root), where only the
// display's socket in the file system can be reached, and it ends within
// `limit` on the steady clock whatever the server does. The credentials are
// sent only to a server running as root or as that user. The program is ended
// through the server (its client connection is dropped, as xkill does), and
// only when the process the server names still runs and belongs to the
// desktop user. Never raises: every outcome is in the report.
WindowStepReport EndWindowProgram(const WindowTarget& target, Milliseconds closeWait,
                                  Milliseconds limit);

}  // namespace marvex::platform
