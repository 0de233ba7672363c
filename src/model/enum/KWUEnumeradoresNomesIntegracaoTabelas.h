/*
 * Gives eighteen enumeration types each an explicit specialization of Nomes. Each specialization's
 * only members are the alias E and a constexpr kLinhas array of NomeValor<E>, built from one
 * MARVEX_NOME row per value, and each is followed at namespace scope by MARVEX_CONFERE_NOMES on
 * the same type. Both includes must come first, because the enumeration types, the primary
 * template Nomes, NomeValor and both macros have to be declared before a specialization can name
 * them. The tables are constant data fixed at compile time, and no table refers to another.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresIntegracao.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresIntegracao.h"
#include "model/enum/KWUEnumeradoresNomes.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumTipoIntegracao> {
  using E = TEnumTipoIntegracao;
  // The array bound is deduced from the initializer, so here it is 12, one per row, and adding or
  // removing a row changes it with no other edit. The nested namespace form needs C++17, so this
  // static constexpr member is implicitly inline. It needs no out-of-class definition even though
  // every file that includes this header sees it.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoVRK2),
      MARVEX_NOME(TEnumTipoIntegracao_PosControle),
      MARVEX_NOME(TEnumTipoIntegracao_ShyHub),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoMercos),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoV49),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoConsistem),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoMagazord),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoGimplus),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoFraga),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoWebStore),
      MARVEX_NOME(TEnumTipoIntegracao_Kelvor),
      MARVEX_NOME(TEnumTipoIntegracao_Outros),
  };
};
// This sits after the closing brace so the macro receives a finished specialization. Each table
// here has its own such line, naming the same type as the template argument above it.
MARVEX_CONFERE_NOMES(TEnumTipoIntegracao);

// An explicit specialization must be declared before any use of Nomes<TEnumTabelaIntegracao> that
// would otherwise instantiate the primary template. A file reading these names therefore has to
// include this header, not only KWUEnumeradoresNomes.h.
template <>
struct Nomes<TEnumTabelaIntegracao> {
  using E = TEnumTabelaIntegracao;
  // The list has 31 rows and opens with NaoDefinida. Classe1 to Classe4 are four separate values,
  // each with its own row.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTabelaIntegracao_NaoDefinida),
      MARVEX_NOME(TEnumTabelaIntegracao_Usuario),
      MARVEX_NOME(TEnumTabelaIntegracao_Produto),
      MARVEX_NOME(TEnumTabelaIntegracao_ProdutoItem),
      MARVEX_NOME(TEnumTabelaIntegracao_Variacoes),
      MARVEX_NOME(TEnumTabelaIntegracao_CategoriaProduto),
      MARVEX_NOME(TEnumTabelaIntegracao_TabelaDePreco),
      MARVEX_NOME(TEnumTabelaIntegracao_PrecoProduto),
      MARVEX_NOME(TEnumTabelaIntegracao_AjusteEstoque),
      MARVEX_NOME(TEnumTabelaIntegracao_CondicaoDePagamento),
      MARVEX_NOME(TEnumTabelaIntegracao_Cliente),
      MARVEX_NOME(TEnumTabelaIntegracao_RedeCliente),
      MARVEX_NOME(TEnumTabelaIntegracao_SegmentoCliente),
      MARVEX_NOME(TEnumTabelaIntegracao_Transportador),
      MARVEX_NOME(TEnumTabelaIntegracao_TitulosVencidos),
      MARVEX_NOME(TEnumTabelaIntegracao_Pedidos),
      MARVEX_NOME(TEnumTabelaIntegracao_StatusPedido),
      MARVEX_NOME(TEnumTabelaIntegracao_FaturamentoPedido),
      MARVEX_NOME(TEnumTabelaIntegracao_ConfiguracaoICMSST),
      MARVEX_NOME(TEnumTabelaIntegracao_Marcas),
      MARVEX_NOME(TEnumTabelaIntegracao_Derivacao),
      MARVEX_NOME(TEnumTabelaIntegracao_DerivacaoItem),
      MARVEX_NOME(TEnumTabelaIntegracao_Grade),
      MARVEX_NOME(TEnumTabelaIntegracao_Estoque),
      MARVEX_NOME(TEnumTabelaIntegracao_Departamento),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe1),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe2),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe3),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe4),
      MARVEX_NOME(TEnumTabelaIntegracao_Divisao),
      MARVEX_NOME(TEnumTabelaIntegracao_SubDivisao),
  };
};
MARVEX_CONFERE_NOMES(TEnumTabelaIntegracao);

template <>
struct Nomes<TEnumSituacaoEcommerce> {
  using E = TEnumSituacaoEcommerce;
  // The list has 13 rows and opens with the Nulo identifier. Because the rows follow declaration
  // order, a value declared between two existing ones takes its row between theirs, not at the
  // end.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoEcommerce_Nulo),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoEmAnalise),
      MARVEX_NOME(TEnumSituacaoEcommerce_PendentePagamento),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoAprovado),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoEfetivado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProdutoEnviado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProdutoEntregue),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoCancelado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProblemaNaEntrega),
      MARVEX_NOME(TEnumSituacaoEcommerce_Faturado),
      MARVEX_NOME(TEnumSituacaoEcommerce_Rejeitado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProntoParaRetirada),
      MARVEX_NOME(TEnumSituacaoEcommerce_RetiradoPeloCliente),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoEcommerce);

template <>
struct Nomes<TEnumSituacaoPedidoMercos> {
  using E = TEnumSituacaoPedidoMercos;
  // This table and the next two Mercos tables each open with a NaoDefinido row and hold 4, 4 and 3
  // rows.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoMercos_NaoDefinido),
      MARVEX_NOME(TEnumSituacaoPedidoMercos_Cancelado),
      MARVEX_NOME(TEnumSituacaoPedidoMercos_Orcamento),
      MARVEX_NOME(TEnumSituacaoPedidoMercos_Pedido),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoMercos);

template <>
struct Nomes<TEnumStatusFaturamentoMercos> {
  using E = TEnumStatusFaturamentoMercos;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusFaturamentoMercos_NaoDefinido),
      MARVEX_NOME(TEnumStatusFaturamentoMercos_NaoFaturado),
      MARVEX_NOME(TEnumStatusFaturamentoMercos_ParcialmenteFaturado),
      MARVEX_NOME(TEnumStatusFaturamentoMercos_Faturado),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusFaturamentoMercos);

template <>
struct Nomes<TEnumStatusB2BMercos> {
  using E = TEnumStatusB2BMercos;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusB2BMercos_NaoDefinido),
      MARVEX_NOME(TEnumStatusB2BMercos_EmAberto),
      MARVEX_NOME(TEnumStatusB2BMercos_Concluido),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusB2BMercos);

template <>
struct Nomes<TEnumTipoCampoExtraMercos> {
  using E = TEnumTipoCampoExtraMercos;
  // The list has 7 rows and again opens with NaoDefinido.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoCampoExtraMercos_NaoDefinido),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_TextoLivre),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Data),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Numerico),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Hora),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Lista),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_SomenteLeitura),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCampoExtraMercos);

template <>
struct Nomes<TEnumTipoDescontoConsistem> {
  using E = TEnumTipoDescontoConsistem;
  // The three two-row Consistem tables share the suffixes Percentual and Valor. Each row must keep
  // the prefix of its own type, since the same suffix under another prefix belongs to a different
  // enumeration.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDescontoConsistem_Percentual),
      MARVEX_NOME(TEnumTipoDescontoConsistem_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDescontoConsistem);

template <>
struct Nomes<TEnumTipoDescontoItemConsistem> {
  using E = TEnumTipoDescontoItemConsistem;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDescontoItemConsistem_Percentual),
      MARVEX_NOME(TEnumTipoDescontoItemConsistem_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDescontoItemConsistem);

template <>
struct Nomes<TEnumTipoAcrescimoItemConsistem> {
  using E = TEnumTipoAcrescimoItemConsistem;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoAcrescimoItemConsistem_Percentual),
      MARVEX_NOME(TEnumTipoAcrescimoItemConsistem_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoAcrescimoItemConsistem);

template <>
struct Nomes<TEnumTipoSortimentoConsistem> {
  using E = TEnumTipoSortimentoConsistem;
  // The list has 4 rows and opens with Nenhuma. The identifiers keep their underscores, as in
  // Por_Cor and Por_CoreTamanho.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Nenhuma),
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Por_Cor),
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Por_CoreTamanho),
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Por_Selecao),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoSortimentoConsistem);

template <>
struct Nomes<TEnumTipoDerivacaoMagazord> {
  using E = TEnumTipoDerivacaoMagazord;
  // The Magazord tables from here have no NaoDefinido-style first row. This one starts at Cor, the
  // next at NotaFiscalEmitida with 6 rows, then Fisico with 4 and Ajuste with 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_Cor),
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_Tamanho),
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_Unico),
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_CorFilha),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDerivacaoMagazord);

template <>
struct Nomes<TEnumSituacaoPedidoMagazord> {
  using E = TEnumSituacaoPedidoMagazord;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_NotaFiscalEmitida),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_Transporte),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_Entregue),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_NotaFiscalDenegada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoMagazord);

template <>
struct Nomes<TEnumTipoDoEstoqueMagazord> {
  using E = TEnumTipoDoEstoqueMagazord;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Fisico),
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Previsto),
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Reservado),
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Virtual),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDoEstoqueMagazord);

template <>
struct Nomes<TEnumTipoDaOperacaoMagazord> {
  using E = TEnumTipoDaOperacaoMagazord;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDaOperacaoMagazord_Ajuste),
      MARVEX_NOME(TEnumTipoDaOperacaoMagazord_Entrada),
      MARVEX_NOME(TEnumTipoDaOperacaoMagazord_Saida),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDaOperacaoMagazord);

template <>
struct Nomes<TEnumSearch_statusWebStore> {
  using E = TEnumSearch_statusWebStore;
  // The list has 7 rows and opens with the Null identifier, spelled unlike the Nulo row of
  // TEnumSituacaoEcommerce.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSearch_statusWebStore_Null),
      MARVEX_NOME(TEnumSearch_statusWebStore_AguardandoPagamento),
      MARVEX_NOME(TEnumSearch_statusWebStore_PagamentoConfirmado),
      MARVEX_NOME(TEnumSearch_statusWebStore_PedidoEmSeparacao),
      MARVEX_NOME(TEnumSearch_statusWebStore_ConcluidoEnviado),
      MARVEX_NOME(TEnumSearch_statusWebStore_Cancelado),
      MARVEX_NOME(TEnumSearch_statusWebStore_Entregue),
  };
};
MARVEX_CONFERE_NOMES(TEnumSearch_statusWebStore);

template <>
struct Nomes<TEnumStatusVericacaoCargaWebStore> {
  using E = TEnumStatusVericacaoCargaWebStore;
  // The list has 5 rows and no undefined-marker row; it starts at AguardandoImportacao.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_AguardandoImportacao),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ErroImportacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusVericacaoCargaWebStore);

template <>
struct Nomes<TEnumGabaritoConteudo> {
  using E = TEnumGabaritoConteudo;
  // The list has 9 rows and opens with NaoInformado. Digito11, Digito10 and Digito7 are three
  // separate values, listed in that order.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumGabaritoConteudo_NaoInformado),
      MARVEX_NOME(TEnumGabaritoConteudo_ReferenciaBasica),
      MARVEX_NOME(TEnumGabaritoConteudo_Referencia),
      MARVEX_NOME(TEnumGabaritoConteudo_Valor),
      MARVEX_NOME(TEnumGabaritoConteudo_Quantidade),
      MARVEX_NOME(TEnumGabaritoConteudo_Digito11),
      MARVEX_NOME(TEnumGabaritoConteudo_Digito10),
      MARVEX_NOME(TEnumGabaritoConteudo_Digito7),
      MARVEX_NOME(TEnumGabaritoConteudo_Lote),
  };
};
MARVEX_CONFERE_NOMES(TEnumGabaritoConteudo);

// clang-format on

}  // namespace marvex::enumeracao
