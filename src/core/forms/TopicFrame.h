// The frame every topic window stands on. A window describes itself in a
// TopicFrameValues record: its number, caption, status text and when it is
// written, help context, graph style record, busy flags, the layout pass of
// its creation, print commands, focus panel, masks, focus cycle and the names
// of its standard menu. The frame gives every window from that record its
// look (fixed border, centred, key preview, face colour), the standard menu
// ("&Close", the family's menus, "&Print" with the print commands, "Copy to
// clipboard" and "Print window", "&Help"), the standard commands, the form
// events (layout pass, graph style and masks at creation, status text, focus
// panel, Esc, release on close), the busy and stop flags of long
// calculations, the number and formula edits, and the panels with their
// buttons and help picture.
//
// A family of topic windows is a thin layer over the frame: it fills the
// values its windows share and adds its own menus and commands through the
// hooks (FrameMenu, CurrentHelpContext, the form events it overrides):
//
//   class TopicForm : public TopicFrame {
//   public:
//       TopicForm(QWidget* parent, const TopicFrameValues& values) : TopicFrame(parent, Family(values)) {}
//   protected:
//       void BuildStandardMenu() {
//           FrameMenu menu;
//           menu.AddMenus = [this](MainMenu* bar) { ... the examples ... };   // between "&Close" and "&Print"
//           BuildFrameMenu(menu);
//       }
//   };
//
// The graph window, the 3D window and the reports stand above this frame:
// what a family does with them (graph layouts, example colours, scenes) is
// its own; printing goes through PrintReport.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "core/forms/PrintReport.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace kv {

class BitBtn;
class FileDialog;
class Image;
class MainMenu;
class MaskEdit;
class MenuItem;
class Panel;
class SaveDialog;

// When a window writes its topic text into panel 1 of the main window's status bar.
enum class StatusMoment : std::uint8_t { Never, FormCreate, FormActivate, FormPaint };

// Edits (blank-separated names) that get one mask at creation.
struct EditMaskRow {
    const char16_t* Names;
    const char16_t* Mask;        // written with a decimal comma
};

// Enter on edit `From` moves the focus to `To` instead of the next control.
struct EnterJump {
    const char* From;
    const char* To;
};

// The object names of the standard menu's items.
struct FrameMenuNames {
    const char* Bar = "MainMenu1";
    const char* Close = "Beenden1";
    const char* Print = "Drucken12";
    const char* Copy = "InZwischenablagekopieren1";
    const char* PrintWindow = "Fensterausdrucken1";
};

// What differs between the windows on the frame. The defaults are those of
// most topic windows.
struct TopicFrameValues {
    int Unit = 0;                              // the window's number: 11 for MeasuredValuesWindow
    const char16_t* Caption = nullptr;         // nullptr: the window sets its caption
    const char16_t* StatusText = nullptr;      // begins with a blank; nullptr: none
    StatusMoment StatusWritten = StatusMoment::Never;
    int HelpContext = 0;
    int StyleIndex = -1;                       // the graph style record saved at creation; -1: none
    // The window has long calculations: any key and the close commands
    // request their stop, and activation clears Busy and StopRequested.
    bool HasBusy = false;
    std::uint8_t LayoutMode = 0;               // the arguments of LayoutTopicForm
    int LayoutShift = 20;
    int LayoutExtra = 0;
    const char16_t* LayoutNames = nullptr;     // blank-separated; nullptr: no layout pass
    std::span<const PrintCommand> Print{};     // the print commands, in menu order
    const char* FocusPanel = "Pan_Oben";       // takes the focus on activation; nullptr: none
    const char* Name = nullptr;                // the object name; nullptr: the window sets it
    bool MasksOnActivate = false;              // the masks are set in FormActivate, not FormCreate
    std::span<const EditMaskRow> Masks{};
    std::span<const EnterJump> EnterJumps{};
    FrameMenuNames Menu{};
    bool PrintSeparator = true;                // "N2" after the print commands, where there are any
    bool DefaultCursorAfterBusy = false;       // a long calculation ends with the default cursor
};

// A button of a frame panel; a negative Left counts from the panel's right edge.
struct FrameButton {
    const char* Name;
    const char16_t* Caption;
    int Left, Top, Width, Height;
    int ModalResult = mrNone;
};

// The help picture of a frame panel, which shows the window's help when
// clicked; a negative Left counts from the panel's right edge.
struct FrameHelpPicture {
    const char* Name = nullptr;                // nullptr: none
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Hint = false;                         // the hint "Help"
    bool Glyph = true;                         // the question mark drawn on it
};

// The object names of the layout items of the examples menus.
inline constexpr std::array<const char*, 4> kGraphLayoutItemNames = {"GraphLayout11", "GraphLayout21",
                                                                     "GraphLayout31", "GraphLayout41"};
inline constexpr std::array<const char*, 8> kSceneLayoutItemNames = {
    "GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41",
    "GraphLayout51", "GraphLayout61", "GraphLayout71", "GraphLayout81"};
// The one-plane and space windows skip "GraphLayout31" and "GraphLayout41".
inline constexpr std::array<const char*, 8> kSpaceLayoutItemNames = {
    "GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
    "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};

// What TopicFrame::BuildFrameMenu adds to the standard items.
struct TopicFrameMenu {
    bool CloseItem = true;                               // "&Close" in the menu bar
    // The family's menus between "&Close" and "&Print".
    std::function<void(MainMenu* bar)> AddMenus;
    // Items at the head of "&Print", before the print commands.
    std::function<void(MenuItem* print)> AddPrintItems;
};

class TopicFrame : public Form {
public:
    TopicFrame(QWidget* parent, const TopicFrameValues& values);

    const TopicFrameValues& FrameValues() const { return values_; }

    // True while the window's own calculation or graph command runs.
    bool Busy = false;
    // A request to stop the running calculation: any key, "&Close", Btn_Fertig.
    bool StopRequested = false;

    // The standard menu (null where the window has no such item).
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *PrintMenu = nullptr, *N2 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    std::vector<MenuItem*> PrintItems;   // the print commands, in menu order

    // --- the standard commands ------------------------------------------------------------
    // "&Close": a stop request where the window has long calculations; the
    // window closes once it is idle.
    void Beenden1Click(QObject* Sender);
    // The bottom close button: a stop request, and closing when idle.
    void Btn_FertigClick(QObject* Sender);
    // "&Help" and the help picture: the window's help, unless busy.
    void Hilfe1Click(QObject* Sender);
    // A print command: its report, unless busy.
    void PrintCommandClick(QObject* Sender);
    void InZwischenablagekopieren1Click(QObject* Sender);
    void Fensterausdrucken1Click(QObject* Sender);
    // The help context the help command shows now.
    virtual int CurrentHelpContext() const { return HelpContext; }

    // --- edits ----------------------------------------------------------------------------
    // Number edits: click (and enter) select all, exit aligns, Enter moves on.
    void NumberEditClick(QObject* Sender);
    void NumberEditExit(QObject* Sender);
    // Enter (swallowed) moves the focus to the target of the edit's jump, or
    // to the next control in tab order. A jump of the record moves the focus
    // as the Tab key does; a jump added with AddEnterJump sets it plainly.
    void NumberEditKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    // Formula edits: a typed comma becomes a point when DecimalComma is 0;
    // letters become capitals.
    void FormulaEditKeyPress(QObject* Sender, char16_t& key);

    // Writes the window's topic text into panel 1 of the status bar.
    void WriteStatusText() const;
    // Gives the focus panel the focus when it can take it.
    void FocusTopPanel() const;

    // Pumps the application's events once and tells whether a stop was
    // requested meanwhile; the long loops of the window call it once a step.
    bool StopPolled();

    // Marks the window busy for a long calculation: Busy set and
    // StopRequested cleared on entry (with the hour-glass cursor when asked),
    // Busy cleared on every way out (and the default cursor back where the
    // record says so).
    class BusyScope {
    public:
        explicit BusyScope(TopicFrame& form, bool hourGlass = false);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TopicFrame& form_;
    };

protected:
    using FrameMenu = TopicFrameMenu;
    // Builds the standard menu with its handlers bound: "&Close", the
    // family's menus, "&Print" (its head items, the print commands of the
    // record, a kind the report engine does not know disabled, the separator,
    // "Copy to clipboard", "Print window") and "&Help".
    void BuildFrameMenu(const FrameMenu& menu = {});
    // "&Examples I" and "E&xamples II" (or the given names and captions) in the menu bar.
    std::pair<MenuItem*, MenuItem*> AddExampleMenus(MainMenu* bar, const QString& caption = QStringLiteral("&Examples I"),
                                                    const QString& captionII = QStringLiteral("E&xamples II"),
                                                    const char* nameII = "BeispieleII1");
    // The items "Graph - Layout &1" .. of `menu`, one per name, bound to `click` where given.
    static std::vector<MenuItem*> AddLayoutItems(MenuItem* menu, std::span<const char* const> names,
                                                 const std::function<void(QObject*)>& click = {});

    // Binds the number edits' handlers; `selectOnEnter`: entering an edit
    // selects its text as a click does.
    void BindNumberEdits(std::span<MaskEdit* const> edits, bool selectOnEnter = true);
    void BindNumberEdits(std::initializer_list<MaskEdit*> edits) {
        BindNumberEdits(std::span<MaskEdit* const>(edits.begin(), edits.size()));
    }
    // Enter in `from` moves the focus to `to`.
    void AddEnterJump(QWidget* from, QWidget* to);
    // The bottom close button: a stop request, and closing when idle.
    void BindCloseButton(QWidget* button);
    // A help picture: the window's help when clicked.
    void BindHelpPicture(Image* image);

    // --- panels ---------------------------------------------------------------------------
    // Sizes the client area `width` wide and `topHeight` + `bottomHeight`
    // high and fills it with two panels without bevel in the face colour:
    // "Pan_Oben" over the client area, then "Pan_Unten" below it, aligned to
    // the bottom before the top one takes the rest.
    void BuildTopAndBottomPanels(Panel*& top, Panel*& bottom, int width, int topHeight, int bottomHeight);
    // "Pan_Unten" across the foot of the client area as it is now, `height`
    // high, without bevel in the face colour and aligned to the bottom.
    Panel* BuildBottomPanel(int height);
    // The buttons of a panel `width` wide, returned in table order, and its
    // help picture, bound to the help command.
    std::vector<BitBtn*> BuildPanelButtons(Panel* panel, int width, std::span<const FrameButton> buttons,
                                           const FrameHelpPicture& help = {}, Image** picture = nullptr);

    // The frame's part of the form events; windows that override them call these.
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void ApplyMasks();

    TopicFrameValues values_;
    std::vector<std::pair<const QObject*, QWidget*>> enterJumps_;
};

// A file dialog of a window's files, opened in the program's "Files" folder:
// false when the user cancels, else `file` is the chosen file.
bool ExecuteInFilesFolder(FileDialog& dialog, QString& file);
// "Save" of a window's results: as ExecuteInFilesFolder, with the dialog's
// default extension added where `defaultExt`; an existing file is only taken
// once the user agrees to overwrite it (question 26, of the given type).
bool ChooseResultsFile(SaveDialog& dialog, QString& file, MsgDlgType question = MsgDlgType::Confirmation,
                       bool defaultExt = false);

// A panel in the topic face colour at `bounds` with the given alignment,
// without bevel unless `bevel`.
Panel* MakeTopicPanel(QObject* parent, const char* name, QRect bounds, Align align = Align::None, bool bevel = false);

// The words of a blank-separated list of names; none for nullptr.
QStringList SplitNames(const char16_t* names);

}  // namespace kv
