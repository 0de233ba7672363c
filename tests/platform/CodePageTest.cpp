#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace marvex::platform {
namespace {

TEST(CodePage, AnsiKeepsWhatTheCodePageHasAndFoldsTheRest) {
  struct Case {
    const char* utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"ação", "a\xE7\xE3o"},
      {"€ – “x”", "\x80 \x96 \x93x\x94"},
      {"Œuvre Š", "\x8Cuvre \x8A"},
      {"ő ą ł", "o a ?"},  // no Windows-1252 letter: base letter, else "?"
      {"日本", "??"},
      // U+0080 and U+009F are no Windows-1252 characters (those bytes are
      // letters and signs there); U+00A0 is the first that is its own byte,
      // U+0100 the first past them.
      {"\u0080\u009F\u00A0\u0100",
       "??\xA0"
       "A"},
      {"\xFF", "?"},    // malformed UTF-8
      {"a\xC3", "a?"},  // truncated sequence
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

TEST(CodePage, AnsiRoundTripsEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
  EXPECT_EQ(AnsiToUtf8("\x80\xE9"), "€é");
}

// Every byte above ASCII is its own Windows-1252 character, both ways; the
// five bytes the code page leaves undefined are the C1 controls of their value.
// The expected text was written with Python's cp1252 codec.
TEST(CodePage, EachHighByteIsItsWindows1252Character) {
  std::string bytes;
  for (int b = 0x80; b < 0x100; ++b) bytes += static_cast<char>(b);
  const std::string texto =
      "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
      "\u0090‘’“”•–—˜™š›œ\u009DžŸ"
      "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯"
      "°±²³´µ¶·¸¹º»¼½¾¿"
      "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ"
      "ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
      "àáâãäåæçèéêëìíîï"
      "ðñòóôõö÷øùúûüýþÿ";
  EXPECT_EQ(AnsiToUtf8(bytes), texto);
  EXPECT_EQ(Utf8ToAnsi(texto), bytes);
}

TEST(CodePage, TextInADeclaredCharsetBecomesUtf8) {
  struct Case {
    const char* charset;
    const char* text;
    const char* utf8;
  };
  const Case cases[] = {
      // Names the web reads as Windows-1252, in any letter case.
      {"ISO-8859-1", "N\xE3o \x80", "Não €"},
      {"iso_8859-1:1987", "N\xE3o", "Não"},
      {"Latin1", "N\xE3o", "Não"},
      {"windows-1252", "\x93x\x94", "“x”"},
      {"CP1252", "\xE7", "ç"},
      {"us-ascii", "\xE9", "é"},
      // UTF-8, nothing named, or a set not read here: kept as it is.
      {"UTF-8", "Não", "Não"},
      {"", "Não", "Não"},
      {"iso-8859-15", "N\xE3o", "N\xE3o"},
      {" latin1", "N\xE3o", "N\xE3o"},
  };
  for (const auto& c : cases) EXPECT_EQ(CharsetToUtf8(c.text, c.charset), c.utf8) << c.charset;
  EXPECT_EQ(AsciiLowerCase("ISO-8859-1 Ação"), "iso-8859-1 ação");
}

TEST(CodePage, CaseIsIgnoredForAsciiLettersOnlyWhateverTheLocale) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Description", "dEsCrIpTiOn", true},
      {"", "", true},
      {"vrk2", "VRK2", true},
      {"abc", "abcd", false},
      {"Ação", "AÇÃO", false},  // accented letters are bytes like any other
      {"Ação", "aÇão", false},
      {"Ação", "AçãO", true},
      {"a-1", "A_1", false},
      {"[", "{", false},  // letters only: "[" is not "{" in another case
      {"AZ@[", "az`{", false},
      {"AZ", "az", true},  // the first and last letter, in each case
  };
  for (const Case& c : cases) EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
  EXPECT_EQ(AsciiUpperCase("iso-8859-1 ação"), "ISO-8859-1 AçãO");
  EXPECT_EQ(AsciiUpperCase("@az[`AZ{"), "@AZ[`AZ{");
  EXPECT_EQ(AsciiLowerCase("@AZ[`az{"), "@az[`az{");
}

TEST(CodePage, AsciiDropsAccentsAndMarksTheRest) {
  EXPECT_EQ(Utf8ToAscii("São Paulo – Ñandú €"), "Sao Paulo ? Nandu ?");
  EXPECT_EQ(Utf8ToAscii("plain"), "plain");
  // The last ASCII character stays, the first above it does not; a zero byte is a character.
  EXPECT_EQ(Utf8ToAscii(std::string("\x7F\xC2\x80\0", 4)), std::string("\x7F?\0", 3));
  EXPECT_EQ(Utf8ToAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodePage, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length("ação"), 4u);
  EXPECT_EQ(Utf8Left("ação", 2), "aç");
  EXPECT_EQ(Utf8Left("ab", 5), "ab");
  EXPECT_EQ(Utf8LeftView("aé€x", 3), "aé€");
  EXPECT_EQ(Utf8LeftView("aé€x", 0), "");
}

// U+FFFD written out is a character of three bytes; a malformed byte, which
// the decoder also reads as U+FFFD, is none.
TEST(CodePage, CharSizeIsTheLengthOfAWellFormedCharacterOrNothing) {
  const struct {
    std::string utf8;
    size_t at;
    size_t size;
  } cases[] = {
      {"a", 0, 1},
      {"a\xC3\xA7", 1, 2},
      {"\xE2\x82\xAC", 0, 3},
      {"\xF0\x9F\x98\x80", 0, 4},
      {"\xEF\xBF\xBD", 0, 3},
      {"\xEF\xBF\xBDx", 0, 3},
      {"x\xEF\xBF\xBD", 1, 3},
      {"\xFF", 0, 0},
      {"a\x80", 1, 0},
      {"\xC3", 0, 0},
      {"\xEF\xBF", 0, 0},
      {"\xC0\xAF", 0, 0},
      {"\xED\xA0\x80", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.utf8) + " at " + std::to_string(c.at));
    EXPECT_EQ(Utf8CharSize(c.utf8, c.at), c.size);
  }
}

// The visible form of each kind of character, with and without the C1 controls
// and the characters that show nothing, and the longest start whose visible
// form fits: the last character goes in at its visible size, one byte less
// leaves it out whole.
TEST(CodePage, VisibleFormShowsWhatATerminalWouldHideAndItsPrefixCountsIt) {
  const struct {
    const char* caso;
    std::string in;
    std::string c1;     // AppendVisible(.., true)
    std::string plain;  // AppendVisible(.., false)
  } cases[] = {
      {"letters, tab and accents", "a\tç€😀", "a\tç€😀", "a\tç€😀"},
      {"CR and LF", "a\r\nb", "a\\r\\nb", "a\\r\\nb"},
      {"controls and DEL, space shows", std::string("\x00\x1B\x1F \x7F", 5),
       "\\x00\\x1B\\x1F \\x7F", "\\x00\\x1B\\x1F \\x7F"},
      {"bytes that are no UTF-8", "\xFF\xC3 \xED\xA0\x80", "\\xFF\\xC3 \\xED\\xA0\\x80",
       "\\xFF\\xC3 \\xED\\xA0\\x80"},
      {"C1 controls, each byte", "\xC2\x80\xC2\x9B\xC2\x9F", "\\xC2\\x80\\xC2\\x9B\\xC2\\x9F",
       "\xC2\x80\xC2\x9B\xC2\x9F"},
      {"the first character past C1", "\xC2\xA1", "\xC2\xA1", "\xC2\xA1"},
      {"no-break space, soft hyphen, byte-order mark", "\u00A0\u00AD\uFEFF",
       "\\u00A0\\u00AD\\uFEFF", "\u00A0\u00AD\uFEFF"},
      {"zero-width and bidirectional, both ends of each run",
       "\u200B\u200F\u202A\u202E\u2060\u2064\u2066\u2069",
       "\\u200B\\u200F\\u202A\\u202E\\u2060\\u2064\\u2066\\u2069",
       "\u200B\u200F\u202A\u202E\u2060\u2064\u2066\u2069"},
      {"their neighbours show", "\u200A\u2010\u2029\u202F\u205F\u2065\u206A\uFEFE",
       "\u200A\u2010\u2029\u202F\u205F\u2065\u206A\uFEFE",
       "\u200A\u2010\u2029\u202F\u205F\u2065\u206A\uFEFE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    std::string c1 = "<";
    AppendVisible(c1, c.in, true);
    EXPECT_EQ(c1, "<" + c.c1);
    std::string plain;
    AppendVisible(plain, c.in, false);
    EXPECT_EQ(plain, c.plain);

    EXPECT_EQ(VisiblePrefix(c.in, c.c1.size()), c.in.size());
    EXPECT_EQ(VisiblePrefix(c.in, c.c1.size() + 100), c.in.size());
    // One byte short leaves out the last character, whatever its size.
    EXPECT_LT(VisiblePrefix(c.in, c.c1.size() - 1), c.in.size());
  }
  EXPECT_EQ(VisiblePrefix("", 0), 0u);
  EXPECT_EQ(VisiblePrefix("\r", 1), 0u);
  EXPECT_EQ(VisiblePrefix("\r", 2), 1u);
  EXPECT_EQ(VisiblePrefix("x\xC2\x9B", 8), 1u);
  EXPECT_EQ(VisiblePrefix("x\xC2\x9B", 9), 3u);
  EXPECT_EQ(VisiblePrefix("x\uFEFF", 6), 1u);
  EXPECT_EQ(VisiblePrefix("x\uFEFF", 7), 4u);
  EXPECT_EQ(VisiblePrefix("x\xFF", 4), 1u);
  EXPECT_EQ(VisiblePrefix("x\xFF", 5), 2u);
  EXPECT_EQ(VisiblePrefix("x€", 3), 1u);
  EXPECT_EQ(VisiblePrefix("x€", 4), 4u);
}

TEST(CodePage, LeftViewCutsInPlaceCountingAsTheDecoderDoes) {
  struct Case {
    std::string utf8;
    size_t count;
    std::string left;
    std::string copied;  // Utf8Left: a part comes back as UTF-8, the whole text as given
  };
  const Case cases[] = {
      {"ação", 2, "aç", "aç"},
      {"4.00 e mais", 4, "4.00", "4.00"},
      {"日本語", 2, "日本", "日本"},
      {"\xF0\x9F\x98\x80"
       "x",
       1, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xFF\xFE"
       "ab",
       3,
       "\xFF\xFE"
       "a",
       "\xEF\xBF\xBD\xEF\xBF\xBD"
       "a"},                           // a malformed byte is one character
      {"a\xC3", 5, "a\xC3", "a\xC3"},  // a cut sequence at the end too
      {"ab", 0, "", ""},
      {"", 4, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string_view left = Utf8LeftView(c.utf8, c.count);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(left.data(), c.utf8.data());
    EXPECT_EQ(Utf8Left(c.utf8, c.count), c.copied);
  }
}

// Each byte of a malformed sequence reads as U+FFFD: overlong forms, UTF-16
// surrogates and values above U+10FFFF are no characters. Each limit is shown
// on both sides.
TEST(CodePage, DecodingRefusesOverlongFormsSurrogatesAndValuesAboveTheLastCharacter) {
  constexpr char32_t R = 0xFFFD;
  struct Case {
    const char* why;
    std::string utf8;
    std::u32string codes;
  };
  const Case cases[] = {
      {"overlong 2 bytes: /", "\xC0\xAF", {R, R}},
      {"overlong 2 bytes: U+007F", "\xC1\xBF", {R, R}},
      {"shortest 2 bytes: U+0080", "\xC2\x80", {0x80}},
      {"overlong 3 bytes: /", "\xE0\x80\xAF", {R, R, R}},
      {"overlong 3 bytes: U+07FF", "\xE0\x9F\xBF", {R, R, R}},
      {"shortest 3 bytes: U+0800", "\xE0\xA0\x80", {0x800}},
      {"overlong 4 bytes: /", "\xF0\x80\x80\xAF", {R, R, R, R}},
      {"overlong 4 bytes: U+FFFF", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
      {"shortest 4 bytes: U+10000", "\xF0\x90\x80\x80", {0x10000}},
      {"before the surrogates: U+D7FF", "\xED\x9F\xBF", {0xD7FF}},
      {"first surrogate: U+D800", "\xED\xA0\x80", {R, R, R}},
      {"last surrogate: U+DFFF", "\xED\xBF\xBF", {R, R, R}},
      {"after the surrogates: U+E000", "\xEE\x80\x80", {0xE000}},
      {"last character: U+10FFFF", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"above it: U+110000", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"a lead byte above it", "\xF5\x80\x80\x80", {R, R, R, R}},
      {"between good letters",
       "a\xC0\xAF"
       "b",
       {'a', R, R, 'b'}},
      {"cut short at the end", "a\xE2\x82", {'a', R, R}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_TRUE(DecodeUtf8(c.utf8) == c.codes);
    EXPECT_EQ(Utf8Length(c.utf8), c.codes.size());
    EXPECT_EQ(ValidUtf8(c.utf8), EncodeUtf8(c.codes));
  }
  EXPECT_EQ(Utf8ToAnsi("\xC0\xAF"), "??");  // never "/"
}

TEST(CodePage, TrimRemovesControlsAndBlanks) {
  EXPECT_EQ(Trim("\t\r\n x y \x01"), "x y");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimRight(" "), "");
  EXPECT_EQ(TrimLeft(" "), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("! é !"), "! é !");  // '!' is the first character kept
}

// Each character is written in its shortest form, on both sides of each
// length's bound; what is no character (a surrogate, above U+10FFFF) becomes
// U+FFFD. The expected bytes were written with Python's UTF-8 codec.
TEST(CodePage, EncodingWritesTheShortestFormAndReplacesWhatIsNoCharacter) {
  const struct {
    char32_t code;
    std::string utf8;
  } cases[] = {
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xD7FF, "\xED\x9F\xBF"},
      {0xD800, "\xEF\xBF\xBD"},
      {0xDFFF, "\xEF\xBF\xBD"},
      {0xE000, "\xEE\x80\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeUtf8(std::u32string(1, c.code)), c.utf8)
        << std::hex << static_cast<uint32_t>(c.code);
  }
}

}  // namespace
}  // namespace marvex::platform
