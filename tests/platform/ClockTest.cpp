#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Abandon.h"
#include "support/FakeClock.h"
#include "support/Pipe.h"
#include "support/Wakeups.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;

using testing::Pipe;

// The blocking steps of the clock, each for an hour.
struct Wait {
  const char* name;
  std::function<void(Pipe&)> run;
};
const Wait kWaits[] = {
    {"event wait",
     [](Pipe&) {
       Event event;
       EXPECT_FALSE(event.WaitFor(hours(1)));
     }},
    {"sleep", [](Pipe&) { Sleep(hours(1)); }},
    {"readable wait",
     [](Pipe& pipe) { EXPECT_FALSE(CurrentClock().WaitReadable(pipe.ReadEnd(), hours(1))); }},
};

// Runs `wait` on a thread with an abandon flag and raises the flag: before
// the wait begins when `during` is empty, else once `during(flag)` says the
// wait is under way. Answers how long the wait took to end after the raise
// (nothing when it did not end within 5 s). A wait that does not end leaves
// its thread behind, blocked for good, so that the test fails instead of
// hanging.
std::optional<steady_clock::duration> EndAfterAbandon(
    const Wait& wait, const std::function<void(AbandonState&)>& during) {
  const auto pipe = std::make_shared<Pipe>();
  const AbandonFlag flag = NewAbandonFlag();
  std::promise<void> ended;
  std::future<void> waiter = ended.get_future();
  if (!during) flag->Raise();
  auto raised = steady_clock::now();
  std::thread([run = wait.run, pipe, flag, ended = std::move(ended)]() mutable {
    SetThreadAbandonFlag(flag);
    run(*pipe);
    ended.set_value();
  }).detach();
  if (during) {
    during(*flag);
    raised = steady_clock::now();
    flag->Raise();
  }
  if (waiter.wait_for(seconds(5)) != std::future_status::ready) return std::nullopt;
  return steady_clock::now() - raised;
}

// A flag raised before a wait registers how to wake it ends the wait as soon
// as it begins, as one raised while the wait is under way does.
TEST(Clock, AbandonEndsEveryWaitAtOnceWithoutTheClockMoving) {
  testing::FakeClock clock;
  const auto start = clock.Now();
  for (const bool before : {true, false}) {
    for (const Wait& wait : kWaits) {
      SCOPED_TRACE(std::string(wait.name) + (before ? ", raised before" : ", raised during"));
      const auto took = EndAfterAbandon(
          wait, before ? std::function<void(AbandonState&)>()
                       : [&](AbandonState&) { ASSERT_TRUE(clock.AwaitWaiters(1)); });
      ASSERT_TRUE(took.has_value());
      EXPECT_LT(*took, seconds(1));
      EXPECT_EQ(clock.Now(), start);
    }
  }
}

// The real readable wait is the one that looks at no flag while it blocks:
// only the wake it registers, or the replay of a raise that came first, can
// end it.
// The endless event wait is on no clock: only the real one runs it.
const Wait kEndlessEventWait{"endless event wait", [](Pipe&) { Event().Wait(); }};

TEST(Clock, AbandonEndsEveryRealWaitAtOnce) {
  std::vector<Wait> waits(std::begin(kWaits), std::end(kWaits));
  waits.push_back(kEndlessEventWait);
  for (const bool before : {true, false}) {
    for (const Wait& wait : waits) {
      SCOPED_TRACE(std::string(wait.name) + (before ? ", raised before" : ", raised during"));
      const auto took = EndAfterAbandon(
          wait, before ? std::function<void(AbandonState&)>() : [](AbandonState& flag) {
            ASSERT_TRUE(flag.AwaitRegistered(1, seconds(5)));
          });
      ASSERT_TRUE(took.has_value());
      EXPECT_LT(*took, seconds(1));
    }
  }
}

TEST(Clock, AWaitWakesOnlyWhenItEnds) {
  // A flag is in force, as in the service's watchdog: nothing may look at it
  // in between either.
  SetThreadAbandonFlag(NewAbandonFlag());
  Pipe pipe;
  const Wait timed[] = {
      {"event wait",
       [](Pipe&) {
         Event event;
         event.WaitFor(milliseconds(400));
       }},
      {"sleep", [](Pipe&) { Sleep(milliseconds(400)); }},
      {"readable wait",
       [](Pipe& p) { CurrentClock().WaitReadable(p.ReadEnd(), milliseconds(400)); }},
  };
  for (const Wait& wait : timed) {
    SCOPED_TRACE(wait.name);
    const long before = testing::ThreadWakeups();
    wait.run(pipe);
    EXPECT_LE(testing::ThreadWakeups() - before, 3);
  }
  SetThreadAbandonFlag(nullptr);
}

TEST(Clock, EventWaitEndsWhenSetOrWhenFakeTimePasses) {
  testing::FakeClock clock;
  Event event;
  auto timedOut = std::async(std::launch::async, [&] { return event.WaitFor(seconds(30)); });
  ASSERT_TRUE(clock.AwaitWaiters(1));
  clock.Advance(seconds(30));
  EXPECT_FALSE(timedOut.get());

  auto set = std::async(std::launch::async, [&] { return event.WaitFor(hours(1)); });
  ASSERT_TRUE(clock.AwaitWaiters(1));
  event.Set();
  EXPECT_TRUE(set.get());
}

// One Set wakes every thread waiting on the event, timed or endless, not
// merely the first; and the event stays set for a waiter that comes later.
TEST(Clock, SettingAnEventWakesEveryWaiter) {
  testing::FakeClock clock;
  Event event;
  std::vector<AbandonFlag> flags = {NewAbandonFlag(), NewAbandonFlag()};
  std::vector<std::future<bool>> waiters;
  for (int i = 0; i < 2; ++i) {
    waiters.push_back(std::async(std::launch::async, [&] { return event.WaitFor(hours(1)); }));
  }
  for (const AbandonFlag& flag : flags) {
    waiters.push_back(std::async(std::launch::async, [&event, flag] {
      SetThreadAbandonFlag(flag);
      event.Wait();
      return !ThreadAbandoned();
    }));
  }
  ASSERT_TRUE(clock.AwaitWaiters(2));
  for (const AbandonFlag& flag : flags) ASSERT_TRUE(flag->AwaitRegistered(1, seconds(5)));
  event.Set();
  int woken = 0;
  const auto limit = steady_clock::now() + seconds(5);
  for (auto& waiter : waiters) {
    woken += waiter.wait_until(limit) == std::future_status::ready && waiter.get();
  }
  EXPECT_EQ(woken, 4);
  EXPECT_TRUE(event.WaitFor(hours(1)));
  // A waiter the Set missed is released here, so that the test fails instead of hanging.
  for (const AbandonFlag& flag : flags) flag->Raise();
  clock.Advance(hours(1));
}

// A sleep lasts its whole time, on the fake clock and on the real one.
TEST(Clock, SleepEndsOnlyWhenItsTimeHasPassed) {
  {
    testing::FakeClock clock;
    const auto start = clock.Now();
    auto sleeper = std::async(std::launch::async, [&] {
      Sleep(seconds(30));
      return clock.Now();
    });
    ASSERT_TRUE(clock.AwaitWaiters(1));
    clock.Advance(seconds(30));
    EXPECT_GE(sleeper.get(), start + seconds(30));
  }
  const auto before = steady_clock::now();
  Sleep(milliseconds(20));
  EXPECT_GE(steady_clock::now() - before, milliseconds(20));
}

TEST(Clock, ReadableWaitEndsWhenDataComesOrWhenFakeTimePasses) {
  testing::FakeClock clock;
  Pipe pipe;
  auto timedOut = std::async(
      std::launch::async, [&] { return CurrentClock().WaitReadable(pipe.ReadEnd(), seconds(30)); });
  ASSERT_TRUE(clock.AwaitWaiters(1));
  clock.Advance(seconds(29));
  EXPECT_EQ(timedOut.wait_for(milliseconds(50)), std::future_status::timeout);
  clock.Advance(seconds(1));
  EXPECT_FALSE(timedOut.get());

  auto readable = std::async(std::launch::async,
                             [&] { return CurrentClock().WaitReadable(pipe.ReadEnd(), hours(1)); });
  ASSERT_TRUE(clock.AwaitWaiters(1));
  pipe.Write();
  EXPECT_TRUE(readable.get());
}

TEST(Clock, RealWaitsClampNegativeAndEndlessTimeouts) {
  Event event;
  EXPECT_FALSE(event.WaitFor(milliseconds(-5)));
  event.Set();
  EXPECT_TRUE(event.WaitFor(Milliseconds::max()));

  Pipe pipe;
  EXPECT_FALSE(SystemClock().WaitReadable(pipe.ReadEnd(), milliseconds(-5)));
  pipe.Write();
  EXPECT_TRUE(SystemClock().WaitReadable(pipe.ReadEnd(), Milliseconds::max()));
}

}  // namespace
}  // namespace marvex::platform
