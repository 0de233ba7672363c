// The real program's memory when the middleware answers the about call with
// the costliest replies it accepts: its peak resident size stays far below
// what a hostile reply could once make it take.

#include <gtest/gtest.h>

#include <string>

#include "middleware/KWUClientWS.h"
#include "service/ServiceRun.h"
#include "support/ScriptedHttpServer.h"
#include "support/net/FakeMiddleware.h"

namespace marvex {
namespace {

using testing::ReceivedRequest;
using testing::FakeReply;

// The bound the service keeps under any about reply, in kB.
constexpr long kPicoMaximoKb = 64 * 1000;
// The largest about reply the service accepts, whatever it is set to.
constexpr auto kLimiteSobre = static_cast<size_t>(kLimiteRespostaCurta);

class ServiceReplyMemoryProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory and quarantine are no measure of the program's";
#endif
  }
};

// A JSON object of exactly `pTamanho` bytes whose one member is an array of
// zeros: the reply that costs the most as values (each number is a value of
// its own for two bytes of text).
std::string ZerosDeTamanho(size_t pTamanho) {
  const std::string inicio = R"({"a":[0)", fim = "]}";
  std::string texto = inicio;
  while (texto.size() + 2 + fim.size() <= pTamanho) texto += ",0";
  texto += fim;
  return texto + std::string(pTamanho - texto.size(), ' ');
}

TEST_F(ServiceReplyMemoryProgramTest, CostliestAcceptedAboutReplyKeepsThePeakUnder64MB) {
  const std::string resposta = ZerosDeTamanho(kLimiteSobre);
  ASSERT_EQ(resposta.size(), kLimiteSobre);
  testing::FakeMiddleware middleware({{"TConexaoAPI/Sobre", [&](const ReceivedRequest&) {
                                         return FakeReply{200, resposta};
                                       }}});
  testing::ServiceRun servico(middleware.Port());
  ASSERT_TRUE(servico.Started());
  // Three replies read whole and taken as answers.
  ASSERT_TRUE(servico.AwaitLog("Número de execuções sem Falhas: 3\r\n")) << servico.Log();
  const long picoKb = servico.PicoResidenteKb();
  EXPECT_EQ(servico.Stop(), 0);
  EXPECT_EQ(servico.Log().find("Erro ao executar"), std::string::npos);
  ASSERT_GT(picoKb, 0);
  EXPECT_LT(picoKb, kPicoMaximoKb);
  RecordProperty("VmHWM_kB", std::to_string(picoKb));
}

TEST_F(ServiceReplyMemoryProgramTest, AboutReplyWithoutEndFailsAtItsLimitAndKeepsThePeakUnder64MB) {
  // A chunked body that never ends, in pieces of 64 KiB, for as long as the
  // client reads.
  testing::ScriptedHttpServer infinito([](testing::ScriptedHttpServer::Connection& c) {
    const std::string pedaco = "10000\r\n" + std::string(0x10000, '0') + "\r\n";
    if (!c.Send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                "Transfer-Encoding: chunked\r\n\r\n"))
      return;
    while (c.Send(pedaco)) {
    }
  });
  testing::ServiceRun servico(infinito.port());
  ASSERT_TRUE(servico.Started());
  ASSERT_TRUE(servico.AwaitLog("Número de execuções com Falhas: 3\r\n")) << servico.Log();
  const long picoKb = servico.PicoResidenteKb();
  EXPECT_EQ(servico.Stop(), 0);
  EXPECT_NE(servico.Log().find("Resposta HTTP maior que o limite de " +
                               std::to_string(kLimiteSobre) + " bytes."),
            std::string::npos);
  ASSERT_GT(picoKb, 0);
  EXPECT_LT(picoKb, kPicoMaximoKb);
  RecordProperty("VmHWM_kB", std::to_string(picoKb));
}

}  // namespace
}  // namespace marvex
