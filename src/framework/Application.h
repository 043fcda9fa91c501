#pragma once
#include "MenuBar.h"
#include "MenuHandler.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

class Window;

struct AppleEvent {
    std::string eventClass;
    std::string eventID;
};

// The application object. Start-up: constructor, menu bar and handlers, the default window
// (created and opened before the loop runs), then the Open event from the loop.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current() { return current_; }

    ::MenuBar* MenuBar = nullptr;

    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    // True refuses the quit.
    virtual bool Event_CancelClose() { return false; }
    // True: handled, the framework does nothing more.
    virtual bool Event_HandleAppleEvent(const AppleEvent& event, const std::string& eventClass,
                                        const std::string& eventID) {
        (void)event, (void)eventClass, (void)eventID;
        return false;
    }

    void AddMenuHandler(const std::string& itemName, MenuHandler handler);
    // Closes every window through its CancelClose and Close; a refusal stops the quit. `status` is the
    // program's exit status once it has quit.
    void Quit(int status = 0);
    int status() const { return status_; }
    bool quitting() const { return quitting_; }

    // Start-up, the event loop until quit, then every window released; the program's main, which returns the
    // status of the quit.
    int run(const std::function<void()>& makeDefaultWindow);

    // Framework side: the start-up up to the loop, and what the platform reports.
    void start(const std::function<void()>& makeDefaultWindow);
    void activated();
    void deactivated();
    void appleEvent(const std::string& eventClass, const std::string& eventID);
    // The session ends (logout, a termination signal): the quit Apple event, sent on the session's behalf.
    // While it is handled sessionEnding() is true, so that the program does not stop to tell anything.
    void sessionEnds();
    bool sessionEnding() const { return sessionEnding_; }
    // The process is ended from under the program while it runs, by exit() inside the loop (a toolkit's,
    // when the display goes): what must not wait is done, with nobody there to answer, and the windows and
    // the loop end in their order before any static object does.
    void processEnds();
    // A menu item was chosen: the front window's handler, then the application's, then the
    // standard handling.
    void menuChosen(const MenuItem& item);
    bool active() const { return active_; }

private:
    static Application* current_;
    std::map<std::string, MenuHandler> menuHandlers_;
    bool quitting_ = false;
    int status_ = 0;
    bool sessionEnding_ = false;
    bool active_ = false;
};

// The registered application object; the runtime's nil-object error when there is none.
template <class A>
A& App() {
    auto* app = dynamic_cast<A*>(Application::current());
    if (app == nullptr) throw std::runtime_error("no application object");
    return *app;
}
