// The stochastics and algebra family on the topic frame: its menus, form
// creation, examples, number fields, panels and lists of measured pairs.
#include "topics/stochastics/TopicFormFrame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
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

namespace kv {

namespace {

constexpr int kMessageInputFormat = 116;
constexpr int kMessageValuesMissing = 128;

// The family's part of a window's record.
TopicWindowValues FamilyValues(TopicWindowValues values) {
    // Set on the copy while the constructor hands it to the base class, so these two entries
    // replace whatever the window's own record held for them.
    values.Menu.Print = "Drucken1";
    values.DefaultCursorAfterBusy = true;
    return values;
}

}  // namespace

// The value is 0 for missing and for invalid input alike, so a caller must look at the state
// before using it; a typed 0 is Valid.
NumberInput ReadNumberText(const QString& text) {
    const QString stripped = StripBlanks(text);
    if (stripped.isEmpty()) return {NumberInputState::Missing, 0};
    long double value = 0;
    if (!TryStrToFloat(stripped, value)) return {NumberInputState::Invalid, 0};
    // The text is read as long double and then narrowed. A number such as 1e400 can be readable
    // there and still become infinite as a double, so finiteness is tested after the conversion.
    const double d = static_cast<double>(value);
    if (!std::isfinite(d)) return {NumberInputState::Invalid, 0};
    return {NumberInputState::Valid, d};
}

// --- lists of measured pairs ----------------------------------------------------------------

void AddListedPair(ListBox& list, QStringList& xs, QStringList& ys, const QString& x, const QString& y,
                   PairEntryText entry) {
    // The list box and both text lists are kept parallel: entry k shows the pair xs[k], ys[k]. The
    // other pair functions rely on this when they use the selected index for all three.
    list.Items().Add(entry(x, y));
    xs.append(x);
    ys.append(y);
    list.SetItemIndex(list.count() - 1);
}

// Moves a name to the front, ignoring case. From A, B, C, D, adding C gives C, A, B, D, while a
// new E gives E, A, B, C and drops D. Adding A changes nothing, not even the stored spelling.
void PutRecentFileFirst(RecentFileNames& files, const QString& FileName) {
    auto& r = files;
    if (FileName.toUpper() != r[0].toUpper()) {
        if (FileName.toUpper() != r[1].toUpper()) {
            // The last place needs no comparison: it holds either the name being moved or the
            // oldest one, and both are overwritten here. The shifts run from back to front so that
            // each name is copied before its place is reused.
            if (FileName.toUpper() != r[2].toUpper()) r[3] = r[2];
            r[2] = r[1];
        }
        r[1] = r[0];
        r[0] = FileName;
    }
}

void AddRecentFileItems(MenuItem* fileMenu, const RecentFileNames& files, const char* separatorName,
                        const std::function<void(QObject*)>& onClick, std::vector<MenuItem*>& items) {
    bool any = false;
    for (int k = 0; k < 4; ++k) {
        const QString& path = files[static_cast<std::size_t>(k)];
        if (path.isEmpty()) continue;
        // Number and object name follow the place in the array, not the count of items made: with
        // the second place empty the menu shows 1 and 3.
        MenuItem* item = Make<MenuItem>(fileMenu, ("RecentFile" + std::to_string(k + 1)).c_str(), {},
                                        QStringLiteral("&") + QString::number(k + 1) + u' ' + path);
        item->OnClick = onClick;
        items.push_back(item);
        any = true;
    }
    // The separator joins the same vector as the file items, so a caller that rebuilds the menu
    // can treat them all alike. Without a recent file there is none.
    if (any) items.push_back(Make<MenuItem>(fileMenu, separatorName, {}, QStringLiteral("-")));
}

void DeleteListedPair(ListBox& list, QStringList& xs, QStringList& ys) {
    const int selected = list.ItemIndex();
    // Only the x list is checked against the index; the y list is covered because both have the
    // same length.
    if (list.count() == 0 || selected < 0 || selected >= xs.size()) return;
    xs.removeAt(selected);
    ys.removeAt(selected);
    list.Items().Delete(selected);
    // The selection moves to the entry before the deleted one, or stays at the top: deleting index
    // 2 selects 1, deleting 0 selects the new first entry. Repeated deletion thus works without
    // selecting again.
    if (list.count() > 0) list.SetItemIndex(selected > 0 ? selected - 1 : 0);
}

bool ReplaceListedPair(ListBox& list, QStringList& xs, QStringList& ys, const QString& x, const QString& y,
                       PairEntryText entry) {
    const int selected = list.ItemIndex();
    // Without a valid selection nothing is changed, and the result lets the caller tell this from
    // a replacement.
    if (selected < 0 || selected >= xs.size()) return false;
    list.Items().Put(selected, entry(x, y));
    xs[selected] = x;
    ys[selected] = y;
    list.SetItemIndex(selected);
    return true;
}

// Everything is gathered in local lists and handed to pairs only at the very end, so each refusal
// leaves the caller's record untouched.
bool ReadListedPairs(const QString& FileName, PairEntryText entry, ListedPairs& pairs) {
    // A file larger than the pairs a window lists can take is refused; of
    // one of more pairs within that size the first are taken.
    ListReadLimit limit{kMaxListedPairs, kMaxPairsFileBytes, false, true};
    QStringList lines;
    if (!LoadColumnFileLines(FileName, lines, &limit)) return false;
    // A line that is not one pair would pair the values wrongly (a damaged
    // line break joins two lines into one, a damaged first byte hides the x
    // value), and a line that holds text but no value is no line of a
    // series: the file is refused as damaged, as is a value the locale
    // cannot read. Blank lines are passed over.
    QStringList xs, ys;
    if (!ReadPairLines(lines, xs, ys)) {
        ShowColumnFileDefect(FileName);
        return false;
    }
    // The windows save no file without a pair: a file without one (empty,
    // or blank lines only) is no series of theirs.
    if (xs.isEmpty()) {
        ShowColumnFileDefect(FileName);
        return false;
    }
    // Just the list box entry is brought to six decimals, so 2.5 is listed with five further
    // zeros; xs and ys keep the texts of the file and lose no digits. The conversion is also the
    // check that each text is a number, by way of the ConvertError caught below.
    const auto listed = [](const QString& text) { return FloatToStrF(StrToFloat(text), ffFixed, 12, 6); };
    QStringList entries;
    try {
        for (qsizetype k = 0; k < xs.size(); ++k) entries.append(entry(listed(xs.at(k)), listed(ys.at(k))));
    } catch (const ConvertError&) {
        ShowColumnFileDefect(FileName);
        return false;
    }
    // The window holds the first pairs of a longer file, and says so.
    if (limit.More) {
        // Comes after all checks, so a refused file shows its defect message alone.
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
    // A record from ReadListedPairs holds at least one pair, so the focus goes to the edit field
    // only for an empty record from another source.
    if (list.count() == 0) emptyFocus.SetFocus();
    else list.SetItemIndex(0);
}

bool LoadListedPairs(const QString& FileName, ListBox& list, QStringList& xs, QStringList& ys, PairEntryText entry,
                     MaskEdit& emptyFocus) {
    ListedPairs pairs;
    // The window's lists are first touched by ShowListedPairs, after the file has been read
    // completely; a file that fails leaves the shown pairs as they were.
    if (!ReadListedPairs(FileName, entry, pairs)) return false;
    ShowListedPairs(std::move(pairs), list, xs, ys, emptyFocus);
    return true;
}

TopicForm::TopicForm(QWidget* parent, const TopicWindowValues& values)
    : TopicFrame(parent, FamilyValues(values)) {}

void TopicForm::BuildStandardMenu(const TopicMenuOptions& options) {
    FrameMenu menu;
    menu.CloseItem = options.CloseItem;
    // The options are captured by reference, so this function must run before BuildStandardMenu
    // returns and must not be kept for later.
    menu.AddMenus = [this, &options](MainMenu* bar) {
        if (options.AddMenus) options.AddMenus(bar);
        // The window's own menus are added before the example menus. Without Examples the graph
        // layouts and the AddExamples call are left out too, whatever their options say.
        if (!options.Examples) return;
        std::tie(Beispiele1, BeispieleII1) = AddExampleMenus(bar, options.ExamplesCaption, options.ExamplesIICaption);
        if (options.GraphLayouts) {
            const std::vector<MenuItem*> layouts = AddLayoutItems(
                BeispieleII1, kGraphLayoutItemNames, [this](QObject* Sender) { GraphLayout11Click(Sender); });
            // The copy does not check lengths: GraphLayouts needs at least as many places as there
            // are layout items.
            std::copy(layouts.begin(), layouts.end(), GraphLayouts.begin());
            // The layouts count as graphic examples, so IsGraphicExampleSender answers true for
            // them without a call of AddGraphicExampleItems.
            graphicExampleItems_.insert(graphicExampleItems_.end(), layouts.begin(), layouts.end());
        }
        // Called after the layouts are in place, so items the window appends to the second menu
        // follow them.
        if (options.AddExamples) options.AddExamples(Beispiele1, BeispieleII1);
    };
    menu.AddPrintItems = options.AddPrintItems;
    BuildFrameMenu(menu);
}

void TopicForm::AddGraphicExampleItems(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items) graphicExampleItems_.push_back(item);
}

bool TopicForm::IsGraphicExampleSender(const QObject* Sender) const {
    // Senders are compared by address; a null sender, as from a direct call, is no example.
    return Sender && std::find(graphicExampleItems_.begin(), graphicExampleItems_.end(), Sender) !=
                         graphicExampleItems_.end();
}

void TopicForm::BindRefusalMessages() {
    // Searches the whole tree of children, so the fields must exist by now. A field that already
    // has a handler keeps it, which lets a window bind one with a range beforehand.
    for (MaskEdit* edit : findChildren<MaskEdit*>())
        if (!edit->OnRefuse) BindRefusalMessage(edit);
}

void TopicForm::BindRefusalMessage(MaskEdit* edit, const std::function<QString()>& range) {
    // The handler is stored in the field it points to, so the pointer does not outlive the field.
    // The range is a function asked at each refusal, so the message gives the bounds of that
    // moment.
    edit->OnRefuse = [edit, range](QObject*, const QString& asTyped) {
        QString what = u'"' + asTyped + u'"';
        if (range) what += u' ' + range();
        edit->ShowHint(CatalogueMessageText(kMessageInputFormat, {what}));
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
    // Null pointers and fields without a digit are passed over here, whereas NumberFieldsFilled
    // needs every pointer to be set.
    for (MaskEdit* edit : edits)
        if (edit && HoldsDigit(edit)) typed.push_back(edit);
    if (!typed.empty()) AlignMaskEditNumbers(typed);
}

bool TopicForm::NumberFieldsFilled(std::initializer_list<MaskEdit*> edits) const {
    // Stops at the first field without a digit, so several empty fields still give a single
    // message.
    for (MaskEdit* edit : edits) {
        if (!HoldsDigit(edit)) {
            ShowCatalogueMessage(kMessageValuesMissing, {}, MsgDlgType::Warning);
            return false;
        }
    }
    return true;
}

void TopicForm::BuildBottomButtons(Panel* panel, int width, BitBtn*& calculate, BitBtn** graph, BitBtn*& close,
                                   Image*& help) {
    static constexpr FrameButton kButtons[] = {
        {"Btn_Berechnen", u"&Calculate", 8, 10, 110, 28},
        {"Btn_Graph", u"&Graph", 126, 10, 110, 28},
        {"Btn_Fertig", u"Cl&ose", -150, 10, 110, 28, mrCancel},
    };
    // Built from the entries of the full table, so both variants share their captions and places.
    static constexpr FrameButton kWithoutGraph[] = {kButtons[0], kButtons[2]};
    const std::vector<BitBtn*> made =
        BuildPanelButtons(panel, width, graph ? std::span<const FrameButton>(kButtons) : kWithoutGraph,
                          {"Image3", -32, 13, 22, 22, true}, &help);
    // Calculate is first and Close last in both tables, which is what front and back rely on.
    // Index 1 is Graph only in the longer table, so it is read only when a graph button was asked
    // for. A button added to the tables must keep this order.
    calculate = made.front();
    close = made.back();
    if (graph) *graph = made[1];
}

void TopicForm::BuildPairEditingButtons(Panel* panel, int width, const QString& calculateCaption,
                                        const std::array<Button**, 6>& buttons, BitBtn*& close, Image*& help) {
    // The order must match that of the caller's array, since entry k here names and captions the
    // button stored through buttons[k].
    const std::pair<const char*, QString> kinds[] = {
        {"Btn_Uebernehmen", QStringLiteral("&Add")},         {"Btn_Loeschen", QStringLiteral("&Delete")},
        {"Btn_Ersetzen", QStringLiteral("&Replace")},        {"Btn_Alles_Loesch", QStringLiteral("D&elete all")},
        {"Btn_Berechnen", calculateCaption},                 {"Btn_Graph", QStringLiteral("&Graph")},
    };
    // The six buttons start at 8, 104, 200 and so on to 488, which puts Close at 584 and its end
    // at 674. The help image starts 40 before the right edge, so it stays clear of Close from a
    // width of 714 on.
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
    // Only the items are made here; their click handlers are left to the caller. The tuple lists
    // them from top to bottom, with the menu itself first.
    MenuItem* menu = Make<MenuItem>(bar, menuName, {}, QStringLiteral("File"));
    MenuItem* open = Make<MenuItem>(menu, "ffnen1", {}, QStringLiteral("Open"));
    MenuItem* save = Make<MenuItem>(menu, "M_Speichern", {}, QStringLiteral("Save"));
    MenuItem* separator = Make<MenuItem>(menu, "N3", {}, QStringLiteral("-"));
    MenuItem* close = Make<MenuItem>(menu, closeName, {}, QStringLiteral("Close"));
    return {menu, open, save, separator, close};
}

namespace {

void NameFileDialog(FileDialog& dialog, const char* name, const QString& title, const QString& filter) {
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.Title = title;
    dialog.Filter = filter;
}

}  // namespace

bool TopicForm::ExecuteOpenFileDialog(const QString& title, const QString& filter, QString& file) {
    // The dialog lives on the stack although it has a parent: it is destroyed on return and leaves
    // the form's children by itself.
    OpenDialog dialog(this);
    NameFileDialog(dialog, "OpenDialog1", title, filter);
    return ExecuteInFilesFolder(dialog, file);
}

bool TopicForm::ExecuteSaveFileDialog(const QString& title, const QString& filter, QString& file) {
    SaveDialog dialog(this);
    NameFileDialog(dialog, "SaveDialog1", title, filter);
    return ChooseResultsFile(dialog, file);
}

// --- form events ------------------------------------------------------------------------------

void TopicForm::FormCreate() {
    // The menus and number fields must exist when the two steps below run, since both work on the
    // items and fields they find.
    TopicFrame::FormCreate();
    EnableGraphLayouts();
    BindRefusalMessages();   // the number fields tell of a character they refuse
}

void TopicForm::EnableGraphLayouts() {
    // The layout table finds a window's items through its form variable: a
    // window it does not list keeps them disabled.
    const auto lists = [this](const GraphLayoutTopic& t) { return t.items && t.items()[0] == GraphLayouts[0]; };
    // A window is recognised by its first layout item alone. In a window without layouts that item
    // is null and could match a topic that has none either; the null test below then keeps the
    // result from being used.
    const bool listed = std::ranges::any_of(GraphLayoutTopics(), lists);
    if (GraphLayouts[0]) for (MenuItem* item : GraphLayouts) item->SetEnabled(listed);
}

// --- commands ---------------------------------------------------------------------------------

void TopicForm::GraphLayout11Click(QObject* Sender) {
    // A click during a running calculation is dropped, not queued; the two example runners below
    // do the same.
    if (Busy) return;
    ApplyGraphLayout(Sender);
    RestoreTopicStyle();
}

void TopicForm::RunNumericExample(const std::function<void()>& fill) {
    if (Busy) return;
    // The fields are filled before the focus moves to the top panel, so the user can go on from
    // there with the example's values.
    fill();
    FocusTopPanel();
}

void TopicForm::RunGraphicExample(QObject* Sender, bool showText, const std::function<void()>& run) {
    if (Busy) return;
    // The colours belong to the menu item that was clicked, so they are applied before run draws
    // with them. ExampleRunning is set just for the duration of run, and the topic's own style
    // comes back afterwards.
    ApplyExampleColours(Sender);
    ExampleRunning = 1;
    // With showText false the setting stays as it is; it is not switched off.
    if (showText) GraphShowText = 1;
    run();
    ExampleRunning = 0;
    RestoreTopicStyle();
}

}  // namespace kv
