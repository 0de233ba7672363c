#include "platform/IniFile.h"

// Debian's copy of the header keeps its template bodies behind this switch
// (for its shared library); this file is their one instantiation.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Fd.h"
#include "platform/ResourceExhausted.h"

namespace marvex::platform {

struct IniFile::Data {
  CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/true, /*multiLine=*/false};
};

namespace {

// Where and why a settings file was not understood whole.
struct IniSyntaxError {
  int line = 0;      // from 1
  std::string text;  // the line as decoded (UTF-8), without its line end
  std::string why;
};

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
  const Fd fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd && IsDescriptorExhaustion(errno))
    RaiseResourceExhausted(errno, "ler o arquivo de configurações \"" + fileName + "\"");
  if (!fd) return errno == ENOENT ? "" : SystemReason(errno);
  std::string why;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0)
    why = SystemReason(errno);
  else if (S_ISDIR(st.st_mode))
    why = SystemReason(EISDIR);
  else if (!S_ISREG(st.st_mode))
    why = "não é um arquivo comum";
  char buffer[8192];
  while (why.empty()) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n > 0)
      content.append(buffer, static_cast<size_t>(n));
    else if (n == 0)
      break;
    else if (errno != EINTR)
      why = SystemReason(errno);
  }
  if (!why.empty()) content.clear();
  return why;
}

// A file's text in UTF-8, and where (a byte of `text`) and why it first
// could not be decoded as its marks say.
struct Decoded {
  std::string text;
  std::optional<size_t> flawAt;
  std::string why;
};

// The bytes after a UTF-16 byte-order mark. A unit that cannot be decoded
// (half a surrogate pair, a last byte alone) shows as U+FFFD in `text`.
Decoded FromUtf16(std::string_view bytes, bool bigEndian) {
  std::u32string codes;
  codes.reserve(bytes.size() / 2);
  std::optional<size_t> flaw;  // in code points
  std::string why;
  const auto unit = [&](size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
  };
  const auto fault = [&](const char* reason) {
    if (!flaw) {
      flaw = codes.size();
      why = reason;
    }
    codes += U'\uFFFD';
  };
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      codes += 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      fault("texto UTF-16 com metade de um par substituto (surrogate) sem a outra");
    } else {
      codes += u;
    }
  }
  if (i < bytes.size()) fault("texto UTF-16 com um número ímpar de bytes");
  Decoded decoded{EncodeUtf8(codes), std::nullopt, why};
  if (flaw) decoded.flawAt = EncodeUtf8(std::u32string_view(codes).substr(0, *flaw)).size();
  return decoded;
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

// The file's bytes as text: a UTF-8 mark is skipped, a UTF-16 mark decides
// the decoding, and bytes with no mark that are not UTF-8 are Windows-1252
// (every byte is a character there). Bytes marked as UTF-8 that are not
// UTF-8 are a flaw: the mark says one thing and the bytes another.
Decoded Decode(std::string_view bytes) {
  Decoded decoded;
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
    decoded = FromUtf16(bytes.substr(2), bytes[0] == '\xFE');
  } else if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
    decoded.text = ValidUtf8(bytes);
    if (decoded.text != bytes) {
      // Equal up to the first byte that is not UTF-8, which became U+FFFD.
      decoded.flawAt = static_cast<size_t>(
          std::mismatch(bytes.begin(), bytes.end(), decoded.text.begin()).first - bytes.begin());
      decoded.why = "marcado como UTF-8, mas com bytes que não são UTF-8";
    }
  } else {
    decoded.text = ValidUtf8(bytes);
    if (decoded.text != bytes) decoded.text = AnsiToUtf8(bytes);
  }
  if (const size_t nul = decoded.text.find('\0');
      nul != std::string::npos && (!decoded.flawAt || nul < *decoded.flawAt)) {
    decoded.flawAt = nul;
    decoded.why = "contém o caractere nulo (código 0)";
  }
  return decoded;
}

// Calls `each(number, start, line)` for every line of `text` (ended by CR
// LF, LF or CR, as the reader ends them) until it answers false.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  int number = 1;
  for (size_t start = 0; start <= text.size(); ++number) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (!each(number, start, text.substr(start, end - start)) || end == text.size()) return;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// What the reader is given of a file understood whole, and the headers and
// keys it holds, line by line.
struct Understood {
  std::string text;
  std::vector<IniLine> lines;
  std::string section;  // the name of the last header read
};

// Why `line` is none of the shapes a settings file may hold, or nothing;
// each understood line goes to `understood` in the one form the reader
// takes for it (the name of a key or section without blanks around it).
std::optional<std::string> CheckLine(int number, std::string_view line, Understood& understood) {
  const std::string text = TrimLeft(line);
  if (text.empty() || text[0] == ';' || text[0] == '#') {
    understood.text += text + "\n";
    return std::nullopt;
  }
  if (text[0] == '[') {
    const size_t close = text.find(']');
    if (close == std::string::npos) return "cabeçalho de seção sem o \"]\" que o fecha";
    std::string name = Trim(std::string_view(text).substr(1, close - 1));
    if (name.empty()) return "cabeçalho de seção sem nome";
    const std::string after = TrimLeft(std::string_view(text).substr(close + 1));
    if (!after.empty() && after[0] != ';' && after[0] != '#')
      return "texto depois do \"]\" do cabeçalho de seção";
    understood.text += "[" + name + "]\n";
    understood.lines.push_back({number, name, "", ""});
    understood.section = std::move(name);
    return std::nullopt;
  }
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return "não é comentário, cabeçalho de seção nem chave=valor";
  std::string key = TrimRight(std::string_view(text).substr(0, equals));
  if (key.empty()) return "chave em branco antes do \"=\"";
  understood.text += key + "=" + text.substr(equals + 1) + "\n";
  understood.lines.push_back(
      {number, understood.section, std::move(key), Unquote(Trim(text.substr(equals + 1)))});
  return std::nullopt;
}

// What the reader is given when every line of `decoded` is understood;
// otherwise the first line that is not, and why.
std::variant<Understood, IniSyntaxError> Understand(const Decoded& decoded) {
  Understood understood;
  std::optional<IniSyntaxError> error;
  ForEachLine(decoded.text, [&](int number, size_t start, std::string_view line) {
    if (decoded.flawAt && *decoded.flawAt < start + line.size()) {
      error = IniSyntaxError{number, std::string(line), decoded.why};
    } else if (std::optional<std::string> why = CheckLine(number, line, understood)) {
      error = IniSyntaxError{number, std::string(line), std::move(*why)};
    }
    return !error;
  });
  if (error) return std::move(*error);
  return understood;
}

// The first word of `line` (up to the first blank after it), or "" when
// nothing but blanks follows it: a line of one word may be a secret alone.
std::string FirstWordBeforeMore(std::string_view line) {
  const std::string text = TrimLeft(line);
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  const size_t end = std::find_if(text.begin(), text.end(), blank) - text.begin();
  if (end == 0 || Trim(std::string_view(text).substr(end)).empty()) return "";
  return text.substr(0, end);
}

}  // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)), data_(new Data) {}

Result<IniFile> IniFile::Open(std::string fileName, IniLineText lineText) {
  IniFile ini(std::move(fileName));
  std::string content;
  if (const std::string why = ReadWhole(ini.fileName_, content); !why.empty())
    return Status::Failure("não pôde ser lido: " + why);
  if (content.empty()) return ini;
  std::variant<Understood, IniSyntaxError> understood = Understand(Decode(content));
  if (const auto* error = std::get_if<IniSyntaxError>(&understood)) {
    const std::string line = "não entendido por inteiro: linha " + std::to_string(error->line);
    if (lineText == IniLineText::Shown)
      return Status::Failure(line + ", \"" + error->text + "\": " + error->why);
    if (const std::string word = FirstWordBeforeMore(error->text);
        lineText == IniLineText::FirstWord && !word.empty())
      return Status::Failure(line + ", que começa por \"" + word + "\": " + error->why);
    return Status::Failure(line + " (" + error->why + ")");
  }
  ini.data_->ini.LoadData(std::get<Understood>(understood).text);
  ini.lines_ = std::move(std::get<Understood>(understood).lines);
  return ini;
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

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

}  // namespace marvex::platform
