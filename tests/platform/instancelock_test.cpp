/*
 * Tests a lock that lets only one process hold a file, through InstanceLock's TryAcquire, Held,
 * Release, Error and DefaultPath. Each fixture test gets its own new folder, and a rival holder is
 * a forked child whose TryAcquire result comes back as its exit status. The tests cover a rival in
 * another process, a holder that is killed, two objects in one process, files or folders planted
 * where the lock goes, a missing folder, and the default lock path chosen from the environment.
 */
#include "platform/sys/instancelock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace sys {
namespace {

namespace fs = std::filesystem;

// What lies at a path, as far as a lock could change it: its kind, owner, mode, link target or content.
std::string Describe(const std::string& path) {
    // lstat describes a symbolic link itself rather than its target, and st_mode holds both the
    // kind and the permission bits, so a change to either alters the text.
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return path + ": nothing";
    std::string text = path + ": " + std::to_string(st.st_mode) + " " + std::to_string(st.st_uid);
    if (S_ISLNK(st.st_mode)) text += " -> " + fs::read_symlink(path).string();
    if (S_ISREG(st.st_mode)) {
        std::ifstream in(path);
        // For a regular file the content is included, so a lock that wrote through a planted path
        // would show up in the before and after comparison.
        text += " " + std::string(std::istreambuf_iterator<char>(in), {});
    }
    return text;
}

class InstanceLockTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the template must be a writable array; on
        // failure it returns null and the ASSERT ends SetUp.
        char tmpl[] = "/tmp/instancelock-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/console.lock";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs TryAcquire on the path in a child process and returns its result.
    InstanceLock::Result TryInChild() { return TryInChild(path_); }
    // The result travels back as the child's exit status, which WEXITSTATUS gives as its low eight
    // bits only.
    InstanceLock::Result TryInChild(const std::string& path) {
        pid_t pid = fork();
        EXPECT_GE(pid, 0);
        // If fork fails, kError is returned, so the caller's expectation fails instead of the test
        // carrying on in one process.
        if (pid < 0) return InstanceLock::Result::kError;
        if (pid == 0) {
            InstanceLock lock(path);
            // _exit leaves without unwinding, so the lock's destructor and the test framework's
            // exit handlers never run in the child; the lock ends only because the process ends.
            _exit(static_cast<int>(lock.TryAcquire()));
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        // After a death by signal the exit status means nothing, and this expectation reports it.
        EXPECT_TRUE(WIFEXITED(status));
        return static_cast<InstanceLock::Result>(WEXITSTATUS(status));
    }

    std::string dir_;
    std::string path_;
};

TEST_F(InstanceLockTest, SecondProcessIsRefusedWhileTheFirstHoldsTheLock) {
    InstanceLock lock(path_);
    ASSERT_EQ(lock.TryAcquire(), InstanceLock::Result::kAcquired);
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(TryInChild(), InstanceLock::Result::kHeldByOther);
    lock.Release();
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(TryInChild(), InstanceLock::Result::kAcquired);
}

TEST_F(InstanceLockTest, KernelReleasesTheLockWhenTheHolderIsKilled) {
    int ready[2];
    // The pipe holds the parent back until the child really holds the lock, so the parent's own
    // attempt cannot race ahead of it.
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(ready[0]);
        InstanceLock lock(path_);
        char ok = lock.TryAcquire() == InstanceLock::Result::kAcquired ? '1' : '0';
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        // The child keeps the lock until it is killed; pause sits in a loop because it returns
        // after any handled signal.
        for (;;) pause();
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, '1');

    InstanceLock second(path_);
    EXPECT_EQ(second.TryAcquire(), InstanceLock::Result::kHeldByOther);

    // SIGKILL cannot be caught, so no code in the child releases the lock, and waitpid makes sure
    // the process is gone before the second try.
    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_EQ(second.TryAcquire(), InstanceLock::Result::kAcquired);
}

TEST_F(InstanceLockTest, TwoObjectsInOneProcessExcludeEachOther) {
    // flock locks belong to the open file description, not to the process.
    InstanceLock first(path_);
    InstanceLock second(path_);
    ASSERT_EQ(first.TryAcquire(), InstanceLock::Result::kAcquired);
    // A second TryAcquire on an object that already holds the lock succeeds again.
    EXPECT_EQ(first.TryAcquire(), InstanceLock::Result::kAcquired);
    EXPECT_EQ(second.TryAcquire(), InstanceLock::Result::kHeldByOther);
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_EQ(second.TryAcquire(), InstanceLock::Result::kAcquired);
}

// What is planted at the lock file or in place of its folder is neither followed nor changed, and the lock is
// not taken: the error names the lock file and what is wrong.
TEST_F(InstanceLockTest, APlantedLockOrFolderIsRefusedAndNamed) {
    const std::string folder = dir_ + "/own";
    const std::string lock = folder + "/console.lock";
    const std::string elsewhere = dir_ + "/elsewhere";
    const struct {
        const char* what;
        std::function<void()> plant;
        std::string says;  // after "Cannot lock <lock>: "
        std::string path = "";
    } cases[] = {
        {"a link to nothing", [&] { fs::create_symlink(elsewhere, lock); }, "it is a symbolic link"},
        {"a link to a file", [&] { std::ofstream(elsewhere) << "x", fs::create_symlink(elsewhere, lock); },
         "it is a symbolic link"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, "it is a FIFO, not a regular file"},
        {"a folder", [&] { fs::create_directory(lock); }, "it is a directory, not a regular file"},
        {"the folder a link to a folder",
         [&] { fs::remove(folder), fs::create_directory(elsewhere), fs::create_symlink(elsewhere, folder); },
         "its folder " + folder + " is a symbolic link"},
        {"the folder a file", [&] { fs::remove(folder), std::ofstream(folder) << "x"; },
         "its folder " + folder + " is a regular file"},
        {"the folder open to all", [&] { chmod(folder.c_str(), 01777); },
         "other users may write to its folder " + folder},
        {"the folder open to its group", [&] { chmod(folder.c_str(), 0770); },
         "other users may write to its folder " + folder},
        // Needs root to give the folder away; skipped otherwise.
        {"the folder another user's", [&] { ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0); },
         "its folder " + folder + " belongs to another user"},
        {"no folder above", [] {},
         "its folder " + dir_ + "/no/such cannot be made: No such file or directory",
         dir_ + "/no/such/console.lock"},
    };
    // The cases below replace or remove the folder, so each case starts again from a fresh folder
    // with mode 0700 and no file at elsewhere.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        fs::create_directory(folder);
        // chmod sets the mode explicitly, so the umask does not decide it.
        chmod(folder.c_str(), 0700);
        if (std::string(c.what) == "the folder another user's" && geteuid() != 0) continue;
        c.plant();
        // The snapshot is taken after planting, so the comparison checks only that TryAcquire
        // changed nothing.
        const std::string before = Describe(folder) + Describe(lock) + Describe(elsewhere);
        InstanceLock planted(c.path.empty() ? lock : c.path);
        EXPECT_EQ(planted.TryAcquire(), InstanceLock::Result::kError);
        EXPECT_FALSE(planted.Held());
        EXPECT_EQ(planted.Error(), "Cannot lock " + planted.Path() + ": " + c.says);
        EXPECT_EQ(Describe(folder) + Describe(lock) + Describe(elsewhere), before);
    }
}

// A missing folder is made for the user alone, whatever the umask, and the lock is taken in it.
TEST_F(InstanceLockTest, AMissingFolderIsMadeForTheUserAlone) {
    const std::string folder = dir_ + "/made";
    // With the umask at zero, a folder made with open rights would come out wider than 0700. The
    // umask is restored before any ASSERT can return early.
    const mode_t umaskBefore = umask(0);
    InstanceLock lock(folder + "/console.lock");
    const InstanceLock::Result result = lock.TryAcquire();
    umask(umaskBefore);
    ASSERT_EQ(result, InstanceLock::Result::kAcquired) << lock.Error();
    EXPECT_TRUE(lock.Error().empty());
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(TryInChild(folder + "/console.lock"), InstanceLock::Result::kHeldByOther);
}

// Never a fixed name in a shared folder: without a runtime folder, a folder of the user's own in /tmp.
TEST(InstanceLockPath, RuntimeDirOrTheUsersOwnFolderInTmp) {
    // A trailing slash on the runtime folder gives no doubled slash: "/run/user/1000/" and "prog"
    // give "/run/user/1000/prog.lock".
    EXPECT_EQ(InstanceLock::DefaultPath(MapEnvironment({{"XDG_RUNTIME_DIR", "/run/user/1000/"}}), "prog"),
              "/run/user/1000/prog.lock");
    const std::string tmp = "/tmp/prog-" + std::to_string(getuid()) + "/prog.lock";
    EXPECT_EQ(InstanceLock::DefaultPath(MapEnvironment({}), "prog"), tmp);
    // An empty or relative XDG_RUNTIME_DIR is treated as absent and falls back to /tmp/prog-<uid>.
    EXPECT_EQ(InstanceLock::DefaultPath(MapEnvironment({{"XDG_RUNTIME_DIR", ""}}), "prog"), tmp);
    EXPECT_EQ(InstanceLock::DefaultPath(MapEnvironment({{"XDG_RUNTIME_DIR", "relative"}}), "prog"), tmp);
}

}  // namespace
}  // namespace sys
