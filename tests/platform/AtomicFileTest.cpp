#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "support/InotifyEvents.h"
#include "support/Raises.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::Raises;
using testing::ReadFile;
using testing::ScopedUmask;
using testing::TempDir;
using testing::WriteFile;

unsigned Modo(const fs::path& caminho) {
  return static_cast<unsigned>(fs::symlink_status(caminho).permissions());
}

size_t Entradas(const fs::path& pPasta) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(pPasta), fs::directory_iterator()));
}

// Offers the names given, in order, for the temporary file, for the life of
// the object.
class NomesOferecidos {
 public:
  explicit NomesOferecidos(std::vector<std::string> pNomes) : nomes_(std::move(pNomes)) {
    OverrideTemporaryNames(
        [this] { return proximo_ < nomes_.size() ? nomes_[proximo_++] : "livre"; });
  }
  ~NomesOferecidos() { OverrideTemporaryNames({}); }

 private:
  std::vector<std::string> nomes_;
  size_t proximo_ = 0;
};

// For the life of the object, no file of this process may grow past
// `pLimite` bytes: a write that would is cut short there, and the next one
// fails with "File too large", as on a disk that has just filled up.
class LimiteDeTamanho {
 public:
  explicit LimiteDeTamanho(rlim_t pLimite) {
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    struct sigaction ignora {};
    ignora.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignora, &sinalAntes_);
    const rlimit limite{pLimite, antes_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteDeTamanho() {
    ::setrlimit(RLIMIT_FSIZE, &antes_);
    ::sigaction(SIGXFSZ, &sinalAntes_, nullptr);
  }
  LimiteDeTamanho(const LimiteDeTamanho&) = delete;
  LimiteDeTamanho& operator=(const LimiteDeTamanho&) = delete;

 private:
  rlimit antes_{};
  struct sigaction sinalAntes_ {};
};

class ReplaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    arquivo_ = dir_.path() / "nota.txt";
    alvo_ = dir_.path() / "alvo.txt";
    WriteFile(arquivo_, "antigo");
    WriteFile(alvo_, "intocado");
  }

  TempDir dir_;
  fs::path arquivo_;
  fs::path alvo_;
};

TEST_F(ReplaceFile, ReplacesTheContentKeepingPermissionsAndLeavesNothingBehind) {
  // Every class of rights differs, the others' execute right included.
  fs::permissions(arquivo_, static_cast<fs::perms>(0751));
  ReplaceFileContents(arquivo_.string(), std::string("novo\0conteudo", 13));
  EXPECT_EQ(ReadFile(arquivo_), std::string("novo\0conteudo", 13));
  EXPECT_EQ(Modo(arquivo_), 0751u);
  EXPECT_EQ(Entradas(dir_.path()), 2u);

  // A file that does not exist yet is created.
  const fs::path novo = dir_.path() / "novo.txt";
  ReplaceFileContents(novo.string(), "");
  EXPECT_TRUE(fs::is_regular_file(novo));
  EXPECT_EQ(Entradas(dir_.path()), 3u);
}

TEST_F(ReplaceFile, ANewFileGetsWhatNewFilesGetOrTheModeGiven) {
  const struct {
    mode_t umask;
    std::optional<unsigned> modo;
    unsigned esperado;
  } casos[] = {
      {0022, std::nullopt, 0644},
      {0000, std::nullopt, 0666},
      {0077, std::nullopt, 0600},
      // A mode given is the file's mode, whatever the umask.
      {0000, 0640, 0640},
      {0077, 0644, 0644},
      {0022, 0751, 0751},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.umask);
    const fs::path novo = dir_.path() / "novo.txt";
    fs::remove(novo);
    {
      ScopedUmask mascara(caso.umask);
      ReplaceFileContents(novo.string(), "x", caso.modo);
    }
    EXPECT_EQ(Modo(novo), caso.esperado);
  }
  // A mode given also replaces an existing file's own.
  fs::permissions(arquivo_, fs::perms::all);
  ReplaceFileContents(arquivo_.string(), "novo", 0600);
  EXPECT_EQ(Modo(arquivo_), 0600u);
}

TEST_F(ReplaceFile, PassesOverALinkPlantedAtTheTemporaryName) {
  // Whatever name is drawn, a link standing there (to a file, or dangling) is
  // neither followed nor removed: the next name is tried.
  fs::create_symlink(alvo_, dir_.path() / "ocupado");
  fs::create_symlink(dir_.path() / "nao-existe", dir_.path() / "pendente");
  NomesOferecidos nomes({"ocupado", "pendente"});
  ReplaceFileContents(arquivo_.string(), "novo");
  EXPECT_EQ(ReadFile(arquivo_), "novo");
  EXPECT_FALSE(fs::is_symlink(arquivo_));
  EXPECT_EQ(ReadFile(alvo_), "intocado");
  EXPECT_FALSE(fs::exists(dir_.path() / "nao-existe"));
  EXPECT_TRUE(fs::is_symlink(dir_.path() / "ocupado"));
  EXPECT_TRUE(fs::is_symlink(dir_.path() / "pendente"));
  EXPECT_FALSE(fs::exists(dir_.path() / "livre"));  // renamed into place
}

// A hundred names taken in a row means someone is filling the folder: the
// hundredth try still may find a free name, the writer gives up after it.
TEST_F(ReplaceFile, GivesUpWhenAHundredNamesInARowAreTakenLeavingTheFileWhole) {
  fs::create_symlink(alvo_, dir_.path() / "ocupado");
  for (const size_t tomados : {99u, 100u, 1000u}) {
    SCOPED_TRACE(tomados);
    NomesOferecidos nomes(std::vector<std::string>(tomados, "ocupado"));
    if (tomados < 100) {
      ReplaceFileContents(arquivo_.string(), "novo");
      EXPECT_EQ(ReadFile(arquivo_), "novo");
      WriteFile(arquivo_, "antigo");
      continue;
    }
    EXPECT_THAT([&] { ReplaceFileContents(arquivo_.string(), "novo"); },
                Raises<Exception>("Não foi possível gravar o arquivo \"" + arquivo_.string() +
                                  "\": File exists"));
    EXPECT_EQ(ReadFile(arquivo_), "antigo");
    EXPECT_EQ(ReadFile(alvo_), "intocado");
  }
}

// The temporary file is hidden, and its name is drawn from every letter and
// digit, sixteen of them, so that nobody can plant something at it ahead.
TEST_F(ReplaceFile, TheTemporaryNameIsHiddenAndDrawnFromTheWholeAlphabet) {
  const int avisos = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(avisos, 0);
  ASSERT_GE(::inotify_add_watch(avisos, dir_.str().c_str(), IN_CREATE), 0);
  std::set<std::string> nomes;
  std::set<char> letras;
  const std::regex forma(R"(\.marvex-[A-Za-z0-9]{16}\.tmp)");
  for (int i = 0; i < 100; ++i) {
    ReplaceFileContents(arquivo_.string(), "novo");
    for (const auto& evento : testing::ReadInotifyEvents(avisos)) {
      const std::string& nome = evento.name;
      nomes.insert(nome);
      if (std::regex_match(nome, forma))
        letras.insert(nome.begin() + 8, nome.end() - 4);
      else
        ADD_FAILURE() << "temporary name " << nome;
    }
  }
  ::close(avisos);
  EXPECT_EQ(nomes.size(), 100u);
  // 1600 letters drawn: each of the 62 is all but certain to appear.
  EXPECT_EQ(letras.size(), 62u);
  EXPECT_EQ(Entradas(dir_.path()), 2u);
}

// A disk that fills up half-way: the old content stays whole, the temporary
// file goes, and the reason is told. Nothing of this process is closed that
// the call did not open.
TEST_F(ReplaceFile, AFullDiskLeavesTheOldContentWhole) {
  struct stat entrada {};
  const bool comEntrada = ::fstat(STDIN_FILENO, &entrada) == 0;
  {
    LimiteDeTamanho limite(3);
    EXPECT_THAT([&] { ReplaceFileContents(arquivo_.string(), "novo conteudo"); },
                Raises<Exception>("Não foi possível gravar o arquivo \"" + arquivo_.string() +
                                  "\": File too large"));
    ReplaceFileContents(alvo_.string(), "abc");  // up to the limit
  }
  EXPECT_EQ(ReadFile(arquivo_), "antigo");
  EXPECT_EQ(ReadFile(alvo_), "abc");
  EXPECT_EQ(Entradas(dir_.path()), 2u);
  struct stat depois {};
  ASSERT_EQ(::fstat(STDIN_FILENO, &depois) == 0, comEntrada)
      << "the call closed a descriptor it did not open";
  if (comEntrada) {
    EXPECT_EQ(depois.st_ino, entrada.st_ino);
  }
}

TEST_F(ReplaceFile, ALinkAtTheFileItselfIsReplacedNotWrittenThrough) {
  // The new file takes what new files get: neither the link's own mode (all
  // rights) nor its target's.
  fs::permissions(alvo_, fs::perms::owner_read);
  const fs::path link = dir_.path() / "link.txt";
  fs::create_symlink(alvo_, link);
  {
    ScopedUmask mascara(0022);
    ReplaceFileContents(link.string(), "novo");
  }
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(link), "novo");
  EXPECT_EQ(Modo(link), 0644u);
  EXPECT_EQ(ReadFile(alvo_), "intocado");
}

TEST_F(ReplaceFile, AFailureSaysWhyAndRemovesTheTemporaryFile) {
  const fs::path pasta = dir_.path() / "pasta";
  fs::create_directory(pasta);
  EXPECT_THAT([&] { ReplaceFileContents(pasta.string(), "novo"); },
              Raises<Exception>(AllOf(
                  StartsWith("Não foi possível gravar o arquivo \"" + pasta.string() + "\": "),
                  HasSubstr("directory"))));
  EXPECT_EQ(Entradas(dir_.path()), 3u);

  const fs::path semPasta = dir_.path() / "falta" / "nota.txt";
  EXPECT_THAT([&] { ReplaceFileContents(semPasta.string(), "novo"); },
              Raises<Exception>(HasSubstr("No such file or directory")));
}

TEST(AppendFile, AddsAtTheEndAndCreatesAMissingFileWithTheModeGiven) {
  TempDir dir;
  const fs::path arquivo = dir.path() / "registro.log";
  {
    ScopedUmask mascara(0022);
    ASSERT_TRUE(AppendToFile(arquivo.string(), "um\r\n").Ok());
  }
  ASSERT_TRUE(AppendToFile(arquivo.string(), std::string("do\0is", 5), 0600).Ok());
  EXPECT_EQ(ReadFile(arquivo), std::string("um\r\ndo\0is", 9));
  EXPECT_EQ(Modo(arquivo), 0644u);  // the mode of a new file only

  const struct {
    mode_t umask;
    unsigned modo, esperado;
  } casos[] = {{0000, 0640, 0640}, {0022, 0666, 0644}, {0077, 0640, 0600}, {0000, 0751, 0751}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.umask);
    const fs::path novo = dir.path() / "novo.log";
    fs::remove(novo);
    {
      ScopedUmask mascara(caso.umask);
      ASSERT_TRUE(AppendToFile(novo.string(), "x", caso.modo).Ok());
    }
    EXPECT_EQ(Modo(novo), caso.esperado);
  }
}

TEST(AppendFile, ALinkAtTheNameIsNeverFollowed) {
  TempDir dir;
  const fs::path alvo = dir.path() / "alvo";
  WriteFile(alvo, "intocado");
  fs::create_symlink(alvo, dir.path() / "registro.log");
  fs::create_symlink(dir.path() / "novo", dir.path() / "pendente.log");
  EXPECT_FALSE(AppendToFile((dir.path() / "registro.log").string(), "x").Ok());
  EXPECT_FALSE(AppendToFile((dir.path() / "pendente.log").string(), "x").Ok());
  EXPECT_EQ(ReadFile(alvo), "intocado");
  EXPECT_FALSE(fs::exists(dir.path() / "novo"));
}

TEST(AppendFile, APipeAtTheNameFailsWithoutWaitingForAReader) {
  TempDir dir;
  const fs::path fila = dir.path() / "registro.log";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  auto anexa =
      std::async(std::launch::async, [&] { return AppendToFile(fila.string(), "x").Ok(); });
  if (anexa.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the append go so that the test can end, then fail it.
    const int leitor = ::open(fila.c_str(), O_RDONLY | O_NONBLOCK);
    anexa.wait();
    ::close(leitor);
    FAIL() << "the append waited for a reader";
  }
  EXPECT_FALSE(anexa.get());
}

TEST(AppendFile, WhatCannotBeWrittenAnswersFalseWithoutRaising) {
  TempDir dir;
  EXPECT_FALSE(AppendToFile((dir.path() / "falta" / "registro.log").string(), "x").Ok());
  EXPECT_FALSE(AppendToFile(dir.path().string(), "x").Ok());  // a folder
  EXPECT_EQ(Entradas(dir.path()), 0u);
  // A device is no file to append to, whatever it would take.
  EXPECT_FALSE(AppendToFile("/dev/full", "x").Ok());
  EXPECT_FALSE(AppendToFile("/dev/null", "x").Ok());
}

// A piece that went out only in part (the disk filled up) is taken back, down
// to a single byte, so that the file never holds half a piece; the reason
// is told.
TEST(AppendFile, APieceWrittenInPartIsTakenBack) {
  TempDir dir;
  const fs::path arquivo = dir.path() / "registro.log";
  WriteFile(arquivo, "inicio\n");
  for (const rlim_t limite : {8u, 10u}) {  // room for one more byte, for three
    SCOPED_TRACE(limite);
    Status gravado = Status::Success();
    {
      LimiteDeTamanho cheio(limite);
      gravado = AppendToFile(arquivo.string(), "uma linha\n", 0644);
    }
    EXPECT_FALSE(gravado.Ok());
    EXPECT_EQ(gravado.Why(), arquivo.string() + ": File too large");
    EXPECT_EQ(ReadFile(arquivo), "inicio\n");
  }
  {
    LimiteDeTamanho cheio(17);  // exactly room for the piece
    EXPECT_TRUE(AppendToFile(arquivo.string(), "uma linha\n").Ok());
  }
  EXPECT_EQ(ReadFile(arquivo), "inicio\numa linha\n");
}

TEST(AppendFile, AFailureSaysWhichPartFailedAndWhy) {
  TempDir dir;
  const std::string d = dir.str();
  fs::create_directory(dir.path() / "pasta");
  fs::create_symlink(dir.path() / "pasta", dir.path() / "atalho");
  fs::create_symlink(dir.path() / "pasta" / "a.log", dir.path() / "pasta" / "ligado.log");
  ASSERT_EQ(::mkfifo((dir.path() / "pasta" / "fila.log").c_str(), 0600), 0);
  WriteFile(dir.path() / "arquivo", "");
  const struct {
    const char* pasta;
    const char* relativo;
    std::string motivo;
  } casos[] = {
      {"pasta", "ligado.log", d + "/pasta/ligado.log: é um link, que não é seguido"},
      {"pasta", "fila.log", d + "/pasta/fila.log: No such device or address"},
      {"", "atalho/a.log", d + "/atalho: é um link, que não é seguido"},
      {"", "arquivo/a.log", d + "/arquivo: Not a directory"},
      {"", "pasta/../a.log", d + "/pasta/..: sobe acima da pasta"},
      {"", "../a.log", d + "/..: sobe acima da pasta"},
      {"pasta", "./../a.log", d + "/pasta/..: sobe acima da pasta"},
      // "//" and "./" name the folder they are in, and are not said.
      {"", ".//atalho/a.log", d + "/atalho: é um link, que não é seguido"},
      {"pasta/", "ligado.log", d + "/pasta/ligado.log: é um link, que não é seguido"},
      {"falta/mais", "a.log", d + "/falta/mais: No such file or directory"},
      {"arquivo", "a.log", d + "/arquivo: Not a directory"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.relativo);
    const Status gravado = AppendToFileBelow(d + "/" + caso.pasta, caso.relativo, "x", 0700, 0600);
    EXPECT_FALSE(gravado.Ok());
    EXPECT_EQ(gravado.Why(), caso.motivo);
  }
  for (const char* relativo : {"nova/a.log", "./nova//./a.log"}) {
    const Status gravado = AppendToFileBelow(d + "/pasta", relativo, "x", 0700, 0600);
    EXPECT_TRUE(gravado.Ok()) << relativo;
    EXPECT_EQ(gravado.Why(), "") << relativo;  // said only on failure
  }
  EXPECT_EQ(ReadFile(dir.path() / "pasta" / "nova" / "a.log"), "xx");
  // The folder itself is taken as it stands: a link there is followed.
  EXPECT_TRUE(AppendToFileBelow(d + "/atalho", "b.log", "z", 0700, 0600).Ok());
  EXPECT_EQ(ReadFile(dir.path() / "pasta" / "b.log"), "z");
  // A missing folder whose parent exists is made, as the folders below it,
  // with the mode given less the umask.
  {
    ScopedUmask mascara(0002);
    EXPECT_TRUE(AppendToFileBelow(d + "/nova", "b/c.log", "x", 0753, 0640).Ok());
  }
  EXPECT_EQ(ReadFile(dir.path() / "nova" / "b" / "c.log"), "x");
  EXPECT_EQ(Modo(dir.path() / "nova"), 0751u);
  EXPECT_EQ(Modo(dir.path() / "nova" / "b"), 0751u);
  EXPECT_EQ(Modo(dir.path() / "nova" / "b" / "c.log"), 0640u);
}

// A folder that others could change may hold their link: refused, it is not
// followed, with or without a trailing separator, dangling or not, and
// nothing is made where it points; a folder that is no link is written as
// when links are followed.
TEST(AppendFile, ALinkAtTheFolderItselfIsNotFollowedWhenRefused) {
  TempDir dir, fora;
  const std::string d = dir.str();
  fs::create_symlink(fora.path(), dir.path() / "atalho");
  fs::create_symlink(fora.path() / "falta", dir.path() / "pendente");
  for (const std::string pasta : {"atalho", "atalho/", "pendente", "pendente/"}) {
    SCOPED_TRACE(pasta);
    const Status gravado =
        AppendToFileBelow(d + "/" + pasta, "2026/a.log", "x", 0700, 0600, FolderLink::kRefuse);
    EXPECT_FALSE(gravado.Ok());
    EXPECT_EQ(gravado.Why(), d + "/" + pasta + ": é um link, que não é seguido");
    EXPECT_TRUE(fs::is_empty(fora.path()));
  }
  EXPECT_TRUE(
      AppendToFileBelow(d + "/pasta/", "2026/a.log", "x", 0700, 0600, FolderLink::kRefuse).Ok());
  EXPECT_EQ(ReadFile(dir.path() / "pasta/2026/a.log"), "x");
  WriteFile(dir.path() / "arquivo", "");
  EXPECT_EQ(AppendToFileBelow(d + "/arquivo", "a.log", "x", 0700, 0600, FolderLink::kRefuse).Why(),
            d + "/arquivo: Not a directory");
  // The root, whose name is its separator alone, is a folder like any other.
  EXPECT_TRUE(
      AppendToFileBelow("/", d.substr(1) + "/raiz/a.log", "z", 0700, 0600, FolderLink::kRefuse)
          .Ok());
  EXPECT_EQ(ReadFile(dir.path() / "raiz/a.log"), "z");
  // Followed, the same link leads to its folder.
  EXPECT_TRUE(
      AppendToFileBelow(d + "/atalho/", "2026/a.log", "y", 0700, 0600, FolderLink::kFollow).Ok());
  EXPECT_EQ(ReadFile(fora.path() / "2026/a.log"), "y");
}

// A process started with its standard input closed gets descriptor 0 for
// the folder, and writes beneath it like any other.
TEST(AppendFile, WritesBelowAFolderWithTheStandardInputClosed) {
  TempDir dir;
  for (const FolderLink link : {FolderLink::kFollow, FolderLink::kRefuse}) {
    const std::string nome = link == FolderLink::kFollow ? "segue.log" : "recusa.log";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(0);
      ::_exit(AppendToFileBelow(dir.str(), nome, "x", 0700, 0600, link).Ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << nome;
    EXPECT_EQ(ReadFile(dir.path() / nome), "x");
  }
}

}  // namespace
}  // namespace marvex::platform
