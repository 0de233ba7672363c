#pragma once
// The service application: hosts one service module, installs and uninstalls
// it, and serves it. Here a service is a systemd unit: installing writes
// <unit folder>/<name>.service (folder /etc/systemd/system, or the one named
// by KELVOR_SYSTEMD_DIR) and enables it when systemd runs; serving runs the
// start event at once and the stop event on SIGTERM or SIGINT. One copy of an
// executable serves at a time.

#include <functional>
#include <string>
#include <vector>

namespace marvex::platform {

class Service {
 public:
  using Event = std::function<void(Service& sender)>;
  using StartStopEvent = std::function<void(Service& sender, bool& done)>;
  using LogEvent = std::function<void(Service& sender, const std::string& message)>;

  explicit Service(std::string name) : Name(std::move(name)), DisplayName(Name) {}
  virtual ~Service() = default;

  std::string Name;         // the service (unit) name
  std::string DisplayName;  // shown as the unit's description
  bool AllowPause = true;
  bool AllowStop = true;
  bool Interactive = false;  // reaches the installing session's display

  Event BeforeInstall;
  Event AfterInstall;
  StartStopEvent OnStart;
  StartStopEvent OnStop;
  // Writes to the service's own log what the service application has to say
  // while serving (a signal that does not stop it, a second copy refused).
  // Called on the serving thread, never inside a signal handler. Unset, the
  // message goes to standard error.
  LogEvent LogMessage;
};

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed (as some launchers leave them), so that no file the program opens
// later takes one of them and receives what is meant for standard output or
// error. Call it first thing in main, before anything opens a file (serving
// calls it too, before its locks). Answers "" when the three are open, else
// the message that says why one could not be.
std::string OpenClosedStandardDescriptors();

// The folder that holds service units.
std::string ServiceUnitFolder();
// The unit file of the service named `name`.
std::string ServiceUnitFile(const std::string& name);

// Runs the service application with the program's arguments (without the
// program name). Every argument is a switch, given with a leading "/", "-" or
// "--", in any letter case: "INSTALL" or "UNINSTALL" install or uninstall,
// and "SILENT" keeps everything they would say off standard error, systemctl's
// own output included (the exit code still tells); "H", "HELP" or "?" print
// the usage on standard output and answer 0. Any other argument, a word
// without a leading "/" or "-" included, is refused with the usage on
// standard error and exit code 2, before anything is done. Answers the exit
// code.
//
// Without a switch the service is served (after OpenClosedStandardDescriptors;
// answers 1 when that fails) until SIGTERM or SIGINT runs the
// stop event, and the answer is 0; when a platform thread is still running
// 5 s after the stop event, the process ends there with code 0, without
// running static destructors. SIGHUP, SIGUSR1, SIGUSR2 and SIGALRM
// stop nothing: each is written to the service's log (LogMessage), saying
// that the settings are read when the service starts and that
// "systemctl restart <name>" applies them, and serving goes on.
// SIGPIPE is ignored (a write to a closed pipe fails with EPIPE instead).
//
// Only one copy serves at a time in an executable's folder: before the start
// event, serving locks that folder itself (which cannot be removed or
// replaced while the executable is in it) and then
// <executable path without extension>.lock (beside the executable, named as
// its settings file is), and writes its process id in the file. A second
// copy finds the folder or the file locked, says which process holds them
// (the id in the lock file, "desconhecido" when there is none) on standard
// error and in the log, and answers 1 without starting; removing or replacing
// the lock file meanwhile changes nothing. The lock file is locked only when
// its name still holds the file opened (one replaced meanwhile is opened
// again). The system releases both locks when their holder ends, however it
// ends (a killed service never blocks its successor); the file itself stays.
// When a lock cannot be taken at all (a folder the service cannot read or
// write, something else at the file's name), that is said the same way and
// the service serves without it. Installing, uninstalling and the usage take
// no lock.
//
// The unit written names the executable, runs it in the executable's folder
// after network-online.target, restarts it on failure 10 s later with no
// limit on starts and, for an
// interactive service, carries the installing session's DISPLAY (and
// XAUTHORITY) so that it can reach that display's windows. A unit already
// there is replaced whole, in one step, with permissions 0644; a link standing
// at its name is replaced, never written through.
//
// The unit runs the executable as root. So root installs only an executable
// that no other user can change: the executable and every folder on its path
// up to "/" must belong to root (or the installing user), and none may be
// writable by its group or by all, a sticky folder such as /tmp included
// (platform/TrustedPath.h). A link on the path, or an entry that cannot be
// examined, is refused too. Any other user installs as is: the unit runs
// nothing with more rights than theirs. A refused install writes nothing and
// answers 1, like any failed install.
int RunServiceApplication(Service& service, const std::vector<std::string>& args);

}  // namespace marvex::platform
