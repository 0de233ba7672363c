#pragma once
// Ending a thread at once, without its end-of-life steps, is cooperative here:
// the thread carries an abandon flag, every blocking step of the platform
// (waits, sleeps, HTTP transfers, reading a command's output) watches it and
// returns early, and an abandoned thread writes nothing more to the log.

#include <atomic>
#include <memory>

namespace marvex::platform {

using AbandonFlag = std::shared_ptr<std::atomic<bool>>;

// A new, clear flag.
AbandonFlag NewAbandonFlag();

// Makes `flag` the flag of the calling thread (an empty flag detaches it).
void SetThreadAbandonFlag(AbandonFlag flag);

// True once the calling thread's flag has been raised.
bool ThreadAbandoned();

}  // namespace marvex::platform
