#pragma once
// The enumerations of the exchange with outside sales channels and systems: the kind of
// integration, the entities exchanged and each partner's name for them, the order states
// of online stores, the codes of the Mercos, Consistem, Magazord and WebStore interfaces,
// and the content kinds of a code template.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex {

// The kind of integration (the system or channel at the other end).
enum class TEnumTipoIntegracao : uint8_t {
  TEnumTipoIntegracao_IntegracaoVRK2,
  TEnumTipoIntegracao_PosControle,
  TEnumTipoIntegracao_ShyHub,
  TEnumTipoIntegracao_IntegracaoMercos,
  TEnumTipoIntegracao_IntegracaoV49,
  TEnumTipoIntegracao_IntegracaoConsistem,
  TEnumTipoIntegracao_IntegracaoMagazord,
  TEnumTipoIntegracao_IntegracaoGimplus,
  TEnumTipoIntegracao_IntegracaoFraga,
  TEnumTipoIntegracao_IntegracaoWebStore,
  TEnumTipoIntegracao_Kelvor,
  TEnumTipoIntegracao_Outros,
};

// The entity (table) that an integration exchanges; 31 values. Six partner functions give each
// partner's name for it: TabelaIntegracaoToMercalo the table of the product's own database,
// TabelaIntegracaoToMercos, ToMagazord and ToWebStore the resources of those services,
// ToConsistem and ToV49 those of the two partners; each reads a column of its own beside the
// type's table (KWUEnumeradoresIntegracaoTabelas.h). The category levels of the Magazord product
// classification (Departamento, Classe1 to Classe4) are the type's text codes, which
// CategoriasMagazordToStr and CategoriasMagazordFromStr convert.
enum class TEnumTabelaIntegracao : uint8_t {
  TEnumTabelaIntegracao_NaoDefinida,
  TEnumTabelaIntegracao_Usuario,
  TEnumTabelaIntegracao_Produto,
  TEnumTabelaIntegracao_ProdutoItem,
  TEnumTabelaIntegracao_Variacoes,
  TEnumTabelaIntegracao_CategoriaProduto,
  TEnumTabelaIntegracao_TabelaDePreco,
  TEnumTabelaIntegracao_PrecoProduto,
  TEnumTabelaIntegracao_AjusteEstoque,
  TEnumTabelaIntegracao_CondicaoDePagamento,
  TEnumTabelaIntegracao_Cliente,
  TEnumTabelaIntegracao_RedeCliente,
  TEnumTabelaIntegracao_SegmentoCliente,
  TEnumTabelaIntegracao_Transportador,
  TEnumTabelaIntegracao_TitulosVencidos,
  TEnumTabelaIntegracao_Pedidos,
  TEnumTabelaIntegracao_StatusPedido,
  TEnumTabelaIntegracao_FaturamentoPedido,
  TEnumTabelaIntegracao_ConfiguracaoICMSST,
  TEnumTabelaIntegracao_Marcas,
  TEnumTabelaIntegracao_Derivacao,
  TEnumTabelaIntegracao_DerivacaoItem,
  TEnumTabelaIntegracao_Grade,
  TEnumTabelaIntegracao_Estoque,
  TEnumTabelaIntegracao_Departamento,
  TEnumTabelaIntegracao_Classe1,
  TEnumTabelaIntegracao_Classe2,
  TEnumTabelaIntegracao_Classe3,
  TEnumTabelaIntegracao_Classe4,
  TEnumTabelaIntegracao_Divisao,
  TEnumTabelaIntegracao_SubDivisao,
};

// The state of an order taken in an online store.
enum class TEnumSituacaoEcommerce : uint8_t {
  TEnumSituacaoEcommerce_Nulo,
  TEnumSituacaoEcommerce_PagamentoEmAnalise,
  TEnumSituacaoEcommerce_PendentePagamento,
  TEnumSituacaoEcommerce_PagamentoAprovado,
  TEnumSituacaoEcommerce_PagamentoEfetivado,
  TEnumSituacaoEcommerce_ProdutoEnviado,
  TEnumSituacaoEcommerce_ProdutoEntregue,
  TEnumSituacaoEcommerce_PagamentoCancelado,
  TEnumSituacaoEcommerce_ProblemaNaEntrega,
  TEnumSituacaoEcommerce_Faturado,
  TEnumSituacaoEcommerce_Rejeitado,
  TEnumSituacaoEcommerce_ProntoParaRetirada,
  TEnumSituacaoEcommerce_RetiradoPeloCliente,
};

// The state of an order in the Mercos system; the code is the partner's number.
enum class TEnumSituacaoPedidoMercos : uint8_t {
  TEnumSituacaoPedidoMercos_NaoDefinido,
  TEnumSituacaoPedidoMercos_Cancelado,
  TEnumSituacaoPedidoMercos_Orcamento,
  TEnumSituacaoPedidoMercos_Pedido,
};

// The invoicing state of a Mercos order.
enum class TEnumStatusFaturamentoMercos : uint8_t {
  TEnumStatusFaturamentoMercos_NaoDefinido,
  TEnumStatusFaturamentoMercos_NaoFaturado,
  TEnumStatusFaturamentoMercos_ParcialmenteFaturado,
  TEnumStatusFaturamentoMercos_Faturado,
};

// The state of a Mercos B2B order.
enum class TEnumStatusB2BMercos : uint8_t {
  TEnumStatusB2BMercos_NaoDefinido,
  TEnumStatusB2BMercos_EmAberto,
  TEnumStatusB2BMercos_Concluido,
};

// The data kind of an extra field defined in Mercos.
enum class TEnumTipoCampoExtraMercos : uint8_t {
  TEnumTipoCampoExtraMercos_NaoDefinido,
  TEnumTipoCampoExtraMercos_TextoLivre,
  TEnumTipoCampoExtraMercos_Data,
  TEnumTipoCampoExtraMercos_Numerico,
  TEnumTipoCampoExtraMercos_Hora,
  TEnumTipoCampoExtraMercos_Lista,
  TEnumTipoCampoExtraMercos_SomenteLeitura,
};

// Whether a Consistem order discount is a percentage or an amount.
enum class TEnumTipoDescontoConsistem : uint8_t {
  TEnumTipoDescontoConsistem_Percentual,
  TEnumTipoDescontoConsistem_Valor,
};

// Whether a Consistem item discount is a percentage or an amount.
enum class TEnumTipoDescontoItemConsistem : uint8_t {
  TEnumTipoDescontoItemConsistem_Percentual,
  TEnumTipoDescontoItemConsistem_Valor,
};

// Whether a Consistem item surcharge is a percentage or an amount.
enum class TEnumTipoAcrescimoItemConsistem : uint8_t {
  TEnumTipoAcrescimoItemConsistem_Percentual,
  TEnumTipoAcrescimoItemConsistem_Valor,
};

// How a product's assortment is split in Consistem.
enum class TEnumTipoSortimentoConsistem : uint8_t {
  TEnumTipoSortimentoConsistem_Nenhuma,
  TEnumTipoSortimentoConsistem_Por_Cor,
  TEnumTipoSortimentoConsistem_Por_CoreTamanho,
  TEnumTipoSortimentoConsistem_Por_Selecao,
};

// The kind of a product derivation (variant) in Magazord.
enum class TEnumTipoDerivacaoMagazord : uint8_t {
  TEnumTipoDerivacaoMagazord_Cor,
  TEnumTipoDerivacaoMagazord_Tamanho,
  TEnumTipoDerivacaoMagazord_Unico,
  TEnumTipoDerivacaoMagazord_CorFilha,
};

// An order state of the Magazord platform; the code is the partner's state number.
enum class TEnumSituacaoPedidoMagazord : uint8_t {
  TEnumSituacaoPedidoMagazord_NotaFiscalEmitida,
  TEnumSituacaoPedidoMagazord_Transporte,
  TEnumSituacaoPedidoMagazord_Entregue,
  TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1,
  TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros,
  TEnumSituacaoPedidoMagazord_NotaFiscalDenegada,
};

// The kind of stock figure in Magazord.
enum class TEnumTipoDoEstoqueMagazord : uint8_t {
  TEnumTipoDoEstoqueMagazord_Fisico,
  TEnumTipoDoEstoqueMagazord_Previsto,
  TEnumTipoDoEstoqueMagazord_Reservado,
  TEnumTipoDoEstoqueMagazord_Virtual,
};

// The kind of a stock operation in Magazord (adjustment, entry, exit).
enum class TEnumTipoDaOperacaoMagazord : uint8_t {
  TEnumTipoDaOperacaoMagazord_Ajuste,
  TEnumTipoDaOperacaoMagazord_Entrada,
  TEnumTipoDaOperacaoMagazord_Saida,
};

// An order state of the WebStore platform as used in its order search.
enum class TEnumSearch_statusWebStore : uint8_t {
  TEnumSearch_statusWebStore_Null,
  TEnumSearch_statusWebStore_AguardandoPagamento,
  TEnumSearch_statusWebStore_PagamentoConfirmado,
  TEnumSearch_statusWebStore_PedidoEmSeparacao,
  TEnumSearch_statusWebStore_ConcluidoEnviado,
  TEnumSearch_statusWebStore_Cancelado,
  TEnumSearch_statusWebStore_Entregue,
};

// The state of a data-load (import) check in the WebStore platform.
enum class TEnumStatusVericacaoCargaWebStore : uint8_t {
  TEnumStatusVericacaoCargaWebStore_AguardandoImportacao,
  TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento,
  TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida,
  TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada,
  TEnumStatusVericacaoCargaWebStore_ErroImportacao,
};

// The kind of content of a position in a code template: reference, value, quantity, check digit 11,
// 10 or 7, or batch number.
enum class TEnumGabaritoConteudo : uint8_t {
  TEnumGabaritoConteudo_NaoInformado,
  TEnumGabaritoConteudo_ReferenciaBasica,
  TEnumGabaritoConteudo_Referencia,
  TEnumGabaritoConteudo_Valor,
  TEnumGabaritoConteudo_Quantidade,
  TEnumGabaritoConteudo_Digito11,
  TEnumGabaritoConteudo_Digito10,
  TEnumGabaritoConteudo_Digito7,
  TEnumGabaritoConteudo_Lote,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesIntegracao {
 public:
  TEnumConversoesIntegracao() = delete;

  // TEnumTipoIntegracao: the integer is the ordinal for the first ten values, 98 for Kelvor and 99
  // for Outros; every integer other than 0 to 9 and 98 reads as Outros (the reader's argument is
  // named pEnum).
  static Integer TipoIntegracaoToInt(TEnumTipoIntegracao pEnum);
  static TEnumTipoIntegracao TipoIntegracaoFromInt(Integer pEnum);

  // TEnumTabelaIntegracao: each partner's name for the entity, "NaoDefinida" where the partner has
  // none (and for a value outside the type); the Magazord category level, "" for the entities that
  // are none, read back exactly; any other text raises "Valor de Enumerador \"<text>\" inválido
  // para TEnumTabelaIntegracao_Categoria.".
  static std::string TabelaIntegracaoToMercalo(TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToMercos(TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToMagazord(TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToWebStore(TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToConsistem(TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToV49(TEnumTabelaIntegracao pEnum);
  static std::string CategoriasMagazordToStr(TEnumTabelaIntegracao pEnum);
  static TEnumTabelaIntegracao CategoriasMagazordFromStr(const std::string& pValor);

  // TEnumSituacaoEcommerce: the empty text is the code of Nulo; any other text that is no code
  // raises "Valor de enumerador"; the description and code of a value outside the type raise "Opção
  // de enumerador não implementada".
  static std::string SituacaoEcommerce(TEnumSituacaoEcommerce pEnum);
  static std::string SituacaoEcommerceToStr(TEnumSituacaoEcommerce pEnum);
  static TEnumSituacaoEcommerce SituacaoEcommerceFromStr(const std::string& pValor);

  // TEnumSituacaoPedidoMercos: every text other than "0", "1" and "2", "-1" included, reads as
  // NaoDefinido.
  static std::string SituacaoPedidoMercos(TEnumSituacaoPedidoMercos pEnum);
  static std::string SituacaoPedidoMercosToStr(TEnumSituacaoPedidoMercos pEnum);
  static TEnumSituacaoPedidoMercos SituacaoPedidoMercosFromStr(const std::string& pValor);

  // TEnumStatusFaturamentoMercos: every text other than "0", "1" and "2", "-1" included, reads as
  // NaoDefinido.
  static std::string StatusFaturamentoMercos(TEnumStatusFaturamentoMercos pEnum);
  static std::string StatusFaturamentoMercosToStr(TEnumStatusFaturamentoMercos pEnum);
  static TEnumStatusFaturamentoMercos StatusFaturamentoMercosFromStr(const std::string& pValor);

  // TEnumStatusB2BMercos: every integer other than 1 and 2, -1 included, reads as NaoDefinido.
  static std::string StatusB2BMercos(TEnumStatusB2BMercos pEnum);
  static Integer StatusB2BMercosToInt(TEnumStatusB2BMercos pEnum);
  static TEnumStatusB2BMercos StatusB2BMercosFromInt(Integer pValor);

  // TEnumTipoCampoExtraMercos: every text other than "0" to "5", "-1" included, reads as
  // NaoDefinido.
  static std::string TipoCampoExtraMercos(TEnumTipoCampoExtraMercos pEnum);
  static std::string TipoCampoExtraMercosToStr(TEnumTipoCampoExtraMercos pEnum);
  static TEnumTipoCampoExtraMercos TipoCampoExtraMercosFromStr(const std::string& pValor);

  // TEnumTipoDescontoConsistem: the integer function is named by the stem alone; a text that is no
  // code raises "Valor de enumerador".
  static Integer TipoDescontoConsistem(TEnumTipoDescontoConsistem pEnum);
  static std::string TipoDescontoConsistemToStr(TEnumTipoDescontoConsistem pEnum);
  static TEnumTipoDescontoConsistem TipoDescontoConsistemFromStr(const std::string& pValor);

  // TEnumTipoDescontoItemConsistem: the integer function is named by the stem alone; a text that is
  // no code raises "Valor de enumerador".
  static Integer TipoDescontoItemConsistem(TEnumTipoDescontoItemConsistem pEnum);
  static std::string TipoDescontoItemConsistemToStr(TEnumTipoDescontoItemConsistem pEnum);
  static TEnumTipoDescontoItemConsistem TipoDescontoItemConsistemFromStr(const std::string& pValor);

  // TEnumTipoAcrescimoItemConsistem: a text that is no code raises "Valor de enumerador".
  static std::string TipoAcrescimoItemConsistem(TEnumTipoAcrescimoItemConsistem pEnum);
  static std::string TipoAcrescimoItemConsistemToStr(TEnumTipoAcrescimoItemConsistem pEnum);
  static TEnumTipoAcrescimoItemConsistem TipoAcrescimoItemConsistemFromStr(
      const std::string& pValor);

  // TEnumTipoSortimentoConsistem: the functions carry the type's whole name (so the type is spelt
  // with its namespace here); a text that is no code raises "Valor de enumerador".
  static std::string TEnumTipoSortimentoConsistem(marvex::TEnumTipoSortimentoConsistem pEnum);
  static std::string TEnumTipoSortimentoConsistemToStr(marvex::TEnumTipoSortimentoConsistem pEnum);
  static marvex::TEnumTipoSortimentoConsistem TEnumTipoSortimentoConsistemFromStr(
      const std::string& pValor);

  // TEnumTipoDerivacaoMagazord: the integer function is named by the stem alone; a text that is no
  // code raises "Valor de enumerador".
  static Integer TipoDerivacaoMagazord(TEnumTipoDerivacaoMagazord pEnum);
  static std::string TipoDerivacaoMagazordToStr(TEnumTipoDerivacaoMagazord pEnum);
  static TEnumTipoDerivacaoMagazord TipoDerivacaoMagazordFromStr(const std::string& pValor);

  // TEnumSituacaoPedidoMagazord: the code is the state number; the integer function is named by the
  // stem alone; a text that is no code raises "Valor de enumerador".
  static Integer SituacaoPedidoMagazord(TEnumSituacaoPedidoMagazord pEnum);
  static std::string SituacaoPedidoMagazordToStr(TEnumSituacaoPedidoMagazord pEnum);
  static TEnumSituacaoPedidoMagazord SituacaoPedidoMagazordFromStr(const std::string& pValor);

  // TEnumTipoDoEstoqueMagazord: only the integer, named TipoDeEstoqueToInt.
  static Integer TipoDeEstoqueToInt(TEnumTipoDoEstoqueMagazord pEnum);

  // TEnumTipoDaOperacaoMagazord: only the integer, named TipoDaOperacaoToInt.
  static Integer TipoDaOperacaoToInt(TEnumTipoDaOperacaoMagazord pEnum);

  // TEnumSearch_statusWebStore: the integer function is named by the stem alone and gives -1 for
  // Null, which has no status number; "" reads as Null and any other text that is no code raises
  // "Valor de enumerador".
  static Integer Search_statusWebStore(TEnumSearch_statusWebStore pEnum);
  static std::string Search_statusWebStoreToStr(TEnumSearch_statusWebStore pEnum);
  static TEnumSearch_statusWebStore Search_statusWebStoreFromStr(const std::string& pValor);

  // TEnumStatusVericacaoCargaWebStore: the function named by the stem gives the code, and
  // "NaoDefinido" for a value outside the type; a text that is no code reads as
  // AguardandoImportacao.
  static std::string StatusVericacaoCargaWebStore(TEnumStatusVericacaoCargaWebStore pEnum);
  static TEnumStatusVericacaoCargaWebStore StatusVericacaoCargaWebStoreFromStr(
      const std::string& pValor);

  // TEnumGabaritoConteudo: "N" is not read: every text other than "B", "R", "V", "Q", "D", "0", "7"
  // and "L" reads as NaoInformado.
  static std::string GabaritoConteudo(TEnumGabaritoConteudo pEnum);
  static std::string GabaritoConteudoToStr(TEnumGabaritoConteudo pEnum);
  static TEnumGabaritoConteudo GabaritoConteudoFromStr(const std::string& pValor);
};

}  // namespace marvex
