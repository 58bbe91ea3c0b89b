// "Right-angled triangle" topic window: controls, menus, set-up, the
// calculation as the window runs it and its numeric examples.
#include "topics/geometry/RightTriangleWindow.h"

#include <QFont>
#include <optional>

#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/EllipsePolygonFigures.h"

namespace kv {

namespace {

constexpr int kClientWidth = 760;
// Holds the result group, which ends at 316 + 128 = 444, and a margin of 8.
constexpr int kTopHeight = 452;      // the groups, before the set-up moves them down
constexpr int kBottomHeight = 48;
constexpr int kInputsWidth = 250;
// The edits are children of the top panel, not of the "Inputs" group, so the group's own left edge
// of 8 has to be added.
constexpr int kEditLeft = 8 + 132;   // edits, from the left of the top panel
constexpr int kEditWidth = 100;
// Used for the captions and for the edits, which are placed in separate loops; a single value
// keeps each letter beside its edit.
constexpr int kRowHeight = 30;
constexpr int kResultValueWidth = 112;

constexpr int kBothAngles = 98;
constexpr int kNoOrInfiniteResults = 99;

constexpr QChar kAlpha(u'\u03B1');
constexpr QChar kBeta(u'\u03B2');

Label* CaptionLabel(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

}  // namespace

// The panels must exist before the groups and buttons that are placed on them, and the handlers
// come last because they are attached to controls made in the build steps. The tab order is
// chained edit by edit, so Tab walks the nine inputs from leg a to the area.
RightTriangleWindow::RightTriangleWindow(QWidget* parent)
    : TriangleForm(parent, 68, QStringLiteral("Form68"), QStringLiteral("Right-angled triangle")) {
    Beispiel4 = Make<MenuItem>(Beispiele1, "Beispiel4", {}, QStringLiteral("Example 2 g&raphically"));
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildInputs();
    BuildResults();
    BuildDisplay();
    BuildBottomPanel();
    const std::vector<MaskEdit*> edits = {Ed_a, Ed_b, Ed_c, Ed_h, Ed_p, Ed_q, Ed_alpha, Ed_Beta, Ed_Flaeche};
    for (std::size_t k = 1; k < edits.size(); ++k) QWidget::setTabOrder(edits[k - 1], edits[k]);
    BindHandlers();
}

// Rows, caption names, edit names and edit pointers are parallel lists of nine joined only by
// their index. A new or moved row has to be changed in all of them, in the order of MeasureEdits.
void RightTriangleWindow::BuildInputs() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, kInputsWidth, 300}, QStringLiteral("Inputs"));
    struct Row {
        const char* group;
        QString letter;
    };
    const Row rows[] = {
        {"Sides", QStringLiteral("a:")},        {nullptr, QStringLiteral("b:")},
        {nullptr, QStringLiteral("c:")},        {"Altitude", QStringLiteral("h:")},
        {"Hyp. segment", QStringLiteral("p:")}, {nullptr, QStringLiteral("q:")},
        {"Angles", QString(kAlpha) + u'\u00B0'}, {nullptr, QString(kBeta) + u'\u00B0'},
        {"Area", QStringLiteral("A:")},
    };
    // The empty names belong to rows without a group caption; the test on the row's group skips
    // them.
    static constexpr const char* kGroupNames[] = {"Label1", "", "", "Label2", "Label3", "", "Label4", "", "Label5"};
    static constexpr const char* kLetterNames[] = {"Label6",  "Label7",  "Label8",  "Label9", "Label10",
                                                   "Label11", "Label12", "Label13", "Label14"};
    for (int k = 0; k < 9; ++k) {
        const int top = 24 + kRowHeight * k;
        if (rows[k].group) CaptionLabel(GroupBox1, kGroupNames[k], {8, top, 92, 16}, QString::fromLatin1(rows[k].group));
        CaptionLabel(GroupBox1, kLetterNames[k], {104, top, 26, 16}, rows[k].letter);
    }
    // Addresses of the members, so that the loop below can assign each new edit to its own field.
    MaskEdit** edits[] = {&Ed_a, &Ed_b, &Ed_c, &Ed_h, &Ed_p, &Ed_q, &Ed_alpha, &Ed_Beta, &Ed_Flaeche};
    static constexpr const char* kEditNames[] = {"Ed_a", "Ed_b", "Ed_c", "Ed_h", "Ed_p",
                                                 "Ed_q", "Ed_alpha", "Ed_Beta", "Ed_Flaeche"};
    // The edits share the panel with the group box and are made after it, so they lie above it.
    // Their top, 8 + 20, is the group's offset plus 20; the captions start at 24 inside the group,
    // which puts the lower 16-high labels level with the 22-high edits.
    for (int k = 0; k < 9; ++k) {
        *edits[k] = Make<MaskEdit>(Pan_Oben, kEditNames[k], {kEditLeft, 8 + 20 + kRowHeight * k, kEditWidth, 22});
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8 + kInputsWidth + 8, 8, 228, 300}, QStringLiteral("Image"));
    Img_Dreieck = Make<Image>(GroupBox2, "Img_Dreieck", {6, 18, 216, 274});
    DrawRightTriangleFigure(*Img_Dreieck);
}

// Five rows hold a value on the left and, except in the first, three values for A, B and C on the
// right. The same column positions go to BuildResultGroup and to the cells, so both stay in line.
void RightTriangleWindow::BuildResults() {
    const std::array<int, 3> columns = {368, 494, 620};
    GroupBox3 = BuildResultGroup({8, 316, kClientWidth - 16, 128}, QStringLiteral("Result"), columns);
    struct Row {
        const char* left;
        Label** value;
        const char* valueName;
        const char* right;
        std::array<Label**, 3> cells;
        std::array<const char*, 3> cellNames;
    };
    // The row of the perimeter has no right-hand part: its cell pointers are null and must not be
    // followed.
    const Row rows[] = {
        {"Perimeter p:", &Lbl_Umfang, "Lbl_Umfang", nullptr, {}, {}},
        {"Inradius r:", &Lbl_Inkreis, "Lbl_Inkreis", "Bisectors:", {&Lbl_WH_A, &Lbl_WH_B, &Lbl_WH_C},
         {"Lbl_WH_A", "Lbl_WH_B", "Lbl_WH_C"}},
        {"Circumradius R:", &Lbl_Umkreis, "Lbl_Umkreis", "Medians:", {&Lbl_SH_A, &Lbl_SH_B, &Lbl_SH_C},
         {"Lbl_SH_A", "Lbl_SH_B", "Lbl_SH_C"}},
        {"Incentre I:", &Lbl_MP_In, "Lbl_MP_In", "Exradius:", {&Lbl_Ankr_A, &Lbl_Ankr_B, &Lbl_Ankr_C},
         {"Lbl_Ankr_A", "Lbl_Ankr_B", "Lbl_Ankr_C"}},
        {"Circumcentre O:", &Lbl_MP_UM, "Lbl_MP_UM", "Excentres:",
         {&Lbl_Ankr_AMP, &Lbl_Ankr_BMP, &Lbl_Ankr_CMP}, {"Lbl_Ankr_AMP", "Lbl_Ankr_BMP", "Lbl_Ankr_CMP"}},
    };
    static constexpr const char* kLeftNames[] = {"Label23", "Label24", "Label25", "Label26", "Label27"};
    static constexpr const char* kRightNames[] = {"", "Label28", "Label29", "Label30", "Label31"};
    for (int k = 0; k < 5; ++k) {
        // The last row starts at 38 + 17 * 4 = 106 and ends at 122, inside the group's height of
        // 128.
        const int top = 38 + 17 * k;
        const Row& row = rows[k];
        CaptionLabel(GroupBox3, kLeftNames[k], {8, top, 112, 16}, QString::fromLatin1(row.left));
        *row.value = Make<Label>(GroupBox3, row.valueName, {124, top, kResultValueWidth, 16});
        (*row.value)->SetAutoSize(false);
        // This guards the null cells of the first row as well as its missing caption.
        if (!row.right) continue;
        CaptionLabel(GroupBox3, kRightNames[k], {248, top, 116, 16}, QString::fromLatin1(row.right));
        for (int j = 0; j < 3; ++j) {
            *row.cells[static_cast<std::size_t>(j)] =
                Make<Label>(GroupBox3, row.cellNames[static_cast<std::size_t>(j)], {columns[j], top, kResultValueWidth, 16});
            (*row.cells[static_cast<std::size_t>(j)])->SetAutoSize(false);
        }
    }
}

void RightTriangleWindow::BuildDisplay() {
    // The left edge is 502, right of the inputs and the image, which leaves a width of 760 - 502 -
    // 8 = 250. The options group ends at 212 + 96 = 308, level with the two groups beside it.
    const int left = 8 + kInputsWidth + 8 + 228 + 8;
    const int width = kClientWidth - left - 8;
    const DisplayPlaces places{
        .Name = "GroupBox4", .Group = {left, 8, width, 198}, .LabelName = "Label32", .Label = u"Triangles",
        .Rows = {width, 22, 150, "Image8"}, .Options = {left, 212, width, 96}, .Text = {8, 18, 100, 20},
        .Color = {8, 40, 120, 20}, .Fill = {132, 43, 36, 14}, .FillName = "Img_Fuellung",
        .Values = {8, 62, 120, 20}, .Ledgers = {132, 62, 100, 20}};
    GroupBox4 = BuildDisplayGroups(places, GroupBox5, Img_Fuellung);
}

void RightTriangleWindow::BuildBottomPanel() {
    BuildDeleteAndGraphButtons();
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {244, 10, 110, 28}, QStringLiteral("&Calculate"));
    BuildCloseButtonAndHelp(604, QStringLiteral("Cl&ose"));
}

// One set of handlers serves all nine edits, and the Sender tells them which edit is meant. The
// lambdas hold this window's pointer, so the controls must not call them after it is gone.
void RightTriangleWindow::BindHandlers() {
    for (MaskEdit* edit : MeasureEdits()) {
        edit->OnEnter = [this](QObject* Sender) { Ed_aEnter(Sender); };
        edit->OnClick = [this](QObject* Sender) { Ed_aClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_aExit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) { Ed_aKeyDown(Sender, Key, Shift); };
    }
    BindSharedHandlers();
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
}

// The order is that of RightTriangleMeasure, and Btn_BerechnenClick depends on it: the values read
// from these edits land in an array indexed by that enum. Swapping two edits here would solve the
// wrong triangle without a message.
std::vector<MaskEdit*> RightTriangleWindow::MeasureEdits() const {
    return {Ed_a, Ed_b, Ed_c, Ed_h, Ed_p, Ed_q, Ed_alpha, Ed_Beta, Ed_Flaeche};
}

void RightTriangleWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("ed_P"), QStringLiteral("Ed_Q"), QStringLiteral("Groupbox4"),
                     QStringLiteral("Groupbox5"), QStringLiteral("Ed_a"), QStringLiteral("Ed_b"),
                     QStringLiteral("Ed_C"), QStringLiteral("Ed_alpha"), QStringLiteral("ed_beta"),
                     QStringLiteral("ed_H"), QStringLiteral("Ed_Flaeche")});
    // The right-angled triangle is filled with the second fill colour.
    DrawDisplaySamples(*Img_Fuellung, 1);
    ClearRightTriangleResults();
    WriteStatusText();
}

// The global pointer is cleared only if it still names this window, so closing an old window does
// not unregister another one.
void RightTriangleWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    if (gRightTriangleWindow == this) gRightTriangleWindow = nullptr;
}

// --- edits, buttons and check boxes -------------------------------------------------------

void RightTriangleWindow::Ed_aEnter(QObject* Sender) { MeasureEditEnter(Sender); }
void RightTriangleWindow::Ed_aExit(QObject* Sender) { MeasureEditExit(Sender); }
void RightTriangleWindow::Ed_aClick(QObject* Sender) { MeasureEditClick(Sender, Btn_Graph); }

void RightTriangleWindow::Ed_aKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    // These two are the first and the last edit of the tab chain set in the constructor.
    MoveOnEnter(Sender, Key, {Ed_a, Ed_Flaeche});
}

// Empties the window but not RightTriangleStored, which keeps the last triangle. The graph button
// is switched off because no shown result stands behind it any more. The examples call this with a
// null Sender, which is not used.
void RightTriangleWindow::Btn_LeerenClick(QObject*) {
    const std::vector<MaskEdit*> edits = MeasureEdits();
    ClearFields(this, std::vector<QWidget*>(edits.begin(), edits.end()));
    SetEditMasks(edits, QString());
    Btn_Graph->SetEnabled(false);
    ClearRightTriangleResults();
}

std::uint16_t RightTriangleWindow::CountRightTriangleInputs() const {
    std::uint16_t count = 0;
    // Searches the whole window and not MeasureEdits, so a further MaskEdit placed anywhere in it
    // would count as an input.
    for (const MaskEdit* edit : findChildren<MaskEdit*>())
        if (!edit->Text().isEmpty()) ++count;
    return count;
}

void RightTriangleWindow::ClearRightTriangleResults() {
    // Emptying the inradius label has a second effect: ShowRightTriangleResults decides by its
    // caption whether a graph may be drawn.
    ClearFields(this, {Lbl_Umfang, Lbl_Inkreis, Lbl_Umkreis, Lbl_WH_A, Lbl_SH_B, Lbl_Ankr_A, Lbl_Ankr_AMP,
                       Lbl_Ankr_BMP, Lbl_Ankr_CMP, Lbl_Ankr_B, Lbl_Ankr_C, Lbl_WH_B, Lbl_SH_A, Lbl_WH_C, Lbl_SH_C,
                       Lbl_MP_In, Lbl_MP_UM});
}

void RightTriangleWindow::Btn_BerechnenClick(QObject*) {
    // Cleared before any check, so a refused or failed calculation does not leave the results of
    // an earlier triangle on view.
    ClearRightTriangleResults();
    const std::uint16_t count = CountRightTriangleInputs();
    // With the count settled here, SolveRightTriangle is reached with two filled edits, and the
    // switch below needs no message for the two count outcomes.
    if (count < 2 || count > 2) {
        Btn_Graph->SetEnabled(false);
        ShowCatalogueMessage(count < 2 ? kTriangleTooFewValues : kTriangleTooManyValues, {QStringLiteral("2")},
                             MsgDlgType::Information, 0);
        return;
    }
    std::array<std::optional<double>, kRightMeasureCount> given;
    // The lambda tells which edits count as not given. If reading fails, the click ends here and
    // the stored triangle is unchanged.
    if (!ReadGivenMeasures(MeasureEdits(), given, [](const MaskEdit* edit) { return edit->Text().isEmpty(); })) return;
    RightTriangleMeasures measures;
    const RightTriangleOutcome outcome = SolveRightTriangle(given, RightTriangleStored, measures);
    // Copied whatever the outcome: after a refused calculation it is the beta that the stored
    // values then hold, perhaps one from an earlier triangle.
    RightTriangleAngle = RightTriangleStored[kRightBeta];
    switch (outcome) {
    case RightTriangleOutcome::Solved: ShowRightTriangleResults(measures); break;
    case RightTriangleOutcome::TooFew:
    case RightTriangleOutcome::TooMany: break;   // counted above
    case RightTriangleOutcome::AngleSum:
        ShowCatalogueMessage(kTriangleAngleSum, {}, MsgDlgType::Error, 0);
        break;
    case RightTriangleOutcome::BothAngles:
        ShowCatalogueMessage(kBothAngles, {}, MsgDlgType::Information, 0);
        break;
    case RightTriangleOutcome::NoResult:
        ShowCatalogueMessage(kNoOrInfiniteResults, {}, MsgDlgType::Information, 0);
        break;
    }
}

// The edits are filled from the stored values, the labels from the derived measures passed in. All
// nine edits are written, the two given ones included.
void RightTriangleWindow::ShowRightTriangleResults(const RightTriangleMeasures& m) {
    const std::vector<MaskEdit*> edits = MeasureEdits();
    SetEditMasks(edits, QString::fromUtf16(kMeasureEditMask));
    const RightTriangleValues& v = RightTriangleStored;
    // Each edit is paired with its measure by name, so the order of this list, unlike that of
    // MeasureEdits, is free.
    const std::pair<MaskEdit*, RightTriangleMeasure> written[] = {
        {Ed_a, kRightLegA},     {Ed_b, kRightLegB},     {Ed_c, kRightHypotenuse},
        {Ed_p, kRightSegmentP}, {Ed_q, kRightSegmentQ}, {Ed_h, kRightAltitude},
        {Ed_alpha, kRightAlpha}, {Ed_Beta, kRightBeta}, {Ed_Flaeche, kRightArea},
    };
    for (const auto& [edit, measure] : written) edit->SetText(FloatToStr(v[measure]));
    const std::pair<Label*, double> labels[] = {
        {Lbl_Inkreis, m.Inradius},  {Lbl_Umkreis, m.Circumradius}, {Lbl_Umfang, m.Perimeter},
        {Lbl_WH_A, m.BisectorA},    {Lbl_WH_B, m.BisectorB},       {Lbl_WH_C, m.BisectorC},
        {Lbl_Ankr_A, m.ExradiusA},  {Lbl_Ankr_B, m.ExradiusB},     {Lbl_Ankr_C, m.ExradiusC},
        {Lbl_SH_A, m.MedianA},      {Lbl_SH_B, m.MedianB},         {Lbl_SH_C, m.MedianC},
    };
    for (const auto& [label, value] : labels) label->SetCaption(FormatResultNumber(true, value));
    Lbl_MP_In->SetCaption(m.Incentre);
    Lbl_MP_UM->SetCaption(m.Circumcentre);
    Lbl_Ankr_AMP->SetCaption(m.ExcentreA);
    Lbl_Ankr_BMP->SetCaption(m.ExcentreB);
    Lbl_Ankr_CMP->SetCaption(m.ExcentreC);
    AlignMaskEditNumbersOrClear(edits);
    // A filled inradius label stands for a triangle that has been solved and shown.
    Btn_Graph->SetEnabled(!Lbl_Inkreis->Caption().isEmpty() && Lbl_Inkreis->Visible());
}

// Shows the triangle of the last calculation in the graph window: B on the
// positive x axis, C above it, A at the origin, with the special lines of the
// checked "Display" boxes.
void RightTriangleWindow::Btn_GraphClick(QObject*) {
    const RightTriangleValues& v = RightTriangleStored;
    // Four points for three corners: the last repeats A and closes the outline. For a = 6 and c =
    // 12 they are (0, 0), (12, 0), (9, 5.196) and (0, 0).
    RightTriangleX = {0, v[kRightHypotenuse], v[kRightSegmentQ], 0};
    RightTriangleY = {0, 0, v[kRightAltitude], 0};
    // The linear scaling applies only to this figure; the reset after the graph call undoes it, so
    // the two calls belong together.
    SetLinearScalingForGraph();
    // Item 0 is in the list whatever is checked; each checked box adds its position in the array
    // plus 1. The order of the boxes is therefore a code that the drawing relies on.
    QStringList items{QStringLiteral("0")};
    const CheckBox* boxes[] = {Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M, Chb_Ankreise};
    for (std::size_t k = 0; k < std::size(boxes); ++k)
        if (boxes[k]->Checked()) items << QString::number(k + 1);
    ShowFigureInGraphWindow(TriangleGraph, items);
    ResetLinearScalingAfterGraph();
}

// --- examples -------------------------------------------------------------------------------

void RightTriangleWindow::RunNumericExample(const QString& a, const QString& c) {
    // The edits must be emptied first: text left by a solved triangle would be counted along with
    // the two new values and the calculation refused.
    Btn_LeerenClick(nullptr);
    Ed_c->SetText(c);
    Ed_a->SetText(a);
    Btn_BerechnenClick(nullptr);
    FocusTopPanel();
}

// A leg of half the hypotenuse gives alpha = 30 and beta = 60 degrees, with b about 10.39.
void RightTriangleWindow::Beispiel1Click(QObject*) { RunNumericExample(QStringLiteral("6"), QStringLiteral("12")); }
// Here b is sqrt(64 - 36), about 5.29, and alpha about 48.59 degrees.
void RightTriangleWindow::Beispiel2Click(QObject*) { RunNumericExample(QStringLiteral("6"), QStringLiteral("8")); }

void RightTriangleWindow::RunGraphExample(const GraphExample& example) {
    ExampleRunning = 1;
    GraphShowText = 1;
    // Clearing "Excircles" runs its click handler, which also hides and
    // clears "Ledgers".
    Chb_Ankreise->SetChecked(false);
    Chb_Werte->SetChecked(example.values);
    Chb_Text->SetChecked(true);
    // The same order as the boxes in Btn_GraphClick, without the excircles, which were switched
    // off above.
    CheckBox* lines[] = {Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M};
    for (std::size_t k = 0; k < std::size(lines); ++k) lines[k]->SetChecked(example.lines[k]);
    Chb_Color->SetChecked(example.fill);
    Btn_LeerenClick(nullptr);
    // The hypotenuse is fixed at 12, so an example's leg a has to be shorter than that to give a
    // triangle.
    Ed_c->SetText(QStringLiteral("12"));
    Ed_a->SetText(QString::fromUtf16(example.a));
    Btn_BerechnenClick(nullptr);
    // The button is enabled only by a calculation that showed results, so a failed one opens no
    // graph.
    if (Btn_Graph->Enabled()) Btn_GraphClick(nullptr);
}

// The layouts run this example with their own item as Sender; it keeps the
// colours of the style record as they stand.
void RightTriangleWindow::Beispiel3Click(QObject*) {
    // The first four lines are switched on, so the graph gets the items 0 to 4.
    RunGraphExample({{true, true, true, true, false, false}, true, false, u"6"});
}

void RightTriangleWindow::Beispiel4Click(QObject* Sender) {
    // RunGraphExample sets the flag too, but only after the colours have been applied; here it is
    // already on for that step.
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    RunGraphExample({{false, false, false, false, false, false}, false, true, u"8"});
    FocusTopPanel();
    // The colours applied above are needed until the graph has been drawn, so the topic's own
    // style comes back last.
    RestoreTopicStyle();
}

}  // namespace kv
