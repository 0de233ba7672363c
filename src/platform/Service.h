#pragma once
// The service application: hosts one service module, installs and uninstalls
// it, and serves it. Here a service is a systemd unit: installing writes
// <unit folder>/<name>.service (folder /etc/systemd/system, or the one named
// by KELVOR_SYSTEMD_DIR) and enables it when systemd runs; serving runs the
// start event at once and the stop event on SIGTERM or SIGINT.

#include <functional>
#include <string>
#include <vector>

namespace marvex::platform {

class Service {
 public:
  using Event = std::function<void(Service& sender)>;
  using StartStopEvent = std::function<void(Service& sender, bool& done)>;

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
};

// The folder that holds service units.
std::string ServiceUnitFolder();
// The unit file of the service named `name`.
std::string ServiceUnitFile(const std::string& name);

// Runs the service application with the program's arguments (without the
// program name). Every argument that begins with "/" or "-" is a switch:
// "/INSTALL" or "/UNINSTALL" ("-" also, any case) install or uninstall, and
// "/SILENT" keeps their messages off standard error; "-h", "--help" (or "/?",
// "/HELP") print the usage on standard output and answer 0; any other switch
// is refused with the usage on standard error and exit code 2, before
// anything is done. Without a switch the service is served until it is
// stopped. Answers the exit code. When a platform thread is still running 5 s
// after the stop event, the process ends there with code 0, without running
// static destructors.
//
// The unit written names the executable, runs it in the executable's folder
// after network-online.target, restarts it on failure and, for an
// interactive service, carries the installing session's DISPLAY (and
// XAUTHORITY) so that it can reach that display's windows. A unit already
// there is replaced whole, in one step, with permissions 0644; a link standing
// at its name is replaced, never written through.
//
// The unit runs the executable as root. So root installs only an executable
// that no other user can change: the executable and every folder on its path
// up to "/" must belong to root (or the installing user), and none may be
// writable by its group or by all, except a sticky folder such as /tmp (there
// only an entry's owner may rename or remove it, and that owner is examined
// in its turn). A link on the path, or an entry that cannot be examined, is
// refused too. Any other user installs as is: the unit runs nothing with more
// rights than theirs. A refused install writes nothing and answers 1, like
// any failed install.
int RunServiceApplication(Service& service, const std::vector<std::string>& args);

}  // namespace marvex::platform
