#pragma once
// The start-up model chooser (template 556, Chinese only), sized to its band's background. Two of its eleven
// options show; a click on a mark or its label chooses it (a double click on 1760 too). Confirming (the Enter
// button, OK or the Enter key) chooses the model of the chosen option (2 when untouched); the window then
// sets g_DeviceModel, marks the model as chosen by hand and loads that model's default routing. A device
// that identifies itself ends it, choosing nothing: its owner tells it (DeviceIdentified), and one
// identified before it opened ends it as soon as it shows. Closing it closes the main window, and with it
// the program.
#include <optional>

#include "dialogs/sideframe.h"
#include "dialogs/sideids.h"

class CDialogLogo : public dialogs::CSideDialog {
  public:
    explicit CDialogLogo(ui::Application* app = nullptr);

    // The model an option stands for, 0 for none.
    static int ModelOfOption(int option);
    int ChosenOption() const { return option_; }
    // The model the user confirmed (0: an option that stands for none); none unless confirmed.
    std::optional<int> ChosenModel() const { return chosen_; }
    // A device identified itself (its model is in g_DeviceModel): the chooser ends now, or once it shows.
    void DeviceIdentified();

  protected:
    bool OnInitDialog() override;
    void Accept() override;
    void OnCancel() override;
    bool DrawOwnItem(int id, ui::DrawItemStruct& dis) override;

  private:
    void Choose(int option);
    int option_ = 2;
    bool identified_ = false;
    std::optional<int> chosen_;
};
