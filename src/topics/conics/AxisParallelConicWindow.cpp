// "Conic sections in axis-parallel position" topic window: controls, menu,
// set-up and the page layouts.
#include "topics/conics/AxisParallelConicWindow.h"

#include <QFont>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Make.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/ConicWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 750;
constexpr int kTopHeight = 464;
constexpr int kBottomHeight = 55;
constexpr int kHelpContext = 4020;
constexpr int kFieldHeight = 21;

}  // namespace

// The steps build on each other: BuildTopicPanels supplies the two panels that the pages, groups
// and buttons take as parents, and the tab order and the handlers need the finished edits.
// Pan_Oben and Pan_oben are different panels whose names differ only in the case of one letter.
AxisParallelConicWindow::AxisParallelConicWindow(QWidget* parent) : ConicSectionWindow(parent) {
    setObjectName(QStringLiteral("Form185"));
    SetCaption(QStringLiteral("Conic sections with midpoint formula"));
    SetUpTopicWindow(*this, kHelpContext);
    BuildMenu();
    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_oben);
    BuildPages(Pan_Oben, kClientWidth);
    BuildInputs();
    BuildResults();
    BuildDisplay();
    BuildButtons(Pan_oben, QStringLiteral("&Cl&ose"));
    // Each call puts its second widget right after its first, so the pairs must be chained in this
    // order. The radio buttons are created after Ed_D; the chain moves them between Ed_Zahl and
    // Ed_C.
    QWidget::setTabOrder(Ed_A, Ed_B);
    QWidget::setTabOrder(Ed_B, Ed_Zahl);
    QWidget::setTabOrder(Ed_Zahl, Rb_Parab1);
    QWidget::setTabOrder(Rb_Parab1, Rb_Parab2);
    QWidget::setTabOrder(Rb_Parab2, Ed_C);
    QWidget::setTabOrder(Ed_C, Ed_D);
    QWidget::setTabOrder(Ed_D, Ed_P1X);
    BindHandlers();
}

void AxisParallelConicWindow::BuildMenu() {
    // Entry i here and entry i of kCaptions describe the same example. The graph layouts start the
    // hyperbola example through Examples[6], so moving entries would change what they draw.
    static const char* const kNames[12] = {"Beispiel1",  "Beispiel2",  "Beispiel3",  "Beispiel4",
                                           "Beispiel5",  "Beispiel6",  "Beispiel7",  "Beispiel8",
                                           "Beispiel9",  "Beispiel10", "BeispielParabelinMittelpunktformgraphisch1",
                                           "BeispielParabelinParameterformgraphisch1"};
    // The digits serve as access keys up to example 10, which uses its 0; examples 11 and 12 use
    // the letters P and a, so no key occurs twice.
    static const char16_t* const kCaptions[12] = {
        u"Example &1 Hyperbola numerically",
        u"Example &2 Hyperbola in parametric form numerically",
        u"Example &3 Ellipse numerically",
        u"Example &4 Ellipse in parametric form numerically",
        u"Example &5 Parabola numerically",
        u"Example &6 Parabola in parametric form numerically",
        u"Example &7 Hyperbola graphically",
        u"Example &8 Hyperbola in parametric form graphically",
        u"Example &9 Ellipse graphically",
        u"Example 1&0 Ellipse in parametric form graphically",
        u"Example 11 &Parabola graphically",
        u"Example 12 P&arabola in parametric form graphically",
    };
    // A separator after every pair of examples.
    BuildExamplesMenu(kNames, kCaptions, 2, QStringLiteral("E&xamples II"));
}

// Creates the controls of the equation once, at placeholder positions. LayOutPage later moves,
// captions and shows the ones the active page needs, so a new control of the equation must also be
// added to its list of inputs to be hidden.
void AxisParallelConicWindow::BuildInputs() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 32, 500, 112}, QStringLiteral("Inputs - Midpoint formula"));
    auto caption = [this](const char* name, const QString& text) {
        return Make<Label>(GroupBox2, name, {0, 0, 10, 16}, text);
    };
    Lbl_Klamm1 = caption("Lbl_Klamm1", QStringLiteral("("));
    Lbl_X = caption("Lbl_X", QStringLiteral("X"));
    Lbl_Minus1 = caption("Lbl_Minus1", QStringLiteral("-"));
    Lbl_Klamm2 = caption("Lbl_Klamm2", QStringLiteral(")"));
    Lbl_X2 = caption("Lbl_X2", QStringLiteral("2"));
    Lbl_Add = caption("Lbl_Add", QStringLiteral("-"));
    Lbl_Klamm3 = caption("Lbl_Klamm3", QStringLiteral("("));
    Lbl_Y = caption("Lbl_Y", QStringLiteral("Y"));
    Lbl_Minus2 = caption("Lbl_Minus2", QStringLiteral("-"));
    Lbl_Klamm4 = caption("Lbl_Klamm4", QStringLiteral(")"));
    Lbl_Y2 = caption("Lbl_Y2", QStringLiteral("2"));
    Lbl_Gleich = caption("Lbl_Gleich", QStringLiteral("="));
    Lbl_Ellipse = caption("Lbl_Ellipse", QStringLiteral("0 <= k <= 2*Pi"));
    Lbl_Ellipse->setVisible(false);
    Ed_A = Make<MaskEdit>(GroupBox2, "Ed_A", {0, 0, 72, kFieldHeight});
    Ed_B = Make<MaskEdit>(GroupBox2, "Ed_B", {0, 0, 72, kFieldHeight});
    Ed_Zahl = Make<MaskEdit>(GroupBox2, "Ed_Zahl", {0, 0, 72, kFieldHeight});
    Ed_C = Make<MaskEdit>(GroupBox2, "Ed_C", {0, 0, 72, kFieldHeight});
    Ed_D = Make<MaskEdit>(GroupBox2, "Ed_D", {0, 0, 72, kFieldHeight});
    Image4 = Make<Image>(GroupBox2, "Image4", {0, 0, 100, 6});
    Image16 = Make<Image>(GroupBox2, "Image16", {0, 0, 100, 6});
    DrawConicFractionBar(*Image4);
    DrawConicFractionBar(*Image16);
    // These captions last only until LayOutPage first shows the buttons, on TabSheet6, where it
    // replaces them with the parameter forms.
    Rb_Parab1 = Make<RadioButton>(GroupBox2, "Rb_Parab1", {330, 30, 150, 20}, QStringLiteral("Y^2 = 2*p*X"));
    Rb_Parab2 = Make<RadioButton>(GroupBox2, "Rb_Parab2", {330, 60, 150, 20}, QStringLiteral("Y^2 = -2*p*X"));
    // Gives LayOutPage a defined choice from the start, the branch with X = K^2.
    Rb_Parab1->SetChecked(true);
    Rb_Parab1->setVisible(false);
    Rb_Parab2->setVisible(false);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {516, 32, 226, 112}, QStringLiteral("Analysis position"));
    Make<Label>(GroupBox1, "Label8", {20, 48, 30, 16}, QStringLiteral("X ="));
    Ed_P1X = Make<MaskEdit>(GroupBox1, "Ed_P1X", {56, 44, 90, kFieldHeight});
    Ed_P1X->SetText(QStringLiteral("0"));
}

// The result labels come from a builder that takes the window's own positions as parameters. The
// second asymptote stands 18 pixels below the first (152 and 170), and the two point rows follow
// at 196 and 216 inside a group 246 high.
void AxisParallelConicWindow::BuildResults() {
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 148, 729, 246}, QStringLiteral("Results"));
    BuildConicResults(*this, GroupBox3,
                      {.AsymptoteTop = 152,
                       .Asymptote1 = {120, 152, 220, 16},
                       .Asymptote2 = {120, 170, 220, 16},
                       .Point1Top = 196,
                       .Point2Top = 216,
                       .CurvatureRadius = u"Radius of curvature",
                       .CurvatureCentre = u"Centre of curv. Cc:"});
}

// The group has two rows, near y = 16 and y = 38, with the preview images beside their captions.
// LayOutPage rewrites Lbl_Darstell for the kind of conic.
void AxisParallelConicWindow::BuildDisplay() {
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 398, 729, 62}, QStringLiteral("Display"));
    Lbl_Darstell = Make<Label>(GroupBox4, "Lbl_Darstell", {10, 18, 80, 16}, QStringLiteral("Hyperbola"));
    Image1 = Make<Image>(GroupBox4, "Image1", {92, 20, 42, 12});
    Chb_Asypmptoten = Make<CheckBox>(GroupBox4, "Chb_Asypmptoten", {10, 38, 120, 20}, QStringLiteral("Show asymptotes"));
    // LayOutPage hides this box on ellipse and parabola pages but leaves its tick alone. The
    // checked state therefore says nothing about asymptotes unless the page is a hyperbola.
    Chb_Asypmptoten->SetChecked(true);
    Image3 = Make<Image>(GroupBox4, "Image3", {132, 42, 42, 12});
    Chb_Werte = Make<CheckBox>(GroupBox4, "Chb_Werte", {190, 16, 110, 20}, QStringLiteral("Show values"));
    Image2 = Make<Image>(GroupBox4, "Image2", {300, 20, 42, 12});
    Chb_Norm = Make<CheckBox>(GroupBox4, "Chb_Norm", {190, 38, 110, 20}, QStringLiteral("Show normals"));
    Chb_Tang = Make<CheckBox>(GroupBox4, "Chb_Tang", {360, 16, 110, 20}, QStringLiteral("Show tangents"));
    Chb_Ubereich = Make<CheckBox>(GroupBox4, "Chb_Ubereich", {360, 38, 130, 20}, QStringLiteral("Mark analysis pos."));
    Chb_PunktText = Make<CheckBox>(GroupBox4, "Chb_PunktText", {520, 16, 110, 20}, QStringLiteral("Show points"));
    Chb_Sub = Make<CheckBox>(GroupBox4, "Chb_Sub", {520, 38, 200, 20}, QStringLiteral("Show subnormal / - tangent"));
}

// Must run after BuildInputs, because Edits() returns the pointers as they are at the moment of
// the call and they are null until the edits exist.
void AxisParallelConicWindow::BindHandlers() {
    BindCommonHandlers(nullptr);
    for (MaskEdit* edit : Edits()) edit->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
    Rb_Parab1->OnClick = [this](QObject* Sender) { Rb_Parab1Click(Sender); };
    Rb_Parab2->OnClick = [this](QObject* Sender) { Rb_Parab1Click(Sender); };
}

// Brings the finished controls into their starting state. The page is chosen before LayOutPage
// reads it, and LayOutPage comes last because it replaces the masks of the five conic edits with
// those of the page.
void AxisParallelConicWindow::FormCreate() {
    StartFormCreate({{kModeConicAxisParallel, kStyleConicAxisParallel}});
    // The two lists are globals, not members. Assigning new ones frees any left from before, and
    // FormClose releases them again.
    AxisConicPointListX = std::make_unique<QStringList>();
    AxisConicPointListY = std::make_unique<QStringList>();
    AxisConicSwitch = 0;
    AxisConicFlagC = 0;
    SetEditMasks({Ed_A, Ed_B, Ed_Zahl}, QStringLiteral("99999,999;1; "));
    SetEditMasks({Ed_C, Ed_D}, QStringLiteral("#9999,999;1; "));
    // Ed_P1X gets its mask here alone; LayOutPage never touches it, so the analysis position is
    // entered in the same format on every page.
    SetEditMasks({Ed_P1X}, QStringLiteral("#99999,999;1; "));
    AlignMaskEditNumbers(Edits());
    PageControl1->SetActivePage(TabSheet1);
    SetControlsVisible(true, {AnalysisCaptions.begin(), AnalysisCaptions.end()});
    SetControlsVisible(false, {Label32, Label33});
    // Replaces the caption given in the constructor.
    SetCaption(QStringLiteral("Conic sections in axis-parallel position "));
    // The captions do not run by sheet number. LayOutPage treats TabSheet5 as the explicit
    // parabola and TabSheet3 and TabSheet4 as parameter forms, so this list corresponds to sheets
    // 1, 2, 5, 3, 4, 6.
    CaptionPages({u"Hyperbola (explicit form)", u"Ellipse (explicit form)", u"Parabola (explicit form)",
                  u"Hyperbola (parameter form)", u"Ellipse (parameter form)", u"Parabola (parameter form)"});
    LayOutPage();
}

void AxisParallelConicWindow::FormActivate() {
    ShowTopicStatus(QStringLiteral(" Conic sections in axis-parallel position"));
    if (Pan_oben->isVisible() && Pan_oben->isEnabled()) Pan_oben->setFocus(Qt::OtherFocusReason);
}

// The window is freed on closing, so the global pointer must not outlive it. It is cleared only if
// it refers to this very window; closing another instance leaves it as it is.
void AxisParallelConicWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    AxisConicPointListX.reset();
    AxisConicPointListY.reset();
    if (gAxisParallelConicWindow == this) gAxisParallelConicWindow = nullptr;
}

void CreateForm185Hidden() { CreateFormIfNeeded(gAxisParallelConicWindow); }

// The point lists are handed over along with the window because they are globals and would not go
// away with its members.
void ReleaseForm185() { ReleaseHiddenConicWindow(gAxisParallelConicWindow, AxisConicPointListX, AxisConicPointListY); }

}  // namespace kv
