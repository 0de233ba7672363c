/*
 * Checks the printer functions of TServicoSO against a fake print system: listing queues, matching
 * a name, spotting queues on virtual or file ports, adding a queue and waiting for it to appear,
 * and choosing between an asked printer and a fallback. Each test builds a Maquina, which holds
 * the fake print system, the executable's module and a fake clock. It then sets what the fake
 * programs answer and calls one static TServicoSO method. Last, it compares the result, the
 * entries parsed back from the log file, the program runs the fake recorded and the pauses taken.
 * Calls that wait on the clock go through ComTempo, which runs them on another thread and ends
 * each pause by advancing the clock by that pause's timeout.
 */
#include "fiscal/KWUServicoSO.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <regex>

#include "platform/Exception.h"
#include "platform/Printers.h"
#include "support/FakeClock.h"
#include "support/FakePrintSystem.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::FakeClock;
using testing::FakeModule;
using testing::FakePrintSystem;
using testing::Raises;
using testing::ReadFile;

using Argumentos = std::vector<std::string>;
using Mensagens = std::vector<std::string>;

// The entry InstalarImpressora writes for each check of the list that does not yet show the queue
// "Nova".
const std::string kNaoLocalizada = "Impressora: \"Nova\" não localizada!";
// The run the tests expect each time the queues are listed.
const Argumentos kLista = {"lpstat", "-e"};

// The run expected when a queue is added. The name is joined to -p inside one argument, so a name
// that starts with a dash cannot be read as an option of its own.
Argumentos Instalacao(const std::string& nome) {
  return {"lpadmin", "-p" + nome, "-E", "-v", platform::NetworkPrinterUri(nome),
          "-m",      "everywhere"};
}

// One machine: its print system, the log of this executable and a clock that
// moves only when the test moves it.
class Maquina {
 public:
  FakePrintSystem impressao;

  // The messages of the log's entries, in order.
  Mensagens Log() const {
    // A header is a line break, the date and time, and another line break. Splitting on it leaves
    // each entry's text, so a message that carried such a header itself would read back as two
    // entries; RegistraLogTest depends on this.
    static const std::regex kCabecalho(R"(\r\n\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\r\n)");
    const std::string texto = ReadFile(impressao.path() / "bin" / "Logs" / "2026" / "12" / "11" /
                                       "srKelvorServiceMonitor.log");
    Mensagens mensagens;
    // Submatch -1 yields the text between matches rather than the matches themselves.
    for (std::sregex_token_iterator i(texto.begin(), texto.end(), kCabecalho, -1), fim; i != fim;
         ++i) {
      std::string mensagem = *i;
      // Only a leading empty piece is skipped; an empty piece after the first entry is kept as an
      // empty message.
      if (mensagem.empty() && mensagens.empty()) continue;  // before the first entry
      // Each piece still ends with the two characters that close its entry, so they are cut before
      // comparing.
      mensagens.push_back(mensagem.substr(0, mensagem.size() - 2));
    }
    return mensagens;
  }

  // Runs `chamada` on a thread of its own, expecting it to pause `esperadas`
  // times: each pause ends as soon as it has begun and is written down. A
  // pause beyond those is written down and ended too, so that the call ends
  // and the test sees it in `pausas`; then answers the call's result.
  template <class Chamada>
  auto ComTempo(int esperadas, Chamada chamada) {
    // std::launch::async gives the call its own thread, leaving this thread free to watch the fake
    // clock and end the pauses.
    auto futuro = std::async(std::launch::async, chamada);
    // Waits for the n-th pause to begin and ends it. If AwaitWaitsStarted answers false the loop
    // stops, pausas stays short and the test's comparison fails.
    for (int n = 1; n <= esperadas && clock.AwaitWaitsStarted(n); ++n) Passa();
    // Pauses beyond esperadas are ended here too, counted from those already ended; without this a
    // call that pauses more than expected would never return. With esperadas 0, a pause the call
    // takes anyway lands in pausas and fails the IsEmpty check.
    while (futuro.wait_for(10s) != std::future_status::ready)
      if (clock.AwaitWaitsStarted(static_cast<int>(pausas.size()) + 1)) Passa();
    return futuro.get();
  }

  // The timeout of each pause that was ended, in order; tests compare it with Pausas(n).
  std::vector<platform::Milliseconds> pausas;

 private:
  void Passa() {
    // The timeout is recorded first, then the clock moves by exactly that much, which is what ends
    // the pause.
    pausas.push_back(clock.LastTimeout());
    clock.Advance(clock.LastTimeout());
  }

  // impressao is declared above this member because this initializer reads impressao.path();
  // members are built in declaration order, so moving it below would read it before construction.
  FakeModule module{impressao.path() / "bin", "srKelvorServiceMonitor.exe"};
  FakeClock clock;
};

// The pause InstalarImpressora takes before each check of the list is 3000 ms, so Pausas(4) is
// four entries of 3000 ms.
std::vector<platform::Milliseconds> Pausas(int n) {
  return std::vector<platform::Milliseconds>(n, 3000ms);
}

// Three listed names give three records in the listing's order. The name, non-ASCII included, is
// kept as listed, and every other field is a fixed default.
TEST(ConsultaImpressoraTest, OneDefaultRecordPerPrinterInTheListsOrder) {
  Maquina maquina;
  maquina.impressao.Printers("Zebra\nEPSON_TM20\nImpressão\n");
  const TImpressoraList lista = TServicoSO::ConsultaImpressora();
  ASSERT_EQ(lista.size(), 3u);
  const TImpressora padrao;
  const char* nomes[] = {"Zebra", "EPSON_TM20", "Impressão"};
  for (size_t i = 0; i < lista.size(); ++i) {
    const TImpressora& impressora = *lista[i];
    EXPECT_EQ(impressora.Nome, nomes[i]);
    EXPECT_EQ(impressora.Chave(), "");
    EXPECT_EQ(impressora.Porta, "");
    EXPECT_TRUE(impressora.Ativo);
    EXPECT_EQ(impressora.Unidade, TEnumUnidadeImpressora::TEnumUnidadeImpressora_Milimetros);
    EXPECT_EQ(impressora.Tipo, padrao.Tipo);
    EXPECT_EQ(impressora.DPI, padrao.DPI);
    EXPECT_EQ(impressora.Velocidade, 0);
    EXPECT_EQ(impressora.Temperatura, 0);
  }
}

TEST(ConsultaImpressoraTest, AListThatCannotBeReadReachesTheCallerUnlogged) {
  Maquina maquina;
  // A failing lpstat becomes an exception whose text holds the program, its exit code and its
  // output without the trailing newline.
  maquina.impressao.Listing("lpstat: Scheduler is not running.\n", 1);
  EXPECT_THAT(
      [] { TServicoSO::ConsultaImpressora(); },
      Raises<Exception>(
          "Erro ao listar as impressoras (lpstat, código 1): lpstat: Scheduler is not running."));
  // With the program gone the message changes; neither failure writes a log entry.
  maquina.impressao.Remove("lpstat");
  EXPECT_THAT([] { TServicoSO::ConsultaImpressora(); },
              Raises<Exception>("Programa \"lpstat\" não localizado!"));
  EXPECT_THAT(maquina.Log(), IsEmpty());
}

TEST(ImpressoraValidaTest, FindsTheNameWithoutCaseAndLogsWhatIsMissing) {
  struct Caso {
    std::string lista, nome;
    int status;
    bool valida;
    Mensagens log;
  };
  const std::string kErroLista =
      "Erro ao listar as impressoras (lpstat, código 1): lpstat: Scheduler is not running.";
  // Matching ignores case, also for the non-ASCII Ã, but compares the whole name: a trailing space
  // or a prefix does not match. A blank name is false with no entry. A failed listing gives one
  // entry of two lines: the name, then the exception text.
  const Caso casos[] = {
      {"PDF\nEPSON_TM20\n", "epson_tm20", 0, true, {}},
      {"IMPRESSÃO-Fiscal\n", "impressão-fiscal", 0, true, {}},
      {"EPSON\n", "EPSON ", 0, false, {"Impressora: \"EPSON \" não localizada!"}},
      {"EPSON\n", "EPSO", 0, false, {"Impressora: \"EPSO\" não localizada!"}},
      {"", "Zebra", 0, false, {"Impressora: \"Zebra\" não localizada!"}},
      {"EPSON\n", " \t ", 0, false, {}},
      {"lpstat: Scheduler is not running.\n",
       "EPSON",
       1,
       false,
       {"Erro ao validar impressora: EPSON\r\n" + kErroLista}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Maquina maquina;
    maquina.impressao.Listing(caso.lista, caso.status);
    EXPECT_EQ(TServicoSO::ImpressoraValida(caso.nome), caso.valida);
    EXPECT_EQ(maquina.Log(), caso.log);
  }
}

TEST(ImpressoraValidaTest, NoListProgramIsFalseWithOneEntry) {
  Maquina maquina;
  maquina.impressao.Remove("lpstat");
  EXPECT_FALSE(TServicoSO::ImpressoraValida("EPSON"));
  EXPECT_THAT(
      maquina.Log(),
      ElementsAre("Erro ao validar impressora: EPSON\r\nPrograma \"lpstat\" não localizado!"));
}

TEST(ImpressoraComPortaVirtualTest, AListedVirtualPortOrASoftwarePrintersDeviceCounts) {
  struct Caso {
    std::string dispositivo;  // as the queue was added (lpadmin -v)
    bool virtual_;
    Mensagens log;
  };
  // XPSPort: and nul: count only as spelled here, so NUL: and xpsport: do not. cups-pdf:/ and
  // file: devices count too. For file:, the port is the text after the scheme cut to 20
  // characters: ///home/caixa/saida.prn gives ///home/caixa/saida. The /dev/null device is
  // described as a discard. usb and socket devices log nothing.
  const Caso casos[] = {
      {"XPSPort:",
       true,
       {"Impressora \"Fila\" está definida na porta Virtual \"XPSPort: - Microsoft XPS Document "
        "Writer\"."}},
      {"nul:",
       true,
       {"Impressora \"Fila\" está definida na porta Virtual \"nul: - Send to Microsoft OneNote "
        "16\"."}},
      {"NUL:", false, {}},
      {"xpsport:", false, {}},
      {"cups-pdf:/",
       true,
       {"Impressora \"Fila\" está definida na porta Virtual \"cups-pdf:/ - CUPS-PDF\"."}},
      // The print system lists a file by its path; the port is read as its
      // first 20 characters.
      {"file:///home/caixa/saida.prn",
       true,
       {"Impressora \"Fila\" está definida na porta Virtual \"///home/caixa/saida. - "
        "Impressão em arquivo\"."}},
      {"file:///dev/null",
       true,
       {"Impressora \"Fila\" está definida na porta Virtual \"///dev/null - Descarte\"."}},
      {"file:/dev/null",
       true,
       {"Impressora \"Fila\" está definida na porta Virtual \"/dev/null - Descarte\"."}},
      {"usb://EPSON/TM-T20", false, {}},
      {"socket://192.0.2.10:9100", false, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dispositivo);
    Maquina maquina;
    maquina.impressao.Queue("Fila", caso.dispositivo);
    EXPECT_EQ(TServicoSO::ImpressoraComPortaVirtual("Fila"), caso.virtual_);
    EXPECT_EQ(maquina.Log(), caso.log);
  }
}

TEST(ImpressoraComPortaVirtualTest, APortThatCannotBeReadIsFalseWithOneEntry) {
  Maquina maquina;
  // No queue named Fila exists, so the lookup fails; it is logged under the virtual-port heading
  // and the answer is false.
  EXPECT_FALSE(TServicoSO::ImpressoraComPortaVirtual("Fila"));
  EXPECT_THAT(maquina.Log(), ElementsAre("Erro ao validar porta virtual da impressora: Fila\r\n"
                                         "Impressora \"Fila\" não localizada!"));
}

TEST(InstalarImpressoraTest, SucceedsOnTheCheckThatFindsThePrinter) {
  // The queue appears on the n-th listing and each listing follows a pause, so there are n pauses,
  // but only the first n - 1 checks log it as missing. For n = 4: four pauses, three entries and
  // one lpadmin run.
  for (const int n : {1, 4, 10}) {
    SCOPED_TRACE(n);
    Maquina maquina;
    maquina.impressao.Printers("Outra\n");
    maquina.impressao.AppearsOnListing(n, "Nova\n");
    EXPECT_TRUE(maquina.ComTempo(n, [] { return TServicoSO::InstalarImpressora("Nova"); }));
    EXPECT_EQ(maquina.pausas, Pausas(n));
    EXPECT_EQ(maquina.Log(), Mensagens(n - 1, kNaoLocalizada));
    EXPECT_THAT(maquina.impressao.Installs(), ElementsAre(Instalacao("Nova")));
  }
}

TEST(InstalarImpressoraTest, APrinterNeverListedFailsAfterTenChecks) {
  Maquina maquina;
  EXPECT_FALSE(maquina.ComTempo(10, [] { return TServicoSO::InstalarImpressora("Nova"); }));
  EXPECT_EQ(maquina.pausas, Pausas(10));
  EXPECT_EQ(maquina.Log(), Mensagens(10, kNaoLocalizada));
  // The add comes first with no listing before it, then ten listings; Runs() holding exactly these
  // shows the waiting ends after the tenth check.
  Argumentos esperadas[11] = {Instalacao("Nova")};
  std::fill(std::begin(esperadas) + 1, std::end(esperadas), kLista);
  EXPECT_THAT(maquina.impressao.Runs(), ::testing::ElementsAreArray(esperadas));
}

TEST(InstalarImpressoraTest, EachFailureIsFalseWithOneFailureEntryAndNoWait) {
  const std::string kNomeInvalido =
      "\" não aceito pelo sistema de impressão: até 127 bytes, sem espaços, caracteres de "
      "controle nem os caracteres / \\ ? ' \" # @.";
  struct Caso {
    std::string nome;
    int status;
    std::string saida;
    bool semInstalador;
    std::string erro;
    bool executa;
    Mensagens antes = {};  // entries written before the failure's own
  };
  // Blank names, names the print system refuses and a missing lpadmin fail before any run. A
  // nonzero exit runs lpadmin once and reports the code; when lpadmin printed something, that
  // output gets its own entry before the error. No case pauses.
  const Caso casos[] = {
      {"  ", 0, "", false, "Nome da impressora não informado!", false},
      {"", 0, "", false, "Nome da impressora não informado!", false},
      {"fila@servidor", 0, "", false, "Nome de impressora \"fila@servidor" + kNomeInvalido, false},
      {"x\" & echo>INVADIDO & \"", 0, "", false,
       "Nome de impressora \"x\" & echo>INVADIDO & \"" + kNomeInvalido, false},
      {"\\\\servidor\\EPSON", 0, "", false,
       "Nome de impressora \"\\\\servidor\\EPSON" + kNomeInvalido, false},
      {"Nova", 0, "", true, "Arquivo \"lpadmin\" não localizado!", false},
      {"Nova", 33, "", false,
       "Erro desconhecido ao executar processo de instalação, código do erro:33.", true},
      {"Nova",
       1,
       "lpadmin: Unable to connect to printer.\n",
       false,
       "Erro desconhecido ao executar processo de instalação, código do erro:1.",
       true,
       {"Saída de \"lpadmin\" ao instalar impressora: Nova\r\n"
        "lpadmin: Unable to connect to printer."}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.erro);
    Maquina maquina;
    maquina.impressao.Installer(caso.status, caso.saida);
    if (caso.semInstalador) maquina.impressao.Remove("lpadmin");
    EXPECT_FALSE(maquina.ComTempo(0, [&] { return TServicoSO::InstalarImpressora(caso.nome); }));
    EXPECT_THAT(maquina.pausas, IsEmpty());
    Mensagens log = caso.antes;
    log.push_back("Erro ao instalar impressora: " + caso.nome + "\r\n" + caso.erro);
    EXPECT_EQ(maquina.Log(), log);
    EXPECT_EQ(maquina.impressao.Installs().size(), caso.executa ? 1u : 0u);
    // A name with shell syntax must create no file named INVADIDO in the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "INVADIDO"));
  }
}

TEST(GetNomeImpressoraValidaTest, ChoosesTheAskedPrinterElseTheFallback) {
  struct Caso {
    std::string descricao, lista, naSegundaConsulta, nome, padrao;
    int statusInstalador;
    std::string esperado;
    int pausas;
  };
  // The asked name is returned as the caller wrote it when a listing matches it, even in another
  // case. When it is not listed it is added and waited for: one pause if the second listing shows
  // it, ten if it never appears. A blank asked name, a refused add or a never-listed queue falls
  // back to padrao; with neither usable the answer is empty.
  const Caso casos[] = {
      {"asked installed", "EPSON\nZebra\n", "", "EPSON", "Zebra", 0, "EPSON", 0},
      {"asked installed, other case", "EPSON\n", "", "epson", "Zebra", 0, "epson", 0},
      {"asked installed by the connection", "Zebra\n", "EPSON\n", "EPSON", "Zebra", 0, "EPSON", 1},
      {"asked blank, fallback installed", "Zebra\n", "", " ", "Zebra", 0, "Zebra", 0},
      {"asked refused by the add program, fallback installed", "Zebra\n", "", "EPSON", "Zebra", 1,
       "Zebra", 0},
      {"asked never listed, fallback installed", "Zebra\n", "", "EPSON", "Zebra", 0, "Zebra", 10},
      {"neither", "", "", "EPSON", "Zebra", 1, "", 0},
      {"both blank", "EPSON\n", "", "", "  ", 0, "", 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    Maquina maquina;
    maquina.impressao.Printers(caso.lista);
    // The name shows up on the second listing, the one after the add, which is why that case takes
    // one pause.
    if (!caso.naSegundaConsulta.empty())
      maquina.impressao.AppearsOnListing(2, caso.naSegundaConsulta);
    maquina.impressao.Installer(caso.statusInstalador, "");
    // Both queues sit on real ports, so the virtual-port check never rules them out here.
    maquina.impressao.Ports(
        "device for EPSON: usb://EPSON/TM-T20\n"
        "device for Zebra: socket://10.0.0.9\n");
    EXPECT_EQ(maquina.ComTempo(
                  caso.pausas,
                  [&] { return TServicoSO::GetNomeImpressoraValida(caso.nome, caso.padrao); }),
              caso.esperado);
    EXPECT_EQ(maquina.pausas, Pausas(caso.pausas));
  }
}

TEST(GetNomeImpressoraValidaTest, AnAskedPrinterOnAVirtualPortGivesNothingAndNoFallback) {
  Maquina maquina;
  maquina.impressao.Printers("Microsoft XPS Document Writer\nZebra\n");
  maquina.impressao.Ports("device for Microsoft XPS Document Writer: XPSPort:\n");
  EXPECT_EQ(TServicoSO::GetNomeImpressoraValida("Microsoft XPS Document Writer", "Zebra"), "");
  // Once the asked queue is found on XPSPort:, the fallback is never looked at. The runs stop at
  // its port query, with -v and the name in one argument.
  EXPECT_THAT(maquina.impressao.Runs(),
              ElementsAre(kLista, Argumentos{"lpstat", "-vMicrosoft XPS Document Writer"}));
  EXPECT_THAT(maquina.Log(), ElementsAre("Impressora \"Microsoft XPS Document Writer\" está "
                                         "definida na porta Virtual \"XPSPort: - Microsoft XPS "
                                         "Document Writer\"."));
}

TEST(GetNomeImpressoraValidaTest, AFallbackOnAVirtualPortGivesNothing) {
  Maquina maquina;
  maquina.impressao.Printers("PDF\n");
  maquina.impressao.Installer(1, "");
  maquina.impressao.Ports("device for PDF: PORTPROMPT:\n");
  EXPECT_EQ(TServicoSO::GetNomeImpressoraValida("EPSON", "PDF"), "");
  EXPECT_EQ(maquina.Log().size(), 3u);  // not listed, not added, virtual
}

TEST(GetNomeImpressoraValidaTest, APdfWriterOfThePrintSystemIsNeverPicked) {
  Maquina maquina;
  maquina.impressao.Printers("PDF\nEPSON\n");
  // A cups-pdf:/ device rules out the asked queue, and the fallback is not tried afterwards.
  maquina.impressao.Ports("device for PDF: cups-pdf:/\n");
  EXPECT_EQ(TServicoSO::GetNomeImpressoraValida("PDF", "EPSON"), "");
  EXPECT_THAT(maquina.Log(), ElementsAre("Impressora \"PDF\" está definida na porta Virtual "
                                         "\"cups-pdf:/ - CUPS-PDF\"."));
}

TEST(GetNomeImpressoraValidaTest, AQueueThatPrintsToAFileIsNeverPicked) {
  struct Caso {
    std::string nome, padrao, esperado;
  };
  // A queue writing to /dev/null is refused in either form of the file: URI, and when asked it
  // gives an empty answer without the fallback. Outra is not listed and its add is refused, so the
  // fallback Fila_Sock is returned.
  const Caso casos[] = {
      {"Fila_Nula", "Fila_Sock", ""},
      {"Fila_Null2", "Fila_Sock", ""},
      {"Fila_Sock", "Fila_Nula", "Fila_Sock"},
      {"Outra", "Fila_Sock", "Fila_Sock"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Maquina maquina;
    maquina.impressao.Printers("Fila_Nula\nFila_Null2\nFila_Sock\n");
    maquina.impressao.Installer(1, "");
    maquina.impressao.Queue("Fila_Nula", "file:///dev/null");
    maquina.impressao.Queue("Fila_Null2", "file:/dev/null");
    maquina.impressao.Queue("Fila_Sock", "socket://192.0.2.10:9100");
    EXPECT_EQ(TServicoSO::GetNomeImpressoraValida(caso.nome, caso.padrao), caso.esperado);
  }
}

TEST(RegistraLogTest, TextFromOutsideCannotForgeAnEntry) {
  // kForja has the shape of a header followed by a message. kVisivel is how it must appear in the
  // log, each carriage return and line feed written as a backslash and a letter, so Log() still
  // finds one entry.
  const std::string kForja = "\r\n01/01/2020 00:00:00\r\nParando Serviço.";
  const std::string kVisivel = "\\r\\n01/01/2020 00:00:00\\r\\nParando Serviço.";
  struct Caso {
    std::string descricao;
    std::function<void(Maquina&)> prepara;
    std::function<void()> chama;
    Mensagens log;
  };
  // A printer name, program output and a port value each reach a message. For the port, the value
  // stops at the line break, so only /x is logged, described as printing to a file.
  const Caso casos[] = {
      {"a printer's name",
       [](Maquina&) {},
       [&] { TServicoSO::ImpressoraValida("EPSON" + kForja); },
       {"Impressora: \"EPSON" + kVisivel + "\" não localizada!"}},
      {"the list program's output",
       [&](Maquina& m) { m.impressao.Listing("lpstat: falhou" + kForja + "\n", 1); },
       [] { TServicoSO::ImpressoraValida("EPSON"); },
       {"Erro ao validar impressora: EPSON\r\nErro ao listar as impressoras (lpstat, código 1): "
        "lpstat: falhou" +
        kVisivel}},
      {"the add program's output",
       [&](Maquina& m) { m.impressao.Installer(1, "lpadmin: falhou" + kForja + "\n"); },
       [] { TServicoSO::InstalarImpressora("EPSON"); },
       {"Saída de \"lpadmin\" ao instalar impressora: EPSON\r\nlpadmin: falhou" + kVisivel,
        "Erro ao instalar impressora: EPSON\r\nErro desconhecido ao executar processo de "
        "instalação, código do erro:1."}},
      {"a port",
       [&](Maquina& m) { m.impressao.Ports("device for Fila: /x" + kForja + "\n"); },
       [] { TServicoSO::ImpressoraComPortaVirtual("Fila"); },
       {"Impressora \"Fila\" está definida na porta Virtual \"/x - Impressão em arquivo\"."}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    Maquina maquina;
    caso.prepara(maquina);
    caso.chama();
    EXPECT_EQ(maquina.Log(), caso.log);
  }
}

TEST(GetNomeImpressoraValidaTest, TwoBlankNamesRunNothingAndLogNothing) {
  Maquina maquina;
  // Both names are made only of spaces and tabs, so the call answers empty before running any
  // program or writing any entry.
  EXPECT_EQ(TServicoSO::GetNomeImpressoraValida(" \t", ""), "");
  EXPECT_THAT(maquina.impressao.Runs(), IsEmpty());
  EXPECT_THAT(maquina.Log(), IsEmpty());
}

TEST(GetNomeImpressoraValidaTest, ANameRunsOnlyThePrintProgramsAndAlwaysAsOneArgument) {
  // Each name holds shell syntax or looks like an option. The runs show it passed whole inside its
  // own argument, and no file INVADIDO appears in the print system's folder, its temporary folder
  // or the working directory.
  for (const std::string nome :
       {"$(echo>INVADIDO)", ";echo>INVADIDO;", "`echo>INVADIDO`", "|echo>INVADIDO", "-hservidor"}) {
    SCOPED_TRACE(nome);
    Maquina maquina;
    // Missing from the first listing, the name is added and then found on the second listing after
    // one pause.
    maquina.impressao.AppearsOnListing(2, nome + "\n");
    maquina.impressao.Ports("device for " + nome + ": usb://EPSON/TM-T20\n");
    EXPECT_EQ(maquina.ComTempo(1, [&] { return TServicoSO::GetNomeImpressoraValida(nome, ""); }),
              nome);
    EXPECT_THAT(maquina.impressao.Runs(),
                ElementsAre(kLista, Instalacao(nome), kLista, Argumentos{"lpstat", "-v" + nome}));
    for (const fs::path& onde :
         {maquina.impressao.path(), maquina.impressao.Tmp(), fs::current_path()})
      EXPECT_FALSE(fs::exists(onde / "INVADIDO")) << onde;
  }
}

}  // namespace
}  // namespace marvex
