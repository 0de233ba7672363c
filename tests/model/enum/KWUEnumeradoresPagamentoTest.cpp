// The payment, TEF and cash enumerations: every value against its table, the
// fall-backs of the lenient readers, the messages of their own, the brand words
// searched inside a description, and the payment form of each payment means.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesPagamentoTabelas.h"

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

// The values whose own code does not read back, each for its type's reason.
const testing::SemIdaEVolta kSemIdaEVolta = {
    // The brand reader searches brand words inside a text: the empty code of bcVazio holds none
    // and reads as bcOutros.
    {"TEnumBandeiraCartao", 0},
};

ValoresEnum TodosOsValores() {
  ValoresEnum v(kSemIdaEVolta);
  // By the cases, TipoPagamentoFromStr never fails. Any code it does not match, including "", "1"
  // and tfOutros's own "99", reads tfOutros. Only exact codes such as "17" read their own value.
  v.Acrescenta<TEnumTipoPagamento>("TEnumTipoPagamento", {.toStr = TEnum::TipoPagamentoToStr,
                                                          .fromStr = TEnum::TipoPagamentoFromStr});
  // TipoMeio also registers a column. ColValor ties each means to the TEnumTipoPagamento that
  // TipoPagamentoFromTipoMeio gives for it. The description key is not the code: tmPendencia is
  // written "9" but described "P - Pendência", while "P" reads tmValePresenteViaTEF. Its reader
  // matches case, so "p" expects a Levanta.
  v.Acrescenta<TEnumTipoMeio>(
      "TEnumTipoMeio",
      {.descricao = TEnum::TipoMeio,
       .toStr = TEnum::TipoMeioToStr,
       .fromStr = TEnum::TipoMeioFromStr,
       .colunas = {testing::ColValor("TipoPagamentoFromTipoMeio", "TEnumTipoPagamento",
                                     TEnum::TipoPagamentoFromTipoMeio)}});
  // The brand reader searches words, and every code is its own brand's word.
  v.Acrescenta<TEnumBandeiraCartao>("TEnumBandeiraCartao",
                                    {.toStr = TEnum::BandeiraCartaoToStr,
                                     .fromStr = TEnum::BandeiraCartaoFromStr,
                                     .toInt = TEnum::BandeiraCartaoToInt,
                                     .fromInt = TEnum::BandeiraCartaoFromInt});
  // Only integer codes here. FromInt 3 expects a Levanta, while ToInt of the cast ordinal 3 gives
  // -1 instead of failing.
  v.Acrescenta<TEnumTipoIntegracaoPagamento>("TEnumTipoIntegracaoPagamento",
                                             {.toInt = TEnum::TipoIntegracaoPagamentoToInt,
                                              .fromInt = TEnum::TipoIntegracaoPagamentoFromInt});
  // The reader falls back to stSucesso for any unknown text, "" and lower-case "c" included. Only
  // the exact "C" reads stCancelado.
  v.Acrescenta<TEnumSituacaoTEF>("TEnumSituacaoTEF", {.descricao = TEnum::SituacaoTEF,
                                                      .toStr = TEnum::SituacaoTEFToStr,
                                                      .fromStr = TEnum::SituacaoTEFFromStr});
  // TipoOperacaoTEFFromStr reads "", "c" and "01" alike as toNulo.
  // TipoOperacaoTEFFromStrPosControle is a separate reader, not registered here. It takes the
  // two-digit "01" as toDebito and "02" as toCredito, and reads "1", "03", "C" and "" as toNulo.
  v.Acrescenta<TEnumTipoOperacaoTEF>("TEnumTipoOperacaoTEF",
                                     {.descricao = TEnum::TipoOperacaoTEF,
                                      .toStr = TEnum::TipoOperacaoTEFToStr,
                                      .fromStr = TEnum::TipoOperacaoTEFFromStr});
  // This reader has a message of its own, "Tipo de cobrança de TEF não implementado: ", with the
  // rejected text appended. An empty text leaves the message ending in the blank.
  v.Acrescenta<TEnumTipoCobrancaTEF>("TEnumTipoCobrancaTEF",
                                     {.descricao = TEnum::TipoCobrancaTEF,
                                      .toStr = TEnum::TipoCobrancaTEFToStr,
                                      .fromStr = TEnum::TipoCobrancaTEFFromStr});
  // This reader also has its own message with the text appended, and it matches case, so "p" is
  // rejected along with "X".
  v.Acrescenta<TEnumSituacaoItemTEF>("TEnumSituacaoItemTEF",
                                     {.descricao = TEnum::SituacaoItemTEF,
                                      .toStr = TEnum::SituacaoItemTEFToStr,
                                      .fromStr = TEnum::SituacaoItemTEFFromStr});
  // Only a writer is registered. Writing the cast ordinal 4 expects the generic "Opção de
  // enumerador não implementada" Levanta, not an empty text.
  v.Acrescenta<TEnumRetornoTEFWS>("TEnumRetornoTEFWS", {.toStr = TEnum::TEnumRetornoTEFWSToStr});
  // The codes are letters: "T" reads coRecebimentoTerceiro, and "0" expects the generic Levanta
  // naming TEnumCaixaOrigem.
  v.Acrescenta<TEnumCaixaOrigem>("TEnumCaixaOrigem", {.descricao = TEnum::CaixaOrigem,
                                                      .toStr = TEnum::CaixaOrigemToStr,
                                                      .fromStr = TEnum::CaixaOrigemFromStr});
  // UsoCaixa has integer codes starting at 0 for ucSangria. ucNaoInformado is a declared value,
  // yet both its description and ToInt expect a Levanta. The description of the cast ordinal 4
  // gives "". FromInt expects a Levanta for -1 and 3.
  v.Acrescenta<TEnumUsoCaixa>("TEnumUsoCaixa", {.descricao = TEnum::UsoCaixa,
                                                .toInt = TEnum::UsoCaixaToInt,
                                                .fromInt = TEnum::UsoCaixaFromInt});
  // This reader is lenient: "r" and "" fall back to ttfSimples, while "I" reads tfReforcoSangria.
  v.Acrescenta<TEnumFlagFinanceiro>("TEnumFlagFinanceiro",
                                    {.descricao = TEnum::FlagFinanceiro,
                                     .toStr = TEnum::FlagFinanceiroToStr,
                                     .fromStr = TEnum::FlagFinanceiroFromStr});
  // The integer codes are sparse, for example 850, 998 and 999. An unknown integer such as 0 or
  // 302 expects its own message, "Tipo de transação não implementado", without the number. ToInt
  // of the cast ordinal 83 gives -1. The cases pin the double blank inside the
  // ttPropagandaSemBloqueio description.
  v.Acrescenta<TEnumTipoTransacao>("TEnumTipoTransacao", {.descricao = TEnum::TipoTransacao,
                                                          .toInt = TEnum::TipoTransacaoToInt,
                                                          .fromInt = TEnum::TipoTransacaoFromInt});
  // The status reader matches case: "a" expects the generic Levanta naming
  // TEnumContaCorrenteStatus.
  v.Acrescenta<TEnumContaCorrenteStatus>("TEnumContaCorrenteStatus",
                                         {.descricao = TEnum::ContaCorrenteStatus,
                                          .toStr = TEnum::ContaCorrenteStatusToStr,
                                          .fromStr = TEnum::ContaCorrenteStatusFromStr});
  // Unknown entry types, "Y", "z" and "", fall back to tlNulo. Descriptions keep their padding,
  // for example "M  - " with two blanks.
  v.Acrescenta<TEnumContaCorrenteTipoLanc>("TEnumContaCorrenteTipoLanc",
                                           {.descricao = TEnum::ContaCorrenteTipoLanc,
                                            .toStr = TEnum::ContaCorrenteTipoLancToStr,
                                            .fromStr = TEnum::ContaCorrenteTipoLancFromStr});
  // TipoPortador has no fall-back: "" expects the generic Levanta.
  v.Acrescenta<TEnumTipoPortador>("TEnumTipoPortador", {.descricao = TEnum::TipoPortador,
                                                        .toStr = TEnum::TipoPortadorToStr,
                                                        .fromStr = TEnum::TipoPortadorFromStr});
  // Unknown origins such as "b" read olNulo. "I" reads olScripts, so the letter does not follow
  // the value's name.
  v.Acrescenta<TEnumOrigemLancamento>("TEnumOrigemLancamento",
                                      {.descricao = TEnum::OrigemLancamento,
                                       .toStr = TEnum::OrigemLancamentoToStr,
                                       .fromStr = TEnum::OrigemLancamentoFromStr});
  // SituacaoLancamento and TipoLancamento have only a reader, named without FromStr, so each is
  // given a .leitura text naming that reader. Unknown text, even lower-case "n" or "", expects
  // "Enumerador inválido para …" without the rejected text.
  v.Acrescenta<TEnumSituacaoLancamento>(
      "TEnumSituacaoLancamento",
      {.fromStr = TEnum::SituacaoLancamento, .leitura = "text read by SituacaoLancamento"});
  v.Acrescenta<TEnumTipoLancamento>(
      "TEnumTipoLancamento",
      {.fromStr = TEnum::TipoLancamento, .leitura = "text read by TipoLancamento"});
  // The reader has its own message, "Situacao de recebimento desconhecida.", and matches case. "X"
  // reads paEstornado and "a" fails.
  v.Acrescenta<TEnumSituacaoRecebimento>("TEnumSituacaoRecebimento",
                                         {.descricao = TEnum::SituacaoRecebimento,
                                          .toStr = TEnum::SituacaoRecebimentoToStr,
                                          .fromStr = TEnum::SituacaoRecebimentoFromStr});
  // Both the description and the code of the cast ordinal 4 expect a Levanta. The reader matches
  // case, so "s" fails with the generic message.
  v.Acrescenta<TEnumStatusRecebimentoTerceiro>(
      "TEnumStatusRecebimentoTerceiro", {.descricao = TEnum::StatusRecebimentoTerceiro,
                                         .toStr = TEnum::StatusRecebimentoTerceiroToStr,
                                         .fromStr = TEnum::StatusRecebimentoTerceiroFromStr});
  // The registry is returned by value, so each caller gets its own copy.
  return v;
}

}  // namespace

testing::ValoresEnum testing::ValoresPagamento() { return TodosOsValores(); }

namespace {

// Casos pairs named calls with their expected value, text or Levanta. The aliases only shorten the
// enumerator names.
std::vector<Caso> Casos() {
  using TP = TEnumTipoPagamento;
  using TM = TEnumTipoMeio;
  using BC = TEnumBandeiraCartao;
  using TI = TEnumTipoIntegracaoPagamento;
  using ST = TEnumSituacaoTEF;
  using TO = TEnumTipoOperacaoTEF;
  using RW = TEnumRetornoTEFWS;
  using CO = TEnumCaixaOrigem;
  using UC = TEnumUsoCaixa;
  using FF = TEnumFlagFinanceiro;
  using TT = TEnumTipoTransacao;
  using TL = TEnumContaCorrenteTipoLanc;
  using OL = TEnumOrigemLancamento;
  using SL = TEnumSituacaoLancamento;
  using LT = TEnumTipoLancamento;
  using SR = TEnumSituacaoRecebimento;
  using RT = TEnumStatusRecebimentoTerceiro;
  // In the first group, a code that merely looks numeric does not count: "1" is not read as a
  // padded code and falls to tfOutros. In the TipoPagamentoFromTipoMeio group, tmTEFs maps to
  // tfCartaoCredito and foreign currency to tfDinheiro. tmValePresenteViaTEF and the cast ordinal
  // 22 both map to tfOutros instead of failing. The brand cases show case matters ("visa" is
  // bcOutros), blanks are kept, and a word inside a word still counts ("VELOZ" gives bcElo).
  return {
      // clang-format off
      // The payment form reads every unknown code, its own "99" included, as tfOutros.
      C("TipoPagamentoFromStr 99", [] { return TEnum::TipoPagamentoFromStr("99"); }, TP::tfOutros),
      C("TipoPagamentoFromStr 14", [] { return TEnum::TipoPagamentoFromStr("14"); }, TP::tfOutros),
      C("TipoPagamentoFromStr empty", [] { return TEnum::TipoPagamentoFromStr(""); }, TP::tfOutros),
      C("TipoPagamentoFromStr 1", [] { return TEnum::TipoPagamentoFromStr("1"); }, TP::tfOutros),
      C("TipoPagamentoFromStr 17", [] { return TEnum::TipoPagamentoFromStr("17"); }, TP::tfPagamentoInstantaneo),
      C("TipoPagamentoToStr outside", [] { return TEnum::TipoPagamentoToStr(Fora<TP>(16)); }, ""),

      // The payment form of a payment means.
      C("TipoPagamentoFromTipoMeio tmTEFs", [] { return TEnum::TipoPagamentoFromTipoMeio(TM::tmTEFs); }, TP::tfCartaoCredito),
      C("TipoPagamentoFromTipoMeio tmMoedaEstrangeira", [] { return TEnum::TipoPagamentoFromTipoMeio(TM::tmMoedaEstrangeira); }, TP::tfDinheiro),
      C("TipoPagamentoFromTipoMeio tmContaCorrente", [] { return TEnum::TipoPagamentoFromTipoMeio(TM::tmContaCorrente); }, TP::tfCreditoLoja),
      C("TipoPagamentoFromTipoMeio tmValeCompra", [] { return TEnum::TipoPagamentoFromTipoMeio(TM::tmValeCompra); }, TP::tfValepresente),
      C("TipoPagamentoFromTipoMeio tmValePresenteViaTEF", [] { return TEnum::TipoPagamentoFromTipoMeio(TM::tmValePresenteViaTEF); }, TP::tfOutros),
      C("TipoPagamentoFromTipoMeio tmProgramaFidelidade", [] { return TEnum::TipoPagamentoFromTipoMeio(TM::tmProgramaFidelidade); }, TP::tfProgramaFidelidade),
      C("TipoPagamentoFromTipoMeio outside", [] { return TEnum::TipoPagamentoFromTipoMeio(Fora<TM>(22)); }, TP::tfOutros),

      // The payment means: the key of a description is not always the code.
      C("TipoMeioFromStr P", [] { return TEnum::TipoMeioFromStr("P"); }, TM::tmValePresenteViaTEF),
      C("TipoMeioFromStr 9", [] { return TEnum::TipoMeioFromStr("9"); }, TM::tmPendencia),
      C("TipoMeioFromStr R", [] { return TEnum::TipoMeioFromStr("R"); }, TM::tmMoedaCorrente),
      C("TipoMeioFromStr p", [] { return TEnum::TipoMeioFromStr("p"); }, Levanta{"Valor de enumerador \"p\" inválido para TEnumTipoMeio."}),
      C("TipoMeioFromStr empty", [] { return TEnum::TipoMeioFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumTipoMeio."}),
      C("TipoMeio tmPendencia", [] { return TEnum::TipoMeio(TM::tmPendencia); }, "P - Pendência"),
      C("TipoMeioToStr tmPendencia", [] { return TEnum::TipoMeioToStr(TM::tmPendencia); }, "9"),
      C("TipoMeio outside", [] { return TEnum::TipoMeio(Fora<TM>(22)); }, Levanta{"Opção de enumerador não implementada para TEnumTipoMeio."}),
      C("TipoMeioToStr outside", [] { return TEnum::TipoMeioToStr(Fora<TM>(255)); }, Levanta{"Opção de enumerador não implementada para TEnumTipoMeio."}),

      // Card brands: words searched in a fixed order, exact case, anywhere in the text.
      C("BandeiraCartaoFromStr MASTERCARD", [] { return TEnum::BandeiraCartaoFromStr("CARTAO MASTERCARD"); }, BC::bcMastercard),
      C("BandeiraCartaoFromStr AMERICAN", [] { return TEnum::BandeiraCartaoFromStr("AMERICAN"); }, BC::bcAmericanExpress),
      C("BandeiraCartaoFromStr EXPRESSO", [] { return TEnum::BandeiraCartaoFromStr("EXPRESSO"); }, BC::bcAmericanExpress),
      C("BandeiraCartaoFromStr MASTER before VISA in the text", [] { return TEnum::BandeiraCartaoFromStr("MASTER/VISA"); }, BC::bcVisa),
      C("BandeiraCartaoFromStr lower case", [] { return TEnum::BandeiraCartaoFromStr("visa"); }, BC::bcOutros),
      C("BandeiraCartaoFromStr OUTRO", [] { return TEnum::BandeiraCartaoFromStr("OUTRO"); }, BC::bcOutros),
      C("BandeiraCartaoFromStr empty", [] { return TEnum::BandeiraCartaoFromStr(""); }, BC::bcOutros),
      C("BandeiraCartaoFromStr blanks kept", [] { return TEnum::BandeiraCartaoFromStr(" ELO "); }, BC::bcElo),
      C("BandeiraCartaoFromStr word inside a word", [] { return TEnum::BandeiraCartaoFromStr("VELOZ"); }, BC::bcElo),
      C("BandeiraCartaoFromInt 17", [] { return TEnum::BandeiraCartaoFromInt(17); }, BC::bcOutros),
      C("BandeiraCartaoFromInt 99", [] { return TEnum::BandeiraCartaoFromInt(99); }, BC::bcOutros),
      C("BandeiraCartaoFromInt 0", [] { return TEnum::BandeiraCartaoFromInt(0); }, BC::bcVazio),
      C("BandeiraCartaoFromInt 10", [] { return TEnum::BandeiraCartaoFromInt(10); }, Levanta{"Valor de enumerador \"10\" inválido para TEnumBandeiraCartao."}),
      C("BandeiraCartaoFromInt -1", [] { return TEnum::BandeiraCartaoFromInt(-1); }, Levanta{"Valor de enumerador \"-1\" inválido para TEnumBandeiraCartao."}),
      C("BandeiraCartaoToInt bcOutros", [] { return TEnum::BandeiraCartaoToInt(BC::bcOutros); }, 99),
      C("BandeiraCartaoToStr bcVazio", [] { return TEnum::BandeiraCartaoToStr(BC::bcVazio); }, ""),

      C("TipoIntegracaoPagamentoFromInt 3", [] { return TEnum::TipoIntegracaoPagamentoFromInt(3); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumTipoIntegracaoPagamento."}),
      C("TipoIntegracaoPagamentoToInt outside", [] { return TEnum::TipoIntegracaoPagamentoToInt(Fora<TI>(3)); }, -1),

      // TEF.
      C("SituacaoTEFFromStr empty", [] { return TEnum::SituacaoTEFFromStr(""); }, ST::stSucesso),
      C("SituacaoTEFFromStr c", [] { return TEnum::SituacaoTEFFromStr("c"); }, ST::stSucesso),
      C("SituacaoTEFFromStr C", [] { return TEnum::SituacaoTEFFromStr("C"); }, ST::stCancelado),
      C("TipoOperacaoTEFFromStr empty", [] { return TEnum::TipoOperacaoTEFFromStr(""); }, TO::toNulo),
      C("TipoOperacaoTEFFromStr c", [] { return TEnum::TipoOperacaoTEFFromStr("c"); }, TO::toNulo),
      C("TipoOperacaoTEFFromStr 01", [] { return TEnum::TipoOperacaoTEFFromStr("01"); }, TO::toNulo),
      C("TipoOperacaoTEFFromStrPosControle 01", [] { return TEnum::TipoOperacaoTEFFromStrPosControle("01"); }, TO::toDebito),
      C("TipoOperacaoTEFFromStrPosControle 02", [] { return TEnum::TipoOperacaoTEFFromStrPosControle("02"); }, TO::toCredito),
      C("TipoOperacaoTEFFromStrPosControle 1", [] { return TEnum::TipoOperacaoTEFFromStrPosControle("1"); }, TO::toNulo),
      C("TipoOperacaoTEFFromStrPosControle C", [] { return TEnum::TipoOperacaoTEFFromStrPosControle("C"); }, TO::toNulo),
      C("TipoOperacaoTEFFromStrPosControle 03", [] { return TEnum::TipoOperacaoTEFFromStrPosControle("03"); }, TO::toNulo),
      C("TipoOperacaoTEFFromStrPosControle empty", [] { return TEnum::TipoOperacaoTEFFromStrPosControle(""); }, TO::toNulo),
      C("TipoCobrancaTEFFromStr X", [] { return TEnum::TipoCobrancaTEFFromStr("X"); }, Levanta{"Tipo de cobrança de TEF não implementado: X"}),
      C("TipoCobrancaTEFFromStr empty", [] { return TEnum::TipoCobrancaTEFFromStr(""); }, Levanta{"Tipo de cobrança de TEF não implementado: "}),
      C("SituacaoItemTEFFromStr X", [] { return TEnum::SituacaoItemTEFFromStr("X"); }, Levanta{"Situação do item de TEF inválida: X"}),
      C("SituacaoItemTEFFromStr p", [] { return TEnum::SituacaoItemTEFFromStr("p"); }, Levanta{"Situação do item de TEF inválida: p"}),
      C("TEnumRetornoTEFWSToStr NaoIniciado", [] { return TEnum::TEnumRetornoTEFWSToStr(RW::TEnumRetornoTEFWS_NaoIniciado); }, "NaoIniciado"),
      C("TEnumRetornoTEFWSToStr outside", [] { return TEnum::TEnumRetornoTEFWSToStr(Fora<RW>(4)); }, Levanta{"Opção de enumerador não implementada para TEnumRetornoTEFWS."}),

      // Cash drawer.
      C("CaixaOrigemFromStr T", [] { return TEnum::CaixaOrigemFromStr("T"); }, CO::coRecebimentoTerceiro),
      C("CaixaOrigemFromStr 0", [] { return TEnum::CaixaOrigemFromStr("0"); }, Levanta{"Valor de enumerador \"0\" inválido para TEnumCaixaOrigem."}),
      C("UsoCaixaFromInt 0", [] { return TEnum::UsoCaixaFromInt(0); }, UC::ucSangria),
      C("UsoCaixaToInt ucSangria", [] { return TEnum::UsoCaixaToInt(UC::ucSangria); }, 0),
      C("UsoCaixa ucNaoInformado", [] { return TEnum::UsoCaixa(UC::ucNaoInformado); }, Levanta{"Opção de enumerador não implementada para TEnumUsoCaixa."}),
      C("UsoCaixaToInt ucNaoInformado", [] { return TEnum::UsoCaixaToInt(UC::ucNaoInformado); }, Levanta{"Opção de enumerador não implementada para TEnumUsoCaixa."}),
      C("UsoCaixaFromInt -1", [] { return TEnum::UsoCaixaFromInt(-1); }, Levanta{"Valor de enumerador \"-1\" inválido para TEnumUsoCaixa."}),
      C("UsoCaixaFromInt 3", [] { return TEnum::UsoCaixaFromInt(3); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumUsoCaixa."}),
      C("UsoCaixa outside", [] { return TEnum::UsoCaixa(Fora<UC>(4)); }, ""),
      C("FlagFinanceiroFromStr r", [] { return TEnum::FlagFinanceiroFromStr("r"); }, FF::ttfSimples),
      C("FlagFinanceiroFromStr empty", [] { return TEnum::FlagFinanceiroFromStr(""); }, FF::ttfSimples),
      C("FlagFinanceiroFromStr I", [] { return TEnum::FlagFinanceiroFromStr("I"); }, FF::tfReforcoSangria),

      // Point-of-sale transactions: a message of their own, without the number.
      C("TipoTransacaoFromInt 998", [] { return TEnum::TipoTransacaoFromInt(998); }, TT::ttCargaPinPad),
      C("TipoTransacaoFromInt 850", [] { return TEnum::TipoTransacaoFromInt(850); }, TT::ttCargaPinPadForcada),
      C("TipoTransacaoFromInt 0", [] { return TEnum::TipoTransacaoFromInt(0); }, Levanta{"Tipo de transação não implementado"}),
      C("TipoTransacaoFromInt 302", [] { return TEnum::TipoTransacaoFromInt(302); }, Levanta{"Tipo de transação não implementado"}),
      C("TipoTransacao double blank", [] { return TEnum::TipoTransacao(TT::ttPropagandaSemBloqueio); }, "202 - Propaganda sem bloqueio de caixa  (Shift F12)"),
      C("TipoTransacaoToInt ttFechaDia", [] { return TEnum::TipoTransacaoToInt(TT::ttFechaDia); }, 999),
      C("TipoTransacaoToInt outside", [] { return TEnum::TipoTransacaoToInt(Fora<TT>(83)); }, -1),

      // Current account, entries and receipts.
      C("ContaCorrenteTipoLancFromStr Y", [] { return TEnum::ContaCorrenteTipoLancFromStr("Y"); }, TL::tlNulo),
      C("ContaCorrenteTipoLancFromStr empty", [] { return TEnum::ContaCorrenteTipoLancFromStr(""); }, TL::tlNulo),
      C("ContaCorrenteTipoLancFromStr z", [] { return TEnum::ContaCorrenteTipoLancFromStr("z"); }, TL::tlNulo),
      C("ContaCorrenteTipoLanc two blanks", [] { return TEnum::ContaCorrenteTipoLanc(TL::tlRecebimentoCCMeioCC); }, "M  - Receb. de C/C com o meio C/C"),
      C("ContaCorrenteStatusFromStr a", [] { return TEnum::ContaCorrenteStatusFromStr("a"); }, Levanta{"Valor de enumerador \"a\" inválido para TEnumContaCorrenteStatus."}),
      C("TipoPortadorFromStr empty", [] { return TEnum::TipoPortadorFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumTipoPortador."}),
      C("OrigemLancamentoFromStr b", [] { return TEnum::OrigemLancamentoFromStr("b"); }, OL::olNulo),
      C("OrigemLancamentoFromStr I", [] { return TEnum::OrigemLancamentoFromStr("I"); }, OL::olScripts),
      C("SituacaoLancamento N", [] { return TEnum::SituacaoLancamento("N"); }, SL::TEnumSituacaoLancamento_Normal),
      C("SituacaoLancamento C", [] { return TEnum::SituacaoLancamento("C"); }, SL::TEnumSituacaoLancamento_Cancelado),
      C("SituacaoLancamento n", [] { return TEnum::SituacaoLancamento("n"); }, Levanta{"Enumerador inválido para TEnumSituacaoLancamento."}),
      C("TipoLancamento I", [] { return TEnum::TipoLancamento("I"); }, LT::TEnumTipoLancamento_Inicial),
      C("TipoLancamento empty", [] { return TEnum::TipoLancamento(""); }, Levanta{"Enumerador inválido para TEnumTipoLancamento."}),
      C("SituacaoRecebimentoFromStr X", [] { return TEnum::SituacaoRecebimentoFromStr("X"); }, SR::paEstornado),
      C("SituacaoRecebimentoFromStr a", [] { return TEnum::SituacaoRecebimentoFromStr("a"); }, Levanta{"Situacao de recebimento desconhecida."}),
      C("StatusRecebimentoTerceiroFromStr s", [] { return TEnum::StatusRecebimentoTerceiroFromStr("s"); }, Levanta{"Valor de enumerador \"s\" inválido para TEnumStatusRecebimentoTerceiro."}),
      C("StatusRecebimentoTerceiro outside", [] { return TEnum::StatusRecebimentoTerceiro(Fora<RT>(4)); }, Levanta{"Opção de enumerador não implementada para TEnumStatusRecebimentoTerceiro."}),
      C("StatusRecebimentoTerceiroToStr outside", [] { return TEnum::StatusRecebimentoTerceiroToStr(Fora<RT>(4)); }, Levanta{"Opção de enumerador não implementada para TEnumStatusRecebimentoTerceiro."}),
      // clang-format on
  };
}

// One loop runs every case. Each mismatch is reported under c.nome, and the loop goes on to the
// next case.
TEST(EnumeradoresPagamento, EachTypesRulesAnswerAsTheirCasesExpect) {
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

// The brand words in their search order: each alone names its brand, and of
// two words in one text the one earlier in the order decides, wherever it stands.
TEST(EnumeradoresPagamento, BrandWordsDecideInTheirSearchOrder) {
  using BC = TEnumBandeiraCartao;
  // The words are listed in the order the reader tries them. AMEX, AMERICAN and EXPRES all lead to
  // bcAmericanExpress, which is why "EXPRESSO" matches through "EXPRES".
  const std::pair<std::string, BC> ordem[] = {
      {"VISA", BC::bcVisa},
      {"MASTER", BC::bcMastercard},
      {"AMEX", BC::bcAmericanExpress},
      {"AMERICAN", BC::bcAmericanExpress},
      {"EXPRES", BC::bcAmericanExpress},
      {"SOROCRED", BC::bcSorocred},
      {"DINERS", BC::bcDinersClub},
      {"ELO", BC::bcElo},
      {"HIPERCARD", BC::bcHipercard},
      {"AURA", BC::bcAura},
      {"CABAL", BC::bcCabal},
  };
  // Each word is first checked alone, then placed after every later word as "later/word". For i=0
  // ("VISA") and j=1 the text is "MASTER/VISA", which still expects bcVisa: MASTER stands first in
  // the text, but VISA comes earlier in ordem.
  for (std::size_t i = 0; i < std::size(ordem); ++i) {
    const auto& [palavra, bandeira] = ordem[i];
    EXPECT_EQ(TEnum::BandeiraCartaoFromStr(palavra), bandeira) << palavra;
    // Only later words are paired with word i. A pair with an earlier word expects that earlier
    // word's brand, and it is checked when that word is i.
    for (std::size_t j = i + 1; j < std::size(ordem); ++j) {
      // The word under test is put last, so the later word it must beat always comes first in the
      // text. Passing therefore shows that the text's position never decides.
      const std::string texto = ordem[j].first + "/" + palavra;
      EXPECT_EQ(TEnum::BandeiraCartaoFromStr(texto), bandeira) << texto;
    }
  }
}

}  // namespace
}  // namespace marvex
