/*
 * Checks at compile time that, for each conversion table of the enumeration engine, the hand-kept
 * names list of the same type holds the same values in the same order. Confere reads
 * Nomes<E>::kLinhas, so every checked type's list has to be in sight here, which is why each
 * theme's tables header is included. Confere compares the counts first and then the values, index
 * by index. Each static_assert below feeds it one table. Nothing here runs at run time: a mismatch
 * or an absent list stops the build of this unit. The unit defines nothing that other units call.
 */
#include "model/enum/KWUEnumeradoresNomes.h"

// Every names table is checked here against the conversion table of its type, so that
// a value added to a type and to its conversions but not to its names fails to build.

#include "model/enum/KWUEnumeradoresBancarioTabelas.h"
#include "model/enum/KWUEnumeradoresDispositivosTabelas.h"
#include "model/enum/KWUEnumeradoresFiscalTabelas.h"
#include "model/enum/KWUEnumeradoresIntegracaoTabelas.h"
#include "model/enum/KWUEnumeradoresMiddlewareTabelas.h"
#include "model/enum/KWUEnumeradoresPagamentoTabelas.h"
#include "model/enum/KWUEnumeradoresParceiroTabelas.h"
#include "model/enum/KWUEnumeradoresSistemaTabelas.h"
#include "model/enum/KWUEnumeradoresTributosTabelas.h"
#include "model/enum/KWUEnumeradoresUFTabelas.h"
#include "model/enum/KWUEnumeradoresVendasTabelas.h"

namespace marvex::enumeracao {
namespace {

// Takes the conversion table by reference so that N, its row count, is deduced together with E and
// can be set against the length of the names list. It returns false instead of failing by itself.
// The build therefore stops at the static_assert whose line names the offending table, for example
// kTipoConta.
template <class E, std::size_t N>
constexpr bool Confere(const Tipo<E, N>& pTipo) {
  // This fails to compile wherever no Nomes<E> with a kLinhas member is in sight. That is how a
  // type that has a conversion table but no names list is caught in this unit.
  const auto& l = Nomes<E>::kLinhas;
  // The sizes are compared before the loop so that the loop never indexes past either array. With
  // a names list of 3 rows against a table of N = 4, this returns false and l[3] is never read. A
  // names list longer than the table is rejected here too.
  if (std::size(l) != N) return false;
  // Only values are compared, not text. MARVEX_NOME builds each row's text from the same token as
  // its value, so matching values imply matching identifiers. Row i must hold the same enumerator
  // in both arrays. If the table's row 2 holds ttfMovimentacao and the names list put ttfNulo
  // there, the function returns false at i = 2.
  for (std::size_t i = 0; i < N; ++i)
    if (l[i].valor != pTipo.linhas[i].valor) return false;
  // Reached only when both arrays have N rows and agree at every index.
  return true;
}

}  // namespace

// These thirteen checks, through kInstrucaoBaixaTitulo, cover the lists of
// KWUEnumeradoresNomesBancarioTabelas.h in that file's order. Each line checks exactly one table,
// so a failing line points at one type.
static_assert(Confere(kTipoConta));
static_assert(Confere(kAcaoTituloBancario));
static_assert(Confere(kTipoDocumentoTituloBancario));
static_assert(Confere(kTipoCarteiraTituloBancario));
static_assert(Confere(kDistribuicaoBoleto));
static_assert(Confere(kResponEmissaoTituloBancario));
static_assert(Confere(kLayoutBoleto));
static_assert(Confere(kTipoDeMulta));
static_assert(Confere(kTipoDeJurosMora));
static_assert(Confere(kTipoDiasProtesto));
static_assert(Confere(kCaracteristicaCarteira));
static_assert(Confere(kLayoutRemessa));
static_assert(Confere(kInstrucaoBaixaTitulo));
// The fourteen checks from kModeloImpressora through kEmailCriptografia cover
// KWUEnumeradoresNomesDispositivosTabelas.h. This one passes only if kModeloImpressora also has
// fifteen rows, from miNenhuma to miExterno.
static_assert(Confere(kModeloImpressora));
static_assert(Confere(kTipoComunicacaoImpressora));
static_assert(Confere(kDPIImpressora));
static_assert(Confere(kOrientacaoEtiqueta));
static_assert(Confere(kExibeCodigoBarraEtiqueta));
static_assert(Confere(kUnidadeImpressora));
static_assert(Confere(kTipoCodBarraImpressora));
static_assert(Confere(kSerialParity));
static_assert(Confere(kSerialStop));
static_assert(Confere(kHandShake));
static_assert(Confere(kLampadaSinaleira));
static_assert(Confere(kEnvioEmail));
static_assert(Confere(kEmailSituacao));
static_assert(Confere(kEmailCriptografia));
// The forty checks from here through kCodigoOperacaoBlocoX follow the lists of
// KWUEnumeradoresNomesFiscalTabelas.h one for one.
static_assert(Confere(kModeloDocumento));
static_assert(Confere(kModeloFiscalCFRef));
static_assert(Confere(kModeloFiscalNFRef));
static_assert(Confere(kTipoDocumentoFiscal));
static_assert(Confere(kFinalidadeNfe));
static_assert(Confere(kTipoNota));
static_assert(Confere(kTipoNFEspecial));
static_assert(Confere(kTipoDocumento));
static_assert(Confere(kVersaoNfe));
static_assert(Confere(kVersaoMDFe));
static_assert(Confere(kAmbienteSEFAZ));
static_assert(Confere(kTipoEmissao));
static_assert(Confere(kFlagNfe));
static_assert(Confere(kSituacaoGuarda));
static_assert(Confere(kOperacaoGuarda));
static_assert(Confere(kMensageriaDfe));
static_assert(Confere(kIdentificadorDestinatario));
static_assert(Confere(kCertificadoTipo));
static_assert(Confere(kIdDestinoOperacao));
static_assert(Confere(kIndicadorPresenca));
static_assert(Confere(kIndicadorPagamento));
static_assert(Confere(kModalidadeFrete));
static_assert(Confere(kRegraCodigoFiscal));
static_assert(Confere(kCancelamentoSefaz));
static_assert(Confere(kOrigemCancelamento));
static_assert(Confere(kSituacaoCancelamento));
static_assert(Confere(kSitImpressaoEstorno));
static_assert(Confere(kSituacaoDocEmitido));
static_assert(Confere(kModoEnvioNFSe));
static_assert(Confere(kMotivoCancelamentoNFSe));
static_assert(Confere(kTipoImpressao));
static_assert(Confere(kPosicaoReciboDanfe));
static_assert(Confere(kPosicaoReciboDacte));
static_assert(Confere(kPosicaoReciboDamdfe));
static_assert(Confere(kTipoSAT));
static_assert(Confere(kSituacaoDocumentoSAT));
static_assert(Confere(kFuncionalidadePAFECF));
static_assert(Confere(kECFArredondaTrunca));
static_assert(Confere(kCodigoProcessamentoBlocoX));
static_assert(Confere(kCodigoOperacaoBlocoX));
static_assert(Confere(kTipoIntegracao));
static_assert(Confere(kTabelaIntegracao));
static_assert(Confere(kSituacaoEcommerce));
static_assert(Confere(kSituacaoPedidoMercos));
static_assert(Confere(kStatusFaturamentoMercos));
static_assert(Confere(kStatusB2BMercos));
static_assert(Confere(kTipoCampoExtraMercos));
static_assert(Confere(kTipoDescontoConsistem));
static_assert(Confere(kTipoDescontoItemConsistem));
static_assert(Confere(kTipoAcrescimoItemConsistem));
static_assert(Confere(kTipoSortimentoConsistem));
static_assert(Confere(kTipoDerivacaoMagazord));
static_assert(Confere(kSituacaoPedidoMagazord));
static_assert(Confere(kTipoDoEstoqueMagazord));
static_assert(Confere(kTipoDaOperacaoMagazord));
static_assert(Confere(kSearch_statusWebStore));
static_assert(Confere(kStatusVericacaoCargaWebStore));
static_assert(Confere(kGabaritoConteudo));
static_assert(Confere(kServicosAPI));
static_assert(Confere(kServicos_TConexaoAPI));
static_assert(Confere(kServicos_TConexaoLocalAPI));
static_assert(Confere(kServicos_TNFeAPI));
static_assert(Confere(kServicos_TNFeLocalAPI));
static_assert(Confere(kServicos_TCTeAPI));
static_assert(Confere(kServicos_TMDFeAPI));
static_assert(Confere(kServicos_TMercaloAPI));
static_assert(Confere(kServicos_TMercaloLocalAPI));
static_assert(Confere(kServicos_TImpressoraNaoFiscalAPI));
static_assert(Confere(kServicos_TSSLAPI));
static_assert(Confere(kServicos_TSSLLocalAPI));
static_assert(Confere(kServicos_TPAFAPI));
static_assert(Confere(kServicos_TPafLocalAPI));
static_assert(Confere(kServicos_TMiddlewareAPI));
static_assert(Confere(kServicos_TFidelidadeAPI));
static_assert(Confere(kServicos_TVeiculoAPI));
static_assert(Confere(kTipoPagamento));
static_assert(Confere(kTipoMeio));
static_assert(Confere(kBandeiraCartao));
static_assert(Confere(kTipoIntegracaoPagamento));
static_assert(Confere(kSituacaoTEF));
static_assert(Confere(kTipoOperacaoTEF));
static_assert(Confere(kTipoCobrancaTEF));
static_assert(Confere(kSituacaoItemTEF));
static_assert(Confere(kRetornoTEFWS));
static_assert(Confere(kCaixaOrigem));
static_assert(Confere(kUsoCaixa));
static_assert(Confere(kFlagFinanceiro));
static_assert(Confere(kTipoTransacao));
static_assert(Confere(kContaCorrenteStatus));
static_assert(Confere(kContaCorrenteTipoLanc));
static_assert(Confere(kTipoPortador));
static_assert(Confere(kOrigemLancamento));
static_assert(Confere(kSituacaoLancamento));
static_assert(Confere(kTipoLancamento));
static_assert(Confere(kSituacaoRecebimento));
static_assert(Confere(kStatusRecebimentoTerceiro));
static_assert(Confere(kTipoParceiro));
static_assert(Confere(kDetTipoParceiro));
static_assert(Confere(kSexo));
static_assert(Confere(kEstadoCivil));
static_assert(Confere(kParceiroDenegado));
static_assert(Confere(kRelacaoParceiro));
static_assert(Confere(kTipoProduto));
static_assert(Confere(kTipoProduto001));
static_assert(Confere(kTipoItem));
static_assert(Confere(kSitKit));
static_assert(Confere(kVinculoItem));
static_assert(Confere(kPenAtu));
static_assert(Confere(kFormadorPreco));
static_assert(Confere(kTipoValorProduto));
static_assert(Confere(kVariacaoCustoTipo));
static_assert(Confere(kRegraAbcXyz));
static_assert(Confere(kTipoMPBem));
static_assert(Confere(kOrigemTipo));
static_assert(Confere(kSituacaoCotacao));
static_assert(Confere(kSituacaoItemCotacao));
static_assert(Confere(kSituacaoCotacaoFornecedor));
static_assert(Confere(kSituacaoItemFornecedor));
static_assert(Confere(kSituacaoItemFornecedorVencedor));
static_assert(Confere(kTipoExportacaoCotacaoFornecedor));
static_assert(Confere(kSituacaoPedidoDeCompra));
static_assert(Confere(kSituacaoPedidoDeCompraItem));
static_assert(Confere(kSituacaoOrigemIVO));
static_assert(Confere(kTipoDocumentoImportacao));
static_assert(Confere(kTipoDI));
static_assert(Confere(kSituacaoTransitoImportacao));
static_assert(Confere(kViaTransporteDI));
static_assert(Confere(kIntermediacaoDI));
static_assert(Confere(kCadastroDI));
static_assert(Confere(kAPIResultCod));
static_assert(Confere(kCodigoEmpresa));
static_assert(Confere(kConexaoMiddlewareTipoRetorno));
static_assert(Confere(kEmpresaResponsavel));
static_assert(Confere(kTipoConexao));
static_assert(Confere(kAcessoDLL));
static_assert(Confere(kBancoDados));
static_assert(Confere(kOrigemConsultaRetaguarda));
static_assert(Confere(kSistemaOrigem));
static_assert(Confere(kOrigemRequisicaoExterna));
static_assert(Confere(kStatusRequisicaoExterna));
static_assert(Confere(kOrigemLogMiddleware));
static_assert(Confere(kTipoLogMiddleware));
static_assert(Confere(kJobs));
static_assert(Confere(kArquivoBDTipo));
static_assert(Confere(kParamCfgSistemaTipo));
static_assert(Confere(kTipoOperacaoDAO));
static_assert(Confere(kStatusImportacao));
static_assert(Confere(kPerfil));
static_assert(Confere(kRequisitoPerfil));
static_assert(Confere(kRegraTipoTributacao));
static_assert(Confere(kRegraTipoSubstituicao));
static_assert(Confere(kCalcSub));
static_assert(Confere(kModalidadeBC));
static_assert(Confere(kModalidadeBCST));
static_assert(Confere(kMotivoDesoneracao));
static_assert(Confere(kOrigemProduto));
static_assert(Confere(kTipoTribSimples));
static_assert(Confere(kAplicacaoRedAliq));
static_assert(Confere(kAplicacaoRedICMSConsumidorFinal));
static_assert(Confere(kRegimeUF));
// If kEnumRegimeTributario and kRegimeTributario share one enumeration type, that type's single
// names list must match the row order of both tables.
static_assert(Confere(kEnumRegimeTributario));
static_assert(Confere(kRegimeTributario));
static_assert(Confere(kNatCredPISCOFINS));
static_assert(Confere(kTipoNatureza));
static_assert(Confere(kImpostosTipoNota));
static_assert(Confere(kSitTributISSQN));
static_assert(Confere(kResponsavelRetencao));
static_assert(Confere(kExigibilidadeISS));
static_assert(Confere(kNaturezaOuOperacaoDaNFSe));
static_assert(Confere(kTipoDeTributacaoServico));
static_assert(Confere(kRegTriEspNFSe));
static_assert(Confere(kUF));
static_assert(Confere(kTipoPedido));
static_assert(Confere(kSituacaoOrc));
static_assert(Confere(kAprovacaoOrcPeloCliente));
static_assert(Confere(kSituacaoItemOrc));
static_assert(Confere(kSituacaoItem));
static_assert(Confere(kPromocaoItemOrc));
static_assert(Confere(kMontagemItemOrc));
static_assert(Confere(kTipoTecnicoItemOrc));
static_assert(Confere(kTipoDetalheItemOrc));
static_assert(Confere(kTipoPagamentoItemOrc));
static_assert(Confere(kOrcamentoTipoPagamento));
static_assert(Confere(kRecebimentoOrc));
static_assert(Confere(kTipoLogDAV));
static_assert(Confere(kSituacaoAprovacaoCredito));
static_assert(Confere(kSituacaoAnaliseCredito));
static_assert(Confere(kSituacaoSeparacao));
static_assert(Confere(kSituacaoSeparacaoOrc));
static_assert(Confere(kTipoEntrega));
static_assert(Confere(kTipoEntregaItemOrc));
static_assert(Confere(kEntregaFutura));
static_assert(Confere(kPeriodoEntrega));
static_assert(Confere(kSituacaoRomaneio));
static_assert(Confere(kLancaEstoque));
static_assert(Confere(kTipoVenda));
static_assert(Confere(kTipoComercio));
static_assert(Confere(kComissaoSobre));
static_assert(Confere(kTipoBonus));
static_assert(Confere(kTintometrico));
static_assert(Confere(kFormulaUso));
static_assert(Confere(kSituacaoServicoAdicional));
static_assert(Confere(kSolucaoPendencia));
static_assert(Confere(kCobrancaDeTarefa));
static_assert(Confere(kClassificacaoDeTipoDeTarefa));
static_assert(Confere(kCanalDeAplicacaoCampanha));
static_assert(Confere(kRegraAcordoComercialCampanha));
static_assert(Confere(kTipoAplicacaoCampanha));
static_assert(Confere(kTipoDeGatilhoCampanha));
static_assert(Confere(kTipoObrigatoriedadeGatilhoCampanha));
static_assert(Confere(kTipoDescontoAplicadoCampanha));
static_assert(Confere(kTipoCodigoImpressoCupomDeDesconto));
// Last check. A conversion table added to any theme is compared with its names list in this unit
// only once a line for it is added to this run.
static_assert(Confere(kStatusReservaFidelidade));

}  // namespace marvex::enumeracao
