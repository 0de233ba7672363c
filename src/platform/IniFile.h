#pragma once
// Settings files with the rules of the Windows profile functions: section and
// key names compared without case, the first of duplicate keys wins, values
// trimmed and freed of one pair of surrounding quotes, integers decimal or
// "0x" hexadecimal (ParseIniInteger), a Boolean stored as an integer
// (non-zero is true; a word such as "true" is no integer).
// Reading only: a settings file is the operator's, and the family's programs
// that create one write it whole through platform/AtomicFile.h. One instance
// may be read from several threads at once. Instances are independent: each
// holds the file as it read it.
// A file is had only through Open, whose failure says why a file that exists
// is not used: it cannot be read (a folder or a pipe at its name, no
// permission, an input error; a pipe at the name is never waited on), or it
// was not understood whole. A missing file is no failure: it reads as empty.
// Values are read only as written (ReadValue): what an absent or unusable
// value gives, and saying so, is the settings reader's
// (common/KWULeitorConfiguracoes.h), where each key is declared.
//
// A file is used only when it was understood whole. It is decoded first: a
// UTF-8 byte-order mark is skipped; a UTF-16 mark (FF FE or FE FF) means
// UTF-16 of that byte order; a file with neither mark that is not valid
// UTF-8 is Windows-1252, the family's code page (what "ANSI" editors write).
// Then every line must be blank, a comment (first non-blank ";" or "#"), a
// section header ("[name]", blanks allowed around the name, and after the
// "]" only blanks or a comment), or "key=value" with a non-blank key. Lines
// end at CR LF, LF or CR. A file that breaks any of this (a NUL character,
// UTF-16 with an odd byte count or half a surrogate pair, a UTF-8 mark over
// bytes that are not UTF-8, any other line) fails to open, saying where and
// why: no value of it is ever used in part. Only ASCII blanks
// and brackets shape a line: a byte-order mark or a no-break space in front
// of "[App]" makes a line that is none of these shapes, and one glued to a
// key's name is part of that name.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "platform/Types.h"

namespace marvex::platform {

// What the reason for a file not understood whole shows of the line's text.
// It may hold a secret: only a file that holds none may show it whole; a file
// that may hold one shows at most the line's first word (most often a key
// whose "=" was forgotten), and only when more follows it on the line, so
// that the line is never shown whole.
enum class IniLineText { Hidden, FirstWord, Shown };

// A section header or a key of a file understood whole, as the reader took it.
struct IniLine {
  int line = 0;         // from 1
  std::string section;  // its own name for a header; for a key, the name of the
                        // header above it ("" when there is none)
  std::string key;      // "" for a header
  std::string value;    // a key's value as ReadValue gives it
};

class IniFile {
 public:
  // Reads `fileName` now; a missing file reads as empty. Fails when the
  // file exists and could not be read: "não pôde ser lido: " and the
  // system's reason (or "não é um arquivo comum"); or when it was not
  // understood whole, naming its first such line: "não entendido por
  // inteiro: linha 3 (<why>)", with IniLineText::FirstWord "não entendido por
  // inteiro: linha 3, que começa por \"<its first word>\": <why>" (as Hidden
  // when the line is one word or none), or with IniLineText::Shown "não
  // entendido por inteiro: linha 3, \"<the line as decoded>\": <why>". Raises
  // EResourceExhausted when the process has no descriptor to open it with:
  // that is this process's lack, not the file's.
  static Result<IniFile> Open(std::string fileName, IniLineText lineText = IniLineText::Hidden);
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return fileName_; }
  // Every section header and key of the file, in its order, repeated ones
  // included; none for a missing file.
  const std::vector<IniLine>& Lines() const { return lines_; }

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  // The value as written (trimmed, unquoted), or nothing when the key is
  // absent: what tells an absent key from one whose value is unusable.
  std::optional<std::string> ReadValue(const std::string& section, const std::string& key) const;

 private:
  struct Data;
  explicit IniFile(std::string fileName);

  std::string fileName_;
  std::vector<IniLine> lines_;
  std::unique_ptr<Data> data_;
};

// The integer that `text` holds by the profile rules: decimal with an
// optional sign, or "0x" hexadecimal up to 0xFFFFFFFF (read as the Integer
// of the same bits, so "0xFFFFFFFF" is -1); nothing for anything else,
// a number out of the Integer range included.
std::optional<Integer> ParseIniInteger(const std::string& text);

}  // namespace marvex::platform
