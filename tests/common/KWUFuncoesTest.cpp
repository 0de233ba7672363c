#include "common/KWUFuncoes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/Raises.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using testing::FakeClock;
using testing::FakeModule;
using testing::Raises;
using testing::ReadFile;
using testing::ScopedUmask;
using testing::TempDir;

class LogTest : public ::testing::Test {
 protected:
  TempDir dir;
  FakeModule module{dir.path(), "srKelvorServiceMonitor.exe"};
  FakeClock clock{EncodeDateTime(2026, 12, 11, 14, 5, 9)};

  fs::path LogFile(const char* day = "11") const {
    return dir.path() / "Logs" / "2026" / "12" / day / "srKelvorServiceMonitor.log";
  }
};

TEST_F(LogTest, EntryIsEmptyLineDateTimeAndMessageWithCrLf) {
  RegistraLog("Iniciando Serviço.", true);
  RegistraLog("", true);
  EXPECT_EQ(ReadFile(LogFile()),
            "\r\n11/12/2026 14:05:09\r\nIniciando Serviço.\r\n"
            "\r\n11/12/2026 14:05:09\r\n\r\n");
}

TEST_F(LogTest, ClearFlagWritesNothingAndMakesNoFolder) {
  RegistraLog("nada", false);
  RegistraLogArquivo("outro.log", "nada", false);
  EXPECT_FALSE(fs::exists(dir.path() / "Logs"));
}

TEST_F(LogTest, EachDayGetsItsOwnFolderMadeOnItsFirstEntry) {
  RegistraLog("primeiro", true);
  clock.Advance(std::chrono::hours(12));
  EXPECT_FALSE(fs::exists(LogFile("12")));
  RegistraLog("segundo", true);
  EXPECT_EQ(ReadFile(LogFile("12")), "\r\n12/12/2026 02:05:09\r\nsegundo\r\n");
  RegistraLogArquivo("extra.txt", "x", true);
  EXPECT_TRUE(fs::exists(LogFile("12").parent_path() / "extra.txt"));
}

TEST_F(LogTest, UnwritableLogFolderIsSwallowed) {
  testing::WriteFile(dir.path() / "Logs", "a file where the folder should be");
  EXPECT_NO_THROW(RegistraLog("perdida", true));
  EXPECT_EQ(ReadFile(dir.path() / "Logs"), "a file where the folder should be");
}

unsigned Modo(const fs::path& caminho) {
  return static_cast<unsigned>(fs::symlink_status(caminho).permissions());
}

TEST(LogPermissions, NewFoldersAndFilesAreForTheOwnerAndGroupOnly) {
  const struct {
    mode_t umask;
    unsigned pasta, arquivo;
  } casos[] = {
      {0022, 0750, 0640},
      {0000, 0750, 0640},  // nothing taken away: still never more than these
      {0077, 0700, 0600},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.umask);
    TempDir dir;
    FakeModule module(dir.path(), "srKelvorServiceMonitor.exe");
    FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
    {
      ScopedUmask mascara(caso.umask);
      RegistraLog("Iniciando Serviço.", true);
    }
    const fs::path logs = dir.path() / "Logs";
    for (const fs::path& pasta :
         {logs, logs / "2026", logs / "2026" / "12", logs / "2026" / "12" / "11"})
      EXPECT_EQ(Modo(pasta), caso.pasta) << pasta;
    EXPECT_EQ(Modo(logs / "2026" / "12" / "11" / "srKelvorServiceMonitor.log"), caso.arquivo);
  }
}

TEST_F(LogTest, AnExistingFolderKeepsItsPermissions) {
  fs::create_directories(LogFile().parent_path());
  fs::permissions(dir.path() / "Logs", fs::perms::all);
  RegistraLog("x", true);
  EXPECT_EQ(Modo(dir.path() / "Logs"), 0777u);
  EXPECT_EQ(ReadFile(LogFile()), "\r\n11/12/2026 14:05:09\r\nx\r\n");
}

TEST_F(LogTest, ALinkAtTheLogsNameLosesTheEntryAndTouchesNothingElse) {
  TempDir fora;
  const fs::path alvo = fora.path() / "shadow";
  testing::WriteFile(alvo, "intocado");
  fs::create_directories(LogFile().parent_path());
  fs::create_symlink(alvo, LogFile());
  RegistraLog("perdida", true);
  EXPECT_EQ(ReadFile(alvo), "intocado");
  EXPECT_TRUE(fs::is_symlink(LogFile()));

  // A dangling link creates nothing where it points.
  fs::remove(LogFile());
  fs::create_symlink(fora.path() / "novo", LogFile());
  RegistraLog("perdida", true);
  EXPECT_FALSE(fs::exists(fora.path() / "novo"));
  EXPECT_TRUE(fs::is_symlink(LogFile()));
}

TEST_F(LogTest, ALinkAtADateFolderLosesTheEntryAndMakesNothingWhereItPoints) {
  TempDir fora;
  for (const char* pasta : {"Logs/2026", "Logs/2026/12", "Logs/2026/12/11"}) {
    SCOPED_TRACE(pasta);
    fs::remove_all(dir.path() / "Logs");
    fs::create_directories((dir.path() / pasta).parent_path());
    fs::create_symlink(fora.path(), dir.path() / pasta);
    RegistraLog("perdida", true);
    EXPECT_TRUE(fs::is_empty(fora.path()));
    EXPECT_TRUE(fs::is_symlink(dir.path() / pasta));
  }
  // The Logs folder itself may be a link, put there by whoever installed.
  fs::remove_all(dir.path() / "Logs");
  fs::create_symlink(fora.path(), dir.path() / "Logs");
  RegistraLog("gravada", true);
  EXPECT_EQ(ReadFile(fora.path() / "2026/12/11/srKelvorServiceMonitor.log"),
            "\r\n11/12/2026 14:05:09\r\ngravada\r\n");
}

TEST_F(LogTest, ConcurrentWritersLoseNoEntry) {
  constexpr int kThreads = 8, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i)
        RegistraLog("t" + std::to_string(t) + "-" + std::to_string(i), true);
    });
  for (auto& t : threads) t.join();
  const std::string text = ReadFile(LogFile());
  const std::string entry = "\r\n11/12/2026 14:05:09\r\n";
  size_t count = 0;
  for (size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1))
    ++count;
  EXPECT_EQ(count, size_t{kThreads * kEach});
  for (int t = 0; t < kThreads; ++t)
    EXPECT_NE(text.find(entry + "t" + std::to_string(t) + "-199\r\n"), std::string::npos);
}

TEST_F(LogTest, OutsideTextCannotEndItsEntryOrFakeAnother) {
  const std::string reply = "ok\r\n01/01/2020 00:00:00\r\nParando Serviço.";
  RegistraLog("Resposta:\r\n" + TextoExterno(reply), true);
  EXPECT_EQ(ReadFile(LogFile()),
            "\r\n11/12/2026 14:05:09\r\nResposta:\r\n"
            "ok\\r\\n01/01/2020 00:00:00\\r\\nParando Serviço.\r\n");
}

TEST(Text, TextoExternoShowsControlCharactersAndKeepsTheRest) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"a\r\nb", "a\\r\\nb"},
      {std::string("\x00\x1F\x20\x7E\x7F", 5), "\\x00\\x1F ~\\x7F"},
      {"col\tcol", "col\tcol"},
      {"ação \\n", "ação \\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextoExterno(c.in), c.out) << c.in;
}

TEST(Paths, NamesAndFoldersOfTheRunningExecutable) {
  FakeModule module("/opt/kelvor", "srKelvorServiceMonitor.exe");
  EXPECT_EQ(GetNomeExecutavel(), "srKelvorServiceMonitor.exe");
  EXPECT_EQ(NomeExecutavel(), "srKelvorServiceMonitor.exe");
  EXPECT_EQ(GetNomeArquivoLog(), "srKelvorServiceMonitor.log");
  EXPECT_EQ(GetDiretorioExecutavel(), "/opt/kelvor");
  EXPECT_EQ(DiretorioExecutavel(), "/opt/kelvor");
  for (const char* sub : {"Schemas", "\\Schemas\\", "/Schemas/", "Schemas//"})
    EXPECT_EQ(GetDirAplicacao(sub), "/opt/kelvor/Schemas/") << sub;
  EXPECT_EQ(GetDirAplicacao("\\Logs"), "/opt/kelvor/Logs/");
  EXPECT_EQ(GetDirAplicacao(""), "/opt/kelvor/");
  EXPECT_EQ(GetDirAplicacao("Report\\NFe"), "/opt/kelvor/Report/NFe/");
}

TEST(Paths, RealModulePathIsTheWholeExecutablePath) {
  EXPECT_TRUE(
      fs::equivalent(GetDiretorioExecutavel() + "/" + GetNomeExecutavel(), "/proc/self/exe"));
}

TEST(Paths, LogFolderWithSubFolderAndDate) {
  TempDir dir;
  FakeModule module(dir.path(), "app");
  FakeClock clock(EncodeDateTime(2024, 3, 1));
  EXPECT_EQ(GetDirLog("", false), dir.str() + "/Logs/");
  EXPECT_EQ(GetDirLog("  ", false), dir.str() + "/Logs/");
  const std::string dated = GetDirLog("NFe", true);
  EXPECT_EQ(dated, dir.str() + "/Logs/NFe//2024/03/01/");
  EXPECT_TRUE(fs::is_directory(dated));
  EXPECT_EQ(MontaDiretorioData("/x"), "/x/2024/03/01/");
}

TEST(Text, PreencheEsquerda) {
  struct Case {
    const char* text;
    char fill;
    Integer width;
    const char* expected;
  };
  const Case cases[] = {
      {"7", '0', 3, "007"}, {"12345", '0', 3, "12345"}, {" 5 ", '0', 2, "05"},
      {"", ' ', 2, "  "},   {"ção", '*', 4, "*ção"},    {"abc", '0', 0, "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(PreencheEsquerda(c.text, c.fill, c.width), c.expected);
}

TEST(Text, StrParaInt) {
  EXPECT_EQ(StrParaInt("", 9), 9);
  EXPECT_EQ(StrParaInt(""), 0);
  EXPECT_EQ(StrParaInt("42", 9), 42);
  EXPECT_EQ(StrParaInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrParaInt("+7"), 7);
  for (const char* bad : {"a", "1 ", "2147483648", "-", "1.5", "+-1", " "})
    EXPECT_THAT([bad] { StrParaInt(bad, 3); }, Raises<EConvertError>()) << bad;
  EXPECT_EQ(StrParaInt64(""), 0);
  EXPECT_EQ(StrParaInt64("9223372036854775807"), INT64_MAX);
  EXPECT_THAT([] { StrParaInt64("9223372036854775808"); }, Raises<EConvertError>());
}

TEST(Text, StrParaDateTime) {
  EXPECT_EQ(StrParaDateTime("2024-03-01"), EncodeDateTime(2024, 3, 1));
  EXPECT_EQ(StrParaDateTime("2024-03-01 14:05:09"), EncodeDateTime(2024, 3, 1, 14, 5, 9));
  EXPECT_EQ(StrParaDateTime("2024/03/01T14-05-09"), EncodeDateTime(2024, 3, 1, 14, 5, 9));
  EXPECT_EQ(StrParaDateTime("2024-03-01 14"), EncodeDateTime(2024, 3, 1));
  EXPECT_TRUE(StrParaDateTime("   ").IsZero());
  for (const char* bad : {"2024", "2024-02-30", "20x4-03-01"})
    EXPECT_THAT([bad] { StrParaDateTime(bad); }, Raises<EConvertError>()) << bad;
}

TEST(Text, SomenteAlfanumericos) {
  EXPECT_EQ(SomenteAlfanumericos(R"({"Id":1,"Dados":"á b"})"), "Id1Dadosb");
  EXPECT_EQ(SomenteAlfanumericos("12.345.678/0001-90"), "12345678000190");
}

}  // namespace
}  // namespace marvex
