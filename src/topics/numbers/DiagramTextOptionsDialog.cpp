// "Options text" of the diagram windows.
#include "topics/numbers/DiagramTextOptionsDialog.h"

#include <QChart>

#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/DiagramState.h"

namespace kv {

namespace {

// Sizes in pixels. The width gives two columns of 620 / 2 - 12 = 298: the left from 8 to 306, the
// right from 314 to 612, with 8 pixels at the sides and between them.
constexpr int kWidth = 620;
constexpr int kTopHeight = 270;
constexpr int kBottomHeight = 48;
// Height the window takes when it is opened for the pie diagram, where some groups are hidden and
// others move up.
constexpr int kPieHeight = 350;

// The items of "Text style:" and the marks style each one sets.
constexpr MarksStyle kMarkStyles[] = {MarksStyle::Value,       MarksStyle::Percent,   MarksStyle::Label,
                                      MarksStyle::LabelPercent, MarksStyle::LabelValue, MarksStyle::PercentTotal,
                                      MarksStyle::LabelPercentTotal};
// Must keep the order and length of kMarkStyles, because the index of the chosen item picks the
// style: index 1, "Percent", sets MarksStyle::Percent.
constexpr const char16_t* kMarkItems[] = {u"Value",        u"Percent",         u"Text",           u"Text / Percent",
                                          u"Text / Value", u"Percent / Total", u"Value / Percent"};
// The order must match the indexes returned by PositionIndex, and the wording must match the
// comparisons in PositionAlignment.
constexpr const char16_t* kPositions[] = {u"Left", u"Center", u"Right"};

// Tests single flags, so an alignment that also holds vertical flags is still recognised. Anything
// neither left nor right counts as centred.
int PositionIndex(Qt::Alignment a) {
    if (a & Qt::AlignLeft) return 0;
    if (a & Qt::AlignRight) return 2;
    return 1;
}

// Goes by the item's text, not its index; "Center" and any other text, even an empty one, give the
// centred alignment.
Qt::Alignment PositionAlignment(const QString& text) {
    if (text == QStringLiteral("Left")) return Qt::AlignLeft;
    if (text == QStringLiteral("Right")) return Qt::AlignRight;
    return Qt::AlignHCenter;
}

// The first line of `lines` becomes `text`; text without lines becomes their first.
void SetFirstLine(QStringList& lines, const QString& text) {
    // front() may not be called on an empty list. Lines after the first are left as they are.
    if (lines.isEmpty())
        lines << text;
    else
        lines.front() = text;
}

// PieDiagramMode is read while the dialog is being constructed, so it must be set before that; a
// later change doesn't alter the help context.
TopicFrameValues Values() {
    return {.Unit = 205,
            .Caption = u"Options text",
            .HelpContext = PieDiagramMode ? 9000 : 10000,
            .LayoutNames = u"GroupBox1 GroupBox2 GroupBox3 GroupBox4 GroupBox5 Ed_Titel Ed_Fuss Ed_Links",
            .Name = "Form205",
            .Menu = {.Close = "Abbrechen1"},
            .PrintSeparator = false};
}

}  // namespace

// Builds the controls and connects them, but reads nothing from the chart; FormCreate fills them
// in. Most handlers write to the chart at once, so the diagram follows each change while the
// dialog is open.
DiagramTextOptionsDialog::DiagramTextOptionsDialog(QWidget* parent) : TopicFrame(parent, Values()) {
    BuildFrameMenu();
    // Leaving through this menu item acts like cancelling: the texts saved at the start are put
    // back before the window closes.
    Beenden1->OnClick = [this](QObject* s) { Abbrechen1Click(s); };
    // One colour dialog serves the marks, background and frame colours, so each handler must
    // preset Color before running it. The font dialog is shared in the same way through
    // ChooseFont.
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = QStringLiteral("Colour");
    FontDialog1 = new FontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    FontDialog1->Title = QStringLiteral("Font");
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kWidth, kTopHeight, kBottomHeight);

    // Left column: title, foot, axis label; right column: marks and colours.
    const int w = kWidth / 2 - 12;
    // The layout pass moves the groups and, inside them, the edits down by
    // 20 pixels: each edit stands 20 pixels above its label here.
    auto textRow = [&](GroupBox* box, const char* edit, Edit*& ed) {
        Make<Label>(box, nullptr, {10, 26, 40, 18}, QStringLiteral("Text:"));
        // Starting at 56 with width w - 66, the edit ends 10 pixels before the right side of the
        // group, in line with the style button.
        ed = Make<kv::Edit>(box, edit, {56, 2, w - 66, 24});
    };
    auto styleButton = [&](GroupBox* box, const char* name, const char16_t* caption) {
        return Make<Button>(box, name, {w - 120, 54, 110, 26}, QString::fromUtf16(caption));
    };
    auto positionRow = [&](GroupBox* box, const char* name) {
        Make<Label>(box, nullptr, {10, 60, 60, 18}, QStringLiteral("Position:"));
        ComboBox* c = Make<ComboBox>(box, name, {76, 56, 94, 24});
        // Limits the choice to the listed items, so no free text reaches PositionAlignment.
        c->SetStyle(ComboStyle::DropDownList);
        for (const char16_t* p : kPositions) c->Items().Add(QString::fromUtf16(p));
        return c;
    };
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, w, 95}, QStringLiteral("Title"));
    textRow(GroupBox1, "Ed_Titel", Ed_Titel);
    Button4 = styleButton(GroupBox1, "Button4", u"Te&xt style");
    Cb_Ausricht1 = positionRow(GroupBox1, "Cb_Ausricht1");
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 109, w, 95}, QStringLiteral("Foot label"));
    textRow(GroupBox2, "Ed_Fuss", Ed_Fuss);
    Button5 = styleButton(GroupBox2, "Button5", u"Text &style");
    Cb_Ausricht2 = positionRow(GroupBox2, "Cb_Ausricht2");
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {w + 16, 8, w, 86}, QStringLiteral("Axis label"));
    textRow(GroupBox3, "Ed_Links", Ed_Links);
    Button2 = styleButton(GroupBox3, "Button2", u"T&ext style");

    // The right column stacks groups with gaps of 6 pixels: 8 to 94, 100 to 186 and 192 to 268,
    // which just fits the top panel's 270.
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {w + 16, 100, w, 86}, QStringLiteral("Values - Text style"));
    Make<Label>(GroupBox4, nullptr, {10, 26, 70, 18}, QStringLiteral("Text style:"));
    Cb_MarkStil = Make<ComboBox>(GroupBox4, "Cb_MarkStil", {86, 22, w - 96, 24});
    Cb_MarkStil->SetStyle(ComboStyle::DropDownList);
    for (const char16_t* item : kMarkItems) Cb_MarkStil->Items().Add(QString::fromUtf16(item));
    BitBtn4 = Make<BitBtn>(GroupBox4, "BitBtn4", {10, 52, 110, 26}, QStringLiteral("&Colours"));
    Button3 = Make<Button>(GroupBox4, "Button3", {w - 120, 52, 110, 26}, QStringLiteral("&Text"));

    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {w + 16, 192, w, 76}, QStringLiteral("Global options"));
    Make<Label>(GroupBox5, nullptr, {10, 30, 90, 18}, QStringLiteral("Brush colour:"));
    Shape1 = Make<Shape>(GroupBox5, "Shape1", {100, 24, 34, 28});
    Shape1->SetHint(QStringLiteral("Brush color"));
    // Kept in a member, unlike the other labels, because FormCreate hides it together with Shape2
    // for the pie.
    Label6 = Make<Label>(GroupBox5, "Label6", {150, 30, 90, 18}, QStringLiteral("Frame colour:"));
    Shape2 = Make<Shape>(GroupBox5, "Shape2", {240, 24, 34, 28});
    Shape2->SetHint(QStringLiteral("Frame color"));

    BitBtn1 = Make<BitBtn>(Pan_Unten, "BitBtn1", {8, 10, 100, 28}, QStringLiteral("&OK"));
    BitBtn1->SetModalResult(mrOk);
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {116, 10, 100, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);

    Ed_Titel->OnChange = [this](QObject*) { Ed_TitelChange(); };
    Ed_Fuss->OnChange = [this](QObject*) { Ed_FussChange(); };
    Ed_Links->OnChange = [this](QObject*) { Ed_LinksChange(); };
    Cb_Ausricht1->OnChange = [this](QObject*) { Cb_Ausricht1Change(); };
    Cb_Ausricht2->OnChange = [this](QObject*) { Cb_Ausricht2Change(); };
    Cb_MarkStil->OnChange = [this](QObject*) { Cb_MarkStilChange(); };
    Button4->OnClick = [this](QObject*) { Button4Click(); };
    Button5->OnClick = [this](QObject*) { Button5Click(); };
    Button2->OnClick = [this](QObject*) { Button2Click(); };
    Button3->OnClick = [this](QObject*) { Button3Click(); };
    BitBtn4->OnClick = [this](QObject*) { BitBtn4Click(); };
    Shape1->OnMouseUp = [this](QObject*, MouseButton, ShiftState, int, int) { Shape1MouseUp(); };
    Shape2->OnMouseUp = [this](QObject*, MouseButton, ShiftState, int, int) { Shape2MouseUp(); };
    // Runs in addition to the button's modal result, to write the final title and foot.
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
}

// The null test matters: with no pie window and no chart both pointers would be null and compare
// equal.
bool DiagramTextOptionsDialog::FromPie() const { return gPieDiagramWindow != nullptr && OptionsChart == gPieDiagramWindow; }

// Takes the saved copy first, then fills the controls from it and adapts the layout for the pie.
// Without a chart the controls stay unfilled, and the handlers that use the chart then do nothing.
void DiagramTextOptionsDialog::FormCreate() {
    TopicFrame::FormCreate();
    if (!OptionsChart) return;
    // The state that cancelling returns to, so it must be taken before any control can change the
    // chart.
    saved_ = OptionsChart->Texts();
    // The edits are filled before their handlers may act on the chart.
    const auto titleChange = Ed_Titel->OnChange, footChange = Ed_Fuss->OnChange, axisChange = Ed_Links->OnChange;
    // All three handlers must be put back at the end of this method, or typing would no longer
    // reach the chart.
    Ed_Titel->OnChange = Ed_Fuss->OnChange = Ed_Links->OnChange = nullptr;
    Cb_Ausricht1->SetItemIndex(PositionIndex(saved_.TitleAlign));
    Cb_Ausricht2->SetItemIndex(PositionIndex(saved_.FootAlign));
    // Stays -1 when the chart's style isn't in the list. The box then shows no selection, and
    // Cb_MarkStilChange ignores that index.
    int mark = -1;
    for (int i = 0; i < static_cast<int>(std::size(kMarkStyles)); ++i)
        if (kMarkStyles[i] == saved_.Marks) mark = i;
    Cb_MarkStil->SetItemIndex(mark);
    // For the pie the axis label group and the frame colour are hidden, and the remaining groups
    // close the gap.
    if (FromPie()) {
        resize(width(), kPieHeight);
        Label6->SetVisible(false);
        Shape2->SetVisible(false);
        GroupBox2->SetHeight(95);
        GroupBox5->SetHeight(95);
        GroupBox3->SetVisible(false);
        // The axis group's place goes to the marks and colour groups.
        GroupBox4->SetTop(GroupBox3->y());
        // 92 is the distance the two groups had when they were made, 192 - 100. Starting from the
        // axis group's current position keeps any shift the layout pass has given it.
        GroupBox5->SetTop(GroupBox3->y() + 92);
    }
    // While a gradient is shown, its end colour is displayed instead of the stored background;
    // Shape1MouseUp sets both for the pie.
    Shape1->SetBrushColor(FromQColor(OptionsChart->GradientShown() ? OptionsChart->GradientEnd() : saved_.Background));
    Shape2->SetBrushColor(FromQColor(saved_.Frame));
    // An edit holds one line, so only the first is shown. The list may be empty, and front() would
    // then be invalid.
    if (!saved_.Title.isEmpty()) Ed_Titel->SetText(saved_.Title.front());
    if (!saved_.Foot.isEmpty()) Ed_Fuss->SetText(saved_.Foot.front());
    Ed_Links->SetText(saved_.AxisTitle);
    Ed_Titel->OnChange = titleChange;
    Ed_Fuss->OnChange = footChange;
    Ed_Links->OnChange = axisChange;
}

// Reads the texts into a local copy, lets `change` alter it and writes the whole set back. Since
// the copy is read anew each time, what other handlers have already changed is kept. The template
// is defined here, so only code in this source can instantiate it.
template <class F>
void DiagramTextOptionsDialog::ChangeTexts(F change) {
    if (!OptionsChart) return;
    DiagramTexts texts = OptionsChart->Texts();
    change(texts);
    OptionsChart->SetTexts(texts);
}

// Runs on each edit change and replaces only the first line; further title lines survive until OK
// reduces the title to one.
void DiagramTextOptionsDialog::Ed_TitelChange() {
    ChangeTexts([this](DiagramTexts& t) { SetFirstLine(t.Title, Ed_Titel->Text()); });
}

void DiagramTextOptionsDialog::Ed_FussChange() {
    ChangeTexts([this](DiagramTexts& t) { SetFirstLine(t.Foot, Ed_Fuss->Text()); });
}

void DiagramTextOptionsDialog::Ed_LinksChange() {
    ChangeTexts([this](DiagramTexts& t) { t.AxisTitle = Ed_Links->Text(); });
}

void DiagramTextOptionsDialog::Cb_Ausricht1Change() {
    ChangeTexts([this](DiagramTexts& t) { t.TitleAlign = PositionAlignment(Cb_Ausricht1->Text()); });
}

void DiagramTextOptionsDialog::Cb_Ausricht2Change() {
    ChangeTexts([this](DiagramTexts& t) { t.FootAlign = PositionAlignment(Cb_Ausricht2->Text()); });
}

void DiagramTextOptionsDialog::Cb_MarkStilChange() {
    const int i = Cb_MarkStil->ItemIndex();
    // -1 means nothing is selected and would index before the start of the array.
    if (i < 0 || i >= static_cast<int>(std::size(kMarkStyles))) return;
    ChangeTexts([i](DiagramTexts& t) { t.Marks = kMarkStyles[i]; });
}

// Both references are input and output: they preset the dialog and are overwritten only when it is
// confirmed. On false they are unchanged, so the caller can simply drop its copy.
bool DiagramTextOptionsDialog::ChooseFont(QFont& font, QColor& colour) {
    FontDialog1->Font = font;
    FontDialog1->FontColor = FromQColor(colour);
    if (!FontDialog1->Execute()) return false;
    font = FontDialog1->Font;
    colour = ToQColor(FontDialog1->FontColor);
    return true;
}

// The dialog works on a copy, and the chart is touched only after it is confirmed. The three
// handlers that follow do the same for the foot, axis and marks fonts.
void DiagramTextOptionsDialog::Button4Click() {
    if (!OptionsChart) return;
    DiagramTexts t = OptionsChart->Texts();
    if (ChooseFont(t.TitleFont, t.TitleColour)) OptionsChart->SetTexts(t);
}

void DiagramTextOptionsDialog::Button5Click() {
    if (!OptionsChart) return;
    DiagramTexts t = OptionsChart->Texts();
    if (ChooseFont(t.FootFont, t.FootColour)) OptionsChart->SetTexts(t);
}

void DiagramTextOptionsDialog::Button2Click() {
    if (!OptionsChart) return;
    DiagramTexts t = OptionsChart->Texts();
    if (ChooseFont(t.AxisFont, t.AxisColour)) OptionsChart->SetTexts(t);
}

void DiagramTextOptionsDialog::Button3Click() {
    if (!OptionsChart) return;
    DiagramTexts t = OptionsChart->Texts();
    if (ChooseFont(t.MarksFont, t.MarksColour)) OptionsChart->SetTexts(t);
}

void DiagramTextOptionsDialog::BitBtn4Click() {
    if (!OptionsChart) return;
    ColorDialog1->Color = FromQColor(OptionsChart->Texts().MarksBack);
    if (!ColorDialog1->Execute()) return;
    const QColor colour = ToQColor(ColorDialog1->Color);
    // Reads the texts again after the dialog has closed and changes only this one colour.
    ChangeTexts([&colour](DiagramTexts& t) { t.MarksBack = colour; });
}

void DiagramTextOptionsDialog::Shape1MouseUp() {
    if (!OptionsChart) return;
    ColorDialog1->Color = FromQColor(OptionsChart->Texts().Background);
    if (!ColorDialog1->Execute()) return;
    const QColor colour = ToQColor(ColorDialog1->Color);
    ChangeTexts([&colour](DiagramTexts& t) { t.Background = colour; });
    Shape1->SetBrushColor(ColorDialog1->Color);
    // The pie's gradient has to take the new colour too, because a shown gradient is what
    // FormCreate displays in Shape1. FromPie has already made sure that the window pointer isn't
    // null.
    if (FromPie()) gPieDiagramWindow->SetGradientEnd(colour);
}

void DiagramTextOptionsDialog::Shape2MouseUp() {
    if (!OptionsChart) return;
    ColorDialog1->Color = FromQColor(OptionsChart->Texts().Frame);
    if (!ColorDialog1->Execute()) return;
    const QColor colour = ToQColor(ColorDialog1->Color);
    ChangeTexts([&colour](DiagramTexts& t) { t.Frame = colour; });
    // The colour is read back from the chart, so the sample shows what the chart actually holds
    // after the change.
    Shape2->SetBrushColor(FromQColor(OptionsChart->Texts().Frame));
}

// Further lines of the title and foot are dropped here. An empty edit gives a list with one empty
// line, not an empty list. The axis label needs no step of its own, as Ed_LinksChange has already
// stored it whole.
void DiagramTextOptionsDialog::BitBtn1Click(QObject*) {
    // Each text keeps its edit's text as its only line.
    ChangeTexts([this](DiagramTexts& t) {
        t.Title = QStringList{Ed_Titel->Text()};
        t.Foot = QStringList{Ed_Fuss->Text()};
    });
}

// Puts back the whole set of texts, fonts and colours saved in FormCreate, undoing in one step
// what the handlers wrote through SetTexts.
void DiagramTextOptionsDialog::BitBtn5Click() {
    if (OptionsChart) OptionsChart->SetTexts(saved_);
}

// Restores first and closes afterwards, so the chart has its old texts back before the window
// starts to close.
void DiagramTextOptionsDialog::Abbrechen1Click(QObject*) {
    BitBtn5Click();
    Close();
}

}  // namespace kv
