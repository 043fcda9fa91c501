#include "Application.h"

#include "EventLoop.h"
#include "Platform.h"
#include "Runtime.h"
#include "Window.h"
#include "WindowRegistry.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

Application* Application::current_ = nullptr;

namespace {
const char* const standardEditItems[] = {"EditCut", "EditCopy", "EditPaste", "EditSelectAll", "EditClear"};

void TellTheEndFailed(const char* what) {
    std::fprintf(stderr, "unhandled exception at the end of the process: %s\n", what);
}

// exit() unwinds no stack, but it ends the objects of the thread that calls it before any static object.
// Only the loop's own thread, in the loop's own process, ends what the loop uses: a child forked meanwhile
// inherits the watch.
struct LoopWatch {
    pid_t runningIn = 0;
    ~LoopWatch() {
        Application* app = Application::current();
        if (runningIn != ::getpid() || app == nullptr) return;
        // Nothing may leave a destructor: the process would abort instead of ending as exit() asked.
        try {
            app->processEnds();
        } catch (const std::exception& e) {
            TellTheEndFailed(e.what());
        } catch (...) {
            TellTheEndFailed("an exception of unknown type");
        }
    }
};
thread_local LoopWatch loopWatch;
} // namespace

Application::Application() {
    if (current_ != nullptr) throw std::logic_error("a second application object");
    current_ = this;
}

Application::~Application() { current_ = nullptr; }

void Application::AddMenuHandler(const std::string& itemName, MenuHandler handler) {
    menuHandlers_[itemName] = std::move(handler);
}

void Application::start(const std::function<void()>& makeDefaultWindow) {
    if (MenuBar) platform().installMenuBar(*MenuBar);
    makeDefaultWindow();
    EventLoop::instance().post([this] { Event_Open(); });
}

int Application::run(const std::function<void()>& makeDefaultWindow) {
    loopWatch.runningIn = ::getpid();
    start(makeDefaultWindow);
    platform().runEventLoop();
    loopWatch.runningIn = 0;
    Runtime::instance().tearDown();
    return status_;
}

void Application::Quit(int status) {
    if (quitting_) return;
    quitting_ = true;
    if (Event_CancelClose()) {
        quitting_ = false;
        return;
    }
    // Front to back: the newest window first.
    auto open = WindowRegistry::openWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (WindowRegistry::find((*it)->className()) != *it) continue; // closed by an earlier one
        if (!(*it)->requestClose(true)) {
            quitting_ = false;
            return;
        }
    }
    status_ = status;
    platform().exitEventLoop();
}

void Application::activated() {
    if (active_) return;
    active_ = true;
    EventLoop::Busy handling;
    Event_Activate();
}

void Application::deactivated() {
    if (!active_) return;
    active_ = false;
    EventLoop::Busy handling;
    Event_Deactivate();
}

void Application::appleEvent(const std::string& eventClass, const std::string& eventID) {
    EventLoop::Busy handling;
    AppleEvent event{eventClass, eventID};
    if (Event_HandleAppleEvent(event, eventClass, eventID)) return;
    if (eventClass == "aevt" && eventID == "quit") Quit();
}

// A quit refused meanwhile (a question is up) leaves the flag down again.
void Application::sessionEnds() {
    sessionEnding_ = true;
    appleEvent("aevt", "quit");
    sessionEnding_ = false;
}

void Application::processEnds() {
    sessionEnding_ = true;
    EventLoop::instance().fireWhatMustNotWait();
    Runtime::instance().tearDown();
}

void Application::menuChosen(const MenuItem& item) {
    EventLoop::Busy handling;
    std::vector<const MenuHandler*> handlers;
    auto open = WindowRegistry::openWindows();
    auto front = std::find_if(open.rbegin(), open.rend(), [](Window* w) { return w->Visible.get(); });
    if (front != open.rend()) handlers.push_back((*front)->menuHandler(item.Name));
    auto own = menuHandlers_.find(item.Name);
    if (own != menuHandlers_.end()) handlers.push_back(&own->second);
    for (const MenuHandler* h : handlers)
        if (h && (*h)(item.Index)) return;
    if (std::find(std::begin(standardEditItems), std::end(standardEditItems), item.Name) !=
        std::end(standardEditItems))
        platform().standardEditAction(item.Name);
}
