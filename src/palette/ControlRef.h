#pragma once
#include "framework/Window.h"

#include <cstddef>

// A reference to one of the form's controls, or to nothing. Using it while it refers to nothing
// stops the program the way the runtime does for a nil object, instead of touching a null pointer.
template <class C> class ControlRef {
  public:
    ControlRef() = default;
    ControlRef(std::nullptr_t) {}
    ControlRef(C& control) : control_(&control) {}

    C& get() const {
        if (control_ == nullptr) throw NilObjectException("nil control reference");
        return *control_;
    }
    C& operator*() const { return get(); }
    C* operator->() const { return &get(); }
    explicit operator bool() const { return control_ != nullptr; }

    friend bool operator==(const ControlRef&, const ControlRef&) = default;
    friend bool operator==(const ControlRef& ref, const C& control) { return ref.control_ == &control; }

  private:
    C* control_ = nullptr;
};
