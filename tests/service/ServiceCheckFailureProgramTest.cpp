// The real program's log of a check that got no about answer: the same
// message and counts as ever, and on the next line what came instead and
// from where.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "service/ServiceRun.h"
#include "support/net/FakeMiddleware.h"

namespace marvex {
namespace {

using testing::ReceivedRequest;
using testing::FakeReply;

TEST(ServiceCheckFailureProgramTest, EachFailedCheckSaysWhatCameInsteadAndFromWhere) {
  // Check n (from 1) gets reply n; every later one the about answer.
  const std::vector<FakeReply> respostas = {
      {401, R"({"error":"Unauthorized"})"},
      {302, "", {{"Location", "http://127.0.0.1:1/"}}},
      {500, "Internal Server Error", {}, "text/plain"},
      {200, ""},
      {200, "Middleware no ar", {}, "text/plain"},
  };
  std::atomic<size_t> chamadas{0};
  testing::FakeMiddleware middleware(
      {{"TConexaoAPI/Sobre", [&](const ReceivedRequest&) {
          const size_t n = chamadas++;
          return n < respostas.size() ? respostas[n] : FakeReply{200, "{}"};
        }}});
  const std::string url = middleware.Base() + "TConexaoAPI/Sobre";
  const std::string motivos[] = {
      "Resposta HTTP 401 (esperado 200) de " + url, "Resposta HTTP 302 (esperado 200) de " + url,
      "Resposta HTTP 500 (esperado 200) de " + url, "Resposta HTTP 200 vazia de " + url,
      "Resposta HTTP 200 que não é JSON de " + url,
  };

  testing::ServiceRun servico(middleware.Port());
  ASSERT_TRUE(servico.Started());
  ASSERT_TRUE(servico.AwaitLog("Número de execuções sem Falhas: 1\r\n")) << servico.Log();
  EXPECT_EQ(servico.Stop(), 0);

  const std::string log = servico.Log();
  for (int falhas = 1; falhas <= 5; ++falhas) {
    const std::string erro =
        "\r\nErro ao executar verificação de situação do Serviço.\r\n"
        "Número de execuções sem Falhas: 0\r\n"
        "Número de execuções com Falhas: " +
        std::to_string(falhas) +
        "\r\nErro: Error ao realizar acesso a API de Sobre verifique a comunicação com o "
        "servidor.\r\n" +
        motivos[falhas - 1] + "\r\n";
    EXPECT_NE(log.find(erro), std::string::npos) << erro << "\n---\n" << log;
  }
}

}  // namespace
}  // namespace marvex
