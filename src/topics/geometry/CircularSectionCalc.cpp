// "Circular segment - Circular section": the two calculations as the window
// runs them, the hand-off of the figure to the graph window and the six
// examples.
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/CircularSectionMath.h"
#include "topics/geometry/PlaneFigureWindowParts.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/CircularSectionWindow.h"

namespace kv {

namespace {

// Both numbers are message numbers which MessageOf hands to Refuse: 108 for a height not below the
// radius, 173 for a given segment angle above 180 degrees.
constexpr int kHeightTooLarge = 108;
constexpr int kSegmentAngle = 173;

QString Number(long double value) { return FormatResultNumber(true, value); }

// SolvePart calls this after it has ruled out Solved, so the default branch stands for NoResult. A
// new outcome without its own case would show that same message.
int MessageOf(CirclePartOutcome outcome) {
    switch (outcome) {
    case CirclePartOutcome::TooFew: return kTooFewValues;
    case CirclePartOutcome::Infinite: return kInfinite;
    case CirclePartOutcome::HeightTooLarge: return kHeightTooLarge;
    case CirclePartOutcome::AngleTooLarge: return kSegmentAngle;
    case CirclePartOutcome::NotExact: return kNotExact;
    default: return kNoResult;
    }
}

}  // namespace

std::uint16_t CircularSectionWindow::CountSectionInputs() const { return CountTypedEdits(SectionEdits()); }

std::uint16_t CircularSectionWindow::CountSegmentInputs() const { return CountTypedEdits(SegmentEdits()); }

// Clears the result labels of both parts but leaves the typed inputs, so the user can correct
// them. The graph button goes off as well, since no solved figure belongs to the inputs any more.
void CircularSectionWindow::Refuse(int message, const QString& argument) {
    ClearCircleResults();
    Btn_Graph->SetEnabled(false);
    ShowCatalogueMessage(message, {argument}, MsgDlgType::Information, 0);
}

// N is deduced from the solver passed in: five measures for the section, four for the segment. The
// edits must stand in the order of the solver's measure enum, because the solver picks its entries
// by that index.
template <class Part, std::size_t N>
std::optional<Part> CircularSectionWindow::SolvePart(const std::vector<MaskEdit*>& edits,
                                         CirclePartResult<Part> (*solve)(const std::array<std::optional<long double>, N>&)) {
    std::array<std::optional<long double>, N> given;
    // Text that is not a number ends here with the converter's own message. Unlike Refuse, this
    // path leaves the result labels as they were.
    try {
        given = TypedMeasures<N>(edits);
    } catch (const ConvertError& error) {
        Btn_Graph->SetEnabled(false);
        ShowErrorMessage(error.Message());
        return std::nullopt;
    }
    const CirclePartResult<Part> r = solve(given);
    if (r.Outcome != CirclePartOutcome::Solved) {
        Refuse(MessageOf(r.Outcome), r.Outcome == CirclePartOutcome::TooFew ? QStringLiteral("2") : QString());
        return std::nullopt;
    }
    // From here on the figure counts as solved. The Segment... fields are filled for a section
    // too, so they hold whichever part was solved last; a failed run returns earlier and leaves
    // them unchanged.
    Btn_Graph->SetEnabled(true);
    SegmentRadius = static_cast<double>(r.Measures.Radius);
    SegmentAngle = r.Measures.Angle;
    SegmentCircleArea = static_cast<double>(r.Measures.CircleArea);
    return r.Measures;
}

// Writes the completed measures back, the two typed ones included. The inputs must follow the
// order of the edits and must not outnumber them, as k is not checked against the size. The masks
// are set on the edits of both parts, and the numbers are aligned after the texts are in.
void CircularSectionWindow::ShowPartInputs(const std::vector<MaskEdit*>& edits, std::initializer_list<long double> inputs) {
    std::vector<MaskEdit*> all = SectionEdits();
    for (MaskEdit* edit : SegmentEdits()) all.push_back(edit);
    SetEditMasks(all, QString::fromUtf16(kMeasureEditMask));
    std::size_t k = 0;
    for (long double input : inputs) edits[k++]->SetText(FloatToStr(input));
    AlignMaskEditNumbersOrClear(all);
}

void CircularSectionWindow::Btn_AusschnittClick(QObject* Sender) {
    // The count comes before any parsing, so a wrong number of entries is reported as such even if
    // one of them is unreadable. Beispiel3 skips this test, but the solver still insists on
    // exactly two values.
    if (Sender != Beispiel3 && CountSectionInputs() != 2) return Refuse(kTooFewValues, QStringLiteral("2"));
    const std::optional<CircleSectionValues> solved = SolvePart(SectionEdits(), &SolveCircleSection);
    if (!solved) return;
    const CircleSectionValues& m = *solved;
    Lbl_Sehne->SetCaption(Number(m.Chord));
    Lbl_Kreis_Ges->SetCaption(Number(m.CircleArea));
    Lbl_AB->SetCaption(Number(m.SegmentArea));
    ShowPartInputs(SectionEdits(), {m.Radius, m.Area, m.Perimeter, m.Angle, m.Arc});
}

void CircularSectionWindow::Btn_SegmentClick(QObject*) {
    if (CountSegmentInputs() != 2) return Refuse(kTooFewValues, QStringLiteral("2"));
    const std::optional<CircleSegmentValues> solved = SolvePart(SegmentEdits(), &SolveCircleSegment);
    if (!solved) return;
    const CircleSegmentValues& m = *solved;
    // These two fields belong to the segment alone; a section calculation does not touch them.
    // SegmentArcShare receives the area of the sector ABM, not a length.
    SegmentHeight = static_cast<double>(m.Height);
    SegmentArcShare = static_cast<double>(m.SectorArea);
    Lbl_Bogen->SetCaption(Number(m.Arc));
    Lbl_Sehne_2->SetCaption(Number(m.Chord));
    Lbl_Kreis_Ges_2->SetCaption(Number(m.CircleArea));
    Lbl_Umfang->SetCaption(Number(m.Perimeter));
    Lbl_AB_2->SetCaption(Number(m.SectorArea));
    ShowPartInputs(SegmentEdits(), {m.Radius, m.Area, m.Height, m.Angle});
}

void CircularSectionWindow::Btn_GraphClick(QObject*) {
    SetLinearScalingForGraph();
    // The kind of figure is read from the radio button at this moment, while the measures are
    // those SolvePart stored.
    const bool segment = Rb_Segment->Checked();
    QStringList items{QStringLiteral("0"), QStringLiteral("1")};
    // Item 2 is added just when the box for the straight lines is ticked; items 0 and 1 go along
    // in either case.
    if (Chb_Linien->Checked()) items << QStringLiteral("2");
    ShowFigureInGraphWindow(segment ? CircleSegmentGraph : CircleSectorGraph, items);
}

// --- examples --------------------------------------------------------------------------

void CircularSectionWindow::Beispiel1Click(QObject* Sender) {
    Rb_Ausschnitt->SetChecked(true);
    // Clearing has to come before the texts: a value left from earlier would be a third input and
    // the calculation would refuse. Radius 6 and area 30 then give an angle of about 95.49 degrees
    // and an arc of 10.
    Btn_LoeschenClick(Sender);
    Ed_Radius_Ausschn->SetText(QStringLiteral("6"));
    Ed_Flaeche_Ausschn->SetText(QStringLiteral("30"));
    Btn_AusschnittClick(Sender);
    FocusTopPanel();
}

void CircularSectionWindow::Beispiel2Click(QObject* Sender) {
    Rb_Segment->SetChecked(true);
    Btn_LoeschenClick(Sender);
    Ed_Radius_Seg->SetText(QStringLiteral("6"));
    Ed_Winkel_Seg->SetText(QStringLiteral("125"));
    // Radius 6 and 125 degrees give a chord of about 10.64, a height of about 3.23 and a segment
    // area of about 24.53.
    Btn_SegmentClick(Sender);
    FocusTopPanel();
}

// Runs one graphical example from clearing to hand-off. Sender is passed through to the
// calculation, which compares it with Beispiel3.
void CircularSectionWindow::RunGraphExample(QObject* Sender, const GraphExample& example) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 1;
    Chb_Werte->SetChecked(example.shown);
    Btn_LoeschenClick(Sender);
    (example.segment ? Rb_Segment : Rb_Ausschnitt)->SetChecked(true);
    (example.segment ? Ed_Radius_Seg : Ed_Radius_Ausschn)->SetText(QString::fromLatin1(example.first));
    (example.segment ? Ed_Winkel_Seg : Ed_Flaeche_Ausschn)->SetText(QString::fromLatin1(example.second));
    if (example.segment) Btn_SegmentClick(Sender);
    else Btn_AusschnittClick(Sender);
    // The boxes are set before Btn_GraphClick, which reads Chb_Linien to choose its items.
    Chb_Text->SetChecked(example.shown);
    Chb_Color->SetChecked(example.shown);
    Chb_Linien->SetChecked(example.shown);
    // The button's state serves as the success flag: SolvePart switches it on for a solved figure
    // and off otherwise, so a refused example opens no graph.
    if (Btn_Graph->Enabled()) Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

// The values are segment, shown, first and second. The first text is the radius; the second is an
// area for the section (30) but an angle in degrees for the segment (145).
void CircularSectionWindow::Beispiel3Click(QObject* Sender) { RunGraphExample(Sender, {false, true, "6", "30"}); }
void CircularSectionWindow::BeispielKreissegmentgraphisch1Click(QObject* Sender) { RunGraphExample(Sender, {false, false, "6", "30"}); }
void CircularSectionWindow::Beispiel4Click(QObject* Sender) { RunGraphExample(Sender, {true, true, "6", "145"}); }
void CircularSectionWindow::BeispielKreissegmentgraphisch2Click(QObject* Sender) { RunGraphExample(Sender, {true, false, "6", "120"}); }

}  // namespace kv
