// "Quadrilateral" topic window: controls, menus, the pictures of the four
// kinds, set-up and the layout of each kind.
#include "topics/geometry/QuadrilateralWindow.h"

#include <QFont>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "topics/geometry/PlaneFigureWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 566;
constexpr int kTopHeight = 470;
constexpr int kBottomHeight = 45;
// The edits are children of the upper panel, not of GroupBox2, so this counts from the panel's
// edge, while the labels beside them count from the box at 360.
constexpr int kEditLeft = 464;
constexpr QChar kAlpha(u'\u03B1');

// A picture of a kind: its four corners joined, filled lightly.
void DrawKind(Image& image, std::array<QPoint, 4> corners) {
    // The whole picture is painted in the form's face colour first, so that the area around the
    // figure blends in with the window. The brush then changes to the light fill, and pen and
    // brush must both be set before Polygon uses them.
    Canvas& canvas = image.Canvas();
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    canvas.Pen.Color = clNavy;
    canvas.Pen.Width = 2;
    canvas.Brush.SetColor(0xF0D8B8);
    canvas.Polygon(std::span<const QPoint>(corners.data(), corners.size()));
    canvas.End();
}

// A bold label is underlined as well; the result captions are made this way, the input and display
// labels plain.
Label* TextLabel(QWidget* parent, const char* name, QRect bounds, const QString& text, bool bold = false) {
    auto* label = Make<Label>(parent, name, bounds, text);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        f.setUnderline(true);
        label->setFont(f);
        label->SetAutoSize(label->AutoSize());   // fitted again to the wider face
    }
    return label;
}

}  // namespace

// The order of the steps matters. The groups need the panels as parents, the tab chain needs the
// edits, and BindHandlers comes last because it dereferences controls made by the earlier steps.
// The rectangle button is checked in BuildType while no click handler is set, so SwitchKind cannot
// run before the edits and labels it touches exist; FormCreate makes that first call.
QuadrilateralWindow::QuadrilateralWindow(QWidget* parent) : PlaneGeometryForm(parent, 74) {
    setObjectName(QStringLiteral("Form74"));
    SetCaption(QStringLiteral("Quadrilateral"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildType();
    BuildInputs();
    BuildResults();
    BuildDisplay();
    static constexpr FrameButton kButtons[] = {
        {"Btn_Loeschen", u"&Delete", 12, 9, 110, 25},
        {"Btn_Graph", u"&Graph", 140, 9, 110, 25},
        {"Btn_Berechnen", u"&Calculate", 268, 9, 110, 25},
        {"Btn_Fertig", u"&Cl&ose", 394, 9, 110, 25, mrAbort},
    };
    const std::vector<BitBtn*> buttons =
        BuildPanelButtons(Pan_Unten, kClientWidth, kButtons, {"Image9", 523, 10, 22, 22, true}, &Image9);
    // The buttons are taken by position, so these indices must follow the order of kButtons. The
    // close button gets no click handler in BindHandlers; its table entry carries mrAbort instead.
    Btn_Loeschen = buttons[0];
    Btn_Graph = buttons[1];
    Btn_Berechnen = buttons[2];
    Btn_Fertig = buttons[3];
    Btn_Graph->SetEnabled(false);
    const std::vector<MaskEdit*> edits = Edits();
    // Links each edit to the next in the order of Edits(), which is top to bottom on the form. Qt
    // passes over hidden widgets, so the one chain serves all four kinds.
    for (std::size_t k = 1; k < edits.size(); ++k) QWidget::setTabOrder(edits[k - 1], edits[k]);
    BindHandlers();
}

// BuildStandardMenu has to run first: the steps after it read GraphLayouts and hang the example
// items under Beispiele1.
void QuadrilateralWindow::BuildMenus() {
    BuildStandardMenu();
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
    // Pointers to members let one loop create each item and store it in its own field. The order
    // of the table is the order in the menu: three examples for each kind, one numerical and two
    // graphical.
    struct Item {
        MenuItem* QuadrilateralWindow::*member;
        const char* name;
        const char* caption;
    };
    static constexpr Item kItems[] = {
        {&QuadrilateralWindow::Beispiel1, "Beispiel1", "Example &Rectangle numerically"},
        {&QuadrilateralWindow::Beispiel3, "Beispiel3", "Example 1 R&ectangle graphically"},
        {&QuadrilateralWindow::Beispiel2Rechteckgraphisch1, "Beispiel2Rechteckgraphisch1", "Example &2 Rectangle graphically"},
        {&QuadrilateralWindow::Beispiel2, "Beispiel2", "Example Parallelogram numerically"},
        {&QuadrilateralWindow::Beispiel4, "Beispiel4", "Example 1 Parallelogram graphically"},
        {&QuadrilateralWindow::Beispiel2ParallGraph, "Beispiel2ParallGraph", "Example 2 Parallelogram graphically"},
        {&QuadrilateralWindow::BeispielParallelogrammnumerisch1, "BeispielParallelogrammnumerisch1", "Example Trapezoid numerically"},
        {&QuadrilateralWindow::BeispielTrapezgraphisch1, "BeispielTrapezgraphisch1", "Example 1 Trapezoid graphically"},
        {&QuadrilateralWindow::Beispiel2Trapezgraphisch1, "Beispiel2Trapezgraphisch1", "Example 2 Trapezoid graphically"},
        {&QuadrilateralWindow::BeispielDrachenvierecknumerisch1, "BeispielDrachenvierecknumerisch1", "Example Deltoid numerically"},
        {&QuadrilateralWindow::BeispielDrachenviereckgraphisch1, "BeispielDrachenviereckgraphisch1", "Example 1 Deltoid graphically"},
        {&QuadrilateralWindow::Beispiel2Drachenviereckgraphisch1, "Beispiel2Drachenviereckgraphisch1",
         "Example 2 Deltoid graphically"},
    };
    int k = 0;
    for (const Item& item : kItems) {
        this->*item.member = Make<MenuItem>(Beispiele1, item.name, {}, QString::fromLatin1(item.caption));
        // A separator follows every third item, named N1, N2 and N3 after items 3, 6 and 9. The
        // test k < 12 keeps one from ending the menu after the last item.
        if (++k % 3 == 0 && k < 12) Make<MenuItem>(Beispiele1, qPrintable(QStringLiteral("N%1").arg(k / 3)), {}, QStringLiteral("-"));
    }
}

// The radio buttons are children of the panel, not of GroupBox1, so their positions include the
// offset of 8 of the box. They are created after it and therefore lie above it; made earlier, they
// would be covered by the box.
void QuadrilateralWindow::BuildType() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 345, 217}, QStringLiteral("Type"));
    Image5 = Make<Image>(GroupBox1, "Image5", {7, 40, 150, 70});
    Image6 = Make<Image>(GroupBox1, "Image6", {175, 40, 150, 70});
    Image7 = Make<Image>(GroupBox1, "Image7", {7, 136, 150, 70});
    Image8 = Make<Image>(GroupBox1, "Image8", {183, 136, 150, 70});
    DrawKind(*Image5, {QPoint(30, 10), QPoint(120, 10), QPoint(120, 60), QPoint(30, 60)});
    DrawKind(*Image6, {QPoint(40, 10), QPoint(130, 10), QPoint(100, 60), QPoint(10, 60)});
    DrawKind(*Image7, {QPoint(45, 10), QPoint(95, 10), QPoint(135, 60), QPoint(10, 60)});
    DrawKind(*Image8, {QPoint(10, 35), QPoint(45, 8), QPoint(135, 35), QPoint(45, 62)});
    RG_Rechteck = Make<RadioButton>(Pan_Oben, "RG_Rechteck", {16, 24, 140, 20}, QStringLiteral("Rectangle"));
    RG_Parallel = Make<RadioButton>(Pan_Oben, "RG_Parallel", {192, 24, 140, 20}, QStringLiteral("Parallelogram"));
    RG_Trapez = Make<RadioButton>(Pan_Oben, "RG_Trapez", {16, 120, 140, 20}, QStringLiteral("Trapezoid"));
    RG_Drachen = Make<RadioButton>(Pan_Oben, "RG_Drachen", {192, 120, 140, 20}, QStringLiteral("Deltoid"));
    RG_Rechteck->SetChecked(true);
}

void QuadrilateralWindow::BuildInputs() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {360, 8, 193, 217}, QStringLiteral("Inputs"));
    Lbl_1 = TextLabel(GroupBox2, "Lbl_1", {16, 28, 80, 16}, QStringLiteral("Side a:"));
    Lbl_2 = TextLabel(GroupBox2, "Lbl_2", {16, 60, 80, 16}, QStringLiteral("Side b:"));
    // The caption of the third row is put together from parts: Lbl_3 with the text, Lbl_7 as a
    // small index set 6 pixels lower, Lbl_8 with the colon. Lbl_9 lies over the same spot and
    // replaces index and colon for the deltoid, whose third input is an angle. SwitchKind shows
    // one set or the other.
    Lbl_3 = TextLabel(GroupBox2, "Lbl_3", {16, 92, 60, 16}, QStringLiteral("Height h"));
    Lbl_7 = TextLabel(GroupBox2, "Lbl_7", {65, 98, 8, 14}, QStringLiteral("a"));
    QFont small = Lbl_7->font();
    small.setPixelSize(9);
    Lbl_7->setFont(small);
    Lbl_8 = TextLabel(GroupBox2, "Lbl_8", {72, 92, 8, 16}, QStringLiteral(":"));
    Lbl_9 = TextLabel(GroupBox2, "Lbl_9", {64, 92, 24, 16}, QString(kAlpha) + u':');
    Lbl_10 = TextLabel(GroupBox2, "Lbl_10", {16, 124, 40, 16}, QStringLiteral("Angle"));
    Lbl_4 = TextLabel(GroupBox2, "Lbl_4", {56, 124, 24, 16}, QString(kAlpha) + u':');
    Lbl_5 = TextLabel(GroupBox2, "Lbl_5", {16, 156, 80, 16}, QStringLiteral("Diagonal e:"));
    Lbl_6 = TextLabel(GroupBox2, "Lbl_6", {16, 188, 80, 16}, QStringLiteral("Diagonal f:"));
    MaskEdit** edits[] = {&Ed_1, &Ed_2, &Ed_3, &Ed_4, &Ed_Diag_E, &Ed_Diag_F};
    static constexpr const char* kNames[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_Diag_E", "Ed_Diag_F"};
    // The rows are 32 apart, from 32 for the first edit to 192 for the sixth. The labels keep the
    // same step: the first stands at 28 in a box at 8, so at 36 on the panel, 4 below the top of
    // its edit. Moving a row means changing both places.
    for (int k = 0; k < 6; ++k) *edits[k] = Make<MaskEdit>(Pan_Oben, kNames[k], {kEditLeft, 32 + 32 * k, 75, 22});
}

void QuadrilateralWindow::BuildResults() {
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 232, 545, 145}, QStringLiteral("Results"));
    // A row joins a caption with its value label. Go by the text and not by the field name:
    // LbL_DiagF_Links is the caption of diagonal e and LbL_DiagE_Links that of diagonal f.
    struct Row {
        Label* QuadrilateralWindow::*caption;
        const char* captionName;
        const char* text;
        Label* QuadrilateralWindow::*value;
        const char* valueName;
    };
    static constexpr Row kRows[] = {
        {&QuadrilateralWindow::Lbl_Flaeche_Li, "Lbl_Flaeche_Li", "Area A:", &QuadrilateralWindow::Lbl_Flaeche, "Lbl_Flaeche"},
        {&QuadrilateralWindow::LbL_DiagF_Links, "LbL_DiagF_Links", "Diagonal e:", &QuadrilateralWindow::Lbl_Diag_E, "Lbl_Diag_E"},
        {&QuadrilateralWindow::LbL_DiagE_Links, "LbL_DiagE_Links", "Diagonal f:", &QuadrilateralWindow::Lbl_Diag_F, "Lbl_Diag_F"},
        {&QuadrilateralWindow::Lbl_Umf_Li, "Lbl_Umf_Li", "Perimeter p:", &QuadrilateralWindow::LbL_Umfang, "LbL_Umfang"},
        {&QuadrilateralWindow::Lbl_Diag_Wi_Li, "Lbl_Diag_Wi_Li", "Angle betw. diag:", &QuadrilateralWindow::Lbl_DiagWinkel, "Lbl_DiagWinkel"},
        {&QuadrilateralWindow::Lbl_Hoehe, "Lbl_Hoehe", "Height hb:", &QuadrilateralWindow::Lbl_Hb, "Lbl_Hb"},
    };
    // The rows start at 24, 48, 72, 96, 120 and 144. Area and the two diagonals keep these tops,
    // while SwitchKind moves perimeter, angle and height to suit the kind.
    int top = 24;
    for (const Row& row : kRows) {
        this->*row.caption = TextLabel(GroupBox3, row.captionName, {16, top, 126, 16}, QString::fromLatin1(row.text), true);
        this->*row.value = Make<Label>(GroupBox3, row.valueName, {146, top, 200, 16});
        (this->*row.value)->SetAutoSize(false);
        top += 24;
    }
}

void QuadrilateralWindow::BuildDisplay() {
    GroupBox10 = Make<GroupBox>(Pan_Oben, "GroupBox10", {8, 384, 545, 66}, QStringLiteral("Display"));
    Label6 = TextLabel(GroupBox10, "Label6", {8, 18, 80, 16}, QStringLiteral("Quadrilateral"));
    // Image1 to Image3 are the line samples beside their labels and Image4 the sample of the fill;
    // FormCreate hands all four to ShowFigureStyle.
    Image1 = Make<Image>(GroupBox10, "Image1", {90, 20, 42, 12});
    Label1 = TextLabel(GroupBox10, "Label1", {150, 18, 70, 16}, QStringLiteral("Diagonal e"));
    Image2 = Make<Image>(GroupBox10, "Image2", {222, 20, 42, 12});
    Label7 = TextLabel(GroupBox10, "Label7", {282, 18, 70, 16}, QStringLiteral("Diagonal f"));
    Image3 = Make<Image>(GroupBox10, "Image3", {354, 20, 42, 12});
    Chb_Color = Make<CheckBox>(GroupBox10, "Chb_Color", {8, 40, 130, 20}, QStringLiteral("Fill quadrilateral"));
    Chb_Color->SetChecked(true);
    Image4 = Make<Image>(GroupBox10, "Image4", {140, 43, 30, 14});
    Chb_Diag = Make<CheckBox>(GroupBox10, "Chb_Diag", {182, 40, 86, 20}, QStringLiteral("Diagonals"));
    Chb_Punkt = Make<CheckBox>(GroupBox10, "Chb_Punkt", {272, 40, 96, 20}, QStringLiteral("Mark points"));
    Chb_Punkt->SetChecked(true);
    Chb_Alles = Make<CheckBox>(GroupBox10, "Chb_Alles", {372, 40, 80, 20}, QStringLiteral("Mark all"));
    Chb_Werte = Make<CheckBox>(GroupBox10, "Chb_Werte", {412, 16, 120, 20}, QStringLiteral("Show values"));
    // Without a focus policy a click on a switch leaves the focus in the edit being typed in, and
    // the tab key goes through the inputs without stopping here.
    for (CheckBox* box : {Chb_Color, Chb_Diag, Chb_Punkt, Chb_Alles, Chb_Werte}) box->setFocusPolicy(Qt::NoFocus);
}

// All six edits share the Ed_1 handlers, which tell them apart by Sender. Key is passed on by
// reference, so a change made by the handler reaches the caller.
void QuadrilateralWindow::BindHandlers() {
    for (MaskEdit* edit : Edits()) {
        edit->OnEnter = [this](QObject* Sender) { Ed_1Enter(Sender); };
        edit->OnClick = [this](QObject* Sender) { Ed_1Click(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_1Exit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) { Ed_1KeyDown(Sender, Key, Shift); };
    }
    // SwitchKind unchecks the other three buttons. The Checked() test keeps a button that has just
    // been unchecked from starting a switch back to its own kind.
    RG_Rechteck->OnClick = [this](QObject* Sender) { if (RG_Rechteck->Checked()) RG_RechteckClick(Sender); };
    RG_Parallel->OnClick = [this](QObject* Sender) { if (RG_Parallel->Checked()) RG_ParallelClick(Sender); };
    RG_Trapez->OnClick = [this](QObject* Sender) { if (RG_Trapez->Checked()) RG_TrapezClick(Sender); };
    RG_Drachen->OnClick = [this](QObject* Sender) { if (RG_Drachen->Checked()) RG_DrachenClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel3->OnClick = [this](QObject* Sender) { Beispiel3Click(Sender); };
    Beispiel2Rechteckgraphisch1->OnClick = [this](QObject* Sender) { Beispiel2Rechteckgraphisch1Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
    Beispiel2ParallGraph->OnClick = [this](QObject* Sender) { Beispiel2ParallGraphClick(Sender); };
    BeispielParallelogrammnumerisch1->OnClick = [this](QObject* Sender) { BeispielParallelogrammnumerisch1Click(Sender); };
    BeispielTrapezgraphisch1->OnClick = [this](QObject* Sender) { BeispielTrapezgraphisch1Click(Sender); };
    Beispiel2Trapezgraphisch1->OnClick = [this](QObject* Sender) { Beispiel2Trapezgraphisch1Click(Sender); };
    BeispielDrachenvierecknumerisch1->OnClick = [this](QObject* Sender) { BeispielDrachenvierecknumerisch1Click(Sender); };
    BeispielDrachenviereckgraphisch1->OnClick = [this](QObject* Sender) { BeispielDrachenviereckgraphisch1Click(Sender); };
    Beispiel2Drachenviereckgraphisch1->OnClick = [this](QObject* Sender) {
        Beispiel2Drachenviereckgraphisch1Click(Sender);
    };
}

// The order is that of ParallelogramMeasure: a, b, h, alpha, e, f. The tab chain depends on it
// too, so an edit must not change places here alone. The pointers are set in BuildInputs, so call
// this only afterwards.
std::vector<MaskEdit*> QuadrilateralWindow::Edits() const { return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_Diag_E, Ed_Diag_F}; }

void QuadrilateralWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox10"), QStringLiteral("RG_Rechteck"), QStringLiteral("RG_Parallel"),
                     QStringLiteral("RG_Trapez"), QStringLiteral("RG_Drachen"), QStringLiteral("Ed_Diag_E"),
                     QStringLiteral("Ed_Diag_F"), QStringLiteral("Ed_1"), QStringLiteral("Ed_2"), QStringLiteral("Ed_3"),
                     QStringLiteral("Ed_4")});
    EnableGraphLayouts();
    GraphStyleIndex = static_cast<std::uint8_t>(Values().GraphStyleIndex);
    ShowFigureStyle(*Image1, *Image2, *Image3, *Image4, FillColours[5]);
    WriteStatusText();
    // Brings the form into the rectangle state to match the button checked in BuildType. Until
    // this call the input rows of all kinds are laid out together.
    RG_RechteckClick(RG_Rechteck);
}

void QuadrilateralWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    // The global pointer is cleared only if it still refers to this window, so that closing one
    // window does not drop the entry of another.
    if (gQuadrilateralWindow == this) gQuadrilateralWindow = nullptr;
}

// --- kinds and edits ---------------------------------------------------------------------

void QuadrilateralWindow::RG_RechteckClick(QObject*) { SwitchKind(0); }
void QuadrilateralWindow::RG_ParallelClick(QObject*) { SwitchKind(1); }
void QuadrilateralWindow::RG_TrapezClick(QObject*) { SwitchKind(2); }
void QuadrilateralWindow::RG_DrachenClick(QObject*) { SwitchKind(3); }

// The kinds are numbered 0 rectangle, 1 parallelogram, 2 trapezoid, 3 deltoid, as in
// QuadrilateralKind, and the number also indexes buttons and kTops. The function unchecks the
// other buttons but does not check the chosen one: a caller that is not a click must see to that,
// as Ed_1KeyDown reads the checked state.
void QuadrilateralWindow::SwitchKind(int kind) {
    RadioButton* buttons[] = {RG_Rechteck, RG_Parallel, RG_Trapez, RG_Drachen};
    for (int k = 0; k < 4; ++k)
        if (k != kind) buttons[k]->SetChecked(false);
    // the input rows: Ed_3, Ed_4, Ed_Diag_E, Ed_Diag_F and their labels
    const bool parallel = kind == 1, trapezoid = kind == 2, deltoid = kind == 3;
    // Ed_1 and Ed_2 are left alone, as every kind uses them. That makes two inputs for the
    // rectangle, three for the deltoid, four for the trapezoid and six for the parallelogram.
    SetControlsVisible(kind != 0, {Ed_3, Lbl_3, Lbl_Diag_Wi_Li});
    SetControlsVisible(parallel || trapezoid, {Ed_4, Lbl_4, Lbl_7, Lbl_8, Lbl_10});
    SetControlsVisible(parallel, {Ed_Diag_E, Ed_Diag_F, Lbl_5, Lbl_6, Lbl_Hoehe});
    SetControlsVisible(deltoid, {Lbl_9});
    // The value of the angle is hidden on each switch, even where its caption is shown, so no
    // angle of the former kind remains in view.
    SetControlsVisible(false, {Lbl_DiagWinkel});
    if (kind != 1) SetControlsVisible(false, {Lbl_Hb});
    // The edits change their meaning with the kind: Ed_2 holds side c for the trapezoid, and Ed_3
    // holds alpha for the deltoid but the height for parallelogram and trapezoid.
    Lbl_2->SetCaption(trapezoid ? QStringLiteral("Side c:") : QStringLiteral("Side b:"));
    Lbl_3->SetCaption(deltoid ? QStringLiteral("Angle") : QStringLiteral("Height h"));
    Lbl_7->SetCaption(parallel ? QStringLiteral("a") : QString());
    Lbl_7->SetLeft(65);
    // The trapezoid's height has no index letter, so the colon moves left from 72 to 67 to close
    // the gap.
    Lbl_8->SetLeft(parallel ? 72 : 67);
    // the tops of the result rows Area, e/f, Perimeter, Angle, hb
    struct Tops { int perimeter, angle, height; };
    // The parallelogram shows no diagonals among its results, so perimeter, height and angle move
    // up to 48, 72 and 96. For trapezoid and deltoid the diagonals stay at 48 and 72, with the
    // perimeter at 96 and the angle at 120. Tops of hidden rows have no visible effect.
    static constexpr Tops kTops[] = {{96, 136, 160}, {48, 96, 72}, {96, 120, 160}, {96, 120, 160}};
    const Tops& t = kTops[kind];
    for (Label* l : {Lbl_Umf_Li, LbL_Umfang}) l->SetTop(t.perimeter);
    for (Label* l : {Lbl_Diag_Wi_Li, Lbl_DiagWinkel}) l->SetTop(t.angle);
    for (Label* l : {Lbl_Hoehe, Lbl_Hb}) l->SetTop(t.height);
    ClearFields(this, {Ed_1, Ed_2, Ed_3, Ed_4, Ed_Diag_E, Ed_Diag_F, Lbl_Diag_E, Lbl_Diag_F, Lbl_Flaeche, LbL_Umfang});
    SetControlsVisible(!parallel, {LbL_DiagF_Links, LbL_DiagE_Links, Lbl_Diag_E, Lbl_Diag_F});
    AlignMaskEditNumbersOrClear(Edits());
    SetEditMasks(Edits(), QString());
    // The inputs have just been cleared, so there is no figure of the new kind to draw yet.
    Btn_Graph->SetEnabled(false);
}

void QuadrilateralWindow::Ed_1Enter(QObject* Sender) { MeasureEditEnter(Sender); }

void QuadrilateralWindow::Ed_1Click(QObject* Sender) { MeasureEditClick(Sender, Btn_Graph); }

void QuadrilateralWindow::Ed_1Exit(QObject* Sender) { MeasureEditExit(Sender); }

void QuadrilateralWindow::Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    // The last input that SwitchKind shows for the checked kind; the deltoid is the remaining case
    // with Ed_3. If a kind gains or loses an input row there, this choice has to change with it.
    MaskEdit* last = RG_Rechteck->Checked() ? Ed_2 : RG_Parallel->Checked() ? Ed_Diag_F : RG_Trapez->Checked() ? Ed_4 : Ed_3;
    MoveOnEnter(Sender, Key, {Ed_1, last});
}

// Empties inputs and results but keeps the chosen kind, its layout and the display switches.
// Unlike SwitchKind it also clears the values of height hb and of the angle between the diagonals.
void QuadrilateralWindow::Btn_LoeschenClick(QObject*) {
    ClearFields(this, {Ed_1, Ed_2, Ed_3, Ed_4, Ed_Diag_E, Ed_Diag_F, Lbl_Diag_E, Lbl_Diag_F, Lbl_Flaeche, LbL_Umfang,
                       Lbl_Hb, Lbl_DiagWinkel});
    SetEditMasks(Edits(), QString());
    Btn_Graph->SetEnabled(false);
}

}  // namespace kv
