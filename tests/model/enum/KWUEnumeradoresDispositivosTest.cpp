// The device, printer and e-mail enumerations: every value through its own
// codes, the fall-backs of the readers, their case rules, the receipt-printer
// message, the e-mail messages and the pick lists.

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesDispositivosTabelas.h"

namespace marvex {
namespace {

using testing::C;
using testing::Caso;
using testing::Fora;
using testing::Levanta;
using testing::NomeDoValor;
using testing::Pares;
using testing::TodoValorEnum;
using testing::ValorEnum;
using testing::ValoresEnum;

ValoresEnum TodosOsValores() {
  ValoresEnum v;
  v.Acrescenta<TEnumModeloImpressora>("TEnumModeloImpressora",
                                      {.descricao = TEnum::ModeloImpressora,
                                       .toStr = TEnum::ModeloImpressoraToStr,
                                       .fromStr = TEnum::ModeloImpressoraFromStr});
  v.Acrescenta<TEnumTipoComunicacaoImpressora>(
      "TEnumTipoComunicacaoImpressora",
      {.descricao = TEnum::TipoComunicacaoImpressora,
       .toStr = TEnum::TipoComunicacaoImpressoraToStr,
       .fromStr = TEnum::TipoComunicacaoImpressoraFromStr,
       .colunas = {testing::Col("FileExt", TEnum::TipoComunicacaoImpressoraFileExt)}});
  v.Acrescenta<TEnumDPIImpressora>("TEnumDPIImpressora", {.descricao = TEnum::DPIImpressora,
                                                          .toInt = TEnum::DPIImpressoraToInt,
                                                          .fromInt = TEnum::DPIImpressoraFromInt});
  v.Acrescenta<TEnumOrientacaoEtiqueta>("TEnumOrientacaoEtiqueta",
                                        {.descricao = TEnum::OrientacaoEtiqueta,
                                         .toInt = TEnum::OrientacaoEtiquetaToInt,
                                         .fromInt = TEnum::OrientacaoEtiquetaFromInt});
  v.Acrescenta<TEnumExibeCodigoBarraEtiqueta>("TEnumExibeCodigoBarraEtiqueta",
                                              {.descricao = TEnum::ExibeCodigoBarraEtiqueta,
                                               .toStr = TEnum::ExibeCodigoBarraEtiquetaToStr,
                                               .fromStr = TEnum::ExibeCodigoBarraEtiquetaFromStr});
  v.Acrescenta<TEnumUnidadeImpressora>("TEnumUnidadeImpressora",
                                       {.descricao = TEnum::UnidadeImpressora,
                                        .toStr = TEnum::UnidadeImpressoraToStr,
                                        .fromStr = TEnum::UnidadeImpressoraFromStr});
  v.Acrescenta<TEnumTipoCodBarraImpressora>("TEnumTipoCodBarraImpressora",
                                            {.descricao = TEnum::TipoCodBarraImpressora,
                                             .toStr = TEnum::TipoCodBarraImpressoraToStr,
                                             .fromStr = TEnum::TipoCodBarraImpressoraFromStr});
  v.Acrescenta<TEnumSerialParity>("TEnumSerialParity", {.descricao = TEnum::SerialParity,
                                                        .toStr = TEnum::SerialParityToStr,
                                                        .fromStr = TEnum::SerialParityFromStr});
  v.Acrescenta<TEnumSerialStop>("TEnumSerialStop", {.descricao = TEnum::SerialStop,
                                                    .toStr = TEnum::SerialStopToStr,
                                                    .fromStr = TEnum::SerialStopFromStr});
  v.Acrescenta<TEnumHandShake>("TEnumHandShake", {.descricao = TEnum::HandShake,
                                                  .toStr = TEnum::HandShakeToStr,
                                                  .fromStr = TEnum::HandShakeFromStr});
  v.Acrescenta<TEnumLampadaSinaleira>("TEnumLampadaSinaleira",
                                      {.descricao = TEnum::LampadaSinaleira,
                                       .toStr = TEnum::LampadaSinaleiraToStr,
                                       .fromStr = TEnum::LampadaSinaleiraFromStr});
  v.Acrescenta<TEnumEnvioEmail>(
      "TEnumEnvioEmail", {.toInt = TEnum::EnvioEmailToInt, .fromInt = TEnum::EnvioEmailFromInt});
  v.Acrescenta<TEnumEmailSituacao>("TEnumEmailSituacao", {.descricao = TEnum::EmailSituacao,
                                                          .toStr = TEnum::EmailSituacaoToStr,
                                                          .fromStr = TEnum::EmailSituacaoFromStr});
  v.Acrescenta<TEnumEmailCriptografia>("TEnumEmailCriptografia",
                                       {.descricao = TEnum::EmailCriptografia,
                                        .toInt = TEnum::EmailCriptografiaToInt,
                                        .fromInt = TEnum::EmailCriptografiaFromInt});
  return v;
}

}  // namespace

testing::ValoresEnum testing::ValoresDispositivos() { return TodosOsValores(); }

namespace {

std::vector<Caso> Casos() {
  using MI = TEnumModeloImpressora;
  using TC = TEnumTipoComunicacaoImpressora;
  using DPI = TEnumDPIImpressora;
  using OE = TEnumOrientacaoEtiqueta;
  using EX = TEnumExibeCodigoBarraEtiqueta;
  using UI = TEnumUnidadeImpressora;
  using CB = TEnumTipoCodBarraImpressora;
  using SP = TEnumSerialParity;
  using SS = TEnumSerialStop;
  using HS = TEnumHandShake;
  using LS = TEnumLampadaSinaleira;
  using EE = TEnumEnvioEmail;
  using ES = TEnumEmailSituacao;
  using EC = TEnumEmailCriptografia;
  return {
      // clang-format off
      // Receipt-printer models: a-z without case, the message names the text right after the colon.
      C("ModeloImpressoraFromStr Sunmi", [] { return TEnum::ModeloImpressoraFromStr("Sunmi"); }, MI::miEscSunmi),
      C("ModeloImpressoraFromStr SUNMI", [] { return TEnum::ModeloImpressoraFromStr("SUNMI"); }, MI::miEscSunmi),
      C("ModeloImpressoraFromStr epsonp2", [] { return TEnum::ModeloImpressoraFromStr("epsonp2"); }, MI::miEpsonP2),
      C("ModeloImpressoraFromStr empty", [] { return TEnum::ModeloImpressoraFromStr(""); }, Levanta{"Modelo de impressora não tratado:"}),
      C("ModeloImpressoraFromStr value name", [] { return TEnum::ModeloImpressoraFromStr("EscSunmi"); }, Levanta{"Modelo de impressora não tratado:EscSunmi"}),
      C("ModeloImpressoraFromStr leading blank", [] { return TEnum::ModeloImpressoraFromStr(" Epson"); }, Levanta{"Modelo de impressora não tratado: Epson"}),
      C("ModeloImpressoraToStr miEscSunmi", [] { return TEnum::ModeloImpressoraToStr(MI::miEscSunmi); }, "Sunmi"),
      C("ModeloImpressoraToStr outside", [] { return TEnum::ModeloImpressoraToStr(Fora<MI>(15)); }, Levanta{"Opção inválida para TEnumModeloImpressora."}),
      C("ModeloImpressora outside", [] { return TEnum::ModeloImpressora(Fora<MI>(15)); }, ""),

      // Label languages: exact case, Normal for everything else; the layouts' extensions.
      C("TipoComunicacaoImpressoraFromStr a", [] { return TEnum::TipoComunicacaoImpressoraFromStr("a"); }, TC::TEnumTipoComunicacaoImpressora_Normal),
      C("TipoComunicacaoImpressoraFromStr A", [] { return TEnum::TipoComunicacaoImpressoraFromStr("A"); }, TC::TEnumTipoComunicacaoImpressora_PPLA),
      C("TipoComunicacaoImpressoraFromStr empty", [] { return TEnum::TipoComunicacaoImpressoraFromStr(""); }, TC::TEnumTipoComunicacaoImpressora_Normal),
      C("TipoComunicacaoImpressoraFileExt Normal", [] { return TEnum::TipoComunicacaoImpressoraFileExt(TC::TEnumTipoComunicacaoImpressora_Normal); }, "rtm"),
      C("TipoComunicacaoImpressoraFileExt PPLA", [] { return TEnum::TipoComunicacaoImpressoraFileExt(TC::TEnumTipoComunicacaoImpressora_PPLA); }, "ppla"),
      C("TipoComunicacaoImpressoraFileExt PPLB", [] { return TEnum::TipoComunicacaoImpressoraFileExt(TC::TEnumTipoComunicacaoImpressora_PPLB); }, "pplb"),
      C("TipoComunicacaoImpressoraFileExt ZPLII", [] { return TEnum::TipoComunicacaoImpressoraFileExt(TC::TEnumTipoComunicacaoImpressora_ZPLII); }, "zplii"),
      C("TipoComunicacaoImpressoraFileExt EPL2", [] { return TEnum::TipoComunicacaoImpressoraFileExt(TC::TEnumTipoComunicacaoImpressora_EPL2); }, "epl2"),
      C("TipoComunicacaoImpressoraFileExt outside", [] { return TEnum::TipoComunicacaoImpressoraFileExt(Fora<TC>(5)); }, ""),

      C("DPIImpressoraFromInt 0", [] { return TEnum::DPIImpressoraFromInt(0); }, DPI::TEnumDPIImpressora_203),
      C("DPIImpressoraFromInt 601", [] { return TEnum::DPIImpressoraFromInt(601); }, DPI::TEnumDPIImpressora_203),
      C("DPIImpressoraFromInt 600", [] { return TEnum::DPIImpressoraFromInt(600); }, DPI::TEnumDPIImpressora_600),
      C("DPIImpressoraToInt outside", [] { return TEnum::DPIImpressoraToInt(Fora<DPI>(3)); }, -1),

      // Label rotation: Normal is 100, and 0 (the integer of Nulo) stays Nulo.
      C("OrientacaoEtiquetaFromInt 0", [] { return TEnum::OrientacaoEtiquetaFromInt(0); }, OE::TEnumOrientacaoEtiqueta_Nulo),
      C("OrientacaoEtiquetaFromInt 100", [] { return TEnum::OrientacaoEtiquetaFromInt(100); }, OE::TEnumOrientacaoEtiqueta_Normal),
      C("OrientacaoEtiquetaFromInt 270", [] { return TEnum::OrientacaoEtiquetaFromInt(270); }, OE::TEnumOrientacaoEtiqueta_270),
      C("OrientacaoEtiquetaFromInt 45", [] { return TEnum::OrientacaoEtiquetaFromInt(45); }, OE::TEnumOrientacaoEtiqueta_Nulo),
      C("OrientacaoEtiqueta Nulo", [] { return TEnum::OrientacaoEtiqueta(OE::TEnumOrientacaoEtiqueta_Nulo); }, ""),

      C("ExibeCodigoBarraEtiquetaFromStr s", [] { return TEnum::ExibeCodigoBarraEtiquetaFromStr("s"); }, EX::TEnumExibeCodigoBarraEtiqueta_Padrao),
      C("ExibeCodigoBarraEtiquetaFromStr N", [] { return TEnum::ExibeCodigoBarraEtiquetaFromStr("N"); }, EX::TEnumExibeCodigoBarraEtiqueta_Nao),
      C("ExibeCodigoBarraEtiqueta Nao", [] { return TEnum::ExibeCodigoBarraEtiqueta(EX::TEnumExibeCodigoBarraEtiqueta_Nao); }, "N - Não"),

      // The digit zero, not the letter O.
      C("UnidadeImpressoraFromStr 0", [] { return TEnum::UnidadeImpressoraFromStr("0"); }, UI::TEnumUnidadeImpressora_DecimoDeMilimetros),
      C("UnidadeImpressoraFromStr O", [] { return TEnum::UnidadeImpressoraFromStr("O"); }, UI::TEnumUnidadeImpressora_Milimetros),
      C("UnidadeImpressoraFromStr p", [] { return TEnum::UnidadeImpressoraFromStr("p"); }, UI::TEnumUnidadeImpressora_Milimetros),

      C("TipoCodBarraImpressoraFromStr f", [] { return TEnum::TipoCodBarraImpressoraFromStr("f"); }, CB::TEnumTipoCodBarraImpressora_STANDARD),
      C("TipoCodBarraImpressoraFromStr empty", [] { return TEnum::TipoCodBarraImpressoraFromStr(""); }, CB::TEnumTipoCodBarraImpressora_STANDARD),
      C("TipoCodBarraImpressoraFromStr F", [] { return TEnum::TipoCodBarraImpressoraFromStr("F"); }, CB::TEnumTipoCodBarraImpressora_EAN13),
      C("TipoCodBarraImpressoraFromStr 1", [] { return TEnum::TipoCodBarraImpressoraFromStr("1"); }, CB::TEnumTipoCodBarraImpressora_CODE11),

      // Serial settings: a-z without case, the first value for everything else.
      C("SerialParityFromStr o", [] { return TEnum::SerialParityFromStr("o"); }, SP::TEnumSerialParity_Odd),
      C("SerialParityFromStr s", [] { return TEnum::SerialParityFromStr("s"); }, SP::TEnumSerialParity_Space),
      C("SerialParityFromStr Odd", [] { return TEnum::SerialParityFromStr("Odd"); }, SP::TEnumSerialParity_None),
      C("SerialStopFromStr 1/2", [] { return TEnum::SerialStopFromStr("1/2"); }, SS::TEnumSerialStop_1),
      C("SerialStopFromStr 1.5", [] { return TEnum::SerialStopFromStr("1.5"); }, SS::TEnumSerialStop_1eMeio),
      C("SerialStopFromStr 1,5", [] { return TEnum::SerialStopFromStr("1,5"); }, SS::TEnumSerialStop_1),
      C("SerialStop 1eMeio", [] { return TEnum::SerialStop(SS::TEnumSerialStop_1eMeio); }, "1/2"),
      C("SerialStopToStr 1eMeio", [] { return TEnum::SerialStopToStr(SS::TEnumSerialStop_1eMeio); }, "1.5"),
      C("HandShakeFromStr x", [] { return TEnum::HandShakeFromStr("x"); }, HS::TEnumHandShake_XON_XOFF),
      C("HandShakeFromStr d", [] { return TEnum::HandShakeFromStr("d"); }, HS::TEnumHandShake_DTR_DSR),
      C("HandShakeFromStr XON/XOFF", [] { return TEnum::HandShakeFromStr("XON/XOFF"); }, HS::TEnumHandShake_Nenhum),

      C("LampadaSinaleiraFromStr 0", [] { return TEnum::LampadaSinaleiraFromStr("0"); }, LS::TEnumLampadaSinaleira_DesligarTodas),
      C("LampadaSinaleiraFromStr 9", [] { return TEnum::LampadaSinaleiraFromStr("9"); }, LS::TEnumLampadaSinaleira_Verde),
      C("LampadaSinaleiraFromStr empty", [] { return TEnum::LampadaSinaleiraFromStr(""); }, LS::TEnumLampadaSinaleira_Verde),
      C("LampadaSinaleira DesligarTodas", [] { return TEnum::LampadaSinaleira(LS::TEnumLampadaSinaleira_DesligarTodas); }, "0 - Desligar todas"),

      C("EnvioEmailFromInt 3", [] { return TEnum::EnvioEmailFromInt(3); }, EE::eeNaoEnvia),
      C("EnvioEmailFromInt -1", [] { return TEnum::EnvioEmailFromInt(-1); }, EE::eeNaoEnvia),
      C("EnvioEmailFromInt 2", [] { return TEnum::EnvioEmailFromInt(2); }, EE::eeEnviaAutomatico),
      C("EnvioEmailToInt outside", [] { return TEnum::EnvioEmailToInt(Fora<EE>(3)); }, -1),

      // E-mail state: exact codes, and outside values raise "não implementada".
      C("EmailSituacaoFromStr p", [] { return TEnum::EmailSituacaoFromStr("p"); }, Levanta{"Valor de enumerador \"p\" inválido para TEnumEmailSituacao."}),
      C("EmailSituacaoFromStr empty", [] { return TEnum::EmailSituacaoFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumEmailSituacao."}),
      C("EmailSituacaoFromStr B", [] { return TEnum::EmailSituacaoFromStr("B"); }, ES::esErroEnvioBCCList),
      C("EmailSituacao BCC", [] { return TEnum::EmailSituacao(ES::esErroEnvioBCCList); }, "B - Destinário BCC inválido"),
      C("EmailSituacao outside", [] { return TEnum::EmailSituacao(Fora<ES>(8)); }, Levanta{"Opção de enumerador não implementada para TEnumEmailSituacao."}),
      C("EmailSituacaoToStr outside", [] { return TEnum::EmailSituacaoToStr(Fora<ES>(8)); }, Levanta{"Opção de enumerador não implementada para TEnumEmailSituacao."}),

      C("EmailCriptografiaFromInt 3", [] { return TEnum::EmailCriptografiaFromInt(3); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumEmailCriptografia."}),
      C("EmailCriptografiaFromInt -1", [] { return TEnum::EmailCriptografiaFromInt(-1); }, Levanta{"Valor de enumerador \"-1\" inválido para TEnumEmailCriptografia."}),
      C("EmailCriptografiaFromInt 2", [] { return TEnum::EmailCriptografiaFromInt(2); }, EC::ecTLS),
      C("EmailCriptografia outside", [] { return TEnum::EmailCriptografia(Fora<EC>(3)); }, Levanta{"Opção de enumerador não implementada para TEnumEmailCriptografia."}),
      C("EmailCriptografiaToInt outside", [] { return TEnum::EmailCriptografiaToInt(Fora<EC>(3)); }, Levanta{"Opção de enumerador não implementada para TEnumEmailCriptografia."}),
      // clang-format on
  };
}

TEST(EnumeradoresDispositivos, EachTypesRulesAnswerAsTheirCasesExpect) {
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

TEST(EnumeradoresDispositivos, ListsGiveEachValuesCodeAndDescriptionInOrder) {
  using P = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Pares(TEnum::ModeloImpressoraGetList()), (P{{"Nenhuma", "Nenhuma"},
                                                        {"Daruma", "Daruma"},
                                                        {"Epson", "Epson"},
                                                        {"Bematech", "Bematech"},
                                                        {"Sweda", "Sweda"}}));
  EXPECT_EQ(Pares(TEnum::PortaVirtualImpressoraGetList()),
            (P{{"XPSPort:", "Microsoft XPS Document Writer"},
               {"PORTPROMPT:", "Microsoft Print to PDF"},
               {"SHRFAX:", "Microsoft Shared Fax"},
               {"PDF_REDIRECT_PORT:", "PDF reDirect Pro"},
               {"FOXIT_Reader:", "Foxit Reader PDF Printer"},
               {"nul:", "Send to Microsoft OneNote 16"}}));
  EXPECT_EQ(Pares(TEnum::TipoComunicacaoImpressoraGetList()),
            (P{{"N", "Normal"}, {"A", "PPLA"}, {"B", "PPLB"}, {"Z", "ZPLII"}, {"E", "EPL2"}}));
  EXPECT_EQ(Pares(TEnum::DPIImpressoraGetList()),
            (P{{"203", "203 - DPI"}, {"300", "300 - DPI"}, {"600", "600 - DPI"}}));
}

TEST(EnumeradoresDispositivos, EachCallGivesANewListOfVirtualPorts) {
  auto a = TEnum::PortaVirtualImpressoraGetList();
  auto b = TEnum::PortaVirtualImpressoraGetList();
  ASSERT_EQ(b.size(), 6u);
  EXPECT_NE(a[0].get(), b[0].get());
  a.clear();
  EXPECT_EQ(b[5]->Valor(), "nul:");
}

}  // namespace
}  // namespace marvex
