/*
 * The panel gathers the conic type, the form of the line and its slope, and publishes them for the
 * computing window through ConicPanelParabola, ConicPanelParabolaVertical, ConicPanelSlope and
 * PointCount. The constructor builds the controls, sets those shared conic and slope values to
 * match the initial selection, and connects the handlers last. From then on each change runs
 * through Chb_PunkteClick, which updates visibility, shared state and the computing window's line
 * button before it calls Redraw. The destructor sets the shared conic and slope values back to
 * zero.
 */
#include "topics/conics/MidpointConicLinePanel.h"

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/ui/Make.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/MidpointConicWindow.h"

namespace kv {

namespace {

// Row order must match the conics[] array in Chb_PunkteClick, which uses one index for both. The
// last two points of each row belong to the line; the points before them carry the conic. The
// parabola rows also name an orientation button: Rb_Parab2 on TabSheet6 stands for X = -K^2, which
// opens to the left and fits P1 at (-2, 0).
const ConicStartFigure kFigures[] = {
    {4, {QPointF(0, 5), QPointF(-4, 0), QPointF(-4, -3), QPointF(4, 4)}, "TabSheet4", nullptr},
    {4, {QPointF(0, 5), QPointF(-4, 0), QPointF(-4, -3), QPointF(4, 4)}, "TabSheet3", nullptr},
    {3, {QPointF(-2, 0), QPointF(-4, -4), QPointF(4, 4)}, "TabSheet6", "Rb_Parab2"},
    {3, {QPointF(0, 2), QPointF(-4, -4), QPointF(4, 4)}, "TabSheet6", "Rb_Parab3"},
};

}  // namespace

MidpointConicLinePanel::MidpointConicLinePanel(QWidget* parent)
    : ConicModePanel(parent, "Form308", QStringLiteral("Conic sections with midpoint formula - Straight line"), 276) {
    ClearOnClose(gMidpointConicLinePanel);
    Label2 = Make<Label>(Panel1, "Label2", {16, 8, 200, 16}, QStringLiteral("Conic section:"));
    Rb_Ellipse = Make<RadioButton>(Panel1, "Rb_Ellipse", {16, 26, 200, 18}, QStringLiteral("Ellipse"));
    Rb_Hyperbel = Make<RadioButton>(Panel1, "Rb_Hyperbel", {16, 46, 200, 18}, QStringLiteral("Hyperbola"));
    Rb_Parabel = Make<RadioButton>(Panel1, "Rb_Parabel", {16, 66, 200, 18}, QStringLiteral("Parabola horizontal"));
    Rb_Parabel_Vert =
        Make<RadioButton>(Panel1, "Rb_Parabel_Vert", {16, 86, 200, 18}, QStringLiteral("Parabola vertical"));
    Rb_Ellipse->SetChecked(true);
    Chb_Brennpunkte = Make<CheckBox>(Panel1, "Chb_Brennpunkte", {16, 110, 96, 18}, QStringLiteral("Foci"));
    Chb_Asymptoten = Make<CheckBox>(Panel1, "Chb_Asymptoten", {118, 110, 100, 18}, QStringLiteral("Asymptotes"));
    Chb_Asymptoten->SetVisible(false);
    Label1 = Make<Label>(Panel1, "Label1", {16, 134, 200, 16}, QStringLiteral("Straight line:"));
    // A radio group of its own for the form of the line.
    Panel2 = Make<Panel>(Panel1, "Panel2", {12, 150, 206, 44});
    Panel2->SetColor(0xDEDFDE);
    Panel2->SetBevelOuter(BevelCut::None);
    Rb_2P = Make<RadioButton>(Panel2, "Rb_2P", {4, 2, 190, 18}, QStringLiteral("2-Point-Form"));
    Rb_PR = Make<RadioButton>(Panel2, "Rb_PR", {4, 22, 190, 18}, QStringLiteral("Slope-Form"));
    Rb_2P->SetChecked(true);
    Label3 = Make<Label>(Panel1, "Label3", {16, 198, 30, 16}, QStringLiteral("m ="));
    Label4 = Make<Label>(Panel1, "Label4", {50, 198, 60, 16}, QString());
    Scr_Steigung = Make<ScrollBar>(Panel1, "Scr_Steigung", {16, 216, 198, 17});
    Scr_Steigung->SetVertical(false);
    // The bar counts hundredths, so -100 to 100 gives slopes from -1 to 1, and the starting
    // position 10 means 0.10.
    Scr_Steigung->SetParams(10, -100, 100);
    Scr_Steigung->SetSmallChange(1);
    Scr_Steigung->SetLargeChange(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Scr_Steigung}) w->setVisible(false);
    MakeCommonControls(240);
    ConicPanelParabola = ConicPanelParabolaVertical = 0;
    ConicPanelSlope = Slope();

    // Handlers are attached only after the SetChecked and SetParams calls above, so setting the
    // initial state cannot run Chb_PunkteClick on a half-built panel.
    for (RadioButton* b : {Rb_Ellipse, Rb_Hyperbel, Rb_Parabel, Rb_Parabel_Vert, Rb_2P, Rb_PR})
        b->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
    for (CheckBox* b : {Chb_Brennpunkte, Chb_Asymptoten, Chb_Punkte}) b->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
    Scr_Steigung->OnChange = [this](QObject* s) { Chb_PunkteClick(s); };
}

MidpointConicLinePanel::~MidpointConicLinePanel() {
    ConicPanelParabola = ConicPanelParabolaVertical = 0;
    ConicPanelSlope = 0;
}

void MidpointConicLinePanel::Chb_PunkteClick(QObject* Sender) {
    Chb_Asymptoten->SetVisible(Rb_Hyperbel->Checked());
    const bool slope = !Rb_2P->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Scr_Steigung}) w->setVisible(slope);
    // The label shows the slope the line takes; the computing window reads
    // the same slope for the line through the dragged point.
    if (slope) Label4->SetCaption(FixedText(Slope(), 10, 2));
    ConicPanelSlope = Slope();
    ConicPanelParabola = Rb_Parabel->Checked() ? 1 : 0;
    ConicPanelParabolaVertical = Rb_Parabel_Vert->Checked() ? 1 : 0;
    // Only a click on one of the four conic buttons places new starting points. Any other sender,
    // such as the slope bar or the foci box, leaves the points where the user dragged them.
    const RadioButton* conics[] = {Rb_Ellipse, Rb_Hyperbel, Rb_Parabel, Rb_Parabel_Vert};
    for (std::size_t i = 0; i < 4; ++i)
        if (Sender == conics[i]) PlaceConicFigure(kFigures[i], gMidpointConicWindow);
    const bool parabola = Rb_Parabel->Checked() || Rb_Parabel_Vert->Checked();
    const char* lineButton = slope ? "Rb_Steigung" : "Rb_Zweipkt";
    if (gMidpointConicWindow)
        if (auto* b = gMidpointConicWindow->findChild<RadioButton*>(QString::fromLatin1(lineButton))) b->SetChecked(true);
    // Two-point form needs 4 points and slope form 3, with one fewer for a parabola: a parabola in
    // slope form gives 3 - 1 = 2. This follows PlaceConicFigure because the table's counts of 4
    // and 3 fit the two-point form only.
    PointCount = static_cast<std::uint8_t>((slope ? 3 : 4) - (parabola ? 1 : 0));
    Redraw(Sender);
}

}  // namespace kv
