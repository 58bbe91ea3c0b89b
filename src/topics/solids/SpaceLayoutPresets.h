// What the space topic windows write into the 3D settings before they open
// the 3D window: the settings of their Graph.ini section, or their fixed
// colour set, or one of the preset groups of their layout items.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"

namespace kv {

// Scale colour white; background light blue to black on a high-colour
// display, dark blue otherwise.
void ApplyDarkBackground();
// DarkBackground, white objects 1 and 2, the frame colours and switches.
void ApplyDarkLayout(TColor FrameFill, TColor Frame, std::uint8_t CoordAxes, std::uint8_t FrameStyle);
// As DarkBackground with its own first background colour, object 1 and the
// frame fill; the frame and axis switches are left alone.
void ApplyDarkLayoutColours(TColor HighBack1, TColor Object1, TColor FrameFill);
// DarkBackground with no frame and no axes; object 2 left alone.
void ApplyPlainDarkLayout();
// DarkBackground with five object colours and the frame colours.
void ApplyDarkLayoutFiveColours(TColor Object3, TColor Object4, TColor FrameFill, TColor Frame);
// A fixed background pair with the filled three-face frame and no axes.
void ApplyFixedBackgroundLayout(TColor Back1, TColor Back2, TColor FrameFill);

// The background a window's own colour set gives: black while its black
// background layout is on, else light blue to black on a high-colour
// display, dark blue otherwise.
void ApplyTopicBackground(bool black);

// The Graph button's reading of the window's section. The frame, text and
// scaling keys first; then, with Graph3DFixedColors set, FixedSet and
// (unless Graph3DKeepLayout) the three-face frame with coordinate axes;
// otherwise the scale, background and object colours and FurtherKeys; then
// AfterColours; then, unless fixed colours or the kept layout, HA, Scal and
// Rahmenart. Throws ConvertError at a colour key that is missing or no integer.
void LoadSpaceTopicSettings(const QString& Section, const QStringList& FurtherKeys,
                            const std::function<void()>& FixedSet, const std::function<void()>& AfterColours = {});

}  // namespace kv
