#include "common/KWUMensagem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/MessageBox.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

using namespace platform;

struct Shown {
  std::string text, title;
  unsigned flags = 0;
};

class MensagemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxSink([this](const std::string& text, const std::string& title, unsigned flags) {
      shown.push_back({text, title, flags});
      return answer;
    });
  }
  void TearDown() override { SetMessageBoxSink(nullptr); }

  bool Logged() const { return std::filesystem::exists(dir.path() / "Logs"); }

  testing::TempDir dir;
  testing::FakeModule module{dir.path(), "app"};
  testing::FakeClock clock;
  std::vector<Shown> shown;
  int answer = kIdOk;
};

TEST_F(MensagemTest, ErroLogsTheTextBeforeShowingItAndNothingElseLogs) {
  TMensagem::Aviso("a");
  TMensagem::Info("i");
  TMensagem::Hand("h");
  TMensagem::PerguntaSimOuNao("p");
  EXPECT_FALSE(Logged());

  TMensagem::Erro("falhou", "detalhes ocultos");
  EXPECT_TRUE(Logged());
  const std::string log = testing::ReadFile(dir.path() / "Logs/2026/12/11/app.log");
  EXPECT_NE(log.find("\r\nfalhou\r\n"), std::string::npos);
  EXPECT_EQ(log.find("detalhes"), std::string::npos);
}

TEST_F(MensagemTest, TitlesAndStyles) {
  TMensagem::Erro("e");
  TMensagem::Aviso("a");
  TMensagem::Info("i");
  TMensagem::Hand("h");
  TMensagem::PerguntaSimOuNao("q1");
  TMensagem::PerguntaSimOuNaoOuCancela("q2");
  TMensagem::PerguntaOKOuCancela("q3");
  const std::vector<std::pair<std::string, unsigned>> expected = {
      {"Erro", 0x10},     {"Aviso", 0x30},    {"Informação", 0x40}, {"", 0x10},
      {"Pergunta", 0x24}, {"Pergunta", 0x23}, {"Pergunta", 0x21}};
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(shown[i].title, expected[i].first) << i;
    EXPECT_EQ(shown[i].flags, expected[i].second) << i;
  }
}

TEST_F(MensagemTest, AnswersOfTheQuestions) {
  struct Case {
    int button;
    TEnumResposta simNao, simNaoCancela, okCancela;
  };
  using R = TEnumResposta;
  const Case cases[] = {
      {kIdYes, R::erSim, R::erSim, R::erCancela},
      {kIdNo, R::erNao, R::erNao, R::erCancela},
      {kIdOk, R::erNao, R::erCancela, R::erOK},
      {kIdCancel, R::erNao, R::erCancela, R::erCancela},
      {kIdFailed, R::erNao, R::erCancela, R::erCancela},
  };
  for (const auto& c : cases) {
    answer = c.button;
    EXPECT_EQ(TMensagem::PerguntaSimOuNao("?"), c.simNao) << c.button;
    EXPECT_EQ(TMensagem::PerguntaSimOuNaoOuCancela("?"), c.simNaoCancela) << c.button;
    EXPECT_EQ(TMensagem::PerguntaOKOuCancela("?"), c.okCancela) << c.button;
  }
}

TEST(MensagemStandardError, NobodyAnswersSoQuestionsTakeTheirNegativeChoice) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(TMensagem::PerguntaSimOuNao("Continuar?"), TEnumResposta::erNao);
  EXPECT_EQ(TMensagem::PerguntaSimOuNaoOuCancela("Salvar?"), TEnumResposta::erCancela);
  TMensagem::Hand("parado");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Pergunta: Continuar?\nPergunta: Salvar?\n: parado\n");
}

}  // namespace
}  // namespace marvex
