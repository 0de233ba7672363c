// Text from outside the system (a program's name, a window class, a settings
// file's path, a printer's name, a peer's reply) reaches the log escaped: no
// escape sequence, lone carriage return or byte that is not UTF-8, so that
// `cat` or `tail -f` of the log cannot be made to show a forged entry or hide
// a real one. Every entry is built by TextoLog, which RegistraLog alone
// takes: the routine is shown here with each kind of argument it takes, and
// what it refuses to build. The entries listed after it are those whose
// outside text comes from far (a child's output, a peer's reply, a raised
// failure's text), as the user meets them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "common/KWUFuncoes.h"
#include "common/KWUFuncoesWindows.h"
#include "common/KWUSEGURDLLFixture.h"
#include "common/KWUTextoLog.h"
#include "common/MarvexSettings.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "fiscal/KWUServicoSO.h"
#include "middleware/KWUClientWS.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/FakePrintSystem.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/net/FakeMiddleware.h"

namespace marvex {

// Reaches the window step's report, as the platform hands it over.
struct TFuncoesWindowsTestes {
  static void Registra(const platform::Result<platform::WindowStepReport>& pEtapa,
                       const std::string& pAlvo) {
    TFuncoesWindows::RegistraEtapaJanela(pEtapa, pAlvo);
  }
};

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::Raises;
using Resultado = platform::WindowStepReport::Result;

// An escape sequence that clears the line, a lone CR that returns to its
// start, a CR LF pair that starts a forged entry (its date-time line, its
// message), a line feed, the C1 control U+009B (which some terminals take
// for the start of an escape sequence), then bytes that are not UTF-8
// (Windows-1252 "ç", a lead byte without its continuation). The log
// writer's last guard would hide all but the CR LF pair and U+009B by
// itself: those two show an entry that skipped the escaping.
const std::string kMaligno =
    "x\x1b[2K\rX\r\n13/12/2026 10:00:00\r\nParando Serviço.\n\xC2\x9B\xE7\xC3";
// The same as the log must show it.
constexpr char kEscapado[] =
    R"(x\x1B[2K\rX\r\n13/12/2026 10:00:00\r\nParando Serviço.\n\xC2\x9B\xE7\xC3)";
// The same for a file's name, which cannot hold "/".
const std::string kMalignoNome =
    "x\x1b[2K\rX\r\n13-12-2026 10:00:00\r\nParando Serviço.\n\xC2\x9B\xE7\xC3";
constexpr char kEscapadoNome[] =
    R"(x\x1B[2K\rX\r\n13-12-2026 10:00:00\r\nParando Serviço.\n\xC2\x9B\xE7\xC3)";

// In the whole log: no escape character, every CR followed by LF, only
// well-formed UTF-8, no C1 control, and no line that starts the forged
// entry.
void EsperaLogLimpo(const std::string& pLog) {
  EXPECT_EQ(pLog.find('\x1b'), std::string::npos);
  for (size_t cr = pLog.find('\r'); cr != std::string::npos; cr = pLog.find('\r', cr + 1))
    EXPECT_EQ(pLog.substr(cr, 2), "\r\n") << "a lone CR at byte " << cr;
  EXPECT_EQ(platform::ValidUtf8(pLog), pLog);
  EXPECT_THAT(pLog, ::testing::Not(HasSubstr("\xC2\x9B")));
  EXPECT_THAT(pLog, ::testing::Not(HasSubstr("\n13")));
  EXPECT_THAT(pLog, ::testing::Not(HasSubstr("\nParando")));
}

// Run-time text never reaches an entry but through TextoLog; what may stand
// in a "{}".
template <class T>
concept EntradaAceita = requires(const T& pTexto) {
  RegistraLog(pTexto, true);
};
static_assert(EntradaAceita<TTextoLog> && EntradaAceita<TTextoProprio>);
static_assert(!EntradaAceita<std::string> && !EntradaAceita<std::string_view>);
static_assert(ArgumentoLog<std::string> && ArgumentoLog<const char*> && ArgumentoLog<Int64>);
static_assert(!ArgumentoLog<double> && !ArgumentoLog<bool> && !ArgumentoLog<char>);

class OutsideTextInTheLogTest : public testing::ChavesTest {
 protected:
  // The fiscal component's trace switch is read from the current folder.
  void SetUp() override {
    ChavesTest::SetUp();
    module_.emplace(dir_.path(), "srKelvorServiceMonitor");
    fs::create_directory(dir_.path() / "atual");
    testing::WriteFile(dir_.path() / "atual" / "Middleware.ini", "[GuardaLocal]\ngerar_trace=1\n");
    fs::current_path(dir_.path() / "atual");
  }
  void TearDown() override {
    fs::current_path(anterior_);
    ChavesTest::TearDown();
  }

  fs::path Log() const {
    return dir_.path() / "Logs" / "2026" / "12" / "11" / "srKelvorServiceMonitor.log";
  }

  testing::FakeClock clock_{EncodeDateTime(2026, 12, 11, 14, 5, 9)};
  std::optional<testing::FakeModule> module_;
  const fs::path anterior_ = fs::current_path();
};

TEST_F(OutsideTextInTheLogTest, EachKindOfArgumentStandsInTheEntryAsWhatItIs) {
  const std::string esc = kEscapado;
  const struct {
    const char* tipo;
    TTextoLog texto;
    std::string esperado;
  } casos[] = {
      {"own text keeps its line breaks", TextoLog("a {} b", TTextoProprio("x\r\ny")), "a x\r\ny b"},
      {"numbers as written", TextoLog("{}|{}|{}", -7, Int64{9000000000}, size_t{0}),
       "-7|9000000000|0"},
      {"outside text escaped", TextoLog("Resposta: {}.", kMaligno), "Resposta: " + esc + "."},
      {"text made before kept, not escaped twice", TextoLog("[{}]", TextoLog("{}\r\n", kMaligno)),
       "[" + esc + "\r\n]"},
      {"braces but \"{}\" written, an argument's not read", TextoLog("{a} {} {", "{}"), "{a} {} {"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.texto.Texto(), c.esperado) << c.tipo;

  RegistraLog(TextoLog("Resposta:\r\n{}", kMaligno), true);
  const std::string log = testing::ReadFile(Log());
  EXPECT_THAT(log, HasSubstr("\r\nResposta:\r\n" + esc + "\r\n"));
  EsperaLogLimpo(log);
}

TEST_F(OutsideTextInTheLogTest, EveryEntryWritesOutsideTextEscaped) {
  const std::string esc = kEscapado;
  platform::WindowStepReport relato;
  relato.pid = 4321;
  relato.program = kMaligno;
  const auto etapa = [&relato](Resultado pResultado, const std::string& pAlvo) {
    return [&relato, pResultado, pAlvo] {
      relato.result = pResultado;
      TFuncoesWindowsTestes::Registra(relato, pAlvo);
    };
  };
  const fs::path iniMaligno = dir_.path() / ("marvex" + kMalignoNome + ".ini");
  testing::FakeMiddleware middleware;
  middleware.Answer("TConexaoAPI/ConectaMiddleware", 200, "7" + kMaligno);

  const struct {
    const char* entrada;
    std::function<void()> registra;
    std::string esperado;
  } casos[] = {
      {"window owner ended", etapa(Resultado::kEnded, "1"),
       "Finalizado o processo dono da janela: PID 4321 (" + esc + ")."},
      {"window owner's connection closed", etapa(Resultado::kDisconnected, "1"),
       "O servidor X encerrou a conexão do processo dono da janela (PID 4321 (" + esc +
           ")), que continua em execução."},
      {"window owner not verified", etapa(Resultado::kOwnerNotVerified, "1"),
       "O processo dono da janela (PID 4321 (" + esc + ")) não está em execução"},
      {"no window of the class",
       etapa(Resultado::kWindowNotFound, "da classe \"" + kMaligno + "\""),
       "Nenhuma janela da classe \"" + esc + "\" foi encontrada"},
      {"window closed", etapa(Resultado::kClosed, "da classe \"" + kMaligno + "\""),
       "A janela da classe \"" + esc + "\" foi fechada a pedido"},
      {"family settings readable by all",
       [&] {
         fs::copy_file(ini_, iniMaligno);
         ::chmod(iniMaligno.c_str(), 0644);
         const testing::ScopedEnv config("MARVEX_CONFIG", iniMaligno.string());
         ReadMarvexSetting("Middleware", "usuario", "");
       },
       "Aviso: o arquivo de configurações \"" + dir_.str() + "/marvex" + kEscapadoNome +
           ".ini\" guarda segredos"},
      {"printer not found",
       [] {
         const testing::FakePrintSystem impressao;
         TServicoSO::ImpressoraValida(kMaligno);
       },
       "Impressora: \"" + esc + "\" não localizada!"},
      {"printer name refused by the print system",
       [] {
         const testing::FakePrintSystem impressao;
         TServicoSO::InstalarImpressora(kMaligno);
       },
       "Erro ao instalar impressora: " + esc + "\r\nNome de impressora \"" + esc + "\" não aceito"},
      {"what the printer's add program wrote",
       [] {
         testing::FakePrintSystem impressao;
         impressao.Installer(1, kMaligno);
         TServicoSO::InstalarImpressora("PDF");
       },
       // Output that is not UTF-8 is read as the system code page, so its
       // bytes arrive as the letters they stand for there.
       "\" ao instalar impressora: PDF\r\n" + esc.substr(0, esc.find("Servi"))},
      {"fiscal component's log line",
       [] {
         bool tratado = false;
         TMarvexACBrHelper::ACBrGravarLog(kMaligno, tratado);
       },
       "Erro \"Não Tratado\" do ACBr:\r\n" + esc},
      {"fiscal component's failed request",
       [] {
         TMarvexACBrHTTP http;
         try {
           http.HTTPPost("http://127.0.0.1:9/" + kMaligno);
         } catch (const Exception&) {
           // the entry is what is shown here
         }
       },
       "URL: http://127.0.0.1:9/" + esc},
      {"middleware's reply in a failed call",
       [&] {
         Int64 id = 0;
         try {
           TClientWS::ExecutaServico(middleware.Base(), "TServicoTeste/Executa", id,
                                     TJSONValue::object(), false, nullptr);
         } catch (const Exception&) {
           // the entry is what is shown here
         }
       },
       "7" + esc},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    fs::remove(Log());
    c.registra();
    const std::string log = testing::ReadFile(Log());
    EXPECT_THAT(log, HasSubstr(c.esperado));
    EsperaLogLimpo(log);
  }

  // A failed step is raised for its caller to log: the display's name and
  // the system's details in it are escaped already.
  const auto falha = [](std::string pMotivo) {
    return [pMotivo] { TFuncoesWindowsTestes::Registra(platform::Status::Failure(pMotivo), "1"); };
  };
  for (const auto& [motivo, mensagem] :
       {std::pair{"O servidor X \"" + kMaligno + "\" não pôde ser verificado (" + kMaligno +
                      "): nenhum processo foi finalizado.",
                  "O servidor X \"" + esc + "\" não pôde ser verificado (" + esc +
                      "): nenhum processo foi finalizado."},
        std::pair{"O usuário da sessão gráfica não é conhecido (" + kMaligno +
                      "): nenhum processo foi finalizado.",
                  "O usuário da sessão gráfica não é conhecido (" + esc +
                      "): nenhum processo foi finalizado."},
        std::pair{"A conexão com o servidor X \"" + kMaligno + "\" foi perdida.",
                  "A conexão com o servidor X \"" + esc + "\" foi perdida."},
        std::pair{"A etapa da janela não pôde ser executada (" + kMaligno + ").",
                  "A etapa da janela não pôde ser executada (" + esc + ")."}}) {
    EXPECT_THAT(falha(motivo), Raises<Exception>(mensagem));
  }
}

}  // namespace
}  // namespace marvex
