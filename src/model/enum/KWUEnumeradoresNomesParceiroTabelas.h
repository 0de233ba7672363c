/*
 * Gives each enumeration of this theme an explicit Nomes specialization whose constexpr kLinhas
 * array lists one MARVEX_NOME row per enumerator, and follows each specialization with
 * MARVEX_CONFERE_NOMES for the same type. The arrays are compile-time data reached as
 * Nomes<E>::kLinhas, with bounds deduced from their initializers. Rows are tied to enumerators by
 * position, so each edit to a declaration in KWUEnumeradoresParceiro.h needs the same insertion,
 * removal or move at the same place in its table.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresParceiro.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresNomes.h"
#include "model/enum/KWUEnumeradoresParceiro.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumTipoParceiro> {
  using E = TEnumTipoParceiro;
  // Six rows, TEnumTipoParceiro_Fisica at position 0 through TEnumTipoParceiro_Filial at 5. Like
  // every kLinhas here, it is a static constexpr member, implicitly inline under C++17, so
  // including this header in many files yields one shared array.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoParceiro_Fisica),
      MARVEX_NOME(TEnumTipoParceiro_Juridica),
      MARVEX_NOME(TEnumTipoParceiro_Entidade),
      MARVEX_NOME(TEnumTipoParceiro_Especial),
      MARVEX_NOME(TEnumTipoParceiro_ME),
      MARVEX_NOME(TEnumTipoParceiro_Filial),
  };
};
// The check for a table comes after its closing brace, one per specialization; a table added to
// this file needs its own.
MARVEX_CONFERE_NOMES(TEnumTipoParceiro);

// As an explicit specialization, this must be visible before any use of
// Nomes<TEnumDetTipoParceiro> would instantiate the primary template, so files using these names
// include this header and not only the declarations header.
template <>
struct Nomes<TEnumDetTipoParceiro> {
  using E = TEnumDetTipoParceiro;
  // Five rows; dtpOutros at 3 precedes dtpNulo at 4, the null value closing the list.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(dtpGovernoEst),
      MARVEX_NOME(dtpGovernoFed),
      MARVEX_NOME(dtpGovernoMun),
      MARVEX_NOME(dtpOutros),
      MARVEX_NOME(dtpNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumDetTipoParceiro);

template <>
struct Nomes<TEnumSexo> {
  using E = TEnumSexo;
  // Three rows, sxNaoConhecido at position 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(sxNaoConhecido),
      MARVEX_NOME(sxMasculino),
      MARVEX_NOME(sxFeminino),
  };
};
MARVEX_CONFERE_NOMES(TEnumSexo);

template <>
struct Nomes<TEnumEstadoCivil> {
  using E = TEnumEstadoCivil;
  // Seven rows, ecIndefinido at position 0 through ecSeparado at 6; ecSeparado follows
  // ecUniaoEstavel because that is the declared order.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ecIndefinido),
      MARVEX_NOME(ecSolteiro),
      MARVEX_NOME(ecCasado),
      MARVEX_NOME(ecViuvo),
      MARVEX_NOME(ecDivorciado),
      MARVEX_NOME(ecUniaoEstavel),
      MARVEX_NOME(ecSeparado),
  };
};
MARVEX_CONFERE_NOMES(TEnumEstadoCivil);

template <>
struct Nomes<TEnumParceiroDenegado> {
  using E = TEnumParceiroDenegado;
  // Three rows; PermiteVendas is at position 2, after Nao and Sim.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumParceiroDenegado_Nao),
      MARVEX_NOME(TEnumParceiroDenegado_Sim),
      MARVEX_NOME(TEnumParceiroDenegado_PermiteVendas),
  };
};
MARVEX_CONFERE_NOMES(TEnumParceiroDenegado);

template <>
struct Nomes<TEnumRelacaoParceiro> {
  using E = TEnumRelacaoParceiro;
  // Twelve rows, rpCliente at 0 through rpTecExterno at 11; rpTecInterno at 7 and rpTecExterno are
  // not adjacent, as declared.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rpCliente),
      MARVEX_NOME(rpFilial),
      MARVEX_NOME(rpClienteTransportadora),
      MARVEX_NOME(rpCartoes),
      MARVEX_NOME(rpFornecedor),
      MARVEX_NOME(rpIndicadorVenda),
      MARVEX_NOME(rpMarca),
      MARVEX_NOME(rpTecInterno),
      MARVEX_NOME(rpMotorista),
      MARVEX_NOME(rpRepresentante),
      MARVEX_NOME(rpTransportador),
      MARVEX_NOME(rpTecExterno),
  };
};
MARVEX_CONFERE_NOMES(TEnumRelacaoParceiro);

template <>
struct Nomes<TEnumTipoProduto> {
  using E = TEnumTipoProduto;
  // Three rows whose tf prefix is also used by TEnumTipoPagamento and TEnumFlagFinanceiro rows in
  // the payment names header; each row belongs to the table it sits in.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfMaterial),
      MARVEX_NOME(tfServico),
      MARVEX_NOME(tfTerceirizado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoProduto);

template <>
struct Nomes<TEnumTipoProduto001> {
  using E = TEnumTipoProduto001;
  // Three rows with the tp001 prefix as declared, tp001Nulo last at position 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tp001Material),
      MARVEX_NOME(tp001Servico),
      MARVEX_NOME(tp001Nulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoProduto001);

template <>
struct Nomes<TEnumTipoItem> {
  using E = TEnumTipoItem;
  // Twelve rows, tiMercadoriaRevenda at 0 through tiOutras at 11. The ti prefix is shared with the
  // importation tables below and with TEnumTipoIntegracaoPagamento, so a ti row's type comes from
  // its table, not its name.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiMercadoriaRevenda),
      MARVEX_NOME(tiMateriaPrima),
      MARVEX_NOME(tiEmbalagem),
      MARVEX_NOME(tiProdutoProcesso),
      MARVEX_NOME(tiProdutoAcabado),
      MARVEX_NOME(tiSubproduto),
      MARVEX_NOME(tiProdutoIntermediario),
      MARVEX_NOME(tiMaterialConsumo),
      MARVEX_NOME(tiAtivoImobilizado),
      MARVEX_NOME(tiServicos),
      MARVEX_NOME(tiOutrosInsumos),
      MARVEX_NOME(tiOutras),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoItem);

template <>
struct Nomes<TEnumSitKit> {
  using E = TEnumSitKit;
  // Three rows: skHeader at 0, skNormal at 1, skItemKit at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(skHeader),
      MARVEX_NOME(skNormal),
      MARVEX_NOME(skItemKit),
  };
};
MARVEX_CONFERE_NOMES(TEnumSitKit);

template <>
struct Nomes<TEnumVinculoItem> {
  using E = TEnumVinculoItem;
  // Three rows; viNao is last, at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(viAberto),
      MARVEX_NOME(viCompleto),
      MARVEX_NOME(viNao),
  };
};
MARVEX_CONFERE_NOMES(TEnumVinculoItem);

template <>
struct Nomes<TEnumPenAtu> {
  using E = TEnumPenAtu;
  // pnNulo closes the three rows at position 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(pnAProcessar),
      MARVEX_NOME(pnProcessando),
      MARVEX_NOME(pnNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumPenAtu);

template <>
struct Nomes<TEnumFormadorPreco> {
  using E = TEnumFormadorPreco;
  // Twelve rows, fpPromocaoPorPlano at 0 through fpNulo at 11. fpPromocao at 8 is a row apart from
  // fpPromocaoPorPlano and fpPromocaoFechamento, each spelled as declared.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fpPromocaoPorPlano),
      MARVEX_NOME(fpDAV),
      MARVEX_NOME(fpCambio),
      MARVEX_NOME(fpDesconto),
      MARVEX_NOME(fpPromocaoFechamento),
      MARVEX_NOME(fpInformado),
      MARVEX_NOME(fpKit),
      MARVEX_NOME(fpNF),
      MARVEX_NOME(fpPromocao),
      MARVEX_NOME(fpFormulaSQL),
      MARVEX_NOME(fpTabela),
      MARVEX_NOME(fpNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumFormadorPreco);

template <>
struct Nomes<TEnumTipoValorProduto> {
  using E = TEnumTipoValorProduto;
  // Six rows, Venda at position 0 through PrecoSimulado at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoValorProduto_Venda),
      MARVEX_NOME(TEnumTipoValorProduto_CustoDeReposicao),
      MARVEX_NOME(TEnumTipoValorProduto_PrecoDeCompra),
      MARVEX_NOME(TEnumTipoValorProduto_CustoMedioFiscal),
      MARVEX_NOME(TEnumTipoValorProduto_CustoMedioGerencial),
      MARVEX_NOME(TEnumTipoValorProduto_PrecoSimulado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoValorProduto);

template <>
struct Nomes<TEnumVariacaoCustoTipo> {
  using E = TEnumVariacaoCustoTipo;
  // Two rows: UltimaCompra at 0, Grade at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumVariacaoCustoTipo_UltimaCompra),
      MARVEX_NOME(TEnumVariacaoCustoTipo_Grade),
  };
};
MARVEX_CONFERE_NOMES(TEnumVariacaoCustoTipo);

template <>
struct Nomes<TEnumRegraAbcXyz> {
  using E = TEnumRegraAbcXyz;
  // Three rows, NaoUsa at position 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraAbcXyz_NaoUsa),
      MARVEX_NOME(TEnumRegraAbcXyz_CustoxQuantidade),
      MARVEX_NOME(TEnumRegraAbcXyz_NumeroVendas),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraAbcXyz);

template <>
struct Nomes<TEnumTipoMPBem> {
  using E = TEnumTipoMPBem;
  // Twelve rows, TEnumTipoMPBem_Vazio at position 0 and AllinOne at 11, so a kind declared after
  // AllinOne is appended after it here.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoMPBem_Vazio),
      MARVEX_NOME(TEnumTipoMPBem_Conj_CPU_Monitor_Mouse),
      MARVEX_NOME(TEnumTipoMPBem_CPU),
      MARVEX_NOME(TEnumTipoMPBem_Modem),
      MARVEX_NOME(TEnumTipoMPBem_Monitor),
      MARVEX_NOME(TEnumTipoMPBem_Mouse),
      MARVEX_NOME(TEnumTipoMPBem_Notebooks),
      MARVEX_NOME(TEnumTipoMPBem_Roteadores),
      MARVEX_NOME(TEnumTipoMPBem_Smartphones),
      MARVEX_NOME(TEnumTipoMPBem_Tablet),
      MARVEX_NOME(TEnumTipoMPBem_Teclado),
      MARVEX_NOME(TEnumTipoMPBem_AllinOne),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoMPBem);

template <>
struct Nomes<TEnumOrigemTipo> {
  using E = TEnumOrigemTipo;
  // Nine rows. These enumerators join the type name to the value without an underscore, as in
  // TEnumOrigemTipoOS, and the rows must match that spelling.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemTipoOS),
      MARVEX_NOME(TEnumOrigemTipoDAV),
      MARVEX_NOME(TEnumOrigemTipoPreVenda),
      MARVEX_NOME(TEnumOrigemTipoReforco),
      MARVEX_NOME(TEnumOrigemTipoValeCompra),
      MARVEX_NOME(TEnumOrigemTipoOSLocal),
      MARVEX_NOME(TEnumOrigemTipoDAVLocal),
      MARVEX_NOME(TEnumOrigemTipoCPF_CNPJ),
      MARVEX_NOME(TEnumOrigemTipoVenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemTipo);

template <>
struct Nomes<TEnumSituacaoCotacao> {
  using E = TEnumSituacaoCotacao;
  // Four rows, Aberta at position 0 through Finalizada at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoCotacao_Aberta),
      MARVEX_NOME(TEnumSituacaoCotacao_Cancelada),
      MARVEX_NOME(TEnumSituacaoCotacao_EnviadaFornecedor),
      MARVEX_NOME(TEnumSituacaoCotacao_Finalizada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoCotacao);

template <>
struct Nomes<TEnumSituacaoItemCotacao> {
  using E = TEnumSituacaoItemCotacao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoItemCotacao_Aberta),
      MARVEX_NOME(TEnumSituacaoItemCotacao_Cancelada),
      MARVEX_NOME(TEnumSituacaoItemCotacao_Finalizada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemCotacao);

template <>
struct Nomes<TEnumSituacaoCotacaoFornecedor> {
  using E = TEnumSituacaoCotacaoFornecedor;
  // Four rows; Enviada at 2 and Recebida at 3 follow Aberta and Cancelada.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Aberta),
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Cancelada),
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Enviada),
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Recebida),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoCotacaoFornecedor);

template <>
struct Nomes<TEnumSituacaoItemFornecedor> {
  using E = TEnumSituacaoItemFornecedor;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoItemFornecedor_Aberta),
      MARVEX_NOME(TEnumSituacaoItemFornecedor_Cancelada),
      MARVEX_NOME(TEnumSituacaoItemFornecedor_Recebida),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemFornecedor);

template <>
struct Nomes<TEnumSituacaoItemFornecedorVencedor> {
  using E = TEnumSituacaoItemFornecedorVencedor;
  // Two rows with _True at position 0 and _False at 1, so position 0 here is the true value, the
  // reverse of a C++ bool, where false converts to 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoItemFornecedorVencedor_True),
      MARVEX_NOME(TEnumSituacaoItemFornecedorVencedor_False),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemFornecedorVencedor);

template <>
struct Nomes<TEnumTipoExportacaoCotacaoFornecedor> {
  using E = TEnumTipoExportacaoCotacaoFornecedor;
  // Two rows: JSON at 0, Excel at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoExportacaoCotacaoFornecedor_JSON),
      MARVEX_NOME(TEnumTipoExportacaoCotacaoFornecedor_Excel),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoExportacaoCotacaoFornecedor);

template <>
struct Nomes<TEnumSituacaoPedidoDeCompra> {
  using E = TEnumSituacaoPedidoDeCompra;
  // Five rows; Aprovado is last, at position 4, after Reprovado at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Aberto),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Cancelado),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Entregue),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Reprovado),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Aprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoDeCompra);

template <>
struct Nomes<TEnumSituacaoPedidoDeCompraItem> {
  using E = TEnumSituacaoPedidoDeCompraItem;
  // Three rows, the same first three names as the order table above, without its Reprovado and
  // Aprovado.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoDeCompraItem_Aberto),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompraItem_Cancelado),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompraItem_Entregue),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoDeCompraItem);

template <>
struct Nomes<TEnumSituacaoOrigemIVO> {
  using E = TEnumSituacaoOrigemIVO;
  // Three rows, PedidoReposicao at position 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoOrigemIVO_PedidoReposicao),
      MARVEX_NOME(TEnumSituacaoOrigemIVO_Orcamento),
      MARVEX_NOME(TEnumSituacaoOrigemIVO_Venda),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoOrigemIVO);

template <>
struct Nomes<TEnumTipoDocumentoImportacao> {
  using E = TEnumTipoDocumentoImportacao;
  // Three rows ending in tiDeclaracaoImportacaoNulo at 2; TEnumTipoDI below has two similarly
  // named rows with the tp prefix and no null row.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiDeclaracaoImportacao),
      MARVEX_NOME(tiDeclaracaoSimplificadaImportacao),
      MARVEX_NOME(tiDeclaracaoImportacaoNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumentoImportacao);

template <>
struct Nomes<TEnumTipoDI> {
  using E = TEnumTipoDI;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpDeclaracaoImportacao),
      MARVEX_NOME(tpDeclaracaoImportacaoSimplificada),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDI);

template <>
struct Nomes<TEnumSituacaoTransitoImportacao> {
  using E = TEnumSituacaoTransitoImportacao;
  // Three rows, tiTransitoImportacaoNulo last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiImportacaoEmTransito),
      MARVEX_NOME(tiImportacaoRecebida),
      MARVEX_NOME(tiTransitoImportacaoNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoTransitoImportacao);

template <>
struct Nomes<TEnumViaTransporteDI> {
  using E = TEnumViaTransporteDI;
  // Thirteen rows, tiSemTransporte at 0 and tiMaritima at 1, through tiHandcarry at 12.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiSemTransporte),
      MARVEX_NOME(tiMaritima),
      MARVEX_NOME(tiFluvial),
      MARVEX_NOME(tiLacustre),
      MARVEX_NOME(tiAerea),
      MARVEX_NOME(tiPostal),
      MARVEX_NOME(tiFerroviaria),
      MARVEX_NOME(tiRodoviaria),
      MARVEX_NOME(tiConduto),
      MARVEX_NOME(tiMeiosProprios),
      MARVEX_NOME(tiEntradaSaidaFicta),
      MARVEX_NOME(tiCourier),
      MARVEX_NOME(tiHandcarry),
  };
};
MARVEX_CONFERE_NOMES(TEnumViaTransporteDI);

template <>
struct Nomes<TEnumIntermediacaoDI> {
  using E = TEnumIntermediacaoDI;
  // Four rows, inNaoInformada at position 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(inNaoInformada),
      MARVEX_NOME(inContaPropria),
      MARVEX_NOME(inContaOrdem),
      MARVEX_NOME(inEncomenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumIntermediacaoDI);

template <>
struct Nomes<TEnumCadastroDI> {
  using E = TEnumCadastroDI;
  // Two rows: caIncompleto at 0, caCompleto at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(caIncompleto),
      MARVEX_NOME(caCompleto),
  };
};
MARVEX_CONFERE_NOMES(TEnumCadastroDI);

// clang-format on

}  // namespace marvex::enumeracao
