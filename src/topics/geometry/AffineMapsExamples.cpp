// "Affine maps": the numeric, graphic and multiple-transformation examples.
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresetTable.h"
#include "graph2d/styles/ExamplePresets.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineOperationsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"

namespace kv {

namespace {

using Points = std::initializer_list<std::pair<const char*, const char*>>;

// Fills the window with example figures and then runs the same handlers as a user's click, so
// examples and typed input share one calculation. RunNumericExample sets points, picks a standard
// map and thereby calculates; the graphic examples apply colours before it and set ExampleRunning,
// GraphShowText and the check boxes after it, all before Btn_GraphClick reads them. The style is
// restored once the graph call returns. The multiple-transformation examples pass their number
// through AffineMultiExample.
constexpr Points kF1{{"0.5", "0.5"}, {"1.5", "0.75"}, {"1.5", "1.25"}, {"0.5", "1.5"}};
constexpr Points kF1Composition{{"-4.5", "1.5"}, {"-4.5", "2.5"}, {"-3.5", "2.5"}, {"-3.5", "1.5"}};
constexpr Points kF2{{"-1", "0.5"}, {"2", "0.5"}, {"1.5", "1.5"}, {"1", "2"}, {"0", "2"}};
constexpr Points kF3{{"-2", "-0.5"}, {"-1", "-0.5"}, {"-0.5", "0.5"}, {"-0.5", "1"}, {"-1.5", "1"}, {"-1.5", "0.5"}};
constexpr Points kF4{{"-3.5", "-0.5"}, {"-3", "-1"}, {"-3", "-2"}, {"-4", "-2"}, {"-4", "-1"}};

// The second preset of record 21, the one of this window: the composition
// window's colours with the grid off.
const ExamplePresetValues* OwnExamplePreset() {
    // Counts only rows of this topic's record and passes over the first. With fewer than two such
    // rows the result is nullptr, and the caller keeps the colours that ApplyExampleColours left.
    bool first = true;
    for (const ExamplePresetValues& row : kExamplePresetTable) {
        if (row.record != kStyleAffineMaps) continue;
        if (!first) return &row;
        first = false;
    }
    return nullptr;
}

// The example colours of the graphic examples 1 to 3; the fourth example
// only resets the fill colours, as every example does.
void ApplyAffineExampleColours(QObject* Sender, bool ownColours) {
    // The general colours come first so that the window's own preset, written after them, has the
    // last word.
    ApplyExampleColours(Sender);
    if (!ownColours) return;
    if (const ExamplePresetValues* preset = OwnExamplePreset()) WriteExamplePreset(*preset, GraphStyles[kStyleAffineMaps]);
}

}  // namespace

void AffineMapsWindow::SetFigure(Points points) {
    // Unused rows get 0 rather than an empty text, because Btn_BerechnenClick converts all twelve
    // rows whatever the number of points. The list may hold at most kAffinePoints pairs, since the
    // second loop does not check k.
    for (std::size_t k = 0; k < kAffinePoints; ++k) {
        Ed_X[k]->SetText(QStringLiteral("0"));
        Ed_Y[k]->SetText(QStringLiteral("0"));
    }
    std::size_t k = 0;
    for (const auto& [x, y] : points) {
        Ed_X[k]->SetText(DecimalToLocale(QString::fromLatin1(x)));
        Ed_Y[k]->SetText(DecimalToLocale(QString::fromLatin1(y)));
        ++k;
    }
    Sp_Punktezahl->SetValue(static_cast<int>(points.size()));
}

void AffineMapsWindow::RunNumericExample(int example) {
    SetChecked(Chb_Punkt, true);
    SetChecked(Chb_Hilfslinie, true);
    // While the composition window exists the figure is the unit square from (-4.5, 1.5) to (-3.5,
    // 2.5); otherwise it is the quadrilateral that starts at (0.5, 0.5).
    if (example == 1) SetFigure(gAffineOperationsWindow ? kF1Composition : kF1);
    if (example == 2) {
        Btn_LoeschenClick(this);
        SetFigure(kF2);
    }
    if (example == 3) {
        Btn_LoeschenClick(this);
        for (MaskEdit* e : {Ed_Matrix_A1, Ed_Matrix_B1, Ed_Matrix_A2, Ed_Matrix_B2, Ed_Vektor_C1, Ed_Vektor_C2})
            e->SetText(QString());
        SetFigure(kF3);
    }
    AlignMaskEditNumbers(NumberEdits());
    // The index is set first because Lb_Trans_artClick reads it to choose the six map texts and
    // the rotation labels. That handler also calculates, so no separate call is needed here.
    Lb_Trans_art->SetItemIndex(example == 1 ? 0 : 9);
    Lb_Trans_artClick(Lb_Trans_art);
    FocusTopPanel();
}

void AffineMapsWindow::SetFigure4WithMap() {
    // Only the edits are filled; the caller has to start the calculation. With this map point A
    // (-3.5, -0.5) goes to x = -3.5 - 0.5 + 2 = -2 and y = -1.75 - 0.5 + 0 = -2.25.
    SetFigure(kF4);
    Ed_Matrix_A1->SetText(QStringLiteral("1"));
    Ed_Matrix_B1->SetText(QStringLiteral("1"));
    Ed_Matrix_A2->SetText(DecimalToLocale(QStringLiteral("0.5")));
    Ed_Matrix_B2->SetText(QStringLiteral("1"));
    Ed_Vektor_C1->SetText(QStringLiteral("2"));
    Ed_Vektor_C2->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers(NumberEdits());
}

void AffineMapsWindow::Beispiell11Click(QObject*) { RunNumericExample(1); }
void AffineMapsWindow::Beispiel21Click(QObject*) { RunNumericExample(2); }
void AffineMapsWindow::Beispiel31Click(QObject*) { RunNumericExample(3); }

void AffineMapsWindow::RunGraphExample(QObject* Sender, int numeric, bool showText, bool values, bool contours) {
    ApplyAffineExampleColours(Sender, true);
    RunNumericExample(numeric);
    // Must be set before Btn_GraphClick: AffineMapsView gives the graph the example's range only
    // while ExampleRunning is set.
    ExampleRunning = 1;
    GraphShowText = showText ? 1 : 0;
    SetChecked(Chb_Werte, values);
    SetChecked(Chb_Kontur, contours);
    Btn_GraphClick(Sender);
    RestoreTopicStyle();
}

void AffineMapsWindow::Beispiel1graphisch1Click(QObject* Sender) { RunGraphExample(Sender, 1, false, false, true); }

void AffineMapsWindow::Beispiel1graphisch2Click(QObject* Sender) {
    ApplyAffineExampleColours(Sender, true);
    RunNumericExample(2);
    ExampleRunning = 1;
    GraphShowText = 1;
    SetChecked(Chb_Kontur, true);
    SetChecked(Chb_Werte, true);
    Btn_GraphClick(Sender);
    RestoreTopicStyle();
}

void AffineMapsWindow::Beispiel3graphisch1Click(QObject* Sender) { RunGraphExample(Sender, 3, true, true, false); }

void AffineMapsWindow::Beispiel4graphisch1Click(QObject* Sender) {
    ApplyAffineExampleColours(Sender, false);
    RunNumericExample(3);
    // These two come after RunNumericExample because it checks both boxes; set earlier, they would
    // be on again when the graph is drawn. The figure is that of the third example.
    SetChecked(Chb_Punkt, false);
    SetChecked(Chb_Hilfslinie, false);
    ExampleRunning = 1;
    GraphShowText = 0;
    SetChecked(Chb_Kontur, true);
    SetChecked(Chb_Werte, false);
    Btn_GraphClick(Sender);
    RestoreTopicStyle();
}

void AffineMapsWindow::Beispiel1Mehrfachtransformation1Click(QObject* Sender) {
    // Set before the composition window opens, since that window looks at it on opening, and
    // cleared after the modal call so that a later click on the button starts without an example.
    AffineMultiExample = 1;
    RunNumericExample(1);
    Btn_MehrfachClick(Sender);
    AffineMultiExample = 0;
}

void AffineMapsWindow::Beispiel2Mehrfachtransformation1Click(QObject* Sender) {
    AffineMultiExample = 2;
    // The second composition example starts from the six-point figure of numeric example 3, not
    // from that of example 2.
    RunNumericExample(3);
    Btn_MehrfachClick(Sender);
    AffineMultiExample = 0;
}

}  // namespace kv
