#pragma once

// The maker's addresses, shown and opened by the About window.
inline constexpr const char* MakerMailAddress = "support@example.org";
// Stored whole, as the link hands it to the system.
inline constexpr const char* MakerMailURL = "mailto:support@example.org";
// Short enough for the About window's one line of 220 pixels.
inline constexpr const char* MakerWebSite = "https://example.org/quillobanks";
