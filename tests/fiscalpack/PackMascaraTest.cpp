// The failure log's masking: each shape a secret comes in is a row, shown
// masked or withheld; secret and public names; URLs; the entry's bounds; and
// the cost of the inputs a request field could use to choose it.

#include "fiscalpack/PackMascara.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fiscalpack/AmostrasFiscais.h"
#include "support/ThreadCpuTime.h"

namespace marvex {
namespace {

constexpr std::string_view kSegredo = "S3gr3d0Xy";

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `pTexto` with every escape that could carry a secret read back once:
// "\xNN" (the log's), "\uNNNN" (JSON's), "%NN", character references and the
// predefined entities; zero bytes (UTF-16 read as 8-bit text) dropped.
std::string Desescapado(std::string_view t) {
  std::string texto;
  for (size_t i = 0; i < t.size(); ++i) {
    const auto hex = [&](size_t pInicio, size_t pDigitos) {
      long valor = 0;
      for (size_t k = pInicio; k < pInicio + pDigitos; ++k) {
        if (k >= t.size() || Hex(t[k]) < 0) return -1L;
        valor = valor * 16 + Hex(t[k]);
      }
      return valor;
    };
    long valor = -1;
    size_t pula = 0;
    if (t.substr(i).starts_with("\\x") && (valor = hex(i + 2, 2)) >= 0) {
      pula = 3;
    } else if (t.substr(i).starts_with("\\u") && (valor = hex(i + 2, 4)) >= 0 && valor < 0x80) {
      pula = 5;
    } else if (t[i] == '%' && (valor = hex(i + 1, 2)) >= 0) {
      pula = 2;
    } else if (t.substr(i).starts_with("&#")) {
      const size_t fim = t.find(';', i);
      const bool ehHex = i + 2 < t.size() && (t[i + 2] == 'x' || t[i + 2] == 'X');
      if (fim != std::string_view::npos && fim - i < 12) {
        const std::string numero(t.substr(i + (ehHex ? 3 : 2), fim - i - (ehHex ? 3 : 2)));
        valor = std::strtol(numero.c_str(), nullptr, ehHex ? 16 : 10);
        pula = fim - i;
      }
    } else {
      for (const auto& [entidade, c] : {std::pair{"&lt;", '<'},
                                        {"&gt;", '>'},
                                        {"&amp;", '&'},
                                        {"&quot;", '"'},
                                        {"&apos;", '\''}})
        if (t.substr(i).starts_with(entidade)) {
          valor = c;
          pula = std::string_view(entidade).size() - 1;
        }
    }
    if (pula > 0 && valor >= 0 && valor < 0x80) {
      if (valor != 0) texto += static_cast<char>(valor);
      i += pula;
    } else if (t[i] != '\0') {
      texto += t[i];
    }
  }
  return texto;
}

// Whether `pTexto` shows `pSegredo` in any form: raw, JSON-escaped, as the
// log's "\xNN", in UTF-16, percent- or entity-encoded, or any of these twice.
bool Mostra(std::string_view pTexto, std::string_view pSegredo) {
  std::string texto(pTexto);
  for (int volta = 0; volta < 4; ++volta) {
    if (texto.find(pSegredo) != std::string::npos) return true;
    std::string lido = Desescapado(texto);
    if (lido == texto) break;
    texto = std::move(lido);
  }
  return false;
}

TEST(OcultaSegredos, TheMatcherFindsASecretInEveryFormItTakes) {
  const struct {
    std::string texto;
    bool mostra;
  } casos[] = {
      {"a=S3gr3d0Xy", true},
      {R"({"a":"\u0053\u0033gr3d0Xy"})", true},
      {"S\\x003\\x00g\\x00r\\x003\\x00d\\x000\\x00X\\x00y", true},
      {std::string("S\0003\000gr3d0Xy", 11), true},
      {"%53%33gr3d0Xy", true},
      {"%2553%2533gr3d0Xy", true},
      {"&#83;&#x33;gr3d0Xy", true},
      {"&amp;#83;3gr3d0Xy", true},
      {"S3gr3d0X", false},
      {"***", false},
  };
  for (const auto& caso : casos) EXPECT_EQ(Mostra(caso.texto, kSegredo), caso.mostra) << caso.texto;
}

std::string Utf16(std::string_view pAscii, bool pLE, bool pMarca) {
  std::string texto = pMarca ? (pLE ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (const char c : pAscii) {
    if (!pLE) texto += '\0';
    texto += c;
    if (pLE) texto += '\0';
  }
  return texto;
}

struct TCaso {
  const char* forma;
  std::string corpo;
  std::optional<std::string> mostrado;  // nothing: withheld
  std::string motivo = "";
  std::string tipo = "";
};

void Confere(const TCaso& pCaso) {
  SCOPED_TRACE(pCaso.forma);
  const TMascara mascara = OcultaSegredosDocumento(pCaso.corpo, pCaso.tipo);
  EXPECT_FALSE(Mostra(mascara.Texto, kSegredo)) << mascara.Texto;
  if (pCaso.mostrado) {
    EXPECT_TRUE(mascara.Entendido) << mascara.Motivo;
    EXPECT_EQ(mascara.Texto, *pCaso.mostrado);
  } else {
    EXPECT_FALSE(mascara.Entendido) << mascara.Texto;
    EXPECT_EQ(mascara.Texto, "");
    EXPECT_EQ(mascara.Motivo, pCaso.motivo);
  }
}

const std::string S(kSegredo);

TEST(OcultaSegredos, FormsShowTheirPairsWithSecretValuesAsStars) {
  const TCaso casos[] = {
      {"pairs", "usuario=fiscal&senha=" + S + "&uf=SP", "usuario=fiscal&senha=***&uf=SP"},
      {"a grant type is a bare name, no secret",
       "grant_type=password&client_secret=x%26" + S + "&refresh_token=",
       "grant_type=password&client_secret=***&refresh_token=***"},
      {"pairs split at ;", "usuario=u;senha=" + S, "usuario=u;senha=***"},
      {"an escaped key", "to%6Ben=" + S + "&uf=SP&", "to%6Ben=***&uf=SP&"},
      {"an escaped key whose escape ends in 0", "%70in=" + S + "&uf=SP", "%70in=***&uf=SP"},
      {"line breaks between pairs", "usuario=fiscal&\r\nsenha=" + S + "\r\n&uf=SP",
       "usuario=fiscal&\r\nsenha=***&uf=SP"},
      {"JSON in a value", "d=%7B%22senha%22%3A%22" + S + "%22%7D&uf=SP",
       "d=%7B%22senha%22%3A%22***%22%7D&uf=SP"},
      {"XML in a value", "uf=SP&xml=%3CSenha%3E" + S + "%3C%2FSenha%3E",
       "uf=SP&xml=%3CSenha%3E***%3C%2FSenha%3E"},
      {"text that mentions a secret, in a value", "obs=a+senha+%C3%A9+" + S, "obs=***"},
      {"text that mentions nothing secret stays", "obs=entregar+ap%C3%B3s+as+18h&uf=SP",
       "obs=entregar+ap%C3%B3s+as+18h&uf=SP"},
      {"a bare name with _ and - is no secret", "tipo=senha_nova-2&uf=SP",
       "tipo=senha_nova-2&uf=SP"},
      {"a bare name of 64 characters is no secret", "tipo=senha_" + std::string(58, 'a'),
       "tipo=senha_" + std::string(58, 'a')},
      {"one of 65 is text", "tipo=senha_" + std::string(59, 'a'), "tipo=***"},
      {"nor is a word that starts with a digit", "tipo=1senha&uf=SP", "tipo=***&uf=SP"},
      {"8-bit text is Windows-1252", "obs=a\xE7\xE3o&senha=" + S, "obs=ação&senha=***"},
      {"a key that is no name is no form", "usuario u senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"a pair without =", "usuario&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"a key of 256 characters", std::string(256, 'k') + "=1&senha=" + S,
       std::string(256, 'k') + "=1&senha=***"},
      {"one of 257 is no key", std::string(257, 'k') + "=1&senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"an empty key", "=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an escape that ends a key", "a%4B=1&senha=" + S, "a%4B=1&senha=***"},
      {"an escape cut short", "a%4=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an escape with no hex first", "a%g1=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an escape with no hex second", "a%7g=1&senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"a sign no key holds, first", "(a=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"or right after an escape", "a%41(=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an accented letter in a key", "a\xC3\x80=1&senha=" + S, "a\xC3\x80=1&senha=***"},
      {"a key that decodes to a blank", "a%20b=1&senha=" + S, "a%20b=1&senha=***"},
      {"one that decodes to a control character", "a%1F=1&senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"or to DEL", "a%7F=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"a key of no letter or digit", "%2B=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"a pair without = after the others", "senha=" + S + "&usuario", std::nullopt,
       "formato não reconhecido"},
      {"plain text", "texto qualquer " + S, std::nullopt, "formato não reconhecido"},
      {"empty body", "", ""},
      {"blank body", " \r\n", " \r\n"},
  };
  for (const TCaso& caso : casos) Confere(caso);
}

TEST(OcultaSegredos, JSONIsReadAsRFC8259HasItAndWrittenBackAsItCame) {
  const TCaso casos[] = {
      {"members, nested, any value type",
       R"({"usuario":"fiscal","Senha":"a\")" + S +
           R"(","token" : 123,"dados":{"apiKey":[1,{"x":2}],"uf":"SP"}})",
       R"({"usuario":"fiscal","Senha":"***","token" : "***","dados":{"apiKey":"***","uf":"SP"}})"},
      {"a key written with escapes", R"({"\u0073enha":")" + S + R"("})", R"({"\u0073enha":"***"})"},
      {"every value of a duplicate key", R"({"senha":")" + S + R"(","senha":"***"})",
       R"({"senha":"***","senha":"***"})"},
      {"name and value pairs",
       R"({"campos":[{"nome":"senha","valor":")" + S + R"("},{"nome":"uf","valor":"SP"}]})",
       R"({"campos":[{"nome":"senha","valor":"***"},{"nome":"uf","valor":"SP"}]})"},
      {"a pair's name after its value", R"([{"value":{"a":")" + S + R"("},"Key":"Password"}])",
       R"([{"value":"***","Key":"Password"}])"},
      {"JSON in a string", R"({"dados":"{\"senha\":\")" + S + R"(\"}"})",
       R"({"dados":"{\"senha\":\"***\"}"})"},
      {"a form in a string", R"(["usuario=u&senha=)" + S + R"("])", R"(["usuario=u&senha=***"])"},
      {"text that starts with < but is no markup, in a string",
       R"({"a":"<","b":"< 5","senha":")" + S + R"("})", R"({"a":"<","b":"< 5","senha":"***"})"},
      {"XML that starts with a declaration, in a string",
       R"({"xml":"<?xml version='1.0'?><Senha>)" + S + R"(</Senha>"})",
       R"({"xml":"<?xml version='1.0'?><Senha>***</Senha>"})"},
      {"XML in a string", R"({"xml":"<Senha>)" + S + R"(</Senha>"})",
       R"({"xml":"<Senha>***</Senha>"})"},
      {"text that mentions a secret", R"({"obs":"a senha \u00e9 )" + S + R"("})",
       R"({"obs":"***"})"},
      {"nothing secret: as written", "{ \"uf\" : \"SP\", \"n\": -1.50e+3, \"b\": [true,null] }",
       "{ \"uf\" : \"SP\", \"n\": -1.50e+3, \"b\": [true,null] }"},
      {"unquoted key", "{senha:\"" + S + "\"}", std::nullopt, "JSON inválido na posição 2"},
      {"single-quoted key", "{'senha':'" + S + "'}", std::nullopt, "JSON inválido na posição 2"},
      {"a comment between key and colon", "{\"senha\"/*c*/:\"" + S + "\"}", std::nullopt,
       "JSON inválido na posição 9"},
      {"text after the value", R"({"a":1} {"senha":")" + S + R"("})", std::nullopt,
       "JSON inválido na posição 9"},
      {"cut short", R"({"senha":")" + S, std::nullopt, "JSON inválido na posição 20"},
      {"a number with a leading zero", R"({"a":01,"senha":")" + S + R"("})", std::nullopt,
       "JSON inválido na posição 7"},
      {"numbers of every form RFC 8259 allows", R"({"n":[0,-0,0.5,-12.34E+5,1e-2,7E5],"senha":1})",
       R"({"n":[0,-0,0.5,-12.34E+5,1e-2,7E5],"senha":"***"})"},
      {"a minus without digits", R"({"a":-,"senha":")" + S + R"("})", std::nullopt,
       "JSON inválido na posição 7"},
      {"a point without digits", R"({"a":1.,"senha":")" + S + R"("})", std::nullopt,
       "JSON inválido na posição 8"},
      {"an exponent without digits", R"({"a":1e+,"senha":")" + S + R"("})", std::nullopt,
       "JSON inválido na posição 9"},
      {"an escape JSON does not have", R"({"a":"\,"senha":")" + S + R"("})", std::nullopt,
       "JSON inválido na posição 8"},
      {"tabs and line ends between tokens, empty object and list",
       "{\t\"a\"\r\n:\n{},\"b\":[],\"senha\":\"" + S + "\"}",
       "{\t\"a\"\r\n:\n{},\"b\":[],\"senha\":\"***\"}"},
      {"a pair's value masked in part before its name is read is hidden whole",
       R"({"campos":[{"valor":{"token":")" + S + R"("},"nome":"senha"}]})",
       R"({"campos":[{"valor":"***","nome":"senha"}]})"},
      {"a raw line break in a string", "{\"a\":\"x\ny\",\"senha\":\"" + S + "\"}", std::nullopt,
       "JSON inválido na posição 8"},
      {"a nested document that does not read", R"({"dados":"{senha:)" + S + R"(}","uf":"SP"})",
       std::nullopt, "JSON inválido na posição 2"},
  };
  for (const TCaso& caso : casos) Confere(caso);
}

TEST(OcultaSegredos, BytesAreDecodedBeforeTheDocumentIsRecognised) {
  const std::string json = R"({"usuario":"u","senha":")" + S + R"("})";
  const std::string oculto = R"({"usuario":"u","senha":"***"})";
  const std::string form = "usuario=u&senha=" + S;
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
      {"a nested document after a mark", R"({"d":"\ufeff{\"senha\":\")" + S + R"(\"}"})",
       R"({"d":"{\"senha\":\"***\"}"})"},
      {"a nested document after a no-break space", R"({"d":"\u00a0{\"senha\":\")" + S + R"(\"}"})",
       "{\"d\":\"\xC2\xA0{\\\"senha\\\":\\\"***\\\"}\"}"},
      {"a nested document in UTF-16",
       R"({"d":"{\u0000\"\u0000s\u0000e\u0000n\u0000h\u0000a\u0000\"\u0000:\u00001\u0000}\u0000"})",
       R"({"d":"{\"senha\":\"***\"}"})"},
  };
  for (const TCaso& caso : casos) Confere(caso);
}

// UTF-16 code units, after the byte-order mark of their order.
std::string Utf16(std::u16string_view pUnidades, bool pLE) {
  std::string texto = pLE ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t u : pUnidades) {
    const char alto = static_cast<char>(u >> 8);
    const char baixo = static_cast<char>(u & 0xFF);
    texto += pLE ? std::string{baixo, alto} : std::string{alto, baixo};
  }
  return texto;
}

// Each edge of the surrogate ranges, in both byte orders: a pair is one
// character, a surrogate without its other half is no UTF-16 text.
TEST(OcultaSegredos, UTF16IsReadAtEveryEdgeOfItsSurrogates) {
  const std::string naoUtf16 = "texto com bytes nulos que não é UTF-16";
  const struct {
    const char* forma;
    std::u16string unidades;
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
  for (const auto& caso : casos)
    for (const bool le : {true, false}) {
      SCOPED_TRACE(::testing::Message() << caso.forma << (le ? ", LE" : ", BE"));
      const TMascara mascara = OcultaSegredosDocumento(Utf16(caso.unidades, le), "");
      EXPECT_EQ(mascara.Entendido, caso.mostrado.has_value()) << mascara.Motivo;
      EXPECT_EQ(mascara.Texto, caso.mostrado.value_or(""));
      EXPECT_EQ(mascara.Motivo, caso.mostrado ? "" : naoUtf16);
    }
}

TEST(OcultaSegredos, XMLHidesSecretsWhereverTheDocumentHoldsThem) {
  const TCaso casos[] = {
      {"element, attribute, CDATA",
       "<Login usuario=\"u\" senha=\"" + S + "\"><Senha><![CDATA[" + S + "]]></Senha></Login>",
       "<Login usuario=\"u\" senha=\"***\"><Senha>***</Senha></Login>"},
      {"name and value pairs",
       "<cfg><add key=\"Password\" value=\"" + S + "\"/><param name=\"senha\">" + S +
           "</param></cfg>",
       "<cfg><add key=\"Password\" value=\"***\"/><param name=\"senha\">***</param></cfg>"},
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
  for (const TCaso& caso : casos) Confere(caso);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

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

TEST(OcultaSegredos, ADocumentCarriedEightDeepIsReadOneDeeperHiddenWhole) {
  const auto emJSON = [](const std::string& pTexto) {
    std::string texto = "[\"";
    for (const char c : pTexto) {
      if (c == '"' || c == '\\') texto += '\\';
      texto += c;
    }
    return texto + "\"]";
  };
  std::string documento = R"({"senha":")" + S + R"(","uf":"SP"})";
  std::string oculto = R"({"senha":"***","uf":"SP"})";
  for (int nivel = 1; nivel <= kAninhamentoMascara; ++nivel) {
    documento = emJSON(documento);
    oculto = emJSON(oculto);
  }
  Confere({"eight deep", documento, oculto});
  std::string fundo = "***";
  for (int nivel = 1; nivel <= kAninhamentoMascara + 1; ++nivel) fundo = emJSON(fundo);
  Confere({"nine deep", emJSON(documento), fundo});
  // Nine deep, whatever looks like a document is hidden whole; plain text is
  // seen as text.
  const struct {
    const char* forma;
    std::string texto;
    bool oculto;
  } fundos[] = {
      {"XML", "<a/>", true},
      {"a JSON array", "[1]", true},
      {"multipart", "--x", true},
      {"a form", "a=b", true},
      {"plain text", "texto comum", false},
      {"text that mentions a secret", "a senha", true},
  };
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

TEST(OcultaSegredos, JSONIsReadDownTo512Levels) {
  const auto aninhado = [](int pNiveis) {
    return std::string(pNiveis - 1, '[') + R"({"senha":")" + S + R"("})" +
           std::string(pNiveis - 1, ']');
  };
  Confere({"512 levels", aninhado(512),
           std::string(511, '[') + R"({"senha":"***"})" + std::string(511, ']')});
  Confere({"513 levels", aninhado(513), std::nullopt, "JSON com mais de 512 níveis"});
}

TEST(OcultaSegredos, ABodyUpToTheLimitIsRead) {
  const std::string inicio = R"({"senha":")" + S + R"(","d":")";
  const std::string fim = "\"}";
  const std::string recheio(kCorpoMaximoMascara - inicio.size() - fim.size(), 'a');
  Confere({"at the limit", inicio + recheio + fim, R"({"senha":"***","d":")" + recheio + fim});
  Confere({"one byte more", inicio + recheio + "a" + fim, std::nullopt,
           "corpo maior que o limite de 16777216 bytes da leitura"});
}

// Each name is decided on its own line: secrets, and the public names a
// support team reads (the access key above all).
TEST(NomeSecreto, NamesAreMatchedByTheirWordPartsNeverBySubstrings) {
  const struct {
    const char* nome;
    bool secreto;
  } casos[] = {
      {"senha", true},
      {"Senha", true},
      {"SENHA", true},
      {"senhaAtual", true},
      {"NovaSenha", true},
      {"novasenha", true},
      {"userIDPw", true},
      {"senhas", true},
      {"senha_certificado", true},
      {"password", true},
      {"userPassword", true},
      {"userpassword", true},
      {"passwd", true},
      {"passphrase", true},
      {"pass", true},
      {"pwd", true},
      {"pw", true},
      {"user_pw", true},
      {"secret", true},
      {"client_secret", true},
      {"clientsecret", true},
      {"secretKey", true},
      {"segredo", true},
      {"token", true},
      {"access_token", true},
      {"accessToken", true},
      {"X-Auth-Token", true},
      {"tokens", true},
      {"apikey", true},
      {"api_key", true},
      {"X-Api-Key", true},
      {"xapikey", true},
      {"chavePrivada", true},
      {"chave_privada", true},
      {"privateKey", true},
      {"private-key", true},
      {"privkey", true},
      {"certificado", true},
      {"CertificadoDigital", true},
      {"certificate", true},
      {"pfx", true},
      {"arquivoPfx", true},
      {"pin", true},
      {"PIN", true},
      {"pinCode", true},
      {"jwt", true},
      {"client_assertion", true},
      {"cookie", true},
      {"Set-Cookie", true},
      {"sessionid", true},
      {"session_id", true},
      {"JSESSIONID", true},
      {"PHPSESSID", true},
      {"otp", true},
      {"totp", true},
      {"cvv", true},
      {"cvv2", true},
      {"cvc", true},
      {"CodigoSeguranca", true},
      {"CódigoSegurança", true},
      {"codSeguranca", true},
      {"securityCode", true},
      {"Authorization", true},
      {"Proxy-Authorization", true},
      {"auth", true},
      {"bearer", true},
      {"credencial", true},
      {"credenciais", true},
      {"credentials", true},
      {"csc", true},
      {"idCSC", true},
      {"CSRT", true},
      {"hashCSRT", true},
      {"chNFe", false},
      {"chaveAcesso", false},
      {"chave", false},
      {"chaveNFe", false},
      {"dhAutorizacao", false},
      {"NFeAutorizacao4", false},
      {"nfeAutorizacaoLote", false},
      {"cAut", false},
      {"{pin}", true},
      {"codigoAutorizacao", false},
      {"cardAuthorizationNumber", false},
      {"authorizationCode", false},
      {"autorizacao", false},
      {"key", false},
      {"KeyInfo", false},
      {"passo", false},
      {"passaporte", false},
      {"compass", false},
      {"bypass", false},
      {"spin", false},
      {"pinpad", false},
      {"Pinheiro", false},
      {"secretaria", false},
      {"opinion", false},
      {"usuario", false},
      {"nome", false},
      {"cpf", false},
      {"nProt", false},
      {"xMotivo", false},
      {"DigestValue", false},
      {"SignatureValue", false},
      {"", false},
  };
  for (const auto& caso : casos) EXPECT_EQ(NomeSecreto(caso.nome), caso.secreto) << caso.nome;
}

TEST(OcultaSegredosURL, UserInformationAndSecretValuesBecomeStars) {
  const struct {
    const char* url;
    const char* oculta;
  } casos[] = {
      {"http://usuario:S3nh4@127.0.0.1:8080/ws?token=abc123&cnpj=1",
       "http://***@127.0.0.1:8080/ws?token=***&cnpj=1"},
      {"https://so-usuario@host/x", "https://***@host/x"},
      {"http:/u:S3nh4@h/x", "http:/***@h/x"},
      {"http:///u:S3nh4@h", "http:///***@h"},
      {"fiscal:S3nh4@host/ws?cnpj=1", "***@host/ws?cnpj=1"},
      {"http://host/a@b?x=1", "http://host/a@b?x=1"},
      {"https://host/x?Senha=a&chave=NFe35&Client_Secret=b&api%5Fkey=c",
       "https://host/x?Senha=***&chave=NFe35&Client_Secret=***&api%5Fkey=***"},
      {"http://host/ws?wsdl", "http://host/ws?wsdl"},
      {"http://host/?pwd=&access_token", "http://host/?pwd=***&access_token"},
      {"http://h/x#access_token=abc123&expires_in=3600",
       "http://h/x#access_token=***&expires_in=3600"},
      {"http://h/x#secao-2", "http://h/x#secao-2"},
      {"http://h/x#a?senha=1", "http://h/x#***"},
      {"http://h/x?a b=1", "http://h/x?***"},
      {"http://h/ws;jsessionid=abc123/x;senha=S3nh4;uf=SP?a=1",
       "http://h/ws;jsessionid=***/x;senha=***;uf=SP?a=1"},
      {"http://h/?d=usuario%3Du%26senha%3DS3nh4", "http://h/?d=usuario%3Du%26senha%3D***"},
      {"http://h/?", "http://h/?"},
      {"", ""},
  };
  for (const auto& caso : casos) EXPECT_EQ(OcultaSegredosURL(caso.url), caso.oculta) << caso.url;
}

TEST(CorpoParaLog, AnEntryShowsAtMost64KiBOfTheBodyOrWhyItWasWithheld) {
  const std::string limite(kCorpoNoLog - 2, 'a');
  const struct {
    const char* caso;
    std::string corpo;
    std::string tipo;
    std::string registro;
  } casos[] = {
      {"64 KiB shown whole", "a=" + limite, "", "a=" + limite},
      {"one byte more is cut", "a=" + limite + "b", "", "a=" + limite + " (mais 1 bytes omitidos)"},
      {"cut before a character, never inside it", "a=" + limite.substr(1) + "ção", "",
       "a=" + limite.substr(1) + " (mais 5 bytes omitidos)"},
      {"withheld", "{senha:1}", "application/json",
       "(corpo retido: 9 bytes, tipo application/json; JSON inválido na posição 2)"},
      {"withheld without a type", "texto", "",
       "(corpo retido: 5 bytes, tipo não informado; formato não reconhecido)"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CorpoParaLog(caso.corpo, caso.tipo), caso.registro) << caso.caso;
}

// Whoever writes one field of a request must not choose the cost of masking
// it: each input is masked (or withheld) within a bound of CPU time, about a
// second's work in the plain build with room for a loaded machine.
TEST(OcultaSegredos, WhatOneFieldHoldsCannotChooseTheCost) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // A sanitizer's build reads some 25 times slower: the largest body is cut
  // to a sixteenth, the bound of the rest multiplied by ten.
  constexpr auto kLimite = std::chrono::seconds(30);
  constexpr size_t kAninhados = kCorpoMaximoMascara / 16;
#else
  constexpr auto kLimite = std::chrono::seconds(3);
  constexpr size_t kAninhados = kCorpoMaximoMascara - 200;
#endif
  const auto repete = [](std::string_view pTexto, size_t pTamanho) {
    std::string texto;
    texto.reserve(pTamanho + pTexto.size());
    while (texto.size() < pTamanho) texto += pTexto;
    return texto;
  };
  std::string chaves = "{";
  for (int i = 0; chaves.size() < 3'400'000; ++i) chaves += "\"" + std::to_string(i) + "\":0,";
  chaves.back() = '}';
  std::string atributos = "<a";
  for (int i = 0; i < 160000; ++i) atributos += " b" + std::to_string(i) + "=\"\"";
  atributos += "/>";
  std::string aninhados = "[";
  while (aninhados.size() < kAninhados)
    aninhados += "\"d=%7B%22a%22%3A%22usuario%3Du%2526senha%3D" + S + "%22%7D\",";
  aninhados.back() = ']';
  const struct {
    const char* caso;
    std::string corpo;
  } casos[] = {
      {"an entity referenced in a secret attribute", "<!DOCTYPE r [<!ENTITY e \"" +
                                                         repete("a", 28000) + "\">]><r senha=\"" +
                                                         repete("&e;", 28000) + "\"/>"},
      {"[{},{},...] of 4 MiB", "[" + repete("{},", 4 * 1024 * 1024) + "{}]"},
      {"{\"0\":0,\"1\":0,...} of 3.4 MB", chaves},
      {"160,000 attributes", atributos},
      {"<Senha followed by <Senha repeated", "<Senha" + repete("<Senha ", 4 * 1024 * 1024)},
      {"up to 16 MiB of strings carrying documents", aninhados},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const auto inicio = testing::ThreadCpuTime();
    const TMascara mascara = OcultaSegredosDocumento(caso.corpo, "");
    const auto gasto = testing::ThreadCpuTime() - inicio;
    EXPECT_LT(gasto, kLimite);
    EXPECT_FALSE(Mostra(mascara.Texto, kSegredo));
    std::printf("[ custo    ] %-40s %9zu bytes %7.0f ms %s\n", caso.caso, caso.corpo.size(),
                std::chrono::duration<double, std::milli>(gasto).count(),
                mascara.Entendido ? "mostrado" : ("retido: " + mascara.Motivo).c_str());
  }
}

// The NF-e reaches the log whole, its access key included, but for the
// signer's certificate (a certificate is a secret by its name, and this one
// is of no use to support); the SOAP request of an NFS-e shows all but the
// password.
TEST(OcultaSegredos, FiscalRequestsShowAllButTheirSecrets) {
  const std::string nfe = testing::AmostraSOAPNFe();
  const size_t certificado = nfe.find("<X509Certificate>") + 17;
  std::string esperadoNFe = nfe;
  esperadoNFe.replace(certificado, nfe.find("</X509Certificate>") - certificado, "***");
  Confere({"NFeAutorizacao4", nfe, esperadoNFe, "", "application/soap+xml; charset=utf-8"});
  const std::string nfse = testing::AmostraSOAPNFSe(S);
  const std::string esperadoNFSe = testing::AmostraSOAPNFSe("***");
  Confere({"NFS-e", nfse, esperadoNFSe, "", "text/xml"});
  Confere({"NFS-e with the mark", "\xEF\xBB\xBF" + nfse, esperadoNFSe, "", "text/xml"});
}

}  // namespace
}  // namespace marvex
