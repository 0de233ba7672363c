// The real program's command line: the switches in every spelling, the help,
// and the refusal of an argument it does not know, without starting the
// service.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Command.h"
#include "service/ServiceLock.h"
#include "support/InotifyEvents.h"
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

// The unit's name is one for every folder: the real program installed from a
// second folder refuses to replace the first folder's unit, naming the
// executable it runs, and leaves it as it was; /UNINSTALL, from either, makes
// room. Installing again from the folder the unit names replaces it.
TEST_F(ServiceCommandLineTest, InstallFromASecondFolderIsRefusedNamingTheFirstOnesExecutable) {
  const fs::path units = dir.path() / "shared-units";
  const fs::path unit = units / "srKelvorServiceMonitor.service";
  for (const char* folder : {"a", "b"}) {
    fs::create_directories(dir.path() / folder);
    fs::permissions(dir.path() / folder, fs::perms(0755));
    fs::copy_file(MARVEX_SERVICE_EXE, dir.path() / folder / "srKelvorServiceMonitor");
  }
  const auto run = [&](const char* folder, const std::string& args) {
    const fs::path exe = dir.path() / folder / "srKelvorServiceMonitor";
    const platform::Result<platform::CommandResult> ran = platform::RunCommandLine(
        "KELVOR_SYSTEMD_DIR='" + units.string() + "' '" + exe.string() + "' " + args + " 2>&1",
        dir.str());
    EXPECT_TRUE(ran.Ok()) << ran.Why();
    return ran.Ok() ? std::to_string(ran.Value().exitCode) + " " + ran.Value().output : "";
  };
  const auto runs = [&](const char* folder) {
    return "ExecStart=\"" + (dir.path() / folder / "srKelvorServiceMonitor").string() + "\"\n";
  };
  const std::string installed = "0 Serviço instalado com sucesso.\n";
  const auto refused = [&](const char* folder) {
    return "1 Falha ao instalar o serviço: a unidade " + unit.string() +
           " já existe e executa outro programa, \"" +
           (dir.path() / folder / "srKelvorServiceMonitor").string() +
           "\"; para substituí-la, desinstale antes o serviço (/UNINSTALL)\n";
  };

  EXPECT_EQ(run("a", "/INSTALL"), installed);
  const std::string first = testing::ReadFile(unit);
  EXPECT_NE(first.find(runs("a")), std::string::npos) << first;
  EXPECT_EQ(run("a", "/INSTALL"), installed);  // again from the same folder
  EXPECT_EQ(run("b", "/INSTALL"), refused("a"));
  EXPECT_EQ(run("b", "/INSTALL /SILENT"), "1 ");
  EXPECT_EQ(testing::ReadFile(unit), first);

  EXPECT_EQ(run("b", "/UNINSTALL"), "0 Serviço desinstalado com sucesso.\n");
  EXPECT_EQ(run("b", "/INSTALL"), installed);
  EXPECT_NE(testing::ReadFile(unit).find(runs("b")), std::string::npos);
  EXPECT_EQ(run("a", "/INSTALL"), refused("b"));
}

// Where systemd runs, the real program's unit is whole, its description
// included, when systemd is reloaded, and is not written again: the folder's
// own events (inotify) hold the order of the unit's writes and of the calls of
// a stand-in systemctl, which marks each in that folder. systemd cannot run
// here: the program runs with a /run of its own, where systemd seems to run.
TEST_F(ServiceCommandLineTest, WhereSystemdRunsTheUnitIsWrittenOnceWholeBeforeTheReload) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a /run of its own";
  const fs::path units = dir.path() / "units";
  const fs::path bin = dir.path() / "bin";
  fs::create_directories(units);
  fs::create_directories(bin);
  testing::WriteFile(bin / "systemctl",
                     "#!/bin/sh\n: > \"$KELVOR_SYSTEMD_DIR/called-$1\"\n"
                     "cp \"$KELVOR_SYSTEMD_DIR/srKelvorServiceMonitor.service\" \"seen-$1\"\n");
  fs::permissions(bin / "systemctl", fs::perms(0755));
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, units.c_str(),
                                IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY | IN_DELETE),
            0);
  const platform::Result<platform::CommandResult> ran = platform::RunCommandLine(
      "unshare --mount true 2>/dev/null || exit 77; "
      "unshare --mount --propagation private sh -c 'mount -t tmpfs tmpfs /run || exit 77; "
      "mkdir -p /run/systemd/system && PATH=\"$PWD/bin:$PATH\" KELVOR_SYSTEMD_DIR=\"$PWD/units\" "
      "exec ./srKelvorServiceMonitor /INSTALL' 2>&1",
      dir.str());
  ASSERT_TRUE(ran.Ok()) << ran.Why();
  if (ran.Value().exitCode == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(ran.Value().exitCode, 0) << ran.Value().output;
  EXPECT_EQ(ran.Value().output, "Serviço instalado com sucesso.\n");

  std::vector<std::string> events;
  for (const auto& [name, mask] : testing::ReadInotifyEvents(watch)) {
    if (name == "srKelvorServiceMonitor.service")
      events.push_back(mask & IN_MOVED_TO ? "unit moved in" : "unit written otherwise");
    else if (name.starts_with("called-") && (mask & IN_CREATE))
      events.push_back(name);
  }
  ::close(watch);
  EXPECT_EQ(events,
            (std::vector<std::string>{"unit moved in", "called-daemon-reload", "called-enable"}));
  const std::string unit = testing::ReadFile(units / "srKelvorServiceMonitor.service");
  EXPECT_TRUE(unit.starts_with("[Unit]\nDescription=Monitor de Serviços Kelvor\n")) << unit;
  EXPECT_EQ(testing::ReadFile(dir.path() / "seen-daemon-reload"), unit);
}

}  // namespace
}  // namespace marvex
