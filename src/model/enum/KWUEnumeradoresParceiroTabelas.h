/*
 * Declares read-only tables that pair each value of the partner, product, purchasing and import
 * enumerations with a description text, a short code text and an integer, plus optional per-table
 * regras. The regras either name a fallback enumerator through Padrao, name
 * Levanta(Forma::NaoImplementada) instead, or add extra code texts. A table keyed by integer
 * leaves every code empty. A table keyed by code keeps every integer at 0. The tables are inline
 * constexpr constants, so they hold no mutable state and need no call order.
 */
#pragma once
// The tables of the partner, product, purchasing and import enumerations; the format is
// described in KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a
// throwaway script and reviewed; kept by hand since: a change is made here and in the expected
// data of the enumeration tests (tests/model/), which are written from the vocabulary, never
// read from these tables.

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesParceiroTabelas.h"
#include "model/enum/KWUEnumeradoresParceiro.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumTipoParceiro, 6> kTipoParceiro{
    .nome = "TEnumTipoParceiro",
    .linhas = {{
        {TEnumTipoParceiro::TEnumTipoParceiro_Fisica, "0 - Física", "", 0},
        {TEnumTipoParceiro::TEnumTipoParceiro_Juridica, "1 - Jurídica", "", 1},
        {TEnumTipoParceiro::TEnumTipoParceiro_Entidade, "2 - Entidade", "", 2},
        {TEnumTipoParceiro::TEnumTipoParceiro_Especial, "3 - Especial", "", 3},
        {TEnumTipoParceiro::TEnumTipoParceiro_ME, "4 - M.E.", "", 4},
        {TEnumTipoParceiro::TEnumTipoParceiro_Filial, "5 - Filial", "", 5},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumTipoParceiro::TEnumTipoParceiro_Fisica)}},
};
// MARVEX_CONFERE_TABELA follows each table in this file and is given that table's own name. The
// count in each Tipo<..., N> equals the number of rows listed: 6 for kTipoParceiro, and 7 once a
// seventh partner type row is added.
MARVEX_CONFERE_TABELA(kTipoParceiro);

// This table is keyed by code: each letter code repeats the first character of its description,
// and the integer column stays 0. dtpNulo has an empty description and an empty code, and the
// doCodigo failure rule names that same empty row. The template count of 5 includes it.
inline constexpr Tipo<TEnumDetTipoParceiro, 5> kDetTipoParceiro{
    .nome = "TEnumDetTipoParceiro",
    .linhas = {{
        {TEnumDetTipoParceiro::dtpGovernoEst, "E - Governo Estadual", "E", 0},
        {TEnumDetTipoParceiro::dtpGovernoFed, "F - Governo Federal", "F", 0},
        {TEnumDetTipoParceiro::dtpGovernoMun, "M - Governo Municipal", "M", 0},
        {TEnumDetTipoParceiro::dtpOutros, "O - Outros", "O", 0},
        {TEnumDetTipoParceiro::dtpNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumDetTipoParceiro::dtpNulo)}},
};
MARVEX_CONFERE_TABELA(kDetTipoParceiro);

// The integer column equals the number that begins each description (0, 1, 2). The doInteiro
// failure rule names sxNaoConhecido, the row whose integer is 0.
inline constexpr Tipo<TEnumSexo, 3> kSexo{
    .nome = "TEnumSexo",
    .linhas = {{
        {TEnumSexo::sxNaoConhecido, "0 - Não conhecido", "", 0},
        {TEnumSexo::sxMasculino, "1 - Masculino", "", 1},
        {TEnumSexo::sxFeminino, "2 - Feminino", "", 2},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumSexo::sxNaoConhecido)}},
};
MARVEX_CONFERE_TABELA(kSexo);

// The rows are numbered 0 to 6, both in the description prefix and in the integer column. A new
// state would take 7 in both places and raise the count to 8. The doInteiro failure rule names
// ecIndefinido, whose integer is 0.
inline constexpr Tipo<TEnumEstadoCivil, 7> kEstadoCivil{
    .nome = "TEnumEstadoCivil",
    .linhas = {{
        {TEnumEstadoCivil::ecIndefinido, "0 - Indefinido", "", 0},
        {TEnumEstadoCivil::ecSolteiro, "1 - Solteiro", "", 1},
        {TEnumEstadoCivil::ecCasado, "2 - Casado", "", 2},
        {TEnumEstadoCivil::ecViuvo, "3 - Viúvo", "", 3},
        {TEnumEstadoCivil::ecDivorciado, "4 - Divorciado", "", 4},
        {TEnumEstadoCivil::ecUniaoEstavel, "5 - União estável", "", 5},
        {TEnumEstadoCivil::ecSeparado, "6 - Separado", "", 6},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumEstadoCivil::ecIndefinido)}},
};
MARVEX_CONFERE_TABELA(kEstadoCivil);

// Numbering here starts at 1, so no row holds 0, unlike the other integer-keyed tables with
// regras. The doInteiro failure rule names TEnumParceiroDenegado_Nao, whose integer is 1.
inline constexpr Tipo<TEnumParceiroDenegado, 3> kParceiroDenegado{
    .nome = "TEnumParceiroDenegado",
    .linhas = {{
        {TEnumParceiroDenegado::TEnumParceiroDenegado_Nao, "1 - Não", "", 1},
        {TEnumParceiroDenegado::TEnumParceiroDenegado_Sim, "2 - Sim", "", 2},
        {TEnumParceiroDenegado::TEnumParceiroDenegado_PermiteVendas, "3 - Sim. Permitir Vendas", "", 3},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumParceiroDenegado::TEnumParceiroDenegado_Nao)}},
};
MARVEX_CONFERE_TABELA(kParceiroDenegado);

// This is the only table in this file with a descricao rule. Its descricao and codigo foraDaFaixa
// rules and its doCodigo failure rule all name rpCliente, the row with code "0". The codes mix
// digits and letters ("0", "1", then "A" through "X"). Every description begins with its code
// followed by " - ".
inline constexpr Tipo<TEnumRelacaoParceiro, 12> kRelacaoParceiro{
    .nome = "TEnumRelacaoParceiro",
    .linhas = {{
        {TEnumRelacaoParceiro::rpCliente, "0 - Todo parceiro é um Cliente", "0", 0},
        {TEnumRelacaoParceiro::rpFilial, "1 - Filial", "1", 0},
        {TEnumRelacaoParceiro::rpClienteTransportadora, "A - Cliente Transportadora", "A", 0},
        {TEnumRelacaoParceiro::rpCartoes, "C - Cartões", "C", 0},
        {TEnumRelacaoParceiro::rpFornecedor, "F - Fornecedor", "F", 0},
        {TEnumRelacaoParceiro::rpIndicadorVenda, "I - Indicador Venda", "I", 0},
        {TEnumRelacaoParceiro::rpMarca, "M - Marca", "M", 0},
        {TEnumRelacaoParceiro::rpTecInterno, "N - Técnico Interno", "N", 0},
        {TEnumRelacaoParceiro::rpMotorista, "O - Motorista", "O", 0},
        {TEnumRelacaoParceiro::rpRepresentante, "R - Representante", "R", 0},
        {TEnumRelacaoParceiro::rpTransportador, "T - Transportador", "T", 0},
        {TEnumRelacaoParceiro::rpTecExterno, "X - Técnico Externo", "X", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Padrao(TEnumRelacaoParceiro::rpCliente)},
               .codigo = {.foraDaFaixa = Padrao(TEnumRelacaoParceiro::rpCliente)},
               .doCodigo = {.falha = Padrao(TEnumRelacaoParceiro::rpCliente)}},
};
MARVEX_CONFERE_TABELA(kRelacaoParceiro);

// The digits "0" to "2" sit in the code column as text, and the integer column stays 0. The
// doCodigo failure rule names tfMaterial, whose code is "0".
inline constexpr Tipo<TEnumTipoProduto, 3> kTipoProduto{
    .nome = "TEnumTipoProduto",
    .linhas = {{
        {TEnumTipoProduto::tfMaterial, "0 - Material", "0", 0},
        {TEnumTipoProduto::tfServico, "1 - Serviço", "1", 0},
        {TEnumTipoProduto::tfTerceirizado, "2 - Terceirizado", "2", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoProduto::tfMaterial)}},
};
MARVEX_CONFERE_TABELA(kTipoProduto);

// This table has the same two kinds as kTipoProduto but with the letter codes M and S, plus an
// empty row tp001Nulo that the doCodigo failure rule names. kTipoProduto has no empty row and
// names tfMaterial instead.
inline constexpr Tipo<TEnumTipoProduto001, 3> kTipoProduto001{
    .nome = "TEnumTipoProduto001",
    .linhas = {{
        {TEnumTipoProduto001::tp001Material, "M - Material", "M", 0},
        {TEnumTipoProduto001::tp001Servico, "S - Serviço", "S", 0},
        {TEnumTipoProduto001::tp001Nulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoProduto001::tp001Nulo)}},
};
MARVEX_CONFERE_TABELA(kTipoProduto001);

// The codes are two-digit texts from "00" to "10", then "99", with nothing in between. The
// descriptions separate code and text with an en dash, not the hyphen used in the other tables, so
// any expected description must use the same character. No regras are given, so no fallback value
// is named.
inline constexpr Tipo<TEnumTipoItem, 12> kTipoItem{
    .nome = "TEnumTipoItem",
    .linhas = {{
        {TEnumTipoItem::tiMercadoriaRevenda, "00 – Mercadoria para Revenda", "00", 0},
        {TEnumTipoItem::tiMateriaPrima, "01 – Matéria-Prima", "01", 0},
        {TEnumTipoItem::tiEmbalagem, "02 – Embalagem", "02", 0},
        {TEnumTipoItem::tiProdutoProcesso, "03 – Produto em Processo", "03", 0},
        {TEnumTipoItem::tiProdutoAcabado, "04 – Produto Acabado", "04", 0},
        {TEnumTipoItem::tiSubproduto, "05 – Subproduto", "05", 0},
        {TEnumTipoItem::tiProdutoIntermediario, "06 – Produto Intermediário", "06", 0},
        {TEnumTipoItem::tiMaterialConsumo, "07 – Material de Uso e Consumo", "07", 0},
        {TEnumTipoItem::tiAtivoImobilizado, "08 – Ativo Imobilizado", "08", 0},
        {TEnumTipoItem::tiServicos, "09 – Serviços", "09", 0},
        {TEnumTipoItem::tiOutrosInsumos, "10 – Outros Insumos", "10", 0},
        {TEnumTipoItem::tiOutras, "99 – Outras", "99", 0},
    }},
};
MARVEX_CONFERE_TABELA(kTipoItem);

// The codes run from "1" to "3", with no row for "0". The doCodigo failure rule names skHeader,
// whose code is "1".
inline constexpr Tipo<TEnumSitKit, 3> kSitKit{
    .nome = "TEnumSitKit",
    .linhas = {{
        {TEnumSitKit::skHeader, "1 - Header", "1", 0},
        {TEnumSitKit::skNormal, "2 - Normal", "2", 0},
        {TEnumSitKit::skItemKit, "3 - Item kit", "3", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSitKit::skHeader)}},
};
MARVEX_CONFERE_TABELA(kSitKit);

// viNao is the only row here with the fifth field kCodigoNaoLido, and it is also the value the
// doCodigo failure rule names. kCadastroDI below pairs the two the same way with caIncompleto.
inline constexpr Tipo<TEnumVinculoItem, 3> kVinculoItem{
    .nome = "TEnumVinculoItem",
    .linhas = {{
        {TEnumVinculoItem::viAberto, "A - Aberto", "A", 0},
        {TEnumVinculoItem::viCompleto, "C - Completo", "C", 0},
        {TEnumVinculoItem::viNao, "N - Não é vínculo", "N", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumVinculoItem::viNao)}},
};
MARVEX_CONFERE_TABELA(kVinculoItem);

// This table has two letter codes plus the empty row pnNulo, which the doCodigo failure rule
// names, as in the other tables that end in an empty row.
inline constexpr Tipo<TEnumPenAtu, 3> kPenAtu{
    .nome = "TEnumPenAtu",
    .linhas = {{
        {TEnumPenAtu::pnAProcessar, "T - A processar", "T", 0},
        {TEnumPenAtu::pnProcessando, "P - Processando", "P", 0},
        {TEnumPenAtu::pnNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumPenAtu::pnNulo)}},
};
MARVEX_CONFERE_TABELA(kPenAtu);

// The twelve rows are eleven codes (the digit "2", then letters in alphabetical order) and the
// empty fpNulo last, which the doCodigo failure rule names. Adding a code raises 12 to 13.
inline constexpr Tipo<TEnumFormadorPreco, 12> kFormadorPreco{
    .nome = "TEnumFormadorPreco",
    .linhas = {{
        {TEnumFormadorPreco::fpPromocaoPorPlano, "2 - Promoção por Plano", "2", 0},
        {TEnumFormadorPreco::fpDAV, "A - DAV", "A", 0},
        {TEnumFormadorPreco::fpCambio, "C - Câmbio", "C", 0},
        {TEnumFormadorPreco::fpDesconto, "D - Desconto", "D", 0},
        {TEnumFormadorPreco::fpPromocaoFechamento, "F - Promoção de Fechamento", "F", 0},
        {TEnumFormadorPreco::fpInformado, "I - Informado", "I", 0},
        {TEnumFormadorPreco::fpKit, "K - Kit", "K", 0},
        {TEnumFormadorPreco::fpNF, "N - NF", "N", 0},
        {TEnumFormadorPreco::fpPromocao, "P - Promoção", "P", 0},
        {TEnumFormadorPreco::fpFormulaSQL, "S - Fórmula SQL", "S", 0},
        {TEnumFormadorPreco::fpTabela, "T - Tabela", "T", 0},
        {TEnumFormadorPreco::fpNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumFormadorPreco::fpNulo)}},
};
MARVEX_CONFERE_TABELA(kFormadorPreco);

// The six letter codes are not in alphabetical order (V, R, C, M, G, S). The doCodigo failure rule
// names TEnumTipoValorProduto_Venda, code V, the first row. No row has an empty code.
inline constexpr Tipo<TEnumTipoValorProduto, 6> kTipoValorProduto{
    .nome = "TEnumTipoValorProduto",
    .linhas = {{
        {TEnumTipoValorProduto::TEnumTipoValorProduto_Venda, "V - Preço de venda", "V", 0},
        {TEnumTipoValorProduto::TEnumTipoValorProduto_CustoDeReposicao, "R - Custo de reposição", "R", 0},
        {TEnumTipoValorProduto::TEnumTipoValorProduto_PrecoDeCompra, "C - Preço de compra", "C", 0},
        {TEnumTipoValorProduto::TEnumTipoValorProduto_CustoMedioFiscal, "M - Custo Médio Fiscal", "M", 0},
        {TEnumTipoValorProduto::TEnumTipoValorProduto_CustoMedioGerencial, "G - Custo Médio Gerencial", "G", 0},
        {TEnumTipoValorProduto::TEnumTipoValorProduto_PrecoSimulado, "S - Preço Simulado", "S", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoValorProduto::TEnumTipoValorProduto_Venda)}},
};
MARVEX_CONFERE_TABELA(kTipoValorProduto);

// This table has two letter codes and no regras, so no fallback is named for text other than C or
// G.
inline constexpr Tipo<TEnumVariacaoCustoTipo, 2> kVariacaoCustoTipo{
    .nome = "TEnumVariacaoCustoTipo",
    .linhas = {{
        {TEnumVariacaoCustoTipo::TEnumVariacaoCustoTipo_UltimaCompra, "C - Última Compra", "C", 0},
        {TEnumVariacaoCustoTipo::TEnumVariacaoCustoTipo_Grade, "G - Grade", "G", 0},
    }},
};
MARVEX_CONFERE_TABELA(kVariacaoCustoTipo);

// Every description and code is empty, and only the integer column (0, 1, 2) tells the rows apart.
// No regras are given.
inline constexpr Tipo<TEnumRegraAbcXyz, 3> kRegraAbcXyz{
    .nome = "TEnumRegraAbcXyz",
    .linhas = {{
        {TEnumRegraAbcXyz::TEnumRegraAbcXyz_NaoUsa, "", "", 0},
        {TEnumRegraAbcXyz::TEnumRegraAbcXyz_CustoxQuantidade, "", "", 1},
        {TEnumRegraAbcXyz::TEnumRegraAbcXyz_NumeroVendas, "", "", 2},
    }},
};
MARVEX_CONFERE_TABELA(kRegraAbcXyz);

// The descriptions are all empty, and the single-letter codes are not always the enumerator's
// initial (CPU is U, Modem is D, Mouse is O, Teclado is E). A code therefore has to be taken from
// this table, not inferred from the name. TEnumTipoMPBem_Vazio holds the empty code and is what
// the doCodigo failure rule names.
inline constexpr Tipo<TEnumTipoMPBem, 12> kTipoMPBem{
    .nome = "TEnumTipoMPBem",
    .linhas = {{
        {TEnumTipoMPBem::TEnumTipoMPBem_Vazio, "", "", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Conj_CPU_Monitor_Mouse, "", "C", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_CPU, "", "U", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Modem, "", "D", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Monitor, "", "M", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Mouse, "", "O", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Notebooks, "", "N", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Roteadores, "", "R", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Smartphones, "", "S", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Tablet, "", "T", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_Teclado, "", "E", 0},
        {TEnumTipoMPBem::TEnumTipoMPBem_AllinOne, "", "A", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoMPBem::TEnumTipoMPBem_Vazio)}},
};
MARVEX_CONFERE_TABELA(kTipoMPBem);

// This table is keyed by integer from 1 to 9, with no row for 0. Unlike kParceiroDenegado, it has
// no regras, so no fallback value is named.
inline constexpr Tipo<TEnumOrigemTipo, 9> kOrigemTipo{
    .nome = "TEnumOrigemTipo",
    .linhas = {{
        {TEnumOrigemTipo::TEnumOrigemTipoOS, "1 - OS", "", 1},
        {TEnumOrigemTipo::TEnumOrigemTipoDAV, "2 - DAV", "", 2},
        {TEnumOrigemTipo::TEnumOrigemTipoPreVenda, "3 - Pré-Venda", "", 3},
        {TEnumOrigemTipo::TEnumOrigemTipoReforco, "4 - Reforço", "", 4},
        {TEnumOrigemTipo::TEnumOrigemTipoValeCompra, "5 - Vale Compra", "", 5},
        {TEnumOrigemTipo::TEnumOrigemTipoOSLocal, "6 - O.S. Local (Kelvor PoS)", "", 6},
        {TEnumOrigemTipo::TEnumOrigemTipoDAVLocal, "7 - DAV Local (Kelvor PoS)", "", 7},
        {TEnumOrigemTipo::TEnumOrigemTipoCPF_CNPJ, "8 - CPF ou CNPJ", "", 8},
        {TEnumOrigemTipo::TEnumOrigemTipoVenda, "9 - Venda", "", 9},
    }},
};
MARVEX_CONFERE_TABELA(kOrigemTipo);

// This table opens a run of six tables, through kTipoExportacaoCotacaoFornecedor, that share one
// shape. They have empty descriptions and single-letter codes. Both the codigo foraDaFaixa rule
// and the doCodigo failure rule name Levanta(Forma::NaoImplementada) rather than a Padrao value,
// so no row is named as a fallback.
inline constexpr Tipo<TEnumSituacaoCotacao, 4> kSituacaoCotacao{
    .nome = "TEnumSituacaoCotacao",
    .linhas = {{
        {TEnumSituacaoCotacao::TEnumSituacaoCotacao_Aberta, "", "A", 0},
        {TEnumSituacaoCotacao::TEnumSituacaoCotacao_Cancelada, "", "C", 0},
        {TEnumSituacaoCotacao::TEnumSituacaoCotacao_EnviadaFornecedor, "", "E", 0},
        {TEnumSituacaoCotacao::TEnumSituacaoCotacao_Finalizada, "", "F", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.falha = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kSituacaoCotacao);

// The codes are those of kSituacaoCotacao without E: A, C and F.
inline constexpr Tipo<TEnumSituacaoItemCotacao, 3> kSituacaoItemCotacao{
    .nome = "TEnumSituacaoItemCotacao",
    .linhas = {{
        {TEnumSituacaoItemCotacao::TEnumSituacaoItemCotacao_Aberta, "", "A", 0},
        {TEnumSituacaoItemCotacao::TEnumSituacaoItemCotacao_Cancelada, "", "C", 0},
        {TEnumSituacaoItemCotacao::TEnumSituacaoItemCotacao_Finalizada, "", "F", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.falha = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kSituacaoItemCotacao);

// This table shares A and C with the two tables above but uses E for Enviada and R for Recebida. F
// has no row here.
inline constexpr Tipo<TEnumSituacaoCotacaoFornecedor, 4> kSituacaoCotacaoFornecedor{
    .nome = "TEnumSituacaoCotacaoFornecedor",
    .linhas = {{
        {TEnumSituacaoCotacaoFornecedor::TEnumSituacaoCotacaoFornecedor_Aberta, "", "A", 0},
        {TEnumSituacaoCotacaoFornecedor::TEnumSituacaoCotacaoFornecedor_Cancelada, "", "C", 0},
        {TEnumSituacaoCotacaoFornecedor::TEnumSituacaoCotacaoFornecedor_Enviada, "", "E", 0},
        {TEnumSituacaoCotacaoFornecedor::TEnumSituacaoCotacaoFornecedor_Recebida, "", "R", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.falha = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kSituacaoCotacaoFornecedor);

// The codes are A, C and R, which is the kSituacaoCotacaoFornecedor set without E.
inline constexpr Tipo<TEnumSituacaoItemFornecedor, 3> kSituacaoItemFornecedor{
    .nome = "TEnumSituacaoItemFornecedor",
    .linhas = {{
        {TEnumSituacaoItemFornecedor::TEnumSituacaoItemFornecedor_Aberta, "", "A", 0},
        {TEnumSituacaoItemFornecedor::TEnumSituacaoItemFornecedor_Cancelada, "", "C", 0},
        {TEnumSituacaoItemFornecedor::TEnumSituacaoItemFornecedor_Recebida, "", "R", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.falha = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kSituacaoItemFornecedor);

// The codes are T for the True enumerator and F for the False one, with T listed first.
inline constexpr Tipo<TEnumSituacaoItemFornecedorVencedor, 2> kSituacaoItemFornecedorVencedor{
    .nome = "TEnumSituacaoItemFornecedorVencedor",
    .linhas = {{
        {TEnumSituacaoItemFornecedorVencedor::TEnumSituacaoItemFornecedorVencedor_True, "", "T", 0},
        {TEnumSituacaoItemFornecedorVencedor::TEnumSituacaoItemFornecedorVencedor_False, "", "F", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.falha = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kSituacaoItemFornecedorVencedor);

// This is the last of the six tables whose failure rules name Levanta(Forma::NaoImplementada). Its
// codes are J and E.
inline constexpr Tipo<TEnumTipoExportacaoCotacaoFornecedor, 2> kTipoExportacaoCotacaoFornecedor{
    .nome = "TEnumTipoExportacaoCotacaoFornecedor",
    .linhas = {{
        {TEnumTipoExportacaoCotacaoFornecedor::TEnumTipoExportacaoCotacaoFornecedor_JSON, "", "J", 0},
        {TEnumTipoExportacaoCotacaoFornecedor::TEnumTipoExportacaoCotacaoFornecedor_Excel, "", "E", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .doCodigo = {.falha = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kTipoExportacaoCotacaoFornecedor);

// Letter codes A, C and E are mixed with the digit codes "0" and "2", and there is no row for "1".
// No regras are given.
inline constexpr Tipo<TEnumSituacaoPedidoDeCompra, 5> kSituacaoPedidoDeCompra{
    .nome = "TEnumSituacaoPedidoDeCompra",
    .linhas = {{
        {TEnumSituacaoPedidoDeCompra::TEnumSituacaoPedidoDeCompra_Aberto, "A - Aberto", "A", 0},
        {TEnumSituacaoPedidoDeCompra::TEnumSituacaoPedidoDeCompra_Cancelado, "C - Cancelado", "C", 0},
        {TEnumSituacaoPedidoDeCompra::TEnumSituacaoPedidoDeCompra_Entregue, "E - Entregue", "E", 0},
        {TEnumSituacaoPedidoDeCompra::TEnumSituacaoPedidoDeCompra_Reprovado, "0 - Reprovado", "0", 0},
        {TEnumSituacaoPedidoDeCompra::TEnumSituacaoPedidoDeCompra_Aprovado, "2 - Aprovado", "2", 0},
    }},
};
MARVEX_CONFERE_TABELA(kSituacaoPedidoDeCompra);

// This table holds the three letter rows of kSituacaoPedidoDeCompra, without the digit rows "0"
// and "2". It likewise has no regras.
inline constexpr Tipo<TEnumSituacaoPedidoDeCompraItem, 3> kSituacaoPedidoDeCompraItem{
    .nome = "TEnumSituacaoPedidoDeCompraItem",
    .linhas = {{
        {TEnumSituacaoPedidoDeCompraItem::TEnumSituacaoPedidoDeCompraItem_Aberto, "A - Aberto", "A", 0},
        {TEnumSituacaoPedidoDeCompraItem::TEnumSituacaoPedidoDeCompraItem_Cancelado, "C - Cancelado", "C", 0},
        {TEnumSituacaoPedidoDeCompraItem::TEnumSituacaoPedidoDeCompraItem_Entregue, "E - Entregue", "E", 0},
    }},
};
MARVEX_CONFERE_TABELA(kSituacaoPedidoDeCompraItem);

// The doCodigo failure rule names TEnumSituacaoOrigemIVO_PedidoReposicao, code P, which is the
// first row. No row has an empty code.
inline constexpr Tipo<TEnumSituacaoOrigemIVO, 3> kSituacaoOrigemIVO{
    .nome = "TEnumSituacaoOrigemIVO",
    .linhas = {{
        {TEnumSituacaoOrigemIVO::TEnumSituacaoOrigemIVO_PedidoReposicao, "P - Pedido de Reposição", "P", 0},
        {TEnumSituacaoOrigemIVO::TEnumSituacaoOrigemIVO_Orcamento, "O - Orçamento", "O", 0},
        {TEnumSituacaoOrigemIVO::TEnumSituacaoOrigemIVO_Venda, "V - Venda", "V", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumSituacaoOrigemIVO::TEnumSituacaoOrigemIVO_PedidoReposicao)}},
};
MARVEX_CONFERE_TABELA(kSituacaoOrigemIVO);

// The digit codes "0" and "1" sit in the code column, with the integer at 0. The empty row
// tiDeclaracaoImportacaoNulo is what the doCodigo failure rule names.
inline constexpr Tipo<TEnumTipoDocumentoImportacao, 3> kTipoDocumentoImportacao{
    .nome = "TEnumTipoDocumentoImportacao",
    .linhas = {{
        {TEnumTipoDocumentoImportacao::tiDeclaracaoImportacao, "0 - Declaração de Importação", "0", 0},
        {TEnumTipoDocumentoImportacao::tiDeclaracaoSimplificadaImportacao, "1 - Declaração Simplificada de Importação", "1", 0},
        {TEnumTipoDocumentoImportacao::tiDeclaracaoImportacaoNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha =
                                Padrao(TEnumTipoDocumentoImportacao::tiDeclaracaoImportacaoNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoDocumentoImportacao);

// These are extra code texts for kTipoDI. Each two-digit text names the same value as the row
// whose one-digit code is its last digit. So "00" and "0" both name tpDeclaracaoImportacao, and
// "01" and "1" both name tpDeclaracaoImportacaoSimplificada.
inline constexpr TextoExtra<TEnumTipoDI> kTipoDIDoisDigitos[] = {
    {"00", TEnumTipoDI::tpDeclaracaoImportacao},
    {"01", TEnumTipoDI::tpDeclaracaoImportacaoSimplificada},
};
// This is the only table here whose regras carry an extras list, set on the doCodigo rule. No
// failure value is named, and the descriptions are empty.
inline constexpr Tipo<TEnumTipoDI, 2> kTipoDI{
    .nome = "TEnumTipoDI",
    .linhas = {{
        {TEnumTipoDI::tpDeclaracaoImportacao, "", "0", 0},
        {TEnumTipoDI::tpDeclaracaoImportacaoSimplificada, "", "1", 0},
    }},
    .regras = {.doCodigo = {.extras = kTipoDIDoisDigitos}},
};
MARVEX_CONFERE_TABELA(kTipoDI);

// The codes are "1" and "2", with no "0", plus the empty row tiTransitoImportacaoNulo, which the
// doCodigo failure rule names.
inline constexpr Tipo<TEnumSituacaoTransitoImportacao, 3> kSituacaoTransitoImportacao{
    .nome = "TEnumSituacaoTransitoImportacao",
    .linhas = {{
        {TEnumSituacaoTransitoImportacao::tiImportacaoEmTransito, "1 - Importação em trânsito", "1", 0},
        {TEnumSituacaoTransitoImportacao::tiImportacaoRecebida, "2 - Importação Recebida", "2", 0},
        {TEnumSituacaoTransitoImportacao::tiTransitoImportacaoNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha =
                                Padrao(TEnumSituacaoTransitoImportacao::tiTransitoImportacaoNulo)}},
};
MARVEX_CONFERE_TABELA(kSituacaoTransitoImportacao);

// This table is keyed by integer from 0 to 12, the longest integer run in this file. Integers 10
// to 12 have two-digit prefixes in their descriptions. No regras are given.
inline constexpr Tipo<TEnumViaTransporteDI, 13> kViaTransporteDI{
    .nome = "TEnumViaTransporteDI",
    .linhas = {{
        {TEnumViaTransporteDI::tiSemTransporte, "0 - Sem Via de Transporte", "", 0},
        {TEnumViaTransporteDI::tiMaritima, "1 - Marítima", "", 1},
        {TEnumViaTransporteDI::tiFluvial, "2 - Fluvial", "", 2},
        {TEnumViaTransporteDI::tiLacustre, "3 - Lacustre", "", 3},
        {TEnumViaTransporteDI::tiAerea, "4 - Aérea", "", 4},
        {TEnumViaTransporteDI::tiPostal, "5 - Postal", "", 5},
        {TEnumViaTransporteDI::tiFerroviaria, "6 - Ferroviária", "", 6},
        {TEnumViaTransporteDI::tiRodoviaria, "7 - Rodoviária", "", 7},
        {TEnumViaTransporteDI::tiConduto, "8 - Conduto / Rede Transmissão", "", 8},
        {TEnumViaTransporteDI::tiMeiosProprios, "9 - Meios Próprios", "", 9},
        {TEnumViaTransporteDI::tiEntradaSaidaFicta, "10 - Entrada / Saída ficta", "", 10},
        {TEnumViaTransporteDI::tiCourier, "11 - Courier", "", 11},
        {TEnumViaTransporteDI::tiHandcarry, "12 - Handcarry (NT 2013/005 v 1.10)", "", 12},
    }},
};
MARVEX_CONFERE_TABELA(kViaTransporteDI);

// The integers 0 to 3 match the description prefixes, and inNaoInformada holds 0. There are no
// regras, so no fallback is named.
inline constexpr Tipo<TEnumIntermediacaoDI, 4> kIntermediacaoDI{
    .nome = "TEnumIntermediacaoDI",
    .linhas = {{
        {TEnumIntermediacaoDI::inNaoInformada, "0 - Não informada", "", 0},
        {TEnumIntermediacaoDI::inContaPropria, "1 - Importação por conta própria", "", 1},
        {TEnumIntermediacaoDI::inContaOrdem, "2 - Importação por conta e ordem", "", 2},
        {TEnumIntermediacaoDI::inEncomenda, "3 - Importação por encomenda", "", 3},
    }},
};
MARVEX_CONFERE_TABELA(kIntermediacaoDI);

inline constexpr Tipo<TEnumCadastroDI, 2> kCadastroDI{
    .nome = "TEnumCadastroDI",
    .linhas = {{
        {TEnumCadastroDI::caIncompleto, "I - Incompleto", "I", 0, kCodigoNaoLido},
        {TEnumCadastroDI::caCompleto, "C - Completo", "C", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumCadastroDI::caIncompleto)}},
};
MARVEX_CONFERE_TABELA(kCadastroDI);

// clang-format on

}  // namespace marvex::enumeracao
