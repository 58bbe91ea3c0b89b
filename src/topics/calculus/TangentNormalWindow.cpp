// "Tangent - Normal - Secant" topic window: controls, menus, set-up, the
// selection and display switches and the calculation.
#include "topics/calculus/TangentNormalWindow.h"

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "graph2d/state/CalculusGraphState.h"
#include "topics/calculus/TangentNormalCalc.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint55[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportTangent, 1}};
constexpr EditMaskRow kMasks55[] = {{u"Ed_X", u"#99999,999;1; "}};
constexpr EnterJump kJumps55[] = {{"Ed_X", "Ed_Formel"}};
constexpr CalculusWindowValues kValues55{
    {.Unit = 55, .Caption = u"Tangent - Normal - Secant", .StatusText = u" Tangent - Normal - Secant",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2720, .StyleIndex = 10,
     .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Formel Ed_X Memo Cb_Normale Cb_Tangente",
     .Print = kPrint55, .Masks = kMasks55, .EnterJumps = kJumps55},
    u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", nullptr};
const CalculusWindowRegistration kValues55Registration{kValues55};

constexpr int kClientWidth = 640;
constexpr int kTopHeight = 458;
constexpr int kBottomHeight = 48;
constexpr int kGroupWidth = kClientWidth - 16;
// The layout moves the five groups and the edits, memo and line boxes inside
// them down by this much: those start that much higher in their group.
constexpr int kLayoutShift = 20;
constexpr int kDisplayPenSlots = 4;

}  // namespace

TangentNormalWindow::TangentNormalWindow(QWidget* parent) : CalculusTopicForm(parent, kValues55) {
    setObjectName(QStringLiteral("Form55"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildBottomPanel();
    QWidget::setTabOrder(Ed_Formel, Ed_X);
    BindHandlers();
}

void TangentNormalWindow::BuildMenus() {
    StandardMenuOptions options;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &2 numerically"));
        N3 = Make<MenuItem>(examples, "N3", {}, QStringLiteral("-"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel4 = Make<MenuItem>(examples, "Beispiel4", {}, QStringLiteral("Example 2 g&raphically"));
        M_Verlauf = Make<MenuItem>(examples, "M_Verlauf", {}, QStringLiteral("Example &Tangent line / Normal line"));
        M_Verlauf->SetVisible(false);
        N4 = Make<MenuItem>(examples, "N4", {}, QStringLiteral("-"));
        Beispiel5 = Make<MenuItem>(examples, "Beispiel5", {}, QStringLiteral("Example Analytical determination"));
        N7 = Make<MenuItem>(examples, "N7", {}, QStringLiteral("-"));
        Beispiel6 = Make<MenuItem>(examples, "Beispiel6", {}, QStringLiteral("Example 1 T&angent -Secant"));
        Beispiel7 = Make<MenuItem>(examples, "Beispiel7", {}, QStringLiteral("Example 2 Ta&ngent -Secant"));
    };
    options.AddMenus = [this](MainMenu* bar) {
        Ableitunganalytisch1 =
            Make<MenuItem>(bar, "Ableitunganalytisch1", {}, QStringLiteral("&Analytical determination"));
    };
    BuildStandardMenu(options);
}

void TangentNormalWindow::BuildTopPanel() {
    const int up = kLayoutShift;
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kGroupWidth, 52}, QStringLiteral("Function"));
    Make<Label>(Groupbox1, "Label1", {12, 24, 44, 16}, QStringLiteral("f(x) ="));
    Ed_Formel = Make<Edit>(Groupbox1, "Ed_Formel", {60, 20 - up, kGroupWidth - 76, 22});

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 60, 300, 76}, QStringLiteral("Options"));
    Make<Label>(Groupbox2, "Label2", {12, 24, 86, 16}, QStringLiteral("Analysis at:"));
    Make<Label>(Groupbox2, "Label3", {100, 24, 12, 16}, QStringLiteral("X"));
    Make<Label>(Groupbox2, "Label4", {116, 24, 12, 16}, QStringLiteral("="));
    Ed_X = Make<MaskEdit>(Groupbox2, "Ed_X", {132, 20 - up, 100, 22});
    Cb_Tangente = Make<CheckBox>(Groupbox2, "Cb_Tangente", {12, 50 - up, 110, 20}, QStringLiteral("Tangent"));
    Cb_Normale = Make<CheckBox>(Groupbox2, "Cb_Normale", {132, 50 - up, 110, 20}, QStringLiteral("Normal"));
    Cb_Tangente->SetChecked(true);
    Cb_Normale->SetChecked(true);

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {316, 60, kGroupWidth - 308, 76}, QStringLiteral("Selection"));
    Rb_Tangente = Make<RadioButton>(Groupbox3, "Rb_Tangente", {12, 22, 200, 20}, QStringLiteral("Tangent / Normal"));
    Rb_Analyse = Make<RadioButton>(Groupbox3, "Rb_Analyse", {12, 46, 200, 20}, QStringLiteral("Tangent / Secant"));
    Rb_Tangente->SetChecked(true);

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 140, kGroupWidth, 100}, QStringLiteral("Display"));
    Image* samples[kDisplayPenSlots];
    static constexpr const char* kImageNames[] = {"Image1", "Image2", "Image3", "Image4"};
    static constexpr const char* kKeyNames[] = {"Label5", "Label6", "Label7", "Label8"};
    static constexpr const char* kKeys[] = {"Function", "Tangent", "Normal", "1st derivative"};
    for (int k = 0; k < kDisplayPenSlots; ++k) {
        samples[k] = Make<Image>(Groupbox4, kImageNames[k], {12, 26 + 18 * k, 36, 10});
        Make<Label>(Groupbox4, kKeyNames[k], {54, 22 + 18 * k, 100, 16}, QString::fromLatin1(kKeys[k]));
    }
    Image1 = samples[0];
    Image2 = samples[1];
    Image3 = samples[2];
    Image4 = samples[3];
    Chb_Pkt = Make<CheckBox>(Groupbox4, "Chb_Pkt", {180, 20, 220, 20}, QStringLiteral("Point at analysis position"));
    Chb_Ableit = Make<CheckBox>(Groupbox4, "Chb_Ableit", {180, 44, 220, 20}, QStringLiteral("1st derivative"));
    Chb_Stelle_X = Make<CheckBox>(Groupbox4, "Chb_Stelle_X", {180, 68, 220, 20}, QStringLiteral("Mark analysis position"));
    Chb_Werte = Make<CheckBox>(Groupbox4, "Chb_Werte", {410, 20, 200, 20}, QStringLiteral("Show values"));
    Chb_PunktLauf =
        Make<CheckBox>(Groupbox4, "Chb_PunktLauf", {410, 44, 200, 20}, QStringLiteral("Tangent line / Normal line"));
    Chb_Pkt->SetChecked(true);

    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {8, 244, kGroupWidth, 190}, QStringLiteral("Results"));
    Memo = Make<kv::Memo>(Groupbox5, "Memo", {10, 20 - up, kGroupWidth - 20, 160});
    Memo->SetReadOnly(true);
    QFont bold = Memo->Font();
    bold.setBold(true);
    Memo->SetFont(bold);
}

void TangentNormalWindow::BuildBottomPanel() {
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 150, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Image5 = Make<Image>(Pan_Unten, "Image5", {kClientWidth - 32, 13, 22, 22});
    Image5->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image5);
}

void TangentNormalWindow::BindHandlers() {
    BindFormulaEdits({Ed_Formel});
    BindNumberEdits({Ed_X});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image5);
    Ed_Formel->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        NumberEditKeyDown(Sender, key, shift);
    };
    Memo->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_OkClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Ableitunganalytisch1->OnClick = [this](QObject* Sender) { Ableitunganalytisch1Click(Sender); };
    Rb_Analyse->OnClick = [this](QObject* Sender) { Rb_AnalyseClick(Sender); };
    Rb_Tangente->OnClick = [this](QObject* Sender) { Rb_TangenteClick(Sender); };
    Chb_PunktLauf->OnClick = [this](QObject* Sender) { Chb_PunktLaufClick(Sender); };
    for (MenuItem* item : {Beispiel1, Beispiel3})
        item->OnClick = [this](QObject* Sender) { NumericExampleClick(Sender); };
    for (MenuItem* item : {Beispiel2, Beispiel4})
        item->OnClick = [this](QObject* Sender) { GraphicExampleClick(Sender); };
    Beispiel5->OnClick = [this](QObject* Sender) { AnalyticExampleClick(Sender); };
    M_Verlauf->OnClick = [this](QObject* Sender) { RunningPointExampleClick(Sender); };
    for (MenuItem* item : {Beispiel6, Beispiel7})
        item->OnClick = [this](QObject* Sender) { SecantExampleClick(Sender); };
}

void TangentNormalWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    Image* samples[] = {Image1, Image2, Image3, Image4};
    for (std::uint8_t slot = 1; slot <= kDisplayPenSlots; ++slot) DrawPenPreview(*samples[slot - 1], slot);
    TangentLegend = std::make_unique<QStringList>();
    RunningPointExample = 0;
    TangentExampleRunning = 0;
    Ed_X->SetText(QStringLiteral("1"));
    AlignMaskEditNumbers({Ed_X});
}

void TangentNormalWindow::FormClose(CloseAction& action) {
    RunningPointMode = 0;
    TangentLegend.reset();
    CalculusTopicForm::FormClose(action);
    if (gTangentNormalWindow == this) gTangentNormalWindow = nullptr;
}

void TangentNormalWindow::BeforeGraphLayout() {
    Rb_Tangente->SetChecked(true);
}

long double TangentNormalWindow::Position() const {
    return StrToFloatDef(StripBlanks(Ed_X->Text()), 0);
}

std::vector<QWidget*> TangentNormalWindow::NormalAnalysisControls() const {
    return {Cb_Tangente, Cb_Normale, Chb_Werte, Chb_Ableit, Chb_PunktLauf, Chb_Pkt, Chb_Stelle_X, Ed_X, Memo,
            Btn_Berechnen};
}

void TangentNormalWindow::Rb_AnalyseClick(QObject* Sender) {
    (void)Sender;
    SetControlsEnabled(NormalAnalysisControls(), {nullptr}, false);
    Memo->SetColor(clBtnFace);
    Ed_X->SetColor(clBtnFace);
}

void TangentNormalWindow::Rb_TangenteClick(QObject* Sender) {
    (void)Sender;
    SetControlsEnabled(NormalAnalysisControls(), {nullptr}, true);
    Memo->SetColor(clWindow);
    Ed_X->SetColor(clWindow);
}

void TangentNormalWindow::Chb_PunktLaufClick(QObject* Sender) {
    (void)Sender;
    const bool running = Chb_PunktLauf->Checked();
    if (running) {
        for (CheckBox* box : {Cb_Tangente, Cb_Normale, Chb_Ableit}) box->SetChecked(false);
    }
    SetControlsEnabled({Cb_Tangente, Cb_Normale, Chb_Ableit}, {nullptr}, !running);
}

void TangentNormalWindow::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    if (TangentLegend) TangentLegend->clear();
    const QString formula = Trim(Ed_Formel->Text());
    if (formula.isEmpty()) {
        ShowCatalogueMessage(74, {QStringLiteral("Function f(x) "), QString()}, MsgDlgType::Error, 0);
        return;
    }
    if (!CheckFormula({QStringLiteral("X")}, formula)) {
        Btn_Graph->SetEnabled(false);
        ShowCatalogueMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgDlgType::Error, 0);
        return;
    }
    NormalValid = 1;
    TangentValid = true;
    Memo->Lines().Clear();
    Btn_Graph->SetEnabled(true);
    RadianMode = 1;
    GraphFunctionTerm = formula;
    const long double x0 = Position();
    TangentValues[0] = 0;
    const TangentNormalOutcome out = ComputeTangentNormal(formula, x0, Ed_X->Text());
    Memo->Lines().AddStrings(out.MemoLines);
    if (TangentLegend) *TangentLegend = out.LegendLines;
    if (!out.Defined) return;
    if (out.NoTangent) {
        // A kink: neither the tangent nor the normal is drawn.
        TangentValid = false;
        NormalValid = 0;
        return;
    }
    TangentValues[0] = out.Slope;
    if (out.TangentDone) {
        TangentTerm = out.TangentTerm;
        TangentValues[2] = out.Slope;
        TangentValues[3] = out.Intercept;
    }
    if (out.NormalDone) {
        NormalTerm = out.NormalTerm;
        TangentValues[4] = out.NormalSlope;
        TangentValues[5] = out.NormalIntercept;
    }
    if (out.Horizontal) NormalValid = 0;
}

}  // namespace kv
