/*
 * Fills the shared Graph3D globals with colours and with frame and axis switches, either from
 * constants or from a section of the stored settings. The preset functions only assign, so a
 * setting that one of them does not mention keeps its previous value. LoadSpaceTopicSettings joins
 * both sources: two flags decide whether colours come from a callback or the section, and whether
 * the switches are replaced or kept.
 */
#include "topics/solids/SpaceLayoutPresets.h"

#include "core/settings/StartupSettings.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// Without a high-colour display highBack1 is ignored and both ends get the same colour, so the
// background is plain. TColor holds blue in its high byte: 0x800000 is dark blue.
void SetBackground(TColor highBack1) {
    if (HighColourDisplay) {
        Graph3DBackColor1 = highBack1;
        Graph3DBackColor2 = 0x000000;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    }
}

QStringList Keys(std::initializer_list<const char16_t*> names) {
    QStringList keys;
    for (const char16_t* n : names) keys << QString::fromUtf16(n);
    return keys;
}

}  // namespace

// Black applies on either kind of display. Graph3DScaleColor is not written here, unlike in
// ApplyDarkBackground.
void ApplyTopicBackground(bool black) {
    if (black) Graph3DBackColor1 = Graph3DBackColor2 = 0;
    else SetBackground(0xFF8000);
}

void ApplyDarkBackground() {
    Graph3DScaleColor = 0xFFFFFF;
    SetBackground(0xFF8000);
}

void ApplyDarkLayout(TColor FrameFill, TColor Frame, std::uint8_t CoordAxes, std::uint8_t FrameStyle) {
    ApplyDarkBackground();
    Graph3DObjectColor1 = 0xFFFFFF;
    Graph3DObjectColor2 = 0xFFFFFF;
    Graph3DFrameFillColor = FrameFill;
    Graph3DFrameColor = Frame;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameOn = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = CoordAxes;
    Graph3DFrameStyle = FrameStyle;
}

// Calls SetBackground itself because the first background colour varies; ApplyDarkBackground has
// it fixed.
void ApplyDarkLayoutColours(TColor HighBack1, TColor Object1, TColor FrameFill) {
    Graph3DScaleColor = 0xFFFFFF;
    SetBackground(HighBack1);
    Graph3DObjectColor1 = Object1;
    Graph3DObjectColor2 = 0xFFFFFF;
    Graph3DFrameFillColor = FrameFill;
    Graph3DFrameColor = 0;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
}

void ApplyPlainDarkLayout() {
    ApplyDarkBackground();
    Graph3DObjectColor1 = 0xFFFFFF;
    Graph3DFrameFillColor = 0xFF0000;
    Graph3DFrameColor = 0;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameOn = 0;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = 0;
    Graph3DFrameStyle = 0;
}

// Frame and axis switches stay as they are, so the caller's earlier choice still holds.
void ApplyDarkLayoutFiveColours(TColor Object3, TColor Object4, TColor FrameFill, TColor Frame) {
    ApplyDarkBackground();
    Graph3DObjectColor1 = 0xFFFFFF;
    Graph3DObjectColor2 = 0xFFFFFF;
    Graph3DObjectColor3 = Object3;
    Graph3DObjectColor4 = Object4;
    Graph3DObjectColor5 = 0x008000;
    Graph3DFrameFillColor = FrameFill;
    Graph3DFrameColor = Frame;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
}

// Bypasses SetBackground, so Back1 and Back2 apply whatever the display.
void ApplyFixedBackgroundLayout(TColor Back1, TColor Back2, TColor FrameFill) {
    Graph3DScaleColor = 0xFFFFFF;
    Graph3DBackColor1 = Back1;
    Graph3DBackColor2 = Back2;
    Graph3DObjectColor1 = 0xFFFFFF;
    Graph3DObjectColor2 = 0xFFFFFF;
    Graph3DFrameFillColor = FrameFill;
    Graph3DFrameColor = 0;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameOn = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = 0;
    Graph3DFrameStyle = 3;
}

void LoadSpaceTopicSettings(const QString& Section, const QStringList& FurtherKeys,
                            const std::function<void()>& FixedSet, const std::function<void()>& AfterColours) {
    // Both flags are copied before anything is loaded or called back, so the two later decisions
    // agree even if a callback changes the globals.
    const bool fixed = Graph3DFixedColors != 0;
    const bool keep = Graph3DKeepLayout != 0;
    LoadGraph3DSettings(Section, Keys({u"RahmenColor", u"RahmenColor2", u"RahmenFillColor", u"TextColor", u"Textshow"}));
    if (fixed) {
        if (FixedSet) FixedSet();
        // With the kept layout the switches stay as the caller set them, as the simulation runs
        // rely on.
        if (!keep) {
            Graph3DFrameOn = 1;
            Graph3DShowMainAxes = 0;
            Graph3DShowCoordAxes = 1;
            Graph3DFrameStyle = 3;
        }
    } else {
        LoadGraph3DSettings(Section, Keys({u"SkalColor", u"HintergrundColor1", u"HintergrundColor2", u"ObjektColor1"}) +
                                         FurtherKeys);
    }
    if (AfterColours) AfterColours();
    // Read after AfterColours has run. With keep set and fixed clear, the colours come from the
    // section but these three keys are skipped.
    if (!fixed && !keep) LoadGraph3DSettings(Section, Keys({u"HA", u"Scal", u"Rahmenart"}));
}

}  // namespace kv
