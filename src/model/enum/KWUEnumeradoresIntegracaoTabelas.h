/*
 * Defines, as compile-time constants, rows that tie each integration enumerator to a description
 * text, a code text and an integer, plus per-integration columns that give each
 * TEnumTabelaIntegracao enumerator a name text. Each Tipo lists its rows and may add regras naming
 * a falha or foraDaFaixa outcome for one of its columns; each Coluna repeats the enumerator order
 * of kTabelaIntegracao and carries its own regra. Every table is followed at once by a
 * MARVEX_CONFERE_TABELA or MARVEX_CONFERE_COLUNA line naming it, so each table must be defined
 * before that line. Being inline constexpr in a header, each table is one entity shared by every
 * translation unit that includes it.
 */
#pragma once
// The tables of the integration enumerations; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include <array>

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresIntegracao.h"
#include "model/enum/KWUEnumeradoresNomesIntegracaoTabelas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumTipoIntegracao, 12> kTipoIntegracao{
    .nome = "TEnumTipoIntegracao",
    .linhas = {{
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoVRK2, "", "", 0},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_PosControle, "", "", 1},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_ShyHub, "", "", 2},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoMercos, "", "", 3},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoV49, "", "", 4},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoConsistem, "", "", 5},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoMagazord, "", "", 6},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoGimplus, "", "", 7},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoFraga, "", "", 8},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_IntegracaoWebStore, "", "", 9},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_Kelvor, "", "", 98},
        {TEnumTipoIntegracao::TEnumTipoIntegracao_Outros, "", "", 99},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumTipoIntegracao::TEnumTipoIntegracao_Outros)}},
};
// kTipoIntegracao, named here, has 12 rows with empty description and code texts, so only the
// integer column tells them apart: 0 to 9, then 98 for Kelvor and 99 for Outros, with nothing in
// between. Its doInteiro falha is Padrao of Outros, the row that also holds 99, not the 0 row. A
// value such as 50 sits in the gap and matches no row. A new integration needs its own row with an
// unused integer and a raised count in the template argument.
MARVEX_CONFERE_TABELA(kTipoIntegracao);

// TEnumTabelaIntegracao has 31 rows, and every Coluna below repeats their order row for row.
// Inserting an enumerator therefore means inserting it at the same position here and in all six
// columns, and raising every 31. All rows hold integer 0 and an empty description. Only
// Departamento and Classe1 to Classe4 hold a code text ("Departamento", "Classe 1" and so on) and
// go without a fifth element. The other 26 rows carry kCodigoNaoLido.
inline constexpr Tipo<TEnumTabelaIntegracao, 31> kTabelaIntegracao{
    .nome = "TEnumTabelaIntegracao",
    .linhas = {{
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Usuario, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Produto, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ProdutoItem, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Variacoes, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CategoriaProduto, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TabelaDePreco, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_PrecoProduto, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_AjusteEstoque, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CondicaoDePagamento, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Cliente, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_RedeCliente, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SegmentoCliente, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Transportador, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TitulosVencidos, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Pedidos, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_StatusPedido, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_FaturamentoPedido, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ConfiguracaoICMSST, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Marcas, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Derivacao, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_DerivacaoItem, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Grade, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Estoque, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Departamento, "", "Departamento", 0},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe1, "", "Classe 1", 0},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe2, "", "Classe 2", 0},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe3, "", "Classe 3", 0},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe4, "", "Classe 4", 0},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Divisao, "", "", 0, kCodigoNaoLido},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SubDivisao, "", "", 0, kCodigoNaoLido},
    }},
    .regras =
        {.doCodigo =
             {.falha = LevantaTexto(
                  "Valor de Enumerador \"%s\" inválido para TEnumTabelaIntegracao_Categoria.")}},
};
// The doCodigo falha above is LevantaTexto, with one quoted %s slot in its message, not a Padrao,
// so this table names no fallback enumerator. Because all 31 integers are 0, the integer column
// cannot tell rows apart, and no doInteiro rule is given.
MARVEX_CONFERE_TABELA(kTabelaIntegracao);

// Gives each of the 31 enumerators its Mercalo name text, in kTabelaIntegracao's order; unlike a
// Tipo, a Coluna has no .nome. Most names take a kw_ prefix (kw_usu, kw_pro), Departamento through
// SubDivisao take td_, and a few are plain words such as categorias or derivacaoitem. ProdutoItem,
// Grade and Estoque share the text NaoDefinida with the NaoDefinida row itself. That makes four
// rows with the same text, so that text alone does not single out one enumerator.
inline constexpr Coluna<TEnumTabelaIntegracao, 31> kTabelaIntegracaoMercalo{
    .linhas = {{
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Usuario, "kw_usu"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Produto, "kw_pro"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Variacoes, "kw_gra"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CategoriaProduto, "categorias"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TabelaDePreco, "kw_tpr"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_PrecoProduto, "kw_pre"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_AjusteEstoque, "kw_sal"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CondicaoDePagamento, "kw_pla"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Cliente, "kw_cli"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_RedeCliente, "redes"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SegmentoCliente, "segmentos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Transportador, "transportadoras"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TitulosVencidos, "kw_rec"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Pedidos, "kw_orc"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_FaturamentoPedido, "kw_ven"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ConfiguracaoICMSST, "kw_iuf"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Marcas, "kw_mar"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Derivacao, "derivacao"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_DerivacaoItem, "derivacaoitem"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Grade, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Departamento, "td_dep"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe1, "td_cl1"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe2, "td_cl2"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe3, "td_cl3"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe4, "td_cl4"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Divisao, "td_div"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SubDivisao, "td_sub"},
    }},
    .regra = {.foraDaFaixa = Padrao(TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida)},
};
// The parent Tipo is passed first and the column second; both hold 31 rows in the same enumerator
// order. The foraDaFaixa Padrao just above names NaoDefinida, the first row, as it does in every
// column of this file.
MARVEX_CONFERE_COLUNA(kTabelaIntegracao, kTabelaIntegracaoMercalo);

// Mercos names are plain snake_case words such as tabelas_preco, condicoes_pagamento and
// configuracoes_icms_st. Sixteen enumerators get a name. The other 15 get NaoDefinida:
// NaoDefinida, ProdutoItem, Variacoes, Marcas, both derivation rows, Grade, Estoque, and
// Departamento through SubDivisao. Texts like redes, segmentos, transportadoras and pedidostatus
// match the Mercalo column, but each column stands alone, so changing one leaves the other as it
// is.
inline constexpr Coluna<TEnumTabelaIntegracao, 31> kTabelaIntegracaoMercos{
    .linhas = {{
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Usuario, "usuarios"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Produto, "produtos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Variacoes, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CategoriaProduto, "categorias"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TabelaDePreco, "tabelas_preco"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_AjusteEstoque, "ajustar_estoque"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CondicaoDePagamento, "condicoes_pagamento"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Cliente, "clientes"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_RedeCliente, "redes"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SegmentoCliente, "segmentos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Transportador, "transportadoras"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TitulosVencidos, "titulos_vencidos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Pedidos, "pedidos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_FaturamentoPedido, "faturamento"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ConfiguracaoICMSST, "configuracoes_icms_st"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Grade, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
    }},
    .regra = {.foraDaFaixa = Padrao(TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida)},
};
// Same pairing as for the Mercalo column. kTabelaIntegracao appears in every MARVEX_CONFERE_COLUNA
// line, since all six columns are built over its 31 enumerators.
MARVEX_CONFERE_COLUNA(kTabelaIntegracao, kTabelaIntegracaoMercos);

// Magazord fills 17 rows and leaves 14 at NaoDefinida. It is the only column here with names for
// Grade (grade) and Estoque (movimentar_estoque), and it gives the department, class and division
// rows plain lowercase names such as departamentos, classe1 and subdivisao. Its DerivacaoItem text
// is derivacaoItem with a capital I, while Mercalo writes derivacaoitem. Its Derivacao text is
// derivacoes, not derivacao. All texts are kept exactly as written.
inline constexpr Coluna<TEnumTabelaIntegracao, 31> kTabelaIntegracaoMagazord{
    .linhas = {{
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Produto, "produtos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Variacoes, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CategoriaProduto, "categorias"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TabelaDePreco, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_AjusteEstoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Pedidos, "pedidos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Marcas, "marcas"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Derivacao, "derivacoes"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_DerivacaoItem, "derivacaoItem"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Grade, "grade"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Estoque, "movimentar_estoque"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Departamento, "departamentos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe1, "classe1"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe2, "classe2"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe3, "classe3"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe4, "classe4"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Divisao, "divisao"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SubDivisao, "subdivisao"},
    }},
    .regra = {.foraDaFaixa = Padrao(TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida)},
};
// The Mercalo, Mercos, Magazord and WebStore columns all give StatusPedido the text pedidostatus;
// only Consistem and V49 leave it at NaoDefinida.
MARVEX_CONFERE_COLUNA(kTabelaIntegracao, kTabelaIntegracaoMagazord);

// WebStore names 8 rows: produtos, produtosItem, variacoes, tabelas_preco, produtos_tabela_preco,
// ajustar_estoque, pedidos and pedidostatus. The remaining 23 get NaoDefinida. It is the only
// column with a name for ProdutoItem, and it shares tabelas_preco and ajustar_estoque with Mercos.
inline constexpr Coluna<TEnumTabelaIntegracao, 31> kTabelaIntegracaoWebStore{
    .linhas = {{
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Produto, "produtos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ProdutoItem, "produtosItem"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Variacoes, "variacoes"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CategoriaProduto, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TabelaDePreco, "tabelas_preco"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_AjusteEstoque, "ajustar_estoque"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Pedidos, "pedidos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Grade, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
    }},
    .regra = {.foraDaFaixa = Padrao(TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida)},
};
// produtos_tabela_preco for PrecoProduto is common to the Mercos, Magazord, WebStore and V49
// columns, while Mercalo uses kw_pre and Consistem uses NaoDefinida.
MARVEX_CONFERE_COLUNA(kTabelaIntegracao, kTabelaIntegracaoWebStore);

// Consistem names a single row, Pedidos as pedidos, and the other 30 hold NaoDefinida. Every
// enumerator is still listed, which keeps the column at kTabelaIntegracao's 31 rows and order.
inline constexpr Coluna<TEnumTabelaIntegracao, 31> kTabelaIntegracaoConsistem{
    .linhas = {{
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Produto, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Variacoes, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CategoriaProduto, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TabelaDePreco, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_PrecoProduto, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_AjusteEstoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Pedidos, "pedidos"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_StatusPedido, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Grade, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
    }},
    .regra = {.foraDaFaixa = Padrao(TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida)},
};
// Pedidos reads pedidos in the Mercos, Magazord, WebStore and Consistem columns and kw_orc in
// Mercalo; V49 below leaves it at NaoDefinida.
MARVEX_CONFERE_COLUNA(kTabelaIntegracao, kTabelaIntegracaoConsistem);

// V49 names only PrecoProduto, as produtos_tabela_preco. The other 30 rows, the first included,
// hold NaoDefinida, which is also the enumerator its foraDaFaixa Padrao names.
inline constexpr Coluna<TEnumTabelaIntegracao, 31> kTabelaIntegracaoV49{
    .linhas = {{
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Produto, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Variacoes, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CategoriaProduto, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TabelaDePreco, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_AjusteEstoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Pedidos, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_StatusPedido, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Grade, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
        {TEnumTabelaIntegracao::TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
    }},
    .regra = {.foraDaFaixa = Padrao(TEnumTabelaIntegracao::TEnumTabelaIntegracao_NaoDefinida)},
};
// Last of the six columns; none of the Tipo tables after this has a column in this file.
MARVEX_CONFERE_COLUNA(kTabelaIntegracao, kTabelaIntegracaoV49);

// Thirteen rows with one-character codes: the letters T, R, P, F, E, N, C, O and V, then the
// digits 0, 1 and 2 for Rejeitado, ProntoParaRetirada and RetiradoPeloCliente. A code is not the
// description's initial: Faturado is V and Pagamento em análise is T. The Nulo row has an empty
// description and code, and every integer is 0.
inline constexpr Tipo<TEnumSituacaoEcommerce, 13> kSituacaoEcommerce{
    .nome = "TEnumSituacaoEcommerce",
    .linhas = {{
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_Nulo, "", "", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_PagamentoEmAnalise, "Pagamento em análise", "T", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_PendentePagamento, "Pendente de pagamento", "R", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_PagamentoAprovado, "Pagamento aprovado", "P", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_PagamentoEfetivado, "Pagamento efetivado", "F", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_ProdutoEnviado, "Produto enviado", "E", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_ProdutoEntregue, "Produto entregue", "N", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_PagamentoCancelado, "Pedido cancelado", "C", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_ProblemaNaEntrega, "Problema na entrega", "O", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_Faturado, "Faturado", "V", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_Rejeitado, "Rejeitado", "0", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_ProntoParaRetirada, "Pronto para retirada", "1", 0},
        {TEnumSituacaoEcommerce::TEnumSituacaoEcommerce_RetiradoPeloCliente, "Retirado pelo cliente", "2", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
// Instead of doCodigo or doInteiro, this table's regras set foraDaFaixa on both descricao and
// codigo to Levanta(Forma::NaoImplementada), a raise that names no enumerator. It is the only
// table in this file that uses Levanta with a Forma.
MARVEX_CONFERE_TABELA(kSituacaoEcommerce);

// Codes are the signed numbers -1 to 2 kept as text, and each description repeats its code before
// " = ". All integers are 0, so the code column is the one that separates rows.
inline constexpr Tipo<TEnumSituacaoPedidoMercos, 4> kSituacaoPedidoMercos{
    .nome = "TEnumSituacaoPedidoMercos",
    .linhas = {{
        {TEnumSituacaoPedidoMercos::TEnumSituacaoPedidoMercos_NaoDefinido, "-1 = Não Definido", "-1", 0},
        {TEnumSituacaoPedidoMercos::TEnumSituacaoPedidoMercos_Cancelado, "0 = Cancelado", "0", 0},
        {TEnumSituacaoPedidoMercos::TEnumSituacaoPedidoMercos_Orcamento, "1 = Orçamento", "1", 0},
        {TEnumSituacaoPedidoMercos::TEnumSituacaoPedidoMercos_Pedido, "2 = Pedido", "2", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumSituacaoPedidoMercos::TEnumSituacaoPedidoMercos_NaoDefinido)}},
};
// The doCodigo falha is Padrao of NaoDefinido, the row whose own code is "-1". A code no row
// holds, such as "3", is the falha case, and it names the same enumerator that "-1" maps to.
MARVEX_CONFERE_TABELA(kSituacaoPedidoMercos);

// Same shape as kSituacaoPedidoMercos: codes -1, 0, 1 and 2 as text, descriptions prefixed with
// the code and " = ", integers all 0, and NaoDefinido as the first row.
inline constexpr Tipo<TEnumStatusFaturamentoMercos, 4> kStatusFaturamentoMercos{
    .nome = "TEnumStatusFaturamentoMercos",
    .linhas = {{
        {TEnumStatusFaturamentoMercos::TEnumStatusFaturamentoMercos_NaoDefinido, "-1 = Não Definido", "-1", 0},
        {TEnumStatusFaturamentoMercos::TEnumStatusFaturamentoMercos_NaoFaturado, "0 = Não faturado", "0", 0},
        {TEnumStatusFaturamentoMercos::TEnumStatusFaturamentoMercos_ParcialmenteFaturado, "1 = Parcialmente faturado", "1", 0},
        {TEnumStatusFaturamentoMercos::TEnumStatusFaturamentoMercos_Faturado, "2 = Faturado", "2", 0},
    }},
    .regras =
        {.doCodigo = {.falha = Padrao(
                          TEnumStatusFaturamentoMercos::TEnumStatusFaturamentoMercos_NaoDefinido)}},
};
// As in kSituacaoPedidoMercos, the doCodigo falha names NaoDefinido, the "-1" row. The two tables
// are separate types and rows, so a status added to one needs no row in the other.
MARVEX_CONFERE_TABELA(kStatusFaturamentoMercos);

// Unlike the other Mercos tables, the codes are empty and the integer column carries the values
// -1, 1 and 2, with no row for 0. The descriptions still begin with the number, so "1 = Em aberto"
// sits on integer 1.
inline constexpr Tipo<TEnumStatusB2BMercos, 3> kStatusB2BMercos{
    .nome = "TEnumStatusB2BMercos",
    .linhas = {{
        {TEnumStatusB2BMercos::TEnumStatusB2BMercos_NaoDefinido, "-1 = Não Definido", "", -1},
        {TEnumStatusB2BMercos::TEnumStatusB2BMercos_EmAberto, "1 = Em aberto", "", 1},
        {TEnumStatusB2BMercos::TEnumStatusB2BMercos_Concluido, "2 = Concluído", "", 2},
    }},
    .regras = {.doInteiro = {.falha =
                                 Padrao(TEnumStatusB2BMercos::TEnumStatusB2BMercos_NaoDefinido)}},
};
// The falha is set on doInteiro here, the column where this table keeps its values. An integer no
// row holds, such as 0 or 3, is that case, and the Padrao names NaoDefinido, the -1 row.
MARVEX_CONFERE_TABELA(kStatusB2BMercos);

// Seven rows with codes -1 to 5 as text and all integers 0. NaoDefinido comes first, and its code
// -1 comes before TextoLivre's 0. The descriptions are display texts in mixed case, such as "1 =
// data" beside "0 = Texto livre".
inline constexpr Tipo<TEnumTipoCampoExtraMercos, 7> kTipoCampoExtraMercos{
    .nome = "TEnumTipoCampoExtraMercos",
    .linhas = {{
        {TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_NaoDefinido, "-1 = Não Definido", "-1", 0},
        {TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_TextoLivre, "0 = Texto livre", "0", 0},
        {TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_Data, "1 = data", "1", 0},
        {TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_Numerico, "2 = numérico", "2", 0},
        {TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_Hora, "3 = hora", "3", 0},
        {TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_Lista, "4 = Lista", "4", 0},
        {TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_SomenteLeitura, "5 = Somente leitura", "5", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumTipoCampoExtraMercos::TEnumTipoCampoExtraMercos_NaoDefinido)}},
};
// Like the other code-keyed Mercos tables, the doCodigo falha names NaoDefinido. A code such as
// "6", one past SomenteLeitura's "5", is what it covers.
MARVEX_CONFERE_TABELA(kTipoCampoExtraMercos);

// Two rows with empty descriptions, codes "0" and "1", and integers 0 and 1 equal to the codes, so
// either column separates Percentual from Valor.
inline constexpr Tipo<TEnumTipoDescontoConsistem, 2> kTipoDescontoConsistem{
    .nome = "TEnumTipoDescontoConsistem",
    .linhas = {{
        {TEnumTipoDescontoConsistem::TEnumTipoDescontoConsistem_Percentual, "", "0", 0},
        {TEnumTipoDescontoConsistem::TEnumTipoDescontoConsistem_Valor, "", "1", 1},
    }},
};
// No .regras is written here, so under designated initialisers regras takes its default member
// initializer in Tipo, or is value-initialised if it has none. The same holds for every Consistem
// and Magazord table and for kSearch_statusWebStore.
MARVEX_CONFERE_TABELA(kTipoDescontoConsistem);

// Row for row, this has the same codes and integers as kTipoDescontoConsistem, but it is a
// separate enum type, so each table has to be edited on its own.
inline constexpr Tipo<TEnumTipoDescontoItemConsistem, 2> kTipoDescontoItemConsistem{
    .nome = "TEnumTipoDescontoItemConsistem",
    .linhas = {{
        {TEnumTipoDescontoItemConsistem::TEnumTipoDescontoItemConsistem_Percentual, "", "0", 0},
        {TEnumTipoDescontoItemConsistem::TEnumTipoDescontoItemConsistem_Valor, "", "1", 1},
    }},
};
// Nothing here links this table to kTipoDescontoConsistem, so a change made to one is not carried
// to the other.
MARVEX_CONFERE_TABELA(kTipoDescontoItemConsistem);

// Here the descriptions are filled ("0 - Percentual", "1 - Valor") with a hyphen rather than the "
// = " of the Mercos tables. Both rows carry integer 0, unlike the two discount tables, where Valor
// holds 1.
inline constexpr Tipo<TEnumTipoAcrescimoItemConsistem, 2> kTipoAcrescimoItemConsistem{
    .nome = "TEnumTipoAcrescimoItemConsistem",
    .linhas = {{
        {TEnumTipoAcrescimoItemConsistem::TEnumTipoAcrescimoItemConsistem_Percentual, "0 - Percentual", "0", 0},
        {TEnumTipoAcrescimoItemConsistem::TEnumTipoAcrescimoItemConsistem_Valor, "1 - Valor", "1", 0},
    }},
};
// As its two integers are equal, a lookup by integer here cannot tell Percentual from Valor; only
// the codes "0" and "1" differ.
MARVEX_CONFERE_TABELA(kTipoAcrescimoItemConsistem);

// Codes start at "1" for Nenhuma rather than "0", run to "4" for Por_Selecao, and are repeated at
// the head of each description with " - ". All integers are 0.
inline constexpr Tipo<TEnumTipoSortimentoConsistem, 4> kTipoSortimentoConsistem{
    .nome = "TEnumTipoSortimentoConsistem",
    .linhas = {{
        {TEnumTipoSortimentoConsistem::TEnumTipoSortimentoConsistem_Nenhuma, "1 - Nenhuma", "1", 0},
        {TEnumTipoSortimentoConsistem::TEnumTipoSortimentoConsistem_Por_Cor, "2 - Por Cor", "2", 0},
        {TEnumTipoSortimentoConsistem::TEnumTipoSortimentoConsistem_Por_CoreTamanho, "3 - Por Cor e Tamanho", "3", 0},
        {TEnumTipoSortimentoConsistem::TEnumTipoSortimentoConsistem_Por_Selecao, "4 - Por Seleção", "4", 0},
    }},
};
// The enumerator names keep their underscores (Por_Cor, Por_CoreTamanho) exactly as the enum
// spells them, so renaming one in the enum means renaming it here too.
MARVEX_CONFERE_TABELA(kTipoSortimentoConsistem);

// Four rows where the code text and the integer agree, 1 to 4, with empty descriptions and no row
// for 0.
inline constexpr Tipo<TEnumTipoDerivacaoMagazord, 4> kTipoDerivacaoMagazord{
    .nome = "TEnumTipoDerivacaoMagazord",
    .linhas = {{
        {TEnumTipoDerivacaoMagazord::TEnumTipoDerivacaoMagazord_Cor, "", "1", 1},
        {TEnumTipoDerivacaoMagazord::TEnumTipoDerivacaoMagazord_Tamanho, "", "2", 2},
        {TEnumTipoDerivacaoMagazord::TEnumTipoDerivacaoMagazord_Unico, "", "3", 3},
        {TEnumTipoDerivacaoMagazord::TEnumTipoDerivacaoMagazord_CorFilha, "", "4", 4},
    }},
};
// For example, integer 2 and code "2" both sit on the Tamanho row, and 4 on CorFilha. A new row in
// keeping with these would hold the same number in both columns.
MARVEX_CONFERE_TABELA(kTipoDerivacaoMagazord);

// Six rows with sparse numbers 6, 7, 8, 20, 21 and 28, each held both as code text and as integer,
// so values between them, such as 9 or 22, match no row.
inline constexpr Tipo<TEnumSituacaoPedidoMagazord, 6> kSituacaoPedidoMagazord{
    .nome = "TEnumSituacaoPedidoMagazord",
    .linhas = {{
        {TEnumSituacaoPedidoMagazord::TEnumSituacaoPedidoMagazord_NotaFiscalEmitida, "", "6", 6},
        {TEnumSituacaoPedidoMagazord::TEnumSituacaoPedidoMagazord_Transporte, "", "7", 7},
        {TEnumSituacaoPedidoMagazord::TEnumSituacaoPedidoMagazord_Entregue, "", "8", 8},
        {TEnumSituacaoPedidoMagazord::TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1, "", "20", 20},
        {TEnumSituacaoPedidoMagazord::TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros, "", "21", 21},
        {TEnumSituacaoPedidoMagazord::TEnumSituacaoPedidoMagazord_NotaFiscalDenegada, "", "28", 28},
    }},
};
// No regras is set, so nothing in this table names an enumerator for an unmatched value such as 9.
// Descriptions are empty throughout.
MARVEX_CONFERE_TABELA(kSituacaoPedidoMagazord);

// Keyed by integer only: codes and descriptions are empty, and the integers run 1 to 4, Fisico
// through Virtual.
inline constexpr Tipo<TEnumTipoDoEstoqueMagazord, 4> kTipoDoEstoqueMagazord{
    .nome = "TEnumTipoDoEstoqueMagazord",
    .linhas = {{
        {TEnumTipoDoEstoqueMagazord::TEnumTipoDoEstoqueMagazord_Fisico, "", "", 1},
        {TEnumTipoDoEstoqueMagazord::TEnumTipoDoEstoqueMagazord_Previsto, "", "", 2},
        {TEnumTipoDoEstoqueMagazord::TEnumTipoDoEstoqueMagazord_Reservado, "", "", 3},
        {TEnumTipoDoEstoqueMagazord::TEnumTipoDoEstoqueMagazord_Virtual, "", "", 4},
    }},
};
// With every code empty, the code column cannot separate these four rows; only the integer does.
MARVEX_CONFERE_TABELA(kTipoDoEstoqueMagazord);

// Also keyed by integer only, starting at 0 for Ajuste, then 1 for Entrada and 2 for Saida.
inline constexpr Tipo<TEnumTipoDaOperacaoMagazord, 3> kTipoDaOperacaoMagazord{
    .nome = "TEnumTipoDaOperacaoMagazord",
    .linhas = {{
        {TEnumTipoDaOperacaoMagazord::TEnumTipoDaOperacaoMagazord_Ajuste, "", "", 0},
        {TEnumTipoDaOperacaoMagazord::TEnumTipoDaOperacaoMagazord_Entrada, "", "", 1},
        {TEnumTipoDaOperacaoMagazord::TEnumTipoDaOperacaoMagazord_Saida, "", "", 2},
    }},
};
// Unlike kTipoDoEstoqueMagazord, which starts at 1, this table uses 0 as a real value, so 0 here
// is Ajuste.
MARVEX_CONFERE_TABELA(kTipoDaOperacaoMagazord);

// Null is the only row with an empty code and integer -1, and it carries kInteiroNaoLido. The
// other six hold the same number, 1 to 6, as both code text and integer.
inline constexpr Tipo<TEnumSearch_statusWebStore, 7> kSearch_statusWebStore{
    .nome = "TEnumSearch_statusWebStore",
    .linhas = {{
        {TEnumSearch_statusWebStore::TEnumSearch_statusWebStore_Null, "", "", -1, kInteiroNaoLido},
        {TEnumSearch_statusWebStore::TEnumSearch_statusWebStore_AguardandoPagamento, "", "1", 1},
        {TEnumSearch_statusWebStore::TEnumSearch_statusWebStore_PagamentoConfirmado, "", "2", 2},
        {TEnumSearch_statusWebStore::TEnumSearch_statusWebStore_PedidoEmSeparacao, "", "3", 3},
        {TEnumSearch_statusWebStore::TEnumSearch_statusWebStore_ConcluidoEnviado, "", "4", 4},
        {TEnumSearch_statusWebStore::TEnumSearch_statusWebStore_Cancelado, "", "5", 5},
        {TEnumSearch_statusWebStore::TEnumSearch_statusWebStore_Entregue, "", "6", 6},
    }},
};
// This is the only row in the file marked kInteiroNaoLido; the other marked rows use
// kCodigoNaoLido. No regras is given for this table.
MARVEX_CONFERE_TABELA(kSearch_statusWebStore);

// Codes are "1" to "4" and then "99" for ErroImportacao, with all integers 0, so only the code
// separates the rows.
inline constexpr Tipo<TEnumStatusVericacaoCargaWebStore, 5> kStatusVericacaoCargaWebStore{
    .nome = "TEnumStatusVericacaoCargaWebStore",
    .linhas = {{
        {TEnumStatusVericacaoCargaWebStore::TEnumStatusVericacaoCargaWebStore_AguardandoImportacao, "", "1", 0},
        {TEnumStatusVericacaoCargaWebStore::TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento, "", "2", 0},
        {TEnumStatusVericacaoCargaWebStore::TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida, "", "3", 0},
        {TEnumStatusVericacaoCargaWebStore::TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada, "", "4", 0},
        {TEnumStatusVericacaoCargaWebStore::TEnumStatusVericacaoCargaWebStore_ErroImportacao, "", "99", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumStatusVericacaoCargaWebStore::
                                    TEnumStatusVericacaoCargaWebStore_AguardandoImportacao)}},
};
// The doCodigo falha names AguardandoImportacao, the "1" row. A code such as "5", in the gap
// before "99", is covered by a rule naming the same enumerator as "1".
MARVEX_CONFERE_TABELA(kStatusVericacaoCargaWebStore);

// Nine rows keyed by one-character codes. Most are the description's initial (N, B, R, V, Q, D,
// L), while Digito10 uses "0" and Digito7 uses "7". All integers are 0.
inline constexpr Tipo<TEnumGabaritoConteudo, 9> kGabaritoConteudo{
    .nome = "TEnumGabaritoConteudo",
    .linhas = {{
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_NaoInformado, "N - Não Informado", "N", 0, kCodigoNaoLido},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_ReferenciaBasica, "B - Referência Básica", "B", 0},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_Referencia, "R - Referência", "R", 0},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_Valor, "V - Valor", "V", 0},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_Quantidade, "Q - Quantidade", "Q", 0},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_Digito11, "D - Dígito 11", "D", 0},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_Digito10, "0 - Dígito 10", "0", 0},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_Digito7, "7 - Dígito 7", "7", 0},
        {TEnumGabaritoConteudo::TEnumGabaritoConteudo_Lote, "L - Lote", "L", 0},
    }},
    .regras = {.doCodigo = {.falha =
                                Padrao(TEnumGabaritoConteudo::TEnumGabaritoConteudo_NaoInformado)}},
};
// NaoInformado holds code "N" yet carries kCodigoNaoLido, and it is also the enumerator the
// doCodigo falha names.
MARVEX_CONFERE_TABELA(kGabaritoConteudo);

// clang-format on

}  // namespace marvex::enumeracao
