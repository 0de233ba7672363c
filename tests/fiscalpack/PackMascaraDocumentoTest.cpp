// The recognition of a document and the rule for carried text: XML in the
// masking, and a document carried in others down to eight deep.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::TCaso;
using testing::S;

// The secret sits in an element, an attribute, CDATA or a comment, in the internal subset, or
// inside an escaped document carried in an attribute. A comment that holds it comes back as
// <!--***-->, and an internal subset that holds it is dropped, leaving <!DOCTYPE a>. The body is
// withheld, with its reason, for an attribute default in the DOCTYPE, an undefined entity, content
// after the root element or an external DTD.
TEST(OcultaSegredos, XMLHidesSecretsWhereverTheDocumentHoldsThem) {
  const TCaso casos[] = {
      {"element, attribute, CDATA",
       "<Login usuario=\"u\" senha=\"" + S + "\"><Senha><![CDATA[" + S + "]]></Senha></Login>",
       "<Login usuario=\"u\" senha=\"***\"><Senha>***</Senha></Login>"},
      {"name and value pairs",
       "<cfg><add key=\"Password\" value=\"" + S + "\"/><param name=\"senha\">" + S +
           "</param></cfg>",
       "<cfg><add key=\"Password\" value=\"***\"/><param name=\"senha\">***</param></cfg>"},
      {"pairs whose field is named in two words, as in JSON",
       "<cfg><param><nomeParametro>senha</nomeParametro><valor>" + S +
           "</valor></param><add keyName=\"Password\" value=\"" + S + "\"/></cfg>",
       "<cfg><param><nomeParametro>senha</nomeParametro><valor>***</valor></param>"
       "<add keyName=\"Password\" value=\"***\"/></cfg>"},
      {"a document in an attribute", "<Envio dados=\"{&quot;senha&quot;:&quot;" + S + "&quot;}\"/>",
       "<Envio dados=\"{&quot;senha&quot;:&quot;***&quot;}\"/>"},
      {"a form in an attribute", "<Envio dados=\"usuario=u&amp;senha=" + S + "\"/>",
       "<Envio dados=\"usuario=u&amp;senha=***\"/>"},
      {"escaped XML in an attribute", "<Envio dados=\"&lt;Senha&gt;" + S + "&lt;/Senha&gt;\"/>",
       "<Envio dados=\"&lt;Senha&gt;***&lt;/Senha&gt;\"/>"},
      {"a secret element in a comment", "<a><!-- <Senha>" + S + "</Senha> --><b>1</b></a>",
       "<a><!--***--><b>1</b></a>"},
      {"an internal subset that holds the secret",
       "<!DOCTYPE a [<!ENTITY e \"" + S + "\">]><a><b>1</b></a>", "<!DOCTYPE a><a><b>1</b></a>"},
      {"an attribute default in the internal subset",
       "<!DOCTYPE a [<!ATTLIST a senha CDATA \"" + S + "\">]><a><b>1</b></a>", std::nullopt,
       "XML com valor padrão de atributo declarado no DOCTYPE"},
      {"an undefined entity", "<a><Senha>x&e;" + S + "</Senha><b>&e;" + S + "</b></a>",
       std::nullopt, "XML com entidade não definida"},
      {"with the mark of Windows tools", "\xEF\xBB\xBF<Login><Senha>" + S + "</Senha></Login>",
       "<Login><Senha>***</Senha></Login>"},
      {"a fragment", "<a>1</a><Senha>" + S, std::nullopt, "XML com conteúdo após o elemento raiz"},
      // Nothing is loaded, from a file or the network, nor expanded.
      {"an external entity",
       "<!DOCTYPE r [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><r><a>&xxe;</a><senha>" + S +
           "</senha></r>",
       std::nullopt, "XML com entidade não definida"},
      {"an external DTD",
       "<!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\"><r><senha>" + S + "</senha></r>",
       std::nullopt, "XML com DTD externa, que não é lida"},
  };
  // Whatever it reads or refuses, the masking writes nothing to standard error.
  ::testing::internal::CaptureStderr();
  // Standard error is captured around this loop, so any message the parser writes, for a refused
  // case as much as a read one, fails the check below.
  for (const TCaso& caso : casos) Confere(caso);
  // Ends the capture and expects it empty.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Nests the login kAninhamentoMascara times inside one-string JSON arrays, then once more. At the
// limit the bottom document is still read; one level past it, whatever looks like a document is
// hidden whole.
TEST(OcultaSegredos, ADocumentCarriedEightDeepIsReadOneDeeperHiddenWhole) {
  // Wraps a text as the only string of a JSON array, escaping just quotes and backslashes, which
  // is all these texts hold. For example, {"a":1} becomes ["{\"a\":1}"].
  const auto emJSON = [](const std::string& pTexto) {
    std::string texto = "[\"";
    for (const char c : pTexto) {
      // A backslash must be escaped as well as a quote, since each level's escapes are themselves
      // escaped by the next. After n wraps, a quote at the bottom is preceded by 2^n - 1
      // backslashes: 1, then 3, then 7.
      if (c == '"' || c == '\\') texto += '\\';
      texto += c;
    }
    return texto + "\"]";
  };
  // The bottom document and what it must become. Both are wrapped alike, so the expected text
  // keeps step with the body level for level.
  std::string documento = R"({"senha":")" + S + R"(","uf":"SP"})";
  std::string oculto = R"({"senha":"***","uf":"SP"})";
  for (int nivel = 1; nivel <= kAninhamentoMascara; ++nivel) {
    documento = emJSON(documento);
    oculto = emJSON(oculto);
  }
  // At the limit only the secret turns to ***, and uf stays SP.
  Confere({"eight deep", documento, oculto});
  std::string fundo = "***";
  // One level past the limit, the bottom document becomes *** as a whole, so the expected text
  // wraps *** kAninhamentoMascara + 1 times.
  for (int nivel = 1; nivel <= kAninhamentoMascara + 1; ++nivel) fundo = emJSON(fundo);
  Confere({"nine deep", emJSON(documento), fundo});
  // Nine deep, whatever looks like a document is hidden whole; plain text is
  // seen as text.
  const struct {
    const char* forma;
    std::string texto;
    // Whether the bottom text must become ***. Only the plain text that mentions nothing stays.
    bool oculto;
  } fundos[] = {
      {"XML", "<a/>", true},
      {"a JSON array", "[1]", true},
      {"multipart", "--x", true},
      {"a form", "a=b", true},
      {"plain text", "texto comum", false},
      {"text that mentions a secret", "a senha", true},
      {"a URL with a user and password", "https://admin:x@h", true},
  };
  // Each bottom text is carried one level past the limit, and its expected text is wrapped
  // alongside it.
  for (const auto& f : fundos) {
    std::string carregado = f.texto;
    std::string mostrado = f.oculto ? "***" : f.texto;
    for (int nivel = 1; nivel <= kAninhamentoMascara + 1; ++nivel) {
      carregado = emJSON(carregado);
      mostrado = emJSON(mostrado);
    }
    Confere({f.forma, carregado, mostrado});
  }
}

}  // namespace
}  // namespace marvex
