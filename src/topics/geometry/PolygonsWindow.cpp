// "Polygons" topic window: controls, menus, set-up, the map rows and the
// behaviour of the number edits.
#include "topics/geometry/PolygonsWindow.h"

#include <QLineEdit>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Strings.h"
#include "platform/ui/Dialogs.h"
#include "topics/geometry/PolygonMapState.h"

namespace kv {

namespace {

// Builds the polygon form in code and keeps its inputs consistent while the user edits them. The
// constructor creates menus, panels and controls first and attaches the handlers last, because
// these are set on pointers the build steps fill in. FormCreate applies the number masks and
// empties the result captions. After that events drive the form: a kind chosen in a map row goes
// through Combo_1Change to SetupMapInputs, which shows and captions the edits that kind needs, and
// Enter steps through the number edits.
constexpr int kClientWidth = 960;
constexpr int kTopHeight = 476;
constexpr int kBottomHeight = 48;
// One sign place, five digits, the comma and three digits make ten places, the length to which
// SetupMapInputs cuts a kept text.
constexpr char16_t kNumberMask[] = u"#99999,999;1; ";
constexpr char16_t kUnsignedMask[] = u"99999,999;1; ";

// The position in this list is the kind number, 0 to 7, which SetupMapInputs uses to index
// kCaptions and to recognise stretching (3) and similarity (5). A change of order has to be made
// in kKindsOther and kCaptions as well.
constexpr const char* kKindsRow1[] = {"Translation", "Point reflection", "Line reflection", "Stretching",
                                      "Rotation", "Similarity transformation", "Shearing at x-axis",
                                      "Shearing at y-axis"};
constexpr const char* kKindsOther[] = {"Translation", "Point reflection", "Line reflection", "Stretching",
                                       "Rotation", "Similarity transformation", "Shearing x-axis",
                                       "Shearing y-axis"};

// Name("Ed_Abb", 2, "_Li") gives Ed_Abb2_Li. Callers take a char pointer from a temporary, which
// is valid only until the full expression with the Make call ends.
QString Name(const char* prefix, int k, const char* suffix = "") {
    return QString::fromLatin1(prefix) + QString::number(k) + QString::fromLatin1(suffix);
}

}  // namespace

// BuildPanels has to come before the four steps that use Pan_Oben or Pan_Unten as parent, and
// BindHandlers after all of them, since it dereferences the controls they create.
PolygonsWindow::PolygonsWindow(QWidget* parent) : PlaneGeometryForm(parent, 96) {
    setObjectName(QStringLiteral("Form96"));
    SetCaption(QStringLiteral("Polygons"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildCoordinates();
    BuildOperations();
    BuildDisplayAndResults();
    BuildBottomPanel();
    BindHandlers();
}

void PolygonsWindow::BuildMenus() {
    BuildStandardMenu(QStringLiteral("&Examples I"), QStringLiteral("E&xamples II"), [this](MainMenu* bar) {
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
        ffnen1 = Make<MenuItem>(Datei1, "ffnen1", {}, QStringLiteral("Open"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
    });
    // These are second pointers to the first four entries of GraphLayouts, not new menu items.
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
    Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &1"));
    Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
    Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example &3"));
    Beispiel41 = Make<MenuItem>(Beispiele1, "Beispiel41", {}, QStringLiteral("Example &4"));
    Beispiel51 = Make<MenuItem>(Beispiele1, "Beispiel51", {}, QStringLiteral("Example &5"));

    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.plg|*.plg");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.plg|*.plg");
    SaveDialog1->FileName = QStringLiteral("*.plg");
}

// Lays the twelve pairs out in four columns and three rows, filled row by row. Point 6 has k = 5,
// so column 1 and row 1: left is 220, top is 52, and its x edit starts at 278.
void PolygonsWindow::BuildCoordinates() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 118}, QStringLiteral("Coordinates"));
    for (int k = 0; k < 12; ++k) {
        const int column = k % 4, row = k / 4;
        const int left = 8 + 212 * column, top = 22 + 30 * row;
        Make<Label>(GroupBox1, Name("Label", k + 1).toLatin1().constData(), {left, top + 3, 56, 16},
                    QStringLiteral("x%1 ; y%1").arg(k + 1));
        MaskEdit* x = Make<MaskEdit>(GroupBox1, Name("Ed_X_", k + 1).toLatin1().constData(), {left + 58, top, 70, 22});
        MaskEdit* y = Make<MaskEdit>(GroupBox1, Name("Ed_Y_", k + 1).toLatin1().constData(), {left + 132, top, 70, 22});
        // Tags 1 to 12 belong to the x edits and 13 to 24 to the y edits, the order in which
        // PointEdits lists them; point 12 carries 12 and 24.
        x->SetTag(k + 1);
        y->SetTag(k + 13);
        Ed_X[static_cast<std::size_t>(k)] = x;
        Ed_Y[static_cast<std::size_t>(k)] = y;
    }
    // Chains x1, y1, x2, y2 and so on, each x edit following the y edit of the point before. The
    // first pass has no such point and names Ed_X[0] on both sides.
    for (int k = 0; k < 12; ++k) {
        QWidget::setTabOrder(k == 0 ? static_cast<QWidget*>(Ed_X[0]) : Ed_Y[static_cast<std::size_t>(k - 1)],
                             Ed_X[static_cast<std::size_t>(k)]);
        QWidget::setTabOrder(Ed_X[static_cast<std::size_t>(k)], Ed_Y[static_cast<std::size_t>(k)]);
    }
    Make<Label>(GroupBox1, "Label13", {8 + 212 * 4 + 4, 25, 80, 16}, QStringLiteral("Sum of points:"));
    Sp_Punktezahl = Make<SpinEdit>(GroupBox1, "Sp_Punktezahl", {8 + 212 * 4 + 4, 46, 56, 22});
    // A polygon needs at least three points, and twelve is the size of Ed_X and Ed_Y; a higher
    // maximum would need larger arrays and more edits.
    Sp_Punktezahl->SetMinValue(3);
    Sp_Punktezahl->SetMaxValue(12);
    Sp_Punktezahl->SetIncrement(1);
    Sp_Punktezahl->SetValue(3);
    // The count is changed by the arrows only.
    if (auto* text = Sp_Punktezahl->findChild<QLineEdit*>()) text->setReadOnly(true);
}

// Fills the four entries of Rows, 30 units apart, so the third row starts at top 82. Each row gets
// all four edits whatever its kind; SetupMapInputs later only shows, hides and captions them.
void PolygonsWindow::BuildOperations() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 128, kClientWidth - 16, 146}, QStringLiteral("Operations"));
    // The spelling changes after the second name, so these are listed instead of composed with
    // Name.
    static constexpr const char* kXNames[] = {"Lbl_X_1", "Lbl_X_2", "LbL_X_3", "LbL_X_4"};
    for (int r = 0; r < 4; ++r) {
        MapRow& row = Rows[static_cast<std::size_t>(r)];
        const int top = 22 + 30 * r;
        const int n = r + 1;
        Make<Label>(GroupBox2, Name("Label", 20 + n).toLatin1().constData(), {8, top + 3, 44, 16},
                    QStringLiteral("Map %1:").arg(n));
        row.Chb = Make<CheckBox>(GroupBox2, Name("Chb_", n).toLatin1().constData(), {54, top + 1, 20, 20});
        row.Combo = Make<ComboBox>(GroupBox2, Name("Combo_", n).toLatin1().constData(), {76, top, 176, 22});
        row.Combo->SetStyle(ComboStyle::DropDownList);
        // Both lists must keep the same length: with equal array types the conditional yields an
        // array the loop can walk, otherwise both decay to pointers and the loop does not compile.
        for (const char* kind : r == 0 ? kKindsRow1 : kKindsOther) row.Combo->Items().Add(QString::fromLatin1(kind));
        row.Combo->SetDropDownCount(8);
        // No kind is chosen at the start; Chb_1Click takes an index below 0 as the reason to keep
        // the row switched off.
        row.Combo->SetItemIndex(-1);
        row.Lbl_X = Make<Label>(GroupBox2, kXNames[r], {258, top + 3, 100, 16});
        row.Li = Make<MaskEdit>(GroupBox2, Name("Ed_Abb", n, "_Li").toLatin1().constData(), {360, top, 70, 22});
        row.Lbl_Y = Make<Label>(GroupBox2, Name("Lbl_Y_", n).toLatin1().constData(), {436, top + 3, 92, 16});
        row.Li_2 = Make<MaskEdit>(GroupBox2, Name("Ed_Abb", n, "_Li_2").toLatin1().constData(), {530, top, 70, 22});
        row.Lbl_Faktor = Make<Label>(GroupBox2, Name("Lbl_Faktor_", n).toLatin1().constData(), {608, top + 3, 58, 16});
        row.Mi = Make<MaskEdit>(GroupBox2, Name("Ed_Abb", n, "_Mi").toLatin1().constData(), {668, top, 70, 22});
        row.Lbl_Winkel = Make<Label>(GroupBox2, Name("Lbl_Winkel_", n).toLatin1().constData(), {746, top + 3, 58, 16});
        row.Re = Make<MaskEdit>(GroupBox2, Name("Ed_Abb", n, "_Re").toLatin1().constData(), {806, top, 70, 22});
        // The captions change with the kind, so the labels keep the widths given above instead of
        // following their text.
        for (Label* label : {row.Lbl_X, row.Lbl_Y, row.Lbl_Faktor, row.Lbl_Winkel}) label->SetAutoSize(false);
        row.Lbl_Faktor->SetVisible(false);
        row.Lbl_Winkel->SetVisible(false);
        row.Mi->SetVisible(false);
        row.Re->SetVisible(false);
    }
}

void PolygonsWindow::BuildDisplayAndResults() {
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 280, 392, 188}, QStringLiteral("Display"));
    // One line of the table below. The box field points at the member that receives the new check
    // box, so a single loop can fill eight different members.
    struct Box {
        CheckBox** box;
        const char* name;
        const char* caption;
        bool checked;
    };
    const Box boxes[] = {
        {&Chb_Nummer, "Chb_Nummer", "Show numbering", true},
        {&Chb_Fuell, "Chb_Fuell", "Fill maps", false},
        {&Chb_Kontur, "Chb_Kontur", "Fill maps with contours", true},
        {&Chb_Linieobjekt, "Chb_Linieobjekt", "Line color object orientated", false},
        {&Chb_Werte, "Chb_Werte", "Show operations", false},
        {&Chb_Hilfslinien, "Chb_Hilfslinien", "Show auxiliary lines", true},
        {&Chb_Beschrift, "Chb_Beschrift", "Sign points", false},
        {&Chb_BezugsPkt, "Chb_BezugsPkt", "Sign reference points", false},
    };
    for (std::size_t k = 0; k < std::size(boxes); ++k) {
        // Five boxes go into the left column and three into the right. For k = 6 this gives column
        // 1 and row 1, so left 206 and top 54.
        const int column = k < 5 ? 0 : 1, row = k < 5 ? static_cast<int>(k) : static_cast<int>(k) - 5;
        *boxes[k].box = Make<CheckBox>(GroupBox3, boxes[k].name, {10 + 196 * column, 22 + 32 * row, 186, 20},
                                       QString::fromLatin1(boxes[k].caption));
        (*boxes[k].box)->SetChecked(boxes[k].checked);
    }

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {408, 280, kClientWidth - 416, 188},
                               QStringLiteral("Results - Transformed coordinates"));
    const char* captions[] = {"Perimeter p:", "Area A:", "Mass point of edges:"};
    Label** values[] = {&Lbl_Umfang, &Lbl_Flaeche, &Lbl_EckenSP};
    static constexpr const char* kValueNames[] = {"Lbl_Umfang", "Lbl_Flaeche", "Lbl_EckenSP"};
    // Perimeter and area share the first line, the third result goes below. For k = 1 the caption
    // starts at 184 and its value at 256; for k = 2 they start at 8 and 130.
    for (int k = 0; k < 3; ++k) {
        const int left = k < 2 ? 8 + 176 * k : 8, top = k < 2 ? 22 : 42;
        Make<Label>(GroupBox4, Name("Label", 30 + k).toLatin1().constData(), {left, top, k < 2 ? 70 : 120, 16},
                    QString::fromLatin1(captions[k]));
        *values[k] = Make<Label>(GroupBox4, kValueNames[k], {left + (k < 2 ? 72 : 122), top, k < 2 ? 100 : 300, 16});
        (*values[k])->SetAutoSize(false);
    }
    Lb_Koord = Make<ListBox>(GroupBox4, "Lb_Koord", {8, 64, kClientWidth - 416 - 16, 116});
}

void PolygonsWindow::BuildBottomPanel() {
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 118, 10, 110, 28}, QStringLiteral("&Close"));
    // BindHandlers attaches nothing to this button; its effect comes from the modal result.
    Btn_Fertig->SetModalResult(mrAbort);
}

void PolygonsWindow::BindHandlers() {
    // Hidden edits are included, so a field that a later kind reveals already responds to click,
    // exit and Enter.
    for (MaskEdit* edit : NumberEdits()) {
        edit->OnClick = [this](QObject* Sender) { Ed_X_1Click(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_X_1Exit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
            Ed_X_1KeyDown(Sender, Key, Shift);
        };
    }
    for (MapRow& row : Rows) {
        // Sender tells SetupMapInputs which row is meant, so one handler serves all four lists.
        row.Combo->OnChange = [this](QObject* Sender) { Combo_1Change(Sender); };
        row.Chb->OnClick = [this](QObject* Sender) { Chb_1Click(Sender); };
    }
    for (CheckBox* box : {Chb_Hilfslinien, Chb_Nummer, Chb_Beschrift, Chb_BezugsPkt})
        box->OnClick = [this](QObject* Sender) { Chb_HilfslinienClick(Sender); };
    Sp_Punktezahl->OnEnter = [this](QObject* Sender) { Sp_PunktezahlEnter(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    ffnen1->OnClick = [this](QObject* Sender) { ffnen1Click(Sender); };
    Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
    Beispiel41->OnClick = [this](QObject* Sender) { Beispiel41Click(Sender); };
    Beispiel51->OnClick = [this](QObject* Sender) { Beispiel51Click(Sender); };
}

// The y edit of a point sits 12 places after its x edit: x3 is at index 2 and y3 at index 14.
std::vector<MaskEdit*> PolygonsWindow::PointEdits() const {
    std::vector<MaskEdit*> edits(Ed_X.begin(), Ed_X.end());
    edits.insert(edits.end(), Ed_Y.begin(), Ed_Y.end());
    return edits;
}

// Row r starts at index 24 + 4r, so Rows[3].Re is the last at 39. Edits hidden by the current kind
// are listed too.
std::vector<MaskEdit*> PolygonsWindow::NumberEdits() const {
    std::vector<MaskEdit*> edits = PointEdits();
    for (const MapRow& row : Rows) edits.insert(edits.end(), {row.Li, row.Li_2, row.Mi, row.Re});
    return edits;
}

// Does its own set-up first and calls the base class last; FormClose does it the other way round.
// The masks are set before the numbers are aligned, as in SetupMapInputs.
void PolygonsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                     QStringLiteral("GroupBox4")});
    EnableGraphLayouts();
    GraphStyleIndex = static_cast<std::uint8_t>(Values().GraphStyleIndex);
    PolygonInputValid = 0;
    ClearFields(this, {Lbl_Umfang, Lbl_Flaeche, Lbl_EckenSP});
    SetEditMasks(NumberEdits(), QString::fromUtf16(kNumberMask));
    AlignMaskEditNumbers(NumberEdits());
    for (const MapRow& row : Rows) ClearFields(this, {row.Lbl_X, row.Lbl_Y});
    PlaneGeometryForm::FormCreate();
}

void PolygonsWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    // The global is cleared only if it refers to this form, so closing one instance cannot drop
    // the pointer to another.
    if (gPolygonsWindow == this) gPolygonsWindow = nullptr;
}

// --- map rows ----------------------------------------------------------------------------

void PolygonsWindow::Combo_1Change(QObject* Sender) {
    if (auto* combo = qobject_cast<ComboBox*>(Sender)) SetupMapInputs(combo);
}

// Adapts one row to its chosen kind: finds the row by the combo pointer, sets its switch, gives Mi
// the right mask, then takes captions and visibility from kCaptions. A combo that belongs to no
// row changes nothing. The texts of Li, Li_2 and Re are not touched and carry over from one kind
// to the next.
void PolygonsWindow::SetupMapInputs(ComboBox* Combo) {
    MapRow* found = nullptr;
    for (MapRow& row : Rows) {
        if (row.Combo == Combo) found = &row;
    }
    if (!found) return;
    MapRow& row = *found;
    const int index = Combo->ItemIndex();
    // Choosing a kind switches the map on at once; without a selection the index is -1 and the map
    // goes off.
    row.Chb->SetChecked(index >= 0);
    // The factor edit of a stretching takes no sign.
    const QString kept = Trim(row.Mi->Text()).left(10);
    // The text has to be saved before this call, which empties the edit ahead of the change of
    // mask.
    ClearFields(this, {row.Mi});
    SetEditMasks({row.Mi}, QString::fromUtf16(index == 3 ? kUnsignedMask : kNumberMask));
    // A kept "-2,5" comes back as "2,5" for a stretching, whose mask has no sign place; for the
    // other kinds the minus stays.
    row.Mi->SetText(index == 3 ? QString(kept).remove(u'-') : kept);
    AlignMaskEditNumbers({row.Mi});

    struct Captions {
        const char* x;
        const char* y;   // nullptr: unchanged
        const char* factor;
        const char* angle;
        bool li2, mi, re;
    };
    // One entry per kind, in the order of the kind lists. The same edit changes its meaning: Mi is
    // the x of the second point for a line reflection, the factor for a stretching and the angle
    // for a rotation or similarity. The shearings take their factor in Li and hide the other three
    // edits.
    static constexpr Captions kCaptions[] = {
        {"     by x =", "     by y =", "", "", true, false, false},
        {"     at P(x) =", "    at P(y) =", "", "", true, false, false},
        {"       P1(x) =", "      P1(y) =", " P2(x) =", " P2(y) =", true, true, true},
        {"        at x =", "       at y =", "Factor:", "", true, true, false},
        {" around P(x) =", "around P(y) =", "Angle:", "", true, true, false},
        {" around P(x) =", "around P(y) =", "Angle:", "Factor:", true, true, true},
        {"       Factor:", nullptr, "", "", false, false, false},
        {"       Factor:", nullptr, "", "", false, false, false},
    };
    // Keeps -1, no selection, away from the table. Switch and mask are already set by then, while
    // captions and visibility stay as they were.
    if (index < 0 || index > 7) return;
    const Captions& c = kCaptions[index];
    QString x = QString::fromLatin1(c.x);
    if (index == 5 && row.Combo == Rows[0].Combo) x = QStringLiteral("  around P(x) =");
    row.Lbl_X->SetCaption(x);
    // The old y caption may stay for a shearing because its label is hidden below.
    if (c.y) row.Lbl_Y->SetCaption(QString::fromLatin1(c.y));
    row.Lbl_Faktor->SetCaption(QString::fromLatin1(c.factor));
    row.Lbl_Winkel->SetCaption(QString::fromLatin1(c.angle));
    row.Lbl_X->SetVisible(true);
    row.Li->SetVisible(true);
    // A rotation has li2 and mi true and re false, so Re disappears. Ed_X_1KeyDown relies on this
    // visibility to find the last edit of the fourth row.
    row.Lbl_Y->SetVisible(c.li2);
    row.Li_2->SetVisible(c.li2);
    row.Lbl_Faktor->SetVisible(c.mi);
    row.Mi->SetVisible(c.mi);
    row.Lbl_Winkel->SetVisible(c.re);
    row.Re->SetVisible(c.re);
}

void PolygonsWindow::Chb_1Click(QObject* Sender) {
    (void)Sender;
    // A map is switched on only once its kind is chosen.
    for (MapRow& row : Rows) {
        // All rows are tested, as Sender is not used. A row with a kind can be switched off and on
        // again without losing its kind.
        if (row.Combo->ItemIndex() < 0 && row.Chb->Checked()) row.Chb->SetChecked(false);
    }
}

void PolygonsWindow::Chb_HilfslinienClick(QObject* Sender) {
    (void)Sender;
    // Read from the box itself and not from Sender, because other check boxes share this handler.
    PolygonAuxLines = Chb_Hilfslinien->Checked() ? 1 : 0;
}

void PolygonsWindow::Sp_PunktezahlEnter(QObject* Sender) {
    (void)Sender;
    FocusTopPanel();
}

void PolygonsWindow::Ed_X_1Click(QObject* Sender) { SelectAllMaskEdit(Sender); }

void PolygonsWindow::Ed_X_1Exit(QObject* Sender) { CoordinateEditExit(Sender); }

// Makes Enter (key 13) step through the number edits, with one wrap at the end of the coordinates
// and another at the end of the map rows. Other keys pass unchanged.
void PolygonsWindow::Ed_X_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != 13) return;
    // The last shown edit of the fourth row leads back to the first row.
    const MapRow& last = Rows[3];
    // The last edit depends on the kind in the fourth row, so the search runs from right to left:
    // a rotation ends at Mi, a translation at Li_2, a shearing at Li.
    MaskEdit* lastShown = last.Re->isVisibleTo(this)     ? last.Re
                          : last.Mi->isVisibleTo(this)   ? last.Mi
                          : last.Li_2->isVisibleTo(this) ? last.Li_2
                                                         : last.Li;
    // The y edit of point 12 ends the coordinates whatever point count is set.
    if (Sender == Ed_Y[11]) {
        Ed_X[0]->SetFocus();
    } else if (Sender == lastShown) {
        Rows[0].Li->SetFocus();
    } else if (auto* from = qobject_cast<QWidget*>(Sender)) {
        SelectNext(from);
    }
    // Key is a reference, so the zero reaches the caller and marks the key as used.
    Key = 0;
}

}  // namespace kv
