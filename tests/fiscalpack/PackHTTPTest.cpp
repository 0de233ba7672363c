// The pack's HTTP component against a scripted local server, and the texts of
// its requests made fit for a log.

#include "fiscalpack/PackHTTP.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/Raises.h"
#include "support/ScriptedHttpServer.h"

namespace marvex {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::Raises;
using testing::ScriptedHttpServer;

// A reply whose body trickles a byte every 200 ms: with TimeOut 500 the read
// time-out never runs out, the whole request's limit (twice TimeOut) does.
TEST(TACBrHTTP, TheWholeRequestEndsAfterTwiceTheTimeOutHoweverSlowlyBytesTrickle) {
  struct Caso {
    size_t bytes;  // announced and sent, one each 200 ms
    bool passa;
  } casos[] = {
      {3, true},     // complete after about 600 ms
      {100, false},  // would take 20 s
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.bytes);
    ScriptedHttpServer servidor([&](ScriptedHttpServer::Conexao& c) {
      if (!c.Envia("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(caso.bytes) +
                   "\r\nConnection: close\r\n\r\n"))
        return;
      for (size_t i = 0; i < caso.bytes; ++i)
        if (!c.Pausa(milliseconds(200)) || !c.Envia("y")) return;
    });
    TACBrHTTP http;
    http.TimeOut = 500;
    const auto inicio = steady_clock::now();
    if (caso.passa) {
      http.HTTPGet(servidor.Url("r"));
      EXPECT_EQ(http.RespHTTP(), std::string(caso.bytes, 'y'));
      continue;
    }
    EXPECT_THAT([&] { http.HTTPGet(servidor.Url("r")); },
                Raises<EACBrHTTPError>(
                    "Erro HTTP: Tempo total esgotado: resposta incompleta após 1000 ms"));
    const auto decorrido = steady_clock::now() - inicio;
    EXPECT_GE(decorrido, milliseconds(1000));
    EXPECT_LT(decorrido, milliseconds(3000));
  }
}

// A scripted answer of status `pStatus` whose body is `pCorpo`.
std::string Resposta(int pStatus, const std::string& pCorpo) {
  return "HTTP/1.1 " + std::to_string(pStatus) +
         " X\r\nContent-Length: " + std::to_string(pCorpo.size()) +
         "\r\nConnection: close\r\n\r\n" + pCorpo;
}

TEST(TACBrHTTP, AStatusOf400OrMoreRaisesAndTheAnswerIsKept) {
  const struct {
    int status;
    bool falha;
  } casos[] = {{200, false}, {399, false}, {400, true}, {503, true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.status);
    const std::string corpo = "corpo " + std::to_string(caso.status);
    ScriptedHttpServer servidor(
        [&](ScriptedHttpServer::Conexao& c) { c.Envia(Resposta(caso.status, corpo)); });
    TACBrHTTP http;
    const auto post = [&] { http.HTTPPost(servidor.Url("ws"), "uf=SP"); };
    if (caso.falha)
      EXPECT_THAT(post, Raises<EACBrHTTPError>("Erro HTTP: " + std::to_string(caso.status)));
    else
      EXPECT_NO_THROW(post());
    EXPECT_EQ(http.HTTPResultCode(), caso.status);
    EXPECT_EQ(http.RespHTTP(), corpo);
  }
}

TEST(TACBrHTTP, ARequestThatFailsLeavesNothingOfTheAnswerBefore) {
  bool responde = true;
  ScriptedHttpServer servidor([&](ScriptedHttpServer::Conexao& c) {
    if (responde) c.Envia(Resposta(404, "anterior"));  // else closed without a word
  });
  TACBrHTTP http;
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url("a")); }, Raises<EACBrHTTPError>("Erro HTTP: 404"));
  responde = false;
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url("b")); }, Raises<EACBrHTTPError>());
  EXPECT_EQ(http.HTTPResultCode(), 0);
  EXPECT_EQ(http.RespHTTP(), "");
}

// The proxy's port is text: only a whole positive number names it; anything
// else leaves libcurl's own port, where nothing of this test listens.
TEST(TACBrHTTP, ARequestGoesThroughTheProxyAtTheGivenPort) {
  ScriptedHttpServer proxy(
      [](ScriptedHttpServer::Conexao& c) { c.Envia(Resposta(200, "pelo proxy")); });
  const std::string porta = std::to_string(proxy.port());
  const struct {
    std::string porta;
    bool chega;
  } casos[] = {{porta, true}, {porta + "x", false}, {"x" + porta, false}, {"", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.porta);
    TACBrHTTP http;
    http.ProxyHost = "127.0.0.1";
    http.ProxyPort = caso.porta;
    const auto get = [&] { http.HTTPGet("http://servidor-fiscal.invalid/ws"); };
    if (!caso.chega) {
      EXPECT_THAT(get, Raises<EACBrHTTPError>());
      continue;
    }
    get();
    EXPECT_EQ(http.RespHTTP(), "pelo proxy");
  }
}

TEST(TACBrHTTP, AHeaderWithALineBreakIsRefusedByName) {
  ScriptedHttpServer servidor([](ScriptedHttpServer::Conexao& c) { c.Envia(Resposta(200, "")); });
  TACBrHTTP http;
  http.HTTPSend()->Headers = {{"X-Ok", "1"}, {"X-Injeta", "a\r\nX-Outro: b"}};
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url()); },
              Raises<EACBrHTTPError>("Erro HTTP: cabeçalho \"X-Injeta\" com quebra de linha."));
}

TEST(OcultaSegredos, TheURLsUserInformationAndSecretQueryValuesBecomeStars) {
  const struct {
    const char* url;
    const char* oculta;
  } casos[] = {
      {"http://usuario:S3nh4-na-url@127.0.0.1:8080/ws?token=abc123&cnpj=1",
       "http://***@127.0.0.1:8080/ws?token=***&cnpj=1"},
      {"https://so-usuario@host/x", "https://***@host/x"},
      {"https://host/x?Senha=a&chave=NFe35&Client_Secret=b&api%5Fkey=c#frag?password=d",
       "https://host/x?Senha=***&chave=NFe35&Client_Secret=***&api%5Fkey=***#frag?password=d"},
      {"http://host/a@b?x=1", "http://host/a@b?x=1"},  // an "@" in the path is no user
      {"http://host/caminho", "http://host/caminho"},
      {"http://host/?pwd=&access_token", "http://host/?pwd=***&access_token"},
      {"", ""},
      // No scheme; a query right after the host; escaped key names, one at
      // the very end of its key; an empty query; a fragment without one.
      {"fiscal:S3nh4@host/ws?cnpj=1", "***@host/ws?cnpj=1"},
      {"http://host?senha=1&uf=SP", "http://host?senha=***&uf=SP"},
      {"http://h/?to%6Ben=x&api_ke%79=y&uf%3D=z", "http://h/?to%6Ben=***&api_ke%79=***&uf%3D=z"},
      {"http://h/?", "http://h/?"},
      {"http://h/x#senha=1", "http://h/x#senha=1"},
      {"http://h/x#a?senha=1", "http://h/x#a?senha=1"},  // a "?" in the fragment starts no query
      {"http://h/?uf=SP#f", "http://h/?uf=SP#f"},
  };
  for (const auto& caso : casos) EXPECT_EQ(OcultaSegredosURL(caso.url), caso.oculta) << caso.url;
}

TEST(OcultaSegredos, SecretValuesOfFormsJSONAndXMLBecomeStars) {
  const struct {
    const char* documento;
    const char* oculto;
  } casos[] = {
      {"usuario=fiscal&senha=S3nh4&uf=SP", "usuario=fiscal&senha=***&uf=SP"},
      {"grant_type=password&client_secret=x%26y&refresh_token=",
       "grant_type=password&client_secret=***&refresh_token=***"},
      {R"({"usuario":"fiscal","Senha":"a\"b","token" : 123,"dados":{"apiKey":[1,{"x":2}],"uf":"SP"}})",
       R"({"usuario":"fiscal","Senha":"***","token" : "***","dados":{"apiKey":"***","uf":"SP"}})"},
      {R"([{"password":null},"senha"])", R"([{"password":"***"},"senha"])"},
      {R"({"secret":"cortado)", R"({"secret":"***")"},  // cut short: still hidden
      {"<Login><Usuario>fiscal</Usuario><ns:Senha a=\"1\">S3nh4</ns:Senha><Token/></Login>",
       "<Login><Usuario>fiscal</Usuario><ns:Senha a=\"1\">***</ns:Senha><Token/></Login>"},
      {"texto qualquer", "texto qualquer"},
      {"", ""},
      {" \t\r\n", " \t\r\n"},
      // Read by the first character that is not blank.
      {"\n {\"senha\":\"x\"}", "\n {\"senha\":\"***\"}"},
      {"\t<senha>x</senha>", "\t<senha>***</senha>"},
      {"to%6Ben=abc&uf=SP&", "to%6Ben=***&uf=SP&"},
      // JSON: nested values taken whole, brackets inside strings included;
      // a value cut at its colon; a number followed by blanks.
      {R"({"token":[[1,"]"],{"a":"}"}],"uf":"SP"})", R"({"token":"***","uf":"SP"})"},
      {R"({"key":{"a":{"b":1}},"uf":"SP"})", R"({"key":"***","uf":"SP"})"},
      {R"({"pin": 1234 ,"senha": 12 })", R"({"pin": 1234 ,"senha": "***" })"},
      {R"({"senha":)", R"({"senha":"***")"},
      {R"({"senha": })", R"({"senha": "***"})"},
      {R"({"a":"","senha":"x"})", R"({"a":"","senha":"***"})"},
      {R"({"senha")", R"({"senha")"},
      {R"({"a\"token":1})", R"({"a\"token":"***"})"},
      // XML: declarations, comments, closing and empty elements hide
      // nothing that follows them; the prefix is no part of the name; an
      // empty element stays empty; text cut short is hidden to its end.
      {"<?senha?>a<!--senha-->b<senha/>c</senha>d<x/>",
       "<?senha?>a<!--senha-->b<senha/>c</senha>d<x/>"},
      {"<token:Usuario>fiscal</token:Usuario><senha></senha>",
       "<token:Usuario>fiscal</token:Usuario><senha></senha>"},
      {"<senha\tid=\"1\">x</senha>", "<senha\tid=\"1\">***</senha>"},
      {"<senha>cortado", "<senha>***"},
      {"<senha>x<b", "<senha>***<b"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(OcultaSegredosDocumento(caso.documento), caso.oculto) << caso.documento;
}

}  // namespace
}  // namespace marvex
