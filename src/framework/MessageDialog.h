#pragma once
#include "Platform.h"

#include <string>

struct MessageDialogButton {
    std::string Caption;
    bool Visible = false;
    bool Default = false;
};

// A modal question. ShowModal returns the button that was pressed.
class MessageDialog {
public:
    MessageDialog();

    std::string Message;
    std::string Explanation;
    DialogIcon Icon = DialogIcon::None;
    MessageDialogButton ActionButton;
    MessageDialogButton CancelButton;
    MessageDialogButton AlternateActionButton;

    MessageDialogButton* ShowModal();
};
