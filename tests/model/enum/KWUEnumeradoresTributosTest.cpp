// The tax enumerations: every value through its own codes (the sibling product's VRK2 codes
// included), their fall-backs and messages, the values outside their types, the PAF-ECF tax
// letter and the pick list of the NFS-e special regimes.

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesTributosTabelas.h"

namespace marvex {
namespace {

using testing::Fora;
using testing::NomeDoValor;
using testing::TodoValorEnum;
using testing::ValorEnum;
using testing::ValoresEnum;

// ---------------------------------------------------------------------------
// Every value of every type: its expected texts and codes, and back.

ValoresEnum TodosOsValores() {
  // Collects one entry per tax enumeration. Each entry names its type as text and passes only the
  // converters it is to be checked with, so the shared round trip tests text codes for some types
  // and integer codes for others. Readers and writers that are left out here, such as the VRK2
  // readers and the PAF-ECF letter, are pinned in Casos instead.
  ValoresEnum v;
  // ICMS taxation goes through its describer and text codes. The PAF-ECF letter needs the item
  // kind as well, so it is tried only in the cases, with each item kind.
  v.Acrescenta<TEnumRegraTipoTributacao>("TEnumRegraTipoTributacao",
                                         {.descricao = TEnum::TipoTributacao,
                                          .toStr = TEnum::TipoTributacaoToStr,
                                          .fromStr = TEnum::TipoTributacaoFromStr});
  // No describer is passed, so only the integer codes go through the round trip. The reader's
  // fall-back is pinned in the cases: 2 and 3 have their own values, while 0, 1 and 4 all give
  // Tributa.
  v.Acrescenta<TEnumRegraTipoSubstituicao>(
      "TEnumRegraTipoSubstituicao",
      {.toInt = TEnum::RegraTipoSubstituicaoToInt, .fromInt = TEnum::RegraTipoSubstituicaoFromInt});
  // Text codes only. Reading is case-sensitive: "D" gives Destaca, while "d" and the empty text
  // both give Retem.
  v.Acrescenta<TEnumCalcSub>("TEnumCalcSub",
                             {.toStr = TEnum::CalcSubToStr, .fromStr = TEnum::CalcSubFromStr});
  // Describer plus integer codes. Unlike the types that fall back to a default, an unknown integer
  // such as 4 or -1 raises "não implementada" with the type name; 3 reads as mbValorOperacao.
  v.Acrescenta<TEnumModalidadeBC>("TEnumModalidadeBC", {.descricao = TEnum::ModalidadeBC,
                                                        .toInt = TEnum::ModalidadeBCToInt,
                                                        .fromInt = TEnum::ModalidadeBCFromInt});
  // Same shape as the plain base. The describer's text for bsPrecoTabelado holds an en dash
  // (U+2013), not a hyphen, so expected texts must keep that character. The integer writer answers
  // -1 for a value outside the type, and the reader raises on 7.
  v.Acrescenta<TEnumModalidadeBCST>("TEnumModalidadeBCST",
                                    {.descricao = TEnum::ModalidadeBCST,
                                     .toInt = TEnum::ModalidadeBCSTToInt,
                                     .fromInt = TEnum::ModalidadeBCSTFromInt});
  // Describer plus integer codes. An unknown integer falls back: 13 gives NaoDefinido, while 12 is
  // ORGAO_FOMENTO. The SUFRAMA text ends in a blank that comparisons must keep.
  v.Acrescenta<TEnumMotivoDesoneracao>("TEnumMotivoDesoneracao",
                                       {.descricao = TEnum::MotivoDesoneracao,
                                        .toInt = TEnum::MotivoDesoneracaoToInt,
                                        .fromInt = TEnum::MotivoDesoneracaoFromInt});
  // Every direction falls back to the first value: FromInt(9) and FromInt(-1) give 0_Nacional, the
  // describer of an outside value gives "0 - Nacional", and ToInt of an outside value gives 0, so
  // no input here ever raises.
  v.Acrescenta<TEnumOrigemProduto>("TEnumOrigemProduto", {.descricao = TEnum::OrigemProduto,
                                                          .toInt = TEnum::OrigemProdutoToInt,
                                                          .fromInt = TEnum::OrigemProdutoFromInt});
  // Text codes. Per the cases, "S" reads as ttsNaoTribExcetoSubstituidos and the lower-case "n"
  // falls to ttsNaoSeAplica.
  v.Acrescenta<TEnumTipoTribSimples>("TEnumTipoTribSimples",
                                     {.descricao = TEnum::TipoTribSimples,
                                      .toStr = TEnum::TipoTribSimplesToStr,
                                      .fromStr = TEnum::TipoTribSimplesFromStr});
  // Text codes, case-sensitive: "J" gives PessoasJuridicas, while "j" and "X" both fall to
  // SomenteContribuintes.
  v.Acrescenta<TEnumAplicacaoRedAliq>(
      "TEnumAplicacaoRedAliq",
      {.toStr = TEnum::AplicacaoRedAliqToStr, .fromStr = TEnum::AplicacaoRedAliqFromStr});
  v.Acrescenta<TEnumAplicacaoRedICMSConsumidorFinal>(
      "TEnumAplicacaoRedICMSConsumidorFinal",
      {.toStr = TEnum::AplicacaoRedICMSConsumidorFinalToStr,
       .fromStr = TEnum::AplicacaoRedICMSConsumidorFinalFromStr});
  // Integer codes only, with no describer. Per the cases, 1 is Especial and 2 is Normal.
  v.Acrescenta<TEnumRegimeUF>("TEnumRegimeUF",
                              {.toInt = TEnum::RegimeUFToInt, .fromInt = TEnum::RegimeUFFromInt});
  // The stored regime has text codes plus an extra column labelled "VRK2 code" for the sibling
  // product's writer. That writer returns "" for rtSimples and "10" for rtSimplesComExcesso. Since
  // the VRK2 reader turns "" into rtPresumido, writing rtSimples and reading it back yields
  // rtPresumido, so the VRK2 reader is not paired here.
  v.Acrescenta<EnumRegimeTributario>(
      "EnumRegimeTributario",
      {.toStr = TEnum::RegimeTributarioToStr,
       .fromStr = TEnum::RegimeTributarioFromStr,
       .colunas = {testing::Col("VRK2 code", TEnum::RegimeTributarioToStrVRK2)}});
  // The regime code (CRT) uses integers 0 to 3. In the cases, 4 and -1 raise with the number
  // quoted in the message, and ToInt of an outside value answers -1 rather than raising.
  v.Acrescenta<TEnumRegimeTributario>(
      "TEnumRegimeTributario",
      {.toInt = TEnum::RegimeTributarioToInt, .fromInt = TEnum::RegimeTributarioFromInt});
  // Codes are two-digit texts: "05" reads as ncAlugueisPredios, but "5" and "19" both fall to
  // ncNulo. Callers must therefore pad, since no numeric parsing happens.
  v.Acrescenta<TEnumNatCredPISCOFINS>("TEnumNatCredPISCOFINS",
                                      {.descricao = TEnum::NatCredPISCOFINS,
                                       .toStr = TEnum::NatCredPISCOFINSToStr,
                                       .fromStr = TEnum::NatCredPISCOFINSFromStr});
  // Text codes with a describer. "I" gives Importacao, and an unknown code such as "v" falls to
  // NaoInformado.
  v.Acrescenta<TEnumTipoNatureza>("TEnumTipoNatureza", {.descricao = TEnum::TipoNatureza,
                                                        .toStr = TEnum::TipoNaturezaToStr,
                                                        .fromStr = TEnum::TipoNaturezaFromStr});
  // The note kind's reader is strict. "R" reads, but "e", "" and "E " all raise with the text
  // quoted, so there is no trimming and no case folding.
  v.Acrescenta<TEnumImpostosTipoNota>("TEnumImpostosTipoNota",
                                      {.descricao = TEnum::ImpostosTipoNota,
                                       .toStr = TEnum::ImpostosTipoNotaToStr,
                                       .fromStr = TEnum::ImpostosTipoNotaFromStr});
  // The stored reader is registered. In the cases it gives Nula even for "2" and "i". The VRK2
  // reader, left out here, maps "2" to Normal, "1" to Retida and anything else to Nula.
  v.Acrescenta<TEnumSitTributISSQN>("TEnumSitTributISSQN",
                                    {.descricao = TEnum::SitTributISSQN,
                                     .toStr = TEnum::SitTributISSQNToStr,
                                     .fromStr = TEnum::SitTributISSQNFromStr});
  // Its only reader takes the sibling product's codes, which are its own.
  v.Acrescenta<TEnumResponsavelRetencao>("TEnumResponsavelRetencao",
                                         {.descricao = TEnum::ResponsavelRetencao,
                                          .toStr = TEnum::ResponsavelRetencaoToStr,
                                          .fromStr = TEnum::ResponsavelRetencaoFromStr_VRK2});
  // The stored liability codes start at 0: "0" gives Exigivel and "7" gives ISSFixo. "8" raises,
  // yet "9", "-1" and "" give Nulo. The describer and writer raise "Enumerador inválido" for the
  // outside value 9.
  v.Acrescenta<TEnumExigibilidadeISS>("TEnumExigibilidadeISS",
                                      {.descricao = TEnum::ExigibilidadeISS,
                                       .toStr = TEnum::ExigibilidadeISSToStr,
                                       .fromStr = TEnum::ExigibilidadeISSFromStr});
  // "4" reads as Intermediacao, "5" and "99" raise, and "999" and the empty text give Nulo. The
  // describer and writer raise for the outside value 6.
  v.Acrescenta<TEnumNaturezaOuOperacaoDaNFSe>("TEnumNaturezaOuOperacaoDaNFSe",
                                              {.descricao = TEnum::NaturezaOuOperacaoDaNFSe,
                                               .toStr = TEnum::NaturezaOuOperacaoDaNFSeToStr,
                                               .fromStr = TEnum::NaturezaOuOperacaoDaNFSeFromStr});
  // Only the stored numbering is registered. The VRK2 numbering differs for the same digit: "1"
  // gives NaoIncidencianoMunic here but Imune there. Both readers raise on "9" and give Nulo on
  // "99".
  v.Acrescenta<TEnumTipoDeTributacaoServico>("TEnumTipoDeTributacaoServico",
                                             {.descricao = TEnum::TipoDeTributacaoServico,
                                              .toStr = TEnum::TipoDeTributacaoServicoToStr,
                                              .fromStr = TEnum::TipoDeTributacaoServicoFromStr});
  // Integer codes 0 to 9. In the cases, 10 raises, and both the describer and ToInt raise for an
  // outside value. The same describer is also checked against the pick list below.
  v.Acrescenta<TEnumRegTriEspNFSe>("TEnumRegTriEspNFSe", {.descricao = TEnum::RegTriEspNFSe,
                                                          .toInt = TEnum::RegTriEspNFSeToInt,
                                                          .fromInt = TEnum::RegTriEspNFSeFromInt});
  return v;
}

}  // namespace

testing::ValoresEnum testing::ValoresTributos() { return TodosOsValores(); }

namespace {

// ---------------------------------------------------------------------------
// The rules of each type.

using testing::C;
using testing::Caso;
using testing::Levanta;

// Builds the per-type rules as named cases. Each case pairs a call with the value, text, integer
// or Levanta message it must produce. Fora<T>(n) gives the value n outside the type, and the short
// aliases exist only to keep each case on one line.
std::vector<Caso> Casos() {
  using TT = TEnumRegraTipoTributacao;
  using TI = TEnumTipoItem;
  using TS = TEnumRegraTipoSubstituicao;
  using CS = TEnumCalcSub;
  using MB = TEnumModalidadeBC;
  using MS = TEnumModalidadeBCST;
  using MD = TEnumMotivoDesoneracao;
  using OP = TEnumOrigemProduto;
  using SN = TEnumTipoTribSimples;
  using RA = TEnumAplicacaoRedAliq;
  using CF = TEnumAplicacaoRedICMSConsumidorFinal;
  using RU = TEnumRegimeUF;
  using ER = EnumRegimeTributario;
  using RT = TEnumRegimeTributario;
  using NC = TEnumNatCredPISCOFINS;
  using TN = TEnumTipoNatureza;
  using IN = TEnumImpostosTipoNota;
  using SI = TEnumSitTributISSQN;
  using RR = TEnumResponsavelRetencao;
  using EX = TEnumExigibilidadeISS;
  using NN = TEnumNaturezaOuOperacaoDaNFSe;
  using TD = TEnumTipoDeTributacaoServico;
  using RE = TEnumRegTriEspNFSe;
  // Several traced contrasts live here. ExigibilidadeISS reads stored "7" and VRK2 "8" both as
  // ISSFixo, and stored "0" and VRK2 "1" both as Exigivel. Some types fall back on bad input while
  // others raise, so the expected column must not be copied between types.
  return {
      // clang-format off
      // ICMS taxation: any other text is NaoInformado; the PAF-ECF letter tells services apart.
      C("TipoTributacaoFromStr 5", [] { return TEnum::TipoTributacaoFromStr("5"); }, TT::TEnumRegraTipoTributacao_NaoInformado),
      C("TipoTributacaoFromStr 3", [] { return TEnum::TipoTributacaoFromStr("3"); }, TT::TEnumRegraTipoTributacao_Substituido),
      C("TipoTributacao outside", [] { return TEnum::TipoTributacao(Fora<TT>(6)); }, ""),
      C("PAFECF Tributado service", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_Tributado, TI::tiServicos); }, "S"),
      C("PAFECF Tributado goods", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_Tributado, TI::tiMercadoriaRevenda); }, "T"),
      C("PAFECF Tributado other", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_Tributado, TI::tiOutras); }, "T"),
      C("PAFECF NaoTributado", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_NaoTributado, TI::tiServicos); }, "N"),
      C("PAFECF Isento", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_Isento, TI::tiServicos); }, "I"),
      C("PAFECF IsentoEstado", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_IsentoEstado, TI::tiMercadoriaRevenda); }, "I"),
      C("PAFECF Substituido", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_Substituido, TI::tiServicos); }, "F"),
      C("PAFECF NaoInformado", [] { return TEnum::TipoTributacaoPAFECFToStr(TT::TEnumRegraTipoTributacao_NaoInformado, TI::tiServicos); }, ""),
      C("PAFECF outside", [] { return TEnum::TipoTributacaoPAFECFToStr(Fora<TT>(6), TI::tiServicos); }, ""),

      // Substitution: 2 and 3 only, Tributa for everything else.
      C("RegraTipoSubstituicaoFromInt 3", [] { return TEnum::RegraTipoSubstituicaoFromInt(3); }, TS::TEnumRegraTipoSubstituicao_CalculaST),
      C("RegraTipoSubstituicaoFromInt 2", [] { return TEnum::RegraTipoSubstituicaoFromInt(2); }, TS::TEnumRegraTipoSubstituicao_DestacaST),
      C("RegraTipoSubstituicaoFromInt 1", [] { return TEnum::RegraTipoSubstituicaoFromInt(1); }, TS::TEnumRegraTipoSubstituicao_Tributa),
      C("RegraTipoSubstituicaoFromInt 0", [] { return TEnum::RegraTipoSubstituicaoFromInt(0); }, TS::TEnumRegraTipoSubstituicao_Tributa),
      C("RegraTipoSubstituicaoFromInt 4", [] { return TEnum::RegraTipoSubstituicaoFromInt(4); }, TS::TEnumRegraTipoSubstituicao_Tributa),

      C("CalcSubFromStr D", [] { return TEnum::CalcSubFromStr("D"); }, CS::TEnumCalcSub_Destaca),
      C("CalcSubFromStr d", [] { return TEnum::CalcSubFromStr("d"); }, CS::TEnumCalcSub_Retem),
      C("CalcSubFromStr empty", [] { return TEnum::CalcSubFromStr(""); }, CS::TEnumCalcSub_Retem),

      // The calculation bases raise "não implementada" for an unknown integer.
      C("ModalidadeBCFromInt 4", [] { return TEnum::ModalidadeBCFromInt(4); }, Levanta{"Opção de enumerador não implementada para TEnumModalidadeBC."}),
      C("ModalidadeBCFromInt -1", [] { return TEnum::ModalidadeBCFromInt(-1); }, Levanta{"Opção de enumerador não implementada para TEnumModalidadeBC."}),
      C("ModalidadeBCFromInt 3", [] { return TEnum::ModalidadeBCFromInt(3); }, MB::mbValorOperacao),
      C("ModalidadeBCSTFromInt 7", [] { return TEnum::ModalidadeBCSTFromInt(7); }, Levanta{"Opção de enumerador não implementada para TEnumModalidadeBCST."}),
      C("ModalidadeBCST bsPrecoTabelado keeps its en dash", [] { return TEnum::ModalidadeBCST(MS::bsPrecoTabelado); }, "0 \u2013 Preço tabelado ou máximo sugerido"),
      C("ModalidadeBCSTToInt outside", [] { return TEnum::ModalidadeBCSTToInt(Fora<MS>(7)); }, -1),

      // Reliefs and origins fall back to their first value.
      C("MotivoDesoneracao SUFRAMA keeps its blank", [] { return TEnum::MotivoDesoneracao(MD::TEnumMotivoDesoneracao_SUFRAMA); }, "7 - SUFRAMA "),
      C("MotivoDesoneracaoFromInt 13", [] { return TEnum::MotivoDesoneracaoFromInt(13); }, MD::TEnumMotivoDesoneracao_NaoDefinido),
      C("MotivoDesoneracaoFromInt 12", [] { return TEnum::MotivoDesoneracaoFromInt(12); }, MD::TEnumMotivoDesoneracao_ORGAO_FOMENTO),
      C("OrigemProdutoFromInt 9", [] { return TEnum::OrigemProdutoFromInt(9); }, OP::TEnumOrigemProduto_0_Nacional),
      C("OrigemProdutoFromInt -1", [] { return TEnum::OrigemProdutoFromInt(-1); }, OP::TEnumOrigemProduto_0_Nacional),
      C("OrigemProduto outside", [] { return TEnum::OrigemProduto(Fora<OP>(9)); }, "0 - Nacional"),
      C("OrigemProdutoToInt outside", [] { return TEnum::OrigemProdutoToInt(Fora<OP>(200)); }, 0),

      C("TipoTribSimplesFromStr n", [] { return TEnum::TipoTribSimplesFromStr("n"); }, SN::ttsNaoSeAplica),
      C("TipoTribSimplesFromStr S", [] { return TEnum::TipoTribSimplesFromStr("S"); }, SN::ttsNaoTribExcetoSubstituidos),

      C("AplicacaoRedAliqFromStr X", [] { return TEnum::AplicacaoRedAliqFromStr("X"); }, RA::TEnumAplicacaoRedAliq_SomenteContribuintes),
      C("AplicacaoRedAliqFromStr j", [] { return TEnum::AplicacaoRedAliqFromStr("j"); }, RA::TEnumAplicacaoRedAliq_SomenteContribuintes),
      C("AplicacaoRedAliqFromStr J", [] { return TEnum::AplicacaoRedAliqFromStr("J"); }, RA::TEnumAplicacaoRedAliq_PessoasJuridicas),
      C("AplicacaoRedICMSConsumidorFinalFromStr T", [] { return TEnum::AplicacaoRedICMSConsumidorFinalFromStr("T"); }, CF::TEnumAplicacaoRedICMSConsumidorFinal_Todos),
      C("AplicacaoRedICMSConsumidorFinalFromStr x", [] { return TEnum::AplicacaoRedICMSConsumidorFinalFromStr("x"); }, CF::TEnumAplicacaoRedICMSConsumidorFinal_Todos),
      C("AplicacaoRedICMSConsumidorFinalFromStr empty", [] { return TEnum::AplicacaoRedICMSConsumidorFinalFromStr(""); }, CF::TEnumAplicacaoRedICMSConsumidorFinal_Todos),
      C("AplicacaoRedICMSConsumidorFinalFromStr F", [] { return TEnum::AplicacaoRedICMSConsumidorFinalFromStr("F"); }, CF::TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica),

      C("RegimeUFFromInt 1", [] { return TEnum::RegimeUFFromInt(1); }, RU::TEnumRegimeUF_Especial),
      C("RegimeUFFromInt 2", [] { return TEnum::RegimeUFFromInt(2); }, RU::TEnumRegimeUF_Normal),

      // The stored regime: presumed profit for anything unknown, in both spellings.
      C("RegimeTributarioFromStr P", [] { return TEnum::RegimeTributarioFromStr("P"); }, ER::rtPresumido),
      C("RegimeTributarioFromStr empty", [] { return TEnum::RegimeTributarioFromStr(""); }, ER::rtPresumido),
      C("RegimeTributarioFromStr s", [] { return TEnum::RegimeTributarioFromStr("s"); }, ER::rtPresumido),
      C("RegimeTributarioFromStr E", [] { return TEnum::RegimeTributarioFromStr("E"); }, ER::rtSimplesComExcesso),
      C("RegimeTributarioToStrVRK2 rtSimples", [] { return TEnum::RegimeTributarioToStrVRK2(ER::rtSimples); }, ""),
      C("RegimeTributarioToStrVRK2 rtSimplesComExcesso", [] { return TEnum::RegimeTributarioToStrVRK2(ER::rtSimplesComExcesso); }, "10"),
      C("RegimeTributarioToStrVRK2 outside", [] { return TEnum::RegimeTributarioToStrVRK2(Fora<ER>(4)); }, ""),
      C("RegimeTributarioFromStrVRK2 8", [] { return TEnum::RegimeTributarioFromStrVRK2("8"); }, ER::rtPresumido),
      C("RegimeTributarioFromStrVRK2 7", [] { return TEnum::RegimeTributarioFromStrVRK2("7"); }, ER::rtReal),
      C("RegimeTributarioFromStrVRK2 10", [] { return TEnum::RegimeTributarioFromStrVRK2("10"); }, ER::rtSimplesComExcesso),
      C("RegimeTributarioFromStrVRK2 empty", [] { return TEnum::RegimeTributarioFromStrVRK2(""); }, ER::rtPresumido),
      C("RegimeTributarioFromStrVRK2 S", [] { return TEnum::RegimeTributarioFromStrVRK2("S"); }, ER::rtPresumido),

      // The regime code (CRT): 0 to 3, anything else raises.
      C("RegimeTributarioFromInt 3", [] { return TEnum::RegimeTributarioFromInt(3); }, RT::rtRegimeNormal),
      C("RegimeTributarioFromInt 4", [] { return TEnum::RegimeTributarioFromInt(4); }, Levanta{"Valor de enumerador \"4\" inválido para TEnumRegimeTributario."}),
      C("RegimeTributarioFromInt -1", [] { return TEnum::RegimeTributarioFromInt(-1); }, Levanta{"Valor de enumerador \"-1\" inválido para TEnumRegimeTributario."}),
      C("RegimeTributarioToInt outside", [] { return TEnum::RegimeTributarioToInt(Fora<RT>(4)); }, -1),

      C("NatCredPISCOFINS ncAlugueisPredios", [] { return TEnum::NatCredPISCOFINS(NC::ncAlugueisPredios); }, "05 - Aluguéis de prédios"),
      C("NatCredPISCOFINSFromStr 05", [] { return TEnum::NatCredPISCOFINSFromStr("05"); }, NC::ncAlugueisPredios),
      C("NatCredPISCOFINSFromStr 5", [] { return TEnum::NatCredPISCOFINSFromStr("5"); }, NC::ncNulo),
      C("NatCredPISCOFINSFromStr 19", [] { return TEnum::NatCredPISCOFINSFromStr("19"); }, NC::ncNulo),

      C("TipoNaturezaFromStr v", [] { return TEnum::TipoNaturezaFromStr("v"); }, TN::TEnumTipoNatureza_NaoInformado),
      C("TipoNaturezaFromStr I", [] { return TEnum::TipoNaturezaFromStr("I"); }, TN::TEnumTipoNatureza_Importacao),

      // The note kind reads "E" and "R" only, exactly.
      C("ImpostosTipoNotaFromStr R", [] { return TEnum::ImpostosTipoNotaFromStr("R"); }, IN::TEnumImpostosTipoNota_Recebida),
      C("ImpostosTipoNotaFromStr e", [] { return TEnum::ImpostosTipoNotaFromStr("e"); }, Levanta{"Valor de enumerador \"e\" inválido para TEnumImpostosTipoNota."}),
      C("ImpostosTipoNotaFromStr empty", [] { return TEnum::ImpostosTipoNotaFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumImpostosTipoNota."}),
      C("ImpostosTipoNotaFromStr blank", [] { return TEnum::ImpostosTipoNotaFromStr("E "); }, Levanta{"Valor de enumerador \"E \" inválido para TEnumImpostosTipoNota."}),

      // ISSQN situation: VRK2 reads "2" and "1" only, the stored reader not at all.
      C("SitTributISSQNFromStr_VRK2 2", [] { return TEnum::SitTributISSQNFromStr_VRK2("2"); }, SI::TEnumSitTributISSQN_Normal),
      C("SitTributISSQNFromStr_VRK2 1", [] { return TEnum::SitTributISSQNFromStr_VRK2("1"); }, SI::TEnumSitTributISSQN_Retida),
      C("SitTributISSQNFromStr_VRK2 N", [] { return TEnum::SitTributISSQNFromStr_VRK2("N"); }, SI::TEnumSitTributISSQN_Nula),
      C("SitTributISSQNFromStr_VRK2 3", [] { return TEnum::SitTributISSQNFromStr_VRK2("3"); }, SI::TEnumSitTributISSQN_Nula),
      C("SitTributISSQNFromStr 2", [] { return TEnum::SitTributISSQNFromStr("2"); }, SI::TEnumSitTributISSQN_Nula),
      C("SitTributISSQNFromStr i", [] { return TEnum::SitTributISSQNFromStr("i"); }, SI::TEnumSitTributISSQN_Nula),

      C("ResponsavelRetencaoFromStr_VRK2 1", [] { return TEnum::ResponsavelRetencaoFromStr_VRK2("1"); }, RR::TEnumResponsavelRetencao_Tomador),
      C("ResponsavelRetencaoFromStr_VRK2 3", [] { return TEnum::ResponsavelRetencaoFromStr_VRK2("3"); }, RR::TEnumResponsavelRetencao_Nenhum),
      C("ResponsavelRetencaoFromStr_VRK2 empty", [] { return TEnum::ResponsavelRetencaoFromStr_VRK2(""); }, RR::TEnumResponsavelRetencao_Nenhum),

      // ISS liability: stored codes from 0, VRK2 codes from 1; the rest raises.
      C("ExigibilidadeISSFromStr 9", [] { return TEnum::ExigibilidadeISSFromStr("9"); }, EX::TEnumExigibilidadeISS_Nulo),
      C("ExigibilidadeISSFromStr -1", [] { return TEnum::ExigibilidadeISSFromStr("-1"); }, EX::TEnumExigibilidadeISS_Nulo),
      C("ExigibilidadeISSFromStr empty", [] { return TEnum::ExigibilidadeISSFromStr(""); }, EX::TEnumExigibilidadeISS_Nulo),
      C("ExigibilidadeISSFromStr 7", [] { return TEnum::ExigibilidadeISSFromStr("7"); }, EX::TEnumExigibilidadeISS_ISSFixo),
      C("ExigibilidadeISSFromStr 0", [] { return TEnum::ExigibilidadeISSFromStr("0"); }, EX::TEnumExigibilidadeISS_Exigivel),
      C("ExigibilidadeISSFromStr 8", [] { return TEnum::ExigibilidadeISSFromStr("8"); }, Levanta{"Valor de enumerador \"8\" inválido para TEnumExigibilidadeISS."}),
      C("ExigibilidadeISSFromStr blank", [] { return TEnum::ExigibilidadeISSFromStr(" 1"); }, Levanta{"Valor de enumerador \" 1\" inválido para TEnumExigibilidadeISS."}),
      C("ExigibilidadeISSFromStrVRK2 8", [] { return TEnum::ExigibilidadeISSFromStrVRK2("8"); }, EX::TEnumExigibilidadeISS_ISSFixo),
      C("ExigibilidadeISSFromStrVRK2 1", [] { return TEnum::ExigibilidadeISSFromStrVRK2("1"); }, EX::TEnumExigibilidadeISS_Exigivel),
      C("ExigibilidadeISSFromStrVRK2 0", [] { return TEnum::ExigibilidadeISSFromStrVRK2("0"); }, EX::TEnumExigibilidadeISS_Exigivel),
      C("ExigibilidadeISSFromStrVRK2 2", [] { return TEnum::ExigibilidadeISSFromStrVRK2("2"); }, EX::TEnumExigibilidadeISS_NaoIncidencia),
      C("ExigibilidadeISSFromStrVRK2 9", [] { return TEnum::ExigibilidadeISSFromStrVRK2("9"); }, EX::TEnumExigibilidadeISS_Nulo),
      C("ExigibilidadeISSFromStrVRK2 -1", [] { return TEnum::ExigibilidadeISSFromStrVRK2("-1"); }, EX::TEnumExigibilidadeISS_Nulo),
      C("ExigibilidadeISSFromStrVRK2 empty", [] { return TEnum::ExigibilidadeISSFromStrVRK2(""); }, EX::TEnumExigibilidadeISS_Nulo),
      C("ExigibilidadeISSFromStrVRK2 10", [] { return TEnum::ExigibilidadeISSFromStrVRK2("10"); }, Levanta{"Valor de enumerador \"10\" inválido para TEnumExigibilidadeISS."}),
      C("ExigibilidadeISS outside", [] { return TEnum::ExigibilidadeISS(Fora<EX>(9)); }, Levanta{"Enumerador inválido para TEnumExigibilidadeISS."}),
      C("ExigibilidadeISSToStr outside", [] { return TEnum::ExigibilidadeISSToStr(Fora<EX>(9)); }, Levanta{"Enumerador inválido para TEnumExigibilidadeISS."}),

      C("NaturezaOuOperacaoDaNFSeFromStr 999", [] { return TEnum::NaturezaOuOperacaoDaNFSeFromStr("999"); }, NN::TEnumNaturezaOuOperacaoDaNFSe_Nulo),
      C("NaturezaOuOperacaoDaNFSeFromStr empty", [] { return TEnum::NaturezaOuOperacaoDaNFSeFromStr(""); }, NN::TEnumNaturezaOuOperacaoDaNFSe_Nulo),
      C("NaturezaOuOperacaoDaNFSeFromStr 4", [] { return TEnum::NaturezaOuOperacaoDaNFSeFromStr("4"); }, NN::TEnumNaturezaOuOperacaoDaNFSe_Intermediacao),
      C("NaturezaOuOperacaoDaNFSeFromStr 5", [] { return TEnum::NaturezaOuOperacaoDaNFSeFromStr("5"); }, Levanta{"Valor de enumerador \"5\" inválido para TEnumNaturezaOuOperacaoDaNFSe."}),
      C("NaturezaOuOperacaoDaNFSeFromStr 99", [] { return TEnum::NaturezaOuOperacaoDaNFSeFromStr("99"); }, Levanta{"Valor de enumerador \"99\" inválido para TEnumNaturezaOuOperacaoDaNFSe."}),
      C("NaturezaOuOperacaoDaNFSe outside", [] { return TEnum::NaturezaOuOperacaoDaNFSe(Fora<NN>(6)); }, Levanta{"Enumerador inválido para TEnumNaturezaOuOperacaoDaNFSe."}),
      C("NaturezaOuOperacaoDaNFSeToStr outside", [] { return TEnum::NaturezaOuOperacaoDaNFSeToStr(Fora<NN>(6)); }, Levanta{"Enumerador inválido para TEnumNaturezaOuOperacaoDaNFSe."}),

      // Service taxation: the two numberings part ways.
      C("TipoDeTributacaoServicoFromStr 1", [] { return TEnum::TipoDeTributacaoServicoFromStr("1"); }, TD::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic),
      C("TipoDeTributacaoServicoFromStrVRK2 1", [] { return TEnum::TipoDeTributacaoServicoFromStrVRK2("1"); }, TD::TEnumTipoDeTributacaoServico_Imune),
      C("TipoDeTributacaoServicoFromStrVRK2 7", [] { return TEnum::TipoDeTributacaoServicoFromStrVRK2("7"); }, TD::TEnumTipoDeTributacaoServico_ExigibilidadeSusp),
      C("TipoDeTributacaoServicoFromStr 9", [] { return TEnum::TipoDeTributacaoServicoFromStr("9"); }, Levanta{"Valor de enumerador \"9\" inválido para TEnumTipoDeTributacaoServico."}),
      C("TipoDeTributacaoServicoFromStrVRK2 9", [] { return TEnum::TipoDeTributacaoServicoFromStrVRK2("9"); }, Levanta{"Valor de enumerador \"9\" inválido para TEnumTipoDeTributacaoServico."}),
      C("TipoDeTributacaoServicoFromStr 99", [] { return TEnum::TipoDeTributacaoServicoFromStr("99"); }, TD::TEnumTipoDeTributacaoServico_Nulo),
      C("TipoDeTributacaoServicoFromStrVRK2 99", [] { return TEnum::TipoDeTributacaoServicoFromStrVRK2("99"); }, TD::TEnumTipoDeTributacaoServico_Nulo),
      C("TipoDeTributacaoServicoFromStrVRK2 empty", [] { return TEnum::TipoDeTributacaoServicoFromStrVRK2(""); }, TD::TEnumTipoDeTributacaoServico_Nulo),
      C("TipoDeTributacaoServico outside", [] { return TEnum::TipoDeTributacaoServico(Fora<TD>(10)); }, Levanta{"Enumerador inválido para TEnumTipoDeTributacaoServico."}),
      C("TipoDeTributacaoServicoToStr outside", [] { return TEnum::TipoDeTributacaoServicoToStr(Fora<TD>(10)); }, Levanta{"Enumerador inválido para TEnumTipoDeTributacaoServico."}),

      // NFS-e special regime: 0 to 9, anything else raises.
      C("RegTriEspNFSeFromInt 10", [] { return TEnum::RegTriEspNFSeFromInt(10); }, Levanta{"Valor de enumerador \"10\" inválido para TEnumRegTriEspNFSe."}),
      C("RegTriEspNFSeFromInt 9", [] { return TEnum::RegTriEspNFSeFromInt(9); }, RE::TEnumRegTriEspNFSe_SimplesNacional),
      C("RegTriEspNFSe outside", [] { return TEnum::RegTriEspNFSe(Fora<RE>(10)); }, Levanta{"Enumerador inválido para TEnumRegTriEspNFSe."}),
      C("RegTriEspNFSeToInt outside", [] { return TEnum::RegTriEspNFSeToInt(Fora<RE>(10)); }, Levanta{"Enumerador inválido para TEnumRegTriEspNFSe."}),
      // clang-format on
  };
}

// One test runs the whole table, so adding a rule means adding a C(...) line to Casos rather than
// a new test.
TEST(EnumeradoresTributos, EachTypesRulesAnswerAsTheirCasesExpect) {
  // EXPECT_EQ keeps going after a failure, so every broken case is reported in one run, each
  // tagged with its name. The temporary vector from Casos() lives for the whole range-for.
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

// Every code of the sibling product reads as its value: the service taxation's
// own order, and the ISS liability counted from 1.
TEST(EnumeradoresTributos, EachVRK2CodeReadsAsItsValue) {
  using TD = TEnumTipoDeTributacaoServico;
  // Every VRK2 service-taxation code from 0 to 8, plus the empty text and "99", both of which read
  // as Nulo. The order differs from the stored numbering, so the stored table cannot be reused
  // here.
  const std::vector<std::pair<std::string, TD>> tributacao = {
      {"", TD::TEnumTipoDeTributacaoServico_Nulo},
      {"99", TD::TEnumTipoDeTributacaoServico_Nulo},
      {"0", TD::TEnumTipoDeTributacaoServico_IsentaISS},
      {"1", TD::TEnumTipoDeTributacaoServico_Imune},
      {"2", TD::TEnumTipoDeTributacaoServico_NaoIncidencianoMunic},
      {"3", TD::TEnumTipoDeTributacaoServico_NaoTributavel},
      {"4", TD::TEnumTipoDeTributacaoServico_Tributavel},
      {"5", TD::TEnumTipoDeTributacaoServico_TributavelFixo},
      {"6", TD::TEnumTipoDeTributacaoServico_TributavelSN},
      {"7", TD::TEnumTipoDeTributacaoServico_ExigibilidadeSusp},
      {"8", TD::TEnumTipoDeTributacaoServico_MEI},
  };
  // The code is streamed onto a failure, so a mismatch names the exact text that was read wrongly.
  for (const auto& [codigo, valor] : tributacao)
    EXPECT_EQ(TEnum::TipoDeTributacaoServicoFromStrVRK2(codigo), valor) << codigo;

  using EX = TEnumExigibilidadeISS;
  // Only codes 2 to 8 are listed. "0" and "1" both reading as Exigivel, and the raising "10", are
  // pinned in the cases. For ISSFixo and Exigivel, the VRK2 code is one above the stored one.
  const std::vector<std::pair<std::string, EX>> exigibilidade = {
      {"2", EX::TEnumExigibilidadeISS_NaoIncidencia},
      {"3", EX::TEnumExigibilidadeISS_Isencao},
      {"4", EX::TEnumExigibilidadeISS_Exportacao},
      {"5", EX::TEnumExigibilidadeISS_Imunidade},
      {"6", EX::TEnumExigibilidadeISS_SuspensaDecisaoJudicial},
      {"7", EX::TEnumExigibilidadeISS_SuspensaProcessoAdministrativo},
      {"8", EX::TEnumExigibilidadeISS_ISSFixo},
  };
  // Same check as above, run for each liability code, with the code as the failure tag.
  for (const auto& [codigo, valor] : exigibilidade)
    EXPECT_EQ(TEnum::ExigibilidadeISSFromStrVRK2(codigo), valor) << codigo;
}

// Checks that the NFS-e special-regime pick list holds one item per regime, numbered by position
// and described exactly as the describer does.
TEST(EnumeradoresTributos, RegTriEspNFSeGetListNumbersItsTenRegimesInOrder) {
  // Each item is reached through ->, and the items expose Valor and Descricao.
  const auto lista = TEnum::RegTriEspNFSeGetList();
  // ASSERT rather than EXPECT, so a short list stops the test before the loop or lista[9] indexes
  // past its end.
  ASSERT_EQ(lista.size(), 10u);
  // The index is both the position and the regime number, which ties the list order to the
  // numbering 0 to 9.
  for (std::size_t i = 0; i < lista.size(); ++i) {
    // The item's value must be the plain decimal text of its position: "0" for the first, "9" for
    // the last, with no padding.
    EXPECT_EQ(lista[i]->Valor(), std::to_string(i));
    // The cast uses the position as the regime number, so the list's texts and
    // TEnum::RegTriEspNFSe must stay in step.
    EXPECT_EQ(lista[i]->Descricao(), TEnum::RegTriEspNFSe(static_cast<TEnumRegTriEspNFSe>(i)));
  }
  EXPECT_EQ(lista[9]->Descricao(), "9 - Simples Nacional");
}

}  // namespace
}  // namespace marvex
