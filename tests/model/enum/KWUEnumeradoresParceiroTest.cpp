// The partner, product, purchasing and import enumerations: every value reads
// back from its own codes, the fall-backs, case rules, messages and values
// outside the types, and the set of a partner's roles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesParceiroTabelas.h"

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

// Every value of these types reads back from its own text and integer codes:
// no two values share a code, and each fall-back value's code is read as
// itself. Values left out of the round trip would be listed here with their
// reason; there are none.
const testing::SemIdaEVolta kSemIdaEVolta = {};

// Builds the registry that the round-trip checks walk. Each Acrescenta call gives a type's name
// and the functions that convert it: a description and integer codes, or a description and text
// codes. The cases in Casos() show the fall-back or raising rule for codes that are not in the
// table.
ValoresEnum TodosOsValores() {
  // Starts from kSemIdaEVolta, which is empty, so no value of any type registered below is exempt
  // from reading back from its own codes.
  ValoresEnum v(kSemIdaEVolta);
  // Partners.
  v.Acrescenta<TEnumTipoParceiro>("TEnumTipoParceiro", {.descricao = TEnum::TipoParceiro,
                                                        .toInt = TEnum::TipoParceiroToInt,
                                                        .fromInt = TEnum::TipoParceiroFromInt});
  // Text codes are case-sensitive here. "F" reads as dtpGovernoFed, while the unknown "e" falls
  // back to dtpNulo rather than raising.
  v.Acrescenta<TEnumDetTipoParceiro>("TEnumDetTipoParceiro",
                                     {.descricao = TEnum::DetTipoParceiro,
                                      .toStr = TEnum::DetTipoParceiroToStr,
                                      .fromStr = TEnum::DetTipoParceiroFromStr});
  // Integer codes with a fall-back: 3 is not a code and reads as sxNaoConhecido, so the
  // fall-back's own code must also read as itself.
  v.Acrescenta<TEnumSexo>(
      "TEnumSexo",
      {.descricao = TEnum::Sexo, .toInt = TEnum::SexoToInt, .fromInt = TEnum::SexoFromInt});
  // An unknown integer such as 7 falls back to ecIndefinido. The description of ecUniaoEstavel
  // carries its code 5 in front.
  v.Acrescenta<TEnumEstadoCivil>("TEnumEstadoCivil", {.descricao = TEnum::EstadoCivil,
                                                      .toInt = TEnum::EstadoCivilToInt,
                                                      .fromInt = TEnum::EstadoCivilFromInt});
  // The codes start at 1, not 0. ToInt of TEnumParceiroDenegado_Nao gives 1, and both 0 and 1 read
  // back as _Nao, so only the code 1 is the round trip's own code.
  v.Acrescenta<TEnumParceiroDenegado>("TEnumParceiroDenegado",
                                      {.descricao = TEnum::ParceiroDenegado,
                                       .toInt = TEnum::ParceiroDenegadoToInt,
                                       .fromInt = TEnum::ParceiroDenegadoFromInt});
  // Any unknown text, including the empty string and lowercase "x", reads as rpCliente. A value
  // outside the type writes as "0", the same code as rpCliente.
  v.Acrescenta<TEnumRelacaoParceiro>("TEnumRelacaoParceiro",
                                     {.descricao = TEnum::RelacaoParceiro,
                                      .toStr = TEnum::RelacaoParceiroToStr,
                                      .fromStr = TEnum::RelacaoParceiroFromStr});
  // Products and items.
  v.Acrescenta<TEnumTipoProduto>("TEnumTipoProduto", {.descricao = TEnum::TipoProduto,
                                                      .toStr = TEnum::TipoProdutoToStr,
                                                      .fromStr = TEnum::TipoProdutoFromStr});
  // The empty string and the lowercase "s" both read as tp001Nulo, so this reader falls back
  // rather than raising.
  v.Acrescenta<TEnumTipoProduto001>("TEnumTipoProduto001",
                                    {.descricao = TEnum::TipoProduto001,
                                     .toStr = TEnum::TipoProduto001ToStr,
                                     .fromStr = TEnum::TipoProduto001FromStr});
  // This reader raises rather than falling back, and the match is exact: "09 " with a trailing
  // blank raises, as do "0" and the empty string. Its description for tiOutras uses an en dash,
  // not a hyphen.
  v.Acrescenta<TEnumTipoItem>("TEnumTipoItem", {.descricao = TEnum::TipoItem,
                                                .toStr = TEnum::TipoItemToStr,
                                                .fromStr = TEnum::TipoItemFromStr});
  // Text codes are not in ordinal order: "9" reads as skHeader and "3" as skItemKit.
  v.Acrescenta<TEnumSitKit>(
      "TEnumSitKit",
      {.descricao = TEnum::SitKit, .toStr = TEnum::SitKitToStr, .fromStr = TEnum::SitKitFromStr});
  // Any text other than a listed code, including empty and lowercase "a", reads as viNao.
  // Uppercase "C" reads as viCompleto.
  v.Acrescenta<TEnumVinculoItem>("TEnumVinculoItem", {.descricao = TEnum::VinculoItem,
                                                      .toStr = TEnum::VinculoItemToStr,
                                                      .fromStr = TEnum::VinculoItemFromStr});
  // Lowercase "p" is no code and falls back to pnNulo.
  v.Acrescenta<TEnumPenAtu>(
      "TEnumPenAtu",
      {.descricao = TEnum::PenAtu, .toStr = TEnum::PenAtuToStr, .fromStr = TEnum::PenAtuFromStr});
  // The empty text falls back to fpNulo, while "2" is a real code for fpPromocaoPorPlano.
  v.Acrescenta<TEnumFormadorPreco>("TEnumFormadorPreco", {.descricao = TEnum::FormadorPreco,
                                                          .toStr = TEnum::FormadorPrecoToStr,
                                                          .fromStr = TEnum::FormadorPrecoFromStr});
  // An unknown text such as "X" falls back to TEnumTipoValorProduto_Venda rather than to a null
  // value.
  v.Acrescenta<TEnumTipoValorProduto>("TEnumTipoValorProduto",
                                      {.descricao = TEnum::TipoValorProduto,
                                       .toStr = TEnum::TipoValorProdutoToStr,
                                       .fromStr = TEnum::TipoValorProdutoFromStr});
  // Raises on unknown text. Lowercase "c" is rejected, so codes are case-sensitive.
  v.Acrescenta<TEnumVariacaoCustoTipo>("TEnumVariacaoCustoTipo",
                                       {.descricao = TEnum::VariacaoCustoTipo,
                                        .toStr = TEnum::VariacaoCustoTipoToStr,
                                        .fromStr = TEnum::VariacaoCustoTipoFromStr});
  // No description function is given, so only the text codes are checked. Empty and lowercase "u"
  // read as TEnumTipoMPBem_Vazio, and uppercase "U" reads as TEnumTipoMPBem_CPU.
  v.Acrescenta<TEnumTipoMPBem>(
      "TEnumTipoMPBem", {.toStr = TEnum::TipoMPBemToStr, .fromStr = TEnum::TipoMPBemFromStr});
  // Integer reader that raises. OS has code 1, and both 0 and 10 raise, so the valid range lies
  // strictly between them.
  v.Acrescenta<TEnumOrigemTipo>("TEnumOrigemTipo", {.descricao = TEnum::OrigemTipo,
                                                    .toInt = TEnum::OrigemTipoToInt,
                                                    .fromInt = TEnum::OrigemTipoFromInt});
  // Quotations and purchase orders.
  v.Acrescenta<TEnumSituacaoCotacao>("TEnumSituacaoCotacao", {.toStr = TEnum::SituacaoCotacaoToStr,
                                                              .fromStr = TEnum::SituacaoCotacao});
  // This quotation reader and the four that follow are registered with a reader whose name has no
  // FromStr suffix. They have no description. On unknown text they raise the "não implementada"
  // message, not the "inválido" one.
  v.Acrescenta<TEnumSituacaoItemCotacao>(
      "TEnumSituacaoItemCotacao",
      {.toStr = TEnum::SituacaoItemCotacaoToStr, .fromStr = TEnum::SituacaoItemCotacao});
  // "R" reads as TEnumSituacaoCotacaoFornecedor_Recebida.
  v.Acrescenta<TEnumSituacaoCotacaoFornecedor>("TEnumSituacaoCotacaoFornecedor",
                                               {.toStr = TEnum::SituacaoCotacaoFornecedorToStr,
                                                .fromStr = TEnum::SituacaoCotacaoFornecedor});
  // "E" is not one of this type's codes and raises.
  v.Acrescenta<TEnumSituacaoItemFornecedor>(
      "TEnumSituacaoItemFornecedor",
      {.toStr = TEnum::SituacaoItemFornecedorToStr, .fromStr = TEnum::SituacaoItemFornecedor});
  // Uppercase "T" reads as _True; lowercase "t" raises, so only exact case is accepted.
  v.Acrescenta<TEnumSituacaoItemFornecedorVencedor>(
      "TEnumSituacaoItemFornecedorVencedor", {.toStr = TEnum::SituacaoItemFornecedorVencedorToStr,
                                              .fromStr = TEnum::SituacaoItemFornecedorVencedor});
  // Both directions raise: reading "X", and writing the outside value 2.
  v.Acrescenta<TEnumTipoExportacaoCotacaoFornecedor>(
      "TEnumTipoExportacaoCotacaoFornecedor", {.toStr = TEnum::TipoExportacaoCotacaoFornecedorToStr,
                                               .fromStr = TEnum::TipoExportacaoCotacaoFornecedor});
  // Raises for any text that is no code. "0" is _Reprovado, and "1" raises.
  v.Acrescenta<TEnumSituacaoPedidoDeCompra>("TEnumSituacaoPedidoDeCompra",
                                            {.descricao = TEnum::SituacaoPedidoDeCompra,
                                             .toStr = TEnum::SituacaoPedidoDeCompraToStr,
                                             .fromStr = TEnum::SituacaoPedidoDeCompraFromStr});
  // Even the empty text raises here; there is no null fall-back.
  v.Acrescenta<TEnumSituacaoPedidoDeCompraItem>(
      "TEnumSituacaoPedidoDeCompraItem", {.descricao = TEnum::SituacaoPedidoDeCompraItem,
                                          .toStr = TEnum::SituacaoPedidoDeCompraItemToStr,
                                          .fromStr = TEnum::SituacaoPedidoDeCompraItemFromStr});
  // The type name keeps "Situacao", but the functions use the stem OrigemIVO. An unknown or
  // lowercase text reads as the first value, _PedidoReposicao.
  v.Acrescenta<TEnumSituacaoOrigemIVO>("TEnumSituacaoOrigemIVO",
                                       {.descricao = TEnum::OrigemIVO,
                                        .toStr = TEnum::OrigemIVOToStr,
                                        .fromStr = TEnum::OrigemIVOFromStr});
  // Import declarations.
  v.Acrescenta<TEnumTipoDocumentoImportacao>("TEnumTipoDocumentoImportacao",
                                             {.descricao = TEnum::TipoDocumentoImportacao,
                                              .toStr = TEnum::TipoDocumentoImportacaoToStr,
                                              .fromStr = TEnum::TipoDocumentoImportacaoFromStr});
  // No description is registered. Reading accepts one or two digits, so "0" and "00" both read as
  // tpDeclaracaoImportacao. "001", "2" and empty raise, while writing gives the single digit "1".
  v.Acrescenta<TEnumTipoDI>("TEnumTipoDI",
                            {.toStr = TEnum::TipoDIToStr, .fromStr = TEnum::TipoDIFromStr});
  // "0" reads as tiTransitoImportacaoNulo, the null value.
  v.Acrescenta<TEnumSituacaoTransitoImportacao>(
      "TEnumSituacaoTransitoImportacao", {.descricao = TEnum::SituacaoTransitoImportacao,
                                          .toStr = TEnum::SituacaoTransitoImportacaoToStr,
                                          .fromStr = TEnum::SituacaoTransitoImportacaoFromStr});
  // Integer reader that raises: 12 reads as tiHandcarry and 13 raises, so 12 is the highest
  // accepted code.
  v.Acrescenta<TEnumViaTransporteDI>("TEnumViaTransporteDI",
                                     {.descricao = TEnum::ViaTransporteDI,
                                      .toInt = TEnum::ViaTransporteDIToInt,
                                      .fromInt = TEnum::ViaTransporteDIFromInt});
  // Raises outside its codes, both above (4) and below (-1).
  v.Acrescenta<TEnumIntermediacaoDI>("TEnumIntermediacaoDI",
                                     {.descricao = TEnum::IntermediacaoDI,
                                      .toInt = TEnum::IntermediacaoDIToInt,
                                      .fromInt = TEnum::IntermediacaoDIFromInt});
  // Only uppercase "C" reads as caCompleto. Lowercase "c", the empty text and anything else read
  // as caIncompleto.
  v.Acrescenta<TEnumCadastroDI>("TEnumCadastroDI", {.descricao = TEnum::CadastroDI,
                                                    .toStr = TEnum::CadastroDIToStr,
                                                    .fromStr = TEnum::CadastroDIFromStr});
  // Only read from integers that are no column of its table: its cases below.
  v.Acrescenta<TEnumRegraAbcXyz>("TEnumRegraAbcXyz", {});
  // Returned by value; each call builds a new registry.
  return v;
}

}  // namespace

// Defined outside the unnamed namespace so that other tests can reach this registry through
// testing::ValoresParceiro.
testing::ValoresEnum testing::ValoresParceiro() { return TodosOsValores(); }

namespace {

// Each case pairs a name, a lambda making one call, and the expected outcome. The outcome is an
// enum value, a string, an integer, or a Levanta carrying the exact message the call must raise.
// Fora<T>(n) makes a value of T outside its listed values.
std::vector<Caso> Casos() {
  using TP = TEnumTipoParceiro;
  using DT = TEnumDetTipoParceiro;
  using RP = TEnumRelacaoParceiro;
  using PD = TEnumParceiroDenegado;
  using TI = TEnumTipoItem;
  using VI = TEnumVinculoItem;
  using MP = TEnumTipoMPBem;
  using OT = TEnumOrigemTipo;
  using SC = TEnumSituacaoCotacao;
  using IV = TEnumSituacaoOrigemIVO;
  using DI = TEnumTipoDI;
  using CD = TEnumCadastroDI;
  return {
      // clang-format off
      // The kind of person: anything unknown is a natural person.
      C("TipoParceiroFromInt 6", [] { return TEnum::TipoParceiroFromInt(6); }, TP::TEnumTipoParceiro_Fisica),
      C("TipoParceiroFromInt -1", [] { return TEnum::TipoParceiroFromInt(-1); }, TP::TEnumTipoParceiro_Fisica),
      C("TipoParceiroFromInt 5", [] { return TEnum::TipoParceiroFromInt(5); }, TP::TEnumTipoParceiro_Filial),
      C("TipoParceiro ME", [] { return TEnum::TipoParceiro(TP::TEnumTipoParceiro_ME); }, "4 - M.E."),
      C("TipoParceiro outside", [] { return TEnum::TipoParceiro(Fora<TP>(6)); }, ""),
      C("TipoParceiroToInt outside", [] { return TEnum::TipoParceiroToInt(Fora<TP>(6)); }, -1),

      C("DetTipoParceiroFromStr e", [] { return TEnum::DetTipoParceiroFromStr("e"); }, DT::dtpNulo),
      C("DetTipoParceiroFromStr F", [] { return TEnum::DetTipoParceiroFromStr("F"); }, DT::dtpGovernoFed),
      C("SexoFromInt 3", [] { return TEnum::SexoFromInt(3); }, TEnumSexo::sxNaoConhecido),
      C("EstadoCivilFromInt 7", [] { return TEnum::EstadoCivilFromInt(7); }, TEnumEstadoCivil::ecIndefinido),
      C("EstadoCivil ecUniaoEstavel", [] { return TEnum::EstadoCivil(TEnumEstadoCivil::ecUniaoEstavel); }, "5 - União estável"),

      // Blocking: the codes start at 1; anything but 2 and 3 is not blocked.
      C("ParceiroDenegadoFromInt 1", [] { return TEnum::ParceiroDenegadoFromInt(1); }, PD::TEnumParceiroDenegado_Nao),
      C("ParceiroDenegadoFromInt 0", [] { return TEnum::ParceiroDenegadoFromInt(0); }, PD::TEnumParceiroDenegado_Nao),
      C("ParceiroDenegadoFromInt 3", [] { return TEnum::ParceiroDenegadoFromInt(3); }, PD::TEnumParceiroDenegado_PermiteVendas),
      C("ParceiroDenegadoToInt Nao", [] { return TEnum::ParceiroDenegadoToInt(PD::TEnumParceiroDenegado_Nao); }, 1),

      // Roles: every partner is a customer, so anything unknown is one.
      C("RelacaoParceiroFromStr Z", [] { return TEnum::RelacaoParceiroFromStr("Z"); }, RP::rpCliente),
      C("RelacaoParceiroFromStr x", [] { return TEnum::RelacaoParceiroFromStr("x"); }, RP::rpCliente),
      C("RelacaoParceiroFromStr empty", [] { return TEnum::RelacaoParceiroFromStr(""); }, RP::rpCliente),
      C("RelacaoParceiroFromStr A", [] { return TEnum::RelacaoParceiroFromStr("A"); }, RP::rpClienteTransportadora),
      C("RelacaoParceiroToStr rpTecExterno", [] { return TEnum::RelacaoParceiroToStr(RP::rpTecExterno); }, "X"),
      C("RelacaoParceiro outside", [] { return TEnum::RelacaoParceiro(Fora<RP>(12)); }, "0 - Todo parceiro é um Cliente"),
      C("RelacaoParceiroToStr outside", [] { return TEnum::RelacaoParceiroToStr(Fora<RP>(200)); }, "0"),

      // Products and items.
      C("TipoProdutoFromStr 3", [] { return TEnum::TipoProdutoFromStr("3"); }, TEnumTipoProduto::tfMaterial),
      C("TipoProduto001FromStr empty", [] { return TEnum::TipoProduto001FromStr(""); }, TEnumTipoProduto001::tp001Nulo),
      C("TipoProduto001FromStr s", [] { return TEnum::TipoProduto001FromStr("s"); }, TEnumTipoProduto001::tp001Nulo),
      C("TipoItem tiOutras (en dash)", [] { return TEnum::TipoItem(TI::tiOutras); }, "99 \u2013 Outras"),
      C("TipoItemFromStr 99", [] { return TEnum::TipoItemFromStr("99"); }, TI::tiOutras),
      C("TipoItemFromStr 0", [] { return TEnum::TipoItemFromStr("0"); }, Levanta{"Valor de enumerador \"0\" inválido para TEnumTipoItem."}),
      C("TipoItemFromStr trailing blank", [] { return TEnum::TipoItemFromStr("09 "); }, Levanta{"Valor de enumerador \"09 \" inválido para TEnumTipoItem."}),
      C("TipoItemFromStr empty", [] { return TEnum::TipoItemFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumTipoItem."}),
      C("TipoItemToStr outside", [] { return TEnum::TipoItemToStr(Fora<TI>(12)); }, ""),
      C("SitKitFromStr 9", [] { return TEnum::SitKitFromStr("9"); }, TEnumSitKit::skHeader),
      C("SitKitFromStr 3", [] { return TEnum::SitKitFromStr("3"); }, TEnumSitKit::skItemKit),
      C("VinculoItemFromStr N", [] { return TEnum::VinculoItemFromStr("N"); }, VI::viNao),
      C("VinculoItemFromStr empty", [] { return TEnum::VinculoItemFromStr(""); }, VI::viNao),
      C("VinculoItemFromStr a", [] { return TEnum::VinculoItemFromStr("a"); }, VI::viNao),
      C("VinculoItemFromStr C", [] { return TEnum::VinculoItemFromStr("C"); }, VI::viCompleto),
      C("PenAtuFromStr p", [] { return TEnum::PenAtuFromStr("p"); }, TEnumPenAtu::pnNulo),
      C("FormadorPrecoFromStr empty", [] { return TEnum::FormadorPrecoFromStr(""); }, TEnumFormadorPreco::fpNulo),
      C("FormadorPrecoFromStr 2", [] { return TEnum::FormadorPrecoFromStr("2"); }, TEnumFormadorPreco::fpPromocaoPorPlano),
      C("TipoValorProdutoFromStr X", [] { return TEnum::TipoValorProdutoFromStr("X"); }, TEnumTipoValorProduto::TEnumTipoValorProduto_Venda),
      C("VariacaoCustoTipoFromStr c", [] { return TEnum::VariacaoCustoTipoFromStr("c"); }, Levanta{"Valor de enumerador \"c\" inválido para TEnumVariacaoCustoTipo."}),
      C("RegraAbcXyzFromInt 0", [] { return TEnum::RegraAbcXyzFromInt(0); }, TEnumRegraAbcXyz::TEnumRegraAbcXyz_NaoUsa),
      C("RegraAbcXyzFromInt 1", [] { return TEnum::RegraAbcXyzFromInt(1); }, TEnumRegraAbcXyz::TEnumRegraAbcXyz_CustoxQuantidade),
      C("RegraAbcXyzFromInt 2", [] { return TEnum::RegraAbcXyzFromInt(2); }, TEnumRegraAbcXyz::TEnumRegraAbcXyz_NumeroVendas),
      C("RegraAbcXyzFromInt 3", [] { return TEnum::RegraAbcXyzFromInt(3); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumRegraAbcXyz."}),
      C("RegraAbcXyzFromInt -1", [] { return TEnum::RegraAbcXyzFromInt(-1); }, Levanta{"Valor de enumerador \"-1\" inválido para TEnumRegraAbcXyz."}),
      C("TipoMPBemFromStr empty", [] { return TEnum::TipoMPBemFromStr(""); }, MP::TEnumTipoMPBem_Vazio),
      C("TipoMPBemFromStr u", [] { return TEnum::TipoMPBemFromStr("u"); }, MP::TEnumTipoMPBem_Vazio),
      C("TipoMPBemFromStr U", [] { return TEnum::TipoMPBemFromStr("U"); }, MP::TEnumTipoMPBem_CPU),
      C("OrigemTipoFromInt 0", [] { return TEnum::OrigemTipoFromInt(0); }, Levanta{"Valor de enumerador \"0\" inválido para TEnumOrigemTipo."}),
      C("OrigemTipoFromInt 10", [] { return TEnum::OrigemTipoFromInt(10); }, Levanta{"Valor de enumerador \"10\" inválido para TEnumOrigemTipo."}),
      C("OrigemTipoToInt OS", [] { return TEnum::OrigemTipoToInt(OT::TEnumOrigemTipoOS); }, 1),
      C("OrigemTipo DAVLocal", [] { return TEnum::OrigemTipo(OT::TEnumOrigemTipoDAVLocal); }, "7 - DAV Local (Kelvor PoS)"),

      // Quotation states: their own reader names and the "não implementada" message.
      C("SituacaoCotacao empty", [] { return TEnum::SituacaoCotacao(""); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoCotacao."}),
      C("SituacaoCotacao F", [] { return TEnum::SituacaoCotacao("F"); }, SC::TEnumSituacaoCotacao_Finalizada),
      C("SituacaoCotacao f", [] { return TEnum::SituacaoCotacao("f"); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoCotacao."}),
      C("SituacaoCotacaoToStr outside", [] { return TEnum::SituacaoCotacaoToStr(Fora<SC>(4)); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoCotacao."}),
      C("SituacaoItemCotacao E", [] { return TEnum::SituacaoItemCotacao("E"); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoItemCotacao."}),
      C("SituacaoCotacaoFornecedor R", [] { return TEnum::SituacaoCotacaoFornecedor("R"); }, TEnumSituacaoCotacaoFornecedor::TEnumSituacaoCotacaoFornecedor_Recebida),
      C("SituacaoItemFornecedor E", [] { return TEnum::SituacaoItemFornecedor("E"); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoItemFornecedor."}),
      C("SituacaoItemFornecedorVencedor T", [] { return TEnum::SituacaoItemFornecedorVencedor("T"); }, TEnumSituacaoItemFornecedorVencedor::TEnumSituacaoItemFornecedorVencedor_True),
      C("SituacaoItemFornecedorVencedor t", [] { return TEnum::SituacaoItemFornecedorVencedor("t"); }, Levanta{"Opção de enumerador não implementada para TEnumSituacaoItemFornecedorVencedor."}),
      C("TipoExportacaoCotacaoFornecedor X", [] { return TEnum::TipoExportacaoCotacaoFornecedor("X"); }, Levanta{"Opção de enumerador não implementada para TEnumTipoExportacaoCotacaoFornecedor."}),
      C("TipoExportacaoCotacaoFornecedorToStr outside", [] { return TEnum::TipoExportacaoCotacaoFornecedorToStr(Fora<TEnumTipoExportacaoCotacaoFornecedor>(2)); }, Levanta{"Opção de enumerador não implementada para TEnumTipoExportacaoCotacaoFornecedor."}),

      // Purchase orders raise for any text that is no code.
      C("SituacaoPedidoDeCompraFromStr 0", [] { return TEnum::SituacaoPedidoDeCompraFromStr("0"); }, TEnumSituacaoPedidoDeCompra::TEnumSituacaoPedidoDeCompra_Reprovado),
      C("SituacaoPedidoDeCompraFromStr 1", [] { return TEnum::SituacaoPedidoDeCompraFromStr("1"); }, Levanta{"Valor de enumerador \"1\" inválido para TEnumSituacaoPedidoDeCompra."}),
      C("SituacaoPedidoDeCompraItemFromStr empty", [] { return TEnum::SituacaoPedidoDeCompraItemFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumSituacaoPedidoDeCompraItem."}),

      // IVO origin: the stem drops "Situacao"; an unknown text is the first value.
      C("OrigemIVOFromStr P", [] { return TEnum::OrigemIVOFromStr("P"); }, IV::TEnumSituacaoOrigemIVO_PedidoReposicao),
      C("OrigemIVOFromStr O", [] { return TEnum::OrigemIVOFromStr("O"); }, IV::TEnumSituacaoOrigemIVO_Orcamento),
      C("OrigemIVOFromStr V", [] { return TEnum::OrigemIVOFromStr("V"); }, IV::TEnumSituacaoOrigemIVO_Venda),
      C("OrigemIVOFromStr empty", [] { return TEnum::OrigemIVOFromStr(""); }, IV::TEnumSituacaoOrigemIVO_PedidoReposicao),
      C("OrigemIVOFromStr v", [] { return TEnum::OrigemIVOFromStr("v"); }, IV::TEnumSituacaoOrigemIVO_PedidoReposicao),
      C("OrigemIVO Orcamento", [] { return TEnum::OrigemIVO(IV::TEnumSituacaoOrigemIVO_Orcamento); }, "O - Orçamento"),

      // Import declarations.
      C("TipoDocumentoImportacaoFromStr 00", [] { return TEnum::TipoDocumentoImportacaoFromStr("00"); }, TEnumTipoDocumentoImportacao::tiDeclaracaoImportacaoNulo),
      C("TipoDIFromStr 0", [] { return TEnum::TipoDIFromStr("0"); }, DI::tpDeclaracaoImportacao),
      C("TipoDIFromStr 00", [] { return TEnum::TipoDIFromStr("00"); }, DI::tpDeclaracaoImportacao),
      C("TipoDIFromStr 1", [] { return TEnum::TipoDIFromStr("1"); }, DI::tpDeclaracaoImportacaoSimplificada),
      C("TipoDIFromStr 01", [] { return TEnum::TipoDIFromStr("01"); }, DI::tpDeclaracaoImportacaoSimplificada),
      C("TipoDIFromStr 2", [] { return TEnum::TipoDIFromStr("2"); }, Levanta{"Valor de enumerador \"2\" inválido para TEnumTipoDI."}),
      C("TipoDIFromStr empty", [] { return TEnum::TipoDIFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumTipoDI."}),
      C("TipoDIFromStr 001", [] { return TEnum::TipoDIFromStr("001"); }, Levanta{"Valor de enumerador \"001\" inválido para TEnumTipoDI."}),
      C("TipoDIToStr Simplificada", [] { return TEnum::TipoDIToStr(DI::tpDeclaracaoImportacaoSimplificada); }, "1"),
      C("SituacaoTransitoImportacaoFromStr 0", [] { return TEnum::SituacaoTransitoImportacaoFromStr("0"); }, TEnumSituacaoTransitoImportacao::tiTransitoImportacaoNulo),
      C("ViaTransporteDIFromInt 12", [] { return TEnum::ViaTransporteDIFromInt(12); }, TEnumViaTransporteDI::tiHandcarry),
      C("ViaTransporteDIFromInt 13", [] { return TEnum::ViaTransporteDIFromInt(13); }, Levanta{"Valor de enumerador \"13\" inválido para TEnumViaTransporteDI."}),
      C("IntermediacaoDIFromInt 4", [] { return TEnum::IntermediacaoDIFromInt(4); }, Levanta{"Valor de enumerador \"4\" inválido para TEnumIntermediacaoDI."}),
      C("IntermediacaoDIFromInt -1", [] { return TEnum::IntermediacaoDIFromInt(-1); }, Levanta{"Valor de enumerador \"-1\" inválido para TEnumIntermediacaoDI."}),
      C("CadastroDIFromStr C", [] { return TEnum::CadastroDIFromStr("C"); }, CD::caCompleto),
      C("CadastroDIFromStr c", [] { return TEnum::CadastroDIFromStr("c"); }, CD::caIncompleto),
      C("CadastroDIFromStr empty", [] { return TEnum::CadastroDIFromStr(""); }, CD::caIncompleto),
      // clang-format on
  };
}

// Runs every case from Casos() in one test.
TEST(EnumeradoresParceiro, EachTypesRulesAnswerAsTheirCasesExpect) {
  // EXPECT_EQ, not ASSERT, so one failing case does not stop the rest. Streaming the case name
  // makes the failure report say which call was wrong.
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

// The set of a partner's roles.

using RP = TEnumRelacaoParceiro;
using Papeis = TSetOfRelacaoParceiro;

// The set fits in 16 bits: 2 bytes. The checks below show that only the 12 low bits are roles.
static_assert(sizeof(Papeis) == 2);
// 17 is 1 + 16, bits 0 and 4: one bit for each of the two roles, so these two have ordinals 0 and
// 4.
static_assert(Papeis{RP::rpCliente, RP::rpFornecedor}.Bits() == 17);

// Each role maps to the single bit 1 << ordinal, and together they fill exactly the 12 low bits.
TEST(TSetOfRelacaoParceiro, EachRoleIsTheBitOfItsOrdinal) {
  // A default-constructed set is empty, as the checks below confirm; roles are added to it one at
  // a time in the loop.
  Papeis todos;
  // Runs from ordinal 0 up to rpTecExterno, the last role; 12 roles in all.
  for (int n = 0; n <= static_cast<int>(RP::rpTecExterno); ++n) {
    // The cast from an int is valid for every n in this loop, because n never passes
    // rpTecExterno's ordinal.
    const auto papel = static_cast<RP>(n);
    // For example, rpMarca has ordinal 6, so its set's bits are 1 << 6 = 64.
    EXPECT_EQ(Papeis{papel}.Bits(), 1u << n) << n;
    todos.Inclui(papel);
  }
  // 12 roles give 0x0FFF = 4095. No role sits in the four high bits.
  EXPECT_EQ(todos.Bits(), 0x0FFF);
  // Papeis{} holds no role.
  EXPECT_TRUE(Papeis{}.Vazio());
  // An empty set gives 0 bits.
  EXPECT_EQ(Papeis{}.Bits(), 0);
  // A role given twice is held once.
  EXPECT_EQ((Papeis{RP::rpMarca, RP::rpMarca}.Bits()), 1u << 6);
}

// DosBits keeps only the 12 role bits and drops bits 12 to 15.
TEST(TSetOfRelacaoParceiro, SixteenBitsAreReadWithoutTheFourHighest) {
  // DosBits reverses Bits: 17 gives back the set built in the static_assert above.
  EXPECT_EQ(Papeis::DosBits(17), (Papeis{RP::rpCliente, RP::rpFornecedor}));
  // All 16 bits set read back as all 12 roles, 0x0FFF; the top four are dropped.
  EXPECT_EQ(Papeis::DosBits(0xFFFF).Bits(), 0x0FFF);
  // Only the four dropped bits are set, so nothing remains.
  EXPECT_TRUE(Papeis::DosBits(0xF000).Vazio());
}

// Inclui, Exclui and Contem act on single roles; +, - and * combine whole sets.
TEST(TSetOfRelacaoParceiro, IncludesExcludesAndCombinesAsASet) {
  // Starts empty.
  Papeis p;
  // Inclui returns the set itself, so calls chain.
  p.Inclui(RP::rpFornecedor).Inclui(RP::rpTransportador);
  // Holds a role just included.
  EXPECT_TRUE(p.Contem(RP::rpFornecedor));
  // rpCliente was never included, so Contem gives false.
  EXPECT_FALSE(p.Contem(RP::rpCliente));
  // Excluding rpCliente, which the set does not hold, changes nothing, so chaining both calls is
  // allowed.
  p.Exclui(RP::rpFornecedor).Exclui(RP::rpCliente);
  // Only rpTransportador remains after the exclusion.
  EXPECT_EQ(p, Papeis{RP::rpTransportador});

  // A value outside the type is no role: it is never held and changes nothing.
  p.Inclui(Fora<RP>(12)).Inclui(Fora<RP>(200));
  // Including the outside values 12 and 200 leaves the set exactly as it was.
  EXPECT_EQ(p, Papeis{RP::rpTransportador});
  // Even a set with all 12 roles does not contain 12, the first value past rpTecExterno.
  EXPECT_FALSE(Papeis::DosBits(0xFFFF).Contem(Fora<RP>(12)));

  // a and b share only rpMarca, so each operator below gives a different result.
  const Papeis a{RP::rpCliente, RP::rpFornecedor, RP::rpMarca};
  // b adds rpTecExterno, which a lacks.
  const Papeis b{RP::rpMarca, RP::rpTecExterno};
  // + is union: every role held by a or by b.
  EXPECT_EQ(a + b, (Papeis{RP::rpCliente, RP::rpFornecedor, RP::rpMarca, RP::rpTecExterno}));
  // - is difference: the roles of a not in b, so rpMarca is dropped.
  EXPECT_EQ(a - b, (Papeis{RP::rpCliente, RP::rpFornecedor}));
  // * is intersection: only rpMarca is held by both.
  EXPECT_EQ(a * b, Papeis{RP::rpMarca});
}

// A set is written as one text code per role and rebuilt by reading those codes back.
TEST(TSetOfRelacaoParceiro, IsWrittenAndReadRoleByRoleThroughTheCodes) {
  // The initializer order (rpTecExterno, rpCliente, rpMarca) differs from ordinal order, so the
  // loop below shows that iteration does not follow insertion order.
  const Papeis p{RP::rpTecExterno, RP::rpCliente, RP::rpMarca};
  // Collects one text code per role, in iteration order.
  std::vector<std::string> codigos;
  // The range-for visits roles in ordinal order.
  for (RP papel : p) codigos.push_back(TEnum::RelacaoParceiroToStr(papel));
  // Ordinal order gives rpCliente's "0", then rpMarca's "M", then rpTecExterno's "X".
  EXPECT_EQ(codigos, (std::vector<std::string>{"0", "M", "X"}));

  // Starts empty and is filled only from the codes.
  Papeis lido;
  // Reading each code back with RelacaoParceiroFromStr rebuilds the roles one by one.
  for (const auto& c : codigos) lido.Inclui(TEnum::RelacaoParceiroFromStr(c));
  // The rebuilt set equals the original.
  EXPECT_EQ(lido, p);

  // Counts the passes over an empty set.
  int voltas = 0;
  // [[maybe_unused]] is needed because the loop only counts and never reads papel.
  for ([[maybe_unused]] RP papel : Papeis{}) ++voltas;
  // An empty set gives no passes at all.
  EXPECT_EQ(voltas, 0);
}

}  // namespace
}  // namespace marvex
