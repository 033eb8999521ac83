/*
 * Tests loading and saving scene files against the device model globals. Each test builds a scene
 * either in the model (SetModel) or as file bytes (FormatSceneText, then EncodeSceneFile). It then
 * calls SaveSceneFile or LoadSceneFile and compares the model with ModelSnapshot byte comparisons.
 * Loads are checked for status, message id, the scene read and the change flags, and a refused or
 * failed load must leave the model and the quad link mode as they were. Saves are checked against
 * the kind of node the path names, the folder's listing and a write that fails part-way.
 */
#include "files/scenefile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>

#include "device/model/names.h"
#include "device/model/status.h"
#include "files/scenewriter.h"
#include "testsupport.h"

namespace {

// Resetting in both SetUp and TearDown keeps the global model from carrying values between tests;
// dir_ gives each test its own scratch folder, removed with the fixture.
class SceneFileTest : public ::testing::Test {
  protected:
    void SetUp() override { files_test::ResetModel(); }
    void TearDown() override { files_test::ResetModel(); }
    files_test::ScratchDir dir_;
};

TEST_F(SceneFileTest, RoundTripRestoresEveryField) {
    const files::SceneData scene = files_test::DistinctScene();
    files_test::SetModel(scene);
    const files_test::ModelSnapshot saved = files_test::ModelSnapshot::Take();
    const std::string path = dir_.Path("scene.txt");
    const files::SceneSaveResult w = files::SaveSceneFile(path);
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.messageId, files::kStrSaveSuccess);

    // The model is reset before loading, so the snapshot equality below holds only if the load
    // wrote every compared field back.
    files_test::ResetModel();
    g_QuadLinkMode = 3;  // the reader ends every quad link
    const files::SceneLoadResult r = files::LoadSceneFile(path);
    ASSERT_EQ(r.status, files::SceneLoadStatus::kLoaded);
    EXPECT_EQ(r.messageId, 0);
    EXPECT_TRUE(files_test::ModelSnapshot::Take() == saved);
    EXPECT_EQ(g_QuadLinkMode, 0);
    EXPECT_EQ(r.read.scene, scene);
    for (int ch = 0; ch < kChannels; ++ch) EXPECT_TRUE(r.changes.routingChanged[ch]) << ch;
    EXPECT_TRUE(r.changes.mixInChanged);
    EXPECT_EQ(g_EqQIndex[2][0], 47);  // Q 1.234 takes the next table value, 1.25
    // The loaded names go to the device; a names answer asked for before must not bring the old ones back.
    std::lock_guard lock(g_NameMutex);
    // g_ChannelNameChangedHere is read while holding g_NameMutex, the lock taken above.
    for (int ch = 0; ch < kChannels; ++ch) EXPECT_TRUE(g_ChannelNameChangedHere[ch]) << ch;
}

TEST_F(SceneFileTest, LoadSetsMuteBitsFromGains) {
    files::SceneData scene = files_test::DistinctScene();
    scene.channels[0].gain = 600;
    scene.channels[5].gain = 0;
    scene.channels[6].gain = 600;
    scene.masterVolume = 60;
    const std::string path = dir_.Path("mute.txt");
    files_test::WriteAll(path, files::EncodeSceneFile(files::FormatSceneText(scene)));
    // The mask starts with the bits of CH6 and CH12 set, so the result also shows stale bits are
    // cleared: only the channels at gain 600 (CH1 and CH7) and the master at volume 60 end up
    // muted, and CH6 at gain 0 does not.
    g_MuteMask = device::MuteBit(5) | device::MuteBit(11);
    ASSERT_EQ(files::LoadSceneFile(path).status, files::SceneLoadStatus::kLoaded);
    EXPECT_EQ(g_MuteMask, device::MuteBit(0) | device::MuteBit(6) | kMasterMuteBit);
    // The previous load set the master bit; a master volume of 59 must leave it clear.
    scene.masterVolume = 59;
    files_test::WriteAll(path, files::EncodeSceneFile(files::FormatSceneText(scene)));
    ASSERT_EQ(files::LoadSceneFile(path).status, files::SceneLoadStatus::kLoaded);
    EXPECT_EQ(g_MuteMask & kMasterMuteBit, 0);
}

TEST_F(SceneFileTest, RepairedFileLoadsWithMessage242) {
    std::string text = files::FormatSceneText(files_test::DistinctScene());
    text = files_test::ReplaceLine(text, 1, "17x");  // still 17
    text = files_test::ReplaceLine(text, 2, "oops");
    const std::string path = dir_.Path("repaired.txt");
    files_test::WriteAll(path, files::EncodeSceneFile(text));
    const files::SceneLoadResult r = files::LoadSceneFile(path);
    ASSERT_EQ(r.status, files::SceneLoadStatus::kLoaded);
    EXPECT_EQ(r.messageId, files::kStrSceneRepaired);
    EXPECT_EQ(r.read.scene.channels[0].delay, 17);
    EXPECT_EQ(r.read.scene.channels[1].delay, 0);
}

TEST_F(SceneFileTest, RefusedFileLeavesModelAsItWas) {
    files_test::SetModel(files_test::DistinctScene());
    g_QuadLinkMode = 2;
    const files_test::ModelSnapshot before = files_test::ModelSnapshot::Take();
    // A default scene formats to 2311 lines, and each refused input below is a variation of that
    // text.
    std::string text = files::FormatSceneText(files::SceneData{});
    const std::string path = dir_.Path("bad.txt");
    const std::string refused[] = {
        files::EncodeSceneFile(text + "\r\n"),         // a 2312th line, after all others were read
        files::EncodeSceneFile(text.substr(0, 2000)),  // short
        std::string(),                                 // empty
        "\xFF\xFE" + files::EncodeSceneFile(text),     // byte-order mark
    };
    // Each input must be refused with kStrSceneRefused and leave both the snapshot and the quad
    // link mode of 2 untouched. For the surplus-line case, that means nothing is applied even
    // after every other line was read.
    for (const std::string& bytes : refused) {
        files_test::WriteAll(path, bytes);
        const files::SceneLoadResult r = files::LoadSceneFile(path);
        EXPECT_EQ(r.status, files::SceneLoadStatus::kRefused);
        EXPECT_EQ(r.messageId, files::kStrSceneRefused);
        EXPECT_TRUE(files_test::ModelSnapshot::Take() == before);
        EXPECT_EQ(g_QuadLinkMode, 2);
    }
    // None of the loads was accepted, so no channel name may be marked as changed.
    std::lock_guard lock(g_NameMutex);
    for (int ch = 0; ch < kChannels; ++ch) EXPECT_FALSE(g_ChannelNameChangedHere[ch]) << ch;
}

TEST_F(SceneFileTest, MissingFileIsReportedAndChangesNothing) {
    files_test::SetModel(files_test::DistinctScene());
    const files_test::ModelSnapshot before = files_test::ModelSnapshot::Take();
    const files::SceneLoadResult r = files::LoadSceneFile(dir_.Path("missing.txt"));
    EXPECT_EQ(r.status, files::SceneLoadStatus::kOpenFailed);
    // An open failure carries an error text.
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(files::LoadSceneFile(dir_.Path("")).status, files::SceneLoadStatus::kOpenFailed);  // a folder
    EXPECT_TRUE(files_test::ModelSnapshot::Take() == before);
}

TEST_F(SceneFileTest, OnlyRegularFilesAreRead) {
    files_test::SetModel(files_test::DistinctScene());
    const files_test::ModelSnapshot before = files_test::ModelSnapshot::Take();
    const std::string fifo = dir_.Path("scene.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir_.Path("zero.txt");
    // Reading /dev/zero never ends, so this link must be refused by the kind of its target rather
    // than by the link itself.
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    const std::string dangling = dir_.Path("dangling.txt");
    // The relative link target resolves against the link's own folder, where missing.txt does not
    // exist, so the link dangles.
    ASSERT_EQ(symlink("missing.txt", dangling.c_str()), 0);
    struct Case {
        std::string path;
        const char* reason;
        sys::FileKind kind;
    } cases[] = {
        {fifo, "a FIFO", sys::FileKind::kFifo},  // would block the window for ever
        {zero, "character device", sys::FileKind::kDevice},
        {"/dev/null", "character device", sys::FileKind::kDevice},
        {dir_.Path(""), "a directory", sys::FileKind::kDirectory},
        {dangling, "No such file or directory", sys::FileKind::kRegular},  // the system's reason
    };
    // Each case must fail to open with a reason naming the kind (for the dangling link, the
    // system's own error text) and report the kind found; the dangling link reports kRegular.
    for (const Case& c : cases) {
        const files::SceneLoadResult r = files::LoadSceneFile(c.path);
        EXPECT_EQ(r.status, files::SceneLoadStatus::kOpenFailed) << c.path;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_EQ(r.refusal.kind, c.kind) << c.path;
    }
    EXPECT_TRUE(files_test::ModelSnapshot::Take() == before);
}

// Saving over what a path names: a regular file is replaced, and so is a link's target, the link kept. Any
// other kind is refused for its kind and left exactly as it was, with nothing beside it: a FIFO or a device
// node (through a link too; as root, /dev/null) would have been replaced by a file.
TEST_F(SceneFileTest, ASaveReplacesOnlyARegularFile) {
    // The device node: /dev/null where the test cannot replace it, else (as root) a node of its own, so a
    // writer that goes wrong replaces nothing the machine needs.
    std::string device = "/dev/null";
    if (geteuid() == 0) {
        device = dir_.Path("null");
        // Device numbers 1, 3 are those of /dev/null on Linux, so the test's own node behaves like
        // it.
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    // The identity of a path's own node, taken with lstat so a link is seen rather than followed.
    // A refused save must leave mode, inode and device number as they were; a path that lstat
    // cannot reach gives an all-zero Node.
    struct Node {
        unsigned mode = 0;
        ino_t ino = 0;
        dev_t rdev = 0;
        bool operator==(const Node&) const = default;
    };
    const auto node = [](const std::string& path) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) return Node{};
        return Node{st.st_mode, st.st_ino, st.st_rdev};
    };
    // The sorted full paths in the scratch folder, compared around a refused save to show that
    // nothing was left beside the path.
    const auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path(""))) names.push_back(e.path());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::string place = dir_.Path("scene.txt");
    const std::string target = dir_.Path("target.txt");
    struct Case {
        const char* what;
        std::string path;  // where to save
        std::function<void()> make;
        sys::FileKind refused;
        std::string savedAt;  // where the scene then reads back, when saved
    } cases[] = {
        {"a regular file", place, [&] { files_test::WriteAll(place, "old"); }, sys::FileKind::kRegular,
         place},
        {"a link to a regular file", place,
         [&] {
             files_test::WriteAll(target, "old");
             ASSERT_EQ(symlink("target.txt", place.c_str()), 0);
         },
         sys::FileKind::kRegular, target},
        {"a FIFO", place, [&] { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, sys::FileKind::kFifo, ""},
        {"a device node", device, [] {}, sys::FileKind::kDevice, ""},
        {"a link to a device node", place, [&] { ASSERT_EQ(symlink(device.c_str(), place.c_str()), 0); },
         sys::FileKind::kDevice, ""},
        {"a directory", place, [&] { ASSERT_TRUE(std::filesystem::create_directory(place)); },
         sys::FileKind::kDirectory, ""},
        {"a dangling link", place, [&] { ASSERT_EQ(symlink("target.txt", place.c_str()), 0); },
         sys::FileKind::kBrokenLink, ""},
    };
    files_test::SetModel(files_test::DistinctScene());
    const files_test::ModelSnapshot saved = files_test::ModelSnapshot::Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts with neither scene.txt nor target.txt present, so a previous case's
        // file cannot become a link's target or pass for the saved scene.
        std::filesystem::remove_all(place);
        std::filesystem::remove_all(target);
        c.make();
        const Node before = node(c.path), deviceBefore = node(device);
        const std::vector<std::string> names = entries();
        const files::SceneSaveResult w = files::SaveSceneFile(c.path);
        // Only the two cases whose path resolves to a regular file expect the save to succeed.
        EXPECT_EQ(w.ok, c.refused == sys::FileKind::kRegular) << w.error;
        EXPECT_EQ(w.refusal.kind, c.refused);
        // The device node must never change, including in the cases that do not name it.
        EXPECT_TRUE(node(device) == deviceBefore);
        if (!w.ok) {
            EXPECT_EQ(w.messageId, 0);
            EXPECT_TRUE(node(c.path) == before);
            EXPECT_EQ(entries(), names);
            EXPECT_FALSE(std::filesystem::exists(target));
            continue;
        }
        // A save through the link keeps the link a link, and saving to the plain path leaves a
        // plain file.
        EXPECT_TRUE(S_ISLNK(node(c.path).mode) == (c.path != c.savedAt));
        // Reloading from savedAt (the target in the link case) into a reset model must restore the
        // snapshot; the model is then set again for the next case.
        files_test::ResetModel();
        EXPECT_EQ(files::LoadSceneFile(c.savedAt).status, files::SceneLoadStatus::kLoaded);
        EXPECT_TRUE(files_test::ModelSnapshot::Take() == saved);
        files_test::SetModel(files_test::DistinctScene());
    }
}

TEST_F(SceneFileTest, OldFirmwareDropsLinksBridgesAndOverlay) {
    const files::SceneData scene = files_test::DistinctScene();
    const std::string path = dir_.Path("old.txt");
    files_test::WriteAll(path, files::EncodeSceneFile(files::FormatSceneText(scene)));
    // A firmware date of 190820 makes the load drop the overlay mask and clear the link groups and
    // bridge flags.
    g_FirmwareDate = 190820;
    // These are set nonzero first, so the checks show that the load clears them rather than merely
    // leaving the reset values.
    g_LinkGroupMask[0] = 1;
    g_BridgeCh78 = 1;
    g_OverlayMask = 0x3;
    const files::SceneLoadResult r = files::LoadSceneFile(path);
    ASSERT_EQ(r.status, files::SceneLoadStatus::kLoaded);
    EXPECT_EQ(r.read.scene.overlayMask, 0);
    EXPECT_EQ(g_OverlayMask, 0);
    for (int k = 0; k < kChannels; ++k) EXPECT_EQ(g_LinkGroupMask[k], 0);
    EXPECT_EQ(g_BridgeCh12 | g_BridgeCh34 | g_BridgeCh56 | g_BridgeCh78 | g_BridgeCh910 | g_BridgeCh1112, 0);
}

TEST_F(SceneFileTest, FailedWriteKeepsTheOldFile) {
    const std::string path = dir_.Path("keep.txt");
    files_test::WriteAll(path, "old contents");
    // A file size limit makes the write fail part-way, as a full disk would.
    struct sigaction ignore {
    }, old{};
    // Ignoring SIGXFSZ makes a write past the limit return an error instead of ending the test
    // process. The old handler and limit are restored right after the save, before any assertion.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 1000 bytes is well below the encoded scene of 2311 UTF-16 lines, so the write fails
    // part-way.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const files::SceneSaveResult w = files::SaveSceneFile(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.messageId, 0);
    EXPECT_FALSE(w.error.empty());
    // The old file must keep its contents and be the only entry left in the folder.
    EXPECT_EQ(files_test::ReadAll(path), "old contents");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_.Path(""))) ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file was left behind";

    // A save into a folder that does not exist fails as well.
    EXPECT_FALSE(files::SaveSceneFile(dir_.Path("no/such/folder.txt")).ok);
}

}  // namespace
