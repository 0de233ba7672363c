// The server helpers driving a real cpp-httplib server on the loopback.

#include <httplib.h>
// <arpa/nameser_compat.h>, pulled in by cpp-httplib, defines STATUS, the
// name of a member of the error record.
#undef STATUS

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "common/KWUJSONUtil.h"
#include "middleware/KWUServerUtils.h"
#include "platform/Exception.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

using testing::Raises;

// A server on 127.0.0.1, on a port the system picks, stopped with the object.
class ServidorLocal {
 public:
  ServidorLocal() {
    porta_ = servidor.bind_to_any_port("127.0.0.1");
    if (porta_ <= 0) throw std::runtime_error("bind failed");
  }
  void Inicia() {
    thread_ = std::thread([this] { servidor.listen_after_bind(); });
  }
  ~ServidorLocal() {
    servidor.stop();
    if (thread_.joinable()) thread_.join();
  }
  httplib::Client Cliente() const {
    httplib::Client cliente("127.0.0.1", porta_);
    cliente.set_connection_timeout(5);
    cliente.set_read_timeout(5);
    return cliente;
  }

  httplib::Server servidor;

 private:
  int porta_ = 0;
  std::thread thread_;
};

TEST(TServerUtilsHttp, SetResponseInfoFillsARealResponse) {
  testing::TempDir dir;
  // Larger than one block of the file stream, with every byte value.
  std::string conteudo;
  for (int i = 0; i < 200 * 1024; ++i) conteudo += static_cast<char>(i * 7 % 256);
  const std::string arquivo = (dir.path() / "relatorio.pdf").string();
  testing::WriteFile(arquivo, conteudo);

  ServidorLocal local;
  local.servidor.Get("/texto", [](const httplib::Request& req, httplib::Response& res) {
    THttplibResposta resposta(res);
    THttplibContexto contexto(req);
    TServerUtils::SetResponseInfo(resposta, TServerUtils::Result2JSON(Integer{0}, false).Text,
                                  "Marvex \"REST\"", 401, false, &contexto);
  });
  local.servidor.Get("/arquivo", [&](const httplib::Request& req, httplib::Response& res) {
    THttplibResposta resposta(res);
    THttplibContexto contexto(req);
    const TResponseInfo info = TServerUtils::Result2JSON(arquivo, false, true);
    TServerUtils::SetResponseInfo(resposta, info.Text, "", 200, info.ServeFile, &contexto);
  });
  local.servidor.Get("/semcontexto", [&](const httplib::Request&, httplib::Response& res) {
    THttplibResposta resposta(res);
    EXPECT_THAT([&] { TServerUtils::SetResponseInfo(resposta, arquivo, "", 503, true, nullptr); },
                Raises<Exception>("Context não informado para utilização da resposta de arquivo!"));
  });
  local.servidor.Get("/mantem", [](const httplib::Request& req, httplib::Response& res) {
    THttplibResposta resposta(res);
    THttplibContexto contexto(req);
    TServerUtils::SetResponseInfo2ErrorJSON(resposta, "linha 1\r\ncom \"aspas\" e \\", "", -1, true,
                                            &contexto);
  });
  local.Inicia();
  httplib::Client cliente = local.Cliente();

  const httplib::Result texto = cliente.Get("/texto");
  ASSERT_TRUE(texto) << httplib::to_string(texto.error());
  EXPECT_EQ(texto->status, 401);
  EXPECT_EQ(texto->body, R"({"result":0})");
  EXPECT_EQ(texto->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(texto->get_header_value("WWW-Authenticate"), R"(Basic realm="Marvex \"REST\"")");

  const httplib::Result servido = cliente.Get("/arquivo");
  ASSERT_TRUE(servido) << httplib::to_string(servido.error());
  EXPECT_EQ(servido->status, 200);
  EXPECT_EQ(servido->body, conteudo);
  EXPECT_EQ(servido->get_header_value("Content-Type"), "application/pdf");
  EXPECT_FALSE(servido->has_header("WWW-Authenticate"));

  const httplib::Result semContexto = cliente.Get("/semcontexto");
  ASSERT_TRUE(semContexto) << httplib::to_string(semContexto.error());
  EXPECT_EQ(semContexto->status, 503);  // set before the failure
  EXPECT_EQ(semContexto->body, "");     // nothing written

  const httplib::Result mantem = cliente.Get("/mantem");
  ASSERT_TRUE(mantem) << httplib::to_string(mantem.error());
  EXPECT_EQ(mantem->status, 200);  // a negative code leaves the response's own status
  const std::optional<TJSONValue> erro = ParseJSON(mantem->body);
  ASSERT_TRUE(erro) << mantem->body;
  EXPECT_EQ(erro->at("error"), "linha 1\r\ncom \"aspas\" e \\");
}

// A file that shrinks once its size went out ends the reply at once: the
// client meets a short body, and the server does not wait on bytes that
// will never come.
TEST(TServerUtilsHttp, AFileThatShrinksWhileSentEndsTheReply) {
  testing::TempDir dir;
  const std::filesystem::path arquivo = dir.path() / "cresce.txt";
  testing::WriteFile(arquivo, std::string(100, 'a'));
  ServidorLocal local;
  local.servidor.Get("/encolhe", [&](const httplib::Request& req, httplib::Response& res) {
    THttplibResposta resposta(res);
    THttplibContexto contexto(req);
    TServerUtils::SetResponseInfo(resposta, arquivo.string(), "", 200, true, &contexto);
    std::filesystem::resize_file(arquivo, 10);
  });
  local.Inicia();
  httplib::Client cliente = local.Cliente();
  const auto inicio = std::chrono::steady_clock::now();
  const httplib::Result resposta = cliente.Get("/encolhe");
  EXPECT_TRUE(!resposta || resposta->body.size() < 100);
  // Far below the client's read time-out (5 s), which a server still
  // waiting would run into.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
}

// A text set after a file replaces it: the text goes out, the file does not.
TEST(TServerUtilsHttp, TextSetAfterAFileReplacesIt) {
  testing::TempDir dir;
  testing::WriteFile(dir.path() / "nota.txt", "arquivo");
  httplib::Request pedido;
  THttplibContexto contexto(pedido);
  httplib::Response res;
  THttplibResposta resposta(res);
  resposta.ServeFile(contexto, (dir.path() / "nota.txt").string());
  resposta.SetContentText(R"({"result":1})");
  resposta.WriteContent();
  EXPECT_EQ(res.body, R"({"result":1})");
  EXPECT_EQ(res.get_header_value("Content-Type"), "application/json; charset=utf-8");
}

// A handler as a middleware serves its files: the last argument of the REST
// path is the name of a file of `pPasta`. A refused path answers 400, a file
// that cannot be served 404, each with its error text.
void ServeArquivos(ServidorLocal& pLocal, const std::string& pPasta) {
  pLocal.servidor.Get(
      R"(/arquivos/.*)", [pPasta](const httplib::Request& req, httplib::Response& res) {
        THttplibResposta resposta(res);
        THttplibContexto contexto(req);
        resposta.SetPastaArquivos(pPasta);
        try {
          // The path as the client sent it, escapes and all.
          const TArguments argumentos = TServerUtils::ParseRESTURL(req.target);
          TServerUtils::SetResponseInfo(resposta, pPasta + "/" + argumentos.back(), "", 200, true,
                                        &contexto);
        } catch (const EArgumentoCaminho& e) {
          TServerUtils::SetResponseInfo2ErrorJSON(resposta, e.Message(), "",
                                                  EArgumentoCaminho::StatusHTTP, false, &contexto);
        } catch (const Exception& e) {
          TServerUtils::SetResponseInfo2ErrorJSON(resposta, e.Message(), "", 404, false, &contexto);
        }
      });
}

TEST(TServerUtilsHttp, FilesAreServedOnlyFromInsideTheirFolder) {
  testing::TempDir dir;
  const std::filesystem::path pasta = dir.path() / "www";
  std::filesystem::create_directories(pasta / "sub");
  testing::WriteFile(pasta / "nota.txt", "conteúdo servido");
  testing::WriteFile(dir.path() / "segredo.txt", "fora da pasta");
  std::filesystem::create_symlink("nota.txt", pasta / "atalho.txt");  // stays inside
  // Absolute: refused even though it points inside, as only the folder's own
  // relative names can be followed without ever leaving it.
  std::filesystem::create_symlink(pasta / "nota.txt", pasta / "absoluto.txt");
  std::filesystem::create_symlink("../segredo.txt", pasta / "fora.txt");
  std::filesystem::create_symlink("/etc/passwd", pasta / "passwd");
  std::filesystem::create_symlink(dir.path(), pasta / "acima");
  ASSERT_EQ(::mkfifo((pasta / "fila").c_str(), 0600), 0);

  ServidorLocal local;
  ServeArquivos(local, pasta.string());
  local.Inicia();
  httplib::Client cliente = local.Cliente();
  cliente.set_url_encode(false);  // the escapes go out as written

  const struct {
    const char* caminho;
    int status;
    std::string corpo;  // the file, or the error text
  } casos[] = {
      {"/arquivos/nota.txt", 200, "conteúdo servido"},
      {"/arquivos/atalho.txt", 200, "conteúdo servido"},
      {"/arquivos/..%2F..%2F..%2F..%2Fetc%2Fshadow", 400,
       R"(Argumento do caminho recusado: "../../../../etc/shadow" contém "/".)"},
      {"/arquivos/..%2Fsegredo.txt", 400,
       R"(Argumento do caminho recusado: "../segredo.txt" contém "/".)"},
      {"/arquivos/nota.txt%00.pdf", 400,
       R"(Argumento do caminho recusado: "nota.txt\x00.pdf" contém um caractere nulo.)"},
      {"/arquivos/%2E%2E", 400, R"(Argumento do caminho recusado: ".." não é um nome de arquivo.)"},
      {"/arquivos/fora.txt", 404,
       "O arquivo \"" + (pasta / "fora.txt").string() + "\" está fora da pasta \"" +
           pasta.string() + "\" de onde os arquivos são servidos!"},
      {"/arquivos/passwd", 404,
       "O arquivo \"" + (pasta / "passwd").string() + "\" está fora da pasta \"" + pasta.string() +
           "\" de onde os arquivos são servidos!"},
      {"/arquivos/absoluto.txt", 404,
       "O arquivo \"" + (pasta / "absoluto.txt").string() + "\" está fora da pasta \"" +
           pasta.string() + "\" de onde os arquivos são servidos!"},
      {"/arquivos/acima", 404,
       "O arquivo \"" + (pasta / "acima").string() + "\" está fora da pasta \"" + pasta.string() +
           "\" de onde os arquivos são servidos!"},
      {"/arquivos/sub", 404,
       "Não foi possível abrir o arquivo \"" + (pasta / "sub").string() + "\"!"},
      {"/arquivos/fila", 404,
       "Não foi possível abrir o arquivo \"" + (pasta / "fila").string() + "\"!"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caminho);
    const httplib::Result resposta = cliente.Get(caso.caminho);
    ASSERT_TRUE(resposta) << httplib::to_string(resposta.error());
    EXPECT_EQ(resposta->status, caso.status);
    if (caso.status == 200) {
      EXPECT_EQ(resposta->body, caso.corpo);
      continue;
    }
    const std::optional<TJSONValue> erro = ParseJSON(resposta->body);
    ASSERT_TRUE(erro) << resposta->body;
    EXPECT_EQ(erro->at("error"), caso.corpo);
  }
}

// A served file's media type follows its extension, in any letter case; a
// file without one, or with one not in the list, goes out as plain bytes.
TEST(TServerUtilsHttp, AServedFileGoesOutWithTheMediaTypeOfItsExtension) {
  testing::TempDir dir;
  const struct {
    const char* arquivo;
    const char* tipo;
    std::string conteudo;
  } casos[] = {
      {"relatorio.PDF", "application/pdf", "%PDF"},
      {"estilo.css", "text/css", "p{}"},
      {"pacote.zip", "application/zip", std::string("PK\0\3", 4)},
      {"dados", "application/octet-stream", "sem extensão"},
      {"copia.tar", "application/octet-stream", "tar"},
      {"um.txt", "text/plain", "x"},  // one byte is sent too
      {"vazio.txt", "text/plain", ""},
  };
  for (const auto& caso : casos) testing::WriteFile(dir.path() / caso.arquivo, caso.conteudo);
  ServidorLocal local;
  ServeArquivos(local, dir.str());
  local.Inicia();
  httplib::Client cliente = local.Cliente();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    const httplib::Result resposta = cliente.Get(std::string("/arquivos/") + caso.arquivo);
    ASSERT_TRUE(resposta) << httplib::to_string(resposta.error());
    EXPECT_EQ(resposta->status, 200);
    EXPECT_EQ(resposta->body, caso.conteudo);
    EXPECT_EQ(resposta->get_header_value("Content-Type"), caso.tipo);
  }
}

// The realm goes out as one quoted header value: every printable byte, a
// blank and UTF-8 letters included, is kept; a control character, which
// could end the header line, is refused when the realm is set.
TEST(TServerUtilsHttp, TheRealmKeepsPrintableTextAndRefusesControlCharacters) {
  const struct {
    std::string realm;
    const char* cabecalho;  // nullptr when refused
  } casos[] = {
      {" Marvex ~", R"(Basic realm=" Marvex ~")"},
      {"Área \\ \"1\"", R"(Basic realm="Área \\ \"1\"")"},
      {"a\x1F", nullptr},
      {"a\x7F", nullptr},
      {"\t", nullptr},
      {"a\nb", nullptr},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.realm);
    httplib::Response res;
    THttplibResposta resposta(res);
    if (caso.cabecalho == nullptr) {
      EXPECT_THAT(
          [&] { resposta.SetAuthRealm(caso.realm); },
          Raises<Exception>("Realm de autenticação inválido: contém caractere de controle."));
      resposta.WriteContent();
      EXPECT_FALSE(res.has_header("WWW-Authenticate"));
      continue;
    }
    resposta.SetAuthRealm(caso.realm);
    resposta.WriteContent();
    EXPECT_EQ(res.get_header_value("WWW-Authenticate"), caso.cabecalho);
  }
}

// The folder check compares whole path elements: a sibling whose name
// starts with the folder's name ("pasta2", "pasta.bak" beside "pasta") is
// outside it, however the folder is written, and so is a path that climbs
// out and back in through "..".
TEST(TServerUtilsHttp, ASiblingFolderWhoseNameStartsTheSameIsOutside) {
  testing::TempDir dir;
  const std::filesystem::path pasta = dir.path() / "pasta";
  std::filesystem::create_directories(pasta / "sub");
  std::filesystem::create_directories(dir.path() / "pasta2");
  testing::WriteFile(pasta / "nota.txt", "de dentro");
  testing::WriteFile(dir.path() / "pasta2" / "nota.txt", "da vizinha");
  testing::WriteFile(dir.path() / "pasta2" / "segredo.txt", "da vizinha");
  testing::WriteFile(dir.path() / "pasta.bak", "ao lado");

  // Each handler serves the path the client names, as written, from the
  // folder written one way: without and with a final slash.
  const std::string escritas[] = {pasta.string(), pasta.string() + "/"};
  ServidorLocal local;
  for (int i = 0; i < 2; ++i) {
    local.servidor.Get("/servir" + std::to_string(i), [pastaServida = escritas[i]](
                                                          const httplib::Request& req,
                                                          httplib::Response& res) {
      THttplibResposta resposta(res);
      THttplibContexto contexto(req);
      resposta.SetPastaArquivos(pastaServida);
      try {
        TServerUtils::SetResponseInfo(resposta, req.get_param_value("p"), "", 200, true, &contexto);
      } catch (const Exception& e) {
        TServerUtils::SetResponseInfo2ErrorJSON(resposta, e.Message(), "", 404, false, &contexto);
      }
    });
  }
  local.Inicia();
  httplib::Client cliente = local.Cliente();

  const std::string d = dir.str();
  const struct {
    std::string caminho;
    const char* corpo;  // the file served, or nullptr when refused as outside
  } casos[] = {
      {d + "/pasta/nota.txt", "de dentro"},
      {d + "/pasta/sub/../nota.txt", "de dentro"},
      {d + "/pasta//./nota.txt", "de dentro"},
      {d + "/pasta2/nota.txt", nullptr},
      {d + "/pasta2/segredo.txt", nullptr},
      {d + "/pasta/../pasta2/nota.txt", nullptr},
      {d + "/pasta.bak", nullptr},
      {d + "/pasta2", nullptr},
      {d, nullptr},
      {"pasta/nota.txt", nullptr},  // relative: not below the folder as written
  };
  for (int i = 0; i < 2; ++i) {
    const std::string& escrita = escritas[i];
    for (const auto& caso : casos) {
      SCOPED_TRACE(escrita + " <- " + caso.caminho);
      const httplib::Result resposta = cliente.Get(
          "/servir" + std::to_string(i), httplib::Params{{"p", caso.caminho}}, httplib::Headers{});
      ASSERT_TRUE(resposta) << httplib::to_string(resposta.error());
      if (caso.corpo != nullptr) {
        EXPECT_EQ(resposta->status, 200);
        EXPECT_EQ(resposta->body, caso.corpo);
        continue;
      }
      EXPECT_EQ(resposta->status, 404);
      const std::optional<TJSONValue> erro = ParseJSON(resposta->body);
      ASSERT_TRUE(erro) << resposta->body;
      EXPECT_EQ(erro->at("error"), "O arquivo \"" + caso.caminho + "\" está fora da pasta \"" +
                                       escrita + "\" de onde os arquivos são servidos!");
    }
  }
}

// A user who may write in the served folder swaps a plain file and a link to
// a root-only file outside it, in a loop, while clients ask for the file: a
// request gets the file or a refusal, never what the link leads to.
TEST(TServerUtilsHttp, ASwapDuringTheRequestsNeverServesWhatLiesOutside) {
  testing::TempDir dir;
  const std::filesystem::path pasta = dir.path() / "www";
  std::filesystem::create_directories(pasta);
  testing::WriteFile(pasta / "nota.txt", "público");
  const std::filesystem::path shadow = dir.path() / "shadow";
  testing::WriteFile(shadow, "root:*:20228:0:99999:7:::");
  std::filesystem::permissions(
      shadow, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("../shadow", pasta / "troca");

  ServidorLocal local;
  ServeArquivos(local, pasta.string());
  local.Inicia();
  httplib::Client cliente = local.Cliente();

  std::atomic<bool> parar{false};
  std::atomic<long> trocas{0};
  std::thread trocador([&] {
    while (!parar.load(std::memory_order_relaxed))
      if (::renameat2(AT_FDCWD, (pasta / "nota.txt").c_str(), AT_FDCWD, (pasta / "troca").c_str(),
                      RENAME_EXCHANGE) == 0)
        trocas.fetch_add(1, std::memory_order_relaxed);
  });
  const std::string recusa = "O arquivo \"" + (pasta / "nota.txt").string() +
                             "\" está fora da pasta \"" + pasta.string() +
                             "\" de onde os arquivos são servidos!";
  int servidos = 0, recusados = 0, pedidos = 0;
  for (; pedidos < 20000 && (pedidos < 1000 || servidos == 0 || recusados == 0); ++pedidos) {
    const httplib::Result resposta = cliente.Get("/arquivos/nota.txt");
    ASSERT_TRUE(resposta) << httplib::to_string(resposta.error());
    ASSERT_THAT(resposta->body, ::testing::Not(::testing::HasSubstr("root:")));
    if (resposta->status == 200) {
      ASSERT_EQ(resposta->body, "público");
      ++servidos;
    } else {
      ASSERT_EQ(resposta->status, 404);
      const std::optional<TJSONValue> erro = ParseJSON(resposta->body);
      ASSERT_TRUE(erro) << resposta->body;
      ASSERT_EQ(erro->at("error"), recusa);
      ++recusados;
    }
  }
  parar = true;
  trocador.join();
  // Both sides of the swap were met, so the race was run.
  EXPECT_GT(servidos, 0);
  EXPECT_GT(recusados, 0);
  std::printf("requests %d: %d served, %d refused; %ld swaps\n", pedidos, servidos, recusados,
              trocas.load());
}

TEST(TServerUtilsHttp, AdapterRefusesWhatCannotBeSent) {
  httplib::Request pedido;
  httplib::Response res;
  THttplibResposta resposta(res);
  THttplibContexto contexto(pedido);
  EXPECT_EQ(resposta.ResponseNo(), 200);
  for (const Integer codigo : {0, 100, 404}) {
    resposta.SetResponseNo(codigo);
    EXPECT_EQ(resposta.ResponseNo(), codigo);
  }
  EXPECT_THAT([&] { resposta.ServeFile(contexto, "/nao/existe/arquivo.pdf"); },
              Raises<Exception>("Não foi possível abrir o arquivo \"/nao/existe/arquivo.pdf\"!"));
  EXPECT_THAT([&] { resposta.SetAuthRealm("Marvex\r\nSet-Cookie: x=1"); },
              Raises<Exception>("Realm de autenticação inválido: contém caractere de controle."));
  testing::TempDir dir;
  EXPECT_THAT([&] { resposta.ServeFile(contexto, dir.str()); },  // a folder is no file
              Raises<Exception>("Não foi possível abrir o arquivo \"" + dir.str() + "\"!"));
}

}  // namespace
}  // namespace marvex
