#include "support/ChildRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace marvex::testing {

std::string RunThisTestIn(const std::string& launcher) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  const std::string command = launcher + " '" + program + "' '" + filter + "' 2>&1";
  FILE* output = ::popen(command.c_str(), "r");
  EXPECT_NE(output, nullptr) << command;
  if (output == nullptr) return {};
  std::string text;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, output)) text.append(buffer, n);
  const int status = ::pclose(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  EXPECT_THAT(text, ::testing::HasSubstr("[  PASSED  ] 1 test.")) << text;
  return text;
}

}  // namespace marvex::testing
