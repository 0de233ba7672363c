#include "platform/Thread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace marvex::platform {
namespace {

// Live bodies of the process, so that the program can let abandoned threads
// unwind before it exits.
std::mutex gLiveMutex;
std::condition_variable gLiveCv;
int gLive = 0;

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
    std::lock_guard lock(gLiveMutex);
    ++gLive;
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
  {
    std::lock_guard lock(gLiveMutex);
    --gLive;
  }
  gLiveCv.notify_all();
}

void Thread::Terminate() {
  terminated_ = true;
  TerminatedSet();
}

void Thread::Abandon() { abandon_->Raise(); }

void Thread::WaitFor() {
  std::unique_lock lock(gLiveMutex);
  gLiveCv.wait(lock, [this] { return finished_.load() || !started_; });
}

bool WaitForAllThreads(std::chrono::milliseconds limit) {
  std::unique_lock lock(gLiveMutex);
  return gLiveCv.wait_for(lock, limit, [] { return gLive == 0; });
}

}  // namespace marvex::platform
