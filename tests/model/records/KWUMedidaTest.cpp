// Units of measure and packaging: their checks and the identifications their
// messages carry.

#include "model/records/KWUMedida.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/KWUJSONUtil.h"
#include "model/records/KWUEmbalagem.h"
#include "model/records/KWUIdentificacoes.h"

namespace marvex {
namespace {

TEST(TMedida, TakesItsSymbolFromTheStoredKey) {
  EXPECT_EQ(TMedida("KG").UniMed, "KG");
  EXPECT_EQ(TMedida(" KG ").UniMed, " KG ");
  EXPECT_EQ(TMedida(" CHECKOUT:ESCOLHA").UniMed, "");
  EXPECT_FALSE(TMedida("KG").Medati);
  EXPECT_EQ(TMedida("KG").Desmed, "");
}

TEST(TMedida, ValidarRefusesADescriptionEqualToTheSymbol) {
  const struct {
    std::string chave;
    std::string descricao;
    bool erro;
  } casos[] = {
      {"KG", "KG", true},          {"", "", true}, {"KG", "kg", false}, {"KG", "KG ", false},
      {"KG", "Quilograma", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.chave + "/" + caso.descricao);
    TMedida medida(caso.chave);
    medida.Desmed = caso.descricao;
    const std::unique_ptr<TMensagemValidacaoList> lista = medida.Validar();
    if (!caso.erro) {
      EXPECT_EQ(lista, nullptr);
      continue;
    }
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->First().Tipo, TEnumTipMsg::tpErro);
    EXPECT_EQ(lista->First().Mensagem,
              "A descrição da Unidade de Medida deve ser diferente da sigla.");
    EXPECT_EQ(lista->First().Identificacao,
              "(Sigla) Unidade de medida: " + caso.chave + "/Descrição: " + caso.descricao);
  }
}

TEST(TEmbalagem, ValidarAlwaysAnswersAListAndRefusesAFactorOfZeroOrLess) {
  TMedida caixa("CX");
  const struct {
    double fator;
    bool erro;
  } casos[] = {{12, false}, {0.001, false}, {0, true}, {-1, true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fator);
    TEmbalagem embalagem("E1");
    embalagem.Medida = &caixa;
    embalagem.FatconEmb = caso.fator;
    const std::unique_ptr<TMensagemValidacaoList> lista = embalagem.Validar();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), caso.erro ? 1 : 0);
    if (!caso.erro) continue;
    EXPECT_EQ(lista->First().Tipo, TEnumTipMsg::tpErro);
    EXPECT_EQ(lista->First().Mensagem, "Fator de Conversão deve ser maior que zero.");
    EXPECT_EQ(lista->First().Identificacao, "Embalagem CX");
  }
}

TEST(TEmbalagem, APackagingWithoutAUnitIsIdentifiedWithoutASymbol) {
  const TEmbalagem embalagem;
  EXPECT_EQ(embalagem.Medida, nullptr);
  EXPECT_EQ(TIdentificacoes::GetIdentificacao(embalagem), "Embalagem ");
  EXPECT_EQ(embalagem.Validar()->First().Identificacao, "Embalagem ");
}

TEST(TMedida, PublishesItsPropertiesThenItsKey) {
  TMedida medida("UN");
  medida.Medati = true;
  medida.Desmed = "Unidade";
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(medida)),
            R"({"Medati":true,"UniMed":"UN","Desmed":"Unidade","Chave":"UN"})");
  TEmbalagem embalagem("E1");
  embalagem.FatconEmb = 12;
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(embalagem)), R"({"FatconEmb":12,"Chave":"E1"})");
}

}  // namespace
}  // namespace marvex
