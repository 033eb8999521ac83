/*
 * Supplies the side dialogs' texts in two languages and turns refused files into messages for the
 * user. RegisterSideDialogStrings adds each entry to the program's string table only when its id
 * is absent, so calling it from every side dialog's constructor adds nothing after the first call,
 * and a text already in the table keeps its value. FileErrorText maps the kind of a refused file
 * to one of the kind strings and fills the read or write text with the path and that kind.
 */
#include "dialogs/sidestrings.h"

#include "res/programstrings.h"
#include "res/uilanguage.h"

namespace dialogs {

void RegisterSideDialogStrings() {
    // Static, so the table of entries is built once; each entry gives an id and the text for each
    // language.
    static const res::StringEntry kEntries[] = {
        {IDS_SCENE_FILTER, "Text(*.txt)|*.txt|All(*.*)|*.*||", "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*||"},
        {IDS_SCENE_FILE_NAME, "CarModel_Data", "品牌_车型_日期"},
        {IDS_SCENE_SAVE_TITLE, "Save", "保存"},
        {IDS_SCENE_REFUSED, "Failure. File damage or model mismatch!", "失败。文件损坏或型号不匹配！"},
        {IDS_RESTART_TO_APPLY, "重启软件后生效(After restarting the software, it takes effect).",
         "After restarting the software, it takes effect.(重启软件后生效)"},
        {IDS_LOAD_FROM_DEVICE, "LoadSoundFromDevice", "加载 机器预置场景"},
        {IDS_SAVE_TO_DEVICE, "SaveSoundToDevice", "保存 机器预置场景"},
        {IDS_LOAD_FROM_PC, "LoadSoundFromPC", "加载 电脑上场景"},
        {IDS_SAVE_TO_PC, "SaveSoundToPC", "保存 电脑上场景"},
        {IDS_OK, "OK", "确定"},
        {IDS_CANCEL, "Cancel", "取消"},
        {IDS_FACTORY_RESET, "FactoryReset", "恢复出厂设置"},
        {IDS_DELAY_CALCULATE, "DelayCale", "延时计算"},
        {IDS_RESET, "Reset", "重置"},
        {IDS_LANG_CHINESE, "Chinese", "中文"},
        {IDS_LANG_ENGLISH, "English", "英文"},
        {IDS_LANG_AUTO, "Auto", "自动"},
        {IDS_SETUP_TITLE, "Setup", "设  置"},
        {IDS_ENTER, "Enter", "进入"},
        {IDS_SCENE_REPAIRED, "File error", "文件错误，一些参数无法导入。"},
        {IDS_CURRENT_NAME, "Name of the current channel.", "当前通道的名称"},
        {IDS_NEW_NAME, "Please enter the name you need.", "请输入你需要的名称"},
        {IDS_NOSIGNAL_MUTED, "Mute at high level without signal", "高电平没信号时静音"},
        {IDS_NOSIGNAL_UNMUTED, "Unmute at high level without signal", "高电平没信号时不静音"},
        {IDS_TEXT_TOO_LONG, "Please enter no more than %1 characters.", "输入的字符请不要多于 %1 个。"},
        {IDS_FILE_NOT_READ, "%1 was not read: it is %2, not a regular file.",
         "未读取 %1：它是%2，不是普通文件。"},
        {IDS_FILE_NOT_WRITTEN, "Nothing was written to %1: it is %2, not a regular file.",
         "未写入 %1：它是%2，不是普通文件。"},
        {IDS_FILE_LINK_TO_NOTHING, "Nothing was written to %1: it is a link that leads to no file.",
         "未写入 %1：它是指向不存在文件的链接。"},
        {IDS_KIND_FOLDER, "a folder", "文件夹"},
        {IDS_KIND_FIFO, "a FIFO (named pipe)", "命名管道（FIFO）"},
        {IDS_KIND_DEVICE, "a device", "设备文件"},
        {IDS_KIND_SOCKET, "a socket", "套接字"},
        {IDS_KIND_SPECIAL, "a special file", "特殊文件"},
        {IDS_FILE_WRITE_FAILED, "Nothing was written to %1: %2.", "未写入 %1：%2。"},
        {IDS_FILE_DELETE_FAILED, "%1 was not deleted: %2.", "未删除 %1：%2。"},
    };
    res::StringTable& table = res::ProgramStrings();
    for (const res::StringEntry& e : kEntries) {
        // The first text registered for an id wins.
        if (!table.Contains(e.id)) table.Add({e});
    }
}

std::string FileErrorText(const std::string& error, const sys::FileRefusal& refusal, bool writing) {
    // The special-file text is the default, used for kOther and for any value not listed.
    int kind = IDS_KIND_SPECIAL;
    switch (refusal.kind) {
        case sys::FileKind::kRegular:
            // A regular file was not refused, so the system's reason passes through unchanged.
            return error;
        case sys::FileKind::kBrokenLink:
            // A broken link has its own one-argument text, used whether reading or writing.
            return res::LoadUiString(IDS_FILE_LINK_TO_NOTHING, {refusal.path});
        case sys::FileKind::kDirectory:
            kind = IDS_KIND_FOLDER;
            break;
        case sys::FileKind::kFifo:
            kind = IDS_KIND_FIFO;
            break;
        case sys::FileKind::kDevice:
            kind = IDS_KIND_DEVICE;
            break;
        case sys::FileKind::kSocket:
            kind = IDS_KIND_SOCKET;
            break;
        case sys::FileKind::kOther:
            break;
    }
    // Example: writing to a folder named scene.txt gives IDS_FILE_NOT_WRITTEN with %1 = scene.txt
    // and %2 = the folder text in the UI language: "Nothing was written to scene.txt: it is a
    // folder, not a regular file."
    return res::LoadUiString(writing ? IDS_FILE_NOT_WRITTEN : IDS_FILE_NOT_READ,
                             {refusal.path, res::LoadUiString(kind)});
}

}  // namespace dialogs
