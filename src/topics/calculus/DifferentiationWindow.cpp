// "Differentiation": the window, the calculation and the point analysis.
#include "topics/calculus/DifferentiationWindow.h"

#include <QPointer>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "topics/calculus/CurveDiscussion.h"

namespace kv {

namespace {

// The two report kinds named here are the ones DifferentiationLists.cpp registers, so a new menu
// entry with another kind needs a registration there as well.
constexpr PrintCommand kPrint111[] = {
    {"Ausdrucken1", u"Print &individual value analysis", ReportForm::Results, kReportIndividualValueAnalysis, 3},
    {"Ausdrucken2", u"Print values", ReportForm::Results, kReportDifferentiationValues, 1},
};
// The mask applies to both range edits. It ends in a blank, and RangeNumber strips blanks from the
// text before converting it.
constexpr EditMaskRow kMasks111[] = {{u"Ed_Von Ed_Bis", u"#99999,999;1; "}};
constexpr EnterJump kJumps111[] = {{"Ed_Bis", "Ed_Formel"}};
// Gathers the print, mask and jump tables with the window's fixed attributes; the constructor
// hands it to the base form and the registration below uses the same object. Controls are referred
// to by name as text, so renaming one such as Ed_Formel in its Make call means changing the
// strings here and in the tables above too.
constexpr CalculusWindowValues kValues111{
    {.Unit = 111, .Caption = u"Differentiation", .StatusText = u" Differentiation",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2500, .StyleIndex = 5, .HasBusy = true,
     .LayoutMode = 1, .LayoutShift = 15, .LayoutExtra = 10,
     .LayoutNames =
       u"bsSkinMainMenuBar1 Btn_Graph Btn_Fertig Btn_Ableitung Btn_Berechnen Label19 Label3 Label18 Bevel1 Label17 "
       u"Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein Label9 Label12 Label1 Label6 Label7 Label8 Label5 Label4 "
       u"Lbl_Eigenschaft Lbl_Art Lbl_Koord Lbl_Steig Lbl_Tang Lbl_MP Lbl_Kruemm Lbl_Kruemm_Art Label14 Label15 "
       u"Label16 Image1 Image2 Image3 Image4 Image5 Label2 Chb_Pole", .Print = kPrint111, .Masks = kMasks111,
     .EnterJumps = kJumps111},
    u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", nullptr};
const CalculusWindowRegistration kValues111Registration{kValues111};

constexpr int kClientWidth = 760;
constexpr int kTopHeight = 452;
constexpr int kBottomHeight = 44;
constexpr char16_t kFunctionName[] = u"Function f(x)";

// Text that is no number counts as 0. Two unreadable range ends therefore compare as 0 and 0,
// which Btn_BerechnenClick rejects because the end must be greater than the start.
long double RangeNumber(const MaskEdit* edit) {
    return StrToFloatDef(StripBlanks(edit->Text()), 0);
}

}  // namespace

// Builds the menu, then the controls in the upper and lower panel, and binds the handlers last.
// The range texts, the result lists and the pen samples are left to FormCreate.
DifferentiationWindow::DifferentiationWindow(QWidget* parent) : CalculusTopicForm(parent, kValues111) {
    setObjectName(QStringLiteral("Form111"));
    StandardMenuOptions menu;
    // The callback fills the Examples menu and keeps each item in a member, because the handlers
    // are shared by group and need the Sender to tell the items apart. It is set before
    // BuildStandardMenu receives the options.
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example &2 numerically"));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &3 numerically"));
        N3 = Make<MenuItem>(examples, "N3", {}, QStringLiteral("-"));
        Beispiel4 = Make<MenuItem>(examples, "Beispiel4", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel5 = Make<MenuItem>(examples, "Beispiel5", {}, QStringLiteral("Example 2 g&raphically"));
        Beispiel6 = Make<MenuItem>(examples, "Beispiel6", {}, QStringLiteral("Example 3 gr&aphically"));
        N4 = Make<MenuItem>(examples, "N4", {}, QStringLiteral("-"));
        Beispiel7 = Make<MenuItem>(examples, "Beispiel7", {}, QStringLiteral("Example 1 Derivative analytically"));
        Beispiel8 = Make<MenuItem>(examples, "Beispiel8", {}, QStringLiteral("Example 2 Derivative analytically"));
        for (MenuItem* item : {Beispiel1, Beispiel2, Beispiel3}) {
            item->OnClick = [this](QObject* Sender) { NumericExampleClick(Sender); };
        }
        for (MenuItem* item : {Beispiel4, Beispiel5, Beispiel6}) {
            item->OnClick = [this](QObject* Sender) { GraphicExampleClick(Sender); };
        }
        for (MenuItem* item : {Beispiel7, Beispiel8}) {
            item->OnClick = [this](QObject* Sender) { AnalyticExampleClick(Sender); };
        }
    };
    BuildStandardMenu(menu);
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);

    Pan_Oben = Make<Panel>(Client(), "Pan_Oben", {0, 0, kClientWidth, kTopHeight});
    Pan_Unten = Make<Panel>(Client(), "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});

    // Function and range.
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 54}, QStringLiteral("Function"));
    Label17 = Make<Label>(GroupBox1, "Label17", {12, 24, 80, 16}, QStringLiteral("Y = f(x) ="));
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {96, 20, kClientWidth - 124, 22});

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 62, kClientWidth - 16, 52}, QStringLiteral("Analysis"));
    Label18 = Make<Label>(GroupBox2, "Label18", {12, 24, 156, 16}, QStringLiteral("Analysis range from x1 ="));
    Ed_Von = Make<MaskEdit>(GroupBox2, "Ed_Von", {170, 20, 76, 22});
    Label19 = Make<Label>(GroupBox2, "Label19", {254, 24, 46, 16}, QStringLiteral("to x2 ="));
    Ed_Bis = Make<MaskEdit>(GroupBox2, "Ed_Bis", {302, 20, 76, 22});
    Label3 = Make<Label>(GroupBox2, "Label3", {396, 24, 60, 16}, QStringLiteral("Accuracy:"));
    Rb_Grob = Make<RadioButton>(GroupBox2, "Rb_Grob", {458, 22, 70, 20}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(GroupBox2, "Rb_Mittel", {530, 22, 74, 20}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(GroupBox2, "Rb_Fein", {606, 22, 56, 20}, QStringLiteral("Fine"));
    Rb_Sehrfein = Make<RadioButton>(GroupBox2, "Rb_Sehrfein", {664, 22, 74, 20}, QStringLiteral("Very fine"));
    Rb_Grob->SetChecked(true);

    // The three result lists.
    const int listWidth = (kClientWidth - 32) / 3;
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 118, listWidth, 150}, QStringLiteral("Zeros"));
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {16 + listWidth, 118, listWidth, 150}, QStringLiteral("Extrema"));
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {24 + 2 * listWidth, 118, listWidth, 150},
                               QStringLiteral("Inflection points"));
    Lb_Nullstellen = Make<ListBox>(GroupBox3, "Lb_Nullstellen", {8, 20, listWidth - 16, 120});
    Lb_Hochpunkte = Make<ListBox>(GroupBox4, "Lb_Hochpunkte", {8, 20, listWidth - 16, 120});
    Lb_Wendepunkte = Make<ListBox>(GroupBox5, "Lb_Wendepunkte", {8, 20, listWidth - 16, 120});
    Lb_Nullstellen->OnClick = [this](QObject* Sender) { Lb_NullstellenClick(Sender); };
    Lb_Hochpunkte->OnClick = [this](QObject* Sender) { Lb_HochpunkteClick(Sender); };
    Lb_Wendepunkte->OnClick = [this](QObject* Sender) { Lb_WendepunkteClick(Sender); };

    // The point analysis.
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {8, 272, 440, 176}, QStringLiteral("Point analysis"));
    struct Row {
        Label** caption;
        const char* captionName;
        const char* text;
        Label** value;
        const char* valueName;
    };
    // The table holds the addresses of the label members, so the loop below can create each
    // caption and value pair and store both pointers in the window.
    const Row rows[] = {
        {&Label1, "Label1", "Coordinates:", &Lbl_Koord, "Lbl_Koord"},
        {&Label4, "Label4", "Kind:", &Lbl_Art, "Lbl_Art"},
        {&Label5, "Label5", "Slope:", &Lbl_Steig, "Lbl_Steig"},
        {&Label6, "Label6", "Tangent:", &Lbl_Tang, "Lbl_Tang"},
        {&Label7, "Label7", "Curvature:", &Lbl_Kruemm, "Lbl_Kruemm"},
        {&Label8, "Label8", "Kind of curvature:", &Lbl_Kruemm_art, "Lbl_Kruemm_art"},
        {&Label9, "Label9", "Curvature centre:", &Lbl_MP, "Lbl_MP"},
        {&Label12, "Label12", "Function character:", &Lbl_Eigenschaft, "Lbl_Eigenschaft"},
    };
    // Rows are 19 pixels apart. The eighth starts at 22 + 7 * 19 = 155 and ends at 171, inside the
    // box height of 176; a ninth would need a taller box.
    int top = 22;
    for (const Row& r : rows) {
        *r.caption = Make<Label>(GroupBox6, r.captionName, {12, top, 130, 16}, QString::fromLatin1(r.text));
        *r.value = Make<Label>(GroupBox6, r.valueName, {146, top, 286, 16});
        (*r.value)->SetVisible(false);
        top += 19;
    }

    // Display.
    GroupBox7 = Make<GroupBox>(Pan_Oben, "GroupBox7", {456, 272, kClientWidth - 464, 176}, QStringLiteral("Display"));
    Image1 = Make<Image>(GroupBox7, "Image1", {12, 26, 36, 10});
    Make<Label>(GroupBox7, "Label2", {54, 22, 110, 16}, QStringLiteral("Function"));
    Chb_2 = Make<CheckBox>(GroupBox7, "Chb_2", {54, 40, 120, 20}, QStringLiteral("1st derivative"));
    Image2 = Make<Image>(GroupBox7, "Image2", {12, 46, 36, 10});
    Chb_3 = Make<CheckBox>(GroupBox7, "Chb_3", {54, 60, 120, 20}, QStringLiteral("2nd derivative"));
    Image3 = Make<Image>(GroupBox7, "Image3", {12, 66, 36, 10});
    Chb_4 = Make<CheckBox>(GroupBox7, "Chb_4", {54, 80, 120, 20}, QStringLiteral("3rd derivative"));
    Image4 = Make<Image>(GroupBox7, "Image4", {12, 86, 36, 10});
    Chb_Pole = Make<CheckBox>(GroupBox7, "Chb_Pole", {54, 100, 120, 20}, QStringLiteral("Poles"));
    Image5 = Make<Image>(GroupBox7, "Image5", {12, 106, 36, 10});
    Chb_1 = Make<CheckBox>(GroupBox7, "Chb_1", {180, 20, 110, 20}, QStringLiteral("Points"));
    Chb_Pkt = Make<CheckBox>(GroupBox7, "Chb_Pkt", {180, 40, 110, 20}, QStringLiteral("Mark points"));
    Chb_0 = Make<CheckBox>(GroupBox7, "Chb_0", {12, 126, 260, 20}, QStringLiteral("Mark analysis range brushed"));
    Chb_Mark = Make<CheckBox>(GroupBox7, "Chb_Mark", {12, 146, 260, 20}, QStringLiteral("Mark analysis range"));
    // Both switches start checked, which satisfies the rule the two click handlers keep: marked
    // points require points. They are set before the handlers are attached.
    Chb_1->SetChecked(true);
    Chb_Pkt->SetChecked(true);
    Chb_1->OnClick = [this](QObject* Sender) { Chb_1Click(Sender); };
    Chb_Pkt->OnClick = [this](QObject* Sender) { Chb_PktClick(Sender); };

    // Buttons.
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {16, 9, 100, 27}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {124, 9, 100, 27}, QStringLiteral("&Graph"));
    Btn_Ableitung = Make<BitBtn>(Pan_Unten, "Btn_Ableitung", {232, 9, 100, 27}, QStringLiteral("&Derivatives"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 150, 9, 100, 27}, QStringLiteral("Cl&ose"));
    Image6 = Make<Image>(Pan_Unten, "Image6", {kClientWidth - 40, 9, 27, 27});
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Btn_Ableitung->OnClick = [this](QObject* Sender) { Btn_AbleitungClick(Sender); };

    // This has to precede the assignment below, which copies the OnChange handler it finds and
    // then replaces it.
    BindFormulaEdits({Ed_Formel});
    // After the frame's capitals rule: editing the formula marks the points stale.
    Ed_Formel->OnChange = [this, capitals = Ed_Formel->OnChange](QObject* Sender) {
        // The earlier handler was copied into the lambda when it was built, so calling it here
        // does not lead back into this one. It may be empty, hence the test.
        if (capitals) capitals(Sender);
        Ed_FormelChange(Sender);
    };
    BindNumberEdits({Ed_Von, Ed_Bis});
    // Enter in the formula moves on to the range, as in the range edits.
    Ed_Formel->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        NumberEditKeyDown(Sender, key, shift);
    };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image6);
}

// Creates the twelve result lists that FormClose frees again. Between the two calls they exist but
// may be empty, which AnalysePoint treats as nothing to analyse.
void DifferentiationWindow::FormCreate() {
    RaiseNestedControlsBeforeLayout();
    CalculusTopicForm::FormCreate();
    for (auto& list : DerivativeLists) list = std::make_unique<QStringList>();
    Ed_Von->SetText(QStringLiteral("-5"));
    Ed_Bis->SetText(QStringLiteral("5"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
    Image* samples[] = {Image1, Image2, Image3, Image4, Image5};
    // Style slots count from 1 and the array from 0, so slot 1 is drawn into Image1 and slot 5
    // into Image5.
    for (std::uint8_t slot = 1; slot <= 5; ++slot) DrawPenPreview(*samples[slot - 1], slot);
}

// Closing can happen while DiscussCurve is still running, because its callback lets the user act.
// The stop request is therefore raised first, and Btn_BerechnenClick tests each list pointer
// before it writes, since the lists are gone from here on.
void DifferentiationWindow::FormClose(CloseAction& action) {
    StopRequested = true;
    MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
    for (auto& list : DerivativeLists) list.reset();
    CalculusTopicForm::FormClose(action);
    // The global pointer is cleared only if it still refers to this window, so another window
    // stored there stays reachable. The reports test this pointer before they read any control.
    if (gDifferentiationWindow == this) gDifferentiationWindow = nullptr;
}

// Coarse has no test of its own: it is the result whenever none of the other three buttons is
// checked.
long double DifferentiationWindow::ScanStep() const {
    if (Rb_Mittel->Checked()) return kCurveScanSteps[1];
    if (Rb_Fein->Checked()) return kCurveScanSteps[2];
    if (Rb_Sehrfein->Checked()) return kCurveScanSteps[3];
    return kCurveScanSteps[0];
}

// The labels that belong to a single point. Lbl_Eigenschaft is left out because it describes the
// whole function and has to survive a click on another point; Btn_BerechnenClick adds it when it
// clears everything.
std::vector<QWidget*> DifferentiationWindow::PointLabels() const {
    return {Lbl_Koord, Lbl_Kruemm, Lbl_Kruemm_art, Lbl_MP, Lbl_Steig, Lbl_Tang, Lbl_Art};
}

void DifferentiationWindow::Ed_FormelChange(QObject* Sender) {
    (void)Sender;
    FormulaChanged = true;
}

// Together with Chb_PktClick this keeps the rule that Chb_Pkt is never left checked by a click
// while Chb_1 is unchecked. Each handler acts in one direction only, so a change made by one gives
// the other nothing to do and they cannot call each other endlessly.
void DifferentiationWindow::Chb_1Click(QObject* Sender) {
    (void)Sender;
    if (!Chb_1->Checked()) Chb_Pkt->SetChecked(false);
}

void DifferentiationWindow::Chb_PktClick(QObject* Sender) {
    (void)Sender;
    if (Chb_Pkt->Checked()) Chb_1->SetChecked(true);
}

// Checks the input, runs DiscussCurve and spreads its result over the list boxes, DerivativeLists
// and the symmetry label. The old labels are cleared before the checks, so rejected input leaves
// them empty, while the list boxes and stored lists keep their earlier content until the checks
// have passed.
void DifferentiationWindow::Btn_BerechnenClick(QObject* Sender) {
    if (Busy) return;
    // Any sender other than the three numeric examples, such as the Calculate button, gives 0.
    ExampleKind = Sender == Beispiel1 ? 1 : Sender == Beispiel2 ? 2 : Sender == Beispiel3 ? 3 : 0;
    SymmetryKind = 0;
    std::vector<QWidget*> labels = PointLabels();
    labels.push_back(Lbl_Eigenschaft);
    SetControlsVisible(false, labels);
    ClearFields(this, labels);
    const QString formula = Ed_Formel->Text().trimmed();
    if (formula.isEmpty()) {
        ShowCatalogueMessage(76, {}, MsgDlgType::Error, 0);
        return;
    }
    if (!CheckFormula({QStringLiteral("X")}, formula)) {
        ShowCatalogueMessage(74, {QString::fromUtf16(kFunctionName), QString()}, MsgDlgType::Error, 0);
        return;
    }
    // The end must be strictly greater: -5 to 5 passes, 5 to 5 is refused. The negated comparison
    // also refuses a value that cannot be compared.
    if (!(RangeNumber(Ed_Bis) > RangeNumber(Ed_Von))) {
        ShowCatalogueMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgDlgType::Error, 0);
        return;
    }
    // An earlier close or stop may have left the request set, so it is withdrawn before the new
    // run. Busy is set only after all checks, so their early returns need not reset it; while it
    // is set, a second click returns at once.
    StopRequested = false;
    Busy = true;
    Chb_1->SetEnabled(true);
    // The boxes and the stored lists are emptied together, because AnalysePoint uses the row
    // number in a box as the index into a list.
    for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
    RadianMode = 1;
    GraphFunctionTerm = formula + QStringLiteral("+1-1");
    for (auto& list : DerivativeLists) {
        if (list) list->clear();
    }
    SetScreenCursor(CursorShape::HourGlass);
    FormulaChanged = false;
    DerivativePass = 0;

    // Between the passes the window lets the user act: a key or Close asks
    // to stop, and the range end is read again.
    QPointer<DifferentiationWindow> self(this);
    // A local copy keeps the running discussion on one term even if GraphFunctionTerm is assigned
    // meanwhile, as a click on a result list can do through AnalysePoint.
    const QString term = GraphFunctionTerm;
    const CurveDiscussion d =
        DiscussCurve(term, RangeNumber(Ed_Von), RangeNumber(Ed_Bis), ScanStep(), [self](long double& to) {
            // Returning true ends the discussion. The guarded pointer becomes null when the window
            // is destroyed, and no member may be touched after that.
            if (!self) return true;
            const bool stop = self->StopPolled();
            // Tested a second time because the window may have been destroyed while StopPolled
            // ran.
            if (!self) return true;
            // Writing through the reference hands the current text of Ed_Bis to the running
            // discussion as its new range end.
            if (!stop) to = RangeNumber(self->Ed_Bis);
            return stop;
        });
    // Restored before the test of self, so the hourglass also disappears when the window was
    // closed during the run.
    SetScreenCursor(CursorShape::Default);
    if (!self) return;   // the window was closed meanwhile
    Busy = false;
    for (const QString& line : d.Zeros) Lb_Nullstellen->Items().Add(line);
    for (const QString& line : d.Extrema) Lb_Hochpunkte->Items().Add(line);
    for (const QString& line : d.Inflections) Lb_Wendepunkte->Items().Add(line);
    // After an abort the stored lists stay empty, so a click on a row finds no point. The points
    // switch is turned off and disabled; the next run that passes the checks enables it again.
    if (d.Aborted) {
        Chb_1->SetChecked(false);
        Chb_1->SetEnabled(false);
        ClearFields(this, labels);
        return;
    }
    // The pointers are tested because FormClose may have released the lists during the run.
    for (std::size_t k = 0; k < DerivativeLists.size(); ++k) {
        if (DerivativeLists[k]) *DerivativeLists[k] = d.Lists[k];
    }
    SymmetryKind = d.SymmetryKind;
    Lbl_Eigenschaft->SetCaption(SymmetryText(SymmetryKind));
    Lbl_Eigenschaft->SetVisible(true);
}

void DifferentiationWindow::ClearPointLabels() {
    ClearFields(this, PointLabels());
}

void DifferentiationWindow::Lb_NullstellenClick(QObject* Sender) {
    (void)Sender;
    AnalysePoint(Lb_Nullstellen);
}

void DifferentiationWindow::Lb_HochpunkteClick(QObject* Sender) {
    (void)Sender;
    AnalysePoint(Lb_Hochpunkte);
}

void DifferentiationWindow::Lb_WendepunkteClick(QObject* Sender) {
    (void)Sender;
    AnalysePoint(Lb_Wendepunkte);
}

// Shows the values of the selected row. The row number picks the x value from the stored list of
// that box, and AnalyseCurvePoint computes the captions from it; a pole row gets its coordinate
// and kind only.
void DifferentiationWindow::AnalysePoint(ListBox* box) {
    // Clearing the selection in the other two boxes leaves at most one selected point across the
    // three.
    for (ListBox* other : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) {
        if (other != box) other->SetItemIndex(-1);
    }
    // The abort notice is a message and not a point, so the labels are left as they are.
    if (box->Items().Count() > 0 && box->Items()[0] == QString::fromUtf16(kCalculationAbortedLine)) return;
    ClearPointLabels();
    SetControlsVisible(true, PointLabels());
    GraphFunctionTerm = Ed_Formel->Text().trimmed();
    // Zeros use index 0, which is list 1, because it holds zeros and poles in line order and so
    // matches the box row by row. List 2 has the zeros alone: with a zero, a pole and a zero, row
    // 2 would miss its entry there. Extrema use list 3 and inflection points list 4.
    const int listIndex = box == Lb_Nullstellen ? 0 : box == Lb_Hochpunkte ? 2 : 3;
    const QStringList* points = DerivativeLists[static_cast<std::size_t>(listIndex)].get();
    if (!points || points->isEmpty()) {
        ClearPointLabels();
        return;
    }
    const int line = box->ItemIndex();
    // The index is negative when no row is selected, and a box can hold a line that has no stored
    // point.
    if (line < 0 || line >= points->size()) return;
    const long double x = StrToFloatDef(points->at(line), 0);
    const QString text = box->Items()[line];
    Lbl_Koord->SetCaption(text.trimmed());
    // Poles are recognised by the row text and handled before AnalyseCurvePoint, so no slope or
    // curvature is requested where the function has no finite value.
    if (text.contains(QStringLiteral("Pole"))) {
        Lbl_Art->SetCaption(QStringLiteral("Pole"));
        QString coordinate = FormatNumber5(x);
        const qsizetype separator = coordinate.indexOf(FormatSettings.DecimalSeparator);
        // Keeps the separator and four digits after it, cutting without rounding: in -1.23456 the
        // separator is at 2, so 7 characters remain, -1.2345.
        if (separator >= 0) coordinate = coordinate.left(separator + 5);
        Lbl_Koord->SetCaption(coordinate);
        ClearFields(this, {Lbl_Kruemm, Lbl_Kruemm_art, Lbl_MP, Lbl_Steig, Lbl_Tang});
        return;
    }
    ExampleKind = 0;
    // The same mode as in Btn_BerechnenClick, so the point is analysed on the curve on which it
    // was found.
    RadianMode = 1;
    const CurvePointAnalysis a = AnalyseCurvePoint(GraphFunctionTerm, x);
    Lbl_Kruemm->SetCaption(a.Curvature);
    Lbl_Kruemm_art->SetCaption(a.CurvatureKind);
    Lbl_MP->SetCaption(a.Centre);
    Lbl_Steig->SetCaption(a.Slope);
    // The kind follows from the box that was clicked; the sign of F2 is consulted just to tell a
    // maximum, below 0, from a minimum.
    if (box == Lb_Hochpunkte) {
        Lbl_Art->SetCaption(a.F2 < 0 ? QStringLiteral("Extremum - Maximum") : QStringLiteral("Extremum - Minimum"));
    } else if (box == Lb_Wendepunkte) {
        Lbl_Art->SetCaption(QStringLiteral("Inflection point"));
    } else {
        Lbl_Art->SetCaption(QStringLiteral("Zero"));
    }
    Lbl_Tang->SetCaption(a.Tangent);
}

}  // namespace kv
