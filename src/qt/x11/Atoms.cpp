#include "Atoms.h"

#include <array>
#include <utility>

namespace x11 {

namespace {

constexpr std::array<std::pair<Atom Atoms::*, const char*>, 14> kNames{{
    {&Atoms::netActiveWindow, "_NET_ACTIVE_WINDOW"},
    {&Atoms::netClientList, "_NET_CLIENT_LIST"},
    {&Atoms::netClientListStacking, "_NET_CLIENT_LIST_STACKING"},
    {&Atoms::netSupported, "_NET_SUPPORTED"},
    {&Atoms::netSupportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
    {&Atoms::netWmDesktop, "_NET_WM_DESKTOP"},
    {&Atoms::netWmPid, "_NET_WM_PID"},
    {&Atoms::netWmState, "_NET_WM_STATE"},
    {&Atoms::netWmStateSticky, "_NET_WM_STATE_STICKY"},
    {&Atoms::wmState, "WM_STATE"},
    {&Atoms::utf8String, "UTF8_STRING"},
    {&Atoms::text, "TEXT"},
    {&Atoms::textPlain, "text/plain"},
    {&Atoms::textPlainUtf8, "text/plain;charset=utf-8"},
}};

} // namespace

Atoms::Atoms(Display* display) {
    std::array<char*, kNames.size()> names{};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        names[i] = const_cast<char*>(kNames[i].second);
    std::array<Atom, kNames.size()> atoms{};
    if (!XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data())) return;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        this->*kNames[i].first = atoms[i];
}

} // namespace x11
