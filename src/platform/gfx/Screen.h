// Size, colour depth and resolution of the primary screen, as the layout
// rules read them. Tests fix them through an override.
#pragma once
#include <optional>

namespace kv {

struct ScreenMetrics {
    int Width = 0;
    int Height = 0;
    int ColourDepth = 0;      // bits per pixel
    int PixelsPerInch = 0;
};

int ScreenWidth();
int ScreenHeight();
int ScreenColourDepth();
int ScreenPixelsPerInch();

// Replaces the primary screen's values (std::nullopt: the real screen again);
// returns the previous override.
std::optional<ScreenMetrics> SetScreenOverride(std::optional<ScreenMetrics> metrics);

}  // namespace kv
