/*
 * Starts one X session and one Qt platform for the whole test program, and gives every test
 * helpers that keep Qt's event loop running. SetUp joins the server named in QB_TEST_QT_DISPLAY if
 * a parent process set it, or starts a new one otherwise. It then saves DISPLAY under that
 * variable and only then makes and installs the platform. TearDown does the same steps in reverse
 * order. whenModalDialog must be armed before a call that blocks in a modal loop. QtTest runs
 * forgetWindows after each test so that the next one starts with no windows.
 */
#include "QtSession.h"

#include "SampleWindows.h"
#include "XSession.h"
#include "framework/Runtime.h"
#include "qt/QtPlatform.h"
#include "qt/QtWindowPeer.h"
#include "qt/WindowWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <stdexcept>

// Qt's D-Bus connection keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads this hook at start-up and treats each line of the returned text as one
    // suppression.
    return "leak:libdbus-1.so\n";
}

namespace {
constexpr const char* displayVariable = "QB_TEST_QT_DISPLAY";

class QtSession : public ::testing::Environment {
  public:
    void SetUp() override {
        // A death test's child process runs on its parent's server, which outlives it.
        const char* inherited = std::getenv(displayVariable);
        // An empty string means the server was reached; any other text says why it was not.
        const std::string problem = inherited ? xsession::join(inherited) : xsession::start();
        if (!problem.empty()) throw std::runtime_error(problem);
        // Saved so that a death test's child, which inherits the environment, joins this server
        // instead of starting its own.
        setenv(displayVariable, std::getenv("DISPLAY"), 1);
        platform_ = makeQtPlatform(argc_, argv_);
        installPlatform(platform_.get());
    }

    void TearDown() override {
        // The platform is uninstalled before it is destroyed, and the server is stopped only after
        // the platform is gone.
        installPlatform(nullptr);
        platform_.reset();
        xsession::stop();
    }

  private:
    // These are members because Qt's application keeps using argc and argv for as long as it
    // lives.
    int argc_ = 1;
    char name_[8] = "test_qt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Platform> platform_;
};

// Registration runs during static initialisation, and gtest takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const session = ::testing::AddGlobalTestEnvironment(new QtSession);
} // namespace

// The condition is checked before any event is handled, so a condition that already holds returns
// true at once. The timeout is checked only after a failed check.
bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(5);
    }
    return true;
}

void settle(int ms) {
    QTest::qWait(ms);
}

bool caughtUp(unsigned long window) {
    return xsession::caughtUp(window,
                              [](const std::function<bool()>& condition) { return waitFor(condition); });
}

// The timer and clock live on the heap because the lambda outlives this call. The timer fires
// every 10 ms inside the modal dialog's own loop, and it is stopped after acting on the first
// dialog it sees once that dialog has been visible for afterMs.
void whenModalDialog(std::function<void(QWidget& dialog)> act, int afterMs) {
    auto* poll = new QTimer;
    auto* seen = new QElapsedTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        if (!seen->isValid()) seen->start();
        if (seen->elapsed() < afterMs) return;
        poll->stop();
        poll->deleteLater();
        delete seen;
        act(*dialog);
    });
    poll->start(10);
}

WindowWidget& widgetFor(const Window& window) {
    WindowWidget* widget = widgetOf(window);
    if (!widget) throw std::logic_error("a window without a Qt widget");
    return *widget;
}

void forgetWindows() {
    Runtime::instance().tearDown();
    // This destroys the widgets queued by deleteLater now, rather than on the loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtTest::TearDown() {
    forgetWindows();
}

SamplePalette& shownSamplePalette() {
    SamplePalette& palette = SamplePalette::instance();
    palette.Visible = true;
    // This is an EXPECT and not an ASSERT, so the palette is returned even when it was not exposed
    // in time.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widgetFor(palette)));
    return palette;
}
