#pragma once
// Top-level windows of the desktop session ($DISPLAY on X11, with the
// credentials of $XAUTHORITY). Without a display there are no windows:
// look-ups answer 0 and the rest does nothing. A display that goes away
// during a call raises Exception naming it; the process goes on, and the
// next call opens a new connection.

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

// Asks `window` to close and waits, on the platform clock, up to `timeout`
// for it to go. Answers at once when the window cannot take the request or
// the thread is abandoned. True when the window is gone.
bool CloseWindow(WindowHandle window, Milliseconds timeout);

// The process that owns `window` as the display server knows it (on X11 the
// process of the client connection that created it, through the X-Resource
// extension), never as the window's program claims it. 0 when the server
// does not know it (a client connected through the network, no X-Resource
// extension, libXRes not installed) or the window says it comes from
// another machine.
ProcessId WindowProcess(WindowHandle window);

}  // namespace marvex::platform
