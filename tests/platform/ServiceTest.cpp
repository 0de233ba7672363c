#include "platform/Service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Exception.h"
#include "platform/Registry.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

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
            "[Unit]\nDescription=Monitor de Serviços\n\n"
            "[Service]\nType=simple\nExecStart=\"/opt/kelvor dir/svc\"\n\n"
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
  EXPECT_THROW(reg.WriteString("ImagePath", "x"), Exception);
  reg.CloseKey();
  EXPECT_THROW(reg.WriteString("Description", "x"), Exception);

  Registry readOnly(0x20019);
  ASSERT_TRUE(readOnly.OpenKey(key, false));
  EXPECT_THROW(readOnly.WriteString("Description", "x"), Exception);
}

}  // namespace
}  // namespace marvex::platform
