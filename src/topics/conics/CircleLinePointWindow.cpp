// "Circle - Straight line - Point" topic window: controls, menu, set-up and
// the behaviour of its fields and check boxes.
#include "topics/conics/CircleLinePointWindow.h"

#include <QFont>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

// The controls are placed by absolute coordinates inside these sizes. The right column of group
// boxes ends at 388 + 372 = 760 of 768, and the lowest boxes end at 362 + 86 = 230 + 218 = 448 of
// 452, so a smaller panel would cut them off.
constexpr int kClientWidth = 768;
constexpr int kTopHeight = 452;
constexpr int kBottomHeight = 48;
constexpr int kHelpContext = 4000;
constexpr int kEscape = 27;
constexpr int kEnter = 13;
constexpr int kFieldHeight = 21;
// Both masks give five optional digits before the comma and three after it; the signed one has a
// further leading place, '#', that can take the sign. FieldText writes three decimals as well.
// SetFieldMask decides which field gets which mask.
constexpr char16_t kSignedMask[] = u"#99999,999;1; ";
constexpr char16_t kUnsignedMask[] = u"99999,999;1; ";

// The bounds count from the parent, so a caption inside a group box uses other coordinates than
// the fields, which sit on Pan_Oben. In GroupBox1, which starts at x = 8, a caption at x = 12
// stands at x = 20 of the panel.
Label* CaptionLabel(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

// A result label: wide, fixed size, bold text.
Label* ResultLabel(QWidget* parent, const char* name, QRect bounds) {
    Label* label = Make<Label>(parent, name, bounds);
    // The result texts vary in length; without automatic sizing the label keeps the rectangle it
    // was given, whatever is written into it.
    label->SetAutoSize(false);
    QFont bold = label->font();
    // Only the local copy of the font is changed here, so the label turns bold only with the
    // setFont call that follows.
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A round bracket of a column vector, open to the right or to the left.
void DrawColumnBracket(Image& image, bool opening) {
    Canvas& canvas = image.Canvas();
    // For an image 8 wide, the opening ellipse spans x = 1 to 16, so that its left half fills the
    // image. The closing one spans x = -8 to 7 and shows its right half. The arc runs
    // counterclockwise, so the opening one goes from top to bottom and the closing one from bottom
    // to top.
    const int w = image.Width(), h = image.Height();
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.FillRect(0, 0, w, h);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    // A flat arc: the left or the right half of a tall ellipse.
    if (opening) canvas.Arc(1, 0, 2 * w, h, w, 0, w, h);
    else canvas.Arc(-w, 0, w - 1, h, 0, h, 0, 0);
    canvas.End();
}

}  // namespace

// The order of the calls matters. The panels come first because the groups use them as parents,
// and the tab order and the handlers come last because they go through NumberFields(), which needs
// every field to exist. Check marks set while building are therefore set before any handler is
// bound.
CircleLinePointWindow::CircleLinePointWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form97"));
    SetCaption(QStringLiteral("Circle - Straight line - Point"));
    SetUpTopicWindow(*this, kHelpContext);
    BuildMenu();
    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildCircleGroup();
    BuildPointGroup();
    BuildLineGroup();
    BuildCircle2Group();
    BuildDisplayGroup();
    BuildBottomPanel();
    const std::vector<MaskEdit*> fields = NumberFields();
    // Chains neighbouring pairs, 20 for the 21 fields, so the Tab key follows the order of
    // NumberFields(), as the Enter key does in Ed_AXKeyDown.
    for (std::size_t k = 1; k < fields.size(); ++k) QWidget::setTabOrder(fields[k - 1], fields[k]);
    BindHandlers();
}

// Beenden1 and Hilfe1 stand directly on the menu bar and act on a click themselves. Beispiele1,
// BeispieleII1 and Drucken only carry sub-items and get no handler in BindHandlers.
void CircleLinePointWindow::BuildMenu() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Example I"));
    Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &1 numerically"));
    Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2 numerically"));
    Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example &3 numerically"));
    N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    Beispiel1G = Make<MenuItem>(Beispiele1, "Beispiel1G", {}, QStringLiteral("Example 1 &graphically"));
    Beispiel2G = Make<MenuItem>(Beispiele1, "Beispiel2G", {}, QStringLiteral("Example 2 g&raphically"));
    Beispiel3G = Make<MenuItem>(Beispiele1, "Beispiel3G", {}, QStringLiteral("Example 3 gr&aphically"));
    BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, QStringLiteral("E&xamples II"));
    GraphLayout11 = Make<MenuItem>(BeispieleII1, "GraphLayout11", {}, QStringLiteral("Graph - Layout &1"));
    GraphLayout21 = Make<MenuItem>(BeispieleII1, "GraphLayout21", {}, QStringLiteral("Graph - Layout &2"));
    GraphLayout31 = Make<MenuItem>(BeispieleII1, "GraphLayout31", {}, QStringLiteral("Graph - Layout &3"));
    GraphLayout41 = Make<MenuItem>(BeispieleII1, "GraphLayout41", {}, QStringLiteral("Graph - Layout &4"));
    Drucken = Make<MenuItem>(MainMenu1, "Drucken", {}, QStringLiteral("&Print"));
    Drucken1 = Make<MenuItem>(Drucken, "Drucken1", {}, QStringLiteral("Print preview"));
    N2 = Make<MenuItem>(Drucken, "N2", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
}

void CircleLinePointWindow::BuildCircleGroup() {
    // The box is made before the fields and radio buttons placed over it. They are its siblings on
    // Pan_Oben, and Qt stacks later siblings on top, so a box made last would cover them. The
    // other groups that put fields on Pan_Oben follow the same order.
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 0, 372, 226}, QStringLiteral("1st circle C1"));
    // The three radio buttons share the parent Pan_Oben, which makes them exclude one another.
    // Mind the names: the Ed_Koord fields belong to Rb_Vektorform and the Ed_Vek fields to
    // Rb_Koord, and the click and enter handlers use this pairing.
    Rb_Vektorform = Make<RadioButton>(Pan_Oben, "Rb_Vektorform", {18, 18, 200, 20}, QStringLiteral("Vectorial form"));
    Rb_Vektorform->SetChecked(true);
    CaptionLabel(GroupBox1, "Label1", {12, 46, 40, 16}, QStringLiteral("(X - ("));
    Ed_Koord_X = Make<MaskEdit>(Pan_Oben, "Ed_Koord_X", {56, 42, 72, kFieldHeight});
    CaptionLabel(GroupBox1, "Label2", {124, 46, 8, 16}, QStringLiteral("|"));
    Ed_Koord_Y = Make<MaskEdit>(Pan_Oben, "Ed_Koord_Y", {136, 42, 72, kFieldHeight});
    CaptionLabel(GroupBox1, "Label3", {204, 46, 40, 16}, QStringLiteral("))^2 ="));
    // Takes the squared radius: a circle of radius 5 is entered as 25.
    Ed_Koord_Rad = Make<MaskEdit>(Pan_Oben, "Ed_Koord_Rad", {250, 42, 72, kFieldHeight});
    CaptionLabel(GroupBox1, "Label4", {318, 46, 40, 16}, QStringLiteral("(r^2)"));

    // The three coefficients a, b, c describe the centre (-a/2 | -b/2) and r^2 = a^2/4 + b^2/4 -
    // c. For example -4, -6 and -12 give the centre (2|3) and r^2 = 4 + 9 + 12 = 25. All three can
    // be negative, so they need the signed mask.
    Rb_Koord = Make<RadioButton>(Pan_Oben, "Rb_Koord", {18, 76, 200, 20}, QStringLiteral("Cartesic form"));
    CaptionLabel(GroupBox1, "Label5", {8, 104, 60, 16}, QStringLiteral("X²+Y²+"));
    Ed_Vek_X = Make<MaskEdit>(Pan_Oben, "Ed_Vek_X", {70, 100, 72, kFieldHeight});
    CaptionLabel(GroupBox1, "Label6", {136, 104, 28, 16}, QStringLiteral("*X +"));
    Ed_Vek_Y = Make<MaskEdit>(Pan_Oben, "Ed_Vek_Y", {168, 100, 72, kFieldHeight});
    CaptionLabel(GroupBox1, "Label7", {234, 104, 28, 16}, QStringLiteral("*Y +"));
    Ed_Vek_Zahl = Make<MaskEdit>(Pan_Oben, "Ed_Vek_Zahl", {266, 100, 72, kFieldHeight});
    CaptionLabel(GroupBox1, "Label8", {334, 104, 30, 16}, QStringLiteral("= 0"));

    Rb_3Punkte = Make<RadioButton>(Pan_Oben, "Rb_3Punkte", {18, 134, 200, 20}, QStringLiteral("3 point form"));
    struct PointRow {
        const char* caption;
        const char* name;
        MaskEdit** x;
        MaskEdit** y;
        const char* xName;
        const char* yName;
        int left, top;
    };
    // Each row holds the addresses of two member pointers, so that the loop can store the new
    // fields in the members themselves. left and top are coordinates of Pan_Oben.
    const PointRow rows[] = {
        {"A ", "Label9", &Ed_AX, &Ed_AY, "Ed_AX", "Ed_AY", 12, 160},
        {"B ", "Label10", &Ed_BX, &Ed_BY, "Ed_BX", "Ed_BY", 196, 160},
        {"C ", "Label11", &Ed_CX, &Ed_CY, "Ed_CX", "Ed_CY", 12, 190},
    };
    for (const PointRow& r : rows) {
        // The caption belongs to GroupBox1, which starts at x = 8, hence the - 8. For row B with
        // left = 196 it lands at 188 in the box, which is 196 on the panel, and the fields follow
        // at 212 and 288.
        CaptionLabel(GroupBox1, r.name, {r.left - 8, r.top + 4, 16, 16}, QString::fromLatin1(r.caption));
        *r.x = Make<MaskEdit>(Pan_Oben, r.xName, {r.left + 16, r.top, 72, kFieldHeight});
        *r.y = Make<MaskEdit>(Pan_Oben, r.yName, {r.left + 92, r.top, 72, kFieldHeight});
    }
}

void CircleLinePointWindow::BuildPointGroup() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {388, 0, 372, 226}, QStringLiteral("Point P"));
    Chb_OP_Punkt = Make<CheckBox>(Pan_Oben, "Chb_OP_Punkt", {398, 20, 80, 20}, QStringLiteral("Point"));
    CaptionLabel(GroupBox2, "Label12", {100, 24, 20, 16}, QStringLiteral("P("));
    Ed_Punkt_X = Make<MaskEdit>(Pan_Oben, "Ed_Punkt_X", {510, 20, 72, kFieldHeight});
    CaptionLabel(GroupBox2, "Label13", {198, 24, 8, 16}, QStringLiteral("/"));
    Ed_Punkt_Y = Make<MaskEdit>(Pan_Oben, "Ed_Punkt_Y", {598, 20, 72, kFieldHeight});
    CaptionLabel(GroupBox2, "Label14", {286, 24, 8, 16}, QStringLiteral(")"));

    // The result box lies inside the area of GroupBox2 but is its sibling, so it has to be made
    // after it to stay visible. Its labels are its own children and are placed from its corner.
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {396, 50, 356, 168}, QStringLiteral("Result"));
    Lbl_Punkt = ResultLabel(GroupBox3, "Lbl_Punkt", {10, 18, 336, 16});
    Lbl_KreisTang = ResultLabel(GroupBox3, "Lbl_KreisTang", {10, 38, 336, 16});
    Lbl_Tangenten1 = ResultLabel(GroupBox3, "Lbl_Tangenten1", {10, 58, 336, 16});
    Lbl_Tangenten2 = ResultLabel(GroupBox3, "Lbl_Tangenten2", {10, 78, 336, 16});
    // A heading with a fixed text, yet ResultLabels() hands it out together with the computed
    // lines. FormCreate does not put it among the labels it hides.
    Lbl_Ber_Pkt = CaptionLabel(GroupBox3, "Lbl_Ber_Pkt", {10, 102, 120, 16}, QStringLiteral("Touch point :"));
    Lbl_Beruehrpkt1 = ResultLabel(GroupBox3, "Lbl_Beruehrpkt1", {10, 122, 336, 16});
    Lbl_Beruehrpkt2 = ResultLabel(GroupBox3, "Lbl_Beruehrpkt2", {10, 142, 336, 16});
}

// Both forms of the straight line share the same four fields: the left column is the point or P1,
// the right one the direction or P2. The two check boxes only change what is shown around the
// fields.
void CircleLinePointWindow::BuildLineGroup() {
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 230, 372, 128}, QStringLiteral("Straight line g"));
    Chb_OP_Gerade = Make<CheckBox>(Pan_Oben, "Chb_OP_Gerade", {18, 248, 110, 20}, QStringLiteral("P- D- Form"));
    Chb_2Punkte = Make<CheckBox>(Pan_Oben, "Chb_2Punkte", {140, 248, 110, 20}, QStringLiteral("2-P-Form"));
    CaptionLabel(GroupBox4, "Label15", {10, 52, 40, 16}, QStringLiteral("g: X ="));
    // Left column: the point (or P1); right column: the direction (or P2).
    Lbl_P1 = CaptionLabel(GroupBox4, "Lbl_P1", {56, 52, 26, 16}, QStringLiteral("P 1"));
    // Placed from the corner of GroupBox4 at (8, 230): (84, 40) becomes (92, 270) on the panel,
    // just left of the fields at x = 102. With a height of 46 the bracket reaches over both fields
    // of the column, at y = 272 and y = 296.
    Image4 = Make<Image>(GroupBox4, "Image4", {84, 40, 8, 46});
    Ed_Ger_X_L = Make<MaskEdit>(Pan_Oben, "Ed_Ger_X_L", {102, 272, 72, kFieldHeight});
    Ed_Ger_Y_L = Make<MaskEdit>(Pan_Oben, "Ed_Ger_Y_L", {102, 296, 72, kFieldHeight});
    Image5 = Make<Image>(GroupBox4, "Image5", {168, 40, 8, 46});
    Lbl_1 = CaptionLabel(GroupBox4, "Lbl_1", {180, 52, 10, 16}, QStringLiteral("+"));
    // The Greek small letter lambda, the parameter in X = point + lambda * direction.
    Lbl_2 = CaptionLabel(GroupBox4, "Lbl_2", {192, 52, 10, 16}, QString(QChar(0x03BB)));
    Lbl_3 = CaptionLabel(GroupBox4, "Lbl_3", {204, 52, 10, 16}, QStringLiteral("*"));
    // Covers the same stretch as Lbl_1 to Lbl_3: x = 188 to 214 against 180 to 214. The two sets
    // must not be visible together.
    Lbl_P2 = CaptionLabel(GroupBox4, "Lbl_P2", {188, 52, 26, 16}, QStringLiteral("P 2"));
    Image7 = Make<Image>(GroupBox4, "Image7", {216, 40, 8, 46});
    Ed_Ger_X_R = Make<MaskEdit>(Pan_Oben, "Ed_Ger_X_R", {234, 272, 72, kFieldHeight});
    Ed_Ger_Y_R = Make<MaskEdit>(Pan_Oben, "Ed_Ger_Y_R", {234, 296, 72, kFieldHeight});
    Image8 = Make<Image>(GroupBox4, "Image8", {300, 40, 8, 46});
    DrawColumnBracket(*Image4, true);
    DrawColumnBracket(*Image5, false);
    DrawColumnBracket(*Image7, true);
    DrawColumnBracket(*Image8, false);
    // Neither form is ticked at the start, so its signs stay hidden until one of the check box
    // handlers shows them. The element type is spelled out because a list that mixes Image and
    // Label pointers has no common type to deduce.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Image4, Image5, Image7, Image8, Lbl_1, Lbl_2, Lbl_3,
                                                           Lbl_P1, Lbl_P2})
        hidden->setVisible(false);
    CaptionLabel(GroupBox4, "Label16", {10, 92, 220, 16}, QStringLiteral("Intersection point(s) IP1/IP2:"));
    Lbl_Schnittpunkt = ResultLabel(GroupBox4, "Lbl_Schnittpunkt", {10, 108, 354, 16});
}

void CircleLinePointWindow::BuildCircle2Group() {
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, 362, 372, 86}, QStringLiteral("2nd circle C2"));
    Chb_OP_Kreis = Make<CheckBox>(Pan_Oben, "Chb_OP_Kreis", {18, 382, 96, 20}, QStringLiteral("2nd circle"));
    Ed_Kreis_X = Make<MaskEdit>(Pan_Oben, "Ed_Kreis_X", {120, 382, 66, kFieldHeight});
    CaptionLabel(GroupBox5, "Label17", {180, 24, 8, 16}, QStringLiteral("|"));
    Ed_Kreis_Y = Make<MaskEdit>(Pan_Oben, "Ed_Kreis_Y", {192, 382, 66, kFieldHeight});
    // A squared radius, like Ed_Koord_Rad; these two are the fields with the unsigned mask.
    Ed_Kreis_Rad = Make<MaskEdit>(Pan_Oben, "Ed_Kreis_Rad", {264, 382, 66, kFieldHeight});
    CaptionLabel(GroupBox5, "Label18", {326, 24, 40, 16}, QStringLiteral("(r^2)"));
    Label19 = CaptionLabel(GroupBox5, "Label19", {10, 48, 220, 16}, QStringLiteral("Intersection point(s) C1/C2:"));
    Lbl_SP_KK = ResultLabel(GroupBox5, "Lbl_SP_KK", {10, 64, 354, 16});
}

void CircleLinePointWindow::BuildDisplayGroup() {
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {388, 230, 372, 218}, QStringLiteral("Display"));
    // In this group the check boxes are children of the box itself, so their coordinates count
    // from its corner and not from Pan_Oben.
    Chb_Punkte = Make<CheckBox>(GroupBox6, "Chb_Punkte", {10, 24, 150, 20}, QStringLiteral("Points"));
    Chb_Punkte->SetChecked(true);
    Chb_Pkt = Make<CheckBox>(GroupBox6, "Chb_Pkt", {10, 50, 150, 20}, QStringLiteral("Point inscription"));
    // Points and inscription both start ticked. An inscription without its points is not a valid
    // pair; Chb_PunkteClick and Chb_PktClick keep it from arising.
    Chb_Pkt->SetChecked(true);
    Chb_Werte = Make<CheckBox>(GroupBox6, "Chb_Werte", {10, 76, 150, 20}, QStringLiteral("Show values"));
    Chb_Chordale = Make<CheckBox>(GroupBox6, "Chb_Chordale", {10, 102, 96, 20}, QStringLiteral("Radical axis"));
    // Shows the pen of the radical axis; FormCreate draws it with slot 5, after the four previews
    // built below.
    Image1 = Make<Image>(GroupBox6, "Image1", {110, 106, 42, 12});
    struct Preview {
        const char* caption;
        const char* labelName;
        Image** image;
        const char* imageName;
    };
    const Preview previews[] = {
        {"1st circle", "Label20", &Image6, "Image6"},
        {"2nd circle", "Label21", &Image9, "Image9"},
        {"Straight line", "Label22", &Image10, "Image10"},
        {"Tangent", "Label23", &Image11, "Image11"},
    };
    for (int k = 0; k < 4; ++k) {
        // Rows 26 apart: 26, 52, 78 and 104. The image starts 2 lower because it is 12 high beside
        // a label of 16, which centres it on the label. In the last row it stands at 106, level
        // with Image1.
        const int top = 26 + 26 * k;
        CaptionLabel(GroupBox6, previews[k].labelName, {196, top, 90, 16}, QString::fromLatin1(previews[k].caption));
        *previews[k].image = Make<Image>(GroupBox6, previews[k].imageName, {296, top + 2, 42, 12});
    }
}

void CircleLinePointWindow::BuildBottomPanel() {
    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {8, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {244, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {612, 10, 110, 28}, QStringLiteral("Cl&ose"));
    // Btn_Fertig gets no OnClick in BindHandlers; it relies on this modal result.
    Btn_Fertig->SetModalResult(mrOk);
    Image2 = Make<Image>(Pan_Unten, "Image2", {734, 13, 22, 22});
    Image2->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image2);
}

// The fields share their handlers, which find the field concerned through Sender. The lambdas
// capture this window, whose own controls hold them, so they must not be handed to an object that
// outlives it.
void CircleLinePointWindow::BindHandlers() {
    for (MaskEdit* edit : NumberFields()) {
        edit->OnClick = [this](QObject* Sender) { Ed_AXClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_AXExit(Sender); };
        // Key is passed by reference so that Ed_AXKeyDown can set it to 0 and thereby use up the
        // key press.
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
            Ed_AXKeyDown(Sender, Key, Shift);
        };
    }
    // Only the first field of each form of C1 has an enter handler, so coming into a form by
    // keyboard at its first field ticks its radio button. A mouse click works for every field of
    // the form, through Ed_AXClick.
    Ed_AX->OnEnter = [this](QObject* Sender) { Ed_AXEnter(Sender); };
    Ed_Vek_X->OnEnter = [this](QObject* Sender) { Ed_Vek_XEnter(Sender); };
    Ed_Koord_X->OnEnter = [this](QObject* Sender) { Ed_Koord_XEnter(Sender); };
    Chb_OP_Punkt->OnClick = [this](QObject* Sender) { Chb_OP_PunktClick(Sender); };
    Chb_OP_Kreis->OnClick = [this](QObject* Sender) { Chb_OP_KreisClick(Sender); };
    Chb_OP_Gerade->OnClick = [this](QObject* Sender) { Chb_OP_GeradeClick(Sender); };
    Chb_2Punkte->OnClick = [this](QObject* Sender) { Chb_2PunkteClick(Sender); };
    Chb_Punkte->OnClick = [this](QObject* Sender) { Chb_PunkteClick(Sender); };
    Chb_Pkt->OnClick = [this](QObject* Sender) { Chb_PktClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };
    Image2->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
    Beispiel1G->OnClick = [this](QObject* Sender) { Beispiel1GClick(Sender); };
    Beispiel2G->OnClick = [this](QObject* Sender) { Beispiel2GClick(Sender); };
    Beispiel3G->OnClick = [this](QObject* Sender) { Beispiel3GClick(Sender); };
    // The four layout items share one handler, so Sender is what tells them apart.
    for (MenuItem* item : {GraphLayout11, GraphLayout21, GraphLayout31, GraphLayout41})
        item->OnClick = [this](QObject* Sender) { GraphLayout11Click(Sender); };
    Drucken1->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    InZwischenablagekopieren1->OnClick = [this](QObject* Sender) { InZwischenablagekopieren1Click(Sender); };
    Fensterausdrucken1->OnClick = [this](QObject* Sender) { Fensterausdrucken1Click(Sender); };
    Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

// The order is a rule other code depends on: the kField constants and Unshown count by it, and the
// Tab and Enter keys follow it. Ed_Koord_X is 0, Ed_AX is 6, Ed_Punkt_X is 12 and Ed_Kreis_Rad is
// 20. A new field in the middle shifts all the later indices. Each call builds a new vector of
// pointers, which are valid only after the groups are built.
std::vector<MaskEdit*> CircleLinePointWindow::NumberFields() const {
    return {Ed_Koord_X, Ed_Koord_Y, Ed_Koord_Rad, Ed_Vek_X,   Ed_Vek_Y,   Ed_Vek_Zahl, Ed_AX,
            Ed_AY,      Ed_BX,      Ed_BY,        Ed_CX,      Ed_CY,      Ed_Punkt_X,  Ed_Punkt_Y,
            Ed_Ger_X_L, Ed_Ger_Y_L, Ed_Ger_X_R,   Ed_Ger_Y_R, Ed_Kreis_X, Ed_Kreis_Y,  Ed_Kreis_Rad};
}

// The list and kCircleLineLabelCount have to change together: one label too many does not compile,
// while one too few leaves a null pointer at the end of the array.
std::array<Label*, kCircleLineLabelCount> CircleLinePointWindow::ResultLabels() const {
    return {Lbl_Punkt,       Lbl_KreisTang,   Lbl_Ber_Pkt,      Lbl_Tangenten1, Lbl_Tangenten2,
            Lbl_Beruehrpkt1, Lbl_Beruehrpkt2, Lbl_Schnittpunkt, Lbl_SP_KK};
}

// True when a number is kept for the field in Unshown and the field itself holds no digit. As soon
// as a digit is typed, the field's own text counts again, even though the kept number is still
// there. An index beyond the fields throws std::out_of_range.
bool CircleLinePointWindow::HoldsUnshown(std::size_t field) const {
    return Unshown.at(field) && NumberFields().at(field)->HoldsNoDigit();
}

QString CircleLinePointWindow::FieldText(std::size_t field) const {
    if (HoldsUnshown(field)) return FloatToStrF(*Unshown[field], ffFixed, 18, 3);
    return NumberFields().at(field)->Text();
}

void CircleLinePointWindow::SetFieldMasks() {
    for (MaskEdit* edit : NumberFields()) SetFieldMask(edit);
}

void CircleLinePointWindow::SetFieldMask(MaskEdit* edit) {
    // A squared radius cannot be negative, so these two fields offer no place for a sign. The
    // field is recognised by its pointer, so any other MaskEdit would get the signed mask.
    const bool unsignedField = edit == Ed_Koord_Rad || edit == Ed_Kreis_Rad;
    SetEditMasks({edit}, QString::fromUtf16(unsignedField ? kUnsignedMask : kSignedMask));
}

void CircleLinePointWindow::FormCreate() {
    QStringList names{QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                      QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"),
                      QStringLiteral("Chb_OP_Punkt"), QStringLiteral("Chb_OP_Gerade"), QStringLiteral("Chb_2Punkte"),
                      QStringLiteral("Chb_OP_Kreis"), QStringLiteral("Rb_Vektorform"), QStringLiteral("Rb_Koord"),
                      QStringLiteral("Rb_3Punkte")};
    // The fields are added through NumberFields(), so a field added there enters this list by
    // itself. The names written out above are those of the other controls that sit directly on
    // Pan_Oben.
    for (MaskEdit* edit : NumberFields()) names.append(edit->objectName());
    LayoutTopicForm(this, 0, 20, 0, names);
    // GraphStyleIndex is shared state and has to be set before SaveTopicStyle and the pen
    // previews, as neither is told the style by its arguments. The window serves two graph modes,
    // and each has a style of its own.
    GraphStyleIndex = GraphMode == kModeCircleTangents ? kStyleCircleTangents : kStyleCircleLinePoint;
    SaveTopicStyle();
    // The slots match the captions of the display group: 1 first circle, 2 second circle, 3
    // straight line, 4 tangent, 5 radical axis.
    const std::pair<Image*, std::uint8_t> previews[] = {{Image6, 1}, {Image9, 2}, {Image10, 3}, {Image11, 4},
                                                        {Image1, 5}};
    for (const auto& [image, slot] : previews) DrawPenPreview(*image, slot);
    // "Print preview" prints the sheet of this window's report kind.
    Drucken1->SetEnabled(ReportBuilt({ReportForm::Results, kReportCircleLine, 2}));
    // These flags are shared and may still hold the values of an earlier window, while the check
    // boxes of a new one start unticked. The click handlers write them only on a click, so they
    // are set to match here.
    CircleLineShowPoint = 0;
    CircleLineShowLine = 0;
    CircleLineShowCircle2 = 0;
    // The masks go on before the numbers are aligned, the same order as in Ed_AXExit.
    SetFieldMasks();
    AlignMaskEditNumbers(NumberFields());
    // There are no results yet, so their lines stay out of sight.
    SetControlsVisible(false, {Lbl_Tangenten1, Lbl_Tangenten2, Lbl_Beruehrpkt1, Lbl_Beruehrpkt2, Lbl_Schnittpunkt,
                               Lbl_Punkt, Lbl_SP_KK});
}

void CircleLinePointWindow::FormActivate() {
    ShowTopicStatus(QStringLiteral(" Circle - Straight line - Point"));
    // The focus goes to the panel and not to a field, because entering a field such as Ed_AX would
    // change the chosen form of C1.
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void CircleLinePointWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == kEscape) Close();
}

// The shared pointer is cleared only while it still points to this window, so closing an old
// window cannot drop a newer one that has taken its place.
void CircleLinePointWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // The next opening makes a new window, even before this one is deleted.
    if (gCircleLinePointWindow == this) gCircleLinePointWindow = nullptr;
}

// --- fields -----------------------------------------------------------------------------

void CircleLinePointWindow::Ed_AXClick(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    // A field left without its mask, its number too big for it, takes the
    // mask again for what is typed into it.
    if (edit && !edit->IsMasked()) SetFieldMask(edit);
    // The selection follows the change of mask, so it covers the text as it finally stands and the
    // next number typed replaces it.
    SelectAllMaskEdit(Sender);
    // Kept in a local variable because the search needs begin and end of the same vector, and two
    // calls of NumberFields() would give two different ones.
    const std::vector<MaskEdit*> fields = NumberFields();
    // If the sender is not one of the fields, or not a MaskEdit at all, the index becomes 21, one
    // past the last field, and none of the three ranges below matches.
    const auto index = std::find(fields.begin(), fields.end(), edit) - fields.begin();
    // Clicking into a field of C1 also chooses its form: Ed_Vek_Y has index 4 and ticks Rb_Koord.
    // The fields from index 12 on, for the point, the line and the second circle, leave the choice
    // as it is.
    if (index >= kFieldCoeffA && index <= kFieldCoeffC) Rb_Koord->SetChecked(true);
    if (index >= kFieldCentreX && index <= kFieldRadius2) Rb_Vektorform->SetChecked(true);
    if (index >= kFieldAX && index <= kFieldCY) Rb_3Punkte->SetChecked(true);
}

void CircleLinePointWindow::Ed_AXEnter(QObject* Sender) {
    (void)Sender;
    Rb_3Punkte->SetChecked(true);
}

void CircleLinePointWindow::Ed_Vek_XEnter(QObject* Sender) {
    (void)Sender;
    Rb_Koord->SetChecked(true);
}

void CircleLinePointWindow::Ed_Koord_XEnter(QObject* Sender) {
    (void)Sender;
    Rb_Vektorform->SetChecked(true);
}

void CircleLinePointWindow::Ed_AXExit(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    // Text made only of blanks counts as empty; such an unmasked field stays without a mask until
    // it is clicked.
    if (!edit->IsMasked() && !Trim(edit->Text()).isEmpty()) SetFieldMask(edit);
    AlignMaskEditNumbers({edit});
}

void CircleLinePointWindow::Ed_AXKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kEnter) return;
    // The key is used up before the sender is looked up, so Enter goes no further even if the
    // sender turns out not to be a field.
    Key = 0;
    const std::vector<MaskEdit*> fields = NumberFields();
    const auto it = std::find(fields.begin(), fields.end(), qobject_cast<MaskEdit*>(Sender));
    if (it == fields.end()) return;
    // Each field passes the focus to its successor in NumberFields(), for example Ed_Punkt_X to
    // Ed_Punkt_Y. The last one, Ed_Kreis_Rad, has no successor and passes it to Ed_AX.
    MaskEdit* next = it + 1 == fields.end() ? Ed_AX : *(it + 1);
    next->SetFocus();
}

// --- check boxes ------------------------------------------------------------------------

void CircleLinePointWindow::Chb_OP_PunktClick(QObject* Sender) {
    (void)Sender;
    // PaintCircleTangents reads this shared flag and not the check box, so the two have to be kept
    // in step.
    CircleLineShowPoint = Chb_OP_Punkt->Checked() ? 1 : 0;
}

void CircleLinePointWindow::Chb_OP_KreisClick(QObject* Sender) {
    (void)Sender;
    CircleLineShowCircle2 = Chb_OP_Kreis->Checked() ? 1 : 0;
}

void CircleLinePointWindow::Chb_OP_GeradeClick(QObject* Sender) {
    (void)Sender;
    const bool ticked = Chb_OP_Gerade->Checked();
    if (ticked) {
        // The two forms read the same four fields in different ways, so at most one of them may be
        // ticked. Both may be unticked.
        Chb_2Punkte->SetChecked(false);
        CircleLineShowLine = 1;
    }
    SetControlsVisible(ticked, {Lbl_1, Lbl_2, Lbl_3});
    SetControlsVisible(ticked, {Image4, Image5, Image7, Image8});
}

void CircleLinePointWindow::Chb_2PunkteClick(QObject* Sender) {
    (void)Sender;
    if (Chb_2Punkte->Checked()) {
        Chb_OP_Gerade->SetChecked(false);
        CircleLineShowLine = 1;
        // Two points are marked by the captions P 1 and P 2 instead of the column brackets, which
        // belong to the point-direction form.
        SetControlsVisible(false, {Image4, Image5, Image7, Image8});
        SetControlsVisible(true, {Lbl_P1, Lbl_P2});
    } else {
        SetControlsVisible(false, {Lbl_P1, Lbl_P2});
        // Both handlers steer the same four brackets. When this form is given up, they are shown
        // only if the point-direction form is ticked.
        SetControlsVisible(Chb_OP_Gerade->Checked(), {Image4, Image5, Image7, Image8});
    }
}

void CircleLinePointWindow::Chb_PunkteClick(QObject* Sender) {
    (void)Sender;
    // Without points there is nothing to inscribe. Chb_PktClick acts only on a ticked box, so
    // unticking here cannot tick the points again and the two handlers do not chase each other.
    if (!Chb_Punkte->Checked()) Chb_Pkt->SetChecked(false);
}

void CircleLinePointWindow::Chb_PktClick(QObject* Sender) {
    (void)Sender;
    if (Chb_Pkt->Checked()) Chb_Punkte->SetChecked(true);
}

// --- hidden creation for the graph topics -----------------------------------------------

void CreateForm97Hidden() {
    CreateFormIfNeeded(gCircleLinePointWindow);
}

// The shared pointer is cleared before the release, so code that runs meanwhile no longer finds
// the window through it. With no window present the call does nothing, so it may be repeated.
void ReleaseForm97() {
    if (!gCircleLinePointWindow) return;
    CircleLinePointWindow* form = gCircleLinePointWindow;
    gCircleLinePointWindow = nullptr;
    form->Release();
}

}  // namespace kv
