/*
 * Builds the panel that chooses an ellipse, parabola or hyperbola and puts its start figure on the
 * graph. Clicks on the kind buttons and check boxes all go to Rb_EllipseClick, which updates the
 * shared ConicPanelParabola, loads the start points into the shared PointX, PointY and PointCount
 * if a kind was clicked, and redraws last so that the graph sees the new state.
 */
#include "topics/conics/ConicModePanels.h"

#include "graph2d/mouse/Pickers.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "platform/ui/MoreControls.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/graph-topic-frame/TopicFormSteps.h"

namespace kv {

ConicModePanel::ConicModePanel(QWidget* parent, const char* name, const QString& caption, int controlsHeight)
    : TopicSidePanel(parent, name, caption, 230, controlsHeight, Escape::EndsTopic) {}

// top is the y of the check box, with the buttons 26 below: 106 puts them at 132 to 157, inside
// the 170 that ConicKindPanel asks for. Chb_Punkte exists only after this call, so handlers are
// attached to it later.
void ConicModePanel::MakeCommonControls(int top) {
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, top, 96, 18}, QStringLiteral("Points"));
    Chb_Punkte->SetChecked(true);
    bsSkinSpeedButton1 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton1", {16, top + 26, 96, 25},
                                           QStringLiteral("&Points"));
    bsSkinSpeedButton2 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton2", {118, top + 26, 96, 25},
                                           QStringLiteral("&Hide"));
    bsSkinSpeedButton1->OnClick = [this](QObject* s) { Button1Click(s); };
    bsSkinSpeedButton2->OnClick = [this](QObject* s) { Btn_HideClick(s); };
}

void ConicModePanel::Button1Click(QObject*) { ShowTypedPointsForm(); }

void ConicModePanel::Redraw(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

void PlaceConicFigure(const ConicStartFigure& figure, QWidget* window) {
    // The shared point arrays count from 1, the figure's points from 0. The pickers are refreshed
    // once both the points and their count are written.
    for (int k = 1; k <= figure.count; ++k) {
        PointX[k] = figure.points[static_cast<std::size_t>(k - 1)].x();
        PointY[k] = figure.points[static_cast<std::size_t>(k - 1)].y();
    }
    PointCount = static_cast<std::uint8_t>(figure.count);
    RefreshTopicPointPickers();
    // The points are placed even without a window. Its controls are looked up by object name, and
    // one that is not found is left out.
    if (!window) return;
    if (auto* pages = window->findChild<PageControl*>(QStringLiteral("PageControl1")))
        if (auto* page = window->findChild<TabSheet*>(QString::fromLatin1(figure.page))) pages->SetActivePage(page);
    if (figure.windowButton)
        if (auto* button = window->findChild<RadioButton*>(QString::fromLatin1(figure.windowButton)))
            button->SetChecked(true);
}

ConicKindPanel::ConicKindPanel(QWidget* parent, const char* name, const QString& caption,
                               const std::array<ConicStartFigure, 3>& figures, QWidget* (*window)())
    : ConicModePanel(parent, name, caption, 170), figures_(figures), window_(window) {
    Rb_Ellipse = Make<RadioButton>(Panel1, "Rb_Ellipse", {16, 10, 200, 18}, QStringLiteral("Ellipse"));
    Rb_Parabel = Make<RadioButton>(Panel1, "Rb_Parabel", {16, 30, 200, 18}, QStringLiteral("Parabola horizontal"));
    Rb_Hyperbel = Make<RadioButton>(Panel1, "Rb_Hyperbel", {16, 50, 200, 18}, QStringLiteral("Hyperbola"));
    Rb_Ellipse->SetChecked(true);
    Chb_Brennpunkte = Make<CheckBox>(Panel1, "Chb_Brennpunkte", {16, 80, 96, 18}, QStringLiteral("Focuses"));
    Chb_Asymptoten = Make<CheckBox>(Panel1, "Chb_Asymptoten", {118, 80, 100, 18}, QStringLiteral("Asymptotes"));
    Chb_Asymptoten->SetVisible(false);
    MakeCommonControls(106);
    ConicPanelParabola = 0;
    for (RadioButton* b : {Rb_Ellipse, Rb_Parabel, Rb_Hyperbel}) b->OnClick = [this](QObject* s) { Rb_EllipseClick(s); };
    for (CheckBox* b : {Chb_Brennpunkte, Chb_Asymptoten, Chb_Punkte})
        b->OnClick = [this](QObject* s) { Rb_EllipseClick(s); };
}

// Clears the shared flag so that it does not outlast the panel.
ConicKindPanel::~ConicKindPanel() { ConicPanelParabola = 0; }

void ConicKindPanel::Rb_EllipseClick(QObject* Sender) {
    Chb_Asymptoten->SetVisible(Rb_Hyperbel->Checked());
    ConicPanelParabola = Rb_Parabel->Checked() ? 1 : 0;
    // This order must match figures_: ellipse, hyperbola, parabola, not the order on the panel. A
    // check box matches no entry, so dragged points stay where they are and only the redraw
    // follows. window_ is called at each click, so it gives the window of that moment.
    const RadioButton* buttons[] = {Rb_Ellipse, Rb_Hyperbel, Rb_Parabel};
    for (std::size_t i = 0; i < 3; ++i)
        if (Sender == buttons[i]) PlaceConicFigure(figures_[i], window_ ? window_() : nullptr);
    Redraw(Sender);
}

}  // namespace kv
