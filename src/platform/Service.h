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

#include "platform/Status.h"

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
  // Makes text from outside the service (the name a process gave itself)
  // fit to stand inside one log entry. Unset, such text is never shown.
  std::function<std::string(const std::string& text)> OutsideText;
};

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed (as some launchers leave them), so that no file the program opens
// later takes one of them and receives what is meant for standard output or
// error. Call it first thing in main, before anything opens a file (serving
// calls it too, before its locks). Fails, with the message that says why,
// when one could not be opened.
Status OpenClosedStandardDescriptors();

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
// answers 1 when that fails) until SIGTERM or SIGINT runs the stop event, and
// the answer is 0. The stop is first written to the log: the signal, and the
// process that sent it (its id, its name through OutsideText, its user's uid),
// or that none did (the kernel's). When a platform thread is still running
// 5 s after the stop event, the process ends there with code 0, without
// running static destructors. A start event that raises is said, with its
// reason, on standard error and in the log, and the answer is 1. SIGHUP,
// SIGUSR1, SIGUSR2 and SIGALRM stop nothing: each is written to the
// service's log (LogMessage), saying that the settings are read when the
// service starts and that "systemctl restart <name>" applies them, and
// serving goes on. SIGPIPE is ignored (a write to a closed pipe fails with
// EPIPE instead).
//
// Only one copy serves at a time in an executable's folder for each user:
// before the start event, serving locks a lock file of its own and then the
// executable's folder itself. The lock file lives in a folder only the
// service's user can write, and that no other user can make first
// (/run/<name> for root; for another user ".<name>" in the home folder the
// user database gives, else in the executable's folder, the first of the two
// that belongs to the user, that no other user can write and that is no
// link; or the folder KELVOR_LOCK_DIR names; made 0700 when missing, refused
// when it is a link, belongs to another user or others may write it), named
// after the executable folder's device and inode ("<dev>-<inode>.lock"), and
// holds the holder's process id. The folder lock outlives the lock file's
// removal or replacement. A lock is a copy's only when a holder is a running
// process of this user that has the lock file open or runs an executable from
// this folder: a second copy so found says which process holds it on standard
// error and in the log, and answers 1 without starting. A lock held by
// another user's process, by one that has ended or cannot be examined, or
// that cannot be taken at all, is said the same way and the service serves
// without it. The system releases both locks when their holder ends, however
// it ends (a killed service never blocks its successor); serving that returns
// removes its lock file. Installing, uninstalling and the usage take no lock.
//
// The unit written names the executable, runs it in the executable's folder
// after network-online.target, restarts it on failure 10 s later with no
// limit on starts and, for an
// interactive service, carries the installing session's DISPLAY (and
// XAUTHORITY) so that it can reach that display's windows. It is written
// whole, in one step, with permissions 0644, then AfterInstall runs, and only
// then is systemd reloaded and the unit enabled, so that systemd reads it
// complete. A unit already there is replaced only when its ExecStart= runs
// this same executable; one that runs another executable is refused, naming
// it, and so is one whose program cannot be told (it cannot be read, is no
// plain file, a link such as a masked unit's included, or has no single
// ExecStart= with a program). Uninstalling, from any executable, removes
// whatever stands at the unit's name.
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
