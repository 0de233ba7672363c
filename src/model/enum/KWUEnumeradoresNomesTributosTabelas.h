#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresTributos.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresNomes.h"
#include "model/enum/KWUEnumeradoresTributos.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumRegraTipoTributacao> {
  using E = TEnumRegraTipoTributacao;
  // As a static constexpr data member, kLinhas is implicitly inline since C++17, so the header
  // needs no out-of-line definition in any source file. The array's extent comes from the
  // initializer: this list has six rows, so kLinhas is NomeValor<E>[6]. Adding or removing a row
  // changes the extent with no count to edit, but the row must match its place in the declaration.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraTipoTributacao_NaoInformado),
      MARVEX_NOME(TEnumRegraTipoTributacao_Tributado),
      MARVEX_NOME(TEnumRegraTipoTributacao_NaoTributado),
      MARVEX_NOME(TEnumRegraTipoTributacao_Isento),
      MARVEX_NOME(TEnumRegraTipoTributacao_Substituido),
      MARVEX_NOME(TEnumRegraTipoTributacao_IsentoEstado),
  };
};
// MARVEX_CONFERE_NOMES comes after the closing brace of its specialization, so that specialization
// is already complete when the macro is expanded. Every table in this file keeps that order:
// specialization first, then the matching MARVEX_CONFERE_NOMES line.
MARVEX_CONFERE_NOMES(TEnumRegraTipoTributacao);

// Each template <> block is an explicit specialization. It must be declared before any code uses
// Nomes<T> for that T in a way that would instantiate the primary template. If it is not, the
// program is ill-formed with no diagnostic required. Keeping a type's table in this header, next
// to its include of the declarations, gives that order to any file that includes this one.
template <>
struct Nomes<TEnumRegraTipoSubstituicao> {
  using E = TEnumRegraTipoSubstituicao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraTipoSubstituicao_Tributa),
      MARVEX_NOME(TEnumRegraTipoSubstituicao_DestacaST),
      MARVEX_NOME(TEnumRegraTipoSubstituicao_CalculaST),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraTipoSubstituicao);

template <>
struct Nomes<TEnumCalcSub> {
  using E = TEnumCalcSub;
  // This list has only two rows, Retem then Destaca. Swapping them would pair each identifier with
  // the other value's position.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCalcSub_Retem),
      MARVEX_NOME(TEnumCalcSub_Destaca),
  };
};
MARVEX_CONFERE_NOMES(TEnumCalcSub);

template <>
struct Nomes<TEnumModalidadeBC> {
  using E = TEnumModalidadeBC;
  // TEnumModalidadeBC rows use the mb prefix, and the separate TEnumModalidadeBCST list below uses
  // bs. Both types have a price-table and a margin entry, but the identifiers differ, so each row
  // can only belong to its own list.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(mbMargemValorAgregado),
      MARVEX_NOME(mbPauta),
      MARVEX_NOME(mbPrecoTabelado),
      MARVEX_NOME(mbValorOperacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumModalidadeBC);

template <>
struct Nomes<TEnumModalidadeBCST> {
  using E = TEnumModalidadeBCST;
  // The seven BCST rows do not follow the order of the four mb rows above; each list follows its
  // own type's declaration. For example, bsPrecoTabelado is first here, while mbPrecoTabelado is
  // third above.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(bsPrecoTabelado),
      MARVEX_NOME(bsListaNegativa),
      MARVEX_NOME(bsListaPositiva),
      MARVEX_NOME(bsListaNeutra),
      MARVEX_NOME(bsMargemValorAgregado),
      MARVEX_NOME(bsPauta),
      MARVEX_NOME(bsValordaOperacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumModalidadeBCST);

template <>
struct Nomes<TEnumMotivoDesoneracao> {
  using E = TEnumMotivoDesoneracao;
  // Thirteen rows, with NaoDefinido first. The identifiers are used exactly as spelled in the
  // declaration, including DEFICIENT_NAO_CONDUTOR.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumMotivoDesoneracao_NaoDefinido),
      MARVEX_NOME(TEnumMotivoDesoneracao_TAXI),
      MARVEX_NOME(TEnumMotivoDesoneracao_DEFICIENTE_FISICO),
      MARVEX_NOME(TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO),
      MARVEX_NOME(TEnumMotivoDesoneracao_FROTISTA_LOCADORA),
      MARVEX_NOME(TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR),
      MARVEX_NOME(TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA),
      MARVEX_NOME(TEnumMotivoDesoneracao_SUFRAMA),
      MARVEX_NOME(TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO),
      MARVEX_NOME(TEnumMotivoDesoneracao_OUTROS),
      MARVEX_NOME(TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR),
      MARVEX_NOME(TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR),
      MARVEX_NOME(TEnumMotivoDesoneracao_ORGAO_FOMENTO),
  };
};
MARVEX_CONFERE_NOMES(TEnumMotivoDesoneracao);

template <>
struct Nomes<TEnumOrigemProduto> {
  using E = TEnumOrigemProduto;
  // The digit in each identifier runs 0 to 8 in row order, one row per digit, so a row that is
  // missing or out of place is easy to spot by eye.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemProduto_0_Nacional),
      MARVEX_NOME(TEnumOrigemProduto_1_EstImpDir),
      MARVEX_NOME(TEnumOrigemProduto_2_EstMercInt),
      MARVEX_NOME(TEnumOrigemProduto_3_NacSup40),
      MARVEX_NOME(TEnumOrigemProduto_4_NacProcProd),
      MARVEX_NOME(TEnumOrigemProduto_5_NacInf40),
      MARVEX_NOME(TEnumOrigemProduto_6_EstImpDirSemSim),
      MARVEX_NOME(TEnumOrigemProduto_7_EstMercIntSemSim),
      MARVEX_NOME(TEnumOrigemProduto_8_NacImp70),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemProduto);

template <>
struct Nomes<TEnumTipoTribSimples> {
  using E = TEnumTipoTribSimples;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttsNaoSeAplica),
      MARVEX_NOME(ttsNaoTributado),
      MARVEX_NOME(ttsTributacaoOriginal),
      MARVEX_NOME(ttsNaoTribExcetoSubstituidos),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoTribSimples);

template <>
struct Nomes<TEnumAplicacaoRedAliq> {
  using E = TEnumAplicacaoRedAliq;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAplicacaoRedAliq_PessoasJuridicas),
      MARVEX_NOME(TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas),
      MARVEX_NOME(TEnumAplicacaoRedAliq_SomenteContribuintes),
      MARVEX_NOME(TEnumAplicacaoRedAliq_SomenteRevendas),
  };
};
MARVEX_CONFERE_NOMES(TEnumAplicacaoRedAliq);

template <>
struct Nomes<TEnumAplicacaoRedICMSConsumidorFinal> {
  using E = TEnumAplicacaoRedICMSConsumidorFinal;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica),
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro),
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora),
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_Todos),
  };
};
MARVEX_CONFERE_NOMES(TEnumAplicacaoRedICMSConsumidorFinal);

template <>
struct Nomes<TEnumRegimeUF> {
  using E = TEnumRegimeUF;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegimeUF_Normal),
      MARVEX_NOME(TEnumRegimeUF_Especial),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegimeUF);

template <>
struct Nomes<EnumRegimeTributario> {
  using E = EnumRegimeTributario;
  // EnumRegimeTributario and TEnumRegimeTributario, the next list, are distinct types that share
  // the rt prefix. Their four identifiers each are all different: rtSimples here,
  // rtSimplesNacional there. Each row therefore belongs to only one of the two lists.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rtSimples),
      MARVEX_NOME(rtPresumido),
      MARVEX_NOME(rtReal),
      MARVEX_NOME(rtSimplesComExcesso),
  };
};
MARVEX_CONFERE_NOMES(EnumRegimeTributario);

template <>
struct Nomes<TEnumRegimeTributario> {
  using E = TEnumRegimeTributario;
  // rtVazio heads this list, but EnumRegimeTributario above has no such empty row. Code reading
  // both lists cannot treat them as having the same shape.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rtVazio),
      MARVEX_NOME(rtSimplesNacional),
      MARVEX_NOME(rtSimplesNacionalEx),
      MARVEX_NOME(rtRegimeNormal),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegimeTributario);

template <>
struct Nomes<TEnumNatCredPISCOFINS> {
  using E = TEnumNatCredPISCOFINS;
  // Nineteen rows, and the empty entry ncNulo is last rather than first. Across this file the
  // empty or unset value sits at different positions: first in some lists, such as the ISS ones,
  // and last in others, such as this one, TEnumTipoNatureza and TEnumSitTributISSQN. So row 0
  // cannot be assumed to be a "none" value.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ncAquisicaoBensRevenda),
      MARVEX_NOME(ncAquisicaoBensUtilComoInsumo),
      MARVEX_NOME(ncAquisicaoServUtilComoInsumo),
      MARVEX_NOME(ncEnergiaEletricaTermica),
      MARVEX_NOME(ncAlugueisPredios),
      MARVEX_NOME(ncAlugueisMaqEquip),
      MARVEX_NOME(ncArmazenagemMercadoriaFrete),
      MARVEX_NOME(ncContraprestacoesMercantil),
      MARVEX_NOME(ncCreditoSobreEncargoDepreciacao),
      MARVEX_NOME(ncCreditoBaseValorAquisicao),
      MARVEX_NOME(ncAmortDeprecEdificBenfImoveis),
      MARVEX_NOME(ncDevolucaoVendasSujIncidencia),
      MARVEX_NOME(ncOutrasOperComDireitoACredito),
      MARVEX_NOME(ncAtividadeTransporteCargas),
      MARVEX_NOME(ncCustoUnidadeImobiliaria),
      MARVEX_NOME(ncCustoUnidadeNaoConcluida),
      MARVEX_NOME(ncAtividadePrestServico),
      MARVEX_NOME(ncEstoqueAberturaBens),
      MARVEX_NOME(ncNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumNatCredPISCOFINS);

template <>
struct Nomes<TEnumTipoNatureza> {
  using E = TEnumTipoNatureza;
  // Sixteen rows, ending with NaoInformado, and not in alphabetical order: Venda is tenth and
  // DevolucaoTransferencia eleventh. Any row added here goes where the declaration puts it, not
  // where the name would sort.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoNatureza_Compra),
      MARVEX_NOME(TEnumTipoNatureza_ConsumoInterno),
      MARVEX_NOME(TEnumTipoNatureza_Devolucao),
      MARVEX_NOME(TEnumTipoNatureza_DevolucaoCompra),
      MARVEX_NOME(TEnumTipoNatureza_EntradaViaTransferencia),
      MARVEX_NOME(TEnumTipoNatureza_NaoClassificado),
      MARVEX_NOME(TEnumTipoNatureza_NotaComVinculoAnterior),
      MARVEX_NOME(TEnumTipoNatureza_NotaComVinculoFuturo),
      MARVEX_NOME(TEnumTipoNatureza_SaidaViaTransferencia),
      MARVEX_NOME(TEnumTipoNatureza_Venda),
      MARVEX_NOME(TEnumTipoNatureza_DevolucaoTransferencia),
      MARVEX_NOME(TEnumTipoNatureza_ComplementarAjuste),
      MARVEX_NOME(TEnumTipoNatureza_Estorno),
      MARVEX_NOME(TEnumTipoNatureza_Sobra),
      MARVEX_NOME(TEnumTipoNatureza_Importacao),
      MARVEX_NOME(TEnumTipoNatureza_NaoInformado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoNatureza);

template <>
struct Nomes<TEnumImpostosTipoNota> {
  using E = TEnumImpostosTipoNota;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumImpostosTipoNota_Emitida),
      MARVEX_NOME(TEnumImpostosTipoNota_Recebida),
  };
};
MARVEX_CONFERE_NOMES(TEnumImpostosTipoNota);

template <>
struct Nomes<TEnumSitTributISSQN> {
  using E = TEnumSitTributISSQN;
  // Five rows, with Nula last, after the four situations.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSitTributISSQN_Isenta),
      MARVEX_NOME(TEnumSitTributISSQN_Normal),
      MARVEX_NOME(TEnumSitTributISSQN_Retida),
      MARVEX_NOME(TEnumSitTributISSQN_Substituta),
      MARVEX_NOME(TEnumSitTributISSQN_Nula),
  };
};
MARVEX_CONFERE_NOMES(TEnumSitTributISSQN);

template <>
struct Nomes<TEnumResponsavelRetencao> {
  using E = TEnumResponsavelRetencao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumResponsavelRetencao_Nenhum),
      MARVEX_NOME(TEnumResponsavelRetencao_Tomador),
      MARVEX_NOME(TEnumResponsavelRetencao_Prestador),
  };
};
MARVEX_CONFERE_NOMES(TEnumResponsavelRetencao);

template <>
struct Nomes<TEnumExigibilidadeISS> {
  using E = TEnumExigibilidadeISS;
  // Nine rows, with Nulo first. The other three ISS and NFSe lists below also start with their
  // Nulo or Nenhum row, unlike TEnumSitTributISSQN above.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumExigibilidadeISS_Nulo),
      MARVEX_NOME(TEnumExigibilidadeISS_Exigivel),
      MARVEX_NOME(TEnumExigibilidadeISS_NaoIncidencia),
      MARVEX_NOME(TEnumExigibilidadeISS_Isencao),
      MARVEX_NOME(TEnumExigibilidadeISS_Exportacao),
      MARVEX_NOME(TEnumExigibilidadeISS_Imunidade),
      MARVEX_NOME(TEnumExigibilidadeISS_SuspensaDecisaoJudicial),
      MARVEX_NOME(TEnumExigibilidadeISS_SuspensaProcessoAdministrativo),
      MARVEX_NOME(TEnumExigibilidadeISS_ISSFixo),
  };
};
MARVEX_CONFERE_NOMES(TEnumExigibilidadeISS);

template <>
struct Nomes<TEnumNaturezaOuOperacaoDaNFSe> {
  using E = TEnumNaturezaOuOperacaoDaNFSe;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_Nulo),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_SemDeducao),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_Intermediacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumNaturezaOuOperacaoDaNFSe);

template <>
struct Nomes<TEnumTipoDeTributacaoServico> {
  using E = TEnumTipoDeTributacaoServico;
  // Ten rows, from Nulo through MEI. The three Tributavel variants sit next to each other in
  // declaration order.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDeTributacaoServico_Nulo),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_IsentaISS),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_NaoIncidencianoMunic),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_Imune),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_ExigibilidadeSusp),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_NaoTributavel),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_Tributavel),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_TributavelFixo),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_TributavelSN),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_MEI),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDeTributacaoServico);

template <>
struct Nomes<TEnumRegTriEspNFSe> {
  using E = TEnumRegTriEspNFSe;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegTriEspNFSe_Nenhum),
      MARVEX_NOME(TEnumRegTriEspNFSe_MicroempresaMunicipal),
      MARVEX_NOME(TEnumRegTriEspNFSe_Estimativa),
      MARVEX_NOME(TEnumRegTriEspNFSe_SociedadeProfissionais),
      MARVEX_NOME(TEnumRegTriEspNFSe_Cooperativa),
      MARVEX_NOME(TEnumRegTriEspNFSe_MicroempresarioIndividual),
      MARVEX_NOME(TEnumRegTriEspNFSe_MicroempresarioEmpresaPP),
      MARVEX_NOME(TEnumRegTriEspNFSe_LucroReal),
      MARVEX_NOME(TEnumRegTriEspNFSe_LucroPresumido),
      MARVEX_NOME(TEnumRegTriEspNFSe_SimplesNacional),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegTriEspNFSe);

// clang-format on

}  // namespace marvex::enumeracao
