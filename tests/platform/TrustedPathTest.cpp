// Who besides root and this process's user could change a path, on real
// files and folders, and the install check that rests on it.

#include "platform/TrustedPath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/Service.h"
#include "support/ChildRun.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Each test gets a fresh folder under the tests' base folder. Every expectation that nobody else
// can change an entry holds only if the base folder passes too.
class TrustedPathTest : public ::testing::Test {
 protected:
  // An ASSERT here stops the test before its body. An unsafe base folder is then reported once, as
  // a set-up failure, rather than as the culprit of every case.
  void SetUp() override {
    // Every case rests on the test folders themselves passing.
    ASSERT_FALSE(FindOtherWriter(dir.str()))
        << "the tests' base folder " << testing::TempDirBase()
        << " can be changed by another user; name a safe one in MARVEX_TEST_TMPDIR";
  }

  // <dir>/<name>/file.ini, both as root leaves them (0755 and 0644).
  fs::path File(const std::string& name) const {
    const fs::path folder = dir.path() / name;
    fs::create_directories(folder);
    // Modes are set explicitly because create_directories and the write follow the umask. With a
    // umask of 002 the folder would come out 0775, and every case would find it writable by the
    // group.
    fs::permissions(folder, fs::perms(0755));
    testing::WriteFile(folder / "file.ini", "[App]\n");
    fs::permissions(folder / "file.ini", fs::perms(0644));
    return folder / "file.ini";
  }

  // Culprit paths in the case tables are relative to this folder.
  testing::TempDir dir;
};

TEST_F(TrustedPathTest, NamesTheFirstEntryAnotherUserCouldChange) {
  const bool root = ::geteuid() == 0;
  // Returns a spoiler that chmods the file it is given. chmodFolder does the same to the file's
  // parent folder.
  const auto chmod = [](fs::perms mode) {
    return [mode](const fs::path& file) { fs::permissions(file, mode); };
  };
  const auto chmodFolder = [](fs::perms mode) {
    return [mode](const fs::path& file) { fs::permissions(file.parent_path(), mode); };
  };
  const std::string group = "gravável pelo grupo ou por todos";
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> spoil;  // given the file
    bool needsRoot;
    std::string culprit;  // under dir; "" when nobody else can change the file
    OtherWriter::Kind kind;
    std::string why;
    // This is the whole st_mode, type bits included: 0100664 is a regular file with 0664, and
    // 041777 is a folder with 01777.
    mode_t mode;
  } cases[] = {
      {"as root leaves them", [](const fs::path&) {}, false, "", {}, "", 0},
      {"file 0600", chmod(fs::perms(0600)), false, "", {}, "", 0},
      {"file 0664", chmod(fs::perms(0664)), false, "file 0664/file.ini", OtherWriter::kWritable,
       group, 0100664},
      {"file 0646", chmod(fs::perms(0646)), false, "file 0646/file.ini", OtherWriter::kWritable,
       group, 0100646},
      {"file of nobody", [](const fs::path& f) { ASSERT_EQ(::chown(f.c_str(), kNobody, 0), 0); },
       true, "file of nobody/file.ini", OtherWriter::kOwner, "pertence ao usuário de uid 65534",
       0100644},
      {"folder 0775", chmodFolder(fs::perms(0775)), false, "folder 0775", OtherWriter::kWritable,
       group, 040775},
      {"folder 1777", chmodFolder(fs::perms(01777)), false, "folder 1777", OtherWriter::kWritable,
       group, 041777},
      {"folder 1755", chmodFolder(fs::perms(01755)), false, "", {}, "", 0},
      {"folder of nobody",
       [](const fs::path& f) { ASSERT_EQ(::chown(f.parent_path().c_str(), kNobody, 0), 0); }, true,
       "folder of nobody", OtherWriter::kOwner, "pertence ao usuário de uid 65534", 040755},
  };
  // Each case builds its own folder, named after the case, so one case's spoiling never reaches
  // another. The "folder 1755" case shows that the sticky bit alone, without group or other write,
  // is no other writer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases that chown to another user need root. Without root they are skipped, and the rest
    // still run.
    if (c.needsRoot && !root) continue;
    const fs::path file = File(c.name);
    c.spoil(file);
    const std::optional<OtherWriter> found = FindOtherWriter(file.string());
    if (c.culprit.empty()) {
      // gtest evaluates the streamed message only when the expectation fails. found is
      // dereferenced only when it holds a value.
      EXPECT_FALSE(found) << found->path << ": " << found->why;
      continue;
    }
    // ASSERT ends the case here, so the dereferences below never touch an empty optional.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (dir.path() / c.culprit).string());
    EXPECT_EQ(found->kind, c.kind);
    EXPECT_EQ(found->why, c.why);
    EXPECT_EQ(found->mode, c.mode);
    // Entries not given away were created by this process, so their owner is its effective uid.
    EXPECT_EQ(found->owner, c.kind == OtherWriter::kOwner ? kNobody : ::geteuid());
  }
}

TEST_F(TrustedPathTest, ALinkOnTheWayOrAMissingEntryIsRefused) {
  const fs::path file = File("real");
  // One link is a folder on the way to the file. The next line makes a link that is the last entry
  // itself.
  fs::create_directory_symlink(dir.path() / "real", dir.path() / "folder link");
  fs::create_symlink(file, dir.path() / "real" / "file link");
  struct Case {
    fs::path path, culprit;
    OtherWriter::Kind kind;
    std::string why;
    mode_t mode;  // and the owner is this process's user; 0 for an entry not examined
  } cases[] = {
      {dir.path() / "folder link" / "file.ini", dir.path() / "folder link", OtherWriter::kLink,
       "é um link simbólico", 0120777},
      {dir.path() / "real" / "file link", dir.path() / "real" / "file link", OtherWriter::kLink,
       "é um link simbólico", 0120777},
      {dir.path() / "real" / "absent.ini", dir.path() / "real" / "absent.ini",
       OtherWriter::kUnexamined, "No such file or directory", 0},
      {"", "", OtherWriter::kUnexamined, "Invalid argument", 0},
  };
  // The expected modes are 0120777, a link's own mode, so the link itself is reported, not its
  // target. An entry that could not be examined reports mode 0 and owner 0. The empty path fails
  // with EINVAL's text.
  for (const Case& c : cases) {
    const std::optional<OtherWriter> found = FindOtherWriter(c.path.string());
    ASSERT_TRUE(found) << c.path;
    EXPECT_EQ(found->path, c.culprit.string());
    EXPECT_EQ(found->kind, c.kind);
    EXPECT_EQ(found->why, c.why);
    EXPECT_EQ(found->mode, c.mode) << c.path;
    EXPECT_EQ(found->owner, c.mode == 0 ? 0 : ::geteuid()) << c.path;
  }
}

// For a process of another user, root's entries and that user's own pass;
// an entry of a third user does not.
TEST_F(TrustedPathTest, AnotherUserTrustsRootAndItself) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away and become another user";
  // Gives other users the search right on the base folder, which the child needs once it runs as
  // kNobody.
  fs::permissions(dir.path(), fs::perms(0755));
  const fs::path ofRoot = File("of root"), ofItself = File("of itself"), ofDaemon = File("of 1");
  // The file and its folder now belong to the user the child becomes, so for that process they
  // pass.
  ASSERT_EQ(::chown(ofItself.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chown(ofItself.parent_path().c_str(), kNobody, kNobody), 0);
  // Uid 1 is a third user for the child: neither root nor itself.
  ASSERT_EQ(::chown(ofDaemon.c_str(), 1, 1), 0);
  const std::string said = testing::RunInChild([&] {
    // setgid must come before setuid, because once the uid is dropped the group can no longer be
    // changed. Exit code 3 marks a failed switch.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    std::string found;
    for (const fs::path& file : {ofRoot, ofItself, ofDaemon}) {
      const std::optional<OtherWriter> writer = FindOtherWriter(file.string());
      found += writer ? writer->path + ": " + writer->why + "\n" : "-\n";
    }
    return found;
  });
  // "-" means no other writer, so the root-owned and self-owned files pass.
  EXPECT_EQ(said, "-\n-\n" + ofDaemon.string() + ": pertence ao usuário de uid 1\n");
}

TEST_F(TrustedPathTest, DescribesAnEntryByOwnerAndMode) {
  // Only the permission bits are shown, as four octal digits: 0100664 becomes "0664", and 041777
  // becomes "1777".
  EXPECT_EQ(DescribeEntry({"/opt/k/a.ini", 1000, 0100664, OtherWriter::kWritable, ""}),
            "\"/opt/k/a.ini\" (dono: uid 1000, modo 0664)");
  EXPECT_EQ(DescribeEntry({"/tmp", 0, 041777, OtherWriter::kWritable, ""}),
            "\"/tmp\" (dono: uid 0, modo 1777)");
}

TEST_F(TrustedPathTest, TellsWhenEveryUserMayReadAFile) {
  const fs::path file = File("secrets");
  // The full mode comes back when the other-read bit is set. Group read without other read (0640,
  // 0660) gives nothing, and so does a missing file.
  EXPECT_EQ(ModeIfOthersCanRead(file.string()), std::optional<mode_t>(0100644));
  fs::permissions(file, fs::perms(0604));
  EXPECT_EQ(ModeIfOthersCanRead(file.string()), std::optional<mode_t>(0100604));
  for (const auto mode : {0640, 0600, 0660}) {
    fs::permissions(file, fs::perms(mode));
    EXPECT_FALSE(ModeIfOthersCanRead(file.string())) << std::oct << mode;
  }
  EXPECT_FALSE(ModeIfOthersCanRead((dir.path() / "absent").string()));
}

// The unit runs the executable as root, and /tmp is emptied at boot: after
// that any user may create the path the unit names. So root installs nothing
// from below a folder that others can write, sticky or not.
TEST_F(TrustedPathTest, RootInstallsNoExecutableBelowAFolderOthersCanWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes this check";
  const testing::TempDir units;
  // The install writes its unit file into this throwaway folder, and the test checks that folder.
  const testing::ScopedEnv unitFolder("KELVOR_SYSTEMD_DIR", units.str());
  struct Case {
    const char* folder;
    fs::perms mode;
    bool installed;
  } cases[] = {
      {"sticky like /tmp", fs::perms(01777), false},
      {"sticky, group-writable", fs::perms(01775), false},
      {"sticky, writable by root alone", fs::perms(01755), true},
      {"plain", fs::perms(0755), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const fs::path folder = dir.path() / c.folder;
    fs::create_directories(folder);
    testing::WriteFile(folder / "svc", "#!/bin/sh\n");
    fs::permissions(folder / "svc", fs::perms(0755));
    // The folder's mode is set last, after the executable is in place.
    fs::permissions(folder, c.mode);
    const testing::FakeModule module{folder, "svc"};
    Service service("svcTrust");
    ::testing::internal::CaptureStderr();
    // The exit code and the captured stderr tell whether the install went ahead or was refused for
    // this folder.
    const int code = RunServiceApplication(service, {"/INSTALL"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.installed) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(said, "Serviço instalado com sucesso.\n");
    } else {
      EXPECT_EQ(code, 1);
      EXPECT_EQ(said, "Falha ao instalar o serviço: \"" + folder.string() +
                          "\" pode ser alterado por outro usuário (gravável pelo grupo ou por "
                          "todos), e o serviço roda como root\n");
    }
    // The unit file exists only when installed. It is removed after each case, so the next case's
    // check starts clean.
    EXPECT_EQ(fs::exists(units.path() / "svcTrust.service"), c.installed);
    fs::remove(units.path() / "svcTrust.service");
  }
}

}  // namespace
}  // namespace marvex::platform
