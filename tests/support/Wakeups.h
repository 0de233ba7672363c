#pragma once
// How often the calling thread has blocked so far (its voluntary context
// switches): a wait that wakes up only when it ends adds one or two, a wait
// that looks again every few milliseconds adds one per look.

namespace marvex::testing {

long ThreadWakeups();

}  // namespace marvex::testing
