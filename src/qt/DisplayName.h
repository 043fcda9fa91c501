#pragma once
#include <string_view>

// Whether two X display names ("host:display.screen", as DISPLAY holds them) reach one X server: the same
// host as written ("unix" and none both being this machine's local socket) and the same display number, a
// number however it is spelt (":0121" is ":121"). The screen does not count: one server's screens are one
// user's desk. Names that do not read as display names are compared as they are.
bool sameXServer(std::string_view a, std::string_view b);
