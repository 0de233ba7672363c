#pragma once
// What the factory's tests share: a program folder of their own on a fixed
// afternoon, and optionally a working folder as the current folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/DateTime.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

namespace marvex::testing {

// A program folder (the running module is <exe>/Kelvor.exe) and a fixed
// afternoon, 11 December 2026 at 14:05:09.
class FabricaTest : public ::testing::Test {
 protected:
  TempDir exe;
  FakeModule module{exe.path(), "Kelvor.exe"};
  FakeClock clock{EncodeDateTime(2026, 12, 11, 14, 5, 9)};
};

// FabricaTest with a working folder apart from the program folder as the
// current folder (where the settings files are read), restored afterwards.
class FabricaComPastaTest : public FabricaTest {
 protected:
  FabricaComPastaTest() : anterior_(std::filesystem::current_path()) {
    std::filesystem::current_path(cwd.path());
  }
  ~FabricaComPastaTest() override { std::filesystem::current_path(anterior_); }

  TempDir cwd;

 private:
  std::filesystem::path anterior_;
};

}  // namespace marvex::testing
