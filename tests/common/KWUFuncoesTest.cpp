#include "common/KWUFuncoes.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Exception.h"
#include "support/ChildRun.h"
#include "support/FakeClock.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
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

// What standard error shows for an entry that could not be written.
std::string NaSaidaDeErros(const std::string& pMotivo, const std::string& pDataHora,
                           const std::string& pMensagem) {
  return "Entrada do log não gravada (" + pMotivo + "):\n" + pDataHora + "\n" + pMensagem + "\n";
}

// The entry that accounts for the entries not written, then the one being
// written, both at `pDataHora`.
std::string ComAviso(const std::string& pDataHora, int pQuantas, const std::string& pDesde,
                     const std::string& pMotivo, const std::string& pMensagem) {
  return "\r\n" + pDataHora + "\r\nEntradas do log não gravadas: " + std::to_string(pQuantas) +
         ", desde " + pDesde + " (último motivo: " + pMotivo +
         "); foram escritas na saída de erros.\r\n\r\n" + pDataHora + "\r\n" + pMensagem + "\r\n";
}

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

// Every missing folder on the way to the log is made, the executable's own
// folder included.
TEST(LogFolders, EveryMissingFolderUpToTheLogIsMade) {
  TempDir dir;
  FakeModule module(dir.path() / "ainda" / "nao", "srKelvorServiceMonitor.exe");
  FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
  RegistraLog("x", true);
  EXPECT_EQ(ReadFile(dir.path() / "ainda/nao/Logs/2026/12/11/srKelvorServiceMonitor.log"),
            "\r\n11/12/2026 14:05:09\r\nx\r\n");
}

TEST_F(LogTest, UnwritableLogFolderIsSwallowed) {
  testing::WriteFile(dir.path() / "Logs", "a file where the folder should be");
  CaptureStderr();
  EXPECT_NO_THROW(RegistraLog("perdida", true));
  EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(dir.str() + "/Logs/: Not a directory",
                                                "11/12/2026 14:05:09", "perdida"));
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

// Not the 0750 of a new one; one that others may write is refused (see
// LogOwners).
TEST_F(LogTest, AnExistingFolderKeepsItsPermissions) {
  fs::create_directories(LogFile().parent_path());
  fs::permissions(dir.path() / "Logs", fs::perms::owner_all);
  RegistraLog("x", true);
  EXPECT_EQ(Modo(dir.path() / "Logs"), 0700u);
  EXPECT_EQ(ReadFile(LogFile()), "\r\n11/12/2026 14:05:09\r\nx\r\n");
}

TEST_F(LogTest, ALinkAtTheLogsNameLosesTheEntryAndTouchesNothingElse) {
  TempDir fora;
  const fs::path alvo = fora.path() / "shadow";
  testing::WriteFile(alvo, "intocado");
  fs::create_directories(LogFile().parent_path());
  fs::create_symlink(alvo, LogFile());
  const std::string motivo = LogFile().string() + ": é um link, que não é seguido";
  CaptureStderr();
  RegistraLog("perdida\r\nem duas linhas", true);
  EXPECT_EQ(GetCapturedStderr(),
            NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "perdida\nem duas linhas"));
  EXPECT_EQ(ReadFile(alvo), "intocado");
  EXPECT_TRUE(fs::is_symlink(LogFile()));

  // A dangling link creates nothing where it points.
  fs::remove(LogFile());
  fs::create_symlink(fora.path() / "novo", LogFile());
  clock.Advance(std::chrono::minutes(1));
  CaptureStderr();
  RegistraLog("perdida", true);
  EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(motivo, "11/12/2026 14:06:09", "perdida"));
  EXPECT_FALSE(fs::exists(fora.path() / "novo"));
  EXPECT_TRUE(fs::is_symlink(LogFile()));

  // Once the link is gone, the first entry written accounts for both; the
  // next one is an entry like any other.
  fs::remove(LogFile());
  clock.Advance(std::chrono::minutes(1));
  RegistraLog("gravada", true);
  RegistraLog("outra", true);
  EXPECT_EQ(ReadFile(LogFile()),
            ComAviso("11/12/2026 14:07:09", 2, "11/12/2026 14:05:09", motivo, "gravada") +
                "\r\n11/12/2026 14:07:09\r\noutra\r\n");
}

TEST_F(LogTest, APipeAtTheLogsNameGetsNothingAndTheEntriesAreAccountedFor) {
  fs::create_directories(LogFile().parent_path());
  ASSERT_EQ(::mkfifo(LogFile().c_str(), 0600), 0);
  // With a reader at the other end the pipe could be opened and written:
  // what is meant for the log must never reach whoever reads it.
  const int leitor = ::open(LogFile().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(leitor, 0);
  CaptureStderr();
  RegistraLog("com leitor", true);
  EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(LogFile().string() + ": não é um arquivo comum",
                                                "11/12/2026 14:05:09", "com leitor"));
  char byte = 0;
  EXPECT_EQ(::read(leitor, &byte, 1), 0);  // nothing was written, no writer left
  ::close(leitor);

  // Without a reader the pipe cannot even be opened, and nothing waits.
  clock.Advance(std::chrono::minutes(1));
  const std::string motivo = LogFile().string() + ": No such device or address";
  CaptureStderr();
  RegistraLog("sem leitor", true);
  EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(motivo, "11/12/2026 14:06:09", "sem leitor"));

  fs::remove(LogFile());
  clock.Advance(std::chrono::minutes(1));
  RegistraLog("gravada", true);
  EXPECT_EQ(ReadFile(LogFile()),
            ComAviso("11/12/2026 14:07:09", 2, "11/12/2026 14:05:09", motivo, "gravada"));
}

// --- Log entries under a real full or read-only disk, or a user without
// rights: the test runs again in a child process made for it.

// Set in the child: the folder its executable seems to live in.
constexpr const char* kPastaDoFilho = "MARVEX_TESTE_LOG_PASTA";

// Runs the current test again in a child process that `pComando` starts
// through /bin/sh ("$0" is the test program, "$1" its filter, and
// $MARVEX_TESTE_LOG_PASTA holds `pPasta`), and expects it to pass.
void RodaNoFilho(const std::string& pComando, const fs::path& pPasta) {
  const testing::ScopedEnv pasta(kPastaDoFilho, pPasta.string());
  testing::RunThisTestIn(pComando);
}

bool TemNamespaceDeMontagem() { return std::system("unshare -m true >/dev/null 2>&1") == 0; }

fs::path LogDoFilho(const fs::path& pPasta) {
  return pPasta / "Logs" / "2026" / "12" / "11" / "srKelvorServiceMonitor.log";
}

// Writes `pArquivo` until the disk refuses more.
void EncheODisco(const fs::path& pArquivo) {
  const int fd = ::open(pArquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::string bloco(4096, 'e');
  while (::write(fd, bloco.data(), bloco.size()) > 0) {
  }
  const int erro = errno;
  ::close(fd);
  ASSERT_EQ(erro, ENOSPC);
}

TEST(LogLost, AFullDiskSendsEntriesToStandardErrorUntilThereIsRoomAgain) {
  if (const char* pasta = std::getenv(kPastaDoFilho)) {
    // Here Logs/ is a tmpfs of 64 KiB, for its owner alone as the log needs.
    const fs::path logs = fs::path(pasta) / "Logs";
    FakeModule module(pasta, "srKelvorServiceMonitor");
    FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
    EncheODisco(logs / "enchimento");
    const std::string motivo = LogDoFilho(pasta).string() + ": No space left on device";
    CaptureStderr();
    RegistraLog("primeira", true);
    clock.Advance(std::chrono::minutes(1));
    RegistraLog("segunda", true);
    EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "primeira") +
                                       NaSaidaDeErros(motivo, "11/12/2026 14:06:09", "segunda"));
    EXPECT_EQ(ReadFile(LogDoFilho(pasta)), "");

    fs::remove(logs / "enchimento");
    clock.Advance(std::chrono::minutes(1));
    RegistraLog("com espaço", true);
    const std::string gravado =
        ComAviso("11/12/2026 14:07:09", 2, "11/12/2026 14:05:09", motivo, "com espaço");
    EXPECT_EQ(ReadFile(LogDoFilho(pasta)), gravado);

    // An entry that fits only in part is taken back whole: the log never
    // holds half an entry.
    EncheODisco(logs / "enchimento");
    CaptureStderr();
    RegistraLog(TextoLog("{}", std::string(3 * 4096, 'x')), true);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr(motivo));
    EXPECT_EQ(ReadFile(LogDoFilho(pasta)), gravado);
    return;
  }
  if (!TemNamespaceDeMontagem())
    GTEST_SKIP() << "no mount namespace here (unshare -m needs root) to mount a small tmpfs";
  TempDir dir;
  fs::create_directory(dir.path() / "Logs");
  RodaNoFilho(
      "unshare -m sh -c 'mount -t tmpfs -o size=64k,mode=0750 tmpfs "
      "\"$MARVEX_TESTE_LOG_PASTA/Logs\" && "
      "exec \"$0\" \"$1\"'",
      dir.path());
}

TEST(LogLost, AReadOnlyLogsFolderSendsEntriesToStandardError) {
  if (const char* pasta = std::getenv(kPastaDoFilho)) {
    // Here Logs/ is mounted read-only, which holds for root too.
    const fs::path logs = fs::path(pasta) / "Logs";
    FakeModule module(pasta, "srKelvorServiceMonitor");
    FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
    const std::string motivo = (logs / "2026").string() + ": Read-only file system";
    CaptureStderr();
    RegistraLog("somente leitura", true);
    EXPECT_EQ(GetCapturedStderr(),
              NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "somente leitura"));
    EXPECT_FALSE(fs::exists(logs / "2026"));

    ASSERT_EQ(std::system(("mount -o remount,bind,rw '" + logs.string() + "'").c_str()), 0);
    clock.Advance(std::chrono::minutes(1));
    RegistraLog("gravada", true);
    EXPECT_EQ(ReadFile(LogDoFilho(pasta)),
              ComAviso("11/12/2026 14:06:09", 1, "11/12/2026 14:05:09", motivo, "gravada"));
    return;
  }
  if (!TemNamespaceDeMontagem())
    GTEST_SKIP() << "no mount namespace here (unshare -m needs root) to mount Logs/ read-only";
  TempDir dir;
  fs::create_directory(dir.path() / "Logs");
  RodaNoFilho(
      "unshare -m sh -c 'L=\"$MARVEX_TESTE_LOG_PASTA/Logs\"; mount --bind \"$L\" \"$L\" && "
      "mount -o remount,bind,ro \"$L\" && exec \"$0\" \"$1\"'",
      dir.path());
}

// As a user who may not write the executable's folder.
void SemDireitoDeCriarLogs(const fs::path& pPasta) {
  FakeModule module(pPasta, "srKelvorServiceMonitor");
  FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
  CaptureStderr();
  RegistraLog("sem direito", true);
  EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros((pPasta / "Logs").string() + "/: Permission denied",
                                                "11/12/2026 14:05:09", "sem direito"));
  EXPECT_FALSE(fs::exists(pPasta / "Logs"));
}

TEST(LogLost, AUserWhoCannotMakeTheLogsFolderSeesWhyOnStandardError) {
  if (const char* pasta = std::getenv(kPastaDoFilho)) {
    SemDireitoDeCriarLogs(pasta);
    return;
  }
  TempDir dir;
  // The executable's folder as installed: everybody may read it, only its
  // owner write it.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  if (::geteuid() != 0) {
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::remove);
    SemDireitoDeCriarLogs(dir.path());
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    return;
  }
  // Root may write anywhere: the writer runs as nobody instead.
  if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "setpriv (util-linux) is needed to run the writer as nobody";
  RodaNoFilho("setpriv --reuid=65534 --regid=65534 --clear-groups", dir.path());
}

TEST_F(LogTest, ALinkAtADateFolderLosesTheEntryAndMakesNothingWhereItPoints) {
  TempDir fora;
  for (const char* pasta : {"Logs/2026", "Logs/2026/12", "Logs/2026/12/11"}) {
    SCOPED_TRACE(pasta);
    fs::remove_all(dir.path() / "Logs");
    fs::create_directories((dir.path() / pasta).parent_path());
    fs::create_symlink(fora.path(), dir.path() / pasta);
    CaptureStderr();
    RegistraLog("perdida", true);
    EXPECT_EQ(GetCapturedStderr(),
              NaSaidaDeErros((dir.path() / pasta).string() + ": é um link, que não é seguido",
                             "11/12/2026 14:05:09", "perdida"));
    EXPECT_TRUE(fs::is_empty(fora.path()));
    EXPECT_TRUE(fs::is_symlink(dir.path() / pasta));
  }
  // The Logs folder itself may be a link, put there by whoever installed.
  fs::remove_all(dir.path() / "Logs");
  fs::create_symlink(fora.path(), dir.path() / "Logs");
  RegistraLog("gravada", true);
  EXPECT_EQ(ReadFile(fora.path() / "2026/12/11/srKelvorServiceMonitor.log"),
            ComAviso("11/12/2026 14:05:09", 3, "11/12/2026 14:05:09",
                     (dir.path() / "Logs/2026/12/11").string() + ": é um link, que não é seguido",
                     "gravada"));
}

// Where another user could change the executable's folder, a link at Logs/
// could be theirs: it is not followed, the entries go to standard error, and
// that is said once. In a folder nobody else can change it is followed.
TEST(LogFolders, ALogsLinkInAFolderAnotherUserCouldChangeIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the folder to another user";
  const struct {
    const char* caso;
    fs::perms modo;
    uid_t dono;
    std::string porque;
  } casos[] = {
      {"writable by its group", fs::perms(02775), 0,
       "(dono: uid 0, modo 2775): gravável pelo "
       "grupo ou por todos"},
      {"another user's", fs::perms(0755), 65534,
       "(dono: uid 65534, modo 0755): pertence ao usuário de uid 65534"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TempDir dir, fora;
    const fs::path pasta = dir.path() / "kelvor";
    fs::create_directory(pasta);
    ASSERT_EQ(::chown(pasta.c_str(), caso.dono, 0), 0);
    fs::permissions(pasta, caso.modo);
    const fs::path logs = pasta / "Logs";
    fs::create_symlink(fora.path(), logs);
    FakeModule module(pasta, "srKelvorServiceMonitor");
    FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
    const std::string motivo = logs.string() + "/: é um link, que não é seguido";
    CaptureStderr();
    RegistraLog("primeira", true);
    RegistraLog("segunda", true);
    EXPECT_EQ(GetCapturedStderr(),
              "O log não é gravado em \"" + logs.string() +
                  "\": é um link, que não é seguido porque a pasta do executável pode ser "
                  "alterada por outro usuário (\"" +
                  pasta.string() + "\" " + caso.porque +
                  "). As entradas do log vão para a saída de erros enquanto \"" + logs.string() +
                  "\" for um link.\n" + NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "primeira") +
                  NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "segunda"));
    EXPECT_TRUE(fs::is_empty(fora.path()));

    // Said once: a link put back later loses its entries without a new notice.
    fs::remove(logs);
    RegistraLog("gravada", true);
    EXPECT_EQ(ReadFile(logs / "2026/12/11/srKelvorServiceMonitor.log"),
              ComAviso("11/12/2026 14:05:09", 2, "11/12/2026 14:05:09", motivo, "gravada"));
    fs::remove_all(logs);
    fs::create_symlink(fora.path(), logs);
    CaptureStderr();
    RegistraLog("terceira", true);
    EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "terceira"));
    EXPECT_TRUE(fs::is_empty(fora.path()));

    // Once nobody else can change the folder, the link is followed.
    ASSERT_EQ(::chown(pasta.c_str(), 0, 0), 0);
    fs::permissions(pasta, fs::perms(0755));
    RegistraLog("seguida", true);
    EXPECT_EQ(ReadFile(fora.path() / "2026/12/11/srKelvorServiceMonitor.log"),
              ComAviso("11/12/2026 14:05:09", 1, "11/12/2026 14:05:09", motivo, "seguida"));
  }
}

// A Logs/ that is no link, in a folder another user could change, loses an
// entry it cannot take as any other does: no notice of a link is given.
TEST(LogFolders, ALogsThatIsNoLinkGetsNoNoticeOfALink) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the folder to another user";
  TempDir dir;
  const fs::path pasta = dir.path() / "kelvor";
  fs::create_directory(pasta);
  ASSERT_EQ(::chown(pasta.c_str(), 65534, 0), 0);
  testing::WriteFile(pasta / "Logs", "a file where the folder should be");
  FakeModule module(pasta, "srKelvorServiceMonitor");
  FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
  CaptureStderr();
  RegistraLog("perdida", true);
  EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(pasta.string() + "/Logs/: Not a directory",
                                                "11/12/2026 14:05:09", "perdida"));
}

// What standard error says once of a log folder or file that is not the
// service's user's alone: `pParte` with its owner and mode, and why.
std::string AvisoDeAlheio(const fs::path& pParte, uid_t pDono, const char* pModo,
                          const std::string& pPorque) {
  return "O log não é gravado em \"" + pParte.string() + "\" (dono: uid " + std::to_string(pDono) +
         ", modo " + pModo + "): " + pPorque +
         ", e o log só é gravado em pastas e arquivos do próprio usuário do serviço que nenhum "
         "outro usuário pode alterar. As entradas do log vão para a saída de erros enquanto for "
         "assim.\n";
}

// In an executable's folder that a group may write (2775), a member of the
// group may plant a log folder or the day's log file of their own, holding a
// forged entry, or make one that the service's user owns writable by others.
// The service then appends nothing there: the entries go to standard error,
// which says why once.
TEST(LogOwners, FoldersAndFilesThatAreNotTheServiceUsersAloneGetNoEntry) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder or file to another user";
  constexpr uid_t kOutro = 65534;
  const std::string outro = "pertence ao usuário de uid 65534";
  const std::string gravavel = "gravável pelo grupo ou por todos";
  const std::string forjada = "\r\n10/12/2026 09:00:00\r\nParando Serviço.\r\n";
  const struct {
    const char* caso;
    const char* parte;  // below the executable's folder, made (with those above) before
    bool arquivo;       // the part is the log file, holding the forged entry
    uid_t dono;
    fs::perms modo;
    const char* modoTexto;
    std::string porque;
  } casos[] = {
      {"another user's log file", "Logs/2026/12/11/srKelvorServiceMonitor.log", true, kOutro,
       fs::perms(0666), "0666", outro},
      {"the service user's log file that all may write",
       "Logs/2026/12/11/srKelvorServiceMonitor.log", true, 0, fs::perms(0666), "0666", gravavel},
      {"the service user's log file that its group may write",
       "Logs/2026/12/11/srKelvorServiceMonitor.log", true, 0, fs::perms(0660), "0660", gravavel},
      {"another user's day folder", "Logs/2026/12/11", false, kOutro, fs::perms(0750), "0750",
       outro},
      {"another user's Logs folder", "Logs", false, kOutro, fs::perms(0755), "0755", outro},
      {"a Logs folder its group may write", "Logs", false, 0, fs::perms(02770), "2770", gravavel},
      {"a year folder all may write", "Logs/2026", false, 0, fs::perms(0777), "0777", gravavel},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TempDir dir;
    const fs::path pasta = dir.path() / "kelvor";
    fs::create_directory(pasta);
    ASSERT_EQ(::chown(pasta.c_str(), 0, kOutro), 0);
    fs::permissions(pasta, fs::perms(02775));
    const fs::path parte = pasta / caso.parte;
    const fs::path log = pasta / "Logs/2026/12/11/srKelvorServiceMonitor.log";
    fs::create_directories(caso.arquivo ? parte.parent_path() : parte);
    if (caso.arquivo) testing::WriteFile(parte, forjada);
    ASSERT_EQ(::chown(parte.c_str(), caso.dono, kOutro), 0);
    fs::permissions(parte, caso.modo);
    FakeModule module(pasta, "srKelvorServiceMonitor");
    FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
    const std::string motivo = parte.string() + ": " + caso.porque;
    CaptureStderr();
    RegistraLog("primeira", true);
    RegistraLog("segunda", true);
    EXPECT_EQ(GetCapturedStderr(), AvisoDeAlheio(parte, caso.dono, caso.modoTexto, caso.porque) +
                                       NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "primeira") +
                                       NaSaidaDeErros(motivo, "11/12/2026 14:05:09", "segunda"));
    EXPECT_EQ(fs::exists(log) ? ReadFile(log) : "", caso.arquivo ? forjada : "");

    // Once the part is the service user's alone again, the entries are
    // written, the first accounting for those that went to standard error.
    ASSERT_EQ(::chown(parte.c_str(), 0, 0), 0);
    fs::permissions(parte, fs::perms(0750));
    if (caso.arquivo) fs::remove(parte);
    RegistraLog("gravada", true);
    EXPECT_EQ(ReadFile(log),
              ComAviso("11/12/2026 14:05:09", 2, "11/12/2026 14:05:09", motivo, "gravada"));
  }
}

// What the service makes itself in such a folder is its user's alone, even
// under a umask that leaves the group its write right: its folders are made
// 0750 (the group's id and set-group-id bit come from the folder above), its
// file 0640. Its entries are written there, and go on being written.
TEST(LogOwners, TheServiceWritesWhatItMadeInAFolderItsGroupMayWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the folder to a group";
  TempDir dir;
  const fs::path pasta = dir.path() / "kelvor";
  fs::create_directory(pasta);
  ASSERT_EQ(::chown(pasta.c_str(), 0, 65534), 0);
  fs::permissions(pasta, fs::perms(02775));
  FakeModule module(pasta, "srKelvorServiceMonitor");
  FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
  const ScopedUmask mascara(0002);
  CaptureStderr();
  RegistraLog("primeira", true);
  RegistraLog("segunda", true);
  EXPECT_EQ(GetCapturedStderr(), "");
  const fs::path logs = pasta / "Logs";
  for (const fs::path& feita : {logs, logs / "2026", logs / "2026/12", logs / "2026/12/11"})
    EXPECT_EQ(Modo(feita), 02750u) << feita;
  EXPECT_EQ(Modo(logs / "2026/12/11/srKelvorServiceMonitor.log"), 0640u);
  EXPECT_EQ(ReadFile(logs / "2026/12/11/srKelvorServiceMonitor.log"),
            "\r\n11/12/2026 14:05:09\r\nprimeira\r\n\r\n11/12/2026 14:05:09\r\nsegunda\r\n");
}

// What the account of lost entries says of standard error is what standard
// error took: all of them, none (a full device, a pipe nobody reads any
// more), or some.
TEST(LogLost, EntriesStandardErrorDidNotTakeAreSaidToBeWrittenNowhere) {
  const struct {
    const char* caso;
    std::function<void()> quebra;
  } casos[] = {
      {"a full device", [] { ::dup2(::open("/dev/full", O_WRONLY | O_CLOEXEC), 2); }},
      {"a pipe without reader",
       [] {
         std::signal(SIGPIPE, SIG_IGN);
         int fins[2];
         if (::pipe(fins) != 0) _exit(5);
         ::close(fins[0]);
         ::dup2(fins[1], 2);
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TempDir dir;
    const std::string log = testing::RunInChild([&] {
      FakeModule module(dir.path(), "srKelvorServiceMonitor");
      FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
      testing::WriteFile(dir.path() / "Logs", "a file where the folder should be");
      const int saida = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      ::dup2(saida, 2);
      RegistraLog("levada", true);  // standard error takes this one
      caso.quebra();
      clock.Advance(std::chrono::minutes(1));
      RegistraLog("perdida", true);
      fs::remove(dir.path() / "Logs");
      RegistraLog("gravada", true);
      fs::rename(dir.path() / "Logs", dir.path() / "guardada");
      testing::WriteFile(dir.path() / "Logs", "a file where the folder should be");
      RegistraLog("outra perdida", true);
      fs::remove(dir.path() / "Logs");
      fs::rename(dir.path() / "guardada", dir.path() / "Logs");
      RegistraLog("gravada de novo", true);
      return ReadFile(LogDoFilho(dir.path()));
    });
    const std::string motivo = dir.str() + "/Logs/: Not a directory";
    const std::string aviso = "\r\n11/12/2026 14:06:09\r\nEntradas do log não gravadas: ";
    EXPECT_EQ(log, aviso + "2, desde 11/12/2026 14:05:09 (último motivo: " + motivo +
                       "); foram escritas na saída de erros só 1 delas; as outras, em lugar "
                       "nenhum, pois a saída de erros também falhou.\r\n"
                       "\r\n11/12/2026 14:06:09\r\ngravada\r\n" +
                       aviso + "1, desde 11/12/2026 14:06:09 (último motivo: " + motivo +
                       "); não foram escritas em lugar nenhum, pois a saída de erros também "
                       "falhou.\r\n"
                       "\r\n11/12/2026 14:06:09\r\ngravada de novo\r\n");
  }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Bytes of address space this process holds now.
size_t EspacoEmUso() {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind("VmSize:", 0) == 0) return std::stoul(linha.substr(7)) * 1024;
  return 0;
}
#endif

// With no memory left even to say which entry was lost, the writer still
// raises nothing: standard error gets a fixed line, and the next entry
// written accounts for it.
TEST(LogLost, WithoutMemoryTheWriterRaisesNothingAndTheLossIsCounted) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not live within an address-space limit";
#else
  TempDir dir;
  const std::string said = testing::RunInChild([&] {
    FakeModule module(dir.path(), "srKelvorServiceMonitor");
    FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
    RegistraLog("antes", true);
    // Made before memory is bounded: only the writer's own needs are.
    const TTextoLog enorme = TextoLog("{}", std::string(64 << 20, 'x'));
    struct rlimit antes {};
    ::getrlimit(RLIMIT_AS, &antes);
    struct rlimit limite = antes;
    limite.rlim_cur = EspacoEmUso() + (8 << 20);
    const int saida = ::open((dir.path() / "stderr").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ::dup2(saida, 2);
    if (::setrlimit(RLIMIT_AS, &limite) != 0) _exit(5);
    try {
      RegistraLog(enorme, true);
      RegistraLogArquivo("outro.log", enorme, true);
    } catch (...) {
      _exit(6);
    }
    ::setrlimit(RLIMIT_AS, &antes);
    RegistraLog("depois", true);
    return ReadFile(dir.path() / "stderr");
  });
  const std::string fixa =
      "Entrada do log não gravada: memória esgotada (o texto da entrada se perdeu).\n";
  EXPECT_EQ(said, fixa + fixa);
  EXPECT_EQ(ReadFile(LogDoFilho(dir.path())),
            "\r\n11/12/2026 14:05:09\r\nantes\r\n"
            "\r\n11/12/2026 14:05:09\r\nEntradas do log não gravadas por falta de memória: 2; a "
            "saída de erros recebeu um aviso de cada uma.\r\n"
            "\r\n11/12/2026 14:05:09\r\ndepois\r\n");
#endif
}

// What the account of entries lost for want of memory says of standard
// error is what standard error took of their notices: none, or some. The
// test runs again in a process of its own, whose first entries are the lost
// ones: nothing written before has settled the account.
TEST(LogLost, WithoutMemoryTheAccountSaysWhichNoticesStandardErrorTook) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not live within an address-space limit";
#else
  constexpr const char* kSozinho = "MARVEX_TESTE_LOG_SEM_MEMORIA";
  if (std::getenv(kSozinho) == nullptr) {
    const testing::ScopedEnv sozinho(kSozinho, "1");
    testing::RunThisTestIn("env");
    return;
  }
  const struct {
    const char* caso;
    bool primeiraNaSaida;
    std::string conta;
  } casos[] = {
      {"none", false, "a saída de erros também falhou: nenhum aviso delas ficou."},
      {"the first of two", true,
       "a saída de erros recebeu um aviso de 1 delas; das outras, nenhum aviso ficou."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TempDir dir;
    const std::string log = testing::RunInChild([&] {
      FakeModule module(dir.path(), "srKelvorServiceMonitor");
      FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
      const TTextoLog enorme = TextoLog("{}", std::string(64 << 20, 'x'));
      struct rlimit antes {};
      ::getrlimit(RLIMIT_AS, &antes);
      struct rlimit limite = antes;
      limite.rlim_cur = EspacoEmUso() + (8 << 20);
      const int arquivo =
          ::open((dir.path() / "stderr").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      const int cheio = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      ::dup2(caso.primeiraNaSaida ? arquivo : cheio, 2);
      if (::setrlimit(RLIMIT_AS, &limite) != 0) _exit(5);
      try {
        RegistraLog(enorme, true);
        ::dup2(cheio, 2);
        RegistraLogArquivo("outro.log", enorme, true);
      } catch (...) {
        _exit(6);
      }
      ::setrlimit(RLIMIT_AS, &antes);
      ::dup2(arquivo, 2);
      RegistraLog("depois", true);
      return ReadFile(LogDoFilho(dir.path()));
    });
    EXPECT_EQ(log,
              "\r\n11/12/2026 14:05:09\r\nEntradas do log não gravadas por falta de memória: 2; " +
                  caso.conta +
                  "\r\n"
                  "\r\n11/12/2026 14:05:09\r\ndepois\r\n");
  }
#endif
}

// A file name with no memory left to take it loses its entry alone: the
// entry still reaches standard error, and the next entry written, to any
// log, accounts for it.
TEST(LogLost, AFileNameWithoutMemoryForItLosesItsEntryToStandardError) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not live within an address-space limit";
#else
  TempDir dir;
  const std::string said = testing::RunInChild([&] {
    FakeModule module(dir.path(), "srKelvorServiceMonitor");
    FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
    const std::string enorme(64 << 20, 'x');
    struct rlimit antes {};
    ::getrlimit(RLIMIT_AS, &antes);
    struct rlimit limite = antes;
    limite.rlim_cur = EspacoEmUso() + (8 << 20);
    const int saida = ::open((dir.path() / "stderr").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ::dup2(saida, 2);
    if (::setrlimit(RLIMIT_AS, &limite) != 0) _exit(5);
    RegistraLogArquivo(enorme, "curta", true);
    ::setrlimit(RLIMIT_AS, &antes);
    clock.Advance(std::chrono::minutes(1));
    RegistraLog("depois", true);
    return ReadFile(dir.path() / "stderr");
  });
  EXPECT_EQ(said, NaSaidaDeErros("std::bad_alloc", "11/12/2026 14:05:09", "curta"));
  EXPECT_EQ(ReadFile(LogDoFilho(dir.path())),
            "\r\n11/12/2026 14:06:09\r\nEntradas do log não gravadas por falta de memória: 1; a "
            "saída de erros recebeu um aviso de cada uma.\r\n"
            "\r\n11/12/2026 14:06:09\r\ndepois\r\n");
#endif
}

// The last guard of the file: whatever reaches the writer unescaped is
// written as UTF-8 whose only control characters are tab and CR LF.
TEST_F(LogTest, NoControlByteButTabAndCrLfAndNoByteThatIsNotUtf8ReachesTheFile) {
  const struct {
    const char* caso;
    TTextoProprio mensagem;
    std::string gravada;
  } casos[] = {
      {"line breaks of the system", "a\r\nb\tc", "a\r\nb\tc"},
      {"a lone CR, a lone LF", "a\rb\nc\n\rd", "a\\rb\\nc\\n\\rd"},
      {"a CR before CR LF", "a\r\r\nb", "a\\r\r\nb"},
      {"escape and other controls", TTextoProprio(std::string_view("\x1b[2K\x00\x07\x7f", 7)),
       "\\x1B[2K\\x00\\x07\\x7F"},
      {"the ends of printable ASCII", "\x1f \x7e\x7f", "\\x1F ~\\x7F"},
      {"UTF-8 kept", "ação € 😀 \xc2\x85", "ação € 😀 \xc2\x85"},
      {"Windows-1252 bytes", "a\xe7\xe3o", "a\\xE7\\xE3o"},
      {"a lead byte without its end", "fim \xc3", "fim \\xC3"},
      {"a cut sequence", "\xe2\x82 x", "\\xE2\\x82 x"},
      {"an overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
      {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"a lone continuation byte, 0xFF", "\x80\xff", "\\x80\\xFF"},
  };
  std::string esperado;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    RegistraLog(caso.mensagem, true);
    esperado += "\r\n11/12/2026 14:05:09\r\n" + caso.gravada + "\r\n";
    EXPECT_EQ(ReadFile(LogFile()), esperado);
  }
  RegistraLogArquivo("outro.log", "x\x1b]0;y\x07", true);
  EXPECT_EQ(ReadFile(LogFile().parent_path() / "outro.log"),
            "\r\n11/12/2026 14:05:09\r\nx\\x1B]0;y\\x07\r\n");
}

// A file name is taken below today's folder: one that climbs out of it
// with ".." loses the entry and makes nothing above. Standard error keeps a
// lone CR or LF of the message; only CR LF pairs become one line break.
TEST_F(LogTest, AFileNameThatClimbsOutOfTheLogFolderLosesTheEntry) {
  const std::string hoje = dir.str() + "/Logs/2026/12/11";
  const struct {
    const char* arquivo;
    std::string parte;
  } casos[] = {
      {"../../../../fora.log", hoje + "/.."},
      {"sub\\..\\..\\..\\..\\..\\fora.log", hoje + "/sub/.."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    CaptureStderr();
    RegistraLogArquivo(caso.arquivo, "a\rb\nc\r\nd\r\n", true);
    EXPECT_EQ(GetCapturedStderr(), NaSaidaDeErros(caso.parte + ": sobe acima da pasta",
                                                  "11/12/2026 14:05:09", "a\rb\nc\nd\n"));
    EXPECT_FALSE(fs::exists(dir.path() / "fora.log"));
    EXPECT_FALSE(fs::exists(dir.path() / "Logs" / "fora.log"));
  }
  RegistraLogArquivo("sub\\extra.log", "x", true);
  EXPECT_EQ(ReadFile(fs::path(hoje) / "sub" / "extra.log"), "\r\n11/12/2026 14:05:09\r\nx\r\n");
}

TEST_F(LogTest, ConcurrentWritersLoseNoEntry) {
  constexpr int kThreads = 8, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) RegistraLog(TextoLog("t{}-{}", t, i), true);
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
  RegistraLog(TextoLog("Resposta:\r\n{}", reply), true);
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
      {"evil\x1b[2K\rParando Serviço.", "evil\\x1B[2K\\rParando Serviço."},
  };
  for (const auto& c : cases) EXPECT_EQ(TextoExterno(c.in), c.out) << c.in;
}

// The log is UTF-8: a byte that is no part of a well-formed character is
// shown as its value, and every well-formed character is kept as it came.
TEST(Text, TextoExternoShowsEveryByteThatIsNotUtf8) {
  const struct {
    const char* caso;
    std::string in, out;
  } cases[] = {
      {"valid, 2 to 4 bytes", "é€😀", "é€😀"},
      {"U+FFFD as written", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
      {"last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"Windows-1252 text", "a\xE7\xE3o", "a\\xE7\\xE3o"},
      {"stray continuation",
       "a\x80"
       "b\xBF",
       "a\\x80b\\xBF"},
      {"invalid lead bytes", "\xC0\xC1\xF5\xFF", "\\xC0\\xC1\\xF5\\xFF"},
      {"truncated 2-byte", "a\xC3", "a\\xC3"},
      {"truncated 3-byte", "\xE2\x82x", "\\xE2\\x82x"},
      {"truncated 4-byte at the end", "\xF0\x9F\x98", "\\xF0\\x9F\\x98"},
      {"overlong '/'", "\xC0\xAF", "\\xC0\\xAF"},
      {"overlong NUL", "\xE0\x80\x80", "\\xE0\\x80\\x80"},
      {"overlong 4-byte", "\xF0\x8F\xBF\xBF", "\\xF0\\x8F\\xBF\\xBF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"a valid character after a broken one", "\xC3é", "\\xC3é"},
      {"C1 control CSI",
       "a\xC2\x9B"
       "2Kb",
       "a\\xC2\\x9B2Kb"},
      {"C1 range ends at U+009F", "\xC2\x9F\xC2\xA1", "\\xC2\\x9F\xC2\xA1"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextoExterno(c.in), c.out) << c.caso;
}

// A character that shows nothing or passes for a blank makes a key another
// ("\uFEFFporta" is not "porta"): the reader sees it by its number. Each
// range is checked at both ends and just outside them.
TEST(Text, TextoExternoShowsCharactersThatShowNothing) {
  const struct {
    const char* caso;
    std::string in, out;
  } cases[] = {
      {"byte-order mark glued to a key", "\xEF\xBB\xBFporta", "\\uFEFFporta"},
      {"no-break space and soft hyphen",
       "a\xC2\xA0"
       "b\xC2\xAD"
       "c",
       "a\\u00A0b\\u00ADc"},
      {"next to them stay", "\xC2\xA1\xC2\xAC\xC2\xAE", "\xC2\xA1\xC2\xAC\xC2\xAE"},
      {"zero-width and marks, U+200B to U+200F", "\xE2\x80\x8B\xE2\x80\x8F", "\\u200B\\u200F"},
      {"around them", "\xE2\x80\x8A\xE2\x80\x90", "\xE2\x80\x8A\xE2\x80\x90"},
      {"embeddings, U+202A to U+202E", "\xE2\x80\xAA\xE2\x80\xAE", "\\u202A\\u202E"},
      {"around them too", "\xE2\x80\xA9\xE2\x80\xAF", "\xE2\x80\xA9\xE2\x80\xAF"},
      {"word joiner to invisible plus", "\xE2\x81\xA0\xE2\x81\xA4", "\\u2060\\u2064"},
      {"isolates, U+2066 to U+2069", "\xE2\x81\xA6\xE2\x81\xA9", "\\u2066\\u2069"},
      {"beside them", "\xE2\x81\xA5\xE2\x81\xAA", "\xE2\x81\xA5\xE2\x81\xAA"},
      {"beside the mark", "\xEF\xBB\xBE\xEF\xBC\x80", "\xEF\xBB\xBE\xEF\xBC\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextoExterno(c.in), c.out) << c.caso;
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

  // At the root the folder is empty: its one separator is taken away.
  FakeModule naRaiz("/", "srKelvorServiceMonitor");
  EXPECT_EQ(GetDiretorioExecutavel(), "");
  EXPECT_EQ(GetDirAplicacao("Logs"), "/Logs/");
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

TEST(Text, PreencheEsquerdaPadsTheTrimmedTextOnTheLeftToTheWidth) {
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

TEST(Text, StrParaIntReadsOnlyWholeIntegersInRangeElseRaises) {
  EXPECT_EQ(StrParaInt("", 9), 9);
  EXPECT_EQ(StrParaInt(""), 0);
  EXPECT_EQ(StrParaInt("42", 9), 42);
  EXPECT_EQ(StrParaInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrParaInt("+7"), 7);
  EXPECT_EQ(StrParaInt("  -5", 9), -5);
  EXPECT_EQ(StrParaInt(" 42"), 42);
  EXPECT_EQ(StrParaInt("2147483647"), INT32_MAX);
  for (const std::string bad : {"a", "1 ", "2147483648", "-2147483649", "-", "1.5", "+-1", " "})
    EXPECT_THAT([bad] { StrParaInt(bad, 3); },
                Raises<EConvertError>("'" + bad + "' is not a valid integer value"));
  EXPECT_EQ(StrParaInt64(""), 0);
  EXPECT_EQ(StrParaInt64("9223372036854775807"), INT64_MAX);
  EXPECT_THAT([] { StrParaInt64("9223372036854775808"); },
              Raises<EConvertError>("'9223372036854775808' is not a valid integer value"));
  EXPECT_EQ(StrParaInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_THAT([] { StrParaInt64("-9223372036854775809"); },
              Raises<EConvertError>("'-9223372036854775809' is not a valid integer value"));
}

TEST(Text, StrParaDateTimeReadsADateAndAWholeTimeElseRaises) {
  EXPECT_EQ(StrParaDateTime("2024-03-01"), EncodeDateTime(2024, 3, 1));
  EXPECT_EQ(StrParaDateTime("2024-03-01 14:05:09"), EncodeDateTime(2024, 3, 1, 14, 5, 9));
  EXPECT_EQ(StrParaDateTime("2024/03/01T14-05-09"), EncodeDateTime(2024, 3, 1, 14, 5, 9));
  EXPECT_EQ(StrParaDateTime("2024-03-01 14"), EncodeDateTime(2024, 3, 1));
  // Every field differs from the others, and the time is read only from 19
  // characters on.
  EXPECT_EQ(StrParaDateTime("2024-11-17 13:42:58"), EncodeDateTime(2024, 11, 17, 13, 42, 58));
  EXPECT_EQ(StrParaDateTime("2024-11-17 13:42:5"), EncodeDateTime(2024, 11, 17));
  EXPECT_EQ(StrParaDateTime("2024-11-17 13:42:58.123"), EncodeDateTime(2024, 11, 17, 13, 42, 58));
  EXPECT_TRUE(StrParaDateTime("   ").IsZero());
  for (const std::string bad : {"2024", "2024-11-1", "2024-02-30"})
    EXPECT_THAT([bad] { StrParaDateTime(bad); },
                Raises<EConvertError>("'" + bad + "' is not a valid date and time"));
  // A date whose year is no number fails as the integer it is read as.
  EXPECT_THAT([] { StrParaDateTime("20x4-03-01"); },
              Raises<EConvertError>("'20x4' is not a valid integer value"));
}

TEST(Text, SomenteAlfanumericosKeepsOnlyAsciiLettersAndDigits) {
  EXPECT_EQ(SomenteAlfanumericos(R"({"Id":1,"Dados":"á b"})"), "Id1Dadosb");
  EXPECT_EQ(SomenteAlfanumericos("12.345.678/0001-90"), "12345678000190");
  // The ends of each range, and the characters just outside them.
  EXPECT_EQ(SomenteAlfanumericos("/09:@AZ[`az{"), "09AZaz");
}

}  // namespace
}  // namespace marvex
