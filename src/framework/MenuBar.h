#pragma once
#include <memory>
#include <string>
#include <vector>

// A menu item; a menu is an item with children. Text "-" is a separator line.
class MenuItem {
public:
    enum class Kind { Plain, Application };

    explicit MenuItem(std::string name, std::string text = {}, Kind kind = Kind::Plain)
        : Name(std::move(name)), Text(std::move(text)), kind_(kind) {}
    virtual ~MenuItem() = default;

    std::string Name;
    std::string Text;
    // In the framework's notation, "Cmd+X"; Cmd is the platform's command modifier.
    std::string KeyboardShortcut;
    bool AutoEnable = true;
    int Index = -1;

    MenuItem& Append(std::unique_ptr<MenuItem> item);
    // The child of that name, searched depth first; nothing when there is none.
    MenuItem* Child(const std::string& name) const;
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    Kind kind() const { return kind_; }
    bool separator() const { return Text == "-"; }

private:
    Kind kind_;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// A menu item that the platform places where an application's own commands go.
class AppleMenuItem : public MenuItem {
public:
    explicit AppleMenuItem(std::string name, std::string text = {})
        : MenuItem(std::move(name), std::move(text), Kind::Application) {}
};

// The menu bar: its children are the menus.
class MenuBar : public MenuItem {
public:
    MenuBar() : MenuItem("MenuBar") {}
};
