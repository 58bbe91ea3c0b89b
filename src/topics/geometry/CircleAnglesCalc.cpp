// "Angles and triangles in a circle": the computations of its two pages, the
// hand-off of the triangle to the graph window and the three examples.
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/CircleAnglesMath.h"
#include "topics/geometry/CircleAnglesWindow.h"

namespace kv {

namespace {

constexpr int kTooManyValues = 96;
constexpr int kAngleSum = 97;
constexpr int kNoResult = 101;
constexpr int kLastTriangleTag = 14;
constexpr char16_t kAngleMask[] = u"999,999;1; ";

// An edit holds an angle when it shows more than blanks and the separator
// its mask leaves.
bool Filled(const MaskEdit* edit) {
    const QString text = StripBlanks(edit->Text());
    return !text.isEmpty() && text != NumberSeparator();
}

// The edit's number; none for a text that is no finite number.
std::optional<long double> Typed(const MaskEdit* edit) {
    long double value = 0;
    if (!TryStrToFloat(StripBlanks(edit->Text()), value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The edit's number, 0 for an empty edit or a text that is no number.
long double ValueOrZero(const MaskEdit* edit) { return Typed(edit).value_or(0); }

void Inform(int message, const QString& argument = QString()) {
    ShowCatalogueMessage(message, {argument}, MsgDlgType::Information, 0);
}

}  // namespace

std::uint16_t CircleAnglesWindow::CountTriangleInputs() const {
    std::uint16_t count = 0;
    for (const MaskEdit* edit : findChildren<MaskEdit*>()) {
        if (edit->Tag() <= kLastTriangleTag && Filled(edit)) ++count;
    }
    return count;
}

void CircleAnglesWindow::RefuseTriangle(int message) {
    Inform(message, message == kTooManyValues ? QStringLiteral("2") : QString());
    TriangleComputed = 0;
}

void CircleAnglesWindow::CheckTriangleResults() {
    std::vector<MaskEdit*> all = TriangleEdits();
    for (MaskEdit* edit : CircleEdits()) all.push_back(edit);
    AlignMaskEditNumbersOrClear(all);
    const long double gamma = ValueOrZero(Ed_1), beta = ValueOrZero(Ed_2), alpha = ValueOrZero(Ed_3);
    if (gamma > 0 && beta > 0 && alpha > 0) return;
    const std::vector<MaskEdit*> page = TriangleEdits();
    ClearFields(this, std::vector<QWidget*>(page.begin(), page.end()));
    AlignMaskEditNumbersOrClear(page);
    SetEditMasks(page, QString());
}

void CircleAnglesWindow::Btn_DreieckClick(QObject* Sender) {
    TriangleComputed = 1;
    if (Sender != Btn_Graph && CountTriangleInputs() > 2) return RefuseTriangle(kTooManyValues);
    if (!Rb_Dreieck->Checked()) return;
    const std::vector<MaskEdit*> edits = TriangleEdits();
    std::array<bool, kTriangleEditCount> filled{};
    for (std::size_t k = 0; k < edits.size(); ++k) filled[k] = Filled(edits[k]);
    const std::optional<TriangleEditPair> pair = FindTriangleEditPair(filled);
    if (!pair) return RefuseTriangle(kNoResult);
    MaskEdit* first = edits[static_cast<std::size_t>(pair->First - 1)];
    MaskEdit* second = edits[static_cast<std::size_t>(pair->Second - 1)];
    const QString firstText = first->Text(), secondText = second->Text();
    // The masks let digits through only; a text that still is no number gives no triangle.
    const std::optional<long double> a = Typed(first), b = Typed(second);
    if (!a || !b) return RefuseTriangle(kNoResult);
    const std::optional<TriangleAngles> angles = TriangleFromPair(*pair, *a, *b);
    if (!angles) return RefuseTriangle(kAngleSum);

    SetEditMasks(edits, QString::fromUtf16(kAngleMask));
    // An angle at zero or below is no triangle: none of the angles is
    // written (the others may be larger than their fields hold), and the
    // check gives the two typed values back alone.
    const bool triangle = angles->Alpha > 0 && angles->Beta > 0 && angles->Gamma > 0;
    for (std::size_t k = 0; triangle && k < edits.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        if (number == pair->First || number == pair->Second) continue;
        edits[k]->SetText(FloatToStr(TriangleRoleValue(TriangleEditRole(number), *angles)));
    }
    CheckTriangleResults();
    first->SetText(firstText);
    second->SetText(secondText);
}

void CircleAnglesWindow::Btn_KreisClick(QObject*) {
    const std::vector<MaskEdit*> edits = CircleEdits();
    std::array<std::optional<long double>, kCircleEditCount> typed;
    for (std::size_t k = 0; k < edits.size(); ++k) {
        if (!Filled(edits[k])) continue;
        typed[k] = Typed(edits[k]);
        if (!typed[k]) return Inform(kNoResult);   // a text that is no number
    }
    const std::optional<CircleAngleResults> results = SolveCircleAngles(typed);
    if (!results) return Inform(kNoResult);
    SetEditMasks(edits, QString::fromUtf16(kAngleMask));
    for (std::size_t k = 0; k < edits.size(); ++k) {
        if ((*results)[k]) edits[k]->SetText(FloatToStr(*(*results)[k]));
    }
    AlignMaskEditNumbersOrClear(edits);
}

void CircleAnglesWindow::Btn_GraphClick(QObject* Sender) {
    if (Rb_Kreis->Checked()) return;
    Btn_DreieckClick(Sender);
    if (TriangleComputed == 0) return;
    LinearScaling = 1;
    ShowFigureInGraphWindow(AnglesInCircleGraph, {QStringLiteral("0")});
}

// --- examples --------------------------------------------------------------------------

void CircleAnglesWindow::ClearBothPages(QObject* Sender, bool endOnCircle) {
    (endOnCircle ? Rb_Dreieck : Rb_Kreis)->SetChecked(true);
    Btn_LoeschenClick(Sender);
    (endOnCircle ? Rb_Kreis : Rb_Dreieck)->SetChecked(true);
    Btn_LoeschenClick(Sender);
}

void CircleAnglesWindow::Beispiell11Click(QObject* Sender) {
    ClearBothPages(Sender, false);
    Ed_1->SetText(QStringLiteral("5"));
    Ed_2->SetText(QStringLiteral("20"));
    Btn_DreieckClick(Sender);
    AlignMaskEditNumbersOrClear({Ed_1, Ed_2});
    FocusTopPanel();
}

void CircleAnglesWindow::BeispielDreieckgraphisch1Click(QObject* Sender) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    ClearBothPages(Sender, false);
    Ed_4->SetText(QStringLiteral("60"));
    Ed_5->SetText(QStringLiteral("30"));
    Btn_GraphClick(Sender);
    AlignMaskEditNumbersOrClear({Ed_4, Ed_5});
    RestoreTopicStyle();
    FocusTopPanel();
}

void CircleAnglesWindow::Beispiel21Click(QObject* Sender) {
    ClearBothPages(Sender, true);
    // A tangent-chord angle of 2.5 degrees over a central angle of 5: the two agree.
    Ed_Kreis_3->SetText(FloatToStr(2.5L));
    Ed_Kreis_2->SetText(QStringLiteral("5"));
    Btn_KreisClick(Sender);
    AlignMaskEditNumbersOrClear({Ed_Kreis_1, Ed_Kreis_3});
    FocusTopPanel();
}

}  // namespace kv
