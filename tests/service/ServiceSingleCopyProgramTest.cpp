// The real program's single-copy rule and its first descriptors: one copy
// serves in an executable's folder for each user even when the lock file is
// removed or replaced while it runs, no other user's lock keeps it from
// starting, and a program started with standard descriptors closed gives them
// to /dev/null, never to a file it opens.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "service/ServiceLock.h"
#include "service/ServiceProcess.h"
#include "support/TempDir.h"

extern char** environ;

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uid_t kNobody = 65534;

class ServiceSingleCopyProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(MARVEX_SERVICE_EXE, exe); }

  std::string Log() const { return testing::TodaysLog(dir.path()); }

  bool AwaitLog(const std::string& piece) const {
    return testing::AwaitTodaysLog(dir.path(), piece);
  }
  static size_t Count(const std::string& text, const std::string& piece) {
    return testing::Occurrences(text, piece);
  }

  std::string Refusal(pid_t holder) const { return Refusal(holder, lock); }
  static std::string Refusal(pid_t holder, const fs::path& file) {
    return "O serviço srKelvorServiceMonitor já está em execução nesta pasta (PID " +
           std::to_string(holder) + ", trava " + file.string() + "): esta cópia não será iniciada.";
  }
  static std::string Unavailable(const fs::path& what, const std::string& why) {
    return "Não foi possível obter a trava de cópia única " + what.string() + ": " + why +
           "; o serviço segue sem ela.";
  }

  testing::TempDir dir;
  fs::path exe = dir.path() / "srKelvorServiceMonitor";
  fs::path lock = testing::RootLockFile(dir.path());
};

std::string ModeAndOwner(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "none";
  char text[32];
  std::snprintf(text, sizeof text, "%04o %u", static_cast<unsigned>(st.st_mode & 07777),
                static_cast<unsigned>(st.st_uid));
  return text;
}

// Root's copy keeps its lock file where only root can write, 0600 with its
// id, and removes it when it stops. A second copy is refused naming the first
// while the lock file stands, and still once it has been removed or replaced:
// the first holds its folder too, and has its lock file open.
TEST_F(ServiceSingleCopyProgramTest, ASecondCopyIsRefusedWhenTheLockFileIsRemovedOrReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "root's lock folder is /run's";
  const fs::path elsewhere = dir.path() / "elsewhere";
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string why;  // why the second copy cannot lock the file, if it cannot
  } cases[] = {
      {"kept", [] {}, ""},
      {"removed", [&] { fs::remove(lock); }, ""},
      {"replaced by a new empty file",
       [&] {
         fs::remove(lock);
         testing::WriteFile(lock, "");
       },
       ""},
      {"replaced by a file naming another process",
       [&] {
         fs::remove(lock);
         testing::WriteFile(lock, "4242\n");
       },
       ""},
      {"replaced by a link",
       [&] {
         testing::WriteFile(elsewhere, "4242\n");
         fs::remove(lock);
         fs::create_symlink(elsewhere, lock);
       },
       "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir.path() / "Logs");
    fs::remove(lock);
    const pid_t first = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
    ASSERT_GT(first, 0);
    ASSERT_TRUE(AwaitLog("\r\nIniciando Serviço.\r\n")) << c.what;
    EXPECT_EQ(testing::ReadFile(lock), std::to_string(first) + "\n") << c.what;
    EXPECT_EQ(ModeAndOwner(lock), "0600 0") << c.what;
    EXPECT_EQ(ModeAndOwner(lock.parent_path()), "0700 0") << c.what;
    c.change();

    const fs::path secondErr = dir.path() / "stderr.second";
    EXPECT_EQ(testing::AwaitExit(testing::LaunchProgram(exe, {}, secondErr), 10s), 1) << c.what;
    const std::string said = c.why.empty() ? "" : Unavailable(lock, c.why) + "\n";
    EXPECT_EQ(testing::ReadFile(secondErr), said + Refusal(first) + "\n") << c.what;
    EXPECT_TRUE(AwaitLog("\r\n" + Refusal(first) + "\r\n")) << c.what;
    EXPECT_EQ(Count(Log(), "\r\nIniciando Serviço.\r\n"), 1u) << c.what;

    EXPECT_EQ(kill(first, SIGTERM), 0) << c.what << ": the first copy had ended";
    EXPECT_EQ(testing::AwaitExit(first, 10s), 0) << c.what;
    EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "") << c.what;
    if (std::string(c.what) == "kept") {
      EXPECT_EQ(ModeAndOwner(lock), "none");  // gone with the copy that held it
    }
    fs::remove(lock);
    fs::remove(elsewhere);
  }
}

// A process of another user may flock the executable's folder (anyone who
// may read it may), and its lock may outlive it: the process that took it
// ends while a child of its own keeps it, and the system names a process
// that is gone, whose id may come to name another, root's included. Neither
// is a copy of this service, and neither keeps root's from starting: the
// service says so and runs, holding its own lock file, which no other user
// can open.
TEST_F(ServiceSingleCopyProgramTest,
       LocksHeldByAnotherUsersProcessDoNotKeepTheServiceFromStarting) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hold the locks as another user";
  fs::permissions(dir.path(), fs::perms(0755));
  const std::string folder = dir.str();
  for (const bool handOver : {false, true}) {
    SCOPED_TRACE(handOver ? "its taker gone, a child keeping it" : "held by its taker");
    fs::remove_all(dir.path() / "Logs");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
      // Only async-signal-safe calls: it holds the lock until it is killed.
      ::setpgid(0, 0);
      const int d = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0
                        ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY)
                        : -1;
      if (d < 0 || ::flock(d, LOCK_EX) != 0) ::_exit(1);
      if (handOver && ::fork() != 0) {
        static_cast<void>(::write(ready[1], "x", 1));
        ::_exit(0);
      }
      if (!handOver && ::write(ready[1], "x", 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool held = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (handOver) ::waitpid(holder, nullptr, 0);
    const pid_t service = held ? testing::LaunchProgram(exe, {}, dir.path() / "stderr") : -1;
    const bool started = service > 0 && AwaitLog("\r\nIniciando Serviço.\r\n");
    if (service > 0) kill(service, SIGTERM);
    const int status = service > 0 ? testing::AwaitExit(service, 10s) : -1;
    kill(-holder, SIGKILL);
    if (!handOver) ::waitpid(holder, nullptr, 0);
    ASSERT_TRUE(held) << "the other user's process could not hold the lock";
    ASSERT_TRUE(started) << Log() << testing::ReadFile(dir.path() / "stderr");
    EXPECT_EQ(status, 0);
    const std::string why =
        handOver ? "presa pelo processo " + std::to_string(holder) +
                       ", que já terminou ou não pôde ser examinado, e que por isso não é tido "
                       "como uma cópia deste serviço"
                 : "presa pelo processo " + std::to_string(holder) +
                       " do usuário de uid 65534, que não é uma cópia deste serviço";
    EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), Unavailable(folder, why) + "\n");
  }
}

// Another user's copy keeps its lock file in a folder of that user's own
// (/tmp/srKelvorServiceMonitor-<uid>, 0700). A folder the service account may
// not read cannot be locked: that is said as a lock file that cannot be taken
// is, the service runs, and the lock file still keeps a second copy out.
TEST_F(ServiceSingleCopyProgramTest, AFolderThatCannotBeLockedIsSaidAndTheLockFileStillHolds) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the service as another user";
  ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
  fs::permissions(dir.path(), fs::perms(0300));  // written and entered, never read
  const fs::path nobodysLock = fs::path("/tmp/srKelvorServiceMonitor-65534") / lock.filename();
  const pid_t first = testing::LaunchProgramAs(kNobody, kNobody, exe, {}, dir.path() / "stderr");
  ASSERT_GT(first, 0);
  const std::string said = Unavailable(dir.path(), "Permission denied");
  const bool started = AwaitLog("\r\nIniciando Serviço.\r\n");
  const std::string lockSeen = ModeAndOwner(nobodysLock);
  const std::string folderSeen = ModeAndOwner(nobodysLock.parent_path());

  const fs::path secondErr = dir.path() / "stderr.second";
  const int second =
      testing::AwaitExit(testing::LaunchProgramAs(kNobody, kNobody, exe, {}, secondErr), 10s);
  kill(first, SIGTERM);
  EXPECT_EQ(testing::AwaitExit(first, 10s), 0);
  ASSERT_TRUE(started) << Log();
  EXPECT_EQ(lockSeen, "0600 65534");
  EXPECT_EQ(folderSeen, "0700 65534");
  EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), said + "\n");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(testing::ReadFile(secondErr), Refusal(first, nobodysLock) + "\n");
  const std::string log = Log();
  EXPECT_EQ(Count(log, "\r\n" + said + "\r\n"), 1u) << log;
  EXPECT_EQ(Count(log, "\r\nIniciando Serviço.\r\n"), 1u) << log;
  EXPECT_FALSE(fs::exists(nobodysLock));
}

// What /proc/<pid>/fd/<fd> names ("" when the descriptor is closed).
std::string Names(pid_t pid, int fd) {
  std::error_code ec;
  const fs::path target =
      fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), ec);
  return ec ? "" : target.string();
}

// Started as some launchers start it, with some of 0, 1 and 2 closed: each
// closed one is /dev/null in the running service, the open ones are kept,
// and the lock file and the locked folder sit above them.
TEST_F(ServiceSingleCopyProgramTest, StandardDescriptorsClosedAtStartAreOpenedOnDevNull) {
  const std::vector<std::set<int>> closedSets = {{0, 1, 2}, {0}, {2}, {1, 2}};
  for (const std::set<int>& closed : closedSets) {
    std::string what = "closed:";
    for (const int fd : closed) what += " " + std::to_string(fd);
    fs::remove_all(dir.path() / "Logs");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : closed) posix_spawn_file_actions_addclose(&actions, fd);
    std::string path = exe.string();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << what;

    const bool started = AwaitLog("\r\nIniciando Serviço.\r\n");
    std::vector<std::string> standard;
    for (int fd = 0; fd <= 2; ++fd) standard.push_back(Names(pid, fd));
    std::set<std::string> above;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
      const int fd = std::stoi(entry.path().filename().string());
      if (fd > 2) above.insert(Names(pid, fd));
    }
    kill(pid, SIGTERM);
    EXPECT_EQ(testing::AwaitExit(pid, 10s), 0) << what;
    ASSERT_TRUE(started) << what << "\n" << Log();

    for (int fd = 0; fd <= 2; ++fd) {
      const std::string expected = closed.count(fd) ? "/dev/null" : Names(::getpid(), fd);
      EXPECT_EQ(standard[static_cast<size_t>(fd)], expected) << what << ", descriptor " << fd;
    }
    EXPECT_EQ(above.count(lock.string()), 1u) << what;
    EXPECT_EQ(above.count(dir.str()), 1u) << what;
    EXPECT_TRUE(Log().ends_with("\r\nParando Serviço.\r\n")) << what;
  }
}

// With no descriptor to spare for /dev/null (a closed 1 and a descriptor
// limit of 1: the open for 0 succeeds, the one for 1 cannot), the program
// says so on standard error, once, and ends with status 1 before it opens
// anything else: no log is written.
TEST_F(ServiceSingleCopyProgramTest, NoDescriptorLeftForDevNullIsSaidAndEndsWithStatus1) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's runtime needs descriptors of its own before main";
#endif
  const fs::path errFile = dir.path() / "stderr.txt";
  std::string path = exe.string();
  char* argv[] = {path.data(), nullptr};
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(err, 0);
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  limit.rlim_cur = 1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    if (::dup2(err, 2) < 0 || ::close(0) != 0 || ::close(1) != 0 ||
        ::setrlimit(RLIMIT_NOFILE, &limit) != 0)
      ::_exit(127);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  ::close(err);
  ASSERT_GT(pid, 0);

  EXPECT_EQ(testing::AwaitExit(pid, 10s), 1);
  const std::string said = testing::ReadFile(errFile);
  const std::string prefix = "Não foi possível abrir /dev/null nos descritores padrão fechados: ";
  EXPECT_TRUE(said.starts_with(prefix) && said.ends_with(".\n")) << said;
  EXPECT_EQ(Count(said, "\n"), 1u) << said;
  EXPECT_FALSE(fs::exists(dir.path() / "Logs"));
}

}  // namespace
}  // namespace marvex
