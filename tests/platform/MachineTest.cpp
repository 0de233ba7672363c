/*
 * Checks the machine queries against the system's own answers: the computer name against the
 * nodename from uname, and the user name against the password entry of the effective user id. The
 * temp folder comes from TMPDIR with trailing slashes dropped, falling back to /tmp when TMPDIR is
 * unset or names no folder. An unset environment variable reads as an empty string.
 */
#include "platform/Machine.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

// The names are the ones the system gives through its other doors.
TEST(Machine, NamesAreTheSystemsOwn) {
  utsname sistema{};
  ASSERT_EQ(::uname(&sistema), 0);
  EXPECT_EQ(ComputerName(), sistema.nodename);
  EXPECT_FALSE(ComputerName().empty());

  const passwd* conta = ::getpwuid(::geteuid());
  ASSERT_NE(conta, nullptr);
  EXPECT_EQ(UserName(), conta->pw_name);
}

TEST(Machine, TempFolderIsTmpdirWithoutTrailingSeparatorsElseTmp) {
  testing::TempDir dir;
  const std::string pasta = dir.str();
  const std::string arquivo = pasta + "/arquivo";
  // Writes a regular file, so that one case points TMPDIR at a path that exists but is no folder.
  std::ofstream(arquivo) << "x";
  const struct {
    std::optional<std::string> tmpdir;
    std::string esperado;
  } casos[] = {
      {pasta, pasta},
      {pasta + "/", pasta},
      {pasta + "//", pasta},
      {"/", "/"},
      {"//", "/"},
      {arquivo, "/tmp"},  // names no folder
      {pasta + "/falta", "/tmp"},
      {std::nullopt, "/tmp"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tmpdir.value_or("(unset)"));
    // A nullopt value leaves TMPDIR unset for the case, which the table expects to give /tmp.
    const testing::ScopedEnv tmpdir("TMPDIR", caso.tmpdir);
    EXPECT_EQ(TempFolder(), caso.esperado);
  }
}

TEST(Machine, EnvironmentVariableIsEmptyWhenUnset) {
  const testing::ScopedEnv definida("MARVEX_TEST_VARIAVEL", "valor 1");
  EXPECT_EQ(EnvironmentVariable("MARVEX_TEST_VARIAVEL"), "valor 1");
  const testing::ScopedEnv ausente("MARVEX_TEST_AUSENTE", std::nullopt);
  EXPECT_EQ(EnvironmentVariable("MARVEX_TEST_AUSENTE"), "");
}

}  // namespace
}  // namespace marvex::platform
