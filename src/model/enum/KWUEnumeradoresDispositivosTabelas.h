#pragma once
// The tables of the device, printer and e-mail enumerations; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include <array>
#include <string_view>
#include <utility>

#include "model/enum/KWUEnumeradoresDispositivos.h"
#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesDispositivosTabelas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr TEnumModeloImpressora kModeloImpressoraOrdemLista[] = {
    TEnumModeloImpressora::miNenhuma,
    TEnumModeloImpressora::miDaruma,
    TEnumModeloImpressora::miEpson,
    TEnumModeloImpressora::miBematech,
    TEnumModeloImpressora::miSweda,
};
inline constexpr Tipo<TEnumModeloImpressora, 15> kModeloImpressora{
    .nome = "TEnumModeloImpressora",
    .linhas = {{
        {TEnumModeloImpressora::miNenhuma, "Nenhuma", "Nenhuma", 0},
        {TEnumModeloImpressora::miDaruma, "Daruma", "Daruma", 0},
        {TEnumModeloImpressora::miEpson, "Epson", "Epson", 0},
        {TEnumModeloImpressora::miBematech, "Bematech", "Bematech", 0},
        {TEnumModeloImpressora::miSweda, "Sweda", "Sweda", 0},
        {TEnumModeloImpressora::miEscVox, "EscVox", "EscVox", 0},
        {TEnumModeloImpressora::miDiebold, "Diebold", "Diebold", 0},
        {TEnumModeloImpressora::miEpsonP2, "EpsonP2", "EpsonP2", 0},
        {TEnumModeloImpressora::miCustomPos, "CustomPos", "CustomPos", 0},
        {TEnumModeloImpressora::miPosStar, "PosStar", "PosStar", 0},
        {TEnumModeloImpressora::miZJiang, "ZJiang", "ZJiang", 0},
        {TEnumModeloImpressora::miGPrinter, "GPrinter", "GPrinter", 0},
        {TEnumModeloImpressora::miDatecs, "Datecs", "Datecs", 0},
        {TEnumModeloImpressora::miEscSunmi, "Sunmi", "Sunmi", 0},
        {TEnumModeloImpressora::miExterno, "Externo", "Externo", 0},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::OpcaoInvalida)},
               .doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = LevantaTexto("Modelo de impressora não tratado:%s")},
               .lista = {.valor = Fonte::Codigo, .ordem = kModeloImpressoraOrdemLista}},
};
MARVEX_CONFERE_TABELA(kModeloImpressora);

inline constexpr Tipo<TEnumTipoComunicacaoImpressora, 5> kTipoComunicacaoImpressora{
    .nome = "TEnumTipoComunicacaoImpressora",
    .linhas = {{
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_Normal, "Normal", "N", 0, kCodigoNaoLido},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_PPLA, "PPLA", "A", 0},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_PPLB, "PPLB", "B", 0},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_ZPLII, "ZPLII", "Z", 0},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_EPL2, "EPL2", "E", 0},
    }},
    .regras =
        {.doCodigo = {.falha = Padrao(
                          TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_Normal)},
         .lista = {.valor = Fonte::Codigo}},
};
MARVEX_CONFERE_TABELA(kTipoComunicacaoImpressora);
inline constexpr Coluna<TEnumTipoComunicacaoImpressora, 5> kTipoComunicacaoImpressoraFileExt{
    .linhas = {{
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_Normal, "rtm"},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_PPLA, "ppla"},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_PPLB, "pplb"},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_ZPLII, "zplii"},
        {TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_EPL2, "epl2"},
    }},
};
MARVEX_CONFERE_COLUNA(kTipoComunicacaoImpressora, kTipoComunicacaoImpressoraFileExt);

inline constexpr Tipo<TEnumDPIImpressora, 3> kDPIImpressora{
    .nome = "TEnumDPIImpressora",
    .linhas = {{
        {TEnumDPIImpressora::TEnumDPIImpressora_203, "203 - DPI", "", 203, kInteiroNaoLido},
        {TEnumDPIImpressora::TEnumDPIImpressora_300, "300 - DPI", "", 300},
        {TEnumDPIImpressora::TEnumDPIImpressora_600, "600 - DPI", "", 600},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumDPIImpressora::TEnumDPIImpressora_203)}},
};
MARVEX_CONFERE_TABELA(kDPIImpressora);

inline constexpr Tipo<TEnumOrientacaoEtiqueta, 5> kOrientacaoEtiqueta{
    .nome = "TEnumOrientacaoEtiqueta",
    .linhas = {{
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_Nulo, "", "", 0, kInteiroNaoLido},
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_Normal, "Normal", "", 100},
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_270, "270", "", 270},
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_180, "180", "", 180},
        {TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_90, "90", "", 90},
    }},
    .regras = {.doInteiro = {.falha =
                                 Padrao(TEnumOrientacaoEtiqueta::TEnumOrientacaoEtiqueta_Nulo)}},
};
MARVEX_CONFERE_TABELA(kOrientacaoEtiqueta);

inline constexpr Tipo<TEnumExibeCodigoBarraEtiqueta, 3> kExibeCodigoBarraEtiqueta{
    .nome = "TEnumExibeCodigoBarraEtiqueta",
    .linhas = {{
        {TEnumExibeCodigoBarraEtiqueta::TEnumExibeCodigoBarraEtiqueta_Padrao, "P - Padrão", "P", 0, kCodigoNaoLido},
        {TEnumExibeCodigoBarraEtiqueta::TEnumExibeCodigoBarraEtiqueta_Sim, "S - Sim", "S", 0},
        {TEnumExibeCodigoBarraEtiqueta::TEnumExibeCodigoBarraEtiqueta_Nao, "N - Não", "N", 0},
    }},
    .regras =
        {.doCodigo = {.falha = Padrao(
                          TEnumExibeCodigoBarraEtiqueta::TEnumExibeCodigoBarraEtiqueta_Padrao)}},
};
MARVEX_CONFERE_TABELA(kExibeCodigoBarraEtiqueta);

inline constexpr Tipo<TEnumUnidadeImpressora, 4> kUnidadeImpressora{
    .nome = "TEnumUnidadeImpressora",
    .linhas = {{
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_Milimetros, "M - Milimetros", "M", 0, kCodigoNaoLido},
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_Polegadas, "P - Polegadas", "P", 0},
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_Dots, "D - Dots", "D", 0},
        {TEnumUnidadeImpressora::TEnumUnidadeImpressora_DecimoDeMilimetros, "0 - Decimo De Milimetros", "0", 0},
    }},
    .regras = {.doCodigo = {.falha =
                                Padrao(TEnumUnidadeImpressora::TEnumUnidadeImpressora_Milimetros)}},
};
MARVEX_CONFERE_TABELA(kUnidadeImpressora);

inline constexpr Tipo<TEnumTipoCodBarraImpressora, 11> kTipoCodBarraImpressora{
    .nome = "TEnumTipoCodBarraImpressora",
    .linhas = {{
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_EAN13, "EAN13", "F", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_EAN8, "EAN8", "G", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_STANDARD, "STANDARD", "J", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_INTERLEAVED, "INTERLEAVED", "D", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE128, "CODE128", "E", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE39, "CODE39", "A", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE93, "CODE93", "O", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_UPCA, "UPCA", "B", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODABAR, "CODABAR", "I", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_MSI, "MSI", "K", 0},
        {TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_CODE11, "CODE11", "1", 0},
    }},
    .regras = {.doCodigo =
                   {.falha =
                        Padrao(TEnumTipoCodBarraImpressora::TEnumTipoCodBarraImpressora_STANDARD)}},
};
MARVEX_CONFERE_TABELA(kTipoCodBarraImpressora);

inline constexpr Tipo<TEnumSerialParity, 5> kSerialParity{
    .nome = "TEnumSerialParity",
    .linhas = {{
        {TEnumSerialParity::TEnumSerialParity_None, "None", "N", 0, kCodigoNaoLido},
        {TEnumSerialParity::TEnumSerialParity_Odd, "Odd", "O", 0},
        {TEnumSerialParity::TEnumSerialParity_Even, "Even", "E", 0},
        {TEnumSerialParity::TEnumSerialParity_Mark, "Mark", "M", 0},
        {TEnumSerialParity::TEnumSerialParity_Space, "Space", "S", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumSerialParity::TEnumSerialParity_None)}},
};
MARVEX_CONFERE_TABELA(kSerialParity);

inline constexpr Tipo<TEnumSerialStop, 3> kSerialStop{
    .nome = "TEnumSerialStop",
    .linhas = {{
        {TEnumSerialStop::TEnumSerialStop_1, "1", "1", 0, kCodigoNaoLido},
        {TEnumSerialStop::TEnumSerialStop_1eMeio, "1/2", "1.5", 0},
        {TEnumSerialStop::TEnumSerialStop_2, "2", "2", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumSerialStop::TEnumSerialStop_1)}},
};
MARVEX_CONFERE_TABELA(kSerialStop);

inline constexpr Tipo<TEnumHandShake, 4> kHandShake{
    .nome = "TEnumHandShake",
    .linhas = {{
        {TEnumHandShake::TEnumHandShake_Nenhum, "Nenhum", "N", 0, kCodigoNaoLido},
        {TEnumHandShake::TEnumHandShake_XON_XOFF, "XON/XOFF", "X", 0},
        {TEnumHandShake::TEnumHandShake_RTS_CTS, "RTS/CTS", "R", 0},
        {TEnumHandShake::TEnumHandShake_DTR_DSR, "DTR/DSR", "D", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumHandShake::TEnumHandShake_Nenhum)}},
};
MARVEX_CONFERE_TABELA(kHandShake);

inline constexpr Tipo<TEnumLampadaSinaleira, 4> kLampadaSinaleira{
    .nome = "TEnumLampadaSinaleira",
    .linhas = {{
        {TEnumLampadaSinaleira::TEnumLampadaSinaleira_Verde, "1 - Verde", "1", 0, kCodigoNaoLido},
        {TEnumLampadaSinaleira::TEnumLampadaSinaleira_Amarela, "2 - Amarela", "2", 0},
        {TEnumLampadaSinaleira::TEnumLampadaSinaleira_Vermelha, "3 - Vermelha", "3", 0},
        {TEnumLampadaSinaleira::TEnumLampadaSinaleira_DesligarTodas, "0 - Desligar todas", "0", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumLampadaSinaleira::TEnumLampadaSinaleira_Verde)}},
};
MARVEX_CONFERE_TABELA(kLampadaSinaleira);

inline constexpr Tipo<TEnumEnvioEmail, 3> kEnvioEmail{
    .nome = "TEnumEnvioEmail",
    .linhas = {{
        {TEnumEnvioEmail::eeNaoEnvia, "", "", 0, kInteiroNaoLido},
        {TEnumEnvioEmail::eeEnviaManual, "", "", 1},
        {TEnumEnvioEmail::eeEnviaAutomatico, "", "", 2},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumEnvioEmail::eeNaoEnvia)}},
};
MARVEX_CONFERE_TABELA(kEnvioEmail);

inline constexpr Tipo<TEnumEmailSituacao, 8> kEmailSituacao{
    .nome = "TEnumEmailSituacao",
    .linhas = {{
        {TEnumEmailSituacao::esPendente, "P - Envio pendente", "P", 0},
        {TEnumEmailSituacao::esEnviado, "E - Enviado", "E", 0},
        {TEnumEmailSituacao::esErroNoEnvio, "X - Erro no envio", "X", 0},
        {TEnumEmailSituacao::esErroEnvioMailTo, "D - Destinatário inválido", "D", 0},
        {TEnumEmailSituacao::esErroEnvioCCList, "C - Destinatário CC inválido", "C", 0},
        {TEnumEmailSituacao::esErroEnvioBCCList, "B - Destinário BCC inválido", "B", 0},
        {TEnumEmailSituacao::esErroEnvioMailFrom, "F - Remetente inválido", "F", 0},
        {TEnumEmailSituacao::esErroEnvioOutros, "O - Outros erros no envio", "O", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kEmailSituacao);

inline constexpr Tipo<TEnumEmailCriptografia, 3> kEmailCriptografia{
    .nome = "TEnumEmailCriptografia",
    .linhas = {{
        {TEnumEmailCriptografia::ecSemCriptografia, "0 - Sem criptografia", "", 0},
        {TEnumEmailCriptografia::ecSSL, "1 - SSL", "", 1},
        {TEnumEmailCriptografia::ecTLS, "2 - TLS", "", 2},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .inteiro = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kEmailCriptografia);

// The ports of software printers (port name, printer name), in the order listed.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6>
    kPortasVirtuaisImpressora{{
        {"XPSPort:", "Microsoft XPS Document Writer"},
        {"PORTPROMPT:", "Microsoft Print to PDF"},
        {"SHRFAX:", "Microsoft Shared Fax"},
        {"PDF_REDIRECT_PORT:", "PDF reDirect Pro"},
        {"FOXIT_Reader:", "Foxit Reader PDF Printer"},
        {"nul:", "Send to Microsoft OneNote 16"},
    }};

// clang-format on

}  // namespace marvex::enumeracao
