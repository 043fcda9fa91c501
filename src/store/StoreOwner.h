#pragma once
#include "framework/FolderItem.h"

// The file whose lock (see OwnerLock) makes one running copy the owner of the store in the Preferences
// folder: only the owner reads the preference file, cleans up beside it and writes it. The name does not
// begin with "Quillobanks", so Cleanslate neither lists nor deletes it: deleted under a running copy, it
// would let a second copy own the store too, and left behind it is an empty file.
inline constexpr char kStoreOwnerFileName[] = ".Quillobanks.lock";

inline FolderItem StoreOwnerFile() {
    return FolderItem::PreferencesFolder().Child(kStoreOwnerFileName);
}
