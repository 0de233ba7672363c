// The decoding of the failure log's masking: marks, charsets, UTF-16 and
// 8-bit text, before the document is recognised.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::TCaso;
using testing::Utf16;
using testing::S;

// Each body is the same login, in JSON or as a form, behind a byte-order mark, blanks, UTF-16 or a
// declared charset. The UTF-8 mark is dropped from what is shown. The no-break space, U+2000,
// U+200B, form feed and vertical tab stay where they were. U+200C and ! are no blanks, so a body
// led by either is not recognised.
TEST(OcultaSegredos, BytesAreDecodedBeforeTheDocumentIsRecognised) {
  // The secret planted as senha's value. The raw string lets the quotes stand unescaped.
  const std::string json = R"({"usuario":"u","senha":")" + S + R"("})";
  // What json must become wherever it is read: only senha's value turns to ***, every other byte
  // as written.
  const std::string oculto = R"({"usuario":"u","senha":"***"})";
  // The same login as form pairs. Cases that carry it write usuario=u&senha=*** out as their
  // expected text.
  const std::string form = "usuario=u&senha=" + S;
  // Some bodies are built byte by byte. The tie case is 16 bytes with zeros at odd indices 1, 3,
  // 13 and 15 and at even indices 4, 6, 8 and 10, four of each. Read little-endian, each pair of
  // bytes 0 then 1 gives U+0100, four times. The content-type case drops the first byte of
  // unmarked big-endian text and appends a zero, which leaves little-endian units with no mark
  // while tipo names UTF-16LE. A charset's name is quoted in the reason up to 40 characters; one
  // of 41 is called illegible.
  const TCaso casos[] = {
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + json, oculto},
      {"UTF-8 mark before a form", "\xEF\xBB\xBF" + form, "usuario=u&senha=***"},
      {"no-break space", "\xC2\xA0" + json, "\xC2\xA0" + oculto},
      {"U+2000 and U+200B, before and after", "\xE2\x80\x80" + json + "\xE2\x80\x8B",
       "\xE2\x80\x80" + oculto + "\xE2\x80\x8B"},
      {"U+200C is no blank", "\xE2\x80\x8C" + json, std::nullopt, "formato não reconhecido"},
      {"nor is !", "!" + json, std::nullopt, "formato não reconhecido"},
      {"form feed and vertical tab", "\f\v" + json + "\f", "\f\v" + oculto + "\f"},
      {"UTF-16 LE with its mark", Utf16(json, true, true), oculto},
      {"UTF-16 BE with its mark", Utf16(json, false, true), oculto},
      {"UTF-16 LE by its zero bytes", Utf16(json, true, false), oculto},
      {"UTF-16 BE by its zero bytes", Utf16(form, false, false), "usuario=u&senha=***"},
      {"the declared byte order wins over where the zero bytes are", Utf16(json, false, false),
       std::nullopt, "formato não reconhecido", "application/json; charset=UTF-16LE"},
      {"as many zero bytes in even places as in odd: little-endian",
       std::string("[\0\"\0\0\1\0\1\0\1\0\1\"\0]\0", 16), "[\"ĀĀĀĀ\"]"},
      {"UTF-16 by the content type", Utf16(json, false, false).substr(1) + '\0', oculto, "",
       "application/json; charset=UTF-16LE"},
      {"Windows-1252 by the content type", "obs=\xC3\xA7&senha=" + S, "obs=Ã§&senha=***", "",
       "application/x-www-form-urlencoded; charset=ISO-8859-1"},
      {"a charset that is not read", json, std::nullopt, "codificação \"UTF-7\" não lida",
       "application/json; charset=UTF-7"},
      {"a charset's name of 40 characters is quoted", json, std::nullopt,
       "codificação \"" + std::string(40, 'x') + "\" não lida",
       "application/json; charset=" + std::string(40, 'x')},
      {"one of 41 is not", json, std::nullopt, "codificação ilegível não lida",
       "application/json; charset=" + std::string(41, 'x')},
      {"a lone byte 0x80 is no UTF-8: it is Windows-1252's euro", "obs=\x80&senha=" + S,
       "obs=€&senha=***"},
      {"zero bytes that are no UTF-16", std::string("a=1\0", 4) + S, std::nullopt,
       "texto com bytes nulos que não é UTF-16"},
      {"an XML encoding that is not read",
       "<?xml version=\"1.0\" encoding=\"UTF-7\"?><a>+ADw-Senha+AD4-" + S + "</a>", std::nullopt,
       "XML na codificação \"UTF-7\", que não é lida"},
      {"an encoding named by a root's attribute or a PI's is no declaration's",
       "<?xml-x encoding='UTF-7'?><dado encoding='UTF-7'><Senha>" + S + "</Senha></dado>",
       "<?xml-x ***?><dado encoding='UTF-7'><Senha>***</Senha></dado>"},
      {"an encoding between blanks and single quotes",
       "<?xml version='1.0' encoding = 'UTF-7'?><a>" + S + "</a>", std::nullopt,
       "XML na codificação \"UTF-7\", que não é lida"},
      {"an XML declaration of UTF-16 (.NET writes it on any string)",
       "<?xml version=\"1.0\" encoding=\"utf-16\"?><a><Senha>" + S + "</Senha></a>",
       "<?xml version=\"1.0\" encoding=\"utf-16\"?><a><Senha>***</Senha></a>"},
      {"a nested document after a mark, the mark kept as a blank",
       R"({"d":"\ufeff{\"senha\":\")" + S + R"(\"}"})",
       "{\"d\":\"\xEF\xBB\xBF{\\\"senha\\\":\\\"***\\\"}\"}"},
      {"a nested document after a no-break space", R"({"d":"\u00a0{\"senha\":\")" + S + R"(\"}"})",
       "{\"d\":\"\xC2\xA0{\\\"senha\\\":\\\"***\\\"}\"}"},
      {"a nested document in UTF-16 is no text as written: hidden",
       R"({"d":"{\u0000\"\u0000s\u0000e\u0000n\u0000h\u0000a\u0000\"\u0000:\u00001\u0000}\u0000"})",
       R"({"d":"***"})"},
      // A field's zero bytes put 8-bit XML out of step: read as UTF-16 it
      // would be a form whose key is the document, secret and all.
      {"zero bytes that would make 8-bit text a form in UTF-16, little-endian",
       std::string("<Envio><Senha>") + S + "</Senha><Obs>" + std::string("a\0=\0b\0", 6) +
           "</Obs></Envio>",
       std::nullopt, "texto com bytes nulos que não é UTF-16"},
      {"a character of two bytes, neither zero, after characters in step",
       std::string("a\0=\0xy", 6), std::nullopt, "texto com bytes nulos que não é UTF-16"},
      {"and big-endian",
       std::string("<Envio><Senha>") + S + "</Senha><Obs>" + std::string("\0a\0=\0b", 6) +
           "</Obs></Envio>",
       std::nullopt, "texto com bytes nulos que não é UTF-16"},
  };
  // Confere checks each case: per its declaration, the body is masked as the case says and the
  // secret appears in no form.
  for (const TCaso& caso : casos) Confere(caso);
}

// UTF-16 code units, after the byte-order mark of their order.
std::string Utf16(std::u16string_view pUnidades, bool pLE) {
  // The mark comes first: FF FE for little-endian, FE FF for big-endian. Unlike the ASCII overload
  // taken from testing, this one takes any code unit, surrogates included. A call picks between
  // the two by its argument's type.
  std::string texto = pLE ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t u : pUnidades) {
    // Each unit is split into its two bytes. For 0xD83D, alto is 0xD8 and baixo is 0x3D.
    const char alto = static_cast<char>(u >> 8);
    const char baixo = static_cast<char>(u & 0xFF);
    // Building from a braced pair keeps a zero byte, which is the high byte of every ASCII unit; a
    // C string would end there. Little-endian writes baixo first, so '{' (0x007B) gives 7B 00, and
    // big-endian gives 00 7B.
    texto += pLE ? std::string{baixo, alto} : std::string{alto, baixo};
  }
  return texto;
}

// Each edge of the surrogate ranges, in both byte orders: a pair is one
// character, a surrogate without its other half is no UTF-16 text.
TEST(OcultaSegredos, UTF16IsReadAtEveryEdgeOfItsSurrogates) {
  // The one reason expected for every withheld case of this test, in both byte orders.
  const std::string naoUtf16 = "texto com bytes nulos que não é UTF-16";
  // Like TCaso but holding code units, so that lone surrogates, which no UTF-8 text can hold, can
  // be written. It carries no reason and no content type.
  const struct {
    const char* forma;
    std::u16string unidades;
    // The UTF-8 expected back, or nothing when the text must be withheld. For U+10000, the pair
    // D800 DC00 must become F0 90 80 80.
    std::optional<std::string> mostrado;
  } casos[] = {
      {"U+D7FF, before the surrogates", u"{\"a\":\"\uD7FF\"}", "{\"a\":\"\xED\x9F\xBF\"}"},
      {"U+E000, after them", u"{\"a\":\"\uE000\"}", "{\"a\":\"\xEE\x80\x80\"}"},
      {"the first pair, U+10000", u"{\"a\":\"\xD800\xDC00\"}", "{\"a\":\"\xF0\x90\x80\x80\"}"},
      {"the last pair, U+10FFFF", u"{\"a\":\"\xDBFF\xDFFF\"}", "{\"a\":\"\xF4\x8F\xBF\xBF\"}"},
      {"a lone first low surrogate", u"{\"a\":\"\xDC00\"}", std::nullopt},
      {"a lone last low surrogate", u"{\"a\":\"\xDFFF\"}", std::nullopt},
      {"a high surrogate before a character",
       u"{\"a\":\"\xD800"
       u"a\"}",
       std::nullopt},
      {"a high surrogate before a high one", u"{\"a\":\"\xDBFF\xDBFF\"}", std::nullopt},
      {"a high surrogate before U+E000", u"{\"a\":\"\xDBFF\xE000\"}", std::nullopt},
      {"a high surrogate at the end", u"{}\xD800", std::nullopt},
      {"a pair at the very end", u"a=\xD83D\xDE00", "a=\xF0\x9F\x98\x80"},
      {"U+0000", std::u16string(u"a=b\0", 4), std::nullopt},
  };
  // Each case runs twice, little-endian and then big-endian, each with its mark.
  for (const auto& caso : casos)
    for (const bool le : {true, false}) {
      // Names the case and its byte order in any failure of the checks below.
      SCOPED_TRACE(::testing::Message() << caso.forma << (le ? ", LE" : ", BE"));
      // Calls the masking directly rather than through Confere, with an empty second argument. No
      // case here plants the secret, so there is nothing to search for.
      const TMascara mascara = OcultaSegredosDocumento(Utf16(caso.unidades, le), "");
      // Entendido must be true exactly when a text is to be shown. On a mismatch, the reason is
      // printed.
      EXPECT_EQ(mascara.Entendido, caso.mostrado.has_value()) << mascara.Motivo;
      // A withheld case must leave Texto empty, not hold part of the body.
      EXPECT_EQ(mascara.Texto, caso.mostrado.value_or(""));
      // A shown case has an empty reason. A withheld one has the UTF-16 reason, whichever
      // surrogate broke it.
      EXPECT_EQ(mascara.Motivo, caso.mostrado ? "" : naoUtf16);
    }
}

}  // namespace
}  // namespace marvex
