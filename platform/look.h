// SPDX-License-Identifier: GPL-3.0-or-later
// The colours and fonts the window, the About box and the logo share. A
// machine without DejaVu falls back to its default sans serif, and every text
// then measures differently, hence the font package among the dependencies.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kPanelFontFamily = "DejaVu Sans";
/// Fixed pitch keeps the values of the listing in one column; a face whose
/// advance is half its height fits the widest value line into the memo.
inline constexpr const char* kListingFontFamily = "Inconsolata";
inline constexpr const char* kListingFallbackFamily = "DejaVu Sans Mono";

inline constexpr const char* kCream = "#FFFBF0";        // panels, edits, logo ground
inline constexpr const char* kOrange = "#FF9900";       // panel borders, the logo's pans
inline constexpr const char* kGradientTop = "#E1E2EC";  // the window's and the logo's band
inline constexpr const char* kGradientBottom = "#9896B3";
inline constexpr const char* kInk = "#3C3A60";  // the logo's drawing and name
inline constexpr const char* kWhite = "#FFFFFF";
inline constexpr const char* kLinkBlue = "#2A5DB0";
inline constexpr const char* kControlBorder = "#CFCFDE";  // borders and scroll bars of the controls
inline constexpr const char* kFocusBlue =
    "#3D6AB3";  // a focused control's border, the About button
/// Every text on a background we fix. The desktop's own text colour may be
/// near-white (a dark colour scheme), which cream would swallow.
inline constexpr const char* kText = "#000000";
/// Lines that inform rather than offer a choice (the finder's key list, a
/// note): greyer than the text, still 6:1 on cream.
inline constexpr const char* kMutedText = "#5E5C7A";
/// A chosen line, wherever one is shown (the unit lists, the drop-downs, the
/// finder, selected text): white on it reaches 7.2:1, which the band's
/// lighter violet (2.9:1) does not.
inline constexpr const char* kDeepViolet = "#55537A";
/// The number field's cue for a key it does not take: black on it 17:1.
inline constexpr const char* kCueBackground = "#FFF3C4";

/// A style sheet with the shared colours named instead of spelt: "@cream",
/// "@orange", "@violet" (the band's), "@white", "@border", "@focus",
/// "@text", "@muted", "@deepviolet" (a chosen line), "@cue".
inline std::string WithPalette(std::string_view sheet) {
    static constexpr struct {
        std::string_view name;
        const char* colour;
    } kNames[] = {
        {"@cream", kCream},      {"@orange", kOrange},        {"@violet", kGradientBottom},
        {"@white", kWhite},      {"@border", kControlBorder}, {"@focus", kFocusBlue},
        {"@text", kText},        {"@muted", kMutedText},      {"@deepviolet", kDeepViolet},
        {"@cue", kCueBackground}};
    std::string out;
    out.reserve(sheet.size());
    for (std::size_t i = 0; i < sheet.size();) {
        bool named = false;
        for (const auto& n : kNames)
            if (sheet.substr(i, n.name.size()) == n.name) {
                out += n.colour;
                i += n.name.size();
                named = true;
                break;
            }
        if (!named) out += sheet[i++];
    }
    return out;
}
