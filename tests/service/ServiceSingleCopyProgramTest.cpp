// The real program's single-copy rule and its first descriptors: one copy
// serves in an executable's folder for each user even when the lock file is
// removed or replaced while it runs, no other user's lock keeps it from
// starting, and a program started with standard descriptors closed gives them
// to /dev/null, never to a file it opens.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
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

// Another user's copy keeps its lock file in a folder of that user's own:
// nobody has no home (/nonexistent), so ".srKelvorServiceMonitor" (0700) in the
// executable's folder, which belongs to nobody. A folder the service account
// may not read cannot be locked: that is said as a lock file that cannot be
// taken is, the service runs, and the lock file still keeps a second copy out.
TEST_F(ServiceSingleCopyProgramTest, AFolderThatCannotBeLockedIsSaidAndTheLockFileStillHolds) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the service as another user";
  ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
  fs::permissions(dir.path(), fs::perms(0300));  // written and entered, never read
  const fs::path nobodysLock = dir.path() / ".srKelvorServiceMonitor" / lock.filename();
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

// A user of the tests' own, that holds nothing else on the machine, and
// another user.
constexpr uid_t kUser = 65532;
constexpr uid_t kOtherUser = 65533;

// Starts `exe` as kUser, its standard error to `stderrFile`. With `passwd`,
// in a mount namespace of its own whose user database is that file (bind
// mounted on /etc/passwd), so that the user has the home the test gave it;
// without, the user has no entry and so no home.
pid_t LaunchAsUser(const fs::path& exe, const std::optional<fs::path>& passwd,
                   const fs::path& stderrFile, const std::string& arg = "",
                   const fs::path& stdoutFile = {}) {
  std::string path = exe.string(), first = arg;
  char* argv[] = {path.data(), arg.empty() ? nullptr : first.data(), nullptr};
  const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (err < 0) return -1;
  const int out = stdoutFile.empty()
                      ? -1
                      : ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const std::string source = passwd ? passwd->string() : "";
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!source.empty() && (::unshare(CLONE_NEWNS) != 0 ||
                            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                            ::mount(source.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0))
      ::_exit(126);
    if (::dup2(err, 2) < 0 || (out >= 0 && ::dup2(out, 1) < 0) || ::setgroups(0, nullptr) != 0 ||
        ::setgid(kUser) != 0 || ::setuid(kUser) != 0)
      ::_exit(127);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  ::close(err);
  if (out >= 0) ::close(out);
  return pid;
}

// The machine's user database with kUser in it, whose home is `home`.
fs::path PasswdWithHome(const fs::path& folder, const fs::path& home) {
  const fs::path file = folder / "passwd";
  testing::WriteFile(
      file, testing::ReadFile("/etc/passwd") + "marvexlock:x:" + std::to_string(kUser) + ":" +
                std::to_string(kUser) + "::" + home.string() + ":/usr/sbin/nologin\n");
  fs::permissions(file, fs::perms(0644));
  return file;
}

// A user's copies keep their lock file in ".srKelvorServiceMonitor" in the
// user's home (from the user database), else in the executable's folder,
// each only when that folder belongs to the user and no other user can
// write it, never reached through a link: a folder that another user could
// have made first, or could replace, never decides between the user's copies.
// A lock folder there that is unfit is said, and not passed over for the next
// place (the user's copies would not meet). With no place, the lock file is
// said to be unavailable and the folder lock alone holds. The usage names
// the lock folder in use, or the first place when none is.
TEST_F(ServiceSingleCopyProgramTest, TheLockFolderIsTheUsersHomeElseTheExecutablesFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the service as another user";
  const testing::TempDir etc;
  const fs::path home = etc.path() / "home";
  const fs::path realHome = etc.path() / "real-home";
  const fs::path inHome = home / ".srKelvorServiceMonitor";
  const fs::path inFolder = dir.path() / ".srKelvorServiceMonitor";
  const fs::path inRealHome = realHome / ".srKelvorServiceMonitor";
  fs::permissions(etc.path(), fs::perms(0755));
  const auto folderOf = [](const fs::path& folder, uid_t owner, unsigned mode) {
    fs::create_directories(folder);
    ASSERT_EQ(::chown(folder.c_str(), owner, owner), 0);
    fs::permissions(folder, fs::perms(mode));
  };
  const auto homeIsALink = [&] {
    folderOf(realHome, kUser, 0700);
    fs::create_directory_symlink(realHome, home);
  };
  const std::string noPlace =
      "nenhuma pasta deste usuário, que só ele possa gravar, serve para guardá-la (a pasta " +
      home.string();
  const std::string openToAll = "outro usuário pode gravar na pasta " + dir.str() + " (modo 0777))";
  struct Case {
    const char* what;
    std::function<void()> plant;
    fs::path folder;      // holds the lock file; empty: none
    std::string said;     // on standard error
    fs::path usage = {};  // the folder the usage names; empty: `folder`
    unsigned exeFolderMode = 0755;
  } cases[] = {
      {"its own home", [&] { folderOf(home, kUser, 0700); }, inHome, ""},
      {"its own home, open to read", [&] { folderOf(home, kUser, 0755); }, inHome, ""},
      {"a home its group may write", [&] { folderOf(home, kUser, 0770); }, inFolder, ""},
      {"a home all may write, sticky", [&] { folderOf(home, kUser, 01777); }, inFolder, ""},
      {"a home of another user", [&] { folderOf(home, kOtherUser, 0755); }, inFolder, ""},
      {"a home of root's", [&] { folderOf(home, 0, 0755); }, inFolder, ""},
      {"a home that is a link to one of its own", homeIsALink, inFolder, ""},
      {"no home", [] {}, inFolder, ""},
      {"its own home, its lock folder open to all",
       [&] {
         folderOf(home, kUser, 0700);
         folderOf(inHome, kUser, 0777);
       },
       fs::path(),
       Unavailable(inHome / lock.filename(),
                   "outro usuário pode gravar na pasta " + inHome.string() + " (modo 0777)"),
       inHome},
      {"its own home, a link at its lock folder's name",
       [&] {
         folderOf(home, kUser, 0700);
         folderOf(inRealHome, kUser, 0700);
         fs::create_directory_symlink(inRealHome, inHome);
       },
       fs::path(),
       Unavailable(inHome / lock.filename(), "a pasta " + inHome.string() + " é um link simbólico"),
       inHome},
      {"its own home, a file at its lock folder's name",
       [&] {
         folderOf(home, kUser, 0700);
         testing::WriteFile(inHome, "");
       },
       fs::path(),
       Unavailable(inHome / lock.filename(),
                   "a pasta " + inHome.string() + " não pôde ser aberta: Not a directory"),
       inHome},
      {"no home, the executable's folder open to all", [] {}, fs::path(),
       Unavailable(lock.filename(),
                   noPlace + " não pôde ser aberta: No such file or directory; " + openToAll),
       inHome, 0777},
      {"a home that is a link, the executable's folder open to all", homeIsALink, fs::path(),
       Unavailable(lock.filename(), noPlace + " é um link simbólico; " + openToAll), inHome, 0777},
  };
  for (const Case& c : cases) {
    fs::remove_all(home);
    fs::remove_all(realHome);
    fs::remove_all(inFolder);
    fs::remove_all(dir.path() / "Logs");
    c.plant();
    ASSERT_EQ(::chown(dir.path().c_str(), kUser, kUser), 0);
    fs::permissions(dir.path(), fs::perms(c.exeFolderMode));
    std::set<fs::path> there;
    for (const fs::path& place : {inHome, inFolder, inRealHome})
      if (fs::exists(fs::symlink_status(place))) there.insert(place);
    const fs::path passwd = PasswdWithHome(etc.path(), home);

    const fs::path usage = dir.path() / "usage";
    EXPECT_EQ(
        testing::AwaitExit(LaunchAsUser(exe, passwd, dir.path() / "stderr", "--help", usage), 10s),
        0)
        << c.what;
    EXPECT_NE(testing::ReadFile(usage).find(
                  "um arquivo em " + (c.usage.empty() ? c.folder : c.usage).string() + ".\n"),
              std::string::npos)
        << c.what << "\n"
        << testing::ReadFile(usage);

    const pid_t copy = LaunchAsUser(exe, passwd, dir.path() / "stderr");
    ASSERT_GT(copy, 0) << c.what;
    const bool started = AwaitLog("\r\nIniciando Serviço.\r\n");
    const std::string file = c.folder.empty() ? "" : testing::ReadFile(c.folder / lock.filename());
    const std::string fileSeen = ModeAndOwner(c.folder / lock.filename());
    const std::string folderSeen = ModeAndOwner(c.folder);
    kill(copy, SIGTERM);
    EXPECT_EQ(testing::AwaitExit(copy, 10s), 0) << c.what;
    ASSERT_TRUE(started) << c.what << "\n" << testing::ReadFile(dir.path() / "stderr") << Log();
    EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), c.said.empty() ? "" : c.said + "\n")
        << c.what;
    for (const fs::path& place : {inHome, inFolder, inRealHome}) {
      EXPECT_EQ(fs::exists(fs::symlink_status(place)), there.count(place) || place == c.folder)
          << c.what << ": " << place;
    }
    if (c.folder.empty()) continue;
    EXPECT_EQ(file, std::to_string(copy) + "\n") << c.what;
    EXPECT_EQ(fileSeen, "0600 65532") << c.what;
    EXPECT_EQ(folderSeen, "0700 65532") << c.what;
  }
}

// Another user can make /tmp/srKelvorServiceMonitor-<uid> before the user's
// first start, and can flock the executable's folder (anyone who may read it
// may). Neither lets a second copy of the user run: the user's own lock file,
// in its home or else in its executable's folder, refuses it.
TEST_F(ServiceSingleCopyProgramTest, AnotherUsersFoldersAndLocksNeverLetTwoCopiesOfAUserRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the service as another user";
  const testing::TempDir etc;
  fs::permissions(etc.path(), fs::perms(0755));
  const fs::path home = etc.path() / "home";
  const fs::path taken = "/tmp/srKelvorServiceMonitor-" + std::to_string(kUser);
  ASSERT_EQ(::chown(dir.path().c_str(), kUser, kUser), 0);
  fs::permissions(dir.path(), fs::perms(0755));
  const std::string folder = dir.str();
  const std::string tmpFolder = taken.string();
  for (const bool hasHome : {true, false}) {
    SCOPED_TRACE(hasHome ? "a home of its own" : "no home");
    fs::remove_all(dir.path() / "Logs");
    fs::remove_all(home);
    std::optional<fs::path> passwd;
    if (hasHome) {
      fs::create_directories(home);
      ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
      fs::permissions(home, fs::perms(0700));
      passwd = PasswdWithHome(etc.path(), home);
    }
    const fs::path file =
        (hasHome ? home : dir.path()) / ".srKelvorServiceMonitor" / lock.filename();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
      // Only async-signal-safe calls: it holds the lock until it is killed.
      if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(1);
      ::mkdir(tmpFolder.c_str(), 0700);
      const int d = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
      if (d < 0 || ::flock(d, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool held = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    const pid_t first = held ? LaunchAsUser(exe, passwd, dir.path() / "stderr") : -1;
    const bool started = first > 0 && AwaitLog("\r\nIniciando Serviço.\r\n");
    const fs::path secondErr = dir.path() / "stderr.second";
    const int second = started ? testing::AwaitExit(LaunchAsUser(exe, passwd, secondErr), 10s) : -3;
    if (first > 0) kill(first, SIGTERM);
    const int status = first > 0 ? testing::AwaitExit(first, 10s) : -1;
    kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    const std::string tmpOwner = ModeAndOwner(taken);
    fs::remove(taken);
    ASSERT_TRUE(held) << "the other user could not hold the folder's lock";
    ASSERT_TRUE(started) << Log() << testing::ReadFile(dir.path() / "stderr");
    EXPECT_EQ(tmpOwner, "0700 65533");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(testing::ReadFile(secondErr), Refusal(first, file) + "\n");
    EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"),
              Unavailable(folder, "presa pelo processo " + std::to_string(other) +
                                      " do usuário de uid 65533, que não é uma cópia deste "
                                      "serviço") +
                  "\n");
    EXPECT_EQ(Count(Log(), "\r\nIniciando Serviço.\r\n"), 1u);
  }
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
