// "Angles and triangles in a circle" topic window: controls, menus, the two
// pictures, set-up and the behaviour of its edits and radio buttons.
#include "topics/geometry/CircleAnglesWindow.h"

#include <QFont>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Builds the window of the circle-angles topic and runs the behaviour of its edits, page buttons
// and Delete button. The constructor makes the menus, panels and both pages first, then links the
// tab order and binds the handlers, because those last steps use the control pointers the earlier
// ones fill. Entering an edit gives it the number mask and checks its page's radio button, and
// leaving it realigns the number or takes the mask off again when nothing was typed. Enter and
// Delete read the radio buttons to tell which page they work on. FormCreate brings the edits to
// the same empty, unmasked state that Delete leaves.
constexpr int kClientWidth = 654;
constexpr int kTopHeight = 435;
constexpr int kBottomHeight = 55;
// While this mask is set, an edit without digits still yields blanks around the separator, not an
// empty text. Code that asks whether an edit is empty must therefore strip the blanks and compare
// with the separator, as Ed_1Exit does.
constexpr char16_t kAngleMask[] = u"999,999;1; ";

struct EditPlace {
    // A pointer to a member, so that one constant table serves whichever window is being built:
    // the page loops assign the new edit through it, and the constructor reads it back for the tab
    // order.
    MaskEdit* CircleAnglesWindow::*member;
    const char* name;
    int left, top;
};

// In the order Enter walks them (the tab order within each box).
constexpr EditPlace kTriangleEdits[] = {
    {&CircleAnglesWindow::Ed_1, "Ed_1", 160, 40},   {&CircleAnglesWindow::Ed_7, "Ed_7", 40, 224},    {&CircleAnglesWindow::Ed_2, "Ed_2", 104, 71},
    {&CircleAnglesWindow::Ed_4, "Ed_4", 104, 109},  {&CircleAnglesWindow::Ed_3, "Ed_3", 216, 71},    {&CircleAnglesWindow::Ed_5, "Ed_5", 216, 109},
    {&CircleAnglesWindow::Ed_6, "Ed_6", 165, 144},  {&CircleAnglesWindow::Ed_8, "Ed_8", 112, 224},   {&CircleAnglesWindow::Ed_9, "Ed_9", 16, 264},
    {&CircleAnglesWindow::Ed_10, "Ed_10", 88, 264}, {&CircleAnglesWindow::Ed_11, "Ed_11", 224, 224}, {&CircleAnglesWindow::Ed_12, "Ed_12", 296, 224},
    {&CircleAnglesWindow::Ed_13, "Ed_13", 240, 264}, {&CircleAnglesWindow::Ed_14, "Ed_14", 328, 264},
};
constexpr EditPlace kCircleEdits[] = {
    {&CircleAnglesWindow::Ed_Kreis_1, "Ed_Kreis_1", 88, 104},
    {&CircleAnglesWindow::Ed_Kreis_2, "Ed_Kreis_2", 96, 176},
    {&CircleAnglesWindow::Ed_Kreis_4, "Ed_Kreis_4", 112, 216},
    {&CircleAnglesWindow::Ed_Kreis_3, "Ed_Kreis_3", 40, 224},
};

// Hands back an open canvas: the caller draws on it and must close it with End() after its last
// stroke. The background takes the form's own face colour, so the picture shows no visible edge.
Canvas& Prepare(Image& image) {
    Canvas& canvas = image.Canvas();
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    return canvas;
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The triangle ABC with its sides produced beyond the vertices and the
// parallel to the base through C.
void DrawTrianglePicture(Image& image) {
    Canvas& canvas = Prepare(image);
    Line(canvas, 33, 224, 314, 224);    // the base line through A (62, 224) and B (275, 224)
    Line(canvas, 66, 68, 269, 68);      // the parallel through C (163, 68)
    // The end points are chosen so that the line meets A and C: it climbs 229 pixels over 148
    // across, which puts x near 62 at y = 224 and near 163 at y = 68. Moving a vertex means
    // recomputing both side lines and the edits placed around them.
    Line(canvas, 42, 255, 190, 26);     // side line AC
    Line(canvas, 295, 252, 137, 31);    // side line BC
    canvas.End();
}

// The circle about M with an inscribed triangle, the chord s produced, the
// tangent t at the chord's left end and the radii to the chord's ends.
void DrawCirclePicture(Image& image) {
    Canvas& canvas = Prepare(image);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    // Centre (100, 137), radius 87. The extra 1 on the right and bottom makes the box 175 pixels
    // wide, 87 on either side of the centre pixel, for an ellipse whose right and bottom bounds
    // are exclusive.
    canvas.Ellipse(100 - 87, 137 - 87, 100 + 87 + 1, 137 + 87 + 1);
    Line(canvas, 92, 52, 16, 162);
    Line(canvas, 92, 52, 160, 200);
    // Rises 46 pixels over 177, so at x = 160 it is at about y = 199 and meets the other chord end
    // (160, 200) to within a pixel.
    Line(canvas, 16, 162, 193, 208);    // the chord s, beyond the circle
    // The tangent at (16, 162) stands at right angles to the radius from
    // (100, 137), along (25, 84).
    Line(canvas, 16 - 18, 162 - 60, 16 + 18, 162 + 60);
    Line(canvas, 100, 137, 16, 162);
    Line(canvas, 100, 137, 160, 200);
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.SetSize(9);
    canvas.Font.Color = clRed;
    canvas.TextOut(96, 120, QStringLiteral("M"));
    canvas.TextOut(186, 192, QStringLiteral("s"));
    canvas.TextOut(38, 214, QStringLiteral("t"));
    canvas.End();
}

// An angle edit of 49 pixels shows "999.999" whole in a small font.
MaskEdit* AngleEdit(GroupBox* parent, const char* name, int left, int top) {
    auto* edit = Make<MaskEdit>(parent, name, {left, top, 49, 19});
    QFont small = edit->font();
    // A pixel size fits the pixel bounds of the edit; a point size would grow with the screen
    // resolution and could outgrow the 49 by 19 box.
    small.setPixelSize(10);
    edit->setFont(small);
    edit->setTextMargins(0, 0, 0, 0);
    return edit;
}

RadioButton* PageButton(Panel* parent, const char* name, QRect bounds, const QString& caption) {
    auto* button = Make<RadioButton>(parent, name, bounds, caption);
    button->SetFontColor(clNavy);
    return button;
}

}  // namespace

// BuildPanels has to precede the pages, which use Pan_Oben and Pan_Unten as parents. BindHandlers
// comes last because it dereferences controls from the menus, both pages and the button row.
CircleAnglesWindow::CircleAnglesWindow(QWidget* parent) : PlaneGeometryForm(parent, 71) {
    setObjectName(QStringLiteral("Form71"));
    SetCaption(QStringLiteral("Angles and triangles in a circle"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildTrianglePage();
    BuildCirclePage();
    BuildDisplayAndButtons();
    // Enter walks the edits of a page in this order.
    for (std::size_t k = 1; k < std::size(kTriangleEdits); ++k)
        QWidget::setTabOrder(this->*kTriangleEdits[k - 1].member, this->*kTriangleEdits[k].member);
    for (std::size_t k = 1; k < std::size(kCircleEdits); ++k)
        QWidget::setTabOrder(this->*kCircleEdits[k - 1].member, this->*kCircleEdits[k].member);
    // setTabOrder places its second widget directly after its first, so a chain has to be linked
    // from front to back. Graph comes last here although it stands second from the left.
    QWidget::setTabOrder(Btn_Loeschen, Btn_Dreieck);
    QWidget::setTabOrder(Btn_Dreieck, Btn_Kreis);
    QWidget::setTabOrder(Btn_Kreis, Btn_Fertig);
    QWidget::setTabOrder(Btn_Fertig, Btn_Graph);
    BindHandlers();
}

void CircleAnglesWindow::BuildMenus() {
    BuildStandardMenu();
    // The test allows for a standard menu without a print item. Drucken12 is a reference to
    // PrintMenu, so it needs no assignment of its own.
    if (PrintMenu) PrintMenu->setObjectName(QStringLiteral("Drucken12"));
    // These members are further names for the layout items in GraphLayouts, not new items, so they
    // can be read only after BuildStandardMenu.
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
    Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &Triangle numerically"));
    BeispielDreieckgraphisch1 = Make<MenuItem>(Beispiele1, "BeispielDreieckgraphisch1", {},
                                               QStringLiteral("Example T&riangle graphically"));
    N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &Circle"));
}

void CircleAnglesWindow::BuildTrianglePage() {
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 8, 385, 361});
    // The picture is made before the edits because Qt stacks later siblings on top; made
    // afterwards, it would cover them.
    Image3 = Make<Image>(GroupBox3, "Image3", {24, 32, 361, 265});
    DrawTrianglePicture(*Image3);
    Label1 = Make<Label>(GroupBox3, "Label1", {24, 312, 340, 16},
                         QStringLiteral("- The sum of angles in a triangle is 180\u00B0"));
    Label2 = Make<Label>(GroupBox3, "Label2", {24, 328, 340, 16},
                         QStringLiteral("- The sum of all interior angles is 180 \u00B0"));
    Label3 = Make<Label>(GroupBox3, "Label3", {24, 344, 340, 16},
                         QStringLiteral("- Each pair of alternate interior angles are congruent"));
    // Places are relative to the group box, while the picture starts at (24, 32) in it. The base
    // line at picture height 224 thus lies at 256 in the box, between the edits at 224, which end
    // at 243, and those at 264.
    for (const EditPlace& p : kTriangleEdits) {
        this->*p.member = AngleEdit(GroupBox3, p.name, p.left, p.top);
    }
    const std::vector<MaskEdit*> edits = TriangleEdits();
    // The tag is the edit number that CircleAnglesMath.h counts from 1 to 14. It comes from
    // TriangleEdits(), not from the table: Ed_7 is built second but gets tag 7. The list copies
    // the pointers as they stand, so it must be fetched after the loop above.
    for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetTag(static_cast<int>(k) + 1);
    // The button's parent is the panel, not the group box, so that it is a sibling of Rb_Kreis.
    // Being made after GroupBox3, it lies above the box it overlaps.
    Rb_Dreieck = PageButton(Pan_Oben, "Rb_Dreieck", {16, 16, 153, 17}, QStringLiteral("Angles at/in triangles"));
}

void CircleAnglesWindow::BuildCirclePage() {
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {400, 8, 241, 361});
    Image2 = Make<Image>(GroupBox4, "Image2", {24, 32, 201, 265});
    DrawCirclePicture(*Image2);
    for (const EditPlace& p : kCircleEdits) this->*p.member = AngleEdit(GroupBox4, p.name, p.left, p.top);
    const std::vector<MaskEdit*> edits = CircleEdits();
    // Numbering goes on after the triangle page, giving tags 15 to 18, so a tag alone identifies
    // an edit of either page.
    for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetTag(static_cast<int>(k) + 15);
    Rb_Kreis = PageButton(Pan_Oben, "Rb_Kreis", {416, 16, 145, 17}, QStringLiteral("Triangles in a circle"));
}

void CircleAnglesWindow::BuildDisplayAndButtons() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 374, 633, 41}, QStringLiteral("Display"));
    GroupBox2->SetFontColor(clNavy);
    Label8 = Make<Label>(GroupBox2, "Label8", {16, 16, 56, 16}, QStringLiteral("Triangle"));
    Image1 = Make<Image>(GroupBox2, "Image1", {76, 15, 48, 15});
    Image4 = Make<Image>(GroupBox2, "Image4", {592, 6, 35, 35});
    Image4->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image4);

    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {13, 14, 110, 25}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {141, 13, 110, 25}, QStringLiteral("&Graph"));
    // Disabled until Rb_DreieckClick enables it; Rb_KreisClick disables it again, as the graph
    // shows the triangle.
    Btn_Graph->SetEnabled(false);
    Btn_Dreieck = Make<BitBtn>(Pan_Unten, "Btn_Dreieck", {269, 14, 110, 25}, QStringLiteral("&Triangle"));
    Btn_Dreieck->SetEnabled(false);
    Btn_Kreis = Make<BitBtn>(Pan_Unten, "Btn_Kreis", {397, 15, 110, 25}, QStringLiteral("&Circle"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {527, 15, 110, 25}, QStringLiteral("&Cl&ose"));
    // Btn_Fertig gets no click handler in BindHandlers; it carries this modal result instead.
    Btn_Fertig->SetModalResult(mrAbort);
}

void CircleAnglesWindow::BindHandlers() {
    // Entering is the one edit event bound per page, since it also selects the page. The click,
    // exit and key handlers below are shared and find their edit through Sender.
    for (MaskEdit* edit : TriangleEdits()) edit->OnEnter = [this](QObject* Sender) { Ed_1Enter(Sender); };
    for (MaskEdit* edit : CircleEdits()) edit->OnEnter = [this](QObject* Sender) { Ed_Kreis_1Enter(Sender); };
    std::vector<MaskEdit*> all = TriangleEdits();
    for (MaskEdit* edit : CircleEdits()) all.push_back(edit);
    for (MaskEdit* edit : all) {
        edit->OnClick = [this](QObject* Sender) { Ed_1Click(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_1Exit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) { Ed_1KeyDown(Sender, Key, Shift); };
    }
    Rb_Dreieck->OnClick = [this](QObject* Sender) { Rb_DreieckClick(Sender); };
    Rb_Kreis->OnClick = [this](QObject* Sender) { Rb_KreisClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };
    Btn_Dreieck->OnClick = [this](QObject* Sender) { Btn_DreieckClick(Sender); };
    Btn_Kreis->OnClick = [this](QObject* Sender) { Btn_KreisClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Image4->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    BeispielDreieckgraphisch1->OnClick = [this](QObject* Sender) { BeispielDreieckgraphisch1Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
}

// The order is a contract: the edit with tag n stands at index n - 1. The pointers do not own the
// edits, and they are null until the page has been built.
std::vector<MaskEdit*> CircleAnglesWindow::TriangleEdits() const {
    return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8, Ed_9, Ed_10, Ed_11, Ed_12, Ed_13, Ed_14};
}

std::vector<MaskEdit*> CircleAnglesWindow::CircleEdits() const { return {Ed_Kreis_1, Ed_Kreis_2, Ed_Kreis_3, Ed_Kreis_4}; }

void CircleAnglesWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"), QStringLiteral("Groupbox4"),
                     QStringLiteral("Rb_Dreieck"), QStringLiteral("Rb_Kreis")});
    EnableGraphLayouts();
    GraphStyleIndex = static_cast<std::uint8_t>(Values().GraphStyleIndex);
    SaveTopicStyle();
    DrawPenPreview(*Image1, 1);
    TriangleComputed = 0;
    std::vector<MaskEdit*> all = TriangleEdits();
    for (MaskEdit* edit : CircleEdits()) all.push_back(edit);
    // The mask is set for the alignment and then removed, so that the window opens with empty
    // edits rather than with the mask's blanks and separator.
    SetEditMasks(all, QString::fromUtf16(kAngleMask));
    AlignMaskEditNumbersOrClear(all);
    SetEditMasks(all, QString());
    WriteStatusText();
}

// The global pointer is cleared only when it still names this window, so closing an older window
// leaves the pointer to a newer one alone.
void CircleAnglesWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    // The next opening makes a new window, even before this one is deleted.
    if (gCircleAnglesWindow == this) gCircleAnglesWindow = nullptr;
}

// --- pages and edits ---------------------------------------------------------------------

void CircleAnglesWindow::Rb_DreieckClick(QObject*) {
    // Mirror image of Rb_KreisClick: the compute button of the page not chosen is switched off, so
    // that one of the two stays usable.
    Btn_Kreis->SetEnabled(false);
    Btn_Dreieck->SetEnabled(true);
    Btn_Graph->SetEnabled(true);
}

void CircleAnglesWindow::Rb_KreisClick(QObject*) {
    Btn_Dreieck->SetEnabled(false);
    Btn_Kreis->SetEnabled(true);
    Btn_Graph->SetEnabled(false);
}

void CircleAnglesWindow::Ed_1Enter(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) {
        // The mask goes on before the selection, as setting it can change the text. With the whole
        // text selected, the first key typed replaces the old value.
        SetEditMasks({edit}, QString::fromUtf16(kAngleMask));
        edit->selectAll();
    }
    // Stands outside the test, so the page changes whatever the sender is. Ed_1KeyDown and
    // Btn_LoeschenClick read this state to choose their page.
    Rb_Dreieck->SetChecked(true);
}

void CircleAnglesWindow::Ed_Kreis_1Enter(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) {
        SetEditMasks({edit}, QString::fromUtf16(kAngleMask));
        edit->selectAll();
    }
    Rb_Kreis->SetChecked(true);
}

void CircleAnglesWindow::Ed_1Click(QObject* Sender) { SelectAllMaskEdit(Sender); }

void CircleAnglesWindow::Ed_1Exit(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    // An edit left untouched holds blanks, the separator and blanks; stripped, that leaves the
    // separator alone and counts as empty.
    const QString text = StripBlanks(edit->Text());
    if (text.isEmpty() || text == NumberSeparator()) {
        // The mask has to go before the text is emptied, or the edit would show the mask's blanks
        // and separator again.
        SetEditMasks({edit}, QString());
        edit->SetText(QString());
        return;
    }
    SetEditMasks({edit}, QString::fromUtf16(kAngleMask));
    AlignMaskEditNumbersOrClear({edit});
}

void CircleAnglesWindow::Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    if (Key != 13) return;
    auto* from = qobject_cast<QWidget*>(Sender);
    if (from) SelectNext(from);
    // Ed_14 ends the tab order of the triangle page, so Enter there wraps to Ed_1, overriding the
    // move SelectNext has just made.
    if (Rb_Dreieck->Checked() && Sender == Ed_14) Ed_1->setFocus(Qt::TabFocusReason);
    if (Rb_Kreis->Checked() && Sender == Ed_Kreis_4) Ed_Kreis_1->setFocus(Qt::TabFocusReason);
    // Key is a reference; setting it to zero tells the caller that Enter has been dealt with.
    Key = 0;
}

void CircleAnglesWindow::Btn_LoeschenClick(QObject*) {
    std::vector<MaskEdit*> page;
    // Just the selected page is cleared, and with neither button checked nothing happens.
    if (Rb_Dreieck->Checked()) page = TriangleEdits();
    else if (Rb_Kreis->Checked()) page = CircleEdits();
    else return;
    ClearFields(this, std::vector<QWidget*>(page.begin(), page.end()));
    AlignMaskEditNumbersOrClear(page);
    SetEditMasks(page, QString());   // the cleared edits end empty, not as the mask's blanks
}

}  // namespace kv
