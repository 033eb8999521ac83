#include "platform/sys/regularfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

class RegularFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "regularfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path dir_;
};

TEST_F(RegularFileTest, LimitCutsOrRefuses) {
    const std::string path = Write("f", "abcdef");
    struct Case {
        std::size_t limit;
        sys::OverLimit over;
        bool ok;
        const char* bytes;
    } cases[] = {
        {6, sys::OverLimit::kCut, true, "abcdef"},    {100, sys::OverLimit::kCut, true, "abcdef"},
        {2, sys::OverLimit::kCut, true, "ab"},        {0, sys::OverLimit::kCut, true, ""},
        {6, sys::OverLimit::kRefuse, true, "abcdef"}, {5, sys::OverLimit::kRefuse, false, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "stale", error;
        EXPECT_EQ(sys::ReadRegularFile(path, c.limit, c.over, bytes, error), c.ok) << c.limit;
        EXPECT_EQ(bytes, c.bytes) << c.limit;
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
}

TEST_F(RegularFileTest, RefusalsNameThePathAndTheReason) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO with a writer and data waiting is refused all the same: nothing says it ever ends.
    const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "xy", 2), 2);
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {fifo, "it is a FIFO, not a regular file"},
        {"/dev/zero", "it is a character device, not a regular file"},
        {dir_.string(), "it is a directory, not a regular file"},
        {(dir_ / "missing").string(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string bytes, error;
        EXPECT_FALSE(sys::ReadRegularFile(c.path, 1000, sys::OverLimit::kCut, bytes, error)) << c.path;
        EXPECT_TRUE(bytes.empty());
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    close(writer);
}

// Where a write lands, and what it refuses: each place is made fresh, and a refused one is left as it was.
TEST_F(RegularFileTest, AWriteGoesToARegularFileOrThroughLinksToOne) {
    const std::string place = (dir_ / "place").string();
    const std::string target = Write("target", "old");
    struct Case {
        const char* what;
        std::function<void()> make;
        sys::FileKind refused;
        std::string lands;  // where the write goes (when not refused), or what the refusal names
    } cases[] = {
        {"nothing yet", [] {}, sys::FileKind::kRegular, place},
        {"a regular file", [&] { Write("place", "x"); }, sys::FileKind::kRegular, place},
        {"a link to a regular file", [&] { fs::create_symlink("target", place); }, sys::FileKind::kRegular,
         target},
        {"a link to a link to a regular file",
         [&] {
             fs::create_symlink("target", dir_ / "middle");
             fs::create_symlink(dir_ / "middle", place);
         },
         sys::FileKind::kRegular, target},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, sys::FileKind::kFifo, place},
        {"a link to /dev/null", [&] { fs::create_symlink("/dev/null", place); }, sys::FileKind::kDevice,
         "/dev/null"},
        {"a directory", [&] { fs::create_directory(place); }, sys::FileKind::kDirectory, place},
        {"a link to a directory", [&] { fs::create_symlink(dir_, place); }, sys::FileKind::kDirectory,
         dir_.string()},
        {"a dangling link", [&] { fs::create_symlink("missing", place); }, sys::FileKind::kBrokenLink, place},
        {"a loop of links", [&] { fs::create_symlink("place", place); }, sys::FileKind::kBrokenLink, place},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(place);
        fs::remove(dir_ / "middle");
        c.make();
        std::string lands = "stale", error;
        sys::FileRefusal refusal{sys::FileKind::kOther, "stale"};
        const bool ok = sys::ResolveWriteTarget(place, lands, error, refusal);
        EXPECT_EQ(ok, c.refused == sys::FileKind::kRegular);
        EXPECT_EQ(refusal.kind, c.refused);
        if (ok) {
            EXPECT_EQ(lands, c.lands);
            EXPECT_TRUE(error.empty()) << error;
        } else {
            EXPECT_EQ(refusal.path, c.lands);
            EXPECT_NE(error.find(c.lands), std::string::npos) << error;
        }
    }
    // /dev/null itself: refused, whoever runs the test.
    std::string lands, error;
    sys::FileRefusal refusal;
    EXPECT_FALSE(sys::ResolveWriteTarget("/dev/null", lands, error, refusal));
    EXPECT_EQ(refusal.kind, sys::FileKind::kDevice);
    EXPECT_EQ(error, "Cannot write /dev/null: it is a character device, not a regular file");
}

// A refused read says what the file is, as a write's refusal does.
TEST_F(RegularFileTest, AReadRefusalSaysWhatTheFileIs) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        sys::FileKind kind;
    } cases[] = {
        {Write("f", "abc"), sys::FileKind::kRegular},
        {fifo, sys::FileKind::kFifo},
        {"/dev/null", sys::FileKind::kDevice},
        {dir_.string(), sys::FileKind::kDirectory},
        {(dir_ / "missing").string(), sys::FileKind::kRegular},  // a reason of the system's, no kind
    };
    for (const auto& c : cases) {
        std::string bytes, error;
        sys::FileRefusal refusal{sys::FileKind::kOther, "stale"};
        sys::ReadRegularFile(c.path, 10, sys::OverLimit::kCut, bytes, error, &refusal);
        EXPECT_EQ(refusal.kind, c.kind) << c.path;
        EXPECT_EQ(refusal.path, c.kind == sys::FileKind::kRegular ? "" : c.path);
    }
}

// What a path names is looked at before it is opened: a FIFO's open is seen at its other end (it would let a
// writer waiting there go on), a device may act on it. Each refused kind is refused unopened, for reading and
// for writing, and the kernel saw no open of the FIFO; a regular file, also through a link, still opens.
TEST_F(RegularFileTest, OpenRegularLooksBeforeItOpens) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = Write("f", "abc");
    fs::create_symlink("fifo", dir_ / "to-fifo");
    fs::create_symlink("f", dir_ / "to-file");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, fifo.c_str(), IN_OPEN), 0);
    const struct {
        std::string path;
        int flags;
        sys::FileKind refused;  // kRegular: opened and kept
        int error = 0;          // where it is neither refused for its kind nor opened
    } cases[] = {
        {fifo, O_RDONLY, sys::FileKind::kFifo},
        {fifo, O_WRONLY, sys::FileKind::kFifo},  // no reader: the open itself would fail (ENXIO)
        {(dir_ / "to-fifo").string(), O_RDONLY, sys::FileKind::kFifo},
        {"/dev/null", O_RDONLY, sys::FileKind::kDevice},
        {"/dev/null", O_WRONLY | O_CREAT, sys::FileKind::kDevice},
        {dir_.string(), O_RDONLY, sys::FileKind::kDirectory},
        {(dir_ / "to-file").string(), O_RDONLY | O_NOFOLLOW, sys::FileKind::kRegular, ELOOP},
        {(dir_ / "to-file").string(), O_RDONLY, sys::FileKind::kRegular},
        {file, O_RDWR, sys::FileKind::kRegular},
        {(dir_ / "new").string(), O_WRONLY | O_CREAT, sys::FileKind::kRegular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.flags));
        const sys::RegularFile opened = sys::OpenRegular(c.path, c.flags, 0600);
        EXPECT_EQ(opened.refusal.kind, c.refused);
        const bool kept = c.refused == sys::FileKind::kRegular && c.error == 0;
        EXPECT_EQ(opened.opened, kept);
        EXPECT_EQ(opened.fd.get() >= 0, kept);
        EXPECT_EQ(opened.error, c.error);
        if (c.refused != sys::FileKind::kRegular) {
            EXPECT_EQ(opened.refusal.path, c.path);
        }
    }
    std::vector<char> events(4096);
    EXPECT_EQ(read(watch, events.data(), events.size()), -1) << "the FIFO was opened";
    close(watch);
}

}  // namespace
