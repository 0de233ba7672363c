#include "platform/Service.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Command.h"
#include "platform/Exception.h"
#include "platform/Machine.h"
#include "platform/Module.h"
#include "platform/Thread.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

enum class Mode { Serve, Install, Uninstall, Help };

// Any argument that begins with "/" or "-" is a switch; the others are not
// examined (the program takes no other argument).
bool LooksLikeSwitch(const std::string& arg) {
  return !arg.empty() && (arg[0] == '/' || arg[0] == '-');
}

bool IsSwitch(const std::string& arg, const char* name) {
  return LooksLikeSwitch(arg) && arg.size() > 1 && SameText(arg.substr(1), name);
}

bool IsHelp(const std::string& arg) {
  return IsSwitch(arg, "H") || IsSwitch(arg, "HELP") || IsSwitch(arg, "?") ||
         SameText(arg, "--HELP");
}

struct CommandLine {
  Mode mode = Mode::Serve;
  bool silent = false;
  std::string unknown;  // the first switch nobody knows, if any
};

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool help = false;
  for (const auto& arg : args) {
    if (IsSwitch(arg, "INSTALL"))
      line.mode = Mode::Install;
    else if (IsSwitch(arg, "UNINSTALL"))
      line.mode = Mode::Uninstall;
    else if (IsSwitch(arg, "SILENT"))
      line.silent = true;
    else if (IsHelp(arg))
      help = true;
    else if (LooksLikeSwitch(arg) && line.unknown.empty())
      line.unknown = arg;
  }
  if (help) line.mode = Mode::Help;
  return line;
}

std::string Usage(const Service& service) {
  std::string text =
      "Uso: " + fs::path(ModuleFileName()).filename().string() +
      " [/INSTALL | /UNINSTALL] [/SILENT]\n\n"
      "Sem opção, roda o serviço em primeiro plano até receber SIGTERM ou SIGINT (Ctrl+C).\n\n"
      "Opções (\"-\" vale por \"/\", em maiúsculas ou minúsculas):\n"
      "  /INSTALL    grava a unidade systemd " +
      ServiceUnitFile(service.Name) +
      "\n"
      "              e a habilita quando o systemd está ativo\n";
  if (service.Interactive)
    text +=
        "              (com DISPLAY e XAUTHORITY, quando definidos, para alcançar as janelas)\n";
  return text +
         "  /UNINSTALL  desabilita e remove essa unidade\n"
         "  /SILENT     cala as mensagens de /INSTALL e /UNINSTALL (o código de saída\n"
         "              ainda diz se deram certo)\n"
         "  -h, --help  mostra esta ajuda\n";
}

bool SystemdRuns() { return fs::is_directory("/run/systemd/system"); }

// Runs systemctl with an argument vector (no shell); answers its exit status,
// -1 when it could not start. What it says goes on to standard error, where
// the person installing reads it.
int Systemctl(std::vector<std::string> args) {
  args.insert(args.begin(), "systemctl");
  const CommandResult result = RunProgram(args, "");
  std::fwrite(result.output.data(), 1, result.output.size(), stderr);
  return result.exitCode;
}

// systemd refuses an executable path that holds a control character, a
// quote, an apostrophe or a backslash, whatever the quoting.
bool RunnableBySystemd(const std::string& path) {
  return std::none_of(path.begin(), path.end(), [](unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\';
  });
}

// A value where systemd expands "%" specifiers and nothing else (Description=,
// WorkingDirectory=: the rest of the line, taken as it stands).
std::string UnitLiteral(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '%') out += '%';
    out += c;
  }
  return out;
}

// One double-quoted word as ExecStart= and Environment= read it: "\" and the
// quote escaped, "%" doubled, control characters as C escapes ("$" is taken
// as it stands in both: an executable path and Environment= expand nothing).
std::string UnitQuoted(const std::string& word) {
  std::string out = "\"";
  for (char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      out += escape;
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  return out + "\"";
}

// The unit names the display of the installing session, so that an
// interactive service can reach its windows: systemd starts services with
// neither variable. XAUTHORITY means nothing without a display.
std::string DisplayEnvironment(const Service& service) {
  const std::string display = EnvironmentVariable("DISPLAY");
  if (!service.Interactive || display.empty()) return "";
  std::string lines = "Environment=" + UnitQuoted("DISPLAY=" + display) + "\n";
  if (const std::string xauthority = EnvironmentVariable("XAUTHORITY"); !xauthority.empty())
    lines += "Environment=" + UnitQuoted("XAUTHORITY=" + xauthority) + "\n";
  return lines;
}

// The whole unit. The service runs in its executable's folder (never "/",
// where relative paths would land), after the network is up (its checks need
// it), and comes back when it dies; a stop by systemctl ends it with status 0,
// which is no failure.
std::string UnitText(const Service& service, const std::string& executable) {
  return "[Unit]\nDescription=" + UnitLiteral(service.DisplayName) +
         "\nAfter=network-online.target\nWants=network-online.target\n\n"
         "[Service]\nType=simple\nExecStart=" +
         UnitQuoted(executable) +
         "\nWorkingDirectory=" + UnitLiteral(fs::path(executable).parent_path().string()) +
         "\nRestart=on-failure\n" + DisplayEnvironment(service) +
         "\n[Install]\nWantedBy=multi-user.target\n";
}

// Why a user other than root or the installer could change `entry` (as
// lstat describes it), or "" when none can. A sticky folder's write bits
// are no way in: only an entry's owner (or root) may rename or remove it
// there, and the next entry's owner is examined in its turn.
std::string OtherWriter(const struct stat& entry) {
  if (entry.st_uid != 0 && entry.st_uid != ::geteuid())
    return "pertence ao usuário de uid " + std::to_string(entry.st_uid);
  const bool sticky = S_ISDIR(entry.st_mode) && (entry.st_mode & S_ISVTX);
  if ((entry.st_mode & (S_IWGRP | S_IWOTH)) && !sticky) return "gravável pelo grupo ou por todos";
  return "";
}

// The unit runs the executable as root: when root installs it, refuses an
// executable that another user could change, or replace through a folder on
// its path.
void RequireNoOtherWriter(const std::string& executable) {
  if (::geteuid() != 0) return;
  fs::path entry;
  for (const fs::path& part : fs::path(executable)) {
    if (part.empty()) continue;
    entry /= part;
    struct stat st {};
    if (::lstat(entry.c_str(), &st) != 0)
      throw Exception("não foi possível verificar quem pode alterar \"" + entry.string() +
                      "\": " + std::generic_category().message(errno));
    if (S_ISLNK(st.st_mode))
      throw Exception("\"" + entry.string() +
                      "\" é um link simbólico; instale pelo caminho real do executável");
    if (const std::string why = OtherWriter(st); !why.empty())
      throw Exception("\"" + entry.string() + "\" pode ser alterado por outro usuário (" + why +
                      "), e o serviço roda como root");
  }
}

void Install(Service& service) {
  if (service.BeforeInstall) service.BeforeInstall(service);
  const std::string executable = ModuleFileName();
  if (!RunnableBySystemd(executable))
    throw Exception("o systemd não aceita o caminho " + executable +
                    " (aspas, apóstrofo, barra invertida ou caractere de controle)");
  RequireNoOtherWriter(executable);
  fs::create_directories(ServiceUnitFolder());
  ReplaceFileContents(ServiceUnitFile(service.Name), UnitText(service, executable), 0644);
  if (SystemdRuns()) {
    Systemctl({"daemon-reload"});
    if (Systemctl({"enable", service.Name}) != 0)
      throw Exception("systemctl enable " + service.Name + " falhou");
  }
  if (service.AfterInstall) service.AfterInstall(service);
}

void Uninstall(Service& service) {
  const std::string unit = ServiceUnitFile(service.Name);
  if (!fs::exists(unit)) throw Exception("O serviço " + service.Name + " não está instalado");
  if (SystemdRuns()) Systemctl({"disable", service.Name});
  fs::remove(unit);
  if (SystemdRuns()) Systemctl({"daemon-reload"});
}

void Say(bool silent, const std::string& text) {
  if (!silent) std::fprintf(stderr, "%s\n", text.c_str());
}

int Serve(Service& service) {
  // Blocked here, before the start event creates any thread, so that every
  // thread inherits the mask and the signals reach sigwait alone.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  bool started = true;
  try {
    if (service.OnStart) service.OnStart(service, started);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", service.Name.c_str(), e.what());
    return 1;
  }
  if (!started) return 1;

  int signal = 0;
  while (sigwait(&stopSignals, &signal) != 0) {
  }
  bool stopped = true;
  try {
    if (service.OnStop) service.OnStop(service, stopped);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", service.Name.c_str(), e.what());
  }
  // Abandoned threads unwind at once, so this wait is short. A thread that is
  // still there after it must not meet the program's and the libraries'
  // globals (libcurl's, OpenSSL's) being torn down by a normal exit: the
  // process then ends without running their destructors.
  if (!WaitForAllThreads(std::chrono::seconds(5))) {
    std::fflush(nullptr);
    std::quick_exit(0);
  }
  return 0;
}

}  // namespace

std::string ServiceUnitFolder() {
  const std::string folder = EnvironmentVariable("KELVOR_SYSTEMD_DIR");
  return folder.empty() ? "/etc/systemd/system" : folder;
}

std::string ServiceUnitFile(const std::string& name) {
  return (fs::path(ServiceUnitFolder()) / (name + ".service")).string();
}

int RunServiceApplication(Service& service, const std::vector<std::string>& args) {
  const CommandLine line = ReadCommandLine(args);
  if (!line.unknown.empty()) {
    std::fprintf(stderr, "Opção desconhecida: %s\n\n%s", line.unknown.c_str(),
                 Usage(service).c_str());
    return 2;
  }
  if (line.mode == Mode::Help) {
    std::fputs(Usage(service).c_str(), stdout);
    return 0;
  }
  if (line.mode == Mode::Serve) return Serve(service);
  try {
    if (line.mode == Mode::Install) {
      Install(service);
      Say(line.silent, "Serviço instalado com sucesso.");
    } else {
      Uninstall(service);
      Say(line.silent, "Serviço desinstalado com sucesso.");
    }
    return 0;
  } catch (const std::exception& e) {
    Say(line.silent, std::string(line.mode == Mode::Install ? "Falha ao instalar o serviço: "
                                                            : "Falha ao desinstalar o serviço: ") +
                         e.what());
    return 1;
  }
}

}  // namespace marvex::platform
