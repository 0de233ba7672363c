// The multipart reader of the failure log's masking: RFC 2046 and 7578,
// boundaries declared and found, parts that do not read.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::TCaso;
using testing::S;

// Each row goes through Confere as its name, the body, the expected masked text (nullopt when the
// body is withheld), the reason expected, and a declared content type; the rows that give no type
// show how a body is read when nothing declares it multipart.
TEST(OcultaSegredos, MultipartIsReadAsRFC2046And7578HaveIt) {
  // The header block ends with the blank line (CRLF CRLF), so S is the whole body of the part
  // named senha, the one value the rows expect as "***".
  const std::string senha = "Content-Disposition: form-data; name=\"senha\"\r\n\r\n" + S;
  // The uf part holds "SP", which must come out unchanged: it shows that masking one part leaves
  // its neighbour alone.
  const std::string uf = "Content-Disposition: form-data; name=\"uf\"\r\n\r\nSP";
  // Declares the boundary XyZ for the rows where what the type declares matters: a preamble, a
  // charset, a boundary the body lacks.
  const std::string tipo = "multipart/form-data; boundary=XyZ";
  // Every kind of character a boundary may hold, up to 70.
  const std::string longa = "09AZaz'()+_,-./:=? " + std::string(51, 'b');
  // A part of its own type, and what a part in UTF-16 or 8-bit text holds.
  const auto parte = [](const std::string& pTipo, const std::string& pConteudo) {
    // One part named "dados" under XyZ with its own Content-Type; the close delimiter "--XyZ--"
    // ends the body with no CRLF after it.
    return "--XyZ\r\nContent-Disposition: form-data; name=\"dados\"\r\nContent-Type: " + pTipo +
           "\r\n\r\n" + pConteudo + "\r\n--XyZ--";
  };
  // Login and Obs stay plain only if the part reads as XML; in the utf-16 rows these bytes do not
  // read as that charset, so the whole content comes out as "***".
  const std::string xml =
      "<Envio><Login>ana</Login><Senha>" + S + "</Senha><Obs>Rua A</Obs></Envio>";
  // Held as UTF-16 in several rows; the expected output carries the masked form as UTF-8 text, not
  // encoded back to UTF-16.
  const std::string json = R"({"usuario":"u","senha":")" + S + R"("})";
  const std::string jsonOculto = R"({"usuario":"u","senha":"***"})";
  // Its one non-ASCII byte is a letter in ISO-8859-1; the expected output of the iso-8859-1 row
  // carries that letter as UTF-8, so the part is read as JSON after it is decoded.
  const std::string json8 = "{\"obs\":\"a\xE7\",\"senha\":\"" + S + "\"}";
  // The boundary longa has 19 characters of every kind the list covers plus 51 'b', 70 in all; the
  // next-to-last row adds "x" to make 71, which the type no longer accepts.
  const TCaso casos[] = {
      {"parts", "--XyZ\r\n" + uf + "\r\n--XyZ\r\n" + senha + "\r\n--XyZ--\r\n",
       "--XyZ\r\n" + uf +
           "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n"
           "***\r\n--XyZ--\r\n"},
      {"a line break before the first boundary", "\r\n--XyZ\r\n" + senha + "\r\n--XyZ--",
       "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--"},
      {"a preamble and an epilogue", "Isto é um MIME.\r\n--XyZ\r\n" + senha + "\r\n--XyZ--\r\nfim",
       "Isto é um MIME.\r\n--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***"
       "\r\n--XyZ--\r\nfim",
       "", tipo},
      {"padding after a boundary", "--XyZ \t\r\n" + senha + "\r\n--XyZ--  \r\n",
       "--XyZ \t\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--  \r\n"},
      {"name*=",
       "--XyZ\r\nContent-Disposition: form-data; name*=UTF-8''sen%68a\r\n\r\n" + S + "\r\n--XyZ--",
       "--XyZ\r\nContent-Disposition: form-data; name*=UTF-8''sen%68a\r\n\r\n***\r\n--XyZ--"},
      {"blanks around =",
       "--XyZ\r\nContent-Disposition: form-data; name = \"senha\"\r\n\r\n" + S + "\r\n--XyZ--",
       "--XyZ\r\nContent-Disposition: form-data; name = \"senha\"\r\n\r\n***\r\n--XyZ--"},
      {"a boundary with a space", "--a b\r\n" + senha + "\r\n--a b--",
       "--a b\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--a b--"},
      {"a document in a part",
       "--b1\nContent-Disposition: form-data; name=arquivo; filename=\"a.json\"\n"
       "Content-Type: application/json\n\n{\"token\":\"" +
           S + "\"}\n--b1--",
       "--b1\nContent-Disposition: form-data; name=arquivo; filename=\"a.json\"\n"
       "Content-Type: application/json\n\n{\"token\":\"***\"}\n--b1--"},
      {"a line that merely starts as the boundary is body",
       "--XyZ\r\n" + senha + "\r\n--XyW\r\ny\r\n--XyZ--",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--"},
      {"a part without the end of its headers", "--XyZ\r\nsenha=" + S + "\r\n--XyZ--", std::nullopt,
       "parte de multipart sem o fim dos cabeçalhos"},
      {"a part in base64",
       "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\nContent-Transfer-Encoding: "
       "base64\r\n\r\nU2VuaGE=\r\n--XyZ--",
       std::nullopt, "parte de multipart codificada para transporte"},
      // A part is decoded by its declared charset, then read as a document;
      // text that a decoding changed is shown only as a document read.
      {"a part declared UTF-16 that holds 8-bit XML", parte("text/xml; charset=utf-16", xml),
       parte("text/xml; charset=utf-16", "***"), "", tipo},
      {"and one of odd length", parte("text/xml; charset=utf-16", xml + " "),
       parte("text/xml; charset=utf-16", "***")},
      {"a part in UTF-16 with its mark is read as the document it is",
       parte("application/json; charset=utf-16", testing::Utf16(json, true, true)),
       parte("application/json; charset=utf-16", jsonOculto), "", tipo},
      {"a part in UTF-16BE without a mark",
       parte("application/json; charset=UTF-16BE", testing::Utf16(json, false, false)),
       parte("application/json; charset=UTF-16BE", jsonOculto), "", tipo},
      {"a part in UTF-16 without a mark is big-endian",
       parte("application/json; charset=utf-16", testing::Utf16(json, false, false)),
       parte("application/json; charset=utf-16", jsonOculto), "", tipo},
      {"a body declared multipart with the UTF-8 mark is read as one text",
       "\xEF\xBB\xBF--XyZ\r\n" + senha + "\r\n--XyZ--",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--", "", tipo},
      {"and one in UTF-16 with its mark",
       testing::Utf16("--XyZ\r\n" + senha + "\r\n--XyZ--", true, true),
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--", "", tipo},
      {"plain text in UTF-16 is hidden",
       parte("text/plain; charset=utf-16le", testing::Utf16("Rua A", true, false)),
       parte("text/plain; charset=utf-16le", "***"), "", tipo},
      {"a part in UTF-16 where the body's type is not declared: the body is read as one text",
       parte("application/json; charset=utf-16", testing::Utf16(json, true, true)), std::nullopt,
       "texto com bytes nulos que não é UTF-16"},
      {"a part in UTF-16 that does not read as such: a lone surrogate",
       parte("text/plain; charset=utf-16le", std::string("a\0\0\xDC", 4)),
       parte("text/plain; charset=utf-16le", "***"), "", tipo},
      {"a part in a charset that is not read", parte("text/plain; charset=UTF-7", "+AHs-"),
       std::nullopt, "codificação \"UTF-7\" não lida", tipo},
      {"a part in ISO-8859-1 holding JSON", parte("application/json; charset=iso-8859-1", json8),
       parte("application/json; charset=iso-8859-1", R"({"obs":"aç","senha":"***"})"), "", tipo},
      {"plain 8-bit text in ISO-8859-1 is hidden",
       parte("text/plain; charset=iso-8859-1", "a\xE7\xE3o"),
       parte("text/plain; charset=iso-8859-1", "***"), "", tipo},
      {"ASCII text in ISO-8859-1 reads as written", parte("text/plain; charset=iso-8859-1", "SP"),
       parte("text/plain; charset=iso-8859-1", "SP"), "", tipo},
      {"8-bit text in a part without a charset is hidden", parte("text/plain", "a\xE7\xE3o"),
       parte("text/plain", "***"), "", tipo},
      {"the declared boundary is not there", "--Outra\r\n" + senha + "\r\n--Outra--", std::nullopt,
       "multipart sem a fronteira declarada", tipo},
      {"a declared boundary of 70 characters, the most RFC 2046 allows",
       "--" + longa + "\r\n" + senha + "\r\n--" + longa + "--",
       "--" + longa + "\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--" +
           longa + "--",
       "", "multipart/form-data; boundary=\"" + longa + "\""},
      {"a declared boundary of 71 characters",
       "--" + longa + "x\r\n" + senha + "\r\n--" + longa + "x--", std::nullopt,
       "multipart sem uma fronteira válida no tipo de conteúdo",
       "multipart/form-data; boundary=\"" + longa + "x\""},
  };
  // All rows run before the boundary-parameter table, and a failing row reports its own name.
  for (const TCaso& caso : casos) Confere(caso);
  // The boundary parameter as RFC 2045, 2231 and 8187 write it: every form
  // reads as the same boundary; a parameter that does not read, even one
  // before it, withholds the body.
  const std::string corpo = "--XyZ\r\n" + senha + "\r\n--XyZ--";
  // Every accepted type below must give this same text for corpo, since each is expected to read
  // as the boundary XyZ.
  const std::string oculto =
      "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--";
  // One reason for every rejected parameter list: a bad parameter before boundary is refused the
  // same way as a bad boundary.
  const std::string invalida = "multipart sem uma fronteira válida no tipo de conteúdo";
  // "X\\yZ" is a quoted string whose backslash escapes y, and "X%79Z" is an extended value whose
  // percent escape is y; both must read as XyZ. The false rows have an unclosed quote, an empty
  // value, a parameter with no "=", a value with no name, and an extended value without its
  // charset and language.
  const std::pair<const char*, bool> tipos[] = {
      {"multipart/form-data; boundary = \"XyZ\" ", true},
      {"multipart/form-data;\tcharset=utf-8 ;\tboundary=XyZ", true},
      {"multipart/form-data; boundary=\"X\\yZ\"", true},
      {"multipart/form-data; boundary*=UTF-8''X%79Z", true},
      {"multipart/form-data; boundary=\"XyZ", false},
      {"multipart/form-data; x=; boundary=XyZ", false},
      {"multipart/form-data; x; boundary=XyZ", false},
      {"multipart/form-data; =XyZ", false},
      {"multipart/form-data; x*=abc; boundary=XyZ", false},
  };
  // The type string is also the row's name, so a failure shows which parameter list broke.
  for (const auto& [tipo, lido] : tipos)
    Confere({tipo, corpo, lido ? std::optional(oculto) : std::nullopt, lido ? "" : invalida, tipo});
}

}  // namespace
}  // namespace marvex
