// TMarvexACBrHelper, transport documents: the CT-e and MDF-e components from
// their base and company settings, their schema folders in a program folder
// of their own, and the DACTE and DAMDFE printers with their refusals.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fiscal/FabricaFixture.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/FakePrintSystem.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {

// Declared only: the tag selecting the TAcessoPrivado specialization below, which exposes the
// private base creators.
struct CTeTeste;

// The family's private base creators.
template <>
struct TAcessoPrivado<CTeTeste> {
  using H = TMarvexACBrHelper;
  // Fixes the three middle arguments of the base creator to the same values each time, so a test
  // supplies only certificate, password and CSRT.
  static std::unique_ptr<TACBrCTe> CTeBase(const std::string& pCaminho, const std::string& pSenha,
                                           Integer pIdCSRT, const std::string& pCSRT) {
    return H::CreateTACBrCTeBase(pCaminho, pSenha, "123", "csc", "1", pIdCSRT, pCSRT);
  }
  static std::unique_ptr<TACBrMDFe> MDFeBase(const std::string& pCaminho, const std::string& pSenha,
                                             Integer pIdCSRT, const std::string& pCSRT) {
    return H::CreateTACBrMDFeBase(pCaminho, pSenha, "123", "csc", "1", pIdCSRT, pCSRT);
  }
};

namespace {

namespace fs = std::filesystem;
using H = TMarvexACBrHelper;
using Privado = TAcessoPrivado<CTeTeste>;
using testing::FakeClock;
using testing::FakeModule;
using testing::FakePrintSystem;
using testing::Raises;
using testing::TempDir;

constexpr auto mdCTe = TEnumModeloDocumento::mdCTe;
constexpr auto mdMDFe = TEnumModeloDocumento::mdMDFe;
constexpr auto taProducao = TpcnTipoAmbiente::taProducao;
constexpr auto taHomologacao = TpcnTipoAmbiente::taHomologacao;

// A program folder (the running module is <exe>/Kelvor.exe) whose print
// system the test controls, and a fixed day.
class CTeTest : public testing::FabricaTest {
 protected:
  // A folder under the exe folder as the factory writes it, with its closing separator.
  std::string Pasta(const std::string& pRelativa) const { return exe.str() + "/" + pRelativa; }
  // A template path under Report, as the printers are expected to store it.
  std::string Relatorio(const std::string& pArquivo) const { return Pasta("Report/") + pArquivo; }
  // Makes a folder under the exe folder; the schema tests use it to offer candidate schema
  // folders.
  void Cria(const std::string& pRelativa) const { fs::create_directories(exe.path() / pRelativa); }

  // Faked print system for every test; DacteTakesTheCompanysPrintingSettings and
  // AskedPrinterIsUsedOnlyWhenAPrinterIsToBeChosen check its Runs() stay empty, so configuring a
  // printer issues no print-system call.
  FakePrintSystem impressao;
};

// --- Base settings ----------------------------------------------------------

TEST_F(CTeTest, CTeBaseSettings) {
  // An accented password, to check the 8-bit form it is stored in below.
  const auto cte = Privado::CTeBase("C:\\cert\\empresa.pfx", "sénha", 7, "csrt");
  const TConfiguracoesCTe& c = cte->Configuracoes;
  EXPECT_EQ(cte->Owner(), nullptr);
  EXPECT_EQ(cte->DACTE, nullptr);
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report" / "DAV"));  // the working folders

  EXPECT_TRUE(c.Geral.ExibirErroSchema);
  EXPECT_EQ(c.Geral.FormatoAlerta, "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  EXPECT_TRUE(c.Geral.RetirarAcentos);
  EXPECT_FALSE(c.Geral.ValidarDigest);
  EXPECT_FALSE(c.Geral.RetirarEspacos);
  EXPECT_EQ(c.Geral.VersaoDF, TVersaoCTe::ve400);
  EXPECT_EQ(c.Geral.SSLLib, TSSLLib::libWinCrypt);
  EXPECT_EQ(c.Geral.SSLCryptLib, TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(c.Geral.SSLHttpLib, TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(c.Geral.SSLXmlSignLib, TSSLXmlSignLib::xsMsXml);

  EXPECT_FALSE(c.WebServices.Salvar);
  // Times are in milliseconds: the company's 120 s default shows later as 120000.
  EXPECT_EQ(c.WebServices.AguardarConsultaRet, 2000);
  EXPECT_EQ(c.WebServices.IntervaloTentativas, 100);
  EXPECT_EQ(c.WebServices.TimeOut, 30000);
  EXPECT_EQ(c.WebServices.Tentativas, 5);
  EXPECT_TRUE(c.WebServices.AjustaAguardaConsultaRet);
  EXPECT_EQ(c.WebServices.SSLType, TSSLType::LT_all);

  const TArquivosConfCTe& a = c.Arquivos;
  // The flags are copied into an initializer list, so a failure points at this loop, not at the
  // flag that failed.
  for (bool falso :
       {a.AdicionarLiteral, a.Salvar, a.SepararPorCNPJ, a.SepararPorModelo, a.EmissaoPathCTe,
        a.SepararPorAno, a.SepararPorMes, a.SepararPorDia, a.DownloadDFe.SepararPorNome})
    EXPECT_FALSE(falso);
  EXPECT_TRUE(a.SalvarApenasCTeProcessados);
  // No Schemas/CTe/ve400 folder exists in this test, so the path falls back to Schemas/CTe/,
  // unlike the MDF-e test, which creates its version folder.
  EXPECT_EQ(a.PathSchemas, Pasta("Schemas/CTe/"));
  EXPECT_EQ(a.PathSalvar, Pasta("Arquivos/"));
  for (const std::string& p : {a.PathCTe, a.PathInu, a.PathEvento, a.DownloadDFe.PathDownload})
    EXPECT_EQ(p, Pasta("Arquivos/"));

  EXPECT_EQ(c.Certificados.ArquivoPFX, "C:\\cert\\empresa.pfx");
  EXPECT_EQ(c.Certificados.Senha, "s\xe9nha");  // 8-bit, as the pack keeps it
  EXPECT_EQ(c.RespTec.IdCSRT, 7);
  EXPECT_EQ(c.RespTec.CSRT, "csrt");
}

TEST_F(CTeTest, MDFeBaseSettings) {
  // With Schemas/MDFe/ve300 present, the schema path resolves to that version folder.
  Cria("Schemas/MDFe/ve300");
  const auto mdfe = Privado::MDFeBase("a.pfx", "s", 3, "x");
  const TConfiguracoesMDFe& c = mdfe->Configuracoes;
  EXPECT_EQ(mdfe->DAMDFE, nullptr);
  EXPECT_TRUE(fs::is_directory(exe.path() / "Arquivos"));
  EXPECT_EQ(c.Geral.VersaoDF, TVersaoMDFe::ve300);
  EXPECT_FALSE(c.Geral.ValidarDigest);
  EXPECT_EQ(c.WebServices.TimeOut, 30000);
  EXPECT_EQ(c.WebServices.AguardarConsultaRet, 2000);
  const TArquivosConfMDFe& a = c.Arquivos;
  for (bool falso :
       {a.Salvar, a.SepararPorCNPJ, a.SepararPorModelo, a.EmissaoPathMDFe, a.SepararPorAno,
        a.SepararPorMes, a.SepararPorDia, a.DownloadDFe.SepararPorNome})
    EXPECT_FALSE(falso);
  EXPECT_TRUE(a.SalvarApenasMDFeProcessados);
  EXPECT_EQ(a.PathSchemas, Pasta("Schemas/MDFe/ve300/"));
  for (const std::string& p : {a.PathSalvar, a.PathMDFe, a.PathEvento, a.DownloadDFe.PathDownload})
    EXPECT_EQ(p, Pasta("Arquivos/"));
  EXPECT_EQ(c.Certificados.ArquivoPFX, "a.pfx");
  EXPECT_EQ(c.RespTec.IdCSRT, 3);
}

// --- Creators and company settings -------------------------------------------

TEST_F(CTeTest, DefaultCreatorsUseTheStateAMTheDocumentFolderAndTheGeneralTimeOut) {
  struct Caso {
    TEnumModeloDocumento modelo;
    Integer timeOut;
  };
  // The temporary company keeps the record's defaults: 120 s in general,
  // 30 s for the NF-e and 3 s for the NFC-e.
  for (const Caso& caso :
       {Caso{mdCTe, 120000}, Caso{mdMDFe, 120000}, Caso{TEnumModeloDocumento::mdNFe, 30000},
        Caso{TEnumModeloDocumento::mdNFCe, 3000}}) {
    SCOPED_TRACE(static_cast<int>(caso.modelo));
    // The model passed only changes the timeout in these rows; the CT-e stays moCTe whatever model
    // is given.
    const auto cte = H::CreateTACBrCTePadrao(caso.modelo);
    const TConfiguracoesCTe& c = cte->Configuracoes;
    EXPECT_EQ(c.Geral.ModeloDF, TModeloCTe::moCTe);
    EXPECT_EQ(c.WebServices.UF, "AM");
    EXPECT_EQ(c.WebServices.Ambiente, taProducao);
    EXPECT_EQ(c.WebServices.TimeOut, caso.timeOut);
    EXPECT_EQ(c.Arquivos.PathSalvar, Pasta("Arquivos/"));
    // No certificate or CSRT is given to the default creators, so both stay empty and zero.
    EXPECT_EQ(c.Certificados.ArquivoPFX, "");
    EXPECT_EQ(c.RespTec.IdCSRT, 0);

    const auto mdfe = H::CreateTACBrMDFePadrao(caso.modelo);
    EXPECT_EQ(mdfe->Configuracoes.WebServices.UF, "AM");
    EXPECT_EQ(mdfe->Configuracoes.WebServices.TimeOut, caso.timeOut);
    EXPECT_EQ(mdfe->Configuracoes.Arquivos.PathMDFe, Pasta("Arquivos/"));
    EXPECT_EQ(mdfe->Configuracoes.RespTec.IdCSRT, 0);
  }
}

TEST_F(CTeTest, LooseParameterCreatorsApplyTheCertificateAndCsrt) {
  const auto cte =
      H::CreateTACBrCTeParans(mdCTe, "/certs/a.pfx", "senha€", "99", "CSC", "000001", 5, "CSRT");
  EXPECT_EQ(cte->Configuracoes.Certificados.ArquivoPFX, "/certs/a.pfx");
  // The euro sign becomes the single byte 0x80, its Windows-1252 code, so the password is stored
  // in that 8-bit code page.
  EXPECT_EQ(cte->Configuracoes.Certificados.Senha, "senha\x80");
  EXPECT_EQ(cte->Configuracoes.RespTec.IdCSRT, 5);
  EXPECT_EQ(cte->Configuracoes.RespTec.CSRT, "CSRT");

  const auto mdfe =
      H::CreateTACBrMDFeParans(mdMDFe, "/certs/b.pfx", "s", "", "CSC", "000001", 6, "R");
  EXPECT_EQ(mdfe->Configuracoes.Certificados.ArquivoPFX, "/certs/b.pfx");
  EXPECT_EQ(mdfe->Configuracoes.RespTec.IdCSRT, 6);
  EXPECT_EQ(mdfe->Configuracoes.RespTec.CSRT, "R");
}

TEST_F(CTeTest, CompanySettingsOverwriteTheBase) {
  TCfgEmpresa empresa;
  empresa.WebService().UF = "RS";
  empresa.WebService().TimeOutWebService = 0;  // a minute
  empresa.Certificado().Caminho = "/c/emp.pfx";
  empresa.Certificado().Senha = "p";
  // Padded with spaces so the trimming and the added closing '/' show: the folder becomes
  // "/dados/xml/" for every path below.
  empresa.PathSalvar = "  /dados/xml  ";

  const auto cte = H::CreateTACBrCTeCfgEmpresa(mdCTe, &empresa, 2, "K");
  const TConfiguracoesCTe& c = cte->Configuracoes;
  // Geral.Salvar stays false even though Arquivos.Salvar is set below.
  EXPECT_FALSE(c.Geral.Salvar);
  EXPECT_EQ(c.Geral.ModeloDF, TModeloCTe::moCTe);
  EXPECT_EQ(c.WebServices.UF, "RS");
  // 0 is replaced, not kept: the timeout becomes 60000 ms rather than zero.
  EXPECT_EQ(c.WebServices.TimeOut, 60000);
  EXPECT_FALSE(c.WebServices.Visualizar);
  EXPECT_EQ(c.WebServices.TimeZoneConf.ModoDeteccao, TTimeZoneModoDeteccao::tzPCN);
  const TArquivosConfCTe& a = c.Arquivos;
  for (bool verdadeiro :
       {a.Salvar, a.SepararPorCNPJ, a.SepararPorModelo, a.EmissaoPathCTe, a.SepararPorAno,
        a.SepararPorMes, a.SepararPorDia, a.SalvarApenasCTeProcessados})
    EXPECT_TRUE(verdadeiro);
  // AdicionarLiteral and SepararPorNome stay off, unlike the flags above.
  EXPECT_FALSE(a.AdicionarLiteral);
  EXPECT_FALSE(a.DownloadDFe.SepararPorNome);
  for (const std::string& p :
       {a.PathSalvar, a.PathCTe, a.PathInu, a.PathEvento, a.DownloadDFe.PathDownload})
    EXPECT_EQ(p, "/dados/xml/");
  EXPECT_EQ(c.Certificados.ArquivoPFX, "/c/emp.pfx");
  EXPECT_EQ(c.RespTec.IdCSRT, 2);

  // The same company gives the MDF-e the same folder and flag settings, with its own CSRT.
  const auto mdfe = H::CreateTACBrMDFeCfgEmpresa(mdMDFe, &empresa, 4, "M");
  const TArquivosConfMDFe& m = mdfe->Configuracoes.Arquivos;
  for (bool verdadeiro :
       {m.Salvar, m.SepararPorCNPJ, m.SepararPorModelo, m.EmissaoPathMDFe, m.SepararPorAno,
        m.SepararPorMes, m.SepararPorDia, m.SalvarApenasMDFeProcessados})
    EXPECT_TRUE(verdadeiro);
  for (const std::string& p : {m.PathSalvar, m.PathMDFe, m.PathEvento, m.DownloadDFe.PathDownload})
    EXPECT_EQ(p, "/dados/xml/");
  EXPECT_FALSE(mdfe->Configuracoes.Geral.Salvar);
  EXPECT_EQ(mdfe->Configuracoes.WebServices.TimeOut, 60000);
  EXPECT_EQ(mdfe->Configuracoes.RespTec.CSRT, "M");
}

TEST_F(CTeTest, CompanyFolderGetsOneClosingSeparator) {
  struct Caso {
    const char* pathSalvar;
    const char* esperado;
  };
  TCfgEmpresa empresa;
  // Both components are reused across rows, so each call must overwrite the previous row's paths,
  // including with an empty one.
  TACBrCTe cte;
  TACBrMDFe mdfe;
  // "/x" gains a '/', "/x/" keeps its one, blank text stays empty with no separator added, tabs
  // and line breaks are trimmed, and a trailing backslash counts as a closing separator.
  for (const Caso& caso : {Caso{"/x", "/x/"}, Caso{"/x/", "/x/"}, Caso{"", ""}, Caso{"   ", ""},
                           Caso{"\t/y \r\n", "/y/"}, Caso{"D:\\XML\\", "D:\\XML\\"}}) {
    empresa.PathSalvar = caso.pathSalvar;
    H::ConfiguracaoTACBrCTeCfgEmpresa(&cte, mdCTe, &empresa, 0, "");
    EXPECT_EQ(cte.Configuracoes.Arquivos.PathSalvar, caso.esperado) << caso.pathSalvar;
    EXPECT_EQ(cte.Configuracoes.Arquivos.PathInu, caso.esperado) << caso.pathSalvar;
    H::ConfiguracaoTACBrMDFeCfgEmpresa(&mdfe, mdMDFe, &empresa, 0, "");
    EXPECT_EQ(mdfe.Configuracoes.Arquivos.PathSalvar, caso.esperado) << caso.pathSalvar;
    EXPECT_EQ(mdfe.Configuracoes.Arquivos.PathMDFe, caso.esperado) << caso.pathSalvar;
  }
  // The CSRT given replaces the one the components held.
  H::ConfiguracaoTACBrCTeCfgEmpresa(&cte, mdCTe, &empresa, 9, "C9");
  EXPECT_EQ(cte.Configuracoes.RespTec.IdCSRT, 9);
  EXPECT_EQ(cte.Configuracoes.RespTec.CSRT, "C9");
  H::ConfiguracaoTACBrMDFeCfgEmpresa(&mdfe, mdMDFe, &empresa, 8, "M8");
  EXPECT_EQ(mdfe.Configuracoes.RespTec.IdCSRT, 8);
  EXPECT_EQ(mdfe.Configuracoes.RespTec.CSRT, "M8");
}

TEST_F(CTeTest, EachDocumentTakesItsOwnEnvironmentAndItsSchemas) {
  // Schema folders for both documents' homologation twins; the CT-e also gets its version folder.
  Cria("Schemas/CTe/ve400");
  Cria("Schemas/CTe/ve400_homologacao");
  Cria("Schemas/MDFe_homologacao");
  TCfgEmpresa empresa;
  // General environment 0, each document's own 1; the expectations map 1 to homologation and 0 to
  // production.
  empresa.WebService().Ambiente = 0;
  empresa.WebServiceCTe().Ambiente = 1;
  empresa.WebServiceMDFe().Ambiente = 1;

  const auto cte = H::CreateTACBrCTeCfgEmpresa(mdCTe, &empresa, 0, "");
  EXPECT_EQ(cte->Configuracoes.WebServices.Ambiente, taHomologacao);
  // ve400 exists, so in homologation its twin ve400_homologacao beside it is taken.
  EXPECT_EQ(cte->Configuracoes.Arquivos.PathSchemas, Pasta("Schemas/CTe/ve400_homologacao/"));
  const auto mdfe = H::CreateTACBrMDFeCfgEmpresa(mdMDFe, &empresa, 0, "");
  EXPECT_EQ(mdfe->Configuracoes.WebServices.Ambiente, taHomologacao);
  // No MDF-e version folder exists, so the fallback Schemas/MDFe is chosen and its twin
  // MDFe_homologacao replaces it.
  EXPECT_EQ(mdfe->Configuracoes.Arquivos.PathSchemas, Pasta("Schemas/MDFe_homologacao/"));

  // The general environment is the one that no longer counts, and neither
  // document reads the other's.
  const struct { Integer geral, cte, mdfe; } rodadas[] = {{1, 0, 1}, {0, 1, 0}};
  // Each round sets the general value and the other document against the one checked, so only the
  // document's own value can match.
  for (const auto& r : rodadas) {
    empresa.WebService().Ambiente = r.geral;
    empresa.WebServiceCTe().Ambiente = r.cte;
    empresa.WebServiceMDFe().Ambiente = r.mdfe;
    EXPECT_EQ(
        H::CreateTACBrCTeCfgEmpresa(mdCTe, &empresa, 0, "")->Configuracoes.WebServices.Ambiente,
        r.cte == 1 ? taHomologacao : taProducao);
    EXPECT_EQ(
        H::CreateTACBrMDFeCfgEmpresa(mdMDFe, &empresa, 0, "")->Configuracoes.WebServices.Ambiente,
        r.mdfe == 1 ? taHomologacao : taProducao);
  }
}

TEST_F(CTeTest, AnEnvironmentOtherThanZeroOrOneIsRefused) {
  TCfgEmpresa empresa;
  empresa.WebServiceCTe().Ambiente = 2;
  TACBrCTe cte;
  // Values other than 0 and 1, here 2 and -1, raise EEnumeradorInvalido rather than falling back
  // to a default.
  EXPECT_THAT([&] { H::ConfiguracaoTACBrCTeCfgEmpresa(&cte, mdCTe, &empresa, 0, ""); },
              Raises<EEnumeradorInvalido>("Opção inválida para TEnumAmbienteSEFAZ."));
  empresa.WebServiceMDFe().Ambiente = -1;
  TACBrMDFe mdfe;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrMDFeCfgEmpresa(&mdfe, mdMDFe, &empresa, 0, ""); },
              Raises<EEnumeradorInvalido>("Opção inválida para TEnumAmbienteSEFAZ."));
}

// --- Schema folders ---------------------------------------------------------

TEST_F(CTeTest, SchemaFolderIsTheFirstThatExists) {
  struct Caso {
    std::vector<std::string> pastas;
    TpcnTipoAmbiente ambiente;
    std::string cte;
    std::string mdfe;
  };
  // Rows show the order tried: Schemas/<doc>/<version>, then Schemas/<version>, then
  // Schemas/<doc>, the last returned even when absent. Only in homologation does the chosen path
  // plus "_homologacao" replace it when that folder exists, checked even beside an absent
  // fallback, as the MDF-e in the second-last row shows; a twin whose plain folder wasn't chosen,
  // like CTe/ve400_homologacao without CTe/ve400, is ignored.
  const std::vector<Caso> casos = {
      {{}, taProducao, "Schemas/CTe/", "Schemas/MDFe/"},
      {{}, taHomologacao, "Schemas/CTe/", "Schemas/MDFe/"},
      {{"Schemas/CTe/ve400", "Schemas/MDFe/ve300"},
       taProducao,
       "Schemas/CTe/ve400/",
       "Schemas/MDFe/ve300/"},
      {{"Schemas/ve400", "Schemas/ve300"}, taProducao, "Schemas/ve400/", "Schemas/ve300/"},
      {{"Schemas/ve400", "Schemas/CTe/ve400"}, taProducao, "Schemas/CTe/ve400/", "Schemas/MDFe/"},
      // Only homologation looks for the twin, and only beside the chosen folder.
      {{"Schemas/CTe/ve400_homologacao", "Schemas/MDFe_homologacao"},
       taProducao,
       "Schemas/CTe/",
       "Schemas/MDFe/"},
      {{"Schemas/CTe/ve400_homologacao", "Schemas/MDFe_homologacao"},
       taHomologacao,
       "Schemas/CTe/",
       "Schemas/MDFe_homologacao/"},
      {{"Schemas/CTe/ve400", "Schemas/CTe/ve400_homologacao", "Schemas/ve300",
        "Schemas/ve300_homologacao"},
       taHomologacao,
       "Schemas/CTe/ve400_homologacao/",
       "Schemas/ve300_homologacao/"},
  };
  for (const Caso& caso : casos) {
    // Schemas is cleared each row so folders from one row can't answer the next.
    fs::remove_all(exe.path() / "Schemas");
    for (const std::string& pasta : caso.pastas) Cria(pasta);
    SCOPED_TRACE(caso.cte + " " + caso.mdfe);
    // Both calls take the environment and a fixed version, ve400 for the CT-e and ve300 for the
    // MDF-e, matching the folder names in the rows.
    EXPECT_EQ(H::PathSchemasTACBrCTeVersaoDF(caso.ambiente, TVersaoCTe::ve400), Pasta(caso.cte));
    EXPECT_EQ(H::PathSchemasTACBrMDFeVersaoDF(caso.ambiente, TVersaoMDFe::ve300), Pasta(caso.mdfe));
  }
}

// --- Refusals ---------------------------------------------------------------

TEST_F(CTeTest, EachMissingObjectIsNamedAndTheFirstMissingWins) {
  TCfgEmpresa empresa;
  TACBrCTe cte;
  TACBrMDFe mdfe;
  TACBrCTeDACTEFR dacte;
  TACBrMDFeDAMDFEFR damdfe;
  const std::string semEmpresa = "Configurações da empresa não definidas!";
  struct Caso {
    std::function<void()> chamada;
    std::string mensagem;
  };
  // Where two arguments are null the first check wins: the Configuracao...CfgEmpresa calls check
  // the company before the component, the printer configurers check the printer before the
  // company, and the New creators name a missing document, then a missing company once a document
  // is given.
  const std::vector<Caso> casos = {
      {[] { H::CreateTACBrCTeCfgEmpresa(mdCTe, nullptr, 0, ""); }, semEmpresa},
      {[] { H::CreateTACBrMDFeCfgEmpresa(mdMDFe, nullptr, 0, ""); }, semEmpresa},
      {[] { H::ConfiguracaoTACBrCTeCfgEmpresa(nullptr, mdCTe, nullptr, 0, ""); }, semEmpresa},
      {[&] { H::ConfiguracaoTACBrCTeCfgEmpresa(nullptr, mdCTe, &empresa, 0, ""); },
       "ACBrCTe não informado!"},
      {[] { H::ConfiguracaoTACBrMDFeCfgEmpresa(nullptr, mdMDFe, nullptr, 0, ""); }, semEmpresa},
      {[&] { H::ConfiguracaoTACBrMDFeCfgEmpresa(nullptr, mdMDFe, &empresa, 0, ""); },
       "ACBrMDFe não informado!"},
      {[] { H::ConfiguracaoTACBrCTeDACTEFR(nullptr, nullptr, "", false, false); },
       "ACBrCTeDACTEFR não informado!"},
      {[&] { H::ConfiguracaoTACBrCTeDACTEFR(&dacte, nullptr, "", false, false); }, semEmpresa},
      {[] { H::ConfiguracaoTACBrCTeDACTEFREvento(nullptr, nullptr, "", false); },
       "ACBrCTeDACTEFR não informado!"},
      {[&] { H::ConfiguracaoTACBrCTeDACTEFREvento(&dacte, nullptr, "", false); }, semEmpresa},
      {[] { H::ConfiguracaoTACBrMDFeDAMDFEFR(nullptr, nullptr, "", false, false); },
       "ACBrMDFeDAMDFEFR não informado!"},
      {[&] { H::ConfiguracaoTACBrMDFeDAMDFEFR(&damdfe, nullptr, "", false, false); }, semEmpresa},
      {[&] { H::ACBrCTeDACTEFRNew(nullptr, &empresa, "", false, false); },
       "ACBrCTe não informado!"},
      {[&] { H::ACBrCTeDACTEFREventoNew(nullptr, &empresa, "", false); }, "ACBrCTe não informado!"},
      {[&] { H::ACBrMDFeDAMDFEFRNew(nullptr, &empresa, "", false, false); },
       "ACBrMDFe não informado!"},
      {[&] { H::ACBrCTeDACTEFRNew(&cte, nullptr, "", false, false); }, semEmpresa},
      {[&] { H::ACBrMDFeDAMDFEFRNew(&mdfe, nullptr, "", false, false); }, semEmpresa},
  };
  // Each call sits in a std::function so one loop checks them all; the reference-capturing lambdas
  // use the locals declared above.
  for (const Caso& caso : casos) EXPECT_THAT(caso.chamada, Raises<Exception>(caso.mensagem));
}

TEST_F(CTeTest, APrinterWhoseConfigurationFailsLeavesTheDocumentWithItsFormerPrinter) {
  TACBrCTe cte;
  TACBrCTeDACTEFR anterior;
  cte.DACTE = &anterior;
  EXPECT_THAT([&] { H::ACBrCTeDACTEFRNew(&cte, nullptr, "", false, false); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  // The refused creator never assigns DACTE, so the earlier printer stays; a new printer is linked
  // only once its configuration succeeds.
  EXPECT_EQ(cte.DACTE, &anterior);
  TACBrMDFe mdfe;
  EXPECT_THAT([&] { H::ACBrMDFeDAMDFEFRNew(&mdfe, nullptr, "", false, false); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  // Likewise an MDF-e without a printer still has none.
  EXPECT_EQ(mdfe.DAMDFE, nullptr);
}

// --- Printers ---------------------------------------------------------------

TEST_F(CTeTest, DacteTakesTheCompanysPrintingSettings) {
  TCfgEmpresa empresa;
  TCfgImpressaoCTe& r = empresa.ImpressaoCTe();
  r.TipoImpressao = TEnumTipoImpressao::TEnumTipoImpressao_Paisagem;
  r.LogoMarca = "/img/logo.png";
  r.Impressora = "Zebra";
  r.PathPDF = "/pdf/cte";
  r.NumeroVias = 3;
  r.WebSite = "www.empresa.com.br";
  r.PosicaoReciboDacte = TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Rodape;
  // Margins are texts: "1,5" gives 1.5, "abc" gives 0, an empty text leaves the printer's own
  // default and " 2 " is trimmed to 2.
  r.MargemInferior = "1,5";
  r.MargemSuperior = "abc";
  r.MargemEsquerda = "";
  r.MargemDireita = " 2 ";

  TACBrCTe cte;
  // The false flag leaves the asked "Zebra" unused and the true one adds the preview watermark;
  // AskedPrinterIsUsedOnlyWhenAPrinterIsToBeChosen and
  // PortraitWithoutPreviewKeepsTheWatermarkUnset show the other settings.
  const auto dacte = H::ACBrCTeDACTEFRNew(&cte, &empresa, "Zebra", false, true);
  // The creator attaches the new printer to the document: its DACTE points at the printer the
  // returned unique_ptr owns.
  EXPECT_EQ(cte.DACTE, dacte.get());
  EXPECT_EQ(dacte->Owner(), nullptr);
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report"));
  EXPECT_EQ(dacte->Logo, "/img/logo.png");
  EXPECT_EQ(dacte->MarcaDaguaMSG, "CTe SEM VALOR FISCAL - PRÉVIA DE VISUALIZAÇÃO");
  EXPECT_EQ(dacte->Sistema, "Kelvor");
  EXPECT_EQ(dacte->Site, "www.empresa.com.br");
  EXPECT_TRUE(dacte->UsaSeparadorPathPDF);
  EXPECT_EQ(dacte->PathPDF, "/pdf/cte");
  EXPECT_EQ(dacte->Impressora, "");  // no printer was asked for
  EXPECT_FALSE(dacte->MostraSetup);
  EXPECT_FALSE(dacte->MostraPreview);
  EXPECT_FALSE(dacte->MostraStatus);
  // Landscape picks DACTE_PAISAGEM.fr3 and tiPaisagem; portrait gives DACTE_RETRATO.fr3, as a
  // later test shows.
  EXPECT_EQ(dacte->FastFile, Relatorio("DACTE_PAISAGEM.fr3"));
  EXPECT_EQ(dacte->TipoDACTE, TTipoImpressaoTransporte::tiPaisagem);
  // Rodape maps to prRodape; the default company gives prCabecalho.
  EXPECT_EQ(dacte->PosCanhoto, TPosRecibo::prRodape);
  EXPECT_EQ(dacte->FastFileEvento, Relatorio("DACTE_EVENTOS.fr3"));
  EXPECT_EQ(dacte->FastFileInutilizacao, Relatorio("DACTE_INUTILIZACAO.fr3"));
  EXPECT_EQ(dacte->NumCopias, 3);
  EXPECT_DOUBLE_EQ(dacte->MargemInferior, 1.5);
  EXPECT_DOUBLE_EQ(dacte->MargemSuperior, 0.0);                               // not a number
  EXPECT_DOUBLE_EQ(dacte->MargemEsquerda, TACBrCTeDACTEFR().MargemEsquerda);  // kept
  EXPECT_DOUBLE_EQ(dacte->MargemDireita, 2.0);
  EXPECT_TRUE(dacte->frxReport.EngineOptions.SilentMode);
  // No print-system call was made while the printer was configured.
  EXPECT_TRUE(impressao.Runs().empty());
}

TEST_F(CTeTest, MarginTextsAreReadWithTheDecimalComma) {
  struct Caso {
    const char* texto;
    double margem;
  };
  TCfgEmpresa empresa;
  TACBrCTeDACTEFR dacte;
  // The comma is the decimal mark, a leading or trailing one is allowed and "1e1" reads as 10. A
  // point, a thousands point, a lone comma, trailing letters, a blank or a bare "1e" all give 0,
  // not the previous value.
  for (const Caso& caso :
       {Caso{"0,5", 0.5}, Caso{"-1,25", -1.25}, Caso{"3", 3.0}, Caso{",5", 0.5}, Caso{"2,", 2.0},
        Caso{"1e1", 10.0}, Caso{"1.5", 0.0}, Caso{"1.000,5", 0.0}, Caso{",", 0.0},
        Caso{"1,5mm", 0.0}, Caso{" ", 0.0}, Caso{"1e", 0.0}}) {
    // 99 is a marker: a row expecting any other value proves the margin was written.
    dacte.MargemInferior = 99;
    empresa.ImpressaoCTe().MargemInferior = caso.texto;
    H::ConfiguracaoTACBrCTeDACTEFR(&dacte, &empresa, "", false, false);
    EXPECT_DOUBLE_EQ(dacte.MargemInferior, caso.margem) << '"' << caso.texto << '"';
  }
}

TEST_F(CTeTest, PortraitWithoutPreviewKeepsTheWatermarkUnset) {
  TCfgEmpresa empresa;
  TACBrCTe cte;
  // A default company with the preview flag off: no watermark, the portrait template and a header
  // receipt.
  const auto dacte = H::ACBrCTeDACTEFRNew(&cte, &empresa, "", false, false);
  EXPECT_EQ(dacte->MarcaDaguaMSG, "");
  EXPECT_EQ(dacte->FastFile, Relatorio("DACTE_RETRATO.fr3"));
  EXPECT_EQ(dacte->TipoDACTE, TTipoImpressaoTransporte::tiRetrato);
  EXPECT_EQ(dacte->PosCanhoto, TPosRecibo::prCabecalho);
}

TEST_F(CTeTest, EventDactePrintsPortraitWithOneCopyAndNoWatermark) {
  TCfgEmpresa empresa;
  empresa.ImpressaoCTe().TipoImpressao = TEnumTipoImpressao::TEnumTipoImpressao_Paisagem;
  // Landscape and four copies are configured, yet the event printer uses portrait and one copy, so
  // it ignores both settings.
  empresa.ImpressaoCTe().NumeroVias = 4;
  TACBrCTe cte;
  // The event creator takes no preview flag and still attaches the printer to the document.
  const auto dacte = H::ACBrCTeDACTEFREventoNew(&cte, &empresa, "", false);
  EXPECT_EQ(cte.DACTE, dacte.get());
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report/DAV"));  // working folders made
  EXPECT_EQ(dacte->TipoDACTE, TTipoImpressaoTransporte::tiRetrato);
  EXPECT_EQ(dacte->NumCopias, 1);
  EXPECT_EQ(dacte->MarcaDaguaMSG, "");
  EXPECT_EQ(dacte->FastFileEvento, Relatorio("DACTE_EVENTOS.fr3"));
  EXPECT_TRUE(dacte->frxReport.EngineOptions.SilentMode);
}

TEST_F(CTeTest, DamdfeTakesTheMDFePrintingSettings) {
  TCfgEmpresa empresa;
  TCfgImpressaoMDFe& r = empresa.ImpressaoMDFe();
  r.TipoImpressao = TEnumTipoImpressao::TEnumTipoImpressao_Paisagem;
  r.LogoMarca = "logo.bmp";
  r.PathPDF = "/pdf/mdfe";
  r.NumeroVias = 2;
  r.WebSite = "site";
  r.MargemEsquerda = "0,7";
  empresa.ImpressaoCTe().NumeroVias = 9;  // the CT-e's record is not read

  TACBrMDFe mdfe;
  const auto damdfe = H::ACBrMDFeDAMDFEFRNew(&mdfe, &empresa, "", false, true);
  EXPECT_EQ(mdfe.DAMDFE, damdfe.get());
  // The Report folder is made by the MDF-e creator too.
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report"));
  EXPECT_EQ(damdfe->Logo, "logo.bmp");
  EXPECT_EQ(damdfe->MarcaDaguaMSG, "MDFe SEM VALOR FISCAL - PRÉVIA DE VISUALIZAÇÃO");
  EXPECT_EQ(damdfe->Sistema, "Kelvor");
  EXPECT_EQ(damdfe->Site, "site");
  EXPECT_TRUE(damdfe->UsaSeparadorPathPDF);
  EXPECT_EQ(damdfe->PathPDF, "/pdf/mdfe");
  EXPECT_FALSE(damdfe->MostraPreview);
  // The DAMDFE template names differ in case from the DACTE ones and must match the files exactly
  // on a case-sensitive file system.
  EXPECT_EQ(damdfe->FastFile, Relatorio("DAMDFe_Paisagem.fr3"));
  EXPECT_EQ(damdfe->TipoDAMDFe, TTipoImpressaoTransporte::tiPaisagem);
  EXPECT_EQ(damdfe->FastFileEvento, Relatorio("EVENTOS_MDFE.fr3"));
  EXPECT_EQ(damdfe->NumCopias, 2);
  EXPECT_DOUBLE_EQ(damdfe->MargemEsquerda, 0.7);
  // No lower margin was configured, so the printer keeps its default.
  EXPECT_DOUBLE_EQ(damdfe->MargemInferior, TACBrMDFeDAMDFEFR().MargemInferior);
  EXPECT_TRUE(damdfe->frxReport.EngineOptions.SilentMode);

  empresa.ImpressaoMDFe().TipoImpressao = TEnumTipoImpressao::TEnumTipoImpressao_Retrato;
  // Reconfiguring the same printer overwrites its template and orientation.
  H::ConfiguracaoTACBrMDFeDAMDFEFR(damdfe.get(), &empresa, "", false, false);
  EXPECT_EQ(damdfe->FastFile, Relatorio("DAMDFe_Retrato.fr3"));
  EXPECT_EQ(damdfe->TipoDAMDFe, TTipoImpressaoTransporte::tiRetrato);
}

TEST_F(CTeTest, AskedPrinterIsUsedOnlyWhenAPrinterIsToBeChosen) {
  // Three installed printers, so each expected name exists.
  impressao.Printers("Zebra\nEPSON\nLaser\n");
  TCfgEmpresa empresa;
  empresa.ImpressaoCTe().Impressora = "EPSON";
  empresa.ImpressaoMDFe().Impressora = "Laser";
  TACBrCTeDACTEFR dacte;
  TACBrMDFeDAMDFEFR damdfe;

  // With the choose flag false, no printer is set even though Zebra is asked, and no print-system
  // call is made.
  H::ConfiguracaoTACBrCTeDACTEFR(&dacte, &empresa, "Zebra", false, false);
  H::ConfiguracaoTACBrMDFeDAMDFEFR(&damdfe, &empresa, "Zebra", false, false);
  EXPECT_EQ(dacte.Impressora, "");
  EXPECT_EQ(damdfe.Impressora, "");
  EXPECT_TRUE(impressao.Runs().empty());

  // With the flag true, the asked printer wins over each document's configured one.
  H::ConfiguracaoTACBrCTeDACTEFR(&dacte, &empresa, "Zebra", true, false);
  H::ConfiguracaoTACBrMDFeDAMDFEFR(&damdfe, &empresa, "Zebra", true, false);
  EXPECT_EQ(dacte.Impressora, "Zebra");
  EXPECT_EQ(damdfe.Impressora, "Zebra");
  // The event configurer takes the flag as its last argument.
  H::ConfiguracaoTACBrCTeDACTEFREvento(&dacte, &empresa, "", true);
  EXPECT_EQ(dacte.Impressora, "EPSON");  // the company's printer when none is asked
  // With nothing asked, the MDF-e takes its own configured Laser, not the CT-e's EPSON.
  H::ConfiguracaoTACBrMDFeDAMDFEFR(&damdfe, &empresa, "", true, false);
  EXPECT_EQ(damdfe.Impressora, "Laser");  // each document its own
}

}  // namespace
}  // namespace marvex
