// "Triangle - Pyramid - Parallelepiped in space" topic window: controls, the
// input layout of each figure, Delete, Calculate and the numeric examples.
#include "topics/solids/SpaceFiguresWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

// Builds the input form and keeps it in step with the chosen figure. The twelve edits form four
// rows of three: rows A to D are points, but for the cube and parallelepiped row A holds the side
// lengths and row B the centre. Calculate converts all the edits, passes them to
// MeasureSpaceFigure and spreads the answer over the result memo, the hidden memo and
// SpaceFigureLegend. ResultReady tells the Graph command whether that succeeded. The numeric
// examples go the same way: they clear the form, select a figure, write the texts and call
// Calculate.
constexpr int kHelpContext = 3510;
constexpr int kMsgNotDefined = 121;   // "With these input values %s is defined !"
// Has one more place than the unsigned mask, the leading # for the sign.
const QString kSignedMask = QStringLiteral("#99999,999;1; ");
const QString kUnsignedMask = QStringLiteral("99999,999;1; ");
const QString kPointCaption = QStringLiteral("Point coordinates");

// The index is 3 * row + column, the order SpaceFigureEdits expects.
constexpr const char* kEditNames[12] = {"Ed_A_X", "Ed_A_Y", "Ed_A_Z", "Ed_B_X", "Ed_B_Y", "Ed_B_Z",
                                        "Ed_C_X", "Ed_C_Y", "Ed_C_Z", "Ed_D_X", "Ed_D_Y", "Ed_D_Z"};

// The edit texts of a numeric example, row by row; C and D not used stay "0".
struct NumericExample {
    SpaceFigure Figure;
    std::array<const char*, 12> Texts;
};
// Must stay in the order of SpaceFigure, because RunNumericExample uses the enum value as index.
// For the last two rows the first three texts are sides and the next three the centre: the
// parallelepiped has sides 3, 4, 1 around (-1, 1, -2), while the cube uses only the 3 of its first
// three.
constexpr NumericExample kExamples[] = {
    {SpaceFigure::StraightLine, {"-1", "-2", "-2", "0", "-1", "3", "0", "0", "0", "0", "0", "0"}},
    {SpaceFigure::Triangle, {"-1", "2", "4", "2", "-4", "3", "3", "-1", "1", "0", "0", "0"}},
    {SpaceFigure::Pyramid, {"1", "2", "2", "-4", "-3", "-5", "2", "1", "-1", "1", "-4", "3"}},
    {SpaceFigure::Cube, {"3", "0", "0", "2", "-1", "-1", "0", "0", "0", "0", "0", "0"}},
    {SpaceFigure::Parallelepiped, {"3", "4", "1", "-1", "1", "-2", "0", "0", "0", "0", "0", "0"}},
};

// Every line, the empty ones too: a memo's line list does not keep an empty
// line added after an empty last line.
void ShowLines(Memo* memo, const QStringList& lines) {
    // Each line gets its own line end, the last one too: the lines "a" and "" become "a", line
    // end, line end. An empty list gives an empty text rather than one blank line.
    memo->SetText(lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n');
}

void SetFontSize(Label* label, int size) {
    // Changes a copy of the label's own font, so family and weight stay as they are.
    QFont font = label->Font();
    font.setPointSize(size);
    label->SetFont(font);
}

}  // namespace

// The order of the steps matters. The menu must exist before items are added to it, the button
// panel before Delete is placed on it, and all controls before BindHandlers dereferences them.
SpaceFiguresWindow::SpaceFiguresWindow(QWidget* parent)
    : SpaceTopicForm(parent, {.Caption = u"Triangle - Pyramid - Parallelepiped in space",
                              .StatusText = u"Triangle - Pyramid - Parallelepiped in space",
                              .StatusWritten = StatusMoment::FormCreate,
                              .HelpContext = kHelpContext,
                              .Name = "Form98"}) {
    // Can come first, because the writer looks up the window only when a picture asks for its
    // lines.
    RegisterSpaceFigureLegend();
    BuildSpaceTopicMenu(false);
    auto item = [this](const char* name, const char* caption) {
        return Make<MenuItem>(Menu.Beispiele1, name, {}, QString::fromLatin1(caption));
    };
    Beispiel5 = item("Beispiel5", "Example &Straight line numerically");
    Beispiel1 = item("Beispiel1", "Example &Triangle numerically");
    Beispiel3 = item("Beispiel3", "Example &Pyramid numerically");
    Beispiel6 = item("Beispiel6", "Example &Cube numerically");
    Beispiel7 = item("Beispiel7", "Example P&arallelepiped numerically");
    Make<MenuItem>(Menu.Beispiele1, "N1", {}, QStringLiteral("-"));
    BeispielStreckegraphisch1 = item("BeispielStreckegraphisch1", "Example St&raight line graphically");
    Beispiel2 = item("Beispiel2", "Example Tr&iangle graphically");
    Beispiel4 = item("Beispiel4", "Example P&yramid graphically");
    BeispielPyramidegraphisch1 = item("BeispielPyramidegraphisch1", "Example C&ube graphically");
    BeispielQuadergraphisch1 = item("BeispielQuadergraphisch1", "Example Para&llelepiped graphically");
    // This window names its fifth layout item differently.
    Menu.GraphLayouts[4]->setObjectName(QStringLiteral("GraphLayout7"));
    Menu.Ausdrucken1->SetEnabled(true);
    Menu.Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportSpaceFigures, 1}); };
    SetClientSize(660, 470);
    BuildControls();
    BuildSpaceTopicButtons(true);
    Btn_Loeschen = Make<BitBtn>(Buttons.Pan_Unten, "Btn_Loeschen", {244, 10, 110, 28}, QStringLiteral("&Delete"));
    // Makes room for Delete, which ends at 244 + 110 = 354; this button follows after a gap of 8.
    Buttons.Btn_Fertig->setGeometry(362, 10, 110, 28);
    BindHandlers();
}

void SpaceFiguresWindow::BuildControls() {
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 660, 422});

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 200, 150}, QStringLiteral("Type"));
    Rb_Strecke = Make<RadioButton>(GroupBox1, "Rb_Strecke", {12, 22, 180, 20}, QStringLiteral("Straight line"));
    Rb_Dreieck = Make<RadioButton>(GroupBox1, "Rb_Dreieck", {12, 46, 180, 20}, QStringLiteral("Triangle"));
    Rb_Pyramide = Make<RadioButton>(GroupBox1, "Rb_Pyramide", {12, 70, 180, 20}, QStringLiteral("Pyramid"));
    Rb_Wuerfel = Make<RadioButton>(GroupBox1, "Rb_Wuerfel", {12, 94, 180, 20}, QStringLiteral("Cube"));
    Rb_Quader = Make<RadioButton>(GroupBox1, "Rb_Quader", {12, 118, 180, 20}, QStringLiteral("Right parallelepiped"));
    // The start figure. The hidden row D and the hidden diagonals box below belong to this choice.
    Rb_Dreieck->SetChecked(true);

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {216, 4, 436, 150}, kPointCaption);
    static constexpr const char* kRowNames[4] = {"A", "B", "C", "D"};
    for (int row = 0; row < 4; ++row) {
        const int top = 24 + 30 * row;
        const QByteArray r = QByteArray(kRowNames[row]);
        // Each row has three labels: the caption in front and the two separators. They are named
        // with the row letter and 1 to 3, so row A has Lbl_A1, Lbl_A2 and Lbl_A3.
        RowLabels[row][0] = Make<Label>(GroupBox2, ("Lbl_" + r + "1").constData(), {12, top + 3, 40, 16},
                                        QString::fromLatin1(kRowNames[row]));
        for (int c = 0; c < 3; ++c) {
            MaskEdit*& e = Edits[static_cast<std::size_t>(3 * row + c)];
            // Columns are 124 apart, which puts the edits at 56, 180 and 304; the separators at
            // 162 and 286 fall into the gaps between them.
            e = Make<MaskEdit>(GroupBox2, kEditNames[3 * row + c], {56 + 124 * c, top, 100, 22});
            if (c < 2) {
                RowLabels[row][c + 1] = Make<Label>(GroupBox2, ("Lbl_" + r + QByteArray::number(c + 2)).constData(),
                                                    {162 + 124 * c, top + 3, 12, 16}, QStringLiteral(";"));
            }
        }
    }
    for (QWidget* w : Row(3)) w->setVisible(false);

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 160, 200, 256}, QStringLiteral("Display"));
    Chb_Beschrift = Make<CheckBox>(GroupBox4, "Chb_Beschrift", {12, 26, 180, 20}, QStringLiteral("Show text"));
    Chb_Diag = Make<CheckBox>(GroupBox4, "Chb_Diag", {12, 54, 180, 20}, QStringLiteral("Show diagonals"));
    Chb_Fuellen = Make<CheckBox>(GroupBox4, "Chb_Fuellen", {12, 82, 180, 20}, QStringLiteral("Fill areas"));
    Chb_Werte = Make<CheckBox>(GroupBox4, "Chb_Werte", {12, 110, 180, 20}, QStringLiteral("Show values"));
    Chb_Beschrift->SetChecked(true);
    Chb_Diag->SetChecked(true);
    Chb_Diag->SetVisible(false);
    Chb_Fuellen->SetChecked(true);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {216, 160, 436, 256}, QStringLiteral("Results"));
    Memo_Ausgabe = Make<Memo>(GroupBox3, "Memo_Ausgabe", {10, 20, 416, 226});
    Memo_Ausgabe->SetReadOnly(true);
    Memo_Ausgabe->SetWordWrap(false);
    Memo_Ausgabe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Ausgabe->setFocusPolicy(Qt::ClickFocus);
    QFont bold = Memo_Ausgabe->Font();
    bold.setBold(true);
    Memo_Ausgabe->SetFont(bold);
    Memo1 = Make<Memo>(Pan_Oben, "Memo1", {0, 0, 10, 10});
    Memo1->SetVisible(false);
}

// Collects the edits and labels of one row so that they can be shown or hidden together; row 3
// yields Edits[9] to Edits[11] and its labels.
std::vector<QWidget*> SpaceFiguresWindow::Row(int row) const {
    std::vector<QWidget*> widgets;
    for (int c = 0; c < 3; ++c) widgets.push_back(Edits[static_cast<std::size_t>(3 * row + c)]);
    for (Label* l : RowLabels[static_cast<std::size_t>(row)])
        if (l) widgets.push_back(l);
    return widgets;
}

void SpaceFiguresWindow::BindHandlers() {
    for (MaskEdit* e : Edits) {
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        // The edit is captured by value, so each handler keeps its own pointer after the loop has
        // moved on.
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) {
            // Enter after the figure's last edit goes back to the first.
            if (k == 13 && s == LastEdit()) {
                Edits[0]->setFocus(Qt::OtherFocusReason);
                return;
            }
            NumberEditKeyDown(s, k, sh);
        };
    }
    // The result memo passes the focus on to the panel as soon as it gets it. The test avoids
    // focusing a panel that is disabled or hidden.
    Memo_Ausgabe->OnEnter = [this](QObject*) {
        if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    };
    for (RadioButton* rb : {Rb_Strecke, Rb_Dreieck, Rb_Pyramide, Rb_Wuerfel, Rb_Quader})
        rb->OnClick = [this](QObject* s) { FigureClick(s); };
    Buttons.Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Buttons.Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    for (MenuItem* m : {Beispiel5, Beispiel1, Beispiel3, Beispiel6, Beispiel7})
        m->OnClick = [this](QObject* s) { NumericExampleClick(s); };
    for (MenuItem* m : {BeispielStreckegraphisch1, Beispiel2, Beispiel4, BeispielPyramidegraphisch1,
                        BeispielQuadergraphisch1})
        m->OnClick = [this](QObject* s) { GraphicExampleClick(s); };
    Menu.GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    for (MenuItem* m : Menu.GraphLayouts) m->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
}

void SpaceFiguresWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Memo_Ausgabe", "Groupbox4", "Ed_A_X", "Ed_A_Y", "Ed_A_Z",
                     "Ed_B_X", "Ed_B_Y", "Ed_B_Z", "Ed_C_X", "Ed_C_Y", "Ed_C_Z", "Ed_D_X", "Ed_D_Y", "Ed_D_Z"});
    SpaceFigureLegend.clear();
    // These states outlive a single click, so a new form starts with no example, no layout and no
    // valid result.
    GraphicExampleRunning = LayoutChoice = BlackBackground = ResultReady = 0;
    SetEditMasks(AllEdits(), kSignedMask);
    AlignMaskEditNumbers(AllEdits());
    // The status text is written once, at creation.
    WriteStatusText();
}

void SpaceFiguresWindow::FormClose(CloseAction& action) {
    SpaceFigureLegend.clear();
    // A global setting that Btn_GraphClick takes from "Show values"; it is switched off here so
    // that it does not stay on after this window.
    Graph3DShowFunctionTerm = 0;
    SpaceTopicForm::FormClose(action);
}

// The triangle is the fallback, so callers get a valid figure even when no button is checked.
SpaceFigure SpaceFiguresWindow::Figure() const {
    if (Rb_Strecke->Checked()) return SpaceFigure::StraightLine;
    if (Rb_Pyramide->Checked()) return SpaceFigure::Pyramid;
    if (Rb_Wuerfel->Checked()) return SpaceFigure::Cube;
    if (Rb_Quader->Checked()) return SpaceFigure::Parallelepiped;
    return SpaceFigure::Triangle;
}

QString SpaceFiguresWindow::ReportTitle() const {
    if (Rb_Strecke->Checked()) return QStringLiteral("Straight line in space");
    if (Rb_Dreieck->Checked()) return QStringLiteral("Triangle in space");
    if (Rb_Pyramide->Checked()) return QStringLiteral("Pyramid in space");
    if (Rb_Wuerfel->Checked()) return QStringLiteral("Cube in space");
    if (Rb_Quader->Checked()) return QStringLiteral("Right parallelepiped in space");
    return {};
}

// The straight line, cube and parallelepiped all end with row B: two points for the first, sides
// and centre for the other two.
MaskEdit* SpaceFiguresWindow::LastEdit() const {
    switch (Figure()) {
    case SpaceFigure::Triangle: return Edits[8];
    case SpaceFigure::Pyramid: return Edits[11];
    default: return Edits[5];
    }
}

// Side lengths take no sign, coordinates do. The signed mask goes to all edits first and the first
// three are then narrowed, which also undoes the unsigned masks that Delete leaves everywhere.
void SpaceFiguresWindow::SignedMasks(bool edgeLengths) {
    SetEditMasks(AllEdits(), kSignedMask);
    if (edgeLengths) SetEditMasks({Edits[0], Edits[1], Edits[2]}, kUnsignedMask);
}

// Acts on the button passed as Sender, not on Figure(), and ignores any other sender. It relabels
// the rows for the figure and discards the old input and result text.
void SpaceFiguresWindow::FigureClick(QObject* Sender) {
    const bool line = Sender == Rb_Strecke, triangle = Sender == Rb_Dreieck, pyramid = Sender == Rb_Pyramide;
    const bool cube = Sender == Rb_Wuerfel, box = Sender == Rb_Quader;
    if (!(line || triangle || pyramid || cube || box)) return;
    SignedMasks(cube || box);
    // Rows A, B and C start again from 0, since a coordinate of the old figure could become a side
    // length of the new one. Row D keeps its text.
    for (std::size_t k = 0; k < 9; ++k) Edits[k]->SetText(QStringLiteral("0"));
    Label* const* a = RowLabels[0].data();
    if (cube || box) {
        a[0]->SetCaption(box ? QStringLiteral("a= ") : QStringLiteral("a="));
        SetFontSize(a[0], 10);
        RowLabels[1][0]->SetCaption(QStringLiteral("MP"));
        if (box) {
            a[1]->SetCaption(QStringLiteral("b= "));
            a[2]->SetCaption(QStringLiteral("c= "));
        }
        GroupBox2->SetCaption(box ? QStringLiteral("Coordinates of central point - Sides a,b,c")
                                  : QStringLiteral("Coordinates of central point - Side lengths a"));
    } else {
        // Undoes the captions and the larger font that the cube or parallelepiped may have left on
        // the shared labels.
        a[0]->SetCaption(QStringLiteral("A"));
        SetFontSize(a[0], 8);
        a[1]->SetCaption(QStringLiteral(";"));
        a[2]->SetCaption(QStringLiteral(";"));
        RowLabels[1][0]->SetCaption(QStringLiteral("B"));
        GroupBox2->SetCaption(kPointCaption);
    }
    SetControlsVisible(true, Row(0));
    SetControlsVisible(true, Row(1));
    SetControlsVisible(triangle || pyramid, Row(2));
    SetControlsVisible(pyramid, Row(3));
    // Must follow the line that shows row A, which would bring these controls back. The cube has a
    // single side length, so only the first edit stays visible.
    if (cube) SetControlsVisible(false, {Edits[1], Edits[2], a[1], a[2]});
    Chb_Diag->SetVisible(cube || box);
    Chb_Fuellen->SetVisible(!line);
    AlignMaskEditNumbers(AllEdits());
    Memo_Ausgabe->Clear();
}

// Empties the edits and the result memo and locks Graph until the next Calculate.
// RunNumericExample also uses it as its first step and passes no sender.
void SpaceFiguresWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    for (MaskEdit* e : Edits) e->SetText(QString());
    SetEditMasks(AllEdits(), kUnsignedMask);
    AlignMaskEditNumbers(AllEdits());
    Memo_Ausgabe->Clear();
    Buttons.Btn_Graph->SetEnabled(false);
}

void SpaceFiguresWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // Old lines go first, so that a failed conversion leaves no legend of the previous figure
    // behind.
    SpaceFigureLegend.clear();
    Memo1->Clear();
    // Assumes success; both failure paths below set it back to 0, and Btn_GraphClick reads it
    // after calling this method.
    ResultReady = 1;
    Memo_Ausgabe->Clear();
    Buttons.Btn_Graph->SetEnabled(true);
    SpaceFigureEdits in;
    try {
        // All twelve edits are converted, whichever rows the figure uses, so a text that is no
        // number in a hidden row stops the calculation as well.
        for (std::size_t k = 0; k < Edits.size(); ++k) {
            in.Texts[k] = StripBlanks(Edits[k]->Text());
            in.Values[k] = StrToFloat(Edits[k]->Text().trimmed());
        }
    } catch (const ConvertError& error) {
        // Nothing is computed; the Graph button must not show a figure of
        // values the edits do not hold.
        ResultReady = 0;
        ShowErrorMessage(error.Message());
        return;
    }
    const SpaceFigureResult result = MeasureSpaceFigure(Figure(), in);
    // Shown before Ok is tested: a refused figure still displays the lines found up to the point
    // where it failed, and the message comes on top of them.
    ShowLines(Memo_Ausgabe, result.Lines);
    ShowLines(Memo1, result.Legend);
    if (!result.Ok) {
        ResultReady = 0;
        Buttons.Btn_Graph->SetEnabled(false);
        ShowCatalogueMessage(kMsgNotDefined, {result.Refusal}, MsgDlgType::Error);
    }
    SpaceFigureLegend = result.Legend;
}

// The graphical examples start here too and rely on Calculate having run when it returns.
void SpaceFiguresWindow::RunNumericExample(SpaceFigure figure) {
    const NumericExample& example = kExamples[static_cast<std::size_t>(figure)];
    Btn_LoeschenClick(nullptr);
    RadioButton* const buttons[5] = {Rb_Strecke, Rb_Dreieck, Rb_Pyramide, Rb_Wuerfel, Rb_Quader};
    buttons[static_cast<std::size_t>(figure)]->SetChecked(true);
    const bool box = figure == SpaceFigure::Cube || figure == SpaceFigure::Parallelepiped;
    if (figure != SpaceFigure::Pyramid) {
        Chb_Beschrift->SetChecked(true);
        Chb_Diag->SetVisible(box);
    }
    // Needed before the texts are written: Delete has just set the unsigned mask on all edits,
    // while most examples contain negative coordinates.
    SignedMasks(box);
    for (std::size_t k = 0; k < 12; ++k) Edits[k]->SetText(QString::fromLatin1(example.Texts[k]));
    AlignMaskEditNumbers(AllEdits());
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void SpaceFiguresWindow::NumericExampleClick(QObject* Sender) {
    // In the order of kExamples, since the position found here selects the example. The numbers in
    // the item names follow another order: Beispiel5 is the straight line and comes first.
    const MenuItem* const items[5] = {Beispiel5, Beispiel1, Beispiel3, Beispiel6, Beispiel7};
    for (std::size_t k = 0; k < 5; ++k)
        if (Sender == items[k]) RunNumericExample(kExamples[k].Figure);
}

}  // namespace kv
