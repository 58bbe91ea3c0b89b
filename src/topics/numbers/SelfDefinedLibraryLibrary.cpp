// The formula library window's library files: loading and saving the five
// lists, the recent libraries of the File menu, and New, Open and Save as.
#include <QFileInfo>
#include <algorithm>

#include "core/files/ListFiles.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/FileSave.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/FormulaLibrary.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"

namespace kv {

namespace {

constexpr int kMessageFileExists = 26;
constexpr char16_t kLibraryFilter[] = u"Formula library files *.fmv|*.fmv";

}  // namespace

namespace {

// A variable file of blank lines only names no variable: the window writes
// one name a line, and nothing for a library without variables.
bool NamesNoVariable(const QString& path, const QStringList& names) {
    const auto named = [](const QString& name) { return !name.trimmed().isEmpty(); };
    if (names.isEmpty() || std::any_of(names.begin(), names.end(), named)) return false;
    ShowListFileDefect(path);
    return true;
}

}  // namespace

bool SelfDefinedLibraryWindow::LoadFormulaLibrary(const QString& P) {
    // The files are read into lists of their own: while a refused file's
    // message is shown, the window still shows the library in use.
    const std::array<QString, 5> paths = LibraryFilePaths(P);
    LibraryLists lists;
    // A missing file of the other four leaves its list empty. One that is
    // there but refused (a damaged line, too large) refuses the library as
    // a missing variable file does: half a library would pair the rest
    // wrongly, and the next save would write it over the file.
    const auto refused = [&](std::size_t k) {
        return !ReadLibraryFile(paths[k], lists[k]) && QFileInfo::exists(ExistingPath(paths[k]));
    };
    bool refusedFile = !ReadLibraryFile(paths[kLibNames], lists[kLibNames]) ||
                       NamesNoVariable(paths[kLibNames], lists[kLibNames]);
    for (std::size_t k = kLibValues; k < paths.size() && !refusedFile; ++k) refusedFile = refused(k);
    if (refusedFile) {
        // The library in use is loaded again, once: when it cannot be read
        // either, the lists are emptied.
        if (!reloading_) {
            reloading_ = true;
            LoadFormulaLibrary(FormulaLibraryFile);
            reloading_ = false;
        } else {
            ClearFormulaLibrary();
        }
        return false;
    }
    PadLibraryLists(lists);
    SetLists(lists);
    RememberRecentLibrary(P);
    UpdateLibraryCommands();
    ResetLibraryDisplay();
    UpdateScrollWidths();
    return true;
}

bool SelfDefinedLibraryWindow::SaveFormulaLibrary(const QString& P) { return WriteLibrary(P, Lists()); }

void SelfDefinedLibraryWindow::SaveLibraryChanges() {
    if (LibraryFilesReadable(FormulaLibraryFile)) SaveFormulaLibrary(FormulaLibraryFile);
}

bool SelfDefinedLibraryWindow::WriteLibrary(const QString& P, const LibraryLists& lists) {
    try {
        WriteLibraryFiles(P, lists);
    } catch (const SaveError& error) {
        ShowSaveFailure(error);
        return false;
    }
    RememberRecentLibrary(P);
    Neu1->SetEnabled(true);
    return true;
}

void SelfDefinedLibraryWindow::ClearFormulaLibrary() {
    for (ListBox* list : {Lb_Variable, Lb_Wert, Lb_Variable_Text, Lb_Formel, Lb_Formel_Text}) list->Clear();
}

void SelfDefinedLibraryWindow::RememberRecentLibrary(const QString& P) {
    RememberRecent(RecentLibraries, P);
    // The old entries go once the menu command that chose one of them has
    // ended; meanwhile they are hidden and nameless.
    for (MenuItem* item : RecentItems) {
        item->setObjectName(QString());
        item->SetVisible(false);
        item->deleteLater();
    }
    RecentItems.clear();
    for (int n = 1; n <= 4; ++n) {
        const QString& path = RecentLibraries[std::size_t(n - 1)];
        if (path.isEmpty()) continue;
        MenuItem* item = Make<MenuItem>(Datei1, ("RecentLibrary" + std::to_string(n)).c_str(), {},
                                        QStringLiteral("&") + IntToStr(n) + u' ' + path);
        item->OnClick = [this](QObject* s) { OpenRecentLibrary(s); };
        RecentItems.push_back(item);
    }
    RecentItems.push_back(Make<MenuItem>(Datei1, "N4", {}, QStringLiteral("-")));
    Beenden1 = Make<MenuItem>(Datei1, "Beenden1", {}, QStringLiteral("&Exit"));
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    RecentItems.push_back(Beenden1);
}

void SelfDefinedLibraryWindow::BuildRecentLibraryMenu() {
    bool any = false;
    for (int n = 1; n <= 4; ++n) {
        QString& path = RecentLibraries[std::size_t(n - 1)];
        path = IniReadString(GlobalIni, QStringLiteral("Formelbibliothek"), QStringLiteral("Datei ") + IntToStr(n));
        if (path.isEmpty()) continue;
        MenuItem* item = Make<MenuItem>(Datei1, ("RecentLibrary" + std::to_string(n)).c_str(), {},
                                        QStringLiteral("&") + IntToStr(n) + u' ' + path);
        item->OnClick = [this](QObject* s) { OpenRecentLibrary(s); };
        RecentItems.push_back(item);
        any = true;
    }
    if (any) RecentItems.push_back(Make<MenuItem>(Datei1, "N4", {}, QStringLiteral("-")));
    Beenden1 = Make<MenuItem>(Datei1, "Beenden1", {}, QStringLiteral("&Exit"));
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    RecentItems.push_back(Beenden1);
}

void SelfDefinedLibraryWindow::SetLibraryCaption(const QString& path) {
    SetCaption(QStringLiteral(" Formula library for self-defined functions   [ ") + QFileInfo(path).fileName() +
               QStringLiteral(" ]"));
}

void SelfDefinedLibraryWindow::OpenRecentLibrary(QObject* Sender) {
    auto* item = qobject_cast<MenuItem*>(Sender);
    if (!item) return;
    const QString path = item->Caption().mid(3);
    if (!LoadFormulaLibrary(path)) return;
    SetLibraryCaption(path);
    FormulaLibraryFile = path;
}

bool SelfDefinedLibraryWindow::ConfirmOverwrite(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    return AskCatalogueMessage(kMessageFileExists, {path}, MsgDlgType::Warning, mbYes | mbNo) == mrYes;
}

namespace {

// A library dialog: the folder Formulas, the library filter, ".fmv" added to
// a name typed without an extension.
template <class D>
void PrepareLibraryDialog(D& dialog, const char16_t* title) {
    dialog.Title = QString::fromUtf16(title);
    dialog.InitialDir = ProgramFolder + QStringLiteral("/Formulas");
    dialog.Filter = QString::fromUtf16(kLibraryFilter);
    dialog.DefaultExt = QStringLiteral("fmv");
}

}  // namespace

void SelfDefinedLibraryWindow::Neu1Click(QObject*) {
    SaveDialog dialog(this);
    PrepareLibraryDialog(dialog, u"New formula library file");
    if (dialog.Execute()) {
        const QString path = dialog.FileName;
        // The five empty files are written before the lists are cleared, so
        // that a library that cannot be created leaves the window as it was.
        if (ConfirmOverwrite(path) && WriteLibrary(path, LibraryLists{})) {
            ClearFormulaLibrary();
            FormulaLibraryFile = path;
            SetLibraryCaption(path);
        }
    }
    Ed_Links->SetVisible(true);
    Lbl_Links->SetVisible(false);
    Ed_Erg->Clear();
    Ed_Formel->Clear();
    for (Label* label : {Lbl_Text_Unten, Lbl_Text, Lbl_Wert}) label->SetCaption(QString());
    UpdateLibraryCommands();
    UpdateScrollWidths();
}

void SelfDefinedLibraryWindow::Oeffnen1Click(QObject*) {
    OpenDialog dialog(this);
    PrepareLibraryDialog(dialog, u"Load formula library file");
    if (dialog.Execute()) {
        const QString path = dialog.FileName;
        if (LoadFormulaLibrary(path)) {
            FormulaLibraryFile = path;
            SetLibraryCaption(path);
        }
    }
    UpdateLibraryCommands();
    UpdateScrollWidths();
}

void SelfDefinedLibraryWindow::Speichernunter1Click(QObject*) {
    SaveDialog dialog(this);
    PrepareLibraryDialog(dialog, u"Save formula library file");
    if (!dialog.Execute()) return;
    const QString path = dialog.FileName;
    if (!ConfirmOverwrite(path) || !SaveFormulaLibrary(path)) return;
    FormulaLibraryFile = path;
    SetLibraryCaption(path);
}

}  // namespace kv
