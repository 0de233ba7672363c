/*
 * Defines, as inline constexpr data, one Tipo table per tax enumeration. Each row ties an
 * enumerator to a description text, a code text and an integer, and the regras member names, per
 * conversion, either a Padrao enumerator or a Levanta with a Forma. Each table is passed to
 * MARVEX_CONFERE_TABELA right after its definition. The VRK2 tables reuse the enum and the nome
 * string of the table they shadow but carry other codes, and several tables hand a TextoExtra
 * array to doCodigo.extras to tie further code texts to an enumerator. Being inline variables,
 * each table has one definition shared by every translation unit that includes the header, and
 * nothing here changes after compile time.
 */
#pragma once
// The tables of the tax enumerations, and the VRK2 views: tables of the same types whose codes
// are those of the sibling product; the format is described in KWUEnumeradoresEngine.h.
// Produced once from the family's vocabulary by a throwaway script and reviewed; kept by hand
// since: a change is made here and in the expected data of the enumeration tests
// (tests/model/), which are written from the vocabulary, never read from these tables.

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesTributosTabelas.h"
#include "model/enum/KWUEnumeradoresTributos.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumRegraTipoTributacao, 6> kRegraTipoTributacao{
    .nome = "TEnumRegraTipoTributacao",
    .linhas = {{
        {TEnumRegraTipoTributacao::TEnumRegraTipoTributacao_NaoInformado, "", "", 0},
        {TEnumRegraTipoTributacao::TEnumRegraTipoTributacao_Tributado, "0 - Tributado", "0", 0},
        {TEnumRegraTipoTributacao::TEnumRegraTipoTributacao_NaoTributado, "1 - Não Tributado", "1", 0},
        {TEnumRegraTipoTributacao::TEnumRegraTipoTributacao_Isento, "2 - Isento", "2", 0},
        {TEnumRegraTipoTributacao::TEnumRegraTipoTributacao_Substituido, "3 - Substituído", "3", 0},
        {TEnumRegraTipoTributacao::TEnumRegraTipoTributacao_IsentoEstado, "4 - Isento no Estado", "4", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumRegraTipoTributacao::TEnumRegraTipoTributacao_NaoInformado)}},
};
// In kRegraTipoTributacao each code is the digit that opens its description, "0" to "4", while
// NaoInformado has both texts empty. The doCodigo falha names that same NaoInformado row. Every
// integer is 0, so only the codes tell the rows apart.
MARVEX_CONFERE_TABELA(kRegraTipoTributacao);

// Rows here carry no texts, only the integers 1, 2 and 3. No row has integer 0, and the doInteiro
// falha names Tributa, the row holding 1.
inline constexpr Tipo<TEnumRegraTipoSubstituicao, 3> kRegraTipoSubstituicao{
    .nome = "TEnumRegraTipoSubstituicao",
    .linhas = {{
        {TEnumRegraTipoSubstituicao::TEnumRegraTipoSubstituicao_Tributa, "", "", 1},
        {TEnumRegraTipoSubstituicao::TEnumRegraTipoSubstituicao_DestacaST, "", "", 2},
        {TEnumRegraTipoSubstituicao::TEnumRegraTipoSubstituicao_CalculaST, "", "", 3},
    }},
    .regras = {.doInteiro = {.falha = Padrao(
                                 TEnumRegraTipoSubstituicao::TEnumRegraTipoSubstituicao_Tributa)}},
};
MARVEX_CONFERE_TABELA(kRegraTipoSubstituicao);

// The two rows are told apart only by the one-letter codes "R" and "D". Descriptions are empty and
// both integers are 0, and the doCodigo falha picks Retem, the "R" row.
inline constexpr Tipo<TEnumCalcSub, 2> kCalcSub{
    .nome = "TEnumCalcSub",
    .linhas = {{
        {TEnumCalcSub::TEnumCalcSub_Retem, "", "R", 0},
        {TEnumCalcSub::TEnumCalcSub_Destaca, "", "D", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumCalcSub::TEnumCalcSub_Retem)}},
};
// MARVEX_CONFERE_TABELA is applied to every table in this file directly after its definition, the
// VRK2 views included, so a new table follows the same pattern.
MARVEX_CONFERE_TABELA(kCalcSub);

// kModalidadeBC keys its rows on the integer, 0 to 3, which equals the number opening each
// description, and it leaves every code empty.
inline constexpr Tipo<TEnumModalidadeBC, 4> kModalidadeBC{
    .nome = "TEnumModalidadeBC",
    .linhas = {{
        {TEnumModalidadeBC::mbMargemValorAgregado, "0 - Margem Valor Agregado (%)", "", 0},
        {TEnumModalidadeBC::mbPauta, "1 - Pauta (Valor)", "", 1},
        {TEnumModalidadeBC::mbPrecoTabelado, "2 - Preço Tabelado Máx. (valor)", "", 2},
        {TEnumModalidadeBC::mbValorOperacao, "3 - Valor da operação", "", 3},
    }},
    .regras = {.doInteiro = {.falha = Levanta(Forma::NaoImplementada)}},
};
// Unlike the tables above, the doInteiro falha here is Levanta(Forma::NaoImplementada) rather than
// a Padrao enumerator, so no row is named for an integer outside 0 to 3.
MARVEX_CONFERE_TABELA(kModalidadeBC);

// Seven rows keyed on the integers 0 to 6, each the number opening its description. As in
// kModalidadeBC, codes are empty and doInteiro uses Levanta(Forma::NaoImplementada).
inline constexpr Tipo<TEnumModalidadeBCST, 7> kModalidadeBCST{
    .nome = "TEnumModalidadeBCST",
    .linhas = {{
        {TEnumModalidadeBCST::bsPrecoTabelado, "0 – Preço tabelado ou máximo sugerido", "", 0},
        {TEnumModalidadeBCST::bsListaNegativa, "1 - Lista Negativa (valor)", "", 1},
        {TEnumModalidadeBCST::bsListaPositiva, "2 - Lista Positiva (valor)", "", 2},
        {TEnumModalidadeBCST::bsListaNeutra, "3 - Lista Neutra (valor)", "", 3},
        {TEnumModalidadeBCST::bsMargemValorAgregado, "4 - Margem Valor Agregado (%)", "", 4},
        {TEnumModalidadeBCST::bsPauta, "5 - Pauta (valor)", "", 5},
        {TEnumModalidadeBCST::bsValordaOperacao, "6 - Valor da Operação", "", 6},
    }},
    .regras = {.doInteiro = {.falha = Levanta(Forma::NaoImplementada)}},
};
// The integers of kModalidadeBCST are separate from those of kModalidadeBC. Integer 4 is
// bsMargemValorAgregado here but has no row there, since that table stops at 3.
MARVEX_CONFERE_TABELA(kModalidadeBCST);

// Thirteen rows keyed on the integers 0 to 12. Each integer repeats the number before " - " in its
// description, and codes are empty.
inline constexpr Tipo<TEnumMotivoDesoneracao, 13> kMotivoDesoneracao{
    .nome = "TEnumMotivoDesoneracao",
    .linhas = {{
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_NaoDefinido, "0 - Não Definido", "", 0},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_TAXI, "1 - TAXI", "", 1},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DEFICIENTE_FISICO, "2 - DEFICIENTE_FISICO", "", 2},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO, "3 - PRODUTOR_AGROPECUARIO", "", 3},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_FROTISTA_LOCADORA, "4 - FROTISTA_LOCADORA", "", 4},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR, "5 - DIPLOMATICO_CONSULAR", "", 5},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA, "6 - UTILITARIOS_AMAZONIA", "", 6},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_SUFRAMA, "7 - SUFRAMA ", "", 7},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO, "8 - VENDA_ORGAO_PUBLICO", "", 8},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_OUTROS, "9 - OUTROS", "", 9},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR, "10 - DEFICIENTE_CONDUTOR", "", 10},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR, "11 - DEFICIENT_NAO_CONDUTOR", "", 11},
        {TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_ORGAO_FOMENTO, "12 - ORGAO_FOMENTO", "", 12},
    }},
    .regras = {.doInteiro = {.falha = Padrao(
                                 TEnumMotivoDesoneracao::TEnumMotivoDesoneracao_NaoDefinido)}},
};
// The doInteiro falha names NaoDefinido, the row with integer 0, so that row is both a listed
// value and the Padrao choice.
MARVEX_CONFERE_TABELA(kMotivoDesoneracao);

// Nine rows, with integers 0 to 8 matching their description prefix; for example, integer 6 is the
// "6 - Estrangeira I.D. s/Similar" row.
inline constexpr Tipo<TEnumOrigemProduto, 9> kOrigemProduto{
    .nome = "TEnumOrigemProduto",
    .linhas = {{
        {TEnumOrigemProduto::TEnumOrigemProduto_0_Nacional, "0 - Nacional", "", 0},
        {TEnumOrigemProduto::TEnumOrigemProduto_1_EstImpDir, "1 - Estrangeira Importação Direta", "", 1},
        {TEnumOrigemProduto::TEnumOrigemProduto_2_EstMercInt, "2 - Estrangeira Mercado Interno", "", 2},
        {TEnumOrigemProduto::TEnumOrigemProduto_3_NacSup40, "3 - Nacional (superior 40%)", "", 3},
        {TEnumOrigemProduto::TEnumOrigemProduto_4_NacProcProd, "4 - Nacional (Processos Produtivo)", "", 4},
        {TEnumOrigemProduto::TEnumOrigemProduto_5_NacInf40, "5 - Nacional (inferior 40%)", "", 5},
        {TEnumOrigemProduto::TEnumOrigemProduto_6_EstImpDirSemSim, "6 - Estrangeira I.D. s/Similar", "", 6},
        {TEnumOrigemProduto::TEnumOrigemProduto_7_EstMercIntSemSim, "7 - Estrangeira M.I. s/Similar", "", 7},
        {TEnumOrigemProduto::TEnumOrigemProduto_8_NacImp70, "8 - Nacional, Import. > a 70%", "", 8},
    }},
    .regras = {.descricao = {.foraDaFaixa =
                                 Padrao(TEnumOrigemProduto::TEnumOrigemProduto_0_Nacional)},
               .inteiro = {.foraDaFaixa =
                               Padrao(TEnumOrigemProduto::TEnumOrigemProduto_0_Nacional)},
               .doInteiro = {.falha = Padrao(TEnumOrigemProduto::TEnumOrigemProduto_0_Nacional)}},
};
// kOrigemProduto is the only table in the file whose foraDaFaixa rules, for both descricao and
// inteiro, name a Padrao instead of a Levanta. Those rules and the doInteiro falha all name
// 0_Nacional.
MARVEX_CONFERE_TABELA(kOrigemProduto);

// Codes are the letters N, O and S that open the descriptions. ttsNaoSeAplica has both texts empty
// and is also the doCodigo falha.
inline constexpr Tipo<TEnumTipoTribSimples, 4> kTipoTribSimples{
    .nome = "TEnumTipoTribSimples",
    .linhas = {{
        {TEnumTipoTribSimples::ttsNaoSeAplica, "", "", 0},
        {TEnumTipoTribSimples::ttsNaoTributado, "N - Não tributado", "N", 0},
        {TEnumTipoTribSimples::ttsTributacaoOriginal, "O - Tributação original", "O", 0},
        {TEnumTipoTribSimples::ttsNaoTribExcetoSubstituidos, "S - Não trib. exceto substituídos", "S", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoTribSimples::ttsNaoSeAplica)}},
};
// Every integer in kTipoTribSimples is 0, so integers do not distinguish its rows; only the codes
// do.
MARVEX_CONFERE_TABELA(kTipoTribSimples);

// Only the codes are filled in: J, E, C and R, with empty descriptions and zero integers.
inline constexpr Tipo<TEnumAplicacaoRedAliq, 4> kAplicacaoRedAliq{
    .nome = "TEnumAplicacaoRedAliq",
    .linhas = {{
        {TEnumAplicacaoRedAliq::TEnumAplicacaoRedAliq_PessoasJuridicas, "", "J", 0},
        {TEnumAplicacaoRedAliq::TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas, "", "E", 0},
        {TEnumAplicacaoRedAliq::TEnumAplicacaoRedAliq_SomenteContribuintes, "", "C", 0},
        {TEnumAplicacaoRedAliq::TEnumAplicacaoRedAliq_SomenteRevendas, "", "R", 0},
    }},
    .regras = {.doCodigo =
                   {.falha =
                        Padrao(TEnumAplicacaoRedAliq::TEnumAplicacaoRedAliq_SomenteContribuintes)}},
};
// The doCodigo falha here is SomenteContribuintes, the third row with code "C", not the first row
// of the table.
MARVEX_CONFERE_TABELA(kAplicacaoRedAliq);

inline constexpr Tipo<TEnumAplicacaoRedICMSConsumidorFinal, 4> kAplicacaoRedICMSConsumidorFinal{
    .nome = "TEnumAplicacaoRedICMSConsumidorFinal",
    .linhas = {{
        {TEnumAplicacaoRedICMSConsumidorFinal::TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica, "", "F", 0},
        {TEnumAplicacaoRedICMSConsumidorFinal::TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro, "", "D", 0},
        {TEnumAplicacaoRedICMSConsumidorFinal::TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora, "", "O", 0},
        {TEnumAplicacaoRedICMSConsumidorFinal::TEnumAplicacaoRedICMSConsumidorFinal_Todos, "", "T", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumAplicacaoRedICMSConsumidorFinal::
                                                TEnumAplicacaoRedICMSConsumidorFinal_Todos)}},
};
MARVEX_CONFERE_TABELA(kAplicacaoRedICMSConsumidorFinal);

// Two rows keyed on the integers 0 and 1, with empty texts. The doInteiro falha is Normal, the 0
// row.
inline constexpr Tipo<TEnumRegimeUF, 2> kRegimeUF{
    .nome = "TEnumRegimeUF",
    .linhas = {{
        {TEnumRegimeUF::TEnumRegimeUF_Normal, "", "", 0},
        {TEnumRegimeUF::TEnumRegimeUF_Especial, "", "", 1},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumRegimeUF::TEnumRegimeUF_Normal)}},
};
MARVEX_CONFERE_TABELA(kRegimeUF);

// Codes S, P, R and E for the four regimes. The doCodigo falha is rtPresumido, the "P" row, not
// the first row, rtSimples.
inline constexpr Tipo<EnumRegimeTributario, 4> kEnumRegimeTributario{
    .nome = "EnumRegimeTributario",
    .linhas = {{
        {EnumRegimeTributario::rtSimples, "", "S", 0},
        {EnumRegimeTributario::rtPresumido, "", "P", 0},
        {EnumRegimeTributario::rtReal, "", "R", 0},
        {EnumRegimeTributario::rtSimplesComExcesso, "", "E", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(EnumRegimeTributario::rtPresumido)}},
};
MARVEX_CONFERE_TABELA(kEnumRegimeTributario);

// The codes of the stored regime in the sibling product VRK2.
inline constexpr Tipo<EnumRegimeTributario, 4> kEnumRegimeTributarioVRK2{
    .nome = "EnumRegimeTributario",
    .linhas = {{
        {EnumRegimeTributario::rtSimples, "", "", 0, kCodigoNaoLido},
        {EnumRegimeTributario::rtPresumido, "", "8", 0},
        {EnumRegimeTributario::rtReal, "", "7", 0},
        {EnumRegimeTributario::rtSimplesComExcesso, "", "10", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(EnumRegimeTributario::rtPresumido)}},
};
// The VRK2 view keeps the enum, nome and falha of kEnumRegimeTributario but swaps the codes: VRK2
// "7" is rtReal, which is "R" in the main table, and "10" is rtSimplesComExcesso. rtSimples has an
// empty code and carries kCodigoNaoLido. That fifth column appears only in VRK2 tables, and only
// on rows whose code is empty.
MARVEX_CONFERE_TABELA(kEnumRegimeTributarioVRK2);

// TEnumRegimeTributario is a different enum from EnumRegimeTributario above. Its four rows have no
// texts and are told apart only by the integers 0 to 3.
inline constexpr Tipo<TEnumRegimeTributario, 4> kRegimeTributario{
    .nome = "TEnumRegimeTributario",
    .linhas = {{
        {TEnumRegimeTributario::rtVazio, "", "", 0},
        {TEnumRegimeTributario::rtSimplesNacional, "", "", 1},
        {TEnumRegimeTributario::rtSimplesNacionalEx, "", "", 2},
        {TEnumRegimeTributario::rtRegimeNormal, "", "", 3},
    }},
};
// kRegimeTributario sets no regras. It is one of two tables here without them; the other is
// kImpostosTipoNota.
MARVEX_CONFERE_TABELA(kRegimeTributario);

// Codes are two-digit strings with a leading zero, "01" to "18", each the number that opens its
// description. ncNulo is the nineteenth row, with empty texts.
inline constexpr Tipo<TEnumNatCredPISCOFINS, 19> kNatCredPISCOFINS{
    .nome = "TEnumNatCredPISCOFINS",
    .linhas = {{
        {TEnumNatCredPISCOFINS::ncAquisicaoBensRevenda, "01 - Aquisição de bens para revenda", "01", 0},
        {TEnumNatCredPISCOFINS::ncAquisicaoBensUtilComoInsumo, "02 - Aquisição bens util. c/ insumo", "02", 0},
        {TEnumNatCredPISCOFINS::ncAquisicaoServUtilComoInsumo, "03 - Aquisição serv. util. insumo", "03", 0},
        {TEnumNatCredPISCOFINS::ncEnergiaEletricaTermica, "04 - Energia elétrica e térmica", "04", 0},
        {TEnumNatCredPISCOFINS::ncAlugueisPredios, "05 - Aluguéis de prédios", "05", 0},
        {TEnumNatCredPISCOFINS::ncAlugueisMaqEquip, "06 - Aluguéis de máquinas e equip.", "06", 0},
        {TEnumNatCredPISCOFINS::ncArmazenagemMercadoriaFrete, "07 - Armazenagem mercadoria e frete", "07", 0},
        {TEnumNatCredPISCOFINS::ncContraprestacoesMercantil, "08 - Contraprestações mercatil", "08", 0},
        {TEnumNatCredPISCOFINS::ncCreditoSobreEncargoDepreciacao, "09 - Créd. s/ encargos depreciação", "09", 0},
        {TEnumNatCredPISCOFINS::ncCreditoBaseValorAquisicao, "10 - Créd. c/ base valor aquisição", "10", 0},
        {TEnumNatCredPISCOFINS::ncAmortDeprecEdificBenfImoveis, "11 - Amort. deprec. edific. imóveis", "11", 0},
        {TEnumNatCredPISCOFINS::ncDevolucaoVendasSujIncidencia, "12 - Dev. de vendas suj. Incidência", "12", 0},
        {TEnumNatCredPISCOFINS::ncOutrasOperComDireitoACredito, "13 - Outras Operações direito créd.", "13", 0},
        {TEnumNatCredPISCOFINS::ncAtividadeTransporteCargas, "14 - Atividade Transporte de Cargas", "14", 0},
        {TEnumNatCredPISCOFINS::ncCustoUnidadeImobiliaria, "15 - Custo de Unidade Imobiliária", "15", 0},
        {TEnumNatCredPISCOFINS::ncCustoUnidadeNaoConcluida, "16 - Custo unidade não concluída", "16", 0},
        {TEnumNatCredPISCOFINS::ncAtividadePrestServico, "17 - Atividade de Prestação de Serv", "17", 0},
        {TEnumNatCredPISCOFINS::ncEstoqueAberturaBens, "18 - Estoque de abertura de bens", "18", 0},
        {TEnumNatCredPISCOFINS::ncNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumNatCredPISCOFINS::ncNulo)}},
};
// The doCodigo falha is ncNulo, the same row that holds the empty code.
MARVEX_CONFERE_TABELA(kNatCredPISCOFINS);

// Codes are single letters taken from the start of each description, such as "P" for Compra and
// "M" for DevolucaoCompra, so the letter is not always the enumerator's initial. NaoInformado
// comes last and has empty texts.
inline constexpr Tipo<TEnumTipoNatureza, 16> kTipoNatureza{
    .nome = "TEnumTipoNatureza",
    .linhas = {{
        {TEnumTipoNatureza::TEnumTipoNatureza_Compra, "P - Compra", "P", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_ConsumoInterno, "C - Consumo interno", "C", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_Devolucao, "D - Devolução", "D", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_DevolucaoCompra, "M - Devolução de compra", "M", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_EntradaViaTransferencia, "E - Entrada via transferência", "E", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_NaoClassificado, "N - Não classificado", "N", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_NotaComVinculoAnterior, "A - Nota com vínculo anterior", "A", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_NotaComVinculoFuturo, "F - Nota com vínculo futuro", "F", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_SaidaViaTransferencia, "S - Saida via transferência", "S", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_Venda, "V - Venda", "V", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_DevolucaoTransferencia, "R - Devolução de transferência", "R", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_ComplementarAjuste, "J - Complementar/Ajuste", "J", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_Estorno, "B - Estorno", "B", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_Sobra, "O - Sobra", "O", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_Importacao, "I - Importação", "I", 0},
        {TEnumTipoNatureza::TEnumTipoNatureza_NaoInformado, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoNatureza::TEnumTipoNatureza_NaoInformado)}},
};
// The doCodigo falha is NaoInformado, and all sixteen integers are 0.
MARVEX_CONFERE_TABELA(kTipoNatureza);

// Two rows with codes "E" and "R", each the letter before " - " in its description.
inline constexpr Tipo<TEnumImpostosTipoNota, 2> kImpostosTipoNota{
    .nome = "TEnumImpostosTipoNota",
    .linhas = {{
        {TEnumImpostosTipoNota::TEnumImpostosTipoNota_Emitida, "E - Emitida", "E", 0},
        {TEnumImpostosTipoNota::TEnumImpostosTipoNota_Recebida, "R - Recebida", "R", 0},
    }},
};
// No regras are given for kImpostosTipoNota, so it names neither a Padrao nor a Levanta for any
// conversion.
MARVEX_CONFERE_TABELA(kImpostosTipoNota);

// Codes I, N, R and S lead the descriptions, and Nula has empty texts.
inline constexpr Tipo<TEnumSitTributISSQN, 5> kSitTributISSQN{
    .nome = "TEnumSitTributISSQN",
    .linhas = {{
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Isenta, "I - Isenta", "I", 0},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Normal, "N - Normal", "N", 0},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Retida, "R - Retida", "R", 0},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Substituta, "S - Substituta", "S", 0},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Nula, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSitTributISSQN::TEnumSitTributISSQN_Nula)}},
};
// The doCodigo falha is Nula, the row with the empty code.
MARVEX_CONFERE_TABELA(kSitTributISSQN);

// The ISSQN situations as the sibling product VRK2 codes them (read only).
inline constexpr Tipo<TEnumSitTributISSQN, 5> kSitTributISSQNVRK2{
    .nome = "TEnumSitTributISSQN",
    .linhas = {{
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Isenta, "", "", 0, kCodigoNaoLido},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Normal, "", "2", 0},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Retida, "", "1", 0},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Substituta, "", "", 0, kCodigoNaoLido},
        {TEnumSitTributISSQN::TEnumSitTributISSQN_Nula, "", "", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSitTributISSQN::TEnumSitTributISSQN_Nula)}},
};
// The VRK2 view gives codes only to Normal and Retida, as "2" and "1", where the main table uses
// "N" and "R". The other three rows have empty codes marked kCodigoNaoLido, and the falha stays
// Nula, as in kSitTributISSQN.
MARVEX_CONFERE_TABELA(kSitTributISSQNVRK2);

// Nenhum's description is the bare word with no number, and its code is empty. Tomador and
// Prestador carry the codes "1" and "2".
inline constexpr Tipo<TEnumResponsavelRetencao, 3> kResponsavelRetencao{
    .nome = "TEnumResponsavelRetencao",
    .linhas = {{
        {TEnumResponsavelRetencao::TEnumResponsavelRetencao_Nenhum, "Nenhum", "", 0},
        {TEnumResponsavelRetencao::TEnumResponsavelRetencao_Tomador, "1 - Tomador", "1", 0},
        {TEnumResponsavelRetencao::TEnumResponsavelRetencao_Prestador, "2 - Prestador", "2", 0},
    }},
    .regras = {.doCodigo = {.falha =
                                Padrao(TEnumResponsavelRetencao::TEnumResponsavelRetencao_Nenhum)}},
};
// The doCodigo falha is Nenhum, the row with the empty code.
MARVEX_CONFERE_TABELA(kResponsavelRetencao);

// Pairs the code texts "-1" and "9" with Nulo. The array is handed to doCodigo.extras of
// kExigibilidadeISS, and neither text is a code of any of its rows, whose codes run from "0" to
// "7".
inline constexpr TextoExtra<TEnumExigibilidadeISS> kExigibilidadeISSNulos[] = {
    {"-1", TEnumExigibilidadeISS::TEnumExigibilidadeISS_Nulo},
    {"9", TEnumExigibilidadeISS::TEnumExigibilidadeISS_Nulo},
};
// Nine rows: Nulo with empty texts, then codes "0" to "7", each matching the number that opens its
// description.
inline constexpr Tipo<TEnumExigibilidadeISS, 9> kExigibilidadeISS{
    .nome = "TEnumExigibilidadeISS",
    .linhas = {{
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Nulo, "", "", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Exigivel, "0 - Exigível", "0", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_NaoIncidencia, "1 - Não Incidência", "1", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Isencao, "2 - Isenção", "2", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Exportacao, "3 - Exportação", "3", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Imunidade, "4 - Imunidade", "4", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_SuspensaDecisaoJudicial, "5 - Suspensa por Decisão Judicial", "5", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_SuspensaProcessoAdministrativo, "6 - Suspensa por Processo Administrativo", "6", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_ISSFixo, "7 - ISS Fixo", "7", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .codigo = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .doCodigo = {.extras = kExigibilidadeISSNulos}},
};
// The rules here are Levanta(Forma::EnumeradorInvalido) for the foraDaFaixa of both descricao and
// codigo. Under doCodigo there are only the extras above, with no falha.
MARVEX_CONFERE_TABELA(kExigibilidadeISS);

// The ISS liabilities as the sibling product VRK2 codes them (read only): counted from 1.
inline constexpr TextoExtra<TEnumExigibilidadeISS> kExigibilidadeISSVRK2Extras[] = {
    {"-1", TEnumExigibilidadeISS::TEnumExigibilidadeISS_Nulo},
    {"9", TEnumExigibilidadeISS::TEnumExigibilidadeISS_Nulo},
    {"0", TEnumExigibilidadeISS::TEnumExigibilidadeISS_Exigivel},
};
// Each VRK2 code is the main table's code plus one: Exigivel goes from "0" to "1", and ISSFixo
// from "7" to "8". kExigibilidadeISSVRK2Extras repeats "-1" and "9" for Nulo and adds "0" for
// Exigivel. So "0" is tied to Exigivel in both tables, once as a row code and once as an extra.
inline constexpr Tipo<TEnumExigibilidadeISS, 9> kExigibilidadeISSVRK2{
    .nome = "TEnumExigibilidadeISS",
    .linhas = {{
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Nulo, "", "", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Exigivel, "", "1", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_NaoIncidencia, "", "2", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Isencao, "", "3", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Exportacao, "", "4", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_Imunidade, "", "5", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_SuspensaDecisaoJudicial, "", "6", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_SuspensaProcessoAdministrativo, "", "7", 0},
        {TEnumExigibilidadeISS::TEnumExigibilidadeISS_ISSFixo, "", "8", 0},
    }},
    .regras = {.doCodigo = {.extras = kExigibilidadeISSVRK2Extras}},
};
// Unlike kExigibilidadeISS, this view sets no foraDaFaixa rules and keeps only doCodigo.extras,
// and all of its descriptions are empty.
MARVEX_CONFERE_TABELA(kExigibilidadeISSVRK2);

// Ties the code text "999" to Nulo as the extra for kNaturezaOuOperacaoDaNFSe, whose row codes are
// only "0" to "4" and the empty one.
inline constexpr TextoExtra<TEnumNaturezaOuOperacaoDaNFSe> kNaturezaOuOperacaoDaNFSeNulos[] = {
    {"999", TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_Nulo},
};
// Six rows: Nulo with empty texts, then codes "0" to "4", matching the numbers in the
// descriptions.
inline constexpr Tipo<TEnumNaturezaOuOperacaoDaNFSe, 6> kNaturezaOuOperacaoDaNFSe{
    .nome = "TEnumNaturezaOuOperacaoDaNFSe",
    .linhas = {{
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_Nulo, "", "", 0},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_SemDeducao, "0 - Sem Dedução", "0", 0},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais, "1 - Com Dedução de Materiais", "1", 0},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta, "2 - Imune/Isenta", "2", 0},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa, "3 - Devolução de Simples Remessa", "3", 0},
        {TEnumNaturezaOuOperacaoDaNFSe::TEnumNaturezaOuOperacaoDaNFSe_Intermediacao, "4 - Intermediação", "4", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .codigo = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .doCodigo = {.extras = kNaturezaOuOperacaoDaNFSeNulos}},
};
// The rule set matches kExigibilidadeISS: Levanta(Forma::EnumeradorInvalido) for the foraDaFaixa
// of descricao and codigo, plus only extras under doCodigo.
MARVEX_CONFERE_TABELA(kNaturezaOuOperacaoDaNFSe);

// Ties "99" to Nulo for kTipoDeTributacaoServico, whose row codes stop at "8".
inline constexpr TextoExtra<TEnumTipoDeTributacaoServico> kTipoDeTributacaoServicoNulos[] = {
    {"99", TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Nulo},
};
// Ten rows: Nulo with empty texts, then codes "0" to "8", each the number opening its description;
// for example, "5" is Tributavel.
inline constexpr Tipo<TEnumTipoDeTributacaoServico, 10> kTipoDeTributacaoServico{
    .nome = "TEnumTipoDeTributacaoServico",
    .linhas = {{
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Nulo, "", "", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_IsentaISS, "0 - Isenta ISS", "0", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, "1 - Não Incidência no Município", "1", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Imune, "2 - Imune", "2", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_ExigibilidadeSusp, "3 - Exigibilidade Suspensa", "3", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoTributavel, "4 - Não Tributável", "4", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Tributavel, "5 - Tributável", "5", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelFixo, "6 - Tributável Fixo", "6", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelSN, "7 - Tributável SN", "7", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_MEI, "8 - MEI", "8", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .codigo = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .doCodigo = {.extras = kTipoDeTributacaoServicoNulos}},
};
// Its rules mirror kNaturezaOuOperacaoDaNFSe: Levanta(Forma::EnumeradorInvalido) for both
// foraDaFaixa entries, and only extras under doCodigo.
MARVEX_CONFERE_TABELA(kTipoDeTributacaoServico);

// The ways of taxing a service as the sibling product VRK2 numbers them (read only).
inline constexpr TextoExtra<TEnumTipoDeTributacaoServico> kTipoDeTributacaoServicoVRK2Extras[] = {
    {"99", TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Nulo},
};
// The VRK2 codes differ from the main ones. IsentaISS and MEI keep "0" and "8",
// NaoIncidencianoMunic and Imune swap to "2" and "1", and ExigibilidadeSusp moves from "3" to "7".
// NaoTributavel through TributavelSN each drop by one, from "4" to "3" up to "7" to "6". So VRK2
// "3" is NaoTributavel, while main "3" is ExigibilidadeSusp.
inline constexpr Tipo<TEnumTipoDeTributacaoServico, 10> kTipoDeTributacaoServicoVRK2{
    .nome = "TEnumTipoDeTributacaoServico",
    .linhas = {{
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Nulo, "", "", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_IsentaISS, "", "0", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, "", "2", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Imune, "", "1", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_ExigibilidadeSusp, "", "7", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_NaoTributavel, "", "3", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_Tributavel, "", "4", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelFixo, "", "5", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_TributavelSN, "", "6", 0},
        {TEnumTipoDeTributacaoServico::TEnumTipoDeTributacaoServico_MEI, "", "8", 0},
    }},
    .regras = {.doCodigo = {.extras = kTipoDeTributacaoServicoVRK2Extras}},
};
// The VRK2 extras hold the same single "99" entry as kTipoDeTributacaoServicoNulos, but as their
// own array, and this view sets no foraDaFaixa rules.
MARVEX_CONFERE_TABELA(kTipoDeTributacaoServicoVRK2);

// Ten rows keyed on the integers 0 to 9, each equal to its description prefix; codes are empty.
inline constexpr Tipo<TEnumRegTriEspNFSe, 10> kRegTriEspNFSe{
    .nome = "TEnumRegTriEspNFSe",
    .linhas = {{
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_Nenhum, "0 - Nenhum", "", 0},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_MicroempresaMunicipal, "1 - Microempresa Municipal", "", 1},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_Estimativa, "2 - Estimativa", "", 2},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_SociedadeProfissionais, "3 - Sociedade de Profissionais", "", 3},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_Cooperativa, "4 - Cooperativa", "", 4},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_MicroempresarioIndividual, "5 - Microempresario Individual", "", 5},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_MicroempresarioEmpresaPP, "6 - Microempresario Empresa PP", "", 6},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_LucroReal, "7 - Lucro Real", "", 7},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_LucroPresumido, "8 - Lucro Presumido", "", 8},
        {TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_SimplesNacional, "9 - Simples Nacional", "", 9},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .inteiro = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)}},
};
// The rules cover only the foraDaFaixa of descricao and inteiro, both
// Levanta(Forma::EnumeradorInvalido). There is no doInteiro entry, unlike every other
// integer-keyed table here that sets regras.
MARVEX_CONFERE_TABELA(kRegTriEspNFSe);

// clang-format on

}  // namespace marvex::enumeracao
