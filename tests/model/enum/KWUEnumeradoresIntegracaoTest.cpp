// The integration enumerations: every value against its table, each partner's
// name for an entity, the Magazord categories with their own message, the
// lenient readers of the partners' codes and the assigned integers.

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesIntegracaoTabelas.h"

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
    // "N" is written for NaoInformado but is not one of the codes its reader compares.
    {"TEnumGabaritoConteudo", 0},
};

// Registers each integration type with the functions that fill its table's columns. Each
// Acrescenta turns the type's expected rows into one checked value per row, or into a failing
// value when the name, the rows or the columns do not match.
ValoresEnum TodosOsValores() {
  // The exceptions must be given to the constructor, before any Acrescenta, because each value
  // decides at registration whether its own code is read back.
  ValoresEnum v(kSemIdaEVolta);
  // Only an integer writer and reader here, so the Description and Code cells of this type must be
  // "-". Otherwise FalhaDasColunas reports a column that no function checks. The cases below show
  // 98 reading as Kelvor and both 10 and -1 falling back to Outros.
  v.Acrescenta<TEnumTipoIntegracao>(
      "TEnumTipoIntegracao",
      {.toInt = TEnum::TipoIntegracaoToInt, .fromInt = TEnum::TipoIntegracaoFromInt});
  // Only the Magazord categories have a code; the reader refuses the empty code of the others.
  v.Acrescenta<TEnumTabelaIntegracao>(
      "TEnumTabelaIntegracao",
      {.fromStr = TEnum::CategoriasMagazordFromStr,
       .colunas = {testing::Col("TabelaIntegracaoToMercalo", TEnum::TabelaIntegracaoToMercalo),
                   testing::Col("TabelaIntegracaoToMercos", TEnum::TabelaIntegracaoToMercos),
                   testing::Col("TabelaIntegracaoToMagazord", TEnum::TabelaIntegracaoToMagazord),
                   testing::Col("TabelaIntegracaoToWebStore", TEnum::TabelaIntegracaoToWebStore),
                   testing::Col("TabelaIntegracaoToConsistem", TEnum::TabelaIntegracaoToConsistem),
                   testing::Col("TabelaIntegracaoToV49", TEnum::TabelaIntegracaoToV49),
                   testing::Col("CategoriasMagazordToStr", TEnum::CategoriasMagazordToStr)},
       .leitura = "CategoriasMagazordToStr",
       .recusaVazio = true});
  // Description, Code and text reader. The reader takes the Code column by default, so each quoted
  // Code cell must read back as its own value.
  v.Acrescenta<TEnumSituacaoEcommerce>("TEnumSituacaoEcommerce",
                                       {.descricao = TEnum::SituacaoEcommerce,
                                        .toStr = TEnum::SituacaoEcommerceToStr,
                                        .fromStr = TEnum::SituacaoEcommerceFromStr});
  // NaoDefinido's "-1" reads as NaoDefinido only because every unknown text does.
  v.Acrescenta<TEnumSituacaoPedidoMercos>("TEnumSituacaoPedidoMercos",
                                          {.descricao = TEnum::SituacaoPedidoMercos,
                                           .toStr = TEnum::SituacaoPedidoMercosToStr,
                                           .fromStr = TEnum::SituacaoPedidoMercosFromStr});
  // Same three functions as the Mercos order situation. Per the cases below, this reader turns the
  // empty text into NaoDefinido.
  v.Acrescenta<TEnumStatusFaturamentoMercos>("TEnumStatusFaturamentoMercos",
                                             {.descricao = TEnum::StatusFaturamentoMercos,
                                              .toStr = TEnum::StatusFaturamentoMercosToStr,
                                              .fromStr = TEnum::StatusFaturamentoMercosFromStr});
  // Integers both ways, with the reader taking the Int column. NaoDefinido writes -1, yet per the
  // cases 0 also reads as NaoDefinido, so the reader is no strict inverse of the writer.
  v.Acrescenta<TEnumStatusB2BMercos>("TEnumStatusB2BMercos",
                                     {.descricao = TEnum::StatusB2BMercos,
                                      .toInt = TEnum::StatusB2BMercosToInt,
                                      .fromInt = TEnum::StatusB2BMercosFromInt});
  // Per the cases, an unknown code such as "6" reads as NaoDefinido, while "5" reads as
  // SomenteLeitura.
  v.Acrescenta<TEnumTipoCampoExtraMercos>("TEnumTipoCampoExtraMercos",
                                          {.descricao = TEnum::TipoCampoExtraMercos,
                                           .toStr = TEnum::TipoCampoExtraMercosToStr,
                                           .fromStr = TEnum::TipoCampoExtraMercosFromStr});
  // The Int column is filled by TipoDescontoConsistem itself, which gives 1 for Valor. With no
  // integer reader, only the text code is read back, and per the cases "2" is refused.
  v.Acrescenta<TEnumTipoDescontoConsistem>("TEnumTipoDescontoConsistem",
                                           {.toStr = TEnum::TipoDescontoConsistemToStr,
                                            .fromStr = TEnum::TipoDescontoConsistemFromStr,
                                            .toInt = TEnum::TipoDescontoConsistem});
  // Same shape as the discount type above: text code both ways and an integer writer, with no
  // Description column checked.
  v.Acrescenta<TEnumTipoDescontoItemConsistem>("TEnumTipoDescontoItemConsistem",
                                               {.toStr = TEnum::TipoDescontoItemConsistemToStr,
                                                .fromStr = TEnum::TipoDescontoItemConsistemFromStr,
                                                .toInt = TEnum::TipoDescontoItemConsistem});
  // Description, Code and reader. Per the cases this reader refuses even the empty text, with the
  // type's own message.
  v.Acrescenta<TEnumTipoAcrescimoItemConsistem>(
      "TEnumTipoAcrescimoItemConsistem", {.descricao = TEnum::TipoAcrescimoItemConsistem,
                                          .toStr = TEnum::TipoAcrescimoItemConsistemToStr,
                                          .fromStr = TEnum::TipoAcrescimoItemConsistemFromStr});
  // The functions carry the type's full name. For example, Por_CoreTamanho describes as "3 - Por
  // Cor e Tamanho", and the reader refuses "0".
  v.Acrescenta<TEnumTipoSortimentoConsistem>(
      "TEnumTipoSortimentoConsistem", {.descricao = TEnum::TEnumTipoSortimentoConsistem,
                                       .toStr = TEnum::TEnumTipoSortimentoConsistemToStr,
                                       .fromStr = TEnum::TEnumTipoSortimentoConsistemFromStr});
  // Code, reader and integer writer. An unknown code such as "5" is refused rather than defaulted.
  v.Acrescenta<TEnumTipoDerivacaoMagazord>("TEnumTipoDerivacaoMagazord",
                                           {.toStr = TEnum::TipoDerivacaoMagazordToStr,
                                            .fromStr = TEnum::TipoDerivacaoMagazordFromStr,
                                            .toInt = TEnum::TipoDerivacaoMagazord});
  // Per the cases, "21" reads as DevolvidoEstoqueDepOutros, "9" is refused, and NotaFiscalDenegada
  // writes 28, so the integers are assigned, not consecutive.
  v.Acrescenta<TEnumSituacaoPedidoMagazord>("TEnumSituacaoPedidoMagazord",
                                            {.toStr = TEnum::SituacaoPedidoMagazordToStr,
                                             .fromStr = TEnum::SituacaoPedidoMagazordFromStr,
                                             .toInt = TEnum::SituacaoPedidoMagazord});
  // Only an integer writer and no reader, so nothing is read back and every other cell of this
  // type must be "-". Per the cases, Virtual writes 4.
  v.Acrescenta<TEnumTipoDoEstoqueMagazord>("TEnumTipoDoEstoqueMagazord",
                                           {.toInt = TEnum::TipoDeEstoqueToInt});
  // Like the stock type, only an integer writer is checked. Per the cases, Ajuste writes 0.
  v.Acrescenta<TEnumTipoDaOperacaoMagazord>("TEnumTipoDaOperacaoMagazord",
                                            {.toInt = TEnum::TipoDaOperacaoToInt});
  // Null writes -1 and the empty code, and the empty text reads as Null. Because recusaVazio stays
  // false, that empty Code cell is read back too.
  v.Acrescenta<TEnumSearch_statusWebStore>("TEnumSearch_statusWebStore",
                                           {.toStr = TEnum::Search_statusWebStoreToStr,
                                            .fromStr = TEnum::Search_statusWebStoreFromStr,
                                            .toInt = TEnum::Search_statusWebStore});
  // There is no Code function, so leitura points the reader at the Description column, and each
  // description must read back as its value. Per the cases, unknown texts such as "5" or "" read
  // as AguardandoImportacao.
  v.Acrescenta<TEnumStatusVericacaoCargaWebStore>(
      "TEnumStatusVericacaoCargaWebStore", {.descricao = TEnum::StatusVericacaoCargaWebStore,
                                            .fromStr = TEnum::StatusVericacaoCargaWebStoreFromStr,
                                            .leitura = "Description"});
  // NaoInformado is kept out of the read-back by kSemIdaEVolta, so only its cells are compared for
  // it. The cases below pin what "N" and an unknown "l" read as.
  v.Acrescenta<TEnumGabaritoConteudo>("TEnumGabaritoConteudo",
                                      {.descricao = TEnum::GabaritoConteudo,
                                       .toStr = TEnum::GabaritoConteudoToStr,
                                       .fromStr = TEnum::GabaritoConteudoFromStr});
  // The returned object carries the values and the names of the types registered, which the shared
  // test uses to check each registration.
  return v;
}

}  // namespace

testing::ValoresEnum testing::ValoresIntegracao() { return TodosOsValores(); }

namespace {

// Single cases of rules a table row cannot express: readers given codes that no value writes,
// functions given values outside the type, and the exact wording of each refusal.
std::vector<Caso> Casos() {
  using TI = TEnumTipoIntegracao;
  using TB = TEnumTabelaIntegracao;
  using SE = TEnumSituacaoEcommerce;
  using PM = TEnumSituacaoPedidoMercos;
  using FM = TEnumStatusFaturamentoMercos;
  using BM = TEnumStatusB2BMercos;
  using CM = TEnumTipoCampoExtraMercos;
  using DC = TEnumTipoDescontoConsistem;
  using SC = TEnumTipoSortimentoConsistem;
  using PZ = TEnumSituacaoPedidoMagazord;
  using SW = TEnumSearch_statusWebStore;
  using VW = TEnumStatusVericacaoCargaWebStore;
  using GC = TEnumGabaritoConteudo;
  // The refusal messages differ by family. The Magazord category reader writes "Enumerador" with a
  // capital E and names TEnumTabelaIntegracao_Categoria rather than the type, while the other
  // readers use the lower-case wording with the type's own name. For TipoIntegracao, Outros writes
  // 99 and an outside value writes -1, yet 10 and -1 both read as Outros.
  return {
      // clang-format off
      // The kind of integration: two assigned integers, Outros for everything unknown.
      C("TipoIntegracaoFromInt 98", [] { return TEnum::TipoIntegracaoFromInt(98); }, TI::TEnumTipoIntegracao_Kelvor),
      C("TipoIntegracaoFromInt 10", [] { return TEnum::TipoIntegracaoFromInt(10); }, TI::TEnumTipoIntegracao_Outros),
      C("TipoIntegracaoFromInt -1", [] { return TEnum::TipoIntegracaoFromInt(-1); }, TI::TEnumTipoIntegracao_Outros),
      C("TipoIntegracaoFromInt 9", [] { return TEnum::TipoIntegracaoFromInt(9); }, TI::TEnumTipoIntegracao_IntegracaoWebStore),
      C("TipoIntegracaoToInt Outros", [] { return TEnum::TipoIntegracaoToInt(TI::TEnumTipoIntegracao_Outros); }, 99),
      C("TipoIntegracaoToInt outside", [] { return TEnum::TipoIntegracaoToInt(Fora<TI>(12)); }, -1),

      // Each partner's name for an entity, "NaoDefinida" where it has none.
      C("TabelaIntegracaoToMercos Marcas", [] { return TEnum::TabelaIntegracaoToMercos(TB::TEnumTabelaIntegracao_Marcas); }, "NaoDefinida"),
      C("TabelaIntegracaoToMagazord Marcas", [] { return TEnum::TabelaIntegracaoToMagazord(TB::TEnumTabelaIntegracao_Marcas); }, "marcas"),
      C("TabelaIntegracaoToMercalo DerivacaoItem", [] { return TEnum::TabelaIntegracaoToMercalo(TB::TEnumTabelaIntegracao_DerivacaoItem); }, "derivacaoitem"),
      C("TabelaIntegracaoToMagazord DerivacaoItem", [] { return TEnum::TabelaIntegracaoToMagazord(TB::TEnumTabelaIntegracao_DerivacaoItem); }, "derivacaoItem"),
      C("TabelaIntegracaoToMagazord Derivacao", [] { return TEnum::TabelaIntegracaoToMagazord(TB::TEnumTabelaIntegracao_Derivacao); }, "derivacoes"),
      C("TabelaIntegracaoToWebStore ProdutoItem", [] { return TEnum::TabelaIntegracaoToWebStore(TB::TEnumTabelaIntegracao_ProdutoItem); }, "produtosItem"),
      C("TabelaIntegracaoToV49 PrecoProduto", [] { return TEnum::TabelaIntegracaoToV49(TB::TEnumTabelaIntegracao_PrecoProduto); }, "produtos_tabela_preco"),
      C("TabelaIntegracaoToConsistem Pedidos", [] { return TEnum::TabelaIntegracaoToConsistem(TB::TEnumTabelaIntegracao_Pedidos); }, "pedidos"),
      C("TabelaIntegracaoToMercos outside", [] { return TEnum::TabelaIntegracaoToMercos(Fora<TB>(31)); }, "NaoDefinida"),
      C("CategoriasMagazordToStr Classe1", [] { return TEnum::CategoriasMagazordToStr(TB::TEnumTabelaIntegracao_Classe1); }, "Classe 1"),
      C("CategoriasMagazordToStr Divisao", [] { return TEnum::CategoriasMagazordToStr(TB::TEnumTabelaIntegracao_Divisao); }, ""),
      C("CategoriasMagazordToStr outside", [] { return TEnum::CategoriasMagazordToStr(Fora<TB>(31)); }, ""),
      C("CategoriasMagazordFromStr Classe 3", [] { return TEnum::CategoriasMagazordFromStr("Classe 3"); }, TB::TEnumTabelaIntegracao_Classe3),
      C("CategoriasMagazordFromStr classe 3", [] { return TEnum::CategoriasMagazordFromStr("classe 3"); }, Levanta{"Valor de Enumerador \"classe 3\" inválido para TEnumTabelaIntegracao_Categoria."}),
      C("CategoriasMagazordFromStr empty", [] { return TEnum::CategoriasMagazordFromStr(""); }, Levanta{"Valor de Enumerador \"\" inválido para TEnumTabelaIntegracao_Categoria."}),
      C("CategoriasMagazordFromStr partner name", [] { return TEnum::CategoriasMagazordFromStr("departamentos"); }, Levanta{"Valor de Enumerador \"departamentos\" inválido para TEnumTabelaIntegracao_Categoria."}),

      // Online store orders.
      C("SituacaoEcommerceFromStr empty", [] { return TEnum::SituacaoEcommerceFromStr(""); }, SE::TEnumSituacaoEcommerce_Nulo),
      C("SituacaoEcommerceFromStr 3", [] { return TEnum::SituacaoEcommerceFromStr("3"); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumSituacaoEcommerce."}),
      C("SituacaoEcommerceFromStr t", [] { return TEnum::SituacaoEcommerceFromStr("t"); }, Levanta{"Valor de enumerador \"t\" inválido para TEnumSituacaoEcommerce."}),
      C("SituacaoEcommerce PagamentoCancelado", [] { return TEnum::SituacaoEcommerce(SE::TEnumSituacaoEcommerce_PagamentoCancelado); }, "Pedido cancelado"),
      C("SituacaoEcommerce outside", [] { return TEnum::SituacaoEcommerce(Fora<SE>(13)); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoEcommerce."}),
      C("SituacaoEcommerceToStr outside", [] { return TEnum::SituacaoEcommerceToStr(Fora<SE>(13)); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoEcommerce."}),

      // Mercos: every unknown code is NaoDefinido.
      C("SituacaoPedidoMercosFromStr -1", [] { return TEnum::SituacaoPedidoMercosFromStr("-1"); }, PM::TEnumSituacaoPedidoMercos_NaoDefinido),
      C("SituacaoPedidoMercosFromStr 3", [] { return TEnum::SituacaoPedidoMercosFromStr("3"); }, PM::TEnumSituacaoPedidoMercos_NaoDefinido),
      C("SituacaoPedidoMercosFromStr 0", [] { return TEnum::SituacaoPedidoMercosFromStr("0"); }, PM::TEnumSituacaoPedidoMercos_Cancelado),
      C("SituacaoPedidoMercos NaoDefinido", [] { return TEnum::SituacaoPedidoMercos(PM::TEnumSituacaoPedidoMercos_NaoDefinido); }, "-1 = Não Definido"),
      C("StatusFaturamentoMercosFromStr empty", [] { return TEnum::StatusFaturamentoMercosFromStr(""); }, FM::TEnumStatusFaturamentoMercos_NaoDefinido),
      C("StatusB2BMercosToInt NaoDefinido", [] { return TEnum::StatusB2BMercosToInt(BM::TEnumStatusB2BMercos_NaoDefinido); }, -1),
      C("StatusB2BMercosFromInt 0", [] { return TEnum::StatusB2BMercosFromInt(0); }, BM::TEnumStatusB2BMercos_NaoDefinido),
      C("StatusB2BMercosFromInt 2", [] { return TEnum::StatusB2BMercosFromInt(2); }, BM::TEnumStatusB2BMercos_Concluido),
      C("TipoCampoExtraMercosFromStr 6", [] { return TEnum::TipoCampoExtraMercosFromStr("6"); }, CM::TEnumTipoCampoExtraMercos_NaoDefinido),
      C("TipoCampoExtraMercosFromStr 5", [] { return TEnum::TipoCampoExtraMercosFromStr("5"); }, CM::TEnumTipoCampoExtraMercos_SomenteLeitura),

      // Consistem and Magazord: an unknown code is refused.
      C("TipoDescontoConsistem Valor", [] { return TEnum::TipoDescontoConsistem(DC::TEnumTipoDescontoConsistem_Valor); }, 1),
      C("TipoDescontoConsistemFromStr 2", [] { return TEnum::TipoDescontoConsistemFromStr("2"); }, Levanta{"Valor de enumerador \"2\" inválido para TEnumTipoDescontoConsistem."}),
      C("TipoAcrescimoItemConsistemFromStr empty", [] { return TEnum::TipoAcrescimoItemConsistemFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumTipoAcrescimoItemConsistem."}),
      C("TEnumTipoSortimentoConsistem Por_CoreTamanho", [] { return TEnum::TEnumTipoSortimentoConsistem(SC::TEnumTipoSortimentoConsistem_Por_CoreTamanho); }, "3 - Por Cor e Tamanho"),
      C("TEnumTipoSortimentoConsistemFromStr 0", [] { return TEnum::TEnumTipoSortimentoConsistemFromStr("0"); }, Levanta{"Valor de enumerador \"0\" inválido para TEnumTipoSortimentoConsistem."}),
      C("TipoDerivacaoMagazordFromStr 5", [] { return TEnum::TipoDerivacaoMagazordFromStr("5"); }, Levanta{"Valor de enumerador \"5\" inválido para TEnumTipoDerivacaoMagazord."}),
      C("SituacaoPedidoMagazordFromStr 21", [] { return TEnum::SituacaoPedidoMagazordFromStr("21"); }, PZ::TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros),
      C("SituacaoPedidoMagazordFromStr 9", [] { return TEnum::SituacaoPedidoMagazordFromStr("9"); }, Levanta{"Valor de enumerador \"9\" inválido para TEnumSituacaoPedidoMagazord."}),
      C("SituacaoPedidoMagazord NotaFiscalDenegada", [] { return TEnum::SituacaoPedidoMagazord(PZ::TEnumSituacaoPedidoMagazord_NotaFiscalDenegada); }, 28),
      C("TipoDeEstoqueToInt Virtual", [] { return TEnum::TipoDeEstoqueToInt(TEnumTipoDoEstoqueMagazord::TEnumTipoDoEstoqueMagazord_Virtual); }, 4),
      C("TipoDaOperacaoToInt Ajuste", [] { return TEnum::TipoDaOperacaoToInt(TEnumTipoDaOperacaoMagazord::TEnumTipoDaOperacaoMagazord_Ajuste); }, 0),

      // WebStore.
      C("Search_statusWebStore Null", [] { return TEnum::Search_statusWebStore(SW::TEnumSearch_statusWebStore_Null); }, -1),
      C("Search_statusWebStoreToStr Null", [] { return TEnum::Search_statusWebStoreToStr(SW::TEnumSearch_statusWebStore_Null); }, ""),
      C("Search_statusWebStoreFromStr empty", [] { return TEnum::Search_statusWebStoreFromStr(""); }, SW::TEnumSearch_statusWebStore_Null),
      C("Search_statusWebStoreFromStr 7", [] { return TEnum::Search_statusWebStoreFromStr("7"); }, Levanta{"Valor de enumerador \"7\" inválido para TEnumSearch_statusWebStore."}),
      C("StatusVericacaoCargaWebStoreFromStr 99", [] { return TEnum::StatusVericacaoCargaWebStoreFromStr("99"); }, VW::TEnumStatusVericacaoCargaWebStore_ErroImportacao),
      C("StatusVericacaoCargaWebStoreFromStr 5", [] { return TEnum::StatusVericacaoCargaWebStoreFromStr("5"); }, VW::TEnumStatusVericacaoCargaWebStore_AguardandoImportacao),
      C("StatusVericacaoCargaWebStoreFromStr empty", [] { return TEnum::StatusVericacaoCargaWebStoreFromStr(""); }, VW::TEnumStatusVericacaoCargaWebStore_AguardandoImportacao),
      C("StatusVericacaoCargaWebStore outside", [] { return TEnum::StatusVericacaoCargaWebStore(Fora<VW>(5)); }, "NaoDefinido"),

      // Templates: "N" is no code to read.
      C("GabaritoConteudoFromStr N", [] { return TEnum::GabaritoConteudoFromStr("N"); }, GC::TEnumGabaritoConteudo_NaoInformado),
      C("GabaritoConteudoFromStr 0", [] { return TEnum::GabaritoConteudoFromStr("0"); }, GC::TEnumGabaritoConteudo_Digito10),
      C("GabaritoConteudoFromStr l", [] { return TEnum::GabaritoConteudoFromStr("l"); }, GC::TEnumGabaritoConteudo_NaoInformado),
      C("GabaritoConteudoToStr NaoInformado", [] { return TEnum::GabaritoConteudoToStr(GC::TEnumGabaritoConteudo_NaoInformado); }, "N"),
      // clang-format on
  };
}

// Runs every case within one test, so the list grows without new test names.
TEST(EnumeradoresIntegracao, EachTypesRulesAnswerAsTheirCasesExpect) {
  // EXPECT_EQ keeps going after a mismatch, so one run reports every wrong case, and the streamed
  // name says which.
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

}  // namespace
}  // namespace marvex
