#include "platform/Thread.h"

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/ResourceExhausted.h"

namespace marvex::platform {
namespace {

// Live bodies of the process, so that the program can let abandoned threads
// unwind before it exits. Never destroyed: a thread that ends while the
// program exits still reaches them.
//
// Threads are joined, never detached: a body that has ended still runs its
// thread-local destructors (OpenSSL frees its per-thread state there), and a
// program that exits meanwhile would find that memory neither freed nor
// reachable. A thread whose body ended leaves its handle in `ended` for the
// next Start or WaitForAllThreads to join.
struct LiveThreads {
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;
  std::map<std::thread::id, std::thread> running;
  std::vector<std::thread> finished;

  // Joins the threads whose bodies have ended; call without the mutex.
  void JoinFinished() {
    std::vector<std::thread> joining;
    {
      std::lock_guard lock(mutex);
      joining.swap(finished);
    }
    for (std::thread& thread : joining) thread.join();
  }
};

LiveThreads& Live() {
  static LiveThreads& live = []() -> LiveThreads& {
    // A program that simply returns from main also waits for the threads
    // whose bodies have ended, so that none is still in its last destructors
    // while the program's own are run.
    std::atexit([] { Live().JoinFinished(); });
    return *new LiveThreads;
  }();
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
  Live().JoinFinished();
  // Registered under the mutex, which the body's end also takes, so that the
  // handle is there before the body can hand it over.
  std::lock_guard lock(Live().mutex);
  std::thread thread;
  try {
    thread = std::thread([this] { Run(); });
  } catch (const std::system_error& e) {
    // Nothing runs, so nothing is counted and the object may be started again
    // or freed by its owner.
    started_ = false;
    if (e.code() == std::errc::resource_unavailable_try_again)
      RaiseResourceExhausted(EAGAIN, "criar uma thread");
    throw;
  }
  ++Live().count;
  const std::thread::id id = thread.get_id();
  Live().running.emplace(id, std::move(thread));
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
  const auto self = Live().running.find(std::this_thread::get_id());
  Live().finished.push_back(std::move(self->second));
  Live().running.erase(self);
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
  bool all;
  {
    std::unique_lock lock(Live().mutex);
    all = Live().ended.wait_for(lock, limit, [] { return Live().count == 0; });
  }
  // The bodies have ended; their threads are only running their last
  // destructors, which take no lock of ours.
  Live().JoinFinished();
  return all;
}

}  // namespace marvex::platform
