#pragma once
#include "DragItem.h"

#include <string>

class Window;
class Control;

// Turns a window's raw input into its controls' and its own events. Every rule of who gets
// what lives here:
// - The target of the pointer is the topmost shown control under it, in stacking order, that
//   has a pointer or drop handler; controls without any are transparent, so what happens over a
//   plate's label or picture belongs to the plate body below. Nothing outside the content area
//   is a target.
// - A press goes to the target's MouseDown when the target is enabled; True keeps the press
//   with the control, False (or no handler, or a disabled target, or no target) passes the same
//   press on to the window's MouseDown, whose True makes the window receive MouseDrag for every
//   move and one MouseUp, wherever the pointer is.
// - A press that lost its release to something else that had the pointer (a menu, another grab,
//   the window manager) ends at what comes next: a move with the button up, another press, or the
//   platform's word that the pointer was taken. The window that followed it gets MouseCancel, not
//   MouseUp; a held button is not pushed.
// - MouseEnter and MouseExit follow the target, enabled or not, also while the window follows
//   a drag; a target that was hidden meanwhile loses the pointer without MouseExit.
//   MouseMove goes to the target while the button is up.
// - Text drags reach only targets that accept text drops, enabled or not: DragEnter when the
//   drag comes over the target (True refuses), DropObject on a drop that was not refused.
// - DoubleClick and MouseWheel go to an enabled target only; the second press of a double
//   click goes through the press rules first.
// - Return or Enter presses the window's default push button, whatever has the focus; Escape
//   presses its cancel button; other keys go to the window's KeyDown.
class Dispatcher {
public:
    enum class Press { Kept, ToWindow, ToField };

    // buttonHeld: the button as the move found it, not as it is now.
    static void pointerMoved(Window& window, int x, int y, bool buttonHeld);
    static void pointerLeft(Window& window);
    // ToField: the press should also reach the native text field under it.
    static Press pressed(Window& window, int x, int y);
    static void released(Window& window, int x, int y);
    // Something else took the pointer while the button was held (a menu, another grab, the window
    // manager): the press ends here, without its release.
    static void pointerTaken(Window& window);
    // The second press of a double click: the press rules, then DoubleClick.
    static Press doubleClicked(Window& window, int x, int y);
    static bool wheel(Window& window, int x, int y, int deltaX, int deltaY);
    // Returns whether a drop here would be taken.
    static bool dragMoved(Window& window, int x, int y, DragItem& item);
    static void dragLeft(Window& window);
    static bool dropped(Window& window, int x, int y, DragItem& item);
    // Returns whether the key was consumed.
    static bool keyPressed(Window& window, const std::string& key);

    static Control* targetAt(Window& window, int x, int y);
};
