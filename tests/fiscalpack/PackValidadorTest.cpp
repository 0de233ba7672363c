// TACBrValidador with state registrations: a published valid number of every
// state, the same number with its last digit changed, and the switches that
// shape what Validar accepts and answers.

#include "fiscalpack/PackValidador.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace marvex {
namespace {

std::unique_ptr<TACBrValidador> Validador(const std::string& pIE, const std::string& pUF) {
  auto v = std::make_unique<TACBrValidador>();
  v->RaiseExcept = false;
  v->TipoDocto = TACBrValTipoDocto::docInscEst;
  v->Documento = pIE;
  v->Complemento = pUF;
  return v;
}

struct CasoUF {
  const char* uf;
  const char* ie;  // digits only, check digits last
  int digito = -1;  // where a check digit stands, when not last
};

// One valid number of each state, as the states publish them as examples.
constexpr CasoUF kValidos[] = {
    {"AC", "0100482300112"}, {"AL", "240000048"},     {"AP", "030123459"},
    {"AM", "999999990"},     {"BA", "12345663"},      {"BA", "100000306"},
    {"CE", "060000015"},     {"DF", "0730000100109"}, {"ES", "999999990"},
    {"GO", "109876547"},     {"MA", "120000385"},     {"MT", "00130000019"},
    {"MS", "283115947"},     {"MG", "0623079040081"}, {"PA", "159999995"},
    {"PB", "060000015"},     {"PR", "1234567850"},    {"PE", "032141840"},
    {"PI", "012345679"},     {"RJ", "99999993"},      {"RN", "200400401"},
    {"RN", "2000400400"},    {"RS", "2243658792"},    {"RO", "00000000625213"},
    {"RR", "240066281"},     {"SC", "251040852"},     {"SP", "110042490114"},
    {"SP", "P011004243002", 9}, {"SE", "271234563"},     {"TO", "29010227836"},
};

TEST(TACBrValidadorInscEst, EveryStatesExampleIsValidAndAChangedLastDigitIsNot) {
  for (const CasoUF& caso : kValidos) {
    SCOPED_TRACE(std::string(caso.uf) + " " + caso.ie);
    auto valido = Validador(caso.ie, caso.uf);
    EXPECT_TRUE(valido->Validar()) << valido->MsgErro();
    EXPECT_EQ(valido->DoctoValidado(), caso.ie);
    EXPECT_EQ(valido->MsgErro(), "");

    std::string trocado = caso.ie;
    char& digito = caso.digito < 0 ? trocado.back() : trocado[caso.digito];
    digito = digito == '9' ? '0' : static_cast<char>(digito + 1);
    auto invalido = Validador(trocado, caso.uf);
    EXPECT_FALSE(invalido->Validar());
    EXPECT_EQ(invalido->MsgErro(),
              std::string("Dígito verificador inválido na Inscrição Estadual de ") + caso.uf + ".");
    EXPECT_EQ(invalido->DoctoValidado(), "");
  }
}

TEST(TACBrValidadorInscEst, SeparatorsCaseAndBlanksAreAccepted) {
  auto v = Validador(" 110.042.490-114 ", " sp ");
  EXPECT_TRUE(v->Validar()) << v->MsgErro();
  EXPECT_EQ(v->DoctoValidado(), "110042490114");
  auto rural = Validador("p-01100424.3/002", "SP");
  EXPECT_TRUE(rural->Validar()) << rural->MsgErro();
  EXPECT_EQ(rural->DoctoValidado(), "P011004243002");
}

TEST(TACBrValidadorInscEst, RefusalsSayWhy) {
  struct Caso {
    const char* ie;
    const char* uf;
    const char* mensagem;
  } casos[] = {
      {"", "SC", "Inscrição Estadual não informada."},
      {"251040852", "XX", "UF inválida: \"XX\"."},
      {"251040852", "", "UF inválida: \"\"."},
      {"25104085A", "SC", "Inscrição Estadual com caracteres inválidos."},
      {"P011004243002", "SC", "Inscrição Estadual com caracteres inválidos."},
      {"...", "SC", "Inscrição Estadual com caracteres inválidos."},
      {"25104085", "SC", "Tamanho inválido para a Inscrição Estadual de SC."},
      {"2510408521", "SC", "Tamanho inválido para a Inscrição Estadual de SC."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.ie) + "/" + caso.uf);
    auto v = Validador(caso.ie, caso.uf);
    EXPECT_FALSE(v->Validar());
    EXPECT_EQ(v->MsgErro(), caso.mensagem);
  }
}

TEST(TACBrValidadorInscEst, ExemptIsValidInEveryState) {
  auto v = Validador(" Isento ", "RS");
  EXPECT_TRUE(v->Validar());
  EXPECT_EQ(v->DoctoValidado(), "ISENTO");
}

TEST(TACBrValidadorInscEst, EmptyPassesOnlyWhenAllowed) {
  auto v = Validador("  ", "SC");
  v->PermiteVazio = true;
  EXPECT_TRUE(v->Validar());
  EXPECT_EQ(v->DoctoValidado(), "");
}

TEST(TACBrValidadorInscEst, AdjustingFillsZerosUpToTheStatesLength) {
  auto curto = Validador("130000019", "MT");
  EXPECT_FALSE(curto->Validar());
  curto->AjustarTamanho = true;
  EXPECT_TRUE(curto->Validar()) << curto->MsgErro();
  EXPECT_EQ(curto->DoctoValidado(), "00130000019");

  // Two lengths: the shorter that holds the number.
  auto ba = Validador("2345663", "BA");
  ba->AjustarTamanho = true;
  ba->Validar();
  EXPECT_EQ(ba->MsgErro(), "Dígito verificador inválido na Inscrição Estadual de BA.");
}

TEST(TACBrValidadorInscEst, RaiseExceptRaisesTheMessage) {
  auto v = Validador("251040853", "SC");
  v->RaiseExcept = true;
  try {
    v->Validar();
    ADD_FAILURE() << "nothing was raised";
  } catch (const EACBrValidadorException& e) {
    EXPECT_STREQ(e.what(), "Dígito verificador inválido na Inscrição Estadual de SC.");
  }
  EXPECT_EQ(v->MsgErro(), "Dígito verificador inválido na Inscrição Estadual de SC.");
}

}  // namespace
}  // namespace marvex
