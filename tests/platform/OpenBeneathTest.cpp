#include "platform/OpenBeneath.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <thread>

#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempDir;
using testing::WriteFile;
using Reason = EOpenFile::Reason;

std::string LeTudo(const OpenedFile& pArquivo) {
  std::string conteudo;
  char bloco[4096];
  for (std::int64_t lidos; (lidos = pArquivo.ReadAt(conteudo.size(), bloco, sizeof bloco)) > 0;)
    conteudo.append(bloco, static_cast<size_t>(lidos));
  return conteudo;
}

// The outcome of one open: the content read, or why it was refused.
struct Resultado {
  bool aberto = false;
  std::string conteudo;
  Reason motivo = Reason::kSystem;
};

template <typename Abre>
Resultado Tenta(Abre pAbre) {
  try {
    const OpenedFile arquivo = pAbre();
    return {true, LeTudo(arquivo)};
  } catch (const EOpenFile& e) {
    return {false, e.Message(), e.reason};
  }
}

// A served folder "www" with, beside it, a root-only file it must never give.
class OpenBeneath : public ::testing::Test {
 protected:
  OpenBeneath() {
    fs::create_directories(www / "sub");
    WriteFile(www / "nota.txt", "público");
    WriteFile(www / "sub" / "fundo.txt", "no fundo");
    WriteFile(segredo, "root:*:20228:0:99999:7:::");
    fs::permissions(segredo, fs::perms::owner_read | fs::perms::owner_write);
  }
  TempDir dir;
  const fs::path www = dir.path() / "www";
  const fs::path segredo = dir.path() / "shadow";
};

TEST_F(OpenBeneath, OpensOnlyRegularFilesThatStayInsideTheFolder) {
  fs::create_symlink("nota.txt", www / "relativo");          // stays inside: followed
  fs::create_symlink("sub", www / "atalho");                 // a folder inside
  fs::create_symlink("../nota.txt", www / "sub" / "acima");  // climbs, but stays inside
  fs::create_symlink("../shadow", www / "fora");
  fs::create_symlink(segredo, www / "absoluto");
  fs::create_symlink(www / "nota.txt", www / "absoluto-dentro");  // absolute: refused too
  fs::create_symlink("/proc/self/root/etc/passwd", www / "magico");
  fs::create_symlink("laco", www / "laco");
  ASSERT_EQ(::mkfifo((www / "fila").c_str(), 0600), 0);
  const struct {
    std::string relativo;
    bool aberto;
    Reason motivo;
    std::string conteudo;  // read, or a part of the refusal's text
  } casos[] = {
      {"nota.txt", true, {}, "público"},
      {"sub/fundo.txt", true, {}, "no fundo"},
      {"relativo", true, {}, "público"},
      {"atalho/fundo.txt", true, {}, "no fundo"},
      {"sub/acima", true, {}, "público"},
      {"sub/../nota.txt", true, {}, "público"},
      {"fora", false, Reason::kOutside, "leva para fora da pasta"},
      {"absoluto", false, Reason::kOutside, "leva para fora da pasta"},
      {"absoluto-dentro", false, Reason::kOutside, "leva para fora da pasta"},
      {"magico", false, Reason::kOutside, "leva para fora da pasta"},
      {"../shadow", false, Reason::kOutside, "leva para fora da pasta"},
      {"sub/../../shadow", false, Reason::kOutside, "leva para fora da pasta"},
      {segredo.string(), false, Reason::kOutside, "leva para fora da pasta"},
      {"sub", false, Reason::kNotRegular, "não é um arquivo comum"},
      {".", false, Reason::kNotRegular, "não é um arquivo comum"},
      {"fila", false, Reason::kNotRegular, "não é um arquivo comum"},  // and no wait
      {"falta.txt", false, Reason::kSystem, "No such file or directory"},
      {"laco", false, Reason::kSystem, "Too many levels of symbolic links"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.relativo);
    const Resultado r = Tenta([&] { return OpenRegularFileBeneath(www.string(), caso.relativo); });
    EXPECT_EQ(r.aberto, caso.aberto);
    if (caso.aberto) {
      EXPECT_EQ(r.conteudo, caso.conteudo);
    } else {
      EXPECT_EQ(r.motivo, caso.motivo);
      EXPECT_THAT(r.conteudo, HasSubstr(caso.conteudo));
      EXPECT_THAT(r.conteudo, HasSubstr(caso.relativo));
    }
  }
  const Resultado semPasta =
      Tenta([&] { return OpenRegularFileBeneath((dir.path() / "falta").string(), "x"); });
  EXPECT_FALSE(semPasta.aberto);
  EXPECT_EQ(semPasta.motivo, Reason::kSystem);
  EXPECT_EQ(semPasta.conteudo,
            "\"" + (dir.path() / "falta").string() + "\": No such file or directory");
}

TEST_F(OpenBeneath, WithoutAFolderLinksAreFollowedAndOnlyRegularFilesOpen) {
  fs::create_symlink(segredo, www / "absoluto");
  ASSERT_EQ(::mkfifo((www / "fila").c_str(), 0600), 0);
  EXPECT_EQ(Tenta([&] { return OpenRegularFile((www / "absoluto").string()); }).conteudo,
            "root:*:20228:0:99999:7:::");
  for (const fs::path& caminho : {www / "fila", www / "sub", fs::path("/dev/null")}) {
    SCOPED_TRACE(caminho);
    const Resultado r = Tenta([&] { return OpenRegularFile(caminho.string()); });
    EXPECT_FALSE(r.aberto);
    EXPECT_EQ(r.motivo, Reason::kNotRegular);
  }
  const Resultado falta = Tenta([&] { return OpenRegularFile((www / "falta").string()); });
  EXPECT_EQ(falta.motivo, Reason::kSystem);
  EXPECT_EQ(falta.conteudo, "\"" + (www / "falta").string() + "\": No such file or directory");
}

// Reads go by offset and answer how many bytes came, 0 at the end (whatever
// errno held before) and -1 when the system fails the read. A file handed on
// is closed once, by its last holder, and nothing else is.
TEST_F(OpenBeneath, ReadsGoByOffsetAndAFileHandedOnIsClosedOnce) {
  struct stat entrada {};
  const bool comEntrada = ::fstat(STDIN_FILENO, &entrada) == 0;
  const auto abertos = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto antes = abertos();
  {
    errno = EAGAIN;  // left by an earlier call: the open is not tried again
    OpenedFile primeiro = OpenRegularFileBeneath(www.string(), "sub/fundo.txt");
    const OpenedFile arquivo(std::move(primeiro));
    char bloco[16] = {};
    EXPECT_EQ(arquivo.Size(), 8u);
    EXPECT_EQ(arquivo.ReadAt(3, bloco, 5), 5);
    EXPECT_EQ(std::string(bloco, 5), "fundo");
    EXPECT_EQ(arquivo.ReadAt(6, bloco, sizeof bloco), 2);
    EXPECT_EQ(std::string(bloco, 2), "do");
    errno = EINTR;  // left by an earlier call
    EXPECT_EQ(arquivo.ReadAt(8, bloco, sizeof bloco), 0);
    errno = EINTR;
    EXPECT_EQ(arquivo.ReadAt(0, bloco, 2), 2);
    EXPECT_EQ(arquivo.ReadAt(std::numeric_limits<std::uint64_t>::max(), bloco, 1), -1);
  }
  EXPECT_EQ(abertos(), antes);
  struct stat depois {};
  ASSERT_EQ(::fstat(STDIN_FILENO, &depois) == 0, comEntrada)
      << "a descriptor the file never had was closed";
  if (comEntrada) {
    EXPECT_EQ(depois.st_ino, entrada.st_ino);
  }
}

TEST_F(OpenBeneath, WhatIsReadIsWhatWasOpenedWhateverTakesItsNameAfterwards) {
  const OpenedFile arquivo = OpenRegularFileBeneath(www.string(), "nota.txt");
  fs::create_symlink(segredo, www / "troca");
  fs::rename(www / "troca", www / "nota.txt");
  EXPECT_EQ(arquivo.Size(), std::string("público").size());
  EXPECT_EQ(LeTudo(arquivo), "público");
}

// A user who may write in the folder swaps a plain file and a link to the
// root-only file as fast as the system lets them, while the file is opened
// again and again by its name: the open sees the file or refuses the link,
// never reads through it.
TEST_F(OpenBeneath, ASwapRacingTheOpenNeverLeadsOutside) {
  for (const fs::path& alvo : {fs::path("../shadow"), segredo}) {
    SCOPED_TRACE(alvo);
    fs::remove(www / "troca");
    fs::create_symlink(alvo, www / "troca");
    std::atomic<bool> parar{false};
    std::atomic<long> trocas{0};
    std::thread trocador([&] {
      while (!parar.load(std::memory_order_relaxed))
        if (::renameat2(AT_FDCWD, (www / "nota.txt").c_str(), AT_FDCWD, (www / "troca").c_str(),
                        RENAME_EXCHANGE) == 0)
          trocas.fetch_add(1, std::memory_order_relaxed);
    });
    int servidos = 0, recusados = 0;
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < fim || servidos == 0 || recusados == 0) {
      // A walk through ".." that a rename races is done again, not refused.
      const char* const nome = (servidos + recusados) % 2 == 0 ? "nota.txt" : "sub/../nota.txt";
      const Resultado r = Tenta([&] { return OpenRegularFileBeneath(www.string(), nome); });
      if (r.aberto) {
        EXPECT_EQ(r.conteudo, "público");
        ++servidos;
      } else {
        EXPECT_EQ(r.motivo, Reason::kOutside) << r.conteudo;
        ++recusados;
      }
      if (::testing::Test::HasFailure()) break;  // the swapper stops below
    }
    parar = true;
    trocador.join();
    if (::testing::Test::HasFailure()) return;
    EXPECT_GT(trocas.load(), 0);
    std::printf("opens %d served, %d refused, %ld swaps\n", servidos, recusados, trocas.load());
    // Put the plain file back at its name for the next round.
    if (fs::is_symlink(www / "nota.txt"))
      ::renameat2(AT_FDCWD, (www / "nota.txt").c_str(), AT_FDCWD, (www / "troca").c_str(),
                  RENAME_EXCHANGE);
  }
}

}  // namespace
}  // namespace marvex::platform
