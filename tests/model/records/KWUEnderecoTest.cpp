// Addresses: keys, write rules, computed documents, the partner's checkout
// key and the JSON form the middleware exchanges.

#include "model/records/KWUEndereco.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/KWUJSONUtil.h"
#include "model/records/KWUParceiroChaveCheckout.h"
#include "model/records/KWUUsuario.h"
#include "platform/Exception.h"
#include "support/JsonText.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using enum TEnumTipoParceiro;
using testing::Json;
using testing::Raises;

std::unique_ptr<TEndereco> Le(const std::string& pTexto) {
  const TJSONValue json = Json(pTexto);
  return TEnderecoHelper::fromJSON(&json);
}

// An address with every field the JSON form carries set apart from its default.
std::unique_ptr<TEndereco> EnderecoCompleto() {
  auto endereco = std::make_unique<TEndereco>("00112");
  endereco->FilCli = "002";
  endereco->CodCli = "C77";
  endereco->CodFil = "003";
  endereco->NumEnd = 4;
  endereco->CodIbg = 3550308;
  endereco->Logradouro = "Rua São João";
  endereco->Numero = "10A";
  endereco->Comple = "Sala 2";
  endereco->Bairro = "Centro";
  endereco->TipoPessoa = TEnumTipoParceiro_Juridica;
  endereco->Documento = "12345678000199";
  endereco->Documento2 = "ISENTO";
  endereco->CEP = "01001000";
  endereco->CodPai = 1058;
  endereco->SiglaUF = "SP";
  endereco->DDD("11");
  endereco->Telefone("5555-0101");
  endereco->Cidade = "São Paulo";
  endereco->InsMun = "IM9";
  endereco->Pais = "Brasil";
  endereco->Tipo = 2;
  auto checkout = std::make_unique<TParceiroChaveCheckout>();
  checkout->Filial = "001";
  checkout->NumeroECF = "3";
  checkout->Chave = 42;
  endereco->ChaveAlternativaParceiro(std::move(checkout));
  endereco->ChaveAlternativaEndereco = 7;
  endereco->CodigoMunicipio = "3550308";
  auto usuario = std::make_unique<TUsuario>("001ANA");
  usuario->Nome = "Ana";
  endereco->AssumeUsuario(std::move(usuario));
  endereco->CodigoExterno = "EXT1";
  return endereco;
}

struct CasoChave {
  std::string chave;
  std::string guardada;
  std::string codFil;
  Integer numEnd;
};

TEST(TEndereco, TakesBranchAndNumberFromTheKeyAsGiven) {
  const CasoChave casos[] = {
      {"00112", "00112", "001", 12},
      {"001ABC", "001ABC", "001", 0},
      {"0011 2", "0011 2", "001", 0},
      {"001-7", "001-7", "001", -7},
      {"00", "00", "00", 0},
      {"", "", "", 0},
      {"ÁÉÍ5", "ÁÉÍ5", "ÁÉÍ", 5},  // characters, not bytes
      {"001" + std::string(20, '9'), "001" + std::string(20, '9'), "001", 0},  // too large
      {" CHECKOUT:ESCOLHA", "", " CH", 0},  // the key rule empties the key, not the parts
  };
  for (const CasoChave& caso : casos) {
    SCOPED_TRACE(caso.chave);
    const TEndereco endereco(caso.chave);
    EXPECT_EQ(endereco.Chave(), caso.guardada);
    EXPECT_EQ(endereco.CodFil, caso.codFil);
    EXPECT_EQ(endereco.NumEnd, caso.numEnd);
    EXPECT_EQ(TEnderecoHelper::ExtraiCodfilDaChave(caso.chave), caso.codFil);
    EXPECT_EQ(TEnderecoHelper::ExtraiNumendDaChave(caso.chave), caso.numEnd);
  }
}

TEST(TEndereco, StartsInBrazilForANaturalPersonWithNothingAttached) {
  const TEndereco endereco("00112");
  EXPECT_EQ(endereco.CodPai, 1058);
  EXPECT_TRUE(endereco.Brasil());
  EXPECT_EQ(endereco.TipoPessoa, TEnumTipoParceiro_Fisica);
  EXPECT_EQ(endereco.ChaveAlternativaParceiro(), nullptr);
  EXPECT_EQ(endereco.Usuario, nullptr);
  EXPECT_EQ(endereco.CodIbg, 0);
  EXPECT_FALSE(endereco.Gravar);
  EXPECT_FALSE(endereco.Update);
  EXPECT_FALSE(endereco.OwnsObjects);

  TEndereco exterior;
  exterior.CodPai = 249;
  EXPECT_FALSE(exterior.Brasil());
}

TEST(TEndereco, PersonTypeAsOrdinalAcceptsOnlyKnownOrdinals) {
  const struct {
    Integer dado;
    TEnumTipoParceiro lido;
  } casos[] = {
      {0, TEnumTipoParceiro_Fisica},   {1, TEnumTipoParceiro_Juridica},
      {2, TEnumTipoParceiro_Entidade}, {3, TEnumTipoParceiro_Especial},
      {4, TEnumTipoParceiro_ME},       {5, TEnumTipoParceiro_Filial},
      {6, TEnumTipoParceiro_Especial}, {-1, TEnumTipoParceiro_Especial},  // unchanged
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.dado);
    TEndereco endereco;
    endereco.TipoPessoa = TEnumTipoParceiro_Especial;
    endereco.TipoPessoaInt(caso.dado);
    EXPECT_EQ(endereco.TipoPessoa, caso.lido);
    EXPECT_EQ(endereco.TipoPessoaInt(), static_cast<Integer>(caso.lido));
  }
}

TEST(TEndereco, DocumentIsTheCpfOfAPersonAndTheCnpjOfAnyoneElse) {
  TEndereco endereco;
  endereco.Documento = " 123 ";
  EXPECT_EQ(endereco.CPF(), " 123 ");  // neither padded nor trimmed
  EXPECT_EQ(endereco.CNPJ(), "");
  for (TEnumTipoParceiro tipo :
       {TEnumTipoParceiro_Juridica, TEnumTipoParceiro_Entidade, TEnumTipoParceiro_Especial,
        TEnumTipoParceiro_ME, TEnumTipoParceiro_Filial}) {
    endereco.TipoPessoa = tipo;
    EXPECT_EQ(endereco.CNPJ(), " 123 ");
    EXPECT_EQ(endereco.CPF(), "");
  }
}

TEST(TEndereco, AreaCodeIsCutWhenLongAndTrimmedWhenShort) {
  const struct {
    std::string dado;
    std::string guardado;
  } casos[] = {
      {" 11", " 1"}, {" 11 ", " 1"}, {"1 ", "1"}, {"11", "11"}, {"  ", ""}, {"", ""}, {"ÁÉÍ", "ÁÉ"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE("[" + caso.dado + "]");
    TEndereco endereco;
    endereco.DDD(caso.dado);
    EXPECT_EQ(endereco.DDD(), caso.guardado);
  }
  TEndereco endereco;
  endereco.Telefone(" \t5555-0101 \r\n");
  EXPECT_EQ(endereco.Telefone(), "5555-0101");
}

TEST(TEndereco, ReplacingTheCheckoutKeyFreesTheOldOne) {
  TEndereco endereco;
  endereco.ChaveAlternativaParceiro(std::make_unique<TParceiroChaveCheckout>());
  endereco.ChaveAlternativaParceiro()->Chave = 1;
  endereco.ChaveAlternativaParceiro(std::make_unique<TParceiroChaveCheckout>());
  EXPECT_EQ(endereco.ChaveAlternativaParceiro()->Chave, 0);
  endereco.ChaveAlternativaParceiro(nullptr);
  EXPECT_EQ(endereco.ChaveAlternativaParceiro(), nullptr);
}

TEST(TEndereco, RefersToAUserWithoutOwningIt) {
  TUsuario usuario("001ANA");
  {
    TEndereco endereco;
    endereco.Usuario = &usuario;
  }
  EXPECT_EQ(usuario.Chave(), "001ANA");  // still alive

  TEndereco endereco;
  endereco.AssumeUsuario(std::make_unique<TUsuario>("001A"));
  endereco.AssumeUsuario(std::make_unique<TUsuario>("001B"));  // the first is freed
  EXPECT_EQ(endereco.Usuario->Chave(), "001B");
}

TEST(TEnderecoHelper, BuildsKeysOnlyWithABranch) {
  EXPECT_EQ(TEnderecoHelper::MontaChave("", 12), "");
  EXPECT_EQ(TEnderecoHelper::MontaChave("001", 12), "00112");
  EXPECT_EQ(TEnderecoHelper::MontaChave("1", 0), "10");  // the branch is not padded
  EXPECT_EQ(TEnderecoHelper::MontaChave("001", -3), "001-3");
}

TEST(TEnderecoHelper, CutsTextsToTheWidthsOfPrintedForms) {
  TEndereco endereco;
  endereco.Logradouro = std::string(59, 'a') + "ção";
  endereco.Comple = std::string(45, 'c');
  endereco.Bairro = std::string(39, 'b') + "ÉÉ";
  endereco.Cidade = "Cidade curta";
  EXPECT_EQ(TEnderecoHelper::Logradouro(endereco), std::string(59, 'a') + "ç");
  EXPECT_EQ(TEnderecoHelper::Comple(endereco), std::string(40, 'c'));
  EXPECT_EQ(TEnderecoHelper::Bairro(endereco), std::string(39, 'b') + "É");
  EXPECT_EQ(TEnderecoHelper::Cidade(endereco), "Cidade curta");
  endereco.Cidade = std::string(36, 'd');
  EXPECT_EQ(TEnderecoHelper::Cidade(endereco), std::string(35, 'd'));
}

TEST(TEnderecoHelper, WritesEveryTextAndNumberInTheMiddlewareOrder) {
  const TEndereco vazio;
  EXPECT_EQ(ToJSONString(*TEnderecoHelper::toJSON(&vazio)),
            R"({"FilCli":"","CodCli":"","CodFil":"","NumEnd":0,"CodIbg":0,"Logradouro":"",)"
            R"("Numero":"","Comple":"","Bairro":"","TipoPessoa":0,"TipoPessoaInt":0,)"
            R"("Documento":"","Documento2":"","CEP":"","CodPai":1058,"CNPJ":"","CPF":"",)"
            R"("SiglaUF":"","DDD":"","Telefone":"","Cidade":"","InsMun":"","Pais":"","Tipo":0,)"
            R"("ChaveAlternativaEndereco":0,"CodigoMunicipio":"","CodigoExterno":""})");

  const std::unique_ptr<TEndereco> completo = EnderecoCompleto();
  EXPECT_EQ(ToJSONString(*TEnderecoHelper::toJSON(completo.get())),
            R"({"FilCli":"002","CodCli":"C77","CodFil":"003","NumEnd":4,"CodIbg":3550308,)"
            R"("Logradouro":"Rua São João","Numero":"10A","Comple":"Sala 2","Bairro":"Centro",)"
            R"("TipoPessoa":1,"TipoPessoaInt":1,"Documento":"12345678000199",)"
            R"("Documento2":"ISENTO","CEP":"01001000","CodPai":1058,"CNPJ":"12345678000199",)"
            R"("CPF":"","SiglaUF":"SP","DDD":"11","Telefone":"5555-0101","Cidade":"São Paulo",)"
            R"("InsMun":"IM9","Pais":"Brasil","Tipo":2,)"
            R"("ChaveAlternativaParceiro":{"Filial":"001","NumeroECF":"3","Chave":42},)"
            R"("ChaveAlternativaEndereco":7,"CodigoMunicipio":"3550308",)"
            R"("Usuario":{"Chave":"001ANA","Filial":"","Codigo":"","Nome":"Ana","Apelido":"",)"
            R"("Permissoes":"","Senha":"","CodigoExterno":"","EMail":""},"CodigoExterno":"EXT1"})");

  EXPECT_FALSE(TEnderecoHelper::toJSON(nullptr).has_value());
}

TEST(TEnderecoHelper, ReadsBackWhatItWritesButTheKey) {
  const std::unique_ptr<TEndereco> original = EnderecoCompleto();
  original->TipoLogradouro = "Rua";
  original->NomeRecebedor = "Rui";
  original->Gravar = true;
  original->Update = true;
  const TJSONObject json = *TEnderecoHelper::toJSON(original.get());
  const std::unique_ptr<TEndereco> lido = TEnderecoHelper::fromJSON(&json);
  ASSERT_NE(lido, nullptr);
  EXPECT_EQ(lido->Chave(), "");  // the writer puts no key
  EXPECT_EQ(ToJSONString(*TEnderecoHelper::toJSON(lido.get())), ToJSONString(json));
  EXPECT_EQ(lido->CodFil, "003");
  EXPECT_EQ(lido->NumEnd, 4);
  ASSERT_NE(lido->ChaveAlternativaParceiro(), nullptr);
  EXPECT_EQ(lido->ChaveAlternativaParceiro()->Chave, 42);
  ASSERT_NE(lido->Usuario, nullptr);  // owned by the address that read it
  EXPECT_EQ(lido->Usuario->Nome, "Ana");
  // Neither written nor read.
  EXPECT_EQ(lido->TipoLogradouro, "");
  EXPECT_EQ(lido->NomeRecebedor, "");
  EXPECT_FALSE(lido->Gravar);
  EXPECT_FALSE(lido->Update);
}

TEST(TEnderecoHelper, ReadsTheKeyThenLetsItsOwnPairsWin) {
  std::unique_ptr<TEndereco> endereco = Le(R"({"Chave":"00112"})");
  EXPECT_EQ(endereco->Chave(), "00112");
  EXPECT_EQ(endereco->CodFil, "");  // absent pairs replace what the key gave
  EXPECT_EQ(endereco->NumEnd, 0);
  EXPECT_EQ(endereco->CodPai, 0);  // and an address read without a country is abroad
  EXPECT_FALSE(endereco->Brasil());
  EXPECT_EQ(endereco->ChaveAlternativaParceiro(), nullptr);
  EXPECT_EQ(endereco->Usuario, nullptr);

  endereco = Le(R"({"Chave":"00112","codfil":"009","NUMEND":3,"CodPai":1058,"cidade":"Rio"})");
  EXPECT_EQ(endereco->CodFil, "009");
  EXPECT_EQ(endereco->NumEnd, 3);
  EXPECT_TRUE(endereco->Brasil());
  EXPECT_EQ(endereco->Cidade, "Rio");

  EXPECT_EQ(Le(R"({"Chave":"CHECKOUT:ESCOLHA"})")->Chave(), "");
}

TEST(TEnderecoHelper, ReadsOlderNamesWhenTheStreetOrStateIsBlank) {
  std::unique_ptr<TEndereco> endereco =
      Le(R"({"Logradouro":"  ","Endereco":"Av. Brasil","SiglaUF":"","UF":"RJ"})");
  EXPECT_EQ(endereco->Logradouro, "Av. Brasil");
  EXPECT_EQ(endereco->SiglaUF, "RJ");
  endereco = Le(R"({"endereco":"Av. Brasil","uf":"RJ"})");
  EXPECT_EQ(endereco->Logradouro, "Av. Brasil");
  EXPECT_EQ(endereco->SiglaUF, "RJ");
  endereco = Le(R"({"Logradouro":"Rua A","Endereco":"Av. Brasil","SiglaUF":"SP","UF":"RJ"})");
  EXPECT_EQ(endereco->Logradouro, "Rua A");
  EXPECT_EQ(endereco->SiglaUF, "SP");
}

TEST(TEnderecoHelper, AppliesTheOrdinalAfterThePersonType) {
  const struct {
    std::string json;
    TEnumTipoParceiro lido;
  } casos[] = {
      {R"({"TipoPessoa":1,"TipoPessoaInt":1})", TEnumTipoParceiro_Juridica},
      {R"({"TipoPessoa":1})", TEnumTipoParceiro_Fisica},  // absent ordinal counts as 0
      {R"({"TipoPessoa":4,"TipoPessoaInt":9})", TEnumTipoParceiro_ME},
      {R"({"TipoPessoa":0,"TipoPessoaInt":9})", TEnumTipoParceiro_Fisica},
      {R"({"TipoPessoa":7,"TipoPessoaInt":-1})", TEnumTipoParceiro_Fisica},
      {R"({"TipoPessoaInt":5})", TEnumTipoParceiro_Filial},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.json);
    EXPECT_EQ(Le(caso.json)->TipoPessoa, caso.lido);
  }
}

TEST(TEnderecoHelper, ReadsTheMunicipalityCodeFromTextOrNumber) {
  EXPECT_EQ(Le(R"({"CodIbg":"3550308"})")->CodIbg, 3550308);
  EXPECT_EQ(Le(R"({"CodIbg":3550308})")->CodIbg, 3550308);
  EXPECT_EQ(Le(R"({"CodIbg":""})")->CodIbg, 0);
  EXPECT_EQ(Le(R"({"CodIbg":"-1"})")->CodIbg, -1);
  EXPECT_THAT([&] { Le(R"({"CodIbg":"35A"})"); },
              Raises<EConvertError>("'35A' is not a valid integer value"));
  EXPECT_THAT([&] { Le(R"({"CodIbg":"9999999999"})"); },
              Raises<EConvertError>("'9999999999' is not a valid integer value"));
}

TEST(TEnderecoHelper, AppliesTheWriteRulesWhenReading) {
  const std::unique_ptr<TEndereco> endereco = Le(R"({"DDD":" 11 ","Telefone":" 2222-3333 "})");
  EXPECT_EQ(endereco->DDD(), " 1");
  EXPECT_EQ(endereco->Telefone(), "2222-3333");
}

TEST(TEnderecoHelper, ReadsNothingFromNothingAndRefusesOtherKinds) {
  const TJSONValue nulo = Json("null");
  EXPECT_EQ(TEnderecoHelper::fromJSON(nullptr), nullptr);
  EXPECT_EQ(TEnderecoHelper::fromJSON(&nulo), nullptr);
  const TJSONValue lista = Json("[]");
  EXPECT_THAT([&] { TEnderecoHelper::fromJSON(&lista); },
              Raises<Exception>("O endereço deve ser um objeto JSON."));
  // A checkout key or user of another kind reads as none.
  const std::unique_ptr<TEndereco> endereco =
      Le(R"({"ChaveAlternativaParceiro":"x","Usuario":null})");
  EXPECT_EQ(endereco->ChaveAlternativaParceiro(), nullptr);
  EXPECT_EQ(endereco->Usuario, nullptr);
}

TEST(TParceiroChaveCheckout, IsMadeOnlyEmpty) {
  const TParceiroChaveCheckout chave;
  EXPECT_EQ(chave.Filial, "");
  EXPECT_EQ(chave.NumeroECF, "");
  EXPECT_EQ(chave.Chave, 0);
  EXPECT_THAT([] { TParceiroChaveCheckout("1"); },
              Raises<Exception>("Não implementado TParceiroChaveCheckout.Create"));
}

TEST(TParceiroChaveCheckoutHelper, ReadsAndWritesItsThreePairs) {
  const TJSONValue json = Json(R"({"filial":"001","NUMEROECF":7,"Chave":12})");
  const std::unique_ptr<TParceiroChaveCheckout> chave =
      TParceiroChaveCheckoutHelper::fromJSON(&json);
  ASSERT_NE(chave, nullptr);
  EXPECT_EQ(chave->Filial, "001");
  EXPECT_EQ(chave->NumeroECF, "7");
  EXPECT_EQ(chave->Chave, 12);
  EXPECT_EQ(ToJSONString(*TParceiroChaveCheckoutHelper::toJSON(chave.get())),
            R"({"Filial":"001","NumeroECF":"7","Chave":12})");

  const TJSONValue vazio = Json("{}");
  EXPECT_EQ(ToJSONString(*TParceiroChaveCheckoutHelper::toJSON(
                TParceiroChaveCheckoutHelper::fromJSON(&vazio).get())),
            R"({"Filial":"","NumeroECF":"","Chave":0})");

  const TJSONValue nulo = Json("null");
  EXPECT_EQ(TParceiroChaveCheckoutHelper::fromJSON(nullptr), nullptr);
  EXPECT_EQ(TParceiroChaveCheckoutHelper::fromJSON(&nulo), nullptr);
  EXPECT_FALSE(TParceiroChaveCheckoutHelper::toJSON(nullptr).has_value());
  const TJSONValue fracao = Json(R"({"Chave":1.5})");
  EXPECT_THAT([&] { TParceiroChaveCheckoutHelper::fromJSON(&fracao); },
              Raises<Exception>("Erro ao acessar o valor do parametro \"Chave\""));
}

TEST(TEndereco, PublishesItsPropertiesThenItsKey) {
  const std::unique_ptr<TEndereco> endereco = EnderecoCompleto();
  endereco->NomeRecebedor = "Rui";
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(*endereco)),
            R"({"FilCli":"002","CodCli":"C77","CodFil":"003","NumEnd":4,"CodIbg":"3550308",)"
            R"("Logradouro":"Rua São João","Numero":"10A","Comple":"Sala 2","Bairro":"Centro",)"
            R"("TipoPessoa":"TEnumTipoParceiro_Juridica","TipoPessoaInt":1,)"
            R"("Documento":"12345678000199","Documento2":"ISENTO","CEP":"01001000",)"
            R"("CodPai":1058,"CNPJ":"12345678000199","CPF":"","Brasil":true,"SiglaUF":"SP",)"
            R"("DDD":"11","Telefone":"5555-0101","Cidade":"São Paulo","InsMun":"IM9",)"
            R"("Pais":"Brasil","Tipo":2,"ChaveAlternativaEndereco":7,)"
            R"("CodigoMunicipio":"3550308","TipoLogradouro":"","CodigoExterno":"EXT1",)"
            R"("NomeRecebedor":"Rui","Update":false,"Gravar":false,"Chave":"00112"})");

  const TParceiroChaveCheckout chave;
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(chave)),
            R"({"Filial":"","NumeroECF":"","Chave":0})");
}

}  // namespace
}  // namespace marvex
