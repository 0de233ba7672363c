#include "model/enum/KWUEnumeradoresTributos.h"

#include "model/enum/KWUEnumeradoresTributosTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesTributos::TipoTributacao(TEnumRegraTipoTributacao pEnum) {
  return enumeracao::Descricao<kRegraTipoTributacao>(pEnum);
}
std::string TEnumConversoesTributos::TipoTributacaoToStr(TEnumRegraTipoTributacao pEnum) {
  return enumeracao::Codigo<kRegraTipoTributacao>(pEnum);
}
TEnumRegraTipoTributacao TEnumConversoesTributos::TipoTributacaoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kRegraTipoTributacao>(pValor);
}

std::string TEnumConversoesTributos::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao pEnum,
                                                               TEnumTipoItem pTipFps) {
  using E = TEnumRegraTipoTributacao;
  switch (pEnum) {
    case E::TEnumRegraTipoTributacao_Tributado:
      return pTipFps == TEnumTipoItem::tiServicos ? "S" : "T";
    case E::TEnumRegraTipoTributacao_NaoTributado: return "N";
    case E::TEnumRegraTipoTributacao_Isento:
    case E::TEnumRegraTipoTributacao_IsentoEstado: return "I";
    case E::TEnumRegraTipoTributacao_Substituido: return "F";
    case E::TEnumRegraTipoTributacao_NaoInformado: break;
  }
  return {};
}

Integer TEnumConversoesTributos::RegraTipoSubstituicaoToInt(TEnumRegraTipoSubstituicao pEnum) {
  return enumeracao::Inteiro<kRegraTipoSubstituicao>(pEnum);
}
TEnumRegraTipoSubstituicao TEnumConversoesTributos::RegraTipoSubstituicaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kRegraTipoSubstituicao>(pValor);
}

std::string TEnumConversoesTributos::CalcSubToStr(TEnumCalcSub pTipo) {
  return enumeracao::Codigo<kCalcSub>(pTipo);
}
TEnumCalcSub TEnumConversoesTributos::CalcSubFromStr(const std::string& pTipo) {
  return enumeracao::DoCodigo<kCalcSub>(pTipo);
}

std::string TEnumConversoesTributos::ModalidadeBC(TEnumModalidadeBC pEnum) {
  return enumeracao::Descricao<kModalidadeBC>(pEnum);
}
Integer TEnumConversoesTributos::ModalidadeBCToInt(TEnumModalidadeBC pEnum) {
  return enumeracao::Inteiro<kModalidadeBC>(pEnum);
}
TEnumModalidadeBC TEnumConversoesTributos::ModalidadeBCFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kModalidadeBC>(pValor);
}

std::string TEnumConversoesTributos::ModalidadeBCST(TEnumModalidadeBCST pEnum) {
  return enumeracao::Descricao<kModalidadeBCST>(pEnum);
}
Integer TEnumConversoesTributos::ModalidadeBCSTToInt(TEnumModalidadeBCST pEnum) {
  return enumeracao::Inteiro<kModalidadeBCST>(pEnum);
}
TEnumModalidadeBCST TEnumConversoesTributos::ModalidadeBCSTFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kModalidadeBCST>(pValor);
}

std::string TEnumConversoesTributos::MotivoDesoneracao(TEnumMotivoDesoneracao pEnum) {
  return enumeracao::Descricao<kMotivoDesoneracao>(pEnum);
}
Integer TEnumConversoesTributos::MotivoDesoneracaoToInt(TEnumMotivoDesoneracao pEnum) {
  return enumeracao::Inteiro<kMotivoDesoneracao>(pEnum);
}
TEnumMotivoDesoneracao TEnumConversoesTributos::MotivoDesoneracaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kMotivoDesoneracao>(pValor);
}

std::string TEnumConversoesTributos::OrigemProduto(TEnumOrigemProduto pEnum) {
  return enumeracao::Descricao<kOrigemProduto>(pEnum);
}
Integer TEnumConversoesTributos::OrigemProdutoToInt(TEnumOrigemProduto pEnum) {
  return enumeracao::Inteiro<kOrigemProduto>(pEnum);
}
TEnumOrigemProduto TEnumConversoesTributos::OrigemProdutoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kOrigemProduto>(pValor);
}

std::string TEnumConversoesTributos::TipoTribSimples(TEnumTipoTribSimples pEnum) {
  return enumeracao::Descricao<kTipoTribSimples>(pEnum);
}
std::string TEnumConversoesTributos::TipoTribSimplesToStr(TEnumTipoTribSimples pEnum) {
  return enumeracao::Codigo<kTipoTribSimples>(pEnum);
}
TEnumTipoTribSimples TEnumConversoesTributos::TipoTribSimplesFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoTribSimples>(pValor);
}

std::string TEnumConversoesTributos::AplicacaoRedAliqToStr(TEnumAplicacaoRedAliq pEnum) {
  return enumeracao::Codigo<kAplicacaoRedAliq>(pEnum);
}
TEnumAplicacaoRedAliq TEnumConversoesTributos::AplicacaoRedAliqFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kAplicacaoRedAliq>(pValor);
}

std::string TEnumConversoesTributos::AplicacaoRedICMSConsumidorFinalToStr(
    TEnumAplicacaoRedICMSConsumidorFinal pEnum) {
  return enumeracao::Codigo<kAplicacaoRedICMSConsumidorFinal>(pEnum);
}
TEnumAplicacaoRedICMSConsumidorFinal
TEnumConversoesTributos::AplicacaoRedICMSConsumidorFinalFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kAplicacaoRedICMSConsumidorFinal>(pValor);
}

Integer TEnumConversoesTributos::RegimeUFToInt(TEnumRegimeUF pEnum) {
  return enumeracao::Inteiro<kRegimeUF>(pEnum);
}
TEnumRegimeUF TEnumConversoesTributos::RegimeUFFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kRegimeUF>(pValor);
}

std::string TEnumConversoesTributos::RegimeTributarioToStr(EnumRegimeTributario pEnum) {
  return enumeracao::Codigo<kEnumRegimeTributario>(pEnum);
}
EnumRegimeTributario TEnumConversoesTributos::RegimeTributarioFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kEnumRegimeTributario>(pValor);
}
std::string TEnumConversoesTributos::RegimeTributarioToStrVRK2(EnumRegimeTributario pEnum) {
  return enumeracao::Codigo<kEnumRegimeTributarioVRK2>(pEnum);
}
EnumRegimeTributario TEnumConversoesTributos::RegimeTributarioFromStrVRK2(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kEnumRegimeTributarioVRK2>(pValor);
}

Integer TEnumConversoesTributos::RegimeTributarioToInt(TEnumRegimeTributario pEnum) {
  return enumeracao::Inteiro<kRegimeTributario>(pEnum);
}
TEnumRegimeTributario TEnumConversoesTributos::RegimeTributarioFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kRegimeTributario>(pValor);
}

std::string TEnumConversoesTributos::NatCredPISCOFINS(TEnumNatCredPISCOFINS pEnum) {
  return enumeracao::Descricao<kNatCredPISCOFINS>(pEnum);
}
std::string TEnumConversoesTributos::NatCredPISCOFINSToStr(TEnumNatCredPISCOFINS pEnum) {
  return enumeracao::Codigo<kNatCredPISCOFINS>(pEnum);
}
TEnumNatCredPISCOFINS TEnumConversoesTributos::NatCredPISCOFINSFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kNatCredPISCOFINS>(pValor);
}

std::string TEnumConversoesTributos::TipoNatureza(TEnumTipoNatureza pEnum) {
  return enumeracao::Descricao<kTipoNatureza>(pEnum);
}
std::string TEnumConversoesTributos::TipoNaturezaToStr(TEnumTipoNatureza pEnum) {
  return enumeracao::Codigo<kTipoNatureza>(pEnum);
}
TEnumTipoNatureza TEnumConversoesTributos::TipoNaturezaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoNatureza>(pValor);
}

std::string TEnumConversoesTributos::ImpostosTipoNota(TEnumImpostosTipoNota pEnum) {
  return enumeracao::Descricao<kImpostosTipoNota>(pEnum);
}
std::string TEnumConversoesTributos::ImpostosTipoNotaToStr(TEnumImpostosTipoNota pEnum) {
  return enumeracao::Codigo<kImpostosTipoNota>(pEnum);
}
TEnumImpostosTipoNota TEnumConversoesTributos::ImpostosTipoNotaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kImpostosTipoNota>(pValor);
}

std::string TEnumConversoesTributos::SitTributISSQN(TEnumSitTributISSQN pEnum) {
  return enumeracao::Descricao<kSitTributISSQN>(pEnum);
}
std::string TEnumConversoesTributos::SitTributISSQNToStr(TEnumSitTributISSQN pEnum) {
  return enumeracao::Codigo<kSitTributISSQN>(pEnum);
}
TEnumSitTributISSQN TEnumConversoesTributos::SitTributISSQNFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSitTributISSQN>(pValor);
}
TEnumSitTributISSQN TEnumConversoesTributos::SitTributISSQNFromStr_VRK2(const std::string& pValor) {
  return enumeracao::DoCodigo<kSitTributISSQNVRK2>(pValor);
}

std::string TEnumConversoesTributos::ResponsavelRetencao(TEnumResponsavelRetencao pEnum) {
  return enumeracao::Descricao<kResponsavelRetencao>(pEnum);
}
std::string TEnumConversoesTributos::ResponsavelRetencaoToStr(TEnumResponsavelRetencao pEnum) {
  return enumeracao::Codigo<kResponsavelRetencao>(pEnum);
}
TEnumResponsavelRetencao TEnumConversoesTributos::ResponsavelRetencaoFromStr_VRK2(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kResponsavelRetencao>(pValor);
}

std::string TEnumConversoesTributos::ExigibilidadeISS(TEnumExigibilidadeISS pEnum) {
  return enumeracao::Descricao<kExigibilidadeISS>(pEnum);
}
std::string TEnumConversoesTributos::ExigibilidadeISSToStr(TEnumExigibilidadeISS pEnum) {
  return enumeracao::Codigo<kExigibilidadeISS>(pEnum);
}
TEnumExigibilidadeISS TEnumConversoesTributos::ExigibilidadeISSFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kExigibilidadeISS>(pValor);
}
TEnumExigibilidadeISS TEnumConversoesTributos::ExigibilidadeISSFromStrVRK2(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kExigibilidadeISSVRK2>(pValor);
}

std::string TEnumConversoesTributos::NaturezaOuOperacaoDaNFSe(TEnumNaturezaOuOperacaoDaNFSe pEnum) {
  return enumeracao::Descricao<kNaturezaOuOperacaoDaNFSe>(pEnum);
}
std::string TEnumConversoesTributos::NaturezaOuOperacaoDaNFSeToStr(
    TEnumNaturezaOuOperacaoDaNFSe pEnum) {
  return enumeracao::Codigo<kNaturezaOuOperacaoDaNFSe>(pEnum);
}
TEnumNaturezaOuOperacaoDaNFSe TEnumConversoesTributos::NaturezaOuOperacaoDaNFSeFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kNaturezaOuOperacaoDaNFSe>(pValor);
}

std::string TEnumConversoesTributos::TipoDeTributacaoServico(TEnumTipoDeTributacaoServico pEnum) {
  return enumeracao::Descricao<kTipoDeTributacaoServico>(pEnum);
}
std::string TEnumConversoesTributos::TipoDeTributacaoServicoToStr(
    TEnumTipoDeTributacaoServico pEnum) {
  return enumeracao::Codigo<kTipoDeTributacaoServico>(pEnum);
}
TEnumTipoDeTributacaoServico TEnumConversoesTributos::TipoDeTributacaoServicoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDeTributacaoServico>(pValor);
}
TEnumTipoDeTributacaoServico TEnumConversoesTributos::TipoDeTributacaoServicoFromStrVRK2(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDeTributacaoServicoVRK2>(pValor);
}

std::string TEnumConversoesTributos::RegTriEspNFSe(TEnumRegTriEspNFSe pEnum) {
  return enumeracao::Descricao<kRegTriEspNFSe>(pEnum);
}
Integer TEnumConversoesTributos::RegTriEspNFSeToInt(TEnumRegTriEspNFSe pEnum) {
  return enumeracao::Inteiro<kRegTriEspNFSe>(pEnum);
}
TEnumRegTriEspNFSe TEnumConversoesTributos::RegTriEspNFSeFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kRegTriEspNFSe>(pValor);
}
TParListaList TEnumConversoesTributos::RegTriEspNFSeGetList() {
  return enumeracao::ListaDePares<kRegTriEspNFSe>();
}

}  // namespace marvex
