#include "platform/Window.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>

#include "support/ScopedEnv.h"
#include "support/X11Session.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using testing::ScopedEnv;
using testing::TestWindow;
using testing::XvfbDisplay;

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(); }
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

TEST_F(WindowTest, TheOwnerIsTheProcessOnThisMachineOnly) {
  TestWindow local("MarvexLocal", TestWindow::Behaviour::kIgnoresClose);
  EXPECT_EQ(WindowProcess(local.window()), static_cast<ProcessId>(local.pid()));
  // A process id written by a program on another machine names no process here.
  TestWindow remote("MarvexRemota", TestWindow::Behaviour::kIgnoresClose, "outra-maquina");
  EXPECT_EQ(WindowProcess(remote.window()), 0u);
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

TEST(WindowWithoutDisplayTest, NoDisplayMeansNoWindows) {
  ScopedEnv noDisplay("DISPLAY", std::nullopt);
  EXPECT_EQ(FindTopLevelWindow("QualquerClasse"), 0u);
  EXPECT_FALSE(WindowExists(0x400001));
  EXPECT_EQ(WindowProcess(0x400001), 0u);
  EXPECT_TRUE(CloseWindow(0x400001, milliseconds(5000)));
}

}  // namespace
}  // namespace marvex::platform
