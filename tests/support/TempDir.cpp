#include "support/TempDir.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Module.h"
#include "platform/TrustedPath.h"

namespace marvex::testing {

namespace {

std::filesystem::path ChooseBase() {
  if (const char* named = std::getenv("MARVEX_TEST_TMPDIR"); named != nullptr && *named != '\0')
    return named;
  // Beside the test executable itself, whatever module a test fakes; but a
  // checkout below a folder others can write (/tmp) would make the service
  // refuse every settings file the tests write, so root's tests then use a
  // folder of root's own.
  const std::filesystem::path beside =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  if (::geteuid() == 0 && platform::FindOtherWriter(beside.string()))
    return "/var/lib/marvex-test-tmp";
  return beside / "test-tmp";
}

}  // namespace

const std::filesystem::path& TempDirBase() {
  static const std::filesystem::path base = [] {
    std::filesystem::path folder = ChooseBase();
    // Several test programs may make it at once: whoever is first wins.
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
      throw std::runtime_error("cannot create " + folder.string() + ": " + std::strerror(errno));
    struct stat st {};
    // Others may pass through (tests that become another user need that),
    // whatever the umask; only its owner writes.
    if (::stat(folder.c_str(), &st) == 0 && st.st_uid == ::geteuid()) ::chmod(folder.c_str(), 0755);
    return folder;
  }();
  return base;
}

TempDir::TempDir() {
  std::string pattern = (TempDirBase() / "marvex-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("mkdtemp in " + TempDirBase().string() +
                             " failed: " + std::strerror(errno));
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string AllLogs(const std::filesystem::path& dir) {
  std::string all;
  std::error_code error;
  if (!std::filesystem::exists(dir / "Logs", error)) return all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "Logs"))
    if (entry.is_regular_file()) all += ReadFile(entry.path());
  return all;
}

size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

FakeModule::FakeModule(const std::filesystem::path& dir, const std::string& name) {
  platform::OverrideModuleFileName((dir / name).string());
}

FakeModule::~FakeModule() { platform::OverrideModuleFileName(std::nullopt); }

}  // namespace marvex::testing
