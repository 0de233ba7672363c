// The company configuration tree: every record's defaults and published
// order, the root's ownership of its sub-records, and the computed settings
// (NFS-e issuing, the certificate's texts, the contingency windows, the
// e-mail authentication pause and the serial device's time-out).

#include "model/cfg/KWUCfgEmpresa.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "model/cfg/KWUCfgDevice.h"
#include "model/cfg/KWUCfgSAT.h"
#include "support/FakeClock.h"

namespace marvex {
namespace {

template <TRegistroPublicado T>
std::string Publicado(const T& pRegistro) {
  return ToJSONString(TJSONUtil::ToJSONObject(pRegistro));
}

template <TRegistroPublicado T>
std::vector<std::string> Nomes() {
  std::vector<std::string> nomes;
  for (const TPropriedade<T>& propriedade : T::Propriedades()) nomes.push_back(propriedade.Nome);
  return nomes;
}

// Records with public properties only stay out of every reader by name.
static_assert(!TRegistroPublicado<TCfgIntegracaoGIMPLUS>);
static_assert(!TRegistroPublicado<TCfgIntegracaoFRAGA>);
static_assert(!TRegistroPublicado<TCfgDevice>);

struct CasoPadrao {
  const char* registro;
  std::function<std::string(const TCfgEmpresa&)> publicado;
  const char* esperado;
};

TEST(TCfgEmpresa, EveryRecordOfANewTreeStartsAtItsDefaults) {
  testing::FakeClock relogio;
  const TCfgEmpresa empresa;
  const CasoPadrao casos[] = {
      {"TCfgEmpresa", [](const TCfgEmpresa& e) { return Publicado(e); },
       R"({"Ativo":false,"CNPJ":"","Nome":"","DANFEImpressora":"","PathSalvar":"",)"
       R"("IdToken":"","Token":"","PathNumNot":"","NFeOffLineCheckout":true,)"
       R"("CodigoFilial":"","EmissaoNFSeAtivo":false,"ImpressoraSeparacao":"",)"
       R"("ModeloSeparacao":"","ImpressoraDeclaracaoTransporte":"",)"
       R"("ModeloDeclaracaoTransporte":""})"},
      {"Certificado", [](const TCfgEmpresa& e) { return Publicado(e.Certificado()); },
       R"({"Caminho":"","Senha":"","NumSerie":"0000000000","DataVencimento":0,)"
       R"("DataVencimentoStr":"00/00/0000","CNPJ":""})"},
      {"DadosNFSe", [](const TCfgEmpresa& e) { return Publicado(e.DadosNFSe()); },
       R"({"InscricaoMunicipal":"","NaturezaDaOperacao":"","EnviaAtividadeEconomica":false,)"
       R"("AtividadeEconomicaMunicipio":"","RegimeTributarioEspecial":"TEnumRegTriEspNFSe_Nenhum",)"
       R"("CodigoTributacaoMunicipio":""})"},
      {"WebService", [](const TCfgEmpresa& e) { return Publicado(e.WebService()); },
       R"({"Ambiente":0,"UF":"","ProcessamentoAssincronoNFe":false,)"
       R"("ProcessamentoAssincronoCTe":false,"ProcessamentoAssincronoMDFe":false,)"
       R"("TimeOutNFe":30,"TimeOutNFCe":3,"TimeOutWebService":120,"TimeOutInutilizacao":60,)"
       R"("UtilizarSVCNFe":false,"UtilizarSVCNFeHoras":0,"DataInicioSVCNFe":0,)"
       R"("UtilizarSVCCTe":false,"UtilizarSVCCTeHoras":0,"DataInicioSVCCTe":0,)"
       R"("UtilizarSVCMDFe":false,"UtilizarSVCMDFeHoras":0,"DataInicioSVCMDFe":0,)"
       R"("AtivarSVCNFe":false,"HorasRestantesSVCNFe":0,"AtivarSVCCTe":false,)"
       R"("HorasRestantesSVCCTe":0,"AtivarSVCMDFe":false,"HorasRestantesSVCMDFe":0})"},
      {"WebServiceNFSe", [](const TCfgEmpresa& e) { return Publicado(e.WebServiceNFSe()); },
       R"({"CodigoMunicipioIbge":"","Ambiente":"amProducao","Usuario":"","Senha":"",)"
       R"("ModoEnvio":"TEnumModoEnvioNFSe_Automatico"})"},
      {"WebServiceCTe", [](const TCfgEmpresa& e) { return Publicado(e.WebServiceCTe()); },
       R"({"Ambiente":0})"},
      {"WebServiceMDFe", [](const TCfgEmpresa& e) { return Publicado(e.WebServiceMDFe()); },
       R"({"Ambiente":0})"},
      {"WebServiceSAT", [](const TCfgEmpresa& e) { return Publicado(e.WebServiceSAT()); },
       R"({"ChaveDeSeguranca":"","UF":""})"},
      {"Email", [](const TCfgEmpresa& e) { return Publicado(*e.Email()); },
       R"({"Host":"","Porta":0,"Criptografia":"ecSemCriptografia","Usuario":"","Senha":"","Endereco":"","Remetente":"",)"
       R"("EmailCCO":"","FalhaNaAutenticacao":false,"DataDaFalhaNaAutenticacao":0,)"
       R"("AssuntoDFe":"","MensagemNFCe":"","MensagemNFe":"","MensagemCCe":"",)"
       R"("MensagemSAT":"","MensagemCTe":"","MensagemMDFe":"","EnviaEmail":"eeNaoEnvia",)"
       R"("EnvioUnico":false,)"
       R"("AssuntoBoleto":"","MensagemBoleto":"","AssuntoCotacao":"",)"
       R"("AssuntoCotacaoVencedora":"","MensagemCotacao":"","MensagemCotacaoVencedora":"",)"
       R"("AssuntoCancelamentoDFe":"","MensagemCancelamentoNFCe":"",)"
       R"("MensagemCancelamentoNFe":"","MensagemCancelamentoSAT":"",)"
       R"("MensagemCancelamentoCTe":"","MensagemCancelamentoMDFe":""})"},
      {"ImpressaoNFe", [](const TCfgEmpresa& e) { return Publicado(e.ImpressaoNFe()); },
       R"({"TipoImpressao":"TEnumTipoImpressao_Retrato","LogoMarca":"","Impressora":"",)"
       R"("ImpressoraOrdemSeparacao":"","PathPDF":"",)"
       R"("NumeroVias":0,"MargemEsquerda":"","MargemSuperior":"","MargemDireita":"",)"
       R"("MargemInferior":"","UsaCodigoEan":false,"ImprimeTotalLiquido":false,"WebSite":"",)"
       R"("PosicaoReciboDanfe":"TEnumPosicaoReciboDanfe_Cabecalho",)"
       R"("ImprimeDetalhamentoEspecifico":false,"LayoutDANFE":"","ImprimeLogoExpandida":false})"},
      {"ImpressaoNFSe", [](const TCfgEmpresa& e) { return Publicado(e.ImpressaoNFSe()); },
       R"({"LogoMarcaPrefeitura":"","LogoMarcaPrestador":""})"},
      {"ImpressaoCTe", [](const TCfgEmpresa& e) { return Publicado(e.ImpressaoCTe()); },
       R"({"TipoImpressao":"TEnumTipoImpressao_Retrato","LogoMarca":"","Impressora":"",)"
       R"("PathPDF":"","NumeroVias":0,"MargemEsquerda":"",)"
       R"("MargemSuperior":"","MargemDireita":"","MargemInferior":"","WebSite":"",)"
       R"("PosicaoReciboDacte":"TEnumPosicaoReciboDacte_Cabecalho"})"},
      {"ImpressaoMDFe", [](const TCfgEmpresa& e) { return Publicado(e.ImpressaoMDFe()); },
       R"({"TipoImpressao":"TEnumTipoImpressao_Retrato","LogoMarca":"","Impressora":"",)"
       R"("PathPDF":"","NumeroVias":0,"MargemEsquerda":"",)"
       R"("MargemSuperior":"","MargemDireita":"","MargemInferior":"","WebSite":""})"},
      {"Boleto", [](const TCfgEmpresa& e) { return Publicado(e.Boleto()); },
       R"({"Impressora":"","LogoColorido":true})"},
      {"Manifestacao", [](const TCfgEmpresa& e) { return Publicado(e.Manifestacao()); },
       R"({"ManifestaAutomaticamente":false})"},
      {"PosControle", [](const TCfgEmpresa& e) { return Publicado(e.PosControle()); },
       R"({"OcpApimSubscriptionKey":"","Usuario":"","Senha":"","TimeOut":30,"Ativo":false,)"
       R"("AuthToken_JWT":"","AuthToken_DataHora":0})"},
      {"Skyhub", [](const TCfgEmpresa& e) { return Publicado(e.Skyhub()); },
       R"({"Email":"","ApiKey":"","AccountmanagerKey":"","TimeOut":0,"Ativo":false})"},
      {"Mercos", [](const TCfgEmpresa& e) { return Publicado(e.Mercos()); },
       R"({"URLBase":"","ApplicationToken":"","CompanyToken":"","TimeOut":0,"Ativo":false,)"
       R"("DataInicioDaSincronizacao":0})"},
      {"V49", [](const TCfgEmpresa& e) { return Publicado(e.V49()); },
       R"({"URLBase":"","ApplicationToken":"","TimeOut":0,"Ativo":false,)"
       R"("DataInicioDaSincronizacao":0})"},
      {"Consistem", [](const TCfgEmpresa& e) { return Publicado(e.Consistem()); },
       R"({"URLBase":"","URLComercial":"","CodigoEmpresa":"","ApplicationToken":"",)"
       R"("TimeOut":0,"Ativo":false,"DataInicioDaSincronizacao":0})"},
      {"Magazord", [](const TCfgEmpresa& e) { return Publicado(e.Magazord()); },
       R"({"URLBase":"","Usuario":"","Senha":"","IdFilial":"","TimeOut":0,)"
       R"("DataInicioDaSincronizacao":0,"Ativo":false,"BuscarCategoriaEm":""})"},
      {"WebStore", [](const TCfgEmpresa& e) { return Publicado(e.WebStore()); },
       R"({"URLBase":"","AcessKey":"","AcessSecret":"","StoreToken":"","TimeOut":0,)"
       R"("DataInicioDaSincronizacao":0,"Ativo":false})"},
      {"R7Server", [](const TCfgEmpresa& e) { return Publicado(e.R7Server()); },
       R"({"URL":"","UserName":"","Password":"","Company":0,"Ativo":false})"},
  };
  for (const CasoPadrao& caso : casos)
    EXPECT_EQ(caso.publicado(empresa), caso.esperado) << caso.registro;
}

TEST(TCfgEmpresa, PublicRecordsAndTheSATStartAtTheirDefaults) {
  const TCfgEmpresa empresa;
  EXPECT_EQ(empresa.GIMPLUS().TimeOut, 0);
  EXPECT_FALSE(empresa.GIMPLUS().Ativo());
  EXPECT_TRUE(empresa.GIMPLUS().AuthToken_DataHoraValidade.IsZero());
  EXPECT_EQ(empresa.FRAGA().Expires_In, 0);
  EXPECT_FALSE(empresa.FRAGA().Ativo());

  const TCfgSAT sat;
  EXPECT_EQ(
      Publicado(sat),
      R"({"NumeroSerie":0,"Ativo":false,"CodigoAtivacao":"","LocalDLL":"","AcessoDLL":"adNenhum",)"
      R"("VersaoLayout":0,"UsaUTF8":false,"PaginaCodigoUTF8":0,"AssinaturaAC":"",)"
      R"("TipoSAT":"tsAparelhoSAT"})");
}

TEST(TCfgEmpresa, PublishesAnEnumerationAsTheIdentifierOfItsValue) {
  TCfgEmail email;
  email.Criptografia = TEnumEmailCriptografia::ecTLS;
  email.EnviaEmail = TEnumEnvioEmail::eeEnviaAutomatico;
  const TJSONObject publicado = TJSONUtil::ToJSONObject(email);
  EXPECT_EQ(publicado["Criptografia"], "ecTLS");
  EXPECT_EQ(publicado["EnviaEmail"], "eeEnviaAutomatico");

  TCfgSAT sat;
  sat.VersaoLayout = Currency::FromScaled(700);
  sat.TipoSAT = TEnumTipoSAT::tsEmuladorOffline;
  EXPECT_EQ(
      Publicado(sat),
      R"({"NumeroSerie":0,"Ativo":false,"CodigoAtivacao":"","LocalDLL":"","AcessoDLL":"adNenhum",)"
      R"("VersaoLayout":0.07,"UsaUTF8":false,"PaginaCodigoUTF8":0,"AssinaturaAC":"",)"
      R"("TipoSAT":"tsEmuladorOffline"})");
}

TEST(TCfgEmpresa, PublishesItsPlainValuesInTheirDeclaredOrder) {
  const std::vector<std::string> esperados = {"Ativo",
                                              "CNPJ",
                                              "Nome",
                                              "DANFEImpressora",
                                              "PathSalvar",
                                              "IdToken",
                                              "Token",
                                              "PathNumNot",
                                              "NFeOffLineCheckout",
                                              "CodigoFilial",
                                              "EmissaoNFSeAtivo",
                                              "ImpressoraSeparacao",
                                              "ModeloSeparacao",
                                              "ImpressoraDeclaracaoTransporte",
                                              "ModeloDeclaracaoTransporte"};
  EXPECT_EQ(Nomes<TCfgEmpresa>(), esperados);
}

// Replacing a sub-record: the new one is held, the old one is freed (the
// sanitizer build catches a leak or a double free), and nothing in place of a
// record gives a fresh record with its defaults, except for Email.
struct CasoSubstituicao {
  const char* registro;
  std::function<void(TCfgEmpresa&)> alteraESubstituiPorNada;
  std::function<bool(const TCfgEmpresa&)> voltouAoPadrao;
};

TEST(TCfgEmpresa, ASubRecordReplacedByNothingComesBackWithItsDefaults) {
  const CasoSubstituicao casos[] = {
      {"Boleto",
       [](TCfgEmpresa& e) {
         e.Boleto().LogoColorido = false;
         e.SetObjBoleto(nullptr);
       },
       [](const TCfgEmpresa& e) { return e.Boleto().LogoColorido; }},
      {"PosControle",
       [](TCfgEmpresa& e) {
         e.PosControle().TimeOut = 5;
         e.SetObjPosControle(nullptr);
       },
       [](const TCfgEmpresa& e) { return e.PosControle().TimeOut == 30; }},
      {"WebService",
       [](TCfgEmpresa& e) {
         e.WebService().TimeOutNFCe = 9;
         e.SetObjWebService(nullptr);
       },
       [](const TCfgEmpresa& e) { return e.WebService().TimeOutNFCe == 3; }},
      {"Certificado",
       [](TCfgEmpresa& e) {
         e.Certificado().NumSerie("123");
         e.SetObjCertificado(nullptr);
       },
       [](const TCfgEmpresa& e) { return e.Certificado().NumSerie() == "0000000000"; }},
      {"Mercos",
       [](TCfgEmpresa& e) {
         e.Mercos().URLBase = "https://mercos";
         e.SetObjMercos(nullptr);
       },
       [](const TCfgEmpresa& e) { return e.Mercos().URLBase.empty(); }},
      {"FRAGA",
       [](TCfgEmpresa& e) {
         e.FRAGA().Scope = "tudo";
         e.SetObjFRAGA(nullptr);
       },
       [](const TCfgEmpresa& e) { return e.FRAGA().Scope.empty(); }},
  };
  for (const CasoSubstituicao& caso : casos) {
    TCfgEmpresa empresa;
    caso.alteraESubstituiPorNada(empresa);
    EXPECT_TRUE(caso.voltouAoPadrao(empresa)) << caso.registro;
  }
}

TEST(TCfgEmpresa, HoldsAReplacingSubRecordAndFreesTheOldOne) {
  TCfgEmpresa empresa;
  auto boleto = std::make_unique<TCfgBoleto>();
  boleto->Impressora = "Laser";
  TCfgBoleto* novo = boleto.get();
  empresa.SetObjBoleto(std::move(boleto));
  EXPECT_EQ(&empresa.Boleto(), novo);
  EXPECT_EQ(empresa.Boleto().Impressora, "Laser");

  auto email = std::make_unique<TCfgEmail>();
  TCfgEmail* novoEmail = email.get();
  empresa.SetObjEmail(std::move(email));
  EXPECT_EQ(empresa.Email(), novoEmail);
  // Each of the 24 setters runs once more, so that every held record is freed
  // on replacement and the newest ones with the root.
  empresa.SetObjCertificado(std::make_unique<TCfgCertificado>());
  empresa.SetObjDadosNFSe(std::make_unique<TCfgDadosNFSe>());
  empresa.SetObjWebService(std::make_unique<TCfgWebService>());
  empresa.SetObjWebServiceNFSe(std::make_unique<TCfgWebServiceNFSe>());
  empresa.SetObjWebServiceCTe(std::make_unique<TCfgWebServiceCTe>());
  empresa.SetObjWebServiceMDFe(std::make_unique<TCfgWebServiceMDFe>());
  empresa.SetObjWebServiceSAT(std::make_unique<TCfgWebServiceSAT>());
  empresa.SetObjEmail(std::make_unique<TCfgEmail>());
  empresa.SetObjImpressaoNFe(std::make_unique<TCfgImpressaoNFe>());
  empresa.SetObjImpressaoNFSe(std::make_unique<TCfgImpressaoNFSe>());
  empresa.SetObjImpressaoCTe(std::make_unique<TCfgImpressaoCTe>());
  empresa.SetObjImpressaoMDFe(std::make_unique<TCfgImpressaoMDFe>());
  empresa.SetObjBoleto(std::make_unique<TCfgBoleto>());
  empresa.SetObjPosControle(std::make_unique<TCfgPosControle>());
  empresa.SetObjManifestacao(std::make_unique<TCfgManifestacao>());
  empresa.SetObjSkyhub(std::make_unique<TCfgSkyhub>());
  empresa.SetObjMercos(std::make_unique<TCfgIntegracaoMercos>());
  empresa.SetObjV49(std::make_unique<TCfgIntegracaoV49>());
  empresa.SetObjConsistem(std::make_unique<TCfgIntegracaoConsistem>());
  empresa.SetObjMagazord(std::make_unique<TCfgIntegracaoMagazord>());
  empresa.SetObjGIMPLUS(std::make_unique<TCfgIntegracaoGIMPLUS>());
  empresa.SetObjFRAGA(std::make_unique<TCfgIntegracaoFRAGA>());
  empresa.SetObjWebStore(std::make_unique<TCfgIntegracaoWebStore>());
  empresa.SetObjR7Server(std::make_unique<TCfgIntegracaoR7Server>());
  EXPECT_TRUE(empresa.Boleto().Impressora.empty());
}

TEST(TCfgEmpresa, EmailReplacedByNothingStaysMissing) {
  TCfgEmpresa empresa;
  empresa.SetObjEmail(nullptr);
  EXPECT_EQ(empresa.Email(), nullptr);
  EXPECT_EQ(std::as_const(empresa).Email(), nullptr);
}

TEST(TCfgEmpresa, IssuesNFSeOnlyWithMunicipalRegistrationAndCityCode) {
  struct Caso {
    const char* inscricao;
    const char* municipio;
    bool ativo;
  } const casos[] = {
      {"12345", "3550308", true},  {"", "3550308", false},    {"12345", "", false},
      {"12345", " \t\r\n", false}, {" \t", "3550308", false}, {" 1 ", " 2 ", true},
  };
  for (const Caso& caso : casos) {
    TCfgEmpresa empresa;
    empresa.DadosNFSe().InscricaoMunicipal = caso.inscricao;
    empresa.WebServiceNFSe().CodigoMunicipioIbge = caso.municipio;
    EXPECT_EQ(empresa.EmissaoNFSeAtivo(), caso.ativo)
        << "[" << caso.inscricao << "] [" << caso.municipio << "]";
  }
  TCfgEmpresa empresa;  // a replaced record reads as a fresh one
  empresa.DadosNFSe().InscricaoMunicipal = "12345";
  empresa.WebServiceNFSe().CodigoMunicipioIbge = "3550308";
  empresa.SetObjDadosNFSe(nullptr);
  EXPECT_FALSE(empresa.EmissaoNFSeAtivo());
}

TEST(TCfgCertificado, ReadsABlankSerialNumberAsZerosAndKeepsAnyOtherAsStored) {
  struct Caso {
    std::string guardado;
    std::string lido;
  } const casos[] = {
      {"", "0000000000"},
      {" \t\r\n ", "0000000000"},
      {" 3A9F ", " 3A9F "},
      {"3A9F", "3A9F"},
  };
  for (const Caso& caso : casos) {
    TCfgCertificado certificado;
    certificado.NumSerie(caso.guardado);
    EXPECT_EQ(certificado.NumSerie(), caso.lido) << "[" << caso.guardado << "]";
  }
}

TEST(TCfgCertificado, WritesItsExpiryAsABrazilianShortDate) {
  TCfgCertificado certificado;
  EXPECT_EQ(certificado.DataVencimentoStr(), "00/00/0000");
  certificado.DataVencimento = EncodeDateTime(2027, 3, 5, 23, 59);
  EXPECT_EQ(certificado.DataVencimentoStr(), "05/03/2027");
}

// One contingency window, as the three documents keep it.
struct JanelaSVC {
  const char* documento;
  bool TCfgWebService::*utilizar;
  Integer TCfgWebService::*horas;
  TDateTime TCfgWebService::*inicio;
  bool (TCfgWebService::*ativar)() const;
  Integer (TCfgWebService::*restantes)() const;
};

constexpr JanelaSVC kJanelas[] = {
    {"NF-e", &TCfgWebService::UtilizarSVCNFe, &TCfgWebService::UtilizarSVCNFeHoras,
     &TCfgWebService::DataInicioSVCNFe, &TCfgWebService::AtivarSVCNFe,
     &TCfgWebService::HorasRestantesSVCNFe},
    {"CT-e", &TCfgWebService::UtilizarSVCCTe, &TCfgWebService::UtilizarSVCCTeHoras,
     &TCfgWebService::DataInicioSVCCTe, &TCfgWebService::AtivarSVCCTe,
     &TCfgWebService::HorasRestantesSVCCTe},
    {"MDF-e", &TCfgWebService::UtilizarSVCMDFe, &TCfgWebService::UtilizarSVCMDFeHoras,
     &TCfgWebService::DataInicioSVCMDFe, &TCfgWebService::AtivarSVCMDFe,
     &TCfgWebService::HorasRestantesSVCMDFe},
};

TEST(TCfgWebService, CountsTheHoursLeftOfEachContingencyWindow) {
  const TDateTime agora = EncodeDateTime(2026, 12, 11, 14, 0);
  testing::FakeClock relogio(agora);
  struct Caso {
    bool utilizar;
    Integer horas;
    Integer minutosDesdeOInicio;  // negative: the window starts later
    Integer restantes;
    bool ativa;
  } const casos[] = {
      {true, 2, 90, 1, true},    // 30 minutes left count as one hour
      {true, 2, 120, 0, false},  // ends right now
      {true, 2, 150, 0, false},  // ended
      {false, 2, 90, 1, false},  // counted even when not requested
      {true, 2, 0, 3, true},     // exactly 2 hours left
      {true, 1, -60, 3, true},   // starts in an hour: counted to its end
      {true, 0, 0, 0, false},    // no hours
      {true, -3, 0, 0, false},   // negative hours end before they start
      {true, 48, 60 * 24, 25, true},
  };
  for (const JanelaSVC& janela : kJanelas) {
    for (const Caso& caso : casos) {
      TCfgWebService ws;
      ws.*janela.utilizar = caso.utilizar;
      ws.*janela.horas = caso.horas;
      ws.*janela.inicio = TDateTime(agora.Value - caso.minutosDesdeOInicio / 1440.0);
      EXPECT_EQ((ws.*janela.restantes)(), caso.restantes)
          << janela.documento << " " << caso.horas << "h, " << caso.minutosDesdeOInicio;
      EXPECT_EQ((ws.*janela.ativar)(), caso.ativa)
          << janela.documento << " " << caso.horas << "h, " << caso.minutosDesdeOInicio;
    }
  }
}

TEST(TCfgWebService, AWindowIsReadAgainstTheClockOnEveryRead) {
  testing::FakeClock relogio(EncodeDateTime(2026, 12, 11, 14, 0));
  TCfgWebService ws;
  ws.UtilizarSVCCTe = true;
  ws.UtilizarSVCCTeHoras = 1;
  ws.DataInicioSVCCTe = EncodeDateTime(2026, 12, 11, 14, 0);
  EXPECT_EQ(ws.HorasRestantesSVCCTe(), 2);
  relogio.Advance(std::chrono::minutes(59));
  EXPECT_TRUE(ws.AtivarSVCCTe());
  relogio.Advance(std::chrono::minutes(1));
  EXPECT_FALSE(ws.AtivarSVCCTe());
  // The other documents' windows are their own.
  EXPECT_EQ(ws.HorasRestantesSVCNFe(), 0);
  EXPECT_EQ(ws.HorasRestantesSVCMDFe(), 0);
}

TEST(TCfgEmail, PausesAfterAnAuthenticationFailureFor240Minutes) {
  const TDateTime falha = EncodeDateTime(2026, 12, 11, 8, 30);
  testing::FakeClock relogio(falha);
  TCfgEmail email;
  EXPECT_FALSE(email.FalhaNaAutenticacao());  // no failure stored
  email.DataDaFalhaNaAutenticacao = falha;
  EXPECT_TRUE(email.FalhaNaAutenticacao());
  relogio.Advance(std::chrono::minutes(239));
  EXPECT_TRUE(email.FalhaNaAutenticacao());
  relogio.Advance(std::chrono::minutes(1));
  EXPECT_FALSE(email.FalhaNaAutenticacao());
  EXPECT_EQ(email.DataDaFalhaNaAutenticacao, falha);  // cleared without a reset
}

// Start dates that are no date of the calendar (years 1 to 9999): far off,
// infinite or not a number. Each stands for no window at all.
constexpr double kDatasForaDoCalendario[] = {
    1e11,   // fits a day count, but the year is past 9999
    1e14,   // its milliseconds overflow 64 bits
    -1e12,  // long before year 1
    1e300,
    -1e300,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

TEST(TCfgWebService, AStartDateOutsideTheCalendarOpensNoWindow) {
  testing::FakeClock relogio(EncodeDateTime(2026, 12, 11, 14, 0));
  for (const JanelaSVC& janela : kJanelas) {
    for (const double data : kDatasForaDoCalendario) {
      TCfgWebService ws;
      ws.*janela.utilizar = true;
      ws.*janela.horas = 2;
      ws.*janela.inicio = TDateTime(data);
      EXPECT_EQ((ws.*janela.restantes)(), 0) << janela.documento << " " << data;
      EXPECT_FALSE((ws.*janela.ativar)()) << janela.documento << " " << data;
    }
    // The calendar's last day still counts: a window that starts then.
    TCfgWebService ws;
    ws.*janela.horas = 2;
    ws.*janela.inicio = EncodeDateTime(9999, 12, 31, 21, 0);
    EXPECT_GT((ws.*janela.restantes)(), 0) << janela.documento;
  }
}

TEST(TCfgEmail, AFailureDateOutsideTheCalendarPausesNothing) {
  testing::FakeClock relogio(EncodeDateTime(2026, 12, 11, 8, 30));
  TCfgEmail email;
  for (const double data : kDatasForaDoCalendario) {
    email.DataDaFalhaNaAutenticacao = TDateTime(data);
    EXPECT_FALSE(email.FalhaNaAutenticacao()) << data;
  }
}

// Before 30/12/1899 the day count is negative and the time of day is the
// fraction's absolute value: -1.25 is 29/12/1899 06:00.
TEST(TCfgEmail, AFailureBefore1899PausesFor240MinutesToo) {
  struct Caso {
    const char* quando;
    double falha;
  } const casos[] = {
      {"29/12/1899 06:00", -1.25},
      {"29/12/1899 22:00, the pause crossing into day 0", -1.0 - 22.0 / 24.0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.quando);
    testing::FakeClock relogio(TDateTime(caso.falha));
    TCfgEmail email;
    email.DataDaFalhaNaAutenticacao = TDateTime(caso.falha);
    relogio.Advance(std::chrono::minutes(239));
    EXPECT_TRUE(email.FalhaNaAutenticacao());
    relogio.Advance(std::chrono::minutes(1));
    EXPECT_FALSE(email.FalhaNaAutenticacao());
  }
}

TEST(TCfgDevice, TimeOutOfZeroOrLessBecomes30) {
  TCfgDevice dispositivo("BALANCA");
  EXPECT_EQ(dispositivo.TimeOut(), 0);  // until first written
  EXPECT_EQ(dispositivo.Chave(), "BALANCA");
  const std::pair<Integer, Integer> casos[] = {{-5, 30}, {0, 30}, {1, 1}, {30, 30}, {5000, 5000}};
  for (const auto& [escrito, lido] : casos) {
    dispositivo.TimeOut(escrito);
    EXPECT_EQ(dispositivo.TimeOut(), lido) << escrito;
  }
}

}  // namespace
}  // namespace marvex
