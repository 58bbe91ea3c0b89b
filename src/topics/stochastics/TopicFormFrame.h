// The family of the stochastics and algebra topic windows on the topic frame
// (core/forms/TopicFrame.h), which gives them their creation and release,
// the standard menu, Esc, the topic text in the main window's status bar,
// the busy and abort flags of long calculations and the number inputs. The
// family adds the examples menus with the four graph layouts, the numeric
// and graphic examples, the refusal messages of the number fields, the
// buttons of its bottom panels, the lists of measured pairs and the hand-off
// of the topic's values to the 2D graph window.
//
// How a window uses it:
//
//   constexpr PrintCommand kPrint11[] = {
//       {"Kennzahlendrucken1", u"Print measured values", ReportForm::Listing, kListingMeasuredValues, 1}};
//   constexpr TopicWindowValues kValues11{.Unit = 11, .Caption = u"...", .StatusText = u" ...", ...,
//                                         .Print = kPrint11};
//   class MeasuredValuesWindow : public TopicForm {
//   public:
//       explicit MeasuredValuesWindow(QWidget* parent) : TopicForm(parent, kValues11) {
//           TopicMenuOptions menu;
//           menu.AddExamples = [this](MenuItem* examples, MenuItem* examplesII) { ... };
//           menu.AddMenus = [this](MainMenu* bar) { ... "&File" ... };   // before "&Examples"
//           BuildStandardMenu(menu);
//           BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
//           ... edits ...
//           BuildBottomButtons(Pan_Unten, kClientWidth, Btn_Berechnen, &Btn_Graph, Btn_Fertig, Image3);
//           BindNumberEdits({Ed_Eingabe});
//           BindCloseButton(Btn_Fertig);
//       }
//   protected:
//       void FormCreate() override { TopicForm::FormCreate(); ... masks, defaults ... }
//       void FormClose(CloseAction& a) override { ... free lists ...; TopicForm::FormClose(a); }
//   };
//
// A long calculation runs inside a BusyScope and asks AbortPolled() once per
// step. Numeric examples run through RunNumericExample, graphic ones through
// RunGraphicExample; the graph command hands its values over with
// ShowInGraphWindow (graph2d/window/GraphHandOff.h).
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <tuple>
#include <vector>

#include "core/forms/TopicFrame.h"

namespace kv {

// The controls the family's windows hold besides those of the frame, so that
// a window's header names its controls without declaring each class again.
class Button;
class CheckBox;
class Edit;
class GroupBox;
class Label;
class ListBox;
class RadioButton;

// The frame's record serves the family as it is; the family gives its
// windows the print menu "Drucken1" and the default cursor at the end of a
// long calculation.
using TopicStatusMoment = StatusMoment;
using TopicWindowValues = TopicFrameValues;

// What BuildStandardMenu adds besides the fixed items.
struct TopicMenuOptions {
    bool Examples = true;                                   // the two example menus
    QString ExamplesCaption = QStringLiteral("&Examples I");
    QString ExamplesIICaption = QStringLiteral("E&xamples II");
    bool GraphLayouts = true;                               // the four layouts in the second menu
    bool CloseItem = true;                                  // "&Close" in the menu bar
    // Adds the window's menus before the examples ("&File" and the like).
    std::function<void(MainMenu* bar)> AddMenus;
    // Adds the window's examples; the second menu already holds the layouts.
    std::function<void(MenuItem* examples, MenuItem* examplesII)> AddExamples;
    // Adds the window's own items at the head of "&Print", before its print
    // commands and the separator.
    std::function<void(MenuItem* print)> AddPrintItems;
};

// Reading a number input.
enum class NumberInputState : std::uint8_t { Valid, Missing, Invalid };
struct NumberInput {
    NumberInputState State = NumberInputState::Missing;
    double Value = 0;
};
// The edit text with its blanks stripped, converted with the program's
// decimal separator; an empty text or a lone sign is a missing value.
NumberInput ReadNumberText(const QString& text);

// --- lists of measured pairs ---------------------------------------------------------------
// The windows that edit pairs of measured values keep the x and y texts in
// two lists beside the list box that shows them, one entry a pair.

// How a window writes the list box entry of a pair.
using PairEntryText = QString (*)(const QString& x, const QString& y);

// Appends the pair to both lists and its entry to the list box, and selects it.
void AddListedPair(ListBox& list, QStringList& xs, QStringList& ys, const QString& x, const QString& y,
                   PairEntryText entry);
// Removes the selected pair, if any, and selects the entry before it (the
// first when it was the first).
void DeleteListedPair(ListBox& list, QStringList& xs, QStringList& ys);
// Puts the pair in place of the selected one and keeps it selected; false
// when no pair is selected.
bool ReplaceListedPair(ListBox& list, QStringList& xs, QStringList& ys, const QString& x, const QString& y,
                       PairEntryText entry);
// The most pairs a window of measured pairs lists, typed or read, and the
// most bytes of a file that holds them (1000 lines of up to a kilobyte).
inline constexpr int kMaxListedPairs = 1000;
inline constexpr qint64 kMaxPairsFileBytes = 1024 * 1024;
// "The maximum permissible number %s of inputs is reached !"
inline constexpr int kMessageTooManyPairs = 138;

// The pairs of a file of two columns, with the list box entry of each.
struct ListedPairs {
    QStringList X, Y, Entries;
};
// Reads a file of two columns, the entries showing each number with six
// decimals; the window is not touched. A file that cannot be read, holds no
// pair (empty, or blank lines only), has a line that is not one pair (see
// ReadPairLines) or a value the locale cannot read is refused as damaged,
// and so is a file larger than kMaxPairsFileBytes: false, after the
// message. Of a file of more than kMaxListedPairs pairs within that size the
// first are taken, with message 138.
bool ReadListedPairs(const QString& FileName, PairEntryText entry, ListedPairs& pairs);
// Puts the pairs in place of the lists and the list box; the first entry is
// selected, or `emptyFocus` takes the focus when there is no pair.
void ShowListedPairs(ListedPairs pairs, ListBox& list, QStringList& xs, QStringList& ys, MaskEdit& emptyFocus);
// Both: a refused file leaves the lists and the list box as they were.
bool LoadListedPairs(const QString& FileName, ListBox& list, QStringList& xs, QStringList& ys, PairEntryText entry,
                     MaskEdit& emptyFocus);

// --- the recent files of the file menu -----------------------------------------------------
// The four most recent files of a window, the most recent first.
using RecentFileNames = std::array<QString, 4>;

// Puts the file first unless it is first already (names compared ignoring
// case); a name further down moves up, the others move down one, the last
// falls off when the name was not in the list.
void PutRecentFileFirst(RecentFileNames& files, const QString& FileName);
// Appends an item "&1 path" .. "&4 path" (named RecentFile1 .. RecentFile4)
// for every file of the list to `fileMenu`, each clicking `onClick`, and, when
// there was one, the separator `separatorName` after them; all go to `items`.
void AddRecentFileItems(MenuItem* fileMenu, const RecentFileNames& files, const char* separatorName,
                        const std::function<void(QObject*)>& onClick, std::vector<MenuItem*>& items);

class TopicForm : public TopicFrame {
public:
    TopicForm(QWidget* parent, const TopicWindowValues& values);

    const TopicWindowValues& Values() const { return FrameValues(); }

    // Set by any key and by the close commands; a running loop ends early.
    bool& AbortRequested = StopRequested;

    // The family's menus (null where the window has no such item).
    MenuItem *Beispiele1 = nullptr, *BeispieleII1 = nullptr;
    std::array<MenuItem*, 4> GraphLayouts{};   // GraphLayout11 .. GraphLayout41
    MenuItem*& Drucken1 = PrintMenu;

    // --- the family's commands ------------------------------------------------------------
    void GraphLayout11Click(QObject* Sender);

    // A numeric example, unless busy: `fill` writes the inputs and runs the
    // calculation; the focus returns to the focus panel.
    void RunNumericExample(const std::function<void()>& fill);
    // A graphic example, unless busy: the example colours of the menu item
    // `Sender`, ExampleRunning 1 (and GraphShowText 1 when `showText`), then
    // `run` (the numeric example, the display options and the graph command),
    // then the topic's graph style restored.
    void RunGraphicExample(QObject* Sender, bool showText, const std::function<void()>& run);
    // Whether Sender is one of the items whose graph command need not run the
    // calculation again (the graphic examples and the graph layouts).
    bool IsGraphicExampleSender(const QObject* Sender) const;

    // Pumps the application's events once and tells whether an abort was
    // requested meanwhile; the long loops of the window call it once a step.
    bool AbortPolled() { return StopPolled(); }

protected:
    // Builds the standard menu with its handlers bound.
    void BuildStandardMenu(const TopicMenuOptions& options = {});
    // Marks menu items as graphic examples (see IsGraphicExampleSender).
    void AddGraphicExampleItems(std::initializer_list<MenuItem*> items);
    // A character a number field cannot take where it is typed is refused
    // with the text of message 116 "Error in input format %s !" in the
    // field's hint box, naming the text as typed in quotes (a number too
    // long for the field whole, not the one digit that did not fit),
    // followed by `range` (the values the field holds) where given: so a
    // typed value is never taken for another one without a word, and no
    // message box swallows the keys typed after the refused one. Binds every
    // mask edit of the window that has no refusal handler yet.
    void BindRefusalMessages();
    void BindRefusalMessage(MaskEdit* edit, const std::function<QString()>& range = {});
    // True when every field holds a value (a digit at least); otherwise
    // message 128 "Value inputs are missing !": Add and Replace list no 0
    // for an empty field.
    bool NumberFieldsFilled(std::initializer_list<MaskEdit*> edits) const;
    // Aligns the fields that hold a digit; a field left empty stays empty
    // instead of showing 0, so that Add and Replace can tell it is empty.
    static void AlignTypedNumberFields(std::initializer_list<MaskEdit*> edits);
    // The buttons of a bottom panel `width` wide, in this order: "&Calculate"
    // at the left, "&Graph" beside it where `graph` is given, "Cl&ose" with
    // the modal result Cancel and the help picture "Image3" at the right,
    // which shows the window's help when clicked.
    void BuildBottomButtons(Panel* panel, int width, BitBtn*& calculate, BitBtn** graph, BitBtn*& close,
                            Image*& help);
    // The bottom row of a window that edits a list of pairs, 90 wide every 96
    // from the left: "Btn_Uebernehmen" "&Add", "Btn_Loeschen" "&Delete",
    // "Btn_Ersetzen" "&Replace", "Btn_Alles_Loesch" "D&elete all",
    // "Btn_Berechnen" with `calculateCaption`, "Btn_Graph" "&Graph" (in the
    // order of `buttons`) and "Btn_Fertig" "Cl&ose"; the help picture "Image3"
    // stands at the right of the panel `width` wide.
    void BuildPairEditingButtons(Panel* panel, int width, const QString& calculateCaption,
                                 const std::array<Button**, 6>& buttons, BitBtn*& close, Image*& help);
    // Binds that row to the window's handlers of the buttons' names, the
    // close button and the help picture to the frame's.
    template <class Window>
    void BindPairEditingButtons(Window& window) {
        window.Btn_Uebernehmen->OnClick = [&window](QObject* s) { window.Btn_UebernehmenClick(s); };
        window.Btn_Loeschen->OnClick = [&window](QObject* s) { window.Btn_LoeschenClick(s); };
        window.Btn_Ersetzen->OnClick = [&window](QObject* s) { window.Btn_ErsetzenClick(s); };
        window.Btn_Alles_Loesch->OnClick = [&window](QObject* s) { window.Btn_Alles_LoeschClick(s); };
        window.Btn_Berechnen->OnClick = [&window](QObject* s) { window.Btn_BerechnenClick(s); };
        window.Btn_Graph->OnClick = [&window](QObject* s) { window.Btn_GraphClick(s); };
        BindCloseButton(window.Btn_Fertig);
        BindHelpPicture(window.Image3);
    }
    // The "File" menu named `menuName` of a window that opens and saves its
    // pairs: "ffnen1" "Open", "M_Speichern" "Save", "N3" "-" and the item
    // `closeName` "Close", returned in this order after the menu.
    static std::tuple<MenuItem*, MenuItem*, MenuItem*, MenuItem*, MenuItem*> AddPairFileMenu(MainMenu* bar,
                                                                                             const char* menuName,
                                                                                             const char* closeName);
    // The open and save dialogs of a window's files, in the program's "Files"
    // folder: false when the user cancels, or, on saving, declines to
    // overwrite an existing file.
    bool ExecuteOpenFileDialog(const QString& title, const QString& filter, QString& file);
    bool ExecuteSaveFileDialog(const QString& title, const QString& filter, QString& file);

    // The family's part of the form events; windows that override them call these.
    void FormCreate() override;

private:
    void EnableGraphLayouts();

    std::vector<const QObject*> graphicExampleItems_;
};

}  // namespace kv
