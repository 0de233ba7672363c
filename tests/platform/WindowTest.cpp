#include "platform/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Machine.h"
#include "support/ChildRun.h"
#include "support/FakeClock.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/X11Session.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::ScopedEnv;
using testing::TestWindow;
using testing::XvfbDisplay;
using Outcome = WindowStepReport::Result;

// The bounds the window step is run with here: the close wait is short so
// that a program that ignores it is reached soon.
constexpr milliseconds kCloseWait(300);
constexpr milliseconds kLimit(10000);

Result<WindowStepReport> EndByClass(const std::string& className, milliseconds limit = kLimit) {
  return EndWindowProgram({className, 0}, kCloseWait, limit);
}

// What a call answered; a call that failed fails the test.
template <class T>
T Answer(const Result<T>& answered) {
  if (!answered.Ok()) {
    ADD_FAILURE() << "the call failed: " << answered.Why();
    return T{};
  }
  return answered.Value();
}

// Why the window step failed; one that did not fails the test.
std::string Failure(const Result<WindowStepReport>& step) {
  EXPECT_FALSE(step.Ok()) << "the step reported " << static_cast<int>(step.Value().result);
  return step.Why();
}

// The failure of a step on the display `name` that could not verify it.
std::string NotVerified(const std::string& name, const std::string& reason) {
  return "O servidor X \"" + name + "\" não pôde ser verificado (" + reason +
         "): nenhum processo foi finalizado.";
}

// The failure of a step without a desktop user.
std::string NoDesktopUser(const std::string& reason) {
  return "O usuário da sessão gráfica não é conhecido (" + reason +
         "): nenhum processo foi finalizado.";
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0; }

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(/*tcp=*/true); }
  static void TearDownTestSuite() { display.reset(); }
  static std::unique_ptr<XvfbDisplay> display;
};
std::unique_ptr<XvfbDisplay> WindowTest::display;

TEST_F(WindowTest, FindsTheWindowByEitherClassTextIgnoringCase) {
  TestWindow other("OutroPrograma", TestWindow::Behaviour::kCloses);
  TestWindow window("MarvexJanelaTeste", TestWindow::Behaviour::kCloses,
                    TestWindow::Options{.instance = "marvexinstancia"});
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexJanelaTeste")), window.window());
  EXPECT_EQ(Answer(FindTopLevelWindow("marvexjanelateste")), window.window());
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexInstancia")), window.window());
  EXPECT_EQ(Answer(FindTopLevelWindow("OutroPrograma")), other.window());
  EXPECT_EQ(Answer(FindTopLevelWindow("ClasseQueNinguemTem")), 0u);
  EXPECT_TRUE(Answer(WindowExists(window.window())));
  // 0 is no window.
  EXPECT_FALSE(Answer(WindowExists(0)));
  EXPECT_TRUE(Answer(CloseWindow(0, milliseconds(5000))));
}

// Window managers put a program's window inside frames of their own (windows
// without a class): the search looks through two, not deeper, and never
// below a window that has a class.
TEST_F(WindowTest, FindsAWindowInsideTwoFramesButNoDeeper) {
  TestWindow framed("MarvexEmMolduras", TestWindow::Behaviour::kCloses,
                    TestWindow::Options{.frames = 2});
  TestWindow deeper("MarvexFundo", TestWindow::Behaviour::kCloses,
                    TestWindow::Options{.frames = 3});
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexEmMolduras")), framed.window());
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexFundo")), 0u);
  // A window with a class is a program's, not a frame: what it holds is not
  // a top-level window.
  TestWindow inner("MarvexInterna", TestWindow::Behaviour::kCloses,
                   TestWindow::Options{.frames = 1, .frameClass = "MarvexExterna"});
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexInterna")), 0u);
  const auto outer = Answer(FindTopLevelWindow("MarvexExterna"));
  EXPECT_NE(outer, 0u);
  EXPECT_NE(outer, inner.window());
}

TEST_F(WindowTest, TheOwnerIsTheClientAsTheServerKnowsItNeverAsTheWindowClaims) {
  testing::Bystander bystander;
  TestWindow liar("MarvexMentirosa", TestWindow::Behaviour::kIgnoresClose,
                  TestWindow::Options{.claimedPid = bystander.pid()});
  EXPECT_EQ(Answer(WindowProcess(liar.window())), static_cast<ProcessId>(liar.pid()));

  // Through the network the server knows no process: there is no owner.
  TestWindow remote("MarvexPelaRede", TestWindow::Behaviour::kIgnoresClose,
                    TestWindow::Options{.display = display->networkName()});
  EXPECT_EQ(Answer(WindowProcess(remote.window())), 0u);
  // A window that says it comes from another machine is spared. This one is
  // told by its name, letter case ignored, whole or by its first label.
  const std::string host = ComputerName();
  std::string upper = host;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const struct {
    std::string machine;
    bool here;
  } machines[] = {
      {"outra-maquina", false},
      {host.substr(0, host.find('.')) + "x", false},
      {upper, true},
      {host + ".local", true},
  };
  for (const auto& m : machines) {
    TestWindow forwarded("MarvexRemota", TestWindow::Behaviour::kIgnoresClose,
                         TestWindow::Options{.clientMachine = m.machine});
    EXPECT_EQ(Answer(WindowProcess(forwarded.window())),
              m.here ? static_cast<ProcessId>(forwarded.pid()) : 0u)
        << m.machine;
  }
  // A window that says nothing of its machine is taken as this machine's.
  TestWindow silent("MarvexCalada", TestWindow::Behaviour::kIgnoresClose,
                    TestWindow::Options{.withoutMachine = true});
  EXPECT_EQ(Answer(WindowProcess(silent.window())), static_cast<ProcessId>(silent.pid()));
  EXPECT_EQ(Answer(WindowProcess(0)), 0u);
}

TEST_F(WindowTest, AWindowThatTakesTheRequestClosesWithinTheWait) {
  TestWindow window("MarvexFecha", TestWindow::Behaviour::kCloses);
  const auto start = steady_clock::now();
  // Far inside the wait, so that a loaded machine only makes the close later.
  EXPECT_TRUE(Answer(CloseWindow(window.window(), seconds(30))));
  EXPECT_LT(steady_clock::now() - start, seconds(15));
  EXPECT_FALSE(Answer(WindowExists(window.window())));
  // A window already gone is closed.
  EXPECT_TRUE(Answer(CloseWindow(window.window(), seconds(30))));
  const auto status = window.WaitForExit(seconds(5));
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST_F(WindowTest, AWindowThatTakesNoRequestIsNotWaitedFor) {
  TestWindow window("MarvexSemPedido", TestWindow::Behaviour::kTakesNoRequest);
  const auto start = steady_clock::now();
  EXPECT_FALSE(Answer(CloseWindow(window.window(), seconds(30))));
  EXPECT_LT(steady_clock::now() - start, seconds(15));
  EXPECT_TRUE(Answer(WindowExists(window.window())));
}

// The close wait is measured on the steady clock: a platform clock that
// stands still (as a wall clock set back would) does not stretch it.
TEST_F(WindowTest, TheCloseWaitDoesNotFollowTheWallClock) {
  TestWindow window("MarvexRelogio", TestWindow::Behaviour::kIgnoresClose);
  testing::FakeClock stoppedClock;
  const auto start = steady_clock::now();
  EXPECT_FALSE(Answer(CloseWindow(window.window(), milliseconds(700))));
  EXPECT_GE(steady_clock::now() - start, milliseconds(700));
  EXPECT_LT(steady_clock::now() - start, seconds(15));
}

// Hiding the window (as a program that goes to the tray does) is not closing it.
TEST_F(WindowTest, AWindowThatIgnoresTheRequestIsGivenTheWholeWait) {
  for (const auto behaviour :
       {TestWindow::Behaviour::kIgnoresClose, TestWindow::Behaviour::kHidesOnClose}) {
    TestWindow window("MarvexTeimosa", behaviour);
    const auto start = steady_clock::now();
    EXPECT_FALSE(Answer(CloseWindow(window.window(), milliseconds(700))));
    EXPECT_GE(steady_clock::now() - start, milliseconds(700));
    EXPECT_TRUE(Answer(WindowExists(window.window())));
  }
}

// The desktop user's program that ignores the close request is ended through
// the server; the process its window names is not touched.
TEST_F(WindowTest, TheStepEndsAHungProgramOfTheDesktopUserThroughTheServer) {
  testing::Bystander bystander;
  TestWindow window("MarvexTravada", TestWindow::Behaviour::kIgnoresClose,
                    TestWindow::Options{.claimedPid = bystander.pid()});
  const WindowStepReport report = Answer(EndByClass("marvextravada"));
  EXPECT_EQ(report.result, Outcome::kEnded);
  EXPECT_EQ(report.pid, static_cast<ProcessId>(window.pid()));
  EXPECT_FALSE(report.program.empty());
  // Its own Xlib ended it when the server dropped it, not a signal.
  const auto status = window.WaitForExit(seconds(5));
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_TRUE(bystander.Running());
}

// A program that goes on without its connection is left running, and the
// step says so.
TEST_F(WindowTest, TheStepLeavesAProgramThatOutlivesItsConnection) {
  TestWindow window("MarvexSobrevive", TestWindow::Behaviour::kIgnoresClose,
                    TestWindow::Options{.survivesDisconnect = true});
  const WindowStepReport report = Answer(EndByClass("MarvexSobrevive"));
  EXPECT_EQ(report.result, Outcome::kDisconnected);
  EXPECT_EQ(report.pid, static_cast<ProcessId>(window.pid()));
  EXPECT_FALSE(report.program.empty());
  EXPECT_FALSE(Answer(WindowExists(window.window())));
  EXPECT_FALSE(window.WaitForExit(milliseconds(100)).has_value());
}

// A window whose process the server cannot name (a client through the
// network) or that says it comes from another machine is left alone.
TEST_F(WindowTest, TheStepLeavesAWindowWithoutAKnownLocalOwner) {
  TestWindow remote("MarvexEtapaRede", TestWindow::Behaviour::kIgnoresClose,
                    TestWindow::Options{.display = display->networkName()});
  TestWindow forwarded("MarvexEtapaRemota", TestWindow::Behaviour::kIgnoresClose,
                       TestWindow::Options{.clientMachine = "outra-maquina"});
  for (const TestWindow* window : {&remote, &forwarded}) {
    const WindowStepReport report =
        Answer(EndWindowProgram({"", window->window()}, kCloseWait, kLimit));
    EXPECT_EQ(report.result, Outcome::kOwnerUnknown);
    EXPECT_EQ(report.pid, 0u);
    EXPECT_TRUE(Answer(WindowExists(window->window())));
  }
}

TEST_F(WindowTest, TheStepLeavesAWindowThatClosesAndFindsNoneThatIsMissing) {
  TestWindow window("MarvexFechaEtapa", TestWindow::Behaviour::kCloses);
  EXPECT_EQ(Answer(EndByClass("MarvexFechaEtapa")).result, Outcome::kClosed);
  const auto status = window.WaitForExit(seconds(5));
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(Answer(EndByClass("ClasseQueNinguemTem")).result, Outcome::kWindowNotFound);
  EXPECT_EQ(Answer(EndWindowProgram({"", 0x7fffff}, kCloseWait, kLimit)).result,
            Outcome::kWindowNotFound);
}

// Any client may set any window's class: a root program's window retagged
// by the desktop user's client is not the user's program, and stays.
TEST_F(WindowTest, TheStepNeverEndsARootProgramWhoseWindowWasRetagged) {
  TestWindow rootWindow("ProgramaDoRoot", TestWindow::Behaviour::kIgnoresClose,
                        TestWindow::Options{.asRoot = true});
  testing::Retag(rootWindow.window(), "AtaqueField");
  const WindowStepReport report = Answer(EndByClass("AtaqueField"));
  EXPECT_EQ(report.result, Outcome::kOwnerNotVerified);
  EXPECT_EQ(report.pid, static_cast<ProcessId>(rootWindow.pid()));
  EXPECT_FALSE(rootWindow.WaitForExit(milliseconds(300)).has_value());
  EXPECT_TRUE(Answer(WindowExists(rootWindow.window())));
}

// The server names the process that connected; here it forked and ended,
// and its id went to an unrelated root process (made to take it where the
// kernel lets us choose the next id). Neither is ended. Other programs
// starting meanwhile can take the id first: the set-up is tried again then,
// since a process of the desktop user's own holding it would be a test of
// something else.
TEST_F(WindowTest, TheStepNeverEndsTheProcessThatTookAGoneCreatorsId) {
  for (int attempt = 1;; ++attempt) {
    TestWindow window("MarvexBifurcada", TestWindow::Behaviour::kIgnoresClose,
                      TestWindow::Options{.forkAfterConnect = true});
    ASSERT_NE(window.connectingPid(), window.pid());
    {
      std::ofstream next("/proc/sys/kernel/ns_last_pid");
      next << window.connectingPid() - 1;
    }
    testing::Bystander unrelated;
    if (unrelated.pid() != window.connectingPid()) {
      ASSERT_LT(attempt, 10) << "another program took the gone creator's id every time";
      continue;
    }
    const WindowStepReport report = Answer(EndByClass("MarvexBifurcada"));
    EXPECT_EQ(report.result, Outcome::kOwnerNotVerified);
    EXPECT_EQ(report.pid, static_cast<ProcessId>(window.connectingPid()));
    EXPECT_TRUE(unrelated.Running());
    EXPECT_TRUE(Running(window.pid()));
    EXPECT_TRUE(Answer(WindowExists(window.window())));
    return;
  }
}

// A client holding a server grab stalls every other client: the step ends
// at its limit, and everything it started ends with it.
TEST_F(WindowTest, TheStepEndsAtItsLimitWhenTheServerNeverAnswers) {
  TestWindow window("MarvexAgarrada", TestWindow::Behaviour::kIgnoresClose);
  const auto start = steady_clock::now();
  {
    testing::ServerGrab grab;
    EXPECT_EQ(Answer(EndByClass("MarvexAgarrada", milliseconds(1500))).result, Outcome::kTimeLimit);
  }
  const auto spent = steady_clock::now() - start;
  EXPECT_GE(spent, milliseconds(1500));
  EXPECT_LT(spent, seconds(15));
  EXPECT_FALSE(window.WaitForExit(milliseconds(100)).has_value());
}

// Credentials that are no plain file of a user (a device that never ends,
// a link, root's own file) name no desktop user: nothing runs, at once.
TEST_F(WindowTest, TheStepNeedsTheCredentialsFileOfADesktopUser) {
  TestWindow window("MarvexCredenciais", TestWindow::Behaviour::kIgnoresClose);
  testing::TempDir dir;
  std::filesystem::create_symlink("/dev/zero", dir.path() / "link");
  // A link to a plain file of the desktop user: its folder's owner could
  // point it at another user's file.
  std::filesystem::create_symlink(::getenv("XAUTHORITY"), dir.path() / "userLink");
  std::ofstream(dir.path() / "root") << "x";
  for (const std::string& file : std::vector<std::string>{
           "/dev/zero", (dir.path() / "link").string(), (dir.path() / "root").string(),
           (dir.path() / "none").string(), (dir.path() / "userLink").string()}) {
    ScopedEnv authority("XAUTHORITY", file);
    const auto start = steady_clock::now();
    const std::string failure = Failure(EndByClass("MarvexCredenciais"));
    EXPECT_THAT(failure, StartsWith("O usuário da sessão gráfica não é conhecido (")) << file;
    EXPECT_THAT(failure, HasSubstr(file));
    EXPECT_LT(steady_clock::now() - start, kLimit / 2);
  }
  // Without XAUTHORITY the file is ~/.Xauthority; without either there is none.
  const std::string inHome = dir.str() + "/.Xauthority";
  const std::string neither = "nem XAUTHORITY nem HOME estão definidos";
  const struct {
    std::optional<std::string> xauthority, home;
    std::string detail;
  } unset[] = {
      {std::nullopt, dir.str(), inHome},
      {"", dir.str(), inHome},
      {std::nullopt, std::nullopt, neither},
      {std::nullopt, "", neither},
  };
  for (const auto& u : unset) {
    ScopedEnv authority("XAUTHORITY", u.xauthority);
    ScopedEnv home("HOME", u.home);
    const std::string failure = Failure(EndByClass("MarvexCredenciais"));
    EXPECT_THAT(failure, StartsWith("O usuário da sessão gráfica não é conhecido (")) << u.detail;
    EXPECT_THAT(failure, HasSubstr(u.detail));
  }
  EXPECT_FALSE(window.WaitForExit(milliseconds(100)).has_value());
}

// The step runs as the owner of the credentials file, in the group of that
// account (in the file's group when the account has no entry); never in
// root's group.
TEST_F(WindowTest, TheStepTakesTheGroupOfTheCredentialsOwner) {
  const std::filesystem::path cookie = ::getenv("XAUTHORITY");
  const std::filesystem::path copy = cookie.parent_path() / "Xauthority-copia";
  const struct {
    uid_t uid;
    gid_t gid;
    std::string refusal;  // empty when the step runs
  } owners[] = {
      {testing::DesktopUid(), 0, ""},
      {4242, 4243, ""},
      {4242, 0, "o grupo do usuário 4242 é o do root"},
  };
  for (const auto& o : owners) {
    std::filesystem::copy_file(cookie, copy, std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(::chown(copy.c_str(), o.uid, o.gid), 0);
    TestWindow window("MarvexGrupo", TestWindow::Behaviour::kCloses);
    ScopedEnv authority("XAUTHORITY", copy.string());
    const Result<WindowStepReport> step = EndByClass("MarvexGrupo");
    if (o.refusal.empty())
      EXPECT_EQ(Answer(step).result, Outcome::kClosed) << o.uid << ":" << o.gid;
    else
      EXPECT_EQ(Failure(step), NoDesktopUser(o.refusal)) << o.uid << ":" << o.gid;
  }
  std::filesystem::remove(copy);
}

// A step whose child cannot be confined (here, without the right to make a
// network namespace) fails, saying why, and ends nothing.
TEST_F(WindowTest, AStepThatCannotBeConfinedFailsAndEndsNothing) {
  TestWindow window("MarvexSemConfinar", TestWindow::Behaviour::kIgnoresClose);
  const std::string failure = testing::RunInChild([] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2] = {};
    if (::syscall(SYS_capget, &header, caps) != 0) _exit(1);
    caps[CAP_SYS_ADMIN / 32].effective &= ~(1u << (CAP_SYS_ADMIN % 32));
    caps[CAP_SYS_ADMIN / 32].permitted &= ~(1u << (CAP_SYS_ADMIN % 32));
    if (::syscall(SYS_capset, &header, caps) != 0) _exit(1);
    const Result<WindowStepReport> step = EndByClass("MarvexSemConfinar");
    return step.Ok()
               ? std::string("relatou ") + std::to_string(static_cast<int>(step.Value().result))
               : step.Why();
  });
  EXPECT_EQ(failure, "A etapa da janela não pôde ser executada (unshare(CLONE_NEWNET): " +
                         std::string(std::strerror(EPERM)) + ").");
  EXPECT_FALSE(window.WaitForExit(milliseconds(100)).has_value());
  EXPECT_TRUE(Answer(WindowExists(window.window())));
}

// A server that takes none of the credentials given refuses the connection:
// the step and the calls made here fail, saying so, and nothing is ended.
TEST_F(WindowTest, AServerThatRefusesTheConnectionFailsTheStepAndTheCalls) {
  TestWindow window("MarvexRecusada", TestWindow::Behaviour::kIgnoresClose);
  testing::TempDir dir;
  const std::filesystem::path wrong = dir.path() / "Xauthority";
  std::ofstream(wrong) << "credenciais que o servidor não conhece";
  ASSERT_EQ(::chown(wrong.c_str(), testing::DesktopUid(), testing::DesktopGid()), 0);
  ScopedEnv authority("XAUTHORITY", wrong.string());
  const std::string refused = "O servidor X \"" + display->name() + "\" recusou a conexão";
  EXPECT_EQ(Failure(EndByClass("MarvexRecusada")), refused + ": nenhum processo foi finalizado.");
  EXPECT_EQ(FindTopLevelWindow("MarvexRecusada").Why(), refused + ".");
  EXPECT_FALSE(window.WaitForExit(milliseconds(100)).has_value());
}

// A display through the network cannot be verified: it is refused before
// anything is sent, however it is written.
TEST_F(WindowTest, TheStepRefusesADisplayThroughTheNetwork) {
  TestWindow window("MarvexRede", TestWindow::Behaviour::kIgnoresClose);
  const std::string number = display->name().substr(1);
  for (const std::string& name : std::vector<std::string>{
           display->networkName(), "localhost" + display->name(), "tcp/localhost" + display->name(),
           display->name() + "x", "x" + number, display->name() + ".", display->name() + ".x",
           ":-1"}) {
    ScopedEnv remote("DISPLAY", name);
    EXPECT_EQ(Failure(EndByClass("MarvexRede")), NotVerified(name, "não é um servidor local"))
        << name;
    EXPECT_EQ(FindTopLevelWindow("MarvexRede").Why(),
              "O servidor X \"" + name + "\" não pôde ser verificado (não é um servidor local).");
  }
  // The screen may follow the number.
  ScopedEnv screen("DISPLAY", "unix" + display->name() + ".0");
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexRede")), window.window());
  // Display 0 is as local as any other (whether a server holds it or not).
  ScopedEnv zero("DISPLAY", ":0");
  EXPECT_NE(EndByClass("MarvexRede").Why(), NotVerified(":0", "não é um servidor local"));
}

// The server goes away while a close waits for a window that ignores it.
TEST(WindowServerGoneTest, ABrokenConnectionFailsTheCallAndTheProgramGoesOn) {
  XvfbDisplay server;
  TestWindow window("MarvexSemServidor", TestWindow::Behaviour::kIgnoresClose);
  std::thread killer([&] {
    if (window.AwaitCloseRequest(seconds(30))) server.Kill();
  });
  const auto start = steady_clock::now();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(CloseWindow(window.window(), seconds(30)).Why(),
            "A conexão com o servidor X \"" + server.name() + "\" foi perdida.");
  killer.join();
  // The call reports the loss; Xlib prints no line of its own.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_LT(steady_clock::now() - start, seconds(15)) << "the wait did not end with it";
  // The next call opens a connection of its own, and there is no server now.
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexSemServidor")), 0u);
  EXPECT_FALSE(Answer(WindowExists(window.window())));
}

// The connection is kept only when the process that took it is the one that
// was verified: here the socket file leads to the server through a verified
// process, but Xlib takes the display's abstract name, held by another.
TEST_F(WindowTest, AConnectionTakenByAnotherProcessThanTheVerifiedOneIsNotUsed) {
  TestWindow window("MarvexDesvio", TestWindow::Behaviour::kIgnoresClose);
  const std::string server = "/tmp/.X11-unix/X" + display->name().substr(1);
  const std::string other = ":" + std::to_string(testing::FreeDisplayNumber());
  testing::Relay file(std::stoi(other.substr(1)), testing::FakeServer::Where::kSocketFile, server);
  ScopedEnv relayed("DISPLAY", other);
  {
    testing::Relay abstract(std::stoi(other.substr(1)), testing::FakeServer::Where::kAbstractName,
                            server);
    const auto descriptors = [] {
      return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                           std::filesystem::directory_iterator());
    };
    const auto before = descriptors();
    EXPECT_EQ(FindTopLevelWindow("MarvexDesvio").Why(),
              "O servidor X \"" + other +
                  "\" não pôde ser verificado (outro processo atendeu a conexão).");
    EXPECT_EQ(descriptors(), before) << "the refused connection was left open";
  }
  // Through the socket file alone the connection is the verified one.
  EXPECT_EQ(Answer(FindTopLevelWindow("MarvexDesvio")), window.window());
}

// Another user listens where the display's server would while no server
// holds the display: the credentials never reach it, in the step or in a
// call made in this process.
TEST(WindowFakeServerTest, AFakeServerOfAnotherUserIsNeverSentAByte) {
  testing::TempDir dir;
  const auto cookie = dir.path() / "Xauthority";
  std::ofstream(cookie) << "credenciais";
  // The desktop user is "daemon" here; the fake runs as somebody else.
  ASSERT_EQ(::chown(cookie.c_str(), 1, 1), 0);
  ScopedEnv authority("XAUTHORITY", cookie.string());
  using Where = testing::FakeServer::Where;
  const std::string fakeUid = std::to_string(testing::DesktopUid());
  const struct {
    Where where;
    std::string before, after;  // the reason the step gives, around the socket file's name
  } cases[] = {
      {Where::kAbstractName, "nenhum servidor atende em ", ""},
      {Where::kSocketFile, "", " pertence ao usuário " + fakeUid},
      // The file is root's, but the process that listens on it is not.
      {Where::kRootSocketFile, "o servidor em ", " é do usuário " + fakeUid},
  };
  for (const auto& c : cases) {
    const int number = testing::FreeDisplayNumber();
    const std::string file = "/tmp/.X11-unix/X" + std::to_string(number);
    testing::FakeServer fake(number, testing::DesktopUid(), c.where);
    ScopedEnv display("DISPLAY", ":" + std::to_string(number));
    EXPECT_EQ(Failure(EndByClass("QualquerClasse")),
              NotVerified(":" + std::to_string(number), c.before + file + c.after));
    const Result<WindowHandle> found = FindTopLevelWindow("QualquerClasse");
    if (c.where == Where::kAbstractName)
      EXPECT_EQ(Answer(found), 0u);
    else
      EXPECT_EQ(found.Why(), "O servidor X \":" + std::to_string(number) +
                                 "\" não pôde ser verificado (" + c.before + file + c.after + ").");
    EXPECT_EQ(fake.BytesReceived(), 0u) << file;
  }
}

// Without the X-Resource extension the server names no process: a window
// has no known owner, and the step ends nothing.
TEST(WindowWithoutXResTest, NoExtensionMeansNoKnownOwner) {
  XvfbDisplay server(/*tcp=*/false, /*xres=*/false);
  TestWindow window("MarvexSemXRes", TestWindow::Behaviour::kIgnoresClose);
  EXPECT_EQ(Answer(WindowProcess(window.window())), 0u);
  EXPECT_EQ(Answer(EndByClass("MarvexSemXRes")).result, Outcome::kOwnerUnknown);
  EXPECT_TRUE(Answer(WindowExists(window.window())));
}

TEST(WindowWithoutDisplayTest, NoDisplayMeansNoWindows) {
  ScopedEnv noDisplay("DISPLAY", std::nullopt);
  EXPECT_EQ(Answer(FindTopLevelWindow("QualquerClasse")), 0u);
  EXPECT_FALSE(Answer(WindowExists(0x400001)));
  EXPECT_EQ(Answer(WindowProcess(0x400001)), 0u);
  EXPECT_TRUE(Answer(CloseWindow(0x400001, milliseconds(5000))));
  EXPECT_EQ(Answer(EndByClass("QualquerClasse")).result, Outcome::kNoDisplay);
}

}  // namespace
}  // namespace marvex::platform
