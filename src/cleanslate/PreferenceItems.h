#pragma once
#include "framework/FolderItem.h"
#include "framework/FolderListing.h"

#include <string>
#include <string_view>
#include <vector>

namespace cleanslate {

// What the main program's items in the Preferences folder are named after.
inline constexpr std::string_view kPrefix = "Quillobanks";
// The store a running Quillobanks owns, and would write again after a deletion.
inline constexpr char kStoreName[] = "Quillobanks2prefs";

// Letter case counts: the main program writes the prefix exactly so, and an item named otherwise
// may well belong to someone else.
bool MatchesPrefix(std::string_view name);

// The listed folder's items whose names begin with the prefix, in the folder's item order.
std::vector<FolderItem> MatchingItems(const FolderListing& folder);

// Deletes every item from the listed folder (a link, never what it points to; a folder with its contents,
// but nothing on another mount) and returns the names of those still there afterwards.
std::vector<std::string> DeleteAll(const FolderListing& folder, const std::vector<FolderItem>& items);

} // namespace cleanslate
