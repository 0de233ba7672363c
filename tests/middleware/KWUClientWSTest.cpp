#include "middleware/KWUClientWS.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include "common/KWUFuncoesWindows.h"
#include "common/KWUSEGURDLLFixture.h"
#include "platform/Abandon.h"
#include "platform/Exception.h"
#include "support/EmptyReplyServer.h"
#include "support/FakeClock.h"
#include "support/LoopbackListener.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedHttpServer.h"
#include "support/TempDir.h"
#include "support/net/FakeMiddleware.h"

namespace marvex {

// Reaches the client's private helpers.
struct TClientWSTestes {
  static std::string MontaURL(const std::string& pBase, const std::string& pPath,
                              const std::string& pParametro) {
    return TClientWS::MontaURL(pBase, pPath, pParametro);
  }
  static std::string MensagemErroConexao(const std::string& pEnderecoWS) {
    return TClientWS::MensagemErroConexao("falha", pEnderecoWS, "origem");
  }
  static THttpConfig Config(bool pBasico, const std::string& pToken, Int64 pTimeOut,
                            const TCfgProxy* pCfgProxy) {
    return TClientWS::CriaIdHTTP(pBasico, pToken, pTimeOut, pCfgProxy)->Config();
  }
};

namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using testing::FakeMiddleware;
using testing::ReceivedRequest;
using testing::Raises;
using testing::FakeReply;
using Clock = std::chrono::steady_clock;

constexpr char kSenhaPadrao[] = "407958";
constexpr char kSobreCompleto[] =
    R"({"SistemaVersao":"7.1","SistemaRelease":4,"SistemaBuild":12,"BancoVersao":230,)"
    R"("BancoRelease":2,"PreparacaoMinima":229001,"DescricaoVersao":"Nova"})";
constexpr char kServico[] = "TServicoTeste/Executa";
constexpr char kExpirada[] = R"({"result":{"controle":{"err":true,"cod":"",)"
                             R"("msg":"ID de acesso expirado [Kelvor Middleware]."}}})";

std::string Basic(const std::string& pUsuario, const std::string& pSenha) {
  const std::string texto = pUsuario + ":" + pSenha;
  std::string saida(4 * ((texto.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data()),
                                reinterpret_cast<const unsigned char*>(texto.data()),
                                static_cast<int>(texto.size()));
  saida.resize(static_cast<size_t>(n));
  return "Basic " + saida;
}

std::vector<std::string> Chaves(const TJSONValue& pObjeto) {
  std::vector<std::string> result;
  for (const auto& [nome, valor] : pObjeto.items()) result.push_back(nome);
  return result;
}

std::string Texto(const TJSONValue& pValor) { return ToJSONString(pValor); }

class ClientWSTest : public testing::ChavesTest {
 protected:
  void SetUp() override {
    ChavesTest::SetUp();
    module_.emplace(dir_.path(), "srKelvorServiceMonitor");
    TSobreMercalo::Valores(TSobreMercaloValores::Padrao());
  }

  // Adds a section to the family settings file.
  void Configura(const std::string& pTexto) {
    testing::WriteFile(ini_, testing::ReadFile(ini_) + pTexto);
  }

  std::string LogDoDia() const {
    return testing::ReadFile(dir_.path() / "Logs" / "2026" / "12" / "11" /
                             "srKelvorServiceMonitor.log");
  }

  testing::FakeClock clock_{EncodeDateTime(2026, 12, 11, 14, 5, 9)};
  std::optional<testing::FakeModule> module_;
  FakeMiddleware middleware_;
};

// ---- Helpers --------------------------------------------------------------

TEST(ClientWSHelpersTest, MontaURLJoinsWithOneSlash) {
  struct Caso {
    const char *base, *path, *parametro, *url;
  } casos[] = {
      {"http://h:8080/datasnap/rest/", "TConexaoAPI/Sobre", "",
       "http://h:8080/datasnap/rest/TConexaoAPI/Sobre"},
      {"http://h:8080/datasnap/rest", "TConexaoAPI/Sobre", "",
       "http://h:8080/datasnap/rest/TConexaoAPI/Sobre"},
      {" http://h/rest/ ", "TConexaoAPI/Sobre", "", "http://h/rest//TConexaoAPI/Sobre"},
      {"http://h/rest/", "A/b", "  ", "http://h/rest/A/b"},
      {"http://h/rest/", "A/b", " p1", "http://h/rest/A/b/ p1"},
      {"http://h/rest/", "A/", "p1", "http://h/rest/A/p1"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TClientWSTestes::MontaURL(c.base, c.path, c.parametro), c.url) << c.base << c.path;
}

// The address in a connection error loses the user and password written
// before the host, and only those: an "@" in the path or the query is kept.
TEST(ClientWSHelpersTest, ConnectionErrorShowsTheAddressWithoutItsUserAndPassword) {
  struct Caso {
    const char *endereco, *mostrado;
  } casos[] = {
      {"http://operador:s3gr3d0@h:8080/datasnap/rest/", "http://h:8080/datasnap/rest/"},
      {"operador:s3gr3d0@h:8080/datasnap/rest/", "h:8080/datasnap/rest/"},  // no scheme
      {"http://operador:s3gr3d0@/datasnap", "http:///datasnap"},  // "@" just before the path
      {"http://operador:s3gr3d0@", "http://"},                    // "@" at the very end
      {"http://@h/rest/", "http://h/rest/"},                      // "@" just after the scheme
      {"http://a@b:s3gr3d0@h/rest/", "http://h/rest/"},           // the last "@" ends them
      {"http://h/rest/x@y?e=a@b", "http://h/rest/x@y?e=a@b"},
      {"http://h?e=a@b", "http://h?e=a@b"},
      {"/@rest", "/@rest"},  // a path at once: no host, so no user
      {"", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(
        TClientWSTestes::MensagemErroConexao(c.endereco),
        std::string("Erro ao realizar conexão com o Middleware: falha [origem]. Endereço WS: ") +
            c.mostrado)
        << c.endereco;
}

// The whole request may take the connect time-out (30 s) and the read
// time-out together.
TEST(ClientWSHelpersTest, ReadTimeOutInSecondsFitsThirtyTwoBitsOfMillisecondsAndBoundsTheCall) {
  struct Caso {
    Int64 segundos, leituraMs, prazoMs;
  } casos[] = {
      {30, 30000, 60000},
      {1, 1000, 31000},
      {0, 600000, 630000},
      {-5, 600000, 630000},
      {2147483, 2147483000, 2147513000},
      {2147484, 2147483647, 2147513647},
      {std::numeric_limits<Int64>::max(), 2147483647, 2147513647},
  };
  for (const Caso& caso : casos) {
    const THttpConfig config = TClientWSTestes::Config(true, "", caso.segundos, nullptr);
    EXPECT_EQ(config.ReadTimeoutMs, caso.leituraMs) << caso.segundos;
    EXPECT_EQ(config.ConnectTimeoutMs, 30000);
    EXPECT_EQ(config.PrazoTotalMs, caso.prazoMs) << caso.segundos;
  }
}

TEST_F(ClientWSTest, CredentialsComeFromSettingsWithBuiltInDefaults) {
  THttpConfig basico = TClientWSTestes::Config(true, "", 0, nullptr);
  EXPECT_TRUE(basico.BasicAuth);
  EXPECT_EQ(basico.Usuario, "marvex");
  EXPECT_EQ(basico.Senha, kSenhaPadrao);
  EXPECT_EQ(basico.ContentType, "application/json;charset=UTF-8");
  EXPECT_TRUE(basico.Cabecalhos.empty());

  using Cabecalhos = std::vector<std::pair<std::string, std::string>>;
  THttpConfig token = TClientWSTestes::Config(false, " ", 0, nullptr);
  EXPECT_FALSE(token.BasicAuth);
  EXPECT_EQ(token.Cabecalhos,
            (Cabecalhos{{"usuario", "kelvor"}, {"senha", "9e4a17f2b06d38c5a1e7d490f2b683ac"}}));

  Configura(
      "[Middleware]\r\nusuario=outro\r\nsenha=s3gr3d0\r\nusuario_token=ut\r\nsenha_token=st\r\n");
  basico = TClientWSTestes::Config(true, "", 0, nullptr);
  EXPECT_EQ(basico.Usuario, "outro");
  EXPECT_EQ(basico.Senha, "s3gr3d0");
  token = TClientWSTestes::Config(false, "tok ", 0, nullptr);
  EXPECT_EQ(token.Cabecalhos,
            (Cabecalhos{{"usuario", "ut"}, {"senha", "st"}, {"Authorization", "Bearer tok "}}));

  TCfgProxy proxy;
  proxy.Host("proxy.local");
  proxy.Porta(3128);
  proxy.Usuario("pu");
  proxy.Senha("ps");
  const THttpConfig comProxy = TClientWSTestes::Config(true, "", 0, &proxy);
  EXPECT_EQ(comProxy.ProxyHost, "proxy.local");
  EXPECT_EQ(comProxy.ProxyPorta, 3128);
  EXPECT_EQ(comProxy.ProxyUsuario, "pu");
  EXPECT_EQ(comProxy.ProxySenha, "ps");
}

// ---- About ------------------------------------------------------------------

TEST_F(ClientWSTest, SobrePostsEmptyObjectWithContentTypeAndBasicAuth) {
  middleware_.Answer("TConexaoAPI/Sobre", 200, kSobreCompleto);
  const auto sobre = TClientWS::Sobre(middleware_.Base(), 30, nullptr);
  ASSERT_NE(sobre, nullptr);
  EXPECT_EQ(TSobreMercalo::Valores(), (TSobreMercaloValores{"7.1", 4, 12, 230, 2, 229001, "Nova"}));

  const auto pedidos = middleware_.Requests();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].method, "POST");
  EXPECT_EQ(pedidos[0].path, "/datasnap/rest/TConexaoAPI/Sobre");
  EXPECT_EQ(pedidos[0].body, "{}");
  EXPECT_EQ(pedidos[0].Header("Content-Type"), "application/json;charset=UTF-8");
  EXPECT_EQ(pedidos[0].Header("Authorization"), Basic("marvex", kSenhaPadrao));
}

TEST_F(ClientWSTest, SobreSendsConfiguredCredentials) {
  Configura("[Middleware]\r\nusuario=outro\r\nsenha=s3gr3d0\r\n");
  middleware_.Answer("TConexaoAPI/Sobre", 200, "{}");
  ASSERT_NE(TClientWS::Sobre(middleware_.Base(), 30, nullptr), nullptr);
  EXPECT_EQ(middleware_.Requests().at(0).Header("Authorization"), Basic("outro", "s3gr3d0"));
}

// A family settings file that is there but was not understood whole is
// never replaced by the built-in credentials: the call fails before anything
// is sent, naming the file and the line, never a value.
TEST_F(ClientWSTest, AFamilySettingsFileNotUnderstoodWholeFailsTheCallWithoutBuiltInCredentials) {
  Configura("[Middleware]\r\nusuario=outro\r\nsenha s3gr3d0\r\n");  // lines 16 to 18
  middleware_.Answer("TConexaoAPI/Sobre", 200, "{}");
  const std::string motivo = "Arquivo de configurações \"" + ini_.string() +
                             "\" não entendido por inteiro: linha 18 (não é comentário, cabeçalho "
                             "de seção nem chave=valor).";
  for (int vez = 0; vez < 2; ++vez)
    EXPECT_THAT([&] { TClientWS::Sobre(middleware_.Base(), 30, nullptr); },
                Raises<Exception>(
                    "Erro ao realizar conexão com o Middleware: " + motivo +
                    " - JSON: {} [TClientWS.SobreMiddleware]. Endereço WS: " + middleware_.Base()));
  EXPECT_TRUE(middleware_.Requests().empty());
  const std::string log = LogDoDia();
  EXPECT_EQ(log.find(motivo), log.rfind(motivo)) << log;  // said once
  EXPECT_NE(log.find(motivo), std::string::npos) << log;
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos) << log;
}

// What Windows editors write as "Unicode" gives the credentials it holds.
TEST_F(ClientWSTest, AUtf16FamilySettingsFileGivesItsCredentials) {
  Configura("[Middleware]\r\nusuario=outro\r\nsenha=s3gr3d0\r\n");
  std::string utf16 = "\xFF\xFE";
  for (const char c : testing::ReadFile(ini_)) utf16 += std::string{c, '\0'};  // all ASCII
  testing::WriteFile(ini_, utf16);
  middleware_.Answer("TConexaoAPI/Sobre", 200, "{}");
  ASSERT_NE(TClientWS::Sobre(middleware_.Base(), 30, nullptr), nullptr);
  EXPECT_EQ(middleware_.Requests().at(0).Header("Authorization"), Basic("outro", "s3gr3d0"));
}

// The raw about call hands over any reply with status 200 as it came, and
// nothing for any other status.
TEST_F(ClientWSTest, SobreGivesARecordOnlyForAnObjectWithStatus200) {
  FakeReply resposta;
  middleware_.Answer("TConexaoAPI/Sobre", [&](const ReceivedRequest&) { return resposta; });
  const std::pair<FakeReply, bool> casos[] = {
      {{200, "{}"}, true},
      {{200, " {\"BancoVersao\":230} "}, true},
      {{200, ""}, false},
      {{200, " \r\n"}, false},
      {{200, "não é JSON"}, false},
      {{200, "[1]"}, false},
      {{200, "null"}, false},
      {{200, "\"texto\""}, false},
      {{201, "{}"}, false},
      {{404, kSobreCompleto}, false},
      {{500, kSobreCompleto}, false},
  };
  for (const auto& [caso, registro] : casos) {
    SCOPED_TRACE(std::to_string(caso.status) + " " + caso.body);
    resposta = caso;
    TSobreMercalo::Valores(TSobreMercaloValores::Padrao());
    const auto sobre = TClientWS::Sobre(middleware_.Base(), 30, nullptr);
    EXPECT_EQ(sobre != nullptr, registro);
    EXPECT_EQ(TSobreMercalo::Valores().PreparacaoMinima, registro ? 0 : 230004);
    EXPECT_EQ(TClientWS::SobreMiddleware(middleware_.Base(), 30, nullptr),
              caso.status == 200 ? caso.body : "");
  }
}

TEST_F(ClientWSTest, SobreReducesReplyToAscii) {
  middleware_.Answer("TConexaoAPI/Sobre", 200, R"({"DescricaoVersao":"Versão 字"})");
  ASSERT_NE(TClientWS::Sobre(middleware_.Base(), 30, nullptr), nullptr);
  EXPECT_EQ(TSobreMercalo::Valores().DescricaoVersao, "Versao ?");
}

// RFC 8259 lets a reader skip a byte-order mark in front of a JSON text:
// one mark, at the very start, and a JSON text after it.
TEST_F(ClientWSTest, AByteOrderMarkInFrontOfTheAboutReplyIsSkipped) {
  const std::string marca = "\xEF\xBB\xBF";
  FakeReply resposta;
  middleware_.Answer("TConexaoAPI/Sobre", [&](const ReceivedRequest&) { return resposta; });
  const std::string url = middleware_.Base() + "TConexaoAPI/Sobre";
  const struct {
    std::string corpo;
    std::string motivo;  // empty: answered
  } casos[] = {
      {marca + kSobreCompleto, ""},
      {marca + " \r\n{}", ""},
      {marca, "Resposta HTTP 200 que não é JSON de " + url},
      {marca + marca + "{}", "Resposta HTTP 200 que não é JSON de " + url},
      {" " + marca + "{}", "Resposta HTTP 200 que não é JSON de " + url},
      {"{}" + marca, "Resposta HTTP 200 que não é JSON de " + url},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.corpo);
    resposta = {200, caso.corpo};
    std::string motivo;
    EXPECT_EQ(TClientWS::Sobre(middleware_.Base(), 5, nullptr, motivo) != nullptr,
              caso.motivo.empty());
    EXPECT_EQ(motivo, caso.motivo);
    std::vector<TCampoIlegivel> ilegiveis = {{"anterior", "1"}};
    EXPECT_EQ(
        TClientWS::SobreTolerante(middleware_.Base(), 5, nullptr, motivo, ilegiveis) != nullptr,
        caso.motivo.empty());
    EXPECT_EQ(motivo, caso.motivo);
    EXPECT_TRUE(ilegiveis.empty());
  }
  resposta = {200, marca + kSobreCompleto};
  ASSERT_NE(TClientWS::Sobre(middleware_.Base(), 5, nullptr), nullptr);
  EXPECT_EQ(TSobreMercalo::Valores(), (TSobreMercaloValores{"7.1", 4, 12, 230, 2, 229001, "Nova"}));
}

// The watchdog's about call takes any object in a 200 reply as an answer,
// whatever its numbers: a field it cannot read reads as empty or 0 and is
// named with the value found, where the family's readers raise (a number
// that does not fit) or read 0 without a word (a value of another kind).
TEST_F(ClientWSTest, TheWatchdogsAboutTakesAnyObjectAndNamesTheFieldsItCannotRead) {
  FakeReply resposta;
  middleware_.Answer("TConexaoAPI/Sobre", [&](const ReceivedRequest&) { return resposta; });
  // The complete record with one member's text replaced.
  const auto com = [](const std::string& pDe, const std::string& pPara) {
    std::string corpo = kSobreCompleto;
    corpo.replace(corpo.find(pDe), pDe.size(), pPara);
    return corpo;
  };
  const TSobreMercaloValores lidos{"7.1", 4, 12, 230, 2, 229001, "Nova"};
  const auto sem = [&lidos](auto TSobreMercaloValores::*pCampo) {
    TSobreMercaloValores v = lidos;
    v.*pCampo = {};
    return v;
  };
  const std::string naoLe = "Erro ao acessar o valor do parametro ";
  const std::string noves308(308, '9');  // the last run of nines a double holds
  const std::string noves309(309, '9');  // the first it does not
  const struct {
    std::string corpo;
    std::vector<TCampoIlegivel> ilegiveis;
    TSobreMercaloValores valores;
    std::string erroDoLeitor;  // what Sobre raises; empty when it reads the reply
  } casos[] = {
      {kSobreCompleto, {}, lidos, ""},
      {com("\"SistemaBuild\":12", "\"SistemaBuild\":99999999999"),
       {{"SistemaBuild", "99999999999"}},
       sem(&TSobreMercaloValores::SistemaBuild),
       naoLe + "\"SistemaBuild\""},
      {com("\"SistemaBuild\":12", "\"SistemaBuild\":2147483648"),
       {{"SistemaBuild", "2147483648"}},
       sem(&TSobreMercaloValores::SistemaBuild),
       naoLe + "\"SistemaBuild\""},
      {com("\"SistemaBuild\":12", "\"SistemaBuild\":2147483647"),
       {},
       [&] {
         TSobreMercaloValores v = lidos;
         v.SistemaBuild = 2147483647;
         return v;
       }(),
       ""},
      {com("\"SistemaRelease\":4", "\"SistemaRelease\":3.0"),
       {{"SistemaRelease", "3.0"}},
       sem(&TSobreMercaloValores::SistemaRelease),
       naoLe + "\"SistemaRelease\""},
      {com("\"BancoVersao\":230", "\"BancoVersao\":\"230\""),
       {{"BancoVersao", "\"230\""}},
       sem(&TSobreMercaloValores::BancoVersao),
       ""},
      {com("\"PreparacaoMinima\":229001", "\"PreparacaoMinima\":null"),
       {{"PreparacaoMinima", "null"}},
       sem(&TSobreMercaloValores::PreparacaoMinima),
       ""},
      {com("\"DescricaoVersao\":\"Nova\"", "\"DescricaoVersao\":{\"texto\":\"Nova\"}"),
       {{"DescricaoVersao", "{\"texto\":\"Nova\"}"}},
       sem(&TSobreMercaloValores::DescricaoVersao),
       ""},
      // A text field takes a number's text.
      {com("\"SistemaVersao\":\"7.1\"", "\"SistemaVersao\":7.1"), {}, lidos, ""},
      // Looked up as the readers look: the upper-case name's number is read.
      {com("\"SistemaBuild\":12", "\"sistemabuild\":\"x\",\"SISTEMABUILD\":12"), {}, lidos, ""},
      {R"({"SistemaRelease":true,"BancoRelease":[1],"SistemaBuild":1e3})",
       {{"SistemaRelease", "true"}, {"SistemaBuild", "1e3"}, {"BancoRelease", "[1]"}},
       TSobreMercaloValores{},
       naoLe + "\"SistemaBuild\""},
      {"{}", {}, TSobreMercaloValores{}, ""},
      // JSON sets no range on numbers: one past a double's is no integer
      // either, as one just within it; a text field takes its digits; one
      // in a member nobody reads is nothing to anybody.
      {com("\"SistemaBuild\":12", "\"SistemaBuild\":" + noves308),
       {{"SistemaBuild", noves308}},
       sem(&TSobreMercaloValores::SistemaBuild),
       naoLe + "\"SistemaBuild\""},
      {com("\"SistemaBuild\":12", "\"SistemaBuild\":" + noves309),
       {{"SistemaBuild", noves309}},
       sem(&TSobreMercaloValores::SistemaBuild),
       naoLe + "\"SistemaBuild\""},
      {com("\"BancoRelease\":2", "\"BancoRelease\":-1E400"),
       {{"BancoRelease", "-1E400"}},
       sem(&TSobreMercaloValores::BancoRelease),
       naoLe + "\"BancoRelease\""},
      {com("\"SistemaVersao\":\"7.1\"", "\"SistemaVersao\":" + noves309),
       {},
       [&] {
         TSobreMercaloValores v = lidos;
         v.SistemaVersao = noves309;
         return v;
       }(),
       ""},
      {com("\"SistemaVersao\":\"7.1\"", "\"Extra\":[1e999],\"SistemaVersao\":\"7.1\""),
       {},
       lidos,
       ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.corpo.substr(0, 80));
    resposta = {200, caso.corpo};
    std::string motivo = "anterior";
    std::vector<TCampoIlegivel> ilegiveis = {{"anterior", "1"}};
    EXPECT_NE(TClientWS::SobreTolerante(middleware_.Base(), 5, nullptr, motivo, ilegiveis),
              nullptr);
    EXPECT_EQ(motivo, "");
    EXPECT_EQ(ilegiveis, caso.ilegiveis);
    EXPECT_EQ(TSobreMercalo::Valores(), caso.valores);
    // Every other caller reads the reply as before.
    if (caso.erroDoLeitor.empty())
      EXPECT_NE(TClientWS::Sobre(middleware_.Base(), 5, nullptr), nullptr);
    else
      EXPECT_THAT([&] { TClientWS::Sobre(middleware_.Base(), 5, nullptr); },
                  Raises<Exception>(caso.erroDoLeitor));
  }
}

// The session text as the client sends it, with this machine's user and
// name and the about values 7.9 and 231.
std::string SessaoEnviada() {
  return R"({"VersaoLayout":2,"CodigoEmpresa":0,"UserOS":")" + TFuncoesWindows::UsuarioWindows() +
         R"(","DataSolicitacao":"11/12/2026 14:05:09","NomeMaquina":")" +
         TFuncoesWindows::NomeMaquina() +
         R"(","VersaoBase":231,"NomeSistema":"Kelvor Middleware","VersaoSistema":"7.9",)"
         R"("TipoRetorno":"S"})";
}

TEST_F(ClientWSTest, ConnectionErrorNamesTheFailureTheBodyTheCallAndTheAddress) {
  TSobreMercalo::Valores({"7.9", 0, 0, 231, 0, 0, ""});
  testing::EmptyReplyServer mudo;
  const std::string base = "http://127.0.0.1:" + std::to_string(mudo.port()) + "/datasnap/rest/";
  struct Caso {
    const char* origem;
    std::string corpo;
    std::function<void()> chamada;
  } casos[] = {
      {"TClientWS.SobreMiddleware", "{}", [&] { TClientWS::Sobre(base, 30, nullptr); }},
      {"TClientWS.ConectaMiddleware", SessaoEnviada(),
       [&] { TClientWS::Conecta(base, false, nullptr, 30, nullptr); }},
  };
  for (const Caso& caso : casos)
    EXPECT_THAT(caso.chamada,
                Raises<Exception>("Erro ao realizar conexão com o Middleware: Empty reply from "
                                  "server - JSON: " +
                                  caso.corpo + " [" + caso.origem + "]. Endereço WS: " + base));
}

TEST_F(ClientWSTest, NoContentAndRedirectsAreRepliesAndNoRedirectIsFollowed) {
  FakeMiddleware destino({{"", [](const ReceivedRequest&) { return FakeReply{200, "{}"}; }}});
  // Each reply also carries a body that status 200 would make an answer.
  static constexpr char kCorpo[] = R"({"result":{"SessaoID":123}})";
  std::atomic<int> status{0};
  const std::string alvo = destino.Base();
  const auto responde = [&status, alvo](const ReceivedRequest& pedido) {
    const int s = status.load();
    const std::string servico = pedido.path.substr(pedido.path.rfind("/rest/") + 6);
    return FakeReply{s, s == 204 ? "" : kCorpo, {{"Location", alvo + servico}}};
  };
  FakeMiddleware origem({{"TConexaoAPI/Sobre", responde},
                         {"TConexaoAPI/ConectaMiddleware", responde},
                         {kServico, responde}});
  for (const int caso : {204, 301, 302, 303, 307, 308}) {
    SCOPED_TRACE(caso);
    status = caso;
    EXPECT_EQ(TClientWS::Sobre(origem.Base(), 5, nullptr), nullptr);
    EXPECT_EQ(TClientWS::Conecta(origem.Base(), false, nullptr, 5, nullptr), 0);
    // A service call gives the body, whatever the status.
    Int64 id = 7;
    EXPECT_EQ(TClientWS::_ExecutaServico(origem.Base(), kServico, id, TJSONValue::object(), false,
                                         nullptr, 5, nullptr),
              caso == 204 ? "" : kCorpo);
  }
  EXPECT_EQ(origem.Requests().size(), 18u);
  EXPECT_TRUE(destino.Requests().empty());
}

TEST_F(ClientWSTest, RefusedConnectionGivesConnectionErrorWithoutCredentials) {
  testing::LoopbackListener fechado;
  const std::string base = "http://127.0.0.1:" + std::to_string(fechado.port()) + "/datasnap/rest/";
  fechado.Close();
  Configura("[Middleware]\r\nusuario=outro\r\nsenha=s3gr3d0\r\n");
  EXPECT_THAT([&] { TClientWS::Sobre(base, 30, nullptr); },
              Raises<Exception>(
                  AllOf(StartsWith("Erro ao realizar conexão com o Middleware: "),
                        EndsWith(" - JSON: {} [TClientWS.SobreMiddleware]. Endereço WS: " + base),
                        Not(HasSubstr("s3gr3d0")), Not(HasSubstr("outro")))));
}

TEST_F(ClientWSTest, StalledReplyFailsAfterTheReadTimeOut) {
  FakeMiddleware lento({{"", [&lento](const ReceivedRequest&) {
                           lento.Hold();
                           return FakeReply{200, "{}"};
                         }}});
  const std::string base = lento.Base();
  struct Caso {
    std::string erro;  // how the failure begins
    std::function<void()> chamada;
  } casos[] = {
      {"Erro ao realizar conexão com o Middleware: ", [&] { TClientWS::Sobre(base, 1, nullptr); }},
      {std::string("Erro ao executar serviço [") + kServico + "] : ",
       [&] {
         Int64 id = 7;  // an open session: the service call alone goes out
         TClientWS::_ExecutaServico(base, kServico, id, TJSONValue::object(), false, nullptr, 1,
                                    nullptr);
       }},
  };
  size_t chegados = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.erro);
    auto chamada = std::async(std::launch::async, [&] {
      EXPECT_THAT(caso.chamada, Raises<Exception>(StartsWith(caso.erro)));
    });
    // The request out and received, the transfer waits out its read
    // time-out of 1 s on the clock; time moved past it ends the call, well
    // before the server would answer (20 s). Moved before the server has the
    // request, it would end the call before the request is sent whole.
    ASSERT_TRUE(lento.AwaitRequests(++chegados));
    ASSERT_TRUE(clock_.AwaitWakeableWait(std::chrono::seconds(1)));
    clock_.Advance(std::chrono::seconds(1));
    ASSERT_EQ(chamada.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  }
  EXPECT_EQ(lento.Requests("TConexaoAPI/Sobre").size(), 1u);
  EXPECT_EQ(lento.Requests(kServico).size(), 1u);
  EXPECT_EQ(lento.Requests().size(), 2u);
}

TEST_F(ClientWSTest, ReplyWithoutEndFailsAtTheCallsSizeLimit) {
  // A chunked body that never ends, in pieces of 64 KiB, for as long as the
  // client reads.
  testing::ScriptedHttpServer infinito([](testing::ScriptedHttpServer::Connection& c) {
    const std::string pedaco = "10000\r\n" + std::string(0x10000, 'z') + "\r\n";
    if (!c.Send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                "Transfer-Encoding: chunked\r\n\r\n"))
      return;
    while (c.Send(pedaco)) {
    }
  });
  const std::string base = infinito.Url("datasnap/rest/");
  // The about call's replies are small; a service call's may carry lists.
  EXPECT_THAT([&] { TClientWS::Sobre(base, 30, nullptr); },
              Raises<Exception>("Erro ao realizar conexão com o Middleware: Resposta HTTP maior "
                                "que o limite de 65536 bytes. - JSON: {} "
                                "[TClientWS.SobreMiddleware]. Endereço WS: " +
                                base));
  Int64 id = 7;  // an open session: the service call alone goes out
  EXPECT_THAT(
      [&] {
        TClientWS::_ExecutaServico(base, kServico, id, TJSONValue::object(), false, nullptr, 30,
                                   nullptr);
      },
      Raises<Exception>(std::string("Erro ao executar serviço [") + kServico +
                        "] : Resposta HTTP maior que o limite de 67108864 bytes."));
}

// A JSON text of exactly `pTamanho` bytes: `pInicio`, blanks, `pFim`.
std::string RespostaDeTamanho(const std::string& pInicio, const std::string& pFim,
                              size_t pTamanho) {
  return pInicio + std::string(pTamanho - pInicio.size() - pFim.size(), ' ') + pFim;
}

TEST_F(ClientWSTest, SmallRecordCallsTakeRepliesUpTo64KiBAndBulkCallsLonger) {
  constexpr size_t kLimite = 65536;
  FakeReply resposta;
  const auto responde = [&](const ReceivedRequest&) { return resposta; };
  middleware_.Answer("TConexaoAPI/Sobre", responde);
  middleware_.Answer("TConexaoAPI/ConectaMiddleware", responde);
  middleware_.Answer(kServico, responde);
  const std::string base = middleware_.Base();
  const auto excede = [](const char* pOrigem, const std::string& pCorpo, const std::string& pBase) {
    return "Erro ao realizar conexão com o Middleware: Resposta HTTP maior que o limite de 65536 "
           "bytes. - JSON: " +
           pCorpo + " [" + pOrigem + "]. Endereço WS: " + pBase;
  };

  for (const size_t tamanho : {kLimite, kLimite + 1}) {
    SCOPED_TRACE(tamanho);
    const bool cabe = tamanho == kLimite;
    resposta = {200, RespostaDeTamanho(R"({"DescricaoVersao":"Nova")", "}", tamanho)};
    if (cabe) {
      ASSERT_NE(TClientWS::Sobre(base, 5, nullptr), nullptr);
      EXPECT_EQ(TSobreMercalo::Valores().DescricaoVersao, "Nova");
    } else {
      EXPECT_THAT([&] { TClientWS::Sobre(base, 5, nullptr); },
                  Raises<Exception>(excede("TClientWS.SobreMiddleware", "{}", base)));
    }

    resposta = {200, RespostaDeTamanho(R"({"result":{"SessaoID":5}})", "", tamanho)};
    if (cabe) {
      EXPECT_EQ(TClientWS::Conecta(base, false, nullptr, 5, nullptr), 5);
    } else {
      EXPECT_THAT([&] { TClientWS::ConectaMiddleware(base, "S", 5, nullptr); },
                  Raises<Exception>(HasSubstr("limite de 65536 bytes")));
    }
    // The complete session reply and the service replies may be long.
    EXPECT_EQ(TClientWS::ConectaMiddleware(base, "C", 5, nullptr).size(), tamanho);
    Int64 id = 7;
    EXPECT_EQ(TClientWS::_ExecutaServico(base, kServico, id, TJSONValue::object(), false, nullptr,
                                         5, nullptr)
                  .size(),
              tamanho);
  }
}

// When the about call answers nothing, the reason names the status, what
// the reply was and the address called, never a user or password.
TEST_F(ClientWSTest, SobreSaysWhyItAnsweredNothing) {
  FakeReply resposta;
  middleware_.Answer("TConexaoAPI/Sobre", [&](const ReceivedRequest&) { return resposta; });
  const std::string url = middleware_.Base() + "TConexaoAPI/Sobre";
  const struct {
    FakeReply resposta;
    std::string motivo;
  } casos[] = {
      {{401, R"({"error":"Unauthorized"})"}, "Resposta HTTP 401 (esperado 200) de " + url},
      {{302, kSobreCompleto, {{"Location", "http://127.0.0.1:1/"}}},
       "Resposta HTTP 302 (esperado 200) de " + url},
      {{500, "Internal Server Error", {}, "text/plain"},
       "Resposta HTTP 500 (esperado 200) de " + url},
      {{200, ""}, "Resposta HTTP 200 vazia de " + url},
      {{200, " \r\n"}, "Resposta HTTP 200 vazia de " + url},
      {{200, "Middleware no ar", {}, "text/plain"}, "Resposta HTTP 200 que não é JSON de " + url},
      {{200, "[1]"}, "Resposta HTTP 200 com JSON que não é um objeto de " + url},
      {{200, "{}"}, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.resposta.status) + " " + caso.resposta.body);
    resposta = caso.resposta;
    std::string motivo = "anterior";
    const auto sobre = TClientWS::Sobre(middleware_.Base(), 5, nullptr, motivo);
    EXPECT_EQ(sobre == nullptr, !caso.motivo.empty());
    EXPECT_EQ(motivo, caso.motivo);
  }

  // A user and password written into the address stay out of the reason.
  resposta = {401, ""};
  const std::string comSenha =
      "http://operador:s3gr3d0@127.0.0.1:" + std::to_string(middleware_.Port()) + "/datasnap/rest/";
  std::string motivo;
  EXPECT_EQ(TClientWS::Sobre(comSenha, 5, nullptr, motivo), nullptr);
  EXPECT_EQ(motivo, "Resposta HTTP 401 (esperado 200) de " + url);

  // A transfer that fails raises the connection error, which says it all.
  testing::EmptyReplyServer mudo;
  const std::string semResposta =
      "http://operador:s3gr3d0@127.0.0.1:" + std::to_string(mudo.port()) + "/datasnap/rest/";
  EXPECT_THAT([&] { TClientWS::Sobre(semResposta, 5, nullptr, motivo); },
              Raises<Exception>("Erro ao realizar conexão com o Middleware: Empty reply from "
                                "server - JSON: {} [TClientWS.SobreMiddleware]. Endereço WS: "
                                "http://127.0.0.1:" +
                                std::to_string(mudo.port()) + "/datasnap/rest/"));
}

// A reply's text that reaches a logged error (here the session id that is no
// number) cannot end the entry and start a forged one.
TEST_F(ClientWSTest, ReplyTextInALoggedErrorCannotForgeAnEntry) {
  middleware_.Answer("TConexaoAPI/ConectaMiddleware", 200,
                     "7\r\n01/01/2020 00:00:00\r\nParando Serviço.");
  Int64 id = 0;
  EXPECT_THAT(
      [&] {
        TClientWS::ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), false,
                                  nullptr);
      },
      Raises<Exception>(HasSubstr("\r\n01/01/2020 00:00:00\r\nParando Serviço.")));
  const std::string log = LogDoDia();
  EXPECT_THAT(log, HasSubstr(R"(7\r\n01/01/2020 00:00:00\r\nParando Serviço.)"));
  EXPECT_THAT(log, Not(HasSubstr("\n01/01/2020")));
  EXPECT_THAT(log, Not(HasSubstr("\nParando")));
}

TEST_F(ClientWSTest, AbandonedThreadEndsItsTransferPromptly) {
  middleware_.Answer("TConexaoAPI/Sobre", [&](const ReceivedRequest&) {
    middleware_.Hold();
    return FakeReply{200, "{}"};
  });
  const platform::AbandonFlag abandono = platform::NewAbandonFlag();
  Clock::time_point fim;
  std::thread vigia([&] {
    platform::SetThreadAbandonFlag(abandono);
    EXPECT_THAT([&] { TClientWS::Sobre(middleware_.Base(), 0, nullptr); },  // 600 s read time-out
                Raises<Exception>(StartsWith("Erro ao realizar conexão com o Middleware: ")));
    fim = Clock::now();
  });
  ASSERT_TRUE(middleware_.AwaitRequests(1));
  const auto abandonado = Clock::now();
  abandono->Raise();
  vigia.join();
  EXPECT_LT(fim - abandonado, std::chrono::milliseconds(2500));
}

TEST_F(ClientWSTest, NoProxyMeansDirectEvenWithProxyEnvironment) {
  testing::LoopbackListener falsoProxy;  // accepts nothing
  const std::string proxy = "http://127.0.0.1:" + std::to_string(falsoProxy.port());
  testing::ScopedEnv e1("http_proxy", proxy), e2("HTTP_PROXY", proxy), e3("ALL_PROXY", proxy),
      e4("all_proxy", proxy), e5("no_proxy", std::nullopt), e6("NO_PROXY", std::nullopt);
  middleware_.Answer("TConexaoAPI/Sobre", 200, "{}");
  TCfgProxy semHost;
  semHost.Porta(3128);
  EXPECT_NE(TClientWS::Sobre(middleware_.Base(), 5, nullptr), nullptr);
  EXPECT_NE(TClientWS::Sobre(middleware_.Base(), 5, &semHost), nullptr);
  EXPECT_EQ(middleware_.Requests().size(), 2u);
}

TEST_F(ClientWSTest, ProxySettingSendsTheRequestThroughTheProxy) {
  FakeMiddleware proxy;
  proxy.Answer("", 200, "{}");
  testing::ScopedEnv e1("no_proxy", "*"), e2("NO_PROXY", "*");
  TCfgProxy cfg;
  cfg.Host("127.0.0.1");
  cfg.Porta(proxy.Port());
  cfg.Usuario("pu");
  cfg.Senha("ps");
  const std::string base = "http://middleware.invalid:8080/datasnap/rest/";
  ASSERT_NE(TClientWS::Sobre(base, 5, &cfg), nullptr);
  const auto pedidos = proxy.Requests();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].path, base + "TConexaoAPI/Sobre");
  EXPECT_EQ(pedidos[0].Header("Proxy-Authorization"), Basic("pu", "ps"));
  EXPECT_EQ(pedidos[0].Header("Authorization"), Basic("marvex", kSenhaPadrao));
  EXPECT_TRUE(middleware_.Requests().empty());
}

// A check through a proxy that fails there says so, naming the proxy by its
// address (never its user or password), and a reply whose head is too long
// says that plainly; the call's own messages stay as they are.
TEST_F(ClientWSTest, AFailedCheckNamesTheProxyOrTheTooLongHeadThatCausedIt) {
  testing::ScriptedHttpServer exigeSenha([](testing::ScriptedHttpServer::Connection& c) {
    c.Send(
        "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
        "realm=\"p\"\r\nContent-Length: 0\r\n\r\n");
  });
  testing::LoopbackListener fechado;
  const std::string portaFechada = std::to_string(fechado.port());
  fechado.Close();
  const auto proxy = [](const std::string& pHost, Integer pPorta) {
    TCfgProxy cfg;
    cfg.Host(pHost);
    cfg.Porta(pPorta);
    cfg.Usuario("pu");
    cfg.Senha("s3gr3d0");
    return cfg;
  };
  const std::string base = "http://127.0.0.1:9/datasnap/rest/";

  // A proxy that forwards plain HTTP answers 407: no about answer, and why.
  const TCfgProxy pedeSenha = proxy("127.0.0.1", exigeSenha.port());
  std::string motivo;
  EXPECT_EQ(TClientWS::Sobre(base, 5, &pedeSenha, motivo), nullptr);
  EXPECT_EQ(motivo, "Resposta HTTP 407 (esperado 200) do proxy 127.0.0.1:" +
                        std::to_string(exigeSenha.port()) + " no pedido a " + base +
                        "TConexaoAPI/Sobre");

  const std::string https = "https://127.0.0.1:9/datasnap/rest/";
  const struct {
    const char* caso;
    std::string endereco;
    TCfgProxy proxy;
    std::string porque;
  } casos[] = {
      {"tunnel refused", https, pedeSenha,
       "Resposta HTTP 407 do proxy 127.0.0.1:" + std::to_string(exigeSenha.port()) +
           " ao pedido de túnel (CONNECT)"},
      {"proxy down", base, proxy("http://pu:s3gr3d0@127.0.0.1", std::stoi(portaFechada)),
       "Falha na conexão com o proxy http://127.0.0.1:" + portaFechada +
           ": Failed to connect to 127.0.0.1 port " + portaFechada + " after "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_THAT([&] { TClientWS::Sobre(c.endereco, 5, &c.proxy, motivo); },
                Raises<Exception>(AllOf(
                    StartsWith("Erro ao realizar conexão com o Middleware: " + c.porque),
                    EndsWith(" - JSON: {} [TClientWS.SobreMiddleware]. Endereço WS: " + c.endereco),
                    Not(HasSubstr("s3gr3d0")), Not(HasSubstr("pu:")))));
  }

  // A head past libcurl's limit, however it is long. Each server sends its
  // own copy: it may still be sending when the client has given up.
  for (const std::string& longa : {"X: " + std::string(200 * 1024, 'a') + "\r\n", [] {
                                     std::string linhas;
                                     for (int i = 0; i < 200; ++i)
                                       linhas += "X: " + std::string(1000, 'a') + "\r\n";
                                     return linhas;
                                   }()}) {
    const std::string cabeca = "HTTP/1.1 200 OK\r\n" + longa + "Content-Length: 2\r\n\r\n{}";
    testing::ScriptedHttpServer cabecaLonga(
        [cabeca](testing::ScriptedHttpServer::Connection& c) { c.Send(cabeca); });
    const std::string direto = cabecaLonga.Url("datasnap/rest/");
    EXPECT_THAT([&] { TClientWS::Sobre(direto, 5, nullptr, motivo); },
                Raises<Exception>("Erro ao realizar conexão com o Middleware: cabeçalho da "
                                  "resposta grande demais - JSON: {} "
                                  "[TClientWS.SobreMiddleware]. Endereço WS: " +
                                  direto));
  }
}

// ---- Session --------------------------------------------------------------

TEST_F(ClientWSTest, ConectaSendsSessionJsonAndReadsTheId) {
  TSobreMercalo::Valores({"7.9", 0, 0, 231, 0, 0, ""});
  middleware_.Answer("TConexaoAPI/ConectaMiddleware", 200, R"({"result":{"SessaoID":123}})");
  EXPECT_EQ(TClientWS::Conecta(middleware_.Base(), false, nullptr, 30, nullptr), 123);

  const auto pedidos = middleware_.Requests("TConexaoAPI/ConectaMiddleware");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Header("Authorization"), Basic("marvex", kSenhaPadrao));
  const TJSONValue sessao = *ParseJSON(pedidos[0].body);
  EXPECT_EQ(Chaves(sessao),
            (std::vector<std::string>{"VersaoLayout", "CodigoEmpresa", "UserOS", "DataSolicitacao",
                                      "NomeMaquina", "VersaoBase", "NomeSistema", "VersaoSistema",
                                      "TipoRetorno"}));
  EXPECT_EQ(Texto(sessao["VersaoLayout"]), "2");
  EXPECT_EQ(Texto(sessao["CodigoEmpresa"]), "0");
  EXPECT_EQ(sessao["UserOS"], TFuncoesWindows::UsuarioWindows());
  EXPECT_EQ(sessao["DataSolicitacao"], "11/12/2026 14:05:09");
  EXPECT_EQ(sessao["NomeMaquina"], TFuncoesWindows::NomeMaquina());
  EXPECT_EQ(Texto(sessao["VersaoBase"]), "231");
  EXPECT_EQ(sessao["NomeSistema"], "Kelvor Middleware");
  EXPECT_EQ(sessao["VersaoSistema"], "7.9");
  EXPECT_EQ(sessao["TipoRetorno"], "S");
}

TEST_F(ClientWSTest, ConectaReadsTheSimpleReplyByItsFixedText) {
  FakeReply resposta;
  middleware_.Answer("TConexaoAPI/ConectaMiddleware",
                     [&](const ReceivedRequest&) { return resposta; });
  const std::pair<FakeReply, Int64> casos[] = {
      {{200, R"({"result":{"SessaoID":123}})"}, 123},
      {{200, R"({"result":{"SessaoID": 9007199254740993}})"}, 9007199254740993},
      {{200, R"({"result":{"SessaoID":55}}#$D#$A)"}, 55},
      {{200, ""}, 0},
      {{500, R"({"result":{"SessaoID":123}})"}, 0},
  };
  for (const auto& [caso, id] : casos) {
    resposta = caso;
    EXPECT_EQ(TClientWS::Conecta(middleware_.Base(), false, nullptr, 30, nullptr), id) << caso.body;
  }
  resposta = {200, R"({"result":{"Sessao":1}})"};
  EXPECT_THAT([&] { TClientWS::Conecta(middleware_.Base(), true, nullptr, 30, nullptr); },
              Raises<Exception>(HasSubstr("is not a valid integer value")));
}

// ---- Service calls ---------------------------------------------------------

class ServicoTest : public ClientWSTest {
 protected:
  void SetUp() override {
    ClientWSTest::SetUp();
    middleware_.Answer("TConexaoAPI/ConectaMiddleware", [&](const ReceivedRequest&) {
      if (sessaoVazia_) return FakeReply{200, ""};
      return FakeReply{200, R"({"result":{"SessaoID":)" + std::to_string(++sessoes_) + "}}"};
    });
    middleware_.Answer(kServico, [&](const ReceivedRequest&) {
      std::lock_guard trava(trava_);
      if (expiradas_ > 0) {
        --expiradas_;
        return FakeReply{200, kExpirada};
      }
      return resposta_;
    });
  }

  void Responde(int pStatus, std::string pCorpo, int pExpiradasAntes = 0) {
    std::lock_guard trava(trava_);
    resposta_ = {pStatus, std::move(pCorpo)};
    expiradas_ = pExpiradasAntes;
  }

  size_t Sessoes() const { return middleware_.Requests("TConexaoAPI/ConectaMiddleware").size(); }
  size_t Chamadas() const { return middleware_.Requests(kServico).size(); }

  std::atomic<int> sessoes_{40};
  std::atomic<bool> sessaoVazia_{false};
  std::mutex trava_;
  FakeReply resposta_{200, "{}"};
  int expiradas_ = 0;
};

TEST_F(ServicoTest, EnvelopeCarriesIdDataAndSignatureOverTheParametersSent) {
  Responde(200, R"({"result":{"controle":{"err":false,"cod":"","msg":"ok"},)"
                R"("conteudo":{"int":7,"livre":{"x":[1,2]}}}})");
  const TJSONValue dados = *ParseJSON(R"({"Nome":"Ação-1","Valor":1.50,"Lista":[1,"b c"]})");
  Int64 id = 0;
  const auto result =
      TClientWS::ExecutaServico(middleware_.Base(), kServico, id, dados, false, nullptr);
  EXPECT_EQ(id, 41);
  EXPECT_EQ(result->Controle().Msg(), "ok");
  EXPECT_EQ(result->Conteudo().Int(), 7);
  ASSERT_NE(result->Conteudo().Livre(), nullptr);
  EXPECT_EQ(Texto(*result->Conteudo().Livre()), R"({"x":[1,2]})");

  const auto chamadas = middleware_.Requests(kServico);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].Header("Content-Type"), "application/json;charset=UTF-8");
  const std::string& corpo = chamadas[0].body;
  const TJSONValue envelope = *ParseJSON(corpo);
  EXPECT_EQ(Chaves(envelope), (std::vector<std::string>{"Parametros", "Assinatura"}));
  EXPECT_EQ(Chaves(envelope["Parametros"]), (std::vector<std::string>{"Id", "Dados"}));
  EXPECT_EQ(Texto(envelope["Parametros"]["Id"]), "41");
  EXPECT_EQ(Texto(envelope["Parametros"]["Dados"]), Texto(dados));

  // The signature, recomputed from the bytes received: the "Parametros" text
  // between its key and the signature's key, kept to ASCII letters and
  // digits, followed by key 0, digested with MD5.
  const std::string inicio = R"({"Parametros":)";
  const size_t fimParametros = corpo.rfind(R"(,"Assinatura":)");
  ASSERT_EQ(corpo.rfind(inicio, 0), 0u);
  ASSERT_NE(fimParametros, std::string::npos);
  const std::string parametros = corpo.substr(inicio.size(), fimParametros - inicio.size());
  std::string alfanumericos;
  for (unsigned char c : parametros)
    if (c < 128 && std::isalnum(c)) alfanumericos += static_cast<char>(c);
  EXPECT_EQ(alfanumericos, "Id41DadosNomeAo1Valor150Lista1bc");
  EXPECT_EQ(envelope["Assinatura"], testing::Md5Hex(alfanumericos + Chave(0)));
}

TEST_F(ServicoTest, SessionIsOpenedOnlyWhenForcedOrMissing) {
  Int64 id = 1;  // the lowest id of an open session
  TClientWS::ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), false, nullptr);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(Sessoes(), 0u);
  TClientWS::ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), true, nullptr);
  EXPECT_EQ(id, 41);
  id = -1;
  TClientWS::_ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), false, nullptr,
                             5, nullptr);
  EXPECT_EQ(id, 42);
  EXPECT_EQ(Sessoes(), 2u);
  EXPECT_EQ(Texto(ParseJSON(middleware_.Requests(kServico).back().body)->at("Parametros")["Id"]),
            "42");
}

TEST_F(ServicoTest, EmptySessionReplyStillCallsWithIdZero) {
  sessaoVazia_ = true;
  Int64 id = 0;
  TClientWS::ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), false, nullptr);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(Texto(ParseJSON(middleware_.Requests(kServico).at(0).body)->at("Parametros")["Id"]),
            "0");
}

TEST_F(ServicoTest, ExpiredSessionIsRepeatedWithANewSession) {
  Responde(200, R"({"result":{"controle":{"msg":"feito"}}})", 2);
  Int64 id = 5;
  const auto result = TClientWS::ExecutaServico(middleware_.Base(), kServico, id,
                                                TJSONValue::object(), false, nullptr);
  EXPECT_EQ(result->Controle().Msg(), "feito");
  EXPECT_EQ(Chamadas(), 3u);
  EXPECT_EQ(Sessoes(), 2u);
  EXPECT_EQ(id, 42);
}

TEST_F(ServicoTest, ExpiredSessionRepetitionIsBounded) {
  Responde(200, kExpirada, 1000);
  Int64 id = 5;
  const std::string prefixo = std::string("Erro ao executar serviço [") + kServico + "] : ";
  EXPECT_THAT(
      [&] {
        TClientWS::ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), false,
                                  nullptr);
      },
      Raises<Exception>(
          prefixo + prefixo +
          "O Middleware recusou o ID de acesso de 3 novas sessões seguidas (sessão expirada)."));
  EXPECT_EQ(Chamadas(), 4u);
  EXPECT_EQ(Sessoes(), 3u);
}

// An answer that says the session expired only once read (its text escaped
// in the reply) is repeated by the answering call, with the same bound.
TEST_F(ServicoTest, ExpiredAnswerIsRepeatedWithANewSessionAndBounded) {
  Responde(200, R"({"result":{"controle":{"err":true,"cod":"",)"
                R"("msg":"ID de acesso expirado \u005bKelvor Middleware]."}}})");
  Int64 id = 5;
  EXPECT_THAT(
      [&] {
        TClientWS::ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), false,
                                  nullptr);
      },
      Raises<Exception>(std::string("Erro ao executar serviço [") + kServico +
                        "] : O Middleware recusou o ID de acesso de 3 novas sessões seguidas "
                        "(sessão expirada)."));
  EXPECT_EQ(Chamadas(), 4u);
  EXPECT_EQ(Sessoes(), 3u);
  EXPECT_EQ(id, 43);
}

TEST_F(ServicoTest, RepliesBecomeAnswers) {
  struct Caso {
    int status;
    const char* corpo;
    bool err;
    std::string msg;
  } casos[] = {
      {200, R"({"error":"x"})", true, "x"},
      {500, R"({"error":"Falhou no servidor"})", true, "Falhou no servidor"},
      {200, R"({"error":5})", true, "5"},
      {200, "não é JSON", true, "Retorno não é um JSON válido. [TClientWS.TrataRetorno]."},
      {200, "", true, "Retorno não é um JSON válido. [TClientWS.TrataRetorno]."},
      {200, R"({"result":{"x":1}})", false, R"({"x":1})"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.corpo);
    Responde(caso.status, caso.corpo);
    Int64 id = 1;
    const auto result = TClientWS::ExecutaServico(middleware_.Base(), kServico, id,
                                                  TJSONValue::object(), false, nullptr);
    EXPECT_EQ(result->Controle().Err(), caso.err);
    EXPECT_EQ(result->Controle().Cod(), TEnumAPIResultCod::TEnumAPIResultCodNaoDefinido);
    EXPECT_EQ(result->Controle().Msg(), caso.msg);
  }
}

TEST_F(ServicoTest, ReplyThatIsJsonButNotAnObjectFails) {
  Responde(200, "[1]");
  Int64 id = 1;
  const std::string prefixo = std::string("Erro ao executar serviço [") + kServico + "] : ";
  EXPECT_THAT(
      [&] {
        TClientWS::ExecutaServico(middleware_.Base(), kServico, id, TJSONValue::object(), false,
                                  nullptr);
      },
      Raises<Exception>(prefixo + "Invalid class typecast [TClientWS.TrataRetorno]"));
  // Each wrapper logs what it caught.
  EXPECT_THAT(LogDoDia(),
              AllOf(HasSubstr("\r\nInvalid class typecast\r\n"),
                    HasSubstr("\r\nInvalid class typecast [TClientWS.TrataRetorno]\r\n")));
}

// The answering call waits for its reply up to 600 seconds: a middleware
// that takes more than a second still answers it.
TEST_F(ClientWSTest, ExecutaServicoWaitsForASlowReply) {
  FakeMiddleware lento({{"", [](const ReceivedRequest&) {
                           std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                           return FakeReply{200, R"({"result":{"controle":{"msg":"tarde"}}})"};
                         }}});
  Int64 id = 7;  // an open session: the service call alone goes out
  const auto result =
      TClientWS::ExecutaServico(lento.Base(), kServico, id, TJSONValue::object(), false, nullptr);
  EXPECT_EQ(result->Controle().Msg(), "tarde");
}

TEST_F(ServicoTest, FailureOfTheRawCallArrivesWrappedTwiceAndLoggedWithoutCredentials) {
  TSobreMercalo::Valores({"7.9", 0, 0, 231, 0, 0, ""});
  Configura("[Middleware]\r\nusuario=outro\r\nsenha=s3gr3d0\r\n");
  testing::EmptyReplyServer mudo;
  const std::string base = "http://127.0.0.1:" + std::to_string(mudo.port()) + "/datasnap/rest/";
  Int64 id = 0;
  const std::string prefixo = std::string("Erro ao executar serviço [") + kServico + "] : ";
  const std::string sessao =
      "Erro ao realizar conexão com o Middleware: Empty reply from server - "
      "JSON: " +
      SessaoEnviada() + " [TClientWS.ConectaMiddleware]. Endereço WS: " + base;
  const std::string erro = prefixo + prefixo + sessao;
  EXPECT_THAT(
      [&] { TClientWS::ExecutaServico(base, kServico, id, TJSONValue::object(), false, nullptr); },
      Raises<Exception>(erro));
  // Each wrapper logs what it caught.
  const std::string log = LogDoDia();
  EXPECT_THAT(log, HasSubstr("\r\n" + sessao + "\r\n"));
  EXPECT_THAT(log, HasSubstr("\r\n" + prefixo + sessao + "\r\n"));
  for (const std::string& texto : {erro, log}) {
    EXPECT_THAT(texto, Not(HasSubstr("s3gr3d0")));
    EXPECT_THAT(texto, Not(HasSubstr(kSenhaPadrao)));
  }
}

TEST_F(ClientWSTest, TrataRetornoReadsContentOnlyWhenAsked) {
  const std::string resposta =
      R"({"result":{"controle":{"err":true,"cod":"-1","msg":"Falha **ABORTE**"},"conteudo":{"str":"s"}}})";
  auto result = TClientWS::TrataRetorno(resposta, false);
  EXPECT_TRUE(result->Controle().Err());
  EXPECT_EQ(result->Controle().Cod(), TEnumAPIResultCod::TEnumAPIResultCodGuardaNaoLocalizada);
  EXPECT_EQ(result->Controle().Msg(), "Falha ");
  EXPECT_EQ(result->Conteudo().Str(), "");
  EXPECT_EQ(TClientWS::TrataRetorno(resposta, true)->Conteudo().Str(), "s");
  EXPECT_THAT([] { TClientWS::TrataRetorno(R"({"result":5})", true); },
              Raises<Exception>("Invalid class typecast [TClientWS.TrataRetorno]"));
}

}  // namespace
}  // namespace marvex
