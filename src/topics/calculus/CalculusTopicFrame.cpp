// The calculus topic frame: menus, form events and the shared handlers.
#include "topics/calculus/CalculusTopicFrame.h"

#include <QApplication>

#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaState.h"
#include "core/files/ListFiles.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "topics/calculus/Unit113.h"
#include "topics/calculus/Unit14.h"

namespace kv {

namespace {

constexpr std::uint16_t kEscape = 27;
constexpr std::uint16_t kEnter = 13;
constexpr int kMessageDeleteFormula = 10;

CalculusWindowValues ValuesOf(int unit) {
    if (const CalculusWindowValues* row = FindCalculusWindow(unit)) return *row;
    return {unit,  u"", nullptr, StatusMoment::Never, 0,       {},      -1,      false, 0,      0,       0,
            nullptr, false, {},  nullptr, false,    false, SaveRule::None, nullptr, nullptr, nullptr, nullptr,
            nullptr, {},      nullptr, nullptr};
}

}  // namespace

CalculusTopicForm::CalculusTopicForm(QWidget* parent, int unit) : Form(parent), values_(ValuesOf(unit)) {
    HelpContext = values_.HelpContext;
    KeyPreview = true;
    SetCaption(QString::fromUtf16(values_.Caption));
    SetPosition(FormPosition::ScreenCenter);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetColor(kTopicFaceColor);
}

QStringList CalculusTopicForm::NamesOf(const char16_t* names) const {
    if (!names) return {};
    return QString::fromUtf16(names).split(u' ', Qt::SkipEmptyParts);
}

void CalculusTopicForm::BuildStandardMenu(const StandardMenuOptions& options) {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };

    auto saveItems = [this](MenuItem* parent, MenuItem*& normal, MenuItem*& separator, MenuItem*& param,
                            MenuItem*& polar, const char* names[4]) {
        normal = Make<MenuItem>(parent, names[0], {}, QStringLiteral("in current form"));
        separator = Make<MenuItem>(parent, names[1], {}, QStringLiteral("-"));
        param = Make<MenuItem>(parent, names[2], {}, QStringLiteral("in parametric form"));
        polar = Make<MenuItem>(parent, names[3], {}, QStringLiteral("in polar form"));
        for (MenuItem* item : {normal, param, polar})
            item->OnClick = [this](QObject* Sender) { Btn_Form_SpeichernClick(Sender); };
    };
    if (values_.FormulaMenu) {
        Formel1 = Make<MenuItem>(MainMenu1, "Formel1", {}, QString::fromUtf16(values_.FormulaMenu));
        if (values_.GetFormula) {
            Formelholen1 = Make<MenuItem>(Formel1, "Formelholen1", {}, QStringLiteral("Get formula"));
            Formelholen1->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
        }
        if (values_.Save != SaveRule::None) {
            Formelspeichern1 = Make<MenuItem>(Formel1, "Formelspeichern1", {}, QStringLiteral("Save formula"));
            const char* names[4] = {"M_normal2", "N5", "M_Param2", "M_Polar2"};
            saveItems(Formelspeichern1, M_normal2, N5, M_Param2, M_Polar2, names);
        }
        if (options.AddFormulaItems) options.AddFormulaItems(Formel1);
        if (values_.AllFormulae) {
            AlleFormeln1 = Make<MenuItem>(Formel1, "AlleFormeln1", {}, QStringLiteral("&All formulae"));
            AlleFormeln1->OnClick = [this](QObject* Sender) { AlleFormeln1Click(Sender); };
        }
        PopupMenu1 = Make<PopupMenu>(this, "PopupMenu1");
        if (values_.GetFormula) {
            Formelholen2 = Make<MenuItem>(PopupMenu1, "Formelholen2", {}, QStringLiteral("Get formula"));
            Formelholen2->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
        }
        if (values_.Save != SaveRule::None) {
            Formelspeichern2 = Make<MenuItem>(PopupMenu1, "Formelspeichern2", {}, QStringLiteral("Save formula"));
            const char* names[4] = {"M_normal1", "N6", "M_Param1", "M_Polar1"};
            saveItems(Formelspeichern2, M_normal1, N6, M_Param1, M_Polar1, names);
        }
    }

    if (options.Examples) {
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, options.ExamplesCaption);
        BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, options.ExamplesIICaption);
        if (options.GraphLayouts) {
            static constexpr const char* kLayoutNames[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31",
                                                           "GraphLayout41"};
            for (int k = 0; k < 4; ++k) {
                MenuItem* item = Make<MenuItem>(BeispieleII1, kLayoutNames[k], {},
                                                QStringLiteral("Graph - Layout &") + QChar(u'1' + k));
                item->OnClick = [this](QObject* Sender) { GraphLayout11Click(Sender); };
                GraphLayouts[static_cast<std::size_t>(k)] = item;
            }
        }
        if (options.AddExamples) options.AddExamples(Beispiele1, BeispieleII1);
    }
    if (options.AddMenus) options.AddMenus(MainMenu1);

    Drucken12 = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    for (const PrintCommand& command : values_.Print) {
        MenuItem* item = Make<MenuItem>(Drucken12, command.Name, {}, QString::fromUtf16(command.Caption));
        item->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
        // A kind the report form cannot print yet stays disabled.
        item->SetEnabled(ReportKindBuilt(command));
        PrintItems.push_back(item);
    }
    if (!values_.Print.empty()) N2 = Make<MenuItem>(Drucken12, "N2", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    InZwischenablagekopieren1->OnClick = [this](QObject* Sender) { InZwischenablagekopieren1Click(Sender); };
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Fensterausdrucken1->OnClick = [this](QObject* Sender) { Fensterausdrucken1Click(Sender); };
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };

    if (values_.PiEdits) {
        PopupPi = Make<PopupMenu>(this, "PopupPi");
        static constexpr const char* kPiNames[] = {"NPi1", "NPi2", "NPi3", "NPi4", "NPi5"};
        static constexpr const char16_t* kPiCaptions[] = {u"-2*Pi", u"-Pi", u"0", u"Pi", u"2*Pi"};
        for (std::size_t k = 0; k < NPi.size(); ++k) {
            NPi[k] = Make<MenuItem>(PopupPi, kPiNames[k], {}, QString::fromUtf16(kPiCaptions[k]));
            NPi[k]->OnClick = [this](QObject* Sender) { NPi2Click(Sender); };
        }
    }
}

void CalculusTopicForm::BindFormulaEdits(std::initializer_list<Edit*> edits) {
    for (Edit* edit : edits) {
        if (!edit) continue;
        edit->OnKeyPress = [this](QObject* Sender, char16_t& key) { FormulaEditKeyPress(Sender, key); };
        // Text set by code is shown in capitals too.
        edit->OnChange = [edit](QObject*) {
            const QString text = edit->Text();
            const QString upper = UpperCase(text);
            if (upper != text) {
                const int cursor = edit->cursorPosition();
                edit->SetText(upper);
                edit->setCursorPosition(cursor);
            }
        };
        if (PopupMenu1) edit->SetPopupMenu(PopupMenu1);
    }
}

void CalculusTopicForm::BindNumberEdits(std::initializer_list<MaskEdit*> edits) {
    const QStringList piEdits = NamesOf(values_.PiEdits);
    for (MaskEdit* edit : edits) {
        if (!edit) continue;
        edit->OnClick = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnEnter = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { NumberEditExit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
        if (PopupPi && piEdits.contains(edit->objectName())) edit->SetPopupMenu(PopupPi);
    }
}

void CalculusTopicForm::BindCloseButton(QWidget* button) {
    if (auto* b = qobject_cast<Button*>(button)) b->OnClick = [this](QObject* Sender) { Btn_FertigClick(Sender); };
}

void CalculusTopicForm::BindHelpPicture(Image* image) {
    if (image) image->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

// --- form events ------------------------------------------------------------------------------

void CalculusTopicForm::RaiseNestedControlsBeforeLayout() {
    if (!values_.LayoutNames) return;
    const QStringList kept = QString::fromUtf16(values_.LayoutNames).split(u' ', Qt::SkipEmptyParts);
    for (QWidget* w : Client()->findChildren<QWidget*>()) {
        if (w->parentWidget() == Client() || w->objectName().isEmpty() || w->objectName().startsWith(u"qt_")) continue;
        if (kept.contains(w->objectName(), Qt::CaseInsensitive)) continue;
        w->move(w->x(), w->y() - values_.LayoutShift);
    }
}

void CalculusTopicForm::FormCreate() {
    if (values_.LayoutNames)
        LayoutTopicForm(this, values_.LayoutMode, values_.LayoutShift, values_.LayoutExtra,
                        NamesOf(values_.LayoutNames));
    if (values_.StyleIndex >= 0) {
        GraphStyleIndex = static_cast<std::uint8_t>(values_.StyleIndex);
        SaveTopicStyle();
    }
    if (!values_.MasksOnActivate) ApplyMasks();
    if (values_.StatusWritten == StatusMoment::FormCreate) WriteStatusText();
    EnableGraphLayouts();
}

void CalculusTopicForm::ApplyMasks() {
    for (const EditMaskRow& row : values_.Masks) {
        std::vector<MaskEdit*> edits;
        for (const QString& name : NamesOf(row.Names)) {
            if (auto* edit = findChild<MaskEdit*>(name)) edits.push_back(edit);
        }
        SetEditMasks(edits, QString::fromUtf16(row.Mask));
        AlignMaskEditNumbers(edits);
    }
}

void CalculusTopicForm::EnableGraphLayouts() {
    // The layouts run through the layout table, which finds a window's items
    // through its form variable: a window it does not list keeps them disabled.
    if (!GraphLayouts[0]) return;
    bool listed = false;
    for (const GraphLayoutTopic& topic : GraphLayoutTopics()) {
        if (topic.items && topic.items()[0] == GraphLayouts[0]) listed = true;
    }
    for (MenuItem* item : GraphLayouts) item->SetEnabled(listed);
}

void CalculusTopicForm::FormActivate() {
    if (values_.MasksOnActivate) ApplyMasks();
    PassFocusToPanel(this);
    if (values_.HasBusy) {
        Busy = false;
        StopRequested = false;
    }
}

void CalculusTopicForm::PassFocusToPanel(QObject* Sender) {
    (void)Sender;
    if (!values_.FocusPanel) return;
    if (auto* panel = findChild<QWidget*>(QString::fromLatin1(values_.FocusPanel))) {
        if (panel->isVisible() && panel->isEnabled()) panel->setFocus(Qt::OtherFocusReason);
    }
}

void CalculusTopicForm::FormPaint() {
    if (values_.StatusWritten == StatusMoment::FormPaint) WriteStatusText();
}

void CalculusTopicForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void CalculusTopicForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (values_.HasBusy) {
        StopRequested = true;
        SetScreenCursor(CursorShape::Default);
    }
    if (key == kEscape && !Busy) {
        key = 0;
        Close();
    }
}

void CalculusTopicForm::WriteStatusText() const {
    if (values_.StatusText) ShowTopicStatus(QString::fromUtf16(values_.StatusText));
}

// --- commands ---------------------------------------------------------------------------------

void CalculusTopicForm::Beenden1Click(QObject* Sender) {
    (void)Sender;
    if (values_.HasBusy) StopRequested = true;
    // A running computation only stops: the window closes once it is idle.
    if (!Busy) Close();
}

void CalculusTopicForm::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    StopRequested = true;
    SetScreenCursor(CursorShape::Default);
    if (!Busy) Close();
}

void CalculusTopicForm::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    HelpSystem::ShowContext(CurrentHelpContext());
}

void CalculusTopicForm::Drucken1Click(QObject* Sender) {
    if (Busy) return;
    for (std::size_t k = 0; k < PrintItems.size() && k < values_.Print.size(); ++k) {
        if (PrintItems[k] != Sender) continue;
        PreviewPrintCommand(values_.Print[k]);
        return;
    }
}

void CalculusTopicForm::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void CalculusTopicForm::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void CalculusTopicForm::GraphLayout11Click(QObject* Sender) {
    BeforeGraphLayout();
    ApplyGraphLayout(Sender);
    RestoreTopicStyle();
}

void CalculusTopicForm::RunExample(QObject* Sender, bool graphic, const std::function<void()>& run) {
    if (graphic) ApplyExampleColours(Sender);
    ExampleRunning = 1;
    run();
    ExampleRunning = 0;
    if (graphic) RestoreTopicStyle();
}

void CalculusTopicForm::Formelholen1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    CreateFormIfNeeded(Form113);
    ShowFormModal(Form113, 1);
}

void CalculusTopicForm::AlleFormeln1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    CreateFormIfNeeded(Form14);
    ShowFormModal(Form14, 1);
}

void CalculusTopicForm::Btn_Form_SpeichernClick(QObject* Sender) {
    if (Busy) return;
    SaveItem item = SaveItem::Current;
    if (Sender && (Sender == M_Param1 || Sender == M_Param2)) item = SaveItem::Parametric;
    else if (Sender && (Sender == M_Polar1 || Sender == M_Polar2)) item = SaveItem::Polar;
    SaveFormula(item);
}

void CalculusTopicForm::SaveFormula(SaveItem item) {
    const StoreReader store = ReadFormulaStore;
    auto edit = [this](const char* name) { return name ? findChild<Edit*>(QString::fromLatin1(name)) : nullptr; };
    auto text = [](Edit* e) { return e ? e->Text() : QString(); };
    if (values_.Save == SaveRule::Single) {
        RunSavePlan(PlanSaveSingle(text(edit(values_.SaveEdit)), NamesOf(values_.SaveLetters),
                                   QString::fromUtf16(values_.SaveName), SingleTarget(item), store));
    } else if (values_.Save == SaveRule::Pair) {
        Edit* first = edit(values_.SaveEdit);
        Edit* second = edit(values_.SaveEdit2);
        const QWidget* focus = QApplication::focusWidget();
        PairSaveInput input;
        input.First = text(first);
        input.Second = text(second);
        input.FirstName = QString::fromUtf16(values_.SaveName);
        input.SecondName = QString::fromUtf16(values_.SaveName2);
        input.Focused = focus && focus == first ? 1 : focus && focus == second ? 2 : 0;
        input.EquationsWindow = values_.Unit == 75;
        RunSavePlan(PlanSavePair(input, SingleTarget(item), store));
    }
}

void CalculusTopicForm::NPi2Click(QObject* Sender) {
    const QStringList piEdits = NamesOf(values_.PiEdits);
    auto* active = qobject_cast<MaskEdit*>(QApplication::focusWidget());
    if (active && active->window() == this && piEdits.contains(active->objectName()))
        SetPiRangeFromMenu(active, Sender);
}

// --- edits ------------------------------------------------------------------------------------

void CalculusTopicForm::NumberEditClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void CalculusTopicForm::NumberEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void CalculusTopicForm::NumberEditKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    auto* from = qobject_cast<QWidget*>(Sender);
    if (key != kEnter || !from) return;
    key = 0;
    for (const EnterJump& jump : values_.EnterJumps) {
        if (from->objectName() != QLatin1String(jump.From)) continue;
        if (auto* to = findChild<QWidget*>(QString::fromLatin1(jump.To))) {
            to->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    SelectNext(from);
}

void CalculusTopicForm::FormulaEditKeyPress(QObject* Sender, char16_t& key) {
    (void)Sender;
    if (key == u',' && DecimalComma == 0) key = u'.';
    if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - u'a' + u'A');
}

// --- long computations ----------------------------------------------------------------------

bool CalculusTopicForm::StopPolled() {
    ProcessMessages();
    return StopRequested;
}

CalculusTopicForm::BusyScope::BusyScope(CalculusTopicForm& form) : form_(form) {
    form_.Busy = true;
    form_.StopRequested = false;
}

CalculusTopicForm::BusyScope::~BusyScope() { form_.Busy = false; }

// --- a list of stored formulas -----------------------------------------------------------

void SelectFirstFormula(ListBox& list) {
    if (list.Items().Count() > 0) list.SetItemIndex(0);
}

void ShowStoredFormulaPopup(bool libraryShown, ListBox& list, MenuItem* use, MenuItem* separator,
                            MenuItem* remove) {
    if (libraryShown) {
        separator->SetVisible(false);
        remove->SetVisible(false);
        return;
    }
    const bool entries = list.Items().Count() > 0;
    for (MenuItem* item : {use, separator, remove}) item->SetVisible(entries);
}

void DeleteStoredFormula(ListBox& list) {
    const int index = list.ItemIndex();
    if (index < 0 || index >= list.Items().Count()) return;
    const QString entry = list.Items()[index];
    if (AskCatalogueMessage(kMessageDeleteFormula, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")},
                            MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    try {
        DeleteLineFromFile(FormulaStorePath(), entry);
    } catch (const Error& error) {
        // The store keeps what the failed write would have changed; so does the list.
        ShowErrorMessage(error.Message());
        return;
    }
    list.Items().Delete(index);
    SelectFirstFormula(list);
}

std::tuple<MenuItem*, MenuItem*, MenuItem*, MenuItem*, MenuItem*> CalculusTopicForm::AddStoredFormulaItems(
    MenuItem* formulae, const QString& parametricCaption) {
    MenuItem* save = Make<MenuItem>(formulae, "Formelspeichern1", {}, QStringLiteral("Save formula"));
    MenuItem* current = Make<MenuItem>(save, "M_Normal1", {}, QStringLiteral("in current form"));
    MenuItem* parametric = Make<MenuItem>(save, "M_Param1", {}, parametricCaption);
    MenuItem* polar = Make<MenuItem>(save, "M_Polar1", {}, QStringLiteral("in polar form"));
    MenuItem* remove = Make<MenuItem>(formulae, "Formelloeschen1", {}, QStringLiteral("Delete formula"));
    return {save, current, parametric, polar, remove};
}

std::tuple<PopupMenu*, MenuItem*, MenuItem*, MenuItem*, PopupMenu*, MenuItem*, MenuItem*, MenuItem*>
CalculusTopicForm::BuildStoredFormulaPopups() {
    PopupMenu* save = Make<PopupMenu>(this, "Pop_Speichern");
    MenuItem* current = Make<MenuItem>(save, "M_Normal2", {}, QStringLiteral("Save formula"));
    MenuItem* polar = Make<MenuItem>(save, "M_Polar2", {}, QStringLiteral("Save formula in polar form"));
    MenuItem* parametric = Make<MenuItem>(save, "M_Param2", {}, QStringLiteral("Save formula in parametric form"));
    PopupMenu* list = Make<PopupMenu>(this, "Pop_Loeschen");
    MenuItem* use = Make<MenuItem>(list, "M_Verwenden", {}, QStringLiteral("Use formula"));
    MenuItem* separator = Make<MenuItem>(list, "N5", {}, QStringLiteral("-"));
    MenuItem* remove = Make<MenuItem>(list, "M_Loeschen", {}, QStringLiteral("Delete formula"));
    return {save, current, polar, parametric, list, use, separator, remove};
}

}  // namespace kv
