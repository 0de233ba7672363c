/*
 * Defines, at compile time, one Tipo table per fiscal-document enumeration, where each row pairs a
 * value with a description, a text code, an integer and optional flags, and an optional .regras
 * block names the outcome for out-of-range values and failed reads. A few side structures ride
 * beside the tables: one Coluna of extra text, bool and int64_t arrays, and a TEnumFlagNfe array,
 * all indexed by ordinal and listed in the same order as the rows of their table. Each table or
 * array is followed at once by a MARVEX_CONFERE_* macro that receives it, and the side structures
 * also receive their table or enumeration type. Every object is inline constexpr, so each
 * translation unit that includes the header shares one definition and nothing runs at start-up.
 */
#pragma once
// The tables of the fiscal-document enumerations; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr TextoExtra<TEnumModeloDocumento> kModeloDocumentoVazios[] = {
    {"", TEnumModeloDocumento::mdVazio},
    {"0", TEnumModeloDocumento::mdVazio},
    {"1", TEnumModeloDocumento::mdVazio},
};
// The text codes are the official model codes (ToCodigo and FromCodigo; the type has no ToStr),
// the integers those that FromInt reads (it has no ToInt).
inline constexpr Tipo<TEnumModeloDocumento, 9> kModeloDocumento{
    .nome = "TEnumModeloDocumento",
    .linhas = {{
        {TEnumModeloDocumento::mdCupomFiscal, "2D - Cupom Fiscal", "2D", 102},
        {TEnumModeloDocumento::mdNFCe, "65 - Nota Fiscal Eletrônica Consumidor", "65", 104},
        {TEnumModeloDocumento::mdNFe, "55 - Nota Fiscal Eletrônica", "55", 103},
        {TEnumModeloDocumento::mdCFeSAT, "59 - Nota Fiscal Eletrônica Consumidor SAT", "59", 105},
        {TEnumModeloDocumento::mdNFSe, "SE - Nota Fiscal Eletrônica de Serviço", "SE", 0, kInteiroNaoLido},
        {TEnumModeloDocumento::mdInvalido, "", "00", 0, kCodigoNaoLido | kInteiroNaoLido},
        {TEnumModeloDocumento::mdVazio, "", "00", 0, kInteiroNaoLido},
        {TEnumModeloDocumento::mdCTe, "", "57", 0, kInteiroNaoLido},
        {TEnumModeloDocumento::mdMDFe, "", "58", 0, kInteiroNaoLido},
    }},
    .regras = {.codigo = {.foraDaFaixa = Padrao(TEnumModeloDocumento::mdInvalido)},
               .doCodigo = {.falha = Padrao(TEnumModeloDocumento::mdInvalido),
                            .extras = kModeloDocumentoVazios},
               .doInteiro = {.falha = Padrao(TEnumModeloDocumento::mdInvalido)}},
};
// The nine rows have two shapes. The four with integers 102 to 105 carry no flags, and those
// integers are not in row order: mdNFCe is 104 and mdNFe 103. The other five all hold integer 0
// and all carry kInteiroNaoLido. mdInvalido and mdVazio share the text code "00", and of the two
// only mdInvalido also carries kCodigoNaoLido. The extras list adds "", "0" and "1" as further
// texts naming mdVazio, and all three rule sets name mdInvalido.
MARVEX_CONFERE_TABELA(kModeloDocumento);
// Gives one more text per model, in the same row order as kModeloDocumento. mdInvalido and mdVazio
// get empty text here. mdCTe and mdMDFe, whose descriptions are empty in the main table, do have
// text here ("CTe", "MDFe"), so an empty description does not mean an empty text in this column.
inline constexpr Coluna<TEnumModeloDocumento, 9> kModeloDocumentoToDFe{
    .linhas = {{
        {TEnumModeloDocumento::mdCupomFiscal, "ECF"},
        {TEnumModeloDocumento::mdNFCe, "NFCe"},
        {TEnumModeloDocumento::mdNFe, "NFe"},
        {TEnumModeloDocumento::mdCFeSAT, "SAT"},
        {TEnumModeloDocumento::mdNFSe, "NFSe"},
        {TEnumModeloDocumento::mdInvalido, ""},
        {TEnumModeloDocumento::mdVazio, ""},
        {TEnumModeloDocumento::mdCTe, "CTe"},
        {TEnumModeloDocumento::mdMDFe, "MDFe"},
    }},
};
// The macro is handed the parent table together with the column. kModeloDocumento, this column and
// kModeloDocumentoFiscal are all sized 9, so a new model needs a row in each, in matching
// positions, and a matching change in the test data.
MARVEX_CONFERE_COLUNA(kModeloDocumento, kModeloDocumentoToDFe);
// Whether each model, by ordinal, is a fiscal document.
inline constexpr std::array<bool, 9> kModeloDocumentoFiscal{
    true,   // mdCupomFiscal
    true,   // mdNFCe
    true,   // mdNFe
    true,   // mdCFeSAT
    true,   // mdNFSe
    false,  // mdInvalido
    false,  // mdVazio
    true,   // mdCTe
    true,   // mdMDFe
};
// Only mdInvalido and mdVazio are false. These are the same two rows that share the code "00" and
// have empty text in kModeloDocumentoToDFe. The array is read by ordinal, so its entries must keep
// the order of their trailing comments: the third entry, listed for mdNFe, is true.
MARVEX_CONFERE_POR_ORDINAL(kModeloDocumentoFiscal, TEnumModeloDocumento);

// Three cupom models with text codes only. Every integer is 0 and no .regras block is given. The
// descriptions use an en dash where kModeloDocumento uses a hyphen, so the two sets of text differ
// byte for byte even for the shared code "2D".
inline constexpr Tipo<TEnumModeloFiscalCFRef, 3> kModeloFiscalCFRef{
    .nome = "TEnumModeloFiscalCFRef",
    .linhas = {{
        {TEnumModeloFiscalCFRef::cfRefMaqReg, "2B – Cupom fiscal emitido por máquina registradora (não ECF)", "2B", 0},
        {TEnumModeloFiscalCFRef::cfRefPDV, "2C – Cupom fiscal PDV", "2C", 0},
        {TEnumModeloFiscalCFRef::cfRefECF, "2D – Cupom Fiscal ECF", "2D", 0},
    }},
};
// "2D" is also mdCupomFiscal's code in kModeloDocumento. That repeat is across two separate
// enumeration types, not inside one table.
MARVEX_CONFERE_TABELA(kModeloFiscalCFRef);

// A single row with an empty text code and integer 1. The rule for a failed integer read names
// that same row, so with this table any integer read, whether it matches or not, ends on
// NFRefModelo11A.
inline constexpr Tipo<TEnumModeloFiscalNFRef, 1> kModeloFiscalNFRef{
    .nome = "TEnumModeloFiscalNFRef",
    .linhas = {{
        {TEnumModeloFiscalNFRef::NFRefModelo11A, "1 - Nota Fiscal modelo 1/1-A", "", 1},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumModeloFiscalNFRef::NFRefModelo11A)}},
};
// Adding a second model here changes the size in the template argument, and it also leaves
// NFRefModelo11A as the value a failed integer read falls back to.
MARVEX_CONFERE_TABELA(kModeloFiscalNFRef);

// The text codes are only read: the type has no ToStr.
inline constexpr Tipo<TEnumTipoDocumentoFiscal, 3> kTipoDocumentoFiscal{
    .nome = "TEnumTipoDocumentoFiscal",
    .linhas = {{
        {TEnumTipoDocumentoFiscal::tpNaoInformado, "", "", -1, kCodigoNaoLido},
        {TEnumTipoDocumentoFiscal::tpEntrada, "0 - Entrada", "+", 0},
        {TEnumTipoDocumentoFiscal::tpSaida, "1 - Saída", "-", 1},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumTipoDocumentoFiscal::tpNaoInformado)}},
};
// tpNaoInformado holds the empty code, integer -1 and kCodigoNaoLido. tpEntrada and tpSaida hold
// the codes "+" and "-" and the integers 0 and 1. A failed integer read names tpNaoInformado, the
// row that sits outside the 0 and 1 pair.
MARVEX_CONFERE_TABELA(kTipoDocumentoFiscal);

// The same message serves four places in kFinalidadeNfe: the raise rules and the cell text of both
// the descricao and inteiro rule sets. Editing it here changes all four together.
inline constexpr std::string_view kFinalidadeNaoDefinida = "Finalidade de NF-e não definida";
// fnNaoDefinido, listed last, has integer 0 and is the only row anywhere in this header with
// kDescricaoLevanta or kInteiroLevanta. It also carries kInteiroNaoLido, while the other rows hold
// 1 to 4. There are two messages: the descricao and inteiro rules use kFinalidadeNaoDefinida, and
// a failed integer read raises the separate "inválida" text. With this table, an integer of 0 or
// of 5 therefore raises rather than yielding a value.
inline constexpr Tipo<TEnumFinalidadeNfe, 5> kFinalidadeNfe{
    .nome = "TEnumFinalidadeNfe",
    .linhas = {{
        {TEnumFinalidadeNfe::fnNormal, "1 - Normal", "", 1},
        {TEnumFinalidadeNfe::fnComplementar, "2 - Complementar", "", 2},
        {TEnumFinalidadeNfe::fnAjuste, "3 - Ajuste", "", 3},
        {TEnumFinalidadeNfe::fnDevolucao, "4 - Devolução", "", 4},
        {TEnumFinalidadeNfe::fnNaoDefinido, "", "", 0, kInteiroNaoLido | kDescricaoLevanta | kInteiroLevanta},
    }},
    .regras = {.descricao = {.foraDaFaixa = LevantaTexto(kFinalidadeNaoDefinida),
                             .celula = {Forma::Livre, kFinalidadeNaoDefinida}},
               .inteiro = {.foraDaFaixa = LevantaTexto(kFinalidadeNaoDefinida),
                           .celula = {Forma::Livre, kFinalidadeNaoDefinida}},
               .doInteiro = {.falha = LevantaTexto("Finalidade de NF-e inválida")}},
};
// The rows are not sorted by integer: 0 comes after 1 to 4. Anything that relies on this table,
// such as the tests, must not assume that the integer order follows the row order.
MARVEX_CONFERE_TABELA(kFinalidadeNfe);

// Three rows with empty descriptions and single-letter codes "A", "F" and "N". A failed code read
// names tnAmbas, the row that holds "A", so "X" and "A" both end on tnAmbas.
inline constexpr Tipo<TEnumTipoNota, 3> kTipoNota{
    .nome = "TEnumTipoNota",
    .linhas = {{
        {TEnumTipoNota::tnAmbas, "", "A", 0},
        {TEnumTipoNota::tnFatura, "", "F", 0},
        {TEnumTipoNota::tnNotaFiscal, "", "N", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoNota::tnAmbas)}},
};
// Every integer here is 0 and no integer rule is set, so only the code read has a defined
// fallback.
MARVEX_CONFERE_TABELA(kTipoNota);

// tneNulo holds the empty code and is also the failure value of the code read. So the empty text
// and any unlisted text such as "B" both end on tneNulo, while "A" and "I" each name their own
// row.
inline constexpr Tipo<TEnumTipoNFEspecial, 3> kTipoNFEspecial{
    .nome = "TEnumTipoNFEspecial",
    .linhas = {{
        {TEnumTipoNFEspecial::tneAvulsa, "A - Avulsa", "A", 0},
        {TEnumTipoNFEspecial::tneImportada, "I - Importada", "I", 0},
        {TEnumTipoNFEspecial::tneNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoNFEspecial::tneNulo)}},
};
// Unlike kTipoNota, the fallback row here has an empty code of its own instead of sharing a
// letter.
MARVEX_CONFERE_TABELA(kTipoNFEspecial);

// TEnumTipoDocumento_RG carries kCodigoNaoLido and is also the failure value of the code read.
// Traced: "IE" names the IE row, while "RG" and any other text fall to the failure rule and still
// end on RG. Both rows have empty descriptions and integer 0.
inline constexpr Tipo<TEnumTipoDocumento, 2> kTipoDocumento{
    .nome = "TEnumTipoDocumento",
    .linhas = {{
        {TEnumTipoDocumento::TEnumTipoDocumento_RG, "", "RG", 0, kCodigoNaoLido},
        {TEnumTipoDocumento::TEnumTipoDocumento_IE, "", "IE", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumTipoDocumento::TEnumTipoDocumento_RG)}},
};
// The same pattern, a row flagged kCodigoNaoLido that is also the code-read fallback, recurs in
// kIdentificadorDestinatario, kSituacaoCancelamento, kSituacaoDocEmitido and kModalidadeFrete.
MARVEX_CONFERE_TABELA(kTipoDocumento);

// The codes carry two decimals ("3.10", "4.00"), while the descriptions carry one ("Versão 3.1").
// vnNaoDefinido holds the empty code and is the failure value, so "3.1" without the trailing zero
// ends on vnNaoDefinido.
inline constexpr Tipo<TEnumVersaoNfe, 3> kVersaoNfe{
    .nome = "TEnumVersaoNfe",
    .linhas = {{
        {TEnumVersaoNfe::vn310, "Versão 3.1", "3.10", 0},
        {TEnumVersaoNfe::vn400, "Versão 4.0", "4.00", 0},
        {TEnumVersaoNfe::vnNaoDefinido, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumVersaoNfe::vnNaoDefinido)}},
};
// kVersaoNfeEscalada below follows the same row order and must be kept in step with these three
// rows.
MARVEX_CONFERE_TABELA(kVersaoNfe);
// The versions of TEnumVersaoNfe as currency (scaled by 10,000), by ordinal; a value without a
// version is 0.
inline constexpr std::array<int64_t, 3> kVersaoNfeEscalada{31000, 40000, 0};
// Worked: vn310 gives 3.1 × 10,000 = 31000, vn400 gives 4.0 × 10,000 = 40000, and vnNaoDefinido
// gives 0. The scaled values follow the codes, not the wording of the descriptions.
MARVEX_CONFERE_POR_ORDINAL(kVersaoNfeEscalada, TEnumVersaoNfe);

// The text code is only read: the type has no ToStr.
inline constexpr Tipo<TEnumVersaoMDFe, 2> kVersaoMDFe{
    .nome = "TEnumVersaoMDFe",
    .linhas = {{
        {TEnumVersaoMDFe::vm300, "", "3.00", 0},
        {TEnumVersaoMDFe::vmNaoDefinido, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumVersaoMDFe::vmNaoDefinido)}},
};
// vm300 has code "3.00" and no description. vmNaoDefinido, with the empty code, is the failure
// value of the code read.
MARVEX_CONFERE_TABELA(kVersaoMDFe);
// The versions of TEnumVersaoMDFe as currency (scaled by 10,000), by ordinal; a value without a
// version is 0.
inline constexpr std::array<int64_t, 2> kVersaoMDFeEscalada{30000, 0};
// Worked: vm300 gives 3.00 × 10,000 = 30000, and vmNaoDefinido gives 0. Both entries stay in the
// row order of kVersaoMDFe.
MARVEX_CONFERE_POR_ORDINAL(kVersaoMDFeEscalada, TEnumVersaoMDFe);

// Both integers, 0 and 1, sit in this table. The descricao out-of-range rule and the failed
// integer read both raise Forma::OpcaoInvalida instead of choosing a value, so reading 2 here
// raises.
inline constexpr Tipo<TEnumAmbienteSEFAZ, 2> kAmbienteSEFAZ{
    .nome = "TEnumAmbienteSEFAZ",
    .linhas = {{
        {TEnumAmbienteSEFAZ::amProducao, "Produção", "", 0},
        {TEnumAmbienteSEFAZ::amHomologacao, "Homologação", "", 1},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::OpcaoInvalida)},
               .doInteiro = {.falha = Levanta(Forma::OpcaoInvalida)}},
};
// kAmbienteSEFAZToCodigo below reuses the same .nome but numbers the two environments differently,
// so always pick the table by its purpose, not by its name.
MARVEX_CONFERE_TABELA(kAmbienteSEFAZ);
// The official codes of TEnumAmbienteSEFAZ, a table of their own beside the integer codes.
inline constexpr Tipo<TEnumAmbienteSEFAZ, 2> kAmbienteSEFAZToCodigo{
    .nome = "TEnumAmbienteSEFAZ",
    .linhas = {{
        {TEnumAmbienteSEFAZ::amProducao, "", "", 1},
        {TEnumAmbienteSEFAZ::amHomologacao, "", "", 2},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumAmbienteSEFAZ::amProducao)}},
};
// Traced: amHomologacao is 1 in kAmbienteSEFAZ and 2 here. Here a failed integer read names
// amProducao rather than raising, so reading 3 ends on amProducao, while reading 2 in
// kAmbienteSEFAZ raises.
MARVEX_CONFERE_TABELA(kAmbienteSEFAZToCodigo);

// The integers are 0, 1, 2 and 8, with a gap between 2 and 8. All three rule sets fall back to
// TEnumTipoEmissao_Normal, so an integer such as 5 gives Normal instead of an error.
inline constexpr Tipo<TEnumTipoEmissao, 4> kTipoEmissao{
    .nome = "TEnumTipoEmissao",
    .linhas = {{
        {TEnumTipoEmissao::TEnumTipoEmissao_Normal, "Emissão Normal", "", 0},
        {TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "Contingência SVC-AN", "", 1},
        {TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, "Contingência SVC-RS", "", 2},
        {TEnumTipoEmissao::TEnumTipoEmissao_OffLine, "Emissão Off-Line NFCe", "", 8},
    }},
    .regras = {.descricao = {.foraDaFaixa = Padrao(TEnumTipoEmissao::TEnumTipoEmissao_Normal)},
               .inteiro = {.foraDaFaixa = Padrao(TEnumTipoEmissao::TEnumTipoEmissao_Normal)},
               .doInteiro = {.falha = Padrao(TEnumTipoEmissao::TEnumTipoEmissao_Normal)}},
};
// Because Normal is also the row with integer 0, an out-of-range result cannot be told apart from
// a real 0 by the integer alone.
MARVEX_CONFERE_TABELA(kTipoEmissao);

// The codes run "0" to "6" and then "8", with no "7", and each description begins with its own
// code. Every integer is 0. fnNulo has the empty code and is the code-read fallback, so "7" ends
// on fnNulo.
inline constexpr Tipo<TEnumFlagNfe, 9> kFlagNfe{
    .nome = "TEnumFlagNfe",
    .linhas = {{
        {TEnumFlagNfe::fnNaoEnviada, "0 - Não Enviada", "0", 0},
        {TEnumFlagNfe::fnAutorizada, "1 - Autorizada", "1", 0},
        {TEnumFlagNfe::fnRejeitada, "2 - Rejeitada", "2", 0},
        {TEnumFlagNfe::fnCancelada, "3 - Cancelada", "3", 0},
        {TEnumFlagNfe::fnInutilizada, "4 - Inutilizada", "4", 0},
        {TEnumFlagNfe::fnEnviandoAoSefaz, "5 - Enviando ao Sefaz", "5", 0},
        {TEnumFlagNfe::fnDenegada, "6 - Denegada", "6", 0},
        {TEnumFlagNfe::fnErroImportacao, "8 - Erro de Importação", "8", 0},
        {TEnumFlagNfe::fnNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumFlagNfe::fnNulo)}},
};
// kFlagNfeDaSituacaoGuarda at the end of the header produces values of this type, one for each row
// of kSituacaoGuarda.
MARVEX_CONFERE_TABELA(kFlagNfe);

// There are 18 rows with unique codes: the empty code, digits and letters. Each description begins
// with its code. sgNulo is the first row, holds the empty code and is the code-read fallback. The
// row for sgCancelada reads "C - Cancelado".
inline constexpr Tipo<TEnumSituacaoGuarda, 18> kSituacaoGuarda{
    .nome = "TEnumSituacaoGuarda",
    .linhas = {{
        {TEnumSituacaoGuarda::sgNulo, "", "", 0},
        {TEnumSituacaoGuarda::sgNaoProcessado, "N - Não Processado", "N", 0},
        {TEnumSituacaoGuarda::sgAEnviar, "0 - A Enviar", "0", 0},
        {TEnumSituacaoGuarda::sgEnviado, "1 - Enviado", "1", 0},
        {TEnumSituacaoGuarda::sgEnviadoContingencia, "2 - Enviado em Contingência", "2", 0},
        {TEnumSituacaoGuarda::sgAguardandoVerificacao, "9 - Nota Fiscal Aguardando Verificação de Status", "9", 0},
        {TEnumSituacaoGuarda::sgSefazInoperante, "I - Inoperante", "I", 0},
        {TEnumSituacaoGuarda::sgErroValidacao, "V - Erro de Validação", "V", 0},
        {TEnumSituacaoGuarda::sgErroEnvio, "E - Erro de Envio", "E", 0},
        {TEnumSituacaoGuarda::sgDenegado, "D - Denegado", "D", 0},
        {TEnumSituacaoGuarda::sgCancelada, "C - Cancelado", "C", 0},
        {TEnumSituacaoGuarda::sgInutilizada, "Z - Numeração Inutilizada", "Z", 0},
        {TEnumSituacaoGuarda::sgInutilizacaoRejeitada, "Y - Inutilização Rejeitada", "Y", 0},
        {TEnumSituacaoGuarda::sgCancelamentoRejeitado, "X - Cancelamento Rejeitado", "X", 0},
        {TEnumSituacaoGuarda::sgResumoDFe, "R - Resumo do DF-e", "R", 0},
        {TEnumSituacaoGuarda::sgAguardandoDownloadDFe, "M - DF-e Aguardando Download XML", "M", 0},
        {TEnumSituacaoGuarda::sgEncerrado, "F - MDF-e encerrado", "F", 0},
        {TEnumSituacaoGuarda::sgProcessamentoManifestacaoPendente, "P - Manifesto aguardando o processamento no SEFAZ", "P", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoGuarda::sgNulo)}},
};
// The size 18 must match kFlagNfeDaSituacaoGuarda, which the code indexes by this type's ordinal.
MARVEX_CONFERE_TABELA(kSituacaoGuarda);

// ogNaoDefinido owns the code "N", yet the code-read fallback is ogOutros. Traced: "N" names
// ogNaoDefinido, "O" names ogOutros, and an unlisted "X" also ends on ogOutros. No row has a
// description.
inline constexpr Tipo<TEnumOperacaoGuarda, 4> kOperacaoGuarda{
    .nome = "TEnumOperacaoGuarda",
    .linhas = {{
        {TEnumOperacaoGuarda::ogNaoDefinido, "", "N", 0},
        {TEnumOperacaoGuarda::ogOutros, "", "O", 0},
        {TEnumOperacaoGuarda::ogVenda, "", "V", 0},
        {TEnumOperacaoGuarda::ogCancelamento, "", "C", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumOperacaoGuarda::ogOutros)}},
};
MARVEX_CONFERE_TABELA(kOperacaoGuarda);

// One Falha value is used for all three rules of kMensageriaDfe, so the three raise the same text.
inline constexpr Falha kMensageriaInvalida =
    LevantaTexto("Mensageria para Documento Fiscal Eletrônico inválida.");
// The integers are 0 to 3 and the codes are all empty. The descricao and inteiro out-of-range
// rules and the failed integer read all raise kMensageriaInvalida, so reading 4 raises instead of
// choosing a row.
inline constexpr Tipo<TEnumMensageriaDfe, 4> kMensageriaDfe{
    .nome = "TEnumMensageriaDfe",
    .linhas = {{
        {TEnumMensageriaDfe::TEnumMensageriaDfe_MarvexMiddleware, "Kelvor Middleware", "", 0},
        {TEnumMensageriaDfe::TEnumMensageriaDfe_EmiteNfe, "Emite NF-e", "", 1},
        {TEnumMensageriaDfe::TEnumMensageriaDfe_CTe, "Emite CT-e", "", 2},
        {TEnumMensageriaDfe::TEnumMensageriaDfe_MDFe, "Emite MDF-e", "", 3},
    }},
    .regras = {.descricao = {.foraDaFaixa = kMensageriaInvalida},
               .inteiro = {.foraDaFaixa = kMensageriaInvalida},
               .doInteiro = {.falha = kMensageriaInvalida}},
};
MARVEX_CONFERE_TABELA(kMensageriaDfe);

// The leading numbers in the descriptions ("1 -", "2 -") match neither the codes "S" and "R" nor
// the integer 0 that both rows hold. The Sefaz row carries kCodigoNaoLido and is the code-read
// fallback, so "S" and unknown text both end on it.
inline constexpr Tipo<TEnumIdentificadorDestinatario, 2> kIdentificadorDestinatario{
    .nome = "TEnumIdentificadorDestinatario",
    .linhas = {{
        {TEnumIdentificadorDestinatario::TEnumIdentificadorDestinatarioSefaz, "1 - Sefaz", "S", 0, kCodigoNaoLido},
        {TEnumIdentificadorDestinatario::TEnumIdentificadorDestinatarioReceitaFederal, "2 - Receita Federal", "R", 0},
    }},
    .regras =
        {.doCodigo = {.falha = Padrao(
                          TEnumIdentificadorDestinatario::TEnumIdentificadorDestinatarioSefaz)}},
};
MARVEX_CONFERE_TABELA(kIdentificadorDestinatario);

// The description equals the code in both rows. This is the only table in the header whose rules
// set a Caixa; here Caixa::SemCaixaAscii is set on the code read, and no failure value is given
// for that read.
inline constexpr Tipo<TEnumCertificadoTipo, 2> kCertificadoTipo{
    .nome = "TEnumCertificadoTipo",
    .linhas = {{
        {TEnumCertificadoTipo::TEnumCertificadoTipo_A1, "A1", "A1", 0},
        {TEnumCertificadoTipo::TEnumCertificadoTipo_A3, "A3", "A3", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii}},
};
MARVEX_CONFERE_TABELA(kCertificadoTipo);

// doNaoInformado has the empty code and kCodigoNaoLido, but this table has no .regras block, so no
// fallback is named here. The descriptions use an en dash.
inline constexpr Tipo<TEnumIdDestinoOperacao, 4> kIdDestinoOperacao{
    .nome = "TEnumIdDestinoOperacao",
    .linhas = {{
        {TEnumIdDestinoOperacao::doNaoInformado, "Não informado", "", 0, kCodigoNaoLido},
        {TEnumIdDestinoOperacao::doOperacaoInterna, "1 – Operação Interna", "1", 0},
        {TEnumIdDestinoOperacao::doOperacaoInterestadual, "2 – Operação Interestadual", "2", 0},
        {TEnumIdDestinoOperacao::doOperacaoComExterior, "3 – Operação com exterior", "3", 0},
    }},
};
MARVEX_CONFERE_TABELA(kIdDestinoOperacao);

// The integers are -1 and 0 to 5, then 9. All three rule sets fall back to ipNaoInformado, the -1
// row. Traced: reading 7 ends on ipNaoInformado, and reading 9 names ipOperacaoNaoPresencial.
inline constexpr Tipo<TEnumIndicadorPresenca, 8> kIndicadorPresenca{
    .nome = "TEnumIndicadorPresenca",
    .linhas = {{
        {TEnumIndicadorPresenca::ipNaoInformado, "Não informado", "", -1},
        {TEnumIndicadorPresenca::ipNaoSeAplica, "0 – não se aplica (nf-e de ajuste/compl.)", "", 0},
        {TEnumIndicadorPresenca::ipOperacaoPresencial, "1 – operação presencial", "", 1},
        {TEnumIndicadorPresenca::ipOperacaoPelaInternet, "2 – operação pela Internet", "", 2},
        {TEnumIndicadorPresenca::ipOperacaoPorTelefone, "3 – operação por telefone", "", 3},
        {TEnumIndicadorPresenca::ipNFCeEmOperacaoEntregaADomicilio, "4 – NFC-e em operação com entrega a domicílio", "", 4},
        {TEnumIndicadorPresenca::ipOperacaoPresForaEstab, "5 – operação presencial fora do estabelecimento", "", 5},
        {TEnumIndicadorPresenca::ipOperacaoNaoPresencial, "9 – operação não presencial (outros)", "", 9},
    }},
    .regras = {.descricao = {.foraDaFaixa = Padrao(TEnumIndicadorPresenca::ipNaoInformado)},
               .inteiro = {.foraDaFaixa = Padrao(TEnumIndicadorPresenca::ipNaoInformado)},
               .doInteiro = {.falha = Padrao(TEnumIndicadorPresenca::ipNaoInformado)}},
};
MARVEX_CONFERE_TABELA(kIndicadorPresenca);

// NaoInformado holds the empty code without any flag, while "0" and "1" name the other two rows.
// Every integer is 0 and no rules are given.
inline constexpr Tipo<TEnumIndicadorPagamento, 3> kIndicadorPagamento{
    .nome = "TEnumIndicadorPagamento",
    .linhas = {{
        {TEnumIndicadorPagamento::TEnumIndicadorPagamento_NaoInformado, "Não informado", "", 0},
        {TEnumIndicadorPagamento::TEnumIndicadorPagamento_AVista, "0 - Pagamento à Vista", "0", 0},
        {TEnumIndicadorPagamento::TEnumIndicadorPagamento_APrazo, "1 - Pagamento à Prazo", "1", 0},
    }},
};
MARVEX_CONFERE_TABELA(kIndicadorPagamento);

// The codes are "0" to "4" and "9". tfSemFrete, the "9" row, carries kCodigoNaoLido and is the
// fallback of both the codigo and doCodigo rules, so "9" and "7" both end on tfSemFrete. This
// table and kFuncionalidadePAFECF are the only two with .lista set to Fonte::Codigo.
inline constexpr Tipo<TEnumModalidadeFrete, 6> kModalidadeFrete{
    .nome = "TEnumModalidadeFrete",
    .linhas = {{
        {TEnumModalidadeFrete::tfEmitente, "0- Contratação do Frete por conta do Remetente (CIF)", "0", 0},
        {TEnumModalidadeFrete::tfDestinatario, "1- Contratação do Frete por conta do Destinatário (FOB)", "1", 0},
        {TEnumModalidadeFrete::tfTerceiro, "2- Contratação do Frete por conta de Terceiros", "2", 0},
        {TEnumModalidadeFrete::tfProprioEmitente, "3- Transporte Próprio por conta do Remetente", "3", 0},
        {TEnumModalidadeFrete::tfProprioDestinatario, "4- Transporte Próprio por conta do Destinatário", "4", 0},
        {TEnumModalidadeFrete::tfSemFrete, "9- Sem frete", "9", 0, kCodigoNaoLido},
    }},
    .regras = {.codigo = {.foraDaFaixa = Padrao(TEnumModalidadeFrete::tfSemFrete)},
               .doCodigo = {.falha = Padrao(TEnumModalidadeFrete::tfSemFrete)},
               .lista = {.valor = Fonte::Codigo}},
};
// Every integer is 0, so only the code column tells these six rows apart.
MARVEX_CONFERE_TABELA(kModalidadeFrete);

// The integers are 1 to 4, the codes are empty and no .regras block is given. The leading number
// of each description matches its integer.
inline constexpr Tipo<TEnumRegraCodigoFiscal, 4> kRegraCodigoFiscal{
    .nome = "TEnumRegraCodigoFiscal",
    .linhas = {{
        {TEnumRegraCodigoFiscal::TEnumRegraCodigoFiscal_ChaveInterna, "1 - Chave Interna", "", 1},
        {TEnumRegraCodigoFiscal::TEnumRegraCodigoFiscal_ReferenciaBasica, "2 - Referência Básica", "", 2},
        {TEnumRegraCodigoFiscal::TEnumRegraCodigoFiscal_ReferenciaGrade, "3 - Referência de Grade", "", 3},
        {TEnumRegraCodigoFiscal::TEnumRegraCodigoFiscal_CodigoExterno, "4 - Código Externo", "", 4},
    }},
};
MARVEX_CONFERE_TABELA(kRegraCodigoFiscal);

// The code-read fallback is csNaoSeAplica, the row that also owns "0". So "0" and any unlisted
// text give the same value.
inline constexpr Tipo<TEnumCancelamentoSefaz, 4> kCancelamentoSefaz{
    .nome = "TEnumCancelamentoSefaz",
    .linhas = {{
        {TEnumCancelamentoSefaz::csNaoSeAplica, "0 - Não se aplica", "0", 0},
        {TEnumCancelamentoSefaz::csAutenticado, "A - Autenticado", "A", 0},
        {TEnumCancelamentoSefaz::csNaoAutenticado, "N - Não autenticado", "N", 0},
        {TEnumCancelamentoSefaz::csDuvida, "D - Dúvida", "D", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumCancelamentoSefaz::csNaoSeAplica)}},
};
MARVEX_CONFERE_TABELA(kCancelamentoSefaz);

// ocNulo holds the empty code and is the code-read fallback. "1" and "2" name Checkout and
// Backoffice.
inline constexpr Tipo<TEnumOrigemCancelamento, 3> kOrigemCancelamento{
    .nome = "TEnumOrigemCancelamento",
    .linhas = {{
        {TEnumOrigemCancelamento::ocCheckout, "1 - Checkout", "1", 0},
        {TEnumOrigemCancelamento::ocBackoffice, "2 - Backoffice", "2", 0},
        {TEnumOrigemCancelamento::ocNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumOrigemCancelamento::ocNulo)}},
};
// Every integer is 0 and no integer rule is given.
MARVEX_CONFERE_TABELA(kOrigemCancelamento);

// scEstornado, the last row, carries kCodigoNaoLido and is the code-read fallback. Traced: "E" and
// unknown text both end on scEstornado, while "C", "D", "T" and "O" name their own rows.
inline constexpr Tipo<TEnumSituacaoCancelamento, 5> kSituacaoCancelamento{
    .nome = "TEnumSituacaoCancelamento",
    .linhas = {{
        {TEnumSituacaoCancelamento::scVendaCanceladaNoECF, "C - Venda Cancelada no ECF", "C", 0},
        {TEnumSituacaoCancelamento::scDevolucao, "D - Devolução", "D", 0},
        {TEnumSituacaoCancelamento::scTransacaoCancelada, "T - Transação Cancelada", "T", 0},
        {TEnumSituacaoCancelamento::scOutros, "O - Outros", "O", 0},
        {TEnumSituacaoCancelamento::scEstornado, "E - Estornado", "E", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoCancelamento::scEstornado)}},
};
// Because the fallback row is flagged, removing the failure rule would leave "E" with no readable
// row.
MARVEX_CONFERE_TABELA(kSituacaoCancelamento);

// sieNulo holds the empty code and is the code-read fallback. "I" and "P" name the other two rows.
inline constexpr Tipo<TEnumSitImpressaoEstorno, 3> kSitImpressaoEstorno{
    .nome = "TEnumSitImpressaoEstorno",
    .linhas = {{
        {TEnumSitImpressaoEstorno::sieImpressa, "I - Impressa", "I", 0},
        {TEnumSitImpressaoEstorno::siePendente, "P - Pendente para Impressão", "P", 0},
        {TEnumSitImpressaoEstorno::sieNulo, "", "", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSitImpressaoEstorno::sieNulo)}},
};
// Every integer is 0 and no integer rule is given.
MARVEX_CONFERE_TABELA(kSitImpressaoEstorno);

// The text codes, the descriptions themselves, are only read: the type has no ToStr.
inline constexpr Tipo<TEnumSituacaoDocEmitido, 3> kSituacaoDocEmitido{
    .nome = "TEnumSituacaoDocEmitido",
    .linhas = {{
        {TEnumSituacaoDocEmitido::tfCancelada, "C", "C", 0, kCodigoNaoLido},
        {TEnumSituacaoDocEmitido::tfAberta, "A", "A", 0},
        {TEnumSituacaoDocEmitido::tfQuitada, "Q", "Q", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSituacaoDocEmitido::tfCancelada)}},
};
// The descriptions equal the codes. tfCancelada carries kCodigoNaoLido and is the code-read
// fallback, so "C" and unknown text both end on it, while "A" and "Q" name their own rows.
MARVEX_CONFERE_TABELA(kSituacaoDocEmitido);

// Automatico holds the empty code. It is also the fallback of both the descricao out-of-range rule
// and the failed code read. Traced: "S", "A" and "U" name the batch and single modes, and anything
// else gives Automatico. Every integer is 0 and no integer rule is set.
inline constexpr Tipo<TEnumModoEnvioNFSe, 4> kModoEnvioNFSe{
    .nome = "TEnumModoEnvioNFSe",
    .linhas = {{
        {TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_Automatico, "Automático", "", 0},
        {TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_LoteSincrono, "Lote Sincrono", "S", 0},
        {TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_LoteAssincrono, "Lote Assincrono", "A", 0},
        {TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_Unitario, "Unitário", "U", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa =
                                 Padrao(TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_Automatico)},
               .doCodigo = {.falha = Padrao(TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_Automatico)}},
};
MARVEX_CONFERE_TABELA(kModoEnvioNFSe);

// The integers are 1 to 3 and the codes are empty. The descricao and inteiro out-of-range rules
// raise Forma::EnumeradorInvalido. No doInteiro rule is given.
inline constexpr Tipo<TEnumMotivoCancelamentoNFSe, 3> kMotivoCancelamentoNFSe{
    .nome = "TEnumMotivoCancelamentoNFSe",
    .linhas = {{
        {TEnumMotivoCancelamentoNFSe::TEnumMotivoCancelamentoNFSe_ErroDeEmissao, "1 - Erro de emissão", "", 1},
        {TEnumMotivoCancelamentoNFSe::TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido, "2 - Serviço não concluido", "", 2},
        {TEnumMotivoCancelamentoNFSe::TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao, "3 - RPS Cancelado na Emissão", "", 3},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)},
               .inteiro = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)}},
};
MARVEX_CONFERE_TABELA(kMotivoCancelamentoNFSe);

// Two rows with integers 0 and 1. The only rule is an inteiro out-of-range raise with
// Forma::NaoImplementada.
inline constexpr Tipo<TEnumTipoImpressao, 2> kTipoImpressao{
    .nome = "TEnumTipoImpressao",
    .linhas = {{
        {TEnumTipoImpressao::TEnumTipoImpressao_Retrato, "Retrato", "", 0},
        {TEnumTipoImpressao::TEnumTipoImpressao_Paisagem, "Paisagem", "", 1},
    }},
    .regras = {.inteiro = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kTipoImpressao);

// This table and the two that follow, for Dacte and Damdfe, have the same rows, integers and
// fallback, differing only in the enumeration type. Each is separate data, so an edit to one is
// not carried to the others.
inline constexpr Tipo<TEnumPosicaoReciboDanfe, 3> kPosicaoReciboDanfe{
    .nome = "TEnumPosicaoReciboDanfe",
    .linhas = {{
        {TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Cabecalho, "0 - Cabeçalho", "", 0},
        {TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Rodape, "1 - Rodapé", "", 1},
        {TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Esquerda, "2 - Esquerda", "", 2},
    }},
    .regras = {.doInteiro = {.falha = Padrao(
                                 TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Cabecalho)}},
};
// A failed integer read names Cabecalho, the 0 row, so reading 3 gives the header position.
MARVEX_CONFERE_TABELA(kPosicaoReciboDanfe);

inline constexpr Tipo<TEnumPosicaoReciboDacte, 3> kPosicaoReciboDacte{
    .nome = "TEnumPosicaoReciboDacte",
    .linhas = {{
        {TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Cabecalho, "0 - Cabeçalho", "", 0},
        {TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Rodape, "1 - Rodapé", "", 1},
        {TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Esquerda, "2 - Esquerda", "", 2},
    }},
    .regras = {.doInteiro = {.falha = Padrao(
                                 TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Cabecalho)}},
};
// This table is identical in shape to kPosicaoReciboDanfe, and reading 3 likewise gives Cabecalho.
MARVEX_CONFERE_TABELA(kPosicaoReciboDacte);

// This is the third copy of the receipt-position layout, again with integers 0 to 2 and the
// Cabecalho fallback.
inline constexpr Tipo<TEnumPosicaoReciboDamdfe, 3> kPosicaoReciboDamdfe{
    .nome = "TEnumPosicaoReciboDamdfe",
    .linhas = {{
        {TEnumPosicaoReciboDamdfe::TEnumPosicaoReciboDamdfe_Cabecalho, "0 - Cabeçalho", "", 0},
        {TEnumPosicaoReciboDamdfe::TEnumPosicaoReciboDamdfe_Rodape, "1 - Rodapé", "", 1},
        {TEnumPosicaoReciboDamdfe::TEnumPosicaoReciboDamdfe_Esquerda, "2 - Esquerda", "", 2},
    }},
    .regras = {.doInteiro = {.falha = Padrao(
                                 TEnumPosicaoReciboDamdfe::TEnumPosicaoReciboDamdfe_Cabecalho)}},
};
MARVEX_CONFERE_TABELA(kPosicaoReciboDamdfe);

// This table holds integers 0 to 2 only, with empty descriptions and codes and no .regras block.
inline constexpr Tipo<TEnumTipoSAT, 3> kTipoSAT{
    .nome = "TEnumTipoSAT",
    .linhas = {{
        {TEnumTipoSAT::tsAparelhoSAT, "", "", 0},
        {TEnumTipoSAT::tsEmuladorOffline, "", "", 1},
        {TEnumTipoSAT::tsSDKTanca, "", "", 2},
    }},
};
// With no rules, any out-of-range handling for this type is left to the defaults of the format.
MARVEX_CONFERE_TABELA(kTipoSAT);

// The integers run from -1 to 2, and the descriptions use "=" instead of the dash used elsewhere.
// All three rule sets fall back to NaoDefinido, the -1 row, so reading 3 gives NaoDefinido.
inline constexpr Tipo<TEnumSituacaoDocumentoSAT, 4> kSituacaoDocumentoSAT{
    .nome = "TEnumSituacaoDocumentoSAT",
    .linhas = {{
        {TEnumSituacaoDocumentoSAT::TEnumSituacaoDocumentoSAT_NaoDefinido, "-1 = Não Definido", "", -1},
        {TEnumSituacaoDocumentoSAT::TEnumSituacaoDocumentoSAT_NaoVinculado, "0 = Não Vinculado", "", 0},
        {TEnumSituacaoDocumentoSAT::TEnumSituacaoDocumentoSAT_Vinculado, "1 = Vinculado", "", 1},
        {TEnumSituacaoDocumentoSAT::TEnumSituacaoDocumentoSAT_VinculadoComDifergencia, "2 = Vinculado com Divergência", "", 2},
    }},
    .regras =
        {.descricao = {.foraDaFaixa = Padrao(
                           TEnumSituacaoDocumentoSAT::TEnumSituacaoDocumentoSAT_NaoDefinido)},
         .inteiro = {.foraDaFaixa =
                         Padrao(TEnumSituacaoDocumentoSAT::TEnumSituacaoDocumentoSAT_NaoDefinido)},
         .doInteiro = {.falha = Padrao(
                           TEnumSituacaoDocumentoSAT::TEnumSituacaoDocumentoSAT_NaoDefinido)}},
};
// As in kIndicadorPresenca, the fallback row holds integer -1, so -1 read back and an unknown
// integer give the same value.
MARVEX_CONFERE_TABELA(kSituacaoDocumentoSAT);

// There are 15 rows whose codes are upper-case words, some with underscores and some without.
// fpNaoDefinida holds the empty code and is the code-read fallback. .lista takes its value from
// Fonte::Codigo, as in kModalidadeFrete. Every integer is 0.
inline constexpr Tipo<TEnumFuncionalidadePAFECF, 15> kFuncionalidadePAFECF{
    .nome = "TEnumFuncionalidadePAFECF",
    .linhas = {{
        {TEnumFuncionalidadePAFECF::fpNaoDefinida, "Requisito Inválido/Não Definido", "", 0},
        {TEnumFuncionalidadePAFECF::fpExigePAFECF, "Exige PAF-ECF", "EXIGEPAF", 0},
        {TEnumFuncionalidadePAFECF::fpEmitirDAVNaoFiscal, "Permitir impressão de DAV em impressora não fiscal para os estados", "EMITIRDAVNAOFISCAL", 0},
        {TEnumFuncionalidadePAFECF::fpEmitirPreVenda, "Permitir impressão de número de pré-venda para os estados", "EMITIRPREVENDA", 0},
        {TEnumFuncionalidadePAFECF::fpRegistrarNotaManual, "Permitir registrar nota manual para os estados", "REGISTRARNOTAMANUAL", 0},
        {TEnumFuncionalidadePAFECF::fpGerarEspelhoMFD, "Define se gera arquivo Espelho MFD do Menu Fiscal", "GERAR_ESPELHO_MFD", 0},
        {TEnumFuncionalidadePAFECF::fpGerarVendasIdentificadas, "Define se gera arquivo Vendas Identificadas pelo CPF/CNPJ do Menu Fiscal", "GERAR_VENDAS_IDENTIFICADAS", 0},
        {TEnumFuncionalidadePAFECF::fpGerarArquivo1704, "Define se gera arquivo Arq 17/04 do Menu Fiscal", "GERAR_ARQ_1704", 0},
        {TEnumFuncionalidadePAFECF::fpBloquearNFNaoManualECFForaFuncionamento, "Bloqueia a emissão de NF (não manual) com ECF fora de funcionamento", "BLOQUEAR_NF_ECF_FORA", 0},
        {TEnumFuncionalidadePAFECF::fpGerarLeituraMFD, "Define se gera leitura da memória fiscal automaticamente na primeira Redução Z de cada mês", "GERAR_LEITURA_MFD", 0},
        {TEnumFuncionalidadePAFECF::fpGerarFiscoReducaoZ, "Define geração e transmissão do arquivo FISCO-REDUÇÃO-Z", "GERAR_FISCO_REDUCAO_Z", 0},
        {TEnumFuncionalidadePAFECF::fpBloquearFiscoReducaoZ, "Bloqueia PAF até transmissões pendentes do arquivo FISCO-REDUÇÃO-Z sejam enviadas", "BLOQUEAR_FISCO_REDUCAO_Z", 0},
        {TEnumFuncionalidadePAFECF::fpGerarFiscoEstoque, "Define geração e transmissão do arquivo FISCO-ESTOQUE", "GERAR_FISCO_ESTOQUE", 0},
        {TEnumFuncionalidadePAFECF::fpGerarAutoRegistrosPAFECF, "Define geração automática do arquivo Registros do PAF-ECF", "GERAR_AUTO_REGISTROS_PAFECF", 0},
        {TEnumFuncionalidadePAFECF::fpPermitirTrocoTEF, "Permitir Troco com TEF", "PERMITIR_TROCO_TEF", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumFuncionalidadePAFECF::fpNaoDefinida)},
               .lista = {.valor = Fonte::Codigo}},
};
// An unknown code such as "EXIGE_PAF" does not match "EXIGEPAF" and ends on fpNaoDefinida.
MARVEX_CONFERE_TABELA(kFuncionalidadePAFECF);

// The Nulo row holds the empty code, with "A" and "T" for the other two rows. No .regras block is
// given.
inline constexpr Tipo<TEnumECFArredondaTrunca, 3> kECFArredondaTrunca{
    .nome = "TEnumECFArredondaTrunca",
    .linhas = {{
        {TEnumECFArredondaTrunca::TEnumECFArredondaTruncaNulo, "", "", 0},
        {TEnumECFArredondaTrunca::TEnumECFArredondaTruncaArredonda, "A - Arredonda", "A", 0},
        {TEnumECFArredondaTrunca::TEnumECFArredondaTruncaTrunca, "T - Trunca", "T", 0},
    }},
};
// Every integer is 0, so only the code column tells these rows apart.
MARVEX_CONFERE_TABELA(kECFArredondaTrunca);

// The integers run from -1 to 3. All three rule sets fall back to NaoDefinido, the -1 row, so
// reading 4 gives NaoDefinido.
inline constexpr Tipo<TEnumCodigoProcessamentoBlocoX, 5> kCodigoProcessamentoBlocoX{
    .nome = "TEnumCodigoProcessamentoBlocoX",
    .linhas = {{
        {TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_NaoDefinido, "Não Definido", "", -1},
        {TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_Aguardando, "Aguardando", "", 0},
        {TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_Sucesso, "Sucesso", "", 1},
        {TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_Erro, "Erro", "", 2},
        {TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_Cancelado, "Cancelado", "", 3},
    }},
    .regras =
        {.descricao =
             {.foraDaFaixa = Padrao(
                  TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_NaoDefinido)},
         .inteiro =
             {.foraDaFaixa = Padrao(
                  TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_NaoDefinido)},
         .doInteiro =
             {.falha = Padrao(
                  TEnumCodigoProcessamentoBlocoX::TEnumCodigoProcessamentoBlocoX_NaoDefinido)}},
};
// The codes are empty in every row, so only the integer and the description identify a value.
MARVEX_CONFERE_TABELA(kCodigoProcessamentoBlocoX);

// The integers are -1, 0 to 3, and 9999. All three rule sets fall back to NaoDefinido. Traced:
// reading 9999 names ErroInesperado, while reading 4 or 10 gives NaoDefinido.
inline constexpr Tipo<TEnumCodigoOperacaoBlocoX, 6> kCodigoOperacaoBlocoX{
    .nome = "TEnumCodigoOperacaoBlocoX",
    .linhas = {{
        {TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_NaoDefinido, "Não Definido", "", -1},
        {TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_Ok, "OK", "", 0},
        {TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_XMLInvalido, "XML inválido", "", 1},
        {TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado, "Recibo não encontrado", "", 2},
        {TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao, "Não possui permissão de acesso ao recibo", "", 3},
        {TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_ErroInesperado, "Ocorreu um erro inesperado", "", 9999},
    }},
    .regras =
        {.descricao = {.foraDaFaixa = Padrao(
                           TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_NaoDefinido)},
         .inteiro = {.foraDaFaixa =
                         Padrao(TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_NaoDefinido)},
         .doInteiro = {.falha = Padrao(
                           TEnumCodigoOperacaoBlocoX::TEnumCodigoOperacaoBlocoX_NaoDefinido)}},
};
// The wide jump to 9999 means the integers cannot be used as positions; they are looked up as
// values.
MARVEX_CONFERE_TABELA(kCodigoOperacaoBlocoX);

// The flag of each storage state, by the state's ordinal.
inline constexpr std::array<TEnumFlagNfe, 18> kFlagNfeDaSituacaoGuarda{{
    TEnumFlagNfe::fnNulo,            // sgNulo
    TEnumFlagNfe::fnNulo,            // sgNaoProcessado
    TEnumFlagNfe::fnNulo,            // sgAEnviar
    TEnumFlagNfe::fnAutorizada,      // sgEnviado
    TEnumFlagNfe::fnNaoEnviada,      // sgEnviadoContingencia
    TEnumFlagNfe::fnNulo,            // sgAguardandoVerificacao
    TEnumFlagNfe::fnNaoEnviada,      // sgSefazInoperante
    TEnumFlagNfe::fnRejeitada,       // sgErroValidacao
    TEnumFlagNfe::fnRejeitada,       // sgErroEnvio
    TEnumFlagNfe::fnDenegada,        // sgDenegado
    TEnumFlagNfe::fnCancelada,       // sgCancelada
    TEnumFlagNfe::fnInutilizada,     // sgInutilizada
    TEnumFlagNfe::fnErroImportacao,  // sgInutilizacaoRejeitada
    TEnumFlagNfe::fnNulo,            // sgCancelamentoRejeitado
    TEnumFlagNfe::fnNulo,            // sgResumoDFe
    TEnumFlagNfe::fnNulo,            // sgAguardandoDownloadDFe
    TEnumFlagNfe::fnNulo,            // sgEncerrado
    TEnumFlagNfe::fnNulo,            // sgProcessamentoManifestacaoPendente
}};
// The entries follow the row order of kSituacaoGuarda, one per ordinal, and several states share
// one flag: nine of the 18 give fnNulo. Traced: the fourth entry, sgEnviado, gives fnAutorizada.
// Adding a storage state needs a matching entry here in the same position.
MARVEX_CONFERE_POR_ORDINAL(kFlagNfeDaSituacaoGuarda, TEnumSituacaoGuarda);

// clang-format on

}  // namespace marvex::enumeracao
