// The states: abbreviations and IBGE codes, and the three per-state questions
// with their fixed answers for a text that is no state and the base exception
// for a model a known state does not serve.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using MD = TEnumModeloDocumento;
using TE = TEnumTipoEmissao;
using testing::Raises;

// The emission type a contingency cell names by its suffix (SVCAN is
// TEnumTipoEmissao_SVCAN), found among the expected values of that type.
TE TipoEmissaoDaCelula(const std::string& pCelula) {
  for (const auto& l : testing::LinhasEsperadas("TEnumTipoEmissao"))
    if (l.valor == "TEnumTipoEmissao_" + pCelula) return static_cast<TE>(l.ordinal);
  ADD_FAILURE() << "no emission type " << pCelula;
  return TE::TEnumTipoEmissao_Normal;
}

// Every state's row: its abbreviation, its IBGE code read back, and the three
// per-state answers asked by that abbreviation.
TEST(EnumeradoresUF, CadaEstadoTemOsDadosDaSuaLinha) {
  const auto& linhas = testing::LinhasEsperadas("TEnumUF");
  ASSERT_EQ(linhas.size(), 27u) << testing::ErroDoArquivo();
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.valor);
    const auto uf = static_cast<TEnumUF>(l.ordinal);
    const auto& c = l.celulas;
    std::string sigla, versao;
    Integer ibge = 0;
    ASSERT_TRUE(testing::TextoDaCelula(c.at("UFToSigla"), sigla));
    ASSERT_TRUE(testing::InteiroDaCelula(c.at("IBGE code"), ibge));
    ASSERT_TRUE(testing::TextoDaCelula(c.at("QR-code version"), versao));
    EXPECT_EQ(TEnum::UFToSigla(uf), sigla);
    EXPECT_EQ(TEnum::UFFromCodigoIbge(ibge), uf);
    EXPECT_EQ(TEnum::PrazoCancelamentoFromModeloUF(MD::mdNFe, sigla),
              std::stod(c.at("NF-e hours")));
    EXPECT_EQ(TEnum::PrazoCancelamentoFromModeloUF(MD::mdNFCe, sigla),
              std::stod(c.at("NFC-e hours")));
    EXPECT_EQ(TEnum::TipoEmissaoContingenciaFromModeloUF(MD::mdNFe, sigla),
              TipoEmissaoDaCelula(c.at("NF-e contingency")));
    EXPECT_EQ(TEnum::TipoEmissaoContingenciaFromModeloUF(MD::mdNFCe, sigla),
              TipoEmissaoDaCelula(c.at("NFC-e contingency")));
    EXPECT_EQ(TEnum::TipoEmissaoContingenciaFromModeloUF(MD::mdMDFe, sigla),
              TipoEmissaoDaCelula(c.at("MDF-e contingency")));
    EXPECT_EQ(TEnum::VersaoQRCodeUF(sigla), versao);
  }
}

TEST(EnumeradoresUF, SiglasECodigosIbge) {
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
  for (const auto& c : casos) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

TEST(EnumeradoresUF, PrazoDeCancelamento) {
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
  for (MD m : {MD::mdCTe, MD::mdMDFe, MD::mdCupomFiscal, MD::mdCFeSAT, MD::mdNFSe, MD::mdInvalido,
               MD::mdVazio})
    EXPECT_THAT([m] { TEnum::PrazoCancelamentoFromModeloUF(m, "SP"); },
                Raises<Exception>(kMensagem))
        << static_cast<int>(m);
}

TEST(EnumeradoresUF, TipoDeEmissaoEmContingencia) {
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

  const std::string kMensagem = "Tipo de Emissão não encontrar para Modelo informado.";
  for (MD m : {MD::mdNFSe, MD::mdCTe, MD::mdCupomFiscal, MD::mdCFeSAT, MD::mdInvalido, MD::mdVazio})
    EXPECT_THAT([m] { TEnum::TipoEmissaoContingenciaFromModeloUF(m, "SP"); },
                Raises<Exception>(kMensagem))
        << static_cast<int>(m);
}

TEST(EnumeradoresUF, VersaoDoQRCodeDeTextoQueNaoEhSigla) {
  for (const char* uf : {"", "sp", "XX", "SP "}) EXPECT_EQ(TEnum::VersaoQRCodeUF(uf), "2") << uf;
}

}  // namespace
}  // namespace marvex
