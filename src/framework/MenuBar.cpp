/*
 * Builds and searches a menu item's owned children.
 */
#include "MenuBar.h"

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
    children_.push_back(std::move(item));
    return *children_.back();
}

MenuItem* MenuItem::Child(const std::string& name) const {
    // A child's whole subtree is searched before its next sibling is checked.
    for (auto& c : children_) {
        if (c->Name == name) return c.get();
        if (MenuItem* deeper = c->Child(name)) return deeper;
    }
    return nullptr;
}
