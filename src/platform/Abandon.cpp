#include "platform/Abandon.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Fd.h"

namespace marvex::platform {
namespace {

thread_local AbandonFlag tFlag;

}  // namespace

void AbandonState::Raise() {
  std::lock_guard lock(mutex_);
  raised_ = true;
  if (wake_) wake_();
}

bool AbandonState::AwaitRegistered(int count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return registeredChanged_.wait_for(lock, limit, [&] { return registered_ >= count; });
}

AbandonFlag NewAbandonFlag() { return std::make_shared<AbandonState>(); }

void SetThreadAbandonFlag(AbandonFlag flag) { tFlag = std::move(flag); }

bool ThreadAbandoned() { return tFlag && tFlag->Raised(); }

AbandonWake::AbandonWake(std::function<void()> wake) : state_(tFlag) {
  if (!state_) return;
  std::lock_guard lock(state_->mutex_);
  // A raise that came before this registration is not lost.
  if (state_->raised_) wake();
  outer_ = std::exchange(state_->wake_, std::move(wake));
  ++state_->registered_;
  state_->registeredChanged_.notify_all();
}

AbandonWake::~AbandonWake() {
  if (!state_) return;
  std::lock_guard lock(state_->mutex_);
  state_->wake_ = std::move(outer_);
}

AbandonWakesCondition::AbandonWakesCondition(std::unique_lock<std::mutex>& lock,
                                             std::condition_variable& cv)
    : lock_(lock) {
  if (!tFlag) return;
  std::mutex* mutex = lock.mutex();
  lock_.unlock();
  wake_ = std::make_unique<AbandonWake>([mutex, &cv] {
    std::lock_guard held(*mutex);
    cv.notify_all();
  });
  lock_.lock();
}

AbandonWakesCondition::~AbandonWakesCondition() {
  if (!wake_) return;
  lock_.unlock();
  wake_.reset();
  lock_.lock();
}

namespace {

// poll() until something is ready, the time is up or a real error, across
// signals: a signal caught on the way (EINTR) resumes the wait with the time
// left, never the whole time again, so signals that come often cannot make it
// last for ever. A negative time waits without end.
int PollUntil(pollfd* fds, nfds_t count, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int left = timeoutMs;
    if (timeoutMs > 0) {
      const auto rest =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      left = static_cast<int>(std::max<std::chrono::milliseconds::rep>(rest.count(), 0));
    }
    const int ready = ::poll(fds, count, left);
    if (ready >= 0 || errno != EINTR) return ready;
  }
}

}  // namespace

int PollAbandonable(pollfd* fds, nfds_t count, int timeoutMs) {
  if (!tFlag) return PollUntil(fds, count, timeoutMs);
  Fd wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wakeFd) return -1;
  std::vector<pollfd> all(fds, fds + count);
  all.push_back({wakeFd.get(), POLLIN, 0});
  int ready = 0;
  {
    const AbandonWake wake([fd = wakeFd.get()] {
      const std::uint64_t one = 1;
      // The counter cannot overflow with one write per raise; nothing to do
      // when it fails.
      [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
    });
    ready = PollUntil(all.data(), all.size(), timeoutMs);
  }
  const int error = errno;
  wakeFd.Reset();
  if (ready > 0 && all.back().revents != 0) ready = 0;  // abandoned
  for (nfds_t i = 0; i < count; ++i) fds[i].revents = all[i].revents;
  errno = error;
  return ready;
}

}  // namespace marvex::platform
