#pragma once
#include <string>

class FPR;
class FolderItem;

// What the store asks while the palette opens. The palette is shown and the program brought to the front
// first, so that the dialog is seen; msgencours is set around it and cleared by Timer11.

// When `folder` holds the previous version's file, offers to carry its contents over onto the first-start
// contents the palette holds. A file that fails its checks changes nothing and is left untouched.
void OfferMigration(FPR& palette, const FolderItem& folder);
