#pragma once
// The tables of the bank account and boleto enumerations; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include "model/enum/KWUEnumeradoresBancario.h"
#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesBancarioTabelas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumTipoConta, 4> kTipoConta{
    .nome = "TEnumTipoConta",
    .linhas = {{
        {TEnumTipoConta::ttfGerencial, "G - Gerencial", "G", 0},
        {TEnumTipoConta::ttfNumeraria, "N - Numerária", "N", 0},
        {TEnumTipoConta::ttfMovimentacao, "M - Transferência", "M", 0},
        {TEnumTipoConta::ttfNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoConta::ttfNulo)}},
};
MARVEX_CONFERE_TABELA(kTipoConta);

inline constexpr Tipo<TEnumAcaoTituloBancario, 7> kAcaoTituloBancario{
    .nome = "TEnumAcaoTituloBancario",
    .linhas = {{
        {TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_Incluir, "A - Incluir", "A", 0},
        {TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_Cancelar, "C - Cancelar", "C", 0},
        {TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_PagarEmCarteira, "P - Pagar em carteira", "P", 0},
        {TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_Consistir, "I - Consistir", "I", 0},
        {TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_AlterarValores, "V - Instrução alterar valores", "V", 0},
        {TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_AlterarData, "D - Instrução alterar data", "D", 0},
        {TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_AlterarValor, "V - Instrução alterar valor", "V", 0},
    }},
};
MARVEX_CONFERE_TABELA(kAcaoTituloBancario);

inline constexpr Tipo<TEnumTipoDocumentoTituloBancario, 2> kTipoDocumentoTituloBancario{
    .nome = "TEnumTipoDocumentoTituloBancario",
    .linhas = {{
        {TEnumTipoDocumentoTituloBancario::TEnumTipoDocumentoTituloBancario_Tradicional, "1 - Tradicional", "1", 0},
        {TEnumTipoDocumentoTituloBancario::TEnumTipoDocumentoTituloBancario_Escritural, "2 - Escritural", "2", 0},
    }},
};
MARVEX_CONFERE_TABELA(kTipoDocumentoTituloBancario);

inline constexpr Tipo<TEnumTipoCarteiraTituloBancario, 3> kTipoCarteiraTituloBancario{
    .nome = "TEnumTipoCarteiraTituloBancario",
    .linhas = {{
        {TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Registrada, "1", "1", 0},
        {TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Simples, "2", "2", 0},
        {TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Eletronica, "3", "3", 0},
    }},
};
MARVEX_CONFERE_TABELA(kTipoCarteiraTituloBancario);

inline constexpr Tipo<TEnumDistribuicaoBoleto, 4> kDistribuicaoBoleto{
    .nome = "TEnumDistribuicaoBoleto",
    .linhas = {{
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_NaoInformado, "Não informado", "", 0},
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_BancoDistribui, "1 - Banco distribui", "1", 0},
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_ClienteDistribui, "2 - Cliente distribui", "2", 0},
        {TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_BancoEnviaPorEmail, "3 - Banco envia por e-mail", "3", 0},
    }},
};
MARVEX_CONFERE_TABELA(kDistribuicaoBoleto);

inline constexpr Tipo<TEnumResponEmissaoTituloBancario, 4> kResponEmissaoTituloBancario{
    .nome = "TEnumResponEmissaoTituloBancario",
    .linhas = {{
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_BancoEmite, "1 - Banco Emite", "1", 0},
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_CliEmite, "2 - Cliente Emite", "2", 0},
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_BancoReemite, "3 - Banco Reemite", "3", 0},
        {TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_BancoNaoReemite, "4 - Banco Nao Reemite", "4", 0},
    }},
};
MARVEX_CONFERE_TABELA(kResponEmissaoTituloBancario);

inline constexpr Tipo<TEnumLayoutBoleto, 5> kLayoutBoleto{
    .nome = "TEnumLayoutBoleto",
    .linhas = {{
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Padrao, "P - Padrão", "P", 0},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Carne, "C - Carne", "C", 0},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Fatura, "F - Fatura", "F", 0},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_PadraoEntrega, "E - Padrão Entrega", "E", 0},
        {TEnumLayoutBoleto::TEnumLayoutBoleto_Outro, "O - Outros", "O", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumLayoutBoleto::TEnumLayoutBoleto_Padrao)}},
};
MARVEX_CONFERE_TABELA(kLayoutBoleto);

inline constexpr Tipo<TEnumTipoDeMulta, 4> kTipoDeMulta{
    .nome = "TEnumTipoDeMulta",
    .linhas = {{
        {TEnumTipoDeMulta::TEnumTipoDeMulta_PercentualCorrigido, "# - Percentual Corrigido", "#", 0},
        {TEnumTipoDeMulta::TEnumTipoDeMulta_Valor, "$ - Valor", "$", 0},
        {TEnumTipoDeMulta::TEnumTipoDeMulta_Percentual, "% - Percentual", "%", 0, kCodigoNaoLido},
        {TEnumTipoDeMulta::TEnumTipoDeMulta_ValorCorrigido, "@ - Valor Corrigido", "@", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoDeMulta::TEnumTipoDeMulta_Percentual)}},
};
MARVEX_CONFERE_TABELA(kTipoDeMulta);

inline constexpr Tipo<TEnumTipoDeJurosMora, 5> kTipoDeJurosMora{
    .nome = "TEnumTipoDeJurosMora",
    .linhas = {{
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_ValorDia, "1 - Valor Dia", "", 1, kInteiroNaoLido},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_TaxaMensal, "2 - Taxa Mensal", "", 2},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_Isento, "3 - Isento", "", 3},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_ValorMensal, "4 - Valor Mensal", "", 4},
        {TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_TaxaDiaria, "5 - Taxa Diária", "", 5},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumTipoDeJurosMora::TEnumTipoDeJurosMora_ValorDia)}},
};
MARVEX_CONFERE_TABELA(kTipoDeJurosMora);

inline constexpr Tipo<TEnumTipoDiasProtesto, 4> kTipoDiasProtesto{
    .nome = "TEnumTipoDiasProtesto",
    .linhas = {{
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_SemInstrucoes, "0 - Sem Instruções", "", 0, kInteiroNaoLido},
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_ProtestarDiasCorridos, "1 - Protestar (Dias Corridos)", "", 1},
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_ProtestarDiasUteis, "2 - Protestar (Dias Úteis)", "", 2},
        {TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_NaoProtestar, "3 - Não Protestar", "", 3},
    }},
    .regras = {.doInteiro = {.falha = Padrao(
                                 TEnumTipoDiasProtesto::TEnumTipoDiasProtesto_SemInstrucoes)}},
};
MARVEX_CONFERE_TABELA(kTipoDiasProtesto);

inline constexpr Tipo<TEnumCaracteristicaCarteira, 7> kCaracteristicaCarteira{
    .nome = "TEnumCaracteristicaCarteira",
    .linhas = {{
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Simples, "1 - Simples", "1", 0},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Vinculada, "2 - Vinculada", "2", 0},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Caucionada, "3 - Caucionada", "3", 0},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Descontada, "4 - Descontada", "4", 0},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_SimplesComRegistro, "5 - Simples (Com Registro)", "5", 0},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_CaucionadaComRegistro, "6 - Caucionada (Com Registro)", "6", 0},
        {TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Vendor, "7 - Vendor", "7", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(
                                TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Simples)}},
};
MARVEX_CONFERE_TABELA(kCaracteristicaCarteira);

inline constexpr Tipo<TEnumLayoutRemessa, 2> kLayoutRemessa{
    .nome = "TEnumLayoutRemessa",
    .linhas = {{
        {TEnumLayoutRemessa::TEnumLayoutRemessa_240, "240 - Posições", "", 240},
        {TEnumLayoutRemessa::TEnumLayoutRemessa_400, "400 - Posições", "", 400, kInteiroNaoLido},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumLayoutRemessa::TEnumLayoutRemessa_400)}},
};
MARVEX_CONFERE_TABELA(kLayoutRemessa);

inline constexpr Tipo<TEnumInstrucaoBaixaTitulo, 3> kInstrucaoBaixaTitulo{
    .nome = "TEnumInstrucaoBaixaTitulo",
    .linhas = {{
        {TEnumInstrucaoBaixaTitulo::TEnumInstrucaoBaixaTitulo_SemInstrucoes, "0 - Sem Instruções", "", 0, kInteiroNaoLido},
        {TEnumInstrucaoBaixaTitulo::TEnumInstrucaoBaixaTitulo_Baixar, "1 - Baixar / Devolver", "", 1},
        {TEnumInstrucaoBaixaTitulo::TEnumInstrucaoBaixaTitulo_NaoBaixar, "2 - Não Baixar / Não Devolver", "", 2},
    }},
    .regras =
        {.doInteiro = {.falha = Padrao(
                           TEnumInstrucaoBaixaTitulo::TEnumInstrucaoBaixaTitulo_SemInstrucoes)}},
};
MARVEX_CONFERE_TABELA(kInstrucaoBaixaTitulo);

// clang-format on

}  // namespace marvex::enumeracao
