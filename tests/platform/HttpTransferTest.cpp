#include "platform/HttpTransfer.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/Abandon.h"
#include "support/LoopbackListener.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;

TEST(HttpTransferTest, AbandonEndsATransferThatNothingAnswersAtOnce) {
  testing::LoopbackListener silent;  // takes the connection, never answers
  ASSERT_TRUE(silent.ok());
  THttpPedido pedido;
  pedido.Metodo = "POST";
  pedido.URL = "http://127.0.0.1:" + std::to_string(silent.port()) + "/datasnap/rest/x";
  pedido.Corpo = "{}";
  pedido.ReadTimeoutMs = 600000;
  const AbandonFlag flag = NewAbandonFlag();
  auto transfer = std::async(std::launch::async, [&] {
    SetThreadAbandonFlag(flag);
    std::string resposta;
    try {
      TransfereHttp(pedido, resposta);
    } catch (const EHttpTransfer& e) {
      return e.Falha;
    }
    return EHttpTransfer::TFalha::Transferencia;
  });
  ASSERT_TRUE(silent.AwaitConnection(seconds(10)));
  const auto raised = steady_clock::now();
  flag->Raise();
  ASSERT_EQ(transfer.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_LT(steady_clock::now() - raised, seconds(1));
  EXPECT_EQ(transfer.get(), EHttpTransfer::TFalha::Abandonada);
}

}  // namespace
}  // namespace marvex::platform
