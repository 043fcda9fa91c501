/*
 * Fills a platform dialog request from the three buttons, runs it inside a modal event-loop scope
 * and maps the answer back to the button that was pressed.
 */
#include "MessageDialog.h"

#include "EventLoop.h"

MessageDialog::MessageDialog() {
    ActionButton = {"OK", true, true};
    CancelButton = {"Cancel", false, false};
    AlternateActionButton = {"Don't Save", false, false};
}

MessageDialogButton* MessageDialog::ShowModal() {
    DialogRequest request;
    request.message = Message;
    request.explanation = Explanation;
    request.icon = Icon;
    request.actionCaption = ActionButton.Caption;
    request.cancelCaption = CancelButton.Caption;
    request.cancelVisible = CancelButton.Visible;
    request.alternateCaption = AlternateActionButton.Caption;
    request.alternateVisible = AlternateActionButton.Visible;
    // A hidden button is never the default. Cancel takes precedence over Alternate, and Action is
    // the default when neither of them qualifies.
    request.defaultButton = CancelButton.Default && CancelButton.Visible ? DialogAnswer::Cancel
                            : AlternateActionButton.Default && AlternateActionButton.Visible
                                ? DialogAnswer::Alternate
                                : DialogAnswer::Action;
    DialogAnswer answer;
    {
        // The modal scope ends before the answer is mapped to a button.
        EventLoop::Modal modal;
        answer = platform().showMessageDialog(request);
    }
    switch (answer) {
    case DialogAnswer::Cancel: return &CancelButton;
    case DialogAnswer::Alternate: return &AlternateActionButton;
    case DialogAnswer::Action: break;
    }
    return &ActionButton;
}
