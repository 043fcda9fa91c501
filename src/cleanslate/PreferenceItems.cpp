/*
 * Picks out the items of a listed folder whose names begin with the prefix, then deletes them
 * through that same listing and returns the names of those that remain.
 */
#include "cleanslate/PreferenceItems.h"

namespace cleanslate {

bool MatchesPrefix(std::string_view name) {
    return name.starts_with(kPrefix);
}

std::vector<FolderItem> MatchingItems(const FolderListing& folder) {
    std::vector<FolderItem> found;
    // The listing is numbered from 1 up to and including Count. An index whose Item comes back
    // empty is skipped.
    for (int i = 1; i <= folder.Count(); ++i) {
        std::optional<FolderItem> item = folder.Item(i);
        if (item && MatchesPrefix(item->Name())) found.push_back(*item);
    }
    return found;
}

std::vector<std::string> DeleteAll(const FolderListing& folder, const std::vector<FolderItem>& items) {
    std::vector<std::string> remaining;
    for (const FolderItem& item : items)
        if (!folder.Delete(item.Name())) remaining.push_back(item.Name());
    return remaining;
}

} // namespace cleanslate
