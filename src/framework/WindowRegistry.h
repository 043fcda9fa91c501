#pragma once
#include <memory>
#include <string>
#include <vector>

class Window;

// The open windows of the program, by class name, in the order they were created.
class WindowRegistry {
public:
    static Window* find(const std::string& className);
    static Window& adopt(std::unique_ptr<Window> window);
    // Forgets the window; the caller decides when it dies.
    static std::unique_ptr<Window> release(Window& window);
    static std::vector<Window*> openWindows();
};

// The accessor of a window class with one instance: the first reference creates the window and
// runs its Layout, CreateControls and Open before it returns; a reference from inside that
// creation gets the window under construction. W names itself with a static ClassName.
template <class W>
class SingleInstance {
public:
    static W& instance() {
        if (W* open = ifOpen()) return *open;
        W& created = static_cast<W&>(WindowRegistry::adopt(std::make_unique<W>()));
        created.construct();
        return created;
    }
    // The open window, or nothing; never creates one.
    static W* ifOpen() { return static_cast<W*>(WindowRegistry::find(W::ClassName)); }
};
