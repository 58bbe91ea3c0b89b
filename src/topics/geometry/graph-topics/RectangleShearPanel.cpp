/*
 * Adds a strip slider with its value label to the common points form and hands the current
 * settings to the painter as plain options.
 */
#include "topics/geometry/graph-topics/RectangleShearPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kShearing{"Form278", u"Sharing of a rectangle", u"Coordinates", false, u"&Point", 64};
}

RectangleShearPanel::RectangleShearPanel(QWidget* parent) : PointsParameterForm(parent, kShearing) {
    Label143 = Make<Label>(Panel1, "Label143", {16, 14, 100, 16}, QStringLiteral("Quantity:"));
    Scr_Rechteck = MakeSlider("Scr_Rechteck", 36, 1, 200, 3);
    // The slider must already exist, since StripsText reads its position.
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, StripsText());
    Chb_Punkte->SetCaption(QStringLiteral("Points"));
    BindSlider(Scr_Rechteck);
}

QString RectangleShearPanel::StripsText() const { return IntToStr(Scr_Rechteck->Position()); }

void RectangleShearPanel::Scr_RechteckChange(QObject* Sender) {
    // The graph window handles the change first; the label follows even when there is no window.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    Label1->SetCaption(StripsText());
}

ShearingFigureOptions CurrentShearingOptions() {
    if (!gRectangleShearPanel) return {};
    // The values are matched by position, so their order must follow the fields of
    // ShearingFigureOptions.
    return {gRectangleShearPanel->Scr_Rechteck->Position(), gRectangleShearPanel->Chb_Punkte->Checked(), gRectangleShearPanel->Chb_Koord->Checked()};
}

}  // namespace kv
