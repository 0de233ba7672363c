#include "platform/IniFile.h"

// Debian's copy of the header keeps its template bodies behind this switch
// (for its shared library); this file is their one instantiation.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <charconv>
#include <limits>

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

// Decimal with an optional sign, or "0x" hexadecimal; false for anything else.
bool ParseInteger(const std::string& text, Integer& result) {
  const char* first = text.data();
  const char* last = first + text.size();
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    first += 2;
    base = 16;
  }
  if (base == 10 && first < last && *first == '+') ++first;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value, base);
  if (first == last || ec != std::errc() || end != last) return false;
  if (base == 16 && value <= std::numeric_limits<uint32_t>::max()) {
    result = static_cast<Integer>(static_cast<uint32_t>(value));  // 0xFFFFFFFF is -1
    return true;
  }
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    return false;
  result = static_cast<Integer>(value);
  return true;
}

}  // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)), data_(new Data) {
  data_->ini.LoadFile(fileName_.c_str());  // a missing or unreadable file reads as empty
}

IniFile::~IniFile() = default;

bool IniFile::SectionExists(const std::string& section) const {
  return data_->ini.SectionExists(section.c_str());
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  return data_->ini.KeyExists(section.c_str(), key.c_str());
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const char* value = data_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  return value ? Unquote(Trim(value)) : defaultValue;
}

Integer IniFile::ReadInteger(const std::string& section, const std::string& key,
                             Integer defaultValue) const {
  Integer result = defaultValue;
  return ParseInteger(ReadString(section, key, ""), result) ? result : defaultValue;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  data_->ini.SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr,
                      /*forceReplace=*/true);
  if (data_->ini.SaveFile(fileName_.c_str(), /*addSignature=*/false) < 0)
    throw Exception("Não foi possível gravar o arquivo \"" + fileName_ + "\"");
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, Integer value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace marvex::platform
