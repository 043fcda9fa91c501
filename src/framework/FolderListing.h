#pragma once
#include "framework/FolderItem.h"

#include <optional>
#include <string>
#include <vector>

// A folder's items as they were when the listing was made: the folder is read once, however often
// Count and Item are asked. Sorted by the bytes of the names; Item is 1-based. A folder that cannot
// be read lists nothing.
class FolderListing {
public:
    explicit FolderListing(const FolderItem& folder);

    int Count() const;
    std::optional<FolderItem> Item(int index) const;

private:
    FolderItem folder_;
    std::vector<std::string> names_;
};
