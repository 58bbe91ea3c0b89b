// "Affine maps" topic window: controls, menus, set-up and its edits.
#include "topics/geometry/AffineMapsWindow.h"

#include <QLineEdit>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/styles/GraphLayouts.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineWindowParts.h"

namespace kv {

namespace {

// Builds the window from fixed coordinates, connects its controls to the handlers and looks after
// its opening, activation and closing. The constructor makes menus, panels, controls and dialogs
// and only then binds the handlers, because binding uses those pointers. FormCreate adds layout,
// style and masks, FormActivate passes the number of points to the shared state, and FormClose
// withdraws the global pointer. PointEdits and NumberEdits supply the edits in one fixed order to
// every step that treats them as a group.
constexpr int kClientWidth = 900;
constexpr int kTopHeight = 418;
constexpr int kBottomHeight = 48;
constexpr int kEditWidth = 66;
// The mask has the same text as the one Lb_Trans_artClick sets at each choice of a standard map.
// If one is changed alone, the edits take another form after the first choice.
constexpr char16_t kNumberMask[] = u"#99999,999;1; ";

Label* MakeLabel(QWidget* parent, const char* name, QRect r, const QString& text) {
    return Make<Label>(parent, name, r, text);
}

}  // namespace

AffineMapsWindow::AffineMapsWindow(QWidget* parent) : PlaneGeometryForm(parent, 99) {
    setObjectName(QStringLiteral("Form99"));
    SetCaption(QStringLiteral("Affine maps"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    // The two panels come back through the last arguments and are the parents of everything built
    // below, so this call has to precede the Build methods that follow.
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_oben, Pan_Unten);
    Pan_oben->setObjectName(QStringLiteral("Pan_oben"));
    BuildCoefficients();
    BuildMatrix();
    BuildLists();
    BuildDisplay();
    BuildBottomPanel();
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    // The casts bring both dialogs to one type, which the braced list needs for its element type
    // to be deduced.
    for (FileDialog* d : {static_cast<FileDialog*>(OpenDialog1), static_cast<FileDialog*>(SaveDialog1)})
        d->Filter = QStringLiteral("Files *.abb|*.abb");
    // Last on purpose: it dereferences menu items, buttons, boxes and edits made by all the steps
    // above.
    BindHandlers();
}

void AffineMapsWindow::BuildMenus() {
    FrameMenu menu;
    // The function is only stored here and run by BuildFrameMenu, so the example and file menus
    // and the layout items exist only after that call.
    menu.AddMenus = [this](MainMenu* bar) {
        std::tie(Beispiele1, BeispieleII1) = AddExampleMenus(bar);
        // One handler serves all layout items; the Sender passed on is what tells them apart.
        const std::vector<MenuItem*> layouts = AddLayoutItems(
            BeispieleII1, kGraphLayoutItemNames, [this](QObject* Sender) { GraphLayout11Click(Sender); });
        // Copies as many items as AddLayoutItems returned, so GraphLayouts must have room for
        // every name in kGraphLayoutItemNames.
        std::copy(layouts.begin(), layouts.end(), GraphLayouts.begin());
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
        ffnen1 = Make<MenuItem>(Datei1, "ffnen1", {}, QStringLiteral("Open"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
    };
    BuildFrameMenu(menu);
    // The frame may have made no print items, and front() on an empty list is undefined.
    if (!PrintItems.empty()) Ausdrucken1 = PrintItems.front();
    // Named pointers to the same items as the array. The graph topic's layout entry refers to
    // these members, so their order must stay that of the layouts.
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
    // Each row gives the member to fill, the object name and the caption; a caption of "-" makes a
    // separator.
    MakeExampleItems(Beispiele1, {
        {&Beispiell11, "Beispiell11", "Example &1 numerically"},
        {&Beispiel21, "Beispiel21", "Example &2 numerically"},
        {&Beispiel31, "Beispiel31", "Example &3 numerically"},
        {&N1, "N1", "-"},
        {&Beispiel1graphisch1, "Beispiel1graphisch1", "Example 1 &graphically"},
        {&Beispiel1graphisch2, "Beispiel1graphisch2", "Example 2 g&raphically"},
        {&Beispiel3graphisch1, "Beispiel3graphisch1", "Example 3 gr&aphically"},
        {&Beispiel4graphisch1, "Beispiel4graphisch1", "Example &4 graphically"},
        {&N2, "N2", "-"},
        {&Beispiel1Mehrfachtransformation1, "Beispiel1Mehrfachtransformation1", "Example 1 &Multiple transformation"},
        {&Beispiel2Mehrfachtransformation1, "Beispiel2Mehrfachtransformation1", "Example 2 M&ultiple transformation"},
    });
}

void AffineMapsWindow::BuildCoefficients() {
    GroupBox1 = Make<GroupBox>(Pan_oben, "GroupBox1", {8, 8, 190, 388}, QStringLiteral("Coefficients"));
    MakeLabel(GroupBox1, "Label1", {10, 20, 70, 16}, QStringLiteral("Quantity"));
    MakeLabel(GroupBox1, "Label2", {10, 36, 70, 16}, QStringLiteral("of points:"));
    Sp_Punktezahl = Make<SpinEdit>(GroupBox1, "Sp_Punktezahl", {90, 22, 60, 24});
    // The limits 1 to 12 keep the number within the arrays of kAffinePoints entries and make the
    // later cast to an 8-bit value lossless.
    Sp_Punktezahl->SetMinValue(1);
    Sp_Punktezahl->SetMaxValue(12);
    Sp_Punktezahl->SetIncrement(1);
    Sp_Punktezahl->SetValue(4);
    // The number can be changed with the arrows but not typed, so no half-typed or empty value
    // arises.
    if (auto* text = Sp_Punktezahl->findChild<QLineEdit*>()) text->setReadOnly(true);
    for (int k = 0; k < kAffinePoints; ++k) {
        // Rows are 27 pixels apart: the first starts at 62, the twelfth at 62 + 27 * 11 = 359, and
        // its edit ends at 381, inside the box height of 388.
        const int top = 62 + 27 * k;
        const QByteArray letter = QByteArray("LblP") + QByteArray::number(k + 1);
        const QByteArray semi = QByteArray("LblS") + QByteArray::number(k + 1);
        MakeLabel(GroupBox1, letter.constData(), {12, top + 3, 14, 16}, AffinePointLetter(k + 1));
        MakeLabel(GroupBox1, semi.constData(), {28 + kEditWidth + 6, top + 3, 8, 16}, QStringLiteral(";"));
        const QByteArray xName = QByteArray("Ed_X_") + QByteArray::number(k + 1);
        const QByteArray yName = QByteArray("Ed_Y_") + QByteArray::number(k + 1);
        // The edits belong to the panel, not to the group box, so the box's origin (8, 8) is
        // added: the first x edit is at 36, 70. The labels are children of the box and go without
        // it. As later siblings the edits lie above the box.
        Ed_X[static_cast<std::size_t>(k)] = Make<MaskEdit>(Pan_oben, xName.constData(), {8 + 28, 8 + top, kEditWidth, 22});
        Ed_Y[static_cast<std::size_t>(k)] =
            Make<MaskEdit>(Pan_oben, yName.constData(), {8 + 28 + kEditWidth + 16, 8 + top, kEditWidth, 22});
        // Tags run from 1 to 12 for x and from 13 to 24 for y, the same order as PointEdits; point
        // C has tags 3 and 15.
        Ed_X[static_cast<std::size_t>(k)]->SetTag(k + 1);
        Ed_Y[static_cast<std::size_t>(k)]->SetTag(k + 13);
    }
}

void AffineMapsWindow::BuildMatrix() {
    GroupBox2 = Make<GroupBox>(Pan_oben, "GroupBox2", {206, 8, 330, 150},
                               QStringLiteral("Transformation matrix - Column vector"));
    MakeLabel(GroupBox2, "Label3", {60, 20, 60, 16}, QStringLiteral("Matrix"));
    MakeLabel(GroupBox2, "Label4", {220, 20, 100, 16}, QStringLiteral("Column vector"));
    // The origin of GroupBox2 on the panel. The edits are children of the panel and need it added;
    // if the box is moved, these two must move with it.
    const int left = 206, top = 8;
    // These four labels are more than text: whether the first is visible is what RotationMode
    // returns. They are shown and hidden together.
    LbL_Li_Ob = MakeLabel(GroupBox2, "LbL_Li_Ob", {8, 44, 30, 16}, QStringLiteral("COS"));
    LbL_Re_Ob = MakeLabel(GroupBox2, "LbL_Re_Ob", {110, 44, 32, 16}, QStringLiteral("-SIN"));
    LbL_Li_Un = MakeLabel(GroupBox2, "LbL_Li_Un", {8, 76, 30, 16}, QStringLiteral("SIN"));
    LbL_Re_Un = MakeLabel(GroupBox2, "LbL_Re_Un", {110, 76, 32, 16}, QStringLiteral("COS"));
    Ed_Matrix_A1 = Make<MaskEdit>(Pan_oben, "Ed_Matrix_A1", {left + 40, top + 40, kEditWidth, 22});
    Ed_Matrix_B1 = Make<MaskEdit>(Pan_oben, "Ed_Matrix_B1", {left + 144, top + 40, kEditWidth, 22});
    Ed_Matrix_A2 = Make<MaskEdit>(Pan_oben, "Ed_Matrix_A2", {left + 40, top + 72, kEditWidth, 22});
    Ed_Matrix_B2 = Make<MaskEdit>(Pan_oben, "Ed_Matrix_B2", {left + 144, top + 72, kEditWidth, 22});
    Ed_Vektor_C1 = Make<MaskEdit>(Pan_oben, "Ed_Vektor_C1", {left + 236, top + 40, kEditWidth, 22});
    Ed_Vektor_C2 = Make<MaskEdit>(Pan_oben, "Ed_Vektor_C2", {left + 236, top + 72, kEditWidth, 22});
    // The starting map is 1, -1 / 1, 1 with vector (1, 0); it takes (1, 0) to (1 + 1, 1 + 0) = (2,
    // 1).
    Ed_Matrix_A1->SetText(QStringLiteral("1"));
    Ed_Matrix_B1->SetText(QStringLiteral("-1"));
    Ed_Matrix_A2->SetText(QStringLiteral("1"));
    Ed_Matrix_B2->SetText(QStringLiteral("1"));
    Ed_Vektor_C1->SetText(QStringLiteral("1"));
    Ed_Vektor_C2->SetText(QStringLiteral("0"));
    // The formula the edits stand for.
    MakeLabel(GroupBox2, "Label5", {8, 112, 316, 16},
            QStringLiteral("x', y'  =  a11 a12 / a21 a22  *  x, y  +  b1, b2"));
}

void AffineMapsWindow::BuildLists() {
    GroupBox3 = Make<GroupBox>(Pan_oben, "GroupBox3", {206, 166, 330, 230}, QStringLiteral("Standard transformations"));
    Lb_Trans_art = Make<ListBox>(Pan_oben, "Lb_Trans_art", {206 + 8, 166 + 20, 314, 202});
    // Items are added in table order because Lb_Trans_artClick uses the list index directly as an
    // index into kStandardAffineMaps. Sorting the list or adding an item in between would load the
    // wrong map.
    for (const StandardAffineMap& m : kStandardAffineMaps) Lb_Trans_art->Items().Add(QString::fromUtf16(m.Item));
    GroupBox4 = Make<GroupBox>(Pan_oben, "GroupBox4", {544, 8, 348, 250},
                               QStringLiteral("Coordinates - Transformed coordinates"));
    Lb_Ausgabe = Make<ListBox>(Pan_oben, "Lb_Ausgabe", {544 + 8, 8 + 20, 332, 222});
}

void AffineMapsWindow::BuildDisplay() {
    GroupBox5 = Make<GroupBox>(Pan_oben, "GroupBox5", {544, 266, 348, 144}, QStringLiteral("Display"));
    MakeLabel(GroupBox5, "Label6", {10, 12 + kDisplayDrop, 90, 16}, QStringLiteral("Origin object"));
    MakeLabel(GroupBox5, "Label7", {10, 28 + kDisplayDrop, 90, 16}, QStringLiteral("Transf. object"));
    // The tops given here are those for filled swatches; PaintSwatches sets them anew for the
    // current switches.
    Image3 = Make<Image>(GroupBox5, "Image3", {104, 12 + kDisplayDrop, 36, 12});
    Image4 = Make<Image>(GroupBox5, "Image4", {104, 28 + kDisplayDrop, 36, 12});
    // The four boxes come from a shared helper and are kept as members because the handlers, the
    // examples and the graph topic all read or set them.
    const AffineDisplayBoxes boxes =
        MakeAffineDisplayBoxes(GroupBox5, 52 + kDisplayDrop, 180, QStringLiteral("Fill with contours"));
    Chb_Hilfslinie = boxes.Hilfslinie;
    Chb_Punkt = boxes.Punkt;
    Chb_Fuell = boxes.Fuell;
    Chb_Kontur = boxes.Kontur;
    Chb_Werte = Make<CheckBox>(GroupBox5, "Chb_Werte", {10, 100 + kDisplayDrop, 160, 20}, QStringLiteral("Show values"));
}

void AffineMapsWindow::BuildBottomPanel() {
    Btn_Mehrfach = Make<BitBtn>(Pan_Unten, "Btn_Mehrfach", {8, 10, 190, 28}, QStringLiteral("&Multiple transformation"));
    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {206, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {324, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {442, 10, 110, 28}, QStringLiteral("&Calculate"));
    // Fills Btn_Fertig and Img_Hilfe through its last two arguments; BindHandlers relies on
    // Img_Hilfe being set.
    MakeCloseAndHelp(Pan_Unten, 744, QStringLiteral("Cl&ose"), Btn_Fertig, Img_Hilfe);
}

void AffineMapsWindow::BindHandlers() {
    // Every number edit gets the same key handler, which tells the edits apart by Sender.
    BindAffineNumberEdits(NumberEdits(), [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
        EditKeyDown(Sender, Key, Shift);
    });
    Lb_Trans_art->OnClick = [this](QObject* Sender) { Lb_Trans_artClick(Sender); };
    Sp_Punktezahl->OnChange = [this](QObject* Sender) { Sp_PunktezahlChange(Sender); };
    // Focus is passed straight on to the panel, so the spin field does not keep the caret after a
    // click on its arrows.
    Sp_Punktezahl->OnEnter = [this](QObject*) { Pan_oben->setFocus(Qt::OtherFocusReason); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };
    Btn_Mehrfach->OnClick = [this](QObject* Sender) { Btn_MehrfachClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Chb_Kontur->OnClick = [this](QObject* Sender) { Chb_KonturClick(Sender); };
    // Both boxes use one handler because PaintSwatches looks at the two together.
    Chb_Fuell->OnClick = [this](QObject* Sender) { Chb_KonturClick(Sender); };
    Img_Hilfe->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    ffnen1->OnClick = [this](QObject* Sender) { ffnen1Click(Sender); };
    Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
    Beispiel1graphisch1->OnClick = [this](QObject* Sender) { Beispiel1graphisch1Click(Sender); };
    Beispiel1graphisch2->OnClick = [this](QObject* Sender) { Beispiel1graphisch2Click(Sender); };
    Beispiel3graphisch1->OnClick = [this](QObject* Sender) { Beispiel3graphisch1Click(Sender); };
    Beispiel4graphisch1->OnClick = [this](QObject* Sender) { Beispiel4graphisch1Click(Sender); };
    Beispiel1Mehrfachtransformation1->OnClick = [this](QObject* Sender) { Beispiel1Mehrfachtransformation1Click(Sender); };
    Beispiel2Mehrfachtransformation1->OnClick = [this](QObject* Sender) { Beispiel2Mehrfachtransformation1Click(Sender); };
}

std::vector<MaskEdit*> AffineMapsWindow::PointEdits() const {
    // All x edits come first and then all y edits, so the y of row k stands at k + 12. Callers
    // that pair the two halves depend on this.
    std::vector<MaskEdit*> edits(Ed_X.begin(), Ed_X.end());
    edits.insert(edits.end(), Ed_Y.begin(), Ed_Y.end());
    return edits;
}

std::vector<MaskEdit*> AffineMapsWindow::NumberEdits() const {
    std::vector<MaskEdit*> edits = PointEdits();
    // Matrix and vector go behind the 24 coordinates, so the first 24 places are the same as in
    // PointEdits.
    edits.insert(edits.end(), {Ed_Matrix_A1, Ed_Matrix_B1, Ed_Matrix_A2, Ed_Matrix_B2, Ed_Vektor_C1, Ed_Vektor_C2});
    return edits;
}

// No separate flag is kept: the labels shown to the user are the mode, so what is seen and how
// ReadMap reads the edits cannot differ.
bool AffineMapsWindow::RotationMode() const { return LbL_Li_Ob->Visible(); }

void AffineMapsWindow::FormCreate() {
    // The layout finds controls by object name, so these strings must equal the names given in the
    // Build methods; the coordinate edits supply theirs themselves.
    QStringList names{QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                      QStringLiteral("GroupBox4"), QStringLiteral("GroupBox5"), QStringLiteral("Ed_Matrix_A1"),
                      QStringLiteral("Ed_Matrix_A2"), QStringLiteral("Ed_Matrix_B1"), QStringLiteral("Ed_Matrix_B2"),
                      QStringLiteral("Ed_Vektor_C1"), QStringLiteral("Ed_Vektor_C2"), QStringLiteral("Lb_Ausgabe"),
                      QStringLiteral("Lb_Trans_art")};
    for (MaskEdit* edit : PointEdits()) names << edit->objectName();
    LayoutTopicForm(this, 0, 20, 0, names);
    EnableGraphLayouts();
    AffineFileList.clear();
    // The topic's style is selected before it is saved and before the swatches are painted. The
    // saved state belongs to the RestoreTopicStyle calls at the end of the graphic examples.
    GraphStyleIndex = kStyleAffineMaps;
    SaveTopicStyle();
    PaintSwatches();
    AffineMultiExample = 0;
    // Masks are put on before the texts are aligned, the same order as in Lb_Trans_artClick.
    SetEditMasks(NumberEdits(), QString::fromUtf16(kNumberMask));
    AlignMaskEditNumbers(NumberEdits());
    // The window opens in plain matrix mode, matching the starting texts, which are matrix
    // entries.
    SetControlsVisible(false, {LbL_Li_Ob, LbL_Re_Ob, LbL_Li_Un, LbL_Re_Un});
}

void AffineMapsWindow::FormActivate() {
    PlaneGeometryForm::FormActivate();
    // The shared count outlives the window, and the spin field's first value was set before its
    // handler was bound. Without this copy, a window reopened after one with 6 points would show 4
    // while the list and the graph used 6.
    AffinePointCount = static_cast<std::uint8_t>(Sp_Punktezahl->Value());
    Pan_oben->setFocus(Qt::OtherFocusReason);
}

void AffineMapsWindow::FormClose(CloseAction& action) {
    AffineFileList.clear();
    PlaneGeometryForm::FormClose(action);
    // The graph topic takes a non-null pointer as an open window and reads its controls, so it
    // must not outlast this one. The test keeps a pointer that already names another window.
    if (gAffineMapsWindow == this) gAffineMapsWindow = nullptr;
}

void AffineMapsWindow::EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    // 13 is the Enter key; other keys pass through unchanged.
    if (Key != 13) return;
    // The vector's second entry is the last field of the round, so Enter goes back to the x of
    // point A instead of on to the next control.
    if (Sender == Ed_Vektor_C2) {
        Ed_X[0]->setFocus(Qt::TabFocusReason);
        Key = 0;
        return;
    }
    if (auto* from = qobject_cast<QWidget*>(Sender)) SelectNext(from);
    // Zero marks the key as handled, here and above, so that Enter has no further effect after
    // moving the focus.
    Key = 0;
}

void AffineMapsWindow::Chb_KonturClick(QObject* Sender) {
    (void)Sender;
    PaintSwatches();
}

void AffineMapsWindow::SetChecked(CheckBox* box, bool checked) {
    // Fires the box's click as a user's click would: the swatches follow.
    box->SetChecked(checked);
}

}  // namespace kv
