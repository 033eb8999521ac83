/*
 * Holds one FileDialogResponder per Application; FileDialog::DoModal asks it for names instead of
 * showing a window. FileDialogRecorder installs one for its lifetime that logs every record and
 * plays back answers_ in order, then cancels.
 */
#include "platform/ui/dialogs/filedialogresponder.h"

#include <map>

namespace ui {

namespace {

// Per application, so that a test program can hold several. UI thread only.
std::map<Application*, FileDialogResponder>& Responders() {
    static std::map<Application*, FileDialogResponder> responders;
    return responders;
}

}  // namespace

void SetFileDialogResponder(Application& app, FileDialogResponder responder) {
    // An empty responder uninstalls.
    if (responder)
        Responders()[&app] = std::move(responder);
    else
        Responders().erase(&app);
}

const FileDialogResponder* GetFileDialogResponder(Application& app) {
    auto it = Responders().find(&app);
    return it == Responders().end() ? nullptr : &it->second;
}

FileDialogRecorder::FileDialogRecorder(Application& app) : app_(app) {
    // The responder captures this; the destructor removes it.
    SetFileDialogResponder(app_, [this](const FileDialogRecord& r) -> std::optional<std::string> {
        dialogs_.push_back(r);
        if (next_ < answers_.size()) return answers_[next_++];
        return std::nullopt;
    });
}

FileDialogRecorder::~FileDialogRecorder() {
    // Clears whatever responder app_ has now, even one installed later.
    SetFileDialogResponder(app_, {});
}

}  // namespace ui
