#pragma once
#include "framework/FolderItem.h"
#include "store/PreferenceFile.h"

// The file that one running copy owns (see OwnerLock): only the owner reads the preference file, cleans up
// beside it and writes it. The lock lies on the Preferences folder, and on the folder the file's link leads
// into, so no file is left for Cleanslate to find or for anyone to delete under a running copy.
inline FolderItem OwnedStoreFile() {
    return FolderItem::PreferencesFolder().Child(kPreferenceFileName);
}
