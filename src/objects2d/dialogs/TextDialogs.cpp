// The text and text field dialogs: position, text and angle, or the lines of
// a text field, and the font chosen in the font dialog.
#include "objects2d/dialogs/TextDialogs.h"

#include <QFont>
#include <QPalette>
#include <algorithm>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {

// Shared by the position edits of both dialogs and by the rotation angle edit, so a change here
// alters what all of them accept.
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
constexpr int kMsgNoText = 204;   // " There is no representable text in the input field !"
constexpr std::uint16_t kKeyEnter = 13;
// Used as the loop bound for reading and writing r.Lines, so that array must hold at least this
// many entries.
constexpr int kFieldLines = 21;

// Label4 is not among the names the two constructors below give their own labels.
ObjectDialogOptions TextOptions() {
    ObjectDialogOptions o;
    o.TotalLabelName = "Label4";
    return o;
}

// The reverse of the bit tests in ShowFont: each property contributes its own bit, so a bold
// underlined font gives fsBold | fsUnderline. The cast is needed because the combined bits are an
// int.
FontStyles StyleOf(const QFont& font) {
    return static_cast<FontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                   (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
}

// The colour, face and style of a record on a text control; its size stays.
void ShowFont(QWidget* control, TColor colour, const QString& name, FontStyles style) {
    // Works on a copy of the control's font, which takes effect only through setFont; whatever is
    // not set here, such as the size, carries over.
    QFont f = control->font();
    f.setFamily(name);
    f.setBold((style & fsBold) != 0);
    f.setItalic((style & fsItalic) != 0);
    f.setUnderline((style & fsUnderline) != 0);
    f.setStrikeOut((style & fsStrikeOut) != 0);
    control->setFont(f);
    QPalette p = control->palette();
    // Setting the role without a colour group covers the active, inactive and disabled states
    // alike.
    p.setColor(QPalette::Text, ToQColor(colour));
    control->setPalette(p);
}

// A new text: black, "MS Sans Serif" of 8 points, no style, shown.
template <class R>
void InitialiseTextRecord(R& r) {
    // Only the fields that both record types have are set here; TextObjectDialog adds its Angle in
    // InitialiseRecord.
    r.Color = 0;
    r.FontName.Set(QStringLiteral("MS Sans Serif"));
    r.FontSize = 8;
    r.FontStyle = 0;
    r.Hidden = 0;
    r.X = 0;
    r.Y = 0;
}

}  // namespace

// --- the record layer and the font button -------------------------------------------------

template <class R>
TTextDialogOf<R>::TTextDialogOf(QWidget* parent, const char* formName, const QString& caption,
                                const QString& kindCode, const QString& namePrefix, const QString& countCaption)
    : TObjectDialog2D(parent, formName, caption, kindCode, namePrefix, countCaption, TextOptions()) {
    // The font button takes the place of the colour button.
    SpeedButton2->SetVisible(false);
    Pan_Col->SetVisible(false);
    Btn_Col1 = Make<Button>(GroupBox3, "Btn_Col1", {10, 20, 92, 24}, QStringLiteral("&Font"));
    Btn_Col1->OnClick = [this](QObject* s) { Btn_Col1Click(s); };
    FontDialog1 = new FontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    FontDialog1->Title = QStringLiteral("Font");
}

// Looks the record up anew on each call, through the bound list and index, so it follows every
// change of the index. The index must point at an existing entry. Don't keep the reference across
// a call that may grow or shrink the list, because the vector can move its elements.
template <class R>
R& TTextDialogOf<R>::Record() {
    return (*live_)[static_cast<std::size_t>(*lastIndex_)];
}

// Keeps the addresses of the list and the index, not copies, so both must outlive the dialog. The
// derived constructors call it first; Record() has nothing to look in before that.
template <class R>
void TTextDialogOf<R>::BindKind(std::vector<R>& live, std::int32_t& lastIndex, int kind) {
    live_ = &live;
    lastIndex_ = &lastIndex;
    kind_ = kind;
}

// The object has to be begun first: InitialiseRecord writes through Record(), and with the index
// still on an earlier entry the defaults would overwrite that one.
template <class R>
void TTextDialogOf<R>::BeginNewRecord() {
    BeginNewObject(kind_);
    InitialiseRecord();
}

template <class R>
void TTextDialogOf<R>::DropNewRecord() {
    CancelNewObject(kind_);
}

template <class R>
void TTextDialogOf<R>::ShowRecordFont() {
    const R& r = Record();
    ShowFont(TextControl(), r.Color, r.FontName.Value(), r.FontStyle);
}

// Loads the record's font into the dialog and, once confirmed, writes the choice straight back to
// the record without waiting for StoreInput. Cancelling the font dialog leaves the record as it
// was.
template <class R>
void TTextDialogOf<R>::Btn_Col1Click(QObject* Sender) {
    (void)Sender;
    R& r = Record();
    QFont font(r.FontName.Value());
    // Qt requires a point size above zero, so a stored 0 is raised to 1.
    font.setPointSize(std::max<int>(1, r.FontSize));
    font.setBold((r.FontStyle & fsBold) != 0);
    font.setItalic((r.FontStyle & fsItalic) != 0);
    font.setUnderline((r.FontStyle & fsUnderline) != 0);
    font.setStrikeOut((r.FontStyle & fsStrikeOut) != 0);
    FontDialog1->Font = font;
    FontDialog1->FontColor = r.Color;
    if (!FontDialog1->Execute()) return;
    const QFont& chosen = FontDialog1->Font;
    r.Color = FontDialog1->FontColor;
    r.FontName.Set(chosen.family());   // cut to 40 characters
    // The size is kept in one byte, hence the upper limit: 300 becomes 255, where a bare cast
    // would wrap it to 44. Qt reports -1 for a font sized in pixels, which becomes 1.
    r.FontSize = static_cast<std::uint8_t>(std::clamp(chosen.pointSize(), 1, 255));
    r.FontStyle = StyleOf(chosen);
    ShowRecordFont();
}

// The template's members are defined in this source file, so each record type used with it needs
// its own instantiation here.
template class TTextDialogOf<TTextzeile>;
template class TTextDialogOf<TTextfeld>;

// --- the text --------------------------------------------------------------------------------

TextObjectDialog::TextObjectDialog(QWidget* parent)
    : TTextDialogOf<TTextzeile>(parent, "Form149", QStringLiteral("Text"), QStringLiteral("TEE"),
                                QStringLiteral("TE-"), QStringLiteral("Quantity of texts:")) {
    BindKind(ObjectsTEE, LastIndexTEE, kKindTEE);
    AddText("Label1", {12, 26, 64, 16}, QStringLiteral("Position:"));
    Ed_A = AddEdit("Ed_A", {130, 22, 84, 22}, kCoordinateMask);
    AddText("Label2", {218, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {230, 22, 84, 22}, kCoordinateMask);
    AddText("Label3", {12, 56, 64, 16}, QStringLiteral("Text:"));
    Ed_Text = Make<Edit>(GroupBox1, "Ed_Text", {130, 52, 300, 22});
    AddText("Label8", {12, 86, 116, 16}, QStringLiteral("Self-rotation angle:"));
    Ed_Dreh = AddEdit("Ed_Dreh", {130, 82, 84, 22}, kCoordinateMask);
    FinishLayout(440, 116);
    // Places the text between the position and the angle, the same sequence that EnterKeyDown
    // follows.
    QWidget::setTabOrder(Ed_B, Ed_Text);
    QWidget::setTabOrder(Ed_Text, Ed_Dreh);
    for (MaskEdit* e : {Ed_A, Ed_B, Ed_Dreh})
        e->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState) { EnterKeyDown(s, key); };
    Ed_Text->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState) { EnterKeyDown(s, key); };
}

QWidget* TextObjectDialog::TextControl() { return Ed_Text; }

// Makes Enter step through the inputs in a ring: from Ed_B to Ed_Text, and from Ed_Dreh back to
// Ed_A. Other keys, and senders outside the ring, pass through unchanged.
void TextObjectDialog::EnterKeyDown(QObject* Sender, std::uint16_t& Key) {
    if (Key != kKeyEnter) return;
    QWidget* const order[] = {Ed_A, Ed_B, Ed_Text, Ed_Dreh};
    const auto it = std::find(std::begin(order), std::end(order), Sender);
    if (it == std::end(order)) return;
    Key = 0;   // Enter never reaches a button
    QWidget* next = it + 1 == std::end(order) ? order[0] : *(it + 1);
    next->setFocus(Qt::TabFocusReason);
}

void TextObjectDialog::InitialiseRecord() {
    TTextzeile& r = Record();
    InitialiseTextRecord(r);
    r.Angle = 0;
}

void TextObjectDialog::ShowRecord() {
    const TTextzeile& r = Record();
    ShowRecordFont();
    ShowNumber(Ed_A, r.X);
    ShowNumber(Ed_B, r.Y);
    ShowNumber(Ed_Dreh, r.Angle);
    Ed_Text->SetText(r.Text.Value());
}

// Checks the text before touching the record, so refused input changes nothing in it. The text is
// stored without its surrounding blanks.
bool TextObjectDialog::StoreInput() {
    const QString text = Trim(Ed_Text->Text());
    if (text.isEmpty()) {
        Refuse(kMsgNoText, QString());
        if (Ed_Text->isEnabled() && Ed_Text->isVisible()) Ed_Text->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const double x = EditNumber(Ed_A), y = EditNumber(Ed_B);
    // Not const because it is reduced below: 450 is stored as 90 and 360 as 0, while -30 stays
    // -30.
    double angle = EditNumber(Ed_Dreh);
    TTextzeile& r = Record();
    r.X = x;
    r.Y = y;
    r.Text.Set(text);   // cut to 100 characters
    // One full turn less from 360 on; negative angles stay.
    if (angle >= 360) angle = std::abs(360 - angle);
    r.Angle = angle;
    // The main point repeats the position, so the two must be updated together.
    r.MainPointX = x;
    r.MainPointY = y;
    AppendObjectName();
    ObjectsModified = 1;
    return true;
}

// --- the text field --------------------------------------------------------------------------

TextFieldObjectDialog::TextFieldObjectDialog(QWidget* parent)
    : TTextDialogOf<TTextfeld>(parent, "Form156", QStringLiteral("Text field"), QStringLiteral("TME"),
                               QStringLiteral("TF-"), QStringLiteral("Quantity of text fields:")) {
    BindKind(ObjectsTME, LastIndexTME, kKindTME);
    AddText("Label1", {12, 24, 64, 16}, QStringLiteral("Text:"));
    Memo_Text = Make<Memo>(GroupBox1, "Memo_Text", {80, 20, 350, 170});
    // Without wrapping, each row on screen corresponds to one line of the record.
    Memo_Text->SetWordWrap(false);
    Btn_Loeschen = Make<Button>(GroupBox1, "Btn_Loeschen", {12, 48, 60, 24}, QStringLiteral("&Delete"));
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    AddText("Label2", {12, 204, 64, 16}, QStringLiteral("Position:"));
    Ed_A = AddEdit("Ed_A", {80, 200, 84, 22}, kCoordinateMask);
    AddText("Label3", {168, 204, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {180, 200, 84, 22}, kCoordinateMask);
    FinishLayout(440, 234);
    QWidget::setTabOrder(Memo_Text, Ed_A);
}

QWidget* TextFieldObjectDialog::TextControl() { return Memo_Text; }

// The focus is set after the base class has run, so that the memo has the last word.
void TextFieldObjectDialog::FormCreate() {
    TTextDialogOf<TTextfeld>::FormCreate();
    Memo_Text->setFocus(Qt::OtherFocusReason);
}

// Empties only the memo; the record keeps its lines until StoreInput, which refuses a memo left
// empty.
void TextFieldObjectDialog::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    Memo_Text->Clear();
}

void TextFieldObjectDialog::InitialiseRecord() { InitialiseTextRecord(Record()); }

void TextFieldObjectDialog::ShowRecord() {
    const TTextfeld& r = Record();
    ShowRecordFont();
    ShowNumber(Ed_A, r.X);
    ShowNumber(Ed_B, r.Y);
    // All 21 lines are joined, empty ones included, so a text of three lines is followed by 18
    // empty ones in the memo.
    QStringList lines;
    for (int j = 0; j < kFieldLines; ++j) lines.append(r.Lines[j].Value());
    Memo_Text->SetText(lines.join(u'\n'));
}

bool TextFieldObjectDialog::StoreInput() {
    // Lines past the memo's end count as empty; lines after the 21st are not kept.
    const QStringList memo = Memo_Text->Text().split(u'\n');
    auto line = [&](int j) { return j < memo.size() ? memo.at(j) : QString(); };
    // Only the lines that will be stored count: text that begins after the 21st line is refused
    // like an empty memo, as are lines of blanks alone.
    bool anyText = false;
    for (int j = 0; j < kFieldLines; ++j)
        if (!Trim(line(j)).isEmpty()) anyText = true;
    if (!anyText) {
        Refuse(kMsgNoText, QString());
        return false;
    }
    const double x = EditNumber(Ed_A), y = EditNumber(Ed_B);
    TTextfeld& r = Record();
    r.X = x;
    r.Y = y;
    // The lines are stored untrimmed, unlike the single text, so indentation survives. Writing all
    // 21 also clears leftovers of a longer earlier text.
    for (int j = 0; j < kFieldLines; ++j) r.Lines[j].Set(line(j));   // each cut to 100 characters
    AppendObjectName();
    r.MainPointX = x;
    r.MainPointY = y;
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
