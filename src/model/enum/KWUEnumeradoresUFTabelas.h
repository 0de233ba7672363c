#pragma once
// The table of the federal units and their per-state data; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// this table.

#include <array>
#include <string_view>

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "model/enum/KWUEnumeradoresNomesUFTabelas.h"
#include "model/enum/KWUEnumeradoresUF.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

// The text code is the abbreviation, the integer the IBGE state code.
inline constexpr Tipo<TEnumUF, 27> kUF{
    .nome = "TEnumUF",
    .linhas = {{
        {TEnumUF::ufAcre, "", "AC", 12},
        {TEnumUF::ufAlagoas, "", "AL", 27},
        {TEnumUF::ufAmazonas, "", "AM", 13},
        {TEnumUF::ufAmapa, "", "AP", 16},
        {TEnumUF::ufBahia, "", "BA", 29},
        {TEnumUF::ufCeara, "", "CE", 23},
        {TEnumUF::ufDistritoFederal, "", "DF", 53},
        {TEnumUF::ufEspiritoSanto, "", "ES", 32},
        {TEnumUF::ufGoias, "", "GO", 52},
        {TEnumUF::ufMaranhao, "", "MA", 21},
        {TEnumUF::ufMinasGerais, "", "MG", 31},
        {TEnumUF::ufMatoGrossoDoSul, "", "MS", 50},
        {TEnumUF::ufMatoGrosso, "", "MT", 51},
        {TEnumUF::ufPara, "", "PA", 15},
        {TEnumUF::ufParaiba, "", "PB", 25},
        {TEnumUF::ufPernambuco, "", "PE", 26},
        {TEnumUF::ufPiaui, "", "PI", 22},
        {TEnumUF::ufParana, "", "PR", 41},
        {TEnumUF::ufRioDeJaneiro, "", "RJ", 33},
        {TEnumUF::ufRioGrandeDoNorte, "", "RN", 24},
        {TEnumUF::ufRondonia, "", "RO", 11},
        {TEnumUF::ufRoraima, "", "RR", 14},
        {TEnumUF::ufRioGrandeDoSul, "", "RS", 43},
        {TEnumUF::ufSantaCatarina, "", "SC", 42},
        {TEnumUF::ufSergipe, "", "SE", 28},
        {TEnumUF::ufSaoPaulo, "", "SP", 35},
        {TEnumUF::ufTocantins, "", "TO", 17},
    }},
    .regras = {.codigo = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)}},
};
MARVEX_CONFERE_TABELA(kUF);

// What the fiscal documents of each state need: the hours within which an NF-e and an NFC-e
// may be cancelled, the emission type of each model in contingency, and the version of the
// NFC-e's QR code. One row per state, in the order of kUF.
struct DadosUF {
  TEnumUF valor;
  double horasNFe;
  double horasNFCe;
  TEnumTipoEmissao contingenciaNFe;
  TEnumTipoEmissao contingenciaNFCe;
  TEnumTipoEmissao contingenciaMDFe;
  std::string_view versaoQRCode;
};

inline constexpr std::array<DadosUF, 27> kDadosUF{{
    {TEnumUF::ufAcre, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufAlagoas, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufAmazonas, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufAmapa, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufBahia, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufCeara, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufDistritoFederal, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufEspiritoSanto, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufGoias, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufMaranhao, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufMinasGerais, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufMatoGrossoDoSul, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufMatoGrosso, 2.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufPara, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufParaiba, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufPernambuco, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufPiaui, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufParana, 168.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCRS, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufRioDeJaneiro, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufRioGrandeDoNorte, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufRondonia, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufRoraima, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufRioGrandeDoSul, 168.0, 0.5, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufSantaCatarina, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufSergipe, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufSaoPaulo, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
    {TEnumUF::ufTocantins, 24.0, 24.0, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, TEnumTipoEmissao::TEnumTipoEmissao_OffLine, TEnumTipoEmissao::TEnumTipoEmissao_SVCAN, "2"},
}};
MARVEX_CONFERE_LADO(kDadosUF, ChavesDe(kDadosUF, &DadosUF::valor));
static_assert(detalhe::EmSequencia(kDadosUF), "kDadosUF: rows in the order of kUF");

// clang-format on

}  // namespace marvex::enumeracao
