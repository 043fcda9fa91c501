#pragma once

class FEdition;
class FPR;
struct PlateStore;

// The plate as the editor's fields make it (name, text, own colour), put into `plate` of `store`.
void PutEditedPlate(const FEdition& editor, PlateStore& store, int plate);

// The user changed the edited plate: the change waits for the editor's commit, and is saved meanwhile.
void MarkEdited(FPR& palette);
