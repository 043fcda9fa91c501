/*
 * Opens a folder once, reads its item names through that descriptor and keeps them sorted. Items
 * are built from the folder's path, while deletions go through the kept descriptor.
 */
#include "framework/FolderListing.h"

#include "framework/FolderNames.h"
#include "framework/MountBoundRemoval.h"

#include <algorithm>
#include <fcntl.h>

FolderListing::FolderListing(const FolderItem& folder)
    : folder_(folder), opened_(open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (opened_) names_ = ReadItemNames(opened_.get());
    std::sort(names_.begin(), names_.end());
}

int FolderListing::Count() const {
    return static_cast<int>(names_.size());
}

std::optional<FolderItem> FolderListing::Item(int index) const {
    // Index 1 maps to names_[0]; zero, negatives and indexes past Count give no value.
    if (index < 1 || index > Count()) return std::nullopt;
    return folder_.Child(names_[static_cast<std::size_t>(index - 1)]);
}

bool FolderListing::Delete(const std::string& name) const {
    return opened_ && RemoveWithinItsMount(opened_.get(), name);
}
