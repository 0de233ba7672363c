// The bank account and boleto enumerations: every value through its own
// codes, the shared code "V", the readers that fall back instead of raising,
// and the "Valor de enumerador" message of those that raise.

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesBancarioTabelas.h"

namespace marvex {
namespace {

using testing::C;
using testing::Caso;
using testing::Fora;
using testing::Levanta;
using testing::NomeDoValor;
using testing::TodoValorEnum;
using testing::ValorEnum;
using testing::ValoresEnum;

// AlterarValor shares the code "V" with AlterarValores, which is read first.
const testing::SemIdaEVolta kSemIdaEVolta = {{"TEnumAcaoTituloBancario", 6}};

ValoresEnum TodosOsValores() {
  ValoresEnum v(kSemIdaEVolta);
  v.Acrescenta<TEnumTipoConta>("TEnumTipoConta", {.descricao = TEnum::TipoConta,
                                                  .toStr = TEnum::TipoContaToStr,
                                                  .fromStr = TEnum::TipoContaFromStr});
  v.Acrescenta<TEnumAcaoTituloBancario>("TEnumAcaoTituloBancario",
                                        {.descricao = TEnum::AcaoTituloBancario,
                                         .toStr = TEnum::AcaoTituloBancarioToStr,
                                         .fromStr = TEnum::AcaoTituloBancarioFromStr});
  v.Acrescenta<TEnumTipoDocumentoTituloBancario>(
      "TEnumTipoDocumentoTituloBancario", {.descricao = TEnum::TipoDocumentoTituloBancario,
                                           .toStr = TEnum::TipoDocumentoTituloBancarioToStr,
                                           .fromStr = TEnum::TipoDocumentoTituloBancarioFromStr});
  v.Acrescenta<TEnumTipoCarteiraTituloBancario>(
      "TEnumTipoCarteiraTituloBancario", {.descricao = TEnum::TipoCarteiraTituloBancario,
                                          .toStr = TEnum::TipoCarteiraTituloBancarioToStr,
                                          .fromStr = TEnum::TipoCarteiraTituloBancarioFromStr});
  v.Acrescenta<TEnumDistribuicaoBoleto>("TEnumDistribuicaoBoleto",
                                        {.descricao = TEnum::DistribuicaoBoleto,
                                         .toStr = TEnum::DistribuicaoBoletoToStr,
                                         .fromStr = TEnum::DistribuicaoBoletoFromStr});
  v.Acrescenta<TEnumResponEmissaoTituloBancario>(
      "TEnumResponEmissaoTituloBancario", {.descricao = TEnum::ResponEmissaoTituloBancario,
                                           .toStr = TEnum::ResponEmissaoTituloBancarioToStr,
                                           .fromStr = TEnum::ResponEmissaoTituloBancarioFromStr});
  v.Acrescenta<TEnumLayoutBoleto>("TEnumLayoutBoleto", {.descricao = TEnum::LayoutBoleto,
                                                        .toStr = TEnum::LayoutBoletoToStr,
                                                        .fromStr = TEnum::LayoutBoletoFromStr});
  v.Acrescenta<TEnumTipoDeMulta>("TEnumTipoDeMulta", {.descricao = TEnum::TipoDeMulta,
                                                      .toStr = TEnum::TipoDeMultaToStr,
                                                      .fromStr = TEnum::TipoDeMultaFromStr});
  v.Acrescenta<TEnumTipoDeJurosMora>("TEnumTipoDeJurosMora",
                                     {.descricao = TEnum::TipoDeJurosMora,
                                      .toInt = TEnum::TipoDeJurosMoraToInt,
                                      .fromInt = TEnum::TipoDeJurosMoraFromInt});
  v.Acrescenta<TEnumTipoDiasProtesto>("TEnumTipoDiasProtesto",
                                      {.descricao = TEnum::TipoDiasProtesto,
                                       .toInt = TEnum::TipoDiasProtestoToInt,
                                       .fromInt = TEnum::TipoDiasProtestoFromInt});
  v.Acrescenta<TEnumCaracteristicaCarteira>("TEnumCaracteristicaCarteira",
                                            {.descricao = TEnum::CaracteristicaCarteira,
                                             .toStr = TEnum::CaracteristicaCarteiraToStr,
                                             .fromStr = TEnum::CaracteristicaCarteiraFromStr});
  v.Acrescenta<TEnumLayoutRemessa>("TEnumLayoutRemessa", {.descricao = TEnum::LayoutRemessa,
                                                          .toInt = TEnum::LayoutRemessaToInt,
                                                          .fromInt = TEnum::LayoutRemessaFromInt});
  v.Acrescenta<TEnumInstrucaoBaixaTitulo>("TEnumInstrucaoBaixaTitulo",
                                          {.descricao = TEnum::InstrucaoBaixaTitulo,
                                           .toInt = TEnum::InstrucaoBaixaTituloToInt,
                                           .fromInt = TEnum::InstrucaoBaixaTituloFromInt});
  return v;
}

}  // namespace

testing::ValoresEnum testing::ValoresBancario() { return TodosOsValores(); }

namespace {

std::vector<Caso> Casos() {
  using TC = TEnumTipoConta;
  using AT = TEnumAcaoTituloBancario;
  using TD = TEnumTipoDocumentoTituloBancario;
  using CT = TEnumTipoCarteiraTituloBancario;
  using DB = TEnumDistribuicaoBoleto;
  using RE = TEnumResponEmissaoTituloBancario;
  using LB = TEnumLayoutBoleto;
  using TM = TEnumTipoDeMulta;
  using JM = TEnumTipoDeJurosMora;
  using DP = TEnumTipoDiasProtesto;
  using CC = TEnumCaracteristicaCarteira;
  using LR = TEnumLayoutRemessa;
  using IB = TEnumInstrucaoBaixaTitulo;
  return {
      // clang-format off
      C("TipoContaFromStr T", [] { return TEnum::TipoContaFromStr("T"); }, TC::ttfNulo),
      C("TipoContaFromStr g", [] { return TEnum::TipoContaFromStr("g"); }, TC::ttfNulo),
      C("TipoContaFromStr M", [] { return TEnum::TipoContaFromStr("M"); }, TC::ttfMovimentacao),
      C("TipoConta ttfNulo", [] { return TEnum::TipoConta(TC::ttfNulo); }, ""),
      C("TipoConta ttfMovimentacao", [] { return TEnum::TipoConta(TC::ttfMovimentacao); }, "M - Transferência"),
      C("TipoConta outside", [] { return TEnum::TipoConta(Fora<TC>(4)); }, ""),

      // Two actions share "V": the first in ordinal order wins.
      C("AcaoTituloBancarioFromStr V", [] { return TEnum::AcaoTituloBancarioFromStr("V"); }, AT::TEnumAcaoTituloBancario_AlterarValores),
      C("AcaoTituloBancarioToStr AlterarValor", [] { return TEnum::AcaoTituloBancarioToStr(AT::TEnumAcaoTituloBancario_AlterarValor); }, "V"),
      C("AcaoTituloBancario AlterarValor", [] { return TEnum::AcaoTituloBancario(AT::TEnumAcaoTituloBancario_AlterarValor); }, "V - Instrução alterar valor"),
      C("AcaoTituloBancarioFromStr v", [] { return TEnum::AcaoTituloBancarioFromStr("v"); }, Levanta{"Valor de enumerador \"v\" inválido para TEnumAcaoTituloBancario."}),
      C("AcaoTituloBancarioFromStr empty", [] { return TEnum::AcaoTituloBancarioFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumAcaoTituloBancario."}),

      C("TipoDocumentoTituloBancarioFromStr 3", [] { return TEnum::TipoDocumentoTituloBancarioFromStr("3"); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumTipoDocumentoTituloBancario."}),
      C("TipoDocumentoTituloBancarioFromStr 2", [] { return TEnum::TipoDocumentoTituloBancarioFromStr("2"); }, TD::TEnumTipoDocumentoTituloBancario_Escritural),
      C("TipoCarteiraTituloBancario Simples", [] { return TEnum::TipoCarteiraTituloBancario(CT::TEnumTipoCarteiraTituloBancario_Simples); }, "2"),
      C("TipoCarteiraTituloBancarioFromStr 0", [] { return TEnum::TipoCarteiraTituloBancarioFromStr("0"); }, Levanta{"Valor de enumerador \"0\" inválido para TEnumTipoCarteiraTituloBancario."}),

      // The empty text is a code here; "4" and a blank are not.
      C("DistribuicaoBoletoFromStr empty", [] { return TEnum::DistribuicaoBoletoFromStr(""); }, DB::TEnumDistribuicaoBoleto_NaoInformado),
      C("DistribuicaoBoletoFromStr 4", [] { return TEnum::DistribuicaoBoletoFromStr("4"); }, Levanta{"Valor de enumerador \"4\" inválido para TEnumDistribuicaoBoleto."}),
      C("DistribuicaoBoletoFromStr blank", [] { return TEnum::DistribuicaoBoletoFromStr(" "); }, Levanta{"Valor de enumerador \" \" inválido para TEnumDistribuicaoBoleto."}),
      C("DistribuicaoBoletoFromStr 3", [] { return TEnum::DistribuicaoBoletoFromStr("3"); }, DB::TEnumDistribuicaoBoleto_BancoEnviaPorEmail),

      C("ResponEmissaoTituloBancarioFromStr 5", [] { return TEnum::ResponEmissaoTituloBancarioFromStr("5"); }, Levanta{"Valor de enumerador \"5\" inválido para TEnumResponEmissaoTituloBancario."}),
      C("ResponEmissaoTituloBancario BancoNaoReemite", [] { return TEnum::ResponEmissaoTituloBancario(RE::TEnumResponEmissaoTituloBancario_BancoNaoReemite); }, "4 - Banco Nao Reemite"),

      C("LayoutBoletoFromStr X", [] { return TEnum::LayoutBoletoFromStr("X"); }, LB::TEnumLayoutBoleto_Padrao),
      C("LayoutBoletoFromStr o", [] { return TEnum::LayoutBoletoFromStr("o"); }, LB::TEnumLayoutBoleto_Padrao),
      C("LayoutBoletoFromStr O", [] { return TEnum::LayoutBoletoFromStr("O"); }, LB::TEnumLayoutBoleto_Outro),
      C("LayoutBoleto Outro", [] { return TEnum::LayoutBoleto(LB::TEnumLayoutBoleto_Outro); }, "O - Outros"),
      C("LayoutBoletoToStr outside", [] { return TEnum::LayoutBoletoToStr(Fora<LB>(5)); }, ""),

      // "%" is never compared: it lands on Percentual as the fall-back.
      C("TipoDeMultaFromStr %", [] { return TEnum::TipoDeMultaFromStr("%"); }, TM::TEnumTipoDeMulta_Percentual),
      C("TipoDeMultaFromStr @", [] { return TEnum::TipoDeMultaFromStr("@"); }, TM::TEnumTipoDeMulta_ValorCorrigido),
      C("TipoDeMultaFromStr #", [] { return TEnum::TipoDeMultaFromStr("#"); }, TM::TEnumTipoDeMulta_PercentualCorrigido),
      C("TipoDeMultaFromStr empty", [] { return TEnum::TipoDeMultaFromStr(""); }, TM::TEnumTipoDeMulta_Percentual),
      C("TipoDeMultaFromStr $$", [] { return TEnum::TipoDeMultaFromStr("$$"); }, TM::TEnumTipoDeMulta_Percentual),

      C("TipoDeJurosMoraFromInt 1", [] { return TEnum::TipoDeJurosMoraFromInt(1); }, JM::TEnumTipoDeJurosMora_ValorDia),
      C("TipoDeJurosMoraFromInt 9", [] { return TEnum::TipoDeJurosMoraFromInt(9); }, JM::TEnumTipoDeJurosMora_ValorDia),
      C("TipoDeJurosMoraFromInt 4", [] { return TEnum::TipoDeJurosMoraFromInt(4); }, JM::TEnumTipoDeJurosMora_ValorMensal),
      C("TipoDeJurosMoraToInt TaxaDiaria", [] { return TEnum::TipoDeJurosMoraToInt(JM::TEnumTipoDeJurosMora_TaxaDiaria); }, 5),
      C("TipoDeJurosMoraToInt outside", [] { return TEnum::TipoDeJurosMoraToInt(Fora<JM>(5)); }, -1),

      C("TipoDiasProtestoFromInt 4", [] { return TEnum::TipoDiasProtestoFromInt(4); }, DP::TEnumTipoDiasProtesto_SemInstrucoes),
      C("TipoDiasProtestoFromInt 3", [] { return TEnum::TipoDiasProtestoFromInt(3); }, DP::TEnumTipoDiasProtesto_NaoProtestar),
      C("TipoDiasProtesto ProtestarDiasUteis", [] { return TEnum::TipoDiasProtesto(DP::TEnumTipoDiasProtesto_ProtestarDiasUteis); }, "2 - Protestar (Dias Úteis)"),

      C("CaracteristicaCarteiraFromStr 8", [] { return TEnum::CaracteristicaCarteiraFromStr("8"); }, CC::TEnumCaracteristicaCarteira_Simples),
      C("CaracteristicaCarteiraFromStr empty", [] { return TEnum::CaracteristicaCarteiraFromStr(""); }, CC::TEnumCaracteristicaCarteira_Simples),
      C("CaracteristicaCarteiraFromStr 7", [] { return TEnum::CaracteristicaCarteiraFromStr("7"); }, CC::TEnumCaracteristicaCarteira_Vendor),
      C("CaracteristicaCarteiraFromStr 07", [] { return TEnum::CaracteristicaCarteiraFromStr("07"); }, CC::TEnumCaracteristicaCarteira_Simples),

      C("LayoutRemessaFromInt 240", [] { return TEnum::LayoutRemessaFromInt(240); }, LR::TEnumLayoutRemessa_240),
      C("LayoutRemessaFromInt 0", [] { return TEnum::LayoutRemessaFromInt(0); }, LR::TEnumLayoutRemessa_400),
      C("LayoutRemessaFromInt 241", [] { return TEnum::LayoutRemessaFromInt(241); }, LR::TEnumLayoutRemessa_400),
      C("LayoutRemessaFromInt 400", [] { return TEnum::LayoutRemessaFromInt(400); }, LR::TEnumLayoutRemessa_400),

      C("InstrucaoBaixaTituloFromInt -1", [] { return TEnum::InstrucaoBaixaTituloFromInt(-1); }, IB::TEnumInstrucaoBaixaTitulo_SemInstrucoes),
      C("InstrucaoBaixaTituloFromInt 2", [] { return TEnum::InstrucaoBaixaTituloFromInt(2); }, IB::TEnumInstrucaoBaixaTitulo_NaoBaixar),
      C("InstrucaoBaixaTitulo NaoBaixar", [] { return TEnum::InstrucaoBaixaTitulo(IB::TEnumInstrucaoBaixaTitulo_NaoBaixar); }, "2 - Não Baixar / Não Devolver"),
      // clang-format on
  };
}

TEST(EnumeradoresBancario, EachTypesRulesAnswerAsTheirCasesExpect) {
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

}  // namespace
}  // namespace marvex
