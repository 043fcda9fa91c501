#pragma once
#include <string>
#include <string_view>

namespace cleanslate {

// A name as the listing shows it, on one line whatever it holds: every control character (C0, DEL,
// C1) and the line and paragraph separators become "?", and so does every byte that is not part of
// valid UTF-8. Only for showing: the item is still found and deleted by its real name.
std::string ShownName(std::string_view name);

} // namespace cleanslate
