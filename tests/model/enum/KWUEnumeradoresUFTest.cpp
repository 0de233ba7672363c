// The states: abbreviations and IBGE codes, and the three per-state questions
// with their fixed answers for a text that is no state and the base exception
// for a model a known state does not serve.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomes.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/enum/KWUEnumeradoresNomesUFTabelas.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using MD = TEnumModeloDocumento;
using TE = TEnumTipoEmissao;
using testing::Raises;

// The emission type a function gives, as the file's state table writes it:
// the suffix of its name (SVCAN for TEnumTipoEmissao_SVCAN).
std::string SufixoDoTipoEmissao(TE pTipo) {
  // Every emission-type name this helper accepts starts with this prefix, and its length, 17
  // characters, is where the suffix is cut.
  const std::string_view prefixo = "TEnumTipoEmissao_";
  const std::string_view nome = NomeEnumerador(pTipo);
  // A name without the prefix becomes a readable text instead of an exception, so the column still
  // gets a cell; a name "Foo" gives "not an emission type: Foo".
  if (!nome.starts_with(prefixo)) return "not an emission type: " + std::string(nome);
  // Example: "TEnumTipoEmissao_SVCAN" minus its 17-character prefix leaves "SVCAN".
  return std::string(nome.substr(prefixo.size()));
}

// A column of a per-state answer, asked by the state's abbreviation.
template <class F>
testing::Coluna<TEnumUF> PorSigla(std::string pNome, F pPergunta) {
  // The lambda holds its own copy of the question. Each value is first turned into its
  // abbreviation by UFToSigla, so the column answers for the abbreviation the state really has.
  return {std::move(pNome), [pPergunta](TEnumUF v) { return pPergunta(TEnum::UFToSigla(v)); }};
}

testing::ValoresEnum TodosOsValores() {
  testing::ValoresEnum v;
  // horas fixes the model and returns a question on the abbreviation, wrapping the deadline in a
  // Celula. contingencia below works the same way but writes the emission type as its name suffix.
  const auto horas = [](MD m) {
    return [m](const std::string& uf) {
      return testing::Celula(TEnum::PrazoCancelamentoFromModeloUF(m, uf));
    };
  };
  const auto contingencia = [](MD m) {
    return [m](const std::string& uf) {
      return SufixoDoTipoEmissao(TEnum::TipoEmissaoContingenciaFromModeloUF(m, uf));
    };
  };
  // TEnumUF has no text reader here. Values read back from integers through UFFromCodigoIbge,
  // labelled "IBGE code". Per state, the columns answer the NF-e and NFC-e deadlines, the
  // contingency type for three models, and the QR-code version.
  v.Acrescenta<TEnumUF>("TEnumUF",
                        {.fromInt = TEnum::UFFromCodigoIbge,
                         .colunas = {testing::Col("UFToSigla", TEnum::UFToSigla),
                                     PorSigla("NF-e hours", horas(MD::mdNFe)),
                                     PorSigla("NFC-e hours", horas(MD::mdNFCe)),
                                     PorSigla("NF-e contingency", contingencia(MD::mdNFe)),
                                     PorSigla("NFC-e contingency", contingencia(MD::mdNFCe)),
                                     PorSigla("MDF-e contingency", contingencia(MD::mdMDFe)),
                                     PorSigla("QR-code version",
                                              [](const std::string& uf) {
                                                return testing::Celula(TEnum::VersaoQRCodeUF(uf));
                                              })},
                         .leituraInteiro = "IBGE code"});
  return v;
}

}  // namespace

// Hands out the state table under testing::ValoresUF, building it anew on each call.
testing::ValoresEnum testing::ValoresUF() { return TodosOsValores(); }

namespace {

// The two readers raise with different messages. UFToSigla on a value past the states (27) only
// says the enumerator is invalid. UFFromCodigoIbge quotes the rejected number, so 30, 0 and -12
// each appear in their own message.
TEST(EnumeradoresUF, GivesAbbreviationsAndReadsIbgeCodesRaisingOnAnyOther) {
  using testing::C;
  using testing::Levanta;
  const std::vector<testing::Caso> casos = {
      C(
          "UFToSigla ufSaoPaulo", [] { return TEnum::UFToSigla(TEnumUF::ufSaoPaulo); }, "SP"),
      C(
          "UFToSigla ufAcre", [] { return TEnum::UFToSigla(TEnumUF::ufAcre); }, "AC"),
      C(
          "UFToSigla outside", [] { return TEnum::UFToSigla(static_cast<TEnumUF>(27)); },
          Levanta{"Enumerador inválido para TEnumUF."}),
      C(
          "UFFromCodigoIbge 53", [] { return TEnum::UFFromCodigoIbge(53); },
          TEnumUF::ufDistritoFederal),
      C(
          "UFFromCodigoIbge 35", [] { return TEnum::UFFromCodigoIbge(35); }, TEnumUF::ufSaoPaulo),
      C(
          "UFFromCodigoIbge 30", [] { return TEnum::UFFromCodigoIbge(30); },
          Levanta{"Valor de enumerador \"30\" inválido para TEnumUF."}),
      C(
          "UFFromCodigoIbge 0", [] { return TEnum::UFFromCodigoIbge(0); },
          Levanta{"Valor de enumerador \"0\" inválido para TEnumUF."}),
      C(
          "UFFromCodigoIbge -12", [] { return TEnum::UFFromCodigoIbge(-12); },
          Levanta{"Valor de enumerador \"-12\" inválido para TEnumUF."}),
  };
  // Each case runs its deferred call here; the name streamed after it tells which case failed.
  for (const auto& c : casos) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

// Deadlines are doubles because NFC-e in RS is 0.5 hours. Any text that is not an exact uppercase
// abbreviation ("rs", "RS ", empty) gets 24 for every model tried here, even models that raise for
// a real state.
TEST(EnumeradoresUF, CancellationDeadlineByModelAndStateRaisesForOtherModels) {
  struct Caso {
    MD modelo;
    std::string uf;
    double horas;
  };
  for (const Caso& c : std::vector<Caso>{
           {MD::mdNFe, "RS", 168},
           {MD::mdNFCe, "RS", 0.5},
           {MD::mdNFe, "MT", 2},
           {MD::mdNFCe, "MT", 24},
           {MD::mdNFe, "PR", 168},
           {MD::mdNFe, "SP", 24},
           {MD::mdNFe, "rs", 24},  // no state: the common deadline
           {MD::mdCTe, "rs", 24},  // whatever the model
           {MD::mdNFe, "RS ", 24},
           {MD::mdNFSe, "", 24},
       })
    EXPECT_EQ(TEnum::PrazoCancelamentoFromModeloUF(c.modelo, c.uf), c.horas) << c.uf;

  const std::string kMensagem = "Prazo não definido para Modelo informado.";
  // With a real state, each model listed here raises the base Exception with this message,
  // mdInvalido and mdVazio included; the model is streamed as its integer.
  for (MD m : {MD::mdCTe, MD::mdMDFe, MD::mdCupomFiscal, MD::mdCFeSAT, MD::mdNFSe, MD::mdInvalido,
               MD::mdVazio})
    EXPECT_THAT([m] { TEnum::PrazoCancelamentoFromModeloUF(m, "SP"); },
                Raises<Exception>(kMensagem))
        << static_cast<int>(m);
}

// For a real state, the NF-e type depends on the state: SVCRS for AM and PR, SVCAN for SP. NFC-e
// gives OffLine and MDF-e gives SVCAN. A text that is no state keeps those model defaults, and
// models without contingency give Normal instead of raising.
TEST(EnumeradoresUF, ContingencyEmissionTypeByModelAndStateRaisesForOtherModels) {
  struct Caso {
    MD modelo;
    std::string uf;
    TE tipo;
  };
  for (const Caso& c : std::vector<Caso>{
           {MD::mdNFe, "AM", TE::TEnumTipoEmissao_SVCRS},
           {MD::mdNFe, "SP", TE::TEnumTipoEmissao_SVCAN},
           {MD::mdNFe, "PR", TE::TEnumTipoEmissao_SVCRS},
           {MD::mdNFCe, "AM", TE::TEnumTipoEmissao_OffLine},
           {MD::mdMDFe, "AM", TE::TEnumTipoEmissao_SVCAN},
           {MD::mdNFe, "", TE::TEnumTipoEmissao_SVCAN},
           {MD::mdNFe, "am", TE::TEnumTipoEmissao_SVCAN},
           {MD::mdNFCe, "", TE::TEnumTipoEmissao_OffLine},
           {MD::mdMDFe, "XX", TE::TEnumTipoEmissao_SVCAN},
           // A model without contingency and no state: nothing chosen, the normal emission.
           {MD::mdNFSe, "", TE::TEnumTipoEmissao_Normal},
           {MD::mdCTe, "sp", TE::TEnumTipoEmissao_Normal},
       })
    EXPECT_EQ(TEnum::TipoEmissaoContingenciaFromModeloUF(c.modelo, c.uf), c.tipo)
        << static_cast<int>(c.modelo) << " " << c.uf;

  // With a real state, every model listed here raises. MDF-e is not among them, since it has a
  // contingency type (SVCAN for AM above).
  const std::string kMensagem = "Tipo de Emissão não encontrar para Modelo informado.";
  for (MD m : {MD::mdNFSe, MD::mdCTe, MD::mdCupomFiscal, MD::mdCFeSAT, MD::mdInvalido, MD::mdVazio})
    EXPECT_THAT([m] { TEnum::TipoEmissaoContingenciaFromModeloUF(m, "SP"); },
                Raises<Exception>(kMensagem))
        << static_cast<int>(m);
}

TEST(EnumeradoresUF, QRCodeVersionOfATextThatIsNoAbbreviationIs2) {
  // The QR-code version is "2" for the empty text, lowercase "sp", an unknown "XX" and an
  // abbreviation with a trailing blank.
  for (const char* uf : {"", "sp", "XX", "SP "}) EXPECT_EQ(TEnum::VersaoQRCodeUF(uf), "2") << uf;
}

}  // namespace
}  // namespace marvex
