// The JSON reader of the failure log's masking: RFC 8259 and nothing more,
// written back as it came but for what is masked, down to 512 levels.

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

// A member whose key names a secret has its whole value, of any type, written as a quoted ***,
// with the spacing around it kept: "token" : 123 becomes "token" : "***". Keys are compared once
// their escapes are read, and every duplicate is masked. In name and value pairs (nome/valor,
// Key/value, paramName/paramValue, id/value), the value is hidden when the name is a secret word,
// even if the value comes first. A value already masked in part is then hidden whole.
TEST(OcultaSegredos, JSONIsReadAsRFC8259HasItAndWrittenBackAsItCame) {
  // A JSON error's reason gives the 1-based byte position of the first byte the grammar cannot
  // take. It is 2 for the s of {senha:, and 7 for the second digit of {"a":01. When the body is
  // cut short after {"senha":" and the nine-character secret, it is 20, one past the end. A nested
  // document that fails reports its own position, as in {senha: at 2, for the whole body.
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
      // A carried text is read as written: a zero byte makes it no text, at
      // either parity of its length.
      {"a zero byte in a carried document",
       R"({"xml":"<Envio><Login>ana</Login><Senha>)" + S +
           R"(</Senha><Obs>Rua A\u0000</Obs></Envio>","uf":"SP"})",
       R"({"xml":"***","uf":"SP"})"},
      {"a zero byte in a carried document of odd length",
       R"({"xml":"<Envio><Login>ana</Login><Senha>)" + S +
           R"(</Senha><Obs>Rua AB\u0000</Obs></Envio>"})",
       R"({"xml":"***"})"},
      {"a zero byte in a carried form", R"({"d":"usuario=u&senha=)" + S + R"(&obs=a\u0000"})",
       R"({"d":"***"})"},
      {"and at the other parity", R"({"d":"usuario=u&senha=)" + S + R"(&obs=ab\u0000"})",
       R"({"d":"***"})"},
      {"a zero byte in plain text", R"({"obs":"Rua A\u0000","uf":"SP"})",
       R"({"obs":"***","uf":"SP"})"},
      {"a nested document that does not read", R"({"dados":"{senha:)" + S + R"(}","uf":"SP"})",
       std::nullopt, "JSON inválido na posição 2"},
      {"pairs keyed paramName and paramValue",
       R"({"params":[{"paramName":"senha","paramValue":")" + S +
           R"("},{"paramName":"uf","paramValue":"SP"}]})",
       R"({"params":[{"paramName":"senha","paramValue":"***"},{"paramName":"uf","paramValue":"SP"}]})"},
      {"pairs keyed id and value",
       R"([{"id":"password","value":")" + S +
           R"("},{"id":"uf","value":"SP"},{"id":7,"value":"SP"}])",
       R"([{"id":"password","value":"***"},{"id":"uf","value":"SP"},{"id":7,"value":"SP"}])"},
      {"names that end in a secret word, and those that only look so",
       R"({"userpass":")" + S + R"(","dbpass":")" + S + R"(","proxypass":")" + S +
           R"(","pincode":")" + S + R"(","accessKey":")" + S + R"(","certBase64":")" + S +
           R"(","bypass":"N","compass":"NE","passo":"2","chNFe":"NFe35","chaveAcesso":"35"})",
       R"({"userpass":"***","dbpass":"***","proxypass":"***","pincode":"***","accessKey":"***",)"
       R"("certBase64":"***","bypass":"N","compass":"NE","passo":"2","chNFe":"NFe35",)"
       R"("chaveAcesso":"35"})"},
      {"a decomposed name",
       "{\"co\xCC\x81"
       "digo_seguranc\xCC\xA7"
       "a\":\"" +
           S + "\"}",
       "{\"co\xCC\x81"
       "digo_seguranc\xCC\xA7"
       "a\":\"***\"}"},
      {"an authorization value by its scheme; an authorization code stays",
       R"({"X-Authorization":"Basic )" + S + R"(","authorizationHeader":"Bearer )" + S +
           R"(","authorizationCode":"123456","dhAutorizacao":"2026-12-14T10:00:00-03:00",)"
           R"("cAut":"A1","X-Request":"Basic"})",
       R"({"X-Authorization":"***","authorizationHeader":"***","authorizationCode":"123456",)"
       R"("dhAutorizacao":"2026-12-14T10:00:00-03:00","cAut":"A1","X-Request":"Basic"})"},
      // A URL carried as a value is masked as the request's URL is.
      {"URLs with a user and password in values",
       R"({"webhook":"https://admin:)" + S + R"(@hooks.local/x?uf=SP","proxy":"http://proxy:)" + S +
           R"(@10.0.0.1:3128","proxySemEsquema":"admin:)" + S + R"(@proxy.local:3128"})",
       R"({"webhook":"https://***@hooks.local/x?uf=SP","proxy":"http://***@10.0.0.1:3128",)"
       R"("proxySemEsquema":"***@proxy.local:3128"})"},
      {"a password holding / ? or # in a value",
       R"({"a":"https://admin:)" + S + R"(/x@h/y","b":"https://admin:)" + S +
           R"(?x@h","c":"https://admin:)" + S + R"(#x@h"})",
       R"({"a":"https://***@h/y","b":"https://***@h","c":"https://***@h"})"},
      {"a URL in a value with a secret in its query",
       R"({"callback":"https://h/cb?token=)" + S + R"(&uf=SP#access_token=)" + S + R"("})",
       R"({"callback":"https://h/cb?token=***&uf=SP#access_token=***"})"},
      {"URLs and addresses without one stay",
       R"({"site":"https://empresa.com.br/a@b?x=1","email":"ana@empresa.com.br","wsdl":"http://h/ws?wsdl"})",
       R"({"site":"https://empresa.com.br/a@b?x=1","email":"ana@empresa.com.br","wsdl":"http://h/ws?wsdl"})"},
      {"what is no URL alone: a blank or DEL in it; a user with = before it",
       R"({"a":"https://admin:)" + S + R"(@h/x y","b":"https://admin:)" + S +
           "@h/x\x7Fy\",\"c\":\"=u:" + S + R"(@h","d":"https://admin:)" + S + R"(@h/x!y"})",
       "{\"a\":\"***\",\"b\":\"***\",\"c\":\"***\",\"d\":\"https://***@h/x!y\"}"},
      {"a user and password with no user", R"({"proxy":":)" + S + R"(@proxy.local:3128"})",
       R"({"proxy":"***@proxy.local:3128"})"},
      {"a URL whose host or path mentions a secret is hidden whole",
       R"({"a":"https://h/token/)" + S + R"(","b":"https://admin:)" + S +
           R"(@h/senha/x","c":"https://h/ws;jsessionid=)" + S +
           R"(","d":"https://auth.h/x",)"
           R"("e":"https://admin:)" +
           S + R"(@token.h/x"})",
       R"({"a":"***","b":"***","c":"***","d":"***","e":"***"})"},
      {"a URL with a user and password in a sentence is hidden whole",
       R"({"obs":"enviar para https://admin:)" + S + R"(@hooks.local/x","uf":"SP"})",
       R"({"obs":"***","uf":"SP"})"},
      {"a carried form that is no form, its percent escapes read first",
       R"({"d":"a b=%73enha%3D)" + S + R"(","uf":"SP"})", R"({"d":"***","uf":"SP"})"},
  };
  for (const TCaso& caso : casos) Confere(caso);
}

// Puts the object holding senha at the given level, inside one fewer arrays. Exactly 512 levels
// are read; one more is refused.
TEST(OcultaSegredos, JSONIsReadDownTo512Levels) {
  // aninhado(3) gives [[{"senha":"…"}]]: two brackets on each side, with the object as the third
  // level. It needs pNiveis of at least 1.
  const auto aninhado = [](int pNiveis) {
    return std::string(pNiveis - 1, '[') + R"({"senha":")" + S + R"("})" +
           std::string(pNiveis - 1, ']');
  };
  // The expected text keeps all 511 brackets on each side, with only senha's value masked.
  Confere({"512 levels", aninhado(512),
           std::string(511, '[') + R"({"senha":"***"})" + std::string(511, ']')});
  // At 513 levels the whole body is withheld, and the reason names the 512 limit rather than a
  // position.
  Confere({"513 levels", aninhado(513), std::nullopt, "JSON com mais de 512 níveis"});
}

}  // namespace
}  // namespace marvex
