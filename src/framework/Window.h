#pragma once
#include "Color.h"
#include "Control.h"
#include "Cursor.h"
#include "MenuHandler.h"
#include "Platform.h"
#include "Property.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The runtime's error for a missing object.
class NilObjectException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FrameKind : int { Document = 0, GlobalFloating = 7, Sheet = 8 };

// Where the dispatcher keeps a window's pointer state between events.
struct PointerState {
    enum class Capture { None, Control, Window };
    Capture capture = Capture::None;
    Control* captured = nullptr;
    Control* hovered = nullptr;
    Control* dragTarget = nullptr;
    bool dragAccepted = false;
};

// A window with its controls. Geometry is the content area in pixels; Left and Top are screen
// coordinates. Creation runs Layout, CreateControls, AddMenuHandlers and the Open event (see
// SingleInstance); closing runs CancelClose then Close and forgets the window.
class Window {
public:
    explicit Window(std::string className);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& className() const { return className_; }

    Property<std::string> Title;
    Property<int> Width{300}, Height{300};
    Property<int> MinWidth{64}, MinHeight{64}, MaxWidth{32000}, MaxHeight{32000};
    Property<int> Left, Top;
    // 0 the framework's default place, 2 centred on the main screen.
    Property<int> Placement;
    Property<int> Frame;
    Property<bool> HasBackColor;
    Property<Color> BackColor{Color(255, 255, 255)};
    Property<bool> Visible{true};
    Property<bool> CloseButton{true}, Resizeable{true}, LiveResize{true}, MaximizeButton{true}, MinimizeButton{true};
    Property<bool> Composite, FullScreen;
    Property<bool> MenuBarVisible{true};
    Property<int> MacProcID;
    Property<Cursor> MouseCursor{Cursor::StandardPointer};

    // The live pointer relative to the content area; may lie outside it.
    int MouseX() const;
    int MouseY() const;

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    // Runs CancelClose then Close; returns whether the window closed.
    bool Close();
    void Refresh(bool eraseBackground = true);
    // Shows this window as a sheet attached to the top of parent.
    void ShowWithin(Window& parent, int facing = -1);
    Window* sheetParent() const { return sheetParent_; }
    void SetFocus();

    // Creates a control on top of those created before.
    template <class C>
    C& add(const std::string& name) {
        if (byName_.count(name)) throw std::logic_error("two controls named " + name);
        auto control = std::make_unique<C>(*this, name);
        C& ref = *control;
        byName_[name] = control.get();
        controls_.push_back(std::move(control));
        return ref;
    }
    Control* controlByName(const std::string& name) const;
    template <class C>
    C& control(const std::string& name) const {
        auto* c = dynamic_cast<C*>(controlByName(name));
        if (c == nullptr) throw NilObjectException("no control " + name + " in " + className_);
        return *c;
    }
    // In creation order, which is the stacking order from bottom to top.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    void AddMenuHandler(const std::string& itemName, MenuHandler handler);
    const MenuHandler* menuHandler(const std::string& itemName) const;

    void focus(Control& control);
    Control* focusedControl() const { return focused_; }

    // Hooks of the creation.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // True refuses the close.
    virtual bool Event_CancelClose(bool appQuitting) {
        (void)appQuitting;
        return false;
    }
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_Resized() {}
    // True makes the window follow the press with MouseDrag and one MouseUp.
    virtual bool Event_MouseDown(int x, int y) {
        (void)x, (void)y;
        return false;
    }
    virtual void Event_MouseDrag(int x, int y) { (void)x, (void)y; }
    virtual void Event_MouseUp(int x, int y) { (void)x, (void)y; }
    // The press the window followed ended without a release it saw: something else had the pointer.
    virtual void Event_MouseCancel() {}
    // Key is the typed text ("w", "W", "\x1b"); True consumes the key.
    virtual bool Event_KeyDown(const std::string& key) {
        (void)key;
        return false;
    }

    // Framework side.
    void construct();
    bool constructed() const { return constructed_; }
    bool requestClose(bool appQuitting);
    bool closing() const { return closing_; }
    void controlChanged(Control& control);
    WindowPeer* peer() const { return peer_.get(); }
    PointerState& pointer() { return pointer_; }
    // The user resized or moved the window.
    void userResized(int width, int height);
    void userMoved(int left, int top);

private:
    void sizeChanged(int dw, int dh);
    void visibilityChanged();
    void place();
    void windowChanged();

    std::string className_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    std::map<std::string, MenuHandler> menuHandlers_;
    std::unique_ptr<WindowPeer> peer_;
    PointerState pointer_;
    Control* focused_ = nullptr;
    Window* sheetParent_ = nullptr;
    bool constructed_ = false;
    bool placed_ = false;
    bool closing_ = false;
};
