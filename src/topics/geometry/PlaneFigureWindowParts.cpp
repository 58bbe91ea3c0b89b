/*
 * Reads and counts the measure edits of the plane figure windows and paints their style samples;
 * an empty edit means "not given", which is kept apart from a typed zero.
 */
#include "topics/geometry/PlaneFigureWindowParts.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/StylePreviews.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"

namespace kv {

std::optional<long double> TypedMeasure(const MaskEdit* edit) {
    if (edit->Text().isEmpty()) return std::nullopt;
    const long double value = StrToFloat(StripBlanks(edit->Text()));
    // Infinity and NaN are refused as well, and the message quotes the text as typed, blanks
    // included.
    if (!std::isfinite(value)) throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(edit->Text()));
    return value;
}

std::uint16_t CountTypedEdits(const std::vector<MaskEdit*>& edits, const QWidget* shownIn) {
    std::uint16_t count = 0;
    // isVisibleTo asks whether the edit would show once shownIn does, so the count also works
    // before the window is on screen.
    for (const MaskEdit* edit : edits)
        if (!edit->Text().isEmpty() && (!shownIn || edit->isVisibleTo(shownIn))) ++count;
    return count;
}

void ShowFigureStyle(Image& pen1, Image& pen2, Image& pen3, Image& fillSwatch, std::int32_t fillColour) {
    DrawPenPreview(pen1, 1);
    DrawPenPreview(pen2, 2);
    DrawPenPreview(pen3, 3);
    SaveTopicStyle();
    fillSwatch.PictureBitmap().Transparent = false;
    Canvas& swatch = fillSwatch.Canvas();
    swatch.Brush.SetColor(fillColour);
    swatch.Brush.SetStyle(BrushStyle::Solid);
    swatch.FillRect(-1, -1, fillSwatch.Width() + 1, fillSwatch.Height() + 1);
    swatch.End();
}

}  // namespace kv
