// Folders made with the permissions the caller chooses.

#include "platform/Folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using testing::ScopedUmask;
using testing::TempDir;
using testing::WriteFile;

// Permission bits of `path` ("-1" when it is no folder).
int FolderMode(const fs::path& path) {
  struct stat dados {};
  if (::stat(path.c_str(), &dados) != 0 || !S_ISDIR(dados.st_mode)) return -1;
  return static_cast<int>(dados.st_mode & 07777);
}

TEST(CreateFolders, MakesEveryMissingFolderWithTheModeLessTheUmask) {
  TempDir dir;
  const ScopedUmask mascara(022);
  // One-letter parts, doubled and trailing separators.
  ASSERT_TRUE(CreateFolders(dir.str() + "/a//b/c/", 0775).Ok());
  for (const char* pasta : {"a", "a/b", "a/b/c"})
    EXPECT_EQ(FolderMode(dir.path() / pasta), 0755) << pasta;
  ASSERT_TRUE(CreateFolders(dir.str() + "/d/e", 0741).Ok());
  EXPECT_EQ(FolderMode(dir.path() / "d"), 0741);
  EXPECT_EQ(FolderMode(dir.path() / "d/e"), 0741);
}

TEST(CreateFolders, FoldersThatExistKeepTheirModeAndLinksToFoldersCount) {
  TempDir dir;
  fs::create_directory(dir.path() / "x");
  fs::permissions(dir.path() / "x", fs::perms(0711));
  fs::create_directory_symlink(dir.path() / "x", dir.path() / "link");
  EXPECT_TRUE(CreateFolders(dir.str() + "/x", 0700).Ok());
  EXPECT_EQ(FolderMode(dir.path() / "x"), 0711);
  EXPECT_TRUE(CreateFolders(dir.str() + "/link/y", 0700).Ok());
  EXPECT_EQ(FolderMode(dir.path() / "x/y"), 0700);
}

// The failure names the part that could not be made, and why.
TEST(CreateFolders, AFileInTheWayIsRefused) {
  TempDir dir;
  WriteFile(dir.path() / "f", "x");
  for (const char* pasta : {"/f", "/f/g"}) {
    const Status feita = CreateFolders(dir.str() + pasta, 0700);
    EXPECT_FALSE(feita.Ok()) << pasta;
    EXPECT_EQ(feita.Why(), dir.str() + "/f: não é uma pasta") << pasta;
  }
  EXPECT_FALSE(fs::exists(dir.path() / "f/g"));
  EXPECT_EQ(CreateFolders(dir.str() + "/h", 0700).Why(), "");
}

TEST(CreateFolders, ARelativePathStartsAtTheWorkingFolder) {
  TempDir dir;
  const fs::path antes = fs::current_path();
  fs::current_path(dir.path());
  const bool criou = CreateFolders("r/s", 0700).Ok();
  fs::current_path(antes);
  EXPECT_TRUE(criou);
  EXPECT_EQ(FolderMode(dir.path() / "r/s"), 0700);
}

}  // namespace
}  // namespace marvex::platform
