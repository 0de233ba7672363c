// The pack's HTTP component against a scripted local server.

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
    ScriptedHttpServer servidor([&](ScriptedHttpServer::Connection& c) {
      if (!c.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(caso.bytes) +
                  "\r\nConnection: close\r\n\r\n"))
        return;
      for (size_t i = 0; i < caso.bytes; ++i)
        if (!c.Pause(milliseconds(200)) || !c.Send("y")) return;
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
        [&](ScriptedHttpServer::Connection& c) { c.Send(Resposta(caso.status, corpo)); });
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
  ScriptedHttpServer servidor([&](ScriptedHttpServer::Connection& c) {
    if (responde) c.Send(Resposta(404, "anterior"));  // else closed without a word
  });
  TACBrHTTP http;
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url("a")); }, Raises<EACBrHTTPError>("Erro HTTP: 404"));
  responde = false;
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url("b")); },
              Raises<EACBrHTTPError>("Erro HTTP: Empty reply from server"));
  EXPECT_EQ(http.HTTPResultCode(), 0);
  EXPECT_EQ(http.RespHTTP(), "");
}

// The proxy's port is text: only a whole positive number names it; anything
// else leaves libcurl's own port, where nothing of this test listens.
TEST(TACBrHTTP, ARequestGoesThroughTheProxyAtTheGivenPort) {
  ScriptedHttpServer proxy(
      [](ScriptedHttpServer::Connection& c) { c.Send(Resposta(200, "pelo proxy")); });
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
      // libcurl's own proxy port, 1080; its text says how long it tried.
      EXPECT_THAT(get, Raises<EACBrHTTPError>(::testing::StartsWith(
                           "Erro HTTP: Falha na conexão com o proxy 127.0.0.1: Failed to "
                           "connect to 127.0.0.1 port 1080 after ")));
      continue;
    }
    get();
    EXPECT_EQ(http.RespHTTP(), "pelo proxy");
  }
}

TEST(TACBrHTTP, AHeaderWithALineBreakIsRefusedByName) {
  ScriptedHttpServer servidor([](ScriptedHttpServer::Connection& c) { c.Send(Resposta(200, "")); });
  TACBrHTTP http;
  http.HTTPSend()->Headers = {{"X-Ok", "1"}, {"X-Injeta", "a\r\nX-Outro: b"}};
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url()); },
              Raises<EACBrHTTPError>("Erro HTTP: cabeçalho \"X-Injeta\" com quebra de linha."));
}

}  // namespace
}  // namespace marvex
