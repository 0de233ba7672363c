#pragma once
// A stand-in for the print system's programs, lpstat and lpadmin, as small
// scripts in a test folder that is the whole PATH for the life of the object,
// so that no real print system is ever reached. Each run is written down
// (program, then each argument); the answers come from files the test sets.
//
// lpstat -e writes the printer list (and fails when the test says so); on
// its n-th run a line set by AppearsOnListing joins the list first, which
// plays a printer that an installation makes listed later. lpstat -v<name>
// writes the port answer, then the devices of the queues set by Queue in the
// print system's own format. lpadmin writes its answer and ends with its status.

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex::testing {

class FakePrintSystem {
 public:
  FakePrintSystem() {
    std::filesystem::create_directories(Bin());
    std::filesystem::create_directories(Tmp());
    const std::string d = dir_.str();
    // Every run is written as its words, one to a line, then a line "--".
    const std::string record = "PATH=/usr/bin:/bin\nd='" + d +
                               "'\n{ printf '%s\\n' \"$(basename \"$0\")\" \"$@\"; "
                               "echo --; } >> \"$d/runs\"\n";
    Script("lpstat", record +
                         "case \"$1\" in\n"
                         "  -e)\n"
                         "    n=$(( $(cat \"$d/listings\") + 1 )); echo $n > \"$d/listings\"\n"
                         "    if [ -f \"$d/appears.$n\" ]; then cat \"$d/appears.$n\" >> "
                         "\"$d/list\"; fi\n"
                         "    cat \"$d/list\"; exit \"$(cat \"$d/list.status\")\";;\n"
                         "  -v*)\n"
                         "    cat \"$d/ports\"; n=${1#-v}\n"
                         // As CUPS lists devices: a "file:" device loses
                         // its scheme ("file:///dev/null" shows "///dev/null").
                         "    while IFS='\t' read -r fila uri; do\n"
                         "      [ -z \"$n\" ] || [ \"$fila\" = \"$n\" ] || continue\n"
                         "      case \"$uri\" in file:*) uri=${uri#file:};; esac\n"
                         "      printf 'device for %s: %s\\n' \"$fila\" \"$uri\"\n"
                         "    done < \"$d/queues\"; exit 0;;\n"
                         "esac\n");
    Script("lpadmin", record + "cat \"$d/add\"; exit \"$(cat \"$d/add.status\")\"\n");
    WriteFile(dir_.path() / "listings", "0");
    Printers("");
    Ports("");
    WriteFile(dir_.path() / "queues", "");
    Installer(0, "");
  }

  // What `lpstat -e` writes, with exit status 0.
  void Printers(const std::string& list) { Listing(list, 0); }
  void Listing(const std::string& output, int status) {
    WriteFile(dir_.path() / "list", output);
    WriteFile(dir_.path() / "list.status", std::to_string(status));
  }
  // `line` (ended by a line break) joins the list on the n-th listing.
  void AppearsOnListing(int n, const std::string& line) {
    WriteFile(dir_.path() / ("appears." + std::to_string(n)), line);
  }
  // What `lpstat -v<name>` writes before the lines of the queues below.
  void Ports(const std::string& output) { WriteFile(dir_.path() / "ports", output); }
  // A queue added with `lpadmin -p<queue> -v <uri>`: `lpstat -v<queue>` then
  // lists its device as CUPS 2.4 does, e.g. "device for Fila_Nula: ///dev/null"
  // for "file:///dev/null", "device for Fila: /dev/null" for "file:/dev/null".
  void Queue(const std::string& queue, const std::string& uri) {
    WriteFile(dir_.path() / "queues", ReadFile(dir_.path() / "queues") + queue + "\t" + uri + "\n");
  }
  // What lpadmin writes and its exit status.
  void Installer(int status, const std::string& output) {
    WriteFile(dir_.path() / "add", output);
    WriteFile(dir_.path() / "add.status", std::to_string(status));
  }
  // Takes a program away, as on a machine without it.
  void Remove(const std::string& program) { std::filesystem::remove(Bin() / program); }

  // Every run so far: the program's name, then its arguments.
  std::vector<std::vector<std::string>> Runs() const {
    std::vector<std::vector<std::string>> runs(1);
    const std::string text = ReadFile(dir_.path() / "runs");
    size_t first = 0;
    for (size_t end; (end = text.find('\n', first)) != std::string::npos; first = end + 1) {
      std::string line = text.substr(first, end - first);
      if (line == "--")
        runs.emplace_back();
      else
        runs.back().push_back(std::move(line));
    }
    runs.pop_back();
    return runs;
  }
  // The runs of `lpadmin` alone.
  std::vector<std::vector<std::string>> Installs() const {
    std::vector<std::vector<std::string>> installs;
    for (auto& run : Runs())
      if (run.front() == "lpadmin") installs.push_back(run);
    return installs;
  }

  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path Bin() const { return dir_.path() / "print-bin"; }
  std::filesystem::path Tmp() const { return dir_.path() / "tmp"; }

 private:
  void Script(const std::string& name, const std::string& body) {
    WriteFile(Bin() / name, "#!/bin/sh\n" + body);
    std::filesystem::permissions(Bin() / name, std::filesystem::perms::owner_all);
  }

  TempDir dir_;
  ScopedEnv path_{"PATH", Bin().string()};
  ScopedEnv tmp_{"TMPDIR", Tmp().string()};
};

}  // namespace marvex::testing
