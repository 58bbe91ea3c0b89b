// "Operations with affine maps": one composition step, back and forward,
// Delete, the graph and the examples.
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
#include "topics/geometry/AffineCompositionText.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineOperationsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"

namespace kv {

namespace {

// A map's six texts as typed, row by row (A1, B1, C1, A2, B2, C2), and its value.
std::array<QString, 6> Texts(const std::vector<MaskEdit*>& edits, std::size_t first) {
    // The caller passes 0 for T1 and 6 for T2, the two halves of MapEdits, so edits must reach at
    // least to index first + 5.
    std::array<QString, 6> texts;
    for (std::size_t k = 0; k < 6; ++k) texts[k] = Trim(edits[first + k]->Text());
    return texts;
}

// The texts run row by row while the members are initialised column by column, hence the jumping
// indices: 1, 0.5, 1 / 0, 0.5, -1 gives A11 = 1, A12 = 0.5, C1 = 1, A21 = 0, A22 = 0.5, C2 = -1.
// An unreadable number surfaces as the ConvertError that Btn_TransClick catches.
PlaneAffineMap MapOf(const std::array<QString, 6>& t) {
    const auto n = [](const QString& s) { return static_cast<double>(StrToFloat(StripBlanks(s))); };
    return {.A11 = n(t[0]), .A21 = n(t[3]), .A12 = n(t[1]), .A22 = n(t[4]), .C1 = n(t[2]), .C2 = n(t[5])};
}

QString Count(int n) { return IntToStr(n); }

}  // namespace

// Composes T1 and T2 into one map, applies it to the current figure and makes the image the figure
// of the next step. Two shifts by (1, 0) and (1, 1), for instance, move a point at (0, 0) to (2,
// 1), and pressing again continues from there.
void AffineOperationsWindow::Btn_TransClick(QObject* Sender) {
    // After going back, the shown step may lie below the last one; a new step is still appended
    // after the last, so both counters start level.
    AffineMapGraph = AffineStepCount;
    Lb_Verknuepf->SetTabWidth(50);
    Lbl_Trans_Nr->SetVisible(true);
    ++AffineMapGraph;
    ++AffineStepCount;
    const int n = AffineStepCount;
    Btn_Zurueck->SetEnabled(n > 1);
    Btn_Vor->SetEnabled(false);
    // Ten steps is the limit. The eleventh press gives its number back before the lists, the
    // figure or the step table are touched.
    if (n >= 11) {
        ShowCatalogueMessage(122, {QString()}, MsgDlgType::Information, 0);
        --AffineMapGraph;
        --AffineStepCount;
        return;
    }
    Lbl_Temp->SetCaption(Count(n));
    Lbl_Trans_Nr->SetCaption(Count(n));
    // Must come before the figure arrays are read below: the steps overwrite them, so a first step
    // has the maps window calculate again.
    if (n == 1 && gAffineMapsWindow) gAffineMapsWindow->Btn_BerechnenClick(Sender);
    const std::vector<MaskEdit*> edits = MapEdits();
    const std::array<QString, 6> t1 = Texts(edits, 0), t2 = Texts(edits, 6);
    PlaneAffineMap p;
    try {
        // T2 is converted before T1, so with bad numbers in both maps the message concerns T2.
        // Both conversions come before any output, so a failed step leaves no half-written lines
        // in the lists.
        const PlaneAffineMap second = MapOf(t2);
        p = ComposeAffineMaps(MapOf(t1), second);
    } catch (const ConvertError& error) {
        // The step is not performed: its number is given back.
        --AffineMapGraph;
        --AffineStepCount;
        Lbl_Temp->SetCaption(Count(AffineStepCount));
        Lbl_Trans_Nr->SetCaption(Count(AffineStepCount));
        Btn_Zurueck->SetEnabled(AffineStepCount > 1);
        ShowErrorMessage(error.Message());
        return;
    }
    for (const QString& line : CompositionStepLines(n, t1, t2, p)) Lb_Verknuepf->Items().Add(line);
    for (const QString& line : CoordinateStepHead(n)) Lb_Koord->Items().Add(line);
    // The loop at the end of each step replaces the figure by its image, so this is the last
    // moment at which the arrays still hold the starting figure.
    if (n == 1) {
        AffineStartFigureX = AffineFigureX;
        AffineStartFigureY = AffineFigureY;
    }
    for (std::size_t k = 0; k < kAffinePoints; ++k) {
        const PlanePoint image = ApplyAffineMap(p, {AffineFigureX[k], AffineFigureY[k]});
        AffineImageX[k] = image.X;
        AffineImageY[k] = image.Y;
    }
    const std::size_t row = static_cast<std::size_t>(n - 1);
    // Only the points in use are listed, carried over into the figure and stored. Step n goes to
    // row n - 1 of the step table, so the ten steps fill rows 0 to 9.
    for (int k = 1; k <= AffinePointCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        Lb_Koord->Items().Add(
            AffinePointLine(k, {AffineFigureX[i], AffineFigureY[i]}, {AffineImageX[i], AffineImageY[i]}));
        AffineFigureX[i] = AffineImageX[i];
        AffineFigureY[i] = AffineImageY[i];
        AffineStepImageX[row][i] = AffineImageX[i];
        AffineStepImageY[row][i] = AffineImageY[i];
    }
    Lb_Koord->Items().Add(QString());
    SetListBoxScrollWidth(true, {Lb_Verknuepf, Lb_Koord});
}

// Going back lowers only the number of the shown step; the lists, the figure and the step count
// stay. After three steps it leads from 3 to 2 and then to 1, where the button is disabled, so the
// number cannot drop to 0 this way.
void AffineOperationsWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    --AffineMapGraph;
    Lbl_Temp->SetCaption(Count(AffineMapGraph));
    Btn_Zurueck->SetEnabled(AffineMapGraph >= 2);
    Btn_Vor->SetEnabled(true);
}

// Counterpart of Button1Click. With four steps and step 2 shown, one click gives 3 and keeps the
// button enabled, the next gives 4 and disables it, so the shown step cannot pass the last one.
void AffineOperationsWindow::Button2Click(QObject* Sender) {
    (void)Sender;
    ++AffineMapGraph;
    Lbl_Temp->SetCaption(Count(AffineMapGraph));
    Btn_Zurueck->SetEnabled(true);
    Btn_Vor->SetEnabled(AffineMapGraph > 1 && AffineMapGraph < AffineStepCount);
}

// Zeroes both maps rather than restoring the starting shifts: a step taken straight afterwards
// would send every point to (0, 0). The figure arrays and the step table are left alone, as the
// next first step writes them anew.
void AffineOperationsWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    for (MaskEdit* edit : MapEdits()) edit->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers(MapEdits());
    AffineMapGraph = 0;
    AffineStepCount = 0;
    Lb_Verknuepf->Clear();
    Lb_Koord->Clear();
    Lbl_Trans_Nr->SetCaption(QStringLiteral("0"));
    Lbl_Temp->SetCaption(QStringLiteral("0"));
    Btn_Zurueck->SetEnabled(false);
    Btn_Vor->SetEnabled(false);
    SetListBoxScrollWidth(true, {Lb_Verknuepf, Lb_Koord});
}

void AffineOperationsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (AffineMapGraph == 0) {
        ShowCatalogueMessage(123, {QString()}, MsgDlgType::Error, 0);
        return;
    }
    AffineMapFromForm99 = 0;
    SetLinearScalingForGraph();
    QStringList items;
    // A filled or contoured display takes item 4 alone. Otherwise the list grows with the shown
    // step, not with the step count: step 1 gives 3, 4, 5 and step 3 gives 3, 4, 5, 6, 7. Going
    // back therefore shortens the graph as well.
    if (Chb_Kontur->Checked() || Chb_Fuell->Checked()) {
        items << QStringLiteral("4");
    } else {
        items << QStringLiteral("3") << QStringLiteral("4") << QStringLiteral("5");
        for (int k = 2; k <= AffineMapGraph; ++k) items << IntToStr(k + 4);
    }
    ShowFigureInGraphWindow(AffineMapPlot, items);
}

// --- examples ----------------------------------------------------------------------------

void AffineOperationsWindow::SetMaps(const std::array<const char*, 6>& t1, const std::array<const char*, 6>& t2) {
    const std::vector<MaskEdit*> edits = MapEdits();
    for (std::size_t k = 0; k < 6; ++k) {
        edits[k]->SetText(DecimalToLocale(QString::fromLatin1(t1[k])));
        edits[k + 6]->SetText(DecimalToLocale(QString::fromLatin1(t2[k])));
    }
    AlignMaskEditNumbers(edits);
}

// Each repetition applies the same pair of maps to the figure already moved by the previous one.
// The last pair stays in the edits.
void AffineOperationsWindow::RunSteps(const std::array<const char*, 6>& t1, const std::array<const char*, 6>& t2, int times) {
    SetMaps(t1, t2);
    for (int k = 0; k < times; ++k) Btn_TransClick(Btn_Trans);
}

void AffineOperationsWindow::StartExample() {
    Chb_Punkt->SetChecked(true);
    Chb_Hilfslinie->SetChecked(true);
}

namespace {
using MapTexts = std::array<const char*, 6>;   // A1, B1, C1, A2, B2, C2
// The identity matrix with column vector (1, 1): x and y each grow by 1.
constexpr MapTexts kShift11{"1", "0", "1", "0", "1", "1"};
}  // namespace

// The figure is set in the maps window first; Delete then resets the counters, so that the three
// steps run as numbers 1 to 3 and the first of them triggers the calculation there.
void AffineOperationsWindow::Beispiell11Click(QObject* Sender) {
    StartExample();
    if (gAffineMapsWindow) gAffineMapsWindow->Beispiell11Click(Sender);
    Btn_LoeschenClick(Sender);
    RunSteps({"1", "0.5", "1", "0", "0.5", "-1"}, kShift11, 2);
    RunSteps({"-1", "0.5", "1", "0", "-2", "-1"}, {"1", "0", "1", "0", "1", "0"}, 1);
    FocusTopPanel();
}

// Three steps on the figure of the maps window's third example; the numbering of the two windows
// differs.
void AffineOperationsWindow::Beispiel21Click(QObject* Sender) {
    StartExample();
    if (gAffineMapsWindow) gAffineMapsWindow->Beispiel31Click(Sender);
    Btn_LoeschenClick(Sender);
    RunSteps({"1", "-1", "1", "0", "-1", "0"}, kShift11, 2);
    RunSteps({"1", "-1", "1", "-1", "-1", "0"}, kShift11, 1);
    FocusTopPanel();
}

// SetFigure4WithMap calculates nothing itself; that is left to the first of the four steps. That
// step joins the shifts (1, 0) and (1, 1) into (2, 1).
void AffineOperationsWindow::Beispiel31Click(QObject* Sender) {
    StartExample();
    if (gAffineMapsWindow) gAffineMapsWindow->SetFigure4WithMap();
    Btn_LoeschenClick(Sender);
    RunSteps({"1", "0", "1", "0", "1", "0"}, kShift11, 1);
    RunSteps({"1", "0", "0.5", "0", "1", "-0.5"}, kShift11, 1);
    RunSteps({"1", "0", "0.5", "0", "1", "-0.5"}, {"1", "0", "1", "-1", "1", "1"}, 1);
    RunSteps({"1", "0", "0.5", "0", "1", "0"}, {"1", "0", "1", "-1", "1", "1"}, 1);
    FocusTopPanel();
}

// The example colours are applied before the steps and the graph, and the topic's own style is put
// back last. The label boxes can be cleared only after the numeric example, because StartExample
// ticks them.
void AffineOperationsWindow::RunGraphExample(QObject* Sender, int numeric, bool labelsOff) {
    ApplyExampleColours(Sender);
    ExampleRunning = 1;
    if (numeric == 1) Beispiell11Click(Sender);
    if (numeric == 2) Beispiel21Click(Sender);
    if (numeric == 3) Beispiel31Click(Sender);
    if (labelsOff) {
        Chb_Punkt->SetChecked(false);
        Chb_Hilfslinie->SetChecked(false);
    }
    Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

void AffineOperationsWindow::Beispiel1graphisch1Click(QObject* Sender) { RunGraphExample(Sender, 1, false); }
void AffineOperationsWindow::Beispiel1graphisch2Click(QObject* Sender) { RunGraphExample(Sender, 2, false); }
void AffineOperationsWindow::Beispiel3graphisch1Click(QObject* Sender) { RunGraphExample(Sender, 3, false); }
// The fourth graph example is the third one without point labels and guide lines.
void AffineOperationsWindow::cc1Click(QObject* Sender) { RunGraphExample(Sender, 3, true); }

}  // namespace kv
