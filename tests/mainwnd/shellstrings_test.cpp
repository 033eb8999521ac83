// The shell's texts in both string tables, and the string-id tables the window takes them by.
#include "shell/shellstrings.h"

#include <gtest/gtest.h>

#include <set>

#include "mainwnd/linkstrings.h"
#include "res/programstrings.h"
#include "res/stringids.h"

namespace {

// Registers the shell strings into a default-constructed table and returns that table by value, so
// each caller gets its own table.
res::StringTable Registered() {
    res::StringTable table;
    mainwnd::RegisterShellStrings(table);
    return table;
}

// Checks the shell's list on its own terms first, then against the link's and the program's ids,
// and last against what registering it adds.
TEST(ShellStrings, EachIdOnceAndNoneTakenFromTheLinkOrTheProgram) {
    std::set<int> ids;
    for (const res::StringEntry& e : mainwnd::ShellStrings()) {
        // insert returns false in .second when the id is already in the set, so a repeated entry
        // fails and prints its id.
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
        EXPECT_FALSE(e.english.empty()) << e.id;
    }
    // Each id here belongs to the link or program texts, and a shell entry that reuses any of them
    // fails.
    for (int theirs :
         {IDS_SAVE_DONE, IDS_UPDATING, IDS_UPDATED, IDS_IMPORT_FAILED, IDS_CONNECTED, IDS_DISCONNECT,
          IDS_UPGRADE_FAILED, IDS_SAVE_FAILED, IDS_FIRMWARE_WRONG_NAME, IDS_FIRMWARE_WRONG_CHECKSUM,
          IDS_IMPORT_UPGRADE_FILE, res::IDS_ALERT, res::IDS_SOFTWARE_RUNNING})
        EXPECT_FALSE(ids.count(theirs)) << theirs;
    // The size matches the count of distinct ids only if registering adds every shell entry and
    // nothing else. This relies on the duplicate check above.
    EXPECT_EQ(Registered().Size(), ids.size());
}

TEST(ShellStrings, TextsInBothLanguages) {
    // Each case holds an id and its exact English and Chinese texts. Leading spaces count, so "
    // OFF" and "      关" must match character for character.
    struct Case {
        int id;
        const char* english;
        const char* chinese;
    } cases[] = {
        {IDS_ABOUT, "About", "关于"},
        {IDS_BRIDGE_OFF, "     OFF", "      关"},
        {IDS_SLOPE_OFF, "   OFF", "    关"},
        {IDS_BASIS_CH8, "Basis of CH8", "以CH8为基准"},
        {IDS_BESSEL, "Bessel", "贝塞尔"},
        {IDS_GEQ, "GEQ", "图示均衡"},
        {IDS_PHASE_0, "  0°", "正相"},
        {IDS_PHASE_180, " 180°", "反相"},
        {IDS_FILE, "File", "场  景"},
        {IDS_CAPTION_DELAY, "Delay", "延      时"},
        {IDS_CAPTION_CH_NAME, "Ch Name", "通 道 名 称"},
        {IDS_CAPTION_LINK_SHORT, "Link", "联调"},
        {IDS_CAPTION_LINK, "Link", "联 调"},
        {IDS_SOURCE_PREFIX, "Source: ", "音源: "},
        {IDS_CURRENT_MODE, "CurrentMode: ", "当前模式: "},
        {IDS_DEFAULT_SLOT, "Default", "当前"},
        {IDS_SOURCE_ANALOG_BT, "Analog BT/AUX2", "模拟蓝牙/外部输入2"},
        {IDS_INPUT_BT_R, " BT-R", "蓝牙右"},
        {IDS_INPUT_RADIO_L, "RADIO-L", "收音左"},
        {IDS_SAVE_MASTER_OFF, "Save failed! The \"system volume\" can not be set to silence.",
         "保存不成功！“总音量”不能设置为静音"},
        {153, "The subwoofer speaker is set to silence. Is it saved?", "超低喇叭被设置为静音，是否保存？"},
        // Given in English only: the Chinese table holds the English text.
        {IDS_UNIT_CM, "CM", "CM"},
        {IDS_SOURCE_USB, "USB", "USB"},
        {IDS_INPUT_HI1, " Hi.1", " Hi.1"},
        {IDS_INPUT_AUX3, " AUX-3", " AUX-3"},
        {IDS_INPUT_HI12, "Hi.12", "Hi.12"},
        {IDS_INPUT_USB_L, "USB-L", "USB-L"},
        {215, "CH12", "CH12"},
    };
    // One table serves every case, and each lookup names the failing id.
    const res::StringTable table = Registered();
    for (const Case& c : cases) {
        EXPECT_EQ(table.Get(sys::kLangEnglish, c.id), c.english) << c.id;
        EXPECT_EQ(table.Get(sys::kLangChinese, c.id), c.chinese) << c.id;
    }
}

TEST(ShellStrings, EveryIdTheTablesNameHasItsText) {
    const res::StringTable table = Registered();
    // Gathers the ids from every table the window takes texts by into one list, so one loop checks
    // them all.
    std::vector<int> named(kChannelTitleStringIds.begin(), kChannelTitleStringIds.end());
    named.insert(named.end(), kInputLabelStringIds.begin(), kInputLabelStringIds.end());
    named.insert(named.end(), kSourceComboStringIds.begin(), kSourceComboStringIds.end());
    named.insert(named.end(), kSaveMutedStringIds.begin(), kSaveMutedStringIds.end());
    named.insert(named.end(), kQuadComboStringIds.begin(), kQuadComboStringIds.end());
    // Each entry of the bridge table is itself a range of ids, so it is flattened into the list.
    for (const auto& pair : kBridgeComboStringIds) named.insert(named.end(), pair.begin(), pair.end());
    for (int id : named) EXPECT_TRUE(table.Contains(id)) << id;

    // Chinese channel titles are "CH" followed by the 1-based channel number. Channel 0 gives
    // "CH1", and channel kChannels - 1 gives "CH" followed by kChannels.
    for (int c = 0; c < kChannels; ++c)
        EXPECT_EQ(table.Get(sys::kLangChinese, kChannelTitleStringIds[c]), "CH" + std::to_string(c + 1));
    // The AUX-3/AUX-4 pair is labelled higher number first.
    EXPECT_EQ(table.Get(sys::kLangEnglish, kInputLabelStringIds[14]), " AUX-4");
    EXPECT_EQ(table.Get(sys::kLangEnglish, kInputLabelStringIds[15]), " AUX-3");
    // Index 17 of the input labels must read "Hi.10" in English.
    EXPECT_EQ(table.Get(sys::kLangEnglish, kInputLabelStringIds[17]), "Hi.10");
}

TEST(ShellStrings, RegisteringKeepsTextsAlreadyThere) {
    res::StringTable table;
    // A text for IDS_ABOUT is already there before the shell registers.
    table.Add({{IDS_ABOUT, "Info"}});
    mainwnd::RegisterShellStrings(table);
    // A second registration must leave the table as the first one left it.
    mainwnd::RegisterShellStrings(table);
    // The text added first survives both registrations, so registering never replaces an id that
    // is already present.
    EXPECT_EQ(table.Get(sys::kLangEnglish, IDS_ABOUT), "Info");
    // Ids that were not present beforehand are still added, with both languages.
    EXPECT_EQ(table.Get(sys::kLangChinese, IDS_PEQ), "参数均衡");
}

// The link's own texts (ids from 1000 up, above the string tables' own), in both languages.
TEST(LinkStrings, OwnTextsInBothLanguages) {
    // RegisterLinkStrings takes no table, and its texts are read back from the shared
    // ProgramStrings table by reference.
    mainwnd::RegisterLinkStrings();
    const res::StringTable& table = res::ProgramStrings();
    EXPECT_EQ(table.Get(sys::kLangEnglish, IDS_UPGRADE_FAILED), "Upgrade failed!");
    EXPECT_EQ(table.Get(sys::kLangChinese, IDS_UPGRADE_FAILED), "升级失败！");
    EXPECT_EQ(table.Get(sys::kLangEnglish, IDS_SAVE_FAILED), "Save failed");
    EXPECT_EQ(table.Get(sys::kLangChinese, IDS_SAVE_FAILED), "保存失败");
    // The step's words on the bottom bar, and the refused store.
    EXPECT_EQ(table.Get(sys::kLangEnglish, IDS_OUT_OF_STEP), "Not in step with the device: edits are kept");
    EXPECT_EQ(table.Get(sys::kLangChinese, IDS_OUT_OF_STEP), "未与设备同步：修改已保留");
    EXPECT_EQ(table.Get(sys::kLangEnglish, IDS_DEVICE_SILENT), "The device does not answer: edits are kept");
    EXPECT_EQ(table.Get(sys::kLangChinese, IDS_DEVICE_SILENT), "设备无响应：修改已保留");
    EXPECT_EQ(table.Get(sys::kLangEnglish, IDS_STORE_NOT_IN_STEP),
              "Not in step with the device: the scene was not saved");
    EXPECT_EQ(table.Get(sys::kLangChinese, IDS_STORE_NOT_IN_STEP), "未与设备同步：场景未保存");
}

TEST(ShellStrings, SourceNames) {
    struct Case {
        int source, id;
    } cases[] = {{1, 129}, {2, 130}, {3, 131}, {4, 132},  {5, 133},  {6, 134},  {9, 240},
                 {0, 135}, {7, 135}, {8, 135}, {10, 135}, {-1, 135}, {255, 135}};
    // Sources 1 to 6 map to ids 129 to 134, and source 9 maps to 240. Every other value tried,
    // including 0, 7, 8, 10, -1 and 255, maps to 135.
    for (const Case& c : cases) EXPECT_EQ(mainwnd::SourceNameStringId(c.source), c.id) << c.source;
}

}  // namespace
