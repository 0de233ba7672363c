#include "platform/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/FakePrintSystem.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using marvex::testing::FakePrintSystem;

using Argumentos = std::vector<std::string>;

// The names listed; a list that cannot be read fails the test.
std::vector<std::string> Listed() {
  const Result<std::vector<std::string>> names = PrinterNames();
  EXPECT_TRUE(names.Ok()) << names.Why();
  return names.Ok() ? names.Value() : std::vector<std::string>{};
}

TEST(PrinterNamesTest, ListsEveryDestinationInTheOrderGiven) {
  FakePrintSystem impressao;
  impressao.Printers("Zebra\r\nEPSON_TM20\n\nPDF/rascunho\nImpressão-fiscal\nHP");
  EXPECT_THAT(Listed(),
              ElementsAre("Zebra", "EPSON_TM20", "PDF/rascunho", "Impressão-fiscal", "HP"));
  EXPECT_THAT(impressao.Runs(), ElementsAre(Argumentos{"lpstat", "-e"}));

  // A name in another encoding still shows every byte.
  impressao.Printers("Impress\xE3o\n");
  EXPECT_THAT(Listed(), ElementsAre("Impressão"));

  impressao.Printers("");
  EXPECT_THAT(Listed(), IsEmpty());
}

TEST(PrinterNamesTest, AListThatCannotBeReadFailsTheCall) {
  FakePrintSystem impressao;
  impressao.Listing("lpstat: Scheduler is not running.\n", 1);
  EXPECT_EQ(PrinterNames().Why(),
            "Erro ao listar as impressoras (lpstat, código 1): lpstat: Scheduler is not running.");

  impressao.Remove("lpstat");
  EXPECT_EQ(PrinterNames().Why(), "Programa \"lpstat\" não localizado!");
}

TEST(PrinterQueueNameTest, AcceptsOnlyWhatAQueueCanBeNamed) {
  struct Caso {
    std::string nome;
    bool aceito;
  };
  const Caso casos[] = {
      {"EPSON_TM20", true},
      {"Impressão-fiscal.1", true},
      {"-h", true},  // passed joined to its option, so never read as one
      {"$(touch${IFS}x);`id`&|<>", true},
      {std::string(127, 'a'), true},
      {"!~", true},  // the first and last printable ASCII that a name may hold
      {std::string(128, 'a'), false},
      {"", false},
      {"com espaco", false},
      {" EPSON", false},
      {"tab\tx", false},
      {"linha\nx", false},
      {"del\x7Fx", false},
      {"\\\\servidor\\fila", false},
      {"servidor/fila", false},
      {"fila@servidor", false},
      {"a?b", false},
      {"a'b", false},
      {"a\"b", false},
      {"a#b", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(IsPrinterQueueName(caso.nome), caso.aceito);
  }
}

TEST(VirtualPrinterDeviceTest, APdfWriterAFileOrNothingIsNoPaperPrinter) {
  const struct {
    const char* device;
    const char* impressora;
  } casos[] = {
      {"cups-pdf:/", "CUPS-PDF"},
      {"CUPS-PDF:/", "CUPS-PDF"},
      {"file:///tmp/saida.prn", "Impressão em arquivo"},
      {"File:/dev/null", "Impressão em arquivo"},
      // As the print system lists a "file:" device: its path alone.
      {"///dev/null", "Descarte"},
      {"//dev/null", "Descarte"},
      {"/dev/null", "Descarte"},
      {"/dev/nullx", "Impressão em arquivo"},
      {"/dev/null/", "Impressão em arquivo"},
      {"///tmp/saida.prn", "Impressão em arquivo"},
      {"/dev/usb/lp0", "Impressão em arquivo"},
      {"/", "Impressão em arquivo"},
      {"dev/null", ""},
      {"usb://EPSON/TM-T20", ""},
      {"ipp://10.0.0.9/ipp/print", ""},
      {"socket://10.0.0.9", ""},
      {"dnssd://file._ipp._tcp.local/", ""},
      {"cups-pdf", ""},
      {"", ""},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(VirtualPrinterDevice(caso.device), caso.impressora) << caso.device;
}

TEST(NetworkPrinterUriTest, NamesThePrinterPublishedOnTheNetwork) {
  EXPECT_EQ(NetworkPrinterUri("EPSON_TM-20"), "dnssd://EPSON_TM-20._ipp._tcp.local/");
  EXPECT_EQ(NetworkPrinterUri("a.b%$(x)"), "dnssd://a%2Eb%25%24%28x%29._ipp._tcp.local/");
  EXPECT_EQ(NetworkPrinterUri("Impressão"), "dnssd://Impress%C3%A3o._ipp._tcp.local/");
  // Each bound of the letters and digits kept as they are, and its neighbour outside.
  EXPECT_EQ(NetworkPrinterUri("@AZ[`az{/09:~-_"),
            "dnssd://%40AZ%5B%60az%7B%2F09%3A~-_._ipp._tcp.local/");
}

TEST(AddNetworkPrinterTest, RunsTheAddProgramWithTheNameAsOneArgument) {
  FakePrintSystem impressao;
  for (const std::string nome : {"EPSON_TM20", "$(echo>INVADIDO)", ";echo>INVADIDO;",
                                 "`echo>INVADIDO`", "&&echo>INVADIDO", "-hservidor"}) {
    SCOPED_TRACE(nome);
    const Result<AddPrinterResult> resultado = AddNetworkPrinter(nome);
    ASSERT_TRUE(resultado.Ok()) << resultado.Why();
    EXPECT_EQ(resultado.Value().exitCode, 0);
    EXPECT_THAT(impressao.Runs().back(), ElementsAre("lpadmin", "-p" + nome, "-E", "-v",
                                                     NetworkPrinterUri(nome), "-m", "everywhere"));
  }
  EXPECT_EQ(impressao.Runs().size(), 6u);
  for (const fs::path& onde : {impressao.path(), impressao.Tmp(), fs::current_path()})
    EXPECT_FALSE(fs::exists(onde / "INVADIDO")) << onde;
}

TEST(AddNetworkPrinterTest, ANameNoQueueCanHoldRunsNothing) {
  FakePrintSystem impressao;
  for (const std::string nome : {"", "x\" ; touch INVADIDO ; \"", "fila@servidor", "a b"}) {
    SCOPED_TRACE(nome);
    EXPECT_EQ(AddNetworkPrinter(nome).Why(),
              "Nome de impressora \"" + nome +
                  "\" não aceito pelo sistema de impressão: até 127 bytes, sem espaços, "
                  "caracteres de controle nem os caracteres / \\ ? ' \" # @.");
  }
  EXPECT_THAT(impressao.Runs(), IsEmpty());
}

TEST(AddNetworkPrinterTest, ReportsAFailedOrMissingAddProgram) {
  FakePrintSystem impressao;
  impressao.Installer(1, "lpadmin: Unable to connect to printer.\n");
  const Result<AddPrinterResult> falhou = AddNetworkPrinter("EPSON");
  ASSERT_TRUE(falhou.Ok()) << falhou.Why();
  EXPECT_EQ(falhou.Value().exitCode, 1);
  EXPECT_EQ(falhou.Value().output, "lpadmin: Unable to connect to printer.");

  impressao.Remove("lpadmin");
  EXPECT_EQ(AddNetworkPrinter("EPSON").Why(), "Arquivo \"lpadmin\" não localizado!");
  EXPECT_EQ(impressao.Installs().size(), 1u);
}

}  // namespace
}  // namespace marvex::platform
