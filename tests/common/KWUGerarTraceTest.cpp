#include "common/KWUGerarTrace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ScopedUmask;
using testing::TempDir;

// Runs the test inside a fresh folder and puts the working folder back.
class GerarTraceTest : public ::testing::Test {
 protected:
  GerarTraceTest() : anterior_(fs::current_path()) { fs::current_path(dir.path()); }
  ~GerarTraceTest() override { fs::current_path(anterior_); }

  TempDir dir;
  TempDir fora;

 private:
  fs::path anterior_;
};

TEST_F(GerarTraceTest, AMissingLocalFileIsWrittenWholeForAllToRead) {
  {
    ScopedUmask mascara(0000);
    EXPECT_FALSE(GetGerarTrace());
  }
  const fs::path local = dir.path() / "MiddlewareLocal.ini";
  EXPECT_EQ(ReadFile(local), "[Middleware]\r\ngerar_trace=0\r\n");
  EXPECT_EQ(fs::status(local).permissions(), fs::perms(0644));
}

TEST_F(GerarTraceTest, ADanglingLinkAtTheNameIsReplacedNotWrittenThrough) {
  const fs::path local = dir.path() / "MiddlewareLocal.ini";
  const fs::path alvo = fora.path() / "criado-pelo-servico";
  fs::create_symlink(alvo, local);
  EXPECT_FALSE(GetGerarTrace());
  EXPECT_FALSE(fs::exists(alvo));
  EXPECT_FALSE(fs::is_symlink(local));
  EXPECT_EQ(ReadFile(local), "[Middleware]\r\ngerar_trace=0\r\n");
}

}  // namespace
}  // namespace marvex
