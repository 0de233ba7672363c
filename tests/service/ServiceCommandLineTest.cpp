// The real program's command line: the switches in every spelling, the help,
// and the refusal of an argument it does not know, without starting the
// service.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Command.h"
#include "service/ServiceLock.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;

class ServiceCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(MARVEX_SERVICE_EXE, dir.path() / "srKelvorServiceMonitor");
    testing::RemoveStaleRootLockFile(dir.path());
  }

  struct Outcome {
    int exitCode;
    std::string out, err;
  };

  // Runs the program in its folder with `args`, its units going to units/;
  // a program that starts serving is ended after 10 s (exit code 124).
  Outcome Run(const std::vector<std::string>& args) const {
    std::string line = "KELVOR_SYSTEMD_DIR=units timeout 10 ./srKelvorServiceMonitor";
    for (const auto& arg : args) line += " '" + arg + "'";
    const platform::Result<platform::CommandResult> run =
        platform::RunCommandLine(line + " 2>stderr", dir.str());
    EXPECT_TRUE(run.Ok()) << run.Why();
    if (!run.Ok()) return {-1, "", ""};
    return {run.Value().exitCode, run.Value().output, testing::ReadFile(dir.path() / "stderr")};
  }

  // Neither served (no log, no single-copy lock) nor installed.
  void ExpectNothingDone(const std::string& label) const {
    ExpectNotServed(label);
    EXPECT_FALSE(fs::exists(dir.path() / "units")) << label;
  }
  void ExpectNotServed(const std::string& label) const {
    EXPECT_FALSE(fs::exists(dir.path() / "Logs")) << label;
    EXPECT_FALSE(fs::exists(testing::RootLockFile(dir.path()))) << label;
  }

  std::string Usage() const {
    return "Uso: srKelvorServiceMonitor [/INSTALL | /UNINSTALL] [/SILENT]\n\n"
           "Sem opção, roda o serviço em primeiro plano até receber SIGTERM ou SIGINT "
           "(Ctrl+C).\n"
           "Só uma cópia roda por vez em cada pasta para cada usuário: as travas são a pasta do "
           "executável e um arquivo em /run/srKelvorServiceMonitor.\n\n"
           "Opções (\"-\" e \"--\" valem por \"/\", em maiúsculas ou minúsculas):\n"
           "  /INSTALL    grava a unidade systemd units/srKelvorServiceMonitor.service\n"
           "              e a habilita quando o systemd está ativo\n"
           "              (com DISPLAY e XAUTHORITY, quando definidos, para alcançar as "
           "janelas)\n"
           "  /UNINSTALL  desabilita e remove essa unidade\n"
           "  /SILENT     cala as mensagens de /INSTALL e /UNINSTALL, inclusive as do\n"
           "              systemctl (o código de saída ainda diz se deram certo)\n"
           "  -h, --help  mostra esta ajuda\n";
  }

  testing::TempDir dir;
};

TEST_F(ServiceCommandLineTest, HelpPrintsTheSwitchesOnStandardOutputAndDoesNothingElse) {
  const std::vector<std::vector<std::string>> lines = {{"--help"},
                                                       {"-h"},
                                                       {"-H"},
                                                       {"/?"},
                                                       {"/help"},
                                                       {"-HELP"},
                                                       {"--?"},
                                                       {"--h"},
                                                       {"/INSTALL", "-h"},
                                                       {"--silent", "--Help"}};
  for (const auto& args : lines) {
    const std::string label = args.back();
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitCode, 0) << label;
    EXPECT_EQ(outcome.out, Usage()) << label;
    EXPECT_EQ(outcome.err, "") << label;
    ExpectNothingDone(label);
  }
}

TEST_F(ServiceCommandLineTest, UnknownSwitchIsRefusedWithTheUsageBeforeAnythingStarts) {
  struct Case {
    std::vector<std::string> args;
    std::string refused;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"/INSTAL"}, "/INSTAL"},
      {{"-"}, "-"},
      {{"/install", "--verbose"}, "--verbose"},
      {{"-h", "-x", "/y"}, "-x"},
      {{"---install"}, "---install"},
      {{"//install"}, "//install"},
      {{"--"}, "--"},
      // A word is no switch: refused, never ignored.
      {{"foo"}, "foo"},
      {{"install"}, "install"},
      {{"--install", "units"}, "units"},
      {{"servico", "/etc/srKelvorServiceMonitor.ini"}, "servico"},
      {{""}, ""},
      // Only the first argument is looked at for "GUI"; later, it is a word.
      {{"/SILENT", "GUI"}, "GUI"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.refused;
    EXPECT_EQ(outcome.out, "") << c.refused;
    EXPECT_EQ(outcome.err, "Opção desconhecida: " + c.refused + "\n\n" + Usage());
    ExpectNothingDone(c.refused);
  }
}

// "-" and "--" work as "/", in any letter case; /SILENT keeps the confirmation
// off standard error.
TEST_F(ServiceCommandLineTest, InstallAndUninstallInEverySpelling) {
  const std::string installed = "Serviço instalado com sucesso.\n";
  const std::string uninstalled = "Serviço desinstalado com sucesso.\n";
  struct Case {
    std::vector<std::string> install, uninstall;
    std::string installSaid, uninstallSaid;
  } cases[] = {
      {{"/INSTALL"}, {"/UNINSTALL"}, installed, uninstalled},
      {{"-install"}, {"-Uninstall"}, installed, uninstalled},
      {{"--install"}, {"--uninstall"}, installed, uninstalled},
      {{"--INSTALL", "--silent"}, {"--UnInstall", "-SILENT"}, "", ""},
      {{"/silent", "-Install"}, {"--Silent", "/uninstall"}, "", ""},
  };
  const fs::path unit = dir.path() / "units" / "srKelvorServiceMonitor.service";
  for (const Case& c : cases) {
    const std::string label = c.install.back();
    const Outcome install = Run(c.install);
    EXPECT_EQ(install.exitCode, 0) << label;
    EXPECT_EQ(install.err, c.installSaid) << label;
    EXPECT_TRUE(fs::exists(unit)) << label;
    const Outcome uninstall = Run(c.uninstall);
    EXPECT_EQ(uninstall.exitCode, 0) << label;
    EXPECT_EQ(uninstall.err, c.uninstallSaid) << label;
    EXPECT_FALSE(fs::exists(unit)) << label;
    ExpectNotServed(label);
  }
}

TEST_F(ServiceCommandLineTest, GuiFirstIsStillRefusedBeforeTheSwitchesAreRead) {
  const Outcome outcome = Run({"gui", "--bogus"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err,
            "Erro: Não é possivel realizar a inicialização da aplicação com Modo de Interface "
            "apenas por Serviço.\n");
}

}  // namespace
}  // namespace marvex
