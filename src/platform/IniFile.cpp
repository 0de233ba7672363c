#include "platform/IniFile.h"

// Debian's copy of the header keeps its template bodies behind this switch
// (for its shared library); this file is their one instantiation.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>

#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex::platform {

struct IniFile::Data {
  CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/true, /*multiLine=*/false};
};

namespace {

// The value without one pair of surrounding double or single quotes.
std::string Unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

std::optional<Integer> ParseIniInteger(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    first += 2;
    base = 16;
  }
  if (base == 10 && first < last && *first == '+') ++first;
  // from_chars takes a minus sign of its own: one after "+" or "0x" is junk.
  if (first != text.data() && first < last && *first == '-') return std::nullopt;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value, base);
  if (first == last || ec != std::errc() || end != last) return std::nullopt;
  if (base == 16 && value >= 0 && value <= std::numeric_limits<uint32_t>::max())
    return static_cast<Integer>(static_cast<uint32_t>(value));  // 0xFFFFFFFF is -1
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    return std::nullopt;
  return static_cast<Integer>(value);
}

namespace {

// The whole content of `fileName` into `content`; answers "" when read, or
// why not ("" too, with nothing read, when the file does not exist).
// Opened without blocking, so that a pipe planted at the name holds nothing
// up; only a regular file is read.
std::string ReadWhole(const std::string& fileName, std::string& content) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? "" : std::generic_category().message(errno);
  std::string why;
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    why = std::generic_category().message(errno);
  else if (S_ISDIR(st.st_mode))
    why = std::generic_category().message(EISDIR);
  else if (!S_ISREG(st.st_mode))
    why = "não é um arquivo comum";
  char buffer[8192];
  while (why.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0)
      content.append(buffer, static_cast<size_t>(n));
    else if (n == 0)
      break;
    else if (errno != EINTR)
      why = std::generic_category().message(errno);
  }
  ::close(fd);
  if (!why.empty()) content.clear();
  return why;
}

}  // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)), data_(new Data) {
  std::string content;
  readError_ = ReadWhole(fileName_, content);
  if (!content.empty()) data_->ini.LoadData(content);
}

IniFile::~IniFile() = default;

bool IniFile::SectionExists(const std::string& section) const {
  return data_->ini.SectionExists(section.c_str());
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  return data_->ini.KeyExists(section.c_str(), key.c_str());
}

std::optional<std::string> IniFile::ReadValue(const std::string& section,
                                              const std::string& key) const {
  const char* value = data_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (value == nullptr) return std::nullopt;
  return Unquote(Trim(value));
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  return ReadValue(section, key).value_or(defaultValue);
}

Integer IniFile::ReadInteger(const std::string& section, const std::string& key,
                             Integer defaultValue) const {
  return ParseIniInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  data_->ini.SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr,
                      /*forceReplace=*/true);
  // SimpleIni's own SaveFile ignores what fputs and fclose answer: a full
  // disk would leave the file cut short and pass for success.
  std::string text;
  bool written = data_->ini.Save(text, /*addSignature=*/false) >= 0;
  std::FILE* file = written ? std::fopen(fileName_.c_str(), "wb") : nullptr;
  written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr && std::fclose(file) != 0) written = false;
  if (!written) throw Exception("Não foi possível gravar o arquivo \"" + fileName_ + "\"");
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, Integer value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace marvex::platform
