#pragma once
#include "store/PlateStore.h"

class FEdition;
class FPR;

// The plate as the editor's fields make it (name, text, own colour), put into `plate` of `store`.
void PutEditedPlate(const FEdition& editor, PlateStore& store, int plate);

// The user changed the edited plate: the change waits for the editor's commit, and is saved meanwhile.
void MarkEdited(FPR& palette);

// The palette's store as a save writes it: while this lives, the editor's pending edit stands in the plate it
// edits, as its commit would make it, so that typing in an editor left open is not lost to a crash. The
// plate is swapped in and back, never the store copied: the biggest stores leave room for one copy only,
// the file's.
class StoreAsSaved {
  public:
    explicit StoreAsSaved(FPR& palette);
    ~StoreAsSaved();
    StoreAsSaved(const StoreAsSaved&) = delete;
    StoreAsSaved& operator=(const StoreAsSaved&) = delete;

    const PlateStore& store() const { return store_; }

  private:
    void SwapPlate();

    PlateStore& store_;
    int plate_ = 0;
    // The edited plate while it stands in the store, the stored one meanwhile.
    PlateStore other_;
};
