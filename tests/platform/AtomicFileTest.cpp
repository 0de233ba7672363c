#include "platform/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::Raises;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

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
  fs::permissions(arquivo_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ReplaceFileContents(arquivo_.string(), std::string("novo\0conteudo", 13));
  EXPECT_EQ(ReadFile(arquivo_), std::string("novo\0conteudo", 13));
  EXPECT_EQ(fs::status(arquivo_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entradas(dir_.path()), 2u);

  // A file that does not exist yet is created.
  const fs::path novo = dir_.path() / "novo.txt";
  ReplaceFileContents(novo.string(), "");
  EXPECT_TRUE(fs::is_regular_file(novo));
  EXPECT_EQ(Entradas(dir_.path()), 3u);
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

TEST_F(ReplaceFile, GivesUpWhenEveryNameIsTakenLeavingTheFileWhole) {
  fs::create_symlink(alvo_, dir_.path() / "ocupado");
  NomesOferecidos nomes(std::vector<std::string>(1000, "ocupado"));
  EXPECT_THAT([&] { ReplaceFileContents(arquivo_.string(), "novo"); },
              Raises<Exception>(
                  StartsWith("Não foi possível gravar o arquivo \"" + arquivo_.string() + "\": ")));
  EXPECT_EQ(ReadFile(arquivo_), "antigo");
  EXPECT_EQ(ReadFile(alvo_), "intocado");
}

TEST_F(ReplaceFile, ALinkAtTheFileItselfIsReplacedNotWrittenThrough) {
  const fs::path link = dir_.path() / "link.txt";
  fs::create_symlink(alvo_, link);
  ReplaceFileContents(link.string(), "novo");
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(link), "novo");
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

TEST(AppendFile, AddsAtTheEndAndCreatesAMissingFileForItsOwnerToWrite) {
  TempDir dir;
  const fs::path arquivo = dir.path() / "registro.log";
  ASSERT_TRUE(AppendToFile(arquivo.string(), "um\r\n"));
  ASSERT_TRUE(AppendToFile(arquivo.string(), std::string("do\0is", 5)));
  EXPECT_EQ(ReadFile(arquivo), std::string("um\r\ndo\0is", 9));
  // 0644 less the umask: the owner writes, nobody else does.
  const fs::perms dono = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(fs::status(arquivo).permissions() & (dono | fs::perms::others_write), dono);
}

TEST(AppendFile, WhatCannotBeWrittenAnswersFalseWithoutRaising) {
  TempDir dir;
  EXPECT_FALSE(AppendToFile((dir.path() / "falta" / "registro.log").string(), "x"));
  EXPECT_FALSE(AppendToFile(dir.path().string(), "x"));  // a folder
  EXPECT_EQ(Entradas(dir.path()), 0u);
}

}  // namespace
}  // namespace marvex::platform
