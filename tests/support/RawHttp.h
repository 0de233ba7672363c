#pragma once
// What the hand-made HTTP stand-ins of the tests share.

namespace marvex::testing {

// Reads a request's head and the Content-Length bytes of its body from the
// connected socket `fd` (waiting up to 5 s for each piece). False when the
// client went away first. A stand-in reads the whole request before it
// answers or closes: closing with unread bytes would reset the connection
// instead of ending it.
bool ReadHttpRequest(int fd);

}  // namespace marvex::testing
