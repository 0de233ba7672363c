// Replies in the character set their Content-Type declares, from a real
// local server: the client hands the rest of the family UTF-8 text.

#include <gtest/gtest.h>

#include <optional>

#include "common/KWUSEGURDLLFixture.h"
#include "middleware/KWUClientWS.h"
#include "support/TempDir.h"
#include "support/net/FakeMiddleware.h"

namespace marvex {
namespace {

using testing::FakeReply;

class ClientWSCharsetTest : public testing::ChavesTest {
 protected:
  void SetUp() override {
    ChavesTest::SetUp();
    module_.emplace(dir_.path(), "srKelvorServiceMonitor");
    TSobreMercalo::Valores(TSobreMercaloValores::Padrao());
  }

  std::optional<testing::FakeModule> module_;
  testing::FakeMiddleware middleware_;
};

TEST_F(ClientWSCharsetTest, AboutReplyInLatin1ReadsAsTheSameReplyInUtf8) {
  middleware_.Answer("TConexaoAPI/Sobre", [](const testing::ReceivedRequest&) {
    return FakeReply{
        200, "{\"DescricaoVersao\":\"Vers\xE3o\"}", {}, "application/json; charset=ISO-8859-1"};
  });
  ASSERT_NE(TClientWS::Sobre(middleware_.Base(), 30, nullptr), nullptr);
  // The about record keeps 7-bit ASCII, as it does for a UTF-8 reply.
  EXPECT_EQ(TSobreMercalo::Valores().DescricaoVersao, "Versao");
}

TEST_F(ClientWSCharsetTest, ServiceAnswerIsDecodedByTheDeclaredCharset) {
  struct Caso {
    const char* tipo;
    const char* mensagem;  // the bytes sent
    const char* esperada;  // the answer's text, in UTF-8
  } casos[] = {
      {"application/json; charset=ISO-8859-1", "N\xE3o", "Não"},
      {"application/json;Charset=\"windows-1252\"", "A\xE7\xE3o", "Ação"},
      {"application/json; charset=latin1", "N\xE3o", "Não"},
      {"application/json; charset=UTF-8", "Não", "Não"},
      {"application/json", "Não", "Não"},  // nothing declared: UTF-8
      // The charset is read wherever it stands among the parameters.
      {"application/json; boundary=x; charset=windows-1252", "A\xE7\xE3o", "Ação"},
      {"application/json;q=1;CHARSET = \"ISO-8859-1\"", "N\xE3o", "Não"},
      // Only a pair of quotes is taken off: a name with one quote is no set
      // the client knows, and the text stays as it came.
      {"application/json; charset=xlatin1\"", "Não", "Não"},
      {"application/json; charset=\"latin1", "Não", "Não"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    const std::string corpo =
        std::string(R"({"result":{"controle":{"err":false,"cod":"","msg":")") + caso.mensagem +
        R"("}}})";
    testing::FakeMiddleware servico;
    servico.Answer("TConexaoAPI/ConectaMiddleware", 200, R"({"result":{"SessaoID":7}})");
    servico.Answer("TServicoTeste/Executa", [&](const testing::ReceivedRequest&) {
      return FakeReply{200, corpo, {}, caso.tipo};
    });
    Int64 id = 0;
    const auto resposta = TClientWS::ExecutaServico(servico.Base(), "TServicoTeste/Executa", id,
                                                    TJSONValue::object(), false, nullptr);
    EXPECT_EQ(resposta->Controle().Msg(), caso.esperada);
  }
}

}  // namespace
}  // namespace marvex
