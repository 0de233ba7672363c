#pragma once
// The tax enumerations: how an item is taxed by ICMS, tax substitution and its calculation
// base, reliefs, the origin of goods, the tax regimes of a company or partner, the natures of
// PIS and COFINS credits and of fiscal operations, and the ISS of services with the NFS-e
// fields that describe it. A few types also read (and one writes) the codes with which the
// sibling product VRK2 stores the same values; those functions carry VRK2 in their names.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "model/enum/KWUEnumeradoresParceiro.h"
#include "platform/Types.h"

namespace marvex {

// How an item is taxed by ICMS: taxed, not taxed, exempt, already taxed by substitution, or exempt
// in the state.
enum class TEnumRegraTipoTributacao : uint8_t {
  TEnumRegraTipoTributacao_NaoInformado,
  TEnumRegraTipoTributacao_Tributado,
  TEnumRegraTipoTributacao_NaoTributado,
  TEnumRegraTipoTributacao_Isento,
  TEnumRegraTipoTributacao_Substituido,
  TEnumRegraTipoTributacao_IsentoEstado,
};

// What a rule does with tax substitution (ICMS ST): tax the item normally, show the ST amount, or
// calculate the ST.
enum class TEnumRegraTipoSubstituicao : uint8_t {
  TEnumRegraTipoSubstituicao_Tributa,
  TEnumRegraTipoSubstituicao_DestacaST,
  TEnumRegraTipoSubstituicao_CalculaST,
};

// Whether the substitution tax is withheld or only shown.
enum class TEnumCalcSub : uint8_t {
  TEnumCalcSub_Retem,
  TEnumCalcSub_Destaca,
};

// How the ICMS calculation base is determined.
enum class TEnumModalidadeBC : uint8_t {
  mbMargemValorAgregado,
  mbPauta,
  mbPrecoTabelado,
  mbValorOperacao,
};

// How the calculation base of the substitution tax is determined.
enum class TEnumModalidadeBCST : uint8_t {
  bsPrecoTabelado,
  bsListaNegativa,
  bsListaPositiva,
  bsListaNeutra,
  bsMargemValorAgregado,
  bsPauta,
  bsValordaOperacao,
};

// The reason for an ICMS relief (desoneração).
enum class TEnumMotivoDesoneracao : uint8_t {
  TEnumMotivoDesoneracao_NaoDefinido,
  TEnumMotivoDesoneracao_TAXI,
  TEnumMotivoDesoneracao_DEFICIENTE_FISICO,
  TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO,
  TEnumMotivoDesoneracao_FROTISTA_LOCADORA,
  TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR,
  TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA,
  TEnumMotivoDesoneracao_SUFRAMA,
  TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO,
  TEnumMotivoDesoneracao_OUTROS,
  TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR,
  TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR,
  TEnumMotivoDesoneracao_ORGAO_FOMENTO,
};

// The origin of goods: national or foreign, and the share of imported content.
enum class TEnumOrigemProduto : uint8_t {
  TEnumOrigemProduto_0_Nacional,
  TEnumOrigemProduto_1_EstImpDir,
  TEnumOrigemProduto_2_EstMercInt,
  TEnumOrigemProduto_3_NacSup40,
  TEnumOrigemProduto_4_NacProcProd,
  TEnumOrigemProduto_5_NacInf40,
  TEnumOrigemProduto_6_EstImpDirSemSim,
  TEnumOrigemProduto_7_EstMercIntSemSim,
  TEnumOrigemProduto_8_NacImp70,
};

// How an item is taxed for a company under the Simples Nacional regime.
enum class TEnumTipoTribSimples : uint8_t {
  ttsNaoSeAplica,
  ttsNaoTributado,
  ttsTributacaoOriginal,
  ttsNaoTribExcetoSubstituidos,
};

// To whom a reduced tax rate applies: legal entities, legal entities except resellers, only
// registered taxpayers, or only resellers.
enum class TEnumAplicacaoRedAliq : uint8_t {
  TEnumAplicacaoRedAliq_PessoasJuridicas,
  TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas,
  TEnumAplicacaoRedAliq_SomenteContribuintes,
  TEnumAplicacaoRedAliq_SomenteRevendas,
};

// Where the ICMS reduction for final consumers applies: nowhere, only within the state, only
// outside it, or everywhere.
enum class TEnumAplicacaoRedICMSConsumidorFinal : uint8_t {
  TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica,
  TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro,
  TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora,
  TEnumAplicacaoRedICMSConsumidorFinal_Todos,
};

// The regime of a state in a tax rule: normal or special.
enum class TEnumRegimeUF : uint8_t {
  TEnumRegimeUF_Normal,
  TEnumRegimeUF_Especial,
};

// The tax regime of a company as the family's stored data spell it: Simples, presumed profit, real
// profit, or Simples with excess.
// Its name, alone among the enumerations, lacks the leading T.
enum class EnumRegimeTributario : uint8_t {
  rtSimples,
  rtPresumido,
  rtReal,
  rtSimplesComExcesso,
};

// The tax regime code (CRT) of a partner or company: not informed, Simples Nacional, Simples
// Nacional with excess of the revenue limit, or normal regime.
enum class TEnumRegimeTributario : uint8_t {
  rtVazio,
  rtSimplesNacional,
  rtSimplesNacionalEx,
  rtRegimeNormal,
};

// The nature of the calculation base of a PIS or COFINS credit.
enum class TEnumNatCredPISCOFINS : uint8_t {
  ncAquisicaoBensRevenda,
  ncAquisicaoBensUtilComoInsumo,
  ncAquisicaoServUtilComoInsumo,
  ncEnergiaEletricaTermica,
  ncAlugueisPredios,
  ncAlugueisMaqEquip,
  ncArmazenagemMercadoriaFrete,
  ncContraprestacoesMercantil,
  ncCreditoSobreEncargoDepreciacao,
  ncCreditoBaseValorAquisicao,
  ncAmortDeprecEdificBenfImoveis,
  ncDevolucaoVendasSujIncidencia,
  ncOutrasOperComDireitoACredito,
  ncAtividadeTransporteCargas,
  ncCustoUnidadeImobiliaria,
  ncCustoUnidadeNaoConcluida,
  ncAtividadePrestServico,
  ncEstoqueAberturaBens,
  ncNulo,
};

// The kind of a fiscal operation (its nature): purchase, internal consumption, return, return of a
// purchase, entry or exit by transfer, not classified, note linked to an earlier or a later one,
// sale, return of a transfer, complement or adjustment, reversal, surplus, import.
enum class TEnumTipoNatureza : uint8_t {
  TEnumTipoNatureza_Compra,
  TEnumTipoNatureza_ConsumoInterno,
  TEnumTipoNatureza_Devolucao,
  TEnumTipoNatureza_DevolucaoCompra,
  TEnumTipoNatureza_EntradaViaTransferencia,
  TEnumTipoNatureza_NaoClassificado,
  TEnumTipoNatureza_NotaComVinculoAnterior,
  TEnumTipoNatureza_NotaComVinculoFuturo,
  TEnumTipoNatureza_SaidaViaTransferencia,
  TEnumTipoNatureza_Venda,
  TEnumTipoNatureza_DevolucaoTransferencia,
  TEnumTipoNatureza_ComplementarAjuste,
  TEnumTipoNatureza_Estorno,
  TEnumTipoNatureza_Sobra,
  TEnumTipoNatureza_Importacao,
  TEnumTipoNatureza_NaoInformado,
};

// Whether the taxes belong to a note issued or received by the company.
enum class TEnumImpostosTipoNota : uint8_t {
  TEnumImpostosTipoNota_Emitida,
  TEnumImpostosTipoNota_Recebida,
};

// The ISSQN tax situation of a service item: exempt, normal, withheld or substitute.
enum class TEnumSitTributISSQN : uint8_t {
  TEnumSitTributISSQN_Isenta,
  TEnumSitTributISSQN_Normal,
  TEnumSitTributISSQN_Retida,
  TEnumSitTributISSQN_Substituta,
  TEnumSitTributISSQN_Nula,
};

// Who withholds the ISS: nobody, the service taker or the provider.
enum class TEnumResponsavelRetencao : uint8_t {
  TEnumResponsavelRetencao_Nenhum,
  TEnumResponsavelRetencao_Tomador,
  TEnumResponsavelRetencao_Prestador,
};

// Whether and why the ISS of a service is due: due, not incident, exempt, export, immune, suspended
// by a court or by an administrative proceeding, fixed ISS.
enum class TEnumExigibilidadeISS : uint8_t {
  TEnumExigibilidadeISS_Nulo,
  TEnumExigibilidadeISS_Exigivel,
  TEnumExigibilidadeISS_NaoIncidencia,
  TEnumExigibilidadeISS_Isencao,
  TEnumExigibilidadeISS_Exportacao,
  TEnumExigibilidadeISS_Imunidade,
  TEnumExigibilidadeISS_SuspensaDecisaoJudicial,
  TEnumExigibilidadeISS_SuspensaProcessoAdministrativo,
  TEnumExigibilidadeISS_ISSFixo,
};

// The nature of the operation of an NFS-e: without deduction, with deduction of materials, immune
// or exempt, return of a consignment, intermediation.
enum class TEnumNaturezaOuOperacaoDaNFSe : uint8_t {
  TEnumNaturezaOuOperacaoDaNFSe_Nulo,
  TEnumNaturezaOuOperacaoDaNFSe_SemDeducao,
  TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais,
  TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta,
  TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa,
  TEnumNaturezaOuOperacaoDaNFSe_Intermediacao,
};

// How a service is taxed by ISS on the NFS-e.
enum class TEnumTipoDeTributacaoServico : uint8_t {
  TEnumTipoDeTributacaoServico_Nulo,
  TEnumTipoDeTributacaoServico_IsentaISS,
  TEnumTipoDeTributacaoServico_NaoIncidencianoMunic,
  TEnumTipoDeTributacaoServico_Imune,
  TEnumTipoDeTributacaoServico_ExigibilidadeSusp,
  TEnumTipoDeTributacaoServico_NaoTributavel,
  TEnumTipoDeTributacaoServico_Tributavel,
  TEnumTipoDeTributacaoServico_TributavelFixo,
  TEnumTipoDeTributacaoServico_TributavelSN,
  TEnumTipoDeTributacaoServico_MEI,
};

// The special tax regime of the NFS-e provider.
enum class TEnumRegTriEspNFSe : uint8_t {
  TEnumRegTriEspNFSe_Nenhum,
  TEnumRegTriEspNFSe_MicroempresaMunicipal,
  TEnumRegTriEspNFSe_Estimativa,
  TEnumRegTriEspNFSe_SociedadeProfissionais,
  TEnumRegTriEspNFSe_Cooperativa,
  TEnumRegTriEspNFSe_MicroempresarioIndividual,
  TEnumRegTriEspNFSe_MicroempresarioEmpresaPP,
  TEnumRegTriEspNFSe_LucroReal,
  TEnumRegTriEspNFSe_LucroPresumido,
  TEnumRegTriEspNFSe_SimplesNacional,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesTributos {
 public:
  TEnumConversoesTributos() = delete;

  // TEnumRegraTipoTributacao: a text that is no code reads as NaoInformado. The one-letter code of
  // the PAF-ECF files also depends on the kind of the item.
  static std::string TipoTributacao(TEnumRegraTipoTributacao pEnum);
  static std::string TipoTributacaoToStr(TEnumRegraTipoTributacao pEnum);
  static TEnumRegraTipoTributacao TipoTributacaoFromStr(const std::string& pValor);
  // The one-letter tax code of the PAF-ECF files: "S" for a taxed service, "T" for other
  // taxed items, "N", "I" (exempt, in the state too), "F" (substitution), or the empty
  // text when not informed.
  static std::string TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao pEnum,
                                               TEnumTipoItem pTipFps);

  // TEnumRegraTipoSubstituicao: only 2 and 3 are read; every other integer is Tributa.
  static Integer RegraTipoSubstituicaoToInt(TEnumRegraTipoSubstituicao pEnum);
  static TEnumRegraTipoSubstituicao RegraTipoSubstituicaoFromInt(Integer pValor);

  // TEnumCalcSub: only "D" reads as Destaca; every other text is Retem.
  static std::string CalcSubToStr(TEnumCalcSub pTipo);
  static TEnumCalcSub CalcSubFromStr(const std::string& pTipo);

  // TEnumModalidadeBC: an integer other than 0 to 3 raises "Opção de enumerador não implementada".
  static std::string ModalidadeBC(TEnumModalidadeBC pEnum);
  static Integer ModalidadeBCToInt(TEnumModalidadeBC pEnum);
  static TEnumModalidadeBC ModalidadeBCFromInt(Integer pValor);

  // TEnumModalidadeBCST: an integer other than 0 to 6 raises "Opção de enumerador não
  // implementada".
  static std::string ModalidadeBCST(TEnumModalidadeBCST pEnum);
  static Integer ModalidadeBCSTToInt(TEnumModalidadeBCST pEnum);
  static TEnumModalidadeBCST ModalidadeBCSTFromInt(Integer pValor);

  // TEnumMotivoDesoneracao: an integer that is no code reads as NaoDefinido. The description of
  // SUFRAMA keeps its trailing blank.
  static std::string MotivoDesoneracao(TEnumMotivoDesoneracao pEnum);
  static Integer MotivoDesoneracaoToInt(TEnumMotivoDesoneracao pEnum);
  static TEnumMotivoDesoneracao MotivoDesoneracaoFromInt(Integer pValor);

  // TEnumOrigemProduto: an integer that is no code reads as national goods, and a value outside the
  // type is described and coded as national goods.
  static std::string OrigemProduto(TEnumOrigemProduto pEnum);
  static Integer OrigemProdutoToInt(TEnumOrigemProduto pEnum);
  static TEnumOrigemProduto OrigemProdutoFromInt(Integer pValor);

  // TEnumTipoTribSimples: a text that is no code reads as ttsNaoSeAplica.
  static std::string TipoTribSimples(TEnumTipoTribSimples pEnum);
  static std::string TipoTribSimplesToStr(TEnumTipoTribSimples pEnum);
  static TEnumTipoTribSimples TipoTribSimplesFromStr(const std::string& pValor);

  // TEnumAplicacaoRedAliq: a text that is no code reads as SomenteContribuintes.
  static std::string AplicacaoRedAliqToStr(TEnumAplicacaoRedAliq pEnum);
  static TEnumAplicacaoRedAliq AplicacaoRedAliqFromStr(const std::string& pValor);

  // TEnumAplicacaoRedICMSConsumidorFinal: a text that is no code reads as Todos.
  static std::string AplicacaoRedICMSConsumidorFinalToStr(
      TEnumAplicacaoRedICMSConsumidorFinal pEnum);
  static TEnumAplicacaoRedICMSConsumidorFinal AplicacaoRedICMSConsumidorFinalFromStr(
      const std::string& pValor);

  // TEnumRegimeUF: only 1 reads as Especial; every other integer is Normal.
  static Integer RegimeUFToInt(TEnumRegimeUF pEnum);
  static TEnumRegimeUF RegimeUFFromInt(Integer pValor);

  // EnumRegimeTributario: "S", "R" and "E" are read; every other text, "P" included, is
  // rtPresumido. The sibling product VRK2 writes "8", "7" and "10" and has no code for rtSimples
  // (written as the empty text); of its codes only "10" and "7" are read, every other text is
  // rtPresumido.
  static std::string RegimeTributarioToStr(EnumRegimeTributario pEnum);
  static EnumRegimeTributario RegimeTributarioFromStr(const std::string& pValor);
  static std::string RegimeTributarioToStrVRK2(EnumRegimeTributario pEnum);
  static EnumRegimeTributario RegimeTributarioFromStrVRK2(const std::string& pValor);

  // TEnumRegimeTributario: an integer other than 0 to 3 raises "Valor de enumerador".
  // The text functions of the same stem take the stored regime, EnumRegimeTributario.
  static Integer RegimeTributarioToInt(TEnumRegimeTributario pEnum);
  static TEnumRegimeTributario RegimeTributarioFromInt(Integer pValor);

  // TEnumNatCredPISCOFINS: a text that is no code reads as ncNulo.
  static std::string NatCredPISCOFINS(TEnumNatCredPISCOFINS pEnum);
  static std::string NatCredPISCOFINSToStr(TEnumNatCredPISCOFINS pEnum);
  static TEnumNatCredPISCOFINS NatCredPISCOFINSFromStr(const std::string& pValor);

  // TEnumTipoNatureza: a text that is no code reads as NaoInformado.
  static std::string TipoNatureza(TEnumTipoNatureza pEnum);
  static std::string TipoNaturezaToStr(TEnumTipoNatureza pEnum);
  static TEnumTipoNatureza TipoNaturezaFromStr(const std::string& pValor);

  // TEnumImpostosTipoNota: only "E" and "R" are read (exact case); every other text raises "Valor
  // de enumerador".
  static std::string ImpostosTipoNota(TEnumImpostosTipoNota pEnum);
  static std::string ImpostosTipoNotaToStr(TEnumImpostosTipoNota pEnum);
  static TEnumImpostosTipoNota ImpostosTipoNotaFromStr(const std::string& pValor);

  // TEnumSitTributISSQN: a text that is no code reads as Nula. Of the sibling product VRK2's codes
  // "2" reads as Normal and "1" as Retida; every other text is Nula. There is no VRK2 writer.
  static std::string SitTributISSQN(TEnumSitTributISSQN pEnum);
  static std::string SitTributISSQNToStr(TEnumSitTributISSQN pEnum);
  static TEnumSitTributISSQN SitTributISSQNFromStr(const std::string& pValor);
  static TEnumSitTributISSQN SitTributISSQNFromStr_VRK2(const std::string& pValor);

  // TEnumResponsavelRetencao: there is no reader of the stored code; the reader of the sibling
  // product VRK2's codes, which are the same, takes "1" and "2", and every other text is Nenhum.
  static std::string ResponsavelRetencao(TEnumResponsavelRetencao pEnum);
  static std::string ResponsavelRetencaoToStr(TEnumResponsavelRetencao pEnum);
  static TEnumResponsavelRetencao ResponsavelRetencaoFromStr_VRK2(const std::string& pValor);

  // TEnumExigibilidadeISS: the empty text, "-1" and "9" read as Nulo; any other text that is no
  // code raises "Valor de enumerador". The sibling product VRK2 counts from 1 ("1" is Exigivel, "8"
  // ISSFixo) and also reads "0" as Exigivel, and "", "-1" and "9" as Nulo. The description and code
  // of a value outside the type raise "Enumerador inválido".
  static std::string ExigibilidadeISS(TEnumExigibilidadeISS pEnum);
  static std::string ExigibilidadeISSToStr(TEnumExigibilidadeISS pEnum);
  static TEnumExigibilidadeISS ExigibilidadeISSFromStr(const std::string& pValor);
  static TEnumExigibilidadeISS ExigibilidadeISSFromStrVRK2(const std::string& pValor);

  // TEnumNaturezaOuOperacaoDaNFSe: the empty text and "999" read as Nulo; any other text that is no
  // code raises "Valor de enumerador". The description and code of a value outside the type raise
  // "Enumerador inválido".
  static std::string NaturezaOuOperacaoDaNFSe(TEnumNaturezaOuOperacaoDaNFSe pEnum);
  static std::string NaturezaOuOperacaoDaNFSeToStr(TEnumNaturezaOuOperacaoDaNFSe pEnum);
  static TEnumNaturezaOuOperacaoDaNFSe NaturezaOuOperacaoDaNFSeFromStr(const std::string& pValor);

  // TEnumTipoDeTributacaoServico: the empty text and "99" read as Nulo; any other text that is no
  // code raises "Valor de enumerador". The sibling product VRK2 numbers the kinds in another order
  // (its "1" is Imune) and reads "" and "99" as Nulo too. The description and code of a value
  // outside the type raise "Enumerador inválido".
  static std::string TipoDeTributacaoServico(TEnumTipoDeTributacaoServico pEnum);
  static std::string TipoDeTributacaoServicoToStr(TEnumTipoDeTributacaoServico pEnum);
  static TEnumTipoDeTributacaoServico TipoDeTributacaoServicoFromStr(const std::string& pValor);
  static TEnumTipoDeTributacaoServico TipoDeTributacaoServicoFromStrVRK2(const std::string& pValor);

  // TEnumRegTriEspNFSe: an integer other than 0 to 9 raises "Valor de enumerador"; the description
  // and integer of a value outside the type raise "Enumerador inválido". The list's pairs carry the
  // integer.
  static std::string RegTriEspNFSe(TEnumRegTriEspNFSe pEnum);
  static Integer RegTriEspNFSeToInt(TEnumRegTriEspNFSe pEnum);
  static TEnumRegTriEspNFSe RegTriEspNFSeFromInt(Integer pValor);
  static TParListaList RegTriEspNFSeGetList();
};

}  // namespace marvex
