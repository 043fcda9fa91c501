#pragma once
#include <functional>
#include <utility>

// A named value of a window or control. Writing it may run the owner's reaction
// (repaint, TextChange, Resized, rescheduling a timer); reading never does.
template <class T>
class Property {
public:
    using OnSet = std::function<void(const T& previous)>;

    Property() = default;
    Property(T initial) : value_(std::move(initial)) {}
    Property(const Property&) = delete;

    // The owner's reaction to a write; set once when the owner is built.
    void react(OnSet onSet) { onSet_ = std::move(onSet); }

    Property& operator=(const T& v) {
        T previous = std::exchange(value_, v);
        if (onSet_) onSet_(previous);
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other.value_; }
    // Sets without running the reaction: for the owner's own bookkeeping only.
    void assignQuietly(const T& v) { value_ = v; }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }

    friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const T& a, const Property& b) { return a == b.value_; }

private:
    T value_{};
    OnSet onSet_;
};
