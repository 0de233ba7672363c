#pragma once
// Types of the fiscal pack's NF-e and NFC-e layout: model and layout version,
// purpose, direction, destination and buyer presence of the operation, tax
// regime and ICMS, PIS and COFINS codes, origin of the goods, vehicle data,
// payment forms and card brands, and the referenced fiscal-coupon models.

#include <cstdint>

namespace marvex {

// The model of an electronic invoice: NF-e (55) or NFC-e (65).
enum class TpcnModeloDF : uint8_t { moNFe, moNFCe };

// The layout version of an NF-e or NFC-e ("4.00").
enum class TpcnVersaoDF : uint8_t { ve400 };

// The version of the NFC-e QR code ("0", "1", "2").
enum class TpcnVersaoQrCode : uint8_t { veqr000, veqr100, veqr200 };

// Whether the tag that avoids rejection 938 is always written or never.
enum class TForcarGeracaoTag : uint8_t { fgtNunca, fgtSempre };

// The purpose of an NF-e.
enum class TpcnFinalidadeNFe : uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao };

// The direction of an NF-e: entry or exit of goods.
enum class TpcnTipoNFe : uint8_t { tnEntrada, tnSaida };

// Where the operation's counterpart lies: same state, another state, abroad.
enum class TpcnDestinoOperacao : uint8_t { doInterna, doInterestadual, doExterior };

// How the buyer took part in the sale (in person, internet, phone...).
enum class TpcnPresencaComprador : uint8_t {
  pcNao,
  pcPresencial,
  pcInternet,
  pcTeleatendimento,
  pcEntregaDomicilio,
  pcPresencialForaEstabelecimento,
  pcOutros,
};

// The model of a referenced fiscal coupon: cash register, POS terminal or fiscal printer.
enum class TpcnECFModRef : uint8_t { ECFModRef2B, ECFModRef2C, ECFModRef2D };

// The issuer's tax regime code (CRT) of an NF-e.
enum class TpcnCRT : uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };

// How the ICMS calculation base is found (modBC).
enum class TpcnDeterminacaoBaseIcms : uint8_t {
  dbiMargemValorAgregado,
  dbiPauta,
  dbiPrecoTabelado,
  dbiValorOperacao,
  dbiNenhum,
};

// How the ICMS tax-substitution base is found (modBCST).
enum class TpcnDeterminacaoBaseIcmsST : uint8_t {
  dbisPrecoTabelado,
  dbisListaNegativa,
  dbisListaPositiva,
  dbisListaNeutra,
  dbisMargemValorAgregado,
  dbisPauta,
  dbisValordaOperacao,
};

// Why the ICMS is relieved (motDesICMS), in the order of the official codes.
enum class TpcnMotivoDesoneracaoICMS : uint8_t {
  mdiTaxi,
  mdiDeficienteFisico,
  mdiProdutorAgropecuario,
  mdiFrotistaLocadora,
  mdiDiplomaticoConsular,
  mdiAmazoniaLivreComercio,
  mdiSuframa,
  mdiVendaOrgaosPublicos,
  mdiOutros,
  mdiDeficienteCondutor,
  mdiDeficienteNaoCondutor,
  mdiOrgaoFomento,
  mdiOlimpiadaRio2016,
  mdiSolicitadoFisco,
};

// The ICMS tax situation code (CST) of an item; cstVazio, the value-initialised one, is "none".
enum class TpcnCSTIcms : uint8_t {
  cstVazio,
  cst00,
  cst02,
  cst10,
  cst15,
  cst20,
  cst30,
  cst40,
  cst41,
  cst45,
  cst50,
  cst51,
  cst53,
  cst60,
  cst61,
  cst70,
  cst80,
  cst81,
  cst90,
  cstPart10,
  cstPart90,
  cstRep41,
  cstICMSOutraUF,
  cstICMSSN,
  cstRep60,
};

// The ICMS operation code of the Simples Nacional (CSOSN); csosnVazio, the value-initialised one,
// is "none".
enum class TpcnCSOSNIcms : uint8_t {
  csosnVazio,
  csosn101,
  csosn102,
  csosn103,
  csosn201,
  csosn202,
  csosn203,
  csosn300,
  csosn400,
  csosn500,
  csosn900,
};

// The PIS tax situation code of an item; each value ends in its code.
enum class TpcnCstPis : uint8_t {
  // clang-format off
  pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09,
  pis49,
  pis50, pis51, pis52, pis53, pis54, pis55, pis56,
  pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67,
  pis70, pis71, pis72, pis73, pis74, pis75,
  pis98, pis99,
  // clang-format on
};

// The COFINS tax situation code of an item; each value ends in its code.
enum class TpcnCstCofins : uint8_t {
  // clang-format off
  cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09,
  cof49,
  cof50, cof51, cof52, cof53, cof54, cof55, cof56,
  cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67,
  cof70, cof71, cof72, cof73, cof74, cof75,
  cof98, cof99,
  // clang-format on
};

// The origin of the goods; the ordinal of each value is its official code 0 to 8.
enum class TpcnOrigemMercadoria : uint8_t {
  oeNacional,
  oeEstrangeiraImportacaoDireta,
  oeEstrangeiraAdquiridaBrasil,
  oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos,
  oeNacionalConteudoImportacaoInferiorIgual40,
  oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar,
  oeNacionalConteudoImportacaoSuperior70,
};

// The condition of a new vehicle sold: finished, unfinished or semi-finished.
enum class TpcnCondicaoVeiculo : uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };

// The kind of a new-vehicle sale (dealer, direct invoicing, direct sale, other).
enum class TpcnTipoOperacao : uint8_t {
  toVendaConcessionaria,
  toFaturamentoDireto,
  toVendaDireta,
  toOutros,
};

// The payment form of an NF-e or NFC-e (tPag).
enum class TpcnFormaPagamento : uint8_t {
  fpDinheiro,
  fpCheque,
  fpCartaoCredito,
  fpCartaoDebito,
  fpCreditoLoja,
  fpValeAlimentacao,
  fpValeRefeicao,
  fpValePresente,
  fpValeCombustivel,
  fpDuplicataMercantil,
  fpBoletoBancario,
  fpDepositoBancario,
  fpPagamentoInstantaneo,
  fpTransfBancario,
  fpProgramaFidelidade,
  fpSemPagamento,
  fpRegimeEspecial,
  fpOutro,
};

// The brand of the card of a card payment.
enum class TpcnBandeiraCartao : uint8_t {
  bcVisa,
  bcMasterCard,
  bcAmericanExpress,
  bcSorocred,
  bcDinersClub,
  bcElo,
  bcHipercard,
  bcAura,
  bcCabal,
  bcOutros,
};

// Whether a card payment went through an integrated payment system (TEF) or a separate POS.
enum class TtpIntegra : uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };

}  // namespace marvex
