#include "common/MarvexSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempDir.h"

namespace marvex {
namespace {

TEST(MarvexSettings, BesideTheExecutableUnlessTheEnvironmentNamesAnother) {
  testing::TempDir dir;
  testing::FakeModule module(dir.path(), "app");
  unsetenv("MARVEX_CONFIG");
  EXPECT_EQ(MarvexSettingsFileName(), dir.str() + "/marvex.ini");
  EXPECT_FALSE(ReadMarvexSetting("Chaves", "0"));
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "padrao");

  testing::WriteFile(dir.path() / "marvex.ini", "[Middleware]\nusuario=local\n");
  EXPECT_EQ(ReadMarvexSetting("middleware", "USUARIO"), "local");

  testing::WriteFile(dir.path() / "other.ini", "[Middleware]\nusuario=outro\nsenha=\n");
  setenv("MARVEX_CONFIG", (dir.path() / "other.ini").c_str(), 1);
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "outro");
  EXPECT_EQ(ReadMarvexSetting("Middleware", "senha", "padrao"), "");  // present but empty
  unsetenv("MARVEX_CONFIG");
}

}  // namespace
}  // namespace marvex
