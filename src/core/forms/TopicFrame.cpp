// The topic window frame: the standard menu, the standard commands, the form
// events, the busy and stop flags and the edits.
#include "core/forms/TopicFrame.h"

#include <QFileInfo>


#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

constexpr std::uint16_t kEscape = 27;
constexpr std::uint16_t kEnter = 13;
// Catalogue number of the question ChooseResultsFile asks when the chosen file exists.
constexpr int kQuestionOverwrite = 26;

}  // namespace

// A null pointer stands for no names, and runs of spaces yield no empty names.
QStringList SplitNames(const char16_t* names) {
    if (!names) return {};
    return QString::fromUtf16(names).split(u' ', Qt::SkipEmptyParts);
}

// Sets up only the frame itself. The menu comes with BuildFrameMenu, and FormCreate applies the
// layout, masks and graph style.
TopicFrame::TopicFrame(QWidget* parent, const TopicFrameValues& values) : Form(parent), values_(values) {
    if (values_.Name) setObjectName(QString::fromLatin1(values_.Name));
    if (values_.Caption) SetCaption(QString::fromUtf16(values_.Caption));
    SetUpTopicWindow(*this, values_.HelpContext);
}

// --- the standard menu ------------------------------------------------------------------------

void TopicFrame::BuildFrameMenu(const FrameMenu& menu) {
    const FrameMenuNames& names = values_.Menu;
    MainMenu1 = Make<MainMenu>(this, names.Bar);
    if (menu.CloseItem) {
        Beenden1 = Make<MenuItem>(MainMenu1, names.Close, {}, QStringLiteral("&Close"));
        Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    }
    if (menu.AddMenus) menu.AddMenus(MainMenu1);

    PrintMenu = Make<MenuItem>(MainMenu1, names.Print, {}, QStringLiteral("&Print"));
    if (menu.AddPrintItems) menu.AddPrintItems(PrintMenu);
    for (const PrintCommand& command : values_.Print) {
        MenuItem* item = Make<MenuItem>(PrintMenu, command.Name, {}, QString::fromUtf16(command.Caption));
        item->OnClick = [this](QObject* Sender) { PrintCommandClick(Sender); };
        // A kind the report engine cannot print yet stays disabled.
        item->SetEnabled(ReportKindBuilt(command));
        // Kept in the same order as values_.Print, since PrintCommandClick uses the position of
        // the clicked item as the index of its command.
        PrintItems.push_back(item);
    }
    // The line is made only if the window has print entries of its own to stand above it;
    // otherwise N2 is not assigned here.
    if (values_.PrintSeparator && (!values_.Print.empty() || menu.AddPrintItems))
        N2 = Make<MenuItem>(PrintMenu, "N2", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 = Make<MenuItem>(PrintMenu, names.Copy, {}, QStringLiteral("Copy to clipboard"));
    InZwischenablagekopieren1->OnClick = [this](QObject* Sender) { InZwischenablagekopieren1Click(Sender); };
    Fensterausdrucken1 = Make<MenuItem>(PrintMenu, names.PrintWindow, {}, QStringLiteral("Print window"));
    Fensterausdrucken1->OnClick = [this](QObject* Sender) { Fensterausdrucken1Click(Sender); };
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

std::pair<MenuItem*, MenuItem*> TopicFrame::AddExampleMenus(MainMenu* bar, const QString& caption,
                                                            const QString& captionII, const char* nameII) {
    MenuItem* examples = Make<MenuItem>(bar, "Beispiele1", {}, caption);
    MenuItem* examplesII = Make<MenuItem>(bar, nameII, {}, captionII);
    return {examples, examplesII};
}

std::vector<MenuItem*> TopicFrame::AddLayoutItems(MenuItem* menu, std::span<const char* const> names,
                                                  const std::function<void(QObject*)>& click) {
    std::vector<MenuItem*> items;
    // Three names give "Graph - Layout &1" to "Graph - Layout &3". The items share one handler,
    // which has to tell them apart by its Sender.
    for (std::size_t k = 0; k < names.size(); ++k) {
        MenuItem* item = Make<MenuItem>(menu, names[k], {},
                                        QStringLiteral("Graph - Layout &") + QString::number(static_cast<int>(k) + 1));
        if (click) item->OnClick = click;
        items.push_back(item);
    }
    return items;
}

// --- the standard commands --------------------------------------------------------------------

void TopicFrame::Beenden1Click(QObject* Sender) {
    (void)Sender;
    // Windows without HasBusy leave the flag alone here; Btn_FertigClick raises it in any case and
    // resets the cursor too.
    if (values_.HasBusy) StopRequested = true;
    // A running calculation only stops: the window closes once it is idle.
    if (!Busy) Close();
}

void TopicFrame::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    StopRequested = true;
    SetScreenCursor(CursorShape::Default);
    if (!Busy) Close();
}

void TopicFrame::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    HelpSystem::ShowContext(CurrentHelpContext());
}

void TopicFrame::PrintCommandClick(QObject* Sender) {
    if (Busy) return;
    for (std::size_t k = 0; k < PrintItems.size() && k < values_.Print.size(); ++k) {
        if (PrintItems[k] != Sender) continue;
        PreviewPrintCommand(values_.Print[k]);
        return;
    }
}

void TopicFrame::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void TopicFrame::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void TopicFrame::BindCloseButton(QWidget* button) {
    if (auto* b = qobject_cast<Button*>(button)) b->OnClick = [this](QObject* Sender) { Btn_FertigClick(Sender); };
}

void TopicFrame::BindHelpPicture(Image* image) {
    if (image) image->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

// --- form events ------------------------------------------------------------------------------

void TopicFrame::FormCreate() {
    // The layout finds the controls by walking the form's children, so any made after this point
    // would be neither coloured nor moved.
    if (values_.LayoutNames)
        LayoutTopicForm(this, values_.LayoutMode, values_.LayoutShift, values_.LayoutExtra,
                        SplitNames(values_.LayoutNames));
    // A negative StyleIndex means that the window leaves the current graph style alone.
    if (values_.StyleIndex >= 0) {
        GraphStyleIndex = static_cast<std::uint8_t>(values_.StyleIndex);
        SaveTopicStyle();
    }
    if (!values_.MasksOnActivate) ApplyMasks();
    if (values_.StatusWritten == StatusMoment::FormCreate) WriteStatusText();
}

void TopicFrame::ApplyMasks() {
    for (const EditMaskRow& row : values_.Masks) {
        std::vector<MaskEdit*> edits;
        // Names that match no masked edit of this window are passed over. Depending on
        // MasksOnActivate this runs at creation or again at each activation.
        for (const QString& name : SplitNames(row.Names)) {
            if (auto* edit = findChild<MaskEdit*>(name)) edits.push_back(edit);
        }
        SetEditMasks(edits, QString::fromUtf16(row.Mask));
        AlignMaskEditNumbers(edits);
    }
}

void TopicFrame::FormActivate() {
    if (values_.MasksOnActivate) ApplyMasks();
    if (values_.StatusWritten == StatusMoment::FormActivate) WriteStatusText();
    FocusTopPanel();
    // Each activation starts idle with no stop pending; windows without HasBusy leave both flags
    // as they are.
    if (values_.HasBusy) {
        Busy = false;
        StopRequested = false;
    }
}

void TopicFrame::FocusTopPanel() const {
    if (!values_.FocusPanel) return;
    if (auto* panel = findChild<QWidget*>(QString::fromLatin1(values_.FocusPanel))) {
        if (panel->isVisible() && panel->isEnabled()) panel->setFocus(Qt::OtherFocusReason);
    }
}

void TopicFrame::FormPaint() {
    if (values_.StatusWritten == StatusMoment::FormPaint) WriteStatusText();
}

void TopicFrame::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TopicFrame::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // SetUpTopicWindow turns on key preview, so the form gets keys typed in its controls. In a
    // window with HasBusy any key asks the calculation to stop. Escape during a run does only
    // that; once Busy is false it closes the window, with key set to 0 to mark it as used.
    if (values_.HasBusy) {
        StopRequested = true;
        SetScreenCursor(CursorShape::Default);
    }
    if (key == kEscape && !Busy) {
        key = 0;
        Close();
    }
}

void TopicFrame::WriteStatusText() const {
    if (values_.StatusText) ShowTopicStatus(QString::fromUtf16(values_.StatusText));
}

// --- edits ------------------------------------------------------------------------------------

void TopicFrame::BindNumberEdits(std::span<MaskEdit* const> edits, bool selectOnEnter) {
    for (MaskEdit* edit : edits) {
        if (!edit) continue;
        edit->OnClick = [this](QObject* Sender) { NumberEditClick(Sender); };
        if (selectOnEnter) edit->OnEnter = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { NumberEditExit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
    }
}

// The target is used without a null check when Enter is pressed, so it must not be null and must
// live as long as from does.
void TopicFrame::AddEnterJump(QWidget* from, QWidget* to) { enterJumps_.emplace_back(from, to); }

void TopicFrame::NumberEditClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void TopicFrame::NumberEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void TopicFrame::NumberEditKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    auto* from = qobject_cast<QWidget*>(Sender);
    if (key != kEnter || !from) return;
    key = 0;
    // Enter is resolved in three stages: the fixed table by object name, then the pairs from
    // AddEnterJump, then the next control. A table row whose target is not found does not end the
    // search, so a later row or an added pair can still serve.
    for (const EnterJump& jump : values_.EnterJumps) {
        if (from->objectName() != QLatin1String(jump.From)) continue;
        if (auto* to = findChild<QWidget*>(QString::fromLatin1(jump.To))) {
            to->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    for (const auto& [source, to] : enterJumps_) {
        if (source != Sender) continue;
        to->setFocus(Qt::OtherFocusReason);
        return;
    }
    SelectNext(from);
}

void TopicFrame::FormulaEditKeyPress(QObject* Sender, char16_t& key) {
    (void)Sender;
    if (key == u',' && DecimalComma == 0) key = u'.';
    // Only a to z are raised, so ä stays as typed: x is 120, and 120 - 97 + 65 = 88 is X.
    if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - u'a' + u'A');
}

// --- files of a window ----------------------------------------------------------------------

bool ExecuteInFilesFolder(FileDialog& dialog, QString& file) {
    dialog.InitialDir = ProgramFolder + QStringLiteral("/Files");
    // Cancelling leaves file as it was.
    if (!dialog.Execute()) return false;
    file = dialog.FileName;
    return true;
}

bool ChooseResultsFile(SaveDialog& dialog, QString& file, MsgDlgType question, bool defaultExt) {
    if (!ExecuteInFilesFolder(dialog, file)) return false;
    // The extension is added before the test, so the question concerns the completed name. A file
    // that does not exist yet is accepted without asking. After a refusal file already holds the
    // chosen name, so callers must go by the result.
    if (defaultExt) file = dialog.WithDefaultExt(file);
    return !QFileInfo::exists(file) ||
           AskCatalogueMessage(kQuestionOverwrite, {file}, question, mbYes | mbNo) == mrYes;
}

// --- long calculations ----------------------------------------------------------------------

bool TopicFrame::StopPolled() {
    // Handling the waiting events here lets a click or key raise StopRequested in the middle of a
    // calculation. Other handlers can run as well, which is why closing, help and the print
    // commands test Busy.
    ProcessMessages();
    return StopRequested;
}

// Drops a stop request left from earlier, which would otherwise end the run at its first
// StopPolled. Scopes on one form must not be nested: the inner one would set Busy to false while
// the outer calculation still runs.
TopicFrame::BusyScope::BusyScope(TopicFrame& form, bool hourGlass) : form_(form) {
    form_.Busy = true;
    form_.StopRequested = false;
    if (hourGlass) SetScreenCursor(CursorShape::HourGlass);
}

// Runs on every way out of the block, exceptions included, so Busy does not stay true and keep the
// window from closing. StopRequested is not reset, so it can still be read afterwards.
TopicFrame::BusyScope::~BusyScope() {
    form_.Busy = false;
    if (form_.values_.DefaultCursorAfterBusy) SetScreenCursor(CursorShape::Default);
}

}  // namespace kv
