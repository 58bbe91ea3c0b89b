// "Annual interest calculation" window: the 30 rows of a date and an amount in
// three column pairs, the interest rate, the result, the examples and the
// ".zin" files.
#include "topics/numbers/AnnualInterestWindow.h"

#include <QFont>
#include <QFontMetrics>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MaskEdit.h"
#include "topics/numbers/NumberWindowParts.h"
#include "topics/numbers/AnnualInterestResultsWindow.h"

namespace kv {

namespace {

constexpr int kTopHeight = 420;   // 20 more after the topic layout
constexpr int kRowsPerColumn = 10;
// The one-based row number is added to these bases, so the date entries carry the tags 1 to 30 and
// the amounts 101 to 130. The two ranges must not meet; the rate entry has -1 and lies outside
// both.
constexpr int kDateTagBase = 0, kAmountTagBase = 100;

// An entry under this mask that holds no digit still has the decimal separator in its text, so a
// test for an empty amount has to look for the lone separator too, as AmountEntryLeave does.
const QString kAmountMask = QStringLiteral("#99999,99;1; ");
const QString kRateMask = QStringLiteral("#999,99;1; ");
const QString kFilter = QStringLiteral("Files *.zin|*.zin");

const TopicFrameValues kValues225 =
    InterestWindow::Values(225, u"Annual interest calculation", u" Annual interest calculation", 7810,
                           u"Groupbox1 Groupbox2 Groupbox3", "Form225");

// The mark between day and month in the date entries: the locale's date
// separator, or "." where that is a blank, a comma, a letter or digit, or
// none, which the entries' texts without blanks, the masks' decimal-comma
// rule or the reading of day and month would lose.
QChar DateSeparator() {
    const QChar s = FormatSettings.DateSeparator;
    return s.isNull() || s.isSpace() || s.isLetterOrNumber() || s == u',' ? QChar(u'.') : s;
}
QString DateSeparatorText() { return QString(DateSeparator()); }
// Day and month of two digits each, the first of each optional.
QString DateMask() { return QStringLiteral("!90\\") + DateSeparator() + QStringLiteral("90;1; "); }


}  // namespace

AnnualInterestWindow::AnnualInterestWindow(QWidget* parent) : InterestWindow(parent, kValues225) {
    Image3 = BuildWindow({
        .Examples = {
            {&Beispiele11, "Beispiele11", u"Example &1", [this](QObject* s) { Beispiele11Click(s); }},
            {&Beispiele21, "Beispiele21", u"Example &2", [this](QObject* s) { Beispiele21Click(s); }},
            {&Beispiele31, "Beispiele31", u"Example &3", [this](QObject* s) { Beispiele31Click(s); }},
        },
        .FurtherMenus = [this](MainMenu* bar) {
            AddMenuEntries(bar, {{&Datei1, "Datei1", u"&File"}});
            // Datei1 is filled in by the call above, so the File menu has to be added before its
            // own entries.
            AddMenuEntries(Datei1, {
                {&ffnen1, "ffnen1", u"Open", [this](QObject* s) { ffnen1Click(s); }},
                {&Speichern1, "Speichern1", u"Save", [this](QObject* s) { Speichern1Click(s); }},
            });
        },
        .TopHeight = kTopHeight,
        .BuildControls = [this] { BuildControls(); },
        .HelpName = "Image3",
    });
}

// Lays the rows out column pair by column pair, ten rows to a pair. For c = 1 and r = 4 the row is
// 14: the entries are named Ed_X15 and Ed_Y15, tagged 15 and 115, with the date at left 190, top
// 174 and the amount at left 256.
void AnnualInterestWindow::BuildControls() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 540, 384}, QStringLiteral("Inputs"));
    // The entry made last, to which the next one is chained. The Tab key thus goes from date to
    // amount, down one column pair and on to the next, and after the last amount to the interest
    // rate.
    QWidget* previous = nullptr;
    for (int c = 0; c < kInterestRows / kRowsPerColumn; ++c) {
        const int left = 14 + c * 176;
        const QByteArray d = "Label_Datum" + QByteArray::number(c + 1), a = "Label_Betrag" + QByteArray::number(c + 1);
        MakeBoldLabel(GroupBox1, d.constData(), {left, 22, 60, 16}, QStringLiteral("Date"));
        MakeBoldLabel(GroupBox1, a.constData(), {left + 66, 22, 90, 16}, QStringLiteral("Amount"));
        for (int r = 0; r < kRowsPerColumn; ++r) {
            const int row = c * kRowsPerColumn + r;
            const int top = 42 + r * 33;
            const QByteArray x = "Ed_X" + QByteArray::number(row + 1), y = "Ed_Y" + QByteArray::number(row + 1);
            MaskEdit* date = Make<MaskEdit>(GroupBox1, x.constData(), {left, top, 58, 24});
            MaskEdit* amount = Make<MaskEdit>(GroupBox1, y.constData(), {left + 66, top, 96, 24});
            date->setProperty("Tag", kDateTagBase + row + 1);
            amount->setProperty("Tag", kAmountTagBase + row + 1);
            for (MaskEdit* e : {date, amount}) {
                e->setFont(BoldFont(e->font()));
                e->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState) { EntryKeyDown(s, key); };
                if (previous) setTabOrder(previous, e);
                previous = e;
            }
            // The date mask is put on when the entry is clicked or entered and not here, so an
            // untouched row shows no stray separator.
            date->OnClick = date->OnEnter = [this](QObject* s) { DateEntryEnter(s); };
            date->OnExit = [this](QObject* s) { DateEntryLeave(s); };
            // Delete can leave the separator alone in the entry; the leave handler then empties it
            // at once instead of when the focus moves on. While a digit remains the handler does
            // nothing, so deleting part of a date is harmless.
            date->OnKeyUp = [this](QObject* s, std::uint16_t& key, ShiftState) {
                if (key == VK_DELETE) DateEntryLeave(s);
            };
            amount->OnClick = amount->OnEnter = [this](QObject* s) { AmountEntryEnter(s); };
            amount->OnExit = [this](QObject* s) { AmountEntryLeave(s); };
            // The arrays count from 0 and the object names from 1: Ed_X[0] is the entry named
            // Ed_X1.
            Ed_X[static_cast<std::size_t>(row)] = date;
            Ed_Y[static_cast<std::size_t>(row)] = amount;
        }
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {556, 8, 204, 86}, QStringLiteral("Options"));
    MakeBoldLabel(GroupBox2, "Label1", {12, 26, 120, 16}, QStringLiteral("Interest rate:"));
    Ed_Zins = Make<MaskEdit>(GroupBox2, "Ed_Zins", {12, 48, 90, 24});
    Ed_Zins->setFont(BoldFont(Ed_Zins->font()));
    Ed_Zins->setProperty("Tag", -1);
    MakeBoldLabel(GroupBox2, "Label2", {110, 52, 40, 16}, QStringLiteral("in %"));
    Ed_Zins->OnClick = [this](QObject* s) {
        SetEditMasks({Ed_Zins}, kRateMask);
        SelectAllMaskEdit(s);
    };
    Ed_Zins->OnExit = [this](QObject*) { AlignMaskEditNumbers({Ed_Zins}); };
    Ed_Zins->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState) { EntryKeyDown(s, key); };
    setTabOrder(previous, Ed_Zins);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {556, 102, 204, 86}, QStringLiteral("Result"));
    MakeBoldLabel(GroupBox3, "Label3", {12, 26, 180, 16}, QStringLiteral("Interest per year (PDS):"));
    // The caption is a placeholder; FormCreate hides the label, and it appears with the first
    // successful calculation.
    Lbl_Jahreszins = MakeBoldLabel(GroupBox3, "Lbl_Jahreszins", {12, 52, 180, 16}, QStringLiteral("Lbl_Jahreszins"));
    Lbl_Jahreszins->setForegroundRole(QPalette::Link);

}

void AnnualInterestWindow::FormCreate() {
    TopicFrame::FormCreate();
    InterestFileLinesRead = std::make_unique<QStringList>();
    // The mask is set before the text, so that the starting rate of 10 is laid out and aligned
    // under it.
    SetEditMasks({Ed_Zins}, kRateMask);
    Ed_Zins->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({Ed_Zins});
    Lbl_Jahreszins->SetVisible(false);
}

void AnnualInterestWindow::FormClose(CloseAction& action) {
    InterestFileLinesRead.reset();
    TopicFrame::FormClose(action);
    // The global pointer is cleared only if it refers to this window, so closing another instance
    // leaves it as it is.
    if (gAnnualInterestWindow == this) gAnnualInterestWindow = nullptr;
}

void AnnualInterestWindow::DateEntryEnter(QObject* Sender) {
    if (auto* e = qobject_cast<MaskEdit*>(Sender)) SetEditMasks({e}, DateMask());
    SelectAllMaskEdit(Sender);
}

// An entry left without a date holds only the separator: it loses the mask and the text.
void AnnualInterestWindow::DateEntryLeave(QObject* Sender) {
    auto* e = qobject_cast<MaskEdit*>(Sender);
    // A partly typed date such as "07." is not equal to the separator and is kept with its mask;
    // judging it is left to the calculation.
    if (!e || Trim(e->Text()) != DateSeparatorText()) return;
    SetEditMasks({e}, QString());
    e->SetText(QString());
}

void AnnualInterestWindow::AmountEntryEnter(QObject* Sender) {
    if (auto* e = qobject_cast<MaskEdit*>(Sender)) SetEditMasks({e}, kAmountMask);
    SelectAllMaskEdit(Sender);
}

// Sorts an amount into one of two states: without a digit the entry ends with no mask and no text,
// otherwise it keeps the mask and its number is aligned.
void AnnualInterestWindow::AmountEntryLeave(QObject* Sender) {
    auto* e = qobject_cast<MaskEdit*>(Sender);
    if (!e) return;
    // The mask fills unused places with blanks, so they are taken out before the comparison.
    const QString text = StripBlanks(e->Text());
    if (text.isEmpty() || text == QString(FormatSettings.DecimalSeparator)) {
        SetEditMasks({e}, QString());
        e->SetText(QString());
        return;
    }
    SetEditMasks({e}, kAmountMask);
    AlignFilledMaskEditNumbers({e});
    AlignMaskEditNumbers({e});
}

// Makes Return act like Tab in the dates, the amounts and the interest rate. Setting the key to 0
// marks it as used up; other keys pass through unchanged.
void AnnualInterestWindow::EntryKeyDown(QObject* Sender, std::uint16_t& key) {
    if (key != VK_RETURN) return;
    key = 0;
    // From the last amount Return wraps to the first date, whereas the tab order would go on to
    // the interest rate.
    if (Sender == Ed_Y.back()) Ed_X.front()->setFocus(Qt::TabFocusReason);
    else focusNextPrevChild(true);
}

// Returns one element for each row, empty rows included, so that an index in the result is also
// the index in Ed_X and Ed_Y. Both the calculation and the file writer get their rows from here.
std::vector<InterestRow> AnnualInterestWindow::Rows() const {
    std::vector<InterestRow> rows;
    for (int r = 0; r < kInterestRows; ++r)
        rows.push_back({StripBlanks(Ed_X[static_cast<std::size_t>(r)]->Text()),
                        StripBlanks(Ed_Y[static_cast<std::size_t>(r)]->Text())});
    return rows;
}

void AnnualInterestWindow::Btn_BerechnenClick(QObject*) {
    // The old sum goes first, so a calculation that ends with a message leaves no outdated figure
    // behind.
    Lbl_Jahreszins->SetCaption(QString());
    const AnnualInterest result =
        ComputeAnnualInterest(StripBlanks(Ed_Zins->Text()), Rows(), DateSeparator());
    // A failure arrives in one of two forms: a number of a catalogue message, or a finished text
    // in Error. Either one ends the calculation before the result label and the report are
    // touched.
    if (result.Message != 0) {
        ShowCatalogueMessage(result.Message, {}, MsgDlgType::Error);
        return;
    }
    if (!result.Error.isEmpty()) {
        ShowErrorMessage(result.Error);
        return;
    }
    Lbl_Jahreszins->SetCaption(MoneyText12(result.Sum));
    Lbl_Jahreszins->SetVisible(true);
    // The results window reads this global in its FormCreate, so the report must be in place
    // before the window is created. It is released once the modal window is closed. That window
    // clears its own pointer on closing, so the next calculation creates a new one that reads the
    // new report.
    AnnualInterestResults = std::make_unique<QStringList>(result.Report);
    CreateFormIfNeeded(gAnnualInterestResultsWindow);
    ShowFormModal(gAnnualInterestResultsWindow, 1);
    AnnualInterestResults.reset();
}

// Empties all dates and amounts, removes their masks and hides the result. The interest rate is
// not in the list and keeps its value. The examples and the opening of a file also start from
// here.
void AnnualInterestWindow::Btn_LoeschenClick(QObject*) {
    std::vector<QWidget*> fields;
    std::vector<MaskEdit*> edits;
    for (int r = 0; r < kInterestRows; ++r) {
        for (MaskEdit* e : {Ed_X[static_cast<std::size_t>(r)], Ed_Y[static_cast<std::size_t>(r)]}) {
            fields.push_back(e);
            edits.push_back(e);
        }
    }
    ClearFields(this, fields);
    SetEditMasks(edits, QString());
    Lbl_Jahreszins->SetVisible(false);
}

// Fills the first rows and calculates with the interest rate that is currently entered. Each date
// must be five characters, two digits, one mark, two digits, because it is cut by position: with
// "/" as separator "05.04" becomes "05" + "/" + "04". The row index is not checked, so an example
// may have at most 30 rows.
void AnnualInterestWindow::RunExample(std::initializer_list<std::pair<const char*, const char*>> rows) {
    Btn_LoeschenClick(Btn_Loeschen);
    std::size_t r = 0;
    std::vector<MaskEdit*> amounts;
    for (const auto& [date, amount] : rows) {
        MaskEdit* x = Ed_X[r];
        MaskEdit* y = Ed_Y[r];
        SetEditMasks({x}, DateMask());
        SetEditMasks({y}, kAmountMask);
        // The day, the locale's date separator, the month.
        const QString d = QString::fromLatin1(date);
        x->SetText(d.left(2) + DateSeparator() + d.mid(3));
        y->SetText(QString::fromLatin1(amount));
        amounts.push_back(y);
        ++r;
    }
    // The amounts are aligned before the calculation, since the results window opens modally and
    // the entries stay visible behind it.
    AlignMaskEditNumbers(amounts);
    Btn_BerechnenClick(Btn_Berechnen);
    FocusTopPanel();
}

void AnnualInterestWindow::Beispiele11Click(QObject*) { RunExample({{"01.01", "100"}}); }
void AnnualInterestWindow::Beispiele21Click(QObject*) { RunExample({{"01.03", "100"}, {"05.04", "200"}}); }
void AnnualInterestWindow::Beispiele31Click(QObject*) {
    RunExample({{"07.02", "100"}, {"29.03", "300"}, {"30.04", "200"}, {"07.05", "440"}, {"09.07", "880"},
                {"01.10", "300"}, {"12.12", "50"}});
}

bool AnnualInterestWindow::LoadInterestFile(const QString& FileName) {
    // The list normally comes from FormCreate; creating it here lets a file be read without that
    // step. It is emptied next, so a failed read leaves no lines of an earlier file.
    if (!InterestFileLinesRead) InterestFileLinesRead = std::make_unique<QStringList>();
    InterestFileLinesRead->clear();
    // The sixty lines of a file the window wrote are read; a larger file
    // is none of them.
    ListReadLimit limit{kInterestFileLines, kMaxListItemLength, false, true};
    return LoadListFileQuiet(FileName, *InterestFileLinesRead, &limit);
}

// Only the dates and amounts are written; the interest rate is not part of the file.
bool AnnualInterestWindow::SaveInterestFile(const QString& FileName) const {
    return SaveListFileChecked(FileName, InterestFileLines(Rows(), DateSeparator()));
}

// Reads and checks the whole file before the entries are cleared, so a rejected file costs the
// user nothing. Afterwards the rows are shown without a calculation, and the rate stays as
// entered.
void AnnualInterestWindow::ffnen1Click(QObject*) {
    OpenDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.Title = QStringLiteral("Open file");
    dialog.Filter = kFilter;
    QString file;
    if (!ExecuteInFilesFolder(dialog, file)) return;
    std::vector<InterestRow> rows;
    // A file that cannot be read, an empty one, one without a single entry
    // and lines that no window wrote leave the entries as they are, with the
    // file's message.
    if (!LoadInterestFile(file) || InterestFileLinesRead->isEmpty() ||
        !ReadInterestFileLines(*InterestFileLinesRead, DateSeparator(), rows)) {
        ShowListFileDefect(file);
        return;
    }
    Btn_LoeschenClick(Btn_Loeschen);
    // Empty dates and amounts are skipped, so they stay without a mask, just as clearing left
    // them. A row may have a date without an amount or the reverse.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].Date.isEmpty()) {
            SetEditMasks({Ed_X[r]}, DateMask());
            Ed_X[r]->SetText(rows[r].Date);
        }
        if (!rows[r].Amount.isEmpty()) {
            SetEditMasks({Ed_Y[r]}, kAmountMask);
            Ed_Y[r]->SetText(rows[r].Amount);
            AlignMaskEditNumbers({Ed_Y[r]});
        }
    }
}

void AnnualInterestWindow::Speichern1Click(QObject*) {
    SaveDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.Title = QStringLiteral("Save file");
    dialog.Filter = kFilter;
    dialog.FileName = QStringLiteral("*.zin");
    QString file;
    // Nothing is written if the choice of a file is given up.
    if (!ChooseResultsFile(dialog, file, MsgDlgType::Warning)) return;
    // The return value is not needed, as a failed write has already shown its message.
    SaveInterestFile(file);
}

}  // namespace kv
