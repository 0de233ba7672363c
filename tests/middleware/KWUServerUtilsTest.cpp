/*
 * Exercises the server helper functions through their public entry points: the JSON reply
 * builders, the helpers that fill a response, credential checking against a settings file, the
 * trace switch read from INI files in the working folder, and the REST path and form parsers.
 * Response helpers are checked against a recording double that logs each call in order, so a test
 * sees both what was set and where a failure stopped. Credential and trace tests each get a fresh
 * temporary folder, with a fake module location or a changed working folder, and read the logs and
 * files written there back. Most tests are tables of named cases run under SCOPED_TRACE so that a
 * failure names its case.
 */
#include "middleware/KWUServerUtils.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/ResourceExhausted.h"
#include "support/ChildRun.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Raises;

// --- Replies ---

struct CasoResposta {
  const char* nome;
  // Built while the table is initialised, so every helper call has already run before the loop
  // compares anything.
  TResponseInfo obtido;
  std::string texto;
  bool serveFile;
};

// Each overload's reply text and ServeFile flag are compared case by case; ServeFile mirrors the
// flag passed in, and only the string overload with serveFile set returns the path itself instead
// of a JSON object.
TEST(TServerUtilsResult2JSON, EveryFormGivesItsReply) {
  TJSONArray lista = TJSONUtil::NewJSONObjetList();
  TJSONUtil::Add(lista, JSONNumber(Int64{1}));
  TJSONUtil::Add(lista, TJSONValue("a"));
  TJSONObject objeto = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(objeto, "a", JSONNumber(Int64{1}));
  TJSONUtil::Add(objeto, "a", JSONNumber(Int64{2}));  // a name twice keeps both pairs

  // The character filter in the cases below drops the tab and the euro sign yet keeps ç and ã;
  // error records skip that filter and only escape.
  const CasoResposta casos[] = {
      {"zero is a number, not null", TServerUtils::Result2JSON(Integer{0}, false),
       R"({"result":0})", false},
      {"negative", TServerUtils::Result2JSON(Integer{-42}, false), R"({"result":-42})", false},
      {"an integer while serving a file is still the reply",
       TServerUtils::Result2JSON(Integer{7}, true), R"({"result":7})", true},
      {"64 bits keep every digit", TServerUtils::Result2JSON(Int64{9007199254740993}, false),
       R"({"result":9007199254740993})", false},
      {"true", TServerUtils::Result2JSON(true, false), R"({"result":true})", false},
      {"false", TServerUtils::Result2JSON(false, true), R"({"result":false})", true},
      {"array placed as it is", TServerUtils::Result2JSON(std::move(lista), false),
       R"({"result":[1,"a"]})", false},
      {"object placed as it is", TServerUtils::Result2JSON(std::move(objeto), false),
       R"({"result":{"a":1,"a":2}})", false},
      {"string escaped", TServerUtils::Result2JSON(std::string("diz \"oi\""), false, false),
       R"({"result":"diz \"oi\""})", false},
      {"string through the character filter",
       TServerUtils::Result2JSON(std::string("a\tb€ção"), false, false), R"({"result":"abção"})",
       false},
      {"string taken as ready JSON",
       TServerUtils::Result2JSON(std::string("[1, \"x\"]"), true, false), R"({"result":[1, "x"]})",
       false},
      {"ready JSON placed unchanged, even when it is not JSON",
       TServerUtils::Result2JSON(std::string("a\"b"), true, false), R"({"result":a"b})", false},
      {"string while serving a file is the path",
       TServerUtils::Result2JSON(std::string("/srv/arq uivo.pdf"), true, true), "/srv/arq uivo.pdf",
       true},
      {"date with its format",
       TServerUtils::Result2JSON(EncodeDateTime(2024, 3, 1, 17, 5, 9, 0), "yyyy-mm-dd hh:nn:ss",
                                 false),
       R"({"result":"2024-03-01 17:05:09"})", false},
      {"zero date formatted like any other",
       TServerUtils::Result2JSON(TDateTime{}, "dd/mm/yyyy", true), R"({"result":"30/12/1899"})",
       true},
      {"error record: 404 between quotes, 34 characters",
       TServerUtils::Result2JSON(TResultErro{404, "Erro"}, false),
       R"({"STATUS":"404","MENSAGEM":"Erro"})", false},
      {"error record keeps accents and is not filtered",
       TServerUtils::Result2JSON(TResultErro{-1, "Operação\tnão permitida"}, true),
       R"({"STATUS":"-1","MENSAGEM":"Operação\tnão permitida"})", true},
      {"error record escapes a quote",
       TServerUtils::Result2JSON(TResultErro{500, "campo \"x\""}, false),
       R"({"STATUS":"500","MENSAGEM":"campo \"x\""})", false},
      {"error", TServerUtils::Error2JSON("Falha na \"conexão\"", false),
       R"({"error":"Falha na \"conexão\""})", false},
      {"error filtered, serving a file", TServerUtils::Error2JSON("a\tb", true),
       R"({"error":"ab"})", true},
  };
  for (const CasoResposta& caso : casos) {
    // Names the case in any failure, since the loop body is shared by every entry.
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(caso.obtido.Text, caso.texto);
    EXPECT_EQ(caso.obtido.ServeFile, caso.serveFile);
  }
  // The count checks no padding is added: {"STATUS":"404","MENSAGEM":"Erro"} is 1 + 8 + 1 + 5 + 1
  // + 10 + 1 + 6 + 1 = 34 characters.
  EXPECT_EQ(TServerUtils::Result2JSON(TResultErro{404, "Erro"}, false).Text.size(), 34u);
}

// Feeds messages holding quotes, backslashes, line breaks, control bytes, an injected closing
// brace and nothing at all, and parses the result, so escaping is judged by a JSON parser and not
// by string comparison.
TEST(TServerUtilsResult2JSON, RepliesStayJSONWhateverTheMessageHolds) {
  const std::string mensagens[] = {
      "aspas \" no meio",
      "barra \\ invertida",
      "fim com barra \\",
      "linha 1\r\nlinha 2\n",
      "\"}{\"STATUS\":\"200",
      "controle \x01 e tab\t",
      "",
  };
  for (const std::string& mensagem : mensagens) {
    SCOPED_TRACE(mensagem);
    const std::optional<TJSONValue> erro =
        ParseJSON(TServerUtils::Result2JSON(TResultErro{400, mensagem}, false).Text);
    ASSERT_TRUE(erro);
    // Exactly two members proves the injected "}{"STATUS" text stayed inside the message and added
    // no key.
    ASSERT_EQ(erro->size(), 2u);
    EXPECT_EQ(erro->at("STATUS"), "400");
    EXPECT_EQ(erro->at("MENSAGEM"), mensagem);  // the exact text comes back

    // These two builders are only required to stay a one-member JSON object, because their text
    // may pass through the character filter and not come back exactly.
    for (const TResponseInfo& resposta : {TServerUtils::Error2JSON(mensagem, false),
                                          TServerUtils::Result2JSON(mensagem, false, false)}) {
      const std::optional<TJSONValue> valor = ParseJSON(resposta.Text);
      ASSERT_TRUE(valor) << resposta.Text;
      EXPECT_EQ(valor->size(), 1u);
    }
  }
}

// --- Responses ---

// Records what the helpers ask of the response, in order.
class RespostaGravada : public TServerResposta {
 public:
  // Reading the status records nothing, so the call list holds only what the helpers change.
  Integer ResponseNo() const override { return status; }
  void SetResponseNo(Integer pCodigo) override {
    status = pCodigo;
    chamadas.push_back("status " + std::to_string(pCodigo));
  }
  void SetContentText(const std::string& pTexto) override { chamadas.push_back("texto " + pTexto); }
  void SetAuthRealm(const std::string& pRealm) override { chamadas.push_back("realm " + pRealm); }
  void ServeFile(TServerContexto&, const std::string& pArquivo) override {
    chamadas.push_back("arquivo " + pArquivo);
  }
  void WriteContent() override { chamadas.push_back("escreve"); }

  // Starts at 200 so a case that never sets the status still has one to report.
  Integer status = 200;
  std::vector<std::string> chamadas;
};

// Any context will do: the recording response ignores it, so only whether a pointer is passed
// matters.
class ContextoQualquer : public TServerContexto {};

struct CasoSetResponse {
  const char* nome;
  Integer codigo;
  bool serveFile;
  bool comContexto;
  std::vector<std::string> chamadas;
  const char* erro;  // nullptr when it succeeds
};

// Shows the rules: a code from 100 to 599 is set first, a negative code leaves the status
// untouched, any other code raises before anything is recorded, then the body goes as text or as a
// file through the context, then the realm, then the write.
TEST(TServerUtilsSetResponseInfo, SetsStatusBodyRealmThenWrites) {
  // Raised only after the status is set, which is why the 404 case still records "status 404" and
  // the -5 case records nothing.
  const char* const kSemContexto = "Context não informado para utilização da resposta de arquivo!";
  // clang-format off
  const CasoSetResponse casos[] = {
      {"text", 201, false, false, {"status 201", "texto c", "realm r", "escreve"}, nullptr},
      {"negative code keeps the status", -1, false, true,
       {"texto c", "realm r", "escreve"}, nullptr},
      {"file through the context", 200, true, true,
       {"status 200", "arquivo c", "realm r", "escreve"}, nullptr},
      {"file without context fails once the status is set", 404, true, false,
       {"status 404"}, kSemContexto},
      {"file without context, status kept", -5, true, false, {}, kSemContexto},
      {"lowest code HTTP carries", 100, false, false,
       {"status 100", "texto c", "realm r", "escreve"}, nullptr},
      {"highest code HTTP carries", 599, false, false,
       {"status 599", "texto c", "realm r", "escreve"}, nullptr},
      {"zero", 0, false, false, {}, "Código de status HTTP inválido: 0!"},
      {"below 100", 99, true, true, {}, "Código de status HTTP inválido: 99!"},
      {"above 599", 600, false, false, {}, "Código de status HTTP inválido: 600!"},
  };
  // clang-format on
  for (const CasoSetResponse& caso : casos) {
    SCOPED_TRACE(caso.nome);
    RespostaGravada resposta;
    ContextoQualquer contexto;
    // Wrapped in a lambda so one body serves both the throwing and the succeeding cases.
    auto chama = [&] {
      TServerUtils::SetResponseInfo(resposta, "c", "r", caso.codigo, caso.serveFile,
                                    caso.comContexto ? &contexto : nullptr);
    };
    if (caso.erro == nullptr) {
      EXPECT_NO_THROW(chama());
    } else {
      EXPECT_THAT(chama, Raises<Exception>(caso.erro));
    }
    // Checked after a failure too, to show how far the helper got before raising.
    EXPECT_THAT(resposta.chamadas, ElementsAreArray(caso.chamadas));
  }
}

// An empty body and realm are still passed on, not skipped.
TEST(TServerUtilsSetResponseInfo, EmptyRealmIsSetToo) {
  RespostaGravada resposta;
  TServerUtils::SetResponseInfo(resposta, "", "", 204, false, nullptr);
  EXPECT_THAT(resposta.chamadas, ElementsAre("status 204", "texto ", "realm ", "escreve"));
}

// With serveFile set the error still goes out as JSON text and ServeFile is never called, so no
// context is needed.
TEST(TServerUtilsSetResponseInfo2ErrorJSON, SendsTheErrorAsBodyEvenWhenAFileWasAsked) {
  for (const bool serveFile : {false, true}) {
    SCOPED_TRACE(serveFile);
    RespostaGravada resposta;
    TServerUtils::SetResponseInfo2ErrorJSON(resposta, "sem \"acesso\"", "Marvex", 401, serveFile,
                                            nullptr);
    EXPECT_THAT(resposta.chamadas, ElementsAre("status 401", R"(texto {"error":"sem \"acesso\""})",
                                               "realm Marvex", "escreve"));
  }
  RespostaGravada resposta;
  EXPECT_THAT(
      [&] { TServerUtils::SetResponseInfo2ErrorJSON(resposta, "x", "", 0, false, nullptr); },
      Raises<Exception>("Código de status HTTP inválido: 0!"));
  // The bad code is rejected before any call reaches the response.
  EXPECT_TRUE(resposta.chamadas.empty());
}

// --- Credentials ---

struct Credencial {
  const char* usuario;
  const char* senha;
};

// The pairs that earlier builds had compiled in, and so accepted wherever the
// deployment had not set its own: anyone who read the program could log in.
constexpr Credencial kCompiladasAntes[] = {
    {"marvex", "407958"},
    {"kelvor", "9e4a17f2b06d38c5a1e7d490f2b683ac"},
    {"vuviv", "Tuxhorp3!Lez7#q"},
    {"zize", "Rw8pLq2VsYd5KmTz9XbN3cJh7GfA1uEe"},
    {"vez", "Hk4mWs7TpQ1xNb9ZcV6rLd2Jf8GyE3uA"},
    {"v49", "Pn5eRt8YwUa2Sd4Fg6Hj9Kl1Zx3Cv7Bm"},
    {"vazo", "Wd7nYb3Mq8Kr2Lt5Vz9Xh4Gc6Fp1Js0T"},
};

// Each test reads credentials from marvex.ini in its own folder; the environment variable is
// cleared so that default file is the one looked up.
class TServerUtilsValidarUsuario : public ::testing::Test {
 protected:
  void Configura(const std::string& pCredenciais) {
    testing::WriteFile(dir.path() / "marvex.ini", "[Credenciais]\n" + pCredenciais);
  }
  // None of the pairs in the table above may ever pass, whatever the file holds.
  void NenhumaCompiladaAceita() {
    for (const Credencial& c : kCompiladasAntes) {
      SCOPED_TRACE(c.usuario);
      EXPECT_FALSE(TServerUtils::ValidarUsuario(c.usuario, c.senha));
    }
  }

  testing::TempDir dir;
  // Makes the program's module appear to sit in dir, which is where marvex.ini is looked for by
  // default.
  testing::FakeModule module{dir.path(), "srMarvexMiddleware"};
  testing::ScopedEnv config{"MARVEX_CONFIG", std::nullopt};
};

// No file at all, a file with another section and an empty section all refuse every pair,
// including two empty strings.
TEST_F(TServerUtilsValidarUsuario, WithoutSettingsNobodyIsAccepted) {
  NenhumaCompiladaAceita();
  EXPECT_FALSE(TServerUtils::ValidarUsuario("", ""));
  // A file without the section, or with an empty one, is no better.
  for (const char* texto : {"[Chaves]\n0=x\n", "[Credenciais]\n"}) {
    SCOPED_TRACE(texto);
    testing::WriteFile(dir.path() / "marvex.ini", texto);
    NenhumaCompiladaAceita();
    EXPECT_FALSE(TServerUtils::ValidarUsuario("", ""));
  }
}

// Comparison is exact and case-sensitive for both fields; no trimming, prefix or empty match is
// accepted.
TEST_F(TServerUtilsValidarUsuario, OnlyTheConfiguredEntryAcceptsAndOnlyAnExactMatch) {
  Configura("usuario1=loja\nsenha1=S3gr3d0 forte\n");
  EXPECT_TRUE(TServerUtils::ValidarUsuario("loja", "S3gr3d0 forte"));
  // Entry 7's old user name is also refused with its old password here, since entry 7 is not
  // configured.
  NenhumaCompiladaAceita();  // entry 7's old pair among them
  const struct {
    const char* nome;
    std::string usuario;
    std::string senha;
  } recusados[] = {
      {"user names are case-sensitive", "LOJA", "S3gr3d0 forte"},
      {"password in another case", "loja", "s3gr3d0 forte"},
      {"password followed by a blank", "loja", "S3gr3d0 forte "},
      {"user preceded by a blank", " loja", "S3gr3d0 forte"},
      {"prefix of the password", "loja", "S3gr3d0"},
      {"no password", "loja", ""},
      {"empty", "", ""},
      {"unknown user", "lig", "S3gr3d0 forte"},
  };
  for (const auto& caso : recusados) {
    SCOPED_TRACE(caso.nome);
    EXPECT_FALSE(TServerUtils::ValidarUsuario(caso.usuario, caso.senha));
  }
}

// Entries are numbered 1 to 7 and need both keys non-empty; numbers 0 and 8 are outside that range
// and are ignored even when complete.
TEST_F(TServerUtilsValidarUsuario, OnlyACompleteEntryAmongTheSevenAccepts) {
  Configura(
      "usuario2=sosenha\n"           // no password key
      "senha3=semusuario\n"          // no user key
      "usuario4=vazia\nsenha4=\n"    // empty password
      "usuario5=\nsenha5=x\n"        // empty user
      "usuario7=vazo\nsenha7=ok7\n"  // the one complete entry, the table's last
      "usuario0=zero\nsenha0=ok0\n"  // outside the table, on either side
      "usuario8=oito\nsenha8=ok8\n");
  // The entry 7 user is refused with its old table password, proving the configured value replaces
  // it.
  const Credencial recusados[] = {
      {"sosenha", ""},    {"sosenha", "semusuario"},
      {"", "semusuario"}, {"vazia", ""},
      {"", "x"},          {"", ""},
      {"vazo", ""},       {"vazo", kCompiladasAntes[6].senha},
      {"zero", "ok0"},    {"oito", "ok8"},
  };
  for (const Credencial& c : recusados) {
    SCOPED_TRACE(std::string(c.usuario) + " / " + c.senha);
    EXPECT_FALSE(TServerUtils::ValidarUsuario(c.usuario, c.senha));
  }
  EXPECT_TRUE(TServerUtils::ValidarUsuario("vazo", "ok7"));
}

// Half an entry accepts nobody, which the log says once per process, naming
// the key set and the one missing, never either value nor its length; an
// entry emptied whole switches a client off and says nothing.
TEST_F(TServerUtilsValidarUsuario, HalfAnEntryIsSaidOnceAndNeverShown) {
  // Entries 2, 3 and 4 are half set and must be logged; entry 6 is blanked whole and must stay
  // silent.
  Configura(
      "usuario2=sosenha\n"
      "senha3=semusuario\n"
      "usuario4=vazia\nsenha4=\n"
      "usuario6=\nsenha6=\n"
      "usuario7=vazo\nsenha7=ok7\n");
  // Two checks run in the same process, so each message must still appear just once.
  EXPECT_FALSE(TServerUtils::ValidarUsuario("sosenha", ""));
  EXPECT_TRUE(TServerUtils::ValidarUsuario("vazo", "ok7"));
  std::string log;  // today's, whatever the date
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() / "Logs"))
    if (entry.is_regular_file()) log += testing::ReadFile(entry.path());
  const std::string em =
      "Valor não usado como escrito em \"" + (dir.path() / "marvex.ini").string() + "\": ";
  const std::string ditos[] = {
      em + "[Credenciais] usuario2, valor não mostrado (senha2 em branco ou ausente); a entrada 2 "
           "não aceita ninguém.",
      em + "[Credenciais] senha3, valor não mostrado (usuario3 em branco ou ausente); a entrada 3 "
           "não aceita ninguém.",
      em + "[Credenciais] usuario4, valor não mostrado (senha4 em branco ou ausente); a entrada 4 "
           "não aceita ninguém.",
  };
  for (const std::string& dito : ditos) {
    size_t vezes = 0;
    // Counts every occurrence, searching again from one past each match.
    for (size_t at = log.find(dito); at != std::string::npos; at = log.find(dito, at + 1)) ++vezes;
    EXPECT_EQ(vezes, 1u) << dito << "\n" << log;
  }
  size_t entradas = 0;
  // The shared prefix appears exactly three times, so no other key, entry 6 included, was logged.
  for (size_t at = log.find(em); at != std::string::npos; at = log.find(em, at + 1)) ++entradas;
  EXPECT_EQ(entradas, std::size(ditos)) << log;
  // Neither user names nor passwords may reach the log, whether of half entries or the complete
  // one.
  for (const char* segredo : {"sosenha", "semusuario", "vazia", "vazo", "ok7"})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo << "\n" << log;
}

// Once MARVEX_CONFIG names another file, marvex.ini stops counting, and a change to that file
// shows on the next call with no restart.
TEST_F(TServerUtilsValidarUsuario, TheFileNamedByTheEnvironmentWinsAndIsReadOnEveryCall) {
  Configura("usuario1=loja\nsenha1=um\n");
  EXPECT_TRUE(TServerUtils::ValidarUsuario("loja", "um"));
  // Section and key names are matched without regard to case.
  testing::WriteFile(dir.path() / "outro.ini", "[credenciais]\nUSUARIO5=filial\nSenha5=x\n");
  testing::ScopedEnv outro("MARVEX_CONFIG", (dir.path() / "outro.ini").string());
  EXPECT_TRUE(TServerUtils::ValidarUsuario("filial", "x"));
  EXPECT_FALSE(TServerUtils::ValidarUsuario("loja", "um"));
  testing::WriteFile(dir.path() / "outro.ini", "[credenciais]\nUSUARIO5=filial\nSenha5=y\n");
  EXPECT_FALSE(TServerUtils::ValidarUsuario("filial", "x"));
  EXPECT_TRUE(TServerUtils::ValidarUsuario("filial", "y"));
}

// A file the reader did not understand whole accepts nobody, not even the
// entries above the line it stopped at, and the log says which line.
TEST_F(TServerUtilsValidarUsuario, AFileNotUnderstoodWholeAcceptsNobody) {
  Configura("usuario1=loja\nsenha1=um\nusuario2 filial\n");
  EXPECT_FALSE(TServerUtils::ValidarUsuario("loja", "um"));
  std::string log;  // today's, whatever the date
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() / "Logs"))
    if (entry.is_regular_file()) log += testing::ReadFile(entry.path());
  EXPECT_NE(log.find("Arquivo de configurações \"" + (dir.path() / "marvex.ini").string() +
                     "\" não entendido por inteiro: linha 4 (não é comentário, cabeçalho de "
                     "seção nem chave=valor)."),
            std::string::npos)
      << log;
}

// A server that has no descriptor left to read the table lacks it itself:
// the lack is raised, as a lack of memory would be, and never answered as
// a pair of credentials refused.
TEST_F(TServerUtilsValidarUsuario, NoDescriptorLeftToReadTheTableIsRaisedNotARefusal) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // Skipped under sanitizers because they need descriptors of their own.
  GTEST_SKIP() << "a sanitizer's own checks need descriptors the test takes away";
#endif
  Configura("usuario1=loja\nsenha1=um\n");
  // Runs in a child process because it lowers the descriptor limit, which would otherwise touch
  // the whole test run.
  const std::string said = testing::RunInChild([] {
    // Opening and closing a file finds the lowest free descriptor number.
    const int free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    rlimit before{};
    if (free < 0 || ::getrlimit(RLIMIT_NOFILE, &before) != 0) ::_exit(3);
    ::close(free);
    std::string said;
    for (const int room : {0, 1}) {
      // With free at 5, a limit of 5 allows descriptors 0 to 4, all in use, so the read cannot
      // open the file; a limit of 6 leaves descriptor 5, enough to read it.
      const rlimit low{static_cast<rlim_t>(free + room), before.rlim_max};
      if (::setrlimit(RLIMIT_NOFILE, &low) != 0) ::_exit(4);
      try {
        said += TServerUtils::ValidarUsuario("loja", "um") ? "accepted" : "refused";
      } catch (const platform::EResourceExhausted&) {
        said += "lack";
      }
      ::setrlimit(RLIMIT_NOFILE, &before);
      said += " ";
    }
    return said;
  });
  // No room raises the lack instead of refusing; one descriptor of room is enough to accept the
  // pair.
  EXPECT_EQ(said, "lack accepted ");
}

// --- Trace switch ---

// Runs the test inside a fresh folder and puts the working folder back.
class TServerUtilsGetGerarTrace : public ::testing::Test {
 protected:
  // Changes the process working folder, which the trace switch reads from.
  TServerUtilsGetGerarTrace() : anterior_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.path());
  }
  // Puts the folder back so later tests are not left inside a deleted temporary folder.
  ~TServerUtilsGetGerarTrace() override { std::filesystem::current_path(anterior_); }

  std::filesystem::path Arquivo(const char* nome) const { return dir.path() / nome; }

  testing::TempDir dir;

 private:
  std::filesystem::path anterior_;
};

// With no file, the local file is created holding gerar_trace=0 in the Middleware section, and
// Middleware.ini is not created.
TEST_F(TServerUtilsGetGerarTrace, NoFileAnswersFalseAndCreatesTheLocalFileWithZero) {
  EXPECT_FALSE(TServerUtils::GetGerarTrace());
  ASSERT_TRUE(std::filesystem::exists(Arquivo("MiddlewareLocal.ini")));
  EXPECT_FALSE(std::filesystem::exists(Arquivo("Middleware.ini")));
  const platform::Result<platform::IniFile> ini =
      platform::IniFile::Open(Arquivo("MiddlewareLocal.ini").string());
  ASSERT_TRUE(ini.Ok()) << ini.Why();
  EXPECT_EQ(ini.Value().ReadValue("Middleware", "gerar_trace"), "0");

  // Turned on by hand, it counts on the next call.
  testing::WriteFile(Arquivo("MiddlewareLocal.ini"), "[Middleware]\ngerar_trace=1\n");
  EXPECT_TRUE(TServerUtils::GetGerarTrace());
}

// The value is read as an integer and any non-zero one turns tracing on: "0x10" counts as true,
// while words and an empty value read as 0.
TEST_F(TServerUtilsGetGerarTrace, BooleanIsAnInteger) {
  const struct {
    const char* valor;
    bool esperado;
  } casos[] = {{"1", true},    {"0", false},    {"2", true},    {"-1", true},
               {"0x10", true}, {"true", false}, {"sim", false}, {"", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor);
    // Section and key are written in mixed case to show the lookup ignores case.
    testing::WriteFile(Arquivo("MiddlewareLocal.ini"),
                       std::string("[MIDDLEWARE]\nGerar_Trace=") + caso.valor + "\n");
    EXPECT_EQ(TServerUtils::GetGerarTrace(), caso.esperado);
    // An existing file is left as it is.
    EXPECT_EQ(testing::ReadFile(Arquivo("MiddlewareLocal.ini")),
              std::string("[MIDDLEWARE]\nGerar_Trace=") + caso.valor + "\n");
  }
}

// When Middleware.ini exists, its GuardaLocal section is read and the local file is neither read
// nor created.
TEST_F(TServerUtilsGetGerarTrace, MiddlewareIniWinsAndLocalFileIsNeitherReadNorCreated) {
  testing::WriteFile(Arquivo("Middleware.ini"), "[GuardaLocal]\ngerar_trace=1\n");
  EXPECT_TRUE(TServerUtils::GetGerarTrace());
  EXPECT_FALSE(std::filesystem::exists(Arquivo("MiddlewareLocal.ini")));

  testing::WriteFile(Arquivo("Middleware.ini"), "[Middleware]\ngerar_trace=1\n");
  testing::WriteFile(Arquivo("MiddlewareLocal.ini"), "[Middleware]\ngerar_trace=1\n");
  // Both files set the key in Middleware, but Middleware.ini has no GuardaLocal entry, so the
  // answer is false.
  EXPECT_FALSE(TServerUtils::GetGerarTrace());  // its own section lacks the key
}

// A Middleware.ini next to the module is ignored; only the working folder is searched.
TEST_F(TServerUtilsGetGerarTrace, TheWorkingFolderCountsNotTheExecutables) {
  testing::TempDir modulo;
  testing::FakeModule module(modulo.path(), "srMarvexMiddleware");
  testing::WriteFile(modulo.path() / "Middleware.ini", "[GuardaLocal]\ngerar_trace=1\n");
  EXPECT_FALSE(TServerUtils::GetGerarTrace());
  EXPECT_TRUE(std::filesystem::exists(Arquivo("MiddlewareLocal.ini")));
}

TEST_F(TServerUtilsGetGerarTrace, AFileThatCannotBeWrittenReachesTheCaller) {
  // Every temporary name the writer could take is already taken: the file
  // cannot be written, even by an all-powerful account.
  std::filesystem::create_directory(Arquivo("ocupado"));
  // Every temporary name the writer tries now resolves to the existing folder.
  platform::OverrideTemporaryNames([] { return std::string("ocupado"); });
  const std::string arquivo = Arquivo("MiddlewareLocal.ini").string();
  EXPECT_THAT(
      [] { TServerUtils::GetGerarTrace(); },
      Raises<Exception>("Não foi possível gravar o arquivo \"" + arquivo + "\": File exists"));
  // Restored so later tests write normally.
  platform::OverrideTemporaryNames(nullptr);
  // The failed write leaves no partial file behind.
  EXPECT_FALSE(std::filesystem::exists(arquivo));
}

// --- Paths and forms ---

struct CasoCaminho {
  std::string entrada;
  TArguments esperado;
};

// Text before the first slash is dropped, each piece after it becomes one argument, and percent
// escapes are decoded while a plus sign is kept.
TEST(TServerUtilsParseRESTURL, OneArgumentPerSlashDecoded) {
  const CasoCaminho casos[] = {
      {"/datasnap/rest/TClasse/Metodo/a%20b", {"datasnap", "rest", "TClasse", "Metodo", "a b"}},
      {"TConexaoAPI", {}},
      {"", {}},
      {"/", {""}},
      {"/TConexaoAPI/Sobre/", {"TConexaoAPI", "Sobre", ""}},
      {"antes/depois", {"depois"}},
      {"//x", {"", "x"}},
      {"/a+b/%C3%A7%C3%A3o", {"a+b", "ção"}},          // plus stays, bytes read as UTF-8
      {"/%E7/%zz/%4", {"\xEF\xBF\xBD", "%zz", "%4"}},  // not UTF-8; malformed escapes kept
      {"/ção/ü", {"ção", "ü"}},
  };
  for (const CasoCaminho& caso : casos) {
    SCOPED_TRACE(caso.entrada);
    EXPECT_EQ(TServerUtils::ParseRESTURL(caso.entrada), caso.esperado);
  }
}

// After decoding, an argument holding a slash, a backslash or a null byte, or being exactly "." or
// "..", raises EArgumentoCaminho naming the decoded argument.
TEST(TServerUtilsParseRESTURL, ArgumentsThatCouldLeaveAFolderAreRefused) {
  const struct {
    const char* caminho;
    const char* erro;
  } casos[] = {
      {"/arquivos/..%2F..%2F..%2F..%2Fetc%2Fshadow",
       R"(Argumento do caminho recusado: "../../../../etc/shadow" contém "/".)"},
      {"/a%2Fb/c", R"(Argumento do caminho recusado: "a/b" contém "/".)"},
      {"/arquivos/..%5C..%5Cboot.ini",
       R"(Argumento do caminho recusado: "..\..\boot.ini" contém "\".)"},
      {"/arquivos/a\\b", R"(Argumento do caminho recusado: "a\b" contém "\".)"},
      {"/arquivos/nota.pdf%00.txt",
       R"(Argumento do caminho recusado: "nota.pdf\x00.txt" contém um caractere nulo.)"},
      {"/arquivos/..", R"(Argumento do caminho recusado: ".." não é um nome de arquivo.)"},
      {"/arquivos/%2E%2E/x", R"(Argumento do caminho recusado: ".." não é um nome de arquivo.)"},
      {"/./x", R"(Argumento do caminho recusado: "." não é um nome de arquivo.)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caminho);
    // Encoded forms are refused too, since the check runs on the decoded text.
    EXPECT_THAT([&] { TServerUtils::ParseRESTURL(caso.caminho); },
                Raises<EArgumentoCaminho>(caso.erro));
  }
  // Dots that do not make up a whole argument name files like any other.
  const CasoCaminho aceitos[] = {
      {"/arquivos/...", {"arquivos", "..."}},
      {"/arquivos/.oculto", {"arquivos", ".oculto"}},
      {"/arquivos/nota..pdf", {"arquivos", "nota..pdf"}},
      {"/arquivos/", {"arquivos", ""}},
  };
  for (const CasoCaminho& caso : aceitos) {
    SCOPED_TRACE(caso.entrada);
    EXPECT_EQ(TServerUtils::ParseRESTURL(caso.entrada), caso.esperado);
  }
}

// The first argument is the path piece between the first and second slash; each parameter then
// adds the text after its first equals sign, or the whole line without one, undecoded and cut to
// 255 characters.
TEST(TServerUtilsParseWebFormsParams, PathSegmentThenValuesCutTo255Characters) {
  const std::string longo(300, 'v');
  // 254 letters plus two accented ones make 256 characters, so the cut keeps the ç and drops the
  // ã.
  const std::string acentos = std::string(254, 'x') + "çã";
  const struct {
    const char* nome;
    TStringList params;
    std::string url;
    TArguments esperado;
  } casos[] = {
      {"segment and values",
       {"chave=valor", "semigual"},
       "/Metodo/x",
       {"Metodo", "valor", "semigual"}},
      {"no slash", {}, "Metodo", {""}},
      {"segment to the end", {"a="}, "/Metodo", {"Metodo", ""}},
      {"leading text dropped", {}, "api/Metodo/x", {"Metodo"}},
      {"first equals sign only", {"k=a=b", "=v", ""}, "/", {"", "a=b", "v", ""}},
      {"not decoded", {"k=a%20b+c"}, "/M%C3%A9todo", {"M%C3%A9todo", "a%20b+c"}},
      {"long value", {"k=" + longo}, "/M", {"M", longo.substr(0, 255)}},
      {"long line without equals", {longo}, "/M", {"M", longo.substr(0, 255)}},
      {"characters, not bytes", {"k=" + acentos}, "/M", {"M", std::string(254, 'x') + "ç"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(TServerUtils::ParseWebFormsParams(caso.params, caso.url), caso.esperado);
  }
}

}  // namespace
}  // namespace marvex
