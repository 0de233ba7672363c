#pragma once
// What the factory's tests share: a program folder of their own on a fixed
// afternoon, optionally a working folder as the current folder, and the
// message of a refusal.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/DateTime.h"
#include "platform/Exception.h"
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

// The message of the exception that `pChamada` raises; unless `pBase` is
// false it must be the base class itself, as the factory's callers catch it.
inline std::string Erro(const std::function<void()>& pChamada, bool pBase = true) {
  try {
    pChamada();
  } catch (const Exception& e) {
    if (pBase) {
      EXPECT_EQ(typeid(e), typeid(Exception)) << e.what();
    }
    return e.what();
  }
  ADD_FAILURE() << "nothing was raised";
  return {};
}

}  // namespace marvex::testing
