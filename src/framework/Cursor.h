#pragma once

// The standard cursors a window can show.
enum class Cursor { StandardPointer, FingerPointer, OpenHand, ClosedHand };

namespace Cursors {
inline constexpr Cursor StandardPointer = Cursor::StandardPointer;
inline constexpr Cursor FingerPointer = Cursor::FingerPointer;
inline constexpr Cursor OpenHand = Cursor::OpenHand;
inline constexpr Cursor ClosedHand = Cursor::ClosedHand;
} // namespace Cursors
