#pragma once
// A fresh folder (mode 0700) for one test, removed with the object. It lives
// under a base folder that only its owner can write, so that the service's
// rule for the files whose commands it runs (no other user may be able to
// change them or any folder above them) holds for what tests put there: the
// folder "test-tmp" beside the test executable (in the build tree), created
// 0755, or the folder named by the environment variable MARVEX_TEST_TMPDIR.
// Not the system's temporary folder: /tmp is writable by every user.

#include <filesystem>
#include <string>

namespace marvex::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The folder every TempDir is made in (created on first use).
const std::filesystem::path& TempDirBase();

// Reads a whole file ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& content);

// Everything the logs under `<dir>/Logs` hold (each day's file, in any
// order); "" when there are none.
std::string AllLogs(const std::filesystem::path& dir);
// How many times `piece` stands in `text`, overlapping ones included.
size_t Occurrences(const std::string& text, const std::string& piece);

// Makes the running module look like `<dir>/<name>` for the life of the object.
class FakeModule {
 public:
  FakeModule(const std::filesystem::path& dir, const std::string& name);
  ~FakeModule();
};

}  // namespace marvex::testing
