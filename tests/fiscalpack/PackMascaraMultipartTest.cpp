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

TEST(OcultaSegredos, MultipartIsReadAsRFC2046And7578HaveIt) {
  const std::string senha = "Content-Disposition: form-data; name=\"senha\"\r\n\r\n" + S;
  const std::string uf = "Content-Disposition: form-data; name=\"uf\"\r\n\r\nSP";
  const std::string tipo = "multipart/form-data; boundary=XyZ";
  // Every kind of character a boundary may hold, up to 70.
  const std::string longa = "09AZaz'()+_,-./:=? " + std::string(51, 'b');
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
  for (const TCaso& caso : casos) Confere(caso);
  // The boundary parameter as RFC 2045, 2231 and 8187 write it: every form
  // reads as the same boundary; a parameter that does not read, even one
  // before it, withholds the body.
  const std::string corpo = "--XyZ\r\n" + senha + "\r\n--XyZ--";
  const std::string oculto =
      "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--";
  const std::string invalida = "multipart sem uma fronteira válida no tipo de conteúdo";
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
  for (const auto& [tipo, lido] : tipos)
    Confere({tipo, corpo, lido ? std::optional(oculto) : std::nullopt, lido ? "" : invalida, tipo});
}

}  // namespace
}  // namespace marvex
