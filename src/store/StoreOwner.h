#pragma once
#include "framework/FolderItem.h"
#include "store/PreferenceFile.h"

// The file that one running copy owns (see OwnerLock): only the owner reads the preference file, cleans up
// beside it and writes it. The lock lies in the user's private folder, named after the file the store's
// links lead to, so nothing is left beside the store for Cleanslate to find, and no other user can take it.
inline FolderItem OwnedStoreFile() {
    return FolderItem::PreferencesFolder().Child(kPreferenceFileName);
}
