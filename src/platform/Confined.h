#pragma once
// Work that must not run with the service's own rights: a forked child of
// this process runs it as another account, cut off from the network (a new,
// empty network namespace: no TCP peer and no abstract socket is reachable,
// only sockets in the file system), under a hard time limit on the steady
// clock. Whatever the child meets (a peer that never answers, a file that
// never ends, a deadlock inherited from another thread), the caller gets its
// answer back within the limit. Needs the rights to change user and to make
// a network namespace (root).

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/Status.h"

namespace marvex::platform {

// The account a confined child runs as.
struct ConfinedAccount {
  uid_t uid = 0;
  gid_t gid = 0;
};

// How a confined run ended: a report, not a failure.
struct [[nodiscard]] ConfinedResult {
  enum class End {
    kAnswered,   // the body ran to its end; `answer` is what it returned
    kTimeLimit,  // the limit passed: the child and everything it started were ended
    kAbandoned,  // the calling thread was abandoned: the child was ended at once
  };
  End end = End::kAnswered;
  std::string answer;
};

// Runs `body` in a forked child as `account` (never root: uid 0 is refused)
// and answers the text it returned. The child keeps none of this process's
// descriptors but the standard three. The child runs only `body`, then ends; it
// and any process it started are ended with SIGKILL when `limit` passes on
// the steady clock. Blocks the caller until then, or until the calling
// thread is abandoned. The call fails (platform/Status.h), saying why, when
// the child could not be made or confined, or gave no answer. Raises
// EResourceExhausted when this process lacks the descriptor or the process
// the child needs (the child, if made, is ended and reaped first).
Result<ConfinedResult> RunConfined(const ConfinedAccount& account, Milliseconds limit,
                                   const std::function<std::string()>& body);

}  // namespace marvex::platform
