#include "platform/Service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/Exception.h"
#include "platform/Registry.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using testing::Raises;

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("KELVOR_SYSTEMD_DIR", units.str().c_str(), 1); }
  void TearDown() override { unsetenv("KELVOR_SYSTEMD_DIR"); }

  std::string Unit() const { return testing::ReadFile(units.path() / "svcTest.service"); }

  testing::TempDir units;
  testing::FakeModule module{"/opt/kelvor dir", "svc"};
};

TEST_F(ServiceTest, InstallWritesTheUnitWithEventsInOrderAndUninstallRemovesIt) {
  Service service("svcTest");
  service.DisplayName = "Stored";
  std::vector<std::string> events;
  service.BeforeInstall = [&](Service& s) {
    events.push_back("before");
    s.DisplayName = "Monitor de Serviços";
  };
  service.AfterInstall = [&](Service&) {
    events.push_back("after:" + std::to_string(fs::exists(units.path() / "svcTest.service")));
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunServiceApplication(service, {"-install", "/Silent"}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after:1"}));
  EXPECT_EQ(Unit(),
            "[Unit]\nDescription=Monitor de Serviços\n"
            "After=network-online.target\nWants=network-online.target\n\n"
            "[Service]\nType=simple\nExecStart=\"/opt/kelvor dir/svc\"\n"
            "WorkingDirectory=/opt/kelvor dir\nRestart=on-failure\n\n"
            "[Install]\nWantedBy=multi-user.target\n");

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunServiceApplication(service, {"/UNINSTALL"}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Serviço desinstalado com sucesso.\n");
  EXPECT_FALSE(fs::exists(units.path() / "svcTest.service"));

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunServiceApplication(service, {"/UNINSTALL"}), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Falha ao desinstalar"),
            std::string::npos);
}

TEST_F(ServiceTest, RegistryKeyOfAServiceOpensOnlyWhenInstalled) {
  Registry reg(kKeyReadWrite);
  const std::string key = "\\SYSTEM\\CurrentControlSet\\Services\\svcTest";
  EXPECT_FALSE(reg.OpenKey(key, false));
  testing::WriteFile(units.path() / "svcTest.service",
                     "[Unit]\nDescription=Old\nAfter=network.target\n\n[Service]\nType=simple\n");
  EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Other", false));
  EXPECT_FALSE(reg.OpenKey(key + "\\Sub", false));
  ASSERT_TRUE(reg.OpenKey("system\\currentcontrolset\\services\\svcTest", false));
  reg.WriteString("Description", "Monitor de Serviços Kelvor");
  EXPECT_EQ(Unit(),
            "[Unit]\nDescription=Monitor de Serviços Kelvor\nAfter=network.target\n\n"
            "[Service]\nType=simple\n");
  EXPECT_THAT([&] { reg.WriteString("ImagePath", "x"); }, Raises<Exception>());
  reg.CloseKey();
  EXPECT_THAT([&] { reg.WriteString("Description", "x"); }, Raises<Exception>());

  Registry readOnly(0x20019);
  ASSERT_TRUE(readOnly.OpenKey(key, false));
  EXPECT_THAT([&] { readOnly.WriteString("Description", "x"); }, Raises<Exception>());
}

// What systemd reads back from such lines was checked with systemd-analyze:
// "%" doubled everywhere; inside Environment= quotes and backslashes escaped,
// "$" and "'" as they stand, control characters as C escapes.
TEST_F(ServiceTest, InteractiveUnitCarriesTheInstallingDisplayAndIsRewrittenWhole) {
  struct Case {
    bool interactive;
    std::optional<std::string> display, xauthority;
    std::string environment;
  } cases[] = {
      {true, std::nullopt, std::nullopt, ""},
      {true, ":0", std::nullopt, "Environment=\"DISPLAY=:0\"\n"},
      {true, ":1", "/home/ana/.Xauthority",
       "Environment=\"DISPLAY=:1\"\nEnvironment=\"XAUTHORITY=/home/ana/.Xauthority\"\n"},
      {true, "", "/home/ana/.Xauthority", ""},
      {true, std::nullopt, "/home/ana/.Xauthority", ""},
      {false, ":0", "/home/ana/.Xauthority", ""},
      {true, "host:0.0", "/home/a b/100% \"q\"\\x$HOME'\n",
       "Environment=\"DISPLAY=host:0.0\"\n"
       "Environment=\"XAUTHORITY=/home/a b/100%% \\\"q\\\"\\\\x$HOME'\\x0a\"\n"},
  };
  testing::FakeModule percent{"/srv/100% up", "svc"};
  for (const Case& c : cases) {
    testing::ScopedEnv display("DISPLAY", c.display);
    testing::ScopedEnv xauthority("XAUTHORITY", c.xauthority);
    testing::WriteFile(units.path() / "svcTest.service",
                       "[Unit]\nDescription=Old\n\n[Service]\nUser=nobody\n");
    Service service("svcTest");
    service.DisplayName = "Monitor 100%";
    service.Interactive = c.interactive;
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL", "/SILENT"}), 0);
    EXPECT_EQ(Unit(),
              "[Unit]\nDescription=Monitor 100%%\n"
              "After=network-online.target\nWants=network-online.target\n\n"
              "[Service]\nType=simple\nExecStart=\"/srv/100%% up/svc\"\n"
              "WorkingDirectory=/srv/100%% up\nRestart=on-failure\n" +
                  c.environment + "\n[Install]\nWantedBy=multi-user.target\n")
        << c.display.value_or("(no DISPLAY)") << " " << c.xauthority.value_or("(no XAUTHORITY)");
  }
}

TEST_F(ServiceTest, InstallRefusesAnExecutablePathSystemdCannotRun) {
  for (const char* folder : {"/opt/it's", "/opt/a\"b", "/opt/a\\b", "/opt/a\nb"}) {
    testing::FakeModule module{folder, "svc"};
    Service service("svcTest");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL"}), 1) << folder;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Falha ao instalar o serviço: o systemd não aceita o caminho " + std::string(folder) +
                  "/svc (aspas, apóstrofo, barra invertida ou caractere de controle)\n");
    EXPECT_FALSE(fs::exists(units.path() / "svcTest.service")) << folder;
  }
}

}  // namespace
}  // namespace marvex::platform
