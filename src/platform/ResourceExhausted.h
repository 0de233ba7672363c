#pragma once
// The monitor's own lack of a resource: a file descriptor (EMFILE, ENFILE), a
// thread or a process (EAGAIN from pthread_create, fork or posix_spawn). Such
// a failure says nothing of the peer or the program the work was for, so no
// caller counts it against them: every layer lets it pass as it is, as it
// lets std::bad_alloc pass (the lack of memory), and the watchdog ends the
// process on it with exit status 70, so that the service manager starts it
// afresh.

#include <string>
#include <string_view>

#include "platform/Exception.h"

namespace marvex::platform {

class EResourceExhausted : public Exception {
 public:
  using Exception::Exception;
};

// Whether system error `error` means that this process lacks a descriptor
// (EMFILE, ENFILE). EAGAIN is not among them: only the caller knows whether
// it came from creating a thread or a process (see RaiseResourceExhausted).
bool IsDescriptorExhaustion(int error);

// Raises EResourceExhausted for system error `error` met while `doing` (what
// the monitor tried, in Portuguese: "abrir o socket da verificação"). The
// message names the resource that ran out, what was being done and the
// system's reason: "Faltam descritores de arquivo ao monitor ao abrir o
// socket da verificação: Too many open files (EMFILE)." `error` is EMFILE or
// ENFILE (descriptors), or EAGAIN (threads or processes: the caller says
// which by `doing`).
[[noreturn]] void RaiseResourceExhausted(int error, std::string_view doing);

// The message RaiseResourceExhausted would raise.
std::string ResourceExhaustedMessage(int error, std::string_view doing);

}  // namespace marvex::platform
