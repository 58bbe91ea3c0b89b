// Paint program colour window: a 16-colour grid; a left click picks the pen
// colour, a right click the background colour.
#include "paint/PaintColorWindow.h"

#include "paint/ColorGrid.h"
#include "paint/PaintState.h"
#include "paint/PaintWindow.h"
#include "platform/ui/Controls.h"

namespace kv::paint {

TFarbeinstellung::TFarbeinstellung(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Farbeinstellung"));
    SetCaption(QStringLiteral("Color"));
    SetClientSize(164, 237);
    SetBorderStyle(BorderStyle::Dialog);
    SetStayOnTop(true);
    SetPosition(FormPosition::ScreenCenter);
    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 4, 148, 150}, QStringLiteral("Color"));
    ColorGrid1 = Make<ColorGrid>(GroupBox1, "ColorGrid1", {10, 20, 128, 120});
    BtnOK = Make<BitBtn>(this, "BtnOK", {37, 190, 90, 28}, QStringLiteral("&OK"));
    // Both events share one handler. OnChange stays silent when the chosen cell is clicked again,
    // but OnClick still comes, so the colours are written once more. A click that changes a colour
    // runs the handler twice with the same result.
    ColorGrid1->OnChange = [this](QObject* s) { ColorGrid1Change(s); };
    ColorGrid1->OnClick = [this](QObject* s) { ColorGrid1Change(s); };
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
}

void TFarbeinstellung::FormCreate() { LayoutPaintForms(*this); }

// Reads both colours from the grid whichever button was pressed, so a left click writes the
// background colour again too.
void TFarbeinstellung::ColorGrid1Change(QObject*) {
    const TColor foreground = ColorGrid1->ForegroundColor();
    const TColor background = ColorGrid1->BackgroundColor();
    // Only the two colour fields need the main window; pen and brush are set without it.
    if (Hauptformular) {
        Hauptformular->vordergrund->SetBrushColor(foreground);
        Hauptformular->hintergrund->SetBrushColor(background);
    }
    DrawPen.Color = foreground;
    DrawBrush.Color = background;
}

void TFarbeinstellung::BtnOKClick(QObject*) { Close(); }

}  // namespace kv::paint
