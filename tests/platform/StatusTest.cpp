// The platform layer's one way of saying that something failed, and its one
// owner of descriptors.

#include "platform/Status.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <utility>

#include "platform/Fd.h"

namespace marvex::platform {
namespace {

TEST(StatusTest, AFailureAlwaysSaysWhyAndASuccessSaysNothing) {
  const struct {
    const char* what;
    Status status;
    bool ok;
    std::string why;
  } cases[] = {
      {"success", Status::Success(), true, ""},
      {"failure", Status::Failure("/var/log: Permission denied"), false,
       "/var/log: Permission denied"},
      {"failure without a reason", Status::Failure(""), false, "motivo desconhecido"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.status.Ok(), c.ok) << c.what;
    EXPECT_EQ(c.status.Why(), c.why) << c.what;
  }
}

// A result is a value or why there is none; a success given where a failure
// is due never passes for a value.
TEST(StatusTest, AResultHoldsItsValueOrWhyItHasNone) {
  Result<std::unique_ptr<int>> value(std::make_unique<int>(7));
  ASSERT_TRUE(value.Ok());
  EXPECT_EQ(value.Why(), "");
  const std::unique_ptr<int> taken = std::move(value).Value();
  EXPECT_EQ(*taken, 7);

  const Result<int> failed(Status::Failure("sem rede"));
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.Why(), "sem rede");
  EXPECT_EQ(failed.ToStatus().Why(), "sem rede");

  const Result<int> confused(Status::Success());
  EXPECT_FALSE(confused.Ok());
  EXPECT_EQ(confused.Why(), "motivo desconhecido");
}

// Reading the value of a failure is a fault of the caller: it stops the
// process with the failure's reason, by every form of Value().
TEST(StatusDeathTest, TheValueOfAFailureStopsNamingTheFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Result<std::string> failed(Status::Failure("/srv/x: No such file or directory"));
  const Result<std::string>& constant = failed;
  const char* const said =
      "Result::Value\\(\\) lido de uma falha: /srv/x: No such file or directory";
  EXPECT_DEATH((void)constant.Value(), said);
  EXPECT_DEATH((void)failed.Value(), said);
  EXPECT_DEATH((void)std::move(failed).Value(), said);
  const Result<int> confused(Status::Success());
  EXPECT_DEATH((void)confused.Value(), "lido de uma falha: motivo desconhecido");
}

bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// A descriptor is closed once, by whoever holds it last; a close the system
// refuses is said, and the descriptor is never closed again.
TEST(FdTest, TheLastHolderClosesTheDescriptorOnce) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  Fd write(ends[1]);
  {
    Fd first(ends[0]);
    Fd second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsOpen(ends[0]));
    Fd third;
    third = std::move(second);
    EXPECT_TRUE(IsOpen(ends[0]));
  }
  EXPECT_FALSE(IsOpen(ends[0]));
  EXPECT_EQ(write.Close(), 0);
  EXPECT_FALSE(IsOpen(ends[1]));
  EXPECT_EQ(write.Close(), 0);  // nothing held any more: nothing closed

  // Past the process's limit, so never open: the system refuses it.
  Fd stale(static_cast<int>(::sysconf(_SC_OPEN_MAX)));
  EXPECT_EQ(stale.Close(), EBADF);
  EXPECT_FALSE(stale);
}

}  // namespace
}  // namespace marvex::platform
