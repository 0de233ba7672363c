#pragma once
// Settings files with the rules of the Windows profile functions: section and
// key names compared without case, the first of duplicate keys wins, values
// trimmed and freed of one pair of surrounding quotes, integers decimal or
// "0x" hexadecimal (anything else reads as the default), a Boolean stored as
// an integer (non-zero is true; a word such as "true" reads as the default).

#include <memory>
#include <string>

#include "platform/Types.h"

namespace marvex::platform {

class IniFile {
 public:
  // Reads `fileName` when it exists; a missing file reads as empty.
  explicit IniFile(std::string fileName);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return fileName_; }

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  Integer ReadInteger(const std::string& section, const std::string& key,
                      Integer defaultValue) const;
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // Writes go to the file at once (it is created when missing); a file that
  // cannot be written raises marvex::Exception.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, Integer value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

 private:
  struct Data;
  std::string fileName_;
  std::unique_ptr<Data> data_;
};

}  // namespace marvex::platform
