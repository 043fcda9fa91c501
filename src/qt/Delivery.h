#pragma once
#include "framework/EventLoop.h"

#include <exception>
#include <type_traits>

// Qt calls into the framework only through these.

// Reports the exception on stderr and ends the program at once, as the runtime's standard handling
// of an unhandled exception does: no window gets its CancelClose or Close.
[[noreturn]] void endOnUnhandledException(const char* what);

template <class F> auto guarded(F&& code) -> std::invoke_result_t<F&> {
    try {
        return code();
    } catch (const std::exception& e) {
        endOnUnhandledException(e.what());
    } catch (...) {
        endOnUnhandledException("an exception of unknown type");
    }
}

// Runs framework code for one Qt event as a handler (timer actions wait for it), then lets the loop
// take its turn, as it does between two events. Windows closed by the handler may be gone afterwards.
template <class F> auto deliver(F&& handler) -> std::invoke_result_t<F&> {
    return guarded([&] {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            {
                EventLoop::Busy handling;
                handler();
            }
            EventLoop::instance().turn();
        } else {
            auto result = [&] {
                EventLoop::Busy handling;
                return handler();
            }();
            EventLoop::instance().turn();
            return result;
        }
    });
}
