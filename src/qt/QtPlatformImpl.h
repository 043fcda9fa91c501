/*
 * The Qt platform object that makeQtPlatform returns. The constructor builds its fields and the
 * destructor resets most of them by hand. The QApplication goes last of all, because it is
 * declared first and so is destroyed after every other field.
 */
#pragma once
#include "Activation.h"
#include "QtPlatform.h"
#include "QuitSignals.h"
#include "ScriptRunner.h"
#include "SoleInstance.h"
#include "framework/Picture.h"
#include "framework/Platform.h"

#include <QElapsedTimer>

#include <memory>

class QApplication;
class QSystemTrayIcon;
class QTimer;
class QTranslator;
class UnaskedAlerts;

// The Platform on Qt Widgets and X11 (see QtPlatform.h). The framework's timers run from one
// single-shot QTimer armed for the next due one; every Qt event reaches the framework through
// deliver(), which lets the loop take its turn afterwards.
class QtPlatform final : public Platform {
  public:
    QtPlatform(int& argc, char** argv);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    std::int64_t nowMs() override;
    void wakeAt(std::int64_t ms) override;
    void runEventLoop() override;
    void exitEventLoop() override;

    std::unique_ptr<WindowPeer> createPeer(Window& window) override;
    Rect mainScreen() override;

    KeyState keys() override;
    bool mouseButtonDown() override;
    Point pointerOnScreen() override;

    DialogAnswer showMessageDialog(const DialogRequest& request) override;
    std::optional<Color> selectColor(const std::string& prompt, Color initial) override;
    void showAlert(const std::string& text, AlertCause cause) override;

    void beep() override;
    void setClipboardText(const std::string& text) override;
    void runScript(int id, const std::vector<ScriptParameter>& parameters) override;
    void showURL(const std::string& url, OpeningFailed failed) override;
    void openDocument(const std::string& path, OpeningFailed failed) override;
    void standardEditAction(const std::string& itemName) override;
    void installMenuBar(MenuBar& menuBar) override;
    StoreOwnership ownStoreNow() override;
    void windDown() override;

    // See settleOnDesktop in QtPlatform.h.
    DesktopStart settleOnDesktop(const std::string& name, const std::shared_ptr<Picture>& icon,
                                 const FolderItem& storeFile);

  private:
    // Declared first, so it exists before the translator and timers that need it, and outlives
    // them all.
    std::unique_ptr<QApplication> app_;
    // Null when Qt has no translation for the running language; while held, it stays installed in
    // the application.
    std::unique_ptr<QTranslator> qtTexts_;
    // Started in the constructor; nowMs and the deadlines given to wakeAt count from that start.
    QElapsedTimer clock_;
    // Single-shot and precise; each wakeAt restarts it, so only the latest deadline counts.
    std::unique_ptr<QTimer> wake_;
    std::unique_ptr<UnaskedAlerts> unaskedAlerts_;
    std::unique_ptr<Activation> activation_;
    std::unique_ptr<QuitSignals> quitSignals_;
    ScriptRunner scripts_;
    // Null until settleOnDesktop claims the store, and after any claim that did not run;
    // ownStoreNow then returns a default StoreOwnership and windDown does nothing.
    std::unique_ptr<SoleInstance> soleInstance_;
    // Made only when settleOnDesktop gets an icon that has pixels.
    std::unique_ptr<QSystemTrayIcon> tray_;
    // Not owned. Each peer made later gets it, and installMenuBar hands it to the windows already
    // open.
    const MenuBar* menuBar_ = nullptr;
};
