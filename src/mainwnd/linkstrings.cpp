/*
 * Fills the program's string table with the texts the link shows, each under its id from
 * linkstrings.h and given in English and in Chinese. RegisterLinkStrings adds an entry only where
 * the table lacks its id. A second call, or a text another part registered first under the same
 * id, therefore leaves the table as it was. It can run once per window without duplicating
 * anything.
 */
#include "mainwnd/linkstrings.h"

#include "res/programstrings.h"

namespace mainwnd {

void RegisterLinkStrings() {
    // Static, so the array is built once per process. Each entry is an id, then its English text,
    // then its Chinese text. The USB text keeps %1 for the node the caller fills in.
    static const res::StringEntry kEntries[] = {
        {IDS_SAVE_DONE, "Save the data successfully!", "恭喜，保存数据成功！"},
        {IDS_UPDATING, "Updating", "正在升级"},
        {IDS_UPDATED, "Updated", "升级完成"},
        {IDS_IMPORT_FAILED, "Import failed", "调用失败"},
        {IDS_CONNECTED, "Connected", "已连接"},
        {IDS_DISCONNECT, "Disconnect", "未连接"},
        {IDS_UPGRADE_FAILED, "Upgrade failed!", "升级失败！"},
        {IDS_SAVE_FAILED, "Save failed", "保存失败"},
        {IDS_FIRMWARE_WRONG_NAME, "Error file, upgrade failed!", "错误文件，升级失败！"},
        {IDS_FIRMWARE_WRONG_CHECKSUM, "Error checksum, upgrade failed!", "错误校验和，升级失败！"},
        {IDS_IMPORT_UPGRADE_FILE, "Please import the upgrade file.", "请导入升级文件。"},
        {IDS_OUT_OF_STEP, "Not in step with the device: edits are kept", "未与设备同步：修改已保留"},
        {IDS_CLOSE_UNTAKEN, "The device has not taken your latest changes. Close anyway?",
         "设备尚未接收您最近的修改。仍要关闭吗？"},
        {IDS_DEVICE_SILENT, "The device does not answer: edits are kept", "设备无响应：修改已保留"},
        {IDS_STORE_NOT_IN_STEP, "Not in step with the device: the scene was not saved",
         "未与设备同步：场景未保存"},
        {IDS_USB_ACCESS_DENIED,
         "The DSP is plugged in over USB, but this user may not open it (%1).\n"
         "Install the udev rule from the console's packaging folder, then plug the DSP in again:\n"
         "sudo cp packaging/70-dsp-console.rules /etc/udev/rules.d/\n"
         "See packaging/README.md.",
         "DSP 已通过 USB 插入，但当前用户无权打开它（%1）。\n"
         "请安装本软件 packaging 文件夹中的 udev 规则，然后重新插入 DSP：\n"
         "sudo cp packaging/70-dsp-console.rules /etc/udev/rules.d/\n"
         "详见 packaging/README.md。"},
    };
    res::StringTable& table = res::ProgramStrings();
    for (const res::StringEntry& e : kEntries) {
        // Checked by id, so an id already present keeps its text. Add takes a one-entry list per
        // missing id.
        if (!table.Contains(e.id)) table.Add({e});
    }
}

}  // namespace mainwnd
