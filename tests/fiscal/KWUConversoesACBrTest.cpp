// TConvACBr: every value of each small family type, the tax-code texts with
// what they accept and refuse, the integer codes in and out of range, and the
// exact message of every refusal. The expected values are written from the
// conversions' own description, not from the tables, so a wrong row shows.

#include "fiscal/KWUConversoesACBr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/Raises.h"

namespace marvex {

// A failed comparison shows a value by its ordinal rather than as raw bytes.
template <class E>
requires std::is_enum_v<E>
void PrintTo(const E& pValor, std::ostream* pSaida) { *pSaida << '#' << static_cast<int>(pValor); }
namespace nfse {
using marvex::PrintTo;
}

namespace {

using testing::Raises;

template <class E>
constexpr E Fora(int pOrdinal = 200) {
  return static_cast<E>(pOrdinal);
}

template <class F, class De, class Para>
void Confere(F pConverte, const std::vector<std::pair<De, Para>>& pCasos) {
  for (const auto& [de, para] : pCasos) {
    EXPECT_EQ(pConverte(de), para) << "argument #" << static_cast<long long>(de);
  }
}

std::string NaoConverte(const std::string& pDe, const std::string& pPara) {
  return "Não foi possível converter " + pDe + " em " + pPara + ".";
}

// --- Fiscal documents -------------------------------------------------------

TEST(TConvACBr, AmbienteGivesHomologacaoForEveryValueButProducao) {
  using A = TEnumAmbienteSEFAZ;
  using T = TpcnTipoAmbiente;
  Confere(TConvACBr::ConverteAmbienteSEFAZ,
          std::vector<std::pair<A, T>>{{A::amProducao, T::taProducao},
                                       {A::amHomologacao, T::taHomologacao},
                                       {Fora<A>(2), T::taHomologacao},
                                       {Fora<A>(), T::taHomologacao}});
}

TEST(TConvACBr, ModeloDocFiscalGivesNFeOnlyForNFeAndCTeAlways) {
  using M = TEnumModeloDocumento;
  for (M m : {M::mdCupomFiscal, M::mdNFCe, M::mdNFe, M::mdCFeSAT, M::mdNFSe, M::mdInvalido,
              M::mdVazio, M::mdCTe, M::mdMDFe, Fora<M>()}) {
    EXPECT_EQ(TConvACBr::ConverteModeloDocFiscal(m),
              m == M::mdNFe ? TpcnModeloDF::moNFe : TpcnModeloDF::moNFCe);
    EXPECT_EQ(TConvACBr::ConverteModeloDocFiscalCTe(m), TModeloCTe::moCTe);
  }
}

TEST(TConvACBr, TipoEmissaoGoesToThePackAndBack) {
  using F = TEnumTipoEmissao;
  using P = TpcnTipoEmissao;
  const std::vector<std::pair<F, P>> pares = {{F::TEnumTipoEmissao_Normal, P::teNormal},
                                              {F::TEnumTipoEmissao_SVCAN, P::teSVCAN},
                                              {F::TEnumTipoEmissao_SVCRS, P::teSVCRS},
                                              {F::TEnumTipoEmissao_OffLine, P::teOffLine}};
  for (const auto& [f, p] : pares) {
    EXPECT_EQ(TConvACBr::ConverteTipoEmissao(f), p);
    EXPECT_EQ(TConvACBr::ConverteTipoEmissao(p), f);
  }
  for (P p : {P::teContingencia, P::teSCAN, P::teDPEC, P::teFSDA, P::teSVCSP, Fora<P>()}) {
    EXPECT_THAT([p] { TConvACBr::ConverteTipoEmissao(p); },
                Raises<Exception>(NaoConverte("TpcnTipoEmissao", "TEnumTipoEmissao")));
  }
  EXPECT_THAT([] { TConvACBr::ConverteTipoEmissao(Fora<F>()); },
              Raises<Exception>(NaoConverte("TEnumTipoEmissao", "TpcnTipoEmissao")));
}

TEST(TConvACBr, NFeIndicatorsMapOneForOneAndRefuseTheirEmptyValues) {
  using FN = TEnumFinalidadeNfe;
  using PF = TpcnFinalidadeNFe;
  Confere(TConvACBr::ConverteFinalidadeNFe,
          std::vector<std::pair<FN, PF>>{{FN::fnNormal, PF::fnNormal},
                                         {FN::fnComplementar, PF::fnComplementar},
                                         {FN::fnAjuste, PF::fnAjuste},
                                         {FN::fnDevolucao, PF::fnDevolucao}});
  EXPECT_THAT(
      [] { TConvACBr::ConverteFinalidadeNFe(FN::fnNaoDefinido); },
      Raises<Exception>("Não foi possível converter TEnumFinalidadeNFe em TpcnFinalidadeNFe."));

  using TD = TEnumTipoDocumentoFiscal;
  Confere(TConvACBr::ConverteTipoDocumentoFiscal,
          std::vector<std::pair<TD, TpcnTipoNFe>>{{TD::tpEntrada, TpcnTipoNFe::tnEntrada},
                                                  {TD::tpSaida, TpcnTipoNFe::tnSaida}});
  EXPECT_THAT([] { TConvACBr::ConverteTipoDocumentoFiscal(TD::tpNaoInformado); },
              Raises<Exception>(NaoConverte("TEnumTipoDocumentoFiscal", "TpcnTipoNFe")));

  using ID = TEnumIdDestinoOperacao;
  using PD = TpcnDestinoOperacao;
  Confere(TConvACBr::ConverteIdDestinoOperacao,
          std::vector<std::pair<ID, PD>>{{ID::doOperacaoInterna, PD::doInterna},
                                         {ID::doOperacaoInterestadual, PD::doInterestadual},
                                         {ID::doOperacaoComExterior, PD::doExterior}});
  EXPECT_THAT([] { TConvACBr::ConverteIdDestinoOperacao(ID::doNaoInformado); },
              Raises<Exception>(NaoConverte("TEnumIdDestinoOperacao", "TpcnDestinoOperacao")));

  using IP = TEnumIndicadorPresenca;
  using PC = TpcnPresencaComprador;
  Confere(TConvACBr::ConverteIndicadorPresenca,
          std::vector<std::pair<IP, PC>>{
              {IP::ipNaoInformado, PC::pcNao},
              {IP::ipNaoSeAplica, PC::pcNao},
              {IP::ipOperacaoPresencial, PC::pcPresencial},
              {IP::ipOperacaoPelaInternet, PC::pcInternet},
              {IP::ipOperacaoPorTelefone, PC::pcTeleatendimento},
              {IP::ipNFCeEmOperacaoEntregaADomicilio, PC::pcEntregaDomicilio},
              {IP::ipOperacaoPresForaEstab, PC::pcPresencialForaEstabelecimento},
              {IP::ipOperacaoNaoPresencial, PC::pcOutros}});
  EXPECT_THAT([] { TConvACBr::ConverteIndicadorPresenca(Fora<IP>()); },
              Raises<Exception>(NaoConverte("TEnumIndicadorPresenca", "TpcnPresencaComprador")));
}

TEST(TConvACBr, ReferencedModelsMapAndRefuseOutsiders) {
  EXPECT_EQ(TConvACBr::ConverteModeloFiscalNFRef(TEnumModeloFiscalNFRef::NFRefModelo11A),
            TpcteModeloNF::moNF011AAvulsa);
  EXPECT_THAT([] { TConvACBr::ConverteModeloFiscalNFRef(Fora<TEnumModeloFiscalNFRef>(1)); },
              Raises<Exception>(NaoConverte("TEnumModeloFiscalNFRef", "TpcteModeloNF")));

  using CF = TEnumModeloFiscalCFRef;
  Confere(TConvACBr::ConverteModeloFiscalCFRef,
          std::vector<std::pair<CF, TpcnECFModRef>>{{CF::cfRefMaqReg, TpcnECFModRef::ECFModRef2B},
                                                    {CF::cfRefPDV, TpcnECFModRef::ECFModRef2C},
                                                    {CF::cfRefECF, TpcnECFModRef::ECFModRef2D}});
  EXPECT_THAT([] { TConvACBr::ConverteModeloFiscalCFRef(Fora<CF>(3)); },
              Raises<Exception>(NaoConverte("TEnumModeloFiscalCFRef", "TpcnECFModRef")));
}

TEST(TConvACBr, ReceiptPositionsOfDanfeAndDacteNameTheirOwnConversionWhenRefused) {
  using DN = TEnumPosicaoReciboDanfe;
  using DC = TEnumPosicaoReciboDacte;
  Confere(TConvACBr::ConvertePosicaoReciboDanfe,
          std::vector<std::pair<DN, TPosRecibo>>{
              {DN::TEnumPosicaoReciboDanfe_Cabecalho, TPosRecibo::prCabecalho},
              {DN::TEnumPosicaoReciboDanfe_Rodape, TPosRecibo::prRodape},
              {DN::TEnumPosicaoReciboDanfe_Esquerda, TPosRecibo::prEsquerda}});
  Confere(TConvACBr::ConvertePosicaoReciboDacte,
          std::vector<std::pair<DC, TPosRecibo>>{
              {DC::TEnumPosicaoReciboDacte_Cabecalho, TPosRecibo::prCabecalho},
              {DC::TEnumPosicaoReciboDacte_Rodape, TPosRecibo::prRodape},
              {DC::TEnumPosicaoReciboDacte_Esquerda, TPosRecibo::prEsquerda}});
  EXPECT_THAT(
      [] { TConvACBr::ConvertePosicaoReciboDanfe(Fora<DN>(3)); },
      Raises<Exception>(
          "Posição do Recibo não informado ou inválido [TConvACBr.ConvertePosicaoReciboDanfe]."));
  EXPECT_THAT(
      [] { TConvACBr::ConvertePosicaoReciboDacte(Fora<DC>(3)); },
      Raises<Exception>(
          "Posição do Recibo não informado ou inválido [TConvACBr.ConvertePosicaoReciboDacte]."));
}

// --- Taxes --------------------------------------------------------------------

TEST(TConvACBr, TaxRegimesForNFeAndSATRefuseTheEmptyRegime) {
  using R = TEnumRegimeTributario;
  Confere(TConvACBr::ConverteRegimeTributario,
          std::vector<std::pair<R, TpcnCRT>>{
              {R::rtSimplesNacional, TpcnCRT::crtSimplesNacional},
              {R::rtSimplesNacionalEx, TpcnCRT::crtSimplesExcessoReceita},
              {R::rtRegimeNormal, TpcnCRT::crtRegimeNormal}});
  Confere(TConvACBr::ConverteRegimeTributarioSAT,
          std::vector<std::pair<R, TpcnRegTrib>>{
              {R::rtSimplesNacional, TpcnRegTrib::RTSimplesNacional},
              {R::rtSimplesNacionalEx, TpcnRegTrib::RTSimplesNacional},
              {R::rtRegimeNormal, TpcnRegTrib::RTRegimeNormal}});
  for (R r : {R::rtVazio, Fora<R>()}) {
    EXPECT_THAT(
        [r] { TConvACBr::ConverteRegimeTributario(r); },
        Raises<Exception>(
            "Regime Tributário não informado ou inválido [TConvACBr.ConverteRegimeTributario]."));
    EXPECT_THAT([r] { TConvACBr::ConverteRegimeTributarioSAT(r); },
                Raises<Exception>("Regime Tributário não informado ou inválido "
                                  "[TConvACBr.ConverteRegimeTributarioSAT]."));
  }
}

TEST(TConvACBr, IcmsBasesMapPositionForPosition) {
  using BC = TEnumModalidadeBC;
  using PB = TpcnDeterminacaoBaseIcms;
  Confere(TConvACBr::ConverteModalidadeBC,
          std::vector<std::pair<BC, PB>>{{BC::mbMargemValorAgregado, PB::dbiMargemValorAgregado},
                                         {BC::mbPauta, PB::dbiPauta},
                                         {BC::mbPrecoTabelado, PB::dbiPrecoTabelado},
                                         {BC::mbValorOperacao, PB::dbiValorOperacao}});
  EXPECT_THAT([] { TConvACBr::ConverteModalidadeBC(Fora<BC>(4)); },
              Raises<Exception>(NaoConverte("TEnumModalidadeBC", "TpcnDeterminacaoBaseIcms")));

  using ST = TEnumModalidadeBCST;
  using PS = TpcnDeterminacaoBaseIcmsST;
  Confere(TConvACBr::ConverteModalidadeBCST,
          std::vector<std::pair<ST, PS>>{{ST::bsPrecoTabelado, PS::dbisPrecoTabelado},
                                         {ST::bsListaNegativa, PS::dbisListaNegativa},
                                         {ST::bsListaPositiva, PS::dbisListaPositiva},
                                         {ST::bsListaNeutra, PS::dbisListaNeutra},
                                         {ST::bsMargemValorAgregado, PS::dbisMargemValorAgregado},
                                         {ST::bsPauta, PS::dbisPauta},
                                         {ST::bsValordaOperacao, PS::dbisValordaOperacao}});
  EXPECT_THAT([] { TConvACBr::ConverteModalidadeBCST(Fora<ST>(7)); },
              Raises<Exception>(NaoConverte("TEnumModalidadeBCST", "TpcnDeterminacaoBaseIcmsST")));
}

TEST(TConvACBr, ReliefReasonsMapAndTheUndefinedReasonIsRefused) {
  using M = TEnumMotivoDesoneracao;
  using P = TpcnMotivoDesoneracaoICMS;
  Confere(TConvACBr::ConverteMotivoDesoneracao,
          std::vector<std::pair<M, P>>{
              {M::TEnumMotivoDesoneracao_TAXI, P::mdiTaxi},
              {M::TEnumMotivoDesoneracao_DEFICIENTE_FISICO, P::mdiDeficienteFisico},
              {M::TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO, P::mdiProdutorAgropecuario},
              {M::TEnumMotivoDesoneracao_FROTISTA_LOCADORA, P::mdiFrotistaLocadora},
              {M::TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR, P::mdiDiplomaticoConsular},
              {M::TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA, P::mdiAmazoniaLivreComercio},
              {M::TEnumMotivoDesoneracao_SUFRAMA, P::mdiSuframa},
              {M::TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO, P::mdiVendaOrgaosPublicos},
              {M::TEnumMotivoDesoneracao_OUTROS, P::mdiOutros},
              {M::TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR, P::mdiDeficienteCondutor},
              {M::TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR, P::mdiDeficienteNaoCondutor},
              {M::TEnumMotivoDesoneracao_ORGAO_FOMENTO, P::mdiOrgaoFomento}});
  EXPECT_THAT(
      [] { TConvACBr::ConverteMotivoDesoneracao(M::TEnumMotivoDesoneracao_NaoDefinido); },
      Raises<Exception>(NaoConverte("TEnumMotivoDesoneracao", "TpcnMotivoDesoneracaoICMS")));
}

TEST(TConvACBr, IcmsCstTextsMatchWholeAndExactlyElseEmpty) {
  using C = TpcnCSTIcms;
  const std::vector<std::pair<std::string, C>> aceitos = {
      {"00", C::cst00}, {"02", C::cst02}, {"10", C::cst10}, {"15", C::cst15}, {"20", C::cst20},
      {"30", C::cst30}, {"40", C::cst40}, {"41", C::cst41}, {"45", C::cst45}, {"50", C::cst50},
      {"51", C::cst51}, {"53", C::cst53}, {"60", C::cst60}, {"61", C::cst61}, {"70", C::cst70},
      {"80", C::cst80}, {"81", C::cst81}, {"90", C::cst90}};
  for (const auto& [texto, cst] : aceitos) {
    EXPECT_EQ(TConvACBr::ConverteCSTDeICMS(texto), cst) << texto;
  }
  for (const std::string texto : {"", "0", " 00", "00 ", "000", "01", "99", "4O", "101"}) {
    EXPECT_EQ(TConvACBr::ConverteCSTDeICMS(texto), C::cstVazio) << '"' << texto << '"';
  }
}

TEST(TConvACBr, CsosnTextsMatchWholeAndExactlyElseEmpty) {
  using C = TpcnCSOSNIcms;
  const std::vector<std::pair<std::string, C>> aceitos = {
      {"101", C::csosn101}, {"102", C::csosn102}, {"103", C::csosn103}, {"201", C::csosn201},
      {"202", C::csosn202}, {"203", C::csosn203}, {"300", C::csosn300}, {"400", C::csosn400},
      {"500", C::csosn500}, {"900", C::csosn900}};
  for (const auto& [texto, csosn] : aceitos) {
    EXPECT_EQ(TConvACBr::ConverteCSOSNDeICMS(texto), csosn) << texto;
  }
  for (const std::string texto : {"", "101 ", " 102", "1O1", "00", "104", "0101"}) {
    EXPECT_EQ(TConvACBr::ConverteCSOSNDeICMS(texto), C::csosnVazio) << '"' << texto << '"';
  }
}

// The 33 codes of PIS and COFINS, in ascending order.
// Each of the 33 codes and the pack's values that end in it.
TEST(TConvACBr, PisAndCofinsCodesGiveTheValueEndingInTheCode) {
  using P = TpcnCstPis;
  using C = TpcnCstCofins;
  const struct {
    std::string codigo;
    TpcnCstPis pis;
    TpcnCstCofins cofins;
  } casos[] = {
      {"01", P::pis01, C::cof01}, {"02", P::pis02, C::cof02}, {"03", P::pis03, C::cof03},
      {"04", P::pis04, C::cof04}, {"05", P::pis05, C::cof05}, {"06", P::pis06, C::cof06},
      {"07", P::pis07, C::cof07}, {"08", P::pis08, C::cof08}, {"09", P::pis09, C::cof09},
      {"49", P::pis49, C::cof49}, {"50", P::pis50, C::cof50}, {"51", P::pis51, C::cof51},
      {"52", P::pis52, C::cof52}, {"53", P::pis53, C::cof53}, {"54", P::pis54, C::cof54},
      {"55", P::pis55, C::cof55}, {"56", P::pis56, C::cof56}, {"60", P::pis60, C::cof60},
      {"61", P::pis61, C::cof61}, {"62", P::pis62, C::cof62}, {"63", P::pis63, C::cof63},
      {"64", P::pis64, C::cof64}, {"65", P::pis65, C::cof65}, {"66", P::pis66, C::cof66},
      {"67", P::pis67, C::cof67}, {"70", P::pis70, C::cof70}, {"71", P::pis71, C::cof71},
      {"72", P::pis72, C::cof72}, {"73", P::pis73, C::cof73}, {"74", P::pis74, C::cof74},
      {"75", P::pis75, C::cof75}, {"98", P::pis98, C::cof98}, {"99", P::pis99, C::cof99},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TConvACBr::ConverteCSTDePIS(c.codigo), c.pis) << c.codigo;
    EXPECT_EQ(TConvACBr::ConverteCSTDeCOFINS(c.codigo), c.cofins) << c.codigo;
  }
}

TEST(TConvACBr, PisAndCofinsRefuseEveryOtherTextNamingIt) {
  for (const std::string texto :
       {"", "00", "1", " 01", "01 ", "10", "57", "68", "76", "97", "abc"}) {
    EXPECT_THAT(
        [&texto] { TConvACBr::ConverteCSTDePIS(texto); },
        Raises<Exception>("Não foi possível converter o CST \"" + texto + "\" em TpcnCstPis."));
    EXPECT_THAT(
        [&texto] { TConvACBr::ConverteCSTDeCOFINS(texto); },
        Raises<Exception>("Não foi possível converter o CST \"" + texto + "\" em TpcnCstCofins."));
  }
}

// --- Integer codes ------------------------------------------------------------

TEST(TConvACBr, OrigemProdutoTakesZeroToEightAsOrdinals) {
  for (Integer i = 0; i <= 8; ++i) {
    EXPECT_EQ(static_cast<Integer>(TConvACBr::ConverteOrigemProduto(i)), i);
  }
  EXPECT_EQ(TConvACBr::ConverteOrigemProduto(0), TpcnOrigemMercadoria::oeNacional);
  EXPECT_EQ(TConvACBr::ConverteOrigemProduto(8),
            TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70);
  for (Integer i : {-1, 9, 100}) {
    EXPECT_THAT([i] { TConvACBr::ConverteOrigemProduto(i); },
                Raises<Exception>(
                    "Erro ao definir a Origem da Mercadoria.\r\nNúmero da Origem é inválido: " +
                    std::to_string(i)));
  }
}

TEST(TConvACBr, VehicleCodesInAndOutOfRange) {
  using CV = TpcnCondicaoVeiculo;
  Confere(TConvACBr::ConverteCondicaoVeiculo,
          std::vector<std::pair<Integer, CV>>{
              {1, CV::cvAcabado}, {2, CV::cvInacabado}, {3, CV::cvSemiAcabado}});
  for (Integer i : {0, 4, -3}) {
    EXPECT_THAT([i] { TConvACBr::ConverteCondicaoVeiculo(i); },
                Raises<Exception>(
                    "Erro ao definir a Condição do Veículo.\r\nNúmero da Condição é inválida: " +
                    std::to_string(i)));
  }

  using TO = TpcnTipoOperacao;
  Confere(TConvACBr::ConverteTipoOperacaoVeiculo,
          std::vector<std::pair<Integer, TO>>{{1, TO::toVendaConcessionaria},
                                              {2, TO::toFaturamentoDireto},
                                              {3, TO::toVendaDireta},
                                              {9, TO::toOutros}});
  using SP = TACBrIndVeicOper;
  Confere(TConvACBr::ConverteTipoOperacaoVeiculoSPED,
          std::vector<std::pair<Integer, SP>>{{1, SP::tovVendaPConcess},
                                              {2, SP::tovFaturaDireta},
                                              {3, SP::tovVendaDireta},
                                              {4, SP::tovVendaDConcess},
                                              {9, SP::tovVendaOutros}});
  const std::string operacao =
      "Erro ao definir o Tipo de Operação do Veículo.\r\nNúmero da Operação é inválida: ";
  for (Integer i : {4, 0, -1, 5, 8, 10}) {
    EXPECT_THAT([i] { TConvACBr::ConverteTipoOperacaoVeiculo(i); },
                Raises<Exception>(operacao + std::to_string(i)));
  }
  for (Integer i : {0, -1, 5, 8, 10}) {
    EXPECT_THAT([i] { TConvACBr::ConverteTipoOperacaoVeiculoSPED(i); },
                Raises<Exception>(operacao + std::to_string(i)));
  }
}

// --- Payments -------------------------------------------------------------------

TEST(TConvACBr, PaymentTypesToNFeFormsAndCFeMeans) {
  using F = TEnumTipoPagamento;
  using FP = TpcnFormaPagamento;
  using MP = TpcnCodigoMP;
  struct Linha {
    F familia;
    FP forma;
    MP meio;
  };
  const std::vector<Linha> linhas = {
      {F::tfDinheiro, FP::fpDinheiro, MP::mpDinheiro},
      {F::tfCheque, FP::fpCheque, MP::mpCheque},
      {F::tfCartaoCredito, FP::fpCartaoCredito, MP::mpCartaodeCredito},
      {F::tfCartaoDebito, FP::fpCartaoDebito, MP::mpCartaodeDebito},
      {F::tfCreditoLoja, FP::fpCreditoLoja, MP::mpCreditoLoja},
      {F::tfValeAlimentacao, FP::fpValeAlimentacao, MP::mpValeAlimentacao},
      {F::tfValeRefeicao, FP::fpValeRefeicao, MP::mpValeRefeicao},
      {F::tfValepresente, FP::fpValePresente, MP::mpValePresente},
      {F::tfValeCombustivel, FP::fpValeCombustivel, MP::mpValeCombustivel},
      {F::tfBoletoBancario, FP::fpBoletoBancario, MP::mpCreditoLoja},
      {F::tfDepositoBancario, FP::fpDepositoBancario, MP::mpCreditoLoja},
      {F::tfPagamentoInstantaneo, FP::fpPagamentoInstantaneo, MP::mpOutros},
      {F::tfTransfBancario, FP::fpTransfBancario, MP::mpCreditoLoja},
      {F::tfProgramaFidelidade, FP::fpProgramaFidelidade, MP::mpCreditoLoja},
      {F::tfSemPagamento, FP::fpSemPagamento, MP::mpOutros},
      {F::tfOutros, FP::fpOutro, MP::mpOutros},
      {Fora<F>(), FP::fpOutro, MP::mpOutros}};
  for (const auto& l : linhas) {
    EXPECT_EQ(TConvACBr::ConverteFormaPagamento(l.familia), l.forma) << static_cast<int>(l.familia);
    EXPECT_EQ(TConvACBr::ConverteMeioPagamento(l.familia), l.meio) << static_cast<int>(l.familia);
  }
}

TEST(TConvACBr, CardBrandsAndIntegrationKinds) {
  using B = TEnumBandeiraCartao;
  using PB = TpcnBandeiraCartao;
  Confere(TConvACBr::ConverteBandeiraCartao,
          std::vector<std::pair<B, PB>>{{B::bcVisa, PB::bcVisa},
                                        {B::bcMastercard, PB::bcMasterCard},
                                        {B::bcAmericanExpress, PB::bcAmericanExpress},
                                        {B::bcSorocred, PB::bcSorocred},
                                        {B::bcDinersClub, PB::bcDinersClub},
                                        {B::bcElo, PB::bcElo},
                                        {B::bcHipercard, PB::bcHipercard},
                                        {B::bcAura, PB::bcAura},
                                        {B::bcCabal, PB::bcCabal},
                                        {B::bcOutros, PB::bcOutros}});
  EXPECT_THAT([] { TConvACBr::ConverteBandeiraCartao(B::bcVazio); },
              Raises<Exception>(NaoConverte("TEnumBandeiraCartao", "TpcnBandeiraCartao")));

  using I = TEnumTipoIntegracaoPagamento;
  Confere(
      TConvACBr::ConverteTipoIntegracaoPagamento,
      std::vector<std::pair<I, TtpIntegra>>{{I::tiVazio, TtpIntegra::tiNaoInformado},
                                            {I::tiIntegradoTEF, TtpIntegra::tiPagIntegrado},
                                            {I::tiNaoIntegradoPOS, TtpIntegra::tiPagNaoIntegrado}});
  EXPECT_THAT([] { TConvACBr::ConverteTipoIntegracaoPagamento(Fora<I>(3)); },
              Raises<Exception>(NaoConverte("TEnumTipoIntegracaoPagamento", "TtpIntegra")));
}

// --- Boletos ----------------------------------------------------------------------

TEST(TConvACBr, BankNumbersGiveTheirCollectionType) {
  using C = TACBrTipoCobranca;
  Confere(TConvACBr::GetTipoCobrancaBancaria,
          std::vector<std::pair<Integer, C>>{
              {1, C::cobBancoDoBrasil}, {3, C::cobBancoDaAmazonia},  {4, C::cobBancoDoNordeste},
              {8, C::cobSantander},     {21, C::cobBanestes},        {33, C::cobSantander},
              {41, C::cobBanrisul},     {47, C::cobBanese},          {70, C::cobBRB},
              {85, C::cobBancoCECRED},  {91, C::cobUnicredRS},       {97, C::cobCrediSIS},
              {99, C::cobUniprime},     {104, C::cobCaixaEconomica}, {136, C::cobUnicredES},
              {237, C::cobBradesco},    {246, C::cobBancoABCBrasil}, {341, C::cobItau},
              {353, C::cobSantander},   {389, C::cobBancoMercantil}, {399, C::cobHSBC},
              {422, C::cobBancoSafra},  {745, C::cobCitiBank},       {748, C::cobSicred},
              {756, C::cobBancoob}});
}

TEST(TConvACBr, UnknownBankNumbersAreRefusedWithTheNumber) {
  const std::string mensagem =
      "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: ";
  for (Integer i : {0, 2, 100, 342, 1000, -341}) {
    EXPECT_THAT([i] { TConvACBr::GetTipoCobrancaBancaria(i); },
                Raises<Exception>(mensagem + std::to_string(i)));
  }
  EXPECT_THAT([] { TConvACBr::GetTipoCobrancaBancaria(0); }, Raises<Exception>(mensagem + "0"));
  EXPECT_THAT([] { TConvACBr::GetTipoCobrancaBancaria(-7); }, Raises<Exception>(mensagem + "-7"));
}

TEST(TConvACBr, BoletoAccountSettingsMapEveryValue) {
  using TC = TEnumTipoCarteiraTituloBancario;
  Confere(TConvACBr::ConverteTipoCarteira,
          std::vector<std::pair<TC, TACBrTipoCarteira>>{
              {TC::TEnumTipoCarteiraTituloBancario_Registrada, TACBrTipoCarteira::tctRegistrada},
              {TC::TEnumTipoCarteiraTituloBancario_Simples, TACBrTipoCarteira::tctSimples},
              {TC::TEnumTipoCarteiraTituloBancario_Eletronica, TACBrTipoCarteira::tctEletronica}});

  using CC = TEnumCaracteristicaCarteira;
  using CT = TACBrCaracTitulo;
  Confere(TConvACBr::ConverteCaracteristicaCarteira,
          std::vector<std::pair<CC, CT>>{
              {CC::TEnumCaracteristicaCarteira_Simples, CT::tcSimples},
              {CC::TEnumCaracteristicaCarteira_Vinculada, CT::tcVinculada},
              {CC::TEnumCaracteristicaCarteira_Caucionada, CT::tcCaucionada},
              {CC::TEnumCaracteristicaCarteira_Descontada, CT::tcDescontada},
              {CC::TEnumCaracteristicaCarteira_SimplesComRegistro, CT::tcSimplesRapComReg},
              {CC::TEnumCaracteristicaCarteira_CaucionadaComRegistro, CT::tcCaucionadaRapComReg},
              {CC::TEnumCaracteristicaCarteira_Vendor, CT::tcVendor}});

  using TD = TEnumTipoDocumentoTituloBancario;
  EXPECT_EQ(static_cast<int>(
                TConvACBr::ConverteTipoDocumento(TD::TEnumTipoDocumentoTituloBancario_Tradicional)),
            1);
  EXPECT_EQ(static_cast<int>(
                TConvACBr::ConverteTipoDocumento(TD::TEnumTipoDocumentoTituloBancario_Escritural)),
            2);

  using RE = TEnumResponEmissaoTituloBancario;
  using PR = TACBrResponEmissao;
  Confere(TConvACBr::ConverteResponEmissao,
          std::vector<std::pair<RE, PR>>{
              {RE::TEnumResponEmissaoTituloBancario_BancoEmite, PR::tbBancoEmite},
              {RE::TEnumResponEmissaoTituloBancario_CliEmite, PR::tbCliEmite},
              {RE::TEnumResponEmissaoTituloBancario_BancoReemite, PR::tbBancoReemite},
              {RE::TEnumResponEmissaoTituloBancario_BancoNaoReemite, PR::tbBancoNaoReemite}});

  using DB = TEnumDistribuicaoBoleto;
  using CE = TACBrCarteiraEnvio;
  Confere(TConvACBr::ConverteDistribuicaoBoleto,
          std::vector<std::pair<DB, CE>>{
              {DB::TEnumDistribuicaoBoleto_NaoInformado, CE::tceCedente},
              {DB::TEnumDistribuicaoBoleto_BancoDistribui, CE::tceBanco},
              {DB::TEnumDistribuicaoBoleto_ClienteDistribui, CE::tceCedente},
              {DB::TEnumDistribuicaoBoleto_BancoEnviaPorEmail, CE::tceBancoEmail}});

  Confere(TConvACBr::ConverteLayoutRemessa,
          std::vector<std::pair<TEnumLayoutRemessa, TACBrLayoutRemessa>>{
              {TEnumLayoutRemessa::TEnumLayoutRemessa_240, TACBrLayoutRemessa::c240},
              {TEnumLayoutRemessa::TEnumLayoutRemessa_400, TACBrLayoutRemessa::c400}});

  using LB = TEnumLayoutBoleto;
  using BL = TACBrBolLayOut;
  Confere(TConvACBr::ConverteBolLayOut,
          std::vector<std::pair<LB, BL>>{{LB::TEnumLayoutBoleto_Padrao, BL::lPadrao},
                                         {LB::TEnumLayoutBoleto_Carne, BL::lCarne},
                                         {LB::TEnumLayoutBoleto_Fatura, BL::lFatura},
                                         {LB::TEnumLayoutBoleto_PadraoEntrega, BL::lPadraoEntrega},
                                         {LB::TEnumLayoutBoleto_Outro, BL::lPadrao}});
}

TEST(TConvACBr, BoletoTitleSettingsMapEveryValue) {
  using M = TEnumTipoDeMulta;
  using CM = TACBrCodigoMulta;
  Confere(TConvACBr::ConverteTipoDeMulta,
          std::vector<std::pair<M, CM>>{{M::TEnumTipoDeMulta_PercentualCorrigido, CM::cmPercentual},
                                        {M::TEnumTipoDeMulta_Valor, CM::cmValorFixo},
                                        {M::TEnumTipoDeMulta_Percentual, CM::cmPercentual},
                                        {M::TEnumTipoDeMulta_ValorCorrigido, CM::cmValorFixo}});

  using J = TEnumTipoDeJurosMora;
  using CJ = TACBrCodigoJuros;
  Confere(TConvACBr::ConverteTipoDeJurosMora,
          std::vector<std::pair<J, CJ>>{{J::TEnumTipoDeJurosMora_ValorDia, CJ::cjValorDia},
                                        {J::TEnumTipoDeJurosMora_TaxaMensal, CJ::cjTaxaMensal},
                                        {J::TEnumTipoDeJurosMora_Isento, CJ::cjIsento},
                                        {J::TEnumTipoDeJurosMora_ValorMensal, CJ::cjValorMensal},
                                        {J::TEnumTipoDeJurosMora_TaxaDiaria, CJ::cjTaxaDiaria}});

  using P = TEnumTipoDiasProtesto;
  using DI = TACBrTipoDiasIntrucao;
  Confere(TConvACBr::ConverteTipoDiasProtesto,
          std::vector<std::pair<P, DI>>{
              {P::TEnumTipoDiasProtesto_SemInstrucoes, DI::diCorridos},
              {P::TEnumTipoDiasProtesto_ProtestarDiasCorridos, DI::diCorridos},
              {P::TEnumTipoDiasProtesto_ProtestarDiasUteis, DI::diUteis},
              {P::TEnumTipoDiasProtesto_NaoProtestar, DI::diCorridos}});

  using IB = TEnumInstrucaoBaixaTitulo;
  Confere(TConvACBr::ConverteInstrucaoBaixa,
          std::vector<std::pair<IB, std::string>>{{IB::TEnumInstrucaoBaixaTitulo_SemInstrucoes, ""},
                                                  {IB::TEnumInstrucaoBaixaTitulo_Baixar, "1"},
                                                  {IB::TEnumInstrucaoBaixaTitulo_NaoBaixar, "2"}});
}

TEST(TConvACBr, PartnerKindsGivePersonAndCedentKinds) {
  using T = TEnumTipoParceiro;
  for (T t :
       {T::TEnumTipoParceiro_Fisica, T::TEnumTipoParceiro_Juridica, T::TEnumTipoParceiro_Entidade,
        T::TEnumTipoParceiro_Especial, T::TEnumTipoParceiro_ME, T::TEnumTipoParceiro_Filial}) {
    const bool fisica = t == T::TEnumTipoParceiro_Fisica;
    EXPECT_EQ(TConvACBr::ConverteTipoParceiro(t),
              fisica ? TACBrPessoa::pFisica : TACBrPessoa::pJuridica);
    EXPECT_EQ(TConvACBr::ConverteTipoParceiroCedente(t),
              fisica ? TACBrPessoaCedente::pFisica : TACBrPessoaCedente::pJuridica);
    EXPECT_EQ(ParaPessoa(TConvACBr::ConverteTipoParceiroCedente(t)),
              TConvACBr::ConverteTipoParceiro(t));
  }
}

// --- NFS-e ------------------------------------------------------------------------

TEST(TConvACBr, NFSeSendingModesAndNatures) {
  using E = TEnumModoEnvioNFSe;
  Confere(TConvACBr::ConverteModoEnvioNFSe,
          std::vector<std::pair<E, TmodoEnvio>>{
              {E::TEnumModoEnvioNFSe_Automatico, TmodoEnvio::meAutomatico},
              {E::TEnumModoEnvioNFSe_LoteSincrono, TmodoEnvio::meLoteSincrono},
              {E::TEnumModoEnvioNFSe_LoteAssincrono, TmodoEnvio::meLoteAssincrono},
              {E::TEnumModoEnvioNFSe_Unitario, TmodoEnvio::meUnitario},
              {Fora<E>(), TmodoEnvio::meAutomatico}});

  using N = TEnumNaturezaOuOperacaoDaNFSe;
  using O = nfse::TOperacao;
  Confere(
      TConvACBr::ConverteNaturezaOuOperacaoDaNFSe,
      std::vector<std::pair<N, O>>{
          {N::TEnumNaturezaOuOperacaoDaNFSe_SemDeducao, O::toSemDeducao},
          {N::TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais, O::toComDeducaoMateriais},
          {N::TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta, O::toImuneIsenta},
          {N::TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa, O::toDevolucaoSimplesRemessa},
          {N::TEnumNaturezaOuOperacaoDaNFSe_Intermediacao, O::toIntermediacao}});
  EXPECT_THAT(
      [] { TConvACBr::ConverteNaturezaOuOperacaoDaNFSe(N::TEnumNaturezaOuOperacaoDaNFSe_Nulo); },
      Raises<Exception>(NaoConverte("TEnumNaturezaOuOperacaoDaNFSe", "TOperacao")));
}

TEST(TConvACBr, ServiceTaxationAndItsRpsFormInsideAndOutsideTheMunicipality) {
  using S = TEnumTipoDeTributacaoServico;
  using T = TTributacao;
  using R = TTipoTributacaoRPS;
  struct Linha {
    S servico;
    T tributacao;
    R noMunicipio;
    R foraDoMunicipio;
  };
  const std::vector<Linha> linhas = {
      // clang-format off
      {S::TEnumTipoDeTributacaoServico_IsentaISS, T::ttIsentaISS, R::ttTribnoMunIsento, R::ttTribforaMunIsento},
      {S::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, T::ttNaoIncidencianoMunic, R::ttTribnoMunIsento, R::ttTribforaMunIsento},
      {S::TEnumTipoDeTributacaoServico_Imune, T::ttImune, R::ttTribnoMunImune, R::ttTribforaMunImune},
      {S::TEnumTipoDeTributacaoServico_ExigibilidadeSusp, T::ttExigibilidadeSusp, R::ttTribnoMunSuspensa, R::ttTribforaMunSuspensa},
      {S::TEnumTipoDeTributacaoServico_NaoTributavel, T::ttNaoTributavel, R::ttTribnoMunIsento, R::ttTribforaMunIsento},
      {S::TEnumTipoDeTributacaoServico_Tributavel, T::ttTributavel, R::ttTribnoMun, R::ttTribforaMun},
      {S::TEnumTipoDeTributacaoServico_TributavelFixo, T::ttTributavelFixo, R::ttTribnoMun, R::ttTribforaMun},
      {S::TEnumTipoDeTributacaoServico_TributavelSN, T::ttTributavelSN, R::ttTribnoMun, R::ttTribforaMun},
      {S::TEnumTipoDeTributacaoServico_MEI, T::ttMEI, R::ttExpServicos, R::ttExpServicos},
      // clang-format on
  };
  for (const auto& l : linhas) {
    EXPECT_EQ(TConvACBr::ConverteTipoDeTributacaoServico(l.servico), l.tributacao);
    EXPECT_EQ(TConvACBr::ConverteTipoTributacaoRPS(l.servico, true), l.noMunicipio);
    EXPECT_EQ(TConvACBr::ConverteTipoTributacaoRPS(l.servico, false), l.foraDoMunicipio);
  }
  EXPECT_EQ(static_cast<int>(R::ttExpServicos), 8);
  for (S s : {S::TEnumTipoDeTributacaoServico_Nulo, Fora<S>()}) {
    EXPECT_THAT([s] { TConvACBr::ConverteTipoDeTributacaoServico(s); },
                Raises<Exception>(NaoConverte("TEnumTipoDeTributacaoServico", "TTributacao")));
    for (bool noMunicipio : {true, false}) {
      EXPECT_THAT(
          [=] { TConvACBr::ConverteTipoTributacaoRPS(s, noMunicipio); },
          Raises<Exception>(NaoConverte("TEnumTipoDeTributacaoServico", "TTipoTributacaoRPS")));
    }
  }
}

TEST(TConvACBr, IssLiabilityRegimesAndWithholding) {
  using E = TEnumExigibilidadeISS;
  using X = TnfseExigibilidadeISS;
  Confere(TConvACBr::ConverteExigibilidadeISS,
          std::vector<std::pair<E, X>>{
              {E::TEnumExigibilidadeISS_Exigivel, X::exiExigivel},
              {E::TEnumExigibilidadeISS_NaoIncidencia, X::exiNaoIncidencia},
              {E::TEnumExigibilidadeISS_Isencao, X::exiIsencao},
              {E::TEnumExigibilidadeISS_Exportacao, X::exiExportacao},
              {E::TEnumExigibilidadeISS_Imunidade, X::exiImunidade},
              {E::TEnumExigibilidadeISS_SuspensaDecisaoJudicial, X::exiSuspensaDecisaoJudicial},
              {E::TEnumExigibilidadeISS_SuspensaProcessoAdministrativo,
               X::exiSuspensaProcessoAdministrativo},
              {E::TEnumExigibilidadeISS_ISSFixo, X::exiISSFixo}});
  EXPECT_THAT([] { TConvACBr::ConverteExigibilidadeISS(E::TEnumExigibilidadeISS_Nulo); },
              Raises<Exception>(NaoConverte("TEnumExigibilidadeISS", "TnfseExigibilidadeISS")));

  using RE = TEnumRegTriEspNFSe;
  using RP = TnfseRegimeEspecialTributacao;
  Confere(TConvACBr::ConverteRegTriEspNFSe,
          std::vector<std::pair<RE, RP>>{
              {RE::TEnumRegTriEspNFSe_Nenhum, RP::retNenhum},
              {RE::TEnumRegTriEspNFSe_MicroempresaMunicipal, RP::retMicroempresaMunicipal},
              {RE::TEnumRegTriEspNFSe_Estimativa, RP::retEstimativa},
              {RE::TEnumRegTriEspNFSe_SociedadeProfissionais, RP::retSociedadeProfissionais},
              {RE::TEnumRegTriEspNFSe_Cooperativa, RP::retCooperativa},
              {RE::TEnumRegTriEspNFSe_MicroempresarioIndividual, RP::retMicroempresarioIndividual},
              {RE::TEnumRegTriEspNFSe_MicroempresarioEmpresaPP, RP::retMicroempresarioEmpresaPP},
              {RE::TEnumRegTriEspNFSe_LucroReal, RP::retLucroReal},
              {RE::TEnumRegTriEspNFSe_LucroPresumido, RP::retLucroPresumido},
              {RE::TEnumRegTriEspNFSe_SimplesNacional, RP::retSimplesNacional}});
  EXPECT_THAT(
      [] { TConvACBr::ConverteRegTriEspNFSe(Fora<RE>(10)); },
      Raises<Exception>(NaoConverte("TEnumRegTriEspNFSe", "TnfseRegimeEspecialTributacao")));

  using RR = TEnumResponsavelRetencao;
  using NR = TnfseResponsavelRetencao;
  Confere(
      TConvACBr::ConverteResponsavelRetencao,
      std::vector<std::pair<RR, NR>>{{RR::TEnumResponsavelRetencao_Nenhum, NR::rtNenhum},
                                     {RR::TEnumResponsavelRetencao_Tomador, NR::rtTomador},
                                     {RR::TEnumResponsavelRetencao_Prestador, NR::rtPrestador}});
}

// --- Devices and label printers -----------------------------------------------------

TEST(TConvACBr, SatLibraryAccessAndSerialLineSettings) {
  using A = TEnumAcessoDLL;
  Confere(TConvACBr::ConverteAcessoDLL, std::vector<std::pair<A, TACBrSATModelo>>{
                                            {A::adNenhum, TACBrSATModelo::satNenhum},
                                            {A::adCdecl, TACBrSATModelo::satDinamico_cdecl},
                                            {A::adStdcall, TACBrSATModelo::satDinamico_stdcall},
                                            {Fora<A>(), TACBrSATModelo::satNenhum}});

  using H = TEnumHandShake;
  Confere(TConvACBr::ConverteHandShake,
          std::vector<std::pair<H, TACBrHandShake>>{
              {H::TEnumHandShake_Nenhum, TACBrHandShake::hsNenhum},
              {H::TEnumHandShake_XON_XOFF, TACBrHandShake::hsXON_XOFF},
              {H::TEnumHandShake_RTS_CTS, TACBrHandShake::hsRTS_CTS},
              {H::TEnumHandShake_DTR_DSR, TACBrHandShake::hsDTR_DSR}});

  using P = TEnumSerialParity;
  using SP = TACBrSerialParity;
  Confere(TConvACBr::ConverteSerialParity,
          std::vector<std::pair<P, SP>>{{P::TEnumSerialParity_None, SP::pNone},
                                        {P::TEnumSerialParity_Odd, SP::pOdd},
                                        {P::TEnumSerialParity_Even, SP::pEven},
                                        {P::TEnumSerialParity_Mark, SP::pMark},
                                        {P::TEnumSerialParity_Space, SP::pSpace}});

  using S = TEnumSerialStop;
  Confere(TConvACBr::ConverteSerialStop, std::vector<std::pair<S, TACBrSerialStop>>{
                                             {S::TEnumSerialStop_1, TACBrSerialStop::s1},
                                             {S::TEnumSerialStop_1eMeio, TACBrSerialStop::s1eMeio},
                                             {S::TEnumSerialStop_2, TACBrSerialStop::s2}});
}

TEST(TConvACBr, LabelPrinterSettings) {
  using C = TEnumTipoComunicacaoImpressora;
  using M = TACBrETQModelo;
  Confere(TConvACBr::ConverteTipoComunicacaoImpressora,
          std::vector<std::pair<C, M>>{{C::TEnumTipoComunicacaoImpressora_Normal, M::etqNenhum},
                                       {C::TEnumTipoComunicacaoImpressora_PPLA, M::etqPpla},
                                       {C::TEnumTipoComunicacaoImpressora_PPLB, M::etqPplb},
                                       {C::TEnumTipoComunicacaoImpressora_ZPLII, M::etqZPLII},
                                       {C::TEnumTipoComunicacaoImpressora_EPL2, M::etqEpl2}});

  using D = TEnumDPIImpressora;
  Confere(TConvACBr::ConverteDPIImpressora,
          std::vector<std::pair<D, TACBrETQDPI>>{{D::TEnumDPIImpressora_203, TACBrETQDPI::dpi203},
                                                 {D::TEnumDPIImpressora_300, TACBrETQDPI::dpi300},
                                                 {D::TEnumDPIImpressora_600, TACBrETQDPI::dpi600}});

  using U = TEnumUnidadeImpressora;
  using EU = TACBrETQUnidade;
  Confere(TConvACBr::ConverteUnidadeImpressora,
          std::vector<std::pair<U, EU>>{
              {U::TEnumUnidadeImpressora_Milimetros, EU::etqMilimetros},
              {U::TEnumUnidadeImpressora_Polegadas, EU::etqPolegadas},
              {U::TEnumUnidadeImpressora_Dots, EU::etqDots},
              {U::TEnumUnidadeImpressora_DecimoDeMilimetros, EU::etqDecimoDeMilimetros}});
  EXPECT_THAT([] { TConvACBr::ConverteUnidadeImpressora(Fora<U>(4)); },
              Raises<Exception>(NaoConverte("TEnumUnidadeImpressora", "TACBrETQUnidade")));

  using O = TEnumOrientacaoEtiqueta;
  using EO = TACBrETQOrientacao;
  Confere(TConvACBr::ConverteOrientacaoEtiqueta,
          std::vector<std::pair<O, EO>>{{O::TEnumOrientacaoEtiqueta_Normal, EO::orNormal},
                                        {O::TEnumOrientacaoEtiqueta_270, EO::or270},
                                        {O::TEnumOrientacaoEtiqueta_180, EO::or180},
                                        {O::TEnumOrientacaoEtiqueta_90, EO::or90}});
  EXPECT_THAT([] { TConvACBr::ConverteOrientacaoEtiqueta(O::TEnumOrientacaoEtiqueta_Nulo); },
              Raises<Exception>(NaoConverte("TEnumOrientacaoEtiqueta", "TACBrETQOrientacao")));

  using B = TEnumTipoCodBarraImpressora;
  using TB = TACBrTipoCodBarra;
  Confere(TConvACBr::ConverteTipoCodBarraImpressora,
          std::vector<std::pair<B, TB>>{
              {B::TEnumTipoCodBarraImpressora_EAN13, TB::barEAN13},
              {B::TEnumTipoCodBarraImpressora_EAN8, TB::barEAN8},
              {B::TEnumTipoCodBarraImpressora_STANDARD, TB::barSTANDARD},
              {B::TEnumTipoCodBarraImpressora_INTERLEAVED, TB::barINTERLEAVED},
              {B::TEnumTipoCodBarraImpressora_CODE128, TB::barCODE128},
              {B::TEnumTipoCodBarraImpressora_CODE39, TB::barCODE39},
              {B::TEnumTipoCodBarraImpressora_CODE93, TB::barCODE93},
              {B::TEnumTipoCodBarraImpressora_UPCA, TB::barUPCA},
              {B::TEnumTipoCodBarraImpressora_CODABAR, TB::barCODABAR},
              {B::TEnumTipoCodBarraImpressora_MSI, TB::barMSI},
              {B::TEnumTipoCodBarraImpressora_CODE11, TB::barCODE11}});

  using X = TEnumExibeCodigoBarraEtiqueta;
  using BX = TACBrETQBarraExibeCodigo;
  Confere(TConvACBr::ConverteExibeCodigoBarraEtiqueta,
          std::vector<std::pair<X, BX>>{{X::TEnumExibeCodigoBarraEtiqueta_Padrao, BX::becPadrao},
                                        {X::TEnumExibeCodigoBarraEtiqueta_Sim, BX::becSIM},
                                        {X::TEnumExibeCodigoBarraEtiqueta_Nao, BX::becNAO}});
}

// A value outside its family type (only a bad cast makes one) never yields an
// invalid pack value: the conversions that map the whole type refuse it.
TEST(TConvACBr, ValuesOutsideTheirTypeAreRefusedNotInvented) {
  const std::vector<std::pair<std::function<void()>, std::string>> casos = {
      {[] { TConvACBr::ConverteTipoCarteira(Fora<TEnumTipoCarteiraTituloBancario>()); },
       NaoConverte("TEnumTipoCarteiraTituloBancario", "TACBrTipoCarteira")},
      {[] { TConvACBr::ConverteTipoDocumento(Fora<TEnumTipoDocumentoTituloBancario>()); },
       NaoConverte("TEnumTipoDocumentoTituloBancario", "TACBrTipoDocumento")},
      {[] { TConvACBr::ConverteInstrucaoBaixa(Fora<TEnumInstrucaoBaixaTitulo>()); },
       NaoConverte("TEnumInstrucaoBaixaTitulo", "string")},
      {[] { TConvACBr::ConverteTipoParceiroCedente(Fora<TEnumTipoParceiro>()); },
       NaoConverte("TEnumTipoParceiro", "TACBrPessoaCedente")},
      {[] { TConvACBr::ConverteResponsavelRetencao(Fora<TEnumResponsavelRetencao>()); },
       NaoConverte("TEnumResponsavelRetencao", "TnfseResponsavelRetencao")},
      {[] { TConvACBr::ConverteSerialStop(Fora<TEnumSerialStop>()); },
       NaoConverte("TEnumSerialStop", "TACBrSerialStop")},
      {[] { TConvACBr::ConverteDPIImpressora(Fora<TEnumDPIImpressora>()); },
       NaoConverte("TEnumDPIImpressora", "TACBrETQDPI")},
  };
  for (const auto& [chamada, esperado] : casos) {
    EXPECT_THAT(chamada, Raises<Exception>(esperado));
  }
}

}  // namespace
}  // namespace marvex
