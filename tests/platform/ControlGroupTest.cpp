#include "platform/ControlGroup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteFile;

TEST(ControlGroupTest, OnlyAServiceUnitsOwnGroupIsAServiceUnit) {
  const struct {
    const char* membership;  // /proc/<pid>/cgroup
    bool inService;
  } cases[] = {
      {"0::/system.slice/srKelvorServiceMonitor.service\n", true},
      // cgroup v1 beside v2 (hybrid): the systemd hierarchy decides.
      {"12:pids:/system.slice/a.service\n1:name=systemd:/system.slice/a.service\n"
       "0::/system.slice/a.service\n",
       true},
      {"1:name=systemd:/system.slice/a.service\n", true},
      // A group the unit delegated below its own is still the unit's.
      {"0::/system.slice/a.service/trabalho\n", true},
      {"0::/opt.slice/a.service\n", true},
      // A login session, a terminal of a desktop (under the user's manager),
      // a transient scope: none is a service unit.
      {"0::/user.slice/user-0.slice/session-3.scope\n", false},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/vte-spawn-1.scope\n", false},
      {"0::/system.slice/run-r1.scope\n", false},
      // A controller's hierarchy alone does not say what systemd made.
      {"12:pids:/system.slice/a.service\n", false},
      // A container's root, or nothing at all.
      {"0::/\n", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(InServiceUnit(c.membership), c.inService) << c.membership;
}

TEST(ControlGroupTest, SystemdMustRunTheMachineToo) {
  TempDir run;
  const std::string membership = "0::/system.slice/a.service\n";
  EXPECT_FALSE(RunsInSystemdService(membership, run.path()));
  fs::create_directories(run.path() / "systemd" / "system");
  EXPECT_TRUE(RunsInSystemdService(membership, run.path()));
  EXPECT_FALSE(RunsInSystemdService("0::/user.slice/user-0.slice/session-3.scope\n", run.path()));
}

// A pids hierarchy in a test folder, mounted (as mountinfo says) at
// `<folder>/<name>` from group `root`.
class FakeHierarchy {
 public:
  FakeHierarchy(const TempDir& dir, const std::string& name, const std::string& type,
                const std::string& root = "/")
      : point_(dir.path() / name) {
    fs::create_directories(point_);
    // The mount point as mountinfo writes it: a space as "\040".
    std::string written;
    for (char c : point_.string()) written += c == ' ' ? std::string("\\040") : std::string(1, c);
    // As machines write them: a v1 mount with an optional field and its
    // type as its source, a v2 one with neither (as containers show it).
    mounts_ = type == "cgroup2"
                  ? "30 23 0:26 " + root + " " + written + " rw,nosuid - cgroup2 none rw\n"
                  : "40 32 0:37 " + root + " " + written +
                        " rw,relatime shared:9 - cgroup cgroup rw,pids\n";
  }

  // Writes the counts of group `group` (below the mount's root).
  void Group(const std::string& group, const std::string& max, const std::string& current) const {
    const fs::path folder = point_ / fs::path(group).relative_path();
    fs::create_directories(folder);
    WriteFile(folder / "pids.max", max + "\n");
    WriteFile(folder / "pids.current", current + "\n");
  }

  const std::string& mounts() const { return mounts_; }

 private:
  fs::path point_;
  std::string mounts_;
};

// Reached: the group, its tasks and its limit, as one text to compare.
std::string Said(const std::optional<TaskLimitReached>& full) {
  return full ? full->group + " " + std::to_string(full->tasks) + "/" + std::to_string(full->limit)
              : "none";
}

TEST(ControlGroupTest, AGroupIsAtItsTaskLimitOnceItsTasksReachTheMaximum) {
  const struct {
    const char* type;  // of the hierarchy's mount
    const char* membership;
  } hierarchies[] = {
      {"cgroup", "8:pids:/system.slice/a.service\n1:name=systemd:/system.slice/a.service\n"},
      {"cgroup2", "0::/system.slice/a.service\n"},
  };
  const struct {
    const char* max;
    const char* current;
    const char* said;
  } cases[] = {
      {"10", "9", "none"},  // the last task there is room for
      {"10", "10", "/system.slice/a.service 10/10"},
      {"10", "11", "/system.slice/a.service 11/10"},  // a limit lowered below the count
      {"max", "4000", "none"},
      {"1O", "10", "none"},  // no number: nothing is known
  };
  for (const auto& h : hierarchies) {
    for (const auto& c : cases) {
      TempDir dir;
      const FakeHierarchy pids(dir, "pids dos serviços", h.type);
      pids.Group("/system.slice", "max", "50");
      pids.Group("/system.slice/a.service", c.max, c.current);
      EXPECT_EQ(Said(TaskLimitReachedIn(h.membership, pids.mounts())), c.said)
          << h.type << " " << c.max << " " << c.current;
    }
  }
}

TEST(ControlGroupTest, AGroupAboveTheProcesssOwnHoldsItBackAsMuch) {
  TempDir dir;
  const FakeHierarchy pids(dir, "pids", "cgroup");
  pids.Group("/system.slice", "20", "20");
  pids.Group("/system.slice/a.service", "max", "3");
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/system.slice/a.service\n", pids.mounts())),
            "/system.slice 20/20");
  pids.Group("/system.slice", "20", "19");
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/system.slice/a.service\n", pids.mounts())), "none");
}

TEST(ControlGroupTest, TheGroupIsFoundBelowTheRootItsHierarchyWasMountedFrom) {
  // Inside a namespace, or a container that was given its own group only.
  TempDir dir;
  const FakeHierarchy pids(dir, "pids", "cgroup", "/maquina.slice");
  pids.Group("/a.service", "5", "5");
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/maquina.slice/a.service\n", pids.mounts())),
            "/maquina.slice/a.service 5/5");
  // A group outside what is mounted is not known there.
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/outra.slice/a.service\n", pids.mounts())), "none");
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/../a.service\n", pids.mounts())), "none");
}

TEST(ControlGroupTest, NothingIsKnownOfAHierarchyThatIsNotMountedOrHasNoLimits) {
  TempDir dir;
  const FakeHierarchy pids(dir, "pids", "cgroup");
  pids.Group("/system.slice/a.service", "5", "5");
  // Only the pids hierarchy tells: another controller's mount holds no limit.
  const FakeHierarchy memory(dir, "memory", "cgroup");
  std::string memoryOnly = memory.mounts();
  memoryOnly.replace(memoryOnly.find("rw,pids"), 7, "rw,memory");
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/system.slice/a.service\n", memoryOnly)), "none");
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/system.slice/a.service\n", "")), "none");
  // A v2 hierarchy without the pids controller (hybrid machines) has no
  // pids files, and the v1 one still answers.
  const FakeHierarchy unified(dir, "unified", "cgroup2");
  EXPECT_EQ(Said(TaskLimitReachedIn("8:pids:/system.slice/a.service\n0::/system.slice/a.service\n",
                                    unified.mounts() + pids.mounts())),
            "/system.slice/a.service 5/5");
}

}  // namespace
}  // namespace marvex::platform
