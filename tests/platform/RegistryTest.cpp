#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Exception.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void Unit(const std::string& text) { std::ofstream(unit_, std::ios::binary) << text; }
  std::string Unit() const {
    std::stringstream text;
    text << std::ifstream(unit_, std::ios::binary).rdbuf();
    return text.str();
  }

  testing::TempDir units_;
  testing::ScopedEnv folder_{"KELVOR_SYSTEMD_DIR", units_.str()};
  std::string unit_ = units_.str() + "/svcTest.service";
};

// The service's key opens in any case of letters, with or without the
// leading and a trailing separator; a key above it, beside it or below it
// does not.
TEST_F(RegistryTest, OnlyTheKeyOfAnInstalledServiceOpens) {
  Unit("[Unit]\nDescription=Old\n");
  const struct {
    const char* key;
    bool opens;
  } cases[] = {
      {"\\SYSTEM\\CurrentControlSet\\Services\\svcTest", true},
      {"SYSTEM\\CurrentControlSet\\Services\\svcTest", true},
      {"\\system\\currentcontrolset\\services\\svcTest", true},
      {"\\SYSTEM\\CurrentControlSet\\Services\\svcTest\\", true},
      {"/SYSTEM/CurrentControlSet/Services/svcTest", true},
      {"\\SYSTEM\\CurrentControlSet\\Services\\svcTest\\Sub", false},
      {"\\SYSTEM\\CurrentControlSet\\Services\\", false},
      {"\\SYSTEM\\CurrentControlSet\\Servicesx\\svcTest", false},
      {"\\SYSTEM\\CurrentControlSet\\Services\\other", false},
  };
  for (const auto& c : cases) {
    Registry reg(kKeyReadWrite);
    EXPECT_EQ(reg.OpenKey(c.key, false), c.opens) << c.key;
  }
  // A key that does not open closes the one open before it.
  Registry reg(kKeyReadWrite);
  ASSERT_TRUE(reg.OpenKey("\\SYSTEM\\CurrentControlSet\\Services\\svcTest", false));
  EXPECT_FALSE(reg.OpenKey("\\SYSTEM\\CurrentControlSet\\Services\\other", false));
  EXPECT_THROW(reg.WriteString("Description", "x"), Exception);
  EXPECT_EQ(Unit(), "[Unit]\nDescription=Old\n");

  Registry other(kKeyReadWrite);
  other.RootKey = 0x80000001;  // HKEY_CURRENT_USER
  EXPECT_FALSE(other.OpenKey("\\SYSTEM\\CurrentControlSet\\Services\\svcTest", false));
}

// The description is the one Description= line of [Unit], wherever [Unit]
// is and whatever else it holds; other sections are left as they are.
TEST_F(RegistryTest, TheDescriptionIsTheOneDescriptionLineOfTheUnitSection) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"[Unit]\nAfter=x\n", "[Unit]\nAfter=x\nDescription=Novo\n"},
      {"[Unit]\nAfter=x\n\n[Service]\nType=simple\n",
       "[Unit]\nAfter=x\n\nDescription=Novo\n[Service]\nType=simple\n"},
      {"[Unit]\nDescription=Velha Description=x\nAfter=y\n", "[Unit]\nDescription=Novo\nAfter=y\n"},
      {"[Unit]\nDescription=A\nWants=z\nDescription=B\n", "[Unit]\nDescription=Novo\nWants=z\n"},
      {"[Service]\nType=simple\n", "[Unit]\nDescription=Novo\n\n[Service]\nType=simple\n"},
      {"[Service]\nDescription=S\n[Unit]\nAfter=x\n",
       "[Service]\nDescription=S\n[Unit]\nAfter=x\nDescription=Novo\n"},
  };
  for (const auto& c : cases) {
    Unit(c.before);
    Registry reg(kKeyReadWrite);
    ASSERT_TRUE(reg.OpenKey("\\SYSTEM\\CurrentControlSet\\Services\\svcTest", false));
    reg.WriteString("Description", "Novo");
    EXPECT_EQ(Unit(), c.after) << c.before;
  }
}

}  // namespace
}  // namespace marvex::platform
