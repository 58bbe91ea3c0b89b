// Binomial coefficients window: controls, menus and handlers.
#include "topics/stochastics/BinomialCoefficientsWindow.h"

#include <QFontMetrics>
#include <optional>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Events.h"
#include "topics/stochastics/BinomialCoefficients.h"

namespace kv {

namespace {

// Shows exact binomial coefficients, either all of one n as list rows or a single C(n, k) in a
// label or memo. The constructor creates the controls group by group and wires them; FormCreate
// then sets the edit masks and paints the formula. Both calculation buttons meet in
// Btn_TabelleClick, which picks ShowTable or ShowSingleValue by the sender, and the two examples
// fill the fields and go through that same handler. Memo1 is shared: both calculations and the
// examples empty and hide it first, and only a wide single value shows it again.
constexpr char16_t kNumberMask[] = u"999;0; ";
constexpr int kListScrollWidth = 1500;

constexpr PrintCommand kPrint338[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportBinomialCoefficients, 1}};

// The window writes no topic text of its own: the main menu's item does.
constexpr TopicWindowValues kValues338{
    .Unit = 338,
    .Caption = u"Binomial coefficients",
    .HelpContext = 26810,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3",
    .Print = kPrint338,
};

constexpr int kWidth = 620;
constexpr int kTopHeight = 396;
constexpr int kBottomHeight = 48;
constexpr int kRightLeft = 312;
// 620 - 312 - 8 = 300. The left group ends at 8 + 296 = 304, so the gap between the groups and the
// right margin are both 8.
constexpr int kRightWidth = kWidth - kRightLeft - 8;

// The integer of a trimmed edit text; a text that is no integer shows the
// conversion's message and gives nothing.
std::optional<std::int32_t> ReadCount(const QString& text) {
    // Only a ConvertError is turned into a message; other exceptions pass on to the caller. Since
    // the user has been told by then, callers simply return on an empty result.
    try {
        return StrToInt(text);
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return std::nullopt;
    }
}

// The formula picture: ( n over k ) = n! / (k! (n - k)!).
void DrawBinomialFormula(Image& image) {
    Canvas& c = image.Canvas();
    // A white card with a thin frame.
    c.FillSolid(0, 0, image.Width(), image.Height(), clWhite);
    c.Pen.Color = clGray;
    c.Brush.SetStyle(BrushStyle::Clear);
    // With the clear brush the rectangle is an outline only, so the white card filled before stays
    // as it is.
    c.Rectangle(0, 0, image.Width(), image.Height());
    c.Pen.Color = clBlack;
    // The font must be complete before the first TextWidth below, because the length of the
    // fraction bar is measured with it.
    c.Font.Name = QStringLiteral("Times New Roman");
    c.Font.SetSize(12);
    c.Font.Style = fsItalic;
    const int mid = image.Height() / 2;
    const int x = 12;
    // The brackets around n over k.
    c.Arc(x, mid - 22, x + 16, mid + 22, x + 8, mid - 22, x + 8, mid + 22);
    // The two end points are given in the opposite order to the arc above: that one runs from top
    // to bottom, this one from bottom to top. The same order in both would draw the same half of
    // the ellipse twice instead of a pair of brackets.
    c.Arc(x + 20, mid - 22, x + 36, mid + 22, x + 28, mid + 22, x + 28, mid - 22);
    c.TextOut(x + 13, mid - 22, QStringLiteral("n"));
    c.TextOut(x + 13, mid + 2, QStringLiteral("k"));
    c.TextOut(x + 44, mid - 10, QStringLiteral("="));
    const QString numerator = QStringLiteral("n!");
    const QString denominator = QStringLiteral("k! (n - k)!");
    const int left = x + 64;
    // The denominator is the longer text, so it sets the length of the bar, and the numerator is
    // centred over it. With widths of 70 and 14 the numerator starts (70 - 14) / 2 = 28 to the
    // right of the bar's left end.
    const int width = c.TextWidth(denominator);
    c.TextOut(left + (width - c.TextWidth(numerator)) / 2, mid - 22, numerator);
    c.MoveTo(left, mid);
    c.LineTo(left + width, mid);
    c.TextOut(left, mid + 2, denominator);
    image.update();
}

}  // namespace

// The order of the calls matters: the three groups take Pan_Oben as their parent, BuildBottomPanel
// wires controls the groups have made, and the tab order needs all five controls to exist. Tab
// then runs from the table's n to its button, on to the single n and k, and ends at the second
// button.
BinomialCoefficientsWindow::BinomialCoefficientsWindow(QWidget* parent) : TopicForm(parent, kValues338) {
    setObjectName(QStringLiteral("Form338"));
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetAlign(Align::Client);
    BuildTableGroup();
    BuildSingleGroup();
    BuildFormulaGroup();
    BuildBottomPanel();
    QWidget::setTabOrder(Ed_n, Btn_Tabelle);
    QWidget::setTabOrder(Btn_Tabelle, Ed_N_Einzel);
    QWidget::setTabOrder(Ed_N_Einzel, Ed_K);
    QWidget::setTabOrder(Ed_K, Btn_Einzelwert);
}

// The standard Examples menu is switched off because AddMenus supplies one with this window's own
// items. The callback stores the items in the members and binds their handlers; the item captioned
// "-" separates the two examples.
void BinomialCoefficientsWindow::BuildMenus() {
    TopicMenuOptions menu;
    menu.Examples = false;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &Table"));
        N3 = Make<MenuItem>(Beispiele1, "N3", {}, QStringLiteral("-"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &Separate value"));
        Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
        Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    };
    BuildStandardMenu(menu);
    // This window's "Print window" item bears another name.
    InZwischenablagekopieren2 = Fensterausdrucken1;
    // Both pointers now refer to one menu item, so the new object name, and any later change, is
    // seen through either of them.
    InZwischenablagekopieren2->setObjectName(QStringLiteral("InZwischenablagekopieren2"));
}

// The list is 312 - 40 = 272 wide inside a group of 296, which leaves 12 on either side; its
// bottom at 76 + 296 = 372 leaves 12 below as well. Change these sizes together.
void BinomialCoefficientsWindow::BuildTableGroup() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kRightLeft - 16, kTopHeight - 12}, QStringLiteral("Table"));
    Make<Label>(GroupBox1, "Label1", {12, 27, 20, 16}, QStringLiteral("n:"));
    Ed_n = Make<MaskEdit>(GroupBox1, "Ed_n", {36, 24, 50, 22});
    Btn_Tabelle = Make<Button>(GroupBox1, "Btn_Tabelle", {100, 22, 110, 26}, QStringLiteral("&Table"));
    Make<Label>(GroupBox1, "Label2", {12, 58, 80, 16}, QStringLiteral("Results:"));
    ListBox1 = Make<ListBox>(GroupBox1, "ListBox1", {12, 76, kRightLeft - 40, kTopHeight - 100});
    ListBox1->setUniformItemSizes(true);   // rows of one height
}

// Lbl_Erg and Memo1 lie on the same spot and both start hidden. ShowSingleValue writes a value to
// one of them and leaves the other empty, so they never show two texts over each other.
void BinomialCoefficientsWindow::BuildSingleGroup() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {kRightLeft, 4, kRightWidth, 240},
                               QStringLiteral("Separate values"));
    Make<Label>(GroupBox2, "Label3", {12, 27, 20, 16}, QStringLiteral("n:"));
    Ed_N_Einzel = Make<MaskEdit>(GroupBox2, "Ed_N_Einzel", {36, 24, 50, 22});
    Make<Label>(GroupBox2, "Label4", {100, 27, 20, 16}, QStringLiteral("k:"));
    Ed_K = Make<MaskEdit>(GroupBox2, "Ed_K", {124, 24, 50, 22});
    Btn_Einzelwert =
        Make<Button>(GroupBox2, "Btn_Einzelwert", {12, 58, 162, 26}, QStringLiteral("&Separate value"));
    Image2 = Make<Image>(GroupBox2, "Image2", {kRightWidth - 100, 22, 88, 62});
    Lbl_Erg = Make<Label>(GroupBox2, "Lbl_Erg", {12, 98, kRightWidth - 24, 16});
    Lbl_Erg->SetVisible(false);
    Memo1 = Make<Memo>(GroupBox2, "Memo1", {12, 96, kRightWidth - 24, 134});
    Memo1->SetReadOnly(true);
    Memo1->SetVisible(false);
}

// The top, 252, is 8 below the end of the group above (4 + 240), and the height of 136 ends it at
// 388, level with the table group.
void BinomialCoefficientsWindow::BuildFormulaGroup() {
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {kRightLeft, 252, kRightWidth, kTopHeight - 260},
                               QStringLiteral("Formula"));
    Make<Label>(GroupBox3, "Label5", {12, 24, 160, 16}, QStringLiteral("Binomial coefficient:"));
    Image1 = Make<Image>(GroupBox3, "Image1", {12, 46, 200, 76});
}

// Besides making the panel, this wires the edits and buttons of the other groups. It has to run
// after their builders, since before that the member pointers in the loops are still null.
void BinomialCoefficientsWindow::BuildBottomPanel() {
    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {8, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrAbort);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kWidth - 40, 10, 28, 28});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);

    for (MaskEdit* edit : {Ed_n, Ed_N_Einzel, Ed_K}) edit->OnClick = [this](QObject* s) { Ed_nClick(s); };
    Ed_n->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_nKeyDown(s, key, shift); };
    for (Button* button : {Btn_Tabelle, Btn_Einzelwert}) button->OnClick = [this](QObject* s) { Btn_TabelleClick(s); };
}

// The base class goes first. The mask allows three digits, so n and k stay at or below 999 and a
// table has at most 998 rows.
void BinomialCoefficientsWindow::FormCreate() {
    TopicForm::FormCreate();
    for (MaskEdit* edit : {Ed_n, Ed_N_Einzel, Ed_K}) edit->SetEditMask(QString::fromUtf16(kNumberMask));
    ListBox1->SetHorizontalExtent(kListScrollWidth);
    DrawBinomialFormula(*Image1);
}

void BinomialCoefficientsWindow::Ed_nClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

// Return is consumed by setting the key, passed by reference, to 0; then the sender is handed to
// SelectNext. Other keys go through unchanged.
void BinomialCoefficientsWindow::Ed_nKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    if (Key != VK_RETURN) return;
    Key = 0;
    if (auto* from = qobject_cast<QWidget*>(Sender)) SelectNext(from);
}

// The sender is compared with the button pointers, so a call from code must pass the button
// itself, as the examples do. Any other sender does nothing.
void BinomialCoefficientsWindow::Btn_TabelleClick(QObject* Sender) {
    if (Sender == Btn_Tabelle) ShowTable();
    else if (Sender == Btn_Einzelwert) ShowSingleValue();
}

// For n = 5 the rows run from k = 4 down to k = 1 with the values 5, 10, 10 and 5. An n of 0 or 1
// is no error: it leaves an empty list.
void BinomialCoefficientsWindow::ShowTable() {
    Memo1->Clear();
    Memo1->SetVisible(false);
    const QString text = Trim(Ed_n->Text());
    if (text.isEmpty()) {
        ShowCatalogueMessage(kMsgBinomialValuesMissing, {}, MsgDlgType::Error);
        return;
    }
    const std::optional<std::int32_t> n = ReadCount(text);
    if (!n) return;
    SetScreenCursor(CursorShape::HourGlass);
    // The old rows go only after n has been read, so a missing or unreadable input leaves the
    // previous table on show.
    ListBox1->Clear();
    // The factorials are made once for the whole table, so that even n = 999
    // takes a moment only; repainting the list before every row would take
    // far longer than the rows themselves.
    const BinomialCoefficientTable table(*n);
    for (std::int32_t c = 1; c <= table.RowCount(); ++c) ListBox1->Items().Add(table.Row(c));
    // The coefficients of a large n are wider than the list's scroll range:
    // it grows to the widest row so that every digit can be scrolled to.
    SetListBoxScrollWidth(false, {ListBox1});
    // Short rows would shrink the range below the one set in FormCreate; 1500 is kept as the lower
    // limit.
    if (ListBox1->HorizontalExtent() < kListScrollWidth) ListBox1->SetHorizontalExtent(kListScrollWidth);
    SetScreenCursor(CursorShape::Default);
}

void BinomialCoefficientsWindow::ShowSingleValue() {
    Memo1->Clear();
    Memo1->SetVisible(false);
    Lbl_Erg->SetVisible(true);
    // Emptied before the inputs are checked, so that no earlier result stands beside a refused
    // input.
    Lbl_Erg->SetCaption(QString());
    const QString nText = Trim(Ed_N_Einzel->Text());
    const QString kText = Trim(Ed_K->Text());
    if (nText.isEmpty() || kText.isEmpty()) {
        ShowCatalogueMessage(kMsgBinomialValuesMissing, {}, MsgDlgType::Error);
        return;
    }
    // k is read before n: if neither is an integer, only the message for k appears.
    const std::optional<std::int32_t> k = ReadCount(kText);
    if (!k) return;
    const std::optional<std::int32_t> n = ReadCount(nText);
    if (!n) return;
    // True for n <= k, so equal values are refused too: n = 7, k = 7 gives 7 < 8 and the message,
    // while n = 8, k = 7 passes and gives 8. k = 0 passes for n >= 1.
    if (*n < *k + 1) {
        ShowCatalogueMessage(kMsgBinomialNNotBigger, {}, MsgDlgType::Information);
        return;
    }
    SetScreenCursor(CursorShape::HourGlass);
    const QString C = BinomialCoefficientDigits(*n, *k);
    // The width is measured in pixels, not digits, so the switch to the memo follows the window's
    // font. The memo is cleared at the start of this method, so Add leaves just this one value in
    // it.
    if (QFontMetrics(font()).horizontalAdvance(C) >= kBinomialLabelWidth) {
        Lbl_Erg->SetCaption(QString());
        Memo1->SetVisible(true);
        Memo1->Lines().Add(C);
    } else {
        Memo1->SetVisible(false);
        Lbl_Erg->SetCaption(C);
    }
    SetScreenCursor(CursorShape::Default);
}

// Empties the inputs and results of both groups, so that an example of one group does not stand
// beside old values of the other.
void BinomialCoefficientsWindow::ClearForExample() {
    Memo1->Clear();
    Memo1->SetVisible(false);
    ListBox1->Clear();
    for (MaskEdit* edit : {Ed_n, Ed_N_Einzel, Ed_K}) edit->SetText(QString());
    Lbl_Erg->SetCaption(QString());
}

// The fields are cleared before n is set, as the clearing covers Ed_n too. n = 80 gives 79 rows,
// from k = 79 to k = 1.
void BinomialCoefficientsWindow::Beispiell11Click(QObject*) {
    RunNumericExample([this] {
        ClearForExample();
        Ed_n->SetText(QStringLiteral("80"));
        Btn_TabelleClick(Btn_Tabelle);
    });
}

// C(20, 7) = 77520, a short value that the label can hold.
void BinomialCoefficientsWindow::Beispiel21Click(QObject*) {
    RunNumericExample([this] {
        ClearForExample();
        Ed_N_Einzel->SetText(QStringLiteral("20"));
        Ed_K->SetText(QStringLiteral("7"));
        Btn_TabelleClick(Btn_Einzelwert);
    });
}

}  // namespace kv
