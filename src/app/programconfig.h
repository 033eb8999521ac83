#pragma once
// The names the platform layer is given for this program.
#include "platform/ui/core/appconfig.h"

namespace app {

// Overrides the desktop's DPI (--help and the README say how the DPI is chosen; the smoke tests set it).
inline constexpr const char* kDpiVariable = "DSP_CONSOLE_DPI";
// The language file: two bytes, a little-endian language id, written by the settings dialog.
inline constexpr const char* kLanguageFileName = "DspLanguage.ini";
// The single-instance lock file's base name.
inline constexpr const char* kInstanceLockName = "dsp-console";
// "builtin" keeps the program's own file dialog instead of the desktop's.
inline constexpr const char* kFileDialogVariable = "DSP_CONSOLE_FILE_DIALOG";

inline ui::AppConfig ProgramConfig() {
    return {kDpiVariable, kLanguageFileName, kInstanceLockName, kFileDialogVariable};
}

}  // namespace app
