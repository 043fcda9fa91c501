#include "cleanslate/PreferenceItems.h"

#include "framework/FolderListing.h"

namespace cleanslate {

bool MatchesPrefix(std::string_view name) {
    return name.starts_with(kPrefix);
}

std::vector<FolderItem> MatchingItems(const FolderItem& folder) {
    std::vector<FolderItem> found;
    const FolderListing items(folder);
    for (int i = 1; i <= items.Count(); ++i) {
        std::optional<FolderItem> item = items.Item(i);
        if (item && MatchesPrefix(item->Name())) found.push_back(*item);
    }
    return found;
}

std::vector<std::string> DeleteAll(const std::vector<FolderItem>& items) {
    std::vector<std::string> remaining;
    for (const FolderItem& item : items)
        if (!item.Delete()) remaining.push_back(item.Name());
    return remaining;
}

} // namespace cleanslate
