#include "Dialogs.h"

#include "LineBreaks.h"
#include "Styling.h"
#include "WindowKind.h"
#include "XServer.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {
QMessageBox::Icon qtIcon(DialogIcon icon) {
    switch (icon) {
    case DialogIcon::Note:
        return QMessageBox::Information;
    case DialogIcon::Caution:
        return QMessageBox::Warning;
    case DialogIcon::Stop:
        return QMessageBox::Critical;
    case DialogIcon::Question:
        return QMessageBox::Question;
    case DialogIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString caption(const std::string& text) {
    return toQtText(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Above the floating palette, and on the desktop the user is on whenever that is.
void keepInSight(QDialog& dialog) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (programOnEveryDesktop()) putOnEveryDesktop(dialog.winId());
}

// An alert that came unasked takes no focus as it shows, so that the keyboard stays with the window the user
// types in, the program's own or another application's; the user's press on it gives it the keyboard.
class FocusOnPress final : public QObject {
  public:
    explicit FocusOnPress(QWindow& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            window_.flags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
            window_.setFlag(Qt::WindowDoesNotAcceptFocus, false);
            window_.requestActivate();
        }
        return false;
    }

  private:
    QWindow& window_;
};

void prepare(QMessageBox& box, const std::string& text) {
    keepInSight(box);
    box.setTextFormat(Qt::PlainText); // blanks and line breaks as they are
    box.setText(toQtText(text));
}
} // namespace

DialogAnswer runMessageDialog(const DialogRequest& request) {
    QMessageBox box;
    prepare(box, request.message);
    box.setInformativeText(toQtText(request.explanation));
    box.setIcon(qtIcon(request.icon));
    QPushButton* action = box.addButton(caption(request.actionCaption), QMessageBox::AcceptRole);
    QPushButton* cancel = request.cancelVisible
                              ? box.addButton(caption(request.cancelCaption), QMessageBox::RejectRole)
                              : nullptr;
    QPushButton* alternate = request.alternateVisible ? box.addButton(caption(request.alternateCaption),
                                                                      QMessageBox::DestructiveRole)
                                                      : nullptr;
    QPushButton* preferred = request.defaultButton == DialogAnswer::Cancel      ? cancel
                             : request.defaultButton == DialogAnswer::Alternate ? alternate
                                                                                : action;
    box.setDefaultButton(preferred ? preferred : action);
    if (cancel) box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton* pressed = box.clickedButton();
    if (cancel && pressed == cancel) return DialogAnswer::Cancel;
    if (alternate && pressed == alternate) return DialogAnswer::Alternate;
    return DialogAnswer::Action;
}

void runAlert(const std::string& text) {
    QMessageBox box;
    prepare(box, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

UnaskedAlerts::~UnaskedAlerts() {
    for (const QPointer<QMessageBox>& box : shown_)
        delete box.data();
}

void UnaskedAlerts::show(const std::string& text) {
    std::erase_if(shown_, [](const QPointer<QMessageBox>& box) { return box.isNull(); });
    const QString said = toQtText(text);
    if (std::ranges::any_of(shown_, [&](const QPointer<QMessageBox>& box) {
            return box->isVisible() && box->text() == said;
        }))
        return;
    auto* box = new QMessageBox;
    // First: a message box's modality sets its window flags anew.
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // A user time of 0: the window manager gives it no focus as it maps, not even for a moment in which a
    // key typed would go to it.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    prepare(*box, text);
    box->setStandardButtons(QMessageBox::Ok);
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->winId(); // its native window, to watch
    new FocusOnPress(*box->windowHandle());
    box->show();
    shown_.emplace_back(box);
}

// The picker keeps its own title, in the session's language: the program's prompts are English words
// that would be the one foreign text of a French session.
std::optional<Color> runColorPicker(Color initial) {
    QColorDialog dialog(qtColor(initial));
    keepInSight(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return Color(chosen.red(), chosen.green(), chosen.blue());
}
