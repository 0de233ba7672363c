// TMarvexACBrHelper, NF-e and NFC-e: the invoice component from defaults,
// loose parameters and a company; the schema folders found under a program
// folder; the rules that start at midnight; the DANFE, DANFCe and ESC/POS
// printers with their templates, margins, printer choice and links; every
// refusal and what a refusal leaves behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fiscal/FabricaFixture.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/FakePrintSystem.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {

// Checks the NF-e and NFC-e side of TMarvexACBrHelper: building the invoice component from
// defaults, from loose parameters or from a TCfgEmpresa, finding its schema folder, turning
// time-bound rules on, and building and linking DANFE, DANFCe and ESC/POS printers. The
// TAcessoPrivado specialization keyed on NFeTeste gives the tests the helper's private statics.
// The fixture supplies a program folder, a separate current folder and a fake clock; each test
// creates the folders it needs first, because paths are resolved when a component is built.
// Results are read back from component fields, the folders made, the day's log text and the
// exceptions raised.
struct NFeTeste;

// The NF-e family's private members.
template <>
struct TAcessoPrivado<NFeTeste> {
  using H = TMarvexACBrHelper;
  // Each forwarder calls the private static of the same name on the helper and returns its result
  // unchanged, so a test sees exactly what the helper's own callers see.
  static std::string GetVersaoQRCode(const std::string& uf) { return H::GetVersaoQRCode(uf); }
  static bool GetCamposFatObrigatorios() { return H::GetCamposFatObrigatorios(); }
  static TDateTime GetDataVigenciaRejeicao938() { return H::GetDataVigenciaRejeicao938(); }
  static TDateTime GetDataVigenciaNT2018005() { return H::GetDataVigenciaNT2018005(); }
  static TDateTime GetDataVigenciaNT2020006() { return H::GetDataVigenciaNT2020006(); }
  static std::string GetArquivoRelatorioDANFCe(bool a4) { return H::GetArquivoRelatorioDANFCe(a4); }
  static std::string GetArquivoRelatorioDANFeNM(bool a4) {
    return H::GetArquivoRelatorioDANFeNM(a4);
  }
  // The rules object is passed by reference because the helper writes the rejection-938 setting
  // into it and returns the two NT flags separately; the test reads both.
  static H::TRegrasNFe ConfiguracaoRegrasNFe(TGeralConfNFe& g) {
    return H::ConfiguracaoRegrasNFe(g);
  }
  // Takes every certificate, CSC and CSRT value loosely, without a company, which lets the tests
  // see the base settings before any company layer is applied.
  static std::unique_ptr<TACBrNFe> CreateTACBrNFeBase(
      const std::string& pfx, const std::string& senha, const std::string& serie,
      const std::string& csc, const std::string& idCsc, Integer idCsrt, const std::string& csrt) {
    return H::CreateTACBrNFeBase(pfx, senha, serie, csc, idCsc, idCsrt, csrt);
  }
};

namespace {

namespace fs = std::filesystem;
using H = TMarvexACBrHelper;
using NFe = TAcessoPrivado<NFeTeste>;
using testing::FakeClock;
using testing::FakeModule;
using testing::FakePrintSystem;
using testing::Raises;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
using MD = TEnumModeloDocumento;

// A program folder (the running module is <exe>/Kelvor.exe), a working
// folder apart from it as the current folder, and a fixed afternoon.
class NFeTest : public testing::FabricaComPastaTest {
 protected:
  // Joins with a forward slash, so the expected paths built here must be compared with forward
  // slashes as the helper returns them.
  std::string Exe(const std::string& pSub) const { return exe.str() + "/" + pSub; }
  // Creates every missing level of a nested folder under the program folder. Schema lookups only
  // see folders made this way before the helper is called.
  void Pasta(const std::string& pSub) const { fs::create_directories(exe.path() / pSub); }
  // Reads the log kept for the fake clock's day under the program folder's Logs tree. DANFCe
  // printer choices are expected to be written there.
  std::string Log() const {
    return ReadFile(exe.path() / "Logs" / "2026" / "12" / "11" / "Kelvor.log");
  }
};

// --- Private getters --------------------------------------------------------

TEST_F(NFeTest, FixedValuesAndTemplates) {
  // The QR-code version does not depend on the state given: empty, blank, a real state and an
  // unknown one all yield "2".
  EXPECT_EQ(NFe::GetVersaoQRCode(""), "2");
  EXPECT_EQ(NFe::GetVersaoQRCode(" \t"), "2");
  EXPECT_EQ(NFe::GetVersaoQRCode("SP"), "2");
  EXPECT_EQ(NFe::GetVersaoQRCode("XX"), "2");
  EXPECT_TRUE(NFe::GetCamposFatObrigatorios());
  // Each of the three effective dates equals the clock's current instant, so a rule's start moves
  // with the fake clock rather than being fixed.
  EXPECT_EQ(NFe::GetDataVigenciaRejeicao938(), Now());
  EXPECT_EQ(NFe::GetDataVigenciaNT2018005(), Now());
  EXPECT_EQ(NFe::GetDataVigenciaNT2020006(), Now());
  // The report templates live under Report in the program folder, not the current folder. The flag
  // picks the A4 template or the program's own roll template.
  EXPECT_EQ(NFe::GetArquivoRelatorioDANFCe(true), Exe("Report/DANFeNFCe_A4.fr3"));
  EXPECT_EQ(NFe::GetArquivoRelatorioDANFCe(false), Exe("Report/DANFeNFCe_Kelvor.fr3"));
  EXPECT_EQ(NFe::GetArquivoRelatorioDANFeNM(true), Exe("Report/DANFeNM_A4.fr3"));
  EXPECT_EQ(NFe::GetArquivoRelatorioDANFeNM(false), Exe("Report/DANFeNM_Kelvor.fr3"));
}

TEST_F(NFeTest, TheRulesAreInForceOnlyAtMidnight) {
  // A default-built general configuration starts with rejection 938 never forced. At the fixture's
  // afternoon time the call leaves it that way and turns neither NT on.
  TGeralConfNFe geral;
  auto regras = NFe::ConfiguracaoRegrasNFe(geral);
  EXPECT_EQ(geral.ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtNunca);
  EXPECT_FALSE(regras.UsaNT_2018_005);
  EXPECT_FALSE(regras.UsaNT_2020_006);

  // At exactly midnight with no time part, the same call forces the tag and turns on both NTs.
  // That is the only instant in this test where the rules hold.
  clock.SetNow(EncodeDateTime(2026, 12, 12));
  regras = NFe::ConfiguracaoRegrasNFe(geral);
  EXPECT_EQ(geral.ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtSempre);
  EXPECT_TRUE(regras.UsaNT_2018_005);
  EXPECT_TRUE(regras.UsaNT_2020_006);
  // The default factory applies these rules while building the component, so the forced tag shows
  // up on a freshly made component too.
  EXPECT_EQ(H::CreateTACBrNFePadrao(MD::mdNFe)->Configuracoes.Geral.ForcarGerarTagRejeicao938,
            TForcarGeracaoTag::fgtSempre);

  // One millisecond past midnight the rules are off again: any time part at all keeps them out of
  // force.
  clock.SetNow(EncodeDateTime(2026, 12, 12, 0, 0, 0, 1));
  EXPECT_EQ(H::CreateTACBrNFePadrao(MD::mdNFe)->Configuracoes.Geral.ForcarGerarTagRejeicao938,
            TForcarGeracaoTag::fgtNunca);
}

// --- Schema folders ---------------------------------------------------------

TEST_F(NFeTest, SchemaFolderIsTheModelsThenTheNFesThenTheGeneralOne) {
  // Short names keep the case table readable. Each case lists the folders that exist and the path
  // expected, which always ends with a slash.
  const auto P = TpcnTipoAmbiente::taProducao;
  const auto HOM = TpcnTipoAmbiente::taHomologacao;
  // Cases are ordered by lookup step. For an NFC-e the order is its own folder, then the NF-e
  // folder, then the general Schemas/ve400, which is returned even when it does not exist. In
  // homologation, a "_homologacao" folder is preferred, and the production folder is used when
  // there is none.
  struct Caso {
    TpcnTipoAmbiente ambiente;
    MD modelo;
    std::vector<std::string> pastas;
    std::string esperado;
  } casos[] = {
      {P, MD::mdNFCe, {}, "Schemas/ve400/"},
      {P, MD::mdNFCe, {"Schemas/NFe/ve400"}, "Schemas/NFe/ve400/"},
      {P, MD::mdNFCe, {"Schemas/NFCe/ve400", "Schemas/NFe/ve400"}, "Schemas/NFCe/ve400/"},
      {P, MD::mdNFe, {"Schemas/NFe/ve400", "Schemas/NFe/ve400_homologacao"}, "Schemas/NFe/ve400/"},
      {HOM,
       MD::mdNFe,
       {"Schemas/NFe/ve400", "Schemas/NFe/ve400_homologacao"},
       "Schemas/NFe/ve400_homologacao/"},
      {HOM,
       MD::mdNFCe,
       {"Schemas/NFe/ve400", "Schemas/NFe/ve400_homologacao"},
       "Schemas/NFe/ve400_homologacao/"},
      {HOM, MD::mdNFe, {"Schemas/ve400_homologacao"}, "Schemas/ve400_homologacao/"},
      {HOM, MD::mdNFe, {"Schemas/NFe/ve400"}, "Schemas/NFe/ve400/"},
      {P, MD::mdVazio, {"Schemas/NFe/ve400"}, "Schemas/NFe/ve400/"},
      {P, MD::mdInvalido, {"Schemas/NFe/ve400"}, "Schemas/NFe/ve400/"},
      {P, MD::mdCupomFiscal, {"Schemas/NFe/ve400"}, "Schemas/NFe/ve400/"},
      {P, MD::mdCTe, {"Schemas/NFe/ve400"}, "Schemas/ve400/"},  // only the NFC-e borrows
      {P, MD::mdCTe, {"Schemas/CTe/ve400"}, "Schemas/CTe/ve400/"},
      {P, MD::mdCFeSAT, {"Schemas/SAT/ve400"}, "Schemas/SAT/ve400/"},
  };
  // The trace names the expected path and the model's numeric value, so a failing case can be told
  // apart from the others.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.esperado + " model " + std::to_string(static_cast<int>(caso.modelo)));
    // Clears the Schemas tree before each case; otherwise folders made for an earlier case would
    // change where later cases are found.
    fs::remove_all(exe.path() / "Schemas");
    for (const std::string& pasta : caso.pastas) Pasta(pasta);
    // The last two flags are passed as (false, true) and then (true, false), which shows they have
    // no effect on the folder chosen.
    for (bool nt : {false, true})
      EXPECT_EQ(
          H::PathSchemasTACBrNFeVersaoDF(caso.ambiente, caso.modelo, TpcnVersaoDF::ve400, nt, !nt),
          Exe(caso.esperado));
  }
}

TEST_F(NFeTest, ASchemaFileIsNoSchemaFolder) {
  // A regular file sits where the NFC-e folder would be. Because only folders count, the lookup
  // moves on to the NF-e folder.
  WriteFile(exe.path() / "Schemas" / "NFCe" / "ve400", "not a folder");
  Pasta("Schemas/NFe/ve400");
  EXPECT_EQ(H::PathSchemasTACBrNFeVersaoDF(TpcnTipoAmbiente::taProducao, MD::mdNFCe,
                                           TpcnVersaoDF::ve400, false, false),
            Exe("Schemas/NFe/ve400/"));
}

// --- The invoice component --------------------------------------------------

TEST_F(NFeTest, PadraoForNFCeIsAnAmazonasComponentSavingInTheDocumentFolder) {
  // Returned as an owning pointer with no owner and no DANFE linked. Building it also creates the
  // program's working folders.
  const auto nfe = H::CreateTACBrNFePadrao(MD::mdNFCe);
  const TConfiguracoesNFe& c = nfe->Configuracoes;
  EXPECT_EQ(nfe->Owner(), nullptr);
  EXPECT_EQ(nfe->DANFE, nullptr);
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report/DAV"));  // working folders made

  // General.
  EXPECT_EQ(c.Geral.ModeloDF, TpcnModeloDF::moNFCe);
  EXPECT_EQ(c.Geral.VersaoDF, TpcnVersaoDF::ve400);
  EXPECT_EQ(c.Geral.VersaoQRCode, TpcnVersaoQrCode::veqr200);
  EXPECT_TRUE(c.Geral.ExibirErroSchema);
  EXPECT_EQ(c.Geral.FormatoAlerta, "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  EXPECT_TRUE(c.Geral.RetirarAcentos);
  EXPECT_FALSE(c.Geral.ValidarDigest);
  EXPECT_FALSE(c.Geral.RetirarEspacos);
  EXPECT_FALSE(c.Geral.Salvar);
  EXPECT_TRUE(c.Geral.CamposFatObrigatorios);
  EXPECT_EQ(c.Geral.ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtNunca);
  // All four SSL layers use the Windows libraries and the Windows XML signer.
  EXPECT_EQ(c.Geral.SSLLib, TSSLLib::libWinCrypt);
  EXPECT_EQ(c.Geral.SSLCryptLib, TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(c.Geral.SSLHttpLib, TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(c.Geral.SSLXmlSignLib, TSSLXmlSignLib::xsMsXml);
  // Concatenating the two values checks that both are empty in a single comparison.
  EXPECT_EQ(c.Geral.CSC + c.Geral.IdCSC, "");

  // Web services: the base's retries, the company's state, environment and
  // the NFC-e's own time-out.
  EXPECT_EQ(c.WebServices.UF, "AM");
  EXPECT_EQ(c.WebServices.Ambiente, TpcnTipoAmbiente::taProducao);
  // The NFC-e time-out is 3000, against 30000 for the NF-e built by the base factory further down.
  EXPECT_EQ(c.WebServices.TimeOut, 3000);
  EXPECT_FALSE(c.WebServices.Salvar);
  EXPECT_FALSE(c.WebServices.Visualizar);
  // The wait before querying a return and the retry count and interval come from the base factory,
  // not from the company.
  EXPECT_EQ(c.WebServices.AguardarConsultaRet, 2000);
  EXPECT_EQ(c.WebServices.IntervaloTentativas, 100);
  EXPECT_EQ(c.WebServices.Tentativas, 5);
  EXPECT_TRUE(c.WebServices.AjustaAguardaConsultaRet);
  EXPECT_EQ(c.WebServices.TimeZoneConf.ModoDeteccao, TTimeZoneModoDeteccao::tzPCN);
  EXPECT_EQ(c.WebServices.SSLType, TSSLType::LT_all);

  // Files: the company's options over the base's, every folder the same.
  EXPECT_FALSE(c.Arquivos.AdicionarLiteral);
  // The company layer turns every file option on, overriding the base, which leaves all of them
  // off except processed-only saving.
  for (bool opcao :
       {c.Arquivos.Salvar, c.Arquivos.SalvarEvento, c.Arquivos.SepararPorCNPJ,
        c.Arquivos.SepararPorModelo, c.Arquivos.EmissaoPathNFe, c.Arquivos.SepararPorAno,
        c.Arquivos.SepararPorMes, c.Arquivos.SepararPorDia, c.Arquivos.SalvarApenasNFeProcessadas})
    EXPECT_TRUE(opcao);
  EXPECT_FALSE(c.Arquivos.DownloadDFe.SepararPorNome);
  // Taking pointers lets one loop compare all five folders. With no save folder set, they all
  // become Arquivos/ under the program folder.
  for (const std::string* pasta : {&c.Arquivos.PathSalvar, &c.Arquivos.PathNFe, &c.Arquivos.PathInu,
                                   &c.Arquivos.PathEvento, &c.Arquivos.DownloadDFe.PathDownload})
    EXPECT_EQ(*pasta, Exe("Arquivos/"));
  // No schema folder exists, so the general one is returned, as in the first schema case.
  EXPECT_EQ(c.Arquivos.PathSchemas, Exe("Schemas/ve400/"));

  // The certificate file, password and serial number are joined so that one check shows all three
  // are empty.
  EXPECT_EQ(c.Certificados.ArquivoPFX + c.Certificados.Senha + c.Certificados.NumeroSerie, "");
  EXPECT_EQ(c.RespTec.IdCSRT, 0);
  EXPECT_EQ(c.RespTec.CSRT, "");
}

TEST_F(NFeTest, BaseHoldsItsOwnFileOptionsAndTheNFeProductionSchemas) {
  // Must exist before the base factory runs, since that factory resolves the NF-e production
  // schema folder while building.
  Pasta("Schemas/NFe/ve400");
  const auto nfe = NFe::CreateTACBrNFeBase("/c/a.pfx", "s", "9", "CSC", "01", 4, "CSRT");
  const TConfiguracoesNFe& c = nfe->Configuracoes;
  EXPECT_EQ(c.Geral.ModeloDF, TpcnModeloDF::moNFe);
  // The base saves general output; the default factory's company layer is what turns it off for
  // the NFC-e above.
  EXPECT_TRUE(c.Geral.Salvar);  // the pack's, until a company says otherwise
  EXPECT_EQ(c.WebServices.TimeOut, 30000);
  // None of the folder-splitting or saving options is set by the base alone.
  for (bool opcao : {c.Arquivos.Salvar, c.Arquivos.SalvarEvento, c.Arquivos.SepararPorCNPJ,
                     c.Arquivos.SepararPorModelo, c.Arquivos.EmissaoPathNFe,
                     c.Arquivos.SepararPorAno, c.Arquivos.SepararPorMes, c.Arquivos.SepararPorDia})
    EXPECT_FALSE(opcao);
  EXPECT_TRUE(c.Arquivos.SalvarApenasNFeProcessadas);
  EXPECT_EQ(c.Arquivos.PathSchemas, Exe("Schemas/NFe/ve400/"));
  EXPECT_EQ(c.Arquivos.PathEvento, Exe("Arquivos/"));
  EXPECT_EQ(c.Certificados.ArquivoPFX, "/c/a.pfx");
  EXPECT_EQ(c.Geral.CSC, "CSC");
  EXPECT_EQ(c.Geral.IdCSC, "01");
  EXPECT_EQ(c.RespTec.IdCSRT, 4);
  EXPECT_EQ(c.RespTec.CSRT, "CSRT");
}

TEST_F(NFeTest, ParansCarriesCertificateCscAndCsrt) {
  // The certificate path mixes accented and háček letters, and the password has a non-ASCII
  // letter, to show how text is carried into the component.
  const auto nfe = H::CreateTACBrNFeParans(MD::mdNFe, "/certs/ação ř.pfx", "señha", "ABC", "CSC-9",
                                           "000009", 3, "CSRT-3");
  const TConfiguracoesNFe& c = nfe->Configuracoes;
  EXPECT_EQ(c.Geral.ModeloDF, TpcnModeloDF::moNFe);
  EXPECT_EQ(c.WebServices.UF, "AM");
  // This factory builds a fresh company internally, so the state and time-out are that company's
  // defaults.
  EXPECT_EQ(c.WebServices.TimeOut, 30000);  // TimeOutNFe of a new company
  // The accented letters survive as given, but the expected path has the háček letter as a plain
  // r, so the stored path differs from the one passed in.
  EXPECT_EQ(c.Certificados.ArquivoPFX, "/certs/ação r.pfx");
  // The password is compared as an escaped byte string rather than as the literal that was passed
  // in.
  EXPECT_EQ(c.Certificados.Senha, "se\xF1ha");
  EXPECT_EQ(c.Geral.CSC, "CSC-9");
  EXPECT_EQ(c.Geral.IdCSC, "000009");
  EXPECT_EQ(c.RespTec.IdCSRT, 3);
  EXPECT_EQ(c.RespTec.CSRT, "CSRT-3");
  EXPECT_EQ(c.Arquivos.PathSalvar, Exe("Arquivos/"));
}

TEST_F(NFeTest, CompanySettingsOverwriteTheBase) {
  // Both NF-e folders exist, so the environment alone decides which one is picked.
  Pasta("Schemas/NFe/ve400");
  Pasta("Schemas/NFe/ve400_homologacao");
  TCfgEmpresa empresa;
  empresa.WebService().UF = "SC";
  // Environment 1 maps to homologation. Only 0 and 1 are accepted; 2 is refused further down.
  empresa.WebService().Ambiente = 1;
  // Time-outs are given in seconds and stored in milliseconds: 45 becomes 45000.
  empresa.WebService().TimeOutNFe = 45;
  empresa.Certificado().Caminho = "/certs/empresa.pfx";
  empresa.Certificado().Senha = "segredo";
  empresa.Token = "TOKEN";
  empresa.IdToken = "000002";
  // Surrounding blanks and tabs are trimmed and a slash is appended: "  /dados/notas \t" becomes
  // "/dados/notas/" in all five folder settings.
  empresa.PathSalvar = "  /dados/notas \t";
  const auto nfe = H::CreateTACBrNFeCfgEmpresa(MD::mdNFe, &empresa, 8, "CSRT-8");
  const TConfiguracoesNFe& c = nfe->Configuracoes;
  EXPECT_EQ(c.WebServices.UF, "SC");
  EXPECT_EQ(c.WebServices.Ambiente, TpcnTipoAmbiente::taHomologacao);
  EXPECT_EQ(c.WebServices.TimeOut, 45000);
  EXPECT_EQ(c.Certificados.ArquivoPFX, "/certs/empresa.pfx");
  EXPECT_EQ(c.Certificados.Senha, "segredo");
  EXPECT_EQ(c.Geral.CSC, "TOKEN");
  EXPECT_EQ(c.Geral.IdCSC, "000002");
  EXPECT_EQ(c.RespTec.IdCSRT, 8);
  EXPECT_EQ(c.Geral.ModeloDF, TpcnModeloDF::moNFe);
  // Homologation with both folders present picks the homologation one.
  EXPECT_EQ(c.Arquivos.PathSchemas, Exe("Schemas/NFe/ve400_homologacao/"));
  for (const std::string* pasta : {&c.Arquivos.PathSalvar, &c.Arquivos.PathNFe, &c.Arquivos.PathInu,
                                   &c.Arquivos.PathEvento, &c.Arquivos.DownloadDFe.PathDownload})
    EXPECT_EQ(*pasta, "/dados/notas/");

  // Applied to a component made with other values, the company's replace them.
  const auto outra = NFe::CreateTACBrNFeBase("/c/a.pfx", "s", "9", "CSC", "01", 4, "CSRT");
  // Configuring an existing component replaces its certificate, CSC and CSRT values with the
  // company's, instead of keeping the ones it was built with.
  H::ConfiguracaoTACBrNFeCfgEmpresa(outra.get(), MD::mdNFe, &empresa, 8, "CSRT-8");
  const TConfiguracoesNFe& o = outra->Configuracoes;
  EXPECT_EQ(o.Certificados.ArquivoPFX, "/certs/empresa.pfx");
  EXPECT_EQ(o.Geral.CSC, "TOKEN");
  EXPECT_EQ(o.Geral.IdCSC, "000002");
  EXPECT_EQ(o.RespTec.IdCSRT, 8);
  EXPECT_EQ(o.RespTec.CSRT, "CSRT-8");
}

TEST_F(NFeTest, SaveFolderOfTheCompanyAsTyped) {
  // Input and expected save folder. An empty or blank value stays empty with no slash added, a
  // path without a trailing slash gets one, and a path already ending in a backslash is left as it
  // is.
  const std::pair<const char*, const char*> casos[] = {{"", ""},
                                                       {"   ", ""},
                                                       {"/dados/", "/dados/"},
                                                       {"/dados", "/dados/"},
                                                       {"C:\\Notas\\", "C:\\Notas\\"}};
  for (const auto& [salvar, esperado] : casos) {
    TCfgEmpresa empresa;
    empresa.PathSalvar = salvar;
    // A bare component configured in place shows the same folder rules as one built by the
    // factory.
    TACBrNFe nfe;
    H::ConfiguracaoTACBrNFeCfgEmpresa(&nfe, MD::mdNFe, &empresa, 0, "");
    EXPECT_EQ(nfe.Configuracoes.Arquivos.PathSalvar, esperado) << '"' << salvar << '"';
    EXPECT_EQ(nfe.Configuracoes.Arquivos.PathInu, esperado);
  }
}

TEST_F(NFeTest, AnyOtherModelBuildsAnNFCeWithTheGeneralTimeOut) {
  Pasta("Schemas/NFe/ve400");
  // Each pair is a general time-out in seconds and the expected milliseconds: 120 gives 120000,
  // and 0 falls back to 60000.
  for (const auto& [geral, esperado] : {std::pair{120, 120000}, std::pair{0, 60000}}) {
    TCfgEmpresa empresa;
    empresa.WebService().TimeOutWebService = geral;
    // Asking for a CT-e still yields an NFC-e component, and the time-out comes from the general
    // web-service setting rather than the NF-e one.
    const auto nfe = H::CreateTACBrNFeCfgEmpresa(MD::mdCTe, &empresa, 0, "");
    EXPECT_EQ(nfe->Configuracoes.Geral.ModeloDF, TpcnModeloDF::moNFCe);
    EXPECT_EQ(nfe->Configuracoes.WebServices.TimeOut, esperado);
    // Its schemas are looked for as an NFC-e's.
    EXPECT_EQ(nfe->Configuracoes.Arquivos.PathSchemas, Exe("Schemas/NFe/ve400/"));
  }
}

// --- Refusals ---------------------------------------------------------------

TEST_F(NFeTest, EachMissingObjectIsNamedAndTheFirstMissingWins) {
  // These real objects stand in for the non-null argument in each call, so the check that fails is
  // always the one for the null argument.
  TCfgEmpresa empresa;
  TACBrNFe nfe;
  TACBrNFeDANFEFR danfe;
  TACBrNFeDANFCEFR danfce;
  // When two arguments are null, the message shows which check runs first. For company
  // configuration the company comes before the component, for DANFE configuration the printer
  // comes before the company, and each factory checks the component first.
  struct Caso {
    const char* mensagem;
    std::function<void()> chamada;
  } casos[] = {
      {"Configurações da empresa não definidas!",
       [] { H::CreateTACBrNFeCfgEmpresa(MD::mdNFe, nullptr, 0, ""); }},
      {"Configurações da empresa não definidas!",
       [] { H::ConfiguracaoTACBrNFeCfgEmpresa(nullptr, MD::mdNFe, nullptr, 0, ""); }},
      {"ACBrNFe não informado!",
       [&] { H::ConfiguracaoTACBrNFeCfgEmpresa(nullptr, MD::mdNFe, &empresa, 0, ""); }},
      {"ACBrNFeDANFEFR não informado!",
       [] { H::ConfiguracaoTACBrNFeDANFEFR(nullptr, nullptr, "", false, false); }},
      {"Configurações da empresa não definidas!",
       [&] { H::ConfiguracaoTACBrNFeDANFEFR(&danfe, nullptr, "", false, false); }},
      {"ACBrNFeDANFEFR não informado!",
       [] { H::ConfiguracaoTACBrNFeDANFEFREvento(nullptr, nullptr, "", false); }},
      {"ACBrNFeDANFCEFR não informado!",
       [] { H::ConfiguracaoTACBrNFeDANFCEFR(nullptr, nullptr, "", false, false, false); }},
      {"Configurações da empresa não definidas!",
       [&] { H::ConfiguracaoTACBrNFeDANFCEFR(&danfce, nullptr, "", false, false, false); }},
      {"ACBrNFe não informado!", [] { H::ACBrNFeDANFEFRNew(nullptr, nullptr, "", false, false); }},
      {"ACBrNFe não informado!", [] { H::ACBrNFeDANFEFREventoNew(nullptr, nullptr, "", false); }},
      {"ACBrNFe não informado!",
       [] { H::ACBrNFeDANFCEFRNew(nullptr, nullptr, "", false, false, false); }},
      {"ACBrNFe não informado!",
       [] { H::ACBrNFeDANFCEFRNewParans(nullptr, "", false, false, false); }},
      {"ACBrNFe não informado!", [] { H::ACBrNFeDANFeESCPOSNew(nullptr, nullptr); }},
      {"Configurações da empresa não definidas!",
       [&] { H::ACBrNFeDANFEFRNew(&nfe, nullptr, "", false, false); }},
      {"Configurações da empresa não definidas!",
       [&] { H::ACBrNFeDANFEFREventoNew(&nfe, nullptr, "", false); }},
      {"Configurações da empresa não definidas!",
       [&] { H::ACBrNFeDANFCEFRNew(&nfe, nullptr, "", false, false, false); }},
  };
  // The matcher runs each call and checks both the exception type and its exact message.
  for (const Caso& caso : casos) EXPECT_THAT(caso.chamada, Raises<Exception>(caso.mensagem));
  // Three factories were handed this component and all of them were refused, yet it has no printer
  // linked, so linking happens only after the checks pass.
  EXPECT_EQ(nfe.DANFE, nullptr);  // no refused printer is left linked
  // A refused configuration call leaves the printer's fields untouched.
  EXPECT_EQ(danfe.Sistema, "");
}

TEST_F(NFeTest, AMissingComponentStopsAPrinterFactoryBeforeItMakesFolders) {
  TCfgEmpresa empresa;
  // A company is supplied, so the refusal is only about the component.
  EXPECT_THAT([&] { H::ACBrNFeDANFEFRNew(nullptr, &empresa, "", false, false); },
              Raises<Exception>("ACBrNFe não informado!"));
  // Proves that the component check runs before the factory creates any working folder.
  EXPECT_FALSE(fs::exists(exe.path() / "Arquivos"));
}

TEST_F(NFeTest, AFailedPrinterLeavesTheComponentWithThePrinterItHad) {
  TACBrNFe nfe;
  TCfgEmpresa empresa;
  // The first build succeeds and links its printer to the component; that link is the state that
  // must survive the failure.
  const auto anterior = H::ACBrNFeDANFEFRNew(&nfe, &empresa, "", false, false);
  ASSERT_EQ(nfe.DANFE, anterior.get());
  // 9 is outside the enumeration, so converting the receipt position raises while the new printer
  // is being configured.
  empresa.ImpressaoNFe().PosicaoReciboDanfe = static_cast<TEnumPosicaoReciboDanfe>(9);
  EXPECT_THAT([&] { H::ACBrNFeDANFEFRNew(&nfe, &empresa, "", false, false); },
              Raises<Exception>("Posição do Recibo não informado ou inválido "
                                "[TConvACBr.ConvertePosicaoReciboDanfe]."));
  // The component still points at the earlier printer, so a failed build never replaces the
  // existing link.
  EXPECT_EQ(nfe.DANFE, anterior.get());
}

TEST_F(NFeTest, AnEnvironmentOtherThanZeroAndOneRaisesTheEnumerationsError) {
  TCfgEmpresa empresa;
  empresa.WebService().Ambiente = 2;
  // The environment conversion raises its own enumeration error type, not the plain Exception used
  // for missing objects.
  EXPECT_THAT([&] { H::CreateTACBrNFeCfgEmpresa(MD::mdNFe, &empresa, 0, ""); },
              Raises<EEnumeradorInvalido>("Opção inválida para TEnumAmbienteSEFAZ."));
}

// --- DANFE ------------------------------------------------------------------

TEST_F(NFeTest, DanfeTakesTheCompanysPrintingSettings) {
  TCfgEmpresa empresa;
  TCfgImpressaoNFe& i = empresa.ImpressaoNFe();
  i.WebSite = "www.loja.com.br";
  i.UsaCodigoEan = true;
  i.PathPDF = "/pdf/";
  i.Impressora = "Laser";
  i.NumeroVias = 3;
  i.PosicaoReciboDanfe = TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Rodape;
  i.ImprimeTotalLiquido = true;
  i.ImprimeLogoExpandida = true;
  i.ImprimeDetalhamentoEspecifico = false;
  i.LogoMarca = "/logo.png";
  TACBrNFe nfe;
  // A printer name is passed but choosing a printer is off, so the name is ignored.
  const auto danfe = H::ACBrNFeDANFEFRNew(&nfe, &empresa, "Outra", false, false);
  EXPECT_EQ(nfe.DANFE, danfe.get());
  EXPECT_EQ(danfe->Owner(), nullptr);
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report/DAV"));
  // Not a preview, so no watermark text is set.
  EXPECT_EQ(danfe->MarcaDaguaMSG, "");
  EXPECT_EQ(danfe->Sistema, "Kelvor");
  EXPECT_EQ(danfe->Site, "www.loja.com.br");
  EXPECT_TRUE(danfe->ImprimeCodigoEan);
  EXPECT_TRUE(danfe->UsaSeparadorPathPDF);
  EXPECT_EQ(danfe->PathPDF, "/pdf/");
  EXPECT_EQ(danfe->Impressora, "");  // no printer asked for
  EXPECT_FALSE(danfe->MostraSetup || danfe->MostraPreview || danfe->MostraStatus);
  // With an empty layout, portrait orientation picks the portrait template under Report in the
  // program folder.
  EXPECT_EQ(danfe->FastFile, Exe("Report/DANFeRetrato_Kelvor.fr3"));
  EXPECT_EQ(danfe->TipoDANFE, TpcnTipoImpressao::tiRetrato);
  EXPECT_EQ(danfe->PosCanhoto, TPosRecibo::prRodape);
  EXPECT_EQ(danfe->FastFileEvento, Exe("Report/EVENTOS.fr3"));
  EXPECT_EQ(danfe->FastFileInutilizacao, Exe("Report/INUTILIZACAO.fr3"));
  // The number of copies comes from the company's number of copies setting, 3 here.
  EXPECT_EQ(danfe->NumCopias, 3);
  // The report engine runs in silent mode, so problems do not open dialogs while printing.
  EXPECT_TRUE(danfe->dmDanfe()->frxReport.EngineOptions.SilentMode);
  EXPECT_TRUE(danfe->ImprimeTotalLiquido);
  EXPECT_FALSE(danfe->IncorporarBackgroundPdf);
  EXPECT_FALSE(danfe->IncorporarFontesPdf);
  EXPECT_TRUE(danfe->ExpandeLogoMarca);
  EXPECT_FALSE(danfe->ImprimeDetalhamentoEspecifico);

  // Each flag reaches its own setting: no two flags are equal in both rows.
  const struct {
    bool ean, total, logo, detalhe;
  } linhas[] = {{true, true, false, false}, {true, false, true, false}};
  // Reconfiguring a fresh printer for each row shows that each flag is read anew and not carried
  // over from the first printer.
  for (const auto& l : linhas) {
    i.UsaCodigoEan = l.ean;
    i.ImprimeTotalLiquido = l.total;
    i.ImprimeLogoExpandida = l.logo;
    i.ImprimeDetalhamentoEspecifico = l.detalhe;
    TACBrNFeDANFEFR outro;
    H::ConfiguracaoTACBrNFeDANFEFR(&outro, &empresa, "", false, false);
    EXPECT_EQ(outro.ImprimeCodigoEan, l.ean);
    EXPECT_EQ(outro.ImprimeTotalLiquido, l.total);
    EXPECT_EQ(outro.ExpandeLogoMarca, l.logo);
    EXPECT_EQ(outro.ImprimeDetalhamentoEspecifico, l.detalhe);
  }
}

TEST_F(NFeTest, DanfeTemplateFollowsOrientationAndLayout) {
  // A non-empty layout, even a single blank, is used as the template unchanged. Only an empty one
  // falls back to the orientation's template. The orientation still sets the DANFE type either
  // way.
  struct Caso {
    TEnumTipoImpressao tipo;
    const char* layout;
    std::string fastFile;
    TpcnTipoImpressao tipoDanfe;
  } casos[] = {
      {TEnumTipoImpressao::TEnumTipoImpressao_Retrato, "", Exe("Report/DANFeRetrato_Kelvor.fr3"),
       TpcnTipoImpressao::tiRetrato},
      {TEnumTipoImpressao::TEnumTipoImpressao_Paisagem, "", Exe("Report/DANFePaisagem_Kelvor.fr3"),
       TpcnTipoImpressao::tiPaisagem},
      {TEnumTipoImpressao::TEnumTipoImpressao_Paisagem, "/meu.fr3", "/meu.fr3",
       TpcnTipoImpressao::tiPaisagem},
      {TEnumTipoImpressao::TEnumTipoImpressao_Retrato, " ", " ", TpcnTipoImpressao::tiRetrato},
  };
  for (const Caso& caso : casos) {
    TCfgEmpresa empresa;
    empresa.ImpressaoNFe().TipoImpressao = caso.tipo;
    empresa.ImpressaoNFe().LayoutDANFE = caso.layout;
    TACBrNFeDANFEFR danfe;
    H::ConfiguracaoTACBrNFeDANFEFR(&danfe, &empresa, "", false, false);
    EXPECT_EQ(danfe.FastFile, caso.fastFile);
    EXPECT_EQ(danfe.TipoDANFE, caso.tipoDanfe);
  }
}

TEST_F(NFeTest, DanfeMarginsReadWithADecimalCommaAndKeepTheirDefaultWhenEmpty) {
  // A default-built printer supplies the expected value for a margin whose text is left empty.
  const TACBrNFeDANFEFR padrao;
  TCfgEmpresa empresa;
  TCfgImpressaoNFe& i = empresa.ImpressaoNFe();
  struct Caso {
    const char* texto;
    double esperado;
  } casos[] = {{"1,5", 1.5}, {" 2 ", 2.0}, {"-0,25", -0.25}, {"+3", 3.0},
               {"abc", 0.0}, {"1.5", 0.0}, {"1,5,0", 0.0},   {" ", 0.0},
               {"1e", 0.0},  {"--1", 0.0}, {"2E1", 20.0},    {"1,5e-1", 0.15}};
  // Each margin takes a different case in each round, so that a margin read
  // into another's place shows.
  const size_t n = std::size(casos);
  // Example with 12 cases: at k = 11, the bottom margin takes case 11, the top margin case 0 and
  // the left margin case 1.
  for (size_t k = 0; k < n; ++k) {
    const Caso& inferior = casos[k];
    const Caso& superior = casos[(k + 1) % n];
    const Caso& esquerda = casos[(k + 2) % n];
    i.MargemInferior = inferior.texto;
    i.MargemSuperior = superior.texto;
    i.MargemEsquerda = esquerda.texto;
    // An empty right margin keeps the default, while a blank one reads as 0, as the " " case shows
    // for the other margins.
    i.MargemDireita = "";
    TACBrNFeDANFEFR danfe;
    H::ConfiguracaoTACBrNFeDANFEFR(&danfe, &empresa, "", false, false);
    SCOPED_TRACE(inferior.texto);
    // Margins read with a decimal comma after trimming. "1,5" becomes 1.5, "2E1" becomes 20 and
    // "1,5e-1" becomes 0.15, while a dot, a second comma, letters or a doubled sign all give 0.
    EXPECT_DOUBLE_EQ(danfe.MargemInferior, inferior.esperado);
    EXPECT_DOUBLE_EQ(danfe.MargemSuperior, superior.esperado);
    EXPECT_DOUBLE_EQ(danfe.MargemEsquerda, esquerda.esperado);
    EXPECT_DOUBLE_EQ(danfe.MargemDireita, padrao.MargemDireita);
  }
  // A filled-in right margin is read the same way: "0,3" becomes 0.3.
  i.MargemDireita = "0,3";
  TACBrNFeDANFEFR danfe;
  H::ConfiguracaoTACBrNFeDANFEFR(&danfe, &empresa, "", false, false);
  EXPECT_DOUBLE_EQ(danfe.MargemDireita, 0.3);
}

TEST_F(NFeTest, PreviewDanfeCarriesTheWatermark) {
  TCfgEmpresa empresa;
  TACBrNFe nfe;
  // The last argument asks for a preview, which sets the no-fiscal-value watermark.
  const auto danfe = H::ACBrNFeDANFEFRNew(&nfe, &empresa, "", false, true);
  EXPECT_EQ(danfe->MarcaDaguaMSG, "NFe SEM VALOR FISCAL - PRÉVIA DE VISUALIZAÇÃO");
}

TEST_F(NFeTest, DanfePrinterIsChosenOnlyWhenAskedFor) {
  FakePrintSystem impressao;
  // The fake print system knows two printers, so both the company's printer and the one asked for
  // by name exist.
  impressao.Printers("Laser\nEPSON\n");
  TCfgEmpresa empresa;
  empresa.ImpressaoNFe().Impressora = "Laser";
  TACBrNFeDANFEFR danfe;
  H::ConfiguracaoTACBrNFeDANFEFR(&danfe, &empresa, "EPSON", false, false);
  EXPECT_EQ(danfe.Impressora, "");
  // While choosing a printer is off, the print system is not queried at all.
  EXPECT_TRUE(impressao.Runs().empty());
  // Once choosing is on, the name passed in wins over the company's printer.
  H::ConfiguracaoTACBrNFeDANFEFR(&danfe, &empresa, "EPSON", true, false);
  EXPECT_EQ(danfe.Impressora, "EPSON");
  H::ConfiguracaoTACBrNFeDANFEFR(&danfe, &empresa, "", true, false);
  EXPECT_EQ(danfe.Impressora, "Laser");  // the company's printer
}

TEST_F(NFeTest, EventDanfeIsPortraitWithOneCopyAndNoWatermark) {
  TCfgEmpresa empresa;
  // Landscape and four copies are set so the event printer can be seen overriding them.
  empresa.ImpressaoNFe().TipoImpressao = TEnumTipoImpressao::TEnumTipoImpressao_Paisagem;
  empresa.ImpressaoNFe().NumeroVias = 4;
  TACBrNFe nfe;
  const auto danfe = H::ACBrNFeDANFEFREventoNew(&nfe, &empresa, "", false);
  EXPECT_EQ(nfe.DANFE, danfe.get());
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report/DAV"));  // working folders made
  // Events always print in portrait, even though the template chosen is still the landscape one.
  EXPECT_EQ(danfe->TipoDANFE, TpcnTipoImpressao::tiRetrato);
  EXPECT_EQ(danfe->FastFile, Exe("Report/DANFePaisagem_Kelvor.fr3"));
  // One copy, whatever the company's number of copies setting says.
  EXPECT_EQ(danfe->NumCopias, 1);
  EXPECT_EQ(danfe->MarcaDaguaMSG, "");
  EXPECT_FALSE(danfe->IncorporarBackgroundPdf || danfe->IncorporarFontesPdf);
}

// --- DANFCe -----------------------------------------------------------------

TEST_F(NFeTest, DanfceTemplateIsA4OnlyForAPrinterAskedForByName) {
  // A known printer named EPSON lets the A4 choice happen when it is asked for.
  FakePrintSystem impressao;
  impressao.Printers("EPSON\n");
  struct Caso {
    bool setImpressora;
    const char* impressora;
    bool notaManual;
    const char* modelo;
  } casos[] = {
      {false, "EPSON", false, "DANFeNFCe_Kelvor.fr3"}, {true, " ", false, "DANFeNFCe_Kelvor.fr3"},
      {true, "EPSON", false, "DANFeNFCe_A4.fr3"},      {true, "EPSON", true, "DANFeNM_A4.fr3"},
      {false, "", true, "DANFeNM_Kelvor.fr3"},
  };
  // The A4 templates are used only when choosing is on and the name is not blank; " " counts as no
  // printer. The manual-invoice flag switches the family from the NFC-e templates to the NM ones.
  for (const Caso& caso : casos) {
    TCfgEmpresa empresa;
    TACBrNFeDANFCEFR danfce;
    H::ConfiguracaoTACBrNFeDANFCEFR(&danfce, &empresa, caso.impressora, caso.setImpressora, false,
                                    caso.notaManual);
    EXPECT_EQ(danfce.FastFile, Exe(std::string("Report/") + caso.modelo)) << caso.modelo;
  }
}

TEST_F(NFeTest, DanfceTakesTheCompanysSettingsAndLogsThePrinterChoice) {
  FakePrintSystem impressao;
  // The fake registers a single roll printer and the device it reports, so the company's printer
  // can be chosen.
  impressao.Printers("Bobina\n");
  impressao.Ports("device for Bobina: usb://EPSON/TM-T20\n");
  TCfgEmpresa empresa;
  TCfgImpressaoNFe& i = empresa.ImpressaoNFe();
  i.WebSite = "www.loja.com.br";
  i.UsaCodigoEan = true;
  i.PathPDF = "/pdf/";
  i.Impressora = "Bobina";
  i.NumeroVias = 2;
  i.ImprimeTotalLiquido = true;
  i.ImprimeLogoExpandida = true;
  i.TipoImpressao = TEnumTipoImpressao::TEnumTipoImpressao_Paisagem;
  i.MargemInferior = "5";
  TACBrNFe nfe;
  // No name, choosing on, preview on and not a manual invoice: the company's printer is used, and
  // the preview adds no watermark for a DANFCe.
  const auto danfce = H::ACBrNFeDANFCEFRNew(&nfe, &empresa, "", true, true, false);
  EXPECT_EQ(nfe.DANFE, danfce.get());
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report/DAV"));
  EXPECT_EQ(danfce->Sistema, "Kelvor");
  EXPECT_EQ(danfce->Site, "www.loja.com.br");
  EXPECT_TRUE(danfce->ImprimeCodigoEan);
  EXPECT_TRUE(danfce->UsaSeparadorPathPDF);
  EXPECT_EQ(danfce->PathPDF, "/pdf/");
  EXPECT_EQ(danfce->Impressora, "Bobina");
  EXPECT_FALSE(danfce->MostraSetup || danfce->MostraPreview || danfce->MostraStatus);
  // A DANFCe stays in portrait even though the company asks for landscape.
  EXPECT_EQ(danfce->TipoDANFE, TpcnTipoImpressao::tiRetrato);
  EXPECT_EQ(danfce->NumCopias, 2);
  EXPECT_TRUE(danfce->ImprimeTotalLiquido);
  EXPECT_FALSE(danfce->IncorporarBackgroundPdf || danfce->IncorporarFontesPdf);
  EXPECT_TRUE(danfce->ExpandeLogoMarca);
  // A preview has no watermark, and the DANFE's own settings stay untouched.
  const TACBrNFeDANFCEFR padrao;
  EXPECT_EQ(danfce->MarcaDaguaMSG, "");
  EXPECT_EQ(danfce->MargemInferior, padrao.MargemInferior);
  EXPECT_EQ(danfce->ImprimeDetalhamentoEspecifico, padrao.ImprimeDetalhamentoEspecifico);
  EXPECT_EQ(danfce->PosCanhoto, padrao.PosCanhoto);
  // Each flag reaches its own setting: no two flags are equal in both rows.
  const struct { bool ean, total, logo; } linhas[] = {{true, true, false}, {true, false, true}};
  for (const auto& l : linhas) {
    i.UsaCodigoEan = l.ean;
    i.ImprimeTotalLiquido = l.total;
    i.ImprimeLogoExpandida = l.logo;
    TACBrNFeDANFCEFR outro;
    H::ConfiguracaoTACBrNFeDANFCEFR(&outro, &empresa, "", false, false, false);
    EXPECT_EQ(outro.ImprimeCodigoEan, l.ean);
    EXPECT_EQ(outro.ImprimeTotalLiquido, l.total);
    EXPECT_EQ(outro.ExpandeLogoMarca, l.logo);
  }
  // Each choice writes two entries, each starting with a CRLF and the fake clock's timestamp:
  // first the name asked for (empty here), then the company's printer. Both configuration calls in
  // the loop ran with choosing off, so they added nothing.
  EXPECT_EQ(Log(),
            "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHelper.ConfiguracaoTACBrNFeDANFCEFR - "
            "Impressora: \"\"\r\n"
            "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHelper.ConfiguracaoTACBrNFeDANFCEFR - "
            "Impressora Empresa: \"Bobina\"\r\n");
}

TEST_F(NFeTest, DanfceLogsThePrinterAskedForByNameBesideTheCompanys) {
  FakePrintSystem impressao;
  impressao.Printers("EPSON\n");
  impressao.Ports("device for EPSON: usb://EPSON/TM-T20\n");
  TCfgEmpresa empresa;
  empresa.ImpressaoNFe().Impressora = "Bobina";
  TACBrNFeDANFCEFR danfce;
  // Only the printer asked for is registered, and it wins; the log still records the company's
  // printer after it.
  H::ConfiguracaoTACBrNFeDANFCEFR(&danfce, &empresa, "EPSON", true, false, false);
  EXPECT_EQ(danfce.Impressora, "EPSON");
  EXPECT_EQ(Log(),
            "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHelper.ConfiguracaoTACBrNFeDANFCEFR - "
            "Impressora: \"EPSON\"\r\n"
            "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHelper.ConfiguracaoTACBrNFeDANFCEFR - "
            "Impressora Empresa: \"Bobina\"\r\n");
}

TEST_F(NFeTest, DanfceWithoutAPrinterLogsNothing) {
  TCfgEmpresa empresa;
  TACBrNFeDANFCEFR danfce;
  // With choosing off, no printer is set and the log stays empty, since both entries are written
  // only when a printer is being chosen.
  H::ConfiguracaoTACBrNFeDANFCEFR(&danfce, &empresa, "EPSON", false, false, false);
  EXPECT_EQ(danfce.Impressora, "");
  EXPECT_EQ(Log(), "");
}

TEST_F(NFeTest, DanfceFromParametersUsesDefaultPrintingSettings) {
  TACBrNFe nfe;
  // There is no company here; the last flag marks a manual invoice, which selects the NM roll
  // template.
  const auto danfce = H::ACBrNFeDANFCEFRNewParans(&nfe, "", false, false, true);
  EXPECT_EQ(nfe.DANFE, danfce.get());
  // Default print settings put PDFs in PDF/ under the program folder, with one copy, the net total
  // printed, and no EAN codes or expanded logo.
  EXPECT_EQ(danfce->PathPDF, Exe("PDF/"));
  EXPECT_EQ(danfce->Impressora, "");
  EXPECT_EQ(danfce->NumCopias, 1);
  EXPECT_TRUE(danfce->ImprimeTotalLiquido);
  EXPECT_FALSE(danfce->ExpandeLogoMarca);
  EXPECT_FALSE(danfce->ImprimeCodigoEan);
  EXPECT_EQ(danfce->Site, "");
  EXPECT_EQ(danfce->FastFile, Exe("Report/DANFeNM_Kelvor.fr3"));
}

// --- ESC/POS receipt --------------------------------------------------------

TEST_F(NFeTest, EscPosReceiptHasTheFixedReceiptSettings) {
  TACBrNFe nfe;
  TACBrPosPrinter posPrinter;
  // The receipt printer is linked both ways: the component points to it, and it points back to the
  // component and to the POS printer given.
  const auto danfe = H::ACBrNFeDANFeESCPOSNew(&nfe, &posPrinter);
  EXPECT_EQ(nfe.DANFE, danfe.get());
  EXPECT_EQ(danfe->ACBrNFe, &nfe);
  EXPECT_EQ(danfe->PosPrinter, &posPrinter);
  EXPECT_EQ(danfe->Owner(), nullptr);
  EXPECT_FALSE(fs::exists(exe.path() / "Report"));  // no folder is made
  EXPECT_FALSE(danfe->MostraPreview);
  EXPECT_TRUE(danfe->MostraStatus);
  EXPECT_EQ(danfe->TipoDANFE, TpcnTipoImpressao::tiNFCe);
  // The margins, quantity and unit-price masks, and the product extra-info mode are fixed values,
  // not taken from any company.
  EXPECT_DOUBLE_EQ(danfe->MargemInferior, 0.8);
  EXPECT_DOUBLE_EQ(danfe->MargemSuperior, 0.8);
  EXPECT_DOUBLE_EQ(danfe->MargemEsquerda, 0.6);
  EXPECT_DOUBLE_EQ(danfe->MargemDireita, 0.51);
  EXPECT_EQ(danfe->CasasDecimais.MaskqCom, "###,###,###,##0.00##");
  EXPECT_EQ(danfe->CasasDecimais.MaskvUnCom, "###,###,###,##0.00##");
  EXPECT_EQ(danfe->CasasDecimais.Formato, TDetFormato::tdetMascara);
  EXPECT_EQ(danfe->ExibeInforAdicProduto, TinfAdcProd::infDescricao);
  EXPECT_EQ(danfe->Sistema, "Kelvor");
  EXPECT_EQ(danfe->Site, "www.marvex.com.br");
  EXPECT_TRUE(danfe->UsaSeparadorPathPDF);
  // The PDF folder is Arquivos/PDF under the program folder, with no trailing slash.
  EXPECT_EQ(danfe->PathPDF, Exe("Arquivos/PDF"));
  EXPECT_EQ(danfe->NumCopias, 1);
  EXPECT_TRUE(danfe->ImprimeTotalLiquido);
  EXPECT_TRUE(danfe->ExibeResumoRodape);
  EXPECT_FALSE(danfe->Cancelada);
  EXPECT_TRUE(danfe->ViaConsumidor);
  EXPECT_EQ(danfe->ImprimeTributos, TpcnTributos::trbSeparadamente);
  EXPECT_TRUE(danfe->ImprimeEmUmaLinha);  // no settings file
  EXPECT_TRUE(danfe->ImprimeDescAcrescItem);
}

TEST_F(NFeTest, EscPosOneLineFlagFollowsTheSettingsFileAtTheCall) {
  TACBrNFe nfe;
  // The settings file is looked for in the current folder under the module's file name plus
  // ".ini", not in the program folder.
  WriteFile(cwd.path() / "Kelvor.exe.ini", "[Impressao]\nImprimeEmUmaLinha=0\n");
  // The flag follows the file's value of 0. Rewriting the file before the next call changes the
  // result, so the file is read on every call.
  EXPECT_FALSE(H::ACBrNFeDANFeESCPOSNew(&nfe, nullptr)->ImprimeEmUmaLinha);
  WriteFile(cwd.path() / "Kelvor.exe.ini", "[Impressao]\nImprimeEmUmaLinha=1\n");
  const auto danfe = H::ACBrNFeDANFeESCPOSNew(&nfe, nullptr);
  EXPECT_TRUE(danfe->ImprimeEmUmaLinha);
  // The POS printer argument may be null; the receipt printer is still built, linked and keeps the
  // null.
  EXPECT_EQ(danfe->PosPrinter, nullptr);  // a receipt without a POS printer is allowed
}

}  // namespace
}  // namespace marvex
