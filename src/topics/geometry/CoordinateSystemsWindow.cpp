// "Coordinate systems - Euler's triangle" topic window: controls, menus, the
// picture of the triangle, and the behaviour of its edits and buttons.
#include "topics/geometry/CoordinateSystemsWindow.h"

#include <QFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/CoordinateConversion.h"
#include "topics/geometry/PlaneFigureWindowParts.h"
#include "topics/geometry/SphericalTriangleMath.h"

namespace kv {

namespace {

constexpr int kClientWidth = 610;
constexpr int kTopHeight = 372;
constexpr int kBottomHeight = 48;
constexpr QChar kAlpha(u'\u03B1'), kBeta(u'\u03B2'), kGamma(u'\u03B3');

QString Mask() { return QString::fromUtf16(kMeasureEditMask); }
// The coordinates that can lie below zero (x, y, z and the elevation beta)
// take a sign in front of their digits.
constexpr char16_t kSignedCoordinateMask[] = u"#99999,999;1; ";

void Inform(int message, const QString& argument = QString()) {
    ShowCatalogueMessage(message, {argument}, MsgDlgType::Information, 0);
}

// A coordinate: the edit's number, 0 when it holds none.
long double CoordinateValue(const MaskEdit* edit) {
    // A text that is no number and a value that is not finite both count as 0, so the conversion
    // has three numbers whatever the fields hold: r = 2 with alpha and beta empty is the point (2,
    // 0, 0).
    long double value = 0;
    if (!TryStrToFloat(StripBlanks(edit->Text()), value) || !std::isfinite(value)) return 0;
    return value;
}

void Line(Canvas& canvas, QPointF from, QPointF to) {
    // Rounding to the nearest pixel keeps the short pieces of an arc joined, because the end of
    // one piece and the start of the next round to the same pixel.
    canvas.MoveTo(static_cast<int>(std::lround(from.x())), static_cast<int>(std::lround(from.y())));
    canvas.LineTo(static_cast<int>(std::lround(to.x())), static_cast<int>(std::lround(to.y())));
}

// A side of the triangle: an arc bulging outwards through the control point.
void Arc(Canvas& canvas, QPointF from, QPointF control, QPointF to) {
    // A quadratic Bezier curve drawn as 24 chords. The control point pulls the curve without lying
    // on it: at t = 0.5 the curve is halfway between the middle of the straight side and the
    // control point.
    QPointF last = from;
    for (int k = 1; k <= 24; ++k) {
        const double t = k / 24.0, u = 1 - t;
        const QPointF p = u * u * from + 2 * u * t * control + t * t * to;
        Line(canvas, last, p);
        last = p;
    }
}

// The sphere with a triangle on it: A lower left, B lower right, C at the
// top; the sides a, b, c opposite the corners, the angles at them.
void DrawSphericalTriangle(Image& image) {
    Canvas& canvas = image.Canvas();
    // The background is filled with a solid brush first. The brush is then set to clear, so that
    // the circle is drawn as an outline only.
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = clGray;
    canvas.Pen.Width = 1;
    // The radius follows the shorter side, less a margin of 4 pixels: an image of 174 x 160 gives
    // r = 76. Corners, sides and most captions are placed as fractions of r, so the figure scales
    // with the image.
    const int w = image.Width(), h = image.Height(), r = std::min(w, h) / 2 - 4;
    canvas.Ellipse(w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r);
    const QPointF A(w / 2.0 - r * 0.62, h / 2.0 + r * 0.42), B(w / 2.0 + r * 0.62, h / 2.0 + r * 0.42),
        C(w / 2.0, h / 2.0 - r * 0.62);
    canvas.Pen.Color = clNavy;
    canvas.Pen.Width = 2;
    // Each side is named after the corner opposite to it: this arc from A to B is c, the next one
    // is a and the last one is b. The red captions below rely on this assignment.
    Arc(canvas, A, QPointF(w / 2.0, h / 2.0 + r * 0.68), B);
    Arc(canvas, B, QPointF(w / 2.0 + r * 0.5, h / 2.0 - r * 0.02), C);
    Arc(canvas, C, QPointF(w / 2.0 - r * 0.5, h / 2.0 - r * 0.02), A);
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.SetSize(9);
    canvas.Font.Color = clBlack;
    const auto text = [&canvas](QPointF at, const QString& s) {
        canvas.TextOut(static_cast<int>(at.x()), static_cast<int>(at.y()), s);
    };
    text(A + QPointF(-14, -2), QStringLiteral("A"));
    text(B + QPointF(5, -2), QStringLiteral("B"));
    text(C + QPointF(-4, -17), QStringLiteral("C"));
    canvas.Font.Color = clRed;
    text(QPointF(w / 2.0 - 3, h / 2.0 + r * 0.58), QStringLiteral("c"));
    text(QPointF(w / 2.0 + r * 0.36, h / 2.0 - r * 0.12), QStringLiteral("a"));
    text(QPointF(w / 2.0 - r * 0.44, h / 2.0 - r * 0.12), QStringLiteral("b"));
    canvas.Font.Color = clNavy;
    text(A + QPointF(10, -16), QString(kAlpha));
    text(B + QPointF(-18, -16), QString(kBeta));
    text(C + QPointF(-3, 6), QString(kGamma));
    canvas.End();
}

Label* GridLabel(Panel* panel, const char* name, int left, const QString& text) {
    return Make<Label>(panel, name, {left, 5, 24, 16}, text);
}

}  // namespace

// The order of the steps matters. BuildPanels supplies the panels on which the coordinate rows,
// the triangle and the buttons are then made, and the tab order and the handlers need every one of
// those controls to exist.
CoordinateSystemsWindow::CoordinateSystemsWindow(QWidget* parent) : PlaneGeometryForm(parent, 88) {
    setObjectName(QStringLiteral("Form88"));
    SetCaption(QStringLiteral("Coordinate systems - Euler's triangle"));
    SetColor(kTopicFaceColor);
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example C&oordinates"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example Euler's triangle"));
    };
    BuildFrameMenu(menu);
    // front() on an empty list is undefined, so Ausdrucken1 is set only when the frame menu has
    // made print items.
    if (!PrintItems.empty()) Ausdrucken1 = PrintItems.front();
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_oben, Pan_Unten);
    BuildCoordinates();
    BuildTriangle();
    static constexpr FrameButton kButtons[] = {
        {"Btn_Loeschen", u"&Delete", 12, 10, 110, 28},
        {"Btn_Berechnen", u"&Calculate", 140, 10, 110, 28},
        {"Btn_Fertig", u"Cl&ose", 268, 10, 110, 28, mrAbort},
    };
    // The buttons come back in the order of kButtons, and the three indices below depend on it. A
    // new entry in the middle of the table shifts them.
    const std::vector<BitBtn*> buttons =
        BuildPanelButtons(Pan_Unten, kClientWidth, kButtons, {"Image2", -40, 13, 22, 22, true}, &Image2);
    Btn_Loeschen = buttons[0];
    Btn_Berechnen = buttons[1];
    Btn_Fertig = buttons[2];
    // The tab key follows the order of CoordinateEdits, which runs down the three rows before it
    // moves to the right: x, r, r, then y and the two alphas, then z, beta, z.
    const std::vector<MaskEdit*> grid = CoordinateEdits();
    for (std::size_t k = 1; k < grid.size(); ++k) QWidget::setTabOrder(grid[k - 1], grid[k]);
    QWidget::setTabOrder(grid.back(), Rb_Koord);
    QWidget::setTabOrder(Rb_Koord, Rb_Kugel);
    QWidget::setTabOrder(Rb_Kugel, Rg_Koord);
    for (auto [from, to] : {std::pair{Ed_A, Ed_Alpha}, std::pair{Ed_Alpha, Ed_B}, std::pair{Ed_B, Ed_Beta},
                            std::pair{Ed_Beta, Ed_Gamma}, std::pair{Ed_Gamma, Ed_C}})
        QWidget::setTabOrder(from, to);
    QWidget::setTabOrder(Ed_C, Btn_Loeschen);
    QWidget::setTabOrder(Btn_Loeschen, Btn_Berechnen);
    QWidget::setTabOrder(Btn_Berechnen, Btn_Fertig);
    BindHandlers();
}

void CoordinateSystemsWindow::BuildCoordinates() {
    Rb_Koord = Make<RadioButton>(Pan_oben, "Rb_Koord", {16, 8, 300, 20}, QStringLiteral("Coordinate systems (angle in \u00B0)"));
    QFont bold = Rb_Koord->font();
    bold.setBold(true);
    Rb_Koord->setFont(bold);
    Rb_Koord->SetChecked(true);
    // The item order is a contract: item 0, 1 or 2 is the row with the same number, and RowOf,
    // Rg_KoordClick and ConvertCoordinates compare ItemIndex with row numbers directly.
    Rg_Koord = Make<RadioGroup>(Pan_oben, "Rg_Koord", {8, 30, 124, 112});
    Rg_Koord->Items().Add(QStringLiteral("Cartesian"));
    Rg_Koord->Items().Add(QStringLiteral("Polar"));
    Rg_Koord->Items().Add(QStringLiteral("Cylindrical"));
    const QString greekA = QString(kAlpha) + u':', greekB = QString(kBeta) + u':';
    const QString captions[3][3] = {{QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("z:")},
                                    {QStringLiteral("r:"), greekA, greekB},
                                    {QStringLiteral("r:"), greekA, QStringLiteral("z:")}};
    Panel** panels[] = {&Panel1, &Panel2, &Panel3};
    static constexpr const char* kPanelNames[] = {"Panel1", "Panel2", "Panel3"};
    static constexpr const char* kLabelNames[3][3] = {
        {"Label1", "Label2", "Label3"}, {"Label4", "Label5", "Label6"}, {"Label7", "Label8", "Label9"}};
    // The tables hold the addresses of the members, so the loop below can create the controls and
    // fill the members in one pass. The edits are numbered down the columns, therefore a row of
    // the screen holds numbers three apart, such as Ed_2, Ed_5 and Ed_8 for polar.
    MaskEdit** edits[3][3] = {{&Ed_1, &Ed_4, &Ed_7}, {&Ed_2, &Ed_5, &Ed_8}, {&Ed_3, &Ed_6, &Ed_9}};
    static constexpr const char* kEditNames[3][3] = {
        {"Ed_1", "Ed_4", "Ed_7"}, {"Ed_2", "Ed_5", "Ed_8"}, {"Ed_3", "Ed_6", "Ed_9"}};
    for (int row = 0; row < 3; ++row) {
        const int top = 44 + 32 * row;
        *panels[row] = Make<Panel>(Pan_oben, kPanelNames[row], {140, top, 460, 28});
        for (int column = 0; column < 3; ++column) {
            // The label lies on the row's panel and counts from its left edge, while the edit
            // belongs to Pan_oben and needs the panel's 140 pixels added. In column 1 the label is
            // at 160 within the panel and the edit at 140 + 36 + 152 = 328.
            GridLabel(*panels[row], kLabelNames[row][column], 8 + 152 * column, captions[row][column]);
            *edits[row][column] =
                Make<MaskEdit>(Pan_oben, kEditNames[row][column], {140 + 36 + 152 * column, top + 3, 104, 22});
        }
    }
}

void CoordinateSystemsWindow::BuildTriangle() {
    Rb_Kugel = Make<RadioButton>(Pan_oben, "Rb_Kugel", {16, 156, 330, 20},
                                 QStringLiteral("Euler's triangle (sides and angle in \u00B0)"));
    QFont bold = Rb_Kugel->font();
    bold.setBold(true);
    Rb_Kugel->setFont(bold);
    GroupBox2 = Make<GroupBox>(Pan_oben, "GroupBox2", {8, 180, 392, 164});
    Make<Label>(GroupBox2, "Label10", {10, 14, 100, 16}, QStringLiteral("Sides in \u00B0"));
    Make<Label>(GroupBox2, "Label11", {10, 68, 100, 16}, QStringLiteral("Angles in \u00B0 "));
    const QString captions[2][3] = {{QStringLiteral("a:"), QStringLiteral("b:"), QStringLiteral("c:")},
                                    {QString(kAlpha) + u':', QString(kBeta) + u':', QString(kGamma) + u':'}};
    MaskEdit** edits[2][3] = {{&Ed_A, &Ed_B, &Ed_C}, {&Ed_Alpha, &Ed_Beta, &Ed_Gamma}};
    static constexpr const char* kNames[2][3] = {{"Ed_A", "Ed_B", "Ed_C"}, {"Ed_Alpha", "Ed_Beta", "Ed_Gamma"}};
    static constexpr const char* kLabelNames[2][3] = {{"Label12", "Label13", "Label14"},
                                                      {"Label15", "Label16", "Label17"}};
    for (int line = 0; line < 2; ++line) {
        for (int k = 0; k < 3; ++k) {
            const int left = 10 + 126 * k, top = 34 + 54 * line;
            Make<Label>(GroupBox2, kLabelNames[line][k], {left, top + 3, 20, 16}, captions[line][k]);
            *edits[line][k] = Make<MaskEdit>(GroupBox2, kNames[line][k], {left + 22, top, 96, 22});
            (*edits[line][k])->SetTag(line * 3 + k + 1);
        }
    }
    Make<Label>(GroupBox2, "Label18", {10, 134, 120, 16}, QStringLiteral("Spherical excess:"));
    Lbl_Exzess = Make<Label>(GroupBox2, "Lbl_Exzess", {132, 134, 120, 16});
    // With automatic sizing off, the label keeps its place and width while it is empty and when
    // the excess is written into it.
    Lbl_Exzess->SetAutoSize(false);
    GroupBox1 = Make<GroupBox>(Pan_oben, "GroupBox1", {410, 156, 190, 188}, QStringLiteral("Image"));
    Image1 = Make<Image>(GroupBox1, "Image1", {8, 20, 174, 160});
    DrawSphericalTriangle(*Image1);
}

// The two sections have their own enter, click and exit handlers, because each of them also checks
// the radio button of its section or aligns its own fields. The key handler is shared and tells
// the sections apart by those radio buttons.
void CoordinateSystemsWindow::BindHandlers() {
    for (MaskEdit* edit : CoordinateEdits()) {
        edit->OnEnter = [this](QObject* Sender) { Ed_1Enter(Sender); };
        edit->OnClick = [this](QObject* Sender) { Ed_1Click(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_1Exit(Sender); };
    }
    for (MaskEdit* edit : TriangleEdits()) {
        edit->OnEnter = [this](QObject* Sender) { Ed_AEnter(Sender); };
        edit->OnClick = [this](QObject* Sender) { Ed_AClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_AExit(Sender); };
    }
    std::vector<MaskEdit*> all = CoordinateEdits();
    for (MaskEdit* edit : TriangleEdits()) all.push_back(edit);
    for (MaskEdit* edit : all)
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) { Ed_1KeyDown(Sender, Key, Shift); };
    Rg_Koord->OnClick = [this](QObject* Sender) { Rg_KoordClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { BitBtn1Click(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
}

// The order is the index scheme of the whole coordinate section, shared with Unshown: index k
// belongs to row k % 3 and is coordinate k / 3 of that row. Ed_8 has index 7, thus row 1 (polar)
// and coordinate 2 (beta).
std::vector<MaskEdit*> CoordinateSystemsWindow::CoordinateEdits() const { return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8, Ed_9}; }

// SolveTriangle passes its inputs and reads the solved elements by position in this list, so it
// must stay in the order sides a, b, c, then the angles opposite to them.
std::vector<MaskEdit*> CoordinateSystemsWindow::TriangleEdits() const { return {Ed_A, Ed_B, Ed_C, Ed_Alpha, Ed_Beta, Ed_Gamma}; }

// True for x, y, z, for the polar beta and for the cylindrical z. The radii, the directions alpha
// and the triangle's edits are left with the unsigned mask.
bool CoordinateSystemsWindow::TakesSign(const QObject* edit) const {
    return edit == Ed_1 || edit == Ed_4 || edit == Ed_7 || edit == Ed_8 || edit == Ed_9;
}

void CoordinateSystemsWindow::SetNumberMasks(const std::vector<MaskEdit*>& edits) {
    // The masks are set one edit at a time, since neighbours in the same list can need different
    // ones.
    for (MaskEdit* edit : edits)
        SetEditMasks({edit}, TakesSign(edit) ? QString::fromUtf16(kSignedCoordinateMask) : Mask());
}

void CoordinateSystemsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Rg_Koord"), QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"),
                     QStringLiteral("Rb_Koord"), QStringLiteral("Rb_Kugel"), QStringLiteral("Panel1"),
                     QStringLiteral("Panel2"), QStringLiteral("Panel3"), QStringLiteral("Ed_4"), QStringLiteral("Ed_5"),
                     QStringLiteral("Ed_6"), QStringLiteral("Ed_7"), QStringLiteral("Ed_9"), QStringLiteral("Ed_1"),
                     QStringLiteral("Ed_2"), QStringLiteral("Ed_3"), QStringLiteral("Ed_8")});
    std::vector<MaskEdit*> all = CoordinateEdits();
    for (MaskEdit* edit : TriangleEdits()) all.push_back(edit);
    // SetNumberMasks serves both sections here, because TakesSign is false for the triangle's
    // edits and they get the plain measure mask.
    SetNumberMasks(all);
    ClearFields(this, {Lbl_Exzess});
}

void CoordinateSystemsWindow::FormActivate() {
    PlaneGeometryForm::FormActivate();
    // Fields that stand for a kept coordinate are left out of the alignment, so that coming back
    // to the window does not put a number into them.
    std::vector<MaskEdit*> all = ShownCoordinateEdits();
    for (MaskEdit* edit : TriangleEdits()) all.push_back(edit);
    AlignMaskEditNumbersOrClear(all);
}

void CoordinateSystemsWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    // The global pointer is cleared only when it still refers to this window, so closing one
    // window does not drop the pointer to another.
    if (gCoordinateSystemsWindow == this) gCoordinateSystemsWindow = nullptr;
}

// --- edits ---------------------------------------------------------------------------------

int CoordinateSystemsWindow::RowOf(QObject* edit) const {
    // The result is the row number, 0 to 2, or -1 for an object that is not a coordinate edit.
    // Callers have to test for -1 before they use it as an item index.
    const std::vector<MaskEdit*> grid = CoordinateEdits();
    for (std::size_t k = 0; k < grid.size(); ++k)
        if (grid[k] == edit) return static_cast<int>(k % 3);
    return -1;
}

void CoordinateSystemsWindow::Rg_KoordClick(QObject*) {
    // Choosing a row also chooses the coordinate section, so that the next calculation converts
    // this row.
    Rb_Koord->SetChecked(true);
    const int row = Rg_Koord->ItemIndex();
    if (row < 0) return;
    // The chosen row keeps its contents as the input of the next conversion, and the other six
    // fields are emptied because they no longer belong to it. With row 1 chosen, the indices 0, 2,
    // 3, 5, 6 and 8 are cleared.
    std::vector<MaskEdit*> others;
    for (MaskEdit* edit : CoordinateEdits())
        if (RowOf(edit) != row) others.push_back(edit);
    ClearFields(this, std::vector<QWidget*>(others.begin(), others.end()));
    SetEditMasks(others, QString());
    // Kept coordinates of the other rows must go together with their fields. An emptied field with
    // a value left here would count as holding it, and a later conversion from that row would use
    // the old number.
    for (std::size_t k = 0; k < Unshown.size(); ++k)
        if (static_cast<int>(k % 3) != row) Unshown[k].reset();
}

bool CoordinateSystemsWindow::HoldsUnshown(std::size_t index) const {
    // Both conditions are needed. A kept value counts only while its field shows no digit; as soon
    // as one is typed, the typed number takes precedence. An index beyond the nine fields throws
    // through at().
    return Unshown.at(index) && CoordinateEdits().at(index)->HoldsNoDigit();
}

std::vector<MaskEdit*> CoordinateSystemsWindow::ShownCoordinateEdits() {
    // More than a query: besides collecting the fields that may be aligned, it changes the mask of
    // those that hold a kept coordinate.
    const std::vector<MaskEdit*> grid = CoordinateEdits();
    std::vector<MaskEdit*> shown;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        // A field that stands for a coordinate it could not hold stays empty
        // rather than showing a zero.
        if (HoldsUnshown(k)) SetEditMasks({grid[k]}, QString());
        else shown.push_back(grid[k]);
    }
    return shown;
}

// Used after a conversion and on leaving a field, so both treat kept coordinates in the same way.
void CoordinateSystemsWindow::AlignCoordinateEdits() { AlignFilledMaskEditNumbers(ShownCoordinateEdits()); }

void CoordinateSystemsWindow::Ed_1Enter(QObject* Sender) {
    Rb_Koord->SetChecked(true);
    MeasureEditEnter(Sender);
    // The signed mask is set after the shared enter step, so that it is the one in force while the
    // user types. The text is selected again because the mask has just been set anew.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender); edit && TakesSign(edit)) {
        SetNumberMasks({edit});
        edit->selectAll();
    }
}

void CoordinateSystemsWindow::Ed_1Click(QObject* Sender) {
    Rb_Koord->SetChecked(true);
    // A click makes the row of the clicked field the source of the conversion. The group is left
    // alone when that row is already chosen. Entering a field with the keyboard goes through
    // Ed_1Enter, which does not change the row.
    const int row = RowOf(Sender);
    if (row >= 0 && Rg_Koord->ItemIndex() != row) Rg_Koord->SetItemIndex(row);
    SelectAllMaskEditWithMask(Sender);
}

void CoordinateSystemsWindow::Ed_1Exit(QObject*) { AlignCoordinateEdits(); }

void CoordinateSystemsWindow::Ed_AEnter(QObject* Sender) {
    Rb_Kugel->SetChecked(true);
    MeasureEditEnter(Sender);
}

void CoordinateSystemsWindow::Ed_AClick(QObject* Sender) {
    Rb_Kugel->SetChecked(true);
    SelectAllMaskEditWithMask(Sender);
}

// Leaving one field aligns all six, so the triangle's fields stay in one format.
void CoordinateSystemsWindow::Ed_AExit(QObject*) { AlignMaskEditNumbersOrClear(TriangleEdits()); }

void CoordinateSystemsWindow::Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    // Enter (13) works as a move to the next field; other keys pass through untouched.
    if (Key != 13) return;
    if (auto* from = qobject_cast<QWidget*>(Sender)) SelectNext(from);
    // This comes after SelectNext and overrides its target: from the last coordinate field the
    // focus returns to the first one instead of leaving the grid.
    if (Rb_Koord->Checked() && Sender == Ed_9) Ed_1->setFocus(Qt::TabFocusReason);
    if (Rb_Kugel->Checked() && Sender == Ed_Gamma) Ed_A->setFocus(Qt::TabFocusReason);
    // Key is a reference, and setting it to 0 tells the caller that the key has been dealt with.
    Key = 0;
}

void CoordinateSystemsWindow::BitBtn1Click(QObject*) {
    // Only the section whose radio button is checked is emptied; the entries of the other one
    // stay.
    if (Rb_Kugel->Checked()) {
        const std::vector<MaskEdit*> edits = TriangleEdits();
        std::vector<QWidget*> fields(edits.begin(), edits.end());
        // The excess belongs to the triangle that is being removed and would otherwise stay on
        // display without its sides and angles.
        fields.push_back(Lbl_Exzess);
        ClearFields(this, fields);
        SetEditMasks(edits, QString());
    }
    if (Rb_Koord->Checked()) {
        const std::vector<MaskEdit*> edits = CoordinateEdits();
        ClearFields(this, std::vector<QWidget*>(edits.begin(), edits.end()));
        SetEditMasks(edits, QString());
        // The kept coordinates are dropped with the fields. Otherwise the emptied fields would
        // still stand for them in the next conversion.
        Unshown = {};
    }
}

// --- calculation -------------------------------------------------------------------------

std::uint16_t CoordinateSystemsWindow::CountFilledTriangleEdits() const {
    std::uint16_t count = 0;
    // findChildren searches the whole window, including the group box that holds the triangle's
    // edits, and the tag test sorts out the coordinate edits.
    for (const MaskEdit* edit : findChildren<MaskEdit*>())
        if (edit->Tag() > 0 && !edit->Text().isEmpty()) ++count;
    return count;
}

void CoordinateSystemsWindow::Btn_BerechnenClick(QObject*) {
    if (Rb_Kugel->Checked()) {
        // The number of entries is checked before anything is read or written, so a refusal leaves
        // the fields as they are. The coordinates need no such check, since an empty field counts
        // as 0 there.
        const std::uint16_t n = CountFilledTriangleEdits();
        if (n < 3) return Inform(kTooFewValues, QStringLiteral("3"));
        if (n > 3) return Inform(kTooManyValues, QStringLiteral("3"));
    }
    if (Rb_Koord->Checked()) ConvertCoordinates();
    if (Rb_Kugel->Checked()) SolveTriangle();
}

void CoordinateSystemsWindow::ConvertCoordinates() {
    const std::vector<MaskEdit*> grid = CoordinateEdits();
    // The masks come first because results can be negative: put writes into the fields, and x, y,
    // z and beta need the mask with the sign place by then.
    SetNumberMasks(grid);
    // Column 0 holds x, y, z, column 1 the polar and column 2 the cylindrical
    // row, one coordinate a line; an absent value keeps its edit's text. A
    // coordinate its field cannot hold leaves the field empty and is kept
    // for the next conversion from its row.
    using Column = std::array<std::optional<long double>, 3>;
    const auto put = [this, &grid](std::size_t column, const Column& values) {
        for (std::size_t line = 0; line < 3; ++line) {
            const std::size_t k = 3 * line + column;
            // Any earlier kept value is dropped before the new one is written, so a coordinate
            // that now fits its field leaves nothing behind.
            Unshown[k].reset();
            if (!values[line]) continue;
            grid[k]->SetText(FloatToStr(*values[line]));
            // The field itself decides whether it can hold the number: when its text is empty
            // after the assignment, the full value is stored under the same index and can be read
            // back by typed.
            if (grid[k]->Text().isEmpty()) Unshown[k] = *values[line];
        }
    };
    const auto polar = [](const PolarCoordinates& p) { return Column{p.R, p.Alpha, p.Beta}; };
    const auto cylindrical = [](const CylindricalCoordinates& c) { return Column{c.R, c.Alpha, c.Z}; };
    // The row converted: what its fields hold, or the coordinate kept for a
    // field left empty by the conversion before.
    const auto typed = [this, &grid](std::size_t column) {
        std::array<long double, 3> values{};
        for (std::size_t line = 0; line < 3; ++line) {
            const std::size_t k = 3 * line + column;
            // A kept coordinate is used at full precision, as for a row that was a result before
            // and is now chosen as the source. A visible field gives only the number it shows.
            values[line] = HoldsUnshown(k) ? *Unshown[k] : CoordinateValue(grid[k]);
            // A field that now shows digits overrules the value kept for it, which is then removed
            // for good.
            if (!HoldsUnshown(k)) Unshown[k].reset();
        }
        return values;
    };
    // The chosen row is read and the two others are written. Its own fields are not rewritten, so
    // the input stays as typed. With no row chosen nothing is converted.
    switch (Rg_Koord->ItemIndex()) {
    case 0: {
        const auto [x, y, z] = typed(0);
        const FromCartesian r = ConvertCartesian({x, y, z});
        put(1, polar(r.Polar));
        put(2, cylindrical(r.Cylindrical));
        break;
    }
    case 1: {
        // For r = 2, alpha = 30, beta = 20 the Cartesian row becomes about 1.6276, 0.9397, 0.6840
        // and the cylindrical row about 1.8794, 30, 0.6840.
        const auto [radius, alpha, beta] = typed(1);
        const FromPolar r = ConvertPolar({radius, alpha, beta});
        put(0, Column{r.Cartesian.X, r.Cartesian.Y, r.Cartesian.Z});
        put(2, cylindrical(r.Cylindrical));
        break;
    }
    case 2: {
        const auto [radius, alpha, z] = typed(2);
        const FromCylindrical r = ConvertCylindrical({radius, alpha, z});
        put(0, Column{r.X, r.Y, r.Z});
        put(1, polar(r.Polar));
        break;
    }
    default: break;
    }
    AlignCoordinateEdits();
}

void CoordinateSystemsWindow::SolveTriangle() {
    const std::vector<MaskEdit*> edits = TriangleEdits();
    // An entry without a value marks an element to be found, which is different from an element
    // given as 0.
    std::array<std::optional<long double>, kSphericalElementCount> given;
    for (std::size_t k = 0; k < edits.size(); ++k) {
        if (edits[k]->Text().isEmpty()) continue;
        // StrToFloat throws on a text that is no number. The message is shown and the method ends
        // before any field has been changed.
        try {
            given[k] = StrToFloat(Trim(edits[k]->Text()));
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
    }
    AlignMaskEditNumbersOrClear(edits);
    const SphericalResult r = SolveSphericalTriangle(given);
    if (r.Outcome != SphericalOutcome::Solved) {
        // Without a solution the excess of an earlier triangle is removed, so it cannot be taken
        // for that of the present entries.
        Lbl_Exzess->SetCaption(QString());
        return Inform(r.Outcome == SphericalOutcome::NotExact ? kNotExact : kNoResult);
    }
    SetEditMasks(edits, Mask());
    // Only the elements that were not given are filled in, so the user's three entries are not
    // replaced by recalculated values. r.Elements has the same order as TriangleEdits.
    for (std::size_t k = 0; k < edits.size(); ++k)
        if (!given[k]) edits[k]->SetText(FloatToStr(r.Elements[k]));
    // The excess is shown with four decimals; the label is plain text and takes no part in the
    // alignment below.
    Lbl_Exzess->SetCaption(FloatToStrF(r.Excess, ffFixed, 10, 4));
    AlignMaskEditNumbers(edits);
}

// --- examples ------------------------------------------------------------------------------

// An example: "&Delete" on its section, the section's button checked, the
// mask on all fifteen edits.
void CoordinateSystemsWindow::StartExample(QObject* Sender, RadioButton* section) {
    BitBtn1Click(Sender);
    section->SetChecked(true);
    // The coordinate example fills the polar row, which is item 1, so that row has to be the
    // source before the calculation starts.
    if (section == Rb_Koord && Rg_Koord->ItemIndex() != 1) Rg_Koord->SetItemIndex(1);
    std::vector<MaskEdit*> all = CoordinateEdits();
    for (MaskEdit* edit : TriangleEdits()) all.push_back(edit);
    SetNumberMasks(all);
}

void CoordinateSystemsWindow::Beispiell11Click(QObject* Sender) {
    StartExample(Sender, Rb_Koord);
    // The example gives r = 2, alpha = 30 and beta = 20, one value in each column of the polar
    // row.
    Ed_2->SetText(QStringLiteral("2"));
    Ed_5->SetText(QStringLiteral("30"));
    Ed_8->SetText(QStringLiteral("20"));
    AlignFilledMaskEditNumbers(CoordinateEdits());
    // The triangle section is emptied as well, together with its excess, so that the window shows
    // the coordinate example alone.
    const std::vector<MaskEdit*> triangle = TriangleEdits();
    std::vector<QWidget*> fields(triangle.begin(), triangle.end());
    fields.push_back(Lbl_Exzess);
    ClearFields(this, fields);
    AlignMaskEditNumbersOrClear(triangle);
    // The example runs through the same handler as the button. With Rb_Koord checked, the count of
    // triangle entries is not tested and only the conversion takes place.
    Btn_BerechnenClick(Sender);
    FocusTopPanel();
}

void CoordinateSystemsWindow::Beispiel21Click(QObject* Sender) {
    StartExample(Sender, Rb_Kugel);
    // Two sides and the angle between them are given: beta lies at the corner where a and c meet.
    // That leaves b, alpha and gamma to be found.
    Ed_A->SetText(QStringLiteral("10"));
    Ed_Beta->SetText(QStringLiteral("5"));
    Ed_C->SetText(QStringLiteral("5"));
    AlignFilledMaskEditNumbers(CoordinateEdits());
    AlignMaskEditNumbersOrClear(TriangleEdits());
    Btn_BerechnenClick(Sender);
    FocusTopPanel();
}

}  // namespace kv
