/*
 * Writes the text blocks of the topics into the finished picture. Writers are registered per slot
 * in one table shared by all calls; DrawSceneLegend sets the font for a group of slots and runs
 * their writers in slot order on a common page, which offers the centring and underlining. A
 * writer that returns false stops everything after it, including the final font reset.
 */
#include "view3d/engine/SceneLegend.h"

#include <algorithm>
#include <array>

#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr std::size_t kSlotCount = static_cast<std::size_t>(SceneLegendSlot::Count);
// A local static is built on first use, so a writer can be registered even while other globals are
// still being initialised.
std::array<SceneLegendWriter, kSlotCount>& Writers() {
    static std::array<SceneLegendWriter, kSlotCount> writers;
    return writers;
}

constexpr TColor kWhite = 0xFFFFFF;

// Runs the writers of the slots first .. last; false when one ended the call.
bool RunSlots(SceneLegendPage& page, SceneLegendSlot first, SceneLegendSlot last) {
    // Both ends are included, so passing the same slot twice runs just that one. Empty slots are
    // skipped and count as success.
    for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i) {
        const SceneLegendWriter& writer = Writers()[i];
        if (writer && !writer(page)) return false;
    }
    return true;
}

}  // namespace

SceneLegendPage::SceneLegendPage(Bitmap& bitmap) : bitmap_(bitmap), centreX_(bitmap.Width() / 2.0) {}

Canvas& SceneLegendPage::Canvas() { return bitmap_.Canvas(); }

int SceneLegendPage::Height() const { return bitmap_.Height(); }

// The width depends on the current font, so size and style must be set before the call. With a
// picture 301 wide and a text 101 wide, x is 150.5 - 50.5 = 100.
void SceneLegendPage::WriteCentred(const QString& text, int offset) {
    kv::Canvas& canvas = Canvas();
    const int w = canvas.TextWidth(text);
    const auto x = static_cast<int>(Round(centreX_ - w / 2.0));
    const auto y = static_cast<int>(Round(Height() / 2.0L)) + offset;
    canvas.TextOut(x, y, text);
}

// All widths are measured before anything is written, because the common x depends on the widest
// line. The font keeps the last line's colour afterwards.
void SceneLegendPage::WriteCentredBlock(std::span<const SceneLegendLine> lines) {
    kv::Canvas& canvas = Canvas();
    int widest = 0;
    for (const SceneLegendLine& line : lines) widest = std::max(widest, canvas.TextWidth(line.Text));
    const auto x = static_cast<int>(Round(centreX_ - widest / 2.0));
    for (const SceneLegendLine& line : lines) {
        canvas.Font.Color = line.Color;
        canvas.TextOut(x, static_cast<int>(Round(Height() / 2.0L)) + line.Offset, line.Text);
    }
}

void SceneLegendPage::WriteAlignedOnFirst(std::span<const SceneLegendLine> lines) {
    // front() below needs at least one line.
    if (lines.empty()) return;
    kv::Canvas& canvas = Canvas();
    const auto x = static_cast<int>(Round(centreX_ - canvas.TextWidth(lines.front().Text) / 2.0));
    for (const SceneLegendLine& line : lines) {
        canvas.Font.Color = line.Color;
        canvas.TextOut(x, static_cast<int>(Round(Height() / 2.0L)) + line.Offset, line.Text);
    }
}

void SceneLegendPage::WriteUnderlinedHeader(int x, int y, const QString& text, int length) {
    kv::Canvas& canvas = Canvas();
    canvas.TextOut(x, y - 15, text);
    // The pen colour is put back after the underline, so later drawing is unaffected.
    const TColor pen = canvas.Pen.Color;
    canvas.Pen.Color = kWhite;
    canvas.MoveTo(x, y);
    canvas.LineTo(x + length, y);
    canvas.Pen.Color = pen;
}

void SetSceneLegendWriter(SceneLegendSlot slot, SceneLegendWriter writer) {
    // Count is no slot; it and anything above would index past the table.
    if (slot >= SceneLegendSlot::Count) return;
    Writers()[static_cast<std::size_t>(slot)] = std::move(writer);
}

void DrawSceneLegend(Bitmap& Bitmap) {
    SceneLegendPage page(Bitmap);
    Canvas& canvas = page.Canvas();
    if (Graph3DShowFunctionTerm) {
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Font.Style |= fsBold;
        canvas.Font.SetSize(8);
        // An early return here leaves the font at size 8 bold.
        if (!RunSlots(page, SceneLegendSlot::LinesTwoPoint, SceneLegendSlot::SpaceFigures)) return;
        canvas.Font.SetSize(10);
        canvas.Font.Style |= fsBold;
        if (!RunSlots(page, SceneLegendSlot::ExplicitSurfaces, SceneLegendSlot::Integrals)) return;
    }
    // Runs after the term blocks and sets no font itself: it inherits size 10 bold from them, or
    // the canvas's current font when they were switched off.
    if (SceneKind == kSceneRotationParaboloid) {
        if (!RunSlots(page, SceneLegendSlot::RotationParaboloid, SceneLegendSlot::RotationParaboloid)) return;
    }
    canvas.Font.SetSize(8);
    // Clears the bold bit and leaves other styles as they are.
    canvas.Font.Style &= static_cast<FontStyles>(~fsBold);
}

}  // namespace kv
