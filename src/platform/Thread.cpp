#include "platform/Thread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace marvex::platform {
namespace {

// Live bodies of the process, so that the program can let abandoned threads
// unwind before it exits. Never destroyed: a thread that ends while the
// program exits still reaches them.
struct LiveThreads {
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;
};

LiveThreads& Live() {
  static LiveThreads& live = *new LiveThreads;
  return live;
}

}  // namespace

Thread::Thread() : abandon_(NewAbandonFlag()) {}

Thread::~Thread() {
  // A body still running would use a freed object: only self-freeing threads
  // (which end before this) or waited-for threads may be destroyed.
}

void Thread::Start() {
  if (started_) return;
  started_ = true;
  {
    std::lock_guard lock(Live().mutex);
    ++Live().count;
  }
  std::thread([this] { Run(); }).detach();
}

void Thread::Run() {
  SetThreadAbandonFlag(abandon_);
  try {
    Execute();
  } catch (...) {
    // A body that lets an exception out simply ends, as the platform's do.
  }
  const bool freeSelf = freeOnTerminate_;
  if (freeSelf) {
    delete this;
  } else {
    finished_ = true;
  }
  SetThreadAbandonFlag(nullptr);
  // Notified with the mutex held, so that nobody waiting for this thread's
  // end can go on while the notification is still under way.
  std::lock_guard lock(Live().mutex);
  --Live().count;
  Live().ended.notify_all();
}

void Thread::Terminate() {
  terminated_ = true;
  TerminatedSet();
}

void Thread::Abandon() { abandon_->Raise(); }

void Thread::WaitFor() {
  std::unique_lock lock(Live().mutex);
  Live().ended.wait(lock, [this] { return finished_.load() || !started_; });
}

bool WaitForAllThreads(std::chrono::milliseconds limit) {
  std::unique_lock lock(Live().mutex);
  return Live().ended.wait_for(lock, limit, [] { return Live().count == 0; });
}

}  // namespace marvex::platform
