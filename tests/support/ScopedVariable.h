/*
 * Sets or unsets an environment variable for the object's life, copying any earlier value first so
 * the destructor restores it, or unsets the variable if it had none.
 */
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

// An environment variable set, or unset, for the object's time.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Only the pointer is kept, so the caller's name string must outlive the object.
    const char* name_;
    std::optional<std::string> old_;
};
