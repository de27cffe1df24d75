// The colours and fonts the window, the About box and the logo share. A
// machine without DejaVu falls back to its default sans serif, and every text
// then measures differently, hence the font package among the dependencies.
#pragma once

inline constexpr const char* kPanelFontFamily = "DejaVu Sans";
/// Fixed pitch keeps the values of the listing in one column; a face whose
/// advance is half its height fits the widest value line into the memo.
inline constexpr const char* kListingFontFamily = "Inconsolata";
inline constexpr const char* kListingFallbackFamily = "DejaVu Sans Mono";

inline constexpr const char* kCream = "#FFFBF0";           // panels, edits, logo ground
inline constexpr const char* kOrange = "#FF9900";          // panel borders, the logo's pans
inline constexpr const char* kGradientTop = "#E1E2EC";     // the window's and the logo's band
inline constexpr const char* kGradientBottom = "#9896B3";  // also the selected list line
inline constexpr const char* kInk = "#3C3A60";             // the logo's drawing and name
inline constexpr const char* kWhite = "#FFFFFF";
inline constexpr const char* kLinkBlue = "#2A5DB0";
