// What the 2D graph window asks of the plane geometry topics.
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/TopicPresets.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/geometry/EllipsePolygonFigure.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Menus.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/Unit68.h"
#include "topics/geometry/Unit69.h"
#include "topics/geometry/Unit70.h"
#include "topics/geometry/Unit71.h"
#include "topics/geometry/Unit74.h"
#include "topics/geometry/Unit76.h"
#include "topics/geometry/Unit96.h"
#include "topics/geometry/Unit99.h"

namespace kv {

using namespace captions;

namespace {

// The caption topics share one contract: the caption is passed by reference and written only when
// the topic applies. With Form71 null the text already in it stays as it was, so a closed window
// can't blank a caption set elsewhere.
void CircleAnglesCaption(QString& caption) {
    if (Form71) caption = QStringLiteral("Angles and triangles in a circle");
}

// Tests only that the window is open, not whether its graph is drawn. The drawn graph has its own
// shorter text in TriangleGraphCaption.
void RightTriangleCaption(QString& caption) {
    if (Form68) caption = QStringLiteral("Representation of a right-angled triangle");
}

void GeneralTriangleCaption(QString& caption) {
    if (Form69) caption = QStringLiteral("Representation of a general triangle");
}

// The text follows the radio button chosen in the window, not the EllipseGraph and
// RegularPolygonGraph flags that ReadEllipsePolygonCurves uses. If neither button is checked the
// caption stays unchanged.
void EllipsePolygonCaption(QString& caption) {
    if (!Form70) return;
    if (Checked(Form70->Rb_Ellipse)) caption = QStringLiteral("Representation of an ellipse");
    if (Checked(Form70->Rb_N_Eck)) caption = QStringLiteral("Representation of a polygon");
}

void CircleSectionCaption(QString& caption) {
    // This return must come before the tests below, which dereference Form76.
    if (!Form76) return;
    if (Checked(Form76->Rb_Ausschnitt)) caption = QStringLiteral("Representation of a circular section");
    if (Checked(Form76->Rb_Segment)) caption = QStringLiteral("Representation of a circular segment");
}

// The four tests are independent, not an else chain, so a later match would overwrite an earlier
// one. They rely on at most one of the radio buttons being checked.
void QuadrilateralsCaption(QString& caption) {
    if (!Form74) return;
    if (Checked(Form74->RG_Rechteck)) caption = QStringLiteral("Representation of a rectangle");
    if (Checked(Form74->RG_Parallel)) caption = QStringLiteral("Representation of a parallelogram");
    if (Checked(Form74->RG_Trapez)) caption = QStringLiteral("Representation of a trapezoid");
    if (Checked(Form74->RG_Drachen)) caption = QStringLiteral("Representation of a deltoid");
}

// The triangle windows' graph with its construction lines.
void TriangleGraphCaption(QString& caption) {
    // Without the triangle graph the caption is left alone, even when a triangle window is open.
    if (!TriangleGraph) return;
    if (Form68) caption = QStringLiteral("Right-angled triangle");
    // Comes second, so with both windows open the caption reads "General triangle". The pens in
    // ReadTriangleCurves are chosen the other way round, with Form68 first.
    if (Form69) caption = QStringLiteral("General triangle");
}

void PolygonsCaption(QString& caption) {
    if (Form96) caption = QStringLiteral("Representation of polygons");
}

void AffineMapsCaption(QString& caption) {
    if (Form99) caption = QStringLiteral("Representation of affine maps");
}

// Hands the window pointer over in the forms structure. CircleAnglesView looks only at that
// structure and not at the global Form71, so the view has no effect unless this has filled the
// entry.
void ReadCircleAnglesForms(ViewPresetForms& forms) {
    forms.Form71 = Form71;
}

void CircleAnglesView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!forms.Form71) return;
    // Both pairs span 20 units here (-10 to 10 and -14 to 6). The reset range below spans 10 in
    // each pair, so resetting shows half the extent in each direction. Equal spans keep the two
    // directions in proportion; change both pairs together.
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-5, 5, -5.5, 4.5);
}

// Fills the entry that AffineMapsView tests before it sets a range.
void ReadAffineMapsForms(ViewPresetForms& forms) {
    forms.Form99 = Form99;
}

// The running example's range; on reset only in linear scaling.
void AffineMapsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // Both conditions are needed: with the window open but no example running, the range is left
    // as it is.
    if (!(forms.Form99 && ExampleRunning)) return;
    // Creation sets the range whatever the scaling. A reset with LinearScaling off falls through
    // and keeps the current range.
    if (stage == ViewPresetStage::Creation || (stage == ViewPresetStage::Reset && LinearScaling))
        SetViewRange(-5, 5, -7, 3);
}

// Turns the two graph flags into plain booleans for the painter.
void ReadEllipsePolygonCurves(CurveTopics& topics) {
    topics.EllipseFigure = EllipseGraph != 0;
    topics.RegularPolygonFigure = RegularPolygonGraph != 0;
    // The figure is fetched only when one of the two graphs is on. Otherwise topics.Figure keeps
    // its previous content, so the two booleans above have to be tested before it is used.
    if (EllipseGraph || RegularPolygonGraph) topics.Figure = CurrentEllipsePolygonFigure();
}

// The triangle windows' check boxes, vertex arrays, pens and fill colours for
// the figure painter; a box counts when it is checked on either window, and
// the pens of the right-angled triangle win over those of the general one.
void ReadTriangleCurves(CurveTopics& topics) {
    // A reference, so everything below writes straight into topics.Triangle.
    TriangleFigure& f = topics.Triangle;
    // Clears the whole figure first. The early return below would otherwise leave switches,
    // vertices and pens from an earlier reading in place.
    f = {};
    f.RightOpen = Form68 != nullptr;
    f.GeneralOpen = Form69 != nullptr;
    // Shown needs both the graph flag and an open window. TriangleGraph alone is not enough:
    // without either window the figure stays cleared apart from its flags.
    f.Shown = TriangleGraph && (f.RightOpen || f.GeneralOpen);
    if (!f.Shown) return;
    // Takes the same box as a member pointer of each window class, because the two forms are
    // unrelated types here. Each window is tested for null before its box is read, so either may
    // be closed. Example: Chb_W checked on Form69 with Form68 closed gives true.
    auto any = [](CheckBox* TForm68::*right, CheckBox* TForm69::*general) {
        return (Form68 && Checked(Form68->*right)) || (Form69 && Checked(Form69->*general));
    };
    f.Text = any(&TForm68::Chb_Text, &TForm69::Chb_Text);
    f.Bisectors = any(&TForm68::Chb_W, &TForm69::Chb_W);
    f.Medians = any(&TForm68::Chb_S, &TForm69::Chb_S);
    f.Altitudes = any(&TForm68::Chb_H, &TForm69::Chb_H);
    f.Circumcircle = any(&TForm68::Chb_Um, &TForm69::Chb_Um);
    f.Incircle = any(&TForm68::Chb_In, &TForm69::Chb_In);
    f.Perpendiculars = any(&TForm68::Chb_M, &TForm69::Chb_M);
    f.Excircles = any(&TForm68::Chb_Ankreise, &TForm69::Chb_Ankreise);
    f.Ledgers = any(&TForm68::Chb_HL, &TForm69::Chb_HL);
    // The fills are not merged through any(): each triangle keeps its own switch, just as it has
    // its own fill colour further down.
    f.RightFill = Form68 && Checked(Form68->Chb_Color);
    f.GeneralFill = Form69 && Checked(Form69->Chb_Color);
    // Tells the painter that the general triangle was given by three points. The vertex order in
    // the general arrays depends on this: A, B, C for points, but B, C, A for elements.
    f.GeneralThreePoints = Form69 && Checked(Form69->Rg_Drei_Punkte);
    f.RightX = RightTriangleX;
    f.RightY = RightTriangleY;
    f.GeneralX = GeneralTriangleX;
    f.GeneralY = GeneralTriangleY;
    // Record 16 belongs to the right-angled triangle and 15 to the general one, the same numbers
    // as in their layouts and topic records below. The early return guarantees an open window, so
    // 15 is taken only when Form69 alone is open.
    const TopicGraphStyle& style = GraphStyles[Form68 ? 16 : 15];
    // Pen k takes colour, line style and width from entry k of the record, so the record must have
    // at least as many entries as Pens. A bold entry gives width 2, any other width 1.
    for (std::size_t k = 0; k < f.Pens.size(); ++k)
        f.Pens[k] = {style.Colors[k], style.Styles[k], static_cast<std::uint8_t>(style.Bold[k] ? 2 : 1)};
    // Indices 1 and 0 are the ones the two layouts below pair with their "Fill" entries. Keep both
    // places in step, or a layout would change a colour that the figure doesn't use.
    f.RightFillColour = FillColours[1];
    f.GeneralFillColour = FillColours[0];
    f.IncentreMark = GraphStyles[kStyleRightTriangle].Colors[3];
    f.CircumcentreMark = GraphStyles[kStyleRightTriangle].Colors[4];
}

void AffineMapsStartingPoints() {
    // Leaves the points alone in every other graph mode, so this can't overwrite another topic's
    // points.
    if (GraphMode != kModeAffineMaps) return;
    // The corners go round a rectangle 8 wide (2 to 10) and 4 high (2 to 6), starting at the upper
    // left and passing through the lower left.
    SetTopicPoints({{2, 6}, {2, 2}, {10, 2}, {10, 6}});
    // Set by hand, so it has to match the number of points in the list above.
    PointCount = 4;
}

// A triangle window offers the text toggle while one of its construction
// lines is shown.
template <class F>
bool TriangleLinesShown(const F& form) {
    // A template, so that both window classes can be used: it needs only boxes with these names.
    // The first checked box ends the test.
    return Checked(form.Chb_W) || Checked(form.Chb_S) || Checked(form.Chb_Ankreise) || Checked(form.Chb_In) ||
           Checked(form.Chb_Um) || Checked(form.Chb_M);
}

void ReadCircleAnglesWindow(WindowTopics& topics) {
    topics.CircleAnglesOpen = Form71 != nullptr;
}

// Written only while the window is open; otherwise the field keeps the value the caller gave it.
void ReadRightTriangleWindow(WindowTopics& topics) {
    if (Form68) topics.RightTriangleLinesShown = TriangleLinesShown(*Form68);
}

void ReadGeneralTriangleWindow(WindowTopics& topics) {
    if (Form69) topics.GeneralTriangleLinesShown = TriangleLinesShown(*Form69);
}

// Reports only that the window is open, unlike the two triangle readers, which report the state of
// their boxes.
void ReadEllipsePolygonWindow(WindowTopics& topics) {
    topics.EllipsePolygonOpen = Form70 != nullptr;
}

// What the legends take from the windows.

bool BoxChecked(const Form& form, const char* name) {
    // Looks the control up by its Qt object name among the form's children, so the form's exact
    // class need not be known. The names are plain strings: renaming a control without changing
    // its string still compiles, but the switch then reads as false.
    if (auto* box = form.findChild<CheckBox*>(QString::fromLatin1(name))) return box->Checked();
    // Reached only when no check box has the name. This lets the same function serve the radio
    // buttons Rg_Drei_Punkte and Rg_Linie_Winkel.
    if (auto* radio = form.findChild<RadioButton*>(QString::fromLatin1(name))) return radio->Checked();
    // A name that matches neither kind counts as unchecked, so a window that lacks a control needs
    // no special case.
    return false;
}

// A triangle window's switches and the texts of all its edits and labels.
TriangleLegendWindow ReadTriangleLegendWindow(const Form& form) {
    TriangleLegendWindow w;
    w.Open = true;
    w.Fill = BoxChecked(form, "Chb_Color");
    w.Values = BoxChecked(form, "Chb_Werte");
    w.Excircles = BoxChecked(form, "Chb_Ankreise");
    w.ThreePoints = BoxChecked(form, "Rg_Drei_Punkte");
    w.ByElements = BoxChecked(form, "Rg_Linie_Winkel");
    // The order is fixed: bisectors, medians, incircle, circumcircle, altitudes, perpendiculars.
    // Position k here becomes Lines[k], so reordering the names shifts the meaning of the entries.
    // The list must also have at least as many names as Lines has entries, since the loop is
    // bounded by Lines. The excircles are held in their own field.
    const char* lines[] = {"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H", "Chb_M"};
    for (std::size_t k = 0; k < w.Lines.size(); ++k) w.Lines[k] = BoxChecked(form, lines[k]);
    // The search covers nested children and classes derived from Edit, so masked edits inside
    // group boxes are found too. Texts are keyed by object name, which is how a single value can
    // be picked out later.
    for (const Edit* edit : form.findChildren<Edit*>()) w.Texts.insert(edit->objectName(), edit->Text());
    // Labels go into the same table as the edits, so an edit and a label on one form must not
    // share an object name.
    for (const Label* label : form.findChildren<Label*>()) w.Texts.insert(label->objectName(), label->Caption());
    return w;
}

// The excircle centres both triangle windows list.
void ReadExcentres(TriangleLegendValues& v) {
    // The order is A, C, B, not alphabetical. Both lines use it, so that equal indices in
    // ExcentreX and ExcentreY give one centre.
    v.ExcentreX = {ExcircleCentreAX, ExcircleCentreCX, ExcircleCentreBX};
    v.ExcentreY = {ExcircleCentreAY, ExcircleCentreCY, ExcircleCentreBY};
}

void ReadRightTriangleLegend(LegendTopics& topics) {
    // Read before the window test, so the centres are filled in even with Form68 closed. The
    // general triangle's reader stores the same values, so it doesn't matter which of the two runs
    // last.
    ReadExcentres(topics.Triangles);
    if (Form68) topics.Triangles.Right = ReadTriangleLegendWindow(*Form68);
}

// Fills only the General entry, leaving Right to the other reader; with both windows open the
// legend gets both sets of texts.
void ReadGeneralTriangleLegend(LegendTopics& topics) {
    ReadExcentres(topics.Triangles);
    if (Form69) topics.Triangles.General = ReadTriangleLegendWindow(*Form69);
}

void ReadEllipsePolygonLegend(LegendTopics& topics) {
    // Needs no window test here, because nothing in this function dereferences Form70.
    topics.Figure = CurrentEllipsePolygonLegendValues();
}

// The swatches of the figure chosen: the ellipse's pen and fill, or the
// polygon's two pens and fill.
void RedrawEllipsePolygonSwatches() {
    if (!Form70) return;
    // Only the chosen figure's samples are repainted. The ellipse uses pen 1 and fill 2, the
    // polygon pens 2 and 3 and fill 3, so no pen or fill number is shared between them.
    if (Checked(Form70->Rb_Ellipse)) {
        PaintPenSwatch(Form70->Image1, 1);
        PaintFillSwatch(Form70->Image2, 2);
    }
    if (Checked(Form70->Rb_N_Eck)) {
        PaintPenSwatch(Form70->Image3, 2);
        PaintPenSwatch(Form70->Image4, 3);
        // Fill numbers 2 and 3 are those the layout below pairs with "Fill1" and "Fill2"; change
        // them together.
        PaintFillSwatch(Form70->Image5, 3);
    }
}

void ReadCircleAnglesStyles(StyleTopics& topics) {
    topics.CircleAngles = Form71 != nullptr;
}

void ReadRightTriangleStyles(StyleTopics& topics) {
    topics.RightTriangle = Form68 != nullptr;
    // The && stops at a null Form68, so the box is read only while the window exists; a closed
    // window counts as not filled.
    topics.RightTriangleFilled = Form68 && Checked(Form68->Chb_Color);
}

void ReadGeneralTriangleStyles(StyleTopics& topics) {
    topics.GeneralTriangle = Form69 != nullptr;
    topics.GeneralTriangleFilled = Form69 && Checked(Form69->Chb_Color);
}

void ReadEllipsePolygonStyles(StyleTopics& topics) {
    topics.EllipsePolygon = Form70 != nullptr;
    // The window flag is written first, so a closed window is still reported. The remaining fields
    // then keep the values they came in with and mean something only when EllipsePolygon is true.
    if (!Form70) return;
    // Shown and Chosen can differ: Shown comes from the graph flags, Chosen from the radio
    // buttons. Example: with the ellipse drawn and the polygon button then checked, EllipseShown
    // and PolygonChosen can both be true.
    topics.EllipseShown = EllipseGraph != 0;
    topics.PolygonShown = RegularPolygonGraph != 0;
    topics.EllipseChosen = Checked(Form70->Rb_Ellipse);
    topics.PolygonChosen = Checked(Form70->Rb_N_Eck);
    topics.EllipseFilled = Checked(Form70->Chb_Color);
    topics.PolygonFilled = Checked(Form70->Chb_Fuell);
}

void ReadCircleSectionStyles(StyleTopics& topics) {
    topics.CircleSection = Form76 != nullptr;
}

void ReadQuadrilateralsStyles(StyleTopics& topics) {
    topics.Quadrilaterals = Form74 != nullptr;
    // The four choices below are read only from an open window; otherwise they stay as the caller
    // left them.
    if (!Form74) return;
    topics.RectangleChosen = Checked(Form74->RG_Rechteck);
    topics.ParallelogramChosen = Checked(Form74->RG_Parallel);
    topics.TrapezoidChosen = Checked(Form74->RG_Trapez);
    topics.DeltoidChosen = Checked(Form74->RG_Drachen);
}

void ReadPolygonsStyles(StyleTopics& topics) {
    topics.Polygons = Form96 != nullptr;
}

void ReadAffineMapsStyles(StyleTopics& topics) {
    topics.AffineMaps = Form99 != nullptr;
}

// Each of these functions gives its topic's help number while the window is open and 0 otherwise.
// The number depends on nothing else in the window, such as the figure chosen.
int CircleAnglesHelp() { return Form71 ? 1011 : 0; }
int RightTriangleHelp() { return Form68 ? 1052 : 0; }
int GeneralTriangleHelp() { return Form69 ? 1009 : 0; }
int EllipsePolygonHelp() { return Form70 ? 1010 : 0; }
int CircleSectionHelp() { return Form76 ? 1053 : 0; }
int QuadrilateralsHelp() { return Form74 ? 1054 : 0; }
// The triangle graph without a triangle window: the figure drawn with the mouse.
int TriangleGraphHelp() { return TriangleGraph && !Form68 && !Form69 ? 1013 : 0; }
int PolygonsHelp() { return Form96 ? 1055 : 0; }
int AffineMapsHelp() { return Form99 ? 1012 : 0; }

// The right-angled triangle starts from the origin and its two other vertices.
bool RightTrianglePickers() {
    // False means that no picker was touched, so the caller can tell a closed window from new
    // starting values.
    if (!Form68) return false;
    PickerX1 = PickerY1 = 0;
    // The first vertex is the origin written above, so only entries 1 and 2 of the arrays are
    // needed.
    PickerX2 = RightTriangleX[1];
    PickerY2 = RightTriangleY[1];
    PickerX3 = RightTriangleX[2];
    PickerY3 = RightTriangleY[2];
    return true;
}

// The general triangle starts from the vertices it computed from a side and
// its angles, or from the three points typed into its edits, in the order of
// the edits.
bool GeneralTrianglePickers() {
    if (!Form69) return false;
    // The vertices come from the last calculation, not from the edits. In the element order
    // entries 1 and 2 are B and C, which leaves the origin for A.
    if (Checked(Form69->Rg_Linie_Winkel)) {
        PickerX1 = PickerY1 = 0;
        PickerX2 = GeneralTriangleX[1];
        PickerY2 = GeneralTriangleY[1];
        PickerX3 = GeneralTriangleX[2];
        PickerY3 = GeneralTriangleY[2];
    }
    if (Checked(Form69->Rg_Drei_Punkte)) {
        // Pairs each edit with the address of the picker it fills, which keeps the x and y of a
        // point together. Example: a 4 typed into Ed_B_X ends up in PickerX2.
        const std::pair<const Edit*, double*> fields[] = {
            {Form69->Ed_A_X, &PickerX1}, {Form69->Ed_A_Y, &PickerY1}, {Form69->Ed_B_X, &PickerX2},
            {Form69->Ed_B_Y, &PickerY2}, {Form69->Ed_C_X, &PickerX3}, {Form69->Ed_C_Y, &PickerY3}};
        for (const auto& [edit, picker] : fields) {
            // A null edit is skipped and its picker keeps the old value. Blanks are removed before
            // the conversion because the text comes straight from an input field.
            if (edit) *picker = static_cast<double>(StrToFloat(StripBlanks(edit->Text())));
        }
    }
    // True whenever the window is open, even if neither radio button is checked and the pickers
    // are unchanged.
    return true;
}

}  // namespace

// The extern gives the record external linkage; a const at namespace scope would otherwise be
// visible in this file only. Callbacks that aren't named keep their defaults, and the named ones
// must follow the order in which the record declares them. CreationView and ResetView are two
// places for the single ViewPreset function, which tells them apart by its stage argument.
extern const GraphTopicRecord kCircleAnglesTopic{
    .Name = "Angles and triangles in a circle (Form71)",
    .Places = {.Readers = 490, .Caption = 150, .CreationView = 160, .ResetView = 80, .Help = 110},
    .Caption = CircleAnglesCaption,
    .ReadViewForms = ReadCircleAnglesForms,
    .ViewPreset = CircleAnglesView,
    .ReadWindowTopics = ReadCircleAnglesWindow,
    .ReadStyleTopics = ReadCircleAnglesStyles,
    .HelpContext = CircleAnglesHelp,
};
// A namespace-scope object, so no function here has to be called to register the topic. It refers
// to the record above; a new topic needs both.
const GraphTopicRegistration kCircleAnglesTopicRegistration{kCircleAnglesTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kRightTriangleLayout{
    &OpenTopicItems<4, Form68, &TForm68::GraphLayout11, &TForm68::GraphLayout21, &TForm68::GraphLayout31,
                    &TForm68::GraphLayout41>,
    &RunExampleWithSender<Form68, &TForm68::Beispiel3Click>, 16, u"U68", 7, {{{u"Fill", 1}}}, TopicLayoutRow(24)};
// Style record 16 is written in three places that must agree: the layout above, ExampleStyleRecord
// here and the choice of pens in ReadTriangleCurves. There is no curve reader in this record,
// because the drawing of both triangles is read by kTriangleGraphTopic.
extern const GraphTopicRecord kRightTriangleTopic{
    .Name = "Right-angled triangle (Form68)",
    .Places = {.Readers = 550, .Caption = 350, .Help = 340, .TrianglePickers = 20, .Layout = 120, .Example = 110},
    .Caption = RightTriangleCaption,
    .ReadWindowTopics = ReadRightTriangleWindow,
    .ReadLegendTopics = ReadRightTriangleLegend,
    .ReadStyleTopics = ReadRightTriangleStyles,
    .Layout = &kRightTriangleLayout,
    .IsColourExample = &IsOpenTopicItem<Form68, &TForm68::Beispiel3, &TForm68::Beispiel4>,
    .HelpContext = RightTriangleHelp,
    .TrianglePickers = RightTrianglePickers,
    .ExampleStyleRecord = 16,
};
const GraphTopicRegistration kRightTriangleTopicRegistration{kRightTriangleTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kGeneralTriangleLayout{
    &OpenTopicItems<4, Form69, &TForm69::GraphLayout11, &TForm69::GraphLayout21, &TForm69::GraphLayout31,
                    &TForm69::GraphLayout41>,
    &RunExampleWithItem<Form69, &TForm69::Beispiel3Click, &TForm69::Beispiel3>,
    15, u"U69", 7, {{{u"Fill", 0}}}, TopicLayoutRow(23)};
// The counterpart of the right-angled triangle with style record 15, which again must agree with
// the layout and ReadTriangleCurves. Its picker place is 10, against 20 for the right-angled
// triangle.
extern const GraphTopicRecord kGeneralTriangleTopic{
    .Name = "General triangle (Form69)",
    .Places = {.Readers = 520, .Caption = 360, .Help = 90, .TrianglePickers = 10, .Layout = 110, .Example = 100},
    .Caption = GeneralTriangleCaption,
    .ReadWindowTopics = ReadGeneralTriangleWindow,
    .ReadLegendTopics = ReadGeneralTriangleLegend,
    .ReadStyleTopics = ReadGeneralTriangleStyles,
    .Layout = &kGeneralTriangleLayout,
    .IsColourExample = &IsOpenTopicItem<Form69, &TForm69::Beispiel5, &TForm69::Beispiel4, &TForm69::Beispiel6>,
    .HelpContext = GeneralTriangleHelp,
    .TrianglePickers = GeneralTrianglePickers,
    .ExampleStyleRecord = 15,
};
const GraphTopicRegistration kGeneralTriangleTopicRegistration{kGeneralTriangleTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kEllipsePolygonLayout{
    &OpenTopicItems<4, Form70, &TForm70::GraphLayout11, &TForm70::GraphLayout21, &TForm70::GraphLayout31,
                    &TForm70::GraphLayout41>,
    &RunExampleWithSender<Form70, &TForm70::Beispiel4Click>,
    17, u"U70", 3, {{{u"Fill1", 2}, {u"Fill2", 3}}}, TopicLayoutRow(25)};
// The one record here with a swatch callback. It also has its own curve reader, since its figure
// comes from a single window. Style record 17 is repeated in the layout above.
extern const GraphTopicRecord kEllipsePolygonTopic{
    .Name = "Ellipse - Regular polygon (Form70)",
    .Places = {.Readers = 510, .Caption = 370, .Help = 100, .Layout = 130, .Example = 120},
    .Caption = EllipsePolygonCaption,
    .ReadCurveTopics = ReadEllipsePolygonCurves,
    .ReadWindowTopics = ReadEllipsePolygonWindow,
    .ReadLegendTopics = ReadEllipsePolygonLegend,
    .ReadStyleTopics = ReadEllipsePolygonStyles,
    .RedrawStyleSwatches = RedrawEllipsePolygonSwatches,
    .Layout = &kEllipsePolygonLayout,
    .IsColourExample = &IsOpenTopicItem<Form70, &TForm70::Beispiel3, &TForm70::Beispiel4,
                                      &TForm70::Beispiel2Ellipsegraphisch1, &TForm70::Beispiel2Vieleckgraphisch1>,
    .HelpContext = EllipsePolygonHelp,
    .ExampleStyleRecord = 17,
};
const GraphTopicRegistration kEllipsePolygonTopicRegistration{kEllipsePolygonTopic};
// Has neither a curve reader nor a layout: this topic supplies only its caption, its style flag
// and its help number.
extern const GraphTopicRecord kCircleSectionTopic{
    .Name = "Circular section and segment (Form76)",
    .Places = {.Readers = 500, .Caption = 380, .Help = 350},
    .Caption = CircleSectionCaption,
    .ReadStyleTopics = ReadCircleSectionStyles,
    .HelpContext = CircleSectionHelp,
};
const GraphTopicRegistration kCircleSectionTopicRegistration{kCircleSectionTopic};
// Which of the four figures is chosen reaches the graph window through the caption and the style
// reader; the help number is the same for all of them.
extern const GraphTopicRecord kQuadrilateralsTopic{
    .Name = "Quadrilaterals (Form74)",
    .Places = {.Readers = 540, .Caption = 390, .Help = 360},
    .Caption = QuadrilateralsCaption,
    .ReadStyleTopics = ReadQuadrilateralsStyles,
    .HelpContext = QuadrilateralsHelp,
};
const GraphTopicRegistration kQuadrilateralsTopicRegistration{kQuadrilateralsTopic};
// Stands apart from the two window topics because ReadTriangleCurves merges both windows into one
// figure. A reader in each window's record would clear what the other had just written. Its help
// callback answers only when neither window is open, so it never competes with theirs.
extern const GraphTopicRecord kTriangleGraphTopic{
    .Name = "Triangle graph (Form68, Form69)",
    .Places = {.Readers = 560, .Caption = 400, .Help = 130},
    .Caption = TriangleGraphCaption,
    .ReadCurveTopics = ReadTriangleCurves,
    .HelpContext = TriangleGraphHelp,
};
const GraphTopicRegistration kTriangleGraphTopicRegistration{kTriangleGraphTopic};
extern const GraphTopicRecord kPolygonsTopic{
    .Name = "Polygons (Form96)",
    .Places = {.Readers = 530, .Caption = 470, .Help = 370},
    .Caption = PolygonsCaption,
    .ReadStyleTopics = ReadPolygonsStyles,
    .HelpContext = PolygonsHelp,
};
const GraphTopicRegistration kPolygonsTopicRegistration{kPolygonsTopic};
// The one record here that supplies starting points. They depend on the graph mode, while the view
// preset depends on the open window and a running example, so either can apply without the other.
extern const GraphTopicRecord kAffineMapsTopic{
    .Name = "Affine maps (Form99)",
    .Places = {.Readers = 480, .Caption = 480, .CreationView = 120, .ResetView = 140, .StartingPoints = 50,
               .Help = 120},
    .Caption = AffineMapsCaption,
    .ReadViewForms = ReadAffineMapsForms,
    .ViewPreset = AffineMapsView,
    .StartingPoints = AffineMapsStartingPoints,
    .ReadStyleTopics = ReadAffineMapsStyles,
    .HelpContext = AffineMapsHelp,
};
const GraphTopicRegistration kAffineMapsTopicRegistration{kAffineMapsTopic};

}  // namespace kv
