// The fiscal-document enumerations: every value reads back from its own codes,
// then each type's fall-backs, case rules, messages and values outside the
// type, the lists, and the conversions that are no lookup (official codes,
// versions as currency, the flag of a storage state).

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"

namespace marvex {
namespace {

using testing::C;
using testing::Caso;
using testing::Fora;
using testing::Levanta;
using testing::NomeDoValor;
using testing::Pares;
using testing::TodoValorEnum;
using testing::ValorEnum;
using testing::ValoresEnum;

// The values whose own code does not read back, each for its type's reason.
const testing::SemIdaEVolta kSemIdaEVolta = {
    // Its code "00" is shared with mdVazio, which is what "00" reads as.
    {"TEnumModeloDocumento", 5},
    // Its code is the empty text, which the reader refuses.
    {"TEnumIdDestinoOperacao", 0},
};

// Builds the fiscal theme's registry: each call to Acrescenta adds one type under a name, and that
// name must be the type's own. The registry file shows the check: a name reused for a second type
// fails as a value of its own and is left out of Tipos(). That file also requires each type to be
// registered in the test whose name is the declaring header's stem plus Test.cpp, and by one theme
// only. A new fiscal enumeration therefore needs both a call here and rows in
// enumeradores-esperados.tsv.
ValoresEnum TodosOsValores() {
  // The exemptions are given at construction so that the listed values are not read back from
  // their own code. Each entry is a type name and an ordinal, so a type gaining another value
  // whose code cannot be read back needs a new entry here.
  ValoresEnum v(kSemIdaEVolta);
  // The integers that ModeloDocumentoFromInt reads are no column of the table: see its cases.
  v.Acrescenta<TEnumModeloDocumento>(
      "TEnumModeloDocumento", {.descricao = TEnum::ModeloDocumento,
                               .fromStr = TEnum::ModeloDocumentoFromCodigo,
                               .colunas = {testing::Col("ToCodigo", TEnum::ModeloDocumentoToCodigo),
                                           testing::Col("ToDFe", TEnum::ModeloDocumentoToDFe),
                                           testing::Col("Fiscal", TEnum::ModeloDocumentoFiscal)},
                               .leitura = "ToCodigo"});
  // Its reader is case-sensitive: in the cases, "2D" reads cfRefECF while "2d" raises the generic
  // message that quotes the text and names the type.
  v.Acrescenta<TEnumModeloFiscalCFRef>("TEnumModeloFiscalCFRef",
                                       {.descricao = TEnum::ModeloFiscalCFRef,
                                        .toStr = TEnum::ModeloFiscalCFRefToStr,
                                        .fromStr = TEnum::ModeloFiscalCFRefFromStr});
  // Registered by its integers only. The cases show FromInt mapping both an unknown 99 and a
  // negative -1 to NFRefModelo11A, not raising.
  v.Acrescenta<TEnumModeloFiscalNFRef>("TEnumModeloFiscalNFRef",
                                       {.descricao = TEnum::ModeloFiscalNFRef,
                                        .toInt = TEnum::ModeloFiscalNFRefToInt,
                                        .fromInt = TEnum::ModeloFiscalNFRefFromInt});
  // Its reader takes "+" and "-", no column of the table: see its cases.
  v.Acrescenta<TEnumTipoDocumentoFiscal>("TEnumTipoDocumentoFiscal",
                                         {.descricao = TEnum::TipoDocumentoFiscal,
                                          .toInt = TEnum::TipoDocumentoFiscalToInt,
                                          .fromInt = TEnum::TipoDocumentoFiscalFromInt});
  // No fall-back value here: fnNaoDefinido and values outside the type raise "não definida" from
  // both the description and ToInt. FromInt raises "inválida" for 0 and 5 and reads 4 as
  // fnDevolucao.
  v.Acrescenta<TEnumFinalidadeNfe>("TEnumFinalidadeNfe", {.descricao = TEnum::FinalidadeNfe,
                                                          .toInt = TEnum::FinalidadeNfeToInt,
                                                          .fromInt = TEnum::FinalidadeNfeFromInt});
  // No description is registered, only the text pair. The cases show the reader distinguishing
  // case: "F" gives tnFatura, while "f" and the empty text fall back to tnAmbas.
  v.Acrescenta<TEnumTipoNota>("TEnumTipoNota",
                              {.toStr = TEnum::TipoNotaToStr, .fromStr = TEnum::TipoNotaFromStr});
  // An unknown text such as lowercase "a" reads as tneNulo, while "I" reads tneImportada, so
  // letters are compared with their case.
  v.Acrescenta<TEnumTipoNFEspecial>("TEnumTipoNFEspecial",
                                    {.descricao = TEnum::TipoNfEspecial,
                                     .toStr = TEnum::TipoNfEspecialToStr,
                                     .fromStr = TEnum::TipoNfEspecialFromStr});
  // No description is registered. Both "ie" and the empty text fall back to TEnumTipoDocumento_RG,
  // so lowercase text is read as unknown.
  v.Acrescenta<TEnumTipoDocumento>("TEnumTipoDocumento", {.toStr = TEnum::TipoDocumentoToStr,
                                                          .fromStr = TEnum::TipoDocumentoFromStr});
  // Besides the text pair, the ToFloat conversion is a named column. ToFloat returns a Currency,
  // and the cases compare it through Escalado so the check is exact: vn310 gives 31000, vn400
  // gives 40000.
  v.Acrescenta<TEnumVersaoNfe>("TEnumVersaoNfe",
                               {.descricao = TEnum::VersaoNfe,
                                .toStr = TEnum::VersaoNfeToStr,
                                .fromStr = TEnum::VersaoNfeFromStr,
                                .colunas = {testing::Col("ToFloat", TEnum::VersaoNfeToFloat)}});
  // Only the ToFloat column is registered, so VersaoMDFeFromStr is checked by the cases alone.
  // They show it reading the first four characters: "3.00" and "3.001" give vm300, while the
  // shorter "3.0" gives vmNaoDefinido.
  v.Acrescenta<TEnumVersaoMDFe>("TEnumVersaoMDFe",
                                {.colunas = {testing::Col("ToFloat", TEnum::VersaoMDFeToFloat)}});
  // Two numberings meet here. The registered ints are those of FromInt and of the list, where "1"
  // is Homologação. ToCodigo and FromCodigo use the official 1 and 2. So FromInt(2) raises, while
  // FromCodigo(2) gives amHomologacao, and FromCodigo maps any other code, 0 or 9, to amProducao.
  v.Acrescenta<TEnumAmbienteSEFAZ>(
      "TEnumAmbienteSEFAZ", {.descricao = TEnum::AmbienteSEFAZ,
                             .toInt = TEnum::AmbienteSEFAZToInt,
                             .fromInt = TEnum::AmbienteSEFAZFromInt,
                             .colunas = {testing::Col("ToCodigo", TEnum::AmbienteSEFAZToCodigo)}});
  // Unknown integers do not raise: FromInt(3) falls back to TEnumTipoEmissao_Normal, and a value
  // outside the type is described as "Emissão Normal" and written as 0.
  v.Acrescenta<TEnumTipoEmissao>("TEnumTipoEmissao", {.descricao = TEnum::TipoEmissao,
                                                      .toInt = TEnum::TipoEmissaoToInt,
                                                      .fromInt = TEnum::TipoEmissaoFromInt});
  // The values registered here are also the results of FlagNfeFromSituacaoGuarda, checked pair by
  // pair further down. Among the read cases, "7" falls back to fnNulo and "8" reads
  // fnErroImportacao.
  v.Acrescenta<TEnumFlagNfe>("TEnumFlagNfe", {.descricao = TEnum::FlagNfe,
                                              .toStr = TEnum::FlagNfeToStr,
                                              .fromStr = TEnum::FlagNfeFromStr});
  // Lowercase "n" reads as the fall-back sgNulo rather than as a code, while "P" reads
  // sgProcessamentoManifestacaoPendente.
  v.Acrescenta<TEnumSituacaoGuarda>("TEnumSituacaoGuarda",
                                    {.descricao = TEnum::SituacaoGuarda,
                                     .toStr = TEnum::SituacaoGuardaToStr,
                                     .fromStr = TEnum::SituacaoGuardaFromStr});
  // No description is registered. The fall-back for unknown or empty text is ogOutros, not
  // ogNaoDefinido, which "N" reads as its own code.
  v.Acrescenta<TEnumOperacaoGuarda>(
      "TEnumOperacaoGuarda",
      {.toStr = TEnum::OperacaoGuardaToStr, .fromStr = TEnum::OperacaoGuardaFromStr});
  // Every path outside the type raises the same message: FromInt for 4 or -1, and both the
  // description and ToInt for a value made from 4.
  v.Acrescenta<TEnumMensageriaDfe>("TEnumMensageriaDfe", {.descricao = TEnum::MensageriaDfe,
                                                          .toInt = TEnum::MensageriaDfeToInt,
                                                          .fromInt = TEnum::MensageriaDfeFromInt});
  // Its conversions carry the type's full name (TEnumIdentificadorDestinatarioToStr) rather than
  // the shortened stem the other types use. Unknown "r" and the empty text both read as
  // TEnumIdentificadorDestinatarioSefaz.
  v.Acrescenta<TEnumIdentificadorDestinatario>(
      "TEnumIdentificadorDestinatario", {.descricao = TEnum::TEnumIdentificadorDestinatario,
                                         .toStr = TEnum::TEnumIdentificadorDestinatarioToStr,
                                         .fromStr = TEnum::TEnumIdentificadorDestinatarioFromStr});
  // Lowercase "a1" and "a3" read, but "a1 " with a trailing blank raises, so the text is not
  // trimmed before comparison.
  v.Acrescenta<TEnumCertificadoTipo>("TEnumCertificadoTipo",
                                     {.descricao = TEnum::CertificadoTipo,
                                      .toStr = TEnum::CertificadoTipoToStr,
                                      .fromStr = TEnum::CertificadoTipoFromStr});
  // The cases show why this type sits in kSemIdaEVolta: doNaoInformado is written as the empty
  // text, and reading the empty text raises instead of giving it back.
  v.Acrescenta<TEnumIdDestinoOperacao>("TEnumIdDestinoOperacao",
                                       {.descricao = TEnum::DestinoOperacao,
                                        .toStr = TEnum::DestinoOperacaoToStr,
                                        .fromStr = TEnum::DestinoOperacaoFromStr});
  // Unknown integers do not raise: 9 reads ipOperacaoNaoPresencial, while 6 and -1 fall back to
  // ipNaoInformado. A value outside the type is described as "Não informado" but written as -1.
  v.Acrescenta<TEnumIndicadorPresenca>("TEnumIndicadorPresenca",
                                       {.descricao = TEnum::IndicadorPresenca,
                                        .toInt = TEnum::IndicadorPresencaToInt,
                                        .fromInt = TEnum::IndicadorPresencaFromInt});
  // The empty text is accepted and reads TEnumIndicadorPagamento_NaoInformado, but an unknown code
  // such as "2" raises, so empty and unknown input are handled apart.
  v.Acrescenta<TEnumIndicadorPagamento>("TEnumIndicadorPagamento",
                                        {.descricao = TEnum::IndicadorPagamento,
                                         .toStr = TEnum::IndicadorPagamentoToStr,
                                         .fromStr = TEnum::IndicadorPagamentoFromStr});
  // Its codes are 0 to 4 and 9, as the list shows. Both "9" and the empty text read tfSemFrete,
  // and a value outside the type is written as "9" with an empty description.
  v.Acrescenta<TEnumModalidadeFrete>("TEnumModalidadeFrete",
                                     {.descricao = TEnum::ModalidadeFrete,
                                      .toStr = TEnum::ModalidadeFreteToStr,
                                      .fromStr = TEnum::ModalidadeFreteFromStr});
  // 0 is not one of its codes: FromInt(0) raises the generic message quoting "0", while 4 reads
  // TEnumRegraCodigoFiscal_CodigoExterno.
  v.Acrescenta<TEnumRegraCodigoFiscal>("TEnumRegraCodigoFiscal",
                                       {.descricao = TEnum::RegraCodigoFiscal,
                                        .toInt = TEnum::RegraCodigoFiscalToInt,
                                        .fromInt = TEnum::RegraCodigoFiscalFromInt});
  // Letters are matched with their case: "D" reads csDuvida, while lowercase "a" falls back to
  // csNaoSeAplica.
  v.Acrescenta<TEnumCancelamentoSefaz>("TEnumCancelamentoSefaz",
                                       {.descricao = TEnum::CancelamentoSefaz,
                                        .toStr = TEnum::CancelamentoSefazToStr,
                                        .fromStr = TEnum::CancelamentoSefazFromStr});
  // An unknown code such as "3" falls back to ocNulo instead of raising.
  v.Acrescenta<TEnumOrigemCancelamento>("TEnumOrigemCancelamento",
                                        {.descricao = TEnum::OrigemCancelamento,
                                         .toStr = TEnum::OrigemCancelamentoToStr,
                                         .fromStr = TEnum::OrigemCancelamentoFromStr});
  // Its fall-back is scEstornado, a real state: "E", unknown "x" and lowercase "c" all read it.
  // Only "O" is shown reading something else, scOutros.
  v.Acrescenta<TEnumSituacaoCancelamento>("TEnumSituacaoCancelamento",
                                          {.descricao = TEnum::SituacaoCancelamento,
                                           .toStr = TEnum::SituacaoCancelamentoToStr,
                                           .fromStr = TEnum::SituacaoCancelamentoFromStr});
  // Lowercase "i" is not a code here and falls back to sieNulo.
  v.Acrescenta<TEnumSitImpressaoEstorno>("TEnumSitImpressaoEstorno",
                                         {.descricao = TEnum::SitImpressaoEstorno,
                                          .toStr = TEnum::SitImpressaoEstornoToStr,
                                          .fromStr = TEnum::SitImpressaoEstornoFromStr});
  // Only a reader and a description are registered, and leitura names the description column as
  // the text to read back. The cases show why: the description of tfAberta is the code "A". "Q"
  // reads tfQuitada, while "q" and the empty text fall back to tfCancelada.
  v.Acrescenta<TEnumSituacaoDocEmitido>("TEnumSituacaoDocEmitido",
                                        {.descricao = TEnum::SituacaoDocEmitido,
                                         .fromStr = TEnum::SituacaoDocEmitidoFromStr,
                                         .leitura = "Description"});
  // The reader ignores neither case nor unknowns: "U" reads Unitario, and lowercase "s" falls back
  // to Automatico. Outside the type, the description says "Automático" while ToStr writes the
  // empty text.
  v.Acrescenta<TEnumModoEnvioNFSe>("TEnumModoEnvioNFSe", {.descricao = TEnum::ModoEnvioNFSe,
                                                          .toStr = TEnum::ModoEnvioNFSeToStr,
                                                          .fromStr = TEnum::ModoEnvioNFSeFromStr});
  // Values outside the type raise "Enumerador inválido" from both the description and ToInt. An
  // unknown integer such as 4 instead raises the generic message that quotes it.
  v.Acrescenta<TEnumMotivoCancelamentoNFSe>("TEnumMotivoCancelamentoNFSe",
                                            {.descricao = TEnum::MotivoCancelamentoNFSe,
                                             .toInt = TEnum::MotivoCancelamentoNFSeToInt,
                                             .fromInt = TEnum::MotivoCancelamentoNFSeFromInt});
  // Outside the type, the answers part ways: ToInt raises "não implementada", the description
  // returns the empty text, and FromInt(2) raises the generic message.
  v.Acrescenta<TEnumTipoImpressao>("TEnumTipoImpressao", {.descricao = TEnum::TipoImpressao,
                                                          .toInt = TEnum::TipoImpressaoToInt,
                                                          .fromInt = TEnum::TipoImpressaoFromInt});
  // Unknown integers, 3 and negative -1, fall back to TEnumPosicaoReciboDanfe_Cabecalho. Its list
  // is the same three pairs as the two receipt types below.
  v.Acrescenta<TEnumPosicaoReciboDanfe>("TEnumPosicaoReciboDanfe",
                                        {.descricao = TEnum::PosicaoReciboDanfe,
                                         .toInt = TEnum::PosicaoReciboDanfeToInt,
                                         .fromInt = TEnum::PosicaoReciboDanfeFromInt});
  // Same codes as the Danfe position: FromInt(2) reads TEnumPosicaoReciboDacte_Esquerda.
  v.Acrescenta<TEnumPosicaoReciboDacte>("TEnumPosicaoReciboDacte",
                                        {.descricao = TEnum::PosicaoReciboDacte,
                                         .toInt = TEnum::PosicaoReciboDacteToInt,
                                         .fromInt = TEnum::PosicaoReciboDacteFromInt});
  // An unknown 9 falls back to Cabecalho. The description of Rodape, "1 - Rodapé", is the same
  // text its list pairs with code "1".
  v.Acrescenta<TEnumPosicaoReciboDamdfe>("TEnumPosicaoReciboDamdfe",
                                         {.descricao = TEnum::PosicaoReciboDamdfe,
                                          .toInt = TEnum::PosicaoReciboDamdfeToInt,
                                          .fromInt = TEnum::PosicaoReciboDamdfeFromInt});
  // Registered by integers only, with no description. FromInt(3) raises the generic message, while
  // 2 reads the value the cases expect for it.
  v.Acrescenta<TEnumTipoSAT>("TEnumTipoSAT",
                             {.toInt = TEnum::TipoSATToInt, .fromInt = TEnum::TipoSATFromInt});
  // Unknown integers fall back to TEnumSituacaoDocumentoSAT_NaoDefinido. A value outside the type
  // is described as "-1 = Não Definido" and written as -1.
  v.Acrescenta<TEnumSituacaoDocumentoSAT>("TEnumSituacaoDocumentoSAT",
                                          {.descricao = TEnum::SituacaoDocumentoSAT,
                                           .toInt = TEnum::SituacaoDocumentoSATToInt,
                                           .fromInt = TEnum::SituacaoDocumentoSATFromInt});
  // Codes are matched with their case: "EXIGEPAF" reads fpExigePAFECF, while "exigepaf" falls back
  // to fpNaoDefinida. Its fifteen-entry list is checked in the lists test below.
  v.Acrescenta<TEnumFuncionalidadePAFECF>("TEnumFuncionalidadePAFECF",
                                          {.descricao = TEnum::FuncionalidadePAFECF,
                                           .toStr = TEnum::FuncionalidadePAFECFToStr,
                                           .fromStr = TEnum::FuncionalidadePAFECFFromStr});
  // The empty text reads TEnumECFArredondaTruncaNulo, but an unknown letter such as "a" raises, so
  // only empty input has a fall-back.
  v.Acrescenta<TEnumECFArredondaTrunca>("TEnumECFArredondaTrunca",
                                        {.descricao = TEnum::ECFArredondaTrunca,
                                         .toStr = TEnum::ECFArredondaTruncaToStr,
                                         .fromStr = TEnum::ECFArredondaTruncaFromStr});
  // Unknown integer 4 falls back to TEnumCodigoProcessamentoBlocoX_NaoDefinido. A value outside
  // the type is described as "Não Definido" and written as -1.
  v.Acrescenta<TEnumCodigoProcessamentoBlocoX>(
      "TEnumCodigoProcessamentoBlocoX", {.descricao = TEnum::CodigoProcessamentoBlocoX,
                                         .toInt = TEnum::CodigoProcessamentoBlocoXToInt,
                                         .fromInt = TEnum::CodigoProcessamentoBlocoXFromInt});
  // Large codes are part of the type: 9999 reads TEnumCodigoOperacaoBlocoX_ErroInesperado, while
  // unknown 4 falls back to NaoDefinido and a value outside the type is written as -1.
  v.Acrescenta<TEnumCodigoOperacaoBlocoX>("TEnumCodigoOperacaoBlocoX",
                                          {.descricao = TEnum::CodigoOperacaoBlocoX,
                                           .toInt = TEnum::CodigoOperacaoBlocoXToInt,
                                           .fromInt = TEnum::CodigoOperacaoBlocoXFromInt});
  return v;
}

}  // namespace

// Defined outside the unnamed namespace so it has external linkage. That lets the registry test,
// in its own file, reach it through kTemas under "KWUEnumeradoresFiscalTest.cpp". The qualified
// name means it must already be declared in namespace testing.
testing::ValoresEnum testing::ValoresFiscal() { return TodosOsValores(); }

namespace {

// Turns a Currency into its scaled integer, so the version cases compare whole numbers exactly
// instead of floating values. The cases show the scale: 3.1 gives 31000 and 3.0 gives 30000.
Integer Escalado(Currency pValor) { return static_cast<Integer>(pValor.Scaled()); }

// Collects rules that no table row can express: fall-backs, case sensitivity, raised messages,
// values outside the type, and the conversions that are no lookup. The short aliases keep each
// case on one line. A case's expected value is a plain result, or Levanta with the exact message
// the call must raise.
std::vector<Caso> Casos() {
  using MD = TEnumModeloDocumento;
  using CF = TEnumModeloFiscalCFRef;
  using NR = TEnumModeloFiscalNFRef;
  using TD = TEnumTipoDocumentoFiscal;
  using FN = TEnumFinalidadeNfe;
  using TN = TEnumTipoNota;
  using NE = TEnumTipoNFEspecial;
  using DC = TEnumTipoDocumento;
  using VN = TEnumVersaoNfe;
  using VM = TEnumVersaoMDFe;
  using AM = TEnumAmbienteSEFAZ;
  using TE = TEnumTipoEmissao;
  using FL = TEnumFlagNfe;
  using SG = TEnumSituacaoGuarda;
  using OG = TEnumOperacaoGuarda;
  using MS = TEnumMensageriaDfe;
  using ID = TEnumIdentificadorDestinatario;
  using CT = TEnumCertificadoTipo;
  using DO = TEnumIdDestinoOperacao;
  using IP = TEnumIndicadorPresenca;
  using PG = TEnumIndicadorPagamento;
  using MF = TEnumModalidadeFrete;
  using RC = TEnumRegraCodigoFiscal;
  using CS = TEnumCancelamentoSefaz;
  using OC = TEnumOrigemCancelamento;
  using SC = TEnumSituacaoCancelamento;
  using SE = TEnumSitImpressaoEstorno;
  using SD = TEnumSituacaoDocEmitido;
  using ME = TEnumModoEnvioNFSe;
  using MC = TEnumMotivoCancelamentoNFSe;
  using TI = TEnumTipoImpressao;
  using PN = TEnumPosicaoReciboDanfe;
  using PC = TEnumPosicaoReciboDacte;
  using PM = TEnumPosicaoReciboDamdfe;
  using TS = TEnumTipoSAT;
  using DS = TEnumSituacaoDocumentoSAT;
  using FP = TEnumFuncionalidadePAFECF;
  using AT = TEnumECFArredondaTrunca;
  using BP = TEnumCodigoProcessamentoBlocoX;
  using BO = TEnumCodigoOperacaoBlocoX;
  // Each call is wrapped in a lambda, so it runs only when the test invokes chamada. A call that
  // raises is then caught case by case, instead of escaping while the list is built and taking
  // every other case with it. Fora<T>(n) makes a value of T from n, for the cases outside the
  // type.
  return {
      // clang-format off
      // Models: official codes, the codes of no model, the four integers read.
      C("ModeloDocumentoFromCodigo empty", [] { return TEnum::ModeloDocumentoFromCodigo(""); }, MD::mdVazio),
      C("ModeloDocumentoFromCodigo 0", [] { return TEnum::ModeloDocumentoFromCodigo("0"); }, MD::mdVazio),
      C("ModeloDocumentoFromCodigo 1", [] { return TEnum::ModeloDocumentoFromCodigo("1"); }, MD::mdVazio),
      C("ModeloDocumentoFromCodigo 00", [] { return TEnum::ModeloDocumentoFromCodigo("00"); }, MD::mdVazio),
      C("ModeloDocumentoFromCodigo NFe", [] { return TEnum::ModeloDocumentoFromCodigo("NFe"); }, MD::mdInvalido),
      C("ModeloDocumentoFromCodigo 55 blank", [] { return TEnum::ModeloDocumentoFromCodigo("55 "); }, MD::mdInvalido),
      C("ModeloDocumentoFromCodigo se", [] { return TEnum::ModeloDocumentoFromCodigo("se"); }, MD::mdInvalido),
      C("ModeloDocumentoFromCodigo 2d", [] { return TEnum::ModeloDocumentoFromCodigo("2d"); }, MD::mdInvalido),
      C("ModeloDocumentoFromCodigo 58", [] { return TEnum::ModeloDocumentoFromCodigo("58"); }, MD::mdMDFe),
      C("ModeloDocumentoToCodigo mdInvalido", [] { return TEnum::ModeloDocumentoToCodigo(MD::mdInvalido); }, "00"),
      C("ModeloDocumentoToCodigo mdInvalido back", [] { return TEnum::ModeloDocumentoFromCodigo(TEnum::ModeloDocumentoToCodigo(MD::mdInvalido)); }, MD::mdVazio),
      C("ModeloDocumentoToCodigo outside", [] { return TEnum::ModeloDocumentoToCodigo(Fora<MD>(9)); }, "00"),
      C("ModeloDocumentoFromInt 102", [] { return TEnum::ModeloDocumentoFromInt(102); }, MD::mdCupomFiscal),
      C("ModeloDocumentoFromInt 103", [] { return TEnum::ModeloDocumentoFromInt(103); }, MD::mdNFe),
      C("ModeloDocumentoFromInt 104", [] { return TEnum::ModeloDocumentoFromInt(104); }, MD::mdNFCe),
      C("ModeloDocumentoFromInt 105", [] { return TEnum::ModeloDocumentoFromInt(105); }, MD::mdCFeSAT),
      C("ModeloDocumentoFromInt 55", [] { return TEnum::ModeloDocumentoFromInt(55); }, MD::mdInvalido),
      C("ModeloDocumentoFromInt 65", [] { return TEnum::ModeloDocumentoFromInt(65); }, MD::mdInvalido),
      C("ModeloDocumentoFromInt 0", [] { return TEnum::ModeloDocumentoFromInt(0); }, MD::mdInvalido),
      C("ModeloDocumentoToDFe mdCTe", [] { return TEnum::ModeloDocumentoToDFe(MD::mdCTe); }, "CTe"),
      C("ModeloDocumentoToDFe mdCupomFiscal", [] { return TEnum::ModeloDocumentoToDFe(MD::mdCupomFiscal); }, "ECF"),
      C("ModeloDocumentoToDFe mdVazio", [] { return TEnum::ModeloDocumentoToDFe(MD::mdVazio); }, ""),
      C("ModeloDocumentoToDFe outside", [] { return TEnum::ModeloDocumentoToDFe(Fora<MD>(9)); }, ""),
      C("ModeloDocumento outside", [] { return TEnum::ModeloDocumento(Fora<MD>(9)); }, ""),

      C("ModeloFiscalCFRefFromStr 2d", [] { return TEnum::ModeloFiscalCFRefFromStr("2d"); }, Levanta{"Valor de enumerador \"2d\" inválido para TEnumModeloFiscalCFRef."}),
      C("ModeloFiscalCFRefFromStr 2D", [] { return TEnum::ModeloFiscalCFRefFromStr("2D"); }, CF::cfRefECF),
      C("ModeloFiscalNFRefFromInt 99", [] { return TEnum::ModeloFiscalNFRefFromInt(99); }, NR::NFRefModelo11A),
      C("ModeloFiscalNFRefFromInt -1", [] { return TEnum::ModeloFiscalNFRefFromInt(-1); }, NR::NFRefModelo11A),

      // Direction: "+" and "-" are read although nothing writes them.
      C("TipoDocumentoFiscalFromStr +", [] { return TEnum::TipoDocumentoFiscalFromStr("+"); }, TD::tpEntrada),
      C("TipoDocumentoFiscalFromStr -", [] { return TEnum::TipoDocumentoFiscalFromStr("-"); }, TD::tpSaida),
      C("TipoDocumentoFiscalFromStr 0", [] { return TEnum::TipoDocumentoFiscalFromStr("0"); }, Levanta{"Valor de enumerador \"0\" inválido para TEnumTipoDocumentoFiscal."}),
      C("TipoDocumentoFiscalFromStr empty", [] { return TEnum::TipoDocumentoFiscalFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumTipoDocumentoFiscal."}),
      C("TipoDocumentoFiscalFromInt 2", [] { return TEnum::TipoDocumentoFiscalFromInt(2); }, TD::tpNaoInformado),
      C("TipoDocumentoFiscalFromInt -1", [] { return TEnum::TipoDocumentoFiscalFromInt(-1); }, TD::tpNaoInformado),

      // Purpose: messages of its own.
      C("FinalidadeNfe fnNaoDefinido", [] { return TEnum::FinalidadeNfe(FN::fnNaoDefinido); }, Levanta{"Finalidade de NF-e não definida"}),
      C("FinalidadeNfeToInt fnNaoDefinido", [] { return TEnum::FinalidadeNfeToInt(FN::fnNaoDefinido); }, Levanta{"Finalidade de NF-e não definida"}),
      C("FinalidadeNfe outside", [] { return TEnum::FinalidadeNfe(Fora<FN>(5)); }, Levanta{"Finalidade de NF-e não definida"}),
      C("FinalidadeNfeToInt outside", [] { return TEnum::FinalidadeNfeToInt(Fora<FN>(5)); }, Levanta{"Finalidade de NF-e não definida"}),
      C("FinalidadeNfeFromInt 0", [] { return TEnum::FinalidadeNfeFromInt(0); }, Levanta{"Finalidade de NF-e inválida"}),
      C("FinalidadeNfeFromInt 5", [] { return TEnum::FinalidadeNfeFromInt(5); }, Levanta{"Finalidade de NF-e inválida"}),
      C("FinalidadeNfeFromInt 4", [] { return TEnum::FinalidadeNfeFromInt(4); }, FN::fnDevolucao),

      C("TipoNotaFromStr f", [] { return TEnum::TipoNotaFromStr("f"); }, TN::tnAmbas),
      C("TipoNotaFromStr F", [] { return TEnum::TipoNotaFromStr("F"); }, TN::tnFatura),
      C("TipoNotaFromStr empty", [] { return TEnum::TipoNotaFromStr(""); }, TN::tnAmbas),
      C("TipoNfEspecialFromStr a", [] { return TEnum::TipoNfEspecialFromStr("a"); }, NE::tneNulo),
      C("TipoNfEspecialFromStr I", [] { return TEnum::TipoNfEspecialFromStr("I"); }, NE::tneImportada),
      C("TipoDocumentoFromStr ie", [] { return TEnum::TipoDocumentoFromStr("ie"); }, DC::TEnumTipoDocumento_RG),
      C("TipoDocumentoFromStr empty", [] { return TEnum::TipoDocumentoFromStr(""); }, DC::TEnumTipoDocumento_RG),

      // Versions: the first four characters; currency exactly.
      C("VersaoNfeFromStr 4.00 and more", [] { return TEnum::VersaoNfeFromStr("4.00abc"); }, VN::vn400),
      C("VersaoNfeFromStr 3.100", [] { return TEnum::VersaoNfeFromStr("3.100"); }, VN::vn310),
      C("VersaoNfeFromStr 3.1", [] { return TEnum::VersaoNfeFromStr("3.1"); }, VN::vnNaoDefinido),
      C("VersaoNfeFromStr 4.0", [] { return TEnum::VersaoNfeFromStr("4.0"); }, VN::vnNaoDefinido),
      C("VersaoNfeFromStr blank first", [] { return TEnum::VersaoNfeFromStr(" 4.00"); }, VN::vnNaoDefinido),
      C("VersaoNfeFromStr empty", [] { return TEnum::VersaoNfeFromStr(""); }, VN::vnNaoDefinido),
      C("VersaoNfe vn310", [] { return TEnum::VersaoNfe(VN::vn310); }, "Versão 3.1"),
      C("VersaoNfeToFloat vn310", [] { return Escalado(TEnum::VersaoNfeToFloat(VN::vn310)); }, 31000),
      C("VersaoNfeToFloat vn400", [] { return Escalado(TEnum::VersaoNfeToFloat(VN::vn400)); }, 40000),
      C("VersaoNfeToFloat vnNaoDefinido", [] { return Escalado(TEnum::VersaoNfeToFloat(VN::vnNaoDefinido)); }, 0),
      C("VersaoNfeToFloat outside", [] { return Escalado(TEnum::VersaoNfeToFloat(Fora<VN>(3))); }, 0),
      C("VersaoNfeFromFloat 3.1", [] { return TEnum::VersaoNfeFromFloat(Currency::FromDouble(3.1)); }, VN::vn310),
      C("VersaoNfeFromFloat 4", [] { return TEnum::VersaoNfeFromFloat(Currency::FromScaled(40000)); }, VN::vn400),
      C("VersaoNfeFromFloat 3.1001", [] { return TEnum::VersaoNfeFromFloat(Currency::FromScaled(31001)); }, VN::vnNaoDefinido),
      C("VersaoNfeFromFloat 0", [] { return TEnum::VersaoNfeFromFloat(Currency()); }, VN::vnNaoDefinido),
      C("VersaoMDFeFromStr 3.00", [] { return TEnum::VersaoMDFeFromStr("3.00"); }, VM::vm300),
      C("VersaoMDFeFromStr 3.001", [] { return TEnum::VersaoMDFeFromStr("3.001"); }, VM::vm300),
      C("VersaoMDFeFromStr 3.0", [] { return TEnum::VersaoMDFeFromStr("3.0"); }, VM::vmNaoDefinido),
      C("VersaoMDFeFromStr empty", [] { return TEnum::VersaoMDFeFromStr(""); }, VM::vmNaoDefinido),
      C("VersaoMDFeToFloat vm300", [] { return Escalado(TEnum::VersaoMDFeToFloat(VM::vm300)); }, 30000),
      C("VersaoMDFeToFloat vmNaoDefinido", [] { return Escalado(TEnum::VersaoMDFeToFloat(VM::vmNaoDefinido)); }, 0),

      // Environment: its own message, official codes 1 and 2.
      C("AmbienteSEFAZFromCodigo 1", [] { return TEnum::AmbienteSEFAZFromCodigo(1); }, AM::amProducao),
      C("AmbienteSEFAZFromCodigo 2", [] { return TEnum::AmbienteSEFAZFromCodigo(2); }, AM::amHomologacao),
      C("AmbienteSEFAZFromCodigo 9", [] { return TEnum::AmbienteSEFAZFromCodigo(9); }, AM::amProducao),
      C("AmbienteSEFAZFromCodigo 0", [] { return TEnum::AmbienteSEFAZFromCodigo(0); }, AM::amProducao),
      C("AmbienteSEFAZToCodigo amProducao", [] { return TEnum::AmbienteSEFAZToCodigo(AM::amProducao); }, 1),
      C("AmbienteSEFAZToCodigo amHomologacao", [] { return TEnum::AmbienteSEFAZToCodigo(AM::amHomologacao); }, 2),
      C("AmbienteSEFAZToCodigo outside", [] { return TEnum::AmbienteSEFAZToCodigo(Fora<AM>(2)); }, -1),
      C("AmbienteSEFAZFromInt 2", [] { return TEnum::AmbienteSEFAZFromInt(2); }, Levanta{"Opção inválida para TEnumAmbienteSEFAZ."}),
      C("AmbienteSEFAZFromInt -1", [] { return TEnum::AmbienteSEFAZFromInt(-1); }, Levanta{"Opção inválida para TEnumAmbienteSEFAZ."}),
      C("AmbienteSEFAZ outside", [] { return TEnum::AmbienteSEFAZ(Fora<AM>(2)); }, Levanta{"Opção inválida para TEnumAmbienteSEFAZ."}),
      C("AmbienteSEFAZToInt outside", [] { return TEnum::AmbienteSEFAZToInt(Fora<AM>(2)); }, -1),

      C("TipoEmissaoFromInt 3", [] { return TEnum::TipoEmissaoFromInt(3); }, TE::TEnumTipoEmissao_Normal),
      C("TipoEmissaoFromInt 8", [] { return TEnum::TipoEmissaoFromInt(8); }, TE::TEnumTipoEmissao_OffLine),
      C("TipoEmissao outside", [] { return TEnum::TipoEmissao(Fora<TE>(4)); }, "Emissão Normal"),
      C("TipoEmissaoToInt outside", [] { return TEnum::TipoEmissaoToInt(Fora<TE>(4)); }, 0),

      // Transmission and storage states.
      C("FlagNfeFromStr 7", [] { return TEnum::FlagNfeFromStr("7"); }, FL::fnNulo),
      C("FlagNfeFromStr 8", [] { return TEnum::FlagNfeFromStr("8"); }, FL::fnErroImportacao),
      C("FlagNfeFromStr empty", [] { return TEnum::FlagNfeFromStr(""); }, FL::fnNulo),
      C("SituacaoGuardaFromStr n", [] { return TEnum::SituacaoGuardaFromStr("n"); }, SG::sgNulo),
      C("SituacaoGuardaFromStr P", [] { return TEnum::SituacaoGuardaFromStr("P"); }, SG::sgProcessamentoManifestacaoPendente),
      C("OperacaoGuardaFromStr x", [] { return TEnum::OperacaoGuardaFromStr("x"); }, OG::ogOutros),
      C("OperacaoGuardaFromStr empty", [] { return TEnum::OperacaoGuardaFromStr(""); }, OG::ogOutros),
      C("OperacaoGuardaFromStr N", [] { return TEnum::OperacaoGuardaFromStr("N"); }, OG::ogNaoDefinido),

      C("MensageriaDfeFromInt 4", [] { return TEnum::MensageriaDfeFromInt(4); }, Levanta{"Mensageria para Documento Fiscal Eletrônico inválida."}),
      C("MensageriaDfeFromInt -1", [] { return TEnum::MensageriaDfeFromInt(-1); }, Levanta{"Mensageria para Documento Fiscal Eletrônico inválida."}),
      C("MensageriaDfe outside", [] { return TEnum::MensageriaDfe(Fora<MS>(4)); }, Levanta{"Mensageria para Documento Fiscal Eletrônico inválida."}),
      C("MensageriaDfeToInt outside", [] { return TEnum::MensageriaDfeToInt(Fora<MS>(4)); }, Levanta{"Mensageria para Documento Fiscal Eletrônico inválida."}),
      C("MensageriaDfe MarvexMiddleware", [] { return TEnum::MensageriaDfe(MS::TEnumMensageriaDfe_MarvexMiddleware); }, "Kelvor Middleware"),

      C("TEnumIdentificadorDestinatarioFromStr r", [] { return TEnum::TEnumIdentificadorDestinatarioFromStr("r"); }, ID::TEnumIdentificadorDestinatarioSefaz),
      C("TEnumIdentificadorDestinatarioFromStr empty", [] { return TEnum::TEnumIdentificadorDestinatarioFromStr(""); }, ID::TEnumIdentificadorDestinatarioSefaz),
      C("TEnumIdentificadorDestinatario RF", [] { return TEnum::TEnumIdentificadorDestinatario(ID::TEnumIdentificadorDestinatarioReceitaFederal); }, "2 - Receita Federal"),

      // The certificate kind alone ignores case; its message quotes the text as passed.
      C("CertificadoTipoFromStr a1", [] { return TEnum::CertificadoTipoFromStr("a1"); }, CT::TEnumCertificadoTipo_A1),
      C("CertificadoTipoFromStr a3", [] { return TEnum::CertificadoTipoFromStr("a3"); }, CT::TEnumCertificadoTipo_A3),
      C("CertificadoTipoFromStr a2", [] { return TEnum::CertificadoTipoFromStr("a2"); }, Levanta{"Valor de enumerador \"a2\" inválido para TEnumCertificadoTipo."}),
      C("CertificadoTipoFromStr a1 blank", [] { return TEnum::CertificadoTipoFromStr("a1 "); }, Levanta{"Valor de enumerador \"a1 \" inválido para TEnumCertificadoTipo."}),

      // Indicators.
      C("DestinoOperacaoFromStr empty", [] { return TEnum::DestinoOperacaoFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumIdDestinoOperacao."}),
      C("DestinoOperacaoFromStr 3", [] { return TEnum::DestinoOperacaoFromStr("3"); }, DO::doOperacaoComExterior),
      C("DestinoOperacaoToStr doNaoInformado", [] { return TEnum::DestinoOperacaoToStr(DO::doNaoInformado); }, ""),
      C("IndicadorPresencaFromInt 9", [] { return TEnum::IndicadorPresencaFromInt(9); }, IP::ipOperacaoNaoPresencial),
      C("IndicadorPresencaFromInt 6", [] { return TEnum::IndicadorPresencaFromInt(6); }, IP::ipNaoInformado),
      C("IndicadorPresencaFromInt -1", [] { return TEnum::IndicadorPresencaFromInt(-1); }, IP::ipNaoInformado),
      C("IndicadorPresenca outside", [] { return TEnum::IndicadorPresenca(Fora<IP>(8)); }, "Não informado"),
      C("IndicadorPresencaToInt outside", [] { return TEnum::IndicadorPresencaToInt(Fora<IP>(8)); }, -1),
      C("IndicadorPagamentoFromStr empty", [] { return TEnum::IndicadorPagamentoFromStr(""); }, PG::TEnumIndicadorPagamento_NaoInformado),
      C("IndicadorPagamentoFromStr 2", [] { return TEnum::IndicadorPagamentoFromStr("2"); }, Levanta{"Valor de enumerador \"2\" inválido para TEnumIndicadorPagamento."}),
      C("ModalidadeFreteFromStr 9", [] { return TEnum::ModalidadeFreteFromStr("9"); }, MF::tfSemFrete),
      C("ModalidadeFreteFromStr empty", [] { return TEnum::ModalidadeFreteFromStr(""); }, MF::tfSemFrete),
      C("ModalidadeFreteFromStr 4", [] { return TEnum::ModalidadeFreteFromStr("4"); }, MF::tfProprioDestinatario),
      C("ModalidadeFreteToStr outside", [] { return TEnum::ModalidadeFreteToStr(Fora<MF>(6)); }, "9"),
      C("ModalidadeFrete outside", [] { return TEnum::ModalidadeFrete(Fora<MF>(6)); }, ""),
      C("RegraCodigoFiscalFromInt 4", [] { return TEnum::RegraCodigoFiscalFromInt(4); }, RC::TEnumRegraCodigoFiscal_CodigoExterno),
      C("RegraCodigoFiscalFromInt 0", [] { return TEnum::RegraCodigoFiscalFromInt(0); }, Levanta{"Valor de enumerador \"0\" inválido para TEnumRegraCodigoFiscal."}),

      // Cancellations.
      C("CancelamentoSefazFromStr a", [] { return TEnum::CancelamentoSefazFromStr("a"); }, CS::csNaoSeAplica),
      C("CancelamentoSefazFromStr D", [] { return TEnum::CancelamentoSefazFromStr("D"); }, CS::csDuvida),
      C("OrigemCancelamentoFromStr 3", [] { return TEnum::OrigemCancelamentoFromStr("3"); }, OC::ocNulo),
      C("SituacaoCancelamentoFromStr E", [] { return TEnum::SituacaoCancelamentoFromStr("E"); }, SC::scEstornado),
      C("SituacaoCancelamentoFromStr x", [] { return TEnum::SituacaoCancelamentoFromStr("x"); }, SC::scEstornado),
      C("SituacaoCancelamentoFromStr c", [] { return TEnum::SituacaoCancelamentoFromStr("c"); }, SC::scEstornado),
      C("SituacaoCancelamentoFromStr O", [] { return TEnum::SituacaoCancelamentoFromStr("O"); }, SC::scOutros),
      C("SitImpressaoEstornoFromStr i", [] { return TEnum::SitImpressaoEstornoFromStr("i"); }, SE::sieNulo),
      C("SituacaoDocEmitidoFromStr q", [] { return TEnum::SituacaoDocEmitidoFromStr("q"); }, SD::tfCancelada),
      C("SituacaoDocEmitidoFromStr Q", [] { return TEnum::SituacaoDocEmitidoFromStr("Q"); }, SD::tfQuitada),
      C("SituacaoDocEmitidoFromStr empty", [] { return TEnum::SituacaoDocEmitidoFromStr(""); }, SD::tfCancelada),
      C("SituacaoDocEmitido tfAberta", [] { return TEnum::SituacaoDocEmitido(SD::tfAberta); }, "A"),

      // NFS-e.
      C("ModoEnvioNFSeFromStr s", [] { return TEnum::ModoEnvioNFSeFromStr("s"); }, ME::TEnumModoEnvioNFSe_Automatico),
      C("ModoEnvioNFSeFromStr U", [] { return TEnum::ModoEnvioNFSeFromStr("U"); }, ME::TEnumModoEnvioNFSe_Unitario),
      C("ModoEnvioNFSe outside", [] { return TEnum::ModoEnvioNFSe(Fora<ME>(4)); }, "Automático"),
      C("ModoEnvioNFSeToStr outside", [] { return TEnum::ModoEnvioNFSeToStr(Fora<ME>(4)); }, ""),
      C("MotivoCancelamentoNFSe outside", [] { return TEnum::MotivoCancelamentoNFSe(Fora<MC>(3)); }, Levanta{"Enumerador inválido para TEnumMotivoCancelamentoNFSe."}),
      C("MotivoCancelamentoNFSeToInt outside", [] { return TEnum::MotivoCancelamentoNFSeToInt(Fora<MC>(3)); }, Levanta{"Enumerador inválido para TEnumMotivoCancelamentoNFSe."}),
      C("MotivoCancelamentoNFSeFromInt 4", [] { return TEnum::MotivoCancelamentoNFSeFromInt(4); }, Levanta{"Valor de enumerador \"4\" inválido para TEnumMotivoCancelamentoNFSe."}),

      // Printed forms.
      C("TipoImpressaoToInt outside", [] { return TEnum::TipoImpressaoToInt(Fora<TI>(2)); }, Levanta{"Opção de enumerador não implementada para TEnumTipoImpressao."}),
      C("TipoImpressao outside", [] { return TEnum::TipoImpressao(Fora<TI>(2)); }, ""),
      C("TipoImpressaoFromInt 2", [] { return TEnum::TipoImpressaoFromInt(2); }, Levanta{"Valor de enumerador \"2\" inválido para TEnumTipoImpressao."}),
      C("PosicaoReciboDanfeFromInt 3", [] { return TEnum::PosicaoReciboDanfeFromInt(3); }, PN::TEnumPosicaoReciboDanfe_Cabecalho),
      C("PosicaoReciboDanfeFromInt -1", [] { return TEnum::PosicaoReciboDanfeFromInt(-1); }, PN::TEnumPosicaoReciboDanfe_Cabecalho),
      C("PosicaoReciboDacteFromInt 2", [] { return TEnum::PosicaoReciboDacteFromInt(2); }, PC::TEnumPosicaoReciboDacte_Esquerda),
      C("PosicaoReciboDamdfeFromInt 9", [] { return TEnum::PosicaoReciboDamdfeFromInt(9); }, PM::TEnumPosicaoReciboDamdfe_Cabecalho),
      C("PosicaoReciboDamdfe Rodape", [] { return TEnum::PosicaoReciboDamdfe(PM::TEnumPosicaoReciboDamdfe_Rodape); }, "1 - Rodapé"),

      // SAT, PAF-ECF and Bloco X.
      C("TipoSATFromInt 3", [] { return TEnum::TipoSATFromInt(3); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumTipoSAT."}),
      C("TipoSATFromInt 2", [] { return TEnum::TipoSATFromInt(2); }, TS::tsSDKTanca),
      C("SituacaoDocumentoSATFromInt 3", [] { return TEnum::SituacaoDocumentoSATFromInt(3); }, DS::TEnumSituacaoDocumentoSAT_NaoDefinido),
      C("SituacaoDocumentoSAT outside", [] { return TEnum::SituacaoDocumentoSAT(Fora<DS>(4)); }, "-1 = Não Definido"),
      C("SituacaoDocumentoSATToInt outside", [] { return TEnum::SituacaoDocumentoSATToInt(Fora<DS>(4)); }, -1),
      C("FuncionalidadePAFECFFromStr exigepaf", [] { return TEnum::FuncionalidadePAFECFFromStr("exigepaf"); }, FP::fpNaoDefinida),
      C("FuncionalidadePAFECFFromStr EXIGEPAF", [] { return TEnum::FuncionalidadePAFECFFromStr("EXIGEPAF"); }, FP::fpExigePAFECF),
      C("ECFArredondaTruncaFromStr a", [] { return TEnum::ECFArredondaTruncaFromStr("a"); }, Levanta{"Valor de enumerador \"a\" inválido para TEnumECFArredondaTrunca."}),
      C("ECFArredondaTruncaFromStr empty", [] { return TEnum::ECFArredondaTruncaFromStr(""); }, AT::TEnumECFArredondaTruncaNulo),
      C("CodigoProcessamentoBlocoXFromInt 4", [] { return TEnum::CodigoProcessamentoBlocoXFromInt(4); }, BP::TEnumCodigoProcessamentoBlocoX_NaoDefinido),
      C("CodigoProcessamentoBlocoX outside", [] { return TEnum::CodigoProcessamentoBlocoX(Fora<BP>(5)); }, "Não Definido"),
      C("CodigoProcessamentoBlocoXToInt outside", [] { return TEnum::CodigoProcessamentoBlocoXToInt(Fora<BP>(5)); }, -1),
      C("CodigoOperacaoBlocoXFromInt 9999", [] { return TEnum::CodigoOperacaoBlocoXFromInt(9999); }, BO::TEnumCodigoOperacaoBlocoX_ErroInesperado),
      C("CodigoOperacaoBlocoXFromInt 4", [] { return TEnum::CodigoOperacaoBlocoXFromInt(4); }, BO::TEnumCodigoOperacaoBlocoX_NaoDefinido),
      C("CodigoOperacaoBlocoXToInt outside", [] { return TEnum::CodigoOperacaoBlocoXToInt(Fora<BO>(6)); }, -1),
      // clang-format on
  };
}

// All cases run in one test; each failure names its case through c.nome, so the names should stay
// distinct enough to find a failing line.
TEST(EnumeradoresFiscal, EachTypesRulesAnswerAsTheirCasesExpect) {
  // EXPECT_EQ does not stop the loop, so one wrong case still lets every later case report.
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

// Checks the Fiscal column from the other side: it names every model that must answer true, so a
// model added later is not counted fiscal by default.
TEST(EnumeradoresFiscal, OnlyTheValidModelsAreFiscal) {
  using MD = TEnumModeloDocumento;
  // The ordinal is streamed as an int because an enum class has no stream operator of its own.
  for (MD m :
       {MD::mdCupomFiscal, MD::mdNFCe, MD::mdNFe, MD::mdCFeSAT, MD::mdNFSe, MD::mdCTe, MD::mdMDFe})
    EXPECT_TRUE(TEnum::ModeloDocumentoFiscal(m)) << static_cast<int>(m);
  // mdInvalido is what unknown codes read as, such as "NFe" or "55 " in the cases, so it must not
  // pass as a fiscal model.
  EXPECT_FALSE(TEnum::ModeloDocumentoFiscal(MD::mdInvalido));
  // mdVazio is what the empty text and the codes "0", "1" and "00" read as, and it is not fiscal
  // either.
  EXPECT_FALSE(TEnum::ModeloDocumentoFiscal(MD::mdVazio));
  // A value made from 9 lies outside the type and must also answer false rather than being taken
  // for a model.
  EXPECT_FALSE(TEnum::ModeloDocumentoFiscal(Fora<MD>(9)));
}

// Several situations share a flag: contingency and an inoperative SEFAZ give fnNaoEnviada, and
// validation and sending errors both give fnRejeitada. A rejected cancellation gives fnNulo, while
// a rejected inutilization gives fnErroImportacao.
TEST(EnumeradoresFiscal, FlagNfeFromSituacaoGuardaGivesEachSituationsFlag) {
  using SG = TEnumSituacaoGuarda;
  using FL = TEnumFlagNfe;
  // Eighteen named situations are listed, then one value made from 18 to check the fall-back
  // outside the type. Nothing checks that the list is complete, so a new situation needs its own
  // pair here.
  const std::vector<std::pair<SG, FL>> esperado = {
      {SG::sgNulo, FL::fnNulo},
      {SG::sgNaoProcessado, FL::fnNulo},
      {SG::sgAEnviar, FL::fnNulo},
      {SG::sgEnviado, FL::fnAutorizada},
      {SG::sgEnviadoContingencia, FL::fnNaoEnviada},
      {SG::sgAguardandoVerificacao, FL::fnNulo},
      {SG::sgSefazInoperante, FL::fnNaoEnviada},
      {SG::sgErroValidacao, FL::fnRejeitada},
      {SG::sgErroEnvio, FL::fnRejeitada},
      {SG::sgDenegado, FL::fnDenegada},
      {SG::sgCancelada, FL::fnCancelada},
      {SG::sgInutilizada, FL::fnInutilizada},
      {SG::sgInutilizacaoRejeitada, FL::fnErroImportacao},
      {SG::sgCancelamentoRejeitado, FL::fnNulo},
      {SG::sgResumoDFe, FL::fnNulo},
      {SG::sgAguardandoDownloadDFe, FL::fnNulo},
      {SG::sgEncerrado, FL::fnNulo},
      {SG::sgProcessamentoManifestacaoPendente, FL::fnNulo},
      {Fora<SG>(18), FL::fnNulo},
  };
  // Streams the situation's ordinal so a failing pair can be told apart from the others sharing
  // its flag.
  for (const auto& [situacao, flag] : esperado)
    EXPECT_EQ(TEnum::FlagNfeFromSituacaoGuarda(situacao), flag) << static_cast<int>(situacao);
}

// Pares turns each GetList result into (code, description) pairs in list order, so both the text
// and the order of entries are compared.
TEST(EnumeradoresFiscal, ListsGiveEachValuesCodeAndDescriptionInOrder) {
  using P = std::vector<std::pair<std::string, std::string>>;
  // The list codes are the internal "0" and "1" that FromInt reads, not the official 1 and 2 of
  // AmbienteSEFAZToCodigo.
  EXPECT_EQ(Pares(TEnum::AmbienteSEFAZGetList()), (P{{"0", "Produção"}, {"1", "Homologação"}}));
  // The codes skip from 4 to 9, and each description begins with its own code, so a reordered or
  // renumbered entry shows in both fields.
  EXPECT_EQ(Pares(TEnum::ModalidadeFreteGetList()),
            (P{{"0", "0- Contratação do Frete por conta do Remetente (CIF)"},
               {"1", "1- Contratação do Frete por conta do Destinatário (FOB)"},
               {"2", "2- Contratação do Frete por conta de Terceiros"},
               {"3", "3- Transporte Próprio por conta do Remetente"},
               {"4", "4- Transporte Próprio por conta do Destinatário"},
               {"9", "9- Sem frete"}}));
  // The three receipt-position types share one set of pairs, so a change to one list without the
  // others fails here.
  const P posicoes = {{"0", "0 - Cabeçalho"}, {"1", "1 - Rodapé"}, {"2", "2 - Esquerda"}};
  // Danfe is compared first; Dacte and Damdfe below use the same expected vector.
  EXPECT_EQ(Pares(TEnum::PosicaoReciboDanfeGetList()), posicoes);
  EXPECT_EQ(Pares(TEnum::PosicaoReciboDacteGetList()), posicoes);
  EXPECT_EQ(Pares(TEnum::PosicaoReciboDamdfeGetList()), posicoes);

  // Only the size, the first two codes and the last pair are pinned for this longer list; the
  // other entries are left to the tables.
  const auto funcionalidades = Pares(TEnum::FuncionalidadePAFECFGetList());
  // ASSERT rather than EXPECT: the indexing and front/back below would be out of range on a
  // shorter list.
  ASSERT_EQ(funcionalidades.size(), 15u);
  // The first entry has the empty code, paired with the invalid or undefined requirement text.
  EXPECT_EQ(funcionalidades.front(),
            (std::pair<std::string, std::string>{"", "Requisito Inválido/Não Definido"}));
  // The second code is uppercase "EXIGEPAF", the same text the case-sensitive reader accepts while
  // "exigepaf" falls back.
  EXPECT_EQ(funcionalidades[1].first, "EXIGEPAF");
  // The last entry fixes the end of the list, so an entry appended after it changes both this pair
  // and the size checked above.
  EXPECT_EQ(funcionalidades.back(),
            (std::pair<std::string, std::string>{"PERMITIR_TROCO_TEF", "Permitir Troco com TEF"}));
}

}  // namespace
}  // namespace marvex
