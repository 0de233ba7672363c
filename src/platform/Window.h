#pragma once
// Top-level windows of the desktop session ($DISPLAY on X11, with the
// credentials of $XAUTHORITY). Without a display there are no windows:
// look-ups answer 0 and the rest does nothing. Only a local display is used
// (":N", "unix:N"), and only when the process that answers on its socket in
// /tmp/.X11-unix runs as root or as the calling account; a display through
// the network cannot be verified and is refused: the call fails
// (platform/Status.h), naming the display and why. So does a call during
// which the display goes away; the process goes on, and the next call opens
// a new connection.
//
// The look-up and close calls run in the caller's process, with its rights
// and without a time limit. EndWindowProgram is what a privileged program
// uses: the same work, confined to the desktop user's rights and bounded.

#include <string>

#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/Status.h"

namespace marvex::platform {

// A window of the desktop; 0 means "no window".
using WindowHandle = unsigned long;

// The first top-level window (topmost first, shown or hidden, any title) whose
// class is `className`, letter case ignored; 0 when none. On X11 the class is
// either string of WM_CLASS.
Result<WindowHandle> FindTopLevelWindow(const std::string& className);

// True while `window` exists.
Result<bool> WindowExists(WindowHandle window);

// Asks `window` to close and waits up to `timeout`, measured on the steady
// clock (a change of the wall clock neither shortens nor lengthens it), for it
// to go. Answers at once when the window cannot take the request or the
// thread is abandoned. True when the window is gone.
Result<bool> CloseWindow(WindowHandle window, Milliseconds timeout);

// The process that owns `window` as the display server knows it (on X11 the
// process of the client connection that created it, through the X-Resource
// extension), never as the window's program claims it. 0 when the server
// does not know it (a client connected through the network, no X-Resource
// extension, libXRes not installed) or the window says it comes from
// another machine.
Result<ProcessId> WindowProcess(WindowHandle window);

// The window EndWindowProgram acts on: `window` when it is not 0, else the
// first top-level window of class `className` (as FindTopLevelWindow).
struct WindowTarget {
  std::string className;
  WindowHandle window = 0;
};

// What EndWindowProgram did, or why it did nothing: a report, not a failure.
struct [[nodiscard]] WindowStepReport {
  enum class Result {
    kNoDisplay,         // no $DISPLAY (or no Xlib): there are no windows
    kWindowNotFound,    // no such window
    kClosed,            // the window closed when asked
    kOwnerUnknown,      // the server knows no process for the window
    kOwnerNotVerified,  // the process the server names is gone or not the user's (pid)
    kEnded,             // the server dropped the window's client and its process ended
    kDisconnected,      // the server dropped the window's client; its process runs on
    kTimeLimit,         // the limit passed; the step was ended where it stood
    kAbandoned,         // the calling thread was abandoned; the step was ended
  };
  Result result = Result::kNoDisplay;
  ProcessId pid = 0;    // the window's process, when the server named one
  std::string program;  // its executable's name, when it could be read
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
// desktop user. The call fails, saying why in words fit for the log (the
// display's name and the system's reason in them as given), when the step
// could not act: no desktop user, a server not verified or that refused the
// connection or went away, a child that could not run the step. Nothing is
// ended then. Never raises: every other outcome is in the report.
Result<WindowStepReport> EndWindowProgram(const WindowTarget& target, Milliseconds closeWait,
                                          Milliseconds limit);

}  // namespace marvex::platform
