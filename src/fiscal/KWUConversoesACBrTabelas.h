#pragma once
// The mapping tables of `TConvACBr`, one per conversion, in the order of the
// class; the engine and its compile-time checks are in KWUConversoesACBrMotor.h.
// Produced once from the conversion tables of the fiscal-pack integration by a
// throwaway script and reviewed; kept by hand since: a change is made here and
// in the expected values of tests/fiscal/KWUConversoesACBrTest.cpp, which are
// written from the conversions' description, never read from these tables.
// A table keyed by an enumeration names in `.semLinha` the values it leaves
// to `.senao`, and `MARVEX_CONFERE_CONVERSAO` on the line after it checks that
// its rows and `.semLinha` hold every value of the type (taken from the type's
// names list) exactly once: a value added to a type fails the build there.

#include <string_view>

#include "fiscal/KWUConversoesACBrMotor.h"
#include "fiscalpack/PackTiposBoleto.h"
#include "fiscalpack/PackTiposCTe.h"
#include "fiscalpack/PackTiposDFe.h"
#include "fiscalpack/PackTiposDispositivos.h"
#include "fiscalpack/PackTiposEtiqueta.h"
#include "fiscalpack/PackTiposNFSe.h"
#include "fiscalpack/PackTiposNFe.h"
#include "fiscalpack/PackTiposSAT.h"
#include "fiscalpack/PackTiposSPED.h"
#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresNomesBancarioTabelas.h"
#include "model/enum/KWUEnumeradoresNomesDispositivosTabelas.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/enum/KWUEnumeradoresNomesPagamentoTabelas.h"
#include "model/enum/KWUEnumeradoresNomesParceiroTabelas.h"
#include "model/enum/KWUEnumeradoresNomesSistemaTabelas.h"
#include "model/enum/KWUEnumeradoresNomesTributosTabelas.h"

namespace marvex::conversao {

// Tables below keep one row per line.
// clang-format off

// ConverteAmbienteSEFAZ
inline constexpr Tabela<TEnumAmbienteSEFAZ, TpcnTipoAmbiente, 2> kAmbienteSEFAZ{
    .pares = {{
        {TEnumAmbienteSEFAZ::amProducao, TpcnTipoAmbiente::taProducao},
        {TEnumAmbienteSEFAZ::amHomologacao, TpcnTipoAmbiente::taHomologacao},
    }},
    .senao = kDaPadrao,
    .padrao = TpcnTipoAmbiente::taHomologacao,
};
static_assert(Crescente(kAmbienteSEFAZ));
MARVEX_CONFERE_CONVERSAO(kAmbienteSEFAZ);

// ConverteModeloDocFiscal
inline constexpr Tabela<TEnumModeloDocumento, TpcnModeloDF, 2, 7> kModeloDocFiscal{
    .pares = {{
        {TEnumModeloDocumento::mdNFCe, TpcnModeloDF::moNFCe},
        {TEnumModeloDocumento::mdNFe, TpcnModeloDF::moNFe},
    }},
    .semLinha = {{TEnumModeloDocumento::mdCupomFiscal, TEnumModeloDocumento::mdCFeSAT, TEnumModeloDocumento::mdNFSe, TEnumModeloDocumento::mdInvalido, TEnumModeloDocumento::mdVazio, TEnumModeloDocumento::mdCTe, TEnumModeloDocumento::mdMDFe}},
    .senao = kDaPadrao,
    .padrao = TpcnModeloDF::moNFCe,
};
static_assert(Crescente(kModeloDocFiscal));
MARVEX_CONFERE_CONVERSAO(kModeloDocFiscal);

// ConverteTipoEmissao
inline constexpr Tabela<TEnumTipoEmissao, TpcnTipoEmissao, 4> kTipoEmissao{
    .pares = {{
        {TEnumTipoEmissao::TEnumTipoEmissao_Normal, TpcnTipoEmissao::teNormal},
        {TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TpcnTipoEmissao::teSVCAN},
        {TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TpcnTipoEmissao::teSVCRS},
        {TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TpcnTipoEmissao::teOffLine},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoEmissao em TpcnTipoEmissao."),
};
static_assert(Crescente(kTipoEmissao));
MARVEX_CONFERE_CONVERSAO(kTipoEmissao);

// ConverteTipoEmissao, from the pack back to the family
inline constexpr Tabela<TpcnTipoEmissao, TEnumTipoEmissao, 4, 5> kTipoEmissaoDoPack{
    .pares = {{
        {TpcnTipoEmissao::teNormal, TEnumTipoEmissao::TEnumTipoEmissao_Normal},
        {TpcnTipoEmissao::teSVCAN, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN},
        {TpcnTipoEmissao::teSVCRS, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS},
        {TpcnTipoEmissao::teOffLine, TEnumTipoEmissao::TEnumTipoEmissao_OffLine},
    }},
    .semLinha = {{TpcnTipoEmissao::teContingencia, TpcnTipoEmissao::teSCAN, TpcnTipoEmissao::teDPEC, TpcnTipoEmissao::teFSDA, TpcnTipoEmissao::teSVCSP}},
    .senao = Erro("Não foi possível converter TpcnTipoEmissao em TEnumTipoEmissao."),
};
static_assert(Crescente(kTipoEmissaoDoPack));
MARVEX_CONFERE_CONVERSAO(kTipoEmissaoDoPack);

// ConverteFinalidadeNFe
inline constexpr Tabela<TEnumFinalidadeNfe, TpcnFinalidadeNFe, 4, 1> kFinalidadeNFe{
    .pares = {{
        {TEnumFinalidadeNfe::fnNormal, TpcnFinalidadeNFe::fnNormal},
        {TEnumFinalidadeNfe::fnComplementar, TpcnFinalidadeNFe::fnComplementar},
        {TEnumFinalidadeNfe::fnAjuste, TpcnFinalidadeNFe::fnAjuste},
        {TEnumFinalidadeNfe::fnDevolucao, TpcnFinalidadeNFe::fnDevolucao},
    }},
    .semLinha = {{TEnumFinalidadeNfe::fnNaoDefinido}},
    .senao = Erro("Não foi possível converter TEnumFinalidadeNFe em TpcnFinalidadeNFe."),
};
static_assert(Crescente(kFinalidadeNFe));
MARVEX_CONFERE_CONVERSAO(kFinalidadeNFe);

// ConverteTipoDocumentoFiscal
inline constexpr Tabela<TEnumTipoDocumentoFiscal, TpcnTipoNFe, 2, 1> kTipoDocumentoFiscal{
    .pares = {{
        {TEnumTipoDocumentoFiscal::tpEntrada, TpcnTipoNFe::tnEntrada},
        {TEnumTipoDocumentoFiscal::tpSaida, TpcnTipoNFe::tnSaida},
    }},
    .semLinha = {{TEnumTipoDocumentoFiscal::tpNaoInformado}},
    .senao = Erro("Não foi possível converter TEnumTipoDocumentoFiscal em TpcnTipoNFe."),
};
static_assert(Crescente(kTipoDocumentoFiscal));
MARVEX_CONFERE_CONVERSAO(kTipoDocumentoFiscal);

// ConverteIdDestinoOperacao
inline constexpr Tabela<TEnumIdDestinoOperacao, TpcnDestinoOperacao, 3, 1> kIdDestinoOperacao{
    .pares = {{
        {TEnumIdDestinoOperacao::doOperacaoInterna, TpcnDestinoOperacao::doInterna},
        {TEnumIdDestinoOperacao::doOperacaoInterestadual, TpcnDestinoOperacao::doInterestadual},
        {TEnumIdDestinoOperacao::doOperacaoComExterior, TpcnDestinoOperacao::doExterior},
    }},
    .semLinha = {{TEnumIdDestinoOperacao::doNaoInformado}},
    .senao = Erro("Não foi possível converter TEnumIdDestinoOperacao em TpcnDestinoOperacao."),
};
static_assert(Crescente(kIdDestinoOperacao));
MARVEX_CONFERE_CONVERSAO(kIdDestinoOperacao);

// ConverteIndicadorPresenca
inline constexpr Tabela<TEnumIndicadorPresenca, TpcnPresencaComprador, 8> kIndicadorPresenca{
    .pares = {{
        {TEnumIndicadorPresenca::ipNaoInformado, TpcnPresencaComprador::pcNao},
        {TEnumIndicadorPresenca::ipNaoSeAplica, TpcnPresencaComprador::pcNao},
        {TEnumIndicadorPresenca::ipOperacaoPresencial, TpcnPresencaComprador::pcPresencial},
        {TEnumIndicadorPresenca::ipOperacaoPelaInternet, TpcnPresencaComprador::pcInternet},
        {TEnumIndicadorPresenca::ipOperacaoPorTelefone, TpcnPresencaComprador::pcTeleatendimento},
        {TEnumIndicadorPresenca::ipNFCeEmOperacaoEntregaADomicilio, TpcnPresencaComprador::pcEntregaDomicilio},
        {TEnumIndicadorPresenca::ipOperacaoPresForaEstab, TpcnPresencaComprador::pcPresencialForaEstabelecimento},
        {TEnumIndicadorPresenca::ipOperacaoNaoPresencial, TpcnPresencaComprador::pcOutros},
    }},
    .senao = Erro("Não foi possível converter TEnumIndicadorPresenca em TpcnPresencaComprador."),
};
static_assert(Crescente(kIndicadorPresenca));
MARVEX_CONFERE_CONVERSAO(kIndicadorPresenca);

// ConverteModeloFiscalNFRef
inline constexpr Tabela<TEnumModeloFiscalNFRef, TpcteModeloNF, 1> kModeloFiscalNFRef{
    .pares = {{
        {TEnumModeloFiscalNFRef::NFRefModelo11A, TpcteModeloNF::moNF011AAvulsa},
    }},
    .senao = Erro("Não foi possível converter TEnumModeloFiscalNFRef em TpcteModeloNF."),
};
static_assert(Crescente(kModeloFiscalNFRef));
MARVEX_CONFERE_CONVERSAO(kModeloFiscalNFRef);

// ConverteModeloFiscalCFRef
inline constexpr Tabela<TEnumModeloFiscalCFRef, TpcnECFModRef, 3> kModeloFiscalCFRef{
    .pares = {{
        {TEnumModeloFiscalCFRef::cfRefMaqReg, TpcnECFModRef::ECFModRef2B},
        {TEnumModeloFiscalCFRef::cfRefPDV, TpcnECFModRef::ECFModRef2C},
        {TEnumModeloFiscalCFRef::cfRefECF, TpcnECFModRef::ECFModRef2D},
    }},
    .senao = Erro("Não foi possível converter TEnumModeloFiscalCFRef em TpcnECFModRef."),
};
static_assert(Crescente(kModeloFiscalCFRef));
MARVEX_CONFERE_CONVERSAO(kModeloFiscalCFRef);

// ConvertePosicaoReciboDanfe
inline constexpr Tabela<TEnumPosicaoReciboDanfe, TPosRecibo, 3> kPosicaoReciboDanfe{
    .pares = {{
        {TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Cabecalho, TPosRecibo::prCabecalho},
        {TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Rodape, TPosRecibo::prRodape},
        {TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Esquerda, TPosRecibo::prEsquerda},
    }},
    .senao = Erro("Posição do Recibo não informado ou inválido [TConvACBr.ConvertePosicaoReciboDanfe]."),
};
static_assert(Crescente(kPosicaoReciboDanfe));
MARVEX_CONFERE_CONVERSAO(kPosicaoReciboDanfe);

// ConvertePosicaoReciboDacte
inline constexpr Tabela<TEnumPosicaoReciboDacte, TPosRecibo, 3> kPosicaoReciboDacte{
    .pares = {{
        {TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Cabecalho, TPosRecibo::prCabecalho},
        {TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Rodape, TPosRecibo::prRodape},
        {TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Esquerda, TPosRecibo::prEsquerda},
    }},
    .senao = Erro("Posição do Recibo não informado ou inválido [TConvACBr.ConvertePosicaoReciboDacte]."),
};
static_assert(Crescente(kPosicaoReciboDacte));
MARVEX_CONFERE_CONVERSAO(kPosicaoReciboDacte);

// ConverteRegimeTributario
inline constexpr Tabela<TEnumRegimeTributario, TpcnCRT, 3, 1> kRegimeTributario{
    .pares = {{
        {TEnumRegimeTributario::rtSimplesNacional, TpcnCRT::crtSimplesNacional},
        {TEnumRegimeTributario::rtSimplesNacionalEx, TpcnCRT::crtSimplesExcessoReceita},
        {TEnumRegimeTributario::rtRegimeNormal, TpcnCRT::crtRegimeNormal},
    }},
    .semLinha = {{TEnumRegimeTributario::rtVazio}},
    .senao = Erro("Regime Tributário não informado ou inválido [TConvACBr.ConverteRegimeTributario]."),
};
static_assert(Crescente(kRegimeTributario));
MARVEX_CONFERE_CONVERSAO(kRegimeTributario);

// ConverteRegimeTributarioSAT
inline constexpr Tabela<TEnumRegimeTributario, TpcnRegTrib, 3, 1> kRegimeTributarioSAT{
    .pares = {{
        {TEnumRegimeTributario::rtSimplesNacional, TpcnRegTrib::RTSimplesNacional},
        {TEnumRegimeTributario::rtSimplesNacionalEx, TpcnRegTrib::RTSimplesNacional},
        {TEnumRegimeTributario::rtRegimeNormal, TpcnRegTrib::RTRegimeNormal},
    }},
    .semLinha = {{TEnumRegimeTributario::rtVazio}},
    .senao = Erro("Regime Tributário não informado ou inválido [TConvACBr.ConverteRegimeTributarioSAT]."),
};
static_assert(Crescente(kRegimeTributarioSAT));
MARVEX_CONFERE_CONVERSAO(kRegimeTributarioSAT);

// ConverteModalidadeBC
inline constexpr Tabela<TEnumModalidadeBC, TpcnDeterminacaoBaseIcms, 4> kModalidadeBC{
    .pares = {{
        {TEnumModalidadeBC::mbMargemValorAgregado, TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado},
        {TEnumModalidadeBC::mbPauta, TpcnDeterminacaoBaseIcms::dbiPauta},
        {TEnumModalidadeBC::mbPrecoTabelado, TpcnDeterminacaoBaseIcms::dbiPrecoTabelado},
        {TEnumModalidadeBC::mbValorOperacao, TpcnDeterminacaoBaseIcms::dbiValorOperacao},
    }},
    .senao = Erro("Não foi possível converter TEnumModalidadeBC em TpcnDeterminacaoBaseIcms."),
};
static_assert(Crescente(kModalidadeBC));
MARVEX_CONFERE_CONVERSAO(kModalidadeBC);

// ConverteModalidadeBCST
inline constexpr Tabela<TEnumModalidadeBCST, TpcnDeterminacaoBaseIcmsST, 7> kModalidadeBCST{
    .pares = {{
        {TEnumModalidadeBCST::bsPrecoTabelado, TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado},
        {TEnumModalidadeBCST::bsListaNegativa, TpcnDeterminacaoBaseIcmsST::dbisListaNegativa},
        {TEnumModalidadeBCST::bsListaPositiva, TpcnDeterminacaoBaseIcmsST::dbisListaPositiva},
        {TEnumModalidadeBCST::bsListaNeutra, TpcnDeterminacaoBaseIcmsST::dbisListaNeutra},
        {TEnumModalidadeBCST::bsMargemValorAgregado, TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado},
        {TEnumModalidadeBCST::bsPauta, TpcnDeterminacaoBaseIcmsST::dbisPauta},
        {TEnumModalidadeBCST::bsValordaOperacao, TpcnDeterminacaoBaseIcmsST::dbisValordaOperacao},
    }},
    .senao = Erro("Não foi possível converter TEnumModalidadeBCST em TpcnDeterminacaoBaseIcmsST."),
};
static_assert(Crescente(kModalidadeBCST));
MARVEX_CONFERE_CONVERSAO(kModalidadeBCST);

// ConverteMotivoDesoneracao
inline constexpr Tabela<TEnumMotivoDesoneracao, TpcnMotivoDesoneracaoICMS, 12, 1> kMotivoDesoneracao{
    .pares = {{
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_TAXI, TpcnMotivoDesoneracaoICMS::mdiTaxi},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DEFICIENTE_FISICO, TpcnMotivoDesoneracaoICMS::mdiDeficienteFisico},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO, TpcnMotivoDesoneracaoICMS::mdiProdutorAgropecuario},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_FROTISTA_LOCADORA, TpcnMotivoDesoneracaoICMS::mdiFrotistaLocadora},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR, TpcnMotivoDesoneracaoICMS::mdiDiplomaticoConsular},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA, TpcnMotivoDesoneracaoICMS::mdiAmazoniaLivreComercio},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_SUFRAMA, TpcnMotivoDesoneracaoICMS::mdiSuframa},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO, TpcnMotivoDesoneracaoICMS::mdiVendaOrgaosPublicos},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_OUTROS, TpcnMotivoDesoneracaoICMS::mdiOutros},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR, TpcnMotivoDesoneracaoICMS::mdiDeficienteCondutor},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR, TpcnMotivoDesoneracaoICMS::mdiDeficienteNaoCondutor},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_ORGAO_FOMENTO, TpcnMotivoDesoneracaoICMS::mdiOrgaoFomento},
    }},
    .semLinha = {{TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_NaoDefinido}},
    .senao = Erro("Não foi possível converter TEnumMotivoDesoneracao em TpcnMotivoDesoneracaoICMS."),
};
static_assert(Crescente(kMotivoDesoneracao));
MARVEX_CONFERE_CONVERSAO(kMotivoDesoneracao);

// ConverteCSTDeICMS
inline constexpr Tabela<std::string_view, TpcnCSTIcms, 18> kCSTDeICMS{
    .pares = {{
        {"00", TpcnCSTIcms::cst00},
        {"02", TpcnCSTIcms::cst02},
        {"10", TpcnCSTIcms::cst10},
        {"15", TpcnCSTIcms::cst15},
        {"20", TpcnCSTIcms::cst20},
        {"30", TpcnCSTIcms::cst30},
        {"40", TpcnCSTIcms::cst40},
        {"41", TpcnCSTIcms::cst41},
        {"45", TpcnCSTIcms::cst45},
        {"50", TpcnCSTIcms::cst50},
        {"51", TpcnCSTIcms::cst51},
        {"53", TpcnCSTIcms::cst53},
        {"60", TpcnCSTIcms::cst60},
        {"61", TpcnCSTIcms::cst61},
        {"70", TpcnCSTIcms::cst70},
        {"80", TpcnCSTIcms::cst80},
        {"81", TpcnCSTIcms::cst81},
        {"90", TpcnCSTIcms::cst90},
    }},
    .senao = kDaPadrao,
    .padrao = TpcnCSTIcms::cstVazio,
};
static_assert(Distintas(kCSTDeICMS));

// ConverteCSOSNDeICMS
inline constexpr Tabela<std::string_view, TpcnCSOSNIcms, 10> kCSOSNDeICMS{
    .pares = {{
        {"101", TpcnCSOSNIcms::csosn101},
        {"102", TpcnCSOSNIcms::csosn102},
        {"103", TpcnCSOSNIcms::csosn103},
        {"201", TpcnCSOSNIcms::csosn201},
        {"202", TpcnCSOSNIcms::csosn202},
        {"203", TpcnCSOSNIcms::csosn203},
        {"300", TpcnCSOSNIcms::csosn300},
        {"400", TpcnCSOSNIcms::csosn400},
        {"500", TpcnCSOSNIcms::csosn500},
        {"900", TpcnCSOSNIcms::csosn900},
    }},
    .senao = kDaPadrao,
    .padrao = TpcnCSOSNIcms::csosnVazio,
};
static_assert(Distintas(kCSOSNDeICMS));

// ConverteCSTDePIS
inline constexpr Tabela<std::string_view, TpcnCstPis, 33> kCSTDePIS{
    .pares = {{
        {"01", TpcnCstPis::pis01},
        {"02", TpcnCstPis::pis02},
        {"03", TpcnCstPis::pis03},
        {"04", TpcnCstPis::pis04},
        {"05", TpcnCstPis::pis05},
        {"06", TpcnCstPis::pis06},
        {"07", TpcnCstPis::pis07},
        {"08", TpcnCstPis::pis08},
        {"09", TpcnCstPis::pis09},
        {"49", TpcnCstPis::pis49},
        {"50", TpcnCstPis::pis50},
        {"51", TpcnCstPis::pis51},
        {"52", TpcnCstPis::pis52},
        {"53", TpcnCstPis::pis53},
        {"54", TpcnCstPis::pis54},
        {"55", TpcnCstPis::pis55},
        {"56", TpcnCstPis::pis56},
        {"60", TpcnCstPis::pis60},
        {"61", TpcnCstPis::pis61},
        {"62", TpcnCstPis::pis62},
        {"63", TpcnCstPis::pis63},
        {"64", TpcnCstPis::pis64},
        {"65", TpcnCstPis::pis65},
        {"66", TpcnCstPis::pis66},
        {"67", TpcnCstPis::pis67},
        {"70", TpcnCstPis::pis70},
        {"71", TpcnCstPis::pis71},
        {"72", TpcnCstPis::pis72},
        {"73", TpcnCstPis::pis73},
        {"74", TpcnCstPis::pis74},
        {"75", TpcnCstPis::pis75},
        {"98", TpcnCstPis::pis98},
        {"99", TpcnCstPis::pis99},
    }},
    .senao = ErroComArgumento("Não foi possível converter o CST \"", "\" em TpcnCstPis."),
};
static_assert(Distintas(kCSTDePIS));

// ConverteCSTDeCOFINS
inline constexpr Tabela<std::string_view, TpcnCstCofins, 33> kCSTDeCOFINS{
    .pares = {{
        {"01", TpcnCstCofins::cof01},
        {"02", TpcnCstCofins::cof02},
        {"03", TpcnCstCofins::cof03},
        {"04", TpcnCstCofins::cof04},
        {"05", TpcnCstCofins::cof05},
        {"06", TpcnCstCofins::cof06},
        {"07", TpcnCstCofins::cof07},
        {"08", TpcnCstCofins::cof08},
        {"09", TpcnCstCofins::cof09},
        {"49", TpcnCstCofins::cof49},
        {"50", TpcnCstCofins::cof50},
        {"51", TpcnCstCofins::cof51},
        {"52", TpcnCstCofins::cof52},
        {"53", TpcnCstCofins::cof53},
        {"54", TpcnCstCofins::cof54},
        {"55", TpcnCstCofins::cof55},
        {"56", TpcnCstCofins::cof56},
        {"60", TpcnCstCofins::cof60},
        {"61", TpcnCstCofins::cof61},
        {"62", TpcnCstCofins::cof62},
        {"63", TpcnCstCofins::cof63},
        {"64", TpcnCstCofins::cof64},
        {"65", TpcnCstCofins::cof65},
        {"66", TpcnCstCofins::cof66},
        {"67", TpcnCstCofins::cof67},
        {"70", TpcnCstCofins::cof70},
        {"71", TpcnCstCofins::cof71},
        {"72", TpcnCstCofins::cof72},
        {"73", TpcnCstCofins::cof73},
        {"74", TpcnCstCofins::cof74},
        {"75", TpcnCstCofins::cof75},
        {"98", TpcnCstCofins::cof98},
        {"99", TpcnCstCofins::cof99},
    }},
    .senao = ErroComArgumento("Não foi possível converter o CST \"", "\" em TpcnCstCofins."),
};
static_assert(Distintas(kCSTDeCOFINS));

// ConverteOrigemProduto
inline constexpr Tabela<Integer, TpcnOrigemMercadoria, 9> kOrigemProduto{
    .pares = {{
        {0, TpcnOrigemMercadoria::oeNacional},
        {1, TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta},
        {2, TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasil},
        {3, TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior40},
        {4, TpcnOrigemMercadoria::oeNacionalProcessosBasicos},
        {5, TpcnOrigemMercadoria::oeNacionalConteudoImportacaoInferiorIgual40},
        {6, TpcnOrigemMercadoria::oeEstrangeiraImportacaoDiretaSemSimilar},
        {7, TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasilSemSimilar},
        {8, TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70},
    }},
    .senao = ErroComArgumento("Erro ao definir a Origem da Mercadoria.\r\nNúmero da Origem é inválido: "),
};
static_assert(Crescente(kOrigemProduto));

// ConverteCondicaoVeiculo
inline constexpr Tabela<Integer, TpcnCondicaoVeiculo, 3> kCondicaoVeiculo{
    .pares = {{
        {1, TpcnCondicaoVeiculo::cvAcabado},
        {2, TpcnCondicaoVeiculo::cvInacabado},
        {3, TpcnCondicaoVeiculo::cvSemiAcabado},
    }},
    .senao = ErroComArgumento("Erro ao definir a Condição do Veículo.\r\nNúmero da Condição é inválida: "),
};
static_assert(Crescente(kCondicaoVeiculo));

// ConverteTipoOperacaoVeiculo
inline constexpr Tabela<Integer, TpcnTipoOperacao, 4> kTipoOperacaoVeiculo{
    .pares = {{
        {1, TpcnTipoOperacao::toVendaConcessionaria},
        {2, TpcnTipoOperacao::toFaturamentoDireto},
        {3, TpcnTipoOperacao::toVendaDireta},
        {9, TpcnTipoOperacao::toOutros},
    }},
    .senao = ErroComArgumento("Erro ao definir o Tipo de Operação do Veículo.\r\nNúmero da Operação é inválida: "),
};
static_assert(Crescente(kTipoOperacaoVeiculo));

// ConverteTipoOperacaoVeiculoSPED
inline constexpr Tabela<Integer, TACBrIndVeicOper, 5> kTipoOperacaoVeiculoSPED{
    .pares = {{
        {1, TACBrIndVeicOper::tovVendaPConcess},
        {2, TACBrIndVeicOper::tovFaturaDireta},
        {3, TACBrIndVeicOper::tovVendaDireta},
        {4, TACBrIndVeicOper::tovVendaDConcess},
        {9, TACBrIndVeicOper::tovVendaOutros},
    }},
    .senao = ErroComArgumento("Erro ao definir o Tipo de Operação do Veículo.\r\nNúmero da Operação é inválida: "),
};
static_assert(Crescente(kTipoOperacaoVeiculoSPED));

// ConverteFormaPagamento
inline constexpr Tabela<TEnumTipoPagamento, TpcnFormaPagamento, 16> kFormaPagamento{
    .pares = {{
        {TEnumTipoPagamento::tfDinheiro, TpcnFormaPagamento::fpDinheiro},
        {TEnumTipoPagamento::tfCheque, TpcnFormaPagamento::fpCheque},
        {TEnumTipoPagamento::tfCartaoCredito, TpcnFormaPagamento::fpCartaoCredito},
        {TEnumTipoPagamento::tfCartaoDebito, TpcnFormaPagamento::fpCartaoDebito},
        {TEnumTipoPagamento::tfCreditoLoja, TpcnFormaPagamento::fpCreditoLoja},
        {TEnumTipoPagamento::tfValeAlimentacao, TpcnFormaPagamento::fpValeAlimentacao},
        {TEnumTipoPagamento::tfValeRefeicao, TpcnFormaPagamento::fpValeRefeicao},
        {TEnumTipoPagamento::tfValepresente, TpcnFormaPagamento::fpValePresente},
        {TEnumTipoPagamento::tfValeCombustivel, TpcnFormaPagamento::fpValeCombustivel},
        {TEnumTipoPagamento::tfBoletoBancario, TpcnFormaPagamento::fpBoletoBancario},
        {TEnumTipoPagamento::tfDepositoBancario, TpcnFormaPagamento::fpDepositoBancario},
        {TEnumTipoPagamento::tfPagamentoInstantaneo, TpcnFormaPagamento::fpPagamentoInstantaneo},
        {TEnumTipoPagamento::tfTransfBancario, TpcnFormaPagamento::fpTransfBancario},
        {TEnumTipoPagamento::tfProgramaFidelidade, TpcnFormaPagamento::fpProgramaFidelidade},
        {TEnumTipoPagamento::tfSemPagamento, TpcnFormaPagamento::fpSemPagamento},
        {TEnumTipoPagamento::tfOutros, TpcnFormaPagamento::fpOutro},
    }},
    .senao = kDaPadrao,
    .padrao = TpcnFormaPagamento::fpOutro,
};
static_assert(Crescente(kFormaPagamento));
MARVEX_CONFERE_CONVERSAO(kFormaPagamento);

// ConverteMeioPagamento
inline constexpr Tabela<TEnumTipoPagamento, TpcnCodigoMP, 16> kMeioPagamento{
    .pares = {{
        {TEnumTipoPagamento::tfDinheiro, TpcnCodigoMP::mpDinheiro},
        {TEnumTipoPagamento::tfCheque, TpcnCodigoMP::mpCheque},
        {TEnumTipoPagamento::tfCartaoCredito, TpcnCodigoMP::mpCartaodeCredito},
        {TEnumTipoPagamento::tfCartaoDebito, TpcnCodigoMP::mpCartaodeDebito},
        {TEnumTipoPagamento::tfCreditoLoja, TpcnCodigoMP::mpCreditoLoja},
        {TEnumTipoPagamento::tfValeAlimentacao, TpcnCodigoMP::mpValeAlimentacao},
        {TEnumTipoPagamento::tfValeRefeicao, TpcnCodigoMP::mpValeRefeicao},
        {TEnumTipoPagamento::tfValepresente, TpcnCodigoMP::mpValePresente},
        {TEnumTipoPagamento::tfValeCombustivel, TpcnCodigoMP::mpValeCombustivel},
        {TEnumTipoPagamento::tfBoletoBancario, TpcnCodigoMP::mpCreditoLoja},
        {TEnumTipoPagamento::tfDepositoBancario, TpcnCodigoMP::mpCreditoLoja},
        {TEnumTipoPagamento::tfPagamentoInstantaneo, TpcnCodigoMP::mpOutros},
        {TEnumTipoPagamento::tfTransfBancario, TpcnCodigoMP::mpCreditoLoja},
        {TEnumTipoPagamento::tfProgramaFidelidade, TpcnCodigoMP::mpCreditoLoja},
        {TEnumTipoPagamento::tfSemPagamento, TpcnCodigoMP::mpOutros},
        {TEnumTipoPagamento::tfOutros, TpcnCodigoMP::mpOutros},
    }},
    .senao = kDaPadrao,
    .padrao = TpcnCodigoMP::mpOutros,
};
static_assert(Crescente(kMeioPagamento));
MARVEX_CONFERE_CONVERSAO(kMeioPagamento);

// ConverteBandeiraCartao
inline constexpr Tabela<TEnumBandeiraCartao, TpcnBandeiraCartao, 10, 1> kBandeiraCartao{
    .pares = {{
        {TEnumBandeiraCartao::bcVisa, TpcnBandeiraCartao::bcVisa},
        {TEnumBandeiraCartao::bcMastercard, TpcnBandeiraCartao::bcMasterCard},
        {TEnumBandeiraCartao::bcAmericanExpress, TpcnBandeiraCartao::bcAmericanExpress},
        {TEnumBandeiraCartao::bcSorocred, TpcnBandeiraCartao::bcSorocred},
        {TEnumBandeiraCartao::bcDinersClub, TpcnBandeiraCartao::bcDinersClub},
        {TEnumBandeiraCartao::bcElo, TpcnBandeiraCartao::bcElo},
        {TEnumBandeiraCartao::bcHipercard, TpcnBandeiraCartao::bcHipercard},
        {TEnumBandeiraCartao::bcAura, TpcnBandeiraCartao::bcAura},
        {TEnumBandeiraCartao::bcCabal, TpcnBandeiraCartao::bcCabal},
        {TEnumBandeiraCartao::bcOutros, TpcnBandeiraCartao::bcOutros},
    }},
    .semLinha = {{TEnumBandeiraCartao::bcVazio}},
    .senao = Erro("Não foi possível converter TEnumBandeiraCartao em TpcnBandeiraCartao."),
};
static_assert(Crescente(kBandeiraCartao));
MARVEX_CONFERE_CONVERSAO(kBandeiraCartao);

// ConverteTipoIntegracaoPagamento
inline constexpr Tabela<TEnumTipoIntegracaoPagamento, TtpIntegra, 3> kTipoIntegracaoPagamento{
    .pares = {{
        {TEnumTipoIntegracaoPagamento::tiVazio, TtpIntegra::tiNaoInformado},
        {TEnumTipoIntegracaoPagamento::tiIntegradoTEF, TtpIntegra::tiPagIntegrado},
        {TEnumTipoIntegracaoPagamento::tiNaoIntegradoPOS, TtpIntegra::tiPagNaoIntegrado},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoIntegracaoPagamento em TtpIntegra."),
};
static_assert(Crescente(kTipoIntegracaoPagamento));
MARVEX_CONFERE_CONVERSAO(kTipoIntegracaoPagamento);

// GetTipoCobrancaBancaria
inline constexpr Tabela<Integer, TACBrTipoCobranca, 25> kTipoCobrancaBancaria{
    .pares = {{
        {1, TACBrTipoCobranca::cobBancoDoBrasil},
        {3, TACBrTipoCobranca::cobBancoDaAmazonia},
        {4, TACBrTipoCobranca::cobBancoDoNordeste},
        {8, TACBrTipoCobranca::cobSantander},
        {21, TACBrTipoCobranca::cobBanestes},
        {33, TACBrTipoCobranca::cobSantander},
        {41, TACBrTipoCobranca::cobBanrisul},
        {47, TACBrTipoCobranca::cobBanese},
        {70, TACBrTipoCobranca::cobBRB},
        {85, TACBrTipoCobranca::cobBancoCECRED},
        {91, TACBrTipoCobranca::cobUnicredRS},
        {97, TACBrTipoCobranca::cobCrediSIS},
        {99, TACBrTipoCobranca::cobUniprime},
        {104, TACBrTipoCobranca::cobCaixaEconomica},
        {136, TACBrTipoCobranca::cobUnicredES},
        {237, TACBrTipoCobranca::cobBradesco},
        {246, TACBrTipoCobranca::cobBancoABCBrasil},
        {341, TACBrTipoCobranca::cobItau},
        {353, TACBrTipoCobranca::cobSantander},
        {389, TACBrTipoCobranca::cobBancoMercantil},
        {399, TACBrTipoCobranca::cobHSBC},
        {422, TACBrTipoCobranca::cobBancoSafra},
        {745, TACBrTipoCobranca::cobCitiBank},
        {748, TACBrTipoCobranca::cobSicred},
        {756, TACBrTipoCobranca::cobBancoob},
    }},
    .senao = ErroComArgumento("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: "),
};
static_assert(Crescente(kTipoCobrancaBancaria));

// ConverteTipoCarteira
inline constexpr Tabela<TEnumTipoCarteiraTituloBancario, TACBrTipoCarteira, 3> kTipoCarteira{
    .pares = {{
        {TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Registrada, TACBrTipoCarteira::tctRegistrada},
        {TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Simples, TACBrTipoCarteira::tctSimples},
        {TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Eletronica, TACBrTipoCarteira::tctEletronica},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoCarteiraTituloBancario em TACBrTipoCarteira."),
};
static_assert(Crescente(kTipoCarteira));
MARVEX_CONFERE_CONVERSAO(kTipoCarteira);

// ConverteCaracteristicaCarteira
inline constexpr Tabela<TEnumCaracteristicaCarteira, TACBrCaracTitulo, 7> kCaracteristicaCarteira{
    .pares = {{
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Simples, TACBrCaracTitulo::tcSimples},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Vinculada, TACBrCaracTitulo::tcVinculada},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Caucionada, TACBrCaracTitulo::tcCaucionada},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Descontada, TACBrCaracTitulo::tcDescontada},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_SimplesComRegistro, TACBrCaracTitulo::tcSimplesRapComReg},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_CaucionadaComRegistro, TACBrCaracTitulo::tcCaucionadaRapComReg},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Vendor, TACBrCaracTitulo::tcVendor},
    }},
    .senao = Erro("Não foi possível converter TEnumCaracteristicaCarteira em TACBrCaracTitulo."),
};
static_assert(Crescente(kCaracteristicaCarteira));
MARVEX_CONFERE_CONVERSAO(kCaracteristicaCarteira);

// ConverteTipoDocumento
inline constexpr Tabela<TEnumTipoDocumentoTituloBancario, TACBrTipoDocumento, 2> kTipoDocumento{
    .pares = {{
        {TEnumTipoDocumentoTituloBancario::TEnumTipoDocumentoTituloBancario_Tradicional, TACBrTipoDocumento::Tradicional},
        {TEnumTipoDocumentoTituloBancario::TEnumTipoDocumentoTituloBancario_Escritural, TACBrTipoDocumento::Escritural},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoDocumentoTituloBancario em TACBrTipoDocumento."),
};
static_assert(Crescente(kTipoDocumento));
MARVEX_CONFERE_CONVERSAO(kTipoDocumento);

// ConverteResponEmissao
inline constexpr Tabela<TEnumResponEmissaoTituloBancario, TACBrResponEmissao, 4> kResponEmissao{
    .pares = {{
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_BancoEmite, TACBrResponEmissao::tbBancoEmite},
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_CliEmite, TACBrResponEmissao::tbCliEmite},
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_BancoReemite, TACBrResponEmissao::tbBancoReemite},
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_BancoNaoReemite, TACBrResponEmissao::tbBancoNaoReemite},
    }},
    .senao = Erro("Não foi possível converter TEnumResponEmissaoTituloBancario em TACBrResponEmissao."),
};
static_assert(Crescente(kResponEmissao));
MARVEX_CONFERE_CONVERSAO(kResponEmissao);

// ConverteDistribuicaoBoleto
inline constexpr Tabela<TEnumDistribuicaoBoleto, TACBrCarteiraEnvio, 4> kDistribuicaoBoleto{
    .pares = {{
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_NaoInformado, TACBrCarteiraEnvio::tceCedente},
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_BancoDistribui, TACBrCarteiraEnvio::tceBanco},
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_ClienteDistribui, TACBrCarteiraEnvio::tceCedente},
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_BancoEnviaPorEmail, TACBrCarteiraEnvio::tceBancoEmail},
    }},
    .senao = Erro("Não foi possível converter TEnumDistribuicaoBoleto em TACBrCarteiraEnvio."),
};
static_assert(Crescente(kDistribuicaoBoleto));
MARVEX_CONFERE_CONVERSAO(kDistribuicaoBoleto);

// ConverteLayoutRemessa
inline constexpr Tabela<TEnumLayoutRemessa, TACBrLayoutRemessa, 2> kLayoutRemessa{
    .pares = {{
        {TEnumLayoutRemessa::TEnumLayoutRemessa_240, TACBrLayoutRemessa::c240},
        {TEnumLayoutRemessa::TEnumLayoutRemessa_400, TACBrLayoutRemessa::c400},
    }},
    .senao = Erro("Não foi possível converter TEnumLayoutRemessa em TACBrLayoutRemessa."),
};
static_assert(Crescente(kLayoutRemessa));
MARVEX_CONFERE_CONVERSAO(kLayoutRemessa);

// ConverteBolLayOut
inline constexpr Tabela<TEnumLayoutBoleto, TACBrBolLayOut, 5> kBolLayOut{
    .pares = {{
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Padrao, TACBrBolLayOut::lPadrao},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Carne, TACBrBolLayOut::lCarne},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Fatura, TACBrBolLayOut::lFatura},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_PadraoEntrega, TACBrBolLayOut::lPadraoEntrega},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Outro, TACBrBolLayOut::lPadrao},
    }},
    .senao = Erro("Não foi possível converter TEnumLayoutBoleto em TACBrBolLayOut."),
};
static_assert(Crescente(kBolLayOut));
MARVEX_CONFERE_CONVERSAO(kBolLayOut);

// ConverteTipoDeMulta
inline constexpr Tabela<TEnumTipoDeMulta, TACBrCodigoMulta, 4> kTipoDeMulta{
    .pares = {{
        {TEnumTipoDeMulta::TEnumTipoDeMulta_PercentualCorrigido, TACBrCodigoMulta::cmPercentual},
        {TEnumTipoDeMulta::TEnumTipoDeMulta_Valor, TACBrCodigoMulta::cmValorFixo},
        {TEnumTipoDeMulta::TEnumTipoDeMulta_Percentual, TACBrCodigoMulta::cmPercentual},
        {TEnumTipoDeMulta::TEnumTipoDeMulta_ValorCorrigido, TACBrCodigoMulta::cmValorFixo},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoDeMulta em TACBrCodigoMulta."),
};
static_assert(Crescente(kTipoDeMulta));
MARVEX_CONFERE_CONVERSAO(kTipoDeMulta);

// ConverteTipoDeJurosMora
inline constexpr Tabela<TEnumTipoDeJurosMora, TACBrCodigoJuros, 5> kTipoDeJurosMora{
    .pares = {{
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_ValorDia, TACBrCodigoJuros::cjValorDia},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_TaxaMensal, TACBrCodigoJuros::cjTaxaMensal},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_Isento, TACBrCodigoJuros::cjIsento},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_ValorMensal, TACBrCodigoJuros::cjValorMensal},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_TaxaDiaria, TACBrCodigoJuros::cjTaxaDiaria},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoDeJurosMora em TACBrCodigoJuros."),
};
static_assert(Crescente(kTipoDeJurosMora));
MARVEX_CONFERE_CONVERSAO(kTipoDeJurosMora);

// ConverteTipoDiasProtesto
inline constexpr Tabela<TEnumTipoDiasProtesto, TACBrTipoDiasIntrucao, 4> kTipoDiasProtesto{
    .pares = {{
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_SemInstrucoes, TACBrTipoDiasIntrucao::diCorridos},
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_ProtestarDiasCorridos, TACBrTipoDiasIntrucao::diCorridos},
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_ProtestarDiasUteis, TACBrTipoDiasIntrucao::diUteis},
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_NaoProtestar, TACBrTipoDiasIntrucao::diCorridos},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoDiasProtesto em TACBrTipoDiasIntrucao."),
};
static_assert(Crescente(kTipoDiasProtesto));
MARVEX_CONFERE_CONVERSAO(kTipoDiasProtesto);

// ConverteInstrucaoBaixa
inline constexpr Tabela<TEnumInstrucaoBaixaTitulo, std::string_view, 3> kInstrucaoBaixa{
    .pares = {{
        {TEnumInstrucaoBaixaTitulo::TEnumInstrucaoBaixaTitulo_SemInstrucoes, ""},
        {TEnumInstrucaoBaixaTitulo::TEnumInstrucaoBaixaTitulo_Baixar, "1"},
        {TEnumInstrucaoBaixaTitulo::TEnumInstrucaoBaixaTitulo_NaoBaixar, "2"},
    }},
    .senao = Erro("Não foi possível converter TEnumInstrucaoBaixaTitulo em string."),
};
static_assert(Crescente(kInstrucaoBaixa));
MARVEX_CONFERE_CONVERSAO(kInstrucaoBaixa);

// ConverteTipoParceiro
inline constexpr Tabela<TEnumTipoParceiro, TACBrPessoa, 6> kTipoParceiro{
    .pares = {{
        {TEnumTipoParceiro::TEnumTipoParceiro_Fisica, TACBrPessoa::pFisica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Juridica, TACBrPessoa::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Entidade, TACBrPessoa::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Especial, TACBrPessoa::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_ME, TACBrPessoa::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Filial, TACBrPessoa::pJuridica},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoParceiro em TACBrPessoa."),
};
static_assert(Crescente(kTipoParceiro));
MARVEX_CONFERE_CONVERSAO(kTipoParceiro);

// ConverteTipoParceiroCedente
inline constexpr Tabela<TEnumTipoParceiro, TACBrPessoaCedente, 6> kTipoParceiroCedente{
    .pares = {{
        {TEnumTipoParceiro::TEnumTipoParceiro_Fisica, TACBrPessoaCedente::pFisica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Juridica, TACBrPessoaCedente::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Entidade, TACBrPessoaCedente::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Especial, TACBrPessoaCedente::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_ME, TACBrPessoaCedente::pJuridica},
        {TEnumTipoParceiro::TEnumTipoParceiro_Filial, TACBrPessoaCedente::pJuridica},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoParceiro em TACBrPessoaCedente."),
};
static_assert(Crescente(kTipoParceiroCedente));
MARVEX_CONFERE_CONVERSAO(kTipoParceiroCedente);

// ConverteModoEnvioNFSe
inline constexpr Tabela<TEnumModoEnvioNFSe, TmodoEnvio, 3, 1> kModoEnvioNFSe{
    .pares = {{
        {TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_LoteSincrono, TmodoEnvio::meLoteSincrono},
        {TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_LoteAssincrono, TmodoEnvio::meLoteAssincrono},
        {TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_Unitario, TmodoEnvio::meUnitario},
    }},
    .semLinha = {{TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_Automatico}},
    .senao = kDaPadrao,
    .padrao = TmodoEnvio::meAutomatico,
};
static_assert(Crescente(kModoEnvioNFSe));
MARVEX_CONFERE_CONVERSAO(kModoEnvioNFSe);

// ConverteNaturezaOuOperacaoDaNFSe
inline constexpr Tabela<TEnumNaturezaOuOperacaoDaNFSe, nfse::TOperacao, 5, 1> kNaturezaOuOperacaoDaNFSe{
    .pares = {{
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_SemDeducao, nfse::TOperacao::toSemDeducao},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais, nfse::TOperacao::toComDeducaoMateriais},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta, nfse::TOperacao::toImuneIsenta},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa, nfse::TOperacao::toDevolucaoSimplesRemessa},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_Intermediacao, nfse::TOperacao::toIntermediacao},
    }},
    .semLinha = {{TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_Nulo}},
    .senao = Erro("Não foi possível converter TEnumNaturezaOuOperacaoDaNFSe em TOperacao."),
};
static_assert(Crescente(kNaturezaOuOperacaoDaNFSe));
MARVEX_CONFERE_CONVERSAO(kNaturezaOuOperacaoDaNFSe);

// ConverteTipoDeTributacaoServico
inline constexpr Tabela<TEnumTipoDeTributacaoServico, TTributacao, 9, 1> kTipoDeTributacaoServico{
    .pares = {{
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_IsentaISS, TTributacao::ttIsentaISS},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, TTributacao::ttNaoIncidencianoMunic},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Imune, TTributacao::ttImune},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_ExigibilidadeSusp, TTributacao::ttExigibilidadeSusp},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoTributavel, TTributacao::ttNaoTributavel},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Tributavel, TTributacao::ttTributavel},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelFixo, TTributacao::ttTributavelFixo},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelSN, TTributacao::ttTributavelSN},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_MEI, TTributacao::ttMEI},
    }},
    .semLinha = {{TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Nulo}},
    .senao = Erro("Não foi possível converter TEnumTipoDeTributacaoServico em TTributacao."),
};
static_assert(Crescente(kTipoDeTributacaoServico));
MARVEX_CONFERE_CONVERSAO(kTipoDeTributacaoServico);

// ConverteTipoTributacaoRPS, taxed in the issuer's municipality
inline constexpr Tabela<TEnumTipoDeTributacaoServico, TTipoTributacaoRPS, 9, 1> kTipoTributacaoRPSNoMunicipio{
    .pares = {{
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_IsentaISS, TTipoTributacaoRPS::ttTribnoMunIsento},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, TTipoTributacaoRPS::ttTribnoMunIsento},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Imune, TTipoTributacaoRPS::ttTribnoMunImune},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_ExigibilidadeSusp, TTipoTributacaoRPS::ttTribnoMunSuspensa},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoTributavel, TTipoTributacaoRPS::ttTribnoMunIsento},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Tributavel, TTipoTributacaoRPS::ttTribnoMun},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelFixo, TTipoTributacaoRPS::ttTribnoMun},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelSN, TTipoTributacaoRPS::ttTribnoMun},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_MEI, TTipoTributacaoRPS::ttExpServicos},
    }},
    .semLinha = {{TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Nulo}},
    .senao = Erro("Não foi possível converter TEnumTipoDeTributacaoServico em TTipoTributacaoRPS."),
};
static_assert(Crescente(kTipoTributacaoRPSNoMunicipio));
MARVEX_CONFERE_CONVERSAO(kTipoTributacaoRPSNoMunicipio);

// ConverteTipoTributacaoRPS, taxed elsewhere
inline constexpr Tabela<TEnumTipoDeTributacaoServico, TTipoTributacaoRPS, 9, 1> kTipoTributacaoRPSForaDoMunicipio{
    .pares = {{
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_IsentaISS, TTipoTributacaoRPS::ttTribforaMunIsento},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, TTipoTributacaoRPS::ttTribforaMunIsento},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Imune, TTipoTributacaoRPS::ttTribforaMunImune},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_ExigibilidadeSusp, TTipoTributacaoRPS::ttTribforaMunSuspensa},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoTributavel, TTipoTributacaoRPS::ttTribforaMunIsento},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Tributavel, TTipoTributacaoRPS::ttTribforaMun},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelFixo, TTipoTributacaoRPS::ttTribforaMun},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelSN, TTipoTributacaoRPS::ttTribforaMun},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_MEI, TTipoTributacaoRPS::ttExpServicos},
    }},
    .semLinha = {{TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Nulo}},
    .senao = Erro("Não foi possível converter TEnumTipoDeTributacaoServico em TTipoTributacaoRPS."),
};
static_assert(Crescente(kTipoTributacaoRPSForaDoMunicipio));
MARVEX_CONFERE_CONVERSAO(kTipoTributacaoRPSForaDoMunicipio);

// ConverteExigibilidadeISS
inline constexpr Tabela<TEnumExigibilidadeISS, TnfseExigibilidadeISS, 8, 1> kExigibilidadeISS{
    .pares = {{
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Exigivel, TnfseExigibilidadeISS::exiExigivel},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_NaoIncidencia, TnfseExigibilidadeISS::exiNaoIncidencia},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Isencao, TnfseExigibilidadeISS::exiIsencao},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Exportacao, TnfseExigibilidadeISS::exiExportacao},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Imunidade, TnfseExigibilidadeISS::exiImunidade},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_SuspensaDecisaoJudicial, TnfseExigibilidadeISS::exiSuspensaDecisaoJudicial},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_SuspensaProcessoAdministrativo, TnfseExigibilidadeISS::exiSuspensaProcessoAdministrativo},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_ISSFixo, TnfseExigibilidadeISS::exiISSFixo},
    }},
    .semLinha = {{TEnumExigibilidadeISS::TEnumExigibilidadeISS_Nulo}},
    .senao = Erro("Não foi possível converter TEnumExigibilidadeISS em TnfseExigibilidadeISS."),
};
static_assert(Crescente(kExigibilidadeISS));
MARVEX_CONFERE_CONVERSAO(kExigibilidadeISS);

// ConverteRegTriEspNFSe
inline constexpr Tabela<TEnumRegTriEspNFSe, TnfseRegimeEspecialTributacao, 10> kRegTriEspNFSe{
    .pares = {{
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_Nenhum, TnfseRegimeEspecialTributacao::retNenhum},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_MicroempresaMunicipal, TnfseRegimeEspecialTributacao::retMicroempresaMunicipal},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_Estimativa, TnfseRegimeEspecialTributacao::retEstimativa},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_SociedadeProfissionais, TnfseRegimeEspecialTributacao::retSociedadeProfissionais},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_Cooperativa, TnfseRegimeEspecialTributacao::retCooperativa},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_MicroempresarioIndividual, TnfseRegimeEspecialTributacao::retMicroempresarioIndividual},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_MicroempresarioEmpresaPP, TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_LucroReal, TnfseRegimeEspecialTributacao::retLucroReal},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_LucroPresumido, TnfseRegimeEspecialTributacao::retLucroPresumido},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_SimplesNacional, TnfseRegimeEspecialTributacao::retSimplesNacional},
    }},
    .senao = Erro("Não foi possível converter TEnumRegTriEspNFSe em TnfseRegimeEspecialTributacao."),
};
static_assert(Crescente(kRegTriEspNFSe));
MARVEX_CONFERE_CONVERSAO(kRegTriEspNFSe);

// ConverteResponsavelRetencao
inline constexpr Tabela<TEnumResponsavelRetencao, TnfseResponsavelRetencao, 3> kResponsavelRetencao{
    .pares = {{
        {TEnumResponsavelRetencao::TEnumResponsavelRetencao_Nenhum, TnfseResponsavelRetencao::rtNenhum},
        {TEnumResponsavelRetencao::TEnumResponsavelRetencao_Tomador, TnfseResponsavelRetencao::rtTomador},
        {TEnumResponsavelRetencao::TEnumResponsavelRetencao_Prestador, TnfseResponsavelRetencao::rtPrestador},
    }},
    .senao = Erro("Não foi possível converter TEnumResponsavelRetencao em TnfseResponsavelRetencao."),
};
static_assert(Crescente(kResponsavelRetencao));
MARVEX_CONFERE_CONVERSAO(kResponsavelRetencao);

// ConverteAcessoDLL
inline constexpr Tabela<TEnumAcessoDLL, TACBrSATModelo, 2, 1> kAcessoDLL{
    .pares = {{
        {TEnumAcessoDLL::adCdecl, TACBrSATModelo::satDinamico_cdecl},
        {TEnumAcessoDLL::adStdcall, TACBrSATModelo::satDinamico_stdcall},
    }},
    .semLinha = {{TEnumAcessoDLL::adNenhum}},
    .senao = kDaPadrao,
    .padrao = TACBrSATModelo::satNenhum,
};
static_assert(Crescente(kAcessoDLL));
MARVEX_CONFERE_CONVERSAO(kAcessoDLL);

// ConverteHandShake
inline constexpr Tabela<TEnumHandShake, TACBrHandShake, 4> kHandShake{
    .pares = {{
        {TEnumHandShake::TEnumHandShake_Nenhum, TACBrHandShake::hsNenhum},
        {TEnumHandShake::TEnumHandShake_XON_XOFF, TACBrHandShake::hsXON_XOFF},
        {TEnumHandShake::TEnumHandShake_RTS_CTS, TACBrHandShake::hsRTS_CTS},
        {TEnumHandShake::TEnumHandShake_DTR_DSR, TACBrHandShake::hsDTR_DSR},
    }},
    .senao = Erro("Não foi possível converter TEnumHandShake em TACBrHandShake."),
};
static_assert(Crescente(kHandShake));
MARVEX_CONFERE_CONVERSAO(kHandShake);

// ConverteSerialParity
inline constexpr Tabela<TEnumSerialParity, TACBrSerialParity, 5> kSerialParity{
    .pares = {{
        {TEnumSerialParity::TEnumSerialParity_None, TACBrSerialParity::pNone},
        {TEnumSerialParity::TEnumSerialParity_Odd, TACBrSerialParity::pOdd},
        {TEnumSerialParity::TEnumSerialParity_Even, TACBrSerialParity::pEven},
        {TEnumSerialParity::TEnumSerialParity_Mark, TACBrSerialParity::pMark},
        {TEnumSerialParity::TEnumSerialParity_Space, TACBrSerialParity::pSpace},
    }},
    .senao = Erro("Não foi possível converter TEnumSerialParity em TACBrSerialParity."),
};
static_assert(Crescente(kSerialParity));
MARVEX_CONFERE_CONVERSAO(kSerialParity);

// ConverteSerialStop
inline constexpr Tabela<TEnumSerialStop, TACBrSerialStop, 3> kSerialStop{
    .pares = {{
        {TEnumSerialStop::TEnumSerialStop_1, TACBrSerialStop::s1},
        {TEnumSerialStop::TEnumSerialStop_1eMeio, TACBrSerialStop::s1eMeio},
        {TEnumSerialStop::TEnumSerialStop_2, TACBrSerialStop::s2},
    }},
    .senao = Erro("Não foi possível converter TEnumSerialStop em TACBrSerialStop."),
};
static_assert(Crescente(kSerialStop));
MARVEX_CONFERE_CONVERSAO(kSerialStop);

// ConverteTipoComunicacaoImpressora
inline constexpr Tabela<TEnumTipoComunicacaoImpressora, TACBrETQModelo, 5> kTipoComunicacaoImpressora{
    .pares = {{
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_Normal, TACBrETQModelo::etqNenhum},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_PPLA, TACBrETQModelo::etqPpla},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_PPLB, TACBrETQModelo::etqPplb},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_ZPLII, TACBrETQModelo::etqZPLII},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_EPL2, TACBrETQModelo::etqEpl2},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoComunicacaoImpressora em TACBrETQModelo."),
};
static_assert(Crescente(kTipoComunicacaoImpressora));
MARVEX_CONFERE_CONVERSAO(kTipoComunicacaoImpressora);

// ConverteDPIImpressora
inline constexpr Tabela<TEnumDPIImpressora, TACBrETQDPI, 3> kDPIImpressora{
    .pares = {{
        {TEnumDPIImpressora::TEnumDPIImpressora_203, TACBrETQDPI::dpi203},
        {TEnumDPIImpressora::TEnumDPIImpressora_300, TACBrETQDPI::dpi300},
        {TEnumDPIImpressora::TEnumDPIImpressora_600, TACBrETQDPI::dpi600},
    }},
    .senao = Erro("Não foi possível converter TEnumDPIImpressora em TACBrETQDPI."),
};
static_assert(Crescente(kDPIImpressora));
MARVEX_CONFERE_CONVERSAO(kDPIImpressora);

// ConverteUnidadeImpressora
inline constexpr Tabela<TEnumUnidadeImpressora, TACBrETQUnidade, 4> kUnidadeImpressora{
    .pares = {{
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_Milimetros, TACBrETQUnidade::etqMilimetros},
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_Polegadas, TACBrETQUnidade::etqPolegadas},
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_Dots, TACBrETQUnidade::etqDots},
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_DecimoDeMilimetros, TACBrETQUnidade::etqDecimoDeMilimetros},
    }},
    .senao = Erro("Não foi possível converter TEnumUnidadeImpressora em TACBrETQUnidade."),
};
static_assert(Crescente(kUnidadeImpressora));
MARVEX_CONFERE_CONVERSAO(kUnidadeImpressora);

// ConverteOrientacaoEtiqueta
inline constexpr Tabela<TEnumOrientacaoEtiqueta, TACBrETQOrientacao, 4, 1> kOrientacaoEtiqueta{
    .pares = {{
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_Normal, TACBrETQOrientacao::orNormal},
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_270, TACBrETQOrientacao::or270},
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_180, TACBrETQOrientacao::or180},
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_90, TACBrETQOrientacao::or90},
    }},
    .semLinha = {{TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_Nulo}},
    .senao = Erro("Não foi possível converter TEnumOrientacaoEtiqueta em TACBrETQOrientacao."),
};
static_assert(Crescente(kOrientacaoEtiqueta));
MARVEX_CONFERE_CONVERSAO(kOrientacaoEtiqueta);

// ConverteTipoCodBarraImpressora
inline constexpr Tabela<TEnumTipoCodBarraImpressora, TACBrTipoCodBarra, 11> kTipoCodBarraImpressora{
    .pares = {{
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_EAN13, TACBrTipoCodBarra::barEAN13},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_EAN8, TACBrTipoCodBarra::barEAN8},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_STANDARD, TACBrTipoCodBarra::barSTANDARD},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_INTERLEAVED, TACBrTipoCodBarra::barINTERLEAVED},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE128, TACBrTipoCodBarra::barCODE128},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE39, TACBrTipoCodBarra::barCODE39},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE93, TACBrTipoCodBarra::barCODE93},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_UPCA, TACBrTipoCodBarra::barUPCA},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODABAR, TACBrTipoCodBarra::barCODABAR},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_MSI, TACBrTipoCodBarra::barMSI},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE11, TACBrTipoCodBarra::barCODE11},
    }},
    .senao = Erro("Não foi possível converter TEnumTipoCodBarraImpressora em TACBrTipoCodBarra."),
};
static_assert(Crescente(kTipoCodBarraImpressora));
MARVEX_CONFERE_CONVERSAO(kTipoCodBarraImpressora);

// ConverteExibeCodigoBarraEtiqueta
inline constexpr Tabela<TEnumExibeCodigoBarraEtiqueta, TACBrETQBarraExibeCodigo, 3> kExibeCodigoBarraEtiqueta{
    .pares = {{
        {TEnumExibeCodigoBarraEtiqueta::TEnumExibeCodigoBarraEtiqueta_Padrao, TACBrETQBarraExibeCodigo::becPadrao},
        {TEnumExibeCodigoBarraEtiqueta::TEnumExibeCodigoBarraEtiqueta_Sim, TACBrETQBarraExibeCodigo::becSIM},
        {TEnumExibeCodigoBarraEtiqueta::TEnumExibeCodigoBarraEtiqueta_Nao, TACBrETQBarraExibeCodigo::becNAO},
    }},
    .senao = Erro("Não foi possível converter TEnumExibeCodigoBarraEtiqueta em TACBrETQBarraExibeCodigo."),
};
static_assert(Crescente(kExibeCodigoBarraEtiqueta));
MARVEX_CONFERE_CONVERSAO(kExibeCodigoBarraEtiqueta);

// clang-format on

}  // namespace marvex::conversao
