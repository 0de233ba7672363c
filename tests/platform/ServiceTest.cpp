/*
 * Tests installing and uninstalling the service as a systemd unit: the switches parsed by
 * RunServiceApplication, the text of the unit written, when an existing unit may be replaced, the
 * checks root makes on the executable, the calls to systemctl, and the registry view that rewrites
 * the unit's Description line. Each test runs with KELVOR_SYSTEMD_DIR pointing at a fresh
 * temporary units folder. A FakeModule makes the unit's ExecStart and WorkingDirectory name
 * `<folder>/svc`, as the expected unit texts show. Tests that need systemd to appear active run
 * their body in a forked child that mounts a /run of its own holding /run/systemd/system, and
 * report back through files, because the child's memory is lost when it exits.
 */
#include "platform/Service.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "platform/Command.h"
#include "platform/Exception.h"
#include "platform/Machine.h"
#include "platform/Registry.h"
#include "support/ChildRun.h"
#include "support/InotifyEvents.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using testing::Raises;

// The permission bits of the entry at `path` itself (a link is not followed),
// or -1 when there is none.
int ModeOf(const fs::path& path) {
  struct stat st {};
  // st_mode also carries the file type; masking with 07777 keeps only the permission, set-id and
  // sticky bits, so a regular file made 0644 gives 0644 rather than 0100644, and a folder made
  // 01777 keeps its sticky bit.
  return ::lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The names in `folder`.
std::set<std::string> Names(const fs::path& folder) {
  // A set, so comparisons ignore directory order; tests use it to show that only the unit file is
  // left behind, with no temporary file beside it.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Every test starts with the unit folder set from the environment; a test that needs another
// folder overrides the variable with a ScopedEnv for its own scope.
class ServiceTest : public ::testing::Test {
 protected:
  // Overwrite flag 1 replaces any value already there; TearDown unsets the variable rather than
  // restoring an earlier value.
  void SetUp() override { setenv("KELVOR_SYSTEMD_DIR", units.str().c_str(), 1); }
  void TearDown() override { unsetenv("KELVOR_SYSTEMD_DIR"); }

  std::string Unit() const { return testing::ReadFile(units.path() / "svcTest.service"); }

  // A real executable <programs>/<folder>/svc that only root can change (the
  // check made when root installs looks at the file and every folder above).
  fs::path Program(const std::string& folder) const {
    // Only the leaf folder and the file are set to 0755 here; a test that needs a bad mode or
    // owner spoils them after this call.
    const fs::path dir = programs.path() / folder;
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms(0755));
    testing::WriteFile(dir / "svc", "#!/bin/sh\n");
    fs::permissions(dir / "svc", fs::perms(0755));
    return dir;
  }

  // Declared before `folder` and `module`: members are initialised in declaration order, and
  // Program needs `programs` to exist already.
  testing::TempDir units, programs;
  // The space in the name makes the unit quote ExecStart; the escaped case in the replacement test
  // spells the same space as \x20.
  fs::path folder = Program("kelvor dir");
  testing::FakeModule module{folder, "svc"};
};

TEST_F(ServiceTest, InstallWritesTheUnitWithEventsInOrderAndUninstallRemovesIt) {
  Service service("svcTest");
  service.DisplayName = "Stored";
  std::vector<std::string> events;
  // Renaming in BeforeInstall must reach the unit, so the expected Description is the name set
  // here and not "Stored".
  service.BeforeInstall = [&](Service& s) {
    events.push_back("before");
    s.DisplayName = "Monitor de Serviços";
  };
  // Records whether the unit file already exists when AfterInstall runs; "after:1" shows the file
  // is written before this step.
  service.AfterInstall = [&](Service&) {
    events.push_back("after:" + std::to_string(fs::exists(units.path() / "svcTest.service")));
  };
  ::testing::internal::CaptureStderr();
  // Dash prefix and mixed letter case are accepted; /Silent keeps stderr empty on success.
  EXPECT_EQ(RunServiceApplication(service, {"-install", "/Silent"}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after:1"}));
  EXPECT_EQ(Unit(),
            "[Unit]\nDescription=Monitor de Serviços\n"
            "After=network-online.target\nWants=network-online.target\n"
            "StartLimitIntervalSec=0\n\n"
            "[Service]\nType=simple\nExecStart=\"" +
                folder.string() + "/svc\"\nWorkingDirectory=" + folder.string() +
                "\nRestart=on-failure\nRestartSec=10s\n\n"
                "[Install]\nWantedBy=multi-user.target\n");

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunServiceApplication(service, {"/UNINSTALL"}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Serviço desinstalado com sucesso.\n");
  EXPECT_FALSE(fs::exists(units.path() / "svcTest.service"));

  ::testing::internal::CaptureStderr();
  // With nothing left to remove, a second uninstall fails with code 1 and says so.
  EXPECT_EQ(RunServiceApplication(service, {"/UNINSTALL"}), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Falha ao desinstalar"),
            std::string::npos);
}

// Every argument is a switch, after "/", "-" or "--" and in any letter case.
// Help wins over the other switches, and an unknown argument over help;
// neither installs anything. Installing makes the unit folder when missing.
TEST_F(ServiceTest, SwitchesAreWholeNamesAndAnUnknownArgumentIsRefusedBeforeAnythingIsDone) {
  // This folder does not exist yet, so the install cases show that installing creates it.
  const fs::path folder = units.path() / "system";
  testing::ScopedEnv unitFolder("KELVOR_SYSTEMD_DIR", folder.string());
  // Interactive services get one extra help line about DISPLAY and XAUTHORITY; that is the only
  // difference between the two texts.
  const auto usage = [&](bool interactive) {
    return "Uso: svc [/INSTALL | /UNINSTALL] [/SILENT]\n\n"
           "Sem opção, roda o serviço em primeiro plano até receber SIGTERM ou SIGINT (Ctrl+C).\n"
           "Só uma cópia roda por vez em cada pasta para cada usuário: as travas são a pasta do "
           "executável e um arquivo em /run/svcTest.\n\n"
           "Opções (\"-\" e \"--\" valem por \"/\", em maiúsculas ou minúsculas):\n"
           "  /INSTALL    grava a unidade systemd " +
           folder.string() +
           "/svcTest.service\n"
           "              e a habilita quando o systemd está ativo\n" +
           (interactive ? "              (com DISPLAY e XAUTHORITY, quando definidos, para "
                          "alcançar as janelas)\n"
                        : "") +
           "  /UNINSTALL  desabilita e remove essa unidade\n"
           "  /SILENT     cala as mensagens de /INSTALL e /UNINSTALL, inclusive as do\n"
           "              systemctl (o código de saída ainda diz se deram certo)\n"
           "  -h, --help  mostra esta ajuda\n";
  };
  // An unknown argument is named first, then the plain usage text follows on stderr.
  const auto refused = [&](const std::string& arg) {
    return "Opção desconhecida: " + arg + "\n\n" + usage(false);
  };
  // out and err are the expected stdout and stderr; installed says whether the unit file must
  // exist afterwards. Expected codes: 0 for help or success, 1 for a failed uninstall, 2 for any
  // unknown argument.
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out, err;
    bool installed;
    bool interactive = false;
  } cases[] = {
      {{"--help"}, 0, usage(false), "", false},
      {{"-H"}, 0, usage(true), "", false, true},
      {{"/?"}, 0, usage(false), "", false},
      {{"--INSTALL", "/h"}, 0, usage(false), "", false},
      {{"/hElP", "-uninstall"}, 0, usage(false), "", false},
      {{"--install", "--silent"}, 0, "", "", true},
      {{"/install"}, 0, "", "Serviço instalado com sucesso.\n", true},
      {{"/uninstall", "-SILENT"}, 1, "", "", false},
      {{"help"}, 2, "", refused("help"), false},
      {{"/install", "servico.ini", "-x"}, 2, "", refused("servico.ini"), false},
      {{"/h", "--"}, 2, "", refused("--"), false},
      {{"-"}, 2, "", refused("-"), false},
      {{"/"}, 2, "", refused("/"), false},
      {{""}, 2, "", refused(""), false},
      {{"---install"}, 2, "", refused("---install"), false},
      {{"\\install"}, 2, "", refused("\\install"), false},
      {{"/INSTAL"}, 2, "", refused("/INSTAL"), false},
      {{"-installs"}, 2, "", refused("-installs"), false},
  };
  for (const Case& c : cases) {
    const std::string what = ::testing::PrintToString(c.args);
    Service service("svcTest");
    service.Interactive = c.interactive;
    // No case may serve. If one did, done = false ends it at once and the failure is recorded.
    service.OnStart = [&](Service&, bool& done) {
      done = false;
      ADD_FAILURE() << what << " serves";
    };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The refused cases show the order: "/install servico.ini -x" names servico.ini, the first
    // unknown, and installs nothing; "--INSTALL /h" prints help and installs nothing.
    EXPECT_EQ(RunServiceApplication(service, c.args), c.code) << what;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err) << what;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out) << what;
    EXPECT_EQ(fs::exists(folder / "svcTest.service"), c.installed) << what;
    // The folder is removed so every case again starts without a unit folder.
    fs::remove_all(folder);
  }
}

TEST_F(ServiceTest, RegistryKeyOfAServiceOpensOnlyWhenInstalled) {
  Registry reg(kKeyReadWrite);
  const std::string key = "\\SYSTEM\\CurrentControlSet\\Services\\svcTest";
  // Before the unit file exists the key does not open.
  EXPECT_FALSE(reg.OpenKey(key, false));
  testing::WriteFile(units.path() / "svcTest.service",
                     "[Unit]\nDescription=Old\nAfter=network.target\n\n[Service]\nType=simple\n");
  EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Other", false));
  EXPECT_FALSE(reg.OpenKey(key + "\\Sub", false));
  // Leading backslash and letter case of the key path do not matter, but other keys and sub-keys
  // do not open.
  ASSERT_TRUE(reg.OpenKey("system\\currentcontrolset\\services\\svcTest", false));
  // Only the Description line is replaced; After=network.target and the rest of the file stay as
  // written.
  reg.WriteString("Description", "Monitor de Serviços Kelvor");
  EXPECT_EQ(Unit(),
            "[Unit]\nDescription=Monitor de Serviços Kelvor\nAfter=network.target\n\n"
            "[Service]\nType=simple\n");
  EXPECT_THAT([&] { reg.WriteString("ImagePath", "x"); },
              Raises<Exception>("Valor \"ImagePath\" não suportado nesta plataforma"));
  reg.CloseKey();
  EXPECT_THAT([&] { reg.WriteString("Description", "x"); },
              Raises<Exception>("Nenhuma chave do registro aberta"));

  // A Registry made with this access value still opens the key but refuses writes, as the expected
  // exception shows.
  Registry readOnly(0x20019);
  ASSERT_TRUE(readOnly.OpenKey(key, false));
  EXPECT_THAT([&] { readOnly.WriteString("Description", "x"); },
              Raises<Exception>("Acesso negado à chave do registro"));
}

// What systemd reads back from such lines was checked with systemd-analyze:
// "%" doubled everywhere; inside Environment= quotes and backslashes escaped,
// "$" and "'" as they stand, control characters as C escapes.
TEST_F(ServiceTest, InteractiveUnitCarriesTheInstallingDisplayAndIsRewrittenWhole) {
  // environment is the exact block expected between RestartSec and the [Install] section. It is
  // empty when not interactive, and also when DISPLAY is unset or empty, even if XAUTHORITY is
  // set.
  struct Case {
    bool interactive;
    std::optional<std::string> display, xauthority;
    std::string environment;
  } cases[] = {
      {true, std::nullopt, std::nullopt, ""},
      {true, ":0", std::nullopt, "Environment=\"DISPLAY=:0\"\n"},
      {true, ":1", "/home/ana/.Xauthority",
       "Environment=\"DISPLAY=:1\"\nEnvironment=\"XAUTHORITY=/home/ana/.Xauthority\"\n"},
      {true, "", "/home/ana/.Xauthority", ""},
      {true, std::nullopt, "/home/ana/.Xauthority", ""},
      {false, ":0", "/home/ana/.Xauthority", ""},
      {true, "host:0.0", "/home/a b/100% \"q\"\\x$HOME'\n\x1f~\x7f",
       "Environment=\"DISPLAY=host:0.0\"\n"
       "Environment=\"XAUTHORITY=/home/a b/100%% \\\"q\\\"\\\\x$HOME'\\x0a\\x1f~\\x7f\"\n"},
  };
  // A folder holding "%" and a two-byte UTF-8 character: in the unit the "%" is doubled in both
  // ExecStart and WorkingDirectory, while the non-ASCII bytes pass as they stand.
  const fs::path percentFolder = Program("100% up~\xc4\x80");
  const std::string doubled = programs.str() + "/100%% up~\xc4\x80";
  testing::FakeModule percent{percentFolder, "svc"};
  for (const Case& c : cases) {
    testing::ScopedEnv display("DISPLAY", c.display);
    testing::ScopedEnv xauthority("XAUTHORITY", c.xauthority);
    // A unit that already runs this executable, with an old Description and a User= line, is
    // planted; the expected text shows it replaced whole, with the User= line gone.
    testing::WriteFile(
        units.path() / "svcTest.service",
        "[Unit]\nDescription=Old\n\n[Service]\nUser=nobody\nExecStart=\"" + doubled + "/svc\"\n");
    Service service("svcTest");
    service.DisplayName = "Monitor 100%";
    service.Interactive = c.interactive;
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL", "/SILENT"}), 0);
    EXPECT_EQ(Unit(),
              "[Unit]\nDescription=Monitor 100%%\n"
              "After=network-online.target\nWants=network-online.target\n"
              "StartLimitIntervalSec=0\n\n"
              "[Service]\nType=simple\nExecStart=\"" +
                  doubled + "/svc\"\nWorkingDirectory=" + doubled +
                  "\nRestart=on-failure\nRestartSec=10s\n" + c.environment +
                  "\n[Install]\nWantedBy=multi-user.target\n")
        << c.display.value_or("(no DISPLAY)") << " " << c.xauthority.value_or("(no XAUTHORITY)");
  }
}

// systemd itself reads the unit written, display lines, "%" and all, and
// finds nothing to say: a key it did not know (a misspelt restart line) would
// be named on its output.
TEST_F(ServiceTest, SystemdReadsTheWrittenUnitWithoutAWord) {
  // The skip covers both a missing program and one that cannot report its version.
  const Result<CommandResult> probe = RunProgram({"systemd-analyze", "--version"}, units.str());
  if (!probe.Ok() || probe.Value().exitCode != 0) GTEST_SKIP() << "no systemd-analyze here";
  const fs::path percentFolder = Program("100% up");
  testing::FakeModule percent{percentFolder, "svc"};
  testing::ScopedEnv display("DISPLAY", ":1");
  testing::ScopedEnv xauthority("XAUTHORITY", "/home/a b/100% \"q\"$HOME");
  Service service("svcTest");
  service.DisplayName = "Monitor 100%";
  service.Interactive = true;
  ASSERT_EQ(RunServiceApplication(service, {"/INSTALL", "/SILENT"}), 0);
  // Guards the expected restart line first, so an empty verify output cannot come from a unit that
  // lacks it.
  ASSERT_NE(Unit().find("\nRestartSec=10s\n"), std::string::npos);
  const Result<CommandResult> run = RunProgram(
      {"systemd-analyze", "verify", (units.path() / "svcTest.service").string()}, units.str());
  ASSERT_TRUE(run.Ok()) << run.Why();
  const CommandResult& verified = run.Value();
  EXPECT_EQ(verified.exitCode, 0) << verified.output;
  // Any warning from systemd-analyze, such as an unknown key, would appear in this output.
  EXPECT_EQ(verified.output, "") << Unit();
}

TEST_F(ServiceTest, InstallRefusesAnExecutablePathSystemdCannotRun) {
  // Each folder holds one character the message lists: an apostrophe, a double quote, a backslash,
  // a newline and two control bytes.
  for (const char* folder :
       {"/opt/it's", "/opt/a\"b", "/opt/a\\b", "/opt/a\nb", "/opt/a\x1f", "/opt/a\x7f"}) {
    testing::FakeModule module{folder, "svc"};
    Service service("svcTest");
    ::testing::internal::CaptureStderr();
    // These folders are never created, yet the message is the path refusal, so this check is made
    // before anything looks at the files.
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL"}), 1) << folder;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Falha ao instalar o serviço: o systemd não aceita o caminho " + std::string(folder) +
                  "/svc (aspas, apóstrofo, barra invertida ou caractere de controle)\n");
    EXPECT_FALSE(fs::exists(units.path() / "svcTest.service")) << folder;
  }
}

TEST_F(ServiceTest, UnitIsWrittenWithMode0644UnderAnyUmask) {
  // With umask 0, a 0644 result can only come from an explicit mode and not from the umask.
  const testing::ScopedUmask umask(0);
  const fs::path unit = units.path() / "svcTest.service";
  struct Case {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"nothing there", [] {}},
      {"a unit of this executable writable by all",
       [&] {
         // A unit already running this executable may be replaced; its 0666 mode must not carry
         // over.
         testing::WriteFile(unit, "[Service]\nExecStart=\"" + folder.string() + "/svc\"\n");
         fs::permissions(unit, fs::perms(0666));
       }},
  };
  for (const Case& c : cases) {
    fs::remove(unit);
    c.plant();
    Service service("svcTest");
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL", "/SILENT"}), 0) << c.what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(unit))) << c.what;
    EXPECT_EQ(ModeOf(unit), 0644) << c.what;
    // With no DisplayName set, the Description falls back to the service name.
    EXPECT_NE(Unit().find("\nDescription=svcTest\n"), std::string::npos) << c.what;
    // Only the unit remains: no temporary file from the write is left.
    EXPECT_EQ(Names(units.path()), std::set<std::string>{"svcTest.service"}) << c.what;
  }
}

// The unit's name is one for every folder. A unit there is replaced only when
// it runs this executable, however its ExecStart= spells it; one that runs
// another is refused naming that executable, and one whose program cannot be
// told is refused saying why. Either stays as it was.
TEST_F(ServiceTest, InstallOverAUnitOfAnotherExecutableIsRefusedNamingIt) {
  const fs::path unit = units.path() / "svcTest.service";
  const std::string exe = folder.string() + "/svc";
  // head and remedy frame every refusal; the helpers below differ only in the middle clause.
  const std::string head =
      "Falha ao instalar o serviço: a unidade " + unit.string() + " já existe e ";
  const std::string remedy = "; para substituí-la, desinstale antes o serviço (/UNINSTALL)\n";
  const auto other = [&](const std::string& shown) {
    return head + "executa outro programa, \"" + shown + "\"" + remedy;
  };
  const auto unknown = [&](const std::string& why) {
    return head + "não foi possível saber que programa ela executa (" + why + ")" + remedy;
  };
  const auto file = [&](const std::string& text) {
    return [&, text] { testing::WriteFile(unit, text); };
  };
  // A unit of exactly `size` bytes that runs this executable: comments fill it.
  const auto ofSize = [&](size_t size) {
    return [&, size] {
      std::string text = "[Service]\nExecStart=\"" + exe + "\"\n";
      text += "#" + std::string(size - text.size() - 2, 'x') + "\n";
      testing::WriteFile(unit, text);
    };
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string said;  // "" when it is replaced
  } cases[] = {
      {"this executable, as written", file("[Service]\nExecStart=\"" + exe + "\"\n"), ""},
      {"this executable, prefixed, single-quoted, with arguments",
       file("[Unit]\n[Service]\n  ExecStart = -@'" + exe + "' svc --x\n"), ""},
      {"this executable, escaped, unquoted, in CR LF lines",
       file("[Service]  \r\nExecStart=" + programs.str() + "/kelvor\\x20dir/\\x73vc\r\n"), ""},
      {"this executable on the line after ExecStart=",
       file("[Service]\nExecStart=\\\n  \"" + exe + "\" \\\n --x\n"), ""},
      {"another cleared before this one",
       file("[Service]\nExecStart=/opt/a/svc\nExecStart=\nExecStart=\"" + exe + "\"\n"), ""},
      {"exactly 1 MiB", ofSize(1 << 20), ""},
      {"another executable", file("[Service]\nExecStart=\"/opt/a/srKelvorServiceMonitor\"\n"),
       other("/opt/a/srKelvorServiceMonitor")},
      {"another, unquoted, with arguments", file("[Service]\nExecStart=/opt/100%%/svc -x\n"),
       other("/opt/100%/svc")},
      {"another, with control characters",
       file("[Service]\nExecStart=\"/opt/a\\x1b\\x1f\\x7f\\x20\\t~\\x80\"\n"),
       other("/opt/a\\x1B\\x1F\\x7F \\x09~\x80")},
      {"a path that only begins with this executable's",
       file("[Service]\nExecStart=\"" + exe + "/\"\n"), other(exe + "/")},
      {"past 1 MiB", ofSize((1 << 20) + 1), unknown("tem mais de 1 MiB")},
      {"no ExecStart", file("[Unit]\nDescription=Old\n"),
       unknown("nenhuma linha ExecStart= na seção [Service]")},
      {"ExecStart outside [Service]",
       file("[Unit]\nExecStart=\"" + exe + "\"\n#ExecStart=\"" + exe + "\"\n[Service]\n"),
       unknown("nenhuma linha ExecStart= na seção [Service]")},
      {"two ExecStart", file("[Service]\nExecStart=\"" + exe + "\"\nExecStart=\"" + exe + "\"\n"),
       unknown("mais de uma linha ExecStart=")},
      {"an unclosed quote", file("[Service]\nExecStart=\"" + exe + "\n"),
       unknown("a linha ExecStart= não traz o caminho de um programa")},
      {"a broken escape", file("[Service]\nExecStart=\"/opt/\\xZ1\"\n"),
       unknown("a linha ExecStart= não traz o caminho de um programa")},
      {"prefixes alone", file("[Service]\nExecStart=-@\n"),
       unknown("a linha ExecStart= não traz o caminho de um programa")},
      {"a masked unit", [&] { fs::create_symlink("/dev/null", unit); },
       unknown("é um link simbólico para \"/dev/null\"")},
      {"a dangling link", [&] { fs::create_symlink(programs.path() / "none", unit); },
       unknown("é um link simbólico para \"" + programs.str() + "/none\"")},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(unit.c_str(), 0644), 0); },
       unknown("não é um arquivo comum")},
  };
  for (const Case& c : cases) {
    fs::remove(unit);
    c.plant();
    // Content is read only from a regular file: opening the FIFO for reading would wait for a
    // writer, and the links point at /dev/null or at nothing.
    const std::string before = fs::is_regular_file(fs::symlink_status(unit)) ? Unit() : "";
    Service service("svcTest");
    ::testing::internal::CaptureStderr();
    const int code = RunServiceApplication(service, {"/INSTALL"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.said.empty()) {
      EXPECT_EQ(code, 0) << c.what;
      EXPECT_EQ(said, "Serviço instalado com sucesso.\n") << c.what;
      // The first ExecStart= in the new unit must be this executable's quoted line.
      EXPECT_EQ(Unit().find("ExecStart=\"" + exe + "\"\n"), Unit().find("ExecStart=")) << c.what;
      continue;
    }
    EXPECT_EQ(code, 1) << c.what;
    EXPECT_EQ(said, c.said) << c.what;
    // symlink_status also counts a dangling link, so this shows a refused install removed nothing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(unit))) << c.what;
    if (!before.empty()) {
      EXPECT_EQ(Unit(), before) << c.what;
    }
    EXPECT_EQ(Names(units.path()), std::set<std::string>{"svcTest.service"}) << c.what;
  }
  // The dangling link was never written through.
  EXPECT_FALSE(fs::exists(programs.path() / "none"));

  // What the refusal says to do: /UNINSTALL removes what stands there (a link
  // included, never its target), and the next install writes the unit.
  for (const bool link : {false, true}) {
    fs::remove(unit);
    if (link)
      fs::create_symlink("/dev/null", unit);
    else
      testing::WriteFile(unit, "[Service]\nExecStart=/opt/a/svc\n");
    Service service("svcTest");
    // Install is refused over a foreign unit or a link to /dev/null; uninstall then removes the
    // entry itself, and a fresh install succeeds.
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL", "/SILENT"}), 1) << link;
    EXPECT_EQ(RunServiceApplication(service, {"/UNINSTALL", "/SILENT"}), 0) << link;
    EXPECT_FALSE(fs::exists(fs::symlink_status(unit))) << link;
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL", "/SILENT"}), 0) << link;
    EXPECT_NE(Unit().find("ExecStart=\"" + exe + "\"\n"), std::string::npos) << link;
  }
  // Removing the link must leave its target /dev/null in place.
  EXPECT_TRUE(fs::exists("/dev/null"));
}

TEST_F(ServiceTest, DescriptionRewriteLeavesNoTemporaryFileAndFollowsNoLinkAtTheOldTemporaryName) {
  const testing::ScopedUmask umask(0);
  const fs::path unit = units.path() / "svcTest.service";
  testing::WriteFile(unit, "[Unit]\nDescription=Old\n\n[Service]\nType=simple\n");
  // The 0666 mode and umask 0 show that the rewrite sets 0644 itself.
  fs::permissions(unit, fs::perms(0666));
  Registry reg(kKeyReadWrite);
  ASSERT_TRUE(reg.OpenKey("\\SYSTEM\\CurrentControlSet\\Services\\svcTest", false));

  reg.WriteString("Description", "Primeira");
  EXPECT_EQ(Unit(), "[Unit]\nDescription=Primeira\n\n[Service]\nType=simple\n");
  EXPECT_EQ(ModeOf(unit), 0644);
  EXPECT_EQ(Names(units.path()), std::set<std::string>{"svcTest.service"});

  // A link planted at the old temporary name, pointing at a file that does not exist.
  const fs::path planted = units.path() / "svcTest.service.tmp";
  const fs::path target = programs.path() / "written-through";
  fs::create_symlink(target, planted);
  reg.WriteString("Description", "Segunda");
  EXPECT_EQ(Unit(), "[Unit]\nDescription=Segunda\n\n[Service]\nType=simple\n");
  // The new description reaches the unit without writing through the link or removing it; Names
  // shows no other file was left either.
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_EQ(Names(units.path()), (std::set<std::string>{"svcTest.service", "svcTest.service.tmp"}));
}

// The unit runs the executable as root: root installs only an executable that
// no other user can change, directly or through a folder above it.
TEST_F(ServiceTest, RootRefusesAnExecutableAnotherUserCanChange) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes this check";
  constexpr uid_t kNobody = 65534;
  // One message for group- or world-writable bits (0775 and 0757 both count) and one for a foreign
  // owner.
  const std::string group = "gravável pelo grupo ou por todos";
  const std::string nobody = "pertence ao usuário de uid 65534";
  struct Case {
    std::string folder;                          // under `programs`; holds "svc"
    std::function<void(const fs::path&)> spoil;  // given the folder
    std::string culprit;                         // under `programs`; "" when accepted
    // culprit is the path the refusal names. In "sticky-nobody" both the 01777 folder and the
    // nobody-owned file are bad, and the folder is the one named; a sticky bit does not excuse a
    // world-writable folder.
    std::string why;
  } cases[] = {
      {"sane", [](const fs::path&) {}, "", ""},
      {"exe-0777", [](const fs::path& d) { fs::permissions(d / "svc", fs::perms(0777)); },
       "exe-0777/svc", group},
      {"exe-0775", [](const fs::path& d) { fs::permissions(d / "svc", fs::perms(0775)); },
       "exe-0775/svc", group},
      {"exe-0757", [](const fs::path& d) { fs::permissions(d / "svc", fs::perms(0757)); },
       "exe-0757/svc", group},
      {"exe-nobody",
       [](const fs::path& d) { ASSERT_EQ(::chown((d / "svc").c_str(), kNobody, 0), 0); },
       "exe-nobody/svc", nobody},
      {"dir-0777", [](const fs::path& d) { fs::permissions(d, fs::perms(0777)); }, "dir-0777",
       group},
      {"dir-0775", [](const fs::path& d) { fs::permissions(d, fs::perms(0775)); }, "dir-0775",
       group},
      {"dir-nobody", [](const fs::path& d) { ASSERT_EQ(::chown(d.c_str(), kNobody, 0), 0); },
       "dir-nobody", nobody},
      {"up/dir", [](const fs::path& d) { fs::permissions(d.parent_path(), fs::perms(0777)); }, "up",
       group},
      {"sticky", [](const fs::path& d) { fs::permissions(d, fs::perms(01777)); }, "sticky", group},
      {"sticky-nobody",
       [](const fs::path& d) {
         fs::permissions(d, fs::perms(01777));
         ASSERT_EQ(::chown((d / "svc").c_str(), kNobody, 0), 0);
       },
       "sticky-nobody", group},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, made 0755 with its file, before it is spoiled.
    const fs::path dir = Program(c.folder);
    c.spoil(dir);
    testing::FakeModule module{dir, "svc"};
    Service service("svcTest");
    ::testing::internal::CaptureStderr();
    const int code = RunServiceApplication(service, {"/INSTALL"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.culprit.empty()) {
      EXPECT_EQ(code, 0) << c.folder;
      EXPECT_EQ(said, "Serviço instalado com sucesso.\n") << c.folder;
      EXPECT_TRUE(fs::exists(units.path() / "svcTest.service")) << c.folder;
    } else {
      EXPECT_EQ(code, 1) << c.folder;
      EXPECT_EQ(said, "Falha ao instalar o serviço: \"" + programs.str() + "/" + c.culprit +
                          "\" pode ser alterado por outro usuário (" + c.why +
                          "), e o serviço roda como root\n")
          << c.folder;
      EXPECT_FALSE(fs::exists(units.path() / "svcTest.service")) << c.folder;
    }
    // Removed so the next case starts without a unit.
    fs::remove(units.path() / "svcTest.service");
  }
}

// Another user's unit runs nothing with more rights than theirs: the check is
// root's alone. The install runs in a child that has become nobody.
TEST_F(ServiceTest, AnotherUserInstallsAnExecutableEveryoneCanWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  // programs is opened to 0755 so that nobody can reach the folder below it.
  fs::permissions(programs.path(), fs::perms(0755));
  const fs::path dir = Program("open");
  fs::permissions(dir, fs::perms(0777));
  fs::permissions(dir / "svc", fs::perms(0777));
  testing::FakeModule module{dir, "svc"};
  // The unit folder is the open folder itself, so nobody can write the unit there.
  testing::ScopedEnv unitFolder("KELVOR_SYSTEMD_DIR", dir.string());
  const std::string exitCode = testing::RunInChild([] {
    // Group first: once the uid is no longer root, setgid would fail.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    Service service("svcTest");
    return std::to_string(RunServiceApplication(service, {"/INSTALL", "/SILENT"}));
  });
  EXPECT_EQ(exitCode, "0");
  EXPECT_TRUE(fs::is_regular_file(dir / "svcTest.service"));
}

TEST_F(ServiceTest, RootRefusesAnExecutableReachedThroughALinkOrMissing) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes this check";
  // A link to the real, root-owned program folder; the refusal is about the link alone.
  fs::create_symlink(folder, programs.path() / "link");
  struct Case {
    fs::path dir;
    std::string said;
  } cases[] = {
      {programs.path() / "link", "\"" + programs.str() +
                                     "/link\" é um link simbólico; instale pelo caminho real do "
                                     "executável"},
      {programs.path() / "none", "não foi possível verificar quem pode alterar \"" +
                                     programs.str() + "/none\": No such file or directory"},
  };
  for (const Case& c : cases) {
    testing::FakeModule module{c.dir, "svc"};
    Service service("svcTest");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunServiceApplication(service, {"/INSTALL"}), 1) << c.dir;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Falha ao instalar o serviço: " + c.said + "\n");
    EXPECT_FALSE(fs::exists(units.path() / "svcTest.service")) << c.dir;
  }
}

// systemd cannot run here: `body` runs in a child that sees a /run of its
// own, where systemd seems to run. Answers the child's exit status: 0 once
// `body` has returned, 77 when it could not have a /run of its own.
int WhereSystemdSeemsToRun(const std::function<void()>& body) {
  // Flushing before fork keeps buffered output from being written by both processes.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The new mount namespace with / made recursively private keeps the tmpfs on /run from
    // reaching the host. Failing any step gives 77, which callers turn into a skip.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", "/run", "tmpfs", 0, nullptr) != 0)
      ::_exit(77);
    // systemd is commonly judged active by the presence of this directory, which the tmpfs now
    // holds in the child alone.
    fs::create_directories("/run/systemd/system");
    body();
    ::_exit(0);
  }
  int status = 0;
  // A child ended by a signal, or one that could not be waited for, gives -1, distinct from 0 and
  // 77.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Where systemd runs, installing reloads it and enables the unit once the
// after-install step is done, and uninstalling disables the unit and reloads
// it, whatever systemctl answers then. A systemctl on PATH notes its
// arguments, says a line and exits with the code it is given. A systemctl
// that cannot be started fails the install as one that fails.
TEST_F(ServiceTest, WhereSystemdRunsInstallEnablesTheUnitAndUninstallDisablesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a /run of its own";
  const fs::path bin = programs.path() / "bin";
  fs::create_directories(bin);
  // The fake systemctl appends its arguments to $CALLS, prints its first argument on stdout and
  // exits with $CODE, so each case chooses the answer.
  testing::WriteFile(bin / "systemctl",
                     "#!/bin/sh\necho \"$*\" >> \"$CALLS\"\necho \"systemctl: $1\"\n"
                     "exit \"$CODE\"\n");
  fs::permissions(bin / "systemctl", fs::perms(0755));
  testing::ScopedEnv path("PATH", bin.string() + ":" + EnvironmentVariable("PATH"));
  struct Case {
    std::vector<std::string> args;
    // With code 1 both systemctl calls still run and only the failed enable is reported, so a
    // failing daemon-reload does not stop the install. The uninstall case returns 0 although
    // systemctl fails.
    const char* code;  // systemctl's exit code
    int answer;
    std::string said, calls;
    bool onPath = true;  // false: PATH holds no systemctl
  } cases[] = {
      {{"/INSTALL"},
       "0",
       0,
       "systemctl: daemon-reload\nsystemctl: enable\nServiço instalado com sucesso.\n",
       "after\ndaemon-reload\nenable svcTest\n"},
      {{"/INSTALL", "/SILENT"}, "0", 0, "", "after\ndaemon-reload\nenable svcTest\n"},
      {{"/INSTALL"},
       "1",
       1,
       "systemctl: daemon-reload\nsystemctl: enable\n"
       "Falha ao instalar o serviço: systemctl enable svcTest falhou\n",
       "after\ndaemon-reload\nenable svcTest\n"},
      {{"/INSTALL"},
       "0",
       1,
       "Falha ao instalar o serviço: systemctl enable svcTest falhou\n",
       "after\n",
       false},
      {{"/UNINSTALL"},
       "1",
       0,
       "systemctl: disable\nsystemctl: daemon-reload\nServiço desinstalado com sucesso.\n",
       "disable svcTest\ndaemon-reload\n"},
  };
  const fs::path out = programs.path() / "out";
  fs::create_directories(out);
  // Everything runs in the child that sees systemd active; each case writes its answer, stderr and
  // calls into files under out for the parent to check.
  const int status = WhereSystemdSeemsToRun([&] {
    const std::string withSystemctl = EnvironmentVariable("PATH");
    int row = 0;
    for (const Case& c : cases) {
      const fs::path prefix = out / std::to_string(row++);
      ::setenv("CALLS", (prefix.string() + ".calls").c_str(), 1);
      ::setenv("CODE", c.code, 1);
      ::setenv("PATH", c.onPath ? withSystemctl.c_str() : out.c_str(), 1);
      // Redirecting stderr to a file per case captures the service's messages and also the fake
      // systemctl's echo, which writes to the stdout the child was given.
      const int said = ::open((prefix.string() + ".said").c_str(), O_WRONLY | O_CREAT, 0600);
      ::dup2(said, STDERR_FILENO);
      ::close(said);
      Service service("svcTest");
      service.AfterInstall = [&](Service&) {
        testing::WriteFile(prefix.string() + ".calls",
                           testing::ReadFile(prefix.string() + ".calls") + "after\n");
      };
      const int answer = RunServiceApplication(service, c.args);
      testing::WriteFile(prefix.string() + ".answer", std::to_string(answer));
    }
  });
  if (status == 77) GTEST_SKIP() << "no mount namespace here";
  ASSERT_EQ(status, 0);
  int row = 0;
  for (const Case& c : cases) {
    const fs::path prefix = out / std::to_string(row++);
    const std::string what = ::testing::PrintToString(c.args) + " " + c.code;
    EXPECT_EQ(testing::ReadFile(prefix.string() + ".answer"), std::to_string(c.answer)) << what;
    EXPECT_EQ(testing::ReadFile(prefix.string() + ".said"), c.said) << what;
    EXPECT_EQ(testing::ReadFile(prefix.string() + ".calls"), c.calls) << what;
  }
  // The last case uninstalls, so no unit remains afterwards.
  EXPECT_FALSE(fs::exists(units.path() / "svcTest.service"));
}

// systemd reads the unit once it is whole, the description the after-install
// step writes through the registry included, and nothing writes it after: a
// unit rewritten with the same description is left as it is, so the unit is
// written once. The folder's own events (inotify) give the order of the
// writes and of systemctl's calls, which leave a mark in the same folder.
TEST_F(ServiceTest, InstallReloadsSystemdOnceTheUnitIsWholeAndNeverWritesItAfter) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a /run of its own";
  const fs::path bin = programs.path() / "bin";
  fs::create_directories(bin);
  // Each call leaves a called-<verb> file in the units folder, which appears as an inotify event
  // beside the unit's own, and keeps a copy of the unit as systemd would have seen it then.
  testing::WriteFile(bin / "systemctl",
                     "#!/bin/sh\n: > \"$KELVOR_SYSTEMD_DIR/called-$1\"\n"
                     "cp \"$KELVOR_SYSTEMD_DIR/svcTest.service\" \"$SEEN/$1\"\n");
  fs::permissions(bin / "systemctl", fs::perms(0755));
  testing::ScopedEnv path("PATH", bin.string() + ":" + EnvironmentVariable("PATH"));
  const fs::path seen = programs.path() / "seen";
  fs::create_directories(seen);
  testing::ScopedEnv seenFolder("SEEN", seen.string());
  struct Case {
    const char* description;  // written by the after-install step
    std::vector<std::string> events;
  } cases[] = {
      {"Monitor de Serviços",
       {"moved_to svcTest.service", "create called-daemon-reload", "create called-enable"}},
      {"Outra descrição",
       {"moved_to svcTest.service", "moved_to svcTest.service", "create called-daemon-reload",
        "create called-enable"}},
  };
  for (const Case& c : cases) {
    // A fresh folder, so the watch sees only this case's events.
    fs::remove_all(units.path());
    fs::create_directories(units.path());
    // Non-blocking, so reading afterwards drains the queued events without waiting for more.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, units.path().c_str(),
                                  IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY | IN_DELETE),
              0);
    // The watch made here in the parent still records what the child writes, because inotify
    // watches the folder itself.
    const int status = WhereSystemdSeemsToRun([&] {
      Service service("svcTest");
      service.BeforeInstall = [](Service& s) { s.DisplayName = "Monitor de Serviços"; };
      service.AfterInstall = [&](Service&) {
        Registry reg(kKeyReadWrite);
        if (reg.OpenKey("\\SYSTEM\\CurrentControlSet\\Services\\svcTest", false))
          reg.WriteString("Description", c.description);
      };
      if (RunServiceApplication(service, {"/INSTALL", "/SILENT"}) != 0) ::_exit(1);
    });
    if (status == 77) GTEST_SKIP() << "no mount namespace here";
    ASSERT_EQ(status, 0) << c.description;

    // The unit's own events, and where systemctl was called.
    std::vector<std::string> events;
    for (const auto& [name, eventMask] : testing::ReadInotifyEvents(watch)) {
      if (name == "svcTest.service") {
        // Only moved_to events are expected for the unit: it is never created, modified or closed
        // in place under its own name, so systemd never sees it half written.
        for (const auto& [mask, kind] : {std::pair{IN_CREATE, "create"},
                                         {IN_MOVED_TO, "moved_to"},
                                         {IN_CLOSE_WRITE, "close_write"},
                                         {IN_MODIFY, "modify"},
                                         {IN_DELETE, "delete"}})
          if (eventMask & mask) events.push_back(std::string(kind) + " " + name);
      } else if (name.starts_with("called-") && (eventMask & IN_CREATE)) {
        events.push_back("create " + name);
      }
    }
    ::close(watch);
    EXPECT_EQ(events, c.events) << c.description;
    EXPECT_NE(Unit().find("\nDescription=" + std::string(c.description) + "\n"), std::string::npos)
        << c.description;
    // The unit systemd saw at daemon-reload is the final one, including the description written by
    // the after-install step.
    EXPECT_EQ(testing::ReadFile(seen / "daemon-reload"), Unit()) << c.description;
  }
}

}  // namespace
}  // namespace marvex::platform
