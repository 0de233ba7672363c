#pragma once
// The tables of the payment, TEF and cash enumerations; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include <array>

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesPagamentoTabelas.h"
#include "model/enum/KWUEnumeradoresPagamento.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumTipoPagamento, 16> kTipoPagamento{
    .nome = "TEnumTipoPagamento",
    .linhas = {{
        {TEnumTipoPagamento::tfDinheiro, "", "01", 0},
        {TEnumTipoPagamento::tfCheque, "", "02", 0},
        {TEnumTipoPagamento::tfCartaoCredito, "", "03", 0},
        {TEnumTipoPagamento::tfCartaoDebito, "", "04", 0},
        {TEnumTipoPagamento::tfCreditoLoja, "", "05", 0},
        {TEnumTipoPagamento::tfValeAlimentacao, "", "10", 0},
        {TEnumTipoPagamento::tfValeRefeicao, "", "11", 0},
        {TEnumTipoPagamento::tfValepresente, "", "12", 0},
        {TEnumTipoPagamento::tfValeCombustivel, "", "13", 0},
        {TEnumTipoPagamento::tfBoletoBancario, "", "15", 0},
        {TEnumTipoPagamento::tfDepositoBancario, "", "16", 0},
        {TEnumTipoPagamento::tfPagamentoInstantaneo, "", "17", 0},
        {TEnumTipoPagamento::tfTransfBancario, "", "18", 0},
        {TEnumTipoPagamento::tfProgramaFidelidade, "", "19", 0},
        {TEnumTipoPagamento::tfSemPagamento, "", "90", 0},
        {TEnumTipoPagamento::tfOutros, "", "99", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoPagamento::tfOutros)}},
};
MARVEX_CONFERE_TABELA(kTipoPagamento);

inline constexpr Tipo<TEnumTipoMeio, 22> kTipoMeio{
    .nome = "TEnumTipoMeio",
    .linhas = {{
        {TEnumTipoMeio::tmQualquer, "Q - Qualquer", "Q", 0},
        {TEnumTipoMeio::tmCheque, "H - Cheque", "H", 0},
        {TEnumTipoMeio::tmOutros, "O - Outros", "O", 0},
        {TEnumTipoMeio::tmBoleto, "B - Boleto", "B", 0},
        {TEnumTipoMeio::tmCarteiraCarne, "N - Carteira/Carnê", "N", 0},
        {TEnumTipoMeio::tmTEFs, "T - TEFs", "T", 0},
        {TEnumTipoMeio::tmCartaoDebito, "D - Cartão Débito", "D", 0},
        {TEnumTipoMeio::tmCartaoCredito, "C - Cartão Crédito", "C", 0},
        {TEnumTipoMeio::tmPosDebito, "1 - Débito via POS", "1", 0},
        {TEnumTipoMeio::tmPosCredito, "2 - Crédito via POS", "2", 0},
        {TEnumTipoMeio::tmMoedaCorrente, "R - Moeda Corrente", "R", 0},
        {TEnumTipoMeio::tmMoedaEstrangeira, "E - Moeda Estrangeira", "E", 0},
        {TEnumTipoMeio::tmContaCorrente, "F - Conta Corrente", "F", 0},
        {TEnumTipoMeio::tmValeCompra, "V - Vale Compra", "V", 0},
        {TEnumTipoMeio::tmPendencia, "P - Pendência", "9", 0},
        {TEnumTipoMeio::tmFidelidade, "I - Fidelidade", "I", 0},
        {TEnumTipoMeio::tmValePresenteViaTEF, "R - Vale Presente via TEF", "P", 0},
        {TEnumTipoMeio::tmValePresenteNativo, "S - Vale Presente Nativo", "S", 0},
        {TEnumTipoMeio::tmDepositoBancario, "3 - Depósito Bancário", "3", 0},
        {TEnumTipoMeio::tmPagamentoInstantaneo, "4 - Pagamento Instantâneo (PIX)", "4", 0},
        {TEnumTipoMeio::tmTransfBancario, "5 - Transferência bancária, Carteira Digital", "5", 0},
        {TEnumTipoMeio::tmProgramaFidelidade, "6 - Programa de fidelidade, Cashback, Crédito Virtual", "6", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kTipoMeio);

// The payment form of each payment means, in the order of the means.
struct MeioParaPagamento {
  TEnumTipoMeio valor;
  TEnumTipoPagamento pagamento;
};
inline constexpr std::array<MeioParaPagamento, 22> kTipoPagamentoDoTipoMeio{{
    {TEnumTipoMeio::tmQualquer, TEnumTipoPagamento::tfOutros},
    {TEnumTipoMeio::tmCheque, TEnumTipoPagamento::tfCheque},
    {TEnumTipoMeio::tmOutros, TEnumTipoPagamento::tfOutros},
    {TEnumTipoMeio::tmBoleto, TEnumTipoPagamento::tfBoletoBancario},
    {TEnumTipoMeio::tmCarteiraCarne, TEnumTipoPagamento::tfCreditoLoja},
    {TEnumTipoMeio::tmTEFs, TEnumTipoPagamento::tfCartaoCredito},
    {TEnumTipoMeio::tmCartaoDebito, TEnumTipoPagamento::tfCartaoDebito},
    {TEnumTipoMeio::tmCartaoCredito, TEnumTipoPagamento::tfCartaoCredito},
    {TEnumTipoMeio::tmPosDebito, TEnumTipoPagamento::tfCartaoDebito},
    {TEnumTipoMeio::tmPosCredito, TEnumTipoPagamento::tfCartaoCredito},
    {TEnumTipoMeio::tmMoedaCorrente, TEnumTipoPagamento::tfDinheiro},
    {TEnumTipoMeio::tmMoedaEstrangeira, TEnumTipoPagamento::tfDinheiro},
    {TEnumTipoMeio::tmContaCorrente, TEnumTipoPagamento::tfCreditoLoja},
    {TEnumTipoMeio::tmValeCompra, TEnumTipoPagamento::tfValepresente},
    {TEnumTipoMeio::tmPendencia, TEnumTipoPagamento::tfOutros},
    {TEnumTipoMeio::tmFidelidade, TEnumTipoPagamento::tfOutros},
    {TEnumTipoMeio::tmValePresenteViaTEF, TEnumTipoPagamento::tfOutros},
    {TEnumTipoMeio::tmValePresenteNativo, TEnumTipoPagamento::tfOutros},
    {TEnumTipoMeio::tmDepositoBancario, TEnumTipoPagamento::tfDepositoBancario},
    {TEnumTipoMeio::tmPagamentoInstantaneo, TEnumTipoPagamento::tfPagamentoInstantaneo},
    {TEnumTipoMeio::tmTransfBancario, TEnumTipoPagamento::tfTransfBancario},
    {TEnumTipoMeio::tmProgramaFidelidade, TEnumTipoPagamento::tfProgramaFidelidade},
}};
MARVEX_CONFERE_LADO(kTipoPagamentoDoTipoMeio, ChavesDe(kTipoPagamentoDoTipoMeio, &MeioParaPagamento::valor));
static_assert(detalhe::EmSequencia(kTipoPagamentoDoTipoMeio), "kTipoPagamentoDoTipoMeio: rows in the order of kTipoMeio");

inline constexpr InteiroExtra<TEnumBandeiraCartao> kBandeiraCartaoInteiros[] = {
    {17, TEnumBandeiraCartao::bcOutros},
};
// The words that name a brand, in the order in which a description is searched for them.
inline constexpr TextoExtra<TEnumBandeiraCartao> kBandeiraCartaoPalavras[] = {
    {"VISA", TEnumBandeiraCartao::bcVisa},
    {"MASTER", TEnumBandeiraCartao::bcMastercard},
    {"AMEX", TEnumBandeiraCartao::bcAmericanExpress},
    {"AMERICAN", TEnumBandeiraCartao::bcAmericanExpress},
    {"EXPRES", TEnumBandeiraCartao::bcAmericanExpress},
    {"SOROCRED", TEnumBandeiraCartao::bcSorocred},
    {"DINERS", TEnumBandeiraCartao::bcDinersClub},
    {"ELO", TEnumBandeiraCartao::bcElo},
    {"HIPERCARD", TEnumBandeiraCartao::bcHipercard},
    {"AURA", TEnumBandeiraCartao::bcAura},
    {"CABAL", TEnumBandeiraCartao::bcCabal},
};
inline constexpr Tipo<TEnumBandeiraCartao, 11> kBandeiraCartao{
    .nome = "TEnumBandeiraCartao",
    .linhas = {{
        {TEnumBandeiraCartao::bcVazio, "", "", 0},
        {TEnumBandeiraCartao::bcVisa, "", "VISA", 1},
        {TEnumBandeiraCartao::bcMastercard, "", "MASTER", 2},
        {TEnumBandeiraCartao::bcAmericanExpress, "", "AMEX", 3},
        {TEnumBandeiraCartao::bcSorocred, "", "SOROCRED", 4},
        {TEnumBandeiraCartao::bcDinersClub, "", "DINERS", 5},
        {TEnumBandeiraCartao::bcElo, "", "ELO", 6},
        {TEnumBandeiraCartao::bcHipercard, "", "HIPERCARD", 7},
        {TEnumBandeiraCartao::bcAura, "", "AURA", 8},
        {TEnumBandeiraCartao::bcCabal, "", "CABAL", 9},
        {TEnumBandeiraCartao::bcOutros, "", "OUTRO", 99},
    }},
    .regras = {.doInteiro = {.extras = kBandeiraCartaoInteiros}},
};
MARVEX_CONFERE_TABELA(kBandeiraCartao);

inline constexpr Tipo<TEnumTipoIntegracaoPagamento, 3> kTipoIntegracaoPagamento{
    .nome = "TEnumTipoIntegracaoPagamento",
    .linhas = {{
        {TEnumTipoIntegracaoPagamento::tiVazio, "", "", 0},
        {TEnumTipoIntegracaoPagamento::tiIntegradoTEF, "", "", 1},
        {TEnumTipoIntegracaoPagamento::tiNaoIntegradoPOS, "", "", 2},
    }},
};
MARVEX_CONFERE_TABELA(kTipoIntegracaoPagamento);

inline constexpr Tipo<TEnumSituacaoTEF, 4> kSituacaoTEF{
    .nome = "TEnumSituacaoTEF",
    .linhas = {{
        {TEnumSituacaoTEF::stCancelado, "C - Cancelado", "C", 0},
        {TEnumSituacaoTEF::stSucesso, "S - Sucesso", "S", 0},
        {TEnumSituacaoTEF::stImpressaoOk, "M - Impressão Ok", "M", 0},
        {TEnumSituacaoTEF::stErroImpressao, "E - Erro na Impressão", "E", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoTEF::stSucesso)}},
};
MARVEX_CONFERE_TABELA(kSituacaoTEF);

inline constexpr Tipo<TEnumTipoOperacaoTEF, 4> kTipoOperacaoTEF{
    .nome = "TEnumTipoOperacaoTEF",
    .linhas = {{
        {TEnumTipoOperacaoTEF::toCredito, "C - Crédito", "C", 0},
        {TEnumTipoOperacaoTEF::toDebito, "D - Débito", "D", 0},
        {TEnumTipoOperacaoTEF::toValePresente, "P - Vale Presente", "P", 0},
        {TEnumTipoOperacaoTEF::toNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoOperacaoTEF::toNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoOperacaoTEF);

// The operation codes of the PosControle integration; only two kinds have one.
inline constexpr Tipo<TEnumTipoOperacaoTEF, 3> kTipoOperacaoTEFPosControle{
    .nome = "TEnumTipoOperacaoTEF",
    .linhas = {{
        {TEnumTipoOperacaoTEF::toCredito, "", "02", 0},
        {TEnumTipoOperacaoTEF::toDebito, "", "01", 0},
        {TEnumTipoOperacaoTEF::toNulo, "", "", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoOperacaoTEF::toNulo)}},
    .parcial = true,
};
MARVEX_CONFERE_TABELA(kTipoOperacaoTEFPosControle);

inline constexpr Tipo<TEnumTipoCobrancaTEF, 4> kTipoCobrancaTEF{
    .nome = "TEnumTipoCobrancaTEF",
    .linhas = {{
        {TEnumTipoCobrancaTEF::tcPortadores, "P - Portadores", "P", 0},
        {TEnumTipoCobrancaTEF::tcBancos, "B - Bancos", "B", 0},
        {TEnumTipoCobrancaTEF::tcCartoesCredito, "C - Cartões de Crédito", "C", 0},
        {TEnumTipoCobrancaTEF::tcECFs, "E - ECFs", "E", 0},
    }},
    .regras = {.doCodigo = {.falha = LevantaTexto("Tipo de cobrança de TEF não implementado: %s")}},
};
MARVEX_CONFERE_TABELA(kTipoCobrancaTEF);

inline constexpr Tipo<TEnumSituacaoItemTEF, 3> kSituacaoItemTEF{
    .nome = "TEnumSituacaoItemTEF",
    .linhas = {{
        {TEnumSituacaoItemTEF::siAberto, "A - Aberto", "A", 0},
        {TEnumSituacaoItemTEF::siPago, "P - Pago", "P", 0},
        {TEnumSituacaoItemTEF::siCancelado, "C - Cancelado", "C", 0},
    }},
    .regras = {.doCodigo = {.falha = LevantaTexto("Situação do item de TEF inválida: %s")}},
};
MARVEX_CONFERE_TABELA(kSituacaoItemTEF);

inline constexpr Tipo<TEnumRetornoTEFWS, 4> kRetornoTEFWS{
    .nome = "TEnumRetornoTEFWS",
    .linhas = {{
        {TEnumRetornoTEFWS::TEnumRetornoTEFWS_Aberto, "", "Aberto", 0},
        {TEnumRetornoTEFWS::TEnumRetornoTEFWS_NaoIniciado, "", "NaoIniciado", 0},
        {TEnumRetornoTEFWS::TEnumRetornoTEFWS_OK, "", "OK", 0},
        {TEnumRetornoTEFWS::TEnumRetornoTEFWS_Cancelado, "", "Cancelado", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kRetornoTEFWS);

inline constexpr Tipo<TEnumCaixaOrigem, 10> kCaixaOrigem{
    .nome = "TEnumCaixaOrigem",
    .linhas = {{
        {TEnumCaixaOrigem::coVenda, "1 - Venda", "1", 0},
        {TEnumCaixaOrigem::coRecebimento, "2 - Recebimento", "2", 0},
        {TEnumCaixaOrigem::coSangria, "3 - Sangria", "3", 0},
        {TEnumCaixaOrigem::coReforco, "4 - Reforço", "4", 0},
        {TEnumCaixaOrigem::coDeposito, "5 - Depósito", "5", 0},
        {TEnumCaixaOrigem::coRetirada, "6 - Retirada", "6", 0},
        {TEnumCaixaOrigem::coRecebimentoDevolucao, "7 - Recebimento de devolução", "7", 0},
        {TEnumCaixaOrigem::coDevolucaoVendas, "8 - Devolução de vendas", "8", 0},
        {TEnumCaixaOrigem::coDiferenca, "9 - Diferença", "9", 0},
        {TEnumCaixaOrigem::coRecebimentoTerceiro, "T - Recebimento de terceiro", "T", 0},
    }},
};
MARVEX_CONFERE_TABELA(kCaixaOrigem);

inline constexpr Tipo<TEnumUsoCaixa, 4> kUsoCaixa{
    .nome = "TEnumUsoCaixa",
    .linhas = {{
        {TEnumUsoCaixa::ucNaoInformado, "", "", -1, kInteiroLevanta | kInteiroNaoLido | kDescricaoLevanta},
        {TEnumUsoCaixa::ucSangria, "0 - Sangria", "", 0},
        {TEnumUsoCaixa::ucReforco, "1 - Reforço", "", 1},
        {TEnumUsoCaixa::ucRessarcimentoValeCompra, "2 - Ressarcimento de Vale Compra", "", 2},
    }},
    .regras = {.descricao = {.celula = {Forma::NaoImplementada}},
               .inteiro = {.celula = {Forma::NaoImplementada}}},
};
MARVEX_CONFERE_TABELA(kUsoCaixa);

inline constexpr Tipo<TEnumFlagFinanceiro, 4> kFlagFinanceiro{
    .nome = "TEnumFlagFinanceiro",
    .linhas = {{
        {TEnumFlagFinanceiro::tfReforcoConfirmado, "R - Reforço Confirmado", "R", 0},
        {TEnumFlagFinanceiro::tfReforcoEmAberto, "A - Reforço em Aberto(Positivo)", "A", 0},
        {TEnumFlagFinanceiro::tfReforcoSangria, "I - Reforço Sangria(Negativo)", "I", 0},
        {TEnumFlagFinanceiro::ttfSimples, "S - Simples(Não Identificada)", "S", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumFlagFinanceiro::ttfSimples)}},
};
MARVEX_CONFERE_TABELA(kFlagFinanceiro);

inline constexpr Tipo<TEnumTipoTransacao, 83> kTipoTransacao{
    .nome = "TEnumTipoTransacao",
    .linhas = {{
        {TEnumTipoTransacao::ttManutencao, "1 - Manutenção e suporte", "", 1},
        {TEnumTipoTransacao::ttCarga, "2 - Carga", "", 2},
        {TEnumTipoTransacao::ttCargaInicial, "3 - Carga Inicial", "", 3},
        {TEnumTipoTransacao::ttVazia, "10 - Vazia", "", 10},
        {TEnumTipoTransacao::ttEtiquetaCliente, "22 - Etiqueta de clientes", "", 22},
        {TEnumTipoTransacao::ttEtiquetaVolumes, "33 - Etiqueta de volumes", "", 33},
        {TEnumTipoTransacao::ttPreVenda, "50 - Pre Venda", "", 50},
        {TEnumTipoTransacao::ttClienteViaPreVenda, "51 - Cadastro de clientes via Pré-Venda", "", 51},
        {TEnumTipoTransacao::ttSolicitaCredito, "52 - Solicitação de Crédito", "", 52},
        {TEnumTipoTransacao::ttCancelaPreVenda, "59 - Cancela Pré-Venda", "", 59},
        {TEnumTipoTransacao::ttDAVOS, "60 - DAV-OS", "", 60},
        {TEnumTipoTransacao::ttAbreDia, "100 - Abre Dia", "", 100},
        {TEnumTipoTransacao::ttAbreCaixa, "101 - Abre Caixa", "", 101},
        {TEnumTipoTransacao::ttCupomFiscal, "102 - Cupom Fiscal", "", 102},
        {TEnumTipoTransacao::ttNotaFiscal, "103 - Nota Fiscal", "", 103},
        {TEnumTipoTransacao::ttNFCe, "104 - Venda (NFCe)", "", 104},
        {TEnumTipoTransacao::ttSAT, "105 - Venda (SAT)", "", 105},
        {TEnumTipoTransacao::ttRecibo, "106 - Recibo", "", 106},
        {TEnumTipoTransacao::ttRPS, "109 - RPS (Recibo Provisório de Serviços)", "", 109},
        {TEnumTipoTransacao::ttBloqueiaCaixa, "200 - Bloqueia o caixa (Shift F10)", "", 200},
        {TEnumTipoTransacao::ttPropagandaComBloqueio, "201 - Propaganda com bloqueio de caixa  (Shift F11)", "", 201},
        {TEnumTipoTransacao::ttPropagandaSemBloqueio, "202 - Propaganda sem bloqueio de caixa  (Shift F12)", "", 202},
        {TEnumTipoTransacao::ttRetiradaDeCheques, "203 - Retirada de cheques", "", 203},
        {TEnumTipoTransacao::ttAbreGaveta, "204 - Abre gaveta", "", 204},
        {TEnumTipoTransacao::ttReImprimeCaixa, "290 - Re-imprime caixa", "", 290},
        {TEnumTipoTransacao::ttFechaCaixa, "299 - Fecha caixa", "", 299},
        {TEnumTipoTransacao::ttEstornoDeTransacao, "300 - Estorno de transações", "", 300},
        {TEnumTipoTransacao::ttDevolucao, "301 - Devolução", "", 301},
        {TEnumTipoTransacao::ttValePresente, "303 - Ativação de Vale Presente", "", 303},
        {TEnumTipoTransacao::ttRecargaValePresente, "304 - Recarga de Vale Presente", "", 304},
        {TEnumTipoTransacao::ttConsultaValePresente, "305 - Consulta de Vale Presente", "", 305},
        {TEnumTipoTransacao::ttServicosAdicionais, "306 - Serviços adicionais (Seguros, garantia estendida ...)", "", 306},
        {TEnumTipoTransacao::ttValeGas, "307 - Vale gás", "", 307},
        {TEnumTipoTransacao::ttValePresenteNativo, "308 - Lançamento de Vale Presente Nativo (Depósito em conta corrente)", "", 308},
        {TEnumTipoTransacao::ttExtratoConsignacao, "312 - Extrato de consignação", "", 312},
        {TEnumTipoTransacao::ttRecargaTelefone, "314 - Recarga de celular", "", 314},
        {TEnumTipoTransacao::ttCopiaVenda, "380 - Copia itens de venda", "", 380},
        {TEnumTipoTransacao::ttCancelamentoUltimoCF, "390 - Cancelamento de Cupom Fiscal", "", 390},
        {TEnumTipoTransacao::ttRecebimentoDeClientes, "400 - Recebimento de débitos de clientes", "", 400},
        {TEnumTipoTransacao::ttRecebimentoTerceiros, "401 - Recebimento de contas externas (Títulos, água, luz, telefone... )", "", 401},
        {TEnumTipoTransacao::ttDepositoCCC, "402 - Depósito em conta corrente", "", 402},
        {TEnumTipoTransacao::ttRetiradaCCC, "403 - Retirada de conta corrente", "", 403},
        {TEnumTipoTransacao::ttExtratoCCC, "404 - Extrato de conta corrente", "", 404},
        {TEnumTipoTransacao::ttRecebePendencia, "405 - Recebimento de pendências", "", 405},
        {TEnumTipoTransacao::ttExtratoBonus, "406 - Extrato de bônus", "", 406},
        {TEnumTipoTransacao::ttResgateBonus, "407 - Resgate de bônus", "", 407},
        {TEnumTipoTransacao::ttFiscalLeituraX, "600 - LX (Leitura X)", "", 600},
        {TEnumTipoTransacao::ttFiscalLMF, "601 - LMF (Leitura de Memória Fiscal)", "", 601},
        {TEnumTipoTransacao::ttFiscalArquivoMF, "602 - Arquivo MF (Gera arquivo de Memória Fiscal)", "", 602},
        {TEnumTipoTransacao::ttFiscalArquivoMFD, "603 - Arquivo MFD (Gera arquivo de Memória Fiscal Detalhada)", "", 603},
        {TEnumTipoTransacao::ttFiscalEncerrantes, "604 - Encerrantes", "", 604},
        {TEnumTipoTransacao::ttFiscalIdentificacaoPAF, "605 - Identificação do PAF-ECF", "", 605},
        {TEnumTipoTransacao::ttFiscalAbastecimentosPendentes, "606 - Abastecimentos pendentes", "", 606},
        {TEnumTipoTransacao::ttFiscalVendasNoPeriodo, "607 - Vendas do período", "", 607},
        {TEnumTipoTransacao::ttFiscalIndiceTecnicoProducao, "608 - Tabela de índice técnico produção", "", 608},
        {TEnumTipoTransacao::ttFiscalParametros, "609 - Parâmetros de configuração", "", 609},
        {TEnumTipoTransacao::ttFiscalRegistros, "610 - Registros do PAF-ECF", "", 610},
        {TEnumTipoTransacao::ttFiscalArquivoDF, "611 - Arquivo Fiscal do PAF-ECF para DF", "", 611},
        {TEnumTipoTransacao::ttFiscalRequisicoesExternas, "612 - Requisições Externas Registradas", "", 612},
        {TEnumTipoTransacao::ttReforco, "700 - Reforço", "", 700},
        {TEnumTipoTransacao::ttSangria, "799 - Sangria", "", 799},
        {TEnumTipoTransacao::ttCadastroDeClientes, "800 - Cadastro de clientes", "", 800},
        {TEnumTipoTransacao::ttMesclarDAV, "801 - Mescla de DAVs", "", 801},
        {TEnumTipoTransacao::ttImprimirDAV, "802 - Impressão de DAV", "", 802},
        {TEnumTipoTransacao::ttTrocaSenha, "803 - Troca de senha", "", 803},
        {TEnumTipoTransacao::ttPendenciasTEF, "804 - Pendências de TEF", "", 804},
        {TEnumTipoTransacao::ttReImpressao, "805 - Reimpressão de cupom vinculado ou gerencial", "", 805},
        {TEnumTipoTransacao::ttTEFAdministrativo, "806 - Opções administrativas de TEF", "", 806},
        {TEnumTipoTransacao::ttLancamentoDeEstoque, "807 - Lançamento de Estoque", "", 807},
        {TEnumTipoTransacao::ttCargaPinPadForcada, "850 - Carga de tabelas do PinPad (Forçada)", "", 850},
        {TEnumTipoTransacao::ttRessarcimentoDeVale, "877 - Ressarcimento de Vale Compra", "", 877},
        {TEnumTipoTransacao::ttMostraAlertas, "880 - Alertas do sistema (Shift F4)", "", 880},
        {TEnumTipoTransacao::ttStatusSefaz, "881 - Status da comunicação com o Sefaz (Shift F5)", "", 881},
        {TEnumTipoTransacao::ttStatusServidor, "882 - Status da comunicação com o servidor (Shift F6)", "", 882},
        {TEnumTipoTransacao::ttStatusTEF, "883 - Status da comunicação com o TEF (Shift F7)", "", 883},
        {TEnumTipoTransacao::ttControleDeTransmissao, "890 - Controle De Transmissao", "", 890},
        {TEnumTipoTransacao::ttConfiguracoes, "891 - Configurações de ambiente", "", 891},
        {TEnumTipoTransacao::ttFormula, "892 - Fórmula", "", 892},
        {TEnumTipoTransacao::ttExportacaoCadastral, "893 - Exportação cadastral", "", 893},
        {TEnumTipoTransacao::ttImpressaoContexto, "899 - Relatório de configuração", "", 899},
        {TEnumTipoTransacao::tteMailNFCe, "997 - Envio de e-Mail da NFC-e", "", 997},
        {TEnumTipoTransacao::ttCargaPinPad, "998 - Carga de tabelas do PinPad", "", 998},
        {TEnumTipoTransacao::ttFechaDia, "999 - Fecha dia", "", 999},
    }},
    .regras = {.doInteiro = {.falha = LevantaTexto("Tipo de transação não implementado")}},
};
MARVEX_CONFERE_TABELA(kTipoTransacao);

inline constexpr Tipo<TEnumContaCorrenteStatus, 4> kContaCorrenteStatus{
    .nome = "TEnumContaCorrenteStatus",
    .linhas = {{
        {TEnumContaCorrenteStatus::ccsAberto, "A - Aberto", "A", 0},
        {TEnumContaCorrenteStatus::ccsFaturamento, "F - Faturamento", "F", 0},
        {TEnumContaCorrenteStatus::ccsPagamento, "P - Pagamento", "P", 0},
        {TEnumContaCorrenteStatus::ccsSuspensos, "S - Suspensos", "S", 0},
    }},
};
MARVEX_CONFERE_TABELA(kContaCorrenteStatus);

inline constexpr Tipo<TEnumContaCorrenteTipoLanc, 26> kContaCorrenteTipoLanc{
    .nome = "TEnumContaCorrenteTipoLanc",
    .linhas = {{
        {TEnumContaCorrenteTipoLanc::tlContrato, "A - Contrato", "A", 0},
        {TEnumContaCorrenteTipoLanc::tlTrocoRecebimento, "B - Troco no recebimento", "B", 0},
        {TEnumContaCorrenteTipoLanc::tlRecebimentoCC, "C - Recebimento de C/C", "C", 0},
        {TEnumContaCorrenteTipoLanc::tlDepositoCC, "D - Depósito na C/C", "D", 0},
        {TEnumContaCorrenteTipoLanc::tlEstornoCC, "E - Estorno de C/C", "E", 0},
        {TEnumContaCorrenteTipoLanc::tlDebitoFornecedor, "F - Débito para o fornecedor", "F", 0},
        {TEnumContaCorrenteTipoLanc::tlFaturaClienteGlobal, "G - Fatura cliente global", "G", 0},
        {TEnumContaCorrenteTipoLanc::tlRecebimentoCheque, "H - Recebimento de Cheque", "H", 0},
        {TEnumContaCorrenteTipoLanc::tlRetiradaCC, "I - Retirada de C/C", "I", 0},
        {TEnumContaCorrenteTipoLanc::tlCreditoComissao, "J - Credita comissão", "J", 0},
        {TEnumContaCorrenteTipoLanc::tlValeCompra, "K - Vale compra", "K", 0},
        {TEnumContaCorrenteTipoLanc::tlDevolucaoVendaCC, "L - Devolução de venda em C/C", "L", 0},
        {TEnumContaCorrenteTipoLanc::tlRecebimentoCCMeioCC, "M  - Receb. de C/C com o meio C/C", "M", 0},
        {TEnumContaCorrenteTipoLanc::tlEstornoCCNoCanc, "N - Estorno de C/C no cancelamento", "N", 0},
        {TEnumContaCorrenteTipoLanc::tlFaturamentoOS, "O - Faturamento referente a OS", "O", 0},
        {TEnumContaCorrenteTipoLanc::tlGeraCCCartaoProprio, "P - Gera C/C cartão próprio", "P", 0},
        {TEnumContaCorrenteTipoLanc::tlEstornoFaturamentoCC, "Q - Estorno de faturamento de C/C", "Q", 0},
        {TEnumContaCorrenteTipoLanc::tlRecebimentoRec, "R - Recebimento de REC", "R", 0},
        {TEnumContaCorrenteTipoLanc::tlDescRecebimentoRec, "S - Desconto no recebimento de C/C", "S", 0},
        {TEnumContaCorrenteTipoLanc::tlTrocoVenda, "T - Troco na venda", "T", 0},
        {TEnumContaCorrenteTipoLanc::tlEstornoParcContraLancCC, "U - Estorno parc. contra lanc. C/C", "U", 0},
        {TEnumContaCorrenteTipoLanc::tlVendaComCC, "V - Venda com C/C", "V", 0},
        {TEnumContaCorrenteTipoLanc::tlConciliacaoBanc, "W - Conciliação banc./Gerar cred.", "W", 0},
        {TEnumContaCorrenteTipoLanc::tlExportaCCC, "X - Exporta CCC", "X", 0},
        {TEnumContaCorrenteTipoLanc::tlLancamentoExtrato, "Z - Lançamento extrato", "Z", 0},
        {TEnumContaCorrenteTipoLanc::tlNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumContaCorrenteTipoLanc::tlNulo)}},
};
MARVEX_CONFERE_TABELA(kContaCorrenteTipoLanc);

inline constexpr Tipo<TEnumTipoPortador, 6> kTipoPortador{
    .nome = "TEnumTipoPortador",
    .linhas = {{
        {TEnumTipoPortador::tpBancos, "B - Bancos", "B", 0},
        {TEnumTipoPortador::tpCartoes, "C - Cartões de Crédito", "C", 0},
        {TEnumTipoPortador::tpECF, "E - ECFs", "E", 0},
        {TEnumTipoPortador::tpLimites, "L - Limites C/C", "L", 0},
        {TEnumTipoPortador::tpOutros, "O - Outros", "O", 0},
        {TEnumTipoPortador::tpPortadores, "P - Portadores", "P", 0},
    }},
};
MARVEX_CONFERE_TABELA(kTipoPortador);

inline constexpr Tipo<TEnumOrigemLancamento, 4> kOrigemLancamento{
    .nome = "TEnumOrigemLancamento",
    .linhas = {{
        {TEnumOrigemLancamento::olBackoffice, "B - Backoffice", "B", 0},
        {TEnumOrigemLancamento::olCheckout, "C - Checkout", "C", 0},
        {TEnumOrigemLancamento::olScripts, "I - Scripts Internos", "I", 0},
        {TEnumOrigemLancamento::olNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumOrigemLancamento::olNulo)}},
};
MARVEX_CONFERE_TABELA(kOrigemLancamento);

inline constexpr Tipo<TEnumSituacaoLancamento, 2> kSituacaoLancamento{
    .nome = "TEnumSituacaoLancamento",
    .linhas = {{
        {TEnumSituacaoLancamento::TEnumSituacaoLancamento_Cancelado, "", "C", 0},
        {TEnumSituacaoLancamento::TEnumSituacaoLancamento_Normal, "", "N", 0},
    }},
    .regras = {.doCodigo = {.falha = Levanta(Forma::EnumeradorInvalido)}},
};
MARVEX_CONFERE_TABELA(kSituacaoLancamento);

inline constexpr Tipo<TEnumTipoLancamento, 2> kTipoLancamento{
    .nome = "TEnumTipoLancamento",
    .linhas = {{
        {TEnumTipoLancamento::TEnumTipoLancamento_Ajuste, "", "A", 0},
        {TEnumTipoLancamento::TEnumTipoLancamento_Inicial, "", "I", 0},
    }},
    .regras = {.doCodigo = {.falha = Levanta(Forma::EnumeradorInvalido)}},
};
MARVEX_CONFERE_TABELA(kTipoLancamento);

inline constexpr Tipo<TEnumSituacaoRecebimento, 4> kSituacaoRecebimento{
    .nome = "TEnumSituacaoRecebimento",
    .linhas = {{
        {TEnumSituacaoRecebimento::paAberto, "A - Aberto", "A", 0},
        {TEnumSituacaoRecebimento::paCancelado, "C - Cancelado", "C", 0},
        {TEnumSituacaoRecebimento::paEstornado, "X - Estornado", "X", 0},
        {TEnumSituacaoRecebimento::paPago, "P - Pago", "P", 0},
    }},
    .regras = {.doCodigo = {.falha = LevantaTexto("Situacao de recebimento desconhecida.")}},
};
MARVEX_CONFERE_TABELA(kSituacaoRecebimento);

inline constexpr Tipo<TEnumStatusRecebimentoTerceiro, 4> kStatusRecebimentoTerceiro{
    .nome = "TEnumStatusRecebimentoTerceiro",
    .linhas = {{
        {TEnumStatusRecebimentoTerceiro::rtAEstornar, "S - A Estornar", "S", 0},
        {TEnumStatusRecebimentoTerceiro::rtAberto, "A - Aberto", "A", 0},
        {TEnumStatusRecebimentoTerceiro::rtEstornado, "E - Estornado", "E", 0},
        {TEnumStatusRecebimentoTerceiro::rtPago, "P - Pago", "P", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kStatusRecebimentoTerceiro);

// clang-format on

}  // namespace marvex::enumeracao
