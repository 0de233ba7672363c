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
  };
  for (const auto& caso : casos)
    EXPECT_EQ(OcultaSegredosDocumento(caso.documento), caso.oculto) << caso.documento;
}

}  // namespace
}  // namespace marvex
