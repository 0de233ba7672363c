/*
 * Pairs each value of the forty fiscal enumeration types with its identifier as text. For example,
 * NomeEnumerador(mdNFe) reads the row built by MARVEX_NOME(mdNFe) and returns "mdNFe". Several
 * lists share short prefixes across types: fn in TEnumFinalidadeNfe and TEnumFlagNfe, and tf in
 * TEnumModalidadeFrete and TEnumSituacaoDocEmitido. MARVEX_NOME qualifies each token with its own
 * list's E, so a row naming a value of another type does not compile. The check after each list
 * and the fiscal block of KWUEnumeradoresNomes.cpp both compare these lists.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresFiscal.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresFiscal.h"
#include "model/enum/KWUEnumeradoresNomes.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumModeloDocumento> {
  using E = TEnumModeloDocumento;
  // Nine rows. mdInvalido and mdVazio sit between mdNFSe and mdCTe, and moving them to the end
  // would fail the order checks for every row after them.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(mdCupomFiscal),
      MARVEX_NOME(mdNFCe),
      MARVEX_NOME(mdNFe),
      MARVEX_NOME(mdCFeSAT),
      MARVEX_NOME(mdNFSe),
      MARVEX_NOME(mdInvalido),
      MARVEX_NOME(mdVazio),
      MARVEX_NOME(mdCTe),
      MARVEX_NOME(mdMDFe),
  };
};
MARVEX_CONFERE_NOMES(TEnumModeloDocumento);

template <>
struct Nomes<TEnumModeloFiscalCFRef> {
  using E = TEnumModeloFiscalCFRef;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(cfRefMaqReg),
      MARVEX_NOME(cfRefPDV),
      MARVEX_NOME(cfRefECF),
  };
};
MARVEX_CONFERE_NOMES(TEnumModeloFiscalCFRef);

template <>
struct Nomes<TEnumModeloFiscalNFRef> {
  using E = TEnumModeloFiscalNFRef;
  // A single row. The checks still compare the count (1) and that row's value, so a second value
  // added to the type needs a second row.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(NFRefModelo11A),
  };
};
MARVEX_CONFERE_NOMES(TEnumModeloFiscalNFRef);

template <>
struct Nomes<TEnumTipoDocumentoFiscal> {
  using E = TEnumTipoDocumentoFiscal;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpNaoInformado),
      MARVEX_NOME(tpEntrada),
      MARVEX_NOME(tpSaida),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumentoFiscal);

template <>
struct Nomes<TEnumFinalidadeNfe> {
  using E = TEnumFinalidadeNfe;
  // fnNaoDefinido is the fifth row. Writing fnNulo here, a value of TEnumFlagNfe with the same
  // prefix, does not compile, because MARVEX_NOME looks it up as E::fnNulo inside
  // TEnumFinalidadeNfe.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fnNormal),
      MARVEX_NOME(fnComplementar),
      MARVEX_NOME(fnAjuste),
      MARVEX_NOME(fnDevolucao),
      MARVEX_NOME(fnNaoDefinido),
  };
};
MARVEX_CONFERE_NOMES(TEnumFinalidadeNfe);

template <>
struct Nomes<TEnumTipoNota> {
  using E = TEnumTipoNota;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tnAmbas),
      MARVEX_NOME(tnFatura),
      MARVEX_NOME(tnNotaFiscal),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoNota);

template <>
struct Nomes<TEnumTipoNFEspecial> {
  using E = TEnumTipoNFEspecial;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tneAvulsa),
      MARVEX_NOME(tneImportada),
      MARVEX_NOME(tneNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoNFEspecial);

template <>
struct Nomes<TEnumTipoDocumento> {
  using E = TEnumTipoDocumento;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDocumento_RG),
      MARVEX_NOME(TEnumTipoDocumento_IE),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumento);

template <>
struct Nomes<TEnumVersaoNfe> {
  using E = TEnumVersaoNfe;
  // Version rows precede vnNaoDefinido, so the "undefined" value is the last index, as in
  // TEnumVersaoMDFe below.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(vn310),
      MARVEX_NOME(vn400),
      MARVEX_NOME(vnNaoDefinido),
  };
};
MARVEX_CONFERE_NOMES(TEnumVersaoNfe);

template <>
struct Nomes<TEnumVersaoMDFe> {
  using E = TEnumVersaoMDFe;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(vm300),
      MARVEX_NOME(vmNaoDefinido),
  };
};
MARVEX_CONFERE_NOMES(TEnumVersaoMDFe);

template <>
struct Nomes<TEnumAmbienteSEFAZ> {
  using E = TEnumAmbienteSEFAZ;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(amProducao),
      MARVEX_NOME(amHomologacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumAmbienteSEFAZ);

template <>
struct Nomes<TEnumTipoEmissao> {
  using E = TEnumTipoEmissao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoEmissao_Normal),
      MARVEX_NOME(TEnumTipoEmissao_SVCAN),
      MARVEX_NOME(TEnumTipoEmissao_SVCRS),
      MARVEX_NOME(TEnumTipoEmissao_OffLine),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoEmissao);

template <>
struct Nomes<TEnumFlagNfe> {
  using E = TEnumFlagNfe;
  // Nine rows. fnEnviandoAoSefaz and fnErroImportacao sit among the final states and fnNulo closes
  // the list, so a new state is inserted at its place in the type rather than appended.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fnNaoEnviada),
      MARVEX_NOME(fnAutorizada),
      MARVEX_NOME(fnRejeitada),
      MARVEX_NOME(fnCancelada),
      MARVEX_NOME(fnInutilizada),
      MARVEX_NOME(fnEnviandoAoSefaz),
      MARVEX_NOME(fnDenegada),
      MARVEX_NOME(fnErroImportacao),
      MARVEX_NOME(fnNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumFlagNfe);

template <>
struct Nomes<TEnumSituacaoGuarda> {
  using E = TEnumSituacaoGuarda;
  // Eighteen rows, the longest list here. sgNulo comes first, unlike fnNulo, which closes the
  // TEnumFlagNfe list. Where the null value sits differs from type to type, and each list follows
  // its own type.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(sgNulo),
      MARVEX_NOME(sgNaoProcessado),
      MARVEX_NOME(sgAEnviar),
      MARVEX_NOME(sgEnviado),
      MARVEX_NOME(sgEnviadoContingencia),
      MARVEX_NOME(sgAguardandoVerificacao),
      MARVEX_NOME(sgSefazInoperante),
      MARVEX_NOME(sgErroValidacao),
      MARVEX_NOME(sgErroEnvio),
      MARVEX_NOME(sgDenegado),
      MARVEX_NOME(sgCancelada),
      MARVEX_NOME(sgInutilizada),
      MARVEX_NOME(sgInutilizacaoRejeitada),
      MARVEX_NOME(sgCancelamentoRejeitado),
      MARVEX_NOME(sgResumoDFe),
      MARVEX_NOME(sgAguardandoDownloadDFe),
      MARVEX_NOME(sgEncerrado),
      MARVEX_NOME(sgProcessamentoManifestacaoPendente),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoGuarda);

template <>
struct Nomes<TEnumOperacaoGuarda> {
  using E = TEnumOperacaoGuarda;
  // ogNaoDefinido opens the list, and ogOutros comes before the concrete operations ogVenda and
  // ogCancelamento.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ogNaoDefinido),
      MARVEX_NOME(ogOutros),
      MARVEX_NOME(ogVenda),
      MARVEX_NOME(ogCancelamento),
  };
};
MARVEX_CONFERE_NOMES(TEnumOperacaoGuarda);

template <>
struct Nomes<TEnumMensageriaDfe> {
  using E = TEnumMensageriaDfe;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumMensageriaDfe_MarvexMiddleware),
      MARVEX_NOME(TEnumMensageriaDfe_EmiteNfe),
      MARVEX_NOME(TEnumMensageriaDfe_CTe),
      MARVEX_NOME(TEnumMensageriaDfe_MDFe),
  };
};
MARVEX_CONFERE_NOMES(TEnumMensageriaDfe);

template <>
struct Nomes<TEnumIdentificadorDestinatario> {
  using E = TEnumIdentificadorDestinatario;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumIdentificadorDestinatarioSefaz),
      MARVEX_NOME(TEnumIdentificadorDestinatarioReceitaFederal),
  };
};
MARVEX_CONFERE_NOMES(TEnumIdentificadorDestinatario);

template <>
struct Nomes<TEnumCertificadoTipo> {
  using E = TEnumCertificadoTipo;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCertificadoTipo_A1),
      MARVEX_NOME(TEnumCertificadoTipo_A3),
  };
};
MARVEX_CONFERE_NOMES(TEnumCertificadoTipo);

template <>
struct Nomes<TEnumIdDestinoOperacao> {
  using E = TEnumIdDestinoOperacao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(doNaoInformado),
      MARVEX_NOME(doOperacaoInterna),
      MARVEX_NOME(doOperacaoInterestadual),
      MARVEX_NOME(doOperacaoComExterior),
  };
};
MARVEX_CONFERE_NOMES(TEnumIdDestinoOperacao);

template <>
struct Nomes<TEnumIndicadorPresenca> {
  using E = TEnumIndicadorPresenca;
  // Eight rows. ipOperacaoNaoPresencial comes last, after ipOperacaoPresForaEstab, so presence
  // rows are not grouped by kind.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ipNaoInformado),
      MARVEX_NOME(ipNaoSeAplica),
      MARVEX_NOME(ipOperacaoPresencial),
      MARVEX_NOME(ipOperacaoPelaInternet),
      MARVEX_NOME(ipOperacaoPorTelefone),
      MARVEX_NOME(ipNFCeEmOperacaoEntregaADomicilio),
      MARVEX_NOME(ipOperacaoPresForaEstab),
      MARVEX_NOME(ipOperacaoNaoPresencial),
  };
};
MARVEX_CONFERE_NOMES(TEnumIndicadorPresenca);

template <>
struct Nomes<TEnumIndicadorPagamento> {
  using E = TEnumIndicadorPagamento;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumIndicadorPagamento_NaoInformado),
      MARVEX_NOME(TEnumIndicadorPagamento_AVista),
      MARVEX_NOME(TEnumIndicadorPagamento_APrazo),
  };
};
MARVEX_CONFERE_NOMES(TEnumIndicadorPagamento);

template <>
struct Nomes<TEnumModalidadeFrete> {
  using E = TEnumModalidadeFrete;
  // Six rows, with tfSemFrete last. The tf tokens here belong to TEnumModalidadeFrete only.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfEmitente),
      MARVEX_NOME(tfDestinatario),
      MARVEX_NOME(tfTerceiro),
      MARVEX_NOME(tfProprioEmitente),
      MARVEX_NOME(tfProprioDestinatario),
      MARVEX_NOME(tfSemFrete),
  };
};
MARVEX_CONFERE_NOMES(TEnumModalidadeFrete);

template <>
struct Nomes<TEnumRegraCodigoFiscal> {
  using E = TEnumRegraCodigoFiscal;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraCodigoFiscal_ChaveInterna),
      MARVEX_NOME(TEnumRegraCodigoFiscal_ReferenciaBasica),
      MARVEX_NOME(TEnumRegraCodigoFiscal_ReferenciaGrade),
      MARVEX_NOME(TEnumRegraCodigoFiscal_CodigoExterno),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraCodigoFiscal);

template <>
struct Nomes<TEnumCancelamentoSefaz> {
  using E = TEnumCancelamentoSefaz;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(csNaoSeAplica),
      MARVEX_NOME(csAutenticado),
      MARVEX_NOME(csNaoAutenticado),
      MARVEX_NOME(csDuvida),
  };
};
MARVEX_CONFERE_NOMES(TEnumCancelamentoSefaz);

template <>
struct Nomes<TEnumOrigemCancelamento> {
  using E = TEnumOrigemCancelamento;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ocCheckout),
      MARVEX_NOME(ocBackoffice),
      MARVEX_NOME(ocNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemCancelamento);

template <>
struct Nomes<TEnumSituacaoCancelamento> {
  using E = TEnumSituacaoCancelamento;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(scVendaCanceladaNoECF),
      MARVEX_NOME(scDevolucao),
      MARVEX_NOME(scTransacaoCancelada),
      MARVEX_NOME(scOutros),
      MARVEX_NOME(scEstornado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoCancelamento);

template <>
struct Nomes<TEnumSitImpressaoEstorno> {
  using E = TEnumSitImpressaoEstorno;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(sieImpressa),
      MARVEX_NOME(siePendente),
      MARVEX_NOME(sieNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumSitImpressaoEstorno);

template <>
struct Nomes<TEnumSituacaoDocEmitido> {
  using E = TEnumSituacaoDocEmitido;
  // These tf tokens belong to TEnumSituacaoDocEmitido. The E:: qualification keeps this list and
  // the TEnumModalidadeFrete list from taking each other's rows.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfCancelada),
      MARVEX_NOME(tfAberta),
      MARVEX_NOME(tfQuitada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoDocEmitido);

template <>
struct Nomes<TEnumModoEnvioNFSe> {
  using E = TEnumModoEnvioNFSe;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumModoEnvioNFSe_Automatico),
      MARVEX_NOME(TEnumModoEnvioNFSe_LoteSincrono),
      MARVEX_NOME(TEnumModoEnvioNFSe_LoteAssincrono),
      MARVEX_NOME(TEnumModoEnvioNFSe_Unitario),
  };
};
MARVEX_CONFERE_NOMES(TEnumModoEnvioNFSe);

template <>
struct Nomes<TEnumMotivoCancelamentoNFSe> {
  using E = TEnumMotivoCancelamentoNFSe;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumMotivoCancelamentoNFSe_ErroDeEmissao),
      MARVEX_NOME(TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido),
      MARVEX_NOME(TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao),
  };
};
MARVEX_CONFERE_NOMES(TEnumMotivoCancelamentoNFSe);

template <>
struct Nomes<TEnumTipoImpressao> {
  using E = TEnumTipoImpressao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoImpressao_Retrato),
      MARVEX_NOME(TEnumTipoImpressao_Paisagem),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoImpressao);

template <>
struct Nomes<TEnumPosicaoReciboDanfe> {
  using E = TEnumPosicaoReciboDanfe;
  // TEnumPosicaoReciboDanfe, Dacte and Damdfe have lists of the same shape (Cabecalho, Rodape,
  // Esquerda) but are separate types. Each token carries its type's name, so a copied list
  // compiles only after every prefix is changed. Each type also needs its own check line.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumPosicaoReciboDanfe_Cabecalho),
      MARVEX_NOME(TEnumPosicaoReciboDanfe_Rodape),
      MARVEX_NOME(TEnumPosicaoReciboDanfe_Esquerda),
  };
};
MARVEX_CONFERE_NOMES(TEnumPosicaoReciboDanfe);

template <>
struct Nomes<TEnumPosicaoReciboDacte> {
  using E = TEnumPosicaoReciboDacte;
  // Same shape as the Danfe list above, with every token prefixed TEnumPosicaoReciboDacte_.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumPosicaoReciboDacte_Cabecalho),
      MARVEX_NOME(TEnumPosicaoReciboDacte_Rodape),
      MARVEX_NOME(TEnumPosicaoReciboDacte_Esquerda),
  };
};
MARVEX_CONFERE_NOMES(TEnumPosicaoReciboDacte);

template <>
struct Nomes<TEnumPosicaoReciboDamdfe> {
  using E = TEnumPosicaoReciboDamdfe;
  // Same shape again, with tokens prefixed TEnumPosicaoReciboDamdfe_.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumPosicaoReciboDamdfe_Cabecalho),
      MARVEX_NOME(TEnumPosicaoReciboDamdfe_Rodape),
      MARVEX_NOME(TEnumPosicaoReciboDamdfe_Esquerda),
  };
};
MARVEX_CONFERE_NOMES(TEnumPosicaoReciboDamdfe);

template <>
struct Nomes<TEnumTipoSAT> {
  using E = TEnumTipoSAT;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tsAparelhoSAT),
      MARVEX_NOME(tsEmuladorOffline),
      MARVEX_NOME(tsSDKTanca),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoSAT);

template <>
struct Nomes<TEnumSituacaoDocumentoSAT> {
  using E = TEnumSituacaoDocumentoSAT;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_NaoDefinido),
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_NaoVinculado),
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_Vinculado),
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_VinculadoComDifergencia),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoDocumentoSAT);

template <>
struct Nomes<TEnumFuncionalidadePAFECF> {
  using E = TEnumFuncionalidadePAFECF;
  // Fifteen rows with long tokens. A misspelt token fails as an unknown member of E rather than
  // producing wrong text.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fpNaoDefinida),
      MARVEX_NOME(fpExigePAFECF),
      MARVEX_NOME(fpEmitirDAVNaoFiscal),
      MARVEX_NOME(fpEmitirPreVenda),
      MARVEX_NOME(fpRegistrarNotaManual),
      MARVEX_NOME(fpGerarEspelhoMFD),
      MARVEX_NOME(fpGerarVendasIdentificadas),
      MARVEX_NOME(fpGerarArquivo1704),
      MARVEX_NOME(fpBloquearNFNaoManualECFForaFuncionamento),
      MARVEX_NOME(fpGerarLeituraMFD),
      MARVEX_NOME(fpGerarFiscoReducaoZ),
      MARVEX_NOME(fpBloquearFiscoReducaoZ),
      MARVEX_NOME(fpGerarFiscoEstoque),
      MARVEX_NOME(fpGerarAutoRegistrosPAFECF),
      MARVEX_NOME(fpPermitirTrocoTEF),
  };
};
MARVEX_CONFERE_NOMES(TEnumFuncionalidadePAFECF);

template <>
struct Nomes<TEnumECFArredondaTrunca> {
  using E = TEnumECFArredondaTrunca;
  // These tokens join the type name and the suffix without an underscore, so the returned text is
  // the whole token, such as "TEnumECFArredondaTruncaNulo".
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumECFArredondaTruncaNulo),
      MARVEX_NOME(TEnumECFArredondaTruncaArredonda),
      MARVEX_NOME(TEnumECFArredondaTruncaTrunca),
  };
};
MARVEX_CONFERE_NOMES(TEnumECFArredondaTrunca);

template <>
struct Nomes<TEnumCodigoProcessamentoBlocoX> {
  using E = TEnumCodigoProcessamentoBlocoX;
  // NaoDefinido, Aguardando, Sucesso, Erro, Cancelado. The TEnumCodigoOperacaoBlocoX list below
  // also starts with NaoDefinido, but its tokens carry their own prefix and it is checked on its
  // own.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_NaoDefinido),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Aguardando),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Sucesso),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Erro),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Cancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumCodigoProcessamentoBlocoX);

template <>
struct Nomes<TEnumCodigoOperacaoBlocoX> {
  using E = TEnumCodigoOperacaoBlocoX;
  // Six rows, from NaoDefinido to ErroInesperado. Rows are not ordered by severity, so a new code
  // goes where the type places it.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_NaoDefinido),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_Ok),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_XMLInvalido),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_ErroInesperado),
  };
};
// Last check of this theme. The static_asserts from kModeloDocumento through kCodigoOperacaoBlocoX
// in KWUEnumeradoresNomes.cpp compare these forty lists again, against the conversion tables.
MARVEX_CONFERE_NOMES(TEnumCodigoOperacaoBlocoX);

// clang-format on

}  // namespace marvex::enumeracao
