// "Circular segment - Circular section" topic window: controls, menus, the
// two sketches, set-up and the behaviour of its edits and radio buttons.
#include "topics/geometry/CircularSectionWindow.h"

#include <QFont>
#include <cmath>
#include <numbers>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "topics/geometry/PlaneFigureWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 764;
constexpr int kTopHeight = 420;
constexpr int kBottomHeight = 48;
// Two boxes of this width with margins of 8 fill the client width: 8 + 370 + 8 + 370 + 8 = 764.
// Changing one of the numbers means changing the other.
constexpr int kSideWidth = 370;
constexpr QChar kAlpha(u'\u03B1');

// The sketch of a circle about M with the section (or the segment) above
// the chord AB filled, the chord s, the arc b, the radius r (height h) and
// the angle alpha at M.
void DrawCirclePartSketch(Image& image, bool segment) {
    Canvas& canvas = image.Canvas();
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    // The centre sits 10 pixels below the middle to leave room for the letter b above the arc. For
    // the images of 112 by 150 this gives the centre (56, 85) and the radius 48.
    const int cx = image.Width() / 2, cy = image.Height() / 2 + 10, r = image.Width() / 2 - 8;
    const double half = 50 * std::numbers::pi / 180;   // half of the angle alpha
    // The sketch shows a fixed angle of 100 degrees, whatever the user enters. With radius 48 the
    // offsets round to dx = 37 and dy = 31, so the chord runs from (19, 54) to (93, 54).
    const int dx = static_cast<int>(std::lround(r * std::sin(half))), dy = static_cast<int>(std::lround(r * std::cos(half)));
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Brush.SetColor(0xA0E0F0);
    // The first four numbers are the box around the circle, the last two points are B and then A.
    // The arc runs from B over the top to A; with the points swapped the lower part would be
    // filled.
    if (segment) canvas.Chord(cx - r, cy - r, cx + r, cy + r, cx + dx, cy - dy, cx - dx, cy - dy);
    else canvas.Pie(cx - r, cy - r, cx + r, cy + r, cx + dx, cy - dy, cx - dx, cy - dy);
    // The clear brush lets the full circle be drawn as an outline over the filled part without
    // covering it.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(cx - dx, cy - dy);
    canvas.LineTo(cx + dx, cy - dy);   // the chord s
    if (segment) {
        // The two radii are drawn for the segment alone, since the pie of the section already has
        // them as its edges.
        canvas.Pen.Color = clGray;
        canvas.MoveTo(cx - dx, cy - dy);
        canvas.LineTo(cx, cy);
        canvas.LineTo(cx + dx, cy - dy);
        canvas.Pen.Color = clBlue;
        canvas.MoveTo(cx, cy - dy);
        canvas.LineTo(cx, cy - r);   // the height h
    }
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.SetSize(9);
    canvas.Font.Color = clBlack;
    canvas.TextOut(cx - dx - 12, cy - dy - 8, QStringLiteral("A"));
    canvas.TextOut(cx + dx + 4, cy - dy - 8, QStringLiteral("B"));
    canvas.TextOut(cx - 4, cy + 3, QStringLiteral("M"));
    canvas.Font.Color = clRed;
    canvas.TextOut(cx + 10, cy - dy + 1, QStringLiteral("s"));
    canvas.Font.Color = clNavy;
    canvas.TextOut(cx - 3, cy - r - 16, QStringLiteral("b"));
    canvas.TextOut(cx - 4, cy - 22, QString(kAlpha));
    if (segment) {
        canvas.Font.Color = clBlue;
        canvas.TextOut(cx + 3, cy - dy - 18, QStringLiteral("h"));
    } else {
        canvas.TextOut(cx - dx / 2 - 12, cy - dy / 2 - 4, QStringLiteral("r"));
    }
    canvas.End();
}

// Works on its own copy of the font, so the caller has to set the returned font on the control.
QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

// The steps depend on each other: the panels must exist before the controls placed on them, and
// the handlers are bound last, when the controls they refer to have been created. Ticking a box or
// a radio button during the build therefore does not reach this window's handlers yet.
CircularSectionWindow::CircularSectionWindow(QWidget* parent) : PlaneGeometryForm(parent, 76) {
    setObjectName(QStringLiteral("Form76"));
    SetCaption(QStringLiteral("Circular segment - Circular section"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildSection();
    BuildSegment();
    BuildDisplay();
    static constexpr FrameButton kButtons[] = {
        {"Btn_Loeschen", u"&Delete", 8, 10, 110, 28},
        {"Btn_Graph", u"&Graph", 126, 10, 110, 28},
        {"Btn_Ausschnitt", u"&Section", 244, 10, 110, 28},
        {"Btn_Segment", u"S&egment", 362, 10, 110, 28},
        {"Btn_Fertig", u"&Close", 608, 10, 110, 28, mrAbort},
    };
    // The buttons are taken by position, so the lines that follow must keep the order of kButtons.
    // A new entry in the middle of the table shifts the indices after it.
    const std::vector<BitBtn*> buttons =
        BuildPanelButtons(Pan_Unten, kClientWidth, kButtons, {"Img_Hilfe", 730, 13, 22, 22, true}, &Img_Hilfe);
    Btn_Loeschen = buttons[0];
    Btn_Graph = buttons[1];
    Btn_Ausschnitt = buttons[2];
    Btn_Segment = buttons[3];
    Btn_Fertig = buttons[4];
    // The window starts without a solved figure and with the section selected, so neither the
    // graph nor the segment calculation is on offer.
    Btn_Graph->SetEnabled(false);
    Btn_Segment->SetEnabled(false);
    // Each side gets its own tab chain in the order of its edits; starting at 1 links each edit
    // with the one before it.
    for (const std::vector<MaskEdit*>& side : {SectionEdits(), SegmentEdits()})
        for (std::size_t k = 1; k < side.size(); ++k) QWidget::setTabOrder(side[k - 1], side[k]);
    BindHandlers();
}

void CircularSectionWindow::BuildMenus() {
    // The standard menu is built first, because the lines below use GraphLayouts and hang their
    // items under Beispiele1.
    BuildStandardMenu(QStringLiteral("&Examples I"), QStringLiteral("Examples II"));
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
    Beispiel1 = Make<MenuItem>(Beispiele1, "Beispiel1", {}, QStringLiteral("Example &Circular section numerically"));
    Beispiel3 = Make<MenuItem>(Beispiele1, "Beispiel3", {}, QStringLiteral("Example 1 Circular section graphically"));
    // Despite its name this item runs a section example, as its caption says.
    BeispielKreissegmentgraphisch1 = Make<MenuItem>(Beispiele1, "BeispielKreissegmentgraphisch1", {},
                                                    QStringLiteral("Example 2 Circular section graphically"));
    // A caption of a single dash makes the separating line between the section examples and the
    // segment examples.
    N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    Beispiel2 = Make<MenuItem>(Beispiele1, "Beispiel2", {}, QStringLiteral("Example C&ircular segment numerically"));
    Beispiel4 = Make<MenuItem>(Beispiele1, "Beispiel4", {}, QStringLiteral("Example 1 Circular segment graphically"));
    BeispielKreissegmentgraphisch2 = Make<MenuItem>(Beispiele1, "BeispielKreissegmentgraphisch2", {},
                                                    QStringLiteral("Example 2 Circular segment graphically"));
}

void CircularSectionWindow::BuildSection() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 0, kSideWidth, 330}, QStringLiteral("Circular section"));
    GroupBox2 = Make<GroupBox>(GroupBox1, "GroupBox2", {8, 32, 226, 168}, QStringLiteral("Inputs"));
    const QString captions[] = {QStringLiteral("Radius r:"), QStringLiteral("Area ABM:"), QStringLiteral("Perimeter u:"),
                                QStringLiteral("Angle ") + kAlpha + QStringLiteral(":        \u00B0"),
                                QStringLiteral("Arc length a:")};
    static constexpr const char* kCaptionNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    for (int k = 0; k < 5; ++k) Make<Label>(GroupBox2, kCaptionNames[k], {8, 24 + 28 * k, 96, 16}, captions[k]);
    // The edits, their names and the captions are matched by index, so the three tables must
    // change together, and SectionEdits must list the same order.
    MaskEdit** edits[] = {&Ed_Radius_Ausschn, &Ed_Flaeche_Ausschn, &Ed_Umfang_Kreis, &Ed_Winkel_Ausschn, &Ed_Bogen_Ausschn};
    static constexpr const char* kNames[] = {"Ed_Radius_Ausschn", "Ed_Flaeche_Ausschn", "Ed_Umfang_Kreis",
                                             "Ed_Winkel_Ausschn", "Ed_Bogen_Ausschn"};
    // The edits are children of the top panel, not of the group box they appear in, so the offsets
    // of both boxes are added by hand: left 8 + 8 + 110 = 126, top 32 + 20 plus 28 per row. The
    // angle edit, k = 3, lands at 136. Moving a group box does not move its edits.
    for (int k = 0; k < 5; ++k) {
        *edits[k] = Make<MaskEdit>(Pan_Oben, kNames[k], {8 + 8 + 110, 32 + 20 + 28 * k, 90, 22});
        (*edits[k])->SetTag(k + 1);
    }
    GroupBox3 = Make<GroupBox>(GroupBox1, "GroupBox3", {8, 206, 226, 110}, QStringLiteral("Results"));
    const char* results[] = {"Area circle A:", "Area segment AB:", "Chord c:"};
    Label** values[] = {&Lbl_Kreis_Ges, &Lbl_AB, &Lbl_Sehne};
    static constexpr const char* kValueNames[] = {"Lbl_Kreis_Ges", "Lbl_AB", "Lbl_Sehne"};
    static constexpr const char* kResultNames[] = {"Label6", "Label7", "Label8"};
    // Automatic sizing is off for the value labels, so they keep their place and width whether
    // they are empty or filled.
    for (int k = 0; k < 3; ++k) {
        Make<Label>(GroupBox3, kResultNames[k], {8, 24 + 26 * k, 116, 16}, QString::fromLatin1(results[k]));
        *values[k] = Make<Label>(GroupBox3, kValueNames[k], {128, 24 + 26 * k, 92, 16});
        (*values[k])->SetAutoSize(false);
    }
    GroupBox4 = Make<GroupBox>(GroupBox1, "GroupBox4", {240, 32, 122, 284}, QStringLiteral("Image"));
    Image30 = Make<Image>(GroupBox4, "Image30", {5, 60, 112, 150});
    DrawCirclePartSketch(*Image30, false);
    // Both radio buttons are children of the top panel and merely lie over the titles of their
    // boxes. Radio buttons exclude one another among siblings, so with one moved into its own box
    // both could be ticked.
    Rb_Ausschnitt = Make<RadioButton>(Pan_Oben, "Rb_Ausschnitt", {20, 14, 180, 20}, QStringLiteral("Circular section"));
    Rb_Ausschnitt->setFont(Bold(Rb_Ausschnitt->font()));
    // The section is the starting choice; the enabled buttons set in the constructor and the short
    // caption in BuildDisplay match it.
    Rb_Ausschnitt->SetChecked(true);
}

void CircularSectionWindow::BuildSegment() {
    // The right half starts at 8 + 370 + 8 = 386, and what is placed straight on the top panel
    // counts from there.
    const int left = 8 + kSideWidth + 8;
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {left, 0, kSideWidth, 330}, QStringLiteral("Circular segment"));
    // The input box hangs on the top panel here, unlike the one of the section, and so carries the
    // offset of the right half. The result and image boxes are children of GroupBox6 and use its
    // own coordinates.
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {left + 8, 32, 226, 140}, QStringLiteral("Inputs"));
    const QString captions[] = {QStringLiteral("Radius r:"), QStringLiteral("Area segment AB:"),
                                QStringLiteral("Height h:"),
                                QStringLiteral("Angle ") + kAlpha + QStringLiteral(":        \u00B0")};
    static constexpr const char* kCaptionNames[] = {"Label9", "Label10", "Label11", "Label12"};
    for (int k = 0; k < 4; ++k) Make<Label>(GroupBox5, kCaptionNames[k], {8, 24 + 28 * k, 110, 16}, captions[k]);
    MaskEdit** edits[] = {&Ed_Radius_Seg, &Ed_Flaeche_Seg, &Ed_Hoehe_Seg, &Ed_Winkel_Seg};
    static constexpr const char* kNames[] = {"Ed_Radius_Seg", "Ed_Flaeche_Seg", "Ed_Hoehe_Seg", "Ed_Winkel_Seg"};
    // The tags go on from the section's 1 to 5 with 6 to 9, so each of the nine edits has a number
    // of its own.
    for (int k = 0; k < 4; ++k) {
        *edits[k] = Make<MaskEdit>(Pan_Oben, kNames[k], {left + 8 + 126, 32 + 20 + 28 * k, 90, 22});
        (*edits[k])->SetTag(k + 6);
    }
    GroupBox8 = Make<GroupBox>(GroupBox6, "GroupBox8", {8, 178, 226, 138}, QStringLiteral("Results"));
    const char* results[] = {"Arc length b:", "Area circle A:", "Area circle sector ABM:", "Chord c:",
                             "Circle perimeter p:"};
    // The order follows the captions above, not the order in which Btn_SegmentClick fills the
    // labels.
    Label** values[] = {&Lbl_Bogen, &Lbl_Kreis_Ges_2, &Lbl_AB_2, &Lbl_Sehne_2, &Lbl_Umfang};
    static constexpr const char* kValueNames[] = {"Lbl_Bogen", "Lbl_Kreis_Ges_2", "Lbl_AB_2", "Lbl_Sehne_2", "Lbl_Umfang"};
    static constexpr const char* kResultNames[] = {"Label13", "Label14", "Label15", "Label16", "Label17"};
    for (int k = 0; k < 5; ++k) {
        Make<Label>(GroupBox8, kResultNames[k], {8, 22 + 22 * k, 140, 16}, QString::fromLatin1(results[k]));
        *values[k] = Make<Label>(GroupBox8, kValueNames[k], {150, 22 + 22 * k, 72, 16});
        (*values[k])->SetAutoSize(false);
    }
    GroupBox7 = Make<GroupBox>(GroupBox6, "GroupBox7", {240, 32, 122, 284}, QStringLiteral("Image"));
    Image10 = Make<Image>(GroupBox7, "Image10", {5, 60, 112, 150});
    DrawCirclePartSketch(*Image10, true);
    Rb_Segment = Make<RadioButton>(Pan_Oben, "Rb_Segment", {left + 12, 14, 180, 20}, QStringLiteral("Circular segment"));
    Rb_Segment->setFont(Bold(Rb_Segment->font()));
}

void CircularSectionWindow::BuildDisplay() {
    GroupBox9 = Make<GroupBox>(Pan_Oben, "GroupBox9", {8, 336, kClientWidth - 16, 64}, QStringLiteral("Display"));
    Make<Label>(GroupBox9, "Label18", {8, 18, 44, 16}, QStringLiteral("Circle"));
    // Images 1 to 4 are created empty; FormCreate passes them to ShowFigureStyle.
    Image1 = Make<Image>(GroupBox9, "Image1", {56, 20, 42, 12});
    Make<Label>(GroupBox9, "Label19", {112, 18, 104, 16}, QStringLiteral("Section/Segment"));
    Image2 = Make<Image>(GroupBox9, "Image2", {218, 20, 42, 12});
    // Caption and picture position match LinesBoxFor(false), because the section is selected at
    // the start. The box begins unticked, so the straight line is left out of the graph until the
    // user asks for it.
    Chb_Linien = Make<CheckBox>(GroupBox9, "Chb_Linien", {222, 38, 145, 20}, QStringLiteral("Show straight line AB"));
    Image3 = Make<Image>(GroupBox9, "Image3", {376, 42, 42, 12});
    Chb_Color = Make<CheckBox>(GroupBox9, "Chb_Color", {8, 38, 90, 20}, QStringLiteral("Fill area"));
    Chb_Color->SetChecked(true);
    Image4 = Make<Image>(GroupBox9, "Image4", {100, 41, 30, 14});
    Chb_Text = Make<CheckBox>(GroupBox9, "Chb_Text", {520, 16, 140, 20}, QStringLiteral("Show inscription"));
    Chb_Text->SetChecked(true);
    Chb_Werte = Make<CheckBox>(GroupBox9, "Chb_Werte", {520, 38, 140, 20}, QStringLiteral("Show values"));
}

void CircularSectionWindow::BindHandlers() {
    std::vector<MaskEdit*> all = SectionEdits();
    for (MaskEdit* edit : SegmentEdits()) all.push_back(edit);
    // Entering and leaving is handled alike for all edits; clicks and keys are bound per side
    // below, because they also select the radio button of that side.
    for (MaskEdit* edit : all) {
        edit->OnEnter = [this](QObject* Sender) { Ed_Radius_AusschnEnter(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_Radius_AusschnExit(Sender); };
    }
    for (MaskEdit* edit : SectionEdits()) {
        edit->OnClick = [this](QObject* Sender) { Ed_Radius_AusschnClick(Sender); };
        // The key goes on by reference, so that the handler can change it for the caller.
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
            Ed_Radius_AusschnKeyDown(Sender, Key, Shift);
        };
    }
    for (MaskEdit* edit : SegmentEdits()) {
        edit->OnClick = [this](QObject* Sender) { Ed_Radius_SegClick(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
            Ed_Radius_SegKeyDown(Sender, Key, Shift);
        };
    }
    // The test for Checked keeps the handler from running for a button that has just lost its
    // tick; otherwise it would enable the calculation of the part the user has left.
    Rb_Ausschnitt->OnClick = [this](QObject* Sender) { if (Rb_Ausschnitt->Checked()) Rb_AusschnittClick(Sender); };
    Rb_Segment->OnClick = [this](QObject* Sender) { if (Rb_Segment->Checked()) Rb_SegmentClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };
    Btn_Ausschnitt->OnClick = [this](QObject* Sender) { Btn_AusschnittClick(Sender); };
    Btn_Segment->OnClick = [this](QObject* Sender) { Btn_SegmentClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    // The menu item itself is handed on as Sender, which the examples pass down to the
    // calculation.
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel3->OnClick = [this](QObject* Sender) { Beispiel3Click(Sender); };
    BeispielKreissegmentgraphisch1->OnClick = [this](QObject* Sender) { BeispielKreissegmentgraphisch1Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
    BeispielKreissegmentgraphisch2->OnClick = [this](QObject* Sender) { BeispielKreissegmentgraphisch2Click(Sender); };
}

// The order must equal the enum SectionMeasure: the solver reads the radius at index 0 and the arc
// at index 4. Tab order and the writing back of the completed measures use this list too.
std::vector<MaskEdit*> CircularSectionWindow::SectionEdits() const {
    return {Ed_Radius_Ausschn, Ed_Flaeche_Ausschn, Ed_Umfang_Kreis, Ed_Winkel_Ausschn, Ed_Bogen_Ausschn};
}

// The order must equal the enum SegmentMeasure, from the radius at 0 to the angle at 3. Swapping
// two entries would compile and silently mix up the measures.
std::vector<MaskEdit*> CircularSectionWindow::SegmentEdits() const {
    return {Ed_Radius_Seg, Ed_Flaeche_Seg, Ed_Hoehe_Seg, Ed_Winkel_Seg};
}

void CircularSectionWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox6"), QStringLiteral("Groupbox9"),
                     QStringLiteral("GroupBox5"), QStringLiteral("Ed_Radius_Seg"), QStringLiteral("Ed_Flaeche_Seg"),
                     QStringLiteral("Ed_Hoehe_Seg"), QStringLiteral("Ed_Winkel_Seg"), QStringLiteral("Ed_Radius_Ausschn"),
                     QStringLiteral("Ed_Flaeche_Ausschn"), QStringLiteral("Ed_Umfang_Kreis"),
                     QStringLiteral("Ed_Winkel_Ausschn"), QStringLiteral("Ed_Bogen_Ausschn"),
                     QStringLiteral("Rb_Ausschnitt"), QStringLiteral("Rb_Segment")});
    EnableGraphLayouts();
    // The style index is narrowed to eight bits, so it has to lie between 0 and 255.
    GraphStyleIndex = static_cast<std::uint8_t>(Values().GraphStyleIndex);
    ShowFigureStyle(*Image1, *Image2, *Image3, *Image4, FillColours[4]);
    ClearCircleResults();
}

void CircularSectionWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    // The global pointer is reset just when it refers to this window, so closing one window does
    // not drop another one registered there.
    if (gCircularSectionWindow == this) gCircularSectionWindow = nullptr;
}

// --- modes and edits ---------------------------------------------------------------------

void CircularSectionWindow::LinesBoxFor(bool segment) {
    // The longer caption needs a wider box, and the picture beside it has to make way. From left
    // 222 the box ends at 222 + 236 = 458, before the picture at 462, or at 222 + 150 = 372,
    // before 376.
    Chb_Linien->resize(segment ? 236 : 150, Chb_Linien->height());
    Chb_Linien->SetCaption(segment ? QStringLiteral("Show straight lines AB and BM") : QStringLiteral("Show straight line AB"));
    Image3->SetLeft(segment ? 462 : 376);
}

// Leaves one of the two calculation buttons enabled and adapts the box for the lines. Typed values
// and results of either side stay as they are.
void CircularSectionWindow::Rb_AusschnittClick(QObject*) {
    Btn_Segment->SetEnabled(false);
    Btn_Ausschnitt->SetEnabled(true);
    LinesBoxFor(false);
}

void CircularSectionWindow::Rb_SegmentClick(QObject*) {
    Btn_Segment->SetEnabled(true);
    Btn_Ausschnitt->SetEnabled(false);
    LinesBoxFor(true);
}

void CircularSectionWindow::Ed_Radius_AusschnEnter(QObject* Sender) { MeasureEditEnter(Sender); }

void CircularSectionWindow::Ed_Radius_AusschnExit(QObject* Sender) { MeasureEditExit(Sender); }

void CircularSectionWindow::Ed_Radius_AusschnClick(QObject* Sender) {
    SelectAllMaskEditWithMask(Sender);
    Rb_Ausschnitt->SetChecked(true);
    LinesBoxFor(false);
    // A click announces a change of the inputs, so the graph stays locked until the next
    // successful calculation.
    Btn_Graph->SetEnabled(false);
}

void CircularSectionWindow::Ed_Radius_SegClick(QObject* Sender) {
    SelectAllMaskEditWithMask(Sender);
    Rb_Segment->SetChecked(true);
    // Setting the box again does no harm if the radio button's handler has already done it, since
    // the call just assigns fixed values.
    LinesBoxFor(true);
    Btn_Graph->SetEnabled(false);
}

void CircularSectionWindow::Ed_Radius_AusschnKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    Rb_Ausschnitt->SetChecked(true);
    LinesBoxFor(false);
    // The two edits passed are the first and the last of this side's list; adding an edit at
    // either end means changing them here as well.
    MoveOnEnter(Sender, Key, {Ed_Radius_Ausschn, Ed_Bogen_Ausschn});
}

void CircularSectionWindow::Ed_Radius_SegKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    Rb_Segment->SetChecked(true);
    MoveOnEnter(Sender, Key, {Ed_Radius_Seg, Ed_Winkel_Seg});
}

void CircularSectionWindow::Btn_LoeschenClick(QObject*) {
    // Clears the inputs of both sides, whichever is selected, and leaves the radio buttons alone.
    // The examples rely on this: two of them choose their side first and clear afterwards.
    std::vector<MaskEdit*> all = SectionEdits();
    for (MaskEdit* edit : SegmentEdits()) all.push_back(edit);
    std::vector<QWidget*> fields(all.begin(), all.end());
    fields.push_back(Lbl_Bogen);
    ClearFields(this, fields);
    SetEditMasks(all, QString());
    ClearCircleResults();
    // With the inputs gone the stored measures no longer belong to anything on the screen, so the
    // graph is locked as well.
    Btn_Graph->SetEnabled(false);
}

// Empties the result labels of both parts at once, since a refusal on one side must not leave
// figures of the other standing. Inputs and stored measures are not touched; a new result label
// has to be added to this list.
void CircularSectionWindow::ClearCircleResults() {
    ClearFields(this, {Lbl_Kreis_Ges, Lbl_AB, Lbl_Sehne, Lbl_Bogen, Lbl_Kreis_Ges_2, Lbl_AB_2, Lbl_Sehne_2, Lbl_Umfang});
}

}  // namespace kv
