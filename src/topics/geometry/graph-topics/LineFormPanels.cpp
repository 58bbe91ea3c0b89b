/*
 * Builds the three line forms from fixed designs on top of PointsParameterForm. Only the
 * point-slope form adds widgets: a scroll bar for the slope and a label showing it.
 */
#include "topics/geometry/graph-topics/LineFormPanels.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

namespace {
constexpr PointsFormDesign kInterceptForm{"Form273", u"Slope intersection form ", u"Coordinates", false, u"&Point", 0};
constexpr PointsFormDesign kPointSlopeForm{"Form274", u"Point slope form", u"Coordinates", false, u"&Point", 64};
constexpr PointsFormDesign kTwoPointForm{"Form275", u"Two point form", u"Coordinates", false, u"&Point", 0};
}  // namespace

InterceptFormPanel::InterceptFormPanel(QWidget* parent) : PointsParameterForm(parent, kInterceptForm) {}

PointSlopeFormPanel::PointSlopeFormPanel(QWidget* parent) : PointsParameterForm(parent, kPointSlopeForm) {
    Label120 = Make<Label>(Panel1, "Label120", {16, 14, 100, 16}, QStringLiteral("Slope m:"));
    // Starts empty; the text is set when the scroll bar changes or the topic paints its figure.
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, QString());
    // Positions are hundredths, so -500 to 500 covers slopes from -5 to 5.
    Scr_Steigung = MakeSlider("Scr_Steigung", 36, -500, 500, 100);
    BindSlider(Scr_Steigung);
}

void PointSlopeFormPanel::Scr_SteigungChange(QObject* Sender) {
    // Without a graph window only the label is updated.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    Label1->SetCaption(SlopeLabelText(Scr_Steigung->Position()));
}

TwoPointFormPanel::TwoPointFormPanel(QWidget* parent) : PointsParameterForm(parent, kTwoPointForm) {}

}  // namespace kv
