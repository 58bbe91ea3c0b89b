// Regression window: the regression files (*.rgf), one pair a line as typed,
// with "&New", "Open", "Save", "Save as...", the four most recent files and
// the questions that offer to save changed values.
#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/stochastics/RegressionWindow.h"

namespace kv {

namespace {

constexpr int kQuestionSaveChanged = 143, kQuestionSaveInputs = 144, kMsgCountsDiffer = 145;
constexpr char16_t kOpenFilter[] = u"Regression files *.rgf|*.rgf";
constexpr char16_t kSaveFilter[] = u"Regression file *.rgf|*.rgf";
constexpr char16_t kSection[] = u"Regression";
// A regression file holds at most the values the lists take, in lines of a
// few dozen characters: a larger file is none the window wrote.
constexpr qint64 kMaxRegressionFileBytes = 256 * 1024;

QString RecentKey(int k) { return QStringLiteral("Datei ") + QString::number(k + 1); }

// The list entry of a value of a file: aligned as a typed value is; a whole
// number written without decimals counts as one with them.
QString EntryOf(const QString& value) {
    const QChar sep = DecimalComma ? u',' : u'.';
    const QString v = Trim(value);
    const QString entry = AlignedNumberLine(v.contains(sep) ? v : v + sep + u'0', kRegressionAlignWidth,
                                            kRegressionAlignDecimals);
    (void)StrToFloat(Trim(entry));   // what Calculate reads from the list
    return entry;
}

}  // namespace

void RegressionWindow::LoadRecentFiles() {
    for (int k = 0; k < 4; ++k)
        RecentFiles[static_cast<std::size_t>(k)] =
            GlobalIni ? GlobalIni->ReadString(QString::fromUtf16(kSection), RecentKey(k), QString()) : QString();
    RebuildRecentItems();
}

void RegressionWindow::RebuildRecentItems() {
    // An item may be the one whose click runs now: it goes once that returns.
    for (MenuItem* item : RecentItems) {
        item->SetVisible(false);
        item->deleteLater();
    }
    RecentItems.clear();
    AddRecentFileItems(Datei1, RecentFiles, "N8", [this](QObject* s) { RecentFileClick(s); }, RecentItems);
    Schlieen1 = Make<MenuItem>(Datei1, "Schlieen1", {}, QStringLiteral("Close"));
    Schlieen1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    RecentItems.push_back(Schlieen1);
}

void RegressionWindow::AddRecentFile(const QString& FileName) {
    PutRecentFileFirst(RecentFiles, FileName);
    RebuildRecentItems();
}

void RegressionWindow::SetFileCaption(const QString& FileName) {
    SetCaption(QStringLiteral(" Regression   [ ") + QFileInfo(FileName).fileName() + QStringLiteral(" ]"));
}

void RegressionWindow::ButtonsByCounts() {
    const int nx = Lb_XWerte->Items().Count(), ny = Lb_YWerte->Items().Count();
    const bool any = nx > 0;
    for (Button* b : {Btn_Alles_Loesch, Btn_Loeschen, Btn_Ersetzen}) b->SetEnabled(any);
    const bool ready = nx >= 3 && nx == ny;
    Btn_Berechnen->SetEnabled(ready);
    Btn_Graph->SetEnabled(ready);
}

bool RegressionWindow::SaveRegressionFile(const QString& FileName) {
    if (!SaveColumnFile6Checked(FileName, {&EnteredX, &EnteredY})) return false;
    AddRecentFile(FileName);
    Modified = false;
    M_Neu->SetEnabled(true);
    return true;
}

void RegressionWindow::RewriteLoadedFile(const QString& FileName) {
    if (FileName.isEmpty()) return;
    if (SaveColumnFile6Checked(FileName, {&LoadedX, &LoadedY})) AddRecentFile(FileName);
    Modified = false;
}

void RegressionWindow::ClearRegression() {
    CurrentFile.clear();
    SetCaption(QStringLiteral(" Regression  "));
    EnteredX.clear();
    EnteredY.clear();
    LoadedX.clear();
    LoadedY.clear();
    Lb_XWerte->Clear();
    Lb_YWerte->Clear();
    Modified = false;
}

// The file is read into lists of its own and checked whole before the
// window's values are replaced.
bool RegressionWindow::LoadRegressionFile(const QString& FileName) {
    ListReadLimit limit{kMaxRegressionValues, kMaxRegressionFileBytes};
    limit.WholeFile = true;
    QStringList lines;
    if (!LoadColumnFileLines(FileName, lines, &limit)) return false;
    if (limit.More) {
        ShowCatalogueMessage(kMsgRegressionTooManyValues, {}, MsgDlgType::Information);
        return false;
    }
    // Every line must be one pair as the window writes it: a damaged line
    // break, a damaged first byte of a line, a file of another kind or one of
    // blanks only would otherwise drop values or pair them wrongly. A file
    // without any line is the one "&New" writes, and holds no pair.
    QStringList xs, ys;
    if (!ReadPairLines(lines, xs, ys) || (xs.isEmpty() && !lines.isEmpty())) {
        ShowColumnFileDefect(FileName);
        return false;
    }
    QStringList xEntries, yEntries;
    try {
        for (const QString& v : xs) xEntries << EntryOf(v);
        for (const QString& v : ys) yEntries << EntryOf(v);
    } catch (const ConvertError&) {
        ShowColumnFileDefect(FileName);
        return false;
    }
    EnteredX = LoadedX = xs;
    EnteredY = LoadedY = ys;
    Lb_XWerte->Clear();
    Lb_YWerte->Clear();
    Lb_XWerte->Items().AddStrings(xEntries);
    Lb_YWerte->Items().AddStrings(yEntries);
    if (!xs.isEmpty()) {
        SelectSide(0);
        Lb_XWerte->SetItemIndex(0);
    }
    if (!ys.isEmpty()) {
        SelectSide(1);
        Lb_YWerte->SetItemIndex(0);
    }
    if (xs.isEmpty()) Ed_EingabeX->SetFocus();
    else if (ys.isEmpty()) Ed_EingabeY->SetFocus();
    ShowCounts();
    ButtonsByCounts();
    HideResults();
    AddRecentFile(FileName);
    FileKnown = true;
    M_Neu->SetEnabled(true);
    return true;
}

bool RegressionWindow::LeaveCurrentValues() {
    if (EnteredX.size() != EnteredY.size() || !Modified) return true;
    if (!CurrentFile.isEmpty()) {
        if (AskCatalogueMessage(kQuestionSaveChanged, {CurrentFile}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
            return SaveRegressionFile(CurrentFile);
        RewriteLoadedFile(CurrentFile);
    } else if (!EnteredX.isEmpty() || !EnteredY.isEmpty()) {
        if (AskCatalogueMessage(kQuestionSaveInputs, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes &&
            !SaveValuesAs())
            return false;
        Modified = false;
    }
    return true;
}

void RegressionWindow::ffnen1Click(QObject*) {
    if (!LeaveCurrentValues()) return;
    QString file;
    if (!ExecuteOpenFileDialog(QStringLiteral("Open regression file"), QString::fromUtf16(kOpenFilter), file)) {
        ButtonsByCounts();
        return;
    }
    if (!LoadRegressionFile(file)) return;
    CurrentFile = file;
    Modified = false;
    SetFileCaption(file);
    ButtonsByCounts();
}

void RegressionWindow::RecentFileClick(QObject* Sender) {
    auto* item = qobject_cast<MenuItem*>(Sender);
    if (!item) return;
    const QString path = item->Caption().mid(3);
    if (!LeaveCurrentValues()) return;
    if (!LoadRegressionFile(path)) return;
    CurrentFile = path;
    SetFileCaption(path);
    Modified = false;
    M_Neu->SetEnabled(true);
}

void RegressionWindow::Speichern1Click(QObject*) {
    if (EnteredX.size() != EnteredY.size())
        return ShowCatalogueMessage(kMsgCountsDiffer, {}, MsgDlgType::Information);
    if (FileKnown) SaveRegressionFile(CurrentFile);
    else SaveValuesAs();
}

void RegressionWindow::Speichernunter1Click(QObject*) {
    if (EnteredX.size() != EnteredY.size())
        return ShowCatalogueMessage(kMsgCountsDiffer, {}, MsgDlgType::Information);
    SaveValuesAs();
}

// True when nothing was to be saved or the save succeeded.
bool RegressionWindow::SaveValuesAs() {
    QString file;
    if (!ExecuteSaveFileDialog(QStringLiteral("Save regression file"), QString::fromUtf16(kSaveFilter), file))
        return true;
    if (!SaveRegressionFile(file)) return false;
    CurrentFile = file;
    SetFileCaption(file);
    FileKnown = true;
    return true;
}

void RegressionWindow::M_NeuClick(QObject*) {
    bool left = true;
    if (EnteredX.size() == EnteredY.size()) {
        if (Modified) {
            if (AskCatalogueMessage(kQuestionSaveChanged, {CurrentFile}, MsgDlgType::Confirmation, mbYes | mbNo) ==
                mrYes)
                left = CurrentFile.isEmpty() || SaveRegressionFile(CurrentFile);
            else
                RewriteLoadedFile(CurrentFile);
        } else {
            RewriteLoadedFile(CurrentFile);
        }
    }
    QString file;
    // Values that were to be saved and could not be stay in the window.
    if (left && ExecuteSaveFileDialog(QStringLiteral("New regression file"), QString::fromUtf16(kSaveFilter), file)) {
        // The new file is written before the values are cleared, so that a
        // file that cannot be created leaves the window as it was.
        const QStringList none;
        if (SaveColumnFile6Checked(file, {&none, &none})) {
            FileKnown = true;
            ClearRegression();
            CurrentFile = file;
            AddRecentFile(file);
            M_Neu->SetEnabled(true);
            SetFileCaption(file);
            ShowCounts();
            HideResults();
        }
    }
    for (Button* b : {Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch, Btn_Loeschen, Btn_Ersetzen}) b->SetEnabled(false);
}

void RegressionWindow::FormClose(CloseAction& action) {
    if (EnteredX.size() == EnteredY.size() && Modified) {
        if (!CurrentFile.isEmpty()) {
            if (AskCatalogueMessage(kQuestionSaveChanged, {CurrentFile}, MsgDlgType::Confirmation, mbYes | mbNo) ==
                mrYes)
                Speichern1Click(this);
        } else if (!EnteredX.isEmpty()) {
            if (AskCatalogueMessage(kQuestionSaveInputs, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
                Speichern1Click(this);
        }
    }
    if (GlobalIni)
        for (int k = 0; k < 4; ++k)
            GlobalIni->WriteString(QString::fromUtf16(kSection), RecentKey(k), RecentFiles[static_cast<std::size_t>(k)]);
    TopicForm::FormClose(action);
}

}  // namespace kv
