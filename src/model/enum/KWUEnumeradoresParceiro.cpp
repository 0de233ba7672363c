#include "model/enum/KWUEnumeradoresParceiro.h"

#include "model/enum/KWUEnumeradoresParceiroTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesParceiro::TipoParceiro(TEnumTipoParceiro pEnum) {
  return enumeracao::Descricao<kTipoParceiro>(pEnum);
}
Integer TEnumConversoesParceiro::TipoParceiroToInt(TEnumTipoParceiro pEnum) {
  return enumeracao::Inteiro<kTipoParceiro>(pEnum);
}
TEnumTipoParceiro TEnumConversoesParceiro::TipoParceiroFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoParceiro>(pValor);
}

std::string TEnumConversoesParceiro::DetTipoParceiro(TEnumDetTipoParceiro pEnum) {
  return enumeracao::Descricao<kDetTipoParceiro>(pEnum);
}
std::string TEnumConversoesParceiro::DetTipoParceiroToStr(TEnumDetTipoParceiro pEnum) {
  return enumeracao::Codigo<kDetTipoParceiro>(pEnum);
}
TEnumDetTipoParceiro TEnumConversoesParceiro::DetTipoParceiroFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kDetTipoParceiro>(pValor);
}

std::string TEnumConversoesParceiro::Sexo(TEnumSexo pEnum) {
  return enumeracao::Descricao<kSexo>(pEnum);
}
Integer TEnumConversoesParceiro::SexoToInt(TEnumSexo pEnum) {
  return enumeracao::Inteiro<kSexo>(pEnum);
}
TEnumSexo TEnumConversoesParceiro::SexoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kSexo>(pValor);
}

std::string TEnumConversoesParceiro::EstadoCivil(TEnumEstadoCivil pEnum) {
  return enumeracao::Descricao<kEstadoCivil>(pEnum);
}
Integer TEnumConversoesParceiro::EstadoCivilToInt(TEnumEstadoCivil pEnum) {
  return enumeracao::Inteiro<kEstadoCivil>(pEnum);
}
TEnumEstadoCivil TEnumConversoesParceiro::EstadoCivilFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kEstadoCivil>(pValor);
}

std::string TEnumConversoesParceiro::ParceiroDenegado(TEnumParceiroDenegado pEnum) {
  return enumeracao::Descricao<kParceiroDenegado>(pEnum);
}
Integer TEnumConversoesParceiro::ParceiroDenegadoToInt(TEnumParceiroDenegado pEnum) {
  return enumeracao::Inteiro<kParceiroDenegado>(pEnum);
}
TEnumParceiroDenegado TEnumConversoesParceiro::ParceiroDenegadoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kParceiroDenegado>(pValor);
}

std::string TEnumConversoesParceiro::RelacaoParceiro(TEnumRelacaoParceiro pEnum) {
  return enumeracao::Descricao<kRelacaoParceiro>(pEnum);
}
std::string TEnumConversoesParceiro::RelacaoParceiroToStr(TEnumRelacaoParceiro pEnum) {
  return enumeracao::Codigo<kRelacaoParceiro>(pEnum);
}
TEnumRelacaoParceiro TEnumConversoesParceiro::RelacaoParceiroFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kRelacaoParceiro>(pValor);
}

std::string TEnumConversoesParceiro::TipoProduto(TEnumTipoProduto pEnum) {
  return enumeracao::Descricao<kTipoProduto>(pEnum);
}
std::string TEnumConversoesParceiro::TipoProdutoToStr(TEnumTipoProduto pEnum) {
  return enumeracao::Codigo<kTipoProduto>(pEnum);
}
TEnumTipoProduto TEnumConversoesParceiro::TipoProdutoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoProduto>(pValor);
}

std::string TEnumConversoesParceiro::TipoProduto001(TEnumTipoProduto001 pEnum) {
  return enumeracao::Descricao<kTipoProduto001>(pEnum);
}
std::string TEnumConversoesParceiro::TipoProduto001ToStr(TEnumTipoProduto001 pEnum) {
  return enumeracao::Codigo<kTipoProduto001>(pEnum);
}
TEnumTipoProduto001 TEnumConversoesParceiro::TipoProduto001FromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoProduto001>(pValor);
}

std::string TEnumConversoesParceiro::TipoItem(TEnumTipoItem pEnum) {
  return enumeracao::Descricao<kTipoItem>(pEnum);
}
std::string TEnumConversoesParceiro::TipoItemToStr(TEnumTipoItem pEnum) {
  return enumeracao::Codigo<kTipoItem>(pEnum);
}
TEnumTipoItem TEnumConversoesParceiro::TipoItemFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoItem>(pValor);
}

std::string TEnumConversoesParceiro::SitKit(TEnumSitKit pEnum) {
  return enumeracao::Descricao<kSitKit>(pEnum);
}
std::string TEnumConversoesParceiro::SitKitToStr(TEnumSitKit pEnum) {
  return enumeracao::Codigo<kSitKit>(pEnum);
}
TEnumSitKit TEnumConversoesParceiro::SitKitFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSitKit>(pValor);
}

std::string TEnumConversoesParceiro::VinculoItem(TEnumVinculoItem pEnum) {
  return enumeracao::Descricao<kVinculoItem>(pEnum);
}
std::string TEnumConversoesParceiro::VinculoItemToStr(TEnumVinculoItem pEnum) {
  return enumeracao::Codigo<kVinculoItem>(pEnum);
}
TEnumVinculoItem TEnumConversoesParceiro::VinculoItemFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kVinculoItem>(pValor);
}

std::string TEnumConversoesParceiro::PenAtu(TEnumPenAtu pEnum) {
  return enumeracao::Descricao<kPenAtu>(pEnum);
}
std::string TEnumConversoesParceiro::PenAtuToStr(TEnumPenAtu pEnum) {
  return enumeracao::Codigo<kPenAtu>(pEnum);
}
TEnumPenAtu TEnumConversoesParceiro::PenAtuFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kPenAtu>(pValor);
}

std::string TEnumConversoesParceiro::FormadorPreco(TEnumFormadorPreco pEnum) {
  return enumeracao::Descricao<kFormadorPreco>(pEnum);
}
std::string TEnumConversoesParceiro::FormadorPrecoToStr(TEnumFormadorPreco pEnum) {
  return enumeracao::Codigo<kFormadorPreco>(pEnum);
}
TEnumFormadorPreco TEnumConversoesParceiro::FormadorPrecoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kFormadorPreco>(pValor);
}

std::string TEnumConversoesParceiro::TipoValorProduto(TEnumTipoValorProduto pEnum) {
  return enumeracao::Descricao<kTipoValorProduto>(pEnum);
}
std::string TEnumConversoesParceiro::TipoValorProdutoToStr(TEnumTipoValorProduto pEnum) {
  return enumeracao::Codigo<kTipoValorProduto>(pEnum);
}
TEnumTipoValorProduto TEnumConversoesParceiro::TipoValorProdutoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoValorProduto>(pValor);
}

std::string TEnumConversoesParceiro::VariacaoCustoTipo(TEnumVariacaoCustoTipo pEnum) {
  return enumeracao::Descricao<kVariacaoCustoTipo>(pEnum);
}
std::string TEnumConversoesParceiro::VariacaoCustoTipoToStr(TEnumVariacaoCustoTipo pEnum) {
  return enumeracao::Codigo<kVariacaoCustoTipo>(pEnum);
}
TEnumVariacaoCustoTipo TEnumConversoesParceiro::VariacaoCustoTipoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kVariacaoCustoTipo>(pValor);
}

TEnumRegraAbcXyz TEnumConversoesParceiro::RegraAbcXyzFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kRegraAbcXyz>(pValor);
}

std::string TEnumConversoesParceiro::TipoMPBemToStr(TEnumTipoMPBem pEnum) {
  return enumeracao::Codigo<kTipoMPBem>(pEnum);
}
TEnumTipoMPBem TEnumConversoesParceiro::TipoMPBemFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoMPBem>(pValor);
}

std::string TEnumConversoesParceiro::OrigemTipo(TEnumOrigemTipo pEnum) {
  return enumeracao::Descricao<kOrigemTipo>(pEnum);
}
Integer TEnumConversoesParceiro::OrigemTipoToInt(TEnumOrigemTipo pEnum) {
  return enumeracao::Inteiro<kOrigemTipo>(pEnum);
}
TEnumOrigemTipo TEnumConversoesParceiro::OrigemTipoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kOrigemTipo>(pValor);
}

std::string TEnumConversoesParceiro::SituacaoCotacaoToStr(TEnumSituacaoCotacao pEnum) {
  return enumeracao::Codigo<kSituacaoCotacao>(pEnum);
}
TEnumSituacaoCotacao TEnumConversoesParceiro::SituacaoCotacao(const std::string& pTipo) {
  return enumeracao::DoCodigo<kSituacaoCotacao>(pTipo);
}

std::string TEnumConversoesParceiro::SituacaoItemCotacaoToStr(TEnumSituacaoItemCotacao pEnum) {
  return enumeracao::Codigo<kSituacaoItemCotacao>(pEnum);
}
TEnumSituacaoItemCotacao TEnumConversoesParceiro::SituacaoItemCotacao(const std::string& pTipo) {
  return enumeracao::DoCodigo<kSituacaoItemCotacao>(pTipo);
}

std::string TEnumConversoesParceiro::SituacaoCotacaoFornecedorToStr(
    TEnumSituacaoCotacaoFornecedor pEnum) {
  return enumeracao::Codigo<kSituacaoCotacaoFornecedor>(pEnum);
}
TEnumSituacaoCotacaoFornecedor TEnumConversoesParceiro::SituacaoCotacaoFornecedor(
    const std::string& pTipo) {
  return enumeracao::DoCodigo<kSituacaoCotacaoFornecedor>(pTipo);
}

std::string TEnumConversoesParceiro::SituacaoItemFornecedorToStr(
    TEnumSituacaoItemFornecedor pEnum) {
  return enumeracao::Codigo<kSituacaoItemFornecedor>(pEnum);
}
TEnumSituacaoItemFornecedor TEnumConversoesParceiro::SituacaoItemFornecedor(
    const std::string& pTipo) {
  return enumeracao::DoCodigo<kSituacaoItemFornecedor>(pTipo);
}

std::string TEnumConversoesParceiro::SituacaoItemFornecedorVencedorToStr(
    TEnumSituacaoItemFornecedorVencedor pEnum) {
  return enumeracao::Codigo<kSituacaoItemFornecedorVencedor>(pEnum);
}
TEnumSituacaoItemFornecedorVencedor TEnumConversoesParceiro::SituacaoItemFornecedorVencedor(
    const std::string& pTipo) {
  return enumeracao::DoCodigo<kSituacaoItemFornecedorVencedor>(pTipo);
}

std::string TEnumConversoesParceiro::TipoExportacaoCotacaoFornecedorToStr(
    TEnumTipoExportacaoCotacaoFornecedor pEnum) {
  return enumeracao::Codigo<kTipoExportacaoCotacaoFornecedor>(pEnum);
}
TEnumTipoExportacaoCotacaoFornecedor TEnumConversoesParceiro::TipoExportacaoCotacaoFornecedor(
    const std::string& pTipo) {
  return enumeracao::DoCodigo<kTipoExportacaoCotacaoFornecedor>(pTipo);
}

std::string TEnumConversoesParceiro::SituacaoPedidoDeCompra(TEnumSituacaoPedidoDeCompra pEnum) {
  return enumeracao::Descricao<kSituacaoPedidoDeCompra>(pEnum);
}
std::string TEnumConversoesParceiro::SituacaoPedidoDeCompraToStr(
    TEnumSituacaoPedidoDeCompra pEnum) {
  return enumeracao::Codigo<kSituacaoPedidoDeCompra>(pEnum);
}
TEnumSituacaoPedidoDeCompra TEnumConversoesParceiro::SituacaoPedidoDeCompraFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoPedidoDeCompra>(pValor);
}

std::string TEnumConversoesParceiro::SituacaoPedidoDeCompraItem(
    TEnumSituacaoPedidoDeCompraItem pEnum) {
  return enumeracao::Descricao<kSituacaoPedidoDeCompraItem>(pEnum);
}
std::string TEnumConversoesParceiro::SituacaoPedidoDeCompraItemToStr(
    TEnumSituacaoPedidoDeCompraItem pEnum) {
  return enumeracao::Codigo<kSituacaoPedidoDeCompraItem>(pEnum);
}
TEnumSituacaoPedidoDeCompraItem TEnumConversoesParceiro::SituacaoPedidoDeCompraItemFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoPedidoDeCompraItem>(pValor);
}

std::string TEnumConversoesParceiro::OrigemIVO(TEnumSituacaoOrigemIVO pEnum) {
  return enumeracao::Descricao<kSituacaoOrigemIVO>(pEnum);
}
std::string TEnumConversoesParceiro::OrigemIVOToStr(TEnumSituacaoOrigemIVO pEnum) {
  return enumeracao::Codigo<kSituacaoOrigemIVO>(pEnum);
}
TEnumSituacaoOrigemIVO TEnumConversoesParceiro::OrigemIVOFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoOrigemIVO>(pValor);
}

std::string TEnumConversoesParceiro::TipoDocumentoImportacao(TEnumTipoDocumentoImportacao pEnum) {
  return enumeracao::Descricao<kTipoDocumentoImportacao>(pEnum);
}
std::string TEnumConversoesParceiro::TipoDocumentoImportacaoToStr(
    TEnumTipoDocumentoImportacao pEnum) {
  return enumeracao::Codigo<kTipoDocumentoImportacao>(pEnum);
}
TEnumTipoDocumentoImportacao TEnumConversoesParceiro::TipoDocumentoImportacaoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDocumentoImportacao>(pValor);
}

std::string TEnumConversoesParceiro::TipoDIToStr(TEnumTipoDI pEnum) {
  return enumeracao::Codigo<kTipoDI>(pEnum);
}
TEnumTipoDI TEnumConversoesParceiro::TipoDIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDI>(pValor);
}

std::string TEnumConversoesParceiro::SituacaoTransitoImportacao(
    TEnumSituacaoTransitoImportacao pEnum) {
  return enumeracao::Descricao<kSituacaoTransitoImportacao>(pEnum);
}
std::string TEnumConversoesParceiro::SituacaoTransitoImportacaoToStr(
    TEnumSituacaoTransitoImportacao pEnum) {
  return enumeracao::Codigo<kSituacaoTransitoImportacao>(pEnum);
}
TEnumSituacaoTransitoImportacao TEnumConversoesParceiro::SituacaoTransitoImportacaoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoTransitoImportacao>(pValor);
}

std::string TEnumConversoesParceiro::ViaTransporteDI(TEnumViaTransporteDI pEnum) {
  return enumeracao::Descricao<kViaTransporteDI>(pEnum);
}
Integer TEnumConversoesParceiro::ViaTransporteDIToInt(TEnumViaTransporteDI pEnum) {
  return enumeracao::Inteiro<kViaTransporteDI>(pEnum);
}
TEnumViaTransporteDI TEnumConversoesParceiro::ViaTransporteDIFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kViaTransporteDI>(pValor);
}

std::string TEnumConversoesParceiro::IntermediacaoDI(TEnumIntermediacaoDI pEnum) {
  return enumeracao::Descricao<kIntermediacaoDI>(pEnum);
}
Integer TEnumConversoesParceiro::IntermediacaoDIToInt(TEnumIntermediacaoDI pEnum) {
  return enumeracao::Inteiro<kIntermediacaoDI>(pEnum);
}
TEnumIntermediacaoDI TEnumConversoesParceiro::IntermediacaoDIFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kIntermediacaoDI>(pValor);
}

std::string TEnumConversoesParceiro::CadastroDI(TEnumCadastroDI pEnum) {
  return enumeracao::Descricao<kCadastroDI>(pEnum);
}
std::string TEnumConversoesParceiro::CadastroDIToStr(TEnumCadastroDI pEnum) {
  return enumeracao::Codigo<kCadastroDI>(pEnum);
}
TEnumCadastroDI TEnumConversoesParceiro::CadastroDIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kCadastroDI>(pValor);
}

}  // namespace marvex
