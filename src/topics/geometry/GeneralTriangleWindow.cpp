// "General triangle" topic window: controls, menus, set-up, its two input
// modes, the calculations as the window runs them, the graph hand-off and
// its examples.
#include "topics/geometry/GeneralTriangleWindow.h"

#include <cmath>
#include <numbers>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/TriangleFigure.h"
#include "topics/geometry/EllipsePolygonFigures.h"

namespace kv {

namespace {

constexpr int kClientWidth = 800;
constexpr int kTopHeight = 500;      // the groups, before the set-up moves them down
constexpr int kBottomHeight = 48;
// The input groups leave room on their left for their radio buttons.
constexpr int kInputsLeft = 30;
constexpr int kInputsWidth = 368;
constexpr int kEditWidth = 66;

constexpr int kAllAngles = 98;
constexpr int kNoElementTriangle = 99;
constexpr int kNoPointTriangle = 100;

// The mask of the point edits: a sign, six digits and three decimals.
constexpr char16_t kPointEditMask[] = u"#999999,999;1; ";

Label* CaptionLabel(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// An edit that holds no digit: empty, or only the blanks and the decimal
// separator a mask shows before anything is typed.
bool HoldsNoNumber(const MaskEdit* edit) {
    // A masked edit that was entered but not filled reads as blanks around the separator, so with
    // a comma setting StripBlanks leaves just ",". That exact remainder counts as empty; a typed 0
    // is a given number.
    const QString text = StripBlanks(edit->Text());
    return text.isEmpty() || text == QString(FormatSettings.DecimalSeparator);
}

QString Fixed12(double x) { return FloatToStrF(x, ffFixed, 12, 3); }

}  // namespace

// The numbers in the captions, not the member names, are what the user sees: Beispiel5 is Example
// 2, Beispiel4 is Example 3 and Beispiel6 is Example 4. The panels must exist before the inputs
// are placed on them, and BindHandlers comes last because it dereferences the edits, radio buttons
// and buttons made by the steps before it.
GeneralTriangleWindow::GeneralTriangleWindow(QWidget* parent)
    : TriangleForm(parent, 69, QStringLiteral("Form69"), QStringLiteral("General triangle")) {
    Beispiel5 = Make<MenuItem>(Beispiele1, "Beispiel5", {}, QStringLiteral("Example 2 g&raphically"));
    Beispiel4 = Make<MenuItem>(Beispiele1, "Beispiel4", {}, QStringLiteral("Example &3 graphically"));
    Beispiel6 = Make<MenuItem>(Beispiele1, "Beispiel6", {}, QStringLiteral("Example &4 graphically"));
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildInputs();
    BuildResults();
    BuildDisplay();
    BuildBottomPanel();
    // The tab order runs x then y for each point, unlike PointEdits, which lists the three x edits
    // first. Using PointEdits here would send Tab down the columns.
    const std::vector<QWidget*> order = {Ed_a, Ed_b, Ed_c, Ed_alpha, Ed_Beta, Ed_Gamma,
                                         Ed_A_X, Ed_A_Y, Ed_B_X, Ed_B_Y, Ed_C_X, Ed_C_Y};
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
    BindHandlers();
}

// The captions are children of the group boxes and use group coordinates, while the edits and
// radio buttons are children of Pan_Oben and use panel coordinates. Moving a group therefore means
// changing the offsets of its edits as well.
void GeneralTriangleWindow::BuildInputs() {
    // The radio buttons and edits sit on the top panel over their groups.
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {kInputsLeft, 8, kInputsWidth, 112},
                               QStringLiteral("Inputs - Triangle by three elements"));
    Rg_Linie_Winkel = Make<RadioButton>(Pan_Oben, "Rg_Linie_Winkel", {10, 4, 18, 18});
    // Set before the click handlers are bound, so the mode handler does not run during
    // construction. The state matches BuildBottomPanel, which starts with Btn_Punkte disabled.
    Rg_Linie_Winkel->SetChecked(true);
    CaptionLabel(GroupBox1, "Label1", {8, 32, 60, 16}, QStringLiteral("Sides"));
    CaptionLabel(GroupBox1, "Label2", {8, 72, 60, 16}, QStringLiteral("Angles"));
    MaskEdit** elements[] = {&Ed_a, &Ed_b, &Ed_c, &Ed_alpha, &Ed_Beta, &Ed_Gamma};
    static constexpr const char* kElementNames[] = {"Ed_a", "Ed_b", "Ed_c", "Ed_alpha", "Ed_Beta", "Ed_Gamma"};
    static constexpr const char16_t* kLetters[] = {u"a:", u"b:", u"c:", u"\u03B1:", u"\u03B2:", u"\u03B3:"};
    static constexpr const char* kLetterNames[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
    for (int k = 0; k < 6; ++k) {
        const int column = k % 3, row = k / 3;
        // For k = 4 column and row are both 1, so left = 164 and top = 68; the edit then lands at
        // 30 + 164 + 18 = 212 and 8 + 68 = 76 on the panel.
        const int left = 64 + column * 100, top = 28 + row * 40;
        CaptionLabel(GroupBox1, kLetterNames[k], {left, top + 4, 18, 16}, QString::fromUtf16(kLetters[k]));
        *elements[k] = Make<MaskEdit>(Pan_Oben, kElementNames[k], {kInputsLeft + left + 18, 8 + top, kEditWidth, 22});
        if (row == 1) CaptionLabel(GroupBox1, "", {left + 18 + kEditWidth + 2, top + 2, 8, 16}, QStringLiteral("\u00B0"));
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {kInputsLeft, 128, kInputsWidth, 130},
                               QStringLiteral("Inputs - Triangle by three points"));
    Rg_Drei_Punkte = Make<RadioButton>(Pan_Oben, "Rg_Drei_Punkte", {10, 124, 18, 18});
    CaptionLabel(GroupBox2, "Label9", {8, 24, 60, 16}, QStringLiteral("Points"));
    MaskEdit** xs[] = {&Ed_A_X, &Ed_B_X, &Ed_C_X};
    MaskEdit** ys[] = {&Ed_A_Y, &Ed_B_Y, &Ed_C_Y};
    static constexpr const char* kXNames[] = {"Ed_A_X", "Ed_B_X", "Ed_C_X"};
    static constexpr const char* kYNames[] = {"Ed_A_Y", "Ed_B_Y", "Ed_C_Y"};
    static constexpr const char* kPointNames[] = {"A", "B", "C"};
    static constexpr const char* kPointLabels[] = {"Label10", "Label11", "Label12"};
    for (int k = 0; k < 3; ++k) {
        const int top = 24 + 32 * k;
        CaptionLabel(GroupBox2, kPointLabels[k], {92, top + 4, 16, 16}, QString::fromLatin1(kPointNames[k]));
        *xs[k] = Make<MaskEdit>(Pan_Oben, kXNames[k], {kInputsLeft + 112, 128 + top, 96, 22});
        CaptionLabel(GroupBox2, "", {214, top + 3, 8, 16}, QStringLiteral(";"));
        *ys[k] = Make<MaskEdit>(Pan_Oben, kYNames[k], {kInputsLeft + 224, 128 + top, 96, 22});
    }

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {kInputsLeft + kInputsWidth + 8, 8, 196, 250}, QStringLiteral("Image"));
    Image20 = Make<Image>(GroupBox4, "Image20", {6, 18, 184, 224});
    DrawGeneralTriangleFigure(*Image20);
}

void GeneralTriangleWindow::BuildResults() {
    const std::array<int, 3> columns = {382, 516, 650};
    GroupBox3 = BuildResultGroup({8, 280, kClientWidth - 16, 150}, QStringLiteral("Results"), columns);
    struct Left {
        const char* caption;
        Label** value;
        const char* name;
    };
    const Left left[] = {
        {"Perimeter p:", &Lbl_Umfang, "Lbl_Umfang"},   {"Area A:", &Lbl_Flaeche, "Lbl_Flaeche"},
        {"Inradius r:", &Lbl_Inkreis, "Lbl_Inkreis"},  {"Circumradius R:", &Lbl_Umkreis, "Lbl_Umkreis"},
        {"Incentre I:", &Lbl_MP_In, "Lbl_MP_In"},      {"Circumcentre O:", &Lbl_MP_UM, "Lbl_MP_UM"},
    };
    static constexpr const char* kLeftNames[] = {"Label23", "Label24", "Label25", "Label26", "Label27", "Label28"};
    for (int k = 0; k < 6; ++k) {
        const int top = 38 + 18 * k;
        CaptionLabel(GroupBox3, kLeftNames[k], {8, top, 112, 16}, QString::fromLatin1(left[k].caption));
        *left[k].value = Make<Label>(GroupBox3, left[k].name, {124, top, 120, 16});
        (*left[k].value)->SetAutoSize(false);
    }
    struct Right {
        const char* caption;
        std::array<Label**, 3> cells;
        std::array<const char*, 3> names;
    };
    const Right right[] = {
        {"Bisectors:", {&Lbl_WH_A, &Lbl_WH_B, &Lbl_WH_C}, {"Lbl_WH_A", "Lbl_WH_B", "Lbl_WH_C"}},
        {"Medians:", {&Lbl_SH_A, &Lbl_SH_B, &Lbl_SH_C}, {"Lbl_SH_A", "Lbl_SH_B", "Lbl_SH_C"}},
        {"Exradius:", {&Lbl_Ankr_A, &Lbl_Ankr_B, &Lbl_Ankr_C}, {"Lbl_Ankr_A", "Lbl_Ankr_B", "Lbl_Ankr_C"}},
        {"Excentres:", {&Lbl_Ankr_AMP, &Lbl_Ankr_BMP, &Lbl_Ankr_CMP},
         {"Lbl_Ankr_AMP", "Lbl_Ankr_BMP", "Lbl_Ankr_CMP"}},
        {"Altitudes:", {&Lbl_Hoehe_A, &Lbl_Hoehe_B, &Lbl_Hoehe_C}, {"Lbl_Hoehe_A", "Lbl_Hoehe_B", "Lbl_Hoehe_C"}},
    };
    static constexpr const char* kRightNames[] = {"Label29", "Label30", "Label31", "Label32", "Label33"};
    for (int k = 0; k < 5; ++k) {
        const int top = 38 + 18 * k;
        CaptionLabel(GroupBox3, kRightNames[k], {256, top, 122, 16}, QString::fromLatin1(right[k].caption));
        for (std::size_t j = 0; j < 3; ++j) {
            *right[k].cells[j] = Make<Label>(GroupBox3, right[k].names[j], {columns[j], top, 130, 16});
            (*right[k].cells[j])->SetAutoSize(false);
        }
    }
}

void GeneralTriangleWindow::BuildDisplay() {
    // The display groups take what the inputs and the image leave over: left = 30 + 368 + 8 + 196
    // + 8 = 610 and width = 800 - 610 - 8 = 182.
    const int left = kInputsLeft + kInputsWidth + 8 + 196 + 8;
    const int width = kClientWidth - left - 8;
    const DisplayPlaces places{
        .Name = "GroupBox6", .Group = {left, 8, width, 186}, .LabelName = "Label34", .Label = u"Triangle",
        .Rows = {width, 20, 120, "Image9"}, .Options = {left, 196, width, 76}, .Text = {8, 16, 100, 18},
        .Color = {8, 34, 110, 18}, .Fill = {122, 37, 36, 12}, .FillName = "Image8",
        .Values = {8, 52, 104, 18}, .Ledgers = {112, 52, 70, 18}};
    GroupBox6 = BuildDisplayGroups(places, GroupBox5, Image8);
}

void GeneralTriangleWindow::BuildBottomPanel() {
    BuildDeleteAndGraphButtons();
    Btn_Linie = Make<BitBtn>(Pan_Unten, "Btn_Linie", {244, 10, 110, 28}, QStringLiteral("3 &Elements"));
    Btn_Punkte = Make<BitBtn>(Pan_Unten, "Btn_Punkte", {362, 10, 110, 28}, QStringLiteral("3 &Points"));
    Btn_Punkte->SetEnabled(false);
    BuildCloseButtonAndHelp(644, QStringLiteral("&Close"));
}

void GeneralTriangleWindow::BindHandlers() {
    for (MaskEdit* edit : ElementEdits()) {
        edit->OnEnter = [this](QObject* Sender) { Ed_aEnter(Sender); };
        edit->OnClick = [this](QObject* Sender) { Ed_aClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_aExit(Sender); };
    }
    for (MaskEdit* edit : PointEdits()) {
        edit->OnEnter = [this](QObject* Sender) { Ed_A_XEnter(Sender); };
        edit->OnClick = [this](QObject* Sender) { Ed_A_XClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_A_XExit(Sender); };
    }
    // Looks the edits up below the window instead of naming them, so it must run after they exist;
    // a MaskEdit added in one of the Build steps gets the Enter key behaviour without a change
    // here.
    for (MaskEdit* edit : findChildren<MaskEdit*>())
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) { Ed_aKeyDown(Sender, Key, Shift); };
    Rg_Linie_Winkel->OnClick = [this](QObject* Sender) { Rg_Linie_WinkelClick(Sender); };
    Rg_Drei_Punkte->OnClick = [this](QObject* Sender) { Rg_Linie_WinkelClick(Sender); };
    BindSharedHandlers();
    Btn_Linie->OnClick = [this](QObject* Sender) { Btn_LinieClick(Sender); };
    Btn_Punkte->OnClick = [this](QObject* Sender) { Btn_PunkteClick(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
    Beispiel5->OnClick = [this](QObject* Sender) { Beispiel5Click(Sender); };
    Beispiel6->OnClick = [this](QObject* Sender) { Beispiel6Click(Sender); };
}

// The order is that of GeneralTriangleElement and other code relies on it: the list is read into
// an array indexed by that enum, and edit k is refilled from GeneralTriangleStored[k].
std::vector<MaskEdit*> GeneralTriangleWindow::ElementEdits() const { return {Ed_a, Ed_b, Ed_c, Ed_alpha, Ed_Beta, Ed_Gamma}; }
// The three x edits come first, then the three y edits, so the readers pair edits[k] with edits[k
// + 3]. Changing the order would mix up coordinates without any error.
std::vector<MaskEdit*> GeneralTriangleWindow::PointEdits() const { return {Ed_A_X, Ed_B_X, Ed_C_X, Ed_A_Y, Ed_B_Y, Ed_C_Y}; }

// Position is meaning here: box k becomes number k + 1 in the list for the graph window, and
// SetDisplay matches the flags of an example by the same index. Chb_Ankreise must stay last
// because SetDisplay handles index 6 separately.
std::array<CheckBox*, 7> GeneralTriangleWindow::DisplayBoxes() const { return {Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M, Chb_Ankreise}; }

void GeneralTriangleWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("ed_A_Y"), QStringLiteral("Ed_A_X"), QStringLiteral("Groupbox4"),
                     QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"), QStringLiteral("Ed_a"),
                     QStringLiteral("Ed_b"), QStringLiteral("Ed_C"), QStringLiteral("Ed_alpha"),
                     QStringLiteral("ed_beta"), QStringLiteral("ed_gamma"), QStringLiteral("Ed_B_X"),
                     QStringLiteral("Ed_B_Y"), QStringLiteral("Ed_C_X"), QStringLiteral("Ed_C_Y"),
                     QStringLiteral("Rg_Linie_Winkel"), QStringLiteral("Rg_Drei_Punkte")});
    // The general triangle is filled with the first fill colour.
    DrawDisplaySamples(*Image8, 0);
    ClearTriangleResults();
}

void GeneralTriangleWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    // Cleared only if it still points to this window, so closing one instance does not drop the
    // pointer to another.
    if (gGeneralTriangleWindow == this) gGeneralTriangleWindow = nullptr;
}

// --- modes and edits ----------------------------------------------------------------------

void GeneralTriangleWindow::Rg_Linie_WinkelClick(QObject*) {
    // Results of one mode must not stand beside the inputs of the other, so a switch clears them
    // and leaves just the compute button of the chosen mode enabled. The edits keep their text.
    ClearTriangleResults();
    const bool elements = Rg_Linie_Winkel->Checked();
    Btn_Punkte->SetEnabled(!elements);
    Btn_Linie->SetEnabled(elements);
}

// Handles the text first and the mask after it, for both kinds of edit. The mask for typing a
// coordinate comes back in Ed_A_XEnter, and ShowMeasures sets the masks of both groups again.
void GeneralTriangleWindow::EmptyEdits(const std::vector<MaskEdit*>& edits) {
    ClearFields(this, std::vector<QWidget*>(edits.begin(), edits.end()));
    SetEditMasks(edits, QString());
}

// Gaining the focus chooses the mode but does not empty the point edits; that is left to
// Ed_aClick. Passing through with Tab therefore does not cost the user the coordinates typed
// before.
void GeneralTriangleWindow::Ed_aEnter(QObject* Sender) {
    Rg_Linie_Winkel->SetChecked(true);
    MeasureEditEnter(Sender);
}

void GeneralTriangleWindow::Ed_A_XEnter(QObject* Sender) {
    Rg_Drei_Punkte->SetChecked(true);
    // The cast gives null for any other kind of sender, which is then ignored. The selection comes
    // after the mask so that the first key typed replaces the whole content.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) {
        SetEditMasks({edit}, QString::fromUtf16(kPointEditMask));
        edit->selectAll();
    }
}

void GeneralTriangleWindow::Ed_aClick(QObject* Sender) {
    MeasureEditClick(Sender, Btn_Graph);
    Rg_Linie_Winkel->SetChecked(true);
    EmptyEdits(PointEdits());
}

void GeneralTriangleWindow::Ed_A_XClick(QObject* Sender) {
    MeasureEditClick(Sender, Btn_Graph);
    Rg_Drei_Punkte->SetChecked(true);
    EmptyEdits(ElementEdits());
}

void GeneralTriangleWindow::Ed_aExit(QObject* Sender) { MeasureEditExit(Sender); }

void GeneralTriangleWindow::Ed_A_XExit(QObject*) { AlignFilledMaskEditNumbers(PointEdits()); }

void GeneralTriangleWindow::Ed_aKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    // 13 is the Enter key. Enter in Ed_Gamma steps from the last element edit on to the points, so
    // the mode follows; Ed_C_Y is the end of the round, where the mode returns to the elements and
    // the point edits are emptied.
    if (Key != 13) return;
    if (Sender == Ed_Gamma) Rg_Drei_Punkte->SetChecked(true);
    if (Sender == Ed_C_Y) {
        Rg_Linie_Winkel->SetChecked(true);
        EmptyEdits(PointEdits());
    }
    MoveOnEnter(Sender, Key, {Ed_a, Ed_C_Y});
}

// Both groups are emptied whichever mode is active, and the mode itself stays. The examples call
// this with nullptr after choosing their mode and before writing their values, so that no leftover
// element raises the count above three.
void GeneralTriangleWindow::Btn_LeerenClick(QObject*) {
    EmptyEdits(ElementEdits());
    EmptyEdits(PointEdits());
    ClearTriangleResults();
    Btn_Graph->SetEnabled(false);
}

int GeneralTriangleWindow::CountGivenElements() const {
    int count = 0;
    for (const MaskEdit* edit : ElementEdits())
        if (!HoldsNoNumber(edit)) ++count;
    return count;
}

// Lists the 21 value labels made in BuildResults: six on the left and five rows of three on the
// right. A new result label has to be added here too, or it would keep its old text. The edits and
// the stored elements are not touched.
void GeneralTriangleWindow::ClearTriangleResults() {
    ClearFields(this, {Lbl_Umfang, Lbl_Inkreis, Lbl_Umkreis, Lbl_Flaeche, Lbl_WH_A, Lbl_SH_B, Lbl_Hoehe_A,
                       Lbl_Ankr_A, Lbl_Ankr_AMP, Lbl_Ankr_BMP, Lbl_Ankr_CMP, Lbl_Ankr_B, Lbl_Ankr_C, Lbl_WH_B,
                       Lbl_SH_A, Lbl_Hoehe_B, Lbl_WH_C, Lbl_SH_C, Lbl_Hoehe_C, Lbl_MP_In, Lbl_MP_UM});
}

// --- the calculations ------------------------------------------------------------------

void GeneralTriangleWindow::Btn_LinieClick(QObject*) {
    // Zeroed first so that no earlier triangle survives a refusal by count, where
    // SolveTriangleByElements is not reached.
    GeneralTriangleStored = {};
    const int count = CountGivenElements();
    if (count != 3) {
        Btn_Graph->SetEnabled(false);
        ComputationValid = false;
        ClearTriangleResults();
        ShowCatalogueMessage(count < 3 ? kTriangleTooFewValues : kTriangleTooManyValues, {QStringLiteral("3")},
                             MsgDlgType::Information, 0);
        return;
    }
    ComputationValid = true;
    std::array<std::optional<double>, kElementCount> given;
    // HoldsNoNumber goes along as the test for blank edits, the same one CountGivenElements uses,
    // so both agree on what was given.
    if (!ReadGivenMeasures(ElementEdits(), given, HoldsNoNumber)) {
        ComputationValid = false;
        return;
    }
    GeneralTriangleMeasures measures;
    const GeneralTriangleOutcome outcome = SolveTriangleByElements(given, GeneralTriangleStored, measures);
    GeneralTriangleGamma = GeneralTriangleStored[kGamma];
    // Needed before ShowElementResults, which writes an exradius label only when there is a value:
    // without this a missing exradius would show that of the previous triangle.
    ClearTriangleResults();
    switch (outcome) {
    case GeneralTriangleOutcome::Solved: ShowElementResults(measures); return;
    case GeneralTriangleOutcome::TooFew:
    case GeneralTriangleOutcome::TooMany: break;   // counted above
    case GeneralTriangleOutcome::AngleSum:
        Btn_Graph->SetEnabled(false);
        ShowCatalogueMessage(kTriangleAngleSum, {}, MsgDlgType::Error, 0);
        break;
    case GeneralTriangleOutcome::AllAngles:
        ShowCatalogueMessage(kAllAngles, {}, MsgDlgType::Information, 0);
        break;
    case GeneralTriangleOutcome::NoResult:
        ShowCatalogueMessage(kNoElementTriangle, {}, MsgDlgType::Information, 0);
        break;
    }
    // No triangle: the graph would show the refused elements.
    Btn_Graph->SetEnabled(false);
    ComputationValid = false;
}

void GeneralTriangleWindow::Btn_PunkteClick(QObject*) {
    // Coordinates left blank count as 0, so a vertex at the origin needs no typing. With all six
    // blank the three points coincide and the solve ends in NoResult.
    for (MaskEdit* edit : PointEdits()) {
        if (!HoldsNoNumber(edit)) continue;
        SetEditMasks({edit}, QString::fromUtf16(kMeasureEditMask));
        edit->SetText(QStringLiteral("0"));
        AlignFilledMaskEditNumbers({edit});
    }
    std::array<double, 3> x{}, y{};
    GeneralTriangleOutcome outcome = GeneralTriangleOutcome::NoResult;
    GeneralTriangleMeasures measures;
    try {
        const std::vector<MaskEdit*> edits = PointEdits();
        for (std::size_t k = 0; k < 3; ++k) {
            x[k] = static_cast<double>(StrToFloat(StripBlanks(edits[k]->Text())));
            y[k] = static_cast<double>(StrToFloat(StripBlanks(edits[k + 3]->Text())));
        }
        outcome = SolveTriangleByPoints(x, y, GeneralTriangleStored, measures);
    } catch (const ConvertError&) {
        outcome = GeneralTriangleOutcome::NoResult;
    }
    GeneralTriangleGamma = GeneralTriangleStored[kGamma];
    if (outcome != GeneralTriangleOutcome::Solved) {
        ComputationValid = false;
        Btn_Graph->SetEnabled(false);
        ClearTriangleResults();
        ShowCatalogueMessage(kNoPointTriangle, {}, MsgDlgType::Error, 0);
        return;
    }
    ComputationValid = true;
    ShowPointResults(measures);
}

// Common to both modes. It expects GeneralTriangleStored to hold the same triangle as m, since the
// area at the end is taken from there.
void GeneralTriangleWindow::ShowMeasures(const GeneralTriangleMeasures& m) {
    SetEditMasks(ElementEdits(), QString::fromUtf16(kMeasureEditMask));
    SetEditMasks(PointEdits(), QString::fromUtf16(kPointEditMask));
    const std::pair<Label*, double> labels[] = {
        {Lbl_Flaeche, m.Area},        {Lbl_Inkreis, m.Inradius},   {Lbl_Umkreis, m.Circumradius},
        {Lbl_Umfang, m.Perimeter},    {Lbl_WH_A, m.Bisector[0]},   {Lbl_WH_B, m.Bisector[1]},
        {Lbl_WH_C, m.Bisector[2]},    {Lbl_SH_A, m.Median[0]},     {Lbl_SH_B, m.Median[1]},
        {Lbl_SH_C, m.Median[2]},      {Lbl_Hoehe_A, m.Altitude[0]}, {Lbl_Hoehe_B, m.Altitude[1]},
        {Lbl_Hoehe_C, m.Altitude[2]},
    };
    for (const auto& [label, value] : labels) label->SetCaption(FormatResultNumber(true, value));
    Lbl_MP_In->SetCaption(m.Centres.Incentre);
    Lbl_MP_UM->SetCaption(m.Centres.Circumcentre);
    Lbl_Ankr_AMP->SetCaption(m.Centres.ExcentreA);
    Lbl_Ankr_CMP->SetCaption(m.Centres.ExcentreC);
    Lbl_Ankr_BMP->SetCaption(m.Centres.ExcentreB);
    Label* exradii[] = {Lbl_Ankr_A, Lbl_Ankr_B, Lbl_Ankr_C};
    // An exradius is missing when the construction of the centres stopped early; its label is then
    // left as it is, not filled with 0.
    for (std::size_t k = 0; k < 3; ++k)
        if (m.Exradius[k]) exradii[k]->SetCaption(Fixed12(*m.Exradius[k]));
    const GeneralTriangleElements& e = GeneralTriangleStored;
    // A present Exradius[0] shows that the centres were reached; otherwise TriangleArea keeps its
    // former value. For a = 3, b = 4 and gamma = 90 it becomes 6.
    if (m.Exradius[0]) TriangleArea = e[kSideA] * e[kSideB] * std::sin(e[kGamma] * kRadiansPerDegree) / 2;
}

void GeneralTriangleWindow::ShowElementResults(const GeneralTriangleMeasures& m) {
    ShowMeasures(m);
    const std::vector<MaskEdit*> edits = ElementEdits();
    // The edits now receive the full triangle, computed elements included. Another press of
    // Btn_Linie would then count six given elements and report too many, so a later graph has to
    // come from GeneralTriangleStored, not from a new solve.
    for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetText(FloatToStr(GeneralTriangleStored[k]));
    std::vector<MaskEdit*> all = edits;
    for (MaskEdit* edit : PointEdits()) all.push_back(edit);
    AlignMaskEditNumbersOrClear(all);
    // The inradius label stands for the whole result: an empty or hidden label keeps the graph
    // button off.
    Btn_Graph->SetEnabled(!Lbl_Inkreis->Caption().isEmpty() && Lbl_Inkreis->Visible());
}

void GeneralTriangleWindow::ShowPointResults(const GeneralTriangleMeasures& m) {
    ShowMeasures(m);
    AlignFilledMaskEditNumbers(PointEdits());
    AlignMaskEditNumbersOrClear(ElementEdits());
    Btn_Graph->SetEnabled(!Lbl_Inkreis->Caption().isEmpty() && Lbl_Inkreis->Visible());
}

// --- the graph -------------------------------------------------------------------------------

// Shows the triangle in the graph window with the special lines of the
// checked "Display" boxes. The numeric and the first graphical examples solve
// the elements first; the points are always solved from their edits.
void GeneralTriangleWindow::Btn_GraphClick(QObject* Sender) {
    ComputationValid = true;
    if (Rg_Linie_Winkel->Checked()) {
        // Beispiel5 is not in this list because its handler has solved already: the edits hold all
        // six elements by then, and a second Btn_LinieClick would refuse them as too many. From
        // the graph button itself the stored triangle is drawn as it stands.
        if (Sender && (Sender == Beispiel1 || Sender == Beispiel2 || Sender == Beispiel3 || Sender == Beispiel4)) {
            Btn_LinieClick(Sender);
            if (!ComputationValid) return;
        }
        const GeneralTriangleElements& e = GeneralTriangleStored;
        // B on the x axis, C above it, A at the origin.
        const double hc = e[kSideB] * std::sin(e[kAlpha] * kRadiansPerDegree);
        GeneralTriangleX = {0, e[kSideC], hc / std::tan(e[kAlpha] * kRadiansPerDegree), 0};
        GeneralTriangleY = {0, 0, hc, 0};
    } else if (Rg_Drei_Punkte->Checked()) {
        // Solving again replaces blank edits by 0 and refuses points that form no triangle, so the
        // conversions below, which stand outside a try, work on edits that have just been read
        // successfully.
        Btn_PunkteClick(Sender);
        if (!ComputationValid) return;
        const std::vector<MaskEdit*> edits = PointEdits();
        for (std::size_t k = 0; k < 3; ++k) {
            GeneralTriangleX[k + 1] = static_cast<double>(StrToFloat(StripBlanks(edits[k]->Text())));
            GeneralTriangleY[k + 1] = static_cast<double>(StrToFloat(StripBlanks(edits[k + 3]->Text())));
        }
    }
    // Paired with ResetLinearScalingAfterGraph below; a return placed between the two would skip
    // the reset.
    SetLinearScalingForGraph();
    // The list starts with 0 whatever is checked, followed by the box numbers: with Chb_W, Chb_S
    // and Chb_In checked it is 0, 1, 2, 3. The text, fill and value boxes are not part of it.
    QStringList items{QStringLiteral("0")};
    const std::array<CheckBox*, 7> boxes = DisplayBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (boxes[k]->Checked()) items << QString::number(k + 1);
    ShowFigureInGraphWindow(TriangleGraph, items);
    ResetLinearScalingAfterGraph();
}

// --- examples -------------------------------------------------------------------------------

void GeneralTriangleWindow::SetDisplay(const Example& example) {
    // Excircles first: clearing it also hides and clears "Ledgers".
    Chb_Ankreise->SetChecked(example.display[6]);
    Chb_Text->SetChecked(true);
    const std::array<CheckBox*, 7> boxes = DisplayBoxes();
    for (std::size_t k = 0; k < 6; ++k) boxes[k]->SetChecked(example.display[k]);
    Chb_Color->SetChecked(example.fill);
    Chb_Werte->SetChecked(example.values);
}

void GeneralTriangleWindow::SetPoints(const std::array<const char16_t*, 6>& texts) {
    // The texts come as x, y for each point, so this list follows that order and cannot be
    // replaced by PointEdits.
    const std::vector<MaskEdit*> edits = {Ed_A_X, Ed_A_Y, Ed_B_X, Ed_B_Y, Ed_C_X, Ed_C_Y};
    SetEditMasks(edits, QString::fromUtf16(kPointEditMask));
    for (std::size_t k = 0; k < 6; ++k) {
        QString text = QString::fromUtf16(texts[k]);
        // The examples write their numbers with a point; under a comma setting "0.5" becomes "0,5"
        // before it reaches the edit.
        text.replace(u'.', FormatSettings.DecimalSeparator);
        edits[k]->SetText(text);
    }
}

void GeneralTriangleWindow::Beispiel1Click(QObject* Sender) {
    Rg_Linie_Winkel->SetChecked(true);
    Btn_LeerenClick(nullptr);
    Ed_a->SetText(QStringLiteral("5"));
    Ed_c->SetText(QStringLiteral("15"));
    Ed_Beta->SetText(QStringLiteral("30"));
    Btn_LinieClick(Sender);
    FocusTopPanel();
}

void GeneralTriangleWindow::Beispiel2Click(QObject* Sender) {
    Rg_Drei_Punkte->SetChecked(true);
    Btn_LeerenClick(nullptr);
    SetPoints({u"-6", u"8", u"10", u"0.5", u"-1", u"0.5"});
    AlignMaskEditNumbersOrClear(PointEdits());
    Btn_PunkteClick(Sender);
    FocusTopPanel();
}

// The layouts run this example after writing their colours; it keeps the
// colours of the style record as they stand.
void GeneralTriangleWindow::Beispiel3Click(QObject*) {
    Rg_Linie_Winkel->SetChecked(true);
    ExampleRunning = 1;
    GraphShowText = 1;
    SetDisplay({{true, true, true, false, false, false, false}, false, false});
    Btn_LeerenClick(nullptr);
    Ed_a->SetText(QStringLiteral("8"));
    Ed_c->SetText(QStringLiteral("12"));
    Ed_Beta->SetText(QStringLiteral("80"));
    // Passes Beispiel3 rather than its own sender, since Btn_GraphClick solves the elements just
    // for the menu items it lists. With another sender it would draw the stored triangle instead
    // of the one entered here.
    Btn_GraphClick(Beispiel3);
    FocusTopPanel();
}

void GeneralTriangleWindow::Beispiel5Click(QObject* Sender) {
    ApplyExampleColours(Sender);
    Rg_Linie_Winkel->SetChecked(true);
    ExampleRunning = 1;
    SetDisplay({{false, false, false, false, false, false, false}, true, true});
    Btn_LeerenClick(nullptr);
    Ed_b->SetText(QStringLiteral("10"));
    Ed_c->SetText(QStringLiteral("6"));
    Ed_alpha->SetText(QStringLiteral("35"));
    Btn_LinieClick(Sender);
    // Without this test a refused solve would still be drawn, because Btn_GraphClick sets
    // ComputationValid back to true at its start.
    if (ComputationValid) Btn_GraphClick(Sender);
    FocusTopPanel();
    // Has to follow the drawing: it is the counterpart of ApplyExampleColours at the top, and no
    // statement returns between them.
    RestoreTopicStyle();
}

void GeneralTriangleWindow::Beispiel4Click(QObject* Sender) {
    ApplyExampleColours(Sender);
    Rg_Drei_Punkte->SetChecked(true);
    ExampleRunning = 1;
    GraphShowText = 1;
    SetDisplay({{true, true, true, true, false, false, false}, false, true});
    Btn_LeerenClick(nullptr);
    SetPoints({u"-4", u"6", u"6", u"1", u"-1", u"-4"});
    AlignMaskEditNumbersOrClear(PointEdits());
    Btn_PunkteClick(Sender);
    if (ComputationValid) Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

void GeneralTriangleWindow::Beispiel6Click(QObject* Sender) {
    ApplyExampleColours(Sender);
    Rg_Drei_Punkte->SetChecked(true);
    ExampleRunning = 1;
    // The flags at indices 2, 3 and 6 are set, so the graph window receives the list 0, 3, 4, 7.
    SetDisplay({{false, false, true, true, false, false, true}, false, false});
    Btn_LeerenClick(nullptr);
    SetPoints({u"0", u"6", u"-6", u"2", u"4", u"-4"});
    AlignMaskEditNumbers(PointEdits());
    // No separate solve is needed before this: in point mode Btn_GraphClick runs Btn_PunkteClick
    // itself and stops if the points are refused.
    Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

}  // namespace kv
