#include "platform/HttpTransfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "platform/Abandon.h"
#include "support/LoopbackListener.h"
#include "support/Raises.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using ::testing::Field;
using testing::RaisesWhere;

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
    EXPECT_THAT([&] { TransfereHttp(pedido, resposta); },
                RaisesWhere<EHttpTransfer>(
                    Field(&EHttpTransfer::Falha, EHttpTransfer::TFalha::Abandonada)));
  });
  ASSERT_TRUE(silent.AwaitConnection(seconds(10)));
  const auto raised = steady_clock::now();
  flag->Raise();
  ASSERT_EQ(transfer.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_LT(steady_clock::now() - raised, seconds(1));
  transfer.get();
}

}  // namespace
}  // namespace marvex::platform
