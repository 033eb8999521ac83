/*
 * Puts everything the main window shows into the program's tables and the application: the shell,
 * link, side-dialog and editing strings, the bar's templates, the skin and the images.
 */
#include "mainwnd/mainresources.h"

#include "controls/bezier.h"
#include "dialogs/sidestrings.h"
#include "mainwnd/editstrings.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/quenbartemplate.h"
#include "platform/res/pngimages.h"
#include "platform/ui/core/application.h"
#include "res/programstrings.h"
#include "res/skin/programimages.h"
#include "res/skin/programskin.h"
#include "shell/shellstrings.h"

namespace mainwnd {

void RegisterMainWindowResources(ui::Application& app) {
    // Each registration keeps what is already there, so a second window in one process finds it all.
    RegisterShellStrings(res::ProgramStrings());
    RegisterLinkStrings();
    dialogs::RegisterSideDialogStrings();
    RegisterEditStrings(res::ProgramStrings());
    // One entry stands for each set: English dialog 102 for the templates, the English background
    // for the skin. When it is found, the whole set is skipped.
    if (!app.Dialogs().Find(sys::kLangEnglish, 102)) RegisterQuenbarTemplates(app.Dialogs());
    if (!app.Skin().Contains(res::skinid::kBackgroundEnglish))
        res::RegisterProgramSkin(app.Skin(), app.Dpi(), &CBezier::ChannelColor);
    res::RegisterProgramImages(res::ProgramImages(), app.Dpi());
}

}  // namespace mainwnd
