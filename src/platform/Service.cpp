#include "platform/Service.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Command.h"
#include "platform/Exception.h"
#include "platform/Fd.h"
#include "platform/Machine.h"
#include "platform/Module.h"
#include "platform/Process.h"
#include "platform/Thread.h"
#include "platform/TrustedPath.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

enum class Mode { Serve, Install, Uninstall, Help };
enum class Switch { Install, Uninstall, Silent, Help };

struct SwitchName {
  const char* name;
  Switch meaning;
};
constexpr SwitchName kSwitches[] = {
    {"INSTALL", Switch::Install}, {"UNINSTALL", Switch::Uninstall}, {"SILENT", Switch::Silent},
    {"H", Switch::Help},          {"HELP", Switch::Help},           {"?", Switch::Help},
};

// What a switch names after its leading "--", "-" or "/"; empty for an
// argument with none of them, which is no switch at all.
std::string NameOfSwitch(const std::string& arg) {
  if (arg.rfind("--", 0) == 0) return arg.substr(2);
  if (!arg.empty() && (arg[0] == '/' || arg[0] == '-')) return arg.substr(1);
  return "";
}

const SwitchName* FindSwitch(const std::string& arg) {
  const std::string name = NameOfSwitch(arg);
  for (const SwitchName& known : kSwitches)
    if (!name.empty() && SameText(name, known.name)) return &known;
  return nullptr;
}

struct CommandLine {
  Mode mode = Mode::Serve;
  bool silent = false;
  std::optional<std::string> unknown;  // the first argument nobody knows
};

// The program takes switches alone: a stray word (a switch missing its "/",
// a settings path given in hope) is refused rather than ignored, so that it
// never starts the service as if nothing had been asked.
CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool help = false;
  for (const auto& arg : args) {
    const SwitchName* known = FindSwitch(arg);
    if (!known) {
      if (!line.unknown) line.unknown = arg;
      continue;
    }
    switch (known->meaning) {
      case Switch::Install: line.mode = Mode::Install; break;
      case Switch::Uninstall: line.mode = Mode::Uninstall; break;
      case Switch::Silent: line.silent = true; break;
      case Switch::Help: help = true; break;
    }
  }
  if (help) line.mode = Mode::Help;
  return line;
}

// A place for the single-copy lock files of a service: the folder, and
// whether it may be used only when its parent is the user's own.
struct LockPlace {
  fs::path folder;
  bool ownParent;
};

// This process's user's home folder as the user database has it (never
// $HOME, which differs between starts); "" when it has none.
std::string HomeFolder() {
  const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
    buffer.resize(buffer.size() * 2);
  return found && found->pw_dir && found->pw_dir[0] == '/' ? found->pw_dir : "";
}

// Where the single-copy lock files of service `name` may live for this
// process's user, in order: the first whose parent is fit holds them. The
// folder must be one that only that user can write, that no other user can
// create or replace first, and the same for every start of it (from
// systemd, cron or a login), so that the user's copies meet there. Root's is
// /run/<name>. Another user's is ".<name>" in the user's home, else in the
// executable's folder, each where that parent belongs to the user and no
// other user can write it. Not /tmp, where anyone may create the name
// first; not XDG_RUNTIME_DIR, which a login has and cron or a system unit
// has not, and which goes with the user's last session. KELVOR_LOCK_DIR
// names another.
std::vector<LockPlace> LockPlaces(const std::string& name, const fs::path& exeFolder) {
  if (const std::string chosen = EnvironmentVariable("KELVOR_LOCK_DIR"); !chosen.empty())
    return {{chosen, false}};
  if (::geteuid() == 0) return {{fs::path("/run") / name, false}};
  std::vector<LockPlace> places;
  if (const std::string home = HomeFolder(); !home.empty())
    places.push_back({fs::path(home) / ("." + name), true});
  places.push_back({exeFolder / ("." + name), true});
  return places;
}

// Why the folder open as `fd`, named `shown`, cannot hold the lock files or
// the folder that holds them ("" when it can): it must belong to this user,
// and no other user may write it, or that user could remove the lock file or
// put one of theirs in its place.
std::string UnfitFolder(int fd, const fs::path& shown) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    return "a pasta " + shown.string() + " não pôde ser examinada: " + SystemReason(errno);
  if (st.st_uid != ::geteuid())
    return "a pasta " + shown.string() + " pertence ao usuário de uid " + std::to_string(st.st_uid);
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return "outro usuário pode gravar na pasta " + shown.string() + " (modo " + mode + ")";
  }
  return "";
}

// Opens the folder `name` (relative to the folder open as `at`) into `fd`,
// never through a link at its name, and answers why it is unfit ("" when
// it is fit). Opened as a path alone: a folder its owner may not list (mode
// 0300) still holds files.
std::string OpenFitFolder(int at, const fs::path& name, const fs::path& shown, Fd& fd) {
  fd.Reset(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd) return UnfitFolder(fd.get(), shown);
  const int error = errno;
  struct stat st {};
  if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    return "a pasta " + shown.string() + " é um link simbólico";
  return "a pasta " + shown.string() + " não pôde ser aberta: " + SystemReason(error);
}

// The lock folder as the usage names it: the first place whose parent is
// fit, else the first place.
fs::path LockFolderShown(const std::string& name) {
  const std::vector<LockPlace> places = LockPlaces(name, fs::path(ModuleFileName()).parent_path());
  for (const LockPlace& place : places) {
    Fd parent;
    const fs::path above = place.folder.parent_path();
    if (!place.ownParent || OpenFitFolder(AT_FDCWD, above, above, parent).empty())
      return place.folder;
  }
  return places.front().folder;
}

std::string Usage(const Service& service) {
  std::string text =
      "Uso: " + fs::path(ModuleFileName()).filename().string() +
      " [/INSTALL | /UNINSTALL] [/SILENT]\n\n"
      "Sem opção, roda o serviço em primeiro plano até receber SIGTERM ou SIGINT (Ctrl+C).\n"
      "Só uma cópia roda por vez em cada pasta para cada usuário: as travas são a pasta do "
      "executável e um arquivo em " +
      LockFolderShown(service.Name).string() +
      ".\n\n"
      "Opções (\"-\" e \"--\" valem por \"/\", em maiúsculas ou minúsculas):\n"
      "  /INSTALL    grava a unidade systemd " +
      ServiceUnitFile(service.Name) +
      "\n"
      "              e a habilita quando o systemd está ativo\n";
  if (service.Interactive)
    text +=
        "              (com DISPLAY e XAUTHORITY, quando definidos, para alcançar as janelas)\n";
  return text +
         "  /UNINSTALL  desabilita e remove essa unidade\n"
         "  /SILENT     cala as mensagens de /INSTALL e /UNINSTALL, inclusive as do\n"
         "              systemctl (o código de saída ainda diz se deram certo)\n"
         "  -h, --help  mostra esta ajuda\n";
}

bool SystemdRuns() { return fs::is_directory("/run/systemd/system"); }

// Runs systemctl with an argument vector (no shell); answers its exit status,
// -1 when it could not start. Unless `silent`, what it says goes on to
// standard error, where the person installing reads it.
int Systemctl(std::vector<std::string> args, bool silent) {
  args.insert(args.begin(), "systemctl");
  const Result<CommandResult> result = RunProgram(args, "");
  if (!result.Ok()) return -1;
  if (!silent) std::fwrite(result.Value().output.data(), 1, result.Value().output.size(), stderr);
  return result.Value().exitCode;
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
// which is no failure. systemd's own pace (100 ms between starts, at most 5
// starts in 10 s, then "failed" for good) would give up on a watchdog that
// fails fast for a reason that passes (memory, threads, descriptors): it is
// started again every 10 s, for as long as it takes.
std::string UnitText(const Service& service, const std::string& executable) {
  return "[Unit]\nDescription=" + UnitLiteral(service.DisplayName) +
         "\nAfter=network-online.target\nWants=network-online.target\n"
         "StartLimitIntervalSec=0\n\n"
         "[Service]\nType=simple\nExecStart=" +
         UnitQuoted(executable) +
         "\nWorkingDirectory=" + UnitLiteral(fs::path(executable).parent_path().string()) +
         "\nRestart=on-failure\nRestartSec=10s\n" + DisplayEnvironment(service) +
         "\n[Install]\nWantedBy=multi-user.target\n";
}

// The unit runs the executable as root: when root installs it, refuses an
// executable that another user could change, or replace through a folder on
// its path (a sticky one included: /tmp is emptied at boot, and another user
// may then create the unit's executable path).
void RequireNoOtherWriter(const std::string& executable) {
  if (::geteuid() != 0) return;
  const std::optional<OtherWriter> other = FindOtherWriter(executable);
  if (!other) return;
  switch (other->kind) {
    case OtherWriter::kUnexamined:
      throw Exception("não foi possível verificar quem pode alterar \"" + other->path +
                      "\": " + other->why);
    case OtherWriter::kLink:
      throw Exception("\"" + other->path +
                      "\" é um link simbólico; instale pelo caminho real do executável");
    default:
      throw Exception("\"" + other->path + "\" pode ser alterado por outro usuário (" + other->why +
                      "), e o serviço roda como root");
  }
}

// A path read from a unit, fit for one line of a message: control
// characters as "\xNN".
std::string ShownPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    out += escape;
  }
  return out;
}

// The first word of an ExecStart= value as systemd reads it, without the
// prefixes that change how it runs ("-", "@", ":", "+", "!"): quoted ("..."
// or '...') or up to the first blank, with C escapes and "%%" undone;
// nothing when the word is empty or its quote never closes.
std::optional<std::string> ProgramOfExecStart(const std::string& value) {
  size_t at = value.find_first_not_of("-@:+!");
  if (at == std::string::npos) return std::nullopt;
  const char quote = value[at] == '"' || value[at] == '\'' ? value[at++] : '\0';
  std::string word;
  bool closed = quote == '\0';
  while (at < value.size()) {
    const char c = value[at++];
    if (quote != '\0' && c == quote) {
      closed = true;
      break;
    }
    if (quote == '\0' && (c == ' ' || c == '\t')) break;
    if (c == '%' && at < value.size() && value[at] == '%') {
      word += '%';
      ++at;
    } else if (c != '\\' || at == value.size()) {
      word += c;
    } else if (const char e = value[at++]; e == 'x') {
      unsigned byte = 0;
      const char* from = value.data() + at;
      const char* to = value.data() + std::min(at + 2, value.size());
      if (to - from != 2 || std::from_chars(from, to, byte, 16).ptr != to) return std::nullopt;
      word += static_cast<char>(byte);
      at += 2;
    } else {
      static constexpr std::string_view kFrom = "abfnrtv", kTo = "\a\b\f\n\r\t\v";
      const size_t known = kFrom.find(e);
      word += known == std::string_view::npos ? e : kTo[known];
    }
  }
  if (!closed || word.empty()) return std::nullopt;
  return word;
}

// The program a unit runs, from the one ExecStart= of its [Service] section
// (an empty ExecStart= clears those before it, as in systemd); or why it
// cannot be told.
struct UnitProgram {
  std::string program;
  std::string why;  // "" when `program` was found
};

UnitProgram ProgramOfUnit(const std::string& text) {
  std::vector<std::string> starts;
  std::string section;
  std::istringstream in(text);
  for (std::string line, more; std::getline(in, line);) {
    // A line ending in a backslash goes on in the next one.
    while (!line.empty() && (line.back() == '\\' || line.back() == '\r')) {
      if (line.back() == '\r') {
        line.pop_back();
        continue;
      }
      line.back() = ' ';
      if (!std::getline(in, more)) break;
      line += more;
    }
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;  // a comment ("#", ";") names no key
    line.erase(0, first);
    if (line[0] == '[') {
      section = line.substr(0, line.find(']') + 1);
      continue;
    }
    const size_t equals = line.find('=');
    if (section != "[Service]" || equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    key.erase(key.find_last_not_of(" \t") + 1);
    if (key != "ExecStart") continue;
    std::string value = line.substr(equals + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    if (value.empty())
      starts.clear();
    else
      starts.push_back(value);
  }
  if (starts.empty()) return {"", "nenhuma linha ExecStart= na seção [Service]"};
  if (starts.size() > 1) return {"", "mais de uma linha ExecStart="};
  const std::optional<std::string> program = ProgramOfExecStart(starts.front());
  if (!program) return {"", "a linha ExecStart= não traz o caminho de um programa"};
  return {*program, ""};
}

// A unit of the service's name is replaced only when it runs this same
// executable (installing again, to carry a new display or a new unit text).
// The name is one for every folder: a unit that runs another executable is
// another installation's, and replacing it would silently stop that one's
// watching at its next start. One whose program cannot be told (unreadable,
// a link, as a masked unit is, or without one ExecStart=) is not replaced
// either. /UNINSTALL removes whatever stands there.
void RequireNoOtherUnit(const std::string& unit, const std::string& executable) {
  constexpr size_t kMostUnitBytes = 1 << 20;
  const std::string head = "a unidade " + unit + " já existe e ";
  const std::string remedy = "; para substituí-la, desinstale antes o serviço (/UNINSTALL)";
  const auto unknown = [&](const std::string& why) {
    return Exception(head + "não foi possível saber que programa ela executa (" + why + ")" +
                     remedy);
  };
  const Fd fd(::open(unit.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd && errno == ENOENT) return;
  if (!fd && errno == ELOOP) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(unit, ec);
    throw unknown(ec ? "é um link simbólico"
                     : "é um link simbólico para \"" + ShownPath(target.string()) + "\"");
  }
  if (!fd) throw unknown("não pôde ser lida: " + SystemReason(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw unknown("não pôde ser lida: " + SystemReason(errno));
  if (!S_ISREG(st.st_mode)) throw unknown("não é um arquivo comum");
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd.get(), chunk, sizeof chunk)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw unknown("não pôde ser lida: " + SystemReason(errno));
    text.append(chunk, static_cast<size_t>(n));
    if (text.size() > kMostUnitBytes) throw unknown("tem mais de 1 MiB");
  }
  const UnitProgram runs = ProgramOfUnit(text);
  if (!runs.why.empty()) throw unknown(runs.why);
  if (runs.program != executable)
    throw Exception(head + "executa outro programa, \"" + ShownPath(runs.program) + "\"" + remedy);
}

// systemd reads the unit once it is whole: the after-install step may still
// set its description (the registry's "Description"), so the reload and the
// enabling come after it, and nothing writes the unit once systemd has read
// it (it would warn, at every systemctl, that the unit changed on disk).
void Install(Service& service, bool silent) {
  if (service.BeforeInstall) service.BeforeInstall(service);
  const std::string executable = ModuleFileName();
  if (!RunnableBySystemd(executable))
    throw Exception("o systemd não aceita o caminho " + executable +
                    " (aspas, apóstrofo, barra invertida ou caractere de controle)");
  RequireNoOtherWriter(executable);
  const std::string unit = ServiceUnitFile(service.Name);
  RequireNoOtherUnit(unit, executable);
  fs::create_directories(ServiceUnitFolder());
  ReplaceFileContents(unit, UnitText(service, executable), 0644);
  if (service.AfterInstall) service.AfterInstall(service);
  if (SystemdRuns()) {
    Systemctl({"daemon-reload"}, silent);
    if (Systemctl({"enable", service.Name}, silent) != 0)
      throw Exception("systemctl enable " + service.Name + " falhou");
  }
}

// Whatever stands at the unit's name goes: a link (a masked unit) too.
void Uninstall(Service& service, bool silent) {
  const std::string unit = ServiceUnitFile(service.Name);
  if (!fs::exists(fs::symlink_status(unit)))
    throw Exception("O serviço " + service.Name + " não está instalado");
  if (SystemdRuns()) Systemctl({"disable", service.Name}, silent);
  fs::remove(unit);
  if (SystemdRuns()) Systemctl({"daemon-reload"}, silent);
}

void Say(bool silent, const std::string& text) {
  if (!silent) std::fprintf(stderr, "%s\n", text.c_str());
}

// Writes `message` to the service's log, or to standard error when the
// service keeps none. The log never fails the service.
void WriteToLog(Service& service, const std::string& message) {
  if (!service.LogMessage) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return;
  }
  try {
    service.LogMessage(service, message);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n(não registrado no log: %s)\n", message.c_str(), e.what());
  }
}

// Says `message` to whoever started the program and in the service's log.
void Announce(Service& service, const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  if (service.LogMessage) WriteToLog(service, message);
}

// Lets one copy of the executable serve at a time in its folder, for each
// user. Two locks hold the rule, and no other user can take either in the
// service's place:
// - the lock file, in the lock folder of the service's user (LockPlaces),
//   named after the executable folder's identity (device and inode), so that
//   copies in one folder meet there and a folder renamed meanwhile is still
//   the same folder. Only that user can open it, or remove it; it holds the
//   holder's process id for whoever looks.
// - a flock on the executable's folder itself, which cannot be removed or
//   replaced while the executable is in it, so that a copy is still refused
//   once the lock file has been removed or replaced. Any user who may read
//   the folder may take this one too.
// A lock is a copy's only when one of its holders is identified as one: a
// running process of this user that has this lock file open or runs an
// executable from this folder. A holder that has ended or cannot be examined
// (its id may already be another process's), or runs as another user, is
// no copy: the lock is said and the service serves without it.
// A flock belongs to the open file, so the system drops both when the process
// ends, however it ends; the descriptors are closed on exec (and every
// command starts with none but its own), so no program the service starts
// keeps them.
class InstanceLock {
 public:
  explicit InstanceLock(Service& service)
      : service_(service),
        exeFolder_(fs::path(ModuleFileName()).parent_path()),
        places_(LockPlaces(service.Name, exeFolder_)),
        folder_(places_.front().folder),
        file_(folder_ / "?") {
    if (LockTheFile()) LockExeFolder();
    // Only once both are settled: a copy refused at the folder leaves no id
    // of its own behind.
    if (locked_ && !heldByAnother_) WritePid();
  }
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool HeldByAnother() const { return heldByAnother_; }

 private:
  // A lock file that changes hands between its opening and its locking is
  // opened again; past this many times something keeps replacing it.
  static constexpr int kFileAttempts = 3;

  // Answers false when another copy holds the file (the refusal is said).
  bool LockTheFile() {
    std::string why = NameTheFile();
    if (why.empty()) why = OpenLockFolder();
    for (int attempt = 0; why.empty() && attempt < kFileAttempts; ++attempt) {
      struct stat opened {};
      why = OpenAndLockTheFile(opened);
      if (heldByAnother_) return false;
      if (!why.empty()) break;
      if (NameHolds(opened)) {
        locked_ = true;
        return true;
      }
      CloseFile();
    }
    if (why.empty()) why = "o arquivo foi removido ou substituído enquanto era travado";
    Unavailable(name_.empty() ? folder_ : file_, why);
    Close();
    return true;
  }

  // The lock file's name: the executable folder's device and inode, as
  // `stat -c '%d-%i'` shows them.
  std::string NameTheFile() {
    struct stat folder {};
    if (::stat(exeFolder_.c_str(), &folder) != 0)
      return "a pasta " + exeFolder_.string() + " não pôde ser examinada: " + SystemReason(errno);
    name_ = std::to_string(static_cast<unsigned long long>(folder.st_dev)) + "-" +
            std::to_string(static_cast<unsigned long long>(folder.st_ino)) + ".lock";
    file_ = folder_ / name_;
    return "";
  }

  // Opens the lock folder into dirFd_, in the first place whose parent is
  // fit, making it when missing; answers why it cannot hold the lock ("" when
  // it can).
  std::string OpenLockFolder() {
    std::string unfit;
    for (const LockPlace& place : places_) {
      Fd parent;
      if (place.ownParent) {
        const fs::path above = place.folder.parent_path();
        if (std::string why = OpenFitFolder(AT_FDCWD, above, above, parent); !why.empty()) {
          unfit += (unfit.empty() ? "" : "; ") + why;
          continue;
        }
      }
      folder_ = place.folder;
      file_ = folder_ / name_;
      // Made and opened in the parent already checked, never through a link.
      const int at = parent ? parent.get() : AT_FDCWD;
      const fs::path name = parent ? place.folder.filename() : place.folder;
      if (::mkdirat(at, name.c_str(), 0700) != 0 && errno != EEXIST)
        return "a pasta " + folder_.string() + " não pôde ser criada: " + SystemReason(errno);
      if (std::string why = OpenFitFolder(at, name, folder_, dirFd_); !why.empty()) return why;
      // As the system names it, which is how /proc shows the file open in a
      // copy (a folder reached through a link included).
      std::error_code ec;
      const fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(dirFd_.get()), ec);
      if (!ec) file_ = real / name_;
      return "";
    }
    file_ = name_;
    return "nenhuma pasta deste usuário, que só ele possa gravar, serve para guardá-la (" + unfit +
           ")";
  }

  // Opens the lock file into fd_ and locks it, or says the refusal when
  // another copy holds it; answers why it could do neither ("" otherwise).
  std::string OpenAndLockTheFile(struct stat& opened) {
    // No link is followed and nothing but a plain file of this user is
    // locked.
    fd_.Reset(::openat(dirFd_.get(), name_.c_str(),
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    if (!fd_ || ::fstat(fd_.get(), &opened) != 0) return SystemReason(errno);
    if (!S_ISREG(opened.st_mode)) return "não é um arquivo comum";
    if (opened.st_uid != ::geteuid())
      return "o arquivo pertence ao usuário de uid " + std::to_string(opened.st_uid);
    if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) return "";
    if (errno != EWOULDBLOCK) return SystemReason(errno);
    return RefuseOrSayWhy(fd_.get());
  }

  void LockExeFolder() {
    folderFd_.Reset(::open(exeFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string why;
    if (!folderFd_) {
      why = SystemReason(errno);
    } else if (::flock(folderFd_.get(), LOCK_EX | LOCK_NB) == 0) {
      return;
    } else {
      why = errno == EWOULDBLOCK ? RefuseOrSayWhy(folderFd_.get()) : SystemReason(errno);
      if (heldByAnother_) return Release();
    }
    Unavailable(exeFolder_, why);
    CloseFolder();
  }

  // The lock on `fd` is held: refuses this copy when a holder is a copy
  // (answers ""), else answers why the lock is nobody's here.
  std::string RefuseOrSayWhy(int fd) {
    struct stat locked {};
    if (::fstat(fd, &locked) != 0) return SystemReason(errno);
    std::string why;
    for (const ProcessId holder : Holders(locked)) {
      if (IsCopy(holder)) {
        Refuse(std::to_string(holder));
        return "";
      }
      why = NotACopy(holder);
    }
    return why.empty() ? "presa por um processo que não pôde ser identificado, e que por isso não "
                         "é tido como uma cópia deste serviço"
                       : why;
  }

  // The processes that hold a flock on the file `locked`, as /proc/locks
  // names them: the process that took each lock.
  static std::vector<ProcessId> Holders(const struct stat& locked) {
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", major(locked.st_dev),
                  minor(locked.st_dev), static_cast<unsigned long long>(locked.st_ino));
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; "1: -> FLOCK ..." waits.
    std::ifstream locks("/proc/locks");
    std::vector<ProcessId> holders;
    for (std::string line; std::getline(locks, line);) {
      std::istringstream fields(line);
      std::string number, kind, mode, access, pid, where;
      if (!(fields >> number >> kind >> mode >> access >> pid >> where)) continue;
      if (kind != "FLOCK" || where != wanted) continue;
      ProcessId holder = 0;
      std::from_chars(pid.data(), pid.data() + pid.size(), holder);
      if (holder != 0) holders.push_back(holder);
    }
    return holders;
  }

  // A copy of this service: a running process of this user that has this
  // lock file open (removed meanwhile or not) or runs an executable from this
  // folder. Neither can another user bring about in a process of root's.
  bool IsCopy(ProcessId pid) const {
    const std::vector<uid_t> uids = ProcessUids(pid);
    if (uids.size() < 2 || uids[1] != ::geteuid()) return false;
    return fs::path(ProcessExecutablePath(pid)).parent_path() == exeFolder_ || HasTheFileOpen(pid);
  }

  bool HasTheFileOpen(ProcessId pid) const {
    std::error_code ec;
    const std::string open = file_.string(), removed = open + " (deleted)";
    for (fs::directory_iterator fd("/proc/" + std::to_string(pid) + "/fd", ec), end;
         !ec && fd != end; fd.increment(ec)) {
      std::error_code unread;
      const std::string target = fs::read_symlink(fd->path(), unread).string();
      if (!unread && (target == open || target == removed)) return true;
    }
    return false;
  }

  static std::string NotACopy(ProcessId pid) {
    const std::vector<uid_t> uids = ProcessUids(pid);
    if (uids.size() < 2)
      return "presa pelo processo " + std::to_string(pid) +
             ", que já terminou ou não pôde ser examinado, e que por isso não é tido como uma "
             "cópia deste serviço";
    return "presa pelo processo " + std::to_string(pid) + " do usuário de uid " +
           std::to_string(uids[1]) + ", que não é uma cópia deste serviço";
  }

  // Whether the lock file's name still holds the file opened as `opened`: one
  // removed or replaced meanwhile would be locked in vain.
  bool NameHolds(const struct stat& opened) const {
    struct stat named {};
    return ::fstatat(dirFd_.get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
  }

  void Refuse(const std::string& holder) {
    heldByAnother_ = true;
    Announce(service_, "O serviço " + service_.Name + " já está em execução nesta pasta (PID " +
                           holder + ", trava " + file_.string() +
                           "): esta cópia não será iniciada.");
  }

  // Serving goes on without that lock: a watchdog that refused to watch for
  // want of a lock would be the worse failure.
  void Unavailable(const fs::path& lock, const std::string& why) {
    Announce(service_, "Não foi possível obter a trava de cópia única " + lock.string() + ": " +
                           why + "; o serviço segue sem ela.");
  }

  // Written over the old id and then cut to length, so that a reader finds
  // one id or none, never a mix of two.
  void WritePid() {
    const std::string pid = std::to_string(::getpid()) + "\n";
    const ssize_t written = ::pwrite(fd_.get(), pid.data(), pid.size(), 0);
    const bool whole = written == static_cast<ssize_t>(pid.size());
    if (whole && ::ftruncate(fd_.get(), static_cast<off_t>(pid.size())) == 0) return;
    Announce(service_, "Não foi possível gravar o PID do serviço em " + file_.string() + ": " +
                           (whole || written < 0 ? SystemReason(errno) : "gravação incompleta") +
                           ".");
  }

  // A copy that served removes its lock file, still locked, so that the lock
  // folder keeps no file per folder ever served from. A copy opening it
  // meanwhile finds it locked, or finds its name gone once it has the lock,
  // and opens the next one.
  void Release() {
    if (locked_ && !heldByAnother_) {
      struct stat opened {};
      if (::fstat(fd_.get(), &opened) == 0 && NameHolds(opened))
        ::unlinkat(dirFd_.get(), name_.c_str(), 0);
    }
    locked_ = false;
    Close();
  }

  void CloseFile() { fd_.Reset(); }
  void CloseFolder() { folderFd_.Reset(); }
  void Close() {
    CloseFile();
    CloseFolder();
    dirFd_.Reset();
  }

  Service& service_;
  fs::path exeFolder_;
  std::vector<LockPlace> places_;  // where the lock folder may be
  fs::path folder_;                // the lock folder
  fs::path file_;                  // the lock file, as the system names it once its folder is open
  std::string name_;
  Fd dirFd_;
  Fd fd_;
  Fd folderFd_;
  bool locked_ = false;
  bool heldByAnother_ = false;
};

// The signals serving waits for: SIGTERM and SIGINT stop the service; the
// others are said in its log and change nothing (an operator who sends
// SIGHUP to reload the settings must not end the watching for good).
struct ServedSignal {
  int number;
  const char* name;
  bool stops;
};
constexpr ServedSignal kServedSignals[] = {
    {SIGTERM, "SIGTERM", true},  {SIGINT, "SIGINT", true},    {SIGHUP, "SIGHUP", false},
    {SIGUSR1, "SIGUSR1", false}, {SIGUSR2, "SIGUSR2", false}, {SIGALRM, "SIGALRM", false},
};

const ServedSignal* FindServedSignal(int number) {
  for (const ServedSignal& served : kServedSignals)
    if (served.number == number) return &served;
  return nullptr;
}

// Blocks the served signals in the calling thread, before the start event
// creates any thread, so that every thread inherits the mask and the signals
// reach sigwait alone; they are taken one at a time on the serving thread,
// where writing the log is safe. Commands the service runs start with no
// signal blocked or ignored. SIGPIPE is ignored, SIGCHLD taken as the
// system's default. Answers the set to wait on.
sigset_t BlockServedSignals() {
  sigset_t served;
  sigemptyset(&served);
  for (const ServedSignal& signal : kServedSignals) sigaddset(&served, signal.number);
  pthread_sigmask(SIG_BLOCK, &served, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  // An ignored SIGCHLD, inherited from whatever started the service, would
  // let the system reap the service's children: their statuses would be
  // lost, and their ids free for other processes while the service may
  // still end their groups.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGCHLD, &standard, nullptr);
  return served;
}

// The name process `pid` gave itself (/proc/<pid>/comm), shown as the
// service shows outside text; "" when it cannot be read or shown.
std::string ProcessNameShown(Service& service, pid_t pid) {
  if (!service.OutsideText) return "";
  // Read whole: a name may hold a line break of its own before the one the
  // system ends it with.
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm", std::ios::binary);
  std::string name((std::istreambuf_iterator<char>(comm)), std::istreambuf_iterator<char>());
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name.empty() ? "" : service.OutsideText(name);
}

// The entry that says who stops the service: whoever sends SIGTERM (systemd
// at "systemctl stop", an operator's kill, a script) is named, so that a stop
// nobody asked for can be traced.
std::string StopEntry(Service& service, const ServedSignal& signal, const siginfo_t& info) {
  const std::string head = std::string("Sinal ") + signal.name + " recebido ";
  const std::string tail = ": o serviço será parado.";
  // The kernel's own signals (Ctrl+C at the terminal) and those of a process
  // outside the service's process namespace come with no sender.
  if (info.si_pid <= 0)
    return head +
           "sem processo remetente (enviado pelo kernel, como o Ctrl+C no terminal, ou "
           "por um processo de fora do espaço de processos do serviço)" +
           tail;
  // The sender may have ended already: its id is then all that is known.
  const std::string name = ProcessNameShown(service, info.si_pid);
  return head + "do processo " + std::to_string(info.si_pid) + " (" +
         (name.empty() ? "nome não disponível" : name) + "), do usuário de uid " +
         std::to_string(info.si_uid) + tail;
}

// Waits for a signal that stops the service, saying it and each other one in
// the log.
void ServeUntilStopped(Service& service, const sigset_t& served) {
  for (;;) {
    siginfo_t info{};
    const int number = sigwaitinfo(&served, &info);
    if (number < 0) continue;  // EINTR: a signal that is not served, or a debugger
    const ServedSignal* signal = FindServedSignal(number);
    if (!signal) continue;
    if (signal->stops) return WriteToLog(service, StopEntry(service, *signal, info));
    WriteToLog(service, std::string("Sinal ") + signal->name +
                            " recebido: o serviço continua em execução. As configurações são "
                            "lidas somente quando o serviço inicia; para aplicá-las, execute "
                            "\"systemctl restart " +
                            service.Name + "\".");
  }
}

int Serve(Service& service) {
  // The program's main has done this already; serving makes sure of it,
  // since its locks must never take descriptor 0, 1 or 2.
  if (const Status opened = OpenClosedStandardDescriptors(); !opened.Ok()) {
    std::fprintf(stderr, "%s\n", opened.Why().c_str());
    return 1;
  }
  const sigset_t served = BlockServedSignals();
  const InstanceLock lock(service);
  if (lock.HeldByAnother()) return 1;

  bool started = true;
  try {
    if (service.OnStart) service.OnStart(service, started);
  } catch (const std::exception& e) {
    // Whoever started it (a shell, systemd's journal) and whoever reads the
    // log later both learn why nothing is watched.
    Announce(service, "O serviço " + service.Name + " não foi iniciado: " + ExceptionMessage(e));
    return 1;
  }
  if (!started) return 1;

  ServeUntilStopped(service, served);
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

Status OpenClosedStandardDescriptors() {
  const std::string prefix = "Não foi possível abrir /dev/null nos descritores padrão fechados: ";
  for (int standard = 0; standard <= 2; ++standard) {
    if (::fcntl(standard, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower ones are open by now, so the lowest free descriptor is this
    // one; dup2 makes sure of it.
    Fd fd(::open("/dev/null", standard == 0 ? O_RDONLY : O_WRONLY));
    if (!fd) return Status::Failure(prefix + SystemReason(errno) + ".");
    if (fd.get() == standard) {
      static_cast<void>(fd.Release());  // it is the standard descriptor now, kept open
      continue;
    }
    if (::dup2(fd.get(), standard) != standard)
      return Status::Failure(prefix + SystemReason(errno) + ".");
  }
  return Status::Success();
}

std::string ServiceUnitFolder() {
  const std::string folder = EnvironmentVariable("KELVOR_SYSTEMD_DIR");
  return folder.empty() ? "/etc/systemd/system" : folder;
}

std::string ServiceUnitFile(const std::string& name) {
  return (fs::path(ServiceUnitFolder()) / (name + ".service")).string();
}

int RunServiceApplication(Service& service, const std::vector<std::string>& args) {
  const CommandLine line = ReadCommandLine(args);
  if (line.unknown) {
    std::fprintf(stderr, "Opção desconhecida: %s\n\n%s", line.unknown->c_str(),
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
      Install(service, line.silent);
      Say(line.silent, "Serviço instalado com sucesso.");
    } else {
      Uninstall(service, line.silent);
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
