// The XML reader of the failure log's masking: what it shows, what it hides,
// what it withholds, and that its cost stays linear whatever a field holds.

#include "fiscalpack/PackMascaraXML.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marvex {
namespace {

constexpr std::string_view kBrancos = " \t\r\n";

bool Secreto(std::string_view pNome) {
  std::string nome;
  for (const char c : pNome) nome += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return nome == "senha" || nome == "password" || nome == "token";
}

TMascara Aninhado(std::string_view pTexto, int pNivel);
const TRegrasXML kRegras{Secreto, Aninhado};

// The rest of the masking, as far as these tests need it: an XML is read by
// the reader itself, a few known documents come back masked, one text is
// withheld, any other stays as it is.
TMascara Aninhado(std::string_view pTexto, int pNivel) {
  const size_t inicio = pTexto.find_first_not_of(kBrancos);
  if (inicio != std::string_view::npos && pTexto[inicio] == '<')
    return OcultaXML(pTexto, pNivel, kRegras);
  if (pTexto == R"({"senha":"x"})") return TMascara::Mostrado(R"({"senha":"***"})");
  if (pTexto == "usuario=u&senha=x") return TMascara::Mostrado("usuario=u&senha=***");
  if (pTexto == "troca") return TMascara::Mostrado("a]]>b<&>\"'\t\n\rc");
  if (pTexto == "ilegível") return TMascara::Retido("documento aninhado ilegível");
  return TMascara::Mostrado(std::string(pTexto));
}

struct Caso {
  const char* forma;
  std::string entrada;
  std::optional<std::string> mostrado;  // nothing: withheld
  std::string motivo = "";
};

void Confere(const Caso& pCaso, const TRegrasXML& pRegras = kRegras) {
  SCOPED_TRACE(pCaso.forma);
  const TMascara mascara = OcultaXML(pCaso.entrada, 0, pRegras);
  if (pCaso.mostrado) {
    EXPECT_TRUE(mascara.Entendido) << mascara.Motivo;
    EXPECT_EQ(mascara.Texto, *pCaso.mostrado);
  } else {
    EXPECT_FALSE(mascara.Entendido) << mascara.Texto;
    EXPECT_EQ(mascara.Texto, "");
    EXPECT_EQ(mascara.Motivo, pCaso.motivo);
  }
}

TEST(OcultaXML, SecretElementsAttributesAndNamedValuesBecomeStars) {
  const Caso casos[] = {
      {"element", "<Login><Usuario>u</Usuario><Senha>x</Senha></Login>",
       "<Login><Usuario>u</Usuario><Senha>***</Senha></Login>"},
      {"a prefix is no part of the name",
       "<a><ns:Senha a=\"1\">x</ns:Senha><token:Usuario>u</token:Usuario></a>",
       "<a><ns:Senha a=\"1\">***</ns:Senha><token:Usuario>u</token:Usuario></a>"},
      {"CDATA, children and comments of a secret element",
       "<r><Senha><![CDATA[x]]></Senha><senha><v>x</v><!-- x -->x<?p x?></senha></r>",
       "<r><Senha>***</Senha><senha>***</senha></r>"},
      {"a secret inside a secret", "<senha><senha>x</senha>y</senha>", "<senha>***</senha>"},
      {"an empty or hidden secret stays", "<r><senha/><senha></senha><token>***</token></r>",
       "<r><senha/><senha></senha><token>***</token></r>"},
      {"attributes", R"(<Cred usuario="u" senha="x" Token='y' password=""/>)",
       R"(<Cred usuario="u" senha="***" Token='***' password=""/>)"},
      {"prefixed attribute", R"(<a xmlns:w="urn:w" w:Token='x' id="1">u</a>)",
       R"(<a xmlns:w="urn:w" w:Token='***' id="1">u</a>)"},
      {"SOAP security header",
       "<soap:Envelope xmlns:soap=\"urn:s\" xmlns:wsse=\"urn:w\"><soap:Header><wsse:Security>"
       "<wsse:UsernameToken><wsse:Username>u</wsse:Username><wsse:Password "
       "Type=\"urn:w#PasswordText\">x</wsse:Password></wsse:UsernameToken></wsse:Security>"
       "</soap:Header><soap:Body><a>1</a></soap:Body></soap:Envelope>",
       "<soap:Envelope xmlns:soap=\"urn:s\" xmlns:wsse=\"urn:w\"><soap:Header><wsse:Security>"
       "<wsse:UsernameToken><wsse:Username>u</wsse:Username><wsse:Password "
       "Type=\"urn:w#PasswordText\">***</wsse:Password></wsse:UsernameToken></wsse:Security>"
       "</soap:Header><soap:Body><a>1</a></soap:Body></soap:Envelope>"},
      {"name and value", R"(<add key="Password" value="x"/>)",
       R"(<add key="Password" value="***"/>)"},
      {"value before its name", R"(<add value="x" key="Password"/>)",
       R"(<add value="***" key="Password"/>)"},
      {"named content, the name between blanks", "<param name=\" senha&#10;\">x</param>",
       "<param name=\" senha&#10;\">***</param>"},
      {"named, prefixed, any case, every other attribute",
       R"(<x:campo x:NOME="Token" valor='x' tipo="t"><v>x</v></x:campo>)",
       R"(<x:campo x:NOME="Token" valor='***' tipo="***">***</x:campo>)"},
      {"a name attribute that names no secret", R"(<add key="usuario" value="u"><v>1</v></add>)",
       R"(<add key="usuario" value="u"><v>1</v></add>)"},
      {"only name attributes name what an element holds", R"(<a token="senha" b="1">x</a>)",
       R"(<a token="***" b="1">x</a>)"},
  };
  for (const Caso& caso : casos) Confere(caso);
}

TEST(OcultaXML, DocumentsCarriedInTextCDATAAndAttributesAreMaskedAndWrittenBack) {
  const Caso casos[] = {
      {"escaped XML in a SOAP element",
       "<soap:Body><nfseDadosMsg>&lt;Login&gt;&lt;Senha&gt;x&lt;/Senha&gt;&lt;/Login&gt;"
       "</nfseDadosMsg></soap:Body>",
       "<soap:Body><nfseDadosMsg>&lt;Login&gt;&lt;Senha&gt;***&lt;/Senha&gt;&lt;/Login&gt;"
       "</nfseDadosMsg></soap:Body>"},
      {"XML in CDATA, written back as CDATA", "<dados><![CDATA[<a><senha>x</senha></a>]]></dados>",
       "<dados><![CDATA[<a><senha>***</senha></a>]]></dados>"},
      {"a \"]]>\" in CDATA written back splits the section", "<d><![CDATA[troca]]></d>",
       "<d><![CDATA[a]]]]><![CDATA[>b<&>\"'\t\n\rc]]></d>"},
      {"a form in text", "<corpo>usuario=u&amp;senha=x</corpo>",
       "<corpo>usuario=u&amp;senha=***</corpo>"},
      {"text split by CDATA is one text, written back escaped",
       "<corpo>usuario=u&amp;senha=<![CDATA[x]]></corpo>",
       "<corpo>usuario=u&amp;senha=***</corpo>"},
      {"text split by a comment and a PI: they follow the text",
       "<corpo>usuario=u&amp;<!-- c -->senha=x<?p?></corpo>",
       "<corpo>usuario=u&amp;senha=***<!--***--><?p?></corpo>"},
      {"JSON in an attribute", R"(<Envio dados="{&quot;senha&quot;:&quot;x&quot;}"/>)",
       R"(<Envio dados="{&quot;senha&quot;:&quot;***&quot;}"/>)"},
      {"JSON in a single-quoted attribute", R"(<Envio dados='{"senha":"x"}'/>)",
       R"(<Envio dados='{"senha":"***"}'/>)"},
      {"escaped XML in an attribute", R"(<Envio xml="&lt;Senha&gt;x&lt;/Senha&gt;"/>)",
       R"(<Envio xml="&lt;Senha&gt;***&lt;/Senha&gt;"/>)"},
      {"a form in an attribute", R"(<Envio corpo="usuario=u&amp;senha=x"/>)",
       R"(<Envio corpo="usuario=u&amp;senha=***"/>)"},
      {"written back in double quotes", R"(<a b="troca"/>)",
       R"(<a b="a]]&gt;b&lt;&amp;&gt;&quot;'&#9;&#10;&#13;c"/>)"},
      {"written back in single quotes", R"(<a b='troca'/>)",
       R"(<a b='a]]&gt;b&lt;&amp;&gt;"&apos;&#9;&#10;&#13;c'/>)"},
      {"written back as text", "<a>troca</a>", "<a>a]]&gt;b&lt;&amp;&gt;\"'\t\n&#13;c</a>"},
  };
  for (const Caso& caso : casos) Confere(caso);
}

TEST(OcultaXML, CommentsAndTheInternalSubsetAreNeverShownTheRestIsKeptAsWritten) {
  const Caso casos[] = {
      {"a secret element inside a comment", "<a><!-- <senha>x</senha> --><b>1</b></a>",
       "<a><!--***--><b>1</b></a>"},
      {"comments around the root", "<!-- senha x -->\n<a/><!---->", "<!--***-->\n<a/><!--***-->"},
      {"an ENTITY holding the secret", "<!DOCTYPE r [<!ENTITY s \"segredo\">]><r><a>1</a></r>",
       "<!DOCTYPE r><r><a>1</a></r>"},
      {"an ATTLIST default holding the secret, \"]\" and \">\" in the subset",
       "<!DOCTYPE r SYSTEM \"r.dtd\" [\n<!ATTLIST r senha CDATA \"s]>\">\n<!-- ]> -->\n"
       "<?p ]>?>%pe;]>\n<r/>",
       "<!DOCTYPE r SYSTEM \"r.dtd\">\n<r/>"},
      {"an external DTD", "<!DOCTYPE r PUBLIC \"-//x//y\" 'r.dtd'><r/>",
       "<!DOCTYPE r PUBLIC \"-//x//y\" 'r.dtd'><r/>"},
      {"declaration, PIs, references, blanks and line ends",
       "\r\n<?xml version=\"1.0\" encoding='ISO-8859-1' standalone=\"no\" ?>\r\n"
       "<?pi x?><a  b='&#x41;&#65;&lt;'\r\n c=\"\">ação&#233;&amp;<?p senha?>\r\n<c/> </a >\n",
       "\r\n<?xml version=\"1.0\" encoding='ISO-8859-1' standalone=\"no\" ?>\r\n"
       "<?pi x?><a  b='&#x41;&#65;&lt;'\r\n c=\"\">ação&#233;&amp;<?p senha?>\r\n<c/> </a >\n"},
      {"a hidden secret stays hidden", "<a><senha>***</senha></a>", "<a><senha>***</senha></a>"},
      {"a secret element does not look into its content", "<senha>ilegível</senha>",
       "<senha>***</senha>"},
  };
  for (const Caso& caso : casos) Confere(caso);
}

TEST(OcultaXML, WhatDoesNotReadAsOneWholeDocumentIsWithheld) {
  const std::string indefinida = "XML com entidade não definida";
  const std::string malformada = "XML com referência de caractere malformada";
  const std::string invalida = "XML com referência a caractere que o XML não admite";
  const std::string incompleto = "XML incompleto";
  const std::string depois = "XML com conteúdo após o elemento raiz";
  const std::string nome = "XML com nome inválido";
  const std::string caractere = "XML com caractere inválido ou fora do UTF-8";
  const Caso casos[] = {
      {"text split by an undefined entity", "<r>a&e;b<senha>x</senha></r>", {}, indefinida},
      {"an entity the internal subset declares",
       "<!DOCTYPE r [<!ENTITY e \"x\">]><r senha=\"&e;&e;\"/>",
       {},
       indefinida},
      {"a bare &", "<r>a & b</r>", {}, "XML com \"&\" fora de uma referência"},
      {"a reference without its ;", "<r>&amp</r>", {}, "XML com \"&\" fora de uma referência"},
      {"references to no character", "<r>&#0;</r>", {}, invalida},
      {"a surrogate", "<r>&#xD800;</r>", {}, invalida},
      {"past the last character", "<r>&#x110000;</r>", {}, invalida},
      {"a huge reference", "<r>&#99999999999999999999;</r>", {}, invalida},
      {"the last character", "<r>&#x10FFFF;</r>", "<r>&#x10FFFF;</r>"},
      {"no digits", "<r>&#x;</r>", {}, malformada},
      {"a letter in a decimal reference", "<r>&#1a;</r>", {}, malformada},
      {"unclosed", "<a><b></b>", {}, incompleto},
      {"mismatched",
       "<a><b></a></b>",
       {},
       "XML com etiqueta de fechamento que não é a do elemento aberto"},
      {"a closing tag too many", "<a></a></b>", {}, depois},
      {"two roots", "<a/><b/>", {}, depois},
      {"text after the root", "<a/>x", {}, depois},
      {"text before the root", "x<a/>", {}, "XML com texto fora do elemento raiz"},
      {"no root", "<!-- c -->", {}, "XML sem elemento raiz"},
      {"empty", "", {}, "XML sem elemento raiz"},
      {"an unquoted attribute", "<a b=1/>", {}, "XML com valor de atributo sem aspas"},
      {"an attribute without value", "<a b/>", {}, "XML com atributo sem valor"},
      {"a duplicate attribute", R"(<a b="1" c="" b="2"/>)", {}, "XML com atributo repetido"},
      {"attributes without a blank between",
       R"(<a b="1"c="2"/>)",
       {},
       "XML com etiqueta malformada"},
      {"< in an attribute value", R"(<a b="<"/>)", {}, "XML com \"<\" em valor de atributo"},
      {"a name that is no XML name", "<1a/>", {}, nome},
      {"a blank before the name", "< a/>", {}, nome},
      {"]]> in text", "<a>]]></a>", {}, "XML com \"]]>\" no texto"},
      {"-- in a comment", "<a><!-- a -- b --></a>", {}, "XML com \"--\" dentro de um comentário"},
      {"a declaration after the start",
       "<a><?xml version=\"1.0\"?></a>",
       {},
       "XML com declaração fora do início"},
      {"a declaration without its version",
       "<?xml encoding=\"UTF-8\"?><a/>",
       {},
       "XML com declaração malformada"},
      {"a DOCTYPE after the root", "<a/><!DOCTYPE a>", {}, depois},
      {"a cut UTF-8 sequence", "<a>\xC3</a>", {}, caractere},
      {"an overlong form", "<a>\xC0\xAF</a>", {}, caractere},
      {"a control character", "<a>\x01</a>", {}, caractere},
      {"a nested document withheld in text", "<a>ilegível</a>", {}, "documento aninhado ilegível"},
      {"a nested document withheld in an attribute",
       "<a b='ilegível'/>",
       {},
       "documento aninhado ilegível"},
      {"escaped XML that does not read", "<d>&lt;Senha&gt;x</d>", {}, incompleto},
  };
  for (const Caso& caso : casos) Confere(caso);
}

TEST(OcultaXML, TheRestOfTheMaskingSeesTextAsAReaderWouldOneLevelDown) {
  std::vector<std::pair<std::string, int>> vistos;
  const TRegrasXML regras{Secreto, [&](std::string_view pTexto, int pNivel) {
                            vistos.emplace_back(pTexto, pNivel);
                            return TMascara::Mostrado(std::string(pTexto));
                          }};
  const std::string documento =
      "<a b='1&amp;2\r\n3\t&#10;4' c=' \r\n' senha='s'>\r\n"
      "x&lt;y\r\nz<![CDATA[&amp;\r]]><!-- c -->w<senha>s<b>t</b></senha> \r\n"
      "<p name='senha' v='s'>t</p></a>";
  const TMascara mascara = OcultaXML(documento, 3, regras);
  ASSERT_TRUE(mascara.Entendido) << mascara.Motivo;
  const std::vector<std::pair<std::string, int>> esperados{
      {"1&2 3 \n4", 4},
      {"\nx<y\nz&amp;\nw", 4},
  };
  EXPECT_EQ(vistos, esperados);
}

// The deepest document read is 256 elements deep, empty elements counted.
TEST(OcultaXML, DepthIsBoundedAt256Elements) {
  const auto aninhado = [](int pNiveis, std::string_view pFundo) {
    std::string texto;
    for (int i = 1; i < pNiveis; ++i) texto += "<a>";
    texto += pFundo;
    for (int i = 1; i < pNiveis; ++i) texto += "</a>";
    return texto;
  };
  const std::string motivo = "XML com mais de 256 níveis de elementos";
  const Caso casos[] = {
      {"256", aninhado(256, "<senha>x</senha>"), aninhado(256, "<senha>***</senha>")},
      {"256, empty", aninhado(256, "<b/>"), aninhado(256, "<b/>")},
      {"257", aninhado(257, "<senha>x</senha>"), {}, motivo},
      {"257, empty", aninhado(257, "<b/>"), {}, motivo},
  };
  for (const Caso& caso : casos) Confere(caso);
}

// Whatever one field holds, a document costs one pass: each shape here took
// minutes with a general parser (an attribute check per pair, a search to the
// end per tag, entities expanded).
TEST(OcultaXML, AnyShapeOfFourMebibytesIsReadInLinearTime) {
  constexpr size_t kTamanho = 4 * 1024 * 1024;
  const auto ate = [&](std::string pInicio, std::string_view pRepete, std::string_view pFim) {
    while (pInicio.size() + pRepete.size() + pFim.size() <= kTamanho) pInicio += pRepete;
    return pInicio + std::string(pFim);
  };
  std::string atributos = "<a";
  for (int i = 0; i < 160000; ++i) atributos += " b" + std::to_string(i) + "=\"\"";
  std::string muitosAtributosDepois = atributos + ">";
  muitosAtributosDepois = ate(muitosAtributosDepois, "<b c=\"1\"/>", "</a>");
  struct CasoDeCusto {
    const char* forma;
    std::string entrada;
    bool mostrado;
  } casos[] = {
      {"160,000 attributes", atributos + "/>", true},
      {"160,000 attributes, the last repeated", atributos + " b0=\"\"/>", false},
      {"a tag of 160,000 attributes, then many tags", muitosAtributosDepois, true},
      {"<Senha followed by <Senha repeated", ate("<Senha", "<Senha ", ""), false},
      {"<Senha> repeated", ate("", "<Senha>", ""), false},
      {"deep nesting", ate("", "<a>", ""), false},
      {"many siblings", ate("<r>", "<a b='1'>x</a>", "</r>"), true},
      {"many comments", ate("<r>", "<!---->", "</r>"), true},
      {"a huge text node", ate("<r>", "texto &amp; ", "</r>"), true},
      {"a huge secret", ate("<senha>", "<a>x</a>", "</senha>"), true},
      {"entity references in a secret attribute",
       ate("<!DOCTYPE r [<!ENTITY e \"" + std::string(1000, 'x') + "\">]><r senha=\"", "&e;",
           "\"/>"),
       false},
      {"a huge unclosed comment", ate("<r><!--", "x", ""), false},
  };
  for (const CasoDeCusto& caso : casos) {
    SCOPED_TRACE(caso.forma);
    const auto inicio = std::chrono::steady_clock::now();
    const TMascara mascara = OcultaXML(caso.entrada, 0, kRegras);
    const auto gasto = std::chrono::steady_clock::now() - inicio;
    EXPECT_EQ(mascara.Entendido, caso.mostrado) << mascara.Motivo;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(gasto, std::chrono::seconds(2));
#endif
    (void)gasto;
  }
}

}  // namespace
}  // namespace marvex
