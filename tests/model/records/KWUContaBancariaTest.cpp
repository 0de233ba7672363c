// Bank accounts: defaults, the bank number and check digit rules, and the
// holder the account owns.

#include "model/records/KWUContaBancaria.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/KWUJSONUtil.h"

namespace marvex {
namespace {

// A holder that tells when it is freed.
class TitularVigiado : public TParceiro {
 public:
  explicit TitularVigiado(bool& pLiberado) : FLiberado(pLiberado) {}
  ~TitularVigiado() override { FLiberado = true; }

 private:
  bool& FLiberado;
};

TEST(TContaBancaria, StartsWithTheBoletoDefaults) {
  const TContaBancaria conta("7");
  EXPECT_EQ(conta.Chave(), "7");
  EXPECT_EQ(conta.Titular(), nullptr);
  EXPECT_EQ(conta.CodigoGeracao, "3");
  EXPECT_EQ(conta.CodigoBanco(), "");
  EXPECT_EQ(conta.CodigoCarteira, 0);
  EXPECT_EQ(conta.SequenciaRemessa, 0);
  EXPECT_EQ(conta.CaracteristicaCarteira,
            TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Simples);
  EXPECT_EQ(conta.TipoDocumento,
            TEnumTipoDocumentoTituloBancario::TEnumTipoDocumentoTituloBancario_Escritural);
  EXPECT_EQ(conta.TipoCarteira,
            TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Registrada);
  EXPECT_EQ(conta.ResponEmissao,
            TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_CliEmite);
  EXPECT_EQ(conta.LayoutBoleto, TEnumLayoutBoleto::TEnumLayoutBoleto_Padrao);
  EXPECT_EQ(conta.LayoutRemessa, TEnumLayoutRemessa::TEnumLayoutRemessa_400);
  EXPECT_EQ(conta.DistribuicaoBoleto,
            TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_NaoInformado);

  EXPECT_EQ(TContaBancaria().Chave(), "");
  EXPECT_EQ(TContaBancaria(Int64{42}).Chave(), "42");
  EXPECT_EQ(TContaBancaria("CHECKOUT:ESCOLHA").Chave(), "");
}

TEST(TContaBancaria, BankNumberIsTrimmedAndPaddedToThreeDigits) {
  const struct {
    std::string dado;
    std::string guardado;
  } casos[] = {
      {"", "000"},    {"1", "001"},     {"41", "041"},   {" 1 ", "001"},
      {"237", "237"}, {"1234", "1234"}, {" \t ", "000"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE("[" + caso.dado + "]");
    TContaBancaria conta;
    conta.CodigoBanco(caso.dado);
    EXPECT_EQ(conta.CodigoBanco(), caso.guardado);
  }
}

TEST(TContaBancaria, CheckDigitXComputesAsZero) {
  const struct {
    std::string digito;
    std::string calculado;
  } casos[] = {
      {"X", "0"}, {" X ", "0"}, {"x", "x"}, {"7", "7"}, {" 7", " 7"}, {"", ""}, {"XX", "XX"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE("[" + caso.digito + "]");
    TContaBancaria conta;
    conta.DigitoContaCorrente = caso.digito;
    EXPECT_EQ(conta.DigitoContaCorrenteCalc(), caso.calculado);
  }
}

TEST(TContaBancaria, OwnsItsHolder) {
  bool liberado = false;
  {
    TContaBancaria conta;
    conta.Titular(std::make_unique<TitularVigiado>(liberado));
    conta.Titular()->RazaoSocial = "Acme";
    EXPECT_EQ(conta.Titular()->RazaoSocial, "Acme");
    EXPECT_FALSE(liberado);
  }
  EXPECT_TRUE(liberado);

  liberado = false;
  TContaBancaria conta;
  conta.Titular(std::make_unique<TitularVigiado>(liberado));
  conta.Titular(std::make_unique<TParceiro>());  // the old holder has one owner: freed here
  EXPECT_TRUE(liberado);
}

TEST(TContaBancaria, PublishesItsPropertiesThenItsKey) {
  TContaBancaria conta("1");
  conta.CodigoBanco("1");
  conta.DigitoContaCorrente = "X";
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(conta)),
            R"({"CodigoBanco":"001","NomeBanco":"","NumeroAgencia":"","DigitoAgencia":"",)"
            R"("AgenciaFicticia":"","ContaCorrente":"","DigitoContaCorrente":"X",)"
            R"("DigitoContaCorrenteCalc":"0","DigitoVerificadorAgenciaConta":"",)"
            R"("CodigoModalidade":"","CodigoCedente":"","CodigoConvenio":"",)"
            R"("CodigoTransmissao":"","CodigoGeracao":"3","Carteira":"","CodigoCarteira":0,)"
            R"("ApelidoCarteira":"","CodigoCarteiraBanco":"",)"
            R"("CaracteristicaCarteira":"TEnumCaracteristicaCarteira_Simples",)"
            R"("TipoDocumento":"TEnumTipoDocumentoTituloBancario_Escritural",)"
            R"("TipoCarteira":"TEnumTipoCarteiraTituloBancario_Registrada",)"
            R"("ResponEmissao":"TEnumResponEmissaoTituloBancario_CliEmite","LocalPagamento":"",)"
            R"("LayoutBoleto":"TEnumLayoutBoleto_Padrao","NomeArquivoPersonalizado":"",)"
            R"("SequenciaRemessa":0,"LayoutRemessa":"TEnumLayoutRemessa_400",)"
            R"("DistribuicaoBoleto":"TEnumDistribuicaoBoleto_NaoInformado","Chave":"1"})");
}

}  // namespace
}  // namespace marvex
