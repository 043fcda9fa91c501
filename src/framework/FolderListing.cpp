#include "framework/FolderListing.h"

#include <algorithm>

FolderListing::FolderListing(const FolderItem& folder) : folder_(folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.path(), ec), end; !ec && it != end; it.increment(ec))
        names_.push_back(it->path().filename().string());
    std::sort(names_.begin(), names_.end());
}

int FolderListing::Count() const {
    return static_cast<int>(names_.size());
}

std::optional<FolderItem> FolderListing::Item(int index) const {
    if (index < 1 || index > Count()) return std::nullopt;
    return folder_.Child(names_[static_cast<std::size_t>(index - 1)]);
}
