#include "Dialogs.h"

#include "LineBreaks.h"
#include "Styling.h"
#include "WindowKind.h"
#include "XServer.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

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
    explicit FocusOnPress(QWindow& window) : window_(window) { window.installEventFilter(this); }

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

// While an alert that came unasked is up, the program's windows take no input, as under a modal window, but
// for the alert and the window that has the keyboard, which keeps all of it. The alert is no modal window for
// Qt, which would take the keys typed into that window and hand a Space or a Return typed there to the
// alert's button. Menus, and the modal dialogs opened meanwhile, are Qt's to handle.
class OtherWindowsWait final : public QObject {
  public:
    explicit OtherWindowsWait(const QWidget& alert) : alert_(alert) { qApp->installEventFilter(this); }
    ~OtherWindowsWait() override { qApp->removeEventFilter(this); }
    OtherWindowsWait(const OtherWindowsWait&) = delete;
    OtherWindowsWait& operator=(const OtherWindowsWait&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!receiver->isWidgetType() || !isInput(event->type())) return false;
        const QWidget* window = static_cast<QWidget*>(receiver)->window();
        if (window == &alert_ || window == QApplication::activeWindow() || window->isModal() ||
            window->windowType() == Qt::Popup)
            return false;
        event->ignore(); // a close, refused
        return true;
    }

  private:
    static bool isInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::ToolTip:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

    const QWidget& alert_;
};

// Up until the user answers it, without being a modal window for Qt.
void runUnasked(QMessageBox& box) {
    box.winId(); // its native window, to watch
    const FocusOnPress focusOnPress(*box.windowHandle());
    const OtherWindowsWait otherWindowsWait(box);
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    box.show();
    answered.exec(QEventLoop::DialogExec);
}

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

void runAlert(const std::string& text, AlertCause cause) {
    const bool unasked = cause == AlertCause::Unasked;
    QMessageBox box;
    // First: a message box's modality sets its window flags anew.
    if (unasked) box.setWindowModality(Qt::NonModal);
    box.setWindowFlag(Qt::WindowDoesNotAcceptFocus, unasked);
    prepare(box, text);
    box.setStandardButtons(QMessageBox::Ok);
    if (unasked)
        runUnasked(box);
    else
        box.exec();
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
