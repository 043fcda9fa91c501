#pragma once
#include "framework/Descriptor.h"
#include "framework/FolderItem.h"

#include <optional>
#include <string>
#include <vector>

// A folder's items as they were when the listing was made: the folder is opened and read once, however
// often Count and Item are asked, and what is deleted is deleted in that folder, wherever its path leads
// later. Sorted by the bytes of the names; Item is 1-based. A folder that cannot be read lists nothing.
class FolderListing {
public:
    explicit FolderListing(const FolderItem& folder);

    int Count() const;
    std::optional<FolderItem> Item(int index) const;

    // Removes the item of that name from the listed folder: a file, a link (never its target) or a folder
    // with its contents, but nothing on another mount (see RemoveWithinItsMount). True when it is gone.
    bool Delete(const std::string& name) const;

private:
    FolderItem folder_;
    Descriptor opened_;
    std::vector<std::string> names_;
};
