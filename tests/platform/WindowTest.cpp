#include "platform/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/Exception.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/X11Session.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using testing::Raises;
using testing::ScopedEnv;
using testing::TestWindow;
using testing::XvfbDisplay;

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(/*tcp=*/true); }
  static void TearDownTestSuite() { display.reset(); }
  static std::unique_ptr<XvfbDisplay> display;
};
std::unique_ptr<XvfbDisplay> WindowTest::display;

TEST_F(WindowTest, FindsTheWindowByEitherClassTextIgnoringCase) {
  TestWindow other("OutroPrograma", TestWindow::Behaviour::kCloses);
  TestWindow window("MarvexJanelaTeste", TestWindow::Behaviour::kCloses);
  EXPECT_EQ(FindTopLevelWindow("MarvexJanelaTeste"), window.window());
  EXPECT_EQ(FindTopLevelWindow("marvexjanelateste"), window.window());
  EXPECT_EQ(FindTopLevelWindow("OutroPrograma"), other.window());
  EXPECT_EQ(FindTopLevelWindow("ClasseQueNinguemTem"), 0u);
  EXPECT_TRUE(WindowExists(window.window()));
}

// A process of the test's own that a window may name as its owner.
class Bystander {
 public:
  Bystander() {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("sleep", "sleep", "1000", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Bystander() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

TEST_F(WindowTest, TheOwnerIsTheClientAsTheServerKnowsItNeverAsTheWindowClaims) {
  Bystander bystander;
  TestWindow liar("MarvexMentirosa", TestWindow::Behaviour::kIgnoresClose,
                  TestWindow::Options::ClaimingPid(bystander.pid()));
  EXPECT_EQ(WindowProcess(liar.window()), static_cast<ProcessId>(liar.pid()));

  // Through the network the server knows no process: there is no owner.
  TestWindow remote("MarvexPelaRede", TestWindow::Behaviour::kIgnoresClose,
                    TestWindow::Options::OnDisplay(display->networkName()));
  EXPECT_EQ(WindowProcess(remote.window()), 0u);
  // A window that says it comes from another machine is spared.
  TestWindow forwarded("MarvexRemota", TestWindow::Behaviour::kIgnoresClose,
                       TestWindow::Options::FromMachine("outra-maquina"));
  EXPECT_EQ(WindowProcess(forwarded.window()), 0u);
  EXPECT_EQ(WindowProcess(0), 0u);
}

TEST_F(WindowTest, AWindowThatTakesTheRequestClosesWithinTheWait) {
  TestWindow window("MarvexFecha", TestWindow::Behaviour::kCloses);
  const auto start = steady_clock::now();
  EXPECT_TRUE(CloseWindow(window.window(), milliseconds(5000)));
  EXPECT_LT(steady_clock::now() - start, seconds(4));
  EXPECT_FALSE(WindowExists(window.window()));
  const auto status = window.WaitForExit(seconds(5));
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST_F(WindowTest, AWindowThatTakesNoRequestIsNotWaitedFor) {
  TestWindow window("MarvexSemPedido", TestWindow::Behaviour::kTakesNoRequest);
  const auto start = steady_clock::now();
  EXPECT_FALSE(CloseWindow(window.window(), milliseconds(5000)));
  EXPECT_LT(steady_clock::now() - start, seconds(1));
  EXPECT_TRUE(WindowExists(window.window()));
}

TEST_F(WindowTest, AWindowThatIgnoresTheRequestIsGivenTheWholeWait) {
  TestWindow window("MarvexTeimosa", TestWindow::Behaviour::kIgnoresClose);
  const auto start = steady_clock::now();
  EXPECT_FALSE(CloseWindow(window.window(), milliseconds(700)));
  EXPECT_GE(steady_clock::now() - start, milliseconds(700));
  EXPECT_TRUE(WindowExists(window.window()));
}

// The server goes away while a close waits for a window that ignores it.
TEST(WindowServerGoneTest, ABrokenConnectionFailsTheCallAndTheProgramGoesOn) {
  XvfbDisplay server;
  TestWindow window("MarvexSemServidor", TestWindow::Behaviour::kIgnoresClose);
  std::thread killer([&] {
    if (window.AwaitCloseRequest(seconds(30))) server.Kill();
  });
  const auto start = steady_clock::now();
  EXPECT_THAT(
      [&] { CloseWindow(window.window(), milliseconds(5000)); },
      Raises<Exception>("A conexão com o servidor X \"" + server.name() + "\" foi perdida."));
  killer.join();
  EXPECT_LT(steady_clock::now() - start, milliseconds(4500)) << "the wait did not end with it";
  // The next call opens a connection of its own, and there is no server now.
  EXPECT_EQ(FindTopLevelWindow("MarvexSemServidor"), 0u);
  EXPECT_FALSE(WindowExists(window.window()));
}

TEST(WindowWithoutDisplayTest, NoDisplayMeansNoWindows) {
  ScopedEnv noDisplay("DISPLAY", std::nullopt);
  EXPECT_EQ(FindTopLevelWindow("QualquerClasse"), 0u);
  EXPECT_FALSE(WindowExists(0x400001));
  EXPECT_EQ(WindowProcess(0x400001), 0u);
  EXPECT_TRUE(CloseWindow(0x400001, milliseconds(5000)));
}

}  // namespace
}  // namespace marvex::platform
