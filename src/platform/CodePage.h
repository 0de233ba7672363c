#pragma once
// Text conversions between the family's UTF-8 strings and the 8-bit system
// code page (Windows-1252). They never depend on the process locale.
// Every function here keeps no state and reads no locale: safe to call from
// several threads at once.

#include <string>
#include <string_view>

namespace marvex::platform {

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// UTF-8 of code points; a value that is no Unicode scalar becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view codes);
// Appends the UTF-8 of one code point to `out`, as EncodeUtf8 writes it.
void AppendUtf8(std::string& out, char32_t code);
// The text with each malformed byte replaced by U+FFFD, as DecodeUtf8 reads
// it: EncodeUtf8(DecodeUtf8(utf8)) without the 32-bit copy.
std::string ValidUtf8(std::string_view utf8);

// UTF-8 to Windows-1252 bytes. A character the code page lacks becomes its
// base letter when it is an accented Latin letter, else "?".
std::string Utf8ToAnsi(std::string_view utf8);
// Windows-1252 bytes to UTF-8 (every byte has a character).
std::string AnsiToUtf8(std::string_view ansi);

// `text` with its ASCII letters in lower (upper) case and every other byte
// kept, whatever the locale.
std::string AsciiLowerCase(std::string_view text);
std::string AsciiUpperCase(std::string_view text);

// True when `a` and `b` are the same text with the ASCII letters compared
// without case; every other byte, those of accented letters included, must
// be equal. Whatever the locale.
bool SameText(std::string_view a, std::string_view b);

// Text in the character set named `charset` (a MIME name, letter case
// ignored) to UTF-8. The names the web reads as Windows-1252 (ISO-8859-1,
// Latin-1 and US-ASCII among them) are converted as AnsiToUtf8 does; text in
// any other set, or in none named, is taken to be UTF-8 and kept as it is.
std::string CharsetToUtf8(std::string_view text, std::string_view charset);

// UTF-8 reduced to 7-bit ASCII: accented letters lose their accents, every
// other character outside ASCII becomes "?".
std::string Utf8ToAscii(std::string_view utf8);

// The number of characters (code points) of a UTF-8 text.
size_t Utf8Length(std::string_view utf8);
// The length in bytes of the well-formed UTF-8 character that starts at byte
// `at` of `utf8`; 0 when the bytes there are none (a stray continuation or
// invalid lead byte, a truncated sequence, an overlong form, a surrogate, a
// code point past U+10FFFF).
size_t Utf8CharSize(std::string_view utf8, size_t at);
// The visible form of a text for a log line, so that no entry can hide, fake
// or reorder another: CR and LF as "\\r" and "\\n"; every other control
// character but tab, and each byte that is not part of well-formed UTF-8, as
// "\\xNN"; and, when `c1`, each byte of the C1 controls U+0080 to U+009F as
// "\\xNN" (some terminals take U+009B as the start of an escape sequence) and
// each character that shows nothing or looks like a blank (the no-break and
// zero-width spaces, the soft hyphen, the byte-order mark, the bidirectional
// controls) as "\\uXXXX". Every other character is kept as it is.
void AppendVisible(std::string& out, std::string_view text, bool c1);
// The length of the longest start of `text`, cut between characters, whose
// visible form (AppendVisible with C1 controls escaped) takes at most `limit`
// bytes.
size_t VisiblePrefix(std::string_view text, size_t limit);
// The first `count` characters of a UTF-8 text (the whole text when shorter).
std::string Utf8Left(std::string_view utf8, size_t count);
// The bytes of the first `count` characters, as they stand in `utf8` (a
// malformed byte counts as one character, as DecodeUtf8 reads it). It
// allocates nothing: the view lives as long as `utf8`.
std::string_view Utf8LeftView(std::string_view utf8, size_t count);

// The characters of codes 0 to 32 removed at both ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

}  // namespace marvex::platform
