// "Operations with affine maps" topic window: controls, menus and set-up.
#include "topics/geometry/AffineOperationsWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineWindowParts.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

namespace {

// The sizes fit the group boxes with a margin of 8: the right-hand box ends at 346 + 466 = 812 of
// 820, and the boxes end at 422 of 430.
constexpr int kClientWidth = 820;
constexpr int kTopHeight = 430;
constexpr int kBottomHeight = 48;
constexpr int kEditWidth = 66;
constexpr char16_t kNumberMask[] = u"#99999,999;1; ";

constexpr PrintCommand kPrint100[] = {
    {"DruckenTransformationen1", u"Print &transformations", ReportForm::Results, kReportAffineTransformations, 1},
    {"DruckenTransformeionskoordinaten1", u"Print transformation coordinates", ReportForm::Results,
     kReportAffineCoordinates, 1},
};

constexpr TopicFrameValues kValues100{
    .Unit = 100,
    .StatusText = u" Operations with affine maps",
    .StatusWritten = StatusMoment::FormActivate,
    .HelpContext = 3400,
    .Print = kPrint100,
    .Menu = {.Print = "Drucken1"},
};

Label* MakeLabel(QWidget* parent, const char* name, QRect r, const QString& text) {
    return Make<Label>(parent, name, r, text);
}

}  // namespace

// The order matters: the panels must exist before the controls placed on them, and BindHandlers
// comes last because it dereferences the menu items, edits, buttons and boxes that the other steps
// create.
AffineOperationsWindow::AffineOperationsWindow(QWidget* parent) : TopicFrame(parent, kValues100) {
    setObjectName(QStringLiteral("Form100"));
    SetCaption(QStringLiteral("Operations with affine maps"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildMaps();
    BuildLists();
    BuildDisplay();
    BuildBottomPanel();
    BindHandlers();
}

void AffineOperationsWindow::BuildMenus() {
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
    };
    // This call runs the callback that creates Beispiele1, so the example items can be attached
    // only afterwards.
    BuildFrameMenu(menu);
    MakeExampleItems(Beispiele1, {
        {&Beispiell11, "Beispiell11", "Example &1 numerically"},
        {&Beispiel21, "Beispiel21", "Example &2 numerically"},
        {&Beispiel31, "Beispiel31", "Example &3 numerically"},
        {&N1, "N1", "-"},
        {&Beispiel1graphisch1, "Beispiel1graphisch1", "Example &1 graphically"},
        {&Beispiel1graphisch2, "Beispiel1graphisch2", "Example &2 graphically"},
        {&Beispiel3graphisch1, "Beispiel3graphisch1", "Example &3 graphically"},
        {&cc1, "cc1", "Example &4 graphically"},
    });
}

// Creates the twelve edits of T1 (names ending in _Un) and T2 (_Ob). The pointer, name and start
// tables share one index and must stay in the same order, A1, B1, C1, A2, B2, C2. The start values
// are two shifts, (1, 0) for T1 and (1, 1) for T2.
void AffineOperationsWindow::BuildMaps() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 330, 170},
                               QStringLiteral("Step by step - Transformation matrices"));
    MakeLabel(GroupBox1, "Label1", {60, 18, 60, 16}, QStringLiteral("Matrix"));
    MakeLabel(GroupBox1, "Label2", {200, 18, 100, 16}, QStringLiteral("Column vector"));
    MaskEdit** t1[] = {&Ed_Matrix_A1_Un, &Ed_Matrix_B1_Un, &Ed_Vektor_C1_Un,
                       &Ed_Matrix_A2_Un, &Ed_Matrix_B2_Un, &Ed_Vektor_C2_Un};
    MaskEdit** t2[] = {&Ed_Matrix_A1_Ob, &Ed_Matrix_B1_Ob, &Ed_Vektor_C1_Ob,
                       &Ed_Matrix_A2_Ob, &Ed_Matrix_B2_Ob, &Ed_Vektor_C2_Ob};
    static constexpr const char* kT1[] = {"Ed_Matrix_A1_Un", "Ed_Matrix_B1_Un", "Ed_Vektor_C1_Un",
                                          "Ed_Matrix_A2_Un", "Ed_Matrix_B2_Un", "Ed_Vektor_C2_Un"};
    static constexpr const char* kT2[] = {"Ed_Matrix_A1_Ob", "Ed_Matrix_B1_Ob", "Ed_Vektor_C1_Ob",
                                          "Ed_Matrix_A2_Ob", "Ed_Matrix_B2_Ob", "Ed_Vektor_C2_Ob"};
    static constexpr const char* kT1Start[] = {"1", "0", "1", "0", "1", "0"};
    static constexpr const char* kT2Start[] = {"1", "0", "1", "0", "1", "1"};
    static constexpr int kLefts[] = {40, 114, 220};
    MakeLabel(GroupBox1, "Label3", {8, 44, 28, 16}, QStringLiteral("T1:"));
    MakeLabel(GroupBox1, "Label4", {8, 112, 28, 16}, QStringLiteral("T2:"));
    // k % 3 picks the column and k / 3 the row. For k = 4 that is the second column of the second
    // row: left 8 + 114 = 122, top 72 for T1 and 140 for T2. The edits sit on the panel, not in
    // the group box, so the box's own offset of 8 is added.
    for (int k = 0; k < 6; ++k) {
        const int left = 8 + kLefts[k % 3];
        *t1[k] = Make<MaskEdit>(Pan_Oben, kT1[k], {left, 8 + 40 + 24 * (k / 3), kEditWidth, 22});
        *t2[k] = Make<MaskEdit>(Pan_Oben, kT2[k], {left, 8 + 108 + 24 * (k / 3), kEditWidth, 22});
        (*t1[k])->SetText(QString::fromLatin1(kT1Start[k]));
        (*t2[k])->SetText(QString::fromLatin1(kT2Start[k]));
    }
    // The third rows of the homogeneous matrices.
    MakeLabel(GroupBox1, "Label5", {8 + kLefts[0] + 20, 92, 12, 16}, QStringLiteral("0"));
    MakeLabel(GroupBox1, "Label6", {8 + kLefts[1] + 20, 92, 12, 16}, QStringLiteral("0"));
    MakeLabel(GroupBox1, "Label7", {8 + kLefts[2] + 20, 92, 12, 16}, QStringLiteral("1"));
}

void AffineOperationsWindow::BuildLists() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {346, 8, 466, 414},
                               QStringLiteral("Transformations / Transformation coordinates"));
    MakeLabel(GroupBox2, "Label8", {8, 18, 200, 16}, QStringLiteral("Transformations"));
    MakeLabel(GroupBox2, "Label9", {8, 210, 200, 16}, QStringLiteral("Transformed coordinates"));
    MakeLabel(GroupBox2, "Label10", {260, 18, 130, 16}, QStringLiteral("Transformation - No.:"));
    Lbl_Trans_Nr = MakeLabel(GroupBox2, "Lbl_Trans_Nr", {396, 18, 40, 16}, QStringLiteral("0"));
    // The lists are siblings of GroupBox2, given in panel coordinates, and are created after it so
    // that they lie on top of the box.
    Lb_Verknuepf = Make<ListBox>(Pan_Oben, "Lb_Verknuepf", {346 + 8, 8 + 36, 450, 168});
    Lb_Koord = Make<ListBox>(Pan_Oben, "Lb_Koord", {346 + 8, 8 + 228, 450, 178});
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 186, 330, 100}, QStringLiteral("Show performed transformations"));
    MakeLabel(GroupBox3, "Label11", {10, 22, 120, 16}, QStringLiteral("1 transformation"));
    Btn_Zurueck = Make<BitBtn>(GroupBox3, "Btn_Zurueck", {10, 44, 100, 26}, QStringLiteral("&back"));
    Btn_Vor = Make<BitBtn>(GroupBox3, "Btn_Vor", {118, 44, 100, 26}, QStringLiteral("&forward"));
    // Nothing has been performed yet; Btn_TransClick enables the back button from the second step
    // on, and only going back enables the forward button.
    Btn_Zurueck->SetEnabled(false);
    Btn_Vor->SetEnabled(false);
    MakeLabel(GroupBox3, "Label12", {10, 76, 170, 16}, QStringLiteral("Temp.transformations No.:"));
    Lbl_Temp = MakeLabel(GroupBox3, "Lbl_Temp", {184, 76, 40, 16}, QStringLiteral("0"));
}

// The swatch Image1 and the four check boxes made here are what PaintSwatch draws on and reads, so
// they must exist before it first runs in FormCreate.
void AffineOperationsWindow::BuildDisplay() {
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 294, 330, 128}, QStringLiteral("Display"));
    MakeLabel(GroupBox4, "Label13", {10, 16 + kDisplayDrop, 90, 16}, QStringLiteral("Origin object"));
    Image1 = Make<Image>(GroupBox4, "Image1", {104, 20 + kDisplayDrop, 36, 12});
    const AffineDisplayBoxes boxes =
        MakeAffineDisplayBoxes(GroupBox4, 44 + kDisplayDrop, 176, QStringLiteral("Fill with ledgers"));
    Chb_Hilfslinie = boxes.Hilfslinie;
    Chb_Punkt = boxes.Punkt;
    Chb_Fuell = boxes.Fuell;
    Chb_Kontur = boxes.Kontur;
}

// MakeCloseAndHelp also supplies Btn_Fertig and Img_Hilfe, and BindHandlers needs the latter.
void AffineOperationsWindow::BuildBottomPanel() {
    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {8, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Trans = Make<BitBtn>(Pan_Unten, "Btn_Trans", {244, 10, 110, 28}, QStringLiteral("&T1*T2"));
    MakeCloseAndHelp(Pan_Unten, 664, QStringLiteral("&Close"), Btn_Fertig, Img_Hilfe);
}

// The lambdas keep a plain pointer to this window, so they may run only while it lives.
void AffineOperationsWindow::BindHandlers() {
    BindAffineNumberEdits(MapEdits(), [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
        EditKeyDown(Sender, Key, Shift);
    });
    Btn_Trans->OnClick = [this](QObject* Sender) { Btn_TransClick(Sender); };
    Btn_Zurueck->OnClick = [this](QObject* Sender) { Button1Click(Sender); };
    Btn_Vor->OnClick = [this](QObject* Sender) { Button2Click(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    // Contour and fill share one handler, since either of them switches the swatch from the pen
    // sample to the filled form.
    Chb_Kontur->OnClick = [this](QObject* Sender) { Chb_KonturClick(Sender); };
    Chb_Fuell->OnClick = [this](QObject* Sender) { Chb_KonturClick(Sender); };
    Img_Hilfe->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
    Beispiel1graphisch1->OnClick = [this](QObject* Sender) { Beispiel1graphisch1Click(Sender); };
    Beispiel1graphisch2->OnClick = [this](QObject* Sender) { Beispiel1graphisch2Click(Sender); };
    Beispiel3graphisch1->OnClick = [this](QObject* Sender) { Beispiel3graphisch1Click(Sender); };
    cc1->OnClick = [this](QObject* Sender) { cc1Click(Sender); };
}

// The order is a contract: T1 first, then T2, each row by row. Btn_TransClick and SetMaps split
// the list at index 6, and reordering it would swap coefficients without any error. The pointers
// are valid only after BuildMaps.
std::vector<MaskEdit*> AffineOperationsWindow::MapEdits() const {
    return {Ed_Matrix_A1_Un, Ed_Matrix_B1_Un, Ed_Vektor_C1_Un, Ed_Matrix_A2_Un, Ed_Matrix_B2_Un, Ed_Vektor_C2_Un,
            Ed_Matrix_A1_Ob, Ed_Matrix_B1_Ob, Ed_Vektor_C1_Ob, Ed_Matrix_A2_Ob, Ed_Matrix_B2_Ob, Ed_Vektor_C2_Ob};
}

// Collects the names of the group boxes, the lists and the twelve edits, which all sit directly on
// the top panel, for the layout call. Controls inside the group boxes are not named.
void AffineOperationsWindow::FormCreate() {
    QStringList names{QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                      QStringLiteral("GroupBox4"), QStringLiteral("Lb_Verknuepf"), QStringLiteral("Lb_Koord")};
    for (MaskEdit* edit : MapEdits()) names << edit->objectName();
    LayoutTopicForm(this, 0, 20, 0, names);
    // The style index is chosen first, so that saving the style and painting the swatch already
    // work with this topic's entry.
    GraphStyleIndex = kStyleAffineMaps;
    SaveTopicStyle();
    PaintSwatch();
    // The start texts were entered in BuildMaps without a mask. Alignment follows the mask, just
    // as SetMaps and Delete align again after changing the texts.
    SetEditMasks(MapEdits(), QString::fromUtf16(kNumberMask));
    AlignMaskEditNumbers(MapEdits());
}

// The window is shown once, modally: its opening starts the steps afresh.
// Later activations (when the graph window or a message box opened from it
// closes) keep them.
void AffineOperationsWindow::FormShow() {
    TopicFrame::FormShow();
    // Only the counters need a reset here: the lists are still empty and both number labels read 0
    // from BuildLists.
    AffineMapGraph = 0;
    AffineStepCount = 0;
    // Values 1 and 2 run a numeric example at once, three steps each; with other values the window
    // opens with its two starting shifts.
    if (AffineMultiExample == 1) Beispiell11Click(this);
    if (AffineMultiExample == 2) Beispiel21Click(this);
}

void AffineOperationsWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    // The global pointer is cleared only if it still names this window, so that closing it cannot
    // wipe out the entry of another one.
    if (gAffineOperationsWindow == this) gAffineOperationsWindow = nullptr;
}

// Enter moves on to the next edit and from the last one, C2 of T2, back to the first, A1 of T1, so
// the twelve numbers can be typed round in a circle. Other keys pass through untouched.
void AffineOperationsWindow::EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != 13) return;
    if (Sender == Ed_Vektor_C2_Ob) Ed_Matrix_A1_Un->setFocus(Qt::TabFocusReason);
    else if (auto* from = qobject_cast<QWidget*>(Sender)) SelectNext(from);
    // Key is a reference: zeroing it reports Enter as used up, so that it is not processed again
    // after the focus has moved.
    Key = 0;
}

void AffineOperationsWindow::Chb_KonturClick(QObject* Sender) {
    (void)Sender;
    PaintSwatch();
}

// Shows how the origin object will look: a filled area while contour or fill is ticked, else a
// sample of pen 4. FormCreate calls it once, and each click on either box calls it again.
void AffineOperationsWindow::PaintSwatch() {
    if (Chb_Kontur->Checked() || Chb_Fuell->Checked()) {
        // The two forms stand at different heights, the filled one at 20 and the pen sample at 16,
        // so each branch sets the top itself; otherwise the position of the previous form would
        // remain.
        Image1->SetTop(20 + kDisplayDrop);
        Image1->PictureBitmap().Transparent = false;
        Canvas& canvas = Image1->Canvas();
        canvas.Brush.SetColor(FillColours[8]);
        canvas.Brush.SetStyle(BrushStyle::Solid);
        // The rectangle starts one pixel outside the image, so that no unpainted edge from an
        // earlier sample is left.
        canvas.FillRect(-1, -1, Image1->Width() + 1, Image1->Height() + 1);
        canvas.End();
    } else {
        Image1->SetTop(16 + kDisplayDrop);
        DrawPenPreview(*Image1, 4);
    }
}

}  // namespace kv
