#pragma once

// The maker's addresses, shown and opened by the About window.
inline constexpr const char* MakerMailAddress = "support@example.org";
// Stored whole, as the link hands it to the system.
inline constexpr const char* MakerMailURL = "mailto:support@example.org";
inline constexpr const char* MakerWebSite = "https://www.example.org/quillobanks/";
