// The XML reader of the failure log's masking: what it shows, what it hides,
// what it withholds, and that its cost stays linear whatever a field holds.

#include "fiscalpack/PackMascaraXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marvex {
namespace {

constexpr std::string_view kBrancos = " \t\r\n";

std::string Minusculas(std::string_view pNome) {
  std::string nome;
  for (const char c : pNome) nome += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return nome;
}

bool Secreto(std::string_view pNome) {
  const std::string nome = Minusculas(pNome);
  return nome == "senha" || nome == "password" || nome == "token";
}

// The field of a pair as these tests need it: a few names of one word and of
// two, in any case; "chave" and "tipo" are none.
bool Campo(std::string_view pNome) {
  static constexpr std::string_view kCampos[] = {
      "name",     "nome",      "key",           "id",      "label", "campo",
      "property", "paramname", "nomeparametro", "keyname",
  };
  const std::string nome = Minusculas(pNome);
  return std::find(std::begin(kCampos), std::end(kCampos), nome) != std::end(kCampos);
}

TMascara Aninhado(std::string_view pTexto, int pNivel);
const TRegrasXML kRegras{Secreto, Campo, Aninhado};

// The rest of the masking, as far as these tests need it: an XML is read by
// the reader itself, a few known documents come back masked, text that
// mentions "senha:" is hidden whole, one text is withheld, any other stays as
// it is.
TMascara Aninhado(std::string_view pTexto, int pNivel) {
  const size_t inicio = pTexto.find_first_not_of(kBrancos);
  if (inicio != std::string_view::npos && pTexto[inicio] == '<')
    return OcultaXML(pTexto, pNivel, kRegras);
  if (pTexto == R"({"senha":"x"})") return TMascara::Mostrado(R"({"senha":"***"})");
  if (pTexto == "usuario=u&senha=x") return TMascara::Mostrado("usuario=u&senha=***");
  if (pTexto.find("senha:") != std::string_view::npos) return TMascara::Mostrado("***");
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
      {"a name attribute in capitals", R"(<add NAME="Senha" VALUE="x"/>)",
       R"(<add NAME="Senha" VALUE="***"/>)"},
      {"a name attribute that names no secret", R"(<add key="usuario" value="u"><v>1</v></add>)",
       R"(<add key="usuario" value="u"><v>1</v></add>)"},
      {"only name attributes name what an element holds", R"(<a token="senha" b="1">x</a>)",
       R"(<a token="***" b="1">x</a>)"},
      {"a name attribute of the JSON form's pairs", R"(<x label="Senha" valor="x"/>)",
       R"(<x label="Senha" valor="***"/>)"},
      {"paramName and paramValue as attributes", R"(<p paramName="senha" paramValue="x"/>)",
       R"(<p paramName="senha" paramValue="***"/>)"},
      {"paramName and paramValue as elements",
       "<p><paramName>token</paramName><paramValue>x</paramValue></p>",
       "<p><paramName>token</paramName><paramValue>***</paramValue></p>"},
      {"nomeParametro and keyName as attributes",
       R"(<r><p nomeParametro="senha" valor="x"/><p keyName="Password" value="x"/></r>)",
       R"(<r><p nomeParametro="senha" valor="***"/><p keyName="Password" value="***"/></r>)"},
      {"nomeParametro and keyName as elements",
       "<r><param><nomeParametro>senha</nomeParametro><valor>x</valor></param>"
       "<e><v>x</v><keyName>token</keyName></e></r>",
       "<r><param><nomeParametro>senha</nomeParametro><valor>***</valor></param>"
       "<e><v>***</v><keyName>token</keyName></e></r>"},
      {"nomeParametro and keyName pairs that name no secret",
       "<r><p nomeParametro=\"usuario\" valor=\"u\"/><e keyName=\"uf\" v=\"SP\"/>"
       "<param><nomeParametro>usuario</nomeParametro><valor>u</valor></param>"
       "<e><keyName>uf</keyName><v>SP</v></e></r>",
       "<r><p nomeParametro=\"usuario\" valor=\"u\"/><e keyName=\"uf\" v=\"SP\"/>"
       "<param><nomeParametro>usuario</nomeParametro><valor>u</valor></param>"
       "<e><keyName>uf</keyName><v>SP</v></e></r>"},
      {"only a name the rules call a pair's field names what an element holds",
       R"(<r><a chave="senha" v="u"/><e><chave>senha</chave><v>u</v></e></r>)",
       R"(<r><a chave="senha" v="u"/><e><chave>senha</chave><v>u</v></e></r>)"},
      {"XML-RPC members: the one that names a secret",
       "<struct><member><name>password</name><value><string>x</string></value></member>"
       "<member><name>usuario</name><value><string>u</string></value></member></struct>",
       "<struct><member><name>password</name><value>***</value></member>"
       "<member><name>usuario</name><value><string>u</string></value></member></struct>"},
      {"name and value elements in capitals",
       "<Parametro><Nome>Senha</Nome><Valor>x</Valor></Parametro>",
       "<Parametro><Nome>Senha</Nome><Valor>***</Valor></Parametro>"},
      {"the value before its name", "<entry><value>x</value><key>password</key></entry>",
       "<entry><value>***</value><key>password</key></entry>"},
      {"a name of references, CDATA and blanks, prefixed",
       "<m:entry><m:key> pass&#119;<![CDATA[ord]]>\n</m:key><m:value>x</m:value></m:entry>",
       "<m:entry><m:key> pass&#119;<![CDATA[ord]]>\n</m:key><m:value>***</m:value></m:entry>"},
      {"a name in the only child of the field",
       "<entry><key> <string>token</string> </key><value><string>x</string></value></entry>",
       "<entry><key> <string>token</string> </key><value>***</value></entry>"},
      {"every other child, its attributes and the pair's own, and the pair's text",
       "<Parametro tipo='t'><Nome>Senha</Nome>x<Valor fmt=\"b\" v=\"x\">x</Valor><!-- c -->"
       "<Obs/><Outro a='x'/></Parametro>",
       "<Parametro tipo='***'><Nome>Senha</Nome>***<Valor fmt=\"***\" v=\"***\">***</Valor>"
       "<!--***--><Obs/><Outro a='***'/></Parametro>"},
      {"a second field that names a secret is a value too",
       "<e><key>password</key><Property>token</Property><v>x</v></e>",
       "<e><key>password</key><Property>***</Property><v>***</v></e>"},
      {"a pair whose name is no secret", "<entry><key>usuario</key><value>u</value></entry>",
       "<entry><key>usuario</key><value>u</value></entry>"},
      {"a secret name in a child that names no field",
       "<e><tipo>password</tipo><valor>u</valor></e>",
       "<e><tipo>password</tipo><valor>u</valor></e>"},
      {"a field names only its own element's children",
       "<a><b><name>senha</name></b><value>u</value></a>",
       "<a><b><name>senha</name></b><value>u</value></a>"},
      {"a field whose only child holds no secret name",
       "<e><key><string>usuario</string></key><v>u</v></e>",
       "<e><key><string>usuario</string></key><v>u</v></e>"},
      {"a field of text beside the child that holds the name",
       "<e><key>x<string>token</string></key><v>u</v></e>",
       "<e><key>x<string>token</string></key><v>u</v></e>"},
      {"a name split among two children of the field, or none in it",
       "<e><key><a>pass</a><b>word</b></key><key/><key> </key><v>u</v></e>",
       "<e><key><a>pass</a><b>word</b></key><key/><key> </key><v>u</v></e>"},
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
       "<corpo>usuario=u&amp;senha=***<!--***--><?p ***?></corpo>"},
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
      {"mixed content whose text mentions a secret is hidden whole",
       "<r><p>a senha: <b>x</b> ok<!-- c --></p><c>1</c></r>", "<r><p>***</p><c>1</c></r>"},
      {"the mention after the children", "<p><b>x</b><i>y</i> (senha: acima)</p>", "<p>***</p>"},
      {"a bare secret name beside a child", "<p>Senha <b>x</b></p>", "<p>***</p>"},
      {"a document masked beside a child", "<p><b>1</b>usuario=u&amp;senha=x</p>", "<p>***</p>"},
      {"mixed content hidden inside mixed content hidden",
       "<p><q>token<b>x</b></q> senha: y <i>z</i></p>", "<p>***</p>"},
      {"mixed content that mentions no secret", "<p>Nota <b>1</b> fim<?p x?></p>",
       "<p>Nota <b>1</b> fim<?p ***?></p>"},
      {"a bare secret name with no child", "<grant>password</grant>", "<grant>password</grant>"},
      {"a secret child beside text that names none", "<p>texto <senha>x</senha> fim</p>",
       "<p>texto <senha>***</senha> fim</p>"},
  };
  for (const Caso& caso : casos) Confere(caso);
}

TEST(OcultaXML, CommentsPIsAndTheInternalSubsetAreNeverShownTheRestIsKeptAsWritten) {
  const Caso casos[] = {
      {"a secret element inside a comment", "<a><!-- <senha>x</senha> --><b>1</b></a>",
       "<a><!--***--><b>1</b></a>"},
      {"comments around the root", "<!-- senha x -->\n<a/><!---->", "<!--***-->\n<a/><!--***-->"},
      {"an ENTITY holding the secret", "<!DOCTYPE r [<!ENTITY s \"segredo\">]><r><a>1</a></r>",
       "<!DOCTYPE r><r><a>1</a></r>"},
      {"attribute lists without a default, a parameter entity declared, \"]>\" in the subset",
       "<!DOCTYPE r [\n<!ELEMENT r (a|b)*><!ATTLIST r t (x|y) #IMPLIED n NMTOKEN #REQUIRED>\n"
       "<!ENTITY % pe \"s]>\"><!NOTATION n SYSTEM 'n]>'>\n<!-- ]> -->\n<?p ]>?>]>\n<r/>",
       "<!DOCTYPE r>\n<r/>"},
      {"blanks between the internal subset and >", "<!DOCTYPE r [<!ENTITY e 'x'>] >\n<r/>",
       "<!DOCTYPE r>\n<r/>"},
      {"declaration, PIs, references, blanks and line ends",
       "\r\n<?xml version=\"1.0\" encoding='ISO-8859-1' standalone=\"no\" ?>\r\n"
       "<?pi x?><a  b='&#x41;&#65;&lt;'\r\n c=\"\">ação&#233;&amp;<?p senha?>\r\n<c/> </a >\n",
       "\r\n<?xml version=\"1.0\" encoding='ISO-8859-1' standalone=\"no\" ?>\r\n"
       "<?pi ***?><a  b='&#x41;&#65;&lt;'\r\n c=\"\">ação&#233;&amp;<?p ***?>\r\n<c/> </a >\n"},
      {"a declaration of its version alone, blanks around =", "<?xml version = '1.0'?><a/>",
       "<?xml version = '1.0'?><a/>"},
      {"version and standalone, without encoding", "<?xml version='1.0' standalone='yes'?><a/>",
       "<?xml version='1.0' standalone='yes'?><a/>"},
      {"PIs whose target only starts as xml, or has three letters",
       "<?xml-stylesheet href='a.xsl'?><a><?php x?></a>",
       "<?xml-stylesheet ***?><a><?php ***?></a>"},
      {"a line break after a PI before the root", "<?p?>\n<a/>", "<?p ***?>\n<a/>"},
      {"PIs around the root, with what they carry", "<?cfg senha=x?>\n<a/><?fim token?>",
       "<?cfg ***?>\n<a/><?fim ***?>"},
      {"an empty CDATA section, blanks around an attribute's =", "<a b = '1'><![CDATA[]]></a>",
       "<a b = '1'><![CDATA[]]></a>"},
      {"17 attributes",
       "<r a='1' b='' c='' d='' e='' f='' g='' h='' i='' j='' k='' l='' m='' "
       "n='' o='' p='' q=''/>",
       "<r a='1' b='' c='' d='' e='' f='' g='' h='' i='' j='' k='' l='' "
       "m='' n='' o='' p='' q=''/>"},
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
  const std::string externa = "XML com DTD externa, que não é lida";
  const std::string padrao = "XML com valor padrão de atributo declarado no DOCTYPE";
  const std::string parametro = "XML com referência a entidade de parâmetro no DOCTYPE";
  std::string dezessete = "<r";
  for (char c = 'a'; c < 'a' + 17; ++c) dezessete += std::string(" ") + c + "=\"\"";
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
      {"hexadecimal digits in either case", "<r>&#xAa;&#xfF;</r>", "<r>&#xAa;&#xfF;</r>"},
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
      {"a declaration in any case after the start",
       "<a><?XmL version=\"1.0\"?></a>",
       {},
       "XML com declaração fora do início"},
      {"a declaration with nothing in it", "<?xml?><a/>", {}, "XML com declaração malformada"},
      {"markup that is no element where the root should be",
       "<!ELEMENT a><a/>",
       {},
       "XML com marcação malformada"},
      {"a declaration without a name in the internal subset",
       "<!DOCTYPE r [<! x>]><r/>",
       {},
       "XML com nome inválido"},
      {"stray text in the internal subset",
       "<!DOCTYPE r [x]><r/>",
       {},
       "XML com DOCTYPE malformado"},
      {"markup in content that is neither comment nor CDATA",
       "<a><!x></a>",
       {},
       "XML com marcação malformada"},
      {"a DOCTYPE without a blank before its name",
       "<!DOCTYPEr><r/>",
       {},
       "XML com marcação malformada"},
      {"< inside a declaration of the internal subset",
       "<!DOCTYPE r [<!ELEMENT r <x>]><r/>",
       {},
       "XML com DOCTYPE malformado"},
      {"a repeated attribute among 17", dezessete + " a=\"\"/>", {}, "XML com atributo repetido"},
      {"an external DTD by its system identifier",
       "<!DOCTYPE r SYSTEM \"https://u:x@h/r.dtd\"><r/>",
       {},
       externa},
      {"an external DTD by its public identifier, an internal subset too",
       "<!DOCTYPE r PUBLIC \"-//x//y\" 'r.dtd' [<!ELEMENT r EMPTY>]><r/>",
       {},
       externa},
      {"an attribute default",
       "<!DOCTYPE r [<!ATTLIST add key CDATA \"Password\">]><r><add value=\"x\"/></r>",
       {},
       padrao},
      {"a fixed attribute value",
       "<!DOCTYPE r [<!ATTLIST add key CDATA #FIXED 'x'>]><r/>",
       {},
       padrao},
      {"a parameter entity reference",
       "<!DOCTYPE r [<!ENTITY % d \"<!ATTLIST add key CDATA 'Password'>\"> %d;]><r/>",
       {},
       parametro},
      {"a parameter entity reference in a declaration",
       "<!DOCTYPE r [<!ATTLIST add %d;>]><r/>",
       {},
       parametro},
      {"a declaration the internal subset does not have",
       "<!DOCTYPE r [<!attlist add key CDATA 'Password'>]><r/>",
       {},
       "XML com DOCTYPE malformado"},
      {"a declaration without its version",
       "<?xml encoding=\"UTF-8\"?><a/>",
       {},
       "XML com declaração malformada"},
      {"a declaration without pseudo-attributes",
       "<?xml ?><a/>",
       {},
       "XML com declaração malformada"},
      {"pseudo-attributes without a blank between",
       "<?xml version=\"1.0\"encoding=\"UTF-8\"?><a/>",
       {},
       "XML com declaração malformada"},
      {"an empty entity name", "<r>&;</r>", {}, "XML com \"&\" fora de uma referência"},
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

// A code point as UTF-8, written plainly so that surrogates and code points
// past U+10FFFF can be put in a document too.
std::string Utf8(char32_t c) {
  const auto byte = [](char32_t b) { return static_cast<char>(b); };
  if (c < 0x80) return {byte(c)};
  if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
  if (c < 0x10000)
    return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
  return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
          byte(0x80 | (c & 0x3F))};
}

struct Faixa {
  char32_t de, ate;
};

// A range's two ends and the code point past each.
std::array<char32_t, 4> Bordas(const Faixa& f) {
  return {static_cast<char32_t>(f.de - 1), f.de, f.ate, static_cast<char32_t>(f.ate + 1)};
}

bool Em(char32_t c, std::initializer_list<Faixa> pFaixas) {
  return std::any_of(pFaixas.begin(), pFaixas.end(),
                     [&](const Faixa& f) { return c >= f.de && c <= f.ate; });
}

// The productions Char, NameStartChar and NameChar of XML 1.0 (fifth edition),
// as the recommendation writes them. Each range is tried at both of its ends
// and one past each: a reader that takes a character XML refuses would show a
// document that another reader does not read as we did.
TEST(OcultaXML, CharactersAndNamesAreThoseOfXMLAtEveryEdgeOfTheirRanges) {
  const std::initializer_list<Faixa> caractere{
      {0x9, 0x9}, {0xA, 0xA}, {0xD, 0xD}, {0x20, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF},
  };
  const std::initializer_list<Faixa> inicioDeNome{
      {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},
      {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
      {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
      {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
  };
  const std::initializer_list<Faixa> restoDoNome{
      {'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
  };
  const auto confere = [](std::string_view pForma, char32_t c, const std::string& pDocumento,
                          bool pAdmitido) {
    SCOPED_TRACE(testing::Message() << pForma << " U+" << std::hex << static_cast<uint32_t>(c));
    const TMascara mascara = OcultaXML(pDocumento, 0, kRegras);
    EXPECT_EQ(mascara.Entendido, pAdmitido) << mascara.Motivo;
    EXPECT_EQ(mascara.Texto, pAdmitido ? pDocumento : "");
  };
  for (const Faixa& f : caractere)
    for (const char32_t c : Bordas(f)) {
      confere("in text", c, "<a>" + Utf8(c) + "</a>", Em(c, caractere));
      std::ostringstream referencia;
      referencia << "<a>&#x" << std::hex << static_cast<uint32_t>(c) << ";</a>";
      confere("as a reference", c, referencia.str(), Em(c, caractere));
    }
  for (const Faixa& f : inicioDeNome)
    for (const char32_t c : Bordas(f)) {
      confere("first in a name", c, "<" + Utf8(c) + "/>", Em(c, inicioDeNome));
      confere("first in an attribute's name", c, "<a " + Utf8(c) + "='1'/>", Em(c, inicioDeNome));
    }
  for (const auto* faixas : {&inicioDeNome, &restoDoNome})
    for (const Faixa& f : *faixas)
      for (const char32_t c : Bordas(f))
        confere("later in a name", c, "<a" + Utf8(c) + "/>",
                Em(c, inicioDeNome) || Em(c, restoDoNome));
}

// Each form of UTF-8 at the edges of what it may encode: a sequence that is
// too short, overlong, past U+10FFFF or a surrogate is no text at all.
TEST(OcultaXML, OnlyShortestFormUTF8UpToU10FFFFIsRead) {
  const std::string caractere = "XML com caractere inválido ou fora do UTF-8";
  const Caso casos[] = {
      {"U+007F, the last single byte", "<a>\x7F</a>", "<a>\x7F</a>"},
      {"a lone continuation byte", "<a>\x80</a>", {}, caractere},
      {"C1: overlong U+007F", "<a>\xC1\xBF</a>", {}, caractere},
      {"U+0080, the first of two bytes", "<a>\xC2\x80</a>", "<a>\xC2\x80</a>"},
      {"U+07FF, the last of two bytes", "<a>\xDF\xBF</a>", "<a>\xDF\xBF</a>"},
      {"overlong U+07FF in three bytes", "<a>\xE0\x9F\xBF</a>", {}, caractere},
      {"U+0800, the first of three bytes", "<a>\xE0\xA0\x80</a>", "<a>\xE0\xA0\x80</a>"},
      {"U+FFFD, the last of three XML admits", "<a>\xEF\xBF\xBD</a>", "<a>\xEF\xBF\xBD</a>"},
      {"overlong U+FFFD in four bytes", "<a>\xF0\x8F\xBF\xBD</a>", {}, caractere},
      {"U+10000, the first of four bytes", "<a>\xF0\x90\x80\x80</a>", "<a>\xF0\x90\x80\x80</a>"},
      {"U+10FFFF, the last", "<a>\xF4\x8F\xBF\xBF</a>", "<a>\xF4\x8F\xBF\xBF</a>"},
      {"F5: past U+10FFFF", "<a>\xF5\x80\x80\x80</a>", {}, caractere},
      {"U+40000, an odd lead of four bytes", "<a>\xF1\x80\x80\x80</a>", "<a>\xF1\x80\x80\x80</a>"},
      {"a continuation byte leading four", "<a>\x90\x90\x80\x80</a>", {}, caractere},
      {"a byte no UTF-8 has, first of all", "\xFF<a/>", {}, caractere},
      {"a continuation byte missing", "<a>\xE0\xA0</a>", {}, caractere},
      {"a lead byte in place of a continuation", "<a>\xE0\xA0\xC2\x80</a>", {}, caractere},
      {"the last byte of four cut", "<a>\xF0\x90\x80", {}, caractere},
      {"two-byte letters in a name", "<ação ç='1'/>", "<ação ç='1'/>"},
      {"four-byte letters in a name", "<\xF0\x90\x80\x80\xF3\xAF\xBF\xBF/>",
       "<\xF0\x90\x80\x80\xF3\xAF\xBF\xBF/>"},
      {"a three-byte letter in a name", "<a\xE0\xA4\x85/>", "<a\xE0\xA4\x85/>"},
      {"the last letters of two and three bytes in names", "<\xDF\xBF><\xEF\xBF\xBD/></\xDF\xBF>",
       "<\xDF\xBF><\xEF\xBF\xBD/></\xDF\xBF>"},
      {"DEL after a name", "<a\x7F/>", {}, "XML com etiqueta malformada"},
      {"a two-byte character last of all",
       "<a/>\xC3\xA9",
       {},
       "XML com conteúdo após o elemento raiz"},
  };
  for (const Caso& caso : casos) Confere(caso);
}

TEST(OcultaXML, TheRestOfTheMaskingSeesTextAsAReaderWouldOneLevelDown) {
  std::vector<std::pair<std::string, int>> vistos;
  const TRegrasXML regras{Secreto, Campo, [&](std::string_view pTexto, int pNivel) {
                            vistos.emplace_back(pTexto, pNivel);
                            return TMascara::Mostrado(std::string(pTexto));
                          }};
  const std::string documento =
      "<a b='1&amp;2\r\n3\t&#10;4' c=' \r\n' senha='s'>\r\n"
      "x&lt;y\r\nz<![CDATA[&amp;\r]]><!-- c -->w<senha>s<b>t</b></senha> \r\n"
      "<p name='senha' v='s'>t</p><e><value>s</value><key>token</key></e></a>";
  const TMascara mascara = OcultaXML(documento, 3, regras);
  ASSERT_TRUE(mascara.Entendido) << mascara.Motivo;
  const std::vector<std::pair<std::string, int>> esperados{
      {"1&2 3 \n4", 4},
      {"\nx<y\nz&amp;\nw", 4},
      {"token", 4},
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
      {"many PIs", ate("<r>", "<?p x?>", "</r>"), true},
      {"many pairs, each value before its name",
       ate("<r>", "<e><v a='x'>x</v><key>password</key></e>", "</r>"), true},
      {"one pair of many values, its name last",
       ate("<e>", "<v a='x'>x</v>", "<key>senha</key></e>"), true},
      {"mixed content hidden after many children", ate("<p>", "<b a='1'>x</b>", "senha: </p>"),
       true},
      {"mixed content hidden on two levels, many times",
       ate("<r>", "<p>a<q>b<i>c</i>senha: </q>senha: </p>", "</r>"), true},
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
