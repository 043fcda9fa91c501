/*
 * Keeps a window model and its platform peer in step. Reactions set in the constructor forward
 * property writes to the peer, move or stretch locked controls on resize, and place the window
 * when it first shows. construct must run once: it lays out, makes the controls and the peer, and
 * raises Open; before it, size writes move no controls and placement waits. Closing asks
 * CancelClose, hides the window and hands it from the registry to the loop for later destruction.
 */
#include "Window.h"

#include "EventLoop.h"
#include "WindowRegistry.h"

#include <algorithm>

namespace {
// Where a window with the default placement and no position of its own appears.
constexpr Point defaultPlace{40, 60};
} // namespace

Window::Window(std::string className) : className_(std::move(className)) {
    // Each reaction gets the previous value, so the difference is the change: Width going from 300
    // to 350 passes dw 50.
    Width.react([this](const int& previous) { sizeChanged(Width - previous, 0); });
    Height.react([this](const int& previous) { sizeChanged(0, Height - previous); });
    Visible.react([this](const bool& previous) {
        // Only a real change counts; the first showing places the window.
        if (previous != Visible) visibilityChanged();
    });
    MouseCursor.react([this](const Cursor&) {
        if (peer_) peer_->setCursor(MouseCursor);
    });
    // One generic lambda serves properties of every type here.
    auto reactions = [this](const auto&) { windowChanged(); };
    Title.react(reactions);
    MinWidth.react(reactions);
    MinHeight.react(reactions);
    MaxWidth.react(reactions);
    MaxHeight.react(reactions);
    Left.react(reactions);
    Top.react(reactions);
    Frame.react(reactions);
    HasBackColor.react(reactions);
    BackColor.react(reactions);
}

Window::~Window() = default;

int Window::MouseX() const { return platform().pointerOnScreen().x - Left; }
int Window::MouseY() const { return platform().pointerOnScreen().y - Top; }

void Window::construct() {
    Layout();
    CreateControls();
    AddMenuHandlers();
    peer_ = platform().createPeer(*this);
    // Marked done before placing, because place and sizeChanged do nothing until then.
    constructed_ = true;
    if (Visible) place();
    windowChanged();
    Event_Open();
}

bool Window::Close() { return requestClose(false); }

bool Window::requestClose(bool appQuitting) {
    // A second close while one is under way succeeds at once without asking again, so the window
    // is released only once.
    if (closing_) return true;
    if (Event_CancelClose(appQuitting)) return false;
    closing_ = true;
    Event_Close();
    // Hidden quietly, so visibilityChanged does not run; the peer is told once by the next line.
    Visible.assignQuietly(false);
    windowChanged();
    // Taken out of the registry now; the loop destroys it later, not while this call is still
    // running.
    EventLoop::instance().destroyLater(WindowRegistry::release(*this));
    return true;
}

void Window::Refresh(bool eraseBackground) {
    if (peer_) peer_->repaint(eraseBackground);
}

void Window::ShowWithin(Window& parent, int facing) {
    (void)facing;
    sheetParent_ = &parent;
    // These writes run their reactions: the peer is told, and on the first showing the window is
    // placed.
    Frame = static_cast<int>(FrameKind::Sheet);
    Visible = true;
}

void Window::SetFocus() { windowChanged(); }

Control* Window::controlByName(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void Window::AddMenuHandler(const std::string& itemName, MenuHandler handler) {
    menuHandlers_[itemName] = std::move(handler);
}

const MenuHandler* Window::menuHandler(const std::string& itemName) const {
    auto found = menuHandlers_.find(itemName);
    return found == menuHandlers_.end() ? nullptr : &found->second;
}

void Window::focus(Control& control) {
    focused_ = &control;
    if (peer_) peer_->focusControl(control);
}

void Window::controlChanged(Control& control) {
    if (peer_) peer_->controlChanged(control);
}

// The window manager keeps the user's size within the limits; the program's own writes are not bound.
void Window::userResized(int width, int height) {
    // Clamped from below first, then from above: width 50 with Min 100 and Max 800 gives 100; with
    // Min above Max, Max wins.
    Width = std::min(std::max(width, MinWidth.get()), MaxWidth.get());
    Height = std::min(std::max(height, MinHeight.get()), MaxHeight.get());
}

void Window::userMoved(int left, int top) {
    // Quiet, because the window already stands there: no need to tell the peer.
    Left.assignQuietly(left);
    Top.assignQuietly(top);
}

// Controls keep their distance to every edge they are locked to; a control locked to two
// opposite edges grows and shrinks with the window.
void Window::sizeChanged(int dw, int dh) {
    if (dw == 0 && dh == 0) return;
    // Size writes before construct move no controls and raise no Resized.
    if (!constructed_) return;
    for (auto& c : controls_) {
        // Controls that are not visual, such as timers, have no geometry to adjust.
        if (!c->isVisual()) continue;
        if (c->LockRight) {
            // Locked to both sides, it stretches; locked only to the right, it moves: dw 20 on a
            // control at Left 100 puts it at 120.
            if (c->LockLeft)
                c->Width = c->Width + dw;
            else
                c->Left = c->Left + dw;
        }
        if (c->LockBottom) {
            if (c->LockTop)
                c->Height = c->Height + dh;
            else
                c->Top = c->Top + dh;
        }
    }
    windowChanged();
    Event_Resized();
}

void Window::visibilityChanged() {
    if (Visible) place();
    windowChanged();
}

void Window::place() {
    // Runs once, and only after construct; a window already visible then is placed by construct.
    if (placed_ || !constructed_) return;
    placed_ = true;
    // Placement 2 centres on the main screen: a screen 1920 wide and a window 400 wide give Left
    // 760 past the screen's left.
    if (Placement == 2) {
        Rect screen = platform().mainScreen();
        Left.assignQuietly(screen.left + (screen.width - Width) / 2);
        Top.assignQuietly(screen.top + (screen.height - Height) / 2);
    } else if (Left == 0 && Top == 0) {
        Left.assignQuietly(defaultPlace.x);
        Top.assignQuietly(defaultPlace.y);
    }
}

void Window::windowChanged() {
    if (peer_) peer_->windowChanged();
}
