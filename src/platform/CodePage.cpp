#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/BaseLetters.h"

namespace marvex::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves
// undefined map to the C1 control of the same value, as Windows does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

static_assert(std::is_sorted(detail::kBaseLetters.begin(), detail::kBaseLetters.end(),
                             [](auto a, auto b) { return a.code < b.code; }));

// The unaccented ASCII letter of an accented Latin letter, or 0.
char BaseLetter(char32_t code) {
  auto it =
      std::lower_bound(detail::kBaseLetters.begin(), detail::kBaseLetters.end(), code,
                       [](const detail::BaseLetter& row, char32_t c) { return row.code < c; });
  return it != detail::kBaseLetters.end() && it->code == code ? it->base : 0;
}

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int AnsiByte(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == code) return static_cast<int>(0x80 + i);
  return -1;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The character that starts at byte `i` of a UTF-8 text, moving `i` past it.
// A malformed byte reads as U+FFFD and is passed alone, so that reading
// resynchronises on the next byte.
char32_t NextCode(std::string_view s, size_t& i) {
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : 0;
  char32_t c = b0 & (0x3F >> extra);
  bool ok = extra > 0 && i + extra < s.size();
  for (int k = 1; ok && k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    ok = (b & 0xC0) == 0x80;
    c = (c << 6) | (b & 0x3F);
  }
  if (!ok || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return c;
}

// The labels of the WHATWG Encoding Standard's windows-1252 encoding: the
// names under which servers send that code page, ISO-8859-1 above all.
constexpr std::array<std::string_view, 17> kWindows1252Labels = {
    "ansi_x3.4-1968", "ascii",           "cp1252",     "cp819",     "csisolatin1",
    "ibm819",         "iso-8859-1",      "iso-ir-100", "iso8859-1", "iso88591",
    "iso_8859-1",     "iso_8859-1:1987", "l1",         "latin1",    "us-ascii",
    "windows-1252",   "x-cp1252"};

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out += NextCode(s, i);
  return out;
}

std::string EncodeUtf8(std::u32string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (char32_t c : codes) AppendUtf8(out, c);
  return out;
}

// The conversions below read one character at a time: a 32-bit copy of a
// long text (a reply of megabytes) would cost four times its size.
std::string ValidUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) AppendUtf8(out, NextCode(utf8, i));
  return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCode(utf8, i);
    int byte = AnsiByte(c);
    if (byte < 0) {
      const char base = BaseLetter(c);
      byte = base ? base : '?';
    }
    out += static_cast<char>(byte);
  }
  return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 4);
  for (char ch : ansi) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b);
  }
  return out;
}

std::string AsciiLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

std::string AsciiUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string CharsetToUtf8(std::string_view text, std::string_view charset) {
  const bool ansi = std::any_of(kWindows1252Labels.begin(), kWindows1252Labels.end(),
                                [&](std::string_view label) { return SameText(label, charset); });
  return ansi ? AnsiToUtf8(text) : std::string(text);
}

std::string Utf8ToAscii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCode(utf8, i);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      const char base = BaseLetter(c);
      out += base ? base : '?';
    }
  }
  return out;
}

size_t Utf8Length(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size(); ++n) NextCode(utf8, i);
  return n;
}

size_t Utf8CharSize(std::string_view utf8, size_t at) {
  size_t end = at;
  // U+FFFD as written is a character; the same value for a malformed byte is not.
  if (NextCode(utf8, end) == kReplacement && utf8.substr(at, 3) != "\xEF\xBF\xBD") return 0;
  return end - at;
}

namespace {

// A character that shows nothing, or looks like a blank, yet makes a text
// another: a key "porta" behind a byte-order mark or glued to a no-break
// space is not the key "porta". The bidirectional controls reorder what
// follows them on screen.
bool ShowsNothing(char32_t c) {
  return c == 0x00A0 || c == 0x00AD || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x2069);
}

// How AppendVisible writes one character: as it is, as "\\r" or "\\n", its
// byte as "\\xNN", its two bytes so (a C1 control), or its code as "\\uXXXX".
enum class Form { AsIs, LineBreak, Byte, C1, Code };

struct Visible {
  Form form;
  size_t size;        // its bytes in the text
  char32_t code = 0;  // for Form::Code
  size_t Written() const {
    switch (form) {
      case Form::LineBreak: return 2;
      case Form::Byte: return 4;
      case Form::C1: return 8;
      case Form::Code: return 6;
      case Form::AsIs: break;
    }
    return size;
  }
};

Visible VisibleAt(std::string_view text, size_t at, bool c1) {
  const auto b = static_cast<unsigned char>(text[at]);
  if (b == '\r' || b == '\n') return {Form::LineBreak, 1};
  if ((b < 0x20 && b != '\t') || b == 0x7F) return {Form::Byte, 1};
  if (b < 0x80) return {Form::AsIs, 1};
  const size_t size = Utf8CharSize(text, at);
  if (size == 0) return {Form::Byte, 1};
  if (!c1) return {Form::AsIs, size};
  if (b == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return {Form::C1, 2};
  size_t end = at;
  const char32_t code = NextCode(text, end);
  return {ShowsNothing(code) ? Form::Code : Form::AsIs, size, code};
}

}  // namespace

void AppendVisible(std::string& out, std::string_view text, bool c1) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto hex = [&out](unsigned char pByte) {
    out += "\\x";
    out += kHex[pByte >> 4];
    out += kHex[pByte & 0x0F];
  };
  for (size_t i = 0; i < text.size();) {
    const Visible v = VisibleAt(text, i, c1);
    switch (v.form) {
      case Form::AsIs: out.append(text, i, v.size); break;
      case Form::LineBreak: out += text[i] == '\r' ? "\\r" : "\\n"; break;
      case Form::Byte: hex(static_cast<unsigned char>(text[i])); break;
      case Form::C1:
        hex(static_cast<unsigned char>(text[i]));
        hex(static_cast<unsigned char>(text[i + 1]));
        break;
      case Form::Code:
        out += "\\u";
        for (int shift : {12, 8, 4, 0}) out += kHex[(v.code >> shift) & 0x0F];
        break;
    }
    i += v.size;
  }
}

size_t VisiblePrefix(std::string_view text, size_t limit) {
  size_t written = 0;
  size_t i = 0;
  while (i < text.size()) {
    const Visible v = VisibleAt(text, i, /*c1=*/true);
    if (written + v.Written() > limit) break;
    written += v.Written();
    i += v.size;
  }
  return i;
}

std::string_view Utf8LeftView(std::string_view utf8, size_t count) {
  size_t end = 0;
  for (size_t n = 0; n < count && end < utf8.size(); ++n) NextCode(utf8, end);
  return utf8.substr(0, end);
}

std::string Utf8Left(std::string_view utf8, size_t count) {
  const std::string_view left = Utf8LeftView(utf8, count);
  if (left.size() == utf8.size()) return std::string(utf8);
  return EncodeUtf8(DecodeUtf8(left));
}

std::string TrimLeft(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  return std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  size_t last = text.size();
  while (last > 0 && IsBlank(text[last - 1])) --last;
  return std::string(text.substr(0, last));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

}  // namespace marvex::platform
