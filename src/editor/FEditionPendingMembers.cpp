#include "editor/FEdition.h"

// FIXME: not built yet
bool FEdition::TextArea1_MouseDown(int, int) {
    return false;
}
// FIXME: not built yet
void FEdition::TextArea1_TextChange() {}
// FIXME: not built yet
bool FEdition::TextArea0_MouseDown(int, int) {
    return false;
}
// FIXME: not built yet
void FEdition::TextArea0_TextChange() {}
// FIXME: not built yet
bool FEdition::Canvas1_MouseDown(int, int) {
    return false;
}
// FIXME: not built yet
bool FEdition::Rectangle1_MouseDown(int, int) {
    return false;
}
// FIXME: not built yet
void FEdition::Event_Close() {}
// FIXME: not built yet
bool FEdition::Event_CancelClose(bool) {
    return false;
}
// FIXME: not built yet
bool FEdition::Event_KeyDown(const std::string&) {
    return false;
}
