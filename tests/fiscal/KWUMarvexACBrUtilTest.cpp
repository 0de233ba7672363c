// TMarvexACBrHelper, common frame: the fixed settings, the working folders in
// a program folder of its own, the printed forms' settings file and the log
// hook in a working folder of their own, the shared configuration routines
// with their refusals, the HTTP component against a local server, and the
// state-registration check.

#include "fiscal/KWUMarvexACBrUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "fiscal/FabricaFixture.h"
#include "fiscalpack/AmostrasFiscais.h"
#include "platform/Abandon.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/LoopbackListener.h"
#include "support/Raises.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex {

struct FrameTeste;

// The frame's private members, as the component families reach them.
template <>
struct TAcessoPrivado<FrameTeste> {
  using H = TMarvexACBrHelper;
  static TSSLLib GetSSLLib() { return H::GetSSLLib(); }
  static TSSLCryptLib GetSSLCryptLib() { return H::GetSSLCryptLib(); }
  static TSSLHttpLib GetSSLHttpLib() { return H::GetSSLHttpLib(); }
  static TSSLXmlSignLib GetSSLXmlSignLib() { return H::GetSSLXmlSignLib(); }
  static TSSLType GetSSLType() { return H::GetSSLType(); }
  static TTimeZoneModoDeteccao GetTimeZoneModoDeteccao() { return H::GetTimeZoneModoDeteccao(); }
  static std::string GetNomeEmpresaResponsavel() { return H::GetNomeEmpresaResponsavel(); }
  static void CriarDiretorios() { H::CriarDiretorios(); }
  static std::string GetDirArquivos() { return H::GetDirArquivos(); }
  static void ConfiguracaoSSLGeral(TGeralConf* g) { H::ConfiguracaoSSLGeral(g); }
  static void ConfiguracaoCertificado(TGeralConf* g, TCertificadosConf* c, const std::string& p,
                                      const std::string& s, const std::string& n) {
    H::ConfiguracaoCertificado(g, c, p, s, n);
  }
  static void ConfiguracaoCSC(TGeralConfNFe* g, const std::string& c, const std::string& i) {
    H::ConfiguracaoCSC(g, c, i);
  }
  static void ConfiguracaoRespTec(TRespTecConf* r, Integer i, const std::string& c) {
    H::ConfiguracaoRespTec(r, i, c);
  }
  static void ConfiguracaoWebServices(TWebServicesConf* w, const TCfgEmpresa* e,
                                      TEnumModeloDocumento m) {
    H::ConfiguracaoWebServices(w, e, m);
  }
};

namespace {

namespace fs = std::filesystem;
using Frame = TAcessoPrivado<FrameTeste>;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::Truly;
using testing::FakeClock;
using testing::FakeModule;
using testing::Raises;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// A program folder (the running module is <exe>/Kelvor.exe), a working folder
// apart from it as the current folder, and a fixed day.
class FrameTest : public testing::FabricaComPastaTest {
 protected:
  fs::path Log() const { return exe.path() / "Logs" / "2026" / "12" / "11" / "Kelvor.log"; }
  void Trace(bool pLigado) {
    WriteFile(cwd.path() / "Middleware.ini",
              std::string("[GuardaLocal]\ngerar_trace=") + (pLigado ? "1" : "0") + "\n");
  }
};

// --- Fixed settings and credit texts ----------------------------------------

TEST(TMarvexACBrHelperFixos, FixedSettings) {
  EXPECT_EQ(Frame::GetSSLLib(), TSSLLib::libWinCrypt);
  EXPECT_EQ(Frame::GetSSLCryptLib(), TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(Frame::GetSSLHttpLib(), TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(Frame::GetSSLXmlSignLib(), TSSLXmlSignLib::xsMsXml);
  EXPECT_EQ(Frame::GetSSLType(), TSSLType::LT_all);
  EXPECT_EQ(Frame::GetTimeZoneModoDeteccao(), TTimeZoneModoDeteccao::tzPCN);
  EXPECT_EQ(Frame::GetNomeEmpresaResponsavel(), "marvex");
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(TMarvexACBrHelper::GetEmpresaResponsavel(),
              TEnumEmpresaResponsavel::TEnumER_MarvexSistemas);
}

// The credit texts as the printed forms show them; the sibling line is
// "Desenvolvido por: ", the sibling company's name, " - " and its address.
TEST(TMarvexACBrHelperFixos, CreditTexts) {
  constexpr TTextosCredito c = TMarvexACBrHelper::Creditos;
  EXPECT_EQ(c.NomeProduto, "Kelvor");
  EXPECT_EQ(c.SiteFabricante, "www.marvex.com.br");
  EXPECT_EQ(c.NomeEmpresaIrma, "VRK2");
  EXPECT_EQ(c.SiteEmpresaIrma, "www.vrk2.com.br");
  EXPECT_EQ(c.LinhaCreditoIrma, "Desenvolvido por: VRK2 - www.vrk2.com.br");
}

// --- Working folders --------------------------------------------------------

TEST_F(FrameTest, CriarDiretoriosMakesTheTwelveFoldersAndMayRunAgain) {
  const char* pastas[] = {"Arquivos",
                          "Boleto",
                          "Boleto/Remessa",
                          "Boleto/Retorno",
                          "Arquivos/Boleto/PDF/2026/12/11",
                          "Logs",
                          "images",
                          "images/LogoBoleto",
                          "images/LogoBoleto/Colorido",
                          "images/LogoBoleto/PretoBranco",
                          "Report",
                          "Report/DAV"};
  {
    // Made for everyone, as the process's umask allows.
    const testing::ScopedUmask mascara(022);
    Frame::CriarDiretorios();
  }
  for (const char* pasta : pastas) {
    EXPECT_TRUE(fs::is_directory(exe.path() / pasta)) << pasta;
    EXPECT_EQ(fs::status(exe.path() / pasta).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                  fs::perms::others_read | fs::perms::others_exec)
        << pasta;
  }

  WriteFile(exe.path() / "Report" / "Boleto.fr3", "modelo");
  EXPECT_NO_THROW(Frame::CriarDiretorios());
  EXPECT_EQ(ReadFile(exe.path() / "Report" / "Boleto.fr3"), "modelo");
}

TEST_F(FrameTest, DocumentAndBoletoPdfFolders) {
  EXPECT_EQ(Frame::GetDirArquivos(), exe.str() + "/Arquivos/");
  EXPECT_FALSE(fs::exists(exe.path() / "Arquivos"));  // only named

  EXPECT_EQ(TMarvexACBrHelper::GetDirBoletoPDF(), exe.str() + "/Arquivos/Boleto/PDF/2026/12/11/");
  EXPECT_TRUE(fs::is_directory(exe.path() / "Arquivos/Boleto/PDF/2026/12/11"));
  clock.SetNow(EncodeDateTime(2027, 1, 2, 0, 0, 1));
  EXPECT_EQ(TMarvexACBrHelper::GetDirBoletoPDF(), exe.str() + "/Arquivos/Boleto/PDF/2027/01/02/");
}

TEST_F(FrameTest, AFolderThatCannotBeMadeIsSimplyMissing) {
  WriteFile(exe.path() / "Arquivos", "a file where the folder should be");
  EXPECT_NO_THROW(Frame::CriarDiretorios());
  EXPECT_FALSE(fs::is_directory(exe.path() / "Arquivos"));
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report/DAV"));
}

// --- Settings file of the printed forms -------------------------------------

TEST_F(FrameTest, ImprimeEmUmaLinhaComesFromTheFileNamedWithTheExtensionInTheWorkingFolder) {
  struct Caso {
    const char* descricao;
    fs::path arquivo;  // empty: no file
    const char* conteudo;
    bool esperado;
  } casos[] = {
      {"no file", {}, "", true},
      {"off", cwd.path() / "Kelvor.exe.ini", "[Impressao]\nImprimeEmUmaLinha=0\n", false},
      {"on", cwd.path() / "Kelvor.exe.ini", "[impressao]\nimprimeemumalinha=1\n", true},
      {"no key", cwd.path() / "Kelvor.exe.ini", "[Impressao]\nOutra=0\n", true},
      {"without the extension", cwd.path() / "Kelvor.ini", "[Impressao]\nImprimeEmUmaLinha=0\n",
       true},
      {"in the exe folder", exe.path() / "Kelvor.exe.ini", "[Impressao]\nImprimeEmUmaLinha=0\n",
       true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    if (!caso.arquivo.empty()) WriteFile(caso.arquivo, caso.conteudo);
    EXPECT_EQ(TMarvexACBrHelper::GetImprimeEmUmaLinha(), caso.esperado);
    if (!caso.arquivo.empty()) fs::remove(caso.arquivo);
  }
}

// A value that is no 32-bit integer gives the default, on, and the log says
// so once however often the forms read it; the last value that passes and
// the first that does not, on both sides, and a word.
TEST_F(FrameTest, AnImprimeEmUmaLinhaThatIsNoIntegerIsOnAndSaidOnce) {
  const fs::path arquivo = cwd.path() / "Kelvor.exe.ini";
  const struct {
    const char* valor;
    bool esperado;
    const char* motivo;  // nullptr: used as written, nothing said
  } casos[] = {
      {"-2147483648", true, nullptr},
      {"-2147483649", true, "fora da faixa de um número inteiro de 32 bits"},
      {"0x0", false, nullptr},
      {"2147483648", true, "fora da faixa de um número inteiro de 32 bits"},
      {"nao", true, "não é um número inteiro"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor);
    WriteFile(arquivo, std::string("[Impressao]\nImprimeEmUmaLinha=") + caso.valor + "\n");
    const std::string antes = ReadFile(Log());
    EXPECT_EQ(TMarvexACBrHelper::GetImprimeEmUmaLinha(), caso.esperado);
    EXPECT_EQ(TMarvexACBrHelper::GetImprimeEmUmaLinha(), caso.esperado);
    const std::string dito = ReadFile(Log()).substr(antes.size());
    if (caso.motivo == nullptr) {
      EXPECT_EQ(dito, "");
    } else {
      EXPECT_EQ(dito, "\r\n11/12/2026 14:05:09\r\nValor não usado como escrito em \"" +
                          arquivo.string() + "\": [Impressao] ImprimeEmUmaLinha=\"" + caso.valor +
                          "\" (" + caso.motivo + "); usado: 1 (ligado), o padrão.\r\n");
    }
  }
}

// --- Log hook ---------------------------------------------------------------

TEST_F(FrameTest, GravarLogWritesNothingWithTheTraceOff) {
  bool tratado = false;
  TMarvexACBrHelper::ACBrGravarLog("linha", tratado);  // no trace file: off
  Trace(false);
  TMarvexACBrHelper::ACBrGravarLog("linha", tratado);
  EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(FrameTest, GravarLogWithTheTraceOnSaysWhetherTheLineWasHandled) {
  Trace(true);
  bool naoTratado = false;
  TMarvexACBrHelper::ACBrGravarLog("Falha no envio", naoTratado);
  bool tratado = true;
  TMarvexACBrHelper::ACBrGravarLog("Outra", tratado);
  EXPECT_FALSE(naoTratado);
  EXPECT_TRUE(tratado);
  EXPECT_EQ(ReadFile(Log()),
            "\r\n11/12/2026 14:05:09\r\nErro \"Não Tratado\" do ACBr:\r\nFalha no envio\r\n"
            "\r\n11/12/2026 14:05:09\r\nErro \"Tratado\" do ACBr:\r\nOutra\r\n");
}

TEST_F(FrameTest, GravarLogFitsThePacksLogEvent) {
  Trace(true);
  TACBrGravarLog evento = &TMarvexACBrHelper::ACBrGravarLog;
  bool tratado = false;
  evento("pelo evento", tratado);
  EXPECT_NE(ReadFile(Log()).find("pelo evento"), std::string::npos);
}

// --- Refusals of missing objects --------------------------------------------

TEST(TMarvexACBrHelperRecusas, EachMissingObjectIsNamedAndTheFirstMissingWins) {
  TCfgEmpresa empresa;
  TCfgProxy proxy;
  TGeralConf geral;
  TCertificadosConf certificados;
  TWebServicesConf webServices;
  struct Caso {
    const char* mensagem;
    std::function<void()> chamada;
  } casos[] = {
      {"Configurações Gerais não informado!", [] { Frame::ConfiguracaoSSLGeral(nullptr); }},
      {"Configurações Gerais não informado!",
       [] { Frame::ConfiguracaoCertificado(nullptr, nullptr, "", "", ""); }},
      {"Configurações do Certificado não informado!",
       [&] { Frame::ConfiguracaoCertificado(&geral, nullptr, "", "", ""); }},
      {"Configurações Gerais da NFe não informado!",
       [] { Frame::ConfiguracaoCSC(nullptr, "", ""); }},
      {"Objeto de Configurações do Responsável Técnico não informado!",
       [] { Frame::ConfiguracaoRespTec(nullptr, 0, ""); }},
      {"WebServices não informado!",
       [] { Frame::ConfiguracaoWebServices(nullptr, nullptr, TEnumModeloDocumento::mdNFe); }},
      {"Configurações da empresa não definidas!",
       [&] { Frame::ConfiguracaoWebServices(&webServices, nullptr, TEnumModeloDocumento::mdNFe); }},
      {"DFeSSL não informado!", [&] { TMarvexACBrHelper::ConfiguracaoDFeSSL(nullptr, &empresa); }},
      {"Objeto pCfgEmpresa não instanciado.",
       [] { TMarvexACBrHelper::MarvexACBrHTTPNew(nullptr, nullptr); }},
      {"Objeto pCfgProxy não instanciado.",
       [&] { TMarvexACBrHelper::MarvexACBrHTTPNew(&empresa, nullptr); }},
  };
  for (const Caso& caso : casos) EXPECT_THAT(caso.chamada, Raises<Exception>(caso.mensagem));
  // Nothing was touched on the way.
  EXPECT_EQ(certificados.ArquivoPFX, "");
  EXPECT_EQ(geral.SSLLib, TSSLLib::libNone);
}

// --- Shared configuration routines ------------------------------------------

TEST(TMarvexACBrHelperConfiguracao, CertificateGetsTheLibrariesPathAndPasswordThrough8Bits) {
  TGeralConfNFe geral;
  TCertificadosConf certificados;
  Frame::ConfiguracaoCertificado(&geral, &certificados, "/certs/ação ř.pfx", "señha€", "123");
  EXPECT_EQ(geral.SSLLib, TSSLLib::libWinCrypt);
  EXPECT_EQ(geral.SSLCryptLib, TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(geral.SSLHttpLib, TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(geral.SSLXmlSignLib, TSSLXmlSignLib::xsMsXml);
  EXPECT_EQ(certificados.ArquivoPFX, "/certs/ação r.pfx");  // ř is not in the code page
  EXPECT_EQ(certificados.Senha, "se\xF1ha\x80");            // Windows-1252 bytes
  EXPECT_EQ(certificados.NumeroSerie, "");                  // accepted, not applied
}

TEST(TMarvexACBrHelperConfiguracao, CscAndTechnicalResponsible) {
  TGeralConfNFe geral;
  Frame::ConfiguracaoCSC(&geral, "CSC-1", "000001");
  EXPECT_EQ(geral.CSC, "CSC-1");
  EXPECT_EQ(geral.IdCSC, "000001");
  TRespTecConf respTec;
  Frame::ConfiguracaoRespTec(&respTec, 7, "CSRT-7");
  EXPECT_EQ(respTec.IdCSRT, 7);
  EXPECT_EQ(respTec.CSRT, "CSRT-7");
}

TEST(TMarvexACBrHelperConfiguracao, WebServicesTakeTheModelsTimeOutInMilliseconds) {
  struct Caso {
    TEnumModeloDocumento modelo;
    Integer nfe, nfce, geral;
    Integer esperado;
  } casos[] = {
      {TEnumModeloDocumento::mdNFe, 0, 3, 120, 0},  // used as it stands
      {TEnumModeloDocumento::mdNFe, 30, 3, 120, 30000},
      {TEnumModeloDocumento::mdNFCe, 30, 3, 120, 3000},
      {TEnumModeloDocumento::mdNFCe, 30, -1, 120, -1000},
      {TEnumModeloDocumento::mdCTe, 30, 3, 0, 60000},
      {TEnumModeloDocumento::mdMDFe, 30, 3, -5, 60000},
      {TEnumModeloDocumento::mdVazio, 30, 3, 45, 45000},
      {TEnumModeloDocumento::mdNFSe, 30, 3, 1, 1000},
      // A count of milliseconds beyond an Integer is held at its end.
      {TEnumModeloDocumento::mdNFe, 2'147'483, 3, 120, 2'147'483'000},
      {TEnumModeloDocumento::mdNFe, 2'147'484, 3, 120, 2'147'483'647},
      {TEnumModeloDocumento::mdNFe, 3'000'000, 3, 120, 2'147'483'647},
      {TEnumModeloDocumento::mdNFCe, 30, 2'147'483'647, 120, 2'147'483'647},
      {TEnumModeloDocumento::mdNFCe, 30, -3'000'000, 120, -2'147'483'647 - 1},
      {TEnumModeloDocumento::mdCTe, 30, 3, 3'000'000, 2'147'483'647},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.modelo));
    TCfgEmpresa empresa;
    empresa.WebService().TimeOutNFe = caso.nfe;
    empresa.WebService().TimeOutNFCe = caso.nfce;
    empresa.WebService().TimeOutWebService = caso.geral;
    TWebServicesConf ws;
    Frame::ConfiguracaoWebServices(&ws, &empresa, caso.modelo);
    EXPECT_EQ(ws.TimeOut, caso.esperado);
  }
}

TEST(TMarvexACBrHelperConfiguracao, WebServicesTakeStateEnvironmentAndTheFixedChoices) {
  TCfgEmpresa empresa;
  empresa.WebService().UF = "SC";
  empresa.WebService().Ambiente = 1;
  TWebServicesConf ws;
  ws.Visualizar = true;
  ws.ProxyHost = "proxy";
  ws.ProxyPort = "3128";
  ws.ProxyUser = "u";
  ws.ProxyPass = "p";
  ws.SSLType = TSSLType::LT_TLSv1_2;
  Frame::ConfiguracaoWebServices(&ws, &empresa, TEnumModeloDocumento::mdNFe);
  EXPECT_EQ(ws.UF, "SC");
  EXPECT_EQ(ws.Ambiente, TpcnTipoAmbiente::taHomologacao);
  EXPECT_FALSE(ws.Visualizar);
  EXPECT_EQ(ws.TimeZoneConf.ModoDeteccao, TTimeZoneModoDeteccao::tzPCN);
  EXPECT_EQ(ws.ProxyHost + ws.ProxyPort + ws.ProxyUser + ws.ProxyPass, "");
  EXPECT_EQ(ws.SSLType, TSSLType::LT_all);

  empresa.WebService().Ambiente = 0;
  Frame::ConfiguracaoWebServices(&ws, &empresa, TEnumModeloDocumento::mdNFe);
  EXPECT_EQ(ws.Ambiente, TpcnTipoAmbiente::taProducao);

  empresa.WebService().Ambiente = 2;
  EXPECT_THAT([&] { Frame::ConfiguracaoWebServices(&ws, &empresa, TEnumModeloDocumento::mdNFe); },
              Raises<EEnumeradorInvalido>("Opção inválida para TEnumAmbienteSEFAZ."));
}

TEST(TMarvexACBrHelperConfiguracao, SslComponentWithAndWithoutCompany) {
  TCfgEmpresa empresa;
  empresa.Certificado().Caminho = "/certs/empresa.pfx";
  empresa.Certificado().Senha = "çenha";
  const std::unique_ptr<TDFeSSL> ssl = TMarvexACBrHelper::DFeSSLNew(&empresa);
  EXPECT_EQ(ssl->Owner(), nullptr);
  EXPECT_EQ(ssl->SSLType, TSSLType::LT_all);
  EXPECT_EQ(ssl->SSLCryptLib, TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(ssl->SSLHttpLib, TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(ssl->SSLXmlSignLib, TSSLXmlSignLib::xsMsXml);
  EXPECT_EQ(ssl->ArquivoPFX, "/certs/empresa.pfx");
  EXPECT_EQ(ssl->Senha,
            "\xE7"
            "enha");

  ssl->NameSpaceURI = "urn:x";
  ssl->ProxyHost = "proxy";
  ssl->ProxyPort = "8080";
  ssl->ProxyUser = "u";
  ssl->ProxyPass = "p";
  TMarvexACBrHelper::ConfiguracaoDFeSSL(ssl.get(), nullptr);  // clears instead of failing
  EXPECT_EQ(ssl->ArquivoPFX, "");
  EXPECT_EQ(ssl->Senha, "");
  EXPECT_EQ(ssl->NameSpaceURI + ssl->ProxyHost + ssl->ProxyPort + ssl->ProxyUser + ssl->ProxyPass,
            "");
}

// --- HTTP component ---------------------------------------------------------

// A web server on 127.0.0.1 at a port the system picks.
class ServidorLocal {
 public:
  ServidorLocal() {
    servidor_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("resposta", "text/plain");
    });
    servidor_.Post("/eco", [this](const httplib::Request& req, httplib::Response& res) {
      corpo_ = req.body;
      tipo_ = req.get_header_value("Content-Type");
      res.set_content("eco:" + req.body, "text/plain");
    });
    servidor_.Post("/falha", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("falhou", "text/plain");
    });
    servidor_.Get("/falha", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("falhou", "text/plain");
    });
    servidor_.Get("/longe", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://127.0.0.1:1/");
    });
    // Answers only once the server stops (at most 20 seconds).
    servidor_.Get("/lento", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock trava(trava_);
      ++lentos_;
      mudou_.notify_all();
      mudou_.wait_for(trava, std::chrono::seconds(20), [this] { return encerrando_; });
      res.set_content("tarde", "text/plain");
    });
    porta_ = servidor_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { servidor_.listen_after_bind(); });
    for (int i = 0; i < 1000 && !servidor_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~ServidorLocal() {
    {
      std::lock_guard trava(trava_);
      encerrando_ = true;
    }
    mudou_.notify_all();
    servidor_.stop();
    thread_.join();
  }
  std::string URL(const std::string& pCaminho) const {
    return "http://127.0.0.1:" + std::to_string(porta_) + pCaminho;
  }
  const std::string& Corpo() const { return corpo_; }
  const std::string& Tipo() const { return tipo_; }
  // Waits (in real time, up to 10 seconds) until a request for "/lento" came.
  bool AguardaLento() {
    std::unique_lock trava(trava_);
    return mudou_.wait_for(trava, std::chrono::seconds(10), [this] { return lentos_ > 0; });
  }

 private:
  httplib::Server servidor_;
  int porta_ = 0;
  std::thread thread_;
  std::mutex trava_;
  std::condition_variable mudou_;
  bool encerrando_ = false;
  int lentos_ = 0;
  std::string corpo_;
  std::string tipo_;
};

// A loopback address where nothing listens any more.
std::string EnderecoFechado() {
  testing::LoopbackListener ouvinte;
  ouvinte.Close();
  return "http://127.0.0.1:" + std::to_string(ouvinte.port()) + "/nada";
}

class HTTPTest : public FrameTest {
 protected:
  std::unique_ptr<TMarvexACBrHTTP> NovoHTTP() {
    TCfgEmpresa empresa;
    TCfgProxy proxy;
    proxy.Host("proxy.invalid");  // required, not applied
    proxy.Porta(3128);
    auto http = TMarvexACBrHelper::MarvexACBrHTTPNew(&empresa, &proxy);
    EXPECT_EQ(http->Owner(), nullptr);
    EXPECT_EQ(http->ProxyHost + http->ProxyPort + http->ProxyUser + http->ProxyPass, "");
    return http;
  }
  ServidorLocal servidor;
};

TEST_F(HTTPTest, GetAndPostReachTheServerAndNothingIsLogged) {
  auto http = NovoHTTP();
  http->HTTPGet(servidor.URL("/ok"));
  EXPECT_EQ(http->RespHTTP(), "resposta");
  EXPECT_EQ(http->HTTPResultCode(), 200);

  http->HTTPSend()->MimeType = "application/xml";
  http->HTTPPost(servidor.URL("/eco"), "<xml>ação</xml>");
  EXPECT_EQ(servidor.Corpo(), "<xml>ação</xml>");
  EXPECT_EQ(servidor.Tipo(), "application/xml");
  EXPECT_EQ(http->RespHTTP(), "eco:<xml>ação</xml>");
  EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(HTTPTest, FailedPostIsLoggedWithUrlAndRequestThenRaisedPlain) {
  Trace(false);  // the failure is logged whatever the trace switch says
  auto http = NovoHTTP();
  http->HTTPSend()->Document = "<pedido>ação</pedido>";
  const std::string url = servidor.URL("/falha");
  EXPECT_THAT([&] { http->HTTPPost(url); }, Raises<Exception>("Erro HTTP: 500"));
  EXPECT_EQ(http->RespHTTP(), "falhou");
  EXPECT_EQ(ReadFile(Log()),
            "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHTTP.HTTPPost:\r\nURL: " + url +
                "\r\nRequisição: <pedido>ação</pedido>\r\nErro: Erro HTTP: 500\r\n");
}

TEST_F(HTTPTest, FailedRequestsLogNoSecretOfTheUrlOrTheRequest) {
  auto http = NovoHTTP();
  const std::string porta = servidor.URL("").substr(std::string("http://127.0.0.1:").size());
  const std::string url =
      "http://usuario:S3nh4-na-url@127.0.0.1:" + porta + "/falha?token=abc123&uf=SP";
  http->HTTPSend()->Document = "usuario=fiscal&senha=S3nh4-do-form";
  EXPECT_THAT([&] { http->HTTPPost(url); }, Raises<Exception>("Erro HTTP: 500"));
  http->HTTPSend()->Document = R"({"usuario":"fiscal","client_secret":"S3gr3d0"})";
  // libcurl's own reason follows, in its words.
  EXPECT_THAT([&] { http->HTTPGet(EnderecoFechado()); },
              Raises<Exception>(StartsWith("Erro HTTP: Failed to connect to 127.0.0.1 port ")));
  const std::string log = ReadFile(Log());
  EXPECT_THAT(log, HasSubstr("\r\nURL: http://***@127.0.0.1:" + porta +
                             "/falha?token=***&uf=SP\r\nRequisição: usuario=fiscal&senha=***\r\n"));
  EXPECT_THAT(log, HasSubstr(R"(Requisição: {"usuario":"fiscal","client_secret":"***"})"));
  for (const char* segredo : {"S3nh4", "abc123", "S3gr3d0"})
    EXPECT_THAT(log, Not(HasSubstr(segredo))) << segredo;
}

// A URL of any length makes an entry of a bounded size: masked, then cut at
// 4 KiB as the log writes it, with the count of what was left out.
TEST_F(HTTPTest, AFailedRequestsURLIsCutAt4KiBWithTheCountLeftOut) {
  auto http = NovoHTTP();
  http->HTTPSend()->Document = "uf=SP";
  const std::string endereco = EnderecoFechado();
  const std::string inicio = endereco + "/?token=abc123&p=";
  const std::string url = inicio + std::string(8192, 'a');
  EXPECT_THAT([&] { http->HTTPPost(url); }, Raises<Exception>(StartsWith("Erro HTTP: ")));
  const std::string log = ReadFile(Log());
  const size_t comeco = log.find("\r\nURL: ") + 7;
  const size_t fim = log.find("\r\n", comeco);
  ASSERT_NE(fim, std::string::npos) << log;
  const std::string mostrado = log.substr(comeco, fim - comeco);
  EXPECT_THAT(mostrado, StartsWith(endereco + "/?token=***&p=aaa"));
  EXPECT_THAT(mostrado, HasSubstr("bytes omitidos)"));
  EXPECT_LT(mostrado.size(), 4096u + 64u) << mostrado.size();
  EXPECT_THAT(log, Not(HasSubstr("abc123")));
}

// A fiscal web service's request as it goes out, its secrets in each place a
// SOAP request carries them: the entry of the request that failed shows the
// document with every one hidden.
TEST_F(HTTPTest, AFailedRequestsEntryHidesTheSecretsWhereverTheDocumentHoldsThem) {
  auto http = NovoHTTP();
  const std::string inicio =
      "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Header>";
  const std::string documento =
      inicio +
      "<Cred usuario=\"fiscal\" senha=\"S3nh4-atributo\"/></soap:Header><soap:Body>"
      "<Senha><![CDATA[S3nh4-cdata]]></Senha><senha><valor>S3nh4-filho</valor></senha>"
      "<senha><!-- c -->S3nh4-comentario</senha><nfseDadosMsg>&lt;Login&gt;&lt;Usuario&gt;"
      "fiscal&lt;/Usuario&gt;&lt;Senha&gt;S3nh4-escapada&lt;/Senha&gt;&lt;/Login&gt;"
      "</nfseDadosMsg></soap:Body></soap:Envelope>";
  const std::string registrado =
      inicio +
      "<Cred usuario=\"fiscal\" senha=\"***\"/></soap:Header><soap:Body>"
      "<Senha>***</Senha><senha>***</senha><senha>***</senha><nfseDadosMsg>&lt;Login&gt;"
      "&lt;Usuario&gt;fiscal&lt;/Usuario&gt;&lt;Senha&gt;***&lt;/Senha&gt;&lt;/Login&gt;"
      "</nfseDadosMsg></soap:Body></soap:Envelope>";
  std::string mensagem;  // the reason varies; the log must hold what was raised
  const auto guarda = [&mensagem](const std::string& pTexto) {
    mensagem = pTexto;
    return true;
  };
  const std::string url = EnderecoFechado();
  EXPECT_THAT([&] { http->HTTPPost(url, documento); },
              Raises<Exception>(AllOf(StartsWith("Erro HTTP: "), Truly(guarda))));
  EXPECT_EQ(ReadFile(Log()), "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHTTP.HTTPPost:\r\nURL: " + url +
                                 "\r\nRequisição: " + registrado + "\r\nErro: " + mensagem +
                                 "\r\n");
  EXPECT_THAT(ReadFile(Log()), Not(HasSubstr("S3nh4")));
}

TEST_F(HTTPTest, FailedGetIsLoggedWithTheMessageAndRequest) {
  auto http = NovoHTTP();
  http->HTTPSend()->Document = "obs=a\xE7\xE3o";  // 8-bit bytes are logged as text
  std::string mensagem;  // the reason varies; the log must hold what was raised
  const auto guarda = [&mensagem](const std::string& pTexto) {
    mensagem = pTexto;
    return true;
  };
  EXPECT_THAT([&] { http->HTTPGet(EnderecoFechado()); },
              Raises<Exception>(AllOf(StartsWith("Erro HTTP: "), Truly(guarda))));
  EXPECT_EQ(ReadFile(Log()), "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHTTP.HTTPGet:" + mensagem +
                                 "\r\nRequisição: obs=ação\r\n");
}

// A SOAP request as Windows tools write it, a byte-order mark first: the entry
// shows it read as XML, the password in the escaped payload hidden.
TEST_F(HTTPTest, AFailedSOAPRequestThatStartsWithAByteOrderMarkIsMaskedAsXML) {
  auto http = NovoHTTP();
  http->HTTPSend()->MimeType = "application/soap+xml; charset=utf-8";
  const std::string url = servidor.URL("/falha");
  EXPECT_THAT([&] { http->HTTPPost(url, "\xEF\xBB\xBF" + testing::AmostraSOAPNFSe("S3nh4-bom")); },
              Raises<Exception>("Erro HTTP: 500"));
  EXPECT_EQ(servidor.Corpo(), "");  // "/falha" keeps nothing; the request did reach it
  EXPECT_EQ(ReadFile(Log()), "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHTTP.HTTPPost:\r\nURL: " + url +
                                 "\r\nRequisição: " + testing::AmostraSOAPNFSe("***") +
                                 "\r\nErro: Erro HTTP: 500\r\n");
}

// What the masking cannot read whole is withheld: the entry says its size, its
// type and why, never its text; what it reads is shown up to 64 KiB.
TEST_F(HTTPTest, AFailedRequestsEntryWithholdsWhatCannotBeReadAndBoundsTheRest) {
  const struct {
    const char* caso;
    std::string tipo;
    std::string documento;
    std::string registrado;
  } casos[] = {
      {"JSON with an unquoted key", "application/json", "{senha:\"S3nh4-json\"}",
       "(corpo retido: 20 bytes, tipo application/json; JSON inválido na posição 2)"},
      {"plain text", "text/plain", "usuario fiscal senha S3nh4-texto",
       "(corpo retido: 32 bytes, tipo text/plain; formato não reconhecido)"},
      {"a charset that is not read", "text/xml; charset=UTF-7", "<a>+ADw-senha+AD4-S3nh4</a>",
       "(corpo retido: 27 bytes, tipo text/xml; charset=UTF-7; codificação \"UTF-7\" não lida)"},
      {"a body over 64 KiB", "", "a=" + std::string(70000, 'x') + "&senha=S3nh4-longa",
       "a=" + std::string(65534, 'x') + " (mais 4476 bytes omitidos)"},
  };
  auto http = NovoHTTP();
  const std::string url = servidor.URL("/falha");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    fs::remove(Log());
    http->HTTPSend()->MimeType = caso.tipo;
    EXPECT_THAT([&] { http->HTTPPost(url, caso.documento); }, Raises<Exception>("Erro HTTP: 500"));
    EXPECT_EQ(ReadFile(Log()),
              "\r\n11/12/2026 14:05:09\r\nTMarvexACBrHTTP.HTTPPost:\r\nURL: " + url +
                  "\r\nRequisição: " + caso.registrado + "\r\nErro: Erro HTTP: 500\r\n");
    EXPECT_THAT(ReadFile(Log()), Not(HasSubstr("S3nh4")));
  }
}

// The request document is text from outside: whatever it holds, a failure
// is one entry whose request stays on its own line, with line breaks and
// control characters shown as escapes (a tab stays), so that no document can
// start a line of the log or pass off an entry of its own; its secrets are
// still hidden.
TEST_F(HTTPTest, FailedRequestsLogTheDocumentOnOneLineWithItsControlsEscaped) {
  const std::string entrada = "\r\n11/12/2026 14:05:09\r\n";
  const struct {
    const char* caso;
    std::string documento;
    std::string registrado;
  } casos[] = {
      {"line feed", "<a>1\n<b>2</b></a>", "<a>1\\n<b>2</b></a>"},
      {"carriage return alone", "a=um\rdois", "a=um\\rdois"},
      {"a forged entry",
       "a=x\r\n11/12/2026 14:05:09\r\nTMarvexACBrHTTP.HTTPPost:\r\nURL: http://falso\r\n",
       "a=x\\r\\n11/12/2026 14:05:09\\r\\nTMarvexACBrHTTP.HTTPPost:\\r\\nURL: "
       "http://falso\\r\\n"},
      {"control characters",
       "a=b\x1B[2Jc\x7F"
       "d\te\x01",
       "a=b\\x1B[2Jc\\x7Fd\te\\x01"},
      {"8-bit text with a break", "obs=a\xE7\xE3o\r\nfim", "obs=ação\\r\\nfim"},
      {"form with a secret across lines", "usuario=fiscal\r\n&senha=S3nh4\r\n&uf=SP",
       "usuario=fiscal\\r\\n&senha=***&uf=SP"},
      {"form with a secret key after a break", "usuario=fiscal&\r\nsenha=S3nh4&uf=SP",
       "usuario=fiscal&\\r\\nsenha=***&uf=SP"},
      // A document that held a secret is kept as written but for it.
      {"JSON with a secret across lines", "{\n  \"token\": \"abc123\"\n}",
       "{\\n  \"token\": \"***\"\\n}"},
      {"JSON without a secret across lines", "{\n  \"uf\": \"SP\"\r\n}",
       "{\\n  \"uf\": \"SP\"\\r\\n}"},
      {"XML with a secret across lines", "<pedido>\r\n<senha>S3gr3d0</senha>\r\n</pedido>",
       "<pedido>\\r\\n<senha>***</senha>\\r\\n</pedido>"},
  };
  auto http = NovoHTTP();
  const std::string url = servidor.URL("/falha");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    http->HTTPSend()->Document = caso.documento;
    fs::remove(Log());
    EXPECT_THAT([&] { http->HTTPPost(url); }, Raises<Exception>("Erro HTTP: 500"));
    EXPECT_EQ(ReadFile(Log()), entrada + "TMarvexACBrHTTP.HTTPPost:\r\nURL: " + url +
                                   "\r\nRequisição: " + caso.registrado +
                                   "\r\nErro: Erro HTTP: 500\r\n");
    fs::remove(Log());
    EXPECT_THAT([&] { http->HTTPGet(url); }, Raises<Exception>("Erro HTTP: 500"));
    EXPECT_EQ(ReadFile(Log()), entrada + "TMarvexACBrHTTP.HTTPGet:Erro HTTP: 500\r\nRequisição: " +
                                   caso.registrado + "\r\n");
  }
}

TEST_F(HTTPTest, ARedirectIsAnswerNotFollowed) {
  auto http = NovoHTTP();
  http->HTTPGet(servidor.URL("/longe"));
  EXPECT_EQ(http->HTTPResultCode(), 302);
}

TEST_F(HTTPTest, ThePacksOwnComponentRaisesItsOwnClassAndLogsNothing) {
  TACBrHTTP http;
  EXPECT_THAT([&] { http.HTTPPost(servidor.URL("/falha"), "x"); },
              Raises<EACBrHTTPError>("Erro HTTP: 500"));
  EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(HTTPTest, AnAbandonedThreadsTransferEndsWithinASecond) {
  std::chrono::steady_clock::time_point fim;
  const platform::AbandonFlag abandono = platform::NewAbandonFlag();
  std::thread t([&] {
    platform::SetThreadAbandonFlag(abandono);
    TACBrHTTP http;
    EXPECT_THAT([&] { http.HTTPGet(servidor.URL("/lento")); },
                Raises<EACBrHTTPError>("Erro HTTP: transferência abandonada."));
    fim = std::chrono::steady_clock::now();
  });
  const bool chegou = servidor.AguardaLento();
  const auto abandonado = std::chrono::steady_clock::now();
  abandono->Raise();
  t.join();
  ASSERT_TRUE(chegou);
  EXPECT_LT(fim - abandonado, std::chrono::seconds(1));
}

// --- State registration -----------------------------------------------------

TEST(TMarvexACBrHelperInscEst, AnswersInTheResultAndNeverRaises) {
  struct Caso {
    const char* ie;
    const char* uf;
    TEnumRetorno tipo;
    const char* mensagem;
  } casos[] = {
      {"", "SC", TEnumRetorno::tfOk, ""},  // empty allowed
      {"251.040.852", "SC", TEnumRetorno::tfOk, "251040852"},
      {"130000019", "MT", TEnumRetorno::tfOk, "00130000019"},  // adjusted to the length
      {"isento", "PR", TEnumRetorno::tfOk, "ISENTO"},
      {"251040853", "SC", TEnumRetorno::tfErro,
       "Dígito verificador inválido na Inscrição Estadual de SC."},
      {"251040852", "ZZ", TEnumRetorno::tfErro, "UF inválida: \"ZZ\"."},
      {"12AB", "SP", TEnumRetorno::tfErro, "Inscrição Estadual com caracteres inválidos."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.ie) + "/" + caso.uf);
    TRetorno r;
    ASSERT_NO_THROW(r = TMarvexACBrHelper::ValidarInscEst(caso.ie, caso.uf));
    EXPECT_EQ(r.Tipo, caso.tipo);
    EXPECT_EQ(r.Mensagem, caso.mensagem);
    EXPECT_EQ(r.Id, 0);
  }
}

TEST(TMarvexACBrHelperInscEst, ZeroIsNoRegistrationInAnyState) {
  for (const char* uf :
       {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
        "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"}) {
    SCOPED_TRACE(uf);
    const TRetorno r = TMarvexACBrHelper::ValidarInscEst("0", uf);
    EXPECT_EQ(r.Tipo, TEnumRetorno::tfErro);
    EXPECT_EQ(r.Mensagem, std::string("Inscrição Estadual inválida para ") + uf +
                              ": todos os dígitos são zero.");
  }
}

}  // namespace
}  // namespace marvex
