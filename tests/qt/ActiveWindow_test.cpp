// The window manager's active window as it really moves while another application keeps the keyboard: on
// its way from one window to the next it passes through none, and it may refuse the focus to a window that
// the user has just opened. The test writes those sequences on the root window itself, as the window
// manager does, and waits until the program has been told of each step.
#include "QtSession.h"
#include "RecordingApp.h"
#include "XSession.h"
#include "framework/Application.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// Counts the changes of one property of the root window that reached the program's event filters.
class RootPropertyChanges : public QAbstractNativeEventFilter {
  public:
    explicit RootPropertyChanges(unsigned long atom) : atom_(atom) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~RootPropertyChanges() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == atom_)
            ++count;
        return false;
    }

    int count = 0;

  private:
    unsigned long atom_;
};

constexpr const char* kMark = "QB_TEST_MARK";

// The windows the sequences name: the other application's, where the user works; another one; and ours,
// a window the user opened, which the window manager leaves alone so that only the test moves the front.
struct Windows {
    unsigned long other = 0, elsewhere = 0, ours = 0;
};

struct SequenceCase {
    const char* what;
    // What the window manager writes after `other`; "o" the other application's window, "e" another
    // one, "w" ours, "0" none.
    const char* sequence;
    bool userWentElsewhere;
};
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.what;
}

class ActiveWindow : public QtTest, public testing::WithParamInterface<SequenceCase> {
  protected:
    // Once every property written before it has reached the program, and what the program made of them
    // has run.
    void waitUntilTold() {
        RootPropertyChanges marks(xsession::setRootWindowProperty(kMark, ++markValue));
        ASSERT_TRUE(waitFor([&] { return marks.count > 0; })) << "the mark never came";
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        ASSERT_TRUE(waitFor([&] { return ran; }));
    }

    unsigned long windowFor(char code) const {
        switch (code) {
        case 'o': return windows.other;
        case 'e': return windows.elsewhere;
        case 'w': return windows.ours;
        default: return 0;
        }
    }

    Windows windows;
    unsigned long markValue = 0;
};

TEST_P(ActiveWindow, OnlyAnotherApplicationsWindowMeansTheUserWentThere) {
    RecordingApp app;
    windows.elsewhere = xsession::openOtherApplication();
    windows.other = xsession::openOtherApplication();
    ASSERT_NE(windows.elsewhere, 0u);
    ASSERT_NE(windows.other, 0u);
    waitUntilTold();

    QWidget opened;
    opened.setWindowFlags(Qt::Window | Qt::BypassWindowManagerHint);
    opened.setAttribute(Qt::WA_ShowWithoutActivating);
    opened.setGeometry(300, 200, 220, 220);
    app.log.clear();
    opened.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
    windows.ours = opened.winId();
    waitUntilTold();
    ASSERT_EQ(app.log, Log{"activate"}) << "a window the user opened brings the program forward";

    // Each step told before the next, as the window manager's steps come apart in time.
    for (const char* code = GetParam().sequence; *code != '\0'; ++code) {
        xsession::setRootWindowProperty("_NET_ACTIVE_WINDOW", windowFor(*code));
        waitUntilTold();
    }
    if (GetParam().userWentElsewhere) {
        EXPECT_EQ(app.log, (Log{"activate", "deactivate"}));
        return;
    }
    EXPECT_EQ(app.log, Log{"activate"}) << "still in front";

    // And then the user does go to another application.
    for (const unsigned long window : {0UL, windows.elsewhere}) {
        xsession::setRootWindowProperty("_NET_ACTIVE_WINDOW", window);
        waitUntilTold();
    }
    EXPECT_EQ(app.log, (Log{"activate", "deactivate"}));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ActiveWindow,
    testing::Values(SequenceCase{"the focus refused to the new window", "0o", false},
                    SequenceCase{"the focus given to the new window", "0w", false},
                    SequenceCase{"the same window reported again", "o", false},
                    SequenceCase{"through none and staying there", "0", false},
                    SequenceCase{"to our window, then back to the other application", "0w0o", true},
                    SequenceCase{"through none to another application", "0e", true}));

} // namespace
