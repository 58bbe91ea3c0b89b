/*
 * Builds the controls of the circle topic and turns their state into drawing options. Sliders,
 * boxes and radio buttons share one handler, which empties GraphItemList, lets a radio button set
 * up its figure, recomputes the point pickers and then passes the sender on to the graph window.
 * CurrentCircleLinePointOptions reads the controls through the global panel pointer and writes the
 * value labels on the way, so the labels follow when the options are fetched, not directly when a
 * slider moves.
 */
#include "topics/calculus/CircleLinePointPanel.h"

#include <QStringList>
#include <memory>

#include "topics/calculus/CurvePointsDialog.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

CircleLinePointPanel::CircleLinePointPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form296", QStringLiteral("Circle-Straight line-Point"), 250, 372, Escape::EndsTopic) {
    ClearOnClose(gCircleLinePointPanel);

    Label118 = Make<Label>(Panel1, "Label118", {14, 10, 110, 16}, QStringLiteral("Radius "));
    Label1 = Make<Label>(Panel1, "Label1", {130, 10, 106, 16});
    Scr_Radius_1 = Make<ScrollBar>(Panel1, "Scr_Radius_1", {14, 30, 222, 17});
    Scr_Radius_1->SetVertical(false);
    // Slider positions are hundredths: 400 stands for radius 4, and the range 1 to 2000 for 0.01
    // to 20, so a radius cannot become 0.
    Scr_Radius_1->SetParams(400, 1, 2000);
    Label2 = Make<Label>(Panel1, "Label2", {14, 56, 110, 16}, QStringLiteral("Radius 2"));
    Label3 = Make<Label>(Panel1, "Label3", {130, 56, 106, 16});
    Scr_Radius_2 = Make<ScrollBar>(Panel1, "Scr_Radius_2", {14, 76, 222, 17});
    Scr_Radius_2->SetVertical(false);
    Scr_Radius_2->SetParams(200, 1, 2000);
    // The start figure, circle and point, goes without the second slider; SetUpFigure shows it for
    // the figures that use it.
    for (QWidget* w : std::initializer_list<QWidget*>{Scr_Radius_2, Label2, Label3}) w->setVisible(false);

    const struct {
        CheckBox** box;
        const char* name;
        const char16_t* caption;
    } boxes[] = {
        {&Chb_Punkte, "Chb_Punkte", u"Points"},
        {&Chb_Koord, "Chb_Koord", u"Coordinates"},
        {&Chb_Bez, "Chb_Bez", u"Point coordinates"},
        {&Chb_Fuellen, "Chb_Fuellen", u"Fill circle(s)"},
        {&Chb_Chord, "Chb_Chord", u"Radical axis"},
    };
    int top = 104;
    for (const auto& row : boxes) {
        *row.box = Make<CheckBox>(Panel1, row.name, {14, top, 222, 19}, QString::fromUtf16(row.caption));
        (*row.box)->SetChecked(true);
        top += 21;
    }
    // Hidden but still checked: SetUpFigure changes only the visibility, so Chordale can be true
    // in the options while the box is not shown.
    Chb_Chord->SetVisible(false);

    const struct {
        RadioButton** button;
        const char* name;
        const char16_t* caption;
    } buttons[] = {
        {&Rb_Kreis_Punkt, "Rb_Kreis_Punkt", u"Circle - Point"},
        {&Rb_Kreis_Kreis, "Rb_Kreis_Kreis", u"Circle - Circle"},
        {&Rb_Kreis_Gerade, "Rb_Kreis_Gerade", u"Circle - Straight line in 2P form"},
        {&Rb_Kreis_Ger_Punkte, "Rb_Kreis_Ger_Punkte", u"Circle -Straight line in inters. form"},
        {&Rb_Alles, "Rb_Alles", u"Show all"},
    };
    // Five boxes from 104 in rows of 21 end at 209, so the radio buttons begin at 217 and the two
    // bottom buttons sit at 332. One more row pushes everything below it down by 21.
    top += 8;
    for (const auto& row : buttons) {
        *row.button = Make<RadioButton>(Panel1, row.name, {14, top, 228, 19}, QString::fromUtf16(row.caption));
        top += 21;
    }
    Rb_Kreis_Punkt->SetChecked(true);
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, top + 10, 108, 25}, QStringLiteral("&Point"));
    MakeHideButton({128, top + 10, 108, 25});

    // Bound after the start states, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_Radius_1, Scr_Radius_2}) bar->OnChange = [this](QObject* s) { Scr_Radius_1Change(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Koord, Chb_Bez, Chb_Fuellen, Chb_Chord})
        box->OnClick = [this](QObject* s) { Scr_Radius_1Change(s); };
    for (RadioButton* button : {Rb_Kreis_Punkt, Rb_Kreis_Kreis, Rb_Kreis_Gerade, Rb_Kreis_Ger_Punkte, Rb_Alles})
        button->OnClick = [this](QObject* s) { Scr_Radius_1Change(s); };
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

CircleFigure CircleLinePointPanel::Figure() const {
    if (Rb_Kreis_Kreis->Checked()) return CircleFigure::CircleCircle;
    if (Rb_Kreis_Gerade->Checked()) return CircleFigure::CircleTwoPointLine;
    if (Rb_Kreis_Ger_Punkte->Checked()) return CircleFigure::CircleInterceptLine;
    if (Rb_Alles->Checked()) return CircleFigure::All;
    // Also the answer when no radio button is checked.
    return CircleFigure::CirclePoint;
}

// Needs an existing GraphItemList, because the figure's items are assigned through the pointer;
// the change handler creates the list before it calls this.
void CircleLinePointPanel::SetUpFigure(CircleFigure figure) {
    const CircleFigureSetup& setup = SetupOf(figure);
    settingUp_ = true;
    Scr_Radius_2->SetParams(setup.secondPosition, setup.secondMin, setup.secondMax);
    Label118->SetCaption(QString::fromUtf16(setup.firstCaption));
    Label2->SetCaption(QString::fromUtf16(setup.secondCaption));
    for (QWidget* w : std::initializer_list<QWidget*>{Scr_Radius_2, Label2, Label3}) w->setVisible(setup.secondShown);
    Chb_Chord->SetVisible(setup.chordShown);
    *GraphItemList = ItemsOf(figure);
    // The figure starts afresh; the intercept form keeps its slope range.
    ResetCircleFigurePoints(figure);
    Scr_Radius_1->SetPosition(400);
    Scr_Radius_2->SetPosition(200);
    // Released only after the last slider call: a change that got through earlier would empty the
    // item list filled above.
    settingUp_ = false;
}

void CircleLinePointPanel::Scr_Radius_1Change(QObject* Sender) {
    if (settingUp_) return;
    if (GraphItemList) GraphItemList->clear();
    else GraphItemList = std::make_unique<QStringList>();
    // A radio button reports only when it becomes checked.
    if (qobject_cast<RadioButton*>(Sender)) SetUpFigure(Figure());
    // Runs after SetUpFigure, so that a newly chosen figure has its points reset before the
    // pickers are recomputed.
    RecomputePointPickers();
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

void CircleLinePointPanel::Btn_PunkteClick(QObject* Sender) {
    (void)Sender;
    // The shared dialog pointer can still be null at the first click, so the form is created
    // before it is shown.
    CreateFormIfNeeded(gCurvePointsDialog);
    ShowFormModal(gCurvePointsDialog, 1);
}

CircleLinePointOptions CurrentCircleLinePointOptions() {
    if (!gCircleLinePointPanel) return {};
    CircleLinePointPanel& panel = *gCircleLinePointPanel;
    CircleLinePointOptions o;
    o.Radius1 = panel.Scr_Radius_1->Position() / 100.0;
    // Read as second radius or as slope, depending on the figure; both count in hundredths, so
    // position 200 gives 2.
    o.Second = panel.Scr_Radius_2->Position() / 100.0;
    o.Figure = panel.Figure();
    o.Chordale = panel.Chb_Chord->Checked();
    o.Points = panel.Chb_Punkte->Checked();
    o.Coordinates = panel.Chb_Koord->Checked();
    o.MarkCoordinates = panel.Chb_Bez->Checked();
    o.Fill = panel.Chb_Fuellen->Checked();
    panel.Label1->SetCaption(FloatToStr(o.Radius1));
    panel.Label3->SetCaption(FloatToStr(o.Second));
    return o;
}

}  // namespace kv
