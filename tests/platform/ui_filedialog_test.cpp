// The file dialog: filters, default extension, overwrite prompt, titles, and the dialog driven by input.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/listbox.h"
#include "platform/ui/core/uilanguage.h"
#include "platform/ui/dialogs/filedialog.h"
#include "platform/ui/dialogs/filedialogresponder.h"
#include "platform/ui/dialogs/messagebox.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

namespace fs = std::filesystem;

// Each case pairs a filter string with the description and pattern entries it should parse to. The
// last two cases show the fallback: an empty filter, or "Lonely|" whose description has no
// pattern, gives one entry with an empty description and "*.*", so the text "Lonely" is dropped.
TEST(FileFilterTest, ParsesThePairsOfTheProgramsFilters) {
    using E = FileFilter::Entry;
    struct Case {
        std::string filter;
        std::vector<E> entries;
    };
    for (const Case& c : {
             Case{"Text(*.txt)|*.txt|All(*.*)|*.*||", {E{"Text(*.txt)", "*.txt"}, E{"All(*.*)", "*.*"}}},
             Case{"(*.img)|*.img|(*.*)|*.*||", {E{"(*.img)", "*.img"}, E{"(*.*)", "*.*"}}},
             Case{"文本文件(*.c)|*.c|所有文件(*.*)|*.*||",
                  {E{"文本文件(*.c)", "*.c"}, E{"所有文件(*.*)", "*.*"}}},
             Case{"Scenes|*.txt;*.TXT", {E{"Scenes", "*.txt;*.TXT"}}},
             Case{"", {E{"", "*.*"}}},
             Case{"Lonely|", {E{"", "*.*"}}},
         }) {
        // Streaming the filter into the expectation names the failing case in the output.
        EXPECT_EQ(FileFilter::Parse(c.filter), c.entries) << c.filter;
    }
}

// The cases cover these rules: "scene.TXT" matches "*.txt", so case is ignored. "*.*" matches
// "README", which has no dot. A trailing ".bak" fails "*.img". ';' separates alternatives. A name
// starting with a dot does not match "*.txt". '?' stands for one character.
TEST(FileFilterTest, MatchesIgnoringCaseAndStarDotStarMatchesEveryName) {
    struct Case {
        const char* patterns;
        const char* name;
        bool match;
    };
    for (const Case& c :
         {Case{"*.txt", "scene.TXT", true}, Case{"*.*", "README", true},
          Case{"*.img", "system_K412.img.bak", false}, Case{"*.c;*.h", "x.h", true},
          Case{"*.txt", ".hidden.txt", false}, Case{"system_K?12.img", "system_K412.img", true}}) {
        EXPECT_EQ(FileFilter::Matches(c.patterns, c.name), c.match) << c.patterns << " " << c.name;
    }
}

// Each test gets a fresh temporary folder holding a.txt, b.c and sub/inner.txt, so listings and
// existence checks have known files.
class FileDialogTest : public UiTest {
  protected:
    FileDialogTest() {
        // mkdtemp replaces the XXXXXX in place, so the template must be a writable array and not a
        // string literal.
        char tmpl[] = "/tmp/filedialog-XXXXXX";
        dir = mkdtemp(tmpl);
        Touch("a.txt");
        Touch("b.c");
        // The folder is created before Touch("sub/inner.txt"), because the ofstream cannot create
        // the missing folder.
        fs::create_directory(dir / "sub");
        Touch("sub/inner.txt");
    }
    // The language is reset here because a test switches it to Chinese. remove_all takes an
    // error_code so a failed cleanup cannot throw out of the destructor.
    ~FileDialogTest() override {
        SetUiLanguage(sys::kLangEnglish);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Writes one byte so the file exists. The name may include a subfolder relative to dir.
    void Touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    fs::path dir;
};

// The default extension "txt" is added only when the typed name has none, whatever the filter
// lists. "sub/new" becomes sub/new.txt, resolved against the initial folder. "x.tar.gz" is kept as
// it is.
TEST_F(FileDialogTest, TheDefaultExtensionIsAddedOnlyToANameWithoutOne) {
    struct Case {
        const char* typed;
        const char* path;
    };
    for (const Case& c : {Case{"UserEq", "UserEq.txt"}, Case{"UserEq.c", "UserEq.c"},
                          Case{"sub/new", "sub/new.txt"}, Case{"x.tar.gz", "x.tar.gz"}}) {
        // A new recorder for each case keeps Dialogs() at exactly this case's one showing.
        FileDialogRecorder files(app);
        files.QueueAnswer(c.typed);
        FileDialog dlg(false, "txt", "UserEq", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "(*.c)|*.c|(*.*)|*.*||", nullptr, &app);
        dlg.SetInitialFolder(dir.string());
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(dlg.GetPathName(), (dir / c.path).string());
        ASSERT_EQ(files.Dialogs().size(), 1u);
        // The recorded file_name is the constructor's initial name, not the queued answer.
        EXPECT_EQ(files.Dialogs()[0].file_name, "UserEq");
        EXPECT_EQ(files.Dialogs()[0].filter, "(*.c)|*.c|(*.*)|*.*||");
    }
}

// The first answer "a" becomes a.txt, which exists, so the user is asked. No shows the dialog
// again, where "a.txt" is given and Yes accepts it.
TEST_F(FileDialogTest, SavingOverAnExistingFileAsksFirstAndNoKeepsTheDialogOpen) {
    FileDialogRecorder files(app);
    MessageBoxRecorder boxes(app);
    files.QueueAnswer("a");  // a.txt exists
    files.QueueAnswer("a.txt");
    boxes.QueueAnswer(IDNO);
    boxes.QueueAnswer(IDYES);
    FileDialog dlg(false, "txt", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Text(*.txt)|*.txt||", nullptr,
                   &app);
    dlg.SetInitialFolder(dir.string());
    dlg.SetTitle("Save scene");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), (dir / "a.txt").string());
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    // The question names the file without its folder, and its caption is the dialog's title.
    EXPECT_EQ(boxes.Boxes()[0].text, "a.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Save scene");
    // MB_TYPEMASK isolates the button set from any other flag bits.
    EXPECT_EQ(boxes.Boxes()[0].flags & MB_TYPEMASK, unsigned{MB_YESNO});
    ASSERT_EQ(files.Dialogs().size(), 2u);
    // The second showing is recorded as attempt 1, after the refused one.
    EXPECT_EQ(files.Dialogs()[1].attempt, 1);
}

// Each block has its own file recorder. The shared box recorder then shows that none of the three
// cases asked anything.
TEST_F(FileDialogTest, NoPromptWithoutTheFlagOrForANewFileAndCancelReturnsNoPath) {
    MessageBoxRecorder boxes(app);
    {
        FileDialogRecorder files(app);
        files.QueueAnswer("a.txt");
        // With flags 0, an existing a.txt is accepted without a question.
        FileDialog dlg(false, "txt", "", 0, "", nullptr, &app);
        dlg.SetInitialFolder(dir.string());
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    {
        FileDialogRecorder files(app);
        files.QueueAnswer("fresh");
        FileDialog dlg(false, "txt", "", OFN_OVERWRITEPROMPT, "", nullptr, &app);
        dlg.SetInitialFolder(dir.string());
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    {
        FileDialogRecorder files(app);
        // No answer is queued, so the recorded dialog is cancelled.
        FileDialog dlg(true, "img", "", 0, "(*.img)|*.img|(*.*)|*.*||", nullptr, &app);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // A cancelled dialog reports an empty path.
        EXPECT_EQ(dlg.GetPathName(), "");
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Each refusal shows one message box and ends in IDCANCEL, once the single queued answer is used
// up.
TEST_F(FileDialogTest, SavingIntoAMissingFolderAndOpeningAMissingFileThatMustExistAreRefused) {
    MessageBoxRecorder boxes(app);
    FileDialogRecorder files(app);
    files.QueueAnswer("nowhere/x.txt");
    FileDialog save(false, "txt", "", OFN_OVERWRITEPROMPT, "", nullptr, &app);
    save.SetInitialFolder(dir.string());
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    files.QueueAnswer("missing.txt");
    FileDialog open(true, "", "", OFN_FILEMUSTEXIST, "", nullptr, &app);
    open.SetInitialFolder(dir.string());
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

// The default title depends on the mode and on the UI language when ShownTitle is called. A title
// set with SetTitle overrides it in any language.
TEST_F(FileDialogTest, WithoutATitleTheDefaultTitleOfTheModeIsShownInTheUiLanguage) {
    EXPECT_EQ(FileDialog(true, "", "", 0, "", nullptr, &app).ShownTitle(), "Open");
    EXPECT_EQ(FileDialog(false, "", "", 0, "", nullptr, &app).ShownTitle(), "Save As");
    SetUiLanguage(sys::kLangChinese);
    EXPECT_EQ(FileDialog(true, "", "", 0, "", nullptr, &app).ShownTitle(), "打开");
    EXPECT_EQ(FileDialog(false, "", "", 0, "", nullptr, &app).ShownTitle(), "另存为");
    FileDialog titled(false, "", "", 0, "", nullptr, &app);
    titled.SetTitle("导出");
    EXPECT_EQ(titled.ShownTitle(), "导出");
}

// Collects the list's item texts in display order, for comparison with a vector literal.
std::vector<std::string> Items(const ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i));
    return out;
}

// The modal observer runs once the dialog is modal, and the identity check skips any other window.
// Folders come first with a trailing '/', then files matching the current filter. Picking "All"
// adds b.c. A click on a.txt fills the name field, a double click on sub/ enters it, and a typed
// "inner" plus Enter gets the default extension.
TEST_F(FileDialogTest, TheDrawnDialogListsByFilterOpensFoldersAndTakesATypedName) {
    FileDialog dlg(true, "txt", "", 0, "Text(*.txt)|*.txt|All(*.*)|*.*||", nullptr, &app);
    dlg.SetInitialFolder(dir.string());
    app.SetModalObserver([&](Window& w) {
        if (&w != &dlg) return;
        auto* list = static_cast<ListBox*>(dlg.GetDlgItem(FileDialog::kList));
        auto* type = static_cast<ComboBox*>(dlg.GetDlgItem(FileDialog::kType));
        EXPECT_EQ(dlg.GetWindowText(), "Open");
        EXPECT_EQ(Items(*list), (std::vector<std::string>{"sub/", "a.txt"}));
        EXPECT_EQ(type->GetLBText(0), "Text(*.txt)");
        // The second filter, picked with the keyboard.
        type->SetFocus();
        // RunPending dispatches the queued input, so the list has been refilled before the next
        // check.
        hl.KeyPress(VK_DOWN);
        hl.RunPending();
        EXPECT_EQ(Items(*list), (std::vector<std::string>{"sub/", "a.txt", "b.c"}));
        // A click on a file names it; a double click on a folder opens it.
        hl.ClickWindow(*list, gfx::Point{20, list->GetItemRect(1).top + 3});
        hl.RunPending();
        EXPECT_EQ(dlg.GetDlgItemText(FileDialog::kName), "a.txt");
        // DoubleClick takes a screen point, unlike ClickWindow, hence ScreenPointOf.
        hl.DoubleClick(hl.ScreenPointOf(*list, gfx::Point{20, list->GetItemRect(0).top + 3}));
        hl.RunPending();
        EXPECT_EQ(Items(*list), (std::vector<std::string>{"inner.txt"}));
        // A typed name without extension, then Enter.
        dlg.GetDlgItem(FileDialog::kName)->SetFocus();
        // The click above put "a.txt" in the field, so it is cleared before typing.
        dlg.SetDlgItemText(FileDialog::kName, "");
        hl.Type("inner");
        hl.KeyPress(VK_RETURN);
        hl.RunPending();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), (dir / "sub" / "inner.txt").string());
    // The three accessors split "inner.txt": the full name, the extension without its dot, and the
    // name without its extension.
    EXPECT_EQ(dlg.GetFileName(), "inner.txt");
    EXPECT_EQ(dlg.GetFileExt(), "txt");
    EXPECT_EQ(dlg.GetFileTitle(), "inner");
}

// The initial name "a" plus "txt" names the existing a.txt. The first Enter is answered No and
// leaves the dialog open. The second Enter is answered Yes and ends it with IDOK.
TEST_F(FileDialogTest, TheDrawnSaveDialogAsksBeforeOverwritingAndStaysOpenOnNo) {
    MessageBoxRecorder boxes(app);
    boxes.QueueAnswer(IDNO);
    boxes.QueueAnswer(IDYES);
    FileDialog dlg(false, "txt", "a", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Text(*.txt)|*.txt||", nullptr,
                   &app);
    dlg.SetInitialFolder(dir.string());
    app.SetModalObserver([&](Window& w) {
        if (&w != &dlg) return;
        EXPECT_EQ(dlg.GetDlgItemText(FileDialog::kName), "a");
        hl.KeyPress(VK_RETURN);
        hl.RunPending();
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        hl.KeyPress(VK_RETURN);
        hl.RunPending();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), (dir / "a.txt").string());
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

}  // namespace
}  // namespace ui::testing
