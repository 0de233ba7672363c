/*
 * Declares, as inline constexpr data, one Tipo table per enumeration of sales, quotations, credit,
 * delivery, tasks and campaigns. Each row pairs an enum value with two texts, an integer and, on
 * some rows, flags such as kCodigoNaoLido. Each table's .regras sets, per group (descricao,
 * codigo, inteiro, doCodigo), a Padrao value, a Levanta form or an array of TextoExtra pairs
 * declared just before the table. Most tables are followed by a MARVEX_CONFERE_TABELA call, and
 * the two text columns of TEnumTipoPedido by MARVEX_CONFERE_COLUNA. Two side arrays, the card
 * brand of each TEnumRecebimentoOrc and the item delivery kind of each TEnumTipoEntrega, mirror
 * the row order of the tables they follow, and constexpr functions check that order in
 * static_assert; a last list holds the words looked for in Skyhub payment names, and since nothing
 * changes at run time, a row edit must be carried into any side array that mirrors it.
 */
#pragma once
// The tables of the sales, quotation and campaign enumerations; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include <array>
#include <string_view>

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesVendasTabelas.h"
#include "model/enum/KWUEnumeradoresVendas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumTipoPedido, 4> kTipoPedido{
    .nome = "TEnumTipoPedido",
    .linhas = {{
        {TEnumTipoPedido::tpDAV, "O - DAV", "O", 0},
        {TEnumTipoPedido::tpDAVOS, "S - DAV-OS", "S", 0},
        {TEnumTipoPedido::tpPrevenda, "P - Pré-Venda", "P", 0},
        {TEnumTipoPedido::tpDAVNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoPedido::tpDAVNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoPedido);
// Holds one extra text per TEnumTipoPedido value, in the row order and count (4) of kTipoPedido;
// tpDAVNulo keeps an empty text here, just as both of its texts in kTipoPedido are empty.
inline constexpr Coluna<TEnumTipoPedido, 4> kTipoPedidoPAFECF{
    .linhas = {{
        {TEnumTipoPedido::tpDAV, "ORÇAMENTO"},
        {TEnumTipoPedido::tpDAVOS, "ORDEM DE SERVIÇO"},
        {TEnumTipoPedido::tpPrevenda, "PRÉ-VENDA"},
        {TEnumTipoPedido::tpDAVNulo, ""},
    }},
};
// Names both the type table and the column, so each Coluna of kTipoPedido gets its own call; the
// print column below is passed to the next one.
MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);
// The non-empty texts here are unaccented short forms of those in kTipoPedidoPAFECF, and each is
// exactly nine characters long: ORCAMENTO, ORD. SERV and PRE-VENDA. Rows follow the same order as
// the other column, with tpDAVNulo again empty.
inline constexpr Coluna<TEnumTipoPedido, 4> kTipoPedidoImpressaoPAFECF{
    .linhas = {{
        {TEnumTipoPedido::tpDAV, "ORCAMENTO"},
        {TEnumTipoPedido::tpDAVOS, "ORD. SERV"},
        {TEnumTipoPedido::tpPrevenda, "PRE-VENDA"},
        {TEnumTipoPedido::tpDAVNulo, ""},
    }},
};
MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoImpressaoPAFECF);

// The one-letter codes A, E, O and C match the letters kSituacaoItemOrc gives its EmAberto,
// Vendido, Concluido and Cancelado rows. Only codigo.foraDaFaixa is set here, to
// Levanta(Forma::NaoImplementada). There is no doCodigo rule, whereas kSituacaoItemOrc names
// soEmAberto in doCodigo.falha.
inline constexpr Tipo<TEnumSituacaoOrc, 4> kSituacaoOrc{
    .nome = "TEnumSituacaoOrc",
    .linhas = {{
        {TEnumSituacaoOrc::TEnumSituacaoOrc_EmAberto, "Em aberto", "A", 0},
        {TEnumSituacaoOrc::TEnumSituacaoOrc_Vendido, "Vendido", "E", 0},
        {TEnumSituacaoOrc::TEnumSituacaoOrc_Concluido, "Concluído", "O", 0},
        {TEnumSituacaoOrc::TEnumSituacaoOrc_Cancelado, "Cancelado", "C", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kSituacaoOrc);

// A single TextoExtra pair that links the empty text to TEnumAprovacaoOrcPeloCliente_Aprovado; it
// is handed to the table below through doCodigo.extras.
inline constexpr TextoExtra<TEnumAprovacaoOrcPeloCliente> kAprovacaoOrcPeloClienteVazio[] = {
    {"", TEnumAprovacaoOrcPeloCliente::TEnumAprovacaoOrcPeloCliente_Aprovado},
};
// Codes mix a letter and digits: A for EmAberto, 2 for Reprovado, 1 for Aprovado. With the extras
// pair, Aprovado is tied both to 1 in its row and to the empty text, so two texts lead to one
// value. A here is EmAberto, while in kSituacaoAprovacaoCredito the same letter belongs to
// Aprovado. descricao and codigo both set foraDaFaixa to Levanta(Forma::NaoImplementada).
inline constexpr Tipo<TEnumAprovacaoOrcPeloCliente, 3> kAprovacaoOrcPeloCliente{
    .nome = "TEnumAprovacaoOrcPeloCliente",
    .linhas = {{
        {TEnumAprovacaoOrcPeloCliente::TEnumAprovacaoOrcPeloCliente_EmAberto, "Em Aberto", "A", 0},
        {TEnumAprovacaoOrcPeloCliente::TEnumAprovacaoOrcPeloCliente_Reprovado, "Reprovado", "2", 0},
        {TEnumAprovacaoOrcPeloCliente::TEnumAprovacaoOrcPeloCliente_Aprovado, "Aprovado", "1", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.extras = kAprovacaoOrcPeloClienteVazio}},
};
MARVEX_CONFERE_TABELA(kAprovacaoOrcPeloCliente);

// Six rows with codes C, O, A, T, E and R. doCodigo.falha names soEmAberto, which keeps its own
// code A and carries no flag; in kSituacaoItem just below, by contrast, the falha row is the one
// flagged kCodigoNaoLido.
inline constexpr Tipo<TEnumSituacaoItemOrc, 6> kSituacaoItemOrc{
    .nome = "TEnumSituacaoItemOrc",
    .linhas = {{
        {TEnumSituacaoItemOrc::soCancelado, "C - Cancelado", "C", 0},
        {TEnumSituacaoItemOrc::soConcluido, "O - Concluído", "O", 0},
        {TEnumSituacaoItemOrc::soEmAberto, "A - Em aberto", "A", 0},
        {TEnumSituacaoItemOrc::soEmAndamento, "T - Em andamento", "T", 0},
        {TEnumSituacaoItemOrc::soVendido, "E - Faturado/Vendido", "E", 0},
        {TEnumSituacaoItemOrc::soReservado, "R - Reservado", "R", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoItemOrc::soEmAberto)}},
};
MARVEX_CONFERE_TABELA(kSituacaoItemOrc);

// Two rows, N and C. The value named by doCodigo.falha, tfCancelado, is also the row that carries
// kCodigoNaoLido; tfNormal has neither.
inline constexpr Tipo<TEnumSituacaoItem, 2> kSituacaoItem{
    .nome = "TEnumSituacaoItem",
    .linhas = {{
        {TEnumSituacaoItem::tfNormal, "Normal", "N", 0},
        {TEnumSituacaoItem::tfCancelado, "Cancelado", "C", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoItem::tfCancelado)}},
};
MARVEX_CONFERE_TABELA(kSituacaoItem);

// Three lettered rows (N, E, Q) followed by poNulo, whose texts are both empty and which
// doCodigo.falha names. This shape, real rows plus an empty Nulo row named as falha, recurs in
// several item tables that follow.
inline constexpr Tipo<TEnumPromocaoItemOrc, 4> kPromocaoItemOrc{
    .nome = "TEnumPromocaoItemOrc",
    .linhas = {{
        {TEnumPromocaoItemOrc::poNaoPromocional, "N - Não Promocional no Plano", "N", 0},
        {TEnumPromocaoItemOrc::poPromocional, "E - Promocional no Plano", "E", 0},
        {TEnumPromocaoItemOrc::poQualquer, "Q - Qualquer Plano", "Q", 0},
        {TEnumPromocaoItemOrc::poNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumPromocaoItemOrc::poNulo)}},
};
MARVEX_CONFERE_TABELA(kPromocaoItemOrc);

// Unlike the Nulo tables, the row named by doCodigo.falha here, moNenhuma, has a real code, F, and
// a full text, and it is the row flagged kCodigoNaoLido.
inline constexpr Tipo<TEnumMontagemItemOrc, 3> kMontagemItemOrc{
    .nome = "TEnumMontagemItemOrc",
    .linhas = {{
        {TEnumMontagemItemOrc::moInterna, "I - Montagem Interna", "I", 0},
        {TEnumMontagemItemOrc::moEntrega, "T - Montagem na Entrega", "T", 0},
        {TEnumMontagemItemOrc::moNenhuma, "F - Sem Montagem", "F", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumMontagemItemOrc::moNenhuma)}},
};
MARVEX_CONFERE_TABELA(kMontagemItemOrc);

// Two lettered rows, then ttNulo, empty in both texts and named by doCodigo.falha. Letters belong
// to one table only: T is Frete here, Tinta in kTipoDetalheItemOrc and Entrega in
// kMontagemItemOrc.
inline constexpr Tipo<TEnumTipoTecnicoItemOrc, 3> kTipoTecnicoItemOrc{
    .nome = "TEnumTipoTecnicoItemOrc",
    .linhas = {{
        {TEnumTipoTecnicoItemOrc::ttCompra, "F - Compra", "F", 0},
        {TEnumTipoTecnicoItemOrc::ttFrete, "T - Frete", "T", 0},
        {TEnumTipoTecnicoItemOrc::ttNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoTecnicoItemOrc::ttNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoTecnicoItemOrc);

// Same shape as kTipoTecnicoItemOrc: codes K and T, then tdNulo with empty texts as
// doCodigo.falha.
inline constexpr Tipo<TEnumTipoDetalheItemOrc, 3> kTipoDetalheItemOrc{
    .nome = "TEnumTipoDetalheItemOrc",
    .linhas = {{
        {TEnumTipoDetalheItemOrc::tdKit, "K - Kit", "K", 0},
        {TEnumTipoDetalheItemOrc::tdTinta, "T - Tinta", "T", 0},
        {TEnumTipoDetalheItemOrc::tdNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoDetalheItemOrc::tdNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoDetalheItemOrc);

// Same shape again: codes C and F, then tpNulo with empty texts as doCodigo.falha.
inline constexpr Tipo<TEnumTipoPagamentoItemOrc, 3> kTipoPagamentoItemOrc{
    .nome = "TEnumTipoPagamentoItemOrc",
    .linhas = {{
        {TEnumTipoPagamentoItemOrc::tpContrato, "C - Contrato", "C", 0},
        {TEnumTipoPagamentoItemOrc::tpFaturamento, "F - Faturamento", "F", 0},
        {TEnumTipoPagamentoItemOrc::tpNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoPagamentoItemOrc::tpNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoPagamentoItemOrc);

// Extra pairs for kOrcamentoTipoPagamento, one for each of the letters B, C and P; there is none
// for N, the letter of NaoDefinido.
inline constexpr TextoExtra<TEnumOrcamentoTipoPagamento> kOrcamentoTipoPagamentoLetras[] = {
    {"B", TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_Boleto},
    {"C", TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_ContaCorrente},
    {"P", TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_ParcelaEmAberto},
};
// In these rows the one-letter text comes first and the long name second, the reverse of most
// tables in this file, and all four rows carry kCodigoNaoLido. doCodigo gets both a falha,
// NaoDefinido, and the letter pairs above: B, C and P appear in a row and in an extras pair, while
// N appears only in its row.
inline constexpr Tipo<TEnumOrcamentoTipoPagamento, 4> kOrcamentoTipoPagamento{
    .nome = "TEnumOrcamentoTipoPagamento",
    .linhas = {{
        {TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_NaoDefinido, "N", "Não Definido", 0, kCodigoNaoLido},
        {TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_Boleto, "B", "Boleto", 0, kCodigoNaoLido},
        {TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_ContaCorrente, "C", "Conta Corrente", 0, kCodigoNaoLido},
        {TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_ParcelaEmAberto, "P", "Parcela Em Aberto", 0, kCodigoNaoLido},
    }},
    .regras =
        {.doCodigo = {.falha = Padrao(
                          TEnumOrcamentoTipoPagamento::TEnumOrcamentoTipoPagamento_NaoDefinido),
                      .extras = kOrcamentoTipoPagamentoLetras}},
};
MARVEX_CONFERE_TABELA(kOrcamentoTipoPagamento);

// Twenty-four rows. Three of them, NaoDefinido, Orcamento and ContaCorrente, have empty texts and
// carry kCodigoNaoLido; the other 21 have distinct one-character codes: 1 to 5, 9, and letters
// from A to Y. Rows run in code order, except that Orcamento sits between W and X and
// ContaCorrente comes last. kBandeiraDoRecebimentoOrc must keep this exact row order, so a row
// inserted here has to be inserted at the same place there.
inline constexpr Tipo<TEnumRecebimentoOrc, 24> kRecebimentoOrc{
    .nome = "TEnumRecebimentoOrc",
    .linhas = {{
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_NaoDefinido, "", "", 0, kCodigoNaoLido},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_BancoBrasil, "Banco Brasil", "1", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Bradesco, "Bradesco", "2", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Banrisul, "Banrisul", "3", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_HSBC, "HSBC", "4", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Itau, "Itau", "5", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagamentoDigital, "Pagamento Digital", "9", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Amex, "Amex", "A", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Boleto, "Boleto", "B", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagSeguroCartao, "PagSeguro Cartão", "C", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Dinners, "Dinners", "D", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Elo, "Elo", "E", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_HiperCard, "HiperCard", "H", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_MasterCard, "MasterCard", "M", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Outros, "Outros", "O", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagSeguroBoleto, "PagSeguro Boleto", "P", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagSeguro, "PagSeguro", "S", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Aura, "Aura", "U", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Visa, "Visa", "V", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_BoletoAPrazo, "Boleto a Prazo", "W", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Orcamento, "", "", 0, kCodigoNaoLido},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Wix, "Wix Pagamentos", "X", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PayPal, "PayPal", "Y", 0},
        {TEnumRecebimentoOrc::TEnumRecebimentoOrc_ContaCorrente, "", "", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumRecebimentoOrc::TEnumRecebimentoOrc_NaoDefinido)}},
};
// doCodigo.falha names NaoDefinido, the first row and one of the three with empty texts.
MARVEX_CONFERE_TABELA(kRecebimentoOrc);

// The card brand of each receiving means, in the order of its type: the card
// brands name their brand, every other means (banks, payment services) none.
struct BandeiraRecebimento {
  // Compared by BandeirasEmOrdem with the valor of the row at the same index in kRecebimentoOrc.
  TEnumRecebimentoOrc recebimento;
  // Holds bcVazio on each row that names no card brand.
  TEnumBandeiraCartao bandeira;
};
// Seven rows name a brand (Amex, Dinners, Elo, HiperCard, MasterCard, Aura and Visa), and the
// other 17 hold bcVazio. Row i must hold the value of row i of kRecebimentoOrc, as checked below.
inline constexpr std::array<BandeiraRecebimento, 24> kBandeiraDoRecebimentoOrc{{
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_NaoDefinido, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_BancoBrasil, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Bradesco, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Banrisul, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_HSBC, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Itau, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagamentoDigital, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Amex, TEnumBandeiraCartao::bcAmericanExpress},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Boleto, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagSeguroCartao, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Dinners, TEnumBandeiraCartao::bcDinersClub},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Elo, TEnumBandeiraCartao::bcElo},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_HiperCard, TEnumBandeiraCartao::bcHipercard},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_MasterCard, TEnumBandeiraCartao::bcMastercard},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Outros, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagSeguroBoleto, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagSeguro, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Aura, TEnumBandeiraCartao::bcAura},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Visa, TEnumBandeiraCartao::bcVisa},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_BoletoAPrazo, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Orcamento, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_Wix, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_PayPal, TEnumBandeiraCartao::bcVazio},
    {TEnumRecebimentoOrc::TEnumRecebimentoOrc_ContaCorrente, TEnumBandeiraCartao::bcVazio},
}};
// clang-format on
constexpr bool BandeirasEmOrdem() {
  // Walks both tables by index and returns false at the first row whose recebimento differs from
  // the valor of the same row in kRecebimentoOrc. Once all rows agree, it compares the two sizes.
  // Being constexpr, it runs during compilation inside the static_assert below.
  for (std::size_t i = 0; i < kBandeiraDoRecebimentoOrc.size(); ++i)
    if (kBandeiraDoRecebimentoOrc[i].recebimento != kRecebimentoOrc.linhas[i].valor) return false;
  // Catches a table grown on one side only: with kRecebimentoOrc at 25 rows and this array at 24,
  // the loop passes over the 24 shared rows, and this comparison, 24 against 25, then returns
  // false.
  return kBandeiraDoRecebimentoOrc.size() == kRecebimentoOrc.linhas.size();
}
// Receives the side array and, through ChavesDe with a pointer to the recebimento member, the keys
// of its rows.
MARVEX_CONFERE_LADO(kBandeiraDoRecebimentoOrc,
                    ChavesDe(kBandeiraDoRecebimentoOrc, &BandeiraRecebimento::recebimento));
// Stops the build when BandeirasEmOrdem returns false, with a message that names the order to
// restore.
static_assert(BandeirasEmOrdem(),
              "kBandeiraDoRecebimentoOrc: rows in the order of kRecebimentoOrc");
// clang-format off

inline constexpr TextoExtra<TEnumTipoLogDAV> kTipoLogDAVLetras[] = {
    {"I", TEnumTipoLogDAV::tlDAVInclusao},
    {"A", TEnumTipoLogDAV::tlDAVAlteracao},
    {"E", TEnumTipoLogDAV::tlDAVExclusao},
};
// As in kOrcamentoTipoPagamento, the letter comes first and the long text second, and all three
// rows carry kCodigoNaoLido. kTipoLogDAVLetras, declared just above, pairs each letter I, A and E
// with its value for doCodigo.extras. No doCodigo.falha is set here.
inline constexpr Tipo<TEnumTipoLogDAV, 3> kTipoLogDAV{
    .nome = "TEnumTipoLogDAV",
    .linhas = {{
        {TEnumTipoLogDAV::tlDAVInclusao, "I", "I - Inclusão", 0, kCodigoNaoLido},
        {TEnumTipoLogDAV::tlDAVAlteracao, "A", "A - Alteração", 0, kCodigoNaoLido},
        {TEnumTipoLogDAV::tlDAVExclusao, "E", "E - Exclusao", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.extras = kTipoLogDAVLetras}},
};
MARVEX_CONFERE_TABELA(kTipoLogDAV);

// Pairs the empty text with EmAprovacao; the pair goes to the table below through doCodigo.extras.
inline constexpr TextoExtra<TEnumSituacaoAprovacaoCredito> kSituacaoAprovacaoCreditoVazio[] = {
    {"", TEnumSituacaoAprovacaoCredito::TEnumAprovacaoCredito_EmAprovacao},
};
// Mirrors kAprovacaoOrcPeloCliente in shape: three rows, Levanta(Forma::NaoImplementada) as
// foraDaFaixa for descricao and codigo, and an extra empty-text pair, here pointing at
// EmAprovacao. The codes are letters, E, R and A, so A means Aprovado here but EmAberto in that
// table.
inline constexpr Tipo<TEnumSituacaoAprovacaoCredito, 3> kSituacaoAprovacaoCredito{
    .nome = "TEnumSituacaoAprovacaoCredito",
    .linhas = {{
        {TEnumSituacaoAprovacaoCredito::TEnumAprovacaoCredito_EmAprovacao, "Em Aprovação", "E", 0},
        {TEnumSituacaoAprovacaoCredito::TEnumAprovacaoCredito_Reprovado, "Reprovado", "R", 0},
        {TEnumSituacaoAprovacaoCredito::TEnumAprovacaoCredito_Aprovado, "Aprovado", "A", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.extras = kSituacaoAprovacaoCreditoVazio}},
};
MARVEX_CONFERE_TABELA(kSituacaoAprovacaoCredito);

// No regras are set. Codes mix letters and digits: A and R for the open and rejected rows, and 1
// and 2 for the two approved ones, each matching the first character of its description.
inline constexpr Tipo<TEnumSituacaoAnaliseCredito, 4> kSituacaoAnaliseCredito{
    .nome = "TEnumSituacaoAnaliseCredito",
    .linhas = {{
        {TEnumSituacaoAnaliseCredito::TEnumSituacaoAnaliseCreditoAberto, "A - Aberto", "A", 0},
        {TEnumSituacaoAnaliseCredito::TEnumSituacaoAnaliseCreditoAprovadoLimite, "1 - Aprovado dentro do limite", "1", 0},
        {TEnumSituacaoAnaliseCredito::TEnumSituacaoAnaliseCreditoAprovadoVenda, "2 - Aprovado somente para esta venda", "2", 0},
        {TEnumSituacaoAnaliseCredito::TEnumSituacaoAnaliseCreditoReprovado, "R - Reprovado", "R", 0},
    }},
};
MARVEX_CONFERE_TABELA(kSituacaoAnaliseCredito);

// Eight rows with codes A, C, D, F, O, E, N and P, listed in that order rather than by letter.
// doCodigo.falha names ssAberto, the first row, which keeps code A and has no flag.
inline constexpr Tipo<TEnumSituacaoSeparacao, 8> kSituacaoSeparacao{
    .nome = "TEnumSituacaoSeparacao",
    .linhas = {{
        {TEnumSituacaoSeparacao::ssAberto, "A - Aberto", "A", 0},
        {TEnumSituacaoSeparacao::ssCancelado, "C - Cancelado", "C", 0},
        {TEnumSituacaoSeparacao::ssDevolver, "D - Devolver", "D", 0},
        {TEnumSituacaoSeparacao::ssFalta, "F - Em Falta", "F", 0},
        {TEnumSituacaoSeparacao::ssEncomendado, "O - Encomendado", "O", 0},
        {TEnumSituacaoSeparacao::ssEntregue, "E - Entregue", "E", 0},
        {TEnumSituacaoSeparacao::ssNaoSeparar, "N - Não Separar", "N", 0},
        {TEnumSituacaoSeparacao::ssSeparado, "P - Separado", "P", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoSeparacao::ssAberto)}},
};
MARVEX_CONFERE_TABELA(kSituacaoSeparacao);

// Two lettered rows, A and P, then ssNulo with empty texts, named by doCodigo.falha.
inline constexpr Tipo<TEnumSituacaoSeparacaoOrc, 3> kSituacaoSeparacaoOrc{
    .nome = "TEnumSituacaoSeparacaoOrc",
    .linhas = {{
        {TEnumSituacaoSeparacaoOrc::ssoAberto, "A - Aberto", "A", 0},
        {TEnumSituacaoSeparacaoOrc::ssoProcessado, "P - Processado", "P", 0},
        {TEnumSituacaoSeparacaoOrc::ssNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoSeparacaoOrc::ssNulo)}},
};
MARVEX_CONFERE_TABELA(kSituacaoSeparacaoOrc);

// Codes are the digits 0 to 7, equal to each row's position, and each description opens with its
// digit; row 3, for example, is tfRetiraNoDeposito with code 3. doCodigo.falha names
// tfClienteLeva, the row with code 0.
inline constexpr Tipo<TEnumTipoEntrega, 8> kTipoEntrega{
    .nome = "TEnumTipoEntrega",
    .linhas = {{
        {TEnumTipoEntrega::tfClienteLeva, "0 - Cliente Leva", "0", 0},
        {TEnumTipoEntrega::tfDepositoEntrega, "1 - Depósito Entrega", "1", 0},
        {TEnumTipoEntrega::tfLojaEntrega, "2 - Loja Entrega", "2", 0},
        {TEnumTipoEntrega::tfRetiraNoDeposito, "3 - Retira no Depósito", "3", 0},
        {TEnumTipoEntrega::tfEmOutraLoja, "4 - Em Outra Loja", "4", 0},
        {TEnumTipoEntrega::tfEntregaFutura, "5 - Entrega Futura", "5", 0},
        {TEnumTipoEntrega::tfApenasOrcamento, "6 - Apenas Orçamento", "6", 0},
        {TEnumTipoEntrega::tfVendaSobEncomenda, "7 - Venda Sob Encomenda", "7", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoEntrega::tfClienteLeva)}},
};
MARVEX_CONFERE_TABELA(kTipoEntrega);

// Row for row, this table has the same texts and codes as kTipoEntrega, though the value names
// differ (teRetiraDeposito beside tfRetiraNoDeposito). kTipoEntregaItemOrcFromTipoEntrega below
// pairs the two tables by position, so both must keep the same order and count, 8.
inline constexpr Tipo<TEnumTipoEntregaItemOrc, 8> kTipoEntregaItemOrc{
    .nome = "TEnumTipoEntregaItemOrc",
    .linhas = {{
        {TEnumTipoEntregaItemOrc::teClienteLeva, "0 - Cliente Leva", "0", 0},
        {TEnumTipoEntregaItemOrc::teDepositoEntrega, "1 - Depósito Entrega", "1", 0},
        {TEnumTipoEntregaItemOrc::teLojaEntrega, "2 - Loja Entrega", "2", 0},
        {TEnumTipoEntregaItemOrc::teRetiraDeposito, "3 - Retira no Depósito", "3", 0},
        {TEnumTipoEntregaItemOrc::teEmOutraLoja, "4 - Em Outra Loja", "4", 0},
        {TEnumTipoEntregaItemOrc::teEntregaFutura, "5 - Entrega Futura", "5", 0},
        {TEnumTipoEntregaItemOrc::teApenasOrcamento, "6 - Apenas Orçamento", "6", 0},
        {TEnumTipoEntregaItemOrc::teVendaSobEncomenda, "7 - Venda Sob Encomenda", "7", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoEntregaItemOrc::teClienteLeva)}},
};
MARVEX_CONFERE_TABELA(kTipoEntregaItemOrc);

// Codes A, E and P, then efNulo with empty texts as doCodigo.falha.
inline constexpr Tipo<TEnumEntregaFutura, 4> kEntregaFutura{
    .nome = "TEnumEntregaFutura",
    .linhas = {{
        {TEnumEntregaFutura::efAberto, "A - Aberto", "A", 0},
        {TEnumEntregaFutura::efEncomenda, "E - Encomenda", "E", 0},
        {TEnumEntregaFutura::efprocessado, "P - Processado", "P", 0},
        {TEnumEntregaFutura::efNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumEntregaFutura::efNulo)}},
};
MARVEX_CONFERE_TABELA(kEntregaFutura);

// Codes M, T and N, then peNulo with empty texts as doCodigo.falha.
inline constexpr Tipo<TEnumPeriodoEntrega, 4> kPeriodoEntrega{
    .nome = "TEnumPeriodoEntrega",
    .linhas = {{
        {TEnumPeriodoEntrega::peManha, "M - Manhã", "M", 0},
        {TEnumPeriodoEntrega::peTarde, "T - Tarde", "T", 0},
        {TEnumPeriodoEntrega::peNoite, "N - Noite", "N", 0},
        {TEnumPeriodoEntrega::peNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumPeriodoEntrega::peNulo)}},
};
MARVEX_CONFERE_TABELA(kPeriodoEntrega);

// Four lettered rows with plain names, without the "X - " prefix, and no regras.
inline constexpr Tipo<TEnumSituacaoRomaneio, 4> kSituacaoRomaneio{
    .nome = "TEnumSituacaoRomaneio",
    .linhas = {{
        {TEnumSituacaoRomaneio::srAberto, "Aberto", "A", 0},
        {TEnumSituacaoRomaneio::srCancelado, "Cancelado", "C", 0},
        {TEnumSituacaoRomaneio::srEntregue, "Entregue", "E", 0},
        {TEnumSituacaoRomaneio::srFechado, "Fechado", "F", 0},
    }},
};
MARVEX_CONFERE_TABELA(kSituacaoRomaneio);

// Every description is empty, so only the codes S, C, N and R tell the rows apart; no regras are
// set.
inline constexpr Tipo<TEnumLancaEstoque, 4> kLancaEstoque{
    .nome = "TEnumLancaEstoque",
    .linhas = {{
        {TEnumLancaEstoque::leBaixa, "", "S", 0},
        {TEnumLancaEstoque::leConfirmaReserva, "", "C", 0},
        {TEnumLancaEstoque::leNao, "", "N", 0},
        {TEnumLancaEstoque::leReserva, "", "R", 0},
    }},
};
MARVEX_CONFERE_TABELA(kLancaEstoque);

// Codes are not all letters: A, a minus sign for tvDevolucao and a plus sign for tvVenda, then
// tvNulo with empty texts as doCodigo.falha. Each description still opens with its code and " - ",
// which gives the tvDevolucao row a description starting with "- - ".
inline constexpr Tipo<TEnumTipoVenda, 4> kTipoVenda{
    .nome = "TEnumTipoVenda",
    .linhas = {{
        {TEnumTipoVenda::tvAmbas, "A - Ambas", "A", 0},
        {TEnumTipoVenda::tvDevolucao, "- - Devolucação", "-", 0},
        {TEnumTipoVenda::tvVenda, "+ - Venda", "+", 0},
        {TEnumTipoVenda::tvNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoVenda::tvNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoVenda);

// Two codes, V and A. Varejo is both the row flagged kCodigoNaoLido and the value named by
// doCodigo.falha.
inline constexpr Tipo<TEnumTipoComercio, 2> kTipoComercio{
    .nome = "TEnumTipoComercio",
    .linhas = {{
        {TEnumTipoComercio::TEnumTipoComercio_Varejo, "V - Varejo", "V", 0, kCodigoNaoLido},
        {TEnumTipoComercio::TEnumTipoComercio_Atacado, "A - Atacado/Equiparado a Indústria", "A", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoComercio::TEnumTipoComercio_Varejo)}},
};
MARVEX_CONFERE_TABELA(kTipoComercio);

// Both texts are empty in all nine rows. The integer column alone sets the values apart, counting
// 0 to 8 in row order, so tfSobreMarkup is 7 and tfMarkupNoMomentoDaVenda is 8. No regras are set.
inline constexpr Tipo<TEnumComissaoSobre, 9> kComissaoSobre{
    .nome = "TEnumComissaoSobre",
    .linhas = {{
        {TEnumComissaoSobre::tfLiquidoAoVender, "", "", 0},
        {TEnumComissaoSobre::tfBrutoAoVender, "", "", 1},
        {TEnumComissaoSobre::tfAReceberNoVencimento, "", "", 2},
        {TEnumComissaoSobre::tfRecebidoNoRecebimento, "", "", 3},
        {TEnumComissaoSobre::tfAReceberNoRecebimento, "", "", 4},
        {TEnumComissaoSobre::tfRecebidoDataCompensacaoCheque, "", "", 5},
        {TEnumComissaoSobre::tfAReceberDataCompensacaoCheque, "", "", 6},
        {TEnumComissaoSobre::tfSobreMarkup, "", "", 7},
        {TEnumComissaoSobre::tfMarkupNoMomentoDaVenda, "", "", 8},
    }},
};
MARVEX_CONFERE_TABELA(kComissaoSobre);

// Codes C, I, V, X and O. tbBonusOutros, the last row, carries kCodigoNaoLido and is the value
// named by doCodigo.falha.
inline constexpr Tipo<TEnumTipoBonus, 5> kTipoBonus{
    .nome = "TEnumTipoBonus",
    .linhas = {{
        {TEnumTipoBonus::tbBonusCliente, "C - Bônus concedido como cliente", "C", 0},
        {TEnumTipoBonus::tbBonusIndicador, "I - Bônus concedido como indicador", "I", 0},
        {TEnumTipoBonus::tbBonusVendedor, "V - Bônus concedido como vendedor", "V", 0},
        {TEnumTipoBonus::tbBonusVendas, "X - Bônus referente à vendas", "X", 0},
        {TEnumTipoBonus::tbBonusOutros, "O - Outros", "O", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoBonus::tbBonusOutros)}},
};
MARVEX_CONFERE_TABELA(kTipoBonus);

// Codes are empty in all three rows, and the integers are 0, 0 and 1, so Nenhum and SelfColor
// share 0. Nenhum, with empty texts, is the row flagged kInteiroNaoLido, kInteiroLevanta and
// kDescricaoLevanta, which leaves SelfColor as the one unflagged row with integer 0. The descricao
// and inteiro rules set celula to Forma::NaoImplementada.
inline constexpr Tipo<TEnumTintometrico, 3> kTintometrico{
    .nome = "TEnumTintometrico",
    .linhas = {{
        {TEnumTintometrico::TEnumTintometrico_Nenhum, "", "", 0, kInteiroNaoLido | kInteiroLevanta | kDescricaoLevanta},
        {TEnumTintometrico::TEnumTintometrico_SelfColor, "SelfColor", "", 0},
        {TEnumTintometrico::TEnumTintometrico_ShotColor, "ShotColor", "", 1},
    }},
    .regras = {.descricao = {.celula = {Forma::NaoImplementada}},
               .inteiro = {.celula = {Forma::NaoImplementada}}},
};
MARVEX_CONFERE_TABELA(kTintometrico);

// Codes are empty. The integers run from 1 to 5, with none at 0, and each equals the digit that
// opens its description, as 4 for the Conta Corrente print row. No regras are set.
inline constexpr Tipo<TEnumFormulaUso, 5> kFormulaUso{
    .nome = "TEnumFormulaUso",
    .linhas = {{
        {TEnumFormulaUso::TEnumFormulaUsoDiversas, "1 - Diversas", "", 1},
        {TEnumFormulaUso::TEnumFormulaUsoServicoAdicionalImpressao, "2 - Impressão de Serviço Adicional", "", 2},
        {TEnumFormulaUso::TEnumFormulaUsoServicoAdicionalNumero, "3 - Numeração de Serviço Adicional", "", 3},
        {TEnumFormulaUso::TEnumFormulaUsoContaCorrenteImpressao, "4 - Impressão de Conta Corrente", "", 4},
        {TEnumFormulaUso::TEnumFormulaUsoServicoAdicionalCancelamento, "5 - Cancelamento de Serviço Adicional", "", 5},
    }},
};
MARVEX_CONFERE_TABELA(kFormulaUso);

// Codes A, C, D and F. doCodigo.falha names saAberto, the first row, which keeps code A.
inline constexpr Tipo<TEnumSituacaoServicoAdicional, 4> kSituacaoServicoAdicional{
    .nome = "TEnumSituacaoServicoAdicional",
    .linhas = {{
        {TEnumSituacaoServicoAdicional::saAberto, "A - Aberto", "A", 0},
        {TEnumSituacaoServicoAdicional::saCancelado, "C - Cancelado", "C", 0},
        {TEnumSituacaoServicoAdicional::saDevolvido, "D - Devolvido", "D", 0},
        {TEnumSituacaoServicoAdicional::saVendido, "F - Vendido", "F", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoServicoAdicional::saAberto)}},
};
MARVEX_CONFERE_TABELA(kSituacaoServicoAdicional);

// Six lettered rows, then spNaoDefinida with empty texts, flagged kCodigoNaoLido. descricao and
// codigo set foraDaFaixa to Levanta(Forma::NaoImplementada); unlike the Nulo tables, no
// doCodigo.falha names the empty row.
inline constexpr Tipo<TEnumSolucaoPendencia, 7> kSolucaoPendencia{
    .nome = "TEnumSolucaoPendencia",
    .linhas = {{
        {TEnumSolucaoPendencia::spCancelamentoTransacao, "C - Cancelamento da Transação", "C", 0},
        {TEnumSolucaoPendencia::spFechamentoCaixa, "F - Fechamento de caixa", "F", 0},
        {TEnumSolucaoPendencia::spRecebimentoPendencia, "R - Recebimento de pendência", "R", 0},
        {TEnumSolucaoPendencia::spEstornoRecebimento, "E - Estorno de recebimento", "E", 0},
        {TEnumSolucaoPendencia::spDesfazResolucao, "D - Desfaz resolução", "D", 0},
        {TEnumSolucaoPendencia::spDesfazEstorno, "X - Desfaz Estorno", "X", 0},
        {TEnumSolucaoPendencia::spNaoDefinida, "", "", 0, kCodigoNaoLido},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kSolucaoPendencia);

// Codes D, A, C, S, F and R: A belongs to AFaturar, and ADefinir takes D. descricao and codigo set
// foraDaFaixa to Levanta(Forma::NaoImplementada), with no doCodigo rule.
inline constexpr Tipo<TEnumCobrancaDeTarefa, 6> kCobrancaDeTarefa{
    .nome = "TEnumCobrancaDeTarefa",
    .linhas = {{
        {TEnumCobrancaDeTarefa::TEnumCobrancaDeTarefa_ADefinir, "A Definir", "D", 0},
        {TEnumCobrancaDeTarefa::TEnumCobrancaDeTarefa_AFaturar, "A Faturar", "A", 0},
        {TEnumCobrancaDeTarefa::TEnumCobrancaDeTarefa_Contrato, "Contrato", "C", 0},
        {TEnumCobrancaDeTarefa::TEnumCobrancaDeTarefa_Cortesia, "Cortesia", "S", 0},
        {TEnumCobrancaDeTarefa::TEnumCobrancaDeTarefa_Faturado, "Faturado", "F", 0},
        {TEnumCobrancaDeTarefa::TEnumCobrancaDeTarefa_Revenda, "Revenda", "R", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kCobrancaDeTarefa);

// Codes A, S and W, with the same regras as kCobrancaDeTarefa.
inline constexpr Tipo<TEnumClassificacaoDeTipoDeTarefa, 3> kClassificacaoDeTipoDeTarefa{
    .nome = "TEnumClassificacaoDeTipoDeTarefa",
    .linhas = {{
        {TEnumClassificacaoDeTipoDeTarefa::TEnumClassificacaoDeTipoDeTarefa_Ambos, "Ambos", "A", 0},
        {TEnumClassificacaoDeTipoDeTarefa::TEnumClassificacaoDeTipoDeTarefa_Suporte, "Suporte", "S", 0},
        {TEnumClassificacaoDeTipoDeTarefa::TEnumClassificacaoDeTipoDeTarefa_Workflow, "WorkFlow", "W", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kClassificacaoDeTipoDeTarefa);

inline constexpr Tipo<TEnumCanalDeAplicacaoCampanha, 3> kCanalDeAplicacaoCampanha{
    .nome = "TEnumCanalDeAplicacaoCampanha",
    .linhas = {{
        {TEnumCanalDeAplicacaoCampanha::TEnumCanalDeAplicacaoCampanha_Todos, "T - Todos", "T", 0, kCodigoNaoLido},
        {TEnumCanalDeAplicacaoCampanha::TEnumCanalDeAplicacaoCampanha_Loja, "L - Loja", "L", 0},
        {TEnumCanalDeAplicacaoCampanha::TEnumCanalDeAplicacaoCampanha_Omnichannel, "O - Omnichannel", "O", 0},
    }},
    .regras =
        {.doCodigo = {.falha = Padrao(
                          TEnumCanalDeAplicacaoCampanha::TEnumCanalDeAplicacaoCampanha_Todos)}},
};
MARVEX_CONFERE_TABELA(kCanalDeAplicacaoCampanha);

// Here the flagged row and the falha value is the second row, AplicaMelhorPreco with code A, not
// the first.
inline constexpr Tipo<TEnumRegraAcordoComercialCampanha, 2> kRegraAcordoComercialCampanha{
    .nome = "TEnumRegraAcordoComercialCampanha",
    .linhas = {{
        {TEnumRegraAcordoComercialCampanha::TEnumRegraAcordoComercialCampanha_MantemAcordo, "M - Mantém Acordo", "M", 0},
        {TEnumRegraAcordoComercialCampanha::TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco, "A - Aplica melhor preço para consumidor", "A", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha =
                                Padrao(TEnumRegraAcordoComercialCampanha::
                                           TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco)}},
};
MARVEX_CONFERE_TABELA(kRegraAcordoComercialCampanha);

// Livre, code L, is both flagged and named by doCodigo.falha; P is the other code.
inline constexpr Tipo<TEnumTipoAplicacaoCampanha, 2> kTipoAplicacaoCampanha{
    .nome = "TEnumTipoAplicacaoCampanha",
    .linhas = {{
        {TEnumTipoAplicacaoCampanha::TEnumTipoAplicacaoCampanha_Livre, "L - Lives", "L", 0, kCodigoNaoLido},
        {TEnumTipoAplicacaoCampanha::TEnumTipoAplicacaoCampanha_PorCupom, "P - Por Cupom", "P", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumTipoAplicacaoCampanha::TEnumTipoAplicacaoCampanha_Livre)}},
};
MARVEX_CONFERE_TABELA(kTipoAplicacaoCampanha);

// OpAtual, code O, is the flagged row and the falha value; F is the other code.
inline constexpr Tipo<TEnumTipoDeGatilhoCampanha, 2> kTipoDeGatilhoCampanha{
    .nome = "TEnumTipoDeGatilhoCampanha",
    .linhas = {{
        {TEnumTipoDeGatilhoCampanha::TEnumTipoDeGatilhoCampanha_OpAtual, "O - Para operação atual", "O", 0, kCodigoNaoLido},
        {TEnumTipoDeGatilhoCampanha::TEnumTipoDeGatilhoCampanha_OpFutura, "F - Cupom para uso futuro", "F", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumTipoDeGatilhoCampanha::TEnumTipoDeGatilhoCampanha_OpAtual)}},
};
MARVEX_CONFERE_TABELA(kTipoDeGatilhoCampanha);

// ApenasUm, code U, is the flagged row and the doCodigo.falha value; T is the other code.
inline constexpr Tipo<TEnumTipoObrigatoriedadeGatilhoCampanha, 2>
    kTipoObrigatoriedadeGatilhoCampanha{
        .nome = "TEnumTipoObrigatoriedadeGatilhoCampanha",
        .linhas = {{
            {TEnumTipoObrigatoriedadeGatilhoCampanha:: TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm, "U - Apenas uma das regras aplicadas sobre os produtos", "U", 0, kCodigoNaoLido},
            {TEnumTipoObrigatoriedadeGatilhoCampanha::TEnumTipoObrigatoriedadeGatilhoCampanha_Todas, "T - Todas as regras aplicadas sobre os produtos", "T", 0},
        }},
        .regras = {.doCodigo = {.falha =
                                    Padrao(TEnumTipoObrigatoriedadeGatilhoCampanha::
                                               TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm)}},
    };

// Three codes, F, P and V. PrecoFixo, the first row, is both the flagged row and the falha value.
inline constexpr Tipo<TEnumTipoDescontoAplicadoCampanha, 3> kTipoDescontoAplicadoCampanha{
    .nome = "TEnumTipoDescontoAplicadoCampanha",
    .linhas = {{
        {TEnumTipoDescontoAplicadoCampanha::TEnumTipoDescontoAplicadoCampanha_PrecoFixo, "F - Preço Fixo por Produto", "F", 0, kCodigoNaoLido},
        {TEnumTipoDescontoAplicadoCampanha::TEnumTipoDescontoAplicadoCampanha_Percentual, "P - Percentual", "P", 0},
        {TEnumTipoDescontoAplicadoCampanha::TEnumTipoDescontoAplicadoCampanha_Valor, "V - Valor", "V", 0},
    }},
    .regras =
        {.doCodigo =
             {.falha = Padrao(
                  TEnumTipoDescontoAplicadoCampanha::TEnumTipoDescontoAplicadoCampanha_PrecoFixo)}},
};
MARVEX_CONFERE_TABELA(kTipoDescontoAplicadoCampanha);

// QRCode, the second row with code Q, carries kCodigoNaoLido and is the falha value; B is the
// other code.
inline constexpr Tipo<TEnumTipoCodigoImpressoCupomDeDesconto, 2> kTipoCodigoImpressoCupomDeDesconto{
    .nome = "TEnumTipoCodigoImpressoCupomDeDesconto",
    .linhas = {{
        {TEnumTipoCodigoImpressoCupomDeDesconto::TEnumTipoCodigoImpressoCupomDeDesconto_Barras, "B - Barras", "B", 0},
        {TEnumTipoCodigoImpressoCupomDeDesconto::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode, "Q - QR-Code", "Q", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoCodigoImpressoCupomDeDesconto::
                                                TEnumTipoCodigoImpressoCupomDeDesconto_QRCode)}},
};
MARVEX_CONFERE_TABELA(kTipoCodigoImpressoCupomDeDesconto);

// Codes have two letters. The first follows the operation in the description (C for cancelamento,
// A for confirmação, D for devolução, R for reserva). The second marks in progress with A and done
// with R, so rfDevolucaoRealizado is DR. Only codigo.foraDaFaixa is set, to
// Levanta(Forma::NaoImplementada).
inline constexpr Tipo<TEnumStatusReservaFidelidade, 8> kStatusReservaFidelidade{
    .nome = "TEnumStatusReservaFidelidade",
    .linhas = {{
        {TEnumStatusReservaFidelidade::rfCancelamentoEmAndamento, "Cancelamento da Reserva em andamento.", "CA", 0},
        {TEnumStatusReservaFidelidade::rfCancelamentoRealizado, "Reserva cancelada com sucesso!", "CR", 0},
        {TEnumStatusReservaFidelidade::rfConfirmacaoEmAndamento, "Confirmação da Reserva em andamento.", "AA", 0},
        {TEnumStatusReservaFidelidade::rfConfirmacaoRealizado, "Reserva confirmada com sucesso!", "AR", 0},
        {TEnumStatusReservaFidelidade::rfDevolucaoEmAndamento, "Devolução da venda em andamento.", "DA", 0},
        {TEnumStatusReservaFidelidade::rfDevolucaoRealizado, "Devolução da venda confirmada com sucesso!", "DR", 0},
        {TEnumStatusReservaFidelidade::rfReservaEmAndamento, "Reserva de saldo em andamento.", "RA", 0},
        {TEnumStatusReservaFidelidade::rfReservaRealizada, "Reserva de saldo realizada com sucesso.", "RR", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kStatusReservaFidelidade);

// The delivery kind of a quotation item for each delivery kind of a sale.
struct ParEntrega {
  // The key that ChavesDe reads for MARVEX_CONFERE_LADO below.
  TEnumTipoEntrega entrega;
  TEnumTipoEntregaItemOrc item;
};
// Eight rows. Each pairs the values of kTipoEntrega and kTipoEntregaItemOrc that sit at the same
// row and carry the same code, from 0 for ClienteLeva to 7 for VendaSobEncomenda.
inline constexpr std::array<ParEntrega, 8> kTipoEntregaItemOrcFromTipoEntrega{{
    {TEnumTipoEntrega::tfClienteLeva, TEnumTipoEntregaItemOrc::teClienteLeva},
    {TEnumTipoEntrega::tfDepositoEntrega, TEnumTipoEntregaItemOrc::teDepositoEntrega},
    {TEnumTipoEntrega::tfLojaEntrega, TEnumTipoEntregaItemOrc::teLojaEntrega},
    {TEnumTipoEntrega::tfRetiraNoDeposito, TEnumTipoEntregaItemOrc::teRetiraDeposito},
    {TEnumTipoEntrega::tfEmOutraLoja, TEnumTipoEntregaItemOrc::teEmOutraLoja},
    {TEnumTipoEntrega::tfEntregaFutura, TEnumTipoEntregaItemOrc::teEntregaFutura},
    {TEnumTipoEntrega::tfApenasOrcamento, TEnumTipoEntregaItemOrc::teApenasOrcamento},
    {TEnumTipoEntrega::tfVendaSobEncomenda, TEnumTipoEntregaItemOrc::teVendaSobEncomenda},
}};
// clang-format on
constexpr bool MesmosOrdinais() {
  // Requires row i to hold ordinal i on both sides, read through Ord, and returns false at the
  // first row that breaks this. It then compares this array's size with the row counts of both
  // type tables. When it passes, the pairs line up the two enumerations position for position, as
  // the static_assert below demands.
  for (std::size_t i = 0; i < kTipoEntregaItemOrcFromTipoEntrega.size(); ++i) {
    const auto& p = kTipoEntregaItemOrcFromTipoEntrega[i];
    // Row 3, for example, must hold tfRetiraNoDeposito and teRetiraDeposito, both with Ord 3.
    // Moving a row or reordering an enum value changes one of the two ordinals, and the check
    // fails here.
    if (Ord(p.entrega) != i || Ord(p.item) != i) return false;
  }
  // All three sizes are 8. A delivery kind added to one type table without the others makes this
  // comparison false.
  return kTipoEntregaItemOrcFromTipoEntrega.size() == kTipoEntrega.linhas.size() &&
         kTipoEntregaItemOrcFromTipoEntrega.size() == kTipoEntregaItemOrc.linhas.size();
}
// The keys for this check are the entrega members, read by ChavesDe through the member pointer.
MARVEX_CONFERE_LADO(kTipoEntregaItemOrcFromTipoEntrega,
                    ChavesDe(kTipoEntregaItemOrcFromTipoEntrega, &ParEntrega::entrega));
static_assert(MesmosOrdinais(),
              "kTipoEntregaItemOrcFromTipoEntrega: rows in the order of both types");
// clang-format off

// The words of a payment name received through the Skyhub integration, in the
// order in which they are looked for; the first one found decides.
struct PalavraSkyhub {
  // Written in upper case, like each entry of kPalavrasSkyhub.
  std::string_view palavra;
  TEnumRecebimentoOrc valor;
};
// Because the first word found decides, the order settles names that hold two listed words.
// "PAGSEGURO BOLETO" holds BOLETO, which is listed before PAGSEGURO, and so gives
// TEnumRecebimentoOrc_Boleto. PAGSEGURO itself maps to PagSeguroCartao.
inline constexpr PalavraSkyhub kPalavrasSkyhub[] = {
    {"BRASIL", TEnumRecebimentoOrc::TEnumRecebimentoOrc_BancoBrasil},
    {"BRADESCO", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Bradesco},
    {"BANRISUL", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Banrisul},
    {"HSBC", TEnumRecebimentoOrc::TEnumRecebimentoOrc_HSBC},
    {"ITAU", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Itau},
    {"PAGAMENTO DIGITAL", TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagamentoDigital},
    {"AMEX", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Amex},
    {"BOLETO", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Boleto},
    {"PAGSEGURO", TEnumRecebimentoOrc::TEnumRecebimentoOrc_PagSeguroCartao},
    {"DINNERS", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Dinners},
    {"ELO", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Elo},
    {"HIPERCARD", TEnumRecebimentoOrc::TEnumRecebimentoOrc_HiperCard},
    {"MASTERCARD", TEnumRecebimentoOrc::TEnumRecebimentoOrc_MasterCard},
    {"OUTROS", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Outros},
    {"AURA", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Aura},
    {"VISA", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Visa},
    {"WIZ", TEnumRecebimentoOrc::TEnumRecebimentoOrc_Wix},
    {"PAYPAL", TEnumRecebimentoOrc::TEnumRecebimentoOrc_PayPal},
};
// Pins the list at 18 words, so an entry added or removed fails the build until this count is
// changed with it. Six TEnumRecebimentoOrc values appear in no entry: NaoDefinido,
// PagSeguroBoleto, PagSeguro, BoletoAPrazo, Orcamento and ContaCorrente.
static_assert(std::size(kPalavrasSkyhub) == 18);

// clang-format on

}  // namespace marvex::enumeracao
