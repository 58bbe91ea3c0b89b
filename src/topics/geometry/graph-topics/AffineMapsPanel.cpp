#include "topics/geometry/graph-topics/AffineMapsPanel.h"

#include <QLineEdit>

#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"

namespace kv {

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
    Make<Label>(Panel1, "Label2", {14, top + 4, 60, 16}, QStringLiteral("Points:"));
    Spin_Anzahl = Make<SpinEdit>(Panel1, "Spin_Anzahl", {80, top, 66, 24});
    Spin_Anzahl->SetMinValue(3);
    Spin_Anzahl->SetMaxValue(10);
    Spin_Anzahl->SetIncrement(1);
    Spin_Anzahl->SetValue(4);
    if (auto* text = Spin_Anzahl->findChild<QLineEdit*>()) text->setReadOnly(true);
    top += 34;
    struct Box {
        CheckBox** box;
        const char* name;
        const char* caption;
    };
    const Box boxes[] = {{&Chb_Punkte, "Chb_Punkte", "Points"},
                         {&Chb_Koord, "Chb_Koord", "Coordinates"},
                         {&Chb_Fuellen, "Chb_Fuellen", "Fill polygons"},
                         {&Chb_Hilfslinien, "Chb_Hilfslinien", "Aux. lines"}};
    for (int i = 0; i < 4; ++i) {
        *boxes[i].box = Make<CheckBox>(Panel1, boxes[i].name, {14 + (i % 2) * 156, top + (i / 2) * 22, 140, 19},
                                       QString::fromLatin1(boxes[i].caption));
        (*boxes[i].box)->SetChecked(true);
    }
    top += 52;
    Button1 = Make<SpeedButton>(Panel1, "Button1", {14, top, 140, 25}, QStringLiteral("&Points"));
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };
    MakeHideButton({162, top, 140, 25});
    ShowValues();
    for (ScrollBar* bar : Bars()) bar->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    Spin_Anzahl->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    for (const Box& b : boxes) (*b.box)->OnClick = [this](QObject* s) { ScrollBar1Change(s); };
}

AffineDemoSettings AffineMapsPanel::Settings() const {
    AffineDemoSettings s;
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
    if (Sender == Spin_Anzahl) SetAffineDemoPolygon(Spin_Anzahl->Value());
    RecomputePointPickers();
    if (gGraphWindow) gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2);
}

}  // namespace kv
