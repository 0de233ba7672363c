// TMarvexACBrHelper, NFS-e family: the company's settings on the NFS-e
// component with its refusals, the municipality's TLS versions and state, the
// schema folder, the three creators, the proxy and log hook of the component,
// and the DANFSe printer. Each test runs in a program folder of its own.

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

// Tests the helper that prepares NFS-e components and their DANFSe printer from a company's
// settings. Each test gets its own program folder, working folder and fixed clock, plus a company
// record that the helper's checks accept once Preenche fills it. The first tests configure a bare
// component and compare every setting. Others check the refusals, which come in a fixed order
// before the component is written, and what the municipality code gives: TLS choice, state and
// numeric code. The rest cover the schema folder, the creators with their owner, proxy, time-out
// and log hook, and the printer's settings, margins and printer name.
struct NFSeTeste;

template <>
struct TAcessoPrivado<NFSeTeste> {
  // Forwards to the helper's private TLS lookup, so the tests can probe codes that no company
  // setting reaches, such as zero or a negative number.
  static TSSLType GetSSLTypeNFSe(Integer pCodigo) {
    return TMarvexACBrHelper::GetSSLTypeNFSe(pCodigo);
  }
};

namespace {

namespace fs = std::filesystem;
using H = TMarvexACBrHelper;
using testing::FakeClock;
using testing::FakeModule;
using testing::FakePrintSystem;
using testing::Raises;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Turns a flag into text so that flag checks fit the same string table as text settings, and a
// failure prints a readable word.
std::string B(bool pValor) { return pValor ? "true" : "false"; }

// A program folder (<exe>/Kelvor.exe), a working folder as the current
// folder, and a fixed day.
class NFSeTest : public testing::FabricaComPastaTest {
 protected:
  // Gives the expected absolute path under the program folder, joined with a forward slash,
  // because the helper's results are compared as plain strings.
  std::string Exe(const std::string& pResto) const { return exe.str() + "/" + pResto; }
  // The hook's log file is filed by year, month and day of the fixture's fixed clock, so its path
  // is known before the hook runs.
  fs::path Log() const { return exe.path() / "Logs" / "2026" / "12" / "11" / "Kelvor.log"; }
  // Switches tracing on in the working folder's middleware settings; the log-hook test sets this
  // before it drives the hook.
  void TraceLigado() { WriteFile(cwd.path() / "Middleware.ini", "[GuardaLocal]\ngerar_trace=1\n"); }

  // A company that the NFS-e checks accept.
  static void Preenche(TCfgEmpresa& e) {
    e.CNPJ = "12345678000190";
    e.Nome = "Oficina Ação Ltda";
    e.Certificado().Caminho = "/certs/empresa.pfx";
    e.Certificado().Senha = "señha";
    e.Certificado().NumSerie("ABC123");
    e.DadosNFSe().InscricaoMunicipal = "98765";
    e.WebServiceNFSe().CodigoMunicipioIbge = "4205407";
    e.WebServiceNFSe().Ambiente = TEnumAmbienteSEFAZ::amProducao;
    e.WebServiceNFSe().Usuario = "usuario.ws";
    e.WebServiceNFSe().Senha = "senha.ws";
    // The surrounding blanks show that the configuration trims the save folder and then adds one
    // separator, giving /dados/nfse/ in every file folder.
    e.PathSalvar = "  /dados/nfse  ";
  }

  // A municipality code and what the configuration reads from it.
  struct Municipio {
    const char* codigo;
    TSSLType ssl;
    const char* uf;
    Integer municipio;
  };
  // Each code gets a fresh component so that nothing from one case leaks into the next; only the
  // company's municipality code changes between cases.
  void ConfereMunicipios(std::initializer_list<Municipio> pCasos) {
    for (const auto& caso : pCasos) {
      // Brackets make leading or trailing blanks in the code visible in a failure message.
      SCOPED_TRACE(std::string("[") + caso.codigo + "]");
      empresa.WebServiceNFSe().CodigoMunicipioIbge = caso.codigo;
      TACBrNFSeX nfse;
      EXPECT_NO_THROW(H::ConfiguracaoTACBrNFSeXCfgEmpresa(&nfse, &empresa));
      EXPECT_EQ(nfse.Configuracoes.WebServices.SSLType, caso.ssl);
      EXPECT_EQ(nfse.Configuracoes.WebServices.UF, caso.uf);
      EXPECT_EQ(nfse.Configuracoes.Geral.CodigoMunicipio, caso.municipio);
    }
  }

  // Stays unfilled unless the test calls Preenche; the printer tests use it as it is, or with only
  // print settings changed.
  TCfgEmpresa empresa;
};

// Every setting the configuration applies, on a component whose settings
// all start out the other way.
TEST_F(NFSeTest, CompanySettingsOnTheComponent) {
  Preenche(empresa);
  // Homologation is chosen so the check can see the company's environment mapped onto the
  // component's own environment enum.
  empresa.WebServiceNFSe().Ambiente = TEnumAmbienteSEFAZ::amHomologacao;
  TACBrNFSeX nfse;
  TConfiguracoesNFSe& c = nfse.Configuracoes;
  // Every flag starts opposite to what the configuration should leave, so a setting it fails to
  // write shows up as a mismatch.
  c.WebServices.Visualizar = c.WebServices.Salvar = c.Geral.Salvar = true;
  c.Geral.ConsultaLoteAposEnvio = c.Geral.RetirarEspacos = c.Arquivos.TabServicosExt = true;
  c.Geral.Emitente.WSFraseSecr = "frase";
  c.Arquivos.DownloadDFe.SepararPorNome = true;
  c.WebServices.SSLType = TSSLType::LT_TLSv1_2;
  // The time-out is expected to stay 1234: the configuration alone does not touch it, and only the
  // creators set one (45000 or 60000 below).
  c.WebServices.TimeOut = 1234;

  H::ConfiguracaoTACBrNFSeXCfgEmpresa(&nfse, &empresa);

  // The trimmed save folder with its trailing separator, shared by all the file and download
  // folders.
  const std::string pasta = "/dados/nfse/";
  const struct {
    const char* ajuste;
    std::string valor, esperado;
  } casos[] = {
      {"Geral.SSLLib", B(c.Geral.SSLLib == TSSLLib::libWinCrypt), "true"},
      {"Geral.SSLXmlSignLib", B(c.Geral.SSLXmlSignLib == TSSLXmlSignLib::xsMsXml), "true"},
      {"Certificados.ArquivoPFX", c.Certificados.ArquivoPFX, "/certs/empresa.pfx"},
      {"Certificados.Senha", c.Certificados.Senha, "se\xF1ha"},
      {"Certificados.VerificarValidade", B(c.Certificados.VerificarValidade), "true"},
      {"WebServices.SSLType", B(c.WebServices.SSLType == TSSLType::LT_all), "true"},
      {"WebServices.Ambiente", B(c.WebServices.Ambiente == TpcnTipoAmbiente::taHomologacao),
       "true"},
      {"WebServices.Visualizar", B(c.WebServices.Visualizar), "false"},
      {"WebServices.UF", c.WebServices.UF, "SC"},
      {"WebServices.Salvar", B(c.WebServices.Salvar), "false"},
      {"WebServices.TimeOut", std::to_string(c.WebServices.TimeOut), "1234"},
      {"Geral.Salvar", B(c.Geral.Salvar), "false"},
      {"Geral.CodigoMunicipio", std::to_string(c.Geral.CodigoMunicipio), "4205407"},
      {"Emitente.CNPJ", c.Geral.Emitente.CNPJ, "12345678000190"},
      {"Emitente.InscMun", c.Geral.Emitente.InscMun, "98765"},
      {"Emitente.RazSocial", c.Geral.Emitente.RazSocial, "Oficina Ação Ltda"},
      {"Emitente.WSUser", c.Geral.Emitente.WSUser, "usuario.ws"},
      {"Emitente.WSSenha", c.Geral.Emitente.WSSenha, "senha.ws"},
      {"Emitente.WSFraseSecr", c.Geral.Emitente.WSFraseSecr, ""},
      {"Geral.ConsultaLoteAposEnvio", B(c.Geral.ConsultaLoteAposEnvio), "false"},
      {"Geral.RetirarEspacos", B(c.Geral.RetirarEspacos), "false"},
      {"Arquivos.AdicionarLiteral", B(c.Arquivos.AdicionarLiteral), "true"},
      {"Arquivos.EmissaoPathNFSe", B(c.Arquivos.EmissaoPathNFSe), "true"},
      {"Arquivos.TabServicosExt", B(c.Arquivos.TabServicosExt), "false"},
      {"Arquivos.SepararPorModelo", B(c.Arquivos.SepararPorModelo), "true"},
      {"Arquivos.SepararPorAno", B(c.Arquivos.SepararPorAno), "true"},
      {"Arquivos.SepararPorMes", B(c.Arquivos.SepararPorMes), "true"},
      {"Arquivos.SepararPorCNPJ", B(c.Arquivos.SepararPorCNPJ), "true"},
      {"Arquivos.SepararPorDia", B(c.Arquivos.SepararPorDia), "false"},
      {"Arquivos.Salvar", B(c.Arquivos.Salvar), "true"},
      {"Arquivos.NomeLongoNFSe", B(c.Arquivos.NomeLongoNFSe), "true"},
      {"Arquivos.PathSalvar", c.Arquivos.PathSalvar, pasta},
      {"Arquivos.PathGer", c.Arquivos.PathGer, pasta},
      {"Arquivos.PathCan", c.Arquivos.PathCan, pasta},
      {"Arquivos.PathRPS", c.Arquivos.PathRPS, pasta},
      {"Arquivos.PathNFSe", c.Arquivos.PathNFSe, pasta},
      {"Arquivos.PathSchemas", c.Arquivos.PathSchemas, Exe("NFSeConfig/Schemas/")},
      {"DownloadDFe.SepararPorNome", B(c.Arquivos.DownloadDFe.SepararPorNome), "false"},
      {"DownloadDFe.PathDownload", c.Arquivos.DownloadDFe.PathDownload, pasta},
      {"WebServices.ProxyHost", c.WebServices.ProxyHost, ""},
  };
  // One expectation per row, tagged with the setting's name so a failure says which one differs.
  for (const auto& caso : casos) EXPECT_EQ(caso.valor, caso.esperado) << caso.ajuste;
}

TEST_F(NFSeTest, SaveFolderKeepsItsSeparatorAndAnEmptyOneStaysEmpty) {
  Preenche(empresa);
  const struct {
    const char* pathSalvar;
    const char* esperado;
  } casos[] = {{"/dados/", "/dados/"}, {"   ", ""}, {"", ""}, {"C:\\NFSe\\", "C:\\NFSe\\"}};
  for (const auto& caso : casos) {
    empresa.PathSalvar = caso.pathSalvar;
    TACBrNFSeX nfse;
    H::ConfiguracaoTACBrNFSeXCfgEmpresa(&nfse, &empresa);
    EXPECT_EQ(nfse.Configuracoes.Arquivos.PathSalvar, caso.esperado);
    EXPECT_EQ(nfse.Configuracoes.Arquivos.PathNFSe, caso.esperado);
  }
}

// One component is shared by all cases and checked at the end, which shows that each refusal
// happens before anything is written to it.
TEST_F(NFSeTest, RefusalsComeInOrderBeforeTheComponentIsTouched) {
  TACBrNFSeX nfse;
  const struct {
    const char* descricao;
    std::function<void(TCfgEmpresa&)> ajuste;
    bool semComponente;
    const char* mensagem;
  } casos[] = {
      {"no component", [](TCfgEmpresa&) {}, true, "ACBrNFSeX não informado!"},
      {"no municipal registration, no CNPJ",
       [](TCfgEmpresa& e) {
         // A registration of only whitespace counts as missing; with the CNPJ empty the message
         // ends in "CNPJ .", and the empty name shows the registration is checked before the name.
         e.DadosNFSe().InscricaoMunicipal = " \t";
         e.CNPJ = "";
         e.Nome = "";
       },
       false, "Inscrição Municipal não informada no VUDezozedeve para o CNPJ ."},
      {"no municipality",
       [](TCfgEmpresa& e) {
         // The name is also blanked to show that the municipality is checked before the name.
         e.WebServiceNFSe().CodigoMunicipioIbge = "   ";
         e.Nome = "";
       },
       false,
       "Município não informado nas configurações de WebService da NFS-e no VUDezozedeve para o "
       "CNPJ 12345678000190."},
      {"no name", [](TCfgEmpresa& e) { e.Nome = "  "; }, false,
       "Razão Social (Nome) não informado no VUDezozedeve para o CNPJ 12345678000190."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    // A fresh company per case keeps one case's adjustment from carrying into the next.
    TCfgEmpresa e;
    Preenche(e);
    caso.ajuste(e);
    EXPECT_THAT(
        [&] { H::ConfiguracaoTACBrNFSeXCfgEmpresa(caso.semComponente ? nullptr : &nfse, &e); },
        Raises<Exception>(caso.mensagem));
  }
  // A missing company is named first, even without a component.
  EXPECT_THAT([] { H::ConfiguracaoTACBrNFSeXCfgEmpresa(nullptr, nullptr); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  // After every refusal the shared component still has its pack defaults: no SSL library and no
  // certificate file.
  EXPECT_EQ(nfse.Configuracoes.Geral.SSLLib, TSSLLib::libNone);
  EXPECT_EQ(nfse.Configuracoes.Certificados.ArquivoPFX, "");
}

TEST_F(NFSeTest, ABlankSerialNumberReadsAsZerosAndPasses) {
  Preenche(empresa);
  // A blank serial number is read as zeros and the checks accept it.
  empresa.Certificado().NumSerie("   ");
  TACBrNFSeX nfse;
  EXPECT_NO_THROW(H::ConfiguracaoTACBrNFSeXCfgEmpresa(&nfse, &empresa));
}

TEST_F(NFSeTest, MunicipalityGivesTlsVersionsStateAndCode) {
  Preenche(empresa);
  // Only 4202404, of the codes tried, gives TLS 1.2; its neighbours, zero and its negative all
  // give LT_all, so the lookup matches the exact number.
  ConfereMunicipios({
      {"4202404", TSSLType::LT_TLSv1_2, "SC", 4202404},
      {"4205407", TSSLType::LT_all, "SC", 4205407},
      {"3550308", TSSLType::LT_all, "SP", 3550308},
  });
  using P = TAcessoPrivado<NFSeTeste>;
  EXPECT_EQ(P::GetSSLTypeNFSe(4202404), TSSLType::LT_TLSv1_2);
  for (Integer codigo : {4202403, 4202405, 0, -4202404})
    EXPECT_EQ(P::GetSSLTypeNFSe(codigo), TSSLType::LT_all) << codigo;
}

TEST_F(NFSeTest, AMunicipalityCodeThatIsNoNumberOrNoStateStopsHalfway) {
  Preenche(empresa);
  // The conversion message quotes the raw text, so the letter shows up in it.
  empresa.WebServiceNFSe().CodigoMunicipioIbge = "42O5407";  // a letter O
  TACBrNFSeX nfse;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrNFSeXCfgEmpresa(&nfse, &empresa); },
              Raises<EConvertError>("'42O5407' is not a valid integer value"));
  // The certificate was applied before the conversion failed; nothing after it.
  EXPECT_EQ(nfse.Configuracoes.Certificados.ArquivoPFX, "/certs/empresa.pfx");
  // Validity checking is still off, so the step after the certificate never ran.
  EXPECT_FALSE(nfse.Configuracoes.Certificados.VerificarValidade);

  // The first two digits, 99, are converted as a state number, and the state enum refuses them.
  empresa.WebServiceNFSe().CodigoMunicipioIbge = "9905407";  // 99 is no state
  TACBrNFSeX outra;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrNFSeXCfgEmpresa(&outra, &empresa); },
              Raises<EEnumeradorInvalido>("Valor de enumerador \"99\" inválido para TEnumUF."));
  // Here the number parsed, so validity checking was applied, but the state failed before UF was
  // written and it keeps its default.
  EXPECT_TRUE(outra.Configuracoes.Certificados.VerificarValidade);
  EXPECT_EQ(outra.Configuracoes.WebServices.UF, "SP");  // the pack's default, untouched
}

// The code's number skips leading blanks, and so does its state: blanks
// are no state. Anything else that is no plain number (a trailing blank, a
// leading tab) is refused by the number's conversion, before the state.
TEST_F(NFSeTest, LeadingBlanksOfTheMunicipalityCodeAreNoPartOfItsState) {
  Preenche(empresa);
  // Each of these codes has leading blanks, yet it still gives the same state, number and TLS
  // choice as without them.
  ConfereMunicipios({
      {" 4205407", TSSLType::LT_all, "SC", 4205407},
      {"  3550308", TSSLType::LT_all, "SP", 3550308},
      {"   4202404", TSSLType::LT_TLSv1_2, "SC", 4202404},
      {" 1100015", TSSLType::LT_all, "RO", 1100015},
  });
  // A trailing blank or a leading tab makes the integer conversion fail, and its message quotes
  // the text as given.
  const struct {
    const char* codigo;
    const char* mensagem;
  } semNumero[] = {
      {"4205407 ", "'4205407 ' is not a valid integer value"},
      {"\t4205407", "'\t4205407' is not a valid integer value"},
  };
  for (const auto& caso : semNumero) {
    SCOPED_TRACE(std::string("[") + caso.codigo + "]");
    empresa.WebServiceNFSe().CodigoMunicipioIbge = caso.codigo;
    TACBrNFSeX nfse;
    EXPECT_THAT([&] { H::ConfiguracaoTACBrNFSeXCfgEmpresa(&nfse, &empresa); },
                Raises<EConvertError>(caso.mensagem));
  }
  // Behind the blanks a code whose state does not exist is named as it is.
  empresa.WebServiceNFSe().CodigoMunicipioIbge = " 9905407";
  // The same state failure as without blanks, naming 99 with no blanks in front of it.
  TACBrNFSeX nfse;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrNFSeXCfgEmpresa(&nfse, &empresa); },
              Raises<EEnumeradorInvalido>("Valor de enumerador \"99\" inválido para TEnumUF."));
}

// Under Schemas, the homologation folder is used only alongside NFSe, and NFSe alone serves both
// environments. Under NFSeConfig, Schemas_homologacao is enough alone. Every result ends in a
// separator.
TEST_F(NFSeTest, SchemaFolderFollowsWhatIsInstalledAndTheEnvironment) {
  const struct {
    std::vector<const char*> pastas;
    const char* producao;
    const char* homologacao;
  } casos[] = {
      {{}, "NFSeConfig/Schemas/", "NFSeConfig/Schemas/"},
      {{"Schemas/NFSe"}, "Schemas/NFSe/", "Schemas/NFSe/"},
      {{"Schemas/NFSe", "Schemas/NFSe_homologacao"}, "Schemas/NFSe/", "Schemas/NFSe_homologacao/"},
      {{"Schemas/NFSe_homologacao"}, "NFSeConfig/Schemas/", "NFSeConfig/Schemas/"},
      {{"NFSeConfig/Schemas_homologacao"},
       "NFSeConfig/Schemas/",
       "NFSeConfig/Schemas_homologacao/"},
  };
  for (const auto& caso : casos) {
    std::string descricao;
    for (const char* pasta : caso.pastas) {
      fs::create_directories(exe.path() / pasta);
      descricao += std::string(pasta) + " ";
    }
    SCOPED_TRACE(descricao);
    EXPECT_EQ(H::PathSchemasTACBrNFSeX(TpcnTipoAmbiente::taProducao), Exe(caso.producao));
    EXPECT_EQ(H::PathSchemasTACBrNFSeX(TpcnTipoAmbiente::taHomologacao), Exe(caso.homologacao));
    // Both roots are removed so each case sees only the folders it created.
    fs::remove_all(exe.path() / "Schemas");
    fs::remove_all(exe.path() / "NFSeConfig");
  }
  // A file of that name is no schema folder.
  WriteFile(exe.path() / "Schemas" / "NFSe", "");
  // Only a directory counts as a schema folder, so a file of that name leaves the NFSeConfig
  // fallback in place.
  EXPECT_EQ(H::PathSchemasTACBrNFSeX(TpcnTipoAmbiente::taProducao), Exe("NFSeConfig/Schemas/"));
}

// --- The component and its creators -----------------------------------------

TEST_F(NFSeTest, NewComponentMakesTheFoldersLogsThroughTheHookAndTakesTheProxy) {
  Preenche(empresa);
  TraceLigado();
  TComponent dono;
  TCfgProxy proxy;
  proxy.Host("proxy.local");
  proxy.Porta(3128);
  proxy.Usuario("quem");
  proxy.Senha("segredo-do-proxy");

  // The last argument false asks for no printer, so DANFSE stays null.
  const std::unique_ptr<TACBrNFSeX> nfse = H::ACBrNFSeXNew(&dono, &empresa, &proxy, false);
  EXPECT_EQ(nfse->Owner(), &dono);
  // Creation makes these folders under the program folder.
  EXPECT_TRUE(fs::is_directory(exe.path() / "Arquivos"));
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report" / "DAV"));
  EXPECT_EQ(nfse->Configuracoes.Geral.Emitente.InscMun, "98765");
  const TWebServicesConf& ws = nfse->Configuracoes.WebServices;
  EXPECT_EQ(ws.ProxyHost, "proxy.local");
  // The numeric proxy port reaches the component as text.
  EXPECT_EQ(ws.ProxyPort, "3128");
  EXPECT_EQ(ws.ProxyUser, "quem");
  EXPECT_EQ(ws.ProxyPass, "segredo-do-proxy");
  EXPECT_EQ(ws.TimeOut, 45000);
  EXPECT_EQ(nfse->DANFSE, nullptr);

  ASSERT_TRUE(nfse->OnGerarLog);
  bool tratado = false;
  // The hook takes the message and a handled flag; with the flag false it writes the
  // unhandled-error entry with its time stamp.
  nfse->OnGerarLog("Falha ao enviar o lote", tratado);
  const std::string log = ReadFile(Log());
  EXPECT_EQ(log,
            "\r\n11/12/2026 14:05:09\r\nErro \"Não Tratado\" do ACBr:\r\n"
            "Falha ao enviar o lote\r\n");
  // The proxy password given above does not appear in the log text.
  EXPECT_EQ(log.find("segredo"), std::string::npos);
}

TEST_F(NFSeTest, NewComponentWithoutRecordsKeepsThePacksSettings) {
  // Without a company the component keeps the pack's time-out, gets no SSL library and no schema
  // folder, but still has the log hook.
  const std::unique_ptr<TACBrNFSeX> nfse = H::CreateTACBrNFSeXPadrao(TEnumModeloDocumento::mdNFSe);
  const TACBrNFSeX padrao;
  EXPECT_EQ(nfse->Owner(), nullptr);
  EXPECT_TRUE(fs::is_directory(exe.path() / "Logs"));
  EXPECT_EQ(nfse->Configuracoes.WebServices.TimeOut, padrao.Configuracoes.WebServices.TimeOut);
  EXPECT_EQ(nfse->Configuracoes.Geral.SSLLib, TSSLLib::libNone);
  EXPECT_EQ(nfse->Configuracoes.Arquivos.PathSchemas, "");
  EXPECT_EQ(nfse->DANFSE, nullptr);
  EXPECT_TRUE(nfse->OnGerarLog);
}

TEST_F(NFSeTest, NewComponentWithItsOwnPrinter) {
  Preenche(empresa);
  empresa.ImpressaoNFSe().LogoMarcaPrefeitura = "/logos/prefeitura.png";
  // With true the creator builds a printer, links it back to the component and leaves its owner
  // null.
  const std::unique_ptr<TACBrNFSeX> nfse = H::ACBrNFSeXNew(nullptr, &empresa, nullptr, true);
  ASSERT_NE(nfse->DANFSE, nullptr);
  EXPECT_EQ(nfse->DANFSE->ACBrNFSe, nfse.get());
  EXPECT_EQ(nfse->DANFSE->Owner(), nullptr);
  EXPECT_EQ(nfse->DANFSE->Logo, "/logos/prefeitura.png");
  // The printer name is empty because the creator was not asked to set one.
  EXPECT_EQ(nfse->DANFSE->Impressora, "");
  EXPECT_TRUE(nfse->DANFSE->frxReport.EngineOptions.SilentMode);
}

TEST_F(NFSeTest, NewComponentRefusingTheCompanyReturnsNothing) {
  Preenche(empresa);
  empresa.Nome = "";
  // The company's refusal propagates out of the creator and no component comes back.
  EXPECT_THAT([&] { H::ACBrNFSeXNew(nullptr, &empresa, nullptr, true); },
              Raises<Exception>(
                  "Razão Social (Nome) não informado no VUDezozedeve para o CNPJ 12345678000190."));
}

TEST_F(NFSeTest, FromACompanyTheComponentGoesDirectWithAOneMinuteTimeOut) {
  Preenche(empresa);
  const std::unique_ptr<TACBrNFSeX> nfse =
      H::CreateTACBrNFSeXCfgEmpresa(TEnumModeloDocumento::mdNFe, &empresa, 7, "CSRT");
  const TWebServicesConf& ws = nfse->Configuracoes.WebServices;
  EXPECT_EQ(ws.TimeOut, 60000);
  EXPECT_EQ(ws.ProxyHost + ws.ProxyUser + ws.ProxyPass, "");
  EXPECT_EQ(ws.ProxyPort, "0");
  EXPECT_EQ(nfse->Configuracoes.Geral.Emitente.CNPJ, "12345678000190");
  // The responsible-technician id passed in is not copied onto the component.
  EXPECT_EQ(nfse->Configuracoes.RespTec.IdCSRT, 0);  // not used
  EXPECT_EQ(nfse->DANFSE, nullptr);
  EXPECT_TRUE(nfse->OnGerarLog);

  // A null company is refused with the same message as in the configuration.
  EXPECT_THAT([] { H::CreateTACBrNFSeXCfgEmpresa(TEnumModeloDocumento::mdNFSe, nullptr, 0, ""); },
              Raises<Exception>("Configurações da empresa não definidas!"));
}

TEST_F(NFSeTest, FromLooseParametersTheMunicipalRegistrationIsAlwaysMissing) {
  EXPECT_THAT(
      [] {
        // These loose parameters carry no municipal registration or CNPJ, so the registration
        // refusal names an empty CNPJ.
        H::CreateTACBrNFSeXParans(TEnumModeloDocumento::mdNFSe, "/certs/a.pfx", "senha", "ABC123",
                                  "CSC", "000001", 1, "CSRT");
      },
      Raises<Exception>("Inscrição Municipal não informada no VUDezozedeve para o CNPJ ."));
}

// --- The DANFSe printer ------------------------------------------------------

TEST_F(NFSeTest, PrinterWithoutCompany) {
  TACBrNFSeX nfse;
  const std::unique_ptr<TACBrNFSeXDANFSeFR> danfse =
      H::ACBrNFSeXDANFSeFRNew(&nfse, nullptr, "EPSON", false);
  const TACBrNFSeXDANFSeFR padrao;
  EXPECT_EQ(danfse->Owner(), nullptr);
  EXPECT_EQ(danfse->ACBrNFSe, &nfse);
  // The creator links the printer to the component, not the component to the printer.
  EXPECT_EQ(nfse.DANFSE, nullptr);  // not attached here
  EXPECT_EQ(danfse->Logo + danfse->Prestador.Logo + danfse->Site, "");
  EXPECT_EQ(danfse->Sistema, "Kelvor");
  EXPECT_TRUE(danfse->UsaSeparadorPathPDF);
  // Without a company the PDF folder defaults under the program folder, with its separator.
  EXPECT_EQ(danfse->PathPDF, Exe("Arquivos/PDF/NFSe/"));
  EXPECT_EQ(danfse->Impressora, "");
  EXPECT_FALSE(danfse->MostraSetup || danfse->MostraPreview || danfse->MostraStatus);
  EXPECT_EQ(danfse->FastFile, Exe("Report/NFSe/DANFSeRetrato_Kelvor.fr3"));
  EXPECT_EQ(danfse->TipoDANFSE, TTipoDANFSE::tpPadrao);
  EXPECT_EQ(danfse->NumCopias, padrao.NumCopias);
  EXPECT_EQ(danfse->MargemEsquerda, padrao.MargemEsquerda);
  EXPECT_TRUE(danfse->frxReport.EngineOptions.SilentMode);
}

TEST_F(NFSeTest, PrinterWithCompany) {
  TCfgImpressaoNFe& impressao = empresa.ImpressaoNFe();
  empresa.ImpressaoNFSe().LogoMarcaPrefeitura = "/logos/prefeitura.png";
  empresa.ImpressaoNFSe().LogoMarcaPrestador = "/logos/prestador.png";
  impressao.WebSite = "www.oficina.com.br";
  impressao.PathPDF = "/dados/pdf/";
  impressao.NumeroVias = 2;
  // Both orientations are expected to give the same report file.
  for (TEnumTipoImpressao tipo : {TEnumTipoImpressao::TEnumTipoImpressao_Retrato,
                                  TEnumTipoImpressao::TEnumTipoImpressao_Paisagem}) {
    impressao.TipoImpressao = tipo;
    TACBrNFSeXDANFSeFR danfse;
    // A name left from before is cleared when no printer is asked for.
    danfse.Impressora = "Antiga";
    H::ConfiguracaoTACBrNFSeXDANFSeFR(&danfse, &empresa, "", false);
    EXPECT_EQ(danfse.Logo, "/logos/prefeitura.png");
    EXPECT_EQ(danfse.Prestador.Logo, "/logos/prestador.png");
    EXPECT_EQ(danfse.Site, "www.oficina.com.br");
    EXPECT_EQ(danfse.Sistema, "Kelvor");
    EXPECT_EQ(danfse.PathPDF, "/dados/pdf/");
    EXPECT_EQ(danfse.Impressora, "");
    EXPECT_EQ(danfse.FastFile, Exe("Report/NFSe/DANFSeRetrato_Kelvor.fr3"));
    EXPECT_EQ(danfse.NumCopias, 2);
  }
}

TEST_F(NFSeTest, PrinterMarginsAreRegionalNumbers) {
  // Empty text keeps the pack's default. Text uses a comma as decimal mark, with surrounding
  // blanks trimmed and an exponent allowed. A dot, an extra comma, a lone comma, a bare exponent,
  // "inf" or a lone blank give 0.
  const double padrao = TACBrNFSeXDANFSeFR().MargemInferior;
  const struct {
    const char* texto;
    double esperado;
  } casos[] = {
      {"", padrao},  {"1,5", 1.5}, {" 3,25 ", 3.25}, {"7", 7},     {"-0,5", -0.5},
      {"1,5E1", 15}, {"abc", 0},   {"2.5", 0},       {"1,2,3", 0}, {",", 0},
      {"1E", 0},     {"inf", 0},   {" ", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string("\"") + caso.texto + "\"");
    TCfgImpressaoNFe& impressao = empresa.ImpressaoNFe();
    impressao.MargemInferior = caso.texto;
    impressao.MargemSuperior = "1";
    impressao.MargemEsquerda = "2";
    impressao.MargemDireita = "3";
    TACBrNFSeXDANFSeFR danfse;
    H::ConfiguracaoTACBrNFSeXDANFSeFR(&danfse, &empresa, "", false);
    EXPECT_DOUBLE_EQ(danfse.MargemInferior, caso.esperado);
    EXPECT_DOUBLE_EQ(danfse.MargemSuperior, 1);
    EXPECT_DOUBLE_EQ(danfse.MargemEsquerda, 2);
    EXPECT_DOUBLE_EQ(danfse.MargemDireita, 3);
  }
}

TEST_F(NFSeTest, PrinterNameOnlyWhenAskedAndOnlyOneThatPrints) {
  FakePrintSystem impressao;
  // The fake print system lists one printer, with a USB device, so the name can be checked against
  // what is installed.
  impressao.Printers("EPSON\n");
  impressao.Ports("device for EPSON: usb://EPSON/TM-T20\n");
  TACBrNFSeX nfse;
  // Asked for, the name is kept because it is among the installed printers; not asked for, it
  // stays empty even with a company.
  EXPECT_EQ(H::ACBrNFSeXDANFSeFRNew(&nfse, nullptr, "EPSON", true)->Impressora, "EPSON");
  EXPECT_EQ(H::ACBrNFSeXDANFSeFRNew(&nfse, &empresa, "EPSON", false)->Impressora, "");
}

TEST_F(NFSeTest, PrinterRefusals) {
  // A null component is refused before a printer is made.
  EXPECT_THAT([] { H::ACBrNFSeXDANFSeFRNew(nullptr, nullptr, "", false); },
              Raises<Exception>("ACBrNFSeX não informado!"));
  // The configuration refuses a null printer by name.
  EXPECT_THAT([] { H::ConfiguracaoTACBrNFSeXDANFSeFR(nullptr, nullptr, "", false); },
              Raises<Exception>("ACBrNFSeXDANFSeFR não informado!"));
}

}  // namespace
}  // namespace marvex
