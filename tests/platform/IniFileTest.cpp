#include "platform/IniFile.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/ResourceExhausted.h"
#include "support/ChildRun.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The file at `file`, which must open.
IniFile Opened(const fs::path& file) {
  Result<IniFile> ini = IniFile::Open(file.string());
  EXPECT_TRUE(ini.Ok()) << file << ": " << ini.Why();
  if (!ini.Ok()) return IniFile::Open((file.parent_path() / "absent.ini").string()).Value();
  return std::move(ini).Value();
}

TEST(IniFile, ReadsWithTheProfileRules) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  testing::WriteFile(file,
                     "[Geral]\r\n"
                     "Timeout = 45 \r\n"
                     "timeout=99\r\n"
                     "hex=0x1F\r\n"
                     "neg=-3\r\n"
                     "junk=12abc\r\n"
                     "flag=true\r\n"
                     "on=2\r\n"
                     "off=0\r\n"
                     "quoted=\" a b \"\r\n"
                     "empty=\r\n"
                     "texto=São Paulo\r\n");
  const IniFile ini = Opened(file);
  EXPECT_TRUE(ini.SectionExists("GERAL"));
  EXPECT_FALSE(ini.SectionExists("Server"));
  EXPECT_TRUE(ini.ValueExists("geral", "TIMEOUT"));
  EXPECT_EQ(ini.ReadValue("geral", "TIMEOUT"), "45");  // first duplicate wins
  EXPECT_EQ(ini.ReadValue("Geral", "hex"), "0x1F");
  EXPECT_EQ(ini.ReadValue("Geral", "flag"), "true");
  EXPECT_EQ(ini.ReadValue("Geral", "quoted"), " a b ");
  EXPECT_EQ(ini.ReadValue("Geral", "empty"), "");
  EXPECT_EQ(ini.ReadValue("Geral", "texto"), "São Paulo");
  EXPECT_EQ(ini.ReadValue("Nada", "texto"), std::nullopt);
}

TEST(IniFile, AMissingFileReadsEmpty) {
  TempDir dir;
  const IniFile ini = Opened(dir.path() / "novo.ini");
  EXPECT_FALSE(ini.SectionExists("GuardaLocal"));
  EXPECT_EQ(ini.ReadValue("GuardaLocal", "gerar_trace"), std::nullopt);
  EXPECT_TRUE(ini.Lines().empty());
  EXPECT_FALSE(fs::exists(dir.path() / "novo.ini"));
}

TEST(IniFile, ReadValueTellsAnAbsentKeyFromAnEmptyOne) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  testing::WriteFile(file,
                     "[Geral]\ntimeout =  um \nvazio=\naspas=\" 5 \"\nsimples=' c d '\n"
                     "par=\"\"\naspa=\"\nmisto=\"abc'\n");
  const IniFile ini = Opened(file);
  EXPECT_EQ(ini.ReadValue("GERAL", "Timeout"), "um");
  EXPECT_EQ(ini.ReadValue("Geral", "vazio"), "");
  EXPECT_EQ(ini.ReadValue("Geral", "aspas"), " 5 ");
  EXPECT_EQ(ini.ReadValue("Geral", "simples"), " c d ");
  EXPECT_EQ(ini.ReadValue("Geral", "par"), "");
  EXPECT_EQ(ini.ReadValue("Geral", "aspa"), "\"");  // one quote alone is no pair
  EXPECT_EQ(ini.ReadValue("Geral", "misto"), "\"abc'");
  EXPECT_EQ(ini.ReadValue("Geral", "ausente"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Outra", "timeout"), std::nullopt);
}

// Every header and key, in the file's order, with the line it stands on:
// what lets a reader say which lines it did not use.
TEST(IniFile, LinesListEveryHeaderAndKeyWhereTheyStand) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  testing::WriteFile(file,
                     "timeout=1\r\n"
                     "; comment\r\n"
                     "\r\n"
                     "  [ Server ] ; c\r\n"
                     "Porta = \"18482\" \r\n"
                     "porta=1\r\n"
                     "[App]\r\n"
                     "vazio=\r\n"
                     "[server]\r\n"
                     "host=x=y\r\n");
  const IniFile ini = Opened(file);
  const struct {
    int line;
    const char* section;
    const char* key;
    const char* value;
  } expected[] = {
      {1, "", "timeout", "1"},
      {4, "Server", "", ""},
      {5, "Server", "Porta", "18482"},
      {6, "Server", "porta", "1"},
      {7, "App", "", ""},
      {8, "App", "vazio", ""},
      {9, "server", "", ""},
      {10, "server", "host", "x=y"},
  };
  ASSERT_EQ(ini.Lines().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ini.Lines()[i].line, expected[i].line);
    EXPECT_EQ(ini.Lines()[i].section, expected[i].section);
    EXPECT_EQ(ini.Lines()[i].key, expected[i].key);
    EXPECT_EQ(ini.Lines()[i].value, expected[i].value);
  }
}

TEST(IniFile, IntegersFollowTheProfileRules) {
  const struct {
    const char* text;
    std::optional<Integer> value;
  } cases[] = {
      {"0", 0},
      {"+5", 5},
      {"-5", -5},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"0x1f", 31},
      {"0xa", 10},
      {"0X7FFFFFFF", 2147483647},
      {"0xFFFFFFFF", -1},  // the Integer of the same bits
      {"0x100000000", std::nullopt},
      {"0x", std::nullopt},
      {"0x-5", std::nullopt},
      {"1x5", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"um", std::nullopt},
      {"", std::nullopt},
      {"1 ; seconds", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << c.text;
}

// An existing file that cannot be read fails to open, saying why; a pipe
// at its name holds nothing up. A missing file opens, empty.
TEST(IniFile, AFileThatCannotBeReadSaysWhy) {
  TempDir dir;
  fs::create_directory(dir.path() / "folder.ini");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.ini").c_str(), 0644), 0);
  const struct {
    fs::path path;
    std::string why;
  } cases[] = {
      {dir.path() / "folder.ini", "não pôde ser lido: Is a directory"},
      {dir.path() / "pipe.ini", "não pôde ser lido: não é um arquivo comum"},
      // A regular file whose first read fails: this process's memory at
      // address 0.
      {"/proc/self/mem", "não pôde ser lido: Input/output error"},
  };
  for (const auto& c : cases) {
    const Result<IniFile> ini = IniFile::Open(c.path.string());
    EXPECT_FALSE(ini.Ok()) << c.path;
    EXPECT_EQ(ini.Why(), c.why) << c.path;
  }
  EXPECT_FALSE(Opened(dir.path() / "absent.ini").SectionExists("App"));
}

// A file is read whole however many reads it takes.
TEST(IniFile, ReadsAFileOfAnyLengthWhole) {
  TempDir dir;
  const std::string tail = "[App]\nfim=1\n";
  for (const size_t size : {14, 8192, 8193, 20000}) {
    const auto file = dir.path() / ("app" + std::to_string(size) + ".ini");
    testing::WriteFile(file, ";" + std::string(size - tail.size() - 2, 'x') + "\n" + tail);
    ASSERT_EQ(fs::file_size(file), size);
    EXPECT_EQ(Opened(file).ReadValue("App", "fim"), "1") << size;
  }
}

// A process started with its standard input closed gets descriptor 0 for
// the file, and reads it like any other.
TEST(IniFile, ReadsWithTheStandardInputClosed) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  testing::WriteFile(file, "[App]\nfim=1\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(0);
    const Result<IniFile> ini = IniFile::Open(file.string());
    ::_exit(ini.Ok() && ini.Value().ReadValue("App", "fim") == "1" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Root reads any file; another account meets the file's permissions.
TEST(IniFile, AFileThisAccountMayNotReadSaysWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  TempDir dir;
  fs::permissions(dir.path(), fs::perms(0755));
  const auto file = dir.path() / "root.ini";
  testing::WriteFile(file, "[App]\nkill=x\n");
  fs::permissions(file, fs::perms(0600));
  const std::string said = testing::RunInChild([&] {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    const Result<IniFile> ini = IniFile::Open(file.string());
    return ini.Ok() ? std::string("read") : ini.Why();
  });
  EXPECT_EQ(said, "não pôde ser lido: Permission denied");
}

// A file this process has no descriptor left to open is this process's
// lack, raised as such, not a file that could not be read: with one
// descriptor free, the same file reads.
TEST(IniFile, NoDescriptorLeftToOpenTheFileIsThisProcesssLack) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  testing::WriteFile(file, "[App]\nfim=1\n");
  const std::string said = testing::RunInChild([&] {
    const int free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (free < 0) ::_exit(3);
    ::close(free);
    rlimit before{};
    if (::getrlimit(RLIMIT_NOFILE, &before) != 0) ::_exit(4);
    std::string said;
    for (const int room : {0, 1}) {
      const rlimit low{static_cast<rlim_t>(free + room), before.rlim_max};
      if (::setrlimit(RLIMIT_NOFILE, &low) != 0) ::_exit(5);
      try {
        const Result<IniFile> ini = IniFile::Open(file.string());
        ::setrlimit(RLIMIT_NOFILE, &before);
        said += ini.Ok() ? "fim=" + ini.Value().ReadValue("App", "fim").value_or("") : ini.Why();
      } catch (const EResourceExhausted& e) {
        ::setrlimit(RLIMIT_NOFILE, &before);  // a sanitizer's type check needs descriptors
        said += e.Message();
      }
      said += "\n";
    }
    return said;
  });
  EXPECT_EQ(said, "Faltam descritores de arquivo ao monitor ao ler o arquivo de configurações \"" +
                      file.string() + "\": Too many open files (EMFILE).\nfim=1\n");
}

// The bytes of `text` as UTF-16 of the given byte order, after its mark.
std::string Utf16(std::u16string_view text, bool bigEndian = false) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// What an operator's editor may write, and what is read from it.
TEST(IniFile, ReadsEveryShapeOfAFileUnderstoodWhole) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  const std::string megabyte(1024 * 1024, 'x');
  const struct {
    const char* name;
    std::string bytes;
    const char* section;
    const char* key;
    std::string value;
  } cases[] = {
      {"UTF-16 LE", Utf16(u"[Server]\r\nporta=18482\r\n"), "Server", "porta", "18482"},
      {"UTF-16 BE", Utf16(u"[Server]\r\nporta=18482\r\n", true), "Server", "porta", "18482"},
      {"UTF-16 accents", Utf16(u"[App]\r\nstart=echo ação\r\n"), "App", "start", "echo ação"},
      {"UTF-16 pair", Utf16(u"[App]\nstart=echo \U0001F600\n"), "App", "start", "echo 😀"},
      {"UTF-16 next to the surrogates", Utf16(u"[App]\nk=\xD7FF\xE000\n"), "App", "k",
       "\xED\x9F\xBF\xEE\x80\x80"},
      {"UTF-16 first and last pairs, the last at the end",
       Utf16(u"[App]\nk=\U00010000\U0010FC00\U0010FFFF"), "App", "k",
       "\U00010000\U0010FC00\U0010FFFF"},
      {"UTF-16 BE first and last pairs, the last at the end",
       Utf16(u"[App]\nk=\U00010000\U0010FC00\U0010FFFF", true), "App", "k",
       "\U00010000\U0010FC00\U0010FFFF"},
      {"Windows-1252", "[App]\r\nstart=echo a\xE7\xE3o \x80\r\n", "App", "start", "echo ação €"},
      {"UTF-8", "[App]\nstart=echo ação\n", "App", "start", "echo ação"},
      {"UTF-8 mark", "\xEF\xBB\xBF[App]\nstart=echo ação\n", "App", "start", "echo ação"},
      {"comments", "; a\n# b\n[App] ; c\n  ; d\n[x] # e\nk=1\n", "x", "k", "1"},
      {"blank lines", "\n \t\n[App]\n\n\r\n  \nk=1\n\n", "App", "k", "1"},
      {"CR LF", "[App]\r\nk=1\r\nj=2\r\n", "App", "j", "2"},
      {"CR alone", "[App]\rk=1\rj=2", "App", "j", "2"},
      {"no last line end", "[App]\nk=1", "App", "k", "1"},
      {"letter case", "[aPP]\nKey=1\n", "App", "KEY", "1"},
      {"blanks around", "  [ App ]  \n\t key \t=\t 1 \n", "App", "key", "1"},
      {"first key wins", "[App]\nk=1\nK=2\n[app]\nk=3\n", "App", "k", "1"},
      {"no section", "k=1\n[App]\n", "", "k", "1"},
      {"equals in value", "[App]\nk==a=b\n", "App", "k", "=a=b"},
      {"1-MB line", "[App]\nk=" + megabyte + "\nj=2\n", "App", "k", megabyte},
      // Only ASCII blanks are blanks: a mark or a no-break space stays in the name.
      {"mark glued to a key", "[Server]\n\xEF\xBB\xBFporta=1\n", "Server", "\xEF\xBB\xBFporta",
       "1"},
      {"no-break space glued to a key", "[Server]\nporta\xC2\xA0=1\n", "Server", "porta\xC2\xA0",
       "1"},
      {"no-break space in a header", "[App\xC2\xA0]\nk=1\n", "App\xC2\xA0", "k", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WriteFile(file, c.bytes);
    EXPECT_EQ(Opened(file).ReadValue(c.section, c.key), c.value);
  }
}

// A file with a line the reader did not understand is not used in part: it
// fails to open, saying which line and why, and the line itself only where
// the caller allows it.
TEST(IniFile, AFileNotUnderstoodWholeFailsToOpenAndSaysWhere) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  const std::string nul(1, '\0');
  const std::string other = "não é comentário, cabeçalho de seção nem chave=valor";
  const std::string open = "cabeçalho de seção sem o \"]\" que o fecha";
  const std::string replaced = "\xEF\xBF\xBD";  // U+FFFD
  const std::string half = "texto UTF-16 com metade de um par substituto (surrogate) sem a outra";
  const struct {
    const char* name;
    std::string bytes;
    int line;
    std::string text;
    std::string why;
  } cases[] = {
      {"NUL", "[Server]\nporta=18" + nul + "482\nhost=x\n", 2, "porta=18" + nul + "482",
       "contém o caractere nulo (código 0)"},
      {"NUL in UTF-16", Utf16(std::u16string_view(u"[Server]\r\n\r\nk=\0\r\n", 17)), 3, "k=" + nul,
       "contém o caractere nulo (código 0)"},
      {"section without ]", "[Geral]\ntimeout=5\n[Server\nporta=18482\n", 3, "[Server", open},
      {"colon", "[Server]\r\nporta: 18482\r\n", 2, "porta: 18482", other},
      {"blank", "[Server]\r\nporta 18482\r\n", 2, "porta 18482", other},
      {"a word", "[App]\rkill\r", 2, "kill", other},
      {"blank key", "[App]\n  = 5\n", 2, "  = 5", "chave em branco antes do \"=\""},
      {"blank section", "[ ]\nk=1\n", 1, "[ ]", "cabeçalho de seção sem nome"},
      {"text after ]", "[Server] host=x\n", 1, "[Server] host=x",
       "texto depois do \"]\" do cabeçalho de seção"},
      {"lone high surrogate", Utf16(u"[App]\nk=a\xD800z\n"), 2, "k=a" + replaced + "z",
       "texto UTF-16 com metade de um par substituto (surrogate) sem a outra"},
      {"lone low surrogate", Utf16(u"[App]\nk=\xDC00\n", true), 2, "k=" + replaced,
       "texto UTF-16 com metade de um par substituto (surrogate) sem a outra"},
      {"odd UTF-16", Utf16(u"[App]\nk=1") + "x", 2, "k=1" + replaced,
       "texto UTF-16 com um número ímpar de bytes"},
      {"low surrogate after U+D7FF", Utf16(u"[App]\nk=\xD7FF\xDC00\n"), 2,
       "k=\xED\x9F\xBF" + replaced, half},
      {"two low surrogates", Utf16(u"[App]\nk=\xDC00\xDC00\n"), 2, "k=" + replaced + replaced,
       half},
      {"two high surrogates", Utf16(u"[App]\nk=\xD800\xDBFF\n"), 2, "k=" + replaced + replaced,
       half},
      {"high surrogate before U+E000", Utf16(u"[App]\nk=\xD800\xE000\n"), 2,
       "k=" + replaced + "\xEE\x80\x80", half},
      {"lone U+DFFF", Utf16(u"[App]\nk=\xDFFF\n"), 2, "k=" + replaced, half},
      // Half of a low surrogate's unit is no low surrogate.
      {"high surrogate and a last byte", Utf16(u"[App]\nk=\xD800", true) + "\xDC", 2,
       "k=" + replaced + replaced, half},
      // The first of two faults is the one told, measured in the bytes of the
      // text even where its first character takes four.
      {"NUL just before a lone surrogate", Utf16(std::u16string_view(u"\U0001F600k=\0\xDC00\n", 7)),
       1, "\U0001F600k=" + nul + replaced, "contém o caractere nulo (código 0)"},
      // A file joined from two pieces, the second saved with its mark: the
      // mark is no blank, so the line is no section header.
      {"mark before a header", "[Geral]\ntimeout=5\n\xEF\xBB\xBF[App]\nkill=x\n", 3,
       "\xEF\xBB\xBF[App]", other},
      {"no-break space before a header", "\xC2\xA0[App]\nkill=x\n", 1, "\xC2\xA0[App]", other},
      {"UTF-8 mark over Windows-1252", "\xEF\xBB\xBF[App]\nstart=a\xE7\xE3o\n", 2,
       "start=a" + replaced + replaced + "o",
       "marcado como UTF-8, mas com bytes que não são UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WriteFile(file, c.bytes);
    const std::string where = "não entendido por inteiro: linha " + std::to_string(c.line);
    const Result<IniFile> shown = IniFile::Open(file.string(), IniLineText::Shown);
    EXPECT_FALSE(shown.Ok());
    EXPECT_EQ(shown.Why(), where + ", \"" + c.text + "\": " + c.why);
    const Result<IniFile> hidden = IniFile::Open(file.string());
    EXPECT_FALSE(hidden.Ok());
    EXPECT_EQ(hidden.Why(), where + " (" + c.why + ")");
  }
}

// A file that may hold a secret shows no more of a line it did not
// understand than its first word, and only when more follows: a key whose
// "=" was forgotten is named, its value never; a line of one word (a
// password pasted alone, a user and password in a host) is not shown at all.
TEST(IniFile, AFileNotUnderstoodWholeShowsAtMostTheFirstWordOfItsLine) {
  const testing::TempDir dir;
  const fs::path file = dir.path() / "x.ini";
  const std::string other = "não é comentário, cabeçalho de seção nem chave=valor";
  const struct {
    std::string line;
    std::string why;  // after "linha 2"
  } cases[] = {
      {"senha S3nha", ", que começa por \"senha\": " + other},
      {"  senha\tS3nha segredo  ", ", que começa por \"senha\": " + other},
      {"senha:S3nha outra", ", que começa por \"senha:S3nha\": " + other},
      {"S3nha", " (" + other + ")"},
      {"  joao:S3nha@proxy.local \t", " (" + other + ")"},
      {"[Proxy S3nha", ", que começa por \"[Proxy\": cabeçalho de seção sem o \"]\" que o fecha"},
      {"[Proxy", " (cabeçalho de seção sem o \"]\" que o fecha)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    testing::WriteFile(file, "[Proxy]\n" + c.line + "\nhost=x\n");
    const Result<IniFile> ini = IniFile::Open(file.string(), IniLineText::FirstWord);
    ASSERT_FALSE(ini.Ok());
    EXPECT_EQ(ini.Why(), "não entendido por inteiro: linha 2" + c.why);
  }
}

}  // namespace
}  // namespace marvex::platform
