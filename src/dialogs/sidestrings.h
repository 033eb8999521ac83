#pragma once
// The texts of the side dialogs and of the scene-file commands, in both languages.
#include <string>

#include "platform/sys/regularfile.h"

namespace dialogs {

inline constexpr int IDS_SCENE_FILTER = 137;      // the scene file dialog's filter
inline constexpr int IDS_SCENE_FILE_NAME = 138;   // the proposed scene file name
inline constexpr int IDS_SCENE_SAVE_TITLE = 139;  // the save dialog's title
inline constexpr int IDS_SCENE_REFUSED = 157;     // "Failure. File damage or model mismatch!"
inline constexpr int IDS_RESTART_TO_APPLY = 158;  // the language choice takes effect at the next start
inline constexpr int IDS_LOAD_FROM_DEVICE = 199;  // also the recall dialog's title
inline constexpr int IDS_SAVE_TO_DEVICE = 200;    // also the save dialog's title
inline constexpr int IDS_LOAD_FROM_PC = 201;
inline constexpr int IDS_SAVE_TO_PC = 202;
inline constexpr int IDS_OK = 203;
inline constexpr int IDS_CANCEL = 204;
inline constexpr int IDS_FACTORY_RESET = 205;
inline constexpr int IDS_DELAY_CALCULATE = 206;
inline constexpr int IDS_RESET = 207;
inline constexpr int IDS_LANG_CHINESE = 208;
inline constexpr int IDS_LANG_ENGLISH = 209;
inline constexpr int IDS_LANG_AUTO = 218;
inline constexpr int IDS_SETUP_TITLE = 221;
inline constexpr int IDS_ENTER = 225;
inline constexpr int IDS_SCENE_REPAIRED = 242;  // "File error"
inline constexpr int IDS_CURRENT_NAME = 243;
inline constexpr int IDS_NEW_NAME = 244;
inline constexpr int IDS_NOSIGNAL_MUTED = 245;
inline constexpr int IDS_NOSIGNAL_UNMUTED = 246;
inline constexpr int IDS_TEXT_TOO_LONG = 0xF113;  // the longest text an edit takes, %1 characters
// A file the user named that is not a regular file: %1 its path, %2 what it is (one of the kinds below).
inline constexpr int IDS_FILE_NOT_READ = 1003;
inline constexpr int IDS_FILE_NOT_WRITTEN = 1004;
inline constexpr int IDS_FILE_LINK_TO_NOTHING = 1005;  // nothing written through a link to nothing; %1
inline constexpr int IDS_KIND_FOLDER = 1006;
inline constexpr int IDS_KIND_FIFO = 1007;
inline constexpr int IDS_KIND_DEVICE = 1008;
inline constexpr int IDS_KIND_SOCKET = 1009;
inline constexpr int IDS_KIND_SPECIAL = 1010;
// A file that could not be written or deleted for a reason of the system's: %1 its path, %2 the reason.
inline constexpr int IDS_FILE_WRITE_FAILED = 1011;
inline constexpr int IDS_FILE_DELETE_FAILED = 1012;

// Adds the texts that the program's table does not hold yet.
void RegisterSideDialogStrings();

// What the user is told about a file that was not read or written: for a refused kind of file the text in
// the UI language, else error (the system's reason).
std::string FileErrorText(const std::string& error, const sys::FileRefusal& refusal, bool writing);

}  // namespace dialogs
