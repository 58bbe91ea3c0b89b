/*
 * Lets the user choose a motion, its parameters and the number of vertices, and passes them to the
 * figure through Settings. A click on a motion goes through MotionClick, which resets the sliders
 * and then calls UpdateMotionPanel; the count and the boxes call UpdateMotionPanel directly, the
 * sliders by way of ScrollBarChange. UpdateMotionPanel refreshes the value rows, sets the shared
 * PointCount, writes preset points where the change calls for them and has the graph window
 * redraw. The corners live in the shared arrays PointX and PointY, not in the panel.
 */
#include "topics/geometry/graph-topics/PlaneMotionsPanel.h"

#include <cmath>

#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"
#include "topics/geometry/graph-topics/PolygonSwitchRows.h"

namespace kv {

namespace {

constexpr PolygonSwitchDesign kSwitches{{14, 4, 120, 16}, u"Count of points:", 140, 3, "Auxiliary lines", "Btn_Punkte"};

void SetPoint(int row, MotionPoint p) {
    PointX[static_cast<std::size_t>(row)] = static_cast<double>(p.x);
    PointY[static_cast<std::size_t>(row)] = static_cast<double>(p.y);
}

// Fills consecutive rows from firstRow and drops what would lie beyond the last topic point.
// PointCount is not touched, so rows above it can hold values that are not in use.
void SetPoints(int firstRow, const std::vector<MotionPoint>& points) {
    for (std::size_t i = 0; i < points.size() && firstRow + static_cast<int>(i) <= kTopicPointCount; ++i)
        SetPoint(firstRow + static_cast<int>(i), points[i]);
}

}  // namespace

PlaneMotionsPanel::PlaneMotionsPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form320", QStringLiteral("Motions in the plane"), 316, 356, Escape::EndsTopic) {
    ClearOnClose(gPlaneMotionsPanel);

    struct Choice {
        RadioButton** button;
        const char* name;
        const char* caption;
    };
    // The table holds the addresses of the panel's fields, so the loop below can create the
    // buttons and store them in one go. The loop's bound of 8 has to match the number of entries.
    const Choice choices[] = {
        {&Rb_Drehstreckung, "Rb_Drehstreckung", "Similarity transform."},
        {&Rb_Drehung, "Rb_Drehung", "Rotation"},
        {&Rb_Verschiebung, "Rb_Verschiebung", "Translation"},
        {&Rb_VerschiebStreck, "Rb_VerschiebStreck", "Transl. / Stretching"},
        {&Rb_ZentrStreckung, "Rb_ZentrStreckung", "Centr. stretching"},
        {&Rb_Punktspiegelung, "Rb_Punktspiegelung", "Point reflection"},
        {&Rb_Geradenspiegelung, "Rb_Geradenspiegelung", "Line reflection"},
        {&Rb_Parallelstreckung, "Rb_Parallelstreckung", "Parallel stretching"},
    };
    // Two columns, filled row by row: i = 3 lands at x = 14 + 156 and y = 10 + 22.
    for (int i = 0; i < 8; ++i) {
        const Choice& c = choices[i];
        *c.button = Make<RadioButton>(Panel1, c.name, {14 + (i % 2) * 156, 10 + (i / 2) * 22, 140, 19},
                                      QString::fromLatin1(c.caption));
    }
    Rb_Drehstreckung->SetChecked(true);

    struct Row {
        Label** name;
        const char* nameName;
        ScrollBar** bar;
        const char* barName;
        Label** value;
        const char* valueName;
        int min, max, position;
    };
    // Ranges and positions fit the similarity, the motion checked at the start: 90 degrees and a
    // factor of 1.50. The third slider has no meaning until a translation with stretching is
    // chosen.
    const Row rows[] = {
        {&Label5, "Label5", &Scr_Winkel, "Scr_Winkel", &Label1, "Label1", 0, 360, 90},
        {&Label6, "Label6", &Scr_Verschieb, "Scr_Verschieb", &Label4, "Label4", -500, 500, 150},
        {&Label3, "Label3", &Scr_Streck, "Scr_Streck", &Label7, "Label7", -500, 500, 150},
    };
    int top = 104;
    for (const Row& row : rows) {
        *row.name = Make<Label>(Panel1, row.nameName, {14, top, 150, 16}, QString());
        *row.value = Make<Label>(Panel1, row.valueName, {170, top, 120, 16}, QString());
        *row.bar = Make<ScrollBar>(Panel1, row.barName, {14, top + 18, 288, 17});
        (*row.bar)->SetVertical(false);
        (*row.bar)->SetParams(row.position, row.min, row.max);
        // The rows begin at 104, 148 and 192, which leaves 236 as the top of the switches below.
        top += 44;
    }
    const int buttonTop = MakePolygonSwitches(
        Panel1, top, kSwitches,
        {&Label2, &Spin_Anzahl, &Chb_Punkte, &Chb_Koord, &Chb_Fuellen, &Chb_Hilfslinien, &Btn_Punkte});
    Btn_Punkte->OnClick = [this](QObject* s) { Button1Click(s); };
    MakeHideButton({162, buttonTop, 140, 25});

    ShowValues();
    // Bound once the start state is set, so that building the panel draws nothing.
    for (const Choice& c : choices) (*c.button)->OnClick = [this](QObject* s) { MotionClick(s); };
    for (ScrollBar* bar : {Scr_Winkel, Scr_Verschieb, Scr_Streck})
        bar->OnChange = [this](QObject* s) { ScrollBarChange(s); };
    Spin_Anzahl->OnChange = [this](QObject* s) { UpdateMotionPanel(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Koord, Chb_Fuellen, Chb_Hilfslinien})
        box->OnClick = [this](QObject* s) { UpdateMotionPanel(s); };
}

// Similarity is the fallback, so Rb_Drehstreckung needs no test of its own.
PlaneMotion PlaneMotionsPanel::Motion() const {
    if (Rb_Parallelstreckung->Checked()) return PlaneMotion::ParallelStretching;
    if (Rb_Drehung->Checked()) return PlaneMotion::Rotation;
    if (Rb_Punktspiegelung->Checked()) return PlaneMotion::PointReflection;
    if (Rb_Geradenspiegelung->Checked()) return PlaneMotion::LineReflection;
    if (Rb_Verschiebung->Checked()) return PlaneMotion::Translation;
    if (Rb_VerschiebStreck->Checked()) return PlaneMotion::TranslationStretching;
    if (Rb_ZentrStreckung->Checked()) return PlaneMotion::CentralStretching;
    return PlaneMotion::Similarity;
}

PlaneMotionsSettings PlaneMotionsPanel::Settings() const {
    PlaneMotionsSettings s;
    s.motion = Motion();
    // Positions of hidden sliders are passed along too; MotionParametersOf reads just those its
    // motion uses.
    s.positions = {Scr_Winkel->Position(), Scr_Verschieb->Position(), Scr_Streck->Position()};
    s.points = Chb_Punkte->Checked();
    s.coordinates = Chb_Koord->Checked();
    s.fill = Chb_Fuellen->Checked();
    s.auxiliary = Chb_Hilfslinien->Checked();
    return s;
}

// Relabels the three slider rows for the current motion and hides those it does not need. The same
// slider may thus show an angle, a shift or a factor. It changes no points and asks for no redraw,
// so the figure can call it after painting.
void PlaneMotionsPanel::ShowValues() {
    enum class Value : std::uint8_t { Hidden, Angle, Hundredths };
    struct Shown {
        Value value;
        const char16_t* name;
    };
    const Shown hidden{Value::Hidden, u""};
    const Shown angle{Value::Angle, u"Rotation angle:"};
    const Shown factor{Value::Hundredths, u"Stretching factor:"};
    // Starting from hidden rows leaves the two reflections, which have no parameter, without
    // sliders.
    std::array<Shown, 3> rows = {hidden, hidden, hidden};
    switch (Motion()) {
        case PlaneMotion::Rotation: rows[0] = angle; break;
        case PlaneMotion::Similarity: rows = {angle, factor, hidden}; break;
        case PlaneMotion::Translation:
            rows = {Shown{Value::Hundredths, u"Translation X:"}, Shown{Value::Hundredths, u"Translation Y:"}, hidden};
            break;
        case PlaneMotion::TranslationStretching:
            rows = {Shown{Value::Hundredths, u"Translation X:"}, Shown{Value::Hundredths, u"Translation Y:"}, factor};
            break;
        case PlaneMotion::CentralStretching:
        case PlaneMotion::ParallelStretching: rows[0] = factor; break;
        default: break;
    }
    Label* names[] = {Label5, Label6, Label3};
    ScrollBar* bars[] = {Scr_Winkel, Scr_Verschieb, Scr_Streck};
    Label* values[] = {Label1, Label4, Label7};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = rows[i].value != Value::Hidden;
        names[i]->SetVisible(shown);
        bars[i]->SetVisible(shown);
        values[i]->SetVisible(shown);
        // A hidden row keeps its old caption and position.
        if (!shown) continue;
        names[i]->SetCaption(QString::fromUtf16(rows[i].name));
        const int position = bars[i]->Position();
        values[i]->SetCaption(rows[i].value == Value::Angle ? MotionAngleText(position)
                                                            : MotionHundredthsText(position));
    }
}

// Overwrites the corners, including dragged ones, with the start figure of the current motion:
// defining points first, vertices behind them. PointCount must already belong to the new motion,
// because the parallel stretching reads it.
void PlaneMotionsPanel::PresetPoints() {
    const int n = Spin_Anzahl->Value();
    switch (Motion()) {
        case PlaneMotion::Translation:
        // No defining points here, so the vertices begin in row 1.
        case PlaneMotion::TranslationStretching: SetPoints(1, MotionVertexList(n)); break;
        case PlaneMotion::ParallelStretching: {
            // Rows 1 and 2 span the axis, rows 3 and 4 the direction of the stretching, and rows 5
            // to 7 hold the first three vertices. With PointCount = 8 the added row is (13 - 5, 8)
            // = (8, 8), and with 11 it is (5, 8).
            SetPoints(1, {{0, 0}, {-9, 6}, {6, -3}, {-7, 1}, {2, 6}, {2, 2}, {8, 2}});
            // Only the last row is set, so that stepping up one at a time
            // builds (8, 8), (7, 8), (6, 8), (5, 8).
            if (PointCount >= 8 && PointCount <= 11) SetPoint(PointCount, {13.0L - (PointCount - 3), 8});
            break;
        }
        case PlaneMotion::LineReflection:
            // Rows 1 and 2 are the points of the mirror line, so the vertices start in row 3.
            SetPoints(1, {{0, 0}, {-2, 9}, {2, 6}, {2, 2}, {8, 2}});
            // One vertex more than the count, the last one row beyond it.
            if (n >= 3 && n <= 9) SetPoints(3, MotionVertexList(n + 1));
            break;
        default:
            // One centre at the origin in row 1: 5 vertices then occupy rows 2 to 6.
            SetPoint(1, {0, 0});
            SetPoints(2, MotionVertexList(n));
            break;
    }
}

void PlaneMotionsPanel::UpdateMotionPanel(QObject* Sender) {
    ShowValues();
    const int n = Spin_Anzahl->Value();
    // Vertices plus defining points: 5 vertices give 6 points for a rotation and 9 for a parallel
    // stretching. This comes before the presets, the pickers and the redraw, which depend on the
    // new count.
    PointCount = static_cast<std::uint8_t>(n + MotionReferenceCount(Motion()));
    const bool preset = Sender == Spin_Anzahl || Sender == Rb_Drehstreckung || Sender == Rb_Drehung ||
                        Sender == Rb_Verschiebung || Sender == Rb_VerschiebStreck || Sender == Rb_ZentrStreckung ||
                        Sender == Rb_Punktspiegelung || Sender == Rb_Geradenspiegelung ||
                        Sender == Rb_Parallelstreckung;
    // A new motion or count starts from the preset figure. Sliders and boxes are not among these
    // senders, so moving them keeps the corners the user has dragged.
    if (preset) PresetPoints();
    // The points may just have moved, so the pickers are brought up to date before the window is
    // asked to redraw.
    RecomputePointPickers();
    if (gGraphWindow) gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2);
}

void PlaneMotionsPanel::MotionClick(QObject* Sender) {
    struct Range {
        int min, max, position;
    };
    const auto set = [](ScrollBar* bar, Range r) { bar->SetParams(r.position, r.min, r.max); };
    const bool reflection = Sender == Rb_Punktspiegelung || Sender == Rb_Geradenspiegelung;
    // Setting a slider can raise its change event, which would redraw with some sliders still
    // holding the previous motion's values. The reflections set no slider and so need no lock.
    if (!reflection) sliderRedrawEnabled_ = false;
    int maximum = 10;
    // The start values are in the units of MotionParametersOf: 500 and 400 are shifts of 5 and 4,
    // 120, 190 and 60 are factors of 1.2, 1.9 and 0.6, and the 90 here is an angle in degrees.
    if (Sender == Rb_Drehstreckung || Sender == Rb_Drehung) {
        set(Scr_Winkel, {0, 360, 90});
        if (Sender == Rb_Drehstreckung) set(Scr_Verschieb, {-500, 500, 150});
    } else if (Sender == Rb_Verschiebung || Sender == Rb_VerschiebStreck) {
        set(Scr_Winkel, {-2000, 2000, 500});
        set(Scr_Verschieb, {-2000, 2000, 400});
        if (Sender == Rb_VerschiebStreck) set(Scr_Streck, {-500, 500, 120});
    } else if (Sender == Rb_ZentrStreckung) {
        set(Scr_Winkel, {-500, 500, 190});
    } else if (Sender == Rb_Parallelstreckung) {
        set(Scr_Winkel, {-500, 500, 60});
        // Together with the four defining points this makes 11 at most, the last count for which
        // PresetPoints has a corner.
        maximum = 7;
    }
    // The spin edit holds no count above its maximum: a lower maximum steps
    // the count down at once, which presets the points of the new count.
    if (Sender != Rb_Drehstreckung) Spin_Anzahl->SetMaxValue(maximum);
    // Makes up for the slider events held back above, with one update after the sliders have their
    // new values.
    UpdateMotionPanel(Sender);
    if (Sender == Rb_Drehstreckung) Spin_Anzahl->SetMaxValue(maximum);
    if (!reflection) sliderRedrawEnabled_ = true;
}

void PlaneMotionsPanel::Button1Click(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gPolygonPointsDialog);
    ShowFormModal(gPolygonPointsDialog, 1);
}

void PlaneMotionsPanel::ScrollBarChange(QObject* Sender) {
    // Changes made by MotionClick itself are ignored here. A slider moved by the user redraws the
    // figure without presetting the points.
    if (sliderRedrawEnabled_) UpdateMotionPanel(Sender);
}

}  // namespace kv
