#include "common/KWUGerarTrace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// Middleware.ini, when present, alone decides by its section GuardaLocal;
// else MiddlewareLocal.ini by its section Middleware. Each file holds both
// sections with opposite values, so that the wrong file or section shows.
TEST_F(GerarTraceTest, TheSwitchComesFromTheFirstFileThereAndItsOwnSection) {
  const char* ligado = "[GuardaLocal]\r\ngerar_trace=1\r\n[Middleware]\r\ngerar_trace=0\r\n";
  const char* desligado = "[GuardaLocal]\r\ngerar_trace=0\r\n[Middleware]\r\ngerar_trace=1\r\n";
  const struct {
    const char* middleware;  // nullptr: no such file
    const char* local;
    bool esperado;
  } casos[] = {
      {ligado, desligado, true},
      {desligado, ligado, false},
      {"[Middleware]\r\ngerar_trace=1\r\n", ligado, false},  // no key: the default
      {nullptr, desligado, true},
      {nullptr, ligado, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.middleware ? caso.middleware : "-") + " | " + caso.local);
    TempDir pasta;
    fs::current_path(pasta.path());
    if (caso.middleware) testing::WriteFile(pasta.path() / "Middleware.ini", caso.middleware);
    testing::WriteFile(pasta.path() / "MiddlewareLocal.ini", caso.local);
    EXPECT_EQ(GetGerarTrace(), caso.esperado);
    EXPECT_EQ(ReadFile(pasta.path() / "MiddlewareLocal.ini"), caso.local);  // never rewritten
    fs::current_path(dir.path());
  }
}

}  // namespace
}  // namespace marvex
