#include "QtPlatformImpl.h"

#include "DefaultApplication.h"
#include "Delivery.h"
#include "Dialogs.h"
#include "LineBreaks.h"
#include "MinimisedWindows.h"
#include "QtPlatform.h"
#include "QtTranslations.h"
#include "QtWindowPeer.h"
#include "Styling.h"
#include "TrayIcon.h"
#include "WindowWidget.h"
#include "XServer.h"
#include "framework/Application.h"
#include "framework/Localization.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTimer>

#include <limits>
#include <stdexcept>

std::unique_ptr<Platform> makeQtPlatform(int& argc, char** argv) {
    return std::make_unique<QtPlatform>(argc, argv);
}

DesktopStart settleOnDesktop(Platform& qt, const std::string& name, const std::shared_ptr<Picture>& icon,
                             const FolderItem& storeFile) {
    return dynamic_cast<QtPlatform&>(qt).settleOnDesktop(name, icon, storeFile);
}

namespace {
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    // The scripts and the live input state need X11, also in a Wayland session (through XWayland), whatever
    // platform the session asks Qt's programs to use.
    qputenv("QT_QPA_PLATFORM", "xcb");
    auto app = std::make_unique<QApplication>(argc, argv);
    if (!onX11()) throw std::runtime_error("an X11 display is needed (QT_QPA_PLATFORM=xcb)");
    // Hidden windows are not closed ones: only the program decides when it ends.
    app->setQuitOnLastWindowClosed(false);
    return app;
}
} // namespace

QtPlatform::QtPlatform(int& argc, char** argv)
    : app_(makeApplication(argc, argv)), qtTexts_(translateQt(RunningLanguage())),
      wake_(std::make_unique<QTimer>()), unaskedAlerts_(std::make_unique<UnaskedAlerts>()) {
    clock_.start();
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    // Inside a modal dialog's loop the turn does nothing; the end of the dialog asks for a new wake.
    QObject::connect(wake_.get(), &QTimer::timeout, [] { guarded([] { EventLoop::instance().turn(); }); });
    activation_ = std::make_unique<Activation>();
    quitSignals_ = std::make_unique<QuitSignals>([](int signal) {
        // Before the application object exists (a start that tells why it cannot run) nothing of the
        // user's is held: the signal ends the process as it would any other.
        if (Application* app = Application::current())
            deliver([app] { app->sessionEnds(); });
        else
            QuitSignals::endBy(signal);
    });
    // A session manager asks for the user's data before the session ends, or to keep a copy of it.
    QObject::connect(app_.get(), &QGuiApplication::commitDataRequest,
                     [](QSessionManager&) { deliver([] { EventLoop::instance().fireWhatMustNotWait(); }); });
}

QtPlatform::~QtPlatform() {
    tray_.reset();
    unaskedAlerts_.reset();
    soleInstance_.reset();
    quitSignals_.reset();
    activation_.reset();
    wake_.reset();
    qtTexts_.reset();
    // The widgets of closed windows wait for the loop to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::int64_t QtPlatform::nowMs() {
    return clock_.elapsed();
}

void QtPlatform::wakeAt(std::int64_t ms) {
    const std::int64_t delay = std::clamp<std::int64_t>(ms - nowMs(), 0, std::numeric_limits<int>::max());
    wake_->start(static_cast<int>(delay));
}

void QtPlatform::runEventLoop() {
    QApplication::exec();
}

// exit(), not quit(): Qt's quit would ask the windows to close, and only the framework decides that.
void QtPlatform::exitEventLoop() {
    QCoreApplication::exit(0);
}

std::unique_ptr<WindowPeer> QtPlatform::createPeer(Window& window) {
    return std::make_unique<QtWindowPeer>(window, menuBar_);
}

Rect QtPlatform::mainScreen() {
    const QRect r = QGuiApplication::primaryScreen()->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// Option is the copy key. Ctrl copies, as in the file managers, since the window managers take Alt + drag
// to move the window under the pointer; Alt still copies where it gets through. Ctrl is Command too: no
// read of Option and Command meet (the copy and the hover delay read Option, the quit and the editor's
// close Command).
KeyState QtPlatform::keys() {
    const LiveInput live = queryLiveInput();
    return {live.shift, live.control || live.alt, live.control};
}

bool QtPlatform::mouseButtonDown() {
    return queryLiveInput().button;
}

Point QtPlatform::pointerOnScreen() {
    const LiveInput live = queryLiveInput();
    return {live.x, live.y};
}

DialogAnswer QtPlatform::showMessageDialog(const DialogRequest& request) {
    return runMessageDialog(request);
}

std::optional<Color> QtPlatform::selectColor(const std::string&, Color initial) {
    return runColorPicker(initial);
}

void QtPlatform::showAlert(const std::string& text, AlertCause cause) {
    if (cause == AlertCause::Unasked)
        unaskedAlerts_->show(text);
    else
        runAlert(text);
}

void QtPlatform::beep() {
    QApplication::beep();
}

void QtPlatform::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQtText(text));
}

void QtPlatform::runScript(int id, const std::vector<ScriptParameter>&) {
    scripts_.run(id);
    if (id == ScriptRunner::bringToFront) activation_->broughtForward();
    if (id == ScriptRunner::handFrontBack) activation_->steppedBack();
}

void QtPlatform::showURL(const std::string& url, OpeningFailed failed) {
    openWithDefaultApplication(QString::fromStdString(url), std::move(failed));
}

void QtPlatform::openDocument(const std::string& path, OpeningFailed failed) {
    openWithDefaultApplication(QString::fromStdString(path), std::move(failed));
}

void QtPlatform::standardEditAction(const std::string& itemName) {
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        if (itemName == "EditCut")
            line->cut();
        else if (itemName == "EditCopy")
            line->copy();
        else if (itemName == "EditPaste")
            line->paste();
        else if (itemName == "EditSelectAll")
            line->selectAll();
        else if (itemName == "EditClear")
            line->del();
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(focused)) {
        if (itemName == "EditCut")
            edit->cut();
        else if (itemName == "EditCopy")
            edit->copy();
        else if (itemName == "EditPaste")
            edit->paste();
        else if (itemName == "EditSelectAll")
            edit->selectAll();
        else if (itemName == "EditClear")
            edit->textCursor().removeSelectedText();
    }
}

void QtPlatform::installMenuBar(MenuBar& menuBar) {
    menuBar_ = &menuBar;
    for (Window* window : WindowRegistry::openWindows())
        if (WindowWidget* widget = widgetOf(*window)) widget->installMenu(menuBar_);
}

DesktopStart QtPlatform::settleOnDesktop(const std::string& name, const std::shared_ptr<Picture>& icon,
                                         const FolderItem& storeFile) {
    // The title of the application's menu; window titles stay as the program sets them (a display
    // name would be appended to each).
    const QString shownName = QString::fromStdString(name);
    QCoreApplication::setApplicationName(shownName);
    const auto activate = [this] {
        showMinimisedWindowsAgain();
        activation_->broughtForward();
    };
    SoleInstance::Claim claim = SoleInstance::claim(storeFile, activate);
    switch (claim.outcome) {
    case SoleInstance::Outcome::HandedOver:
        return {.outcome = DesktopStart::Outcome::HandedOver};
    case SoleInstance::Outcome::OwnedOnAnotherDisplay:
        return {.outcome = DesktopStart::Outcome::StoreOwnedOnAnotherDisplay};
    case SoleInstance::Outcome::OwnerSilent:
        return {.outcome = DesktopStart::Outcome::StoreOwnerDoesNotAnswer};
    case SoleInstance::Outcome::OwnerOutOfReach:
        return {.outcome = DesktopStart::Outcome::StoreOwnerOutOfReach};
    case SoleInstance::Outcome::CannotOwn:
        return {.outcome = DesktopStart::Outcome::StoreCannotBeOwned, .cannotOwn = claim.cannotOwn};
    case SoleInstance::Outcome::Running:
        break;
    }
    soleInstance_ = std::move(claim.instance);
    if (icon && !icon->pixels().empty()) {
        const QIcon qtIcon(QPixmap::fromImage(qtImage(*icon)));
        QApplication::setWindowIcon(qtIcon);
        tray_ = showTrayIcon(qtIcon, shownName, activate);
    }
    return {.outcome = DesktopStart::Outcome::Run};
}

StoreOwnership QtPlatform::ownStoreNow() {
    if (!soleInstance_) return {};
    switch (soleInstance_->ownStoreNow()) {
    case OwnerLock::Taken::Owned:
        return {};
    case OwnerLock::Taken::HeldElsewhere:
        return {.state = StoreOwnership::State::TakenByAnother};
    case OwnerLock::Taken::Unavailable:
        break;
    }
    return {StoreOwnership::State::LockUnavailable, soleInstance_->lock().unavailable()};
}

void QtPlatform::windDown() {
    if (soleInstance_) soleInstance_->windDown();
}
