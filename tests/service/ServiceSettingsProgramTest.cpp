// The real program and the settings file beside it: a file it must not use
// leaves it idle and says why; values it cannot use are said and never acted
// on; /INSTALL warns about a file the service would refuse, and refuses an
// executable below a folder that others can write.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/LogEntries.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uid_t kNobody = 65534;

// The first entry of `log` that begins with `start`, whole; "" when none
// does. Compared whole, a failure shows the entry expected beside the one
// written.
std::string EntryStartingWith(const std::string& log, const std::string& start) {
  for (const std::string& entry : testing::LogEntries(log))
    if (entry.rfind(start, 0) == 0) return entry;
  return "";
}

class ServiceSettingsProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(MARVEX_SERVICE_EXE, exe); }

  std::string Log() const { return testing::TodaysLog(dir.path()); }
  std::string Stderr() const { return testing::ReadFile(dir.path() / "stderr"); }

  bool AwaitLog(const std::string& piece) const {
    return testing::AwaitTodaysLog(dir.path(), piece);
  }

  // Settings that check the middleware every second with tracing on and
  // restart it at the first failure: anything they were used for would show.
  std::string Settings(const testing::AboutScript& middleware) const {
    return "[Geral]\ntimeout=1\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
           std::to_string(middleware.Port()) + "\n[App]\nfalhasaceitas=0\nkill=touch " +
           (dir.path() / "killed").string() + "\n";
  }

  // Runs the service (as `uid`, when given) until `logged` is in its log,
  // then stops it with SIGTERM; the log must say nothing of a check.
  void ServeUntilLogged(const std::string& logged, std::optional<uid_t> uid = std::nullopt) {
    const pid_t pid = uid ? testing::LaunchProgramAs(*uid, *uid, exe, {}, dir.path() / "stderr")
                          : testing::LaunchProgram(exe, {}, dir.path() / "stderr");
    ASSERT_GT(pid, 0);
    const bool found = AwaitLog(logged);
    kill(pid, SIGTERM);
    EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
    ASSERT_TRUE(found) << Log() << Stderr();
    const std::string log = Log();
    EXPECT_NE(log.find("\r\nIniciando Serviço.\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\nParando Serviço.\r\n"), std::string::npos);
    EXPECT_EQ(log.find("Executa verificação"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() / "killed"));
  }

  testing::TempDir dir;
  fs::path exe = dir.path() / "srKelvorServiceMonitor";
  fs::path ini = dir.path() / "srKelvorServiceMonitor.ini";
  const std::string idle =
      " O serviço segue como sem ele: nenhuma verificação é feita e nenhum comando é executado.";
};

TEST_F(ServiceSettingsProgramTest, ASettingsFileAnotherUserCouldChangeLeavesTheServiceIdle) {
  if (::geteuid() != 0) GTEST_SKIP() << "root runs the commands of this file";
  const std::string changed = " pode ser alterado por outro usuário (";
  const std::string commands = "), e o serviço executa os comandos do arquivo.";
  const struct {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& ini)> spoil;
    std::function<std::string(const fs::path& dir, const fs::path& ini)> why;
  } cases[] = {
      {"writable by its group",
       [](const fs::path&, const fs::path& f) { fs::permissions(f, fs::perms(0664)); },
       [&](const fs::path&, const fs::path& f) {
         return "\"" + f.string() + "\" (dono: uid 0, modo 0664)" + changed +
                "gravável pelo grupo ou por todos" + commands;
       }},
      {"owned by another user",
       [](const fs::path&, const fs::path& f) { ASSERT_EQ(::chown(f.c_str(), kNobody, 0), 0); },
       [&](const fs::path&, const fs::path& f) {
         return "\"" + f.string() + "\" (dono: uid 65534, modo 0644)" + changed +
                "pertence ao usuário de uid 65534" + commands;
       }},
      {"in a folder its group can write",
       [](const fs::path& d, const fs::path&) { fs::permissions(d, fs::perms(0770)); },
       [&](const fs::path& d, const fs::path&) {
         return "\"" + d.string() + "\" (dono: uid 0, modo 0770)" + changed +
                "gravável pelo grupo ou por todos" + commands;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::AboutScript middleware;
    fs::remove_all(dir.path() / "Logs");
    fs::permissions(dir.path(), fs::perms(0700));
    testing::WriteFile(ini, Settings(middleware));
    fs::permissions(ini, fs::perms(0644));
    ASSERT_EQ(::chown(ini.c_str(), 0, 0), 0);
    c.spoil(dir.path(), ini);
    const std::string why = c.why(dir.path(), ini);
    ServeUntilLogged("\r\nArquivo de configurações \"" + ini.string() + "\" não usado: " + why +
                     idle + "\r\n");
    EXPECT_EQ(middleware.Calls(), 0);
  }
}

// Root reads any file: the service's own account, not root, meets one it may
// not read. It is never replaced by the defaults (a check of localhost:8080,
// systemctl commands nobody configured).
TEST_F(ServiceSettingsProgramTest, ASettingsFileTheServiceCannotReadLeavesItIdle) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the service as another user";
  testing::AboutScript middleware;
  testing::WriteFile(ini, Settings(middleware));
  fs::permissions(ini, fs::perms(0600));  // root's alone
  // The folder is the service account's own (its log is written there).
  fs::permissions(dir.path(), fs::perms(0755));
  ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
  ServeUntilLogged("\r\nArquivo de configurações \"" + ini.string() +
                       "\" não pôde ser lido: Permission denied." + idle + "\r\n",
                   kNobody);
  EXPECT_EQ(middleware.Calls(), 0);
}

// A port that cannot be used is a mistake of the monitor's settings: it is
// said, and no check is made, so the middleware is never restarted for it.
TEST_F(ServiceSettingsProgramTest, ValuesThatCannotBeUsedAreLoggedAndAnUnusablePortChecksNothing) {
  testing::AboutScript middleware;
  testing::WriteFile(ini,
                     "[Geral]\ntimeout=um\ngerar_trace=1\n[Server]\nhost=127.0.0.1\n"
                     "porta=99999\n[App]\nfalhasaceitas=-3\nkill=touch " +
                         (dir.path() / "killed").string() + "\n");
  fs::permissions(ini, fs::perms(0644));
  const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ASSERT_GT(pid, 0);
  // Tracing on: the first cycle's status comes after the settings are read.
  const bool cycled = AwaitLog("Executa verificação de situação do Serviço.");
  kill(pid, SIGTERM);
  EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
  ASSERT_TRUE(cycled) << Log();
  const std::string log = Log();
  const std::string where = "Valor não usado como escrito em \"" + ini.string() + "\": ";
  for (const std::string& entry : {
           where + "[Geral] timeout=\"um\" (não é um número inteiro); usado: 30 s.",
           where +
               "[Server] porta=\"99999\" (não é um número de porta de 1 a 65535); nenhuma "
               "verificação é feita, para que um erro de configuração do monitor nunca reinicie "
               "o middleware.",
           where + "[App] falhasaceitas=\"-3\" (menor que 0); usado: 5.",
       })
    EXPECT_EQ(EntryStartingWith(log, entry.substr(0, entry.find('='))), entry);
  EXPECT_EQ(middleware.Calls(), 0);
  EXPECT_FALSE(fs::exists(dir.path() / "killed"));
}

// A line the reader did not understand may be the one that names the port
// or a command: the file is not used in part, the service idles and says
// which line and why. It may also be a password whose "=" was forgotten: the
// line shows its first word alone, and nothing of a line of one word.
TEST_F(ServiceSettingsProgramTest, ASettingsFileNotUnderstoodWholeLeavesTheServiceIdle) {
  const std::string other = "não é comentário, cabeçalho de seção nem chave=valor";
  const struct {
    const char* name;
    std::string line, spoiled;  // a line of the settings, and what it becomes
    int number;
    std::string logged;  // after the line's number: its first word, and why
  } cases[] = {
      {"section without ]", "[Server]\n", "[Server\n", 4,
       " (cabeçalho de seção sem o \"]\" que o fecha)"},
      {"a NUL", "host=127.0.0.1\n", "host=127.0.0.1" + std::string(1, '\0') + "\n", 5,
       " (contém o caractere nulo (código 0))"},
      {"no equals sign", "[App]\n", "porta 18482\n[App]\n", 7,
       ", que começa por \"porta\": " + other},
      {"a password without its equals sign", "[App]\n", "[Proxy]\nsenha S3nha\n[App]\n", 8,
       ", que começa por \"senha\": " + other},
      {"a user and password alone", "[App]\n", "[Proxy]\njoao:S3nha@proxy.local\n[App]\n", 8,
       " (" + other + ")"},
      // A file joined from two pieces, the second saved with its mark.
      {"a mark before a header", "[App]\n", "\xEF\xBB\xBF[App]\n", 7, " (" + other + ")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::AboutScript middleware;
    fs::remove_all(dir.path() / "Logs");
    std::string settings = Settings(middleware);
    settings.replace(settings.find(c.line), c.line.size(), c.spoiled);
    testing::WriteFile(ini, settings);
    fs::permissions(ini, fs::perms(0644));
    ServeUntilLogged("\r\nArquivo de configurações \"" + ini.string() +
                     "\" não entendido por inteiro: linha " + std::to_string(c.number) + c.logged +
                     "." + idle + "\r\n");
    EXPECT_EQ(middleware.Calls(), 0);
    EXPECT_EQ((Log() + Stderr()).find("S3nha"), std::string::npos) << Log();
  }
}

// What the service does not use of its file is said, line by line, and it
// goes on with the settings it says are in effect (systemd's habit).
TEST_F(ServiceSettingsProgramTest, IgnoredLinesAndTheSettingsInEffectAreSaid) {
  const auto at = [&](const char* what, int line) {
    return std::string(what) + " em \"" + ini.string() + "\", linha " + std::to_string(line) + ": ";
  };
  const std::string server = " (ignorada; chaves conhecidas em [Server]: host, porta, timeout).";
  const std::string noKey = "Arquivo de configurações \"" + ini.string() +
                            "\" sem nenhuma chave: todos os valores são os padrões.";
  // Commands that do nothing, should a default address fail a check.
  const std::string app = "[App]\nkill=true\nstart=true\n";
  const struct {
    const char* name;
    std::string text;
    std::string said;
    std::string inEffect;  // one of its lines
  } cases[] = {
      {"mistyped key", "[Server]\nhost=127.0.0.1\nport=18482\n" + app,
       at("Chave desconhecida", 3) + "[Server] port=18482" + server,
       "[Server] porta: 8080 (padrão)"},
      {"unknown section", "[Servidor]\nhost=127.0.0.1\nporta=18482\n" + app,
       at("Seção desconhecida", 1) +
           "[Servidor] (ignorada com as suas chaves; seções conhecidas: [Geral], [Server], "
           "[Proxy], [App]).",
       "[Server] host: localhost (padrão)"},
      {"key above every section", "timeout=1\n[Server]\nhost=\n",
       at("Chave fora de qualquer seção", 1) +
           "timeout=1 (ignorada: uma chave vale só abaixo do cabeçalho da sua seção).",
       "[Geral] timeout: 30 s (padrão)"},
      {"a byte-order mark glued to a key", "[Server]\nhost=\n\xEF\xBB\xBFporta=18482\n",
       at("Chave desconhecida", 3) + "[Server] \\uFEFFporta=18482" + server,
       "[Server] porta: 8080 (padrão)"},
      {"a no-break space glued to a key", "[Server]\nhost=\nporta\xC2\xA0=18482\n",
       at("Chave desconhecida", 3) + "[Server] porta\\u00A0=18482" + server,
       "[Server] porta: 8080 (padrão)"},
      {"empty file", "", noKey,
       "[App] kill: \"systemctl stop srMarvexMiddlewareService\" (padrão)"},
      {"comments only", "; monitor\n# nada\n", noKey, "[Server] host: localhost (padrão)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path() / "Logs");
    testing::WriteFile(ini, c.text);
    fs::permissions(ini, fs::perms(0644));
    const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
    ASSERT_GT(pid, 0);
    const bool said = AwaitLog("Configurações em uso de \"" + ini.string() + "\":\r\n");
    kill(pid, SIGTERM);
    EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
    ASSERT_TRUE(said) << Log() << Stderr();
    const std::vector<std::string> entries = testing::LogEntries(Log());
    const auto inEffect = std::find_if(entries.begin(), entries.end(), [](const std::string& e) {
      return e.rfind("Configurações em uso", 0) == 0;
    });
    ASSERT_NE(inEffect, entries.end());
    // What was ignored is said before the settings in effect.
    EXPECT_THAT(std::vector<std::string>(entries.begin(), inEffect), ::testing::Contains(c.said));
    EXPECT_THAT(*inEffect, ::testing::HasSubstr("\r\n" + c.inEffect + "\r\n"));
  }
}

// A secret of the settings file never reaches the log: a user and password
// written into a host show the password as "***" in every entry that shows
// the host (the value not used, the settings in effect, each check's status).
TEST_F(ServiceSettingsProgramTest, APasswordWrittenIntoAHostNeverReachesTheLog) {
  testing::AboutScript middleware;
  const std::string port = std::to_string(middleware.Port());
  testing::WriteFile(ini,
                     "[Geral]\ntimeout=1\ngerar_trace=1\n[Server]\nhost=joao:S3nha@127.0.0.1\n"
                     "porta=" +
                         port +
                         "\n[Proxy]\nhost=http://ana:Segr3do@proxy.local\n[App]\n"
                         "falhasaceitas=0\nkill=touch " +
                         (dir.path() / "killed").string() + "\n");
  fs::permissions(ini, fs::perms(0644));
  const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ASSERT_GT(pid, 0);
  const bool cycled = AwaitLog("Executa verificação de situação do Serviço.");
  kill(pid, SIGTERM);
  EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
  const std::string log = Log();
  ASSERT_TRUE(cycled) << log;
  const std::string where = "Valor não usado como escrito em \"" + ini.string() + "\": ";
  const std::string noCheck =
      " (não é um nome, um endereço IPv4 nem um endereço IPv6 entre colchetes); nenhuma "
      "verificação é feita, para que um erro de configuração do monitor nunca reinicie o "
      "middleware.";
  EXPECT_EQ(EntryStartingWith(log, where + "[Server]"),
            where + "[Server] host=\"joao:***@127.0.0.1\"" + noCheck);
  EXPECT_EQ(EntryStartingWith(log, where + "[Proxy]"),
            where + "[Proxy] host=\"http://ana:***@proxy.local\"" + noCheck);
  const std::string inEffect = EntryStartingWith(log, "Configurações em uso");
  EXPECT_THAT(inEffect,
              ::testing::HasSubstr("\r\n[Server] host: joao:***@127.0.0.1 (não usado)\r\n"));
  EXPECT_THAT(inEffect,
              ::testing::HasSubstr("\r\n[Proxy] host: http://ana:***@proxy.local (não usado)\r\n"));
  EXPECT_THAT(EntryStartingWith(log, "Executa verificação"),
              ::testing::EndsWith("\r\nServidor: Host: joao:***@127.0.0.1 Porta: " + port));
  const std::string said = log + Stderr();
  EXPECT_EQ(said.find("S3nha"), std::string::npos) << said;
  EXPECT_EQ(said.find("Segr3do"), std::string::npos) << said;
  EXPECT_EQ(middleware.Calls(), 0);
}

// A family settings file that was not read whole gives no credentials: the
// checks it would fail are not made, so the monitor's mistake never restarts
// a healthy middleware, and the log says why once.
TEST_F(ServiceSettingsProgramTest, AFamilySettingsFileNotUnderstoodWholeMakesNoCheck) {
  testing::AboutScript middleware;
  testing::WriteFile(ini, Settings(middleware));
  fs::permissions(ini, fs::perms(0644));
  const fs::path familia = dir.path() / "marvex.ini";
  testing::WriteFile(familia, "[Middleware]\nusuario adm\n");
  fs::permissions(familia, fs::perms(0600));
  const testing::ScopedEnv config("MARVEX_CONFIG", familia.string());
  const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ASSERT_GT(pid, 0);
  // Three cycles: with falhasaceitas=0 a single failed check would restart.
  const bool cycled = testing::AwaitTodaysLog(dir.path(), "Executa verificação", 3, 15s);
  kill(pid, SIGTERM);
  EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
  const std::string log = Log();
  ASSERT_TRUE(cycled) << log << Stderr();
  EXPECT_EQ(middleware.Calls(), 0);
  EXPECT_FALSE(fs::exists(dir.path() / "killed"));
  const std::string said = "Verificação não feita: ";
  const size_t at = log.find(said);
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(said, at + 1), std::string::npos) << log;
  EXPECT_NE(log.find(familia.string(), at), std::string::npos) << log;
  EXPECT_EQ(log.find("usuario adm"), std::string::npos) << log;  // a line may hold a secret
}

// What Windows editors write as "Unicode" is read as the operator wrote it:
// the service checks the port the file names.
TEST_F(ServiceSettingsProgramTest, AUtf16SettingsFileChecksThePortItNames) {
  testing::AboutScript middleware;
  const std::string text = "; configuração do monitor\r\n" + Settings(middleware);
  std::string bytes = "\xFF\xFE";  // UTF-16 LE: the text is ASCII but for its comment
  for (const char32_t code : platform::DecodeUtf8(text)) {
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
  }
  testing::WriteFile(ini, bytes);
  fs::permissions(ini, fs::perms(0644));
  const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ASSERT_GT(pid, 0);
  const bool checked = middleware.AwaitCalls(1);
  kill(pid, SIGTERM);
  EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
  ASSERT_TRUE(checked) << Log() << Stderr();
  EXPECT_NE(Log().find("Servidor: Host: 127.0.0.1 Porta: " + std::to_string(middleware.Port())),
            std::string::npos)
      << Log();
  EXPECT_FALSE(fs::exists(dir.path() / "killed"));
}

// What Windows "ANSI" editors write is read as Windows-1252: the command
// runs as the operator wrote it, and the log holds UTF-8 alone.
TEST_F(ServiceSettingsProgramTest, AWindows1252SettingsFileRunsItsCommandAsWritten) {
  testing::AboutScript failing([](int) { return false; });
  std::string settings = Settings(failing);
  settings.replace(settings.find("/killed"), 7, "/a\xE7\xE3o");  // "ação" in Windows-1252
  testing::WriteFile(ini, settings);
  fs::permissions(ini, fs::perms(0644));
  const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ASSERT_GT(pid, 0);
  const fs::path made = dir.path() / "ação";
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (!fs::exists(made) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(10ms);
  kill(pid, SIGTERM);  // during the pause before the start command
  EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
  ASSERT_TRUE(fs::exists(made)) << Log() << Stderr();
  const std::string log = Log();
  EXPECT_NE(log.find("\r\nExecuta o comando kill: touch " + made.string() + "\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(platform::ValidUtf8(log), log);
}

TEST_F(ServiceSettingsProgramTest, InstallWarnsAboutASettingsFileTheServiceWouldRefuse) {
  if (::geteuid() != 0) GTEST_SKIP() << "root installs the unit that runs this file's commands";
  const testing::TempDir units;
  const testing::ScopedEnv systemdDir("KELVOR_SYSTEMD_DIR", units.str());
  testing::WriteFile(ini, "[App]\nkill=true\n");
  fs::permissions(ini, fs::perms(0664));
  const std::string warning = "O serviço não usará o arquivo de configurações \"" + ini.string() +
                              "\": \"" + ini.string() +
                              "\" (dono: uid 0, modo 0664) pode ser alterado por outro usuário "
                              "(gravável pelo grupo ou por todos), e o serviço executa os "
                              "comandos do arquivo. Sem ele, nenhuma verificação é feita.";
  EXPECT_EQ(
      testing::AwaitExit(testing::LaunchProgram(exe, {"/INSTALL"}, dir.path() / "stderr"), 10s), 0);
  EXPECT_EQ(Stderr(), "Aviso: " + warning + "\nServiço instalado com sucesso.\n");
  EXPECT_NE(Log().find("\r\nAviso: " + warning + "\r\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(units.path() / "srKelvorServiceMonitor.service"));

  fs::permissions(ini, fs::perms(0644));
  EXPECT_EQ(
      testing::AwaitExit(testing::LaunchProgram(exe, {"/INSTALL"}, dir.path() / "stderr"), 10s), 0);
  EXPECT_EQ(Stderr(), "Serviço instalado com sucesso.\n");
}

TEST_F(ServiceSettingsProgramTest, InstallRefusesAnExecutableBelowAStickyFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes this check";
  const testing::TempDir units;
  const testing::ScopedEnv systemdDir("KELVOR_SYSTEMD_DIR", units.str());
  const fs::path sticky = dir.path() / "tmp";
  fs::create_directory(sticky);
  fs::copy_file(exe, sticky / "srKelvorServiceMonitor");
  fs::permissions(sticky, fs::perms(01777));
  EXPECT_EQ(testing::AwaitExit(testing::LaunchProgram(sticky / "srKelvorServiceMonitor",
                                                      {"/INSTALL"}, dir.path() / "stderr"),
                               10s),
            1);
  EXPECT_EQ(Stderr(), "Falha ao instalar o serviço: \"" + sticky.string() +
                          "\" pode ser alterado por outro usuário (gravável pelo grupo ou por "
                          "todos), e o serviço roda como root\n");
  EXPECT_FALSE(fs::exists(units.path() / "srKelvorServiceMonitor.service"));
}

}  // namespace
}  // namespace marvex
