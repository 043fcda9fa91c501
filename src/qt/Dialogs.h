#pragma once
#include "framework/Platform.h"

#include <QMessageBox>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

// The modal dialogs, each in its own nested loop; they stay above the floating palette.
DialogAnswer runMessageDialog(const DialogRequest& request);
void runAlert(const std::string& text);
// Nothing when the user cancelled.
std::optional<Color> runColorPicker(Color initial);

// The alerts that came unasked. Nothing waits for their answer: each shows above the palette and stays, the
// program going on beside it, until the user clicks its button; several may be up, one for each text: the
// same text told again while its alert is up adds none. It leaves the keyboard, and every key typed, where
// they are until the user presses on it. Those still up go with the program.
class UnaskedAlerts {
  public:
    UnaskedAlerts() = default;
    ~UnaskedAlerts();
    UnaskedAlerts(const UnaskedAlerts&) = delete;
    UnaskedAlerts& operator=(const UnaskedAlerts&) = delete;

    void show(const std::string& text);

  private:
    std::vector<QPointer<QMessageBox>> shown_;
};
