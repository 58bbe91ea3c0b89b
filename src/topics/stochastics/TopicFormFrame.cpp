// The stochastics and algebra topic frame: menus, form events and the shared
// handlers.
#include "topics/stochastics/TopicFormFrame.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

constexpr std::uint16_t kEscape = 27;
constexpr std::uint16_t kEnter = 13;
constexpr int kQuestionOverwrite = 26;
constexpr int kMessageInputFormat = 116;
constexpr int kMessageValuesMissing = 128;

QStringList NamesOf(const char16_t* names) {
    if (!names) return {};
    return QString::fromUtf16(names).split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

NumberInput ReadNumberText(const QString& text) {
    const QString stripped = StripBlanks(text);
    if (stripped.isEmpty()) return {NumberInputState::Missing, 0};
    long double value = 0;
    if (!TryStrToFloat(stripped, value)) return {NumberInputState::Invalid, 0};
    const double d = static_cast<double>(value);
    if (!std::isfinite(d)) return {NumberInputState::Invalid, 0};
    return {NumberInputState::Valid, d};
}

// --- lists of measured pairs ----------------------------------------------------------------

void AddListedPair(ListBox& list, QStringList& xs, QStringList& ys, const QString& x, const QString& y,
                   PairEntryText entry) {
    list.Items().Add(entry(x, y));
    xs.append(x);
    ys.append(y);
    list.SetItemIndex(list.count() - 1);
}

void DeleteListedPair(ListBox& list, QStringList& xs, QStringList& ys) {
    const int selected = list.ItemIndex();
    if (list.count() == 0 || selected < 0 || selected >= xs.size()) return;
    xs.removeAt(selected);
    ys.removeAt(selected);
    list.Items().Delete(selected);
    if (list.count() > 0) list.SetItemIndex(selected > 0 ? selected - 1 : 0);
}

bool ReplaceListedPair(ListBox& list, QStringList& xs, QStringList& ys, const QString& x, const QString& y,
                       PairEntryText entry) {
    const int selected = list.ItemIndex();
    if (selected < 0 || selected >= xs.size()) return false;
    list.Items().Put(selected, entry(x, y));
    xs[selected] = x;
    ys[selected] = y;
    list.SetItemIndex(selected);
    return true;
}

bool ReadListedPairs(const QString& FileName, PairEntryText entry, ListedPairs& pairs) {
    ListReadLimit limit{kMaxListedPairs, kMaxPairsFileBytes};
    QStringList lines;
    if (!LoadColumnFileLines(FileName, lines, &limit)) return false;
    // A line without both numbers would pair the values wrongly, and a line
    // that holds text but no value is no line of a series: the file is
    // refused as damaged, as is a value the locale cannot read. Blank lines
    // are passed over; values after the second of a line are not read.
    QStringList xs, ys;
    for (const QString& line : lines) {
        const QStringList values = SplitColumnLine(line);
        if (values.isEmpty() && Trim(line).isEmpty()) continue;
        if (values.size() < 2) {
            ShowColumnFileDefect(FileName);
            return false;
        }
        xs.append(values[0]);
        ys.append(values[1]);
    }
    const auto listed = [](const QString& text) { return FloatToStrF(StrToFloat(text), ffFixed, 12, 6); };
    QStringList entries;
    try {
        for (qsizetype k = 0; k < xs.size(); ++k) entries.append(entry(listed(xs.at(k)), listed(ys.at(k))));
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return false;
    }
    // The window holds the first pairs of a longer file, and says so.
    if (limit.More) {
        ShowCatalogueMessage(kMessageTooManyPairs, {IntToStr(kMaxListedPairs)}, MsgDlgType::Information);
    }
    pairs.X = std::move(xs);
    pairs.Y = std::move(ys);
    pairs.Entries = std::move(entries);
    return true;
}

void ShowListedPairs(ListedPairs pairs, ListBox& list, QStringList& xs, QStringList& ys, MaskEdit& emptyFocus) {
    xs = std::move(pairs.X);
    ys = std::move(pairs.Y);
    list.Clear();
    list.Items().AddStrings(pairs.Entries);
    if (list.count() == 0) emptyFocus.SetFocus();
    else list.SetItemIndex(0);
}

bool LoadListedPairs(const QString& FileName, ListBox& list, QStringList& xs, QStringList& ys, PairEntryText entry,
                     MaskEdit& emptyFocus) {
    ListedPairs pairs;
    if (!ReadListedPairs(FileName, entry, pairs)) return false;
    ShowListedPairs(std::move(pairs), list, xs, ys, emptyFocus);
    return true;
}

TopicForm::TopicForm(QWidget* parent, const TopicWindowValues& values) : Form(parent), values_(values) {
    HelpContext = values_.HelpContext;
    KeyPreview = true;
    SetCaption(QString::fromUtf16(values_.Caption));
    SetPosition(FormPosition::ScreenCenter);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetColor(kTopicFaceColor);
}

void TopicForm::BuildStandardMenu(const TopicMenuOptions& options) {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    if (options.CloseItem) {
        Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
        Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    }
    if (options.AddMenus) options.AddMenus(MainMenu1);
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
                graphicExampleItems_.push_back(item);
            }
        }
        if (options.AddExamples) options.AddExamples(Beispiele1, BeispieleII1);
    }

    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    if (options.AddPrintItems) options.AddPrintItems(Drucken1);
    for (const PrintCommand& command : values_.Print) {
        MenuItem* item = Make<MenuItem>(Drucken1, command.Name, {}, QString::fromUtf16(command.Caption));
        item->OnClick = [this](QObject* Sender) { PrintCommandClick(Sender); };
        // A kind the report form cannot print yet stays disabled.
        item->SetEnabled(ReportKindBuilt(command));
        PrintItems.push_back(item);
    }
    if (!values_.Print.empty() || options.AddPrintItems) N2 = Make<MenuItem>(Drucken1, "N2", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken1, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    InZwischenablagekopieren1->OnClick = [this](QObject* Sender) { InZwischenablagekopieren1Click(Sender); };
    Fensterausdrucken1 = Make<MenuItem>(Drucken1, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Fensterausdrucken1->OnClick = [this](QObject* Sender) { Fensterausdrucken1Click(Sender); };
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

void TopicForm::AddGraphicExampleItems(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items) graphicExampleItems_.push_back(item);
}

bool TopicForm::IsGraphicExampleSender(const QObject* Sender) const {
    return Sender && std::find(graphicExampleItems_.begin(), graphicExampleItems_.end(), Sender) !=
                         graphicExampleItems_.end();
}

void TopicForm::BindNumberEdits(std::initializer_list<MaskEdit*> edits) {
    for (MaskEdit* edit : edits) {
        if (!edit) continue;
        edit->OnClick = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnEnter = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { NumberEditExit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
    }
}

void TopicForm::BindRefusalMessages() {
    for (MaskEdit* edit : findChildren<MaskEdit*>())
        if (!edit->OnRefuse) BindRefusalMessage(edit);
}

void TopicForm::BindRefusalMessage(MaskEdit* edit, const std::function<QString()>& range) {
    edit->OnRefuse = [range](QObject*, const QString& refused) {
        QString what = u'"' + refused + u'"';
        if (range) what += u' ' + range();
        ShowCatalogueMessage(kMessageInputFormat, {what}, MsgDlgType::Error);
    };
}

namespace {

// A masked field without a digit holds no value, whatever its separator and
// blanks show.
bool HoldsDigit(const MaskEdit* edit) {
    const QString text = edit->Text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

void TopicForm::AlignTypedNumberFields(std::initializer_list<MaskEdit*> edits) {
    std::vector<MaskEdit*> typed;
    for (MaskEdit* edit : edits)
        if (edit && HoldsDigit(edit)) typed.push_back(edit);
    if (!typed.empty()) AlignMaskEditNumbers(typed);
}

bool TopicForm::NumberFieldsFilled(std::initializer_list<MaskEdit*> edits) const {
    for (MaskEdit* edit : edits) {
        if (!HoldsDigit(edit)) {
            ShowCatalogueMessage(kMessageValuesMissing, {}, MsgDlgType::Warning);
            return false;
        }
    }
    return true;
}

void TopicForm::BindCloseButton(QWidget* button) {
    if (auto* b = qobject_cast<Button*>(button)) b->OnClick = [this](QObject* Sender) { Btn_FertigClick(Sender); };
}

void TopicForm::BindHelpPicture(Image* image) {
    if (image) image->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

void TopicForm::BuildTopAndBottomPanels(Panel*& top, Panel*& bottom, int width, int topHeight, int bottomHeight) {
    SetClientSize(width, topHeight + bottomHeight);
    top = Make<Panel>(this, "Pan_Oben", {0, 0, width, topHeight});
    top->SetBevelOuter(BevelCut::None);
    top->SetColor(kTopicFaceColor);
    bottom = Make<Panel>(this, "Pan_Unten", {0, topHeight, width, bottomHeight});
    bottom->SetBevelOuter(BevelCut::None);
    bottom->SetColor(kTopicFaceColor);
    bottom->SetAlign(Align::Bottom);
    top->SetAlign(Align::Client);
}

void TopicForm::BuildBottomButtons(Panel* panel, int width, BitBtn*& calculate, BitBtn** graph, BitBtn*& close,
                                   Image*& help) {
    calculate = Make<BitBtn>(panel, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    if (graph) *graph = Make<BitBtn>(panel, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    close = Make<BitBtn>(panel, "Btn_Fertig", {width - 150, 10, 110, 28}, QStringLiteral("Cl&ose"));
    close->SetModalResult(mrCancel);
    help = Make<Image>(panel, "Image3", {width - 32, 13, 22, 22});
    help->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*help);
    BindHelpPicture(help);
}

void TopicForm::BuildPairEditingButtons(Panel* panel, int width, const QString& calculateCaption,
                                        const std::array<Button**, 6>& buttons, BitBtn*& close, Image*& help) {
    const std::pair<const char*, QString> kinds[] = {
        {"Btn_Uebernehmen", QStringLiteral("&Add")},         {"Btn_Loeschen", QStringLiteral("&Delete")},
        {"Btn_Ersetzen", QStringLiteral("&Replace")},        {"Btn_Alles_Loesch", QStringLiteral("D&elete all")},
        {"Btn_Berechnen", calculateCaption},                 {"Btn_Graph", QStringLiteral("&Graph")},
    };
    int left = 8;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        *buttons[k] = Make<Button>(panel, kinds[k].first, {left, 12, 90, 28}, kinds[k].second);
        left += 96;
    }
    close = Make<BitBtn>(panel, "Btn_Fertig", {left, 12, 90, 28}, QStringLiteral("Cl&ose"));
    help = Make<Image>(panel, "Image3", {width - 40, 12, 28, 28});
    DrawTopicHelpGlyph(*help);
}

std::tuple<MenuItem*, MenuItem*, MenuItem*, MenuItem*, MenuItem*> TopicForm::AddPairFileMenu(MainMenu* bar,
                                                                                          const char* menuName,
                                                                                          const char* closeName) {
    MenuItem* menu = Make<MenuItem>(bar, menuName, {}, QStringLiteral("File"));
    MenuItem* open = Make<MenuItem>(menu, "ffnen1", {}, QStringLiteral("Open"));
    MenuItem* save = Make<MenuItem>(menu, "M_Speichern", {}, QStringLiteral("Save"));
    MenuItem* separator = Make<MenuItem>(menu, "N3", {}, QStringLiteral("-"));
    MenuItem* close = Make<MenuItem>(menu, closeName, {}, QStringLiteral("Close"));
    return {menu, open, save, separator, close};
}

bool TopicForm::ExecuteOpenFileDialog(const QString& title, const QString& filter, QString& file) {
    OpenDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.Title = title;
    dialog.Filter = filter;
    dialog.InitialDir = ProgramFolder + QStringLiteral("/Files");
    if (!dialog.Execute()) return false;
    file = dialog.FileName;
    return true;
}

bool TopicForm::ExecuteSaveFileDialog(const QString& title, const QString& filter, QString& file) {
    SaveDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.Title = title;
    dialog.Filter = filter;
    dialog.InitialDir = ProgramFolder + QStringLiteral("/Files");
    if (!dialog.Execute()) return false;
    file = dialog.FileName;
    return !QFileInfo::exists(file) ||
           AskCatalogueMessage(kQuestionOverwrite, {file}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
}

// --- form events ------------------------------------------------------------------------------

void TopicForm::FormCreate() {
    if (values_.LayoutNames)
        LayoutTopicForm(this, values_.LayoutMode, values_.LayoutShift, values_.LayoutExtra,
                        NamesOf(values_.LayoutNames));
    if (values_.StyleIndex >= 0) {
        GraphStyleIndex = static_cast<std::uint8_t>(values_.StyleIndex);
        SaveTopicStyle();
    }
    if (values_.StatusWritten == TopicStatusMoment::FormCreate) WriteStatusText();
    EnableGraphLayouts();
    BindRefusalMessages();   // the number fields tell of a character they refuse
}

void TopicForm::EnableGraphLayouts() {
    // The layouts run through the layout table, which finds a window's items
    // through its form variable: a window it does not list keeps them disabled.
    if (!GraphLayouts[0]) return;
    bool listed = false;
    for (const GraphLayoutTopic& topic : GraphLayoutTopics()) {
        if (topic.items && topic.items()[0] == GraphLayouts[0]) listed = true;
    }
    for (MenuItem* item : GraphLayouts) item->SetEnabled(listed);
}

void TopicForm::FormActivate() {
    FocusTopPanel();
    Busy = false;
    AbortRequested = false;
    if (values_.StatusWritten == TopicStatusMoment::FormActivate) WriteStatusText();
}

void TopicForm::FocusTopPanel() {
    if (!values_.FocusPanel) return;
    if (auto* panel = findChild<QWidget*>(QString::fromLatin1(values_.FocusPanel))) {
        if (panel->isVisible() && panel->isEnabled()) panel->setFocus(Qt::OtherFocusReason);
    }
}

void TopicForm::FormPaint() {
    if (values_.StatusWritten == TopicStatusMoment::FormPaint) WriteStatusText();
}

void TopicForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TopicForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (values_.HasBusy) {
        AbortRequested = true;
        SetScreenCursor(CursorShape::Default);
    }
    if (key == kEscape && !Busy) {
        key = 0;
        Close();
    }
}

void TopicForm::WriteStatusText() const {
    if (values_.StatusText) ShowTopicStatus(QString::fromUtf16(values_.StatusText));
}

// --- commands ---------------------------------------------------------------------------------

void TopicForm::Beenden1Click(QObject* Sender) {
    (void)Sender;
    AbortRequested = true;
    // A running calculation only stops: the window closes once it is idle.
    if (!Busy) Close();
}

void TopicForm::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    AbortRequested = true;
    SetScreenCursor(CursorShape::Default);
    if (!Busy) Close();
}

void TopicForm::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    HelpSystem::ShowContext(values_.HelpContext);
}

void TopicForm::PrintCommandClick(QObject* Sender) {
    if (Busy) return;
    for (std::size_t k = 0; k < PrintItems.size() && k < values_.Print.size(); ++k) {
        if (PrintItems[k] != Sender) continue;
        PreviewPrintCommand(values_.Print[k]);
        return;
    }
}

void TopicForm::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void TopicForm::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void TopicForm::GraphLayout11Click(QObject* Sender) {
    if (Busy) return;
    ApplyGraphLayout(Sender);
    RestoreTopicStyle();
}

void TopicForm::RunNumericExample(const std::function<void()>& fill) {
    if (Busy) return;
    fill();
    FocusTopPanel();
}

void TopicForm::RunGraphicExample(QObject* Sender, bool showText, const std::function<void()>& run) {
    if (Busy) return;
    ApplyExampleColours(Sender);
    ExampleRunning = 1;
    if (showText) GraphShowText = 1;
    run();
    ExampleRunning = 0;
    RestoreTopicStyle();
}

// --- number inputs ----------------------------------------------------------------------------

void TopicForm::NumberEditClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void TopicForm::NumberEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void TopicForm::NumberEditKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    auto* from = qobject_cast<QWidget*>(Sender);
    if (key != kEnter || !from) return;
    key = 0;
    SelectNext(from);
}

// --- long calculations ----------------------------------------------------------------------

bool TopicForm::AbortPolled() {
    ProcessMessages();
    return AbortRequested;
}

TopicForm::BusyScope::BusyScope(TopicForm& form, bool hourGlass) : form_(form) {
    form_.Busy = true;
    form_.AbortRequested = false;
    if (hourGlass) SetScreenCursor(CursorShape::HourGlass);
}

TopicForm::BusyScope::~BusyScope() {
    form_.Busy = false;
    SetScreenCursor(CursorShape::Default);
}

}  // namespace kv
