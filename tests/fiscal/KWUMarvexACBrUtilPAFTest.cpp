// TMarvexACBrHelper, PAF-ECF, Bloco X and look-ups: the developer of each
// layout taken from the family settings file (and nothing without it), the
// identification checks in their order, the Bloco X settings taken from a
// company, and the look-ups' settings.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fiscal/FabricaFixture.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "platform/Exception.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

using testing::Raises;

// Tests how the helper builds and configures the PAF-ECF, Bloco X and CNPJ/CPF look-up components,
// against a family settings file that the PAFTest fixture writes into a temporary folder. PAF()
// and BlocoX() wrap the helper factories with complete default arguments, so each test names only
// what it varies. DoZ2 and Ajustes flatten a component's registers into string vectors, so one
// equality compares every field at once. A test can call Configura or RemoveArquivo partway
// through, and the factory calls after that point see the new file, so the order of the steps
// matters. BlocoXEmpresa adds a filled company record, which the Bloco X configuration routine
// reads.
const std::string kSemCNPJ = "CNPJ da empresa desenvolvedora do PAF-ECF não informado.";
const std::string kSemRazaoSocial =
    "Razão Social da empresa desenvolvedora do PAF-ECF não informado.";

// A deployment's developer identification, one set for each layout.
const std::string kDesenvolvedores =
    "[DesenvolvedorPAF]\r\n"
    "cnpj=11222333000181\r\n"
    "razao_social=Software Exemplo Ltda\r\n"
    "ie=251040852\r\n"
    "im=48213\r\n"
    "uf=SC\r\n"
    "cnpj_nfce=11222333000262\r\n"
    "razao_social_nfce=Software Exemplo Filial\r\n"
    "ie_nfce=0100482300112\r\n"
    "im_nfce=482139\r\n"
    "uf_nfce=AC\r\n";

// The family settings file of the test, in a folder of its own, holding the
// developer sets unless the test writes another.
class PAFTest : public ::testing::Test {
 protected:
  // Each test starts with both developer sets on disk. Blank developer arguments can resolve only
  // if this runs before any factory call.
  PAFTest() { Configura(kDesenvolvedores); }
  // Replaces the whole file rather than merging into it, so keys from kDesenvolvedores disappear
  // unless pConteudo repeats them.
  void Configura(const std::string& pConteudo) { testing::WriteFile(ini_, pConteudo); }
  void RemoveArquivo() { std::filesystem::remove(ini_); }

 private:
  testing::TempDir dir_;
  // Members are initialised in declaration order: ini_ reads dir_.path(), and env_ reads ini_.
  // Moving a declaration above the one it reads would use an unbuilt member.
  std::filesystem::path ini_ = dir_.path() / "marvex.ini";
  // Sets MARVEX_CONFIG to the settings file's path, so the helper reads this test's file rather
  // than one elsewhere.
  testing::ScopedEnv env_{"MARVEX_CONFIG", ini_.string()};
};

// Empty subclasses that only give the test suites the names of the factories they exercise.
class ACBrPAFNew : public PAFTest {};
class ACBrBlocoXNew : public PAFTest {};

// The software's identification, all given.
struct Software {
  // Every field is non-empty, so the software checks pass unless a test blanks one of them.
  std::string nome = "Kelvor PDV";
  std::string versao = "5.2";
  std::string laudo = "ABC1234567";
};

std::unique_ptr<TACBrPAF> PAF(bool pNFCe, const std::string& pCnpj = "",
                              const std::string& pNome = "", const std::string& pIE = "",
                              const std::string& pIM = "", const std::string& pUF = "",
                              const Software& s = {}) {
  // The helper takes the legal name fourth, after IE and IM, while PAF takes it second. Passing
  // the arguments in PAF's own order would swap fields in Z2.
  return TMarvexACBrHelper::ACBrPAFNew(pCnpj, pIE, pIM, pNome, pUF, s.nome, s.versao, s.laudo,
                                       pNFCe);
}

// Register Z2 as CNPJ, legal name, state and municipal registrations, state.
using Campos = std::vector<std::string>;
// The order is CNPJ, name, IE, IM, UF, the same order as kDesenvolvedorECF and kDesenvolvedorNFCe,
// so a whole Z2 compares in one step.
Campos DoZ2(const TACBrPAF& pPAF) {
  const TRegistroZ2& z2 = pPAF.PAF_Z.RegistroZ2;
  return {z2.CNPJ, z2.RAZAOSOCIAL, z2.IE, z2.IM, z2.UF};
}
// Comes from the unsuffixed keys; the NFC-e set below comes from the keys ending in _nfce.
const Campos kDesenvolvedorECF = {"11222333000181", "Software Exemplo Ltda", "251040852", "48213",
                                  "SC"};
const Campos kDesenvolvedorNFCe = {"11222333000262", "Software Exemplo Filial", "0100482300112",
                                   "482139", "AC"};

// --- PAF-ECF ------------------------------------------------------------------

TEST_F(ACBrPAFNew, BlankDeveloperTakesTheLayoutsSettings) {
  const auto ecf = PAF(false);
  // pNFCe false selects the ECF layout and pNFCe true selects the NFC-e layout; both turn signing
  // off.
  EXPECT_EQ(ecf->Layout, TACBrPAFLayout::lpPAFECF);
  EXPECT_FALSE(ecf->AssinarArquivo);
  EXPECT_EQ(DoZ2(*ecf), kDesenvolvedorECF);

  const auto nfce = PAF(true);
  EXPECT_EQ(nfce->Layout, TACBrPAFLayout::lpPAFNFCe);
  EXPECT_FALSE(nfce->AssinarArquivo);
  EXPECT_EQ(DoZ2(*nfce), kDesenvolvedorNFCe);
}

TEST_F(ACBrPAFNew, WithoutSettingsNoDeveloperIsMadeUpAndTheChecksFire) {
  RemoveArquivo();
  // Both layouts fail the same way. The CNPJ is checked before the legal name, so a given CNPJ
  // with no name raises the name message.
  for (bool nfce : {false, true}) {
    SCOPED_TRACE(nfce);
    EXPECT_THAT([&] { PAF(nfce); }, Raises<Exception>(kSemCNPJ));
    EXPECT_THAT([&] { PAF(nfce, "11222333000181"); }, Raises<Exception>(kSemRazaoSocial));
    // The registrations and the state have no check: they stay empty.
    EXPECT_EQ(DoZ2(*PAF(nfce, "11222333000181", "Outra Ltda")),
              (Campos{"11222333000181", "Outra Ltda", "", "", ""}));
  }

  // Each layout reads its own keys only; an empty value counts as absent.
  Configura(
      "[DesenvolvedorPAF]\r\ncnpj=11222333000181\r\nrazao_social=Exemplo\r\n"
      "cnpj_nfce=\r\n");
  // The ECF keys are complete. The NFC-e layout does not borrow the ECF cnpj, and its empty
  // cnpj_nfce raises the missing-CNPJ message.
  EXPECT_EQ(PAF(false)->PAF_Z.RegistroZ2.RAZAOSOCIAL, "Exemplo");
  EXPECT_THAT([] { PAF(true); }, Raises<Exception>(kSemCNPJ));
  // With only cnpj_nfce present, NFC-e passes its CNPJ check and fails on the name, while ECF
  // finds no cnpj at all.
  Configura("[DesenvolvedorPAF]\r\ncnpj_nfce=11222333000262\r\n");
  EXPECT_THAT([] { PAF(true); }, Raises<Exception>(kSemRazaoSocial));
  EXPECT_THAT([] { PAF(false); }, Raises<Exception>(kSemCNPJ));
}

TEST_F(ACBrPAFNew, DeveloperArgumentsAreTakenUnchangedUnlessBlank) {
  // Spaces, a tab and CR/LF all count as blank, so each of the five arguments is replaced by the
  // ECF settings.
  EXPECT_EQ(DoZ2(*PAF(false, "  ", "\t", " ", "   ", " \r\n")), kDesenvolvedorECF);

  // Given in full, the settings are not needed at all.
  RemoveArquivo();
  // Non-blank arguments are neither trimmed nor upper-cased: the leading space, the trailing space
  // and the lowercase "pr" all reach Z2 as given.
  EXPECT_EQ(DoZ2(*PAF(true, " 11444777000161 ", "Ação Ltda ", "123", " 99", "pr")),
            (Campos{" 11444777000161 ", "Ação Ltda ", "123", " 99", "pr"}));
}

TEST_F(ACBrPAFNew, SoftwareIsTakenAsGiven) {
  // Surrounding spaces in the name, version and report number are kept in Z3.
  const auto paf = PAF(false, "", "", "", "", "", Software{" Nome ", "1.0 ", " 77"});
  const TRegistroZ3& z3 = paf->PAF_Z.RegistroZ3;
  EXPECT_EQ(z3.NOME, " Nome ");
  EXPECT_EQ(z3.VERSAO, "1.0 ");
  EXPECT_EQ(z3.LAUDO, " 77");
}

TEST_F(ACBrPAFNew, SoftwareChecksInTheirOrder) {
  const std::string laudo = "Número do Laudo do PAF-ECF não informado.";
  const std::string nome = "Nome comercial do PAF-ECF não informado.";
  const std::string versao = "Versão do PAF-ECF não informado.";
  // The report number is checked first, then the name, then the version. Whitespace-only counts as
  // blank for each of them. Every case is run for both layouts.
  const struct {
    Software software;
    std::string mensagem;
  } casos[] = {
      {{"", "", ""}, laudo},  // the report number comes first
      {{"N", "V", " \t"}, laudo}, {{"", "", "L"}, nome},     {{"  ", "V", "L"}, nome},
      {{"N", "", "L"}, versao},   {{"N", " ", "L"}, versao},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    for (bool nfce : {false, true})
      EXPECT_THAT([&] { PAF(nfce, "", "", "", "", "", caso.software); },
                  Raises<Exception>(caso.mensagem));
  }
  // The developer is checked first.
  RemoveArquivo();
  // With no settings file and every software field blank, the CNPJ message wins, which shows the
  // developer checks come first.
  EXPECT_THAT(
      [] {
        PAF(false, "", "", "", "", "", Software{"", "", ""});
      },
      Raises<Exception>(kSemCNPJ));
}

// Every setting a PAF component holds, as text.
std::vector<std::string> Ajustes(const TACBrPAF& p) {
  const TRegistroZ2& z2 = p.PAF_Z.RegistroZ2;
  const TRegistroZ3& z3 = p.PAF_Z.RegistroZ3;
  // Unlike DoZ2, the order here is IE, UF, IM. The layout is written as its integer value, which
  // is why the expected ECF layout appears as "0".
  return {p.AssinarArquivo ? "assina" : "nao assina",
          std::to_string(static_cast<int>(p.Layout)),
          z2.CNPJ,
          z2.RAZAOSOCIAL,
          z2.IE,
          z2.UF,
          z2.IM,
          z3.NOME,
          z3.VERSAO,
          z3.LAUDO};
}

// The factory sets nothing: the component is as the pack itself creates one,
// whereas ACBrPAFNew turns signing off and fills the registers.
TEST(ACBrPAFNew2, EverySettingIsTheOneThePackGivesANewComponent) {
  // ACBrPAFNew2 takes no arguments and reads no settings file. This test uses no fixture, so no
  // file exists while it runs.
  const auto paf = TMarvexACBrHelper::ACBrPAFNew2();
  ASSERT_NE(paf, nullptr);
  EXPECT_EQ(paf->Owner(), nullptr);
  // The pack signs its files, writes the PAF-ECF layout and leaves the Z
  // registers blank.
  const Campos doPacote = {"assina", "0", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(Ajustes(*paf), doPacote);
  const auto configurado = PAF(false, "11444777000161", "Exemplo Ltda");
  // Shows that ACBrPAFNew changes defaults: signing is on in the bare component and off in the
  // configured one.
  EXPECT_NE(Ajustes(*paf), Ajustes(*configurado));
  EXPECT_NE(paf->AssinarArquivo, configurado->AssinarArquivo);
}

// --- Bloco X ------------------------------------------------------------------

struct BlocoXArgs {
  // The developer fields are blank so that they resolve from the settings file. The software
  // fields are filled, and both check flags are on.
  std::string cnpj{};
  std::string nome{};
  std::string software = "Kelvor PDV";
  std::string versao = "5.2";
  std::string credenciamento = "SC-123";
  bool validaDesenvolvedor = true;
  bool validaPAFECF = true;
};

// The IE and IM parameters receive the fixed text "ignorada", and no assertion in this file reads
// them.
std::unique_ptr<TACBrBlocoX> BlocoX(const BlocoXArgs& a, const TCfgEmpresa* pEmpresa = nullptr) {
  return TMarvexACBrHelper::ACBrBlocoXNew(a.cnpj, "ignorada", "ignorada", a.nome, a.software,
                                          a.versao, a.credenciamento, a.validaDesenvolvedor,
                                          a.validaPAFECF, pEmpresa);
}

TEST_F(ACBrBlocoXNew, DeveloperDefaultsToThePAFECFSettingsAndSoftwareIsTakenAsGiven) {
  const auto bx = BlocoX({});
  // The factory sets the VersaoER version. The developer comes from the ECF keys, not the _nfce
  // ones.
  EXPECT_EQ(bx->Configuracoes.VersaoER, TACBrBlocoXVersaoER::erv0206);
  EXPECT_EQ(bx->PafECF.CnpjDesenvolvedor, "11222333000181");
  EXPECT_EQ(bx->PafECF.NomeEmpresarialDesenvolvedor, "Software Exemplo Ltda");
  EXPECT_EQ(bx->PafECF.NumeroCredenciamento, "SC-123");
  EXPECT_EQ(bx->PafECF.NomeComercial, "Kelvor PDV");
  EXPECT_EQ(bx->PafECF.Versao, "5.2");

  // Given values are taken without trimming. The next call shows that whitespace-only values fall
  // back to the settings file.
  const auto dados = BlocoX({.cnpj = " 11444777000161", .nome = "Outra "});
  EXPECT_EQ(dados->PafECF.CnpjDesenvolvedor, " 11444777000161");
  EXPECT_EQ(dados->PafECF.NomeEmpresarialDesenvolvedor, "Outra ");
  const auto brancos = BlocoX({.cnpj = "   ", .nome = "\t"});
  EXPECT_EQ(brancos->PafECF.CnpjDesenvolvedor, "11222333000181");
}

TEST_F(ACBrBlocoXNew, WithoutSettingsTheDeveloperIsCheckedOnlyWhenAsked) {
  RemoveArquivo();
  EXPECT_THAT([] { BlocoX({}); }, Raises<Exception>(kSemCNPJ));
  EXPECT_THAT(
      [] { BlocoX({.cnpj = "11222333000181"}); },
      Raises<Exception>("Nome Empresarial (Razão Social) da empresa desenvolvedora do PAF-ECF não "
                        "informado."));
  // With the developer check off, the missing settings leave both fields empty instead of raising.
  const auto semCheck = BlocoX({.validaDesenvolvedor = false});
  EXPECT_EQ(semCheck->PafECF.CnpjDesenvolvedor + semCheck->PafECF.NomeEmpresarialDesenvolvedor, "");
}

TEST_F(ACBrBlocoXNew, SoftwareChecksOnlyWhenAskedAndInTheirOrder) {
  const std::string credenciamento =
      "Número do credenciamento do PAF-ECF na unidade federativa que autorizou seu uso não "
      "informado.";
  const std::string nome = "Nome comercial do PAF-ECF não informado.";
  const std::string versao = "Versão do PAF-ECF não informado.";
  // The credential number is checked first, then the name, then the version. Each case is also
  // built with validaPAFECF off, which must not raise.
  const struct {
    BlocoXArgs args;
    std::string mensagem;
  } casos[] = {
      {{.software = "", .versao = "", .credenciamento = ""}, credenciamento},
      {{.credenciamento = " "}, credenciamento},
      {{.software = "", .versao = ""}, nome},
      {{.versao = "  "}, versao},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    EXPECT_THAT([&] { BlocoX(caso.args); }, Raises<Exception>(caso.mensagem));
    BlocoXArgs semCheck = caso.args;
    semCheck.validaPAFECF = false;
    EXPECT_NE(BlocoX(semCheck), nullptr);
  }
  // With both checks off, blank software fields are stored as empty strings.
  const auto vazio = BlocoX({.software = "",
                             .versao = "",
                             .credenciamento = "",
                             .validaDesenvolvedor = false,
                             .validaPAFECF = false});
  EXPECT_EQ(vazio->PafECF.NumeroCredenciamento, "");
  EXPECT_EQ(vazio->PafECF.NomeComercial, "");
  EXPECT_EQ(vazio->PafECF.Versao, "");
}

TEST_F(ACBrBlocoXNew, WithoutACompanyTheDocumentSettingsKeepThePacksDefaults) {
  const auto bx = BlocoX({});
  // The pack's defaults: no SSL library, São Paulo, 5 s, no files kept.
  const TConfiguracoesBlocoX& c = bx->Configuracoes;
  EXPECT_EQ(c.Geral.SSLLib, TSSLLib::libNone);
  EXPECT_EQ(c.Certificados.ArquivoPFX, "");
  EXPECT_EQ(c.WebServices.UF, "SP");
  EXPECT_EQ(c.WebServices.TimeOut, 5000);
  EXPECT_FALSE(c.Arquivos.Salvar);
  EXPECT_FALSE(c.Arquivos.SepararPorCNPJ);
  EXPECT_EQ(c.Arquivos.PathSalvar, "");
}

// A company whose settings the Bloco X configuration reads.
class BlocoXEmpresa : public PAFTest {
 protected:
  // The three time-outs (7, 3 and 45) are all different, so the converted result 45000 shows which
  // one the routine reads. Ambiente 1 is expected to appear as taHomologacao, and the padded
  // PathSalvar checks trimming.
  BlocoXEmpresa() {
    empresa.Certificado().Caminho = "/certificados/empresa.pfx";
    empresa.Certificado().Senha = "segredo";
    empresa.Certificado().NumSerie("12AB");
    empresa.WebService().UF = "SC";
    empresa.WebService().Ambiente = 1;
    empresa.WebService().TimeOutNFe = 7;
    empresa.WebService().TimeOutNFCe = 3;
    empresa.WebService().TimeOutWebService = 45;
    empresa.PathSalvar = "  /dados/blocox  ";
  }
  TCfgEmpresa empresa;
};

TEST_F(BlocoXEmpresa, ConfiguracaoAppliesCertificateWebServicesAndFiles) {
  // The proxy, Geral.Salvar and AdicionarLiteral fields are preset to the opposite of the expected
  // values, so the assertions prove the routine overwrites them.
  TACBrBlocoX bx;
  bx.Configuracoes.WebServices.ProxyHost = "proxy.local";
  bx.Configuracoes.WebServices.ProxyPort = "3128";
  bx.Configuracoes.WebServices.ProxyUser = "u";
  bx.Configuracoes.WebServices.ProxyPass = "p";
  bx.Configuracoes.Geral.Salvar = false;
  bx.Configuracoes.Arquivos.AdicionarLiteral = true;
  TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, &empresa);

  const TConfiguracoesBlocoX& c = bx.Configuracoes;
  // The Windows crypto libraries are selected here, while a component with no company keeps
  // libNone.
  EXPECT_EQ(c.Geral.SSLLib, TSSLLib::libWinCrypt);
  EXPECT_EQ(c.Geral.SSLCryptLib, TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(c.Geral.SSLHttpLib, TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(c.Geral.SSLXmlSignLib, TSSLXmlSignLib::xsMsXml);
  EXPECT_TRUE(c.Geral.Salvar);
  EXPECT_EQ(c.Certificados.ArquivoPFX, "/certificados/empresa.pfx");
  EXPECT_EQ(c.Certificados.Senha, "segredo");

  const TWebServicesConf& ws = c.WebServices;
  EXPECT_EQ(ws.UF, "SC");
  EXPECT_EQ(ws.Ambiente, TpcnTipoAmbiente::taHomologacao);
  EXPECT_FALSE(ws.Visualizar);
  EXPECT_EQ(ws.TimeOut, 45000);  // the general time-out, not a document's
  EXPECT_EQ(ws.TimeZoneConf.ModoDeteccao, TTimeZoneModoDeteccao::tzPCN);
  EXPECT_EQ(ws.SSLType, TSSLType::LT_all);
  EXPECT_EQ(ws.ProxyHost + ws.ProxyPort + ws.ProxyUser + ws.ProxyPass, "");

  const TArquivosConf& a = c.Arquivos;
  EXPECT_FALSE(a.AdicionarLiteral);
  for (bool ligado : {a.Salvar, a.SepararPorCNPJ, a.SepararPorModelo, a.SepararPorAno,
                      a.SepararPorMes, a.SepararPorDia})
    EXPECT_TRUE(ligado);
  // The padding is trimmed and a '/' is appended.
  EXPECT_EQ(a.PathSalvar, "/dados/blocox/");
}

TEST_F(BlocoXEmpresa, GeneralTimeOutOfZeroOrLessIsAMinute) {
  // A general time-out of zero or less becomes 60000 ms. A positive value is multiplied by 1000,
  // so 45 becomes 45000.
  for (Integer segundos : {0, -5}) {
    empresa.WebService().TimeOutWebService = segundos;
    TACBrBlocoX bx;
    TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, &empresa);
    EXPECT_EQ(bx.Configuracoes.WebServices.TimeOut, 60000) << segundos;
  }
}

TEST_F(BlocoXEmpresa, PathSalvarIsTrimmedAndEndsInASeparator) {
  const struct {
    const char* path;
    const char* esperado;
  } casos[] = {
      {"", ""},
      {"   ", ""},
      {"/dados/blocox", "/dados/blocox/"},
      {" /dados/blocox/ ", "/dados/blocox/"},
      {"C:\\Dados\\", "C:\\Dados\\"},
      {"relativo", "relativo/"},
  };
  for (const auto& caso : casos) {
    empresa.PathSalvar = caso.path;
    TACBrBlocoX bx;
    TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, &empresa);
    EXPECT_EQ(bx.Configuracoes.Arquivos.PathSalvar, caso.esperado) << '"' << caso.path << '"';
  }
}

TEST_F(BlocoXEmpresa, ConfiguracaoRefusesMissingObjectsCompanyFirst) {
  TACBrBlocoX bx;
  // The company is checked before the component, so passing nothing at all raises the company
  // message.
  EXPECT_THAT([] { TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(nullptr, nullptr); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  EXPECT_THAT([&] { TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, nullptr); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  EXPECT_THAT([&] { TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(nullptr, &empresa); },
              Raises<Exception>("ACBrBlocoX não informado!"));
  // The refused calls left the component's path unset.
  EXPECT_EQ(bx.Configuracoes.Arquivos.PathSalvar, "");
}

TEST_F(BlocoXEmpresa, NewWithACompanyIsConfiguredFromIt) {
  // The company settings are applied on top of the factory's own VersaoER. The component has no
  // owner.
  const auto bx = BlocoX({}, &empresa);
  EXPECT_EQ(bx->Owner(), nullptr);
  EXPECT_EQ(bx->Configuracoes.VersaoER, TACBrBlocoXVersaoER::erv0206);
  EXPECT_EQ(bx->Configuracoes.Certificados.ArquivoPFX, "/certificados/empresa.pfx");
  EXPECT_EQ(bx->Configuracoes.WebServices.TimeOut, 45000);
  EXPECT_EQ(bx->Configuracoes.Arquivos.PathSalvar, "/dados/blocox/");
  // A refused identification raises before the company is read.
  EXPECT_THAT([&] { BlocoX({.versao = ""}, &empresa); },
              Raises<Exception>("Versão do PAF-ECF não informado."));
}

// --- CNPJ and CPF look-ups ------------------------------------------------------

TEST(ConsultaCNPJCPF, NewComponentsGoOutDirectlyWithoutIBGE) {
  // Both look-ups are built without an owner, with IBGE search off for CNPJ and every proxy field
  // empty.
  const auto cnpj = TMarvexACBrHelper::ACBrConsultaCNPJNew();
  const auto cpf = TMarvexACBrHelper::ACBrConsultaCPFNew();
  ASSERT_NE(cnpj, nullptr);
  ASSERT_NE(cpf, nullptr);
  EXPECT_EQ(cnpj->Owner(), nullptr);
  EXPECT_EQ(cpf->Owner(), nullptr);
  EXPECT_FALSE(cnpj->PesquisarIBGE);
  EXPECT_EQ(cnpj->ProxyHost + cnpj->ProxyPort + cnpj->ProxyUser + cnpj->ProxyPass, "");
  EXPECT_EQ(cpf->ProxyHost + cpf->ProxyPort + cpf->ProxyUser + cpf->ProxyPass, "");
}

TEST(ConsultaCNPJCPF, ConfiguracaoClearsAProxyAndRefusesAMissingComponent) {
  TACBrConsultaCNPJ cnpj;
  TACBrConsultaCPF cpf;
  // Casting to the shared TACBrHTTP base lets one loop preset the proxy on both look-ups, which
  // the routines must then clear.
  for (TACBrHTTP* http : {static_cast<TACBrHTTP*>(&cnpj), static_cast<TACBrHTTP*>(&cpf)}) {
    http->ProxyHost = "proxy.local";
    http->ProxyPort = "3128";
    http->ProxyUser = "u";
    http->ProxyPass = "p";
  }
  TMarvexACBrHelper::ConfiguracaoTACBrConsultaCNPJCfgEmpresa(&cnpj);
  TMarvexACBrHelper::ConfiguracaoTACBrConsultaCPFCfgEmpresa(&cpf);
  EXPECT_FALSE(cnpj.PesquisarIBGE);
  for (const TACBrHTTP* http : {static_cast<TACBrHTTP*>(&cnpj), static_cast<TACBrHTTP*>(&cpf)})
    EXPECT_EQ(http->ProxyHost + http->ProxyPort + http->ProxyUser + http->ProxyPass, "");

  // Each routine refuses a null component with a message naming that component.
  EXPECT_THAT([] { TMarvexACBrHelper::ConfiguracaoTACBrConsultaCNPJCfgEmpresa(nullptr); },
              Raises<Exception>("ACBrConsultaCNPJ não informado!"));
  EXPECT_THAT([] { TMarvexACBrHelper::ConfiguracaoTACBrConsultaCPFCfgEmpresa(nullptr); },
              Raises<Exception>("ACBrConsultaCPF não informado!"));
}

}  // namespace
}  // namespace marvex
