#include "model/enum/KWUEnumeradoresIntegracao.h"

#include "model/enum/KWUEnumeradoresIntegracaoTabelas.h"

namespace marvex {

using namespace enumeracao;

Integer TEnumConversoesIntegracao::TipoIntegracaoToInt(TEnumTipoIntegracao pEnum) {
  return enumeracao::Inteiro<kTipoIntegracao>(pEnum);
}
TEnumTipoIntegracao TEnumConversoesIntegracao::TipoIntegracaoFromInt(Integer pEnum) {
  return enumeracao::DoInteiro<kTipoIntegracao>(pEnum);
}

std::string TEnumConversoesIntegracao::TabelaIntegracaoToMercalo(TEnumTabelaIntegracao pEnum) {
  return enumeracao::TextoColuna<kTabelaIntegracao, kTabelaIntegracaoMercalo>(pEnum);
}
std::string TEnumConversoesIntegracao::TabelaIntegracaoToMercos(TEnumTabelaIntegracao pEnum) {
  return enumeracao::TextoColuna<kTabelaIntegracao, kTabelaIntegracaoMercos>(pEnum);
}
std::string TEnumConversoesIntegracao::TabelaIntegracaoToMagazord(TEnumTabelaIntegracao pEnum) {
  return enumeracao::TextoColuna<kTabelaIntegracao, kTabelaIntegracaoMagazord>(pEnum);
}
std::string TEnumConversoesIntegracao::TabelaIntegracaoToWebStore(TEnumTabelaIntegracao pEnum) {
  return enumeracao::TextoColuna<kTabelaIntegracao, kTabelaIntegracaoWebStore>(pEnum);
}
std::string TEnumConversoesIntegracao::TabelaIntegracaoToConsistem(TEnumTabelaIntegracao pEnum) {
  return enumeracao::TextoColuna<kTabelaIntegracao, kTabelaIntegracaoConsistem>(pEnum);
}
std::string TEnumConversoesIntegracao::TabelaIntegracaoToV49(TEnumTabelaIntegracao pEnum) {
  return enumeracao::TextoColuna<kTabelaIntegracao, kTabelaIntegracaoV49>(pEnum);
}
std::string TEnumConversoesIntegracao::CategoriasMagazordToStr(TEnumTabelaIntegracao pEnum) {
  return enumeracao::Codigo<kTabelaIntegracao>(pEnum);
}
TEnumTabelaIntegracao TEnumConversoesIntegracao::CategoriasMagazordFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTabelaIntegracao>(pValor);
}

std::string TEnumConversoesIntegracao::SituacaoEcommerce(TEnumSituacaoEcommerce pEnum) {
  return enumeracao::Descricao<kSituacaoEcommerce>(pEnum);
}
std::string TEnumConversoesIntegracao::SituacaoEcommerceToStr(TEnumSituacaoEcommerce pEnum) {
  return enumeracao::Codigo<kSituacaoEcommerce>(pEnum);
}
TEnumSituacaoEcommerce TEnumConversoesIntegracao::SituacaoEcommerceFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoEcommerce>(pValor);
}

std::string TEnumConversoesIntegracao::SituacaoPedidoMercos(TEnumSituacaoPedidoMercos pEnum) {
  return enumeracao::Descricao<kSituacaoPedidoMercos>(pEnum);
}
std::string TEnumConversoesIntegracao::SituacaoPedidoMercosToStr(TEnumSituacaoPedidoMercos pEnum) {
  return enumeracao::Codigo<kSituacaoPedidoMercos>(pEnum);
}
TEnumSituacaoPedidoMercos TEnumConversoesIntegracao::SituacaoPedidoMercosFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoPedidoMercos>(pValor);
}

std::string TEnumConversoesIntegracao::StatusFaturamentoMercos(TEnumStatusFaturamentoMercos pEnum) {
  return enumeracao::Descricao<kStatusFaturamentoMercos>(pEnum);
}
std::string TEnumConversoesIntegracao::StatusFaturamentoMercosToStr(
    TEnumStatusFaturamentoMercos pEnum) {
  return enumeracao::Codigo<kStatusFaturamentoMercos>(pEnum);
}
TEnumStatusFaturamentoMercos TEnumConversoesIntegracao::StatusFaturamentoMercosFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kStatusFaturamentoMercos>(pValor);
}

std::string TEnumConversoesIntegracao::StatusB2BMercos(TEnumStatusB2BMercos pEnum) {
  return enumeracao::Descricao<kStatusB2BMercos>(pEnum);
}
Integer TEnumConversoesIntegracao::StatusB2BMercosToInt(TEnumStatusB2BMercos pEnum) {
  return enumeracao::Inteiro<kStatusB2BMercos>(pEnum);
}
TEnumStatusB2BMercos TEnumConversoesIntegracao::StatusB2BMercosFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kStatusB2BMercos>(pValor);
}

std::string TEnumConversoesIntegracao::TipoCampoExtraMercos(TEnumTipoCampoExtraMercos pEnum) {
  return enumeracao::Descricao<kTipoCampoExtraMercos>(pEnum);
}
std::string TEnumConversoesIntegracao::TipoCampoExtraMercosToStr(TEnumTipoCampoExtraMercos pEnum) {
  return enumeracao::Codigo<kTipoCampoExtraMercos>(pEnum);
}
TEnumTipoCampoExtraMercos TEnumConversoesIntegracao::TipoCampoExtraMercosFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoCampoExtraMercos>(pValor);
}

Integer TEnumConversoesIntegracao::TipoDescontoConsistem(TEnumTipoDescontoConsistem pEnum) {
  return enumeracao::Inteiro<kTipoDescontoConsistem>(pEnum);
}
std::string TEnumConversoesIntegracao::TipoDescontoConsistemToStr(
    TEnumTipoDescontoConsistem pEnum) {
  return enumeracao::Codigo<kTipoDescontoConsistem>(pEnum);
}
TEnumTipoDescontoConsistem TEnumConversoesIntegracao::TipoDescontoConsistemFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDescontoConsistem>(pValor);
}

Integer TEnumConversoesIntegracao::TipoDescontoItemConsistem(TEnumTipoDescontoItemConsistem pEnum) {
  return enumeracao::Inteiro<kTipoDescontoItemConsistem>(pEnum);
}
std::string TEnumConversoesIntegracao::TipoDescontoItemConsistemToStr(
    TEnumTipoDescontoItemConsistem pEnum) {
  return enumeracao::Codigo<kTipoDescontoItemConsistem>(pEnum);
}
TEnumTipoDescontoItemConsistem TEnumConversoesIntegracao::TipoDescontoItemConsistemFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDescontoItemConsistem>(pValor);
}

std::string TEnumConversoesIntegracao::TipoAcrescimoItemConsistem(
    TEnumTipoAcrescimoItemConsistem pEnum) {
  return enumeracao::Descricao<kTipoAcrescimoItemConsistem>(pEnum);
}
std::string TEnumConversoesIntegracao::TipoAcrescimoItemConsistemToStr(
    TEnumTipoAcrescimoItemConsistem pEnum) {
  return enumeracao::Codigo<kTipoAcrescimoItemConsistem>(pEnum);
}
TEnumTipoAcrescimoItemConsistem TEnumConversoesIntegracao::TipoAcrescimoItemConsistemFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoAcrescimoItemConsistem>(pValor);
}

std::string TEnumConversoesIntegracao::TEnumTipoSortimentoConsistem(
    marvex::TEnumTipoSortimentoConsistem pEnum) {
  return enumeracao::Descricao<kTipoSortimentoConsistem>(pEnum);
}
std::string TEnumConversoesIntegracao::TEnumTipoSortimentoConsistemToStr(
    marvex::TEnumTipoSortimentoConsistem pEnum) {
  return enumeracao::Codigo<kTipoSortimentoConsistem>(pEnum);
}
marvex::TEnumTipoSortimentoConsistem TEnumConversoesIntegracao::TEnumTipoSortimentoConsistemFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoSortimentoConsistem>(pValor);
}

Integer TEnumConversoesIntegracao::TipoDerivacaoMagazord(TEnumTipoDerivacaoMagazord pEnum) {
  return enumeracao::Inteiro<kTipoDerivacaoMagazord>(pEnum);
}
std::string TEnumConversoesIntegracao::TipoDerivacaoMagazordToStr(
    TEnumTipoDerivacaoMagazord pEnum) {
  return enumeracao::Codigo<kTipoDerivacaoMagazord>(pEnum);
}
TEnumTipoDerivacaoMagazord TEnumConversoesIntegracao::TipoDerivacaoMagazordFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDerivacaoMagazord>(pValor);
}

Integer TEnumConversoesIntegracao::SituacaoPedidoMagazord(TEnumSituacaoPedidoMagazord pEnum) {
  return enumeracao::Inteiro<kSituacaoPedidoMagazord>(pEnum);
}
std::string TEnumConversoesIntegracao::SituacaoPedidoMagazordToStr(
    TEnumSituacaoPedidoMagazord pEnum) {
  return enumeracao::Codigo<kSituacaoPedidoMagazord>(pEnum);
}
TEnumSituacaoPedidoMagazord TEnumConversoesIntegracao::SituacaoPedidoMagazordFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoPedidoMagazord>(pValor);
}

Integer TEnumConversoesIntegracao::TipoDeEstoqueToInt(TEnumTipoDoEstoqueMagazord pEnum) {
  return enumeracao::Inteiro<kTipoDoEstoqueMagazord>(pEnum);
}

Integer TEnumConversoesIntegracao::TipoDaOperacaoToInt(TEnumTipoDaOperacaoMagazord pEnum) {
  return enumeracao::Inteiro<kTipoDaOperacaoMagazord>(pEnum);
}

Integer TEnumConversoesIntegracao::Search_statusWebStore(TEnumSearch_statusWebStore pEnum) {
  return enumeracao::Inteiro<kSearch_statusWebStore>(pEnum);
}
std::string TEnumConversoesIntegracao::Search_statusWebStoreToStr(
    TEnumSearch_statusWebStore pEnum) {
  return enumeracao::Codigo<kSearch_statusWebStore>(pEnum);
}
TEnumSearch_statusWebStore TEnumConversoesIntegracao::Search_statusWebStoreFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSearch_statusWebStore>(pValor);
}

std::string TEnumConversoesIntegracao::StatusVericacaoCargaWebStore(
    TEnumStatusVericacaoCargaWebStore pEnum) {
  // A value outside the type has a code of its own rather than the empty text.
  if (Ord(pEnum) >= kStatusVericacaoCargaWebStore.linhas.size()) return "NaoDefinido";
  return enumeracao::Codigo<kStatusVericacaoCargaWebStore>(pEnum);
}
TEnumStatusVericacaoCargaWebStore TEnumConversoesIntegracao::StatusVericacaoCargaWebStoreFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kStatusVericacaoCargaWebStore>(pValor);
}

std::string TEnumConversoesIntegracao::GabaritoConteudo(TEnumGabaritoConteudo pEnum) {
  return enumeracao::Descricao<kGabaritoConteudo>(pEnum);
}
std::string TEnumConversoesIntegracao::GabaritoConteudoToStr(TEnumGabaritoConteudo pEnum) {
  return enumeracao::Codigo<kGabaritoConteudo>(pEnum);
}
TEnumGabaritoConteudo TEnumConversoesIntegracao::GabaritoConteudoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kGabaritoConteudo>(pValor);
}

}  // namespace marvex
