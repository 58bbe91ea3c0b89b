// "Conic sections with midpoint formula" topic window: controls, menu, set-up
// and the arrangement of its two variants.
#include "topics/conics/MidpointConicWindow.h"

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

constexpr int kClientWidth = 749;
constexpr int kBottomHeight = 55;
// 516 - 22 - 55 leaves 439 pixels. The lowest group, the display group, ends at 396 - 22 + 57 =
// 431 and so still fits; a larger kResultsExtra has only these 8 pixels to use up.
constexpr int kTopHeight = 516 - 22 - kBottomHeight;   // the client area less menu bar and bottom panel
constexpr int kFieldHeight = 21;
// The designed tops count from the menu bar; the input area starts below it.
constexpr int kMenuBar = 22;
// The characteristics group is this much taller than designed, so that its
// last analysis row ("Perimeter p:") stands whole inside the frame; the
// display group below moves down by as much, and the results group of the
// straight line grows with it to end on the same line.
constexpr int kResultsExtra = 14;

// Takes a designed top and gives the one inside Pan_Inputs: a group designed at 48 lands at 26. It
// is meant for direct children of Pan_Inputs; controls inside a group count from the group's own
// corner and do not go through here.
QRect Below(int left, int top, int width, int height) { return {left, top - kMenuBar, width, height}; }

}  // namespace

// The order of the steps matters. BuildTopicPanels fills in Pan_Inputs and Pan_Oben, which the
// later builders use as parents, and the tab order and BindHandlers dereference controls that
// BuildInputs and BuildLine create. Nothing here depends on ConicSectionVariant: both variants
// start from the same full set of controls, and FormCreate rearranges them afterwards.
MidpointConicWindow::MidpointConicWindow(QWidget* parent) : ConicSectionWindow(parent) {
    setObjectName(QStringLiteral("Form104"));
    SetCaption(QStringLiteral("Conic sections with midpoint formula - Straight lines"));
    SetUpTopicWindow(*this, 4030);
    BuildMenu();
    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Inputs, Pan_Oben);
    Pan_Inputs->setObjectName(QStringLiteral("Pan_Inputs"));
    BuildPages(Pan_Inputs, kClientWidth);
    BuildInputs();
    BuildResults();
    BuildLine();
    BuildDisplay();
    BuildButtons(Pan_Oben, QStringLiteral("Cl&ose"));
    const std::vector<QWidget*> order{Ed_A, Ed_B, Ed_Zahl, Rb_Parab1, Rb_Parab2, Rb_Parab3, Rb_Parab4, Ed_Ger_X,
                                      Ed_Ger_B, Ed_P1X,   Ed_P1Y,   Ed_P2X,    Ed_P2Y};
    // Links each control to the one before it, so the loop starts at 1: thirteen controls give
    // twelve links. A control added to the list must already exist and belong to this window.
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
    BindHandlers();
}

// The two arrays run in parallel: entry k of the names belongs to entry k of the captions. The
// position also carries meaning elsewhere, as entries 0 to 5 are the numerical examples and 6 to
// 11 the graphical ones that RunGraphicalExample takes, so a new entry in the middle would shift
// those indices.
void MidpointConicWindow::BuildMenu() {
    // The doubled l in the first name keeps it distinct from the seventh, which is otherwise
    // spelled the same.
    static const char* const kNames[12] = {"Beispiell11", "Beispiel31", "Beispiel21", "Beispiel41",
                                           "Beispiel9",   "Beispiel10", "Beispiel11", "Beispiel12",
                                           "Beispiel13",  "Beispiel14", "Beispiel15", "Beispiel16"};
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
    // One separator, between the numerical and the graphical examples.
    BuildExamplesMenu(kNames, kCaptions, 6, QStringLiteral("Examples II"));
}

// Creates the inputs of all six pages in one group, since the pages share these controls. The
// formula captions get only a nominal place at the corner of the group; arranging them for the
// active page is left to LayOutPage, which FormCreate calls as its last step.
void MidpointConicWindow::BuildInputs() {
    GroupBox2 = Make<GroupBox>(Pan_Inputs, "GroupBox2", Below(8, 48, 369, 97),
                               QStringLiteral("Inputs - Midpoint formula"));
    auto caption = [this](const char* name, const QString& text) {
        return Make<Label>(GroupBox2, name, {0, 0, 10, 16}, text);
    };
    Lbl_X = caption("Lbl_X", QStringLiteral("X"));
    Lbl_X2 = caption("Lbl_X2", QStringLiteral("2"));
    Lbl_Add = caption("Lbl_Add", QStringLiteral("-"));
    Lbl_Y = caption("Lbl_Y", QStringLiteral("Y"));
    Lbl_Y2 = caption("Lbl_Y2", QStringLiteral("2"));
    Lbl_Gleich = caption("Lbl_Gleich", QStringLiteral("="));
    Lbl_Ellipse = caption("Lbl_Ellipse", QStringLiteral("0 <= k <= 2*Pi"));
    Lbl_Ellipse->setVisible(false);
    Ed_A = Make<MaskEdit>(GroupBox2, "Ed_A", {24, 64, 72, kFieldHeight});
    Ed_B = Make<MaskEdit>(GroupBox2, "Ed_B", {160, 64, 72, kFieldHeight});
    Ed_Zahl = Make<MaskEdit>(GroupBox2, "Ed_Zahl", {280, 44, 72, kFieldHeight});
    Image4 = Make<Image>(GroupBox2, "Image4", {16, 52, 90, 6});
    Image16 = Make<Image>(GroupBox2, "Image16", {152, 52, 90, 6});
    // Each bar overhangs the field below it: the first runs from 16 to 106 over a field from 24 to
    // 96, and ends at 58, six pixels above the field's top at 64.
    DrawConicFractionBar(*Image4);
    DrawConicFractionBar(*Image16);
    Rb_Parab1 = Make<RadioButton>(GroupBox2, "Rb_Parab1", {200, 20, 160, 16}, QStringLiteral("Y^2 = 2*p*X"));
    Rb_Parab2 = Make<RadioButton>(GroupBox2, "Rb_Parab2", {200, 36, 160, 16}, QStringLiteral("Y^2 = -2*p*X"));
    Rb_Parab3 = Make<RadioButton>(GroupBox2, "Rb_Parab3", {200, 52, 160, 16}, QStringLiteral("X^2 = 2*p*Y"));
    Rb_Parab4 = Make<RadioButton>(GroupBox2, "Rb_Parab4", {200, 68, 160, 16}, QStringLiteral("X^2 = -2*p*Y"));
    // One of the four parabola equations is chosen from the start, even while the buttons are
    // hidden, so reading the choice finds an answer before the user has made one.
    Rb_Parab1->SetChecked(true);
    for (RadioButton* rb : {Rb_Parab1, Rb_Parab2, Rb_Parab3, Rb_Parab4}) rb->setVisible(false);
}

// Builds both forms of the line and the group for its intersection points, in the column that
// starts at x = 384. The two radio buttons are children of Pan_Inputs and not of the groups they
// head, which is why the group captions are empty and why the buttons are raised at the end. As
// siblings they also do not vanish with their group, so ArrangeVariant has to hide them by name.
void MidpointConicWindow::BuildLine() {
    GroupBox1 = Make<GroupBox>(Pan_Inputs, "GroupBox1", Below(384, 48, 353, 97), QString());
    Label8 = Make<Label>(GroupBox1, "Label8", {16, 52, 26, 16}, QStringLiteral("Y ="));
    Ed_Ger_X = Make<MaskEdit>(GroupBox1, "Ed_Ger_X", {46, 48, 90, kFieldHeight});
    Label9 = Make<Label>(GroupBox1, "Label9", {140, 52, 10, 16}, QStringLiteral("*"));
    Label21 = Make<Label>(GroupBox1, "Label21", {152, 52, 12, 16}, QStringLiteral("X"));
    Label28 = Make<Label>(GroupBox1, "Label28", {168, 52, 12, 16}, QStringLiteral("+"));
    Ed_Ger_B = Make<MaskEdit>(GroupBox1, "Ed_Ger_B", {184, 48, 90, kFieldHeight});
    Rb_Steigung = Make<RadioButton>(Pan_Inputs, "Rb_Steigung", Below(392, 56, 260, 20),
                                    QStringLiteral("Straight line in Form Y = m*x +b"));
    Rb_Steigung->SetChecked(true);

    GroupBox6 = Make<GroupBox>(Pan_Inputs, "GroupBox6", Below(384, 152, 353, 105), QString());
    Label2 = Make<Label>(GroupBox6, "Label2", {16, 36, 24, 16}, QStringLiteral("P1:"));
    Ed_P1X = Make<MaskEdit>(GroupBox6, "Ed_P1X", {46, 32, 90, kFieldHeight});
    Label12 = Make<Label>(GroupBox6, "Label12", {140, 36, 8, 16}, QStringLiteral(";"));
    Ed_P1Y = Make<MaskEdit>(GroupBox6, "Ed_P1Y", {152, 32, 90, kFieldHeight});
    Label7 = Make<Label>(GroupBox6, "Label7", {16, 68, 24, 16}, QStringLiteral("P2:"));
    Ed_P2X = Make<MaskEdit>(GroupBox6, "Ed_P2X", {46, 64, 90, kFieldHeight});
    Label14 = Make<Label>(GroupBox6, "Label14", {140, 68, 8, 16}, QStringLiteral(";"));
    Ed_P2Y = Make<MaskEdit>(GroupBox6, "Ed_P2Y", {152, 64, 90, kFieldHeight});
    Rb_Zweipkt = Make<RadioButton>(Pan_Inputs, "Rb_Zweipkt", Below(392, 158, 260, 20),
                                   QStringLiteral("Straight line in 2-P-Form"));

    GroupBox5 = Make<GroupBox>(Pan_Inputs, "GroupBox5", Below(384, 264, 353, 89), QStringLiteral("Results"));
    Label11 = Make<Label>(GroupBox5, "Label11", {12, 20, 200, 16}, QStringLiteral("Intersection points:"));
    Lbl_Schnittp_1 = ConicValueLabel(GroupBox5, "Lbl_Schnittp_1", {12, 42, 330, 16});
    Lbl_Schnittp_2 = ConicValueLabel(GroupBox5, "Lbl_Schnittp_2", {12, 62, 330, 16});
    // The radio buttons stand over the frames of their groups.
    Rb_Steigung->raise();
    Rb_Zweipkt->raise();
}

// The group is built 729 wide for the analysis variant; ArrangeVariant narrows it for the straight
// line. The asymptote equations start side by side on row 167, the first from 120 to 238 and the
// second from 240, and are stacked only in the narrow form.
void MidpointConicWindow::BuildResults() {
    GroupBox3 = Make<GroupBox>(Pan_Inputs, "GroupBox3", Below(8, 152, 729, 225 + kResultsExtra),
                               QStringLiteral("Characters of conic section"));
    BuildConicResults(*this, GroupBox3,
                      {.AsymptoteTop = 167,
                       .Asymptote1 = {120, 167, 118, 16},
                       .Asymptote2 = {240, 167, 118, 16},
                       .Point1Top = 186,
                       .Point2Top = 204,
                       .CurvatureRadius = u"Radius of curv.",
                       .CurvatureCentre = u"Centre of curv Cc.:"});
    // ArrangeVariant shows Label49 and Label50 again for the analysis variant; it leaves Label32
    // and Label33 hidden.
    for (Label* label : {Label49, Label50, Label32, Label33}) label->setVisible(false);
}

// The group starts at 382 + 14 = 396, five pixels below the characteristics group, which ends at
// 152 + 239 = 391. Both use kResultsExtra, so the gap stays when that constant changes. The boxes
// for both variants are created here, some of them on the same stretch of the row, and
// ArrangeVariant decides which remain.
void MidpointConicWindow::BuildDisplay() {
    GroupBox4 = Make<GroupBox>(Pan_Inputs, "GroupBox4", Below(8, 382 + kResultsExtra, 729, 57),
                               QStringLiteral("Display"));
    Lbl_Darstell = Make<Label>(GroupBox4, "Lbl_Darstell", {10, 16, 80, 16}, QStringLiteral("Hyperbola"));
    Image1 = Make<Image>(GroupBox4, "Image1", {92, 18, 42, 12});
    Chb_Asypmptoten = Make<CheckBox>(GroupBox4, "Chb_Asypmptoten", {10, 34, 120, 20}, QStringLiteral("Show asymptotes"));
    Chb_Asypmptoten->SetChecked(true);
    Image3 = Make<Image>(GroupBox4, "Image3", {132, 38, 42, 12});
    Chb_Gerade = Make<CheckBox>(GroupBox4, "Chb_Gerade", {190, 14, 130, 20}, QStringLiteral("Show straight line"));
    Chb_Gerade->SetChecked(true);
    Image2 = Make<Image>(GroupBox4, "Image2", {322, 18, 42, 12});
    Chb_Punkte = Make<CheckBox>(GroupBox4, "Chb_Punkte", {190, 34, 170, 20},
                                QStringLiteral("Show intersection points"));
    Chb_Punkte->SetChecked(true);
    Chb_Norm = Make<CheckBox>(GroupBox4, "Chb_Norm", {380, 14, 110, 20}, QStringLiteral("Show normals"));
    Image5 = Make<Image>(GroupBox4, "Image5", {490, 18, 20, 12});
    Chb_Tang = Make<CheckBox>(GroupBox4, "Chb_Tang", {380, 34, 110, 20}, QStringLiteral("Show tangents"));
    Image6 = Make<Image>(GroupBox4, "Image6", {490, 38, 20, 12});
    Chb_Werte = Make<CheckBox>(GroupBox4, "Chb_Werte", {520, 14, 100, 20}, QStringLiteral("Show values"));
    Chb_Ubereich = Make<CheckBox>(GroupBox4, "Chb_Ubereich", {520, 34, 130, 20}, QStringLiteral("Mark analysis pos."));
    Chb_Sub = Make<CheckBox>(GroupBox4, "Chb_Sub", {620, 14, 105, 20}, QStringLiteral("Show Subnorm. / Subtang."));
    Chb_PunktText = Make<CheckBox>(GroupBox4, "Chb_PunktText", {620, 34, 100, 20}, QStringLiteral("Show points"));
    // Appears only in the analysis variant, where ArrangeVariant moves it to the place of the line
    // box.
    Chb_PunktText->setVisible(false);
}

// Besides selecting its text, a click into a field of the line also chooses the form of the line
// that the field belongs to, so the user need not press the radio button first. The conic's own
// fields only select their text.
void MidpointConicWindow::BindHandlers() {
    BindCommonHandlers(Ed_P2Y);
    for (MaskEdit* edit : {Ed_A, Ed_B, Ed_Zahl}) edit->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
    for (MaskEdit* edit : {Ed_Ger_X, Ed_Ger_B})
        edit->OnClick = [this](QObject* Sender) {
            SelectAllMaskEdit(Sender);
            Rb_Steigung->SetChecked(true);
        };
    for (MaskEdit* edit : {Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y})
        edit->OnClick = [this](QObject* Sender) {
            SelectAllMaskEdit(Sender);
            Rb_Zweipkt->SetChecked(true);
        };
    // The two forms of the line are one choice.
    Rb_Steigung->OnClick = [this](QObject*) { Rb_Zweipkt->SetChecked(false); };
    // The buttons clear each other by hand, so a click on one form always drops the other.
    Rb_Zweipkt->OnClick = [this](QObject*) { Rb_Steigung->SetChecked(false); };
    for (RadioButton* rb : {Rb_Parab1, Rb_Parab2, Rb_Parab3, Rb_Parab4})
        rb->OnClick = [this](QObject* Sender) { Rb_ParabClick(Sender); };
}

// Fills the window once its controls exist. The masks are set before the numbers are aligned, the
// active page is chosen before LayOutPage arranges the inputs for it, and ArrangeVariant comes
// between them, so LayOutPage works on controls that already stand where the variant wants them.
void MidpointConicWindow::FormCreate() {
    StartFormCreate({{kModeConicMidpointLine, kStyleConicMidpointLine}, {kModeConicMidpoint, kStyleConicMidpoint}});
    // The two lists are shared beyond this window object; FormClose empties the pointers again, so
    // they hold lists only between these two calls.
    ConicPointListX = std::make_unique<QStringList>();
    ConicPointListY = std::make_unique<QStringList>();
    SetEditMasks({Ed_A, Ed_B, Ed_Zahl}, QStringLiteral("99999,999;1; "));
    // The fields of the line get one more leading position, the #, than those of the conic.
    SetEditMasks({Ed_Ger_X, Ed_Ger_B, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y}, QStringLiteral("#99999,999;1; "));
    AlignMaskEditNumbers(Edits());
    ClearFields(this, {Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz, Lbl_Asympt_1, Lbl_Asympt_2,
                       Lbl_Schnittp_1, Lbl_Schnittp_2});
    // Matches the "Hyperbola" caption set next, as HyperbolaPage is true for this sheet.
    PageControl1->SetActivePage(TabSheet1);
    Lbl_Darstell->SetCaption(QStringLiteral("Hyperbola"));
    ConicNoAsymptotes = 0;
    ConicFirstPairVoid = 0;
    SetControlsVisible(false, {Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz, Lbl_Schnittp_1,
                               Lbl_Schnittp_2});
    ShowTopicStatus(ConicSectionVariant == 1 ? QStringLiteral(" Conic sections with midpoint formula")
                                             : QStringLiteral(" Conic sections with midpoint formula - Straight lines"));
    ArrangeVariant();
    LayOutPage();
}

// Turns the common set of controls into one of the two variants: 1 is the analysis at a position,
// any other value the straight line. It must run once for each window. The asymptote labels are
// moved relative to where they stand, so a second run would shift them again, and neither branch
// restores what the other hid or resized. A change of variant therefore needs a new window.
void MidpointConicWindow::ArrangeVariant() {
    CaptionPages({u"Hyperbola (explicit form)", u"Ellipse (explicit form)", u"Parabola (explicit form)",
                  u"Hyperbola (parametric form)", u"Ellipse (parametric form)", u"Parabola (parametric form)"});
    if (ConicSectionVariant == 1) {
        SetCaption(QStringLiteral("Conic sections with midpoint formula"));
        HelpContext = 4010;
        for (CheckBox* box : {Chb_Gerade, Chb_Punkte}) {
            // Unchecked as well as hidden, because a hidden box keeps its state and would still
            // count as switched on wherever isChecked decides what is drawn.
            box->SetChecked(false);
            box->setVisible(false);
        }
        Chb_PunktText->setVisible(true);
        // The subnormal box takes the place of the points box, "Show points" that of the line box.
        Chb_Sub->setGeometry(Chb_Punkte->x(), Chb_Punkte->y(), 180, Chb_Sub->height());
        // A hidden control keeps its geometry, so the line box still gives the place, (190, 14).
        // The subnormal box now stands at (190, 34) and, 180 wide, ends at 370, just short of the
        // normals box at 380.
        Chb_PunktText->move(Chb_Gerade->pos());
        Image2->setVisible(false);
        // Only the first two buttons are spread out, from tops 20 and 36 to 30 and 60; the other
        // two keep their places.
        Rb_Parab1->move(Rb_Parab1->x(), 30);
        Rb_Parab2->move(Rb_Parab2->x(), 60);
        SetControlsVisible(true, {Label49, Label50});
        GroupBox3->resize(729, GroupBox3->height());
        GroupBox1->setVisible(false);
        // The two-point group moves up into the frame of the hidden slope group and becomes the
        // input of the analysis position. Its height drops from 105 to 97, which is enough for the
        // single field left in it, from 40 to 61.
        GroupBox6->setGeometry(GroupBox1->geometry());
        SetControlsVisible(false, {Rb_Steigung, Ed_Ger_X, Rb_Zweipkt});
        // Label and field both go down by 8, which keeps the label 4 pixels lower than the field.
        Label2->move(Label2->x(), 44);
        Label2->SetCaption(QStringLiteral("X ="));
        Ed_P1X->move(Ed_P1X->x(), 40);
        GroupBox6->SetCaption(QStringLiteral("Analyse pos. "));
        // Of the two-point group only Label2 and Ed_P1X remain, so Ed_P1X alone carries the
        // position; the rest of the list belongs to the straight line.
        SetControlsVisible(false, {GroupBox5, Ed_Ger_B, Label9, Label21, Label28, Label12, Label14, Label7, Ed_P1Y,
                                   Ed_P2X, Ed_P2Y});
        SetControlsVisible(true, {AnalysisCaptions.begin(), AnalysisCaptions.end()});
        return;
    }
    HelpContext = 4030;
    // Takes the place of the normals box, which is hidden below: 380 + 10 gives x = 390.
    Chb_Werte->move(Chb_Norm->x() + 10, Chb_Werte->y());
    // 8 + 369 ends at 377 and leaves the column from 384 on to the groups of the straight line.
    GroupBox3->resize(369, GroupBox3->height());
    // Grows the group from its built height of 89 to 114 + 14 = 128.
    GroupBox5->resize(GroupBox5->width(), 114 + kResultsExtra);
    SetControlsVisible(false, {Image5, Image6, Chb_Norm, Chb_Tang, Chb_Ubereich, Chb_Sub, Label34, Label35});
    // The two asymptote equations stand one under the other.
    Lbl_Asympt_2->move(Lbl_Asympt_1->x(), Lbl_Asympt_1->y());
    Lbl_Asympt_1->move(Lbl_Asympt_1->x(), Lbl_Asympt_1->y() - 15);
    Lbl_Asympt->move(Lbl_Asympt->x(), Lbl_Asympt->y() - 15);
}

// Puts the focus on the bottom panel, so activating the window does not place the cursor in one of
// the number fields. The test skips a panel that is hidden or disabled.
void MidpointConicWindow::FormActivate() {
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// Asks for the window to be freed and lets go of the shared point lists. The global pointer is
// cleared only if it names this very window, so closing another instance leaves the registered one
// reachable.
void MidpointConicWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    ConicPointListX.reset();
    ConicPointListY.reset();
    if (gMidpointConicWindow == this) gMidpointConicWindow = nullptr;
}

// The explicit and the parametric page of a conic count as the same kind. There is no third test
// for the parabola: its pages are those for which both this and EllipsePage answer false.
bool MidpointConicWindow::HyperbolaPage() const {
    const QWidget* page = PageControl1->ActivePage();
    return page == TabSheet1 || page == TabSheet3;
}

bool MidpointConicWindow::EllipsePage() const {
    const QWidget* page = PageControl1->ActivePage();
    return page == TabSheet2 || page == TabSheet4;
}

void CreateForm104Hidden() { CreateFormIfNeeded(gMidpointConicWindow); }

// Hands over the two point lists together with the window pointer, the same three things that
// FormClose gives up.
void ReleaseForm104() { ReleaseHiddenConicWindow(gMidpointConicWindow, ConicPointListX, ConicPointListY); }

}  // namespace kv
