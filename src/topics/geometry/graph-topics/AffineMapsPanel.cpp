/*
 * Builds the side panel for the interactive affine map and turns its controls into the settings
 * the figure is drawn from. Sliders, spin edit and boxes all report to one change handler, which
 * updates the captions and the shared point state and then asks the graph window to redraw. The
 * panel draws nothing of the figure itself; the painting code fetches the current state through
 * Settings. Slider positions are hundredths of the coefficients throughout.
 */
#include "topics/geometry/graph-topics/AffineMapsPanel.h"

#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"
#include "topics/geometry/graph-topics/PolygonSwitchRows.h"

namespace kv {

namespace {
constexpr PolygonSwitchDesign kSwitches{{14, 4, 60, 16}, u"Points:", 80, 4, "Aux. lines", "Button1"};
}

// Corners 1 to 4 are always the rectangle from (2, 2) to (10, 6). Larger counts add corners above
// it from right to left at y = 8: n = 5 adds only the tip (6, 8), while n = 7 adds (10, 8), (8, 8)
// and (6, 8). Entries beyond n keep their old values.
void SetAffineDemoPolygon(int n) {
    const auto set = [](int k, double x, double y) {
        PointX[static_cast<std::size_t>(k)] = x;
        PointY[static_cast<std::size_t>(k)] = y;
    };
    set(1, 2, 6);
    set(2, 2, 2);
    set(3, 10, 2);
    set(4, 10, 6);
    switch (n) {
        case 5: set(5, 6, 8); break;
        case 6: set(5, 10, 8); set(6, 8, 8); break;
        case 7: set(5, 10, 8); set(6, 8, 8); set(7, 6, 8); break;
        case 8: set(5, 10, 8); set(6, 8, 8); set(7, 6, 8); set(8, 4, 8); break;
        case 9: set(5, 10, 8); set(6, 8, 8); set(7, 6, 8); set(8, 4, 8); set(9, 2, 8); break;
        case 10:
            set(5, 10, 8); set(6, 9, 8); set(7, 8, 8); set(8, 7, 8); set(9, 6, 8); set(10, 5, 8);
            break;
        default: break;
    }
}

AffineMapsPanel::AffineMapsPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form321", QStringLiteral("Affine maps"), 316, 304, Escape::EndsTopic) {
    ClearOnClose(gAffineMapsPanel);
    struct Row {
        ScrollBar** bar;
        const char* barName;
        Label** value;
        const char* valueName;
        const char* caption;
        int position;
    };
    // The rows run a11, a12, a21, a22 as one reads a matrix, while Bars() and the map run a11,
    // a21, a12, a22. That is why ScrollBar3 comes before ScrollBar2 here.
    const Row rows[] = {
        {&ScrollBar1, "ScrollBar1", &Label1, "Label1", "a11:", -50},
        {&ScrollBar3, "ScrollBar3", &Label11, "Label11", "a12:", -50},
        {&ScrollBar2, "ScrollBar2", &Label4, "Label4", "a21:", -30},
        {&ScrollBar4, "ScrollBar4", &Label12, "Label12", "a22:", 250},
        {&ScrollBar5, "ScrollBar5", &Label9, "Label9", "b1:", -300},
        {&ScrollBar6, "ScrollBar6", &Label10, "Label10", "b2:", -450},
    };
    int top = 10;
    int index = 0;
    for (const Row& row : rows) {
        const QByteArray name = QByteArray("LabelName") + QByteArray::number(++index);
        Make<Label>(Panel1, name.constData(), {14, top, 40, 16}, QString::fromLatin1(row.caption));
        *row.value = Make<Label>(Panel1, row.valueName, {230, top, 70, 16}, QString());
        *row.bar = Make<ScrollBar>(Panel1, row.barName, {56, top, 168, 17});
        (*row.bar)->SetVertical(false);
        (*row.bar)->SetParams(row.position, -2000, 2000);
        top += 28;
    }
    // The call fills the control pointers through their addresses, so it has to come before the
    // handlers are attached to them.
    const int buttonTop = MakePolygonSwitches(
        Panel1, top, kSwitches,
        {nullptr, &Spin_Anzahl, &Chb_Punkte, &Chb_Koord, &Chb_Fuellen, &Chb_Hilfslinien, &Button1});
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };
    MakeHideButton({162, buttonTop, 140, 25});
    ShowValues();
    // Handlers are attached only once all controls exist. ScrollBar1Change reads all six sliders
    // and the spin edit, so a change reported while the rows are still being built would meet null
    // pointers.
    for (ScrollBar* bar : Bars()) bar->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    Spin_Anzahl->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Koord, Chb_Fuellen, Chb_Hilfslinien})
        box->OnClick = [this](QObject* s) { ScrollBar1Change(s); };
}

AffineDemoSettings AffineMapsPanel::Settings() const {
    AffineDemoSettings s;
    // AffineDemoMap keeps the order it is given, so the sliders must be listed as a11, a21, a12,
    // a22, b1, b2.
    s.Map = AffineDemoMap({ScrollBar1->Position(), ScrollBar2->Position(), ScrollBar3->Position(),
                           ScrollBar4->Position(), ScrollBar5->Position(), ScrollBar6->Position()});
    s.Points = Spin_Anzahl->Value();
    s.Fill = Chb_Fuellen->Checked();
    s.AuxiliaryLines = Chb_Hilfslinien->Checked();
    s.Labels = Chb_Punkte->Checked();
    s.Coordinates = Chb_Koord->Checked();
    return s;
}

void AffineMapsPanel::ShowValues() {
    // The labels must stand in the order of Bars(), since they are paired by index: Label4 shows
    // a21 from ScrollBar2. Position -30 is shown with two decimals, as -0.30.
    Label* labels[] = {Label1, Label4, Label11, Label12, Label9, Label10};
    const std::array<ScrollBar*, 6> bars = Bars();
    for (std::size_t k = 0; k < 6; ++k) labels[k]->SetCaption(FloatToStrF(bars[k]->Position() / 100.0L, ffFixed, 10, 2));
}

void AffineMapsPanel::Button1Click(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gPolygonPointsDialog);
    ShowFormModal(gPolygonPointsDialog, 1);
}

void AffineMapsPanel::ScrollBar1Change(QObject* Sender) {
    ShowValues();
    PointCount = static_cast<std::uint8_t>(Spin_Anzahl->Value());
    // Only a new corner count resets the corners to the preset shape. Moving a slider or clicking
    // a box leaves corners that were dragged or typed where they are.
    if (Sender == Spin_Anzahl) SetAffineDemoPolygon(Spin_Anzahl->Value());
    RecomputePointPickers();
    // The panel can exist without a graph window, in which case there is nothing to redraw.
    if (gGraphWindow) gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2);
}

}  // namespace kv
