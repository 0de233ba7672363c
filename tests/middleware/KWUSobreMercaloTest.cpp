#include "middleware/KWUSobreMercalo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/Exception.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using testing::Raises;

TSobreMercaloValores LidoDe(const char* pTexto) {
  TSobreMercaloHelper::fromJSON(*ParseJSON(pTexto));
  return TSobreMercalo::Valores();
}

TEST(SobreMercaloTest, CreateResetsToThisBuildsValues) {
  TSobreMercalo::Valores({"9", 1, 2, 3, 4, 5, "x"});
  TSobreMercalo sobre;
  EXPECT_EQ(ToJSONString(TSobreMercaloHelper::toJSON(sobre)),
            R"({"SistemaVersao":"6.5","SistemaRelease":0,"SistemaBuild":0,"BancoVersao":252,)"
            R"("BancoRelease":0,"PreparacaoMinima":230004,"DescricaoVersao":""})");
  EXPECT_EQ(sobre.BancoVersao(), 252);
}

TEST(SobreMercaloTest, SharedInstanceIsOneAndValuesAreProcessWide) {
  TSobreMercalo& shared = GetSobreMercalo();
  EXPECT_EQ(&shared, &GetSobreMercalo());
  TSobreMercaloHelper::fromJSON(*ParseJSON(R"({"BancoVersao":230,"SistemaVersao":"7.1"})"));
  EXPECT_EQ(shared.BancoVersao(), 230);
  EXPECT_EQ(shared.SistemaVersao(), "7.1");
  shared.DescricaoVersao("nova");
  EXPECT_EQ(TSobreMercalo::Valores().DescricaoVersao, "nova");
  // Every setter writes its own field of the shared set.
  shared.SistemaVersao("8.2");
  shared.SistemaRelease(3);
  shared.SistemaBuild(41);
  shared.BancoVersao(260);
  shared.BancoRelease(5);
  shared.PreparacaoMinima(251007);
  EXPECT_EQ(TSobreMercalo::Valores(), (TSobreMercaloValores{"8.2", 3, 41, 260, 5, 251007, "nova"}));
}

struct CasoSobre {
  const char* resposta;
  TSobreMercaloValores esperado;
};

TEST(SobreMercaloTest, ReadsAnswersAsTheReadersDo) {
  const CasoSobre casos[] = {
      {"{}", {"", 0, 0, 0, 0, 0, ""}},
      {R"({"SistemaVersao":"7.1","SistemaRelease":4,"SistemaBuild":12,"BancoVersao":230,)"
       R"("BancoRelease":2,"PreparacaoMinima":229001,"DescricaoVersao":"Nova versão"})",
       {"7.1", 4, 12, 230, 2, 229001, "Nova versão"}},
      // Lower- and upper-case keys are found; other spellings are not.
      {R"({"sistemaversao":"7.2","BANCOVERSAO":231,"bancoRelease":9})",
       {"7.2", 0, 0, 231, 0, 0, ""}},
      // A digit string is no number; a number is a text to the string reader.
      {R"({"SistemaRelease":"5","SistemaVersao":7.1})", {"7.1", 0, 0, 0, 0, 0, ""}},
      // No descent into a wrapping member.
      {R"({"result":{"BancoVersao":230}})", {"", 0, 0, 0, 0, 0, ""}},
  };
  for (const CasoSobre& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    TSobreMercalo reiniciado;
    EXPECT_EQ(LidoDe(caso.resposta), caso.esperado);
  }
}

TEST(SobreMercaloTest, NumberThatIsNoIntegerFailsNamingTheKeyAndLeavesBuildValues) {
  for (const char* resposta : {R"({"BancoVersao":230,"SistemaRelease":1.5})",
                               R"({"SistemaRelease":1e3})", R"({"SistemaRelease":4294967296})"}) {
    SCOPED_TRACE(resposta);
    TSobreMercalo::Valores({"9", 1, 2, 3, 4, 5, "x"});
    EXPECT_THAT([&] { TSobreMercaloHelper::fromJSON(*ParseJSON(resposta)); },
                Raises<Exception>("Erro ao acessar o valor do parametro \"SistemaRelease\""));
    EXPECT_EQ(TSobreMercalo::Valores(), TSobreMercaloValores::Padrao());
  }
}

// The tolerant reader's list holds the fields of the answer it read, and no
// field of an answer read before into the same list.
TEST(SobreMercaloTest, TheTolerantReaderListsOnlyTheUnreadFieldsOfThisAnswer) {
  std::vector<TCampoIlegivel> ilegiveis = {{"SistemaBuild", "1e3"}};
  TSobreMercaloHelper::fromJSON(*ParseJSON(R"({"SistemaRelease":1.5,"BancoVersao":230})"),
                                ilegiveis);
  EXPECT_EQ(ilegiveis, (std::vector<TCampoIlegivel>{{"SistemaRelease", "1.5"}}));
  EXPECT_EQ(TSobreMercalo::Valores().BancoVersao, 230);
}

TEST(SobreMercaloTest, ToStringMsgShowsThisBuildWhateverTheAnswer) {
  auto sobre = TSobreMercaloHelper::fromJSON(
      *ParseJSON(R"({"SistemaVersao":"7.1","SistemaRelease":3,"SistemaBuild":8})"));
  EXPECT_EQ(TSobreMercaloHelper::toStringMsg(*sobre),
            "Versão: 6.5 (252)\r\nRelease: 0\r\nBuild: 0");
}

TEST(SobreMercaloTest, SomaVersaoReleaseJoinsSharedDigits) {
  TSobreMercalo sobre;
  EXPECT_EQ(TSobreMercaloHelper::SomaVersaoRelease(sobre), 252000);
  sobre.BancoVersao(230);
  sobre.SistemaRelease(4);
  EXPECT_EQ(TSobreMercaloHelper::SomaVersaoRelease(TSobreMercalo()), 252000);  // a new one resets
  sobre.BancoVersao(230);
  sobre.SistemaRelease(4);
  EXPECT_EQ(TSobreMercaloHelper::SomaVersaoRelease(sobre), 230004);
  sobre.BancoVersao(252);
  sobre.SistemaRelease(1234);
  EXPECT_EQ(TSobreMercaloHelper::SomaVersaoRelease(sobre), 2521234);
  sobre.BancoVersao(2147483);
  sobre.SistemaRelease(648);
  EXPECT_THAT([&] { TSobreMercaloHelper::SomaVersaoRelease(sobre); },
              Raises<EConvertError>("'2147483648' is not a valid integer value"));
}

// Readers on other threads while answers are being read see this build's
// set or one answer's set, never a mixture.
TEST(SobreMercaloTest, ReadersSeeWholeSetsWhileAnswersAreRead) {
  const TSobreMercaloValores a{"7.1", 1, 11, 230, 2, 229001, "versão A"};
  const TSobreMercaloValores b{"8.0", 9, 99, 300, 7, 299009, "versão B"};
  const char* textoA =
      R"({"SistemaVersao":"7.1","SistemaRelease":1,"SistemaBuild":11,"BancoVersao":230,)"
      R"("BancoRelease":2,"PreparacaoMinima":229001,"DescricaoVersao":"versão A"})";
  const char* textoB =
      R"({"SistemaVersao":"8.0","SistemaRelease":9,"SistemaBuild":99,"BancoVersao":300,)"
      R"("BancoRelease":7,"PreparacaoMinima":299009,"DescricaoVersao":"versão B"})";
  const TJSONValue jsonA = *ParseJSON(textoA), jsonB = *ParseJSON(textoB);
  const TSobreMercaloValores padrao = TSobreMercaloValores::Padrao();
  TSobreMercalo& shared = GetSobreMercalo();  // created before, not during, the run
  std::vector<std::string> textos;
  for (const TSobreMercaloValores& v : {a, b, padrao}) {
    TSobreMercalo::Valores(v);
    textos.push_back(ToJSONString(TSobreMercaloHelper::toJSON(shared)));
  }

  std::atomic<bool> fim{false};
  std::atomic<int> misturas{0};
  std::vector<std::thread> leitores;
  for (int i = 0; i < 4; ++i)
    leitores.emplace_back([&] {
      while (!fim.load()) {
        const TSobreMercaloValores v = TSobreMercalo::Valores();
        if (!(v == a || v == b || v == padrao)) ++misturas;
        const std::string texto = ToJSONString(TSobreMercaloHelper::toJSON(shared));
        if (std::find(textos.begin(), textos.end(), texto) == textos.end()) ++misturas;
      }
    });
  for (int i = 0; i < 3000; ++i) TSobreMercaloHelper::fromJSON(i % 2 ? jsonA : jsonB);
  fim = true;
  for (std::thread& t : leitores) t.join();
  EXPECT_EQ(misturas.load(), 0);
}

}  // namespace
}  // namespace marvex
