#pragma once
#include "framework/FolderItem.h"
#include "store/PreferenceFile.h"

// The file that one running copy owns (see OwnerLock): only the owner reads the preference file, cleans up
// beside it and writes it. Its lock lies beside the file the store's links lead to, hidden, and the user's
// alone.
inline FolderItem OwnedStoreFile() {
    return FolderItem::PreferencesFolder().Child(kPreferenceFileName);
}
