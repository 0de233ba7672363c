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

// The switch is an integer of 32 bits, non-zero on: the last values that
// pass and the first that do not, on both sides. A value that is no such
// integer gives the default, off, and the log says so once per process
// however often the switch is read; a usable one says nothing.
TEST_F(GerarTraceTest, AValueThatIsNoIntegerIsOffAndSaidOnce) {
  testing::FakeModule modulo(fora.path(), "app");
  const fs::path local = dir.path() / "MiddlewareLocal.ini";
  const std::string naoInteiro = "não é um número inteiro";
  const std::string fora32 = "fora da faixa de um número inteiro de 32 bits";
  const struct {
    const char* valor;
    bool esperado;
    std::string motivo;  // empty: used as written, nothing said
  } casos[] = {
      {"2147483647", true, ""},  {"2147483648", false, fora32},
      {"-2147483648", true, ""}, {"-2147483649", false, fora32},
      {"0xFFFFFFFF", true, ""},  {"0x100000000", false, naoInteiro},
      {"0", false, ""},          {"true", false, naoInteiro},
      {"", false, naoInteiro},   {"1 ; ligado", false, naoInteiro},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor);
    testing::WriteFile(local, std::string("[Middleware]\ngerar_trace=") + caso.valor + "\n");
    const std::string antes = testing::AllLogs(fora.path());
    EXPECT_EQ(GetGerarTrace(), caso.esperado);
    EXPECT_EQ(GetGerarTrace(), caso.esperado);
    const std::string dito = testing::AllLogs(fora.path()).substr(antes.size());
    if (caso.motivo.empty()) {
      EXPECT_EQ(dito, "");
    } else {
      const std::string entrada = "Valor não usado como escrito em \"" + local.string() +
                                  "\": [Middleware] gerar_trace=\"" + caso.valor + "\" (" +
                                  caso.motivo + "); usado: 0 (desligado), o padrão.\r\n";
      EXPECT_EQ(testing::Occurrences(dito, entrada), 1u) << dito;
      EXPECT_EQ(testing::Occurrences(dito, "Valor não usado"), 1u)
          << dito;  // one entry for two reads
    }
  }
}

// A Middleware.ini that cannot be used gives the default, off, saying why
// once per process, and never the line not understood (the middleware's own
// file may hold its secrets); MiddlewareLocal.ini is not read in its place.
TEST_F(GerarTraceTest, AMiddlewareFileThatCannotBeUsedIsOffAndSaidOnce) {
  testing::FakeModule modulo(fora.path(), "app");
  const fs::path middleware = dir.path() / "Middleware.ini";
  testing::WriteFile(dir.path() / "MiddlewareLocal.ini", "[Middleware]\ngerar_trace=1\n");
  testing::WriteFile(middleware, "[GuardaLocal]\ngerar_trace=1\nsenha s3gr3d0\n");
  EXPECT_FALSE(GetGerarTrace());
  EXPECT_FALSE(GetGerarTrace());
  fs::remove(middleware);
  fs::create_directory(middleware);
  EXPECT_FALSE(GetGerarTrace());
  const std::string log = testing::AllLogs(fora.path());
  const std::string arquivo = "Arquivo de configurações \"" + middleware.string() + "\" ";
  const std::string fim =
      ". Nenhum valor dele é usado: [GuardaLocal] gerar_trace é 0 (desligado), o padrão.";
  EXPECT_EQ(testing::Occurrences(log, arquivo +
                                          "não entendido por inteiro: linha 3 (não é comentário, "
                                          "cabeçalho de seção nem chave=valor)" +
                                          fim),
            1u)
      << log;
  EXPECT_EQ(testing::Occurrences(log, arquivo + "não pôde ser lido: Is a directory" + fim), 1u)
      << log;
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos) << log;
}

}  // namespace
}  // namespace marvex
