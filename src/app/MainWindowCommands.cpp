// Main window: the menu and tool bar, and the commands behind them.
#include <QKeySequence>

#include "app/Companions.h"
#include "app/MenuCommands.h"
#include "app/ToolbarGlyphs.h"
#include "app/TopicRegistry.h"
#include "app/MainWindow.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/NumberText.h"
#include "platform/print/Printer.h"
#include "platform/ui/Controls.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr int kScene3DWindow = 42;   // the 3D window, View3DWindow

// CommandAvailable and RunMenuCommand both rely on this test, so a further window pattern has to
// be listed here to be enabled by its target and to be run at all.
bool OpensTopicWindow(CommandKind kind) {
    return kind == CommandKind::W || kind == CommandKind::Wc || kind == CommandKind::P ||
           kind == CommandKind::Pn || kind == CommandKind::P0;
}

}  // namespace

// Turns the flat table into a tree in one pass, so each menu must stand before its items. An entry
// of depth d hangs on parents[d - 1]; at() throws if the table skips a level.
void MainWindow::BuildMenu() {
    std::vector<MenuItem*> parents;   // the open menu of each depth
    int separator = 0;
    for (const MenuCommand& command : MainMenuCommands()) {
        QObject* parent = command.depth == 0 ? static_cast<QObject*>(bsSkinMainMenuBar1)
                                             : parents.at(command.depth - 1u);
        // Separators have no name in the table and are numbered N1, N2 and so on in table order.
        const QByteArray name = command.name ? QByteArray(command.name) : "N" + QByteArray::number(++separator);
        auto* item = Make<MenuItem>(parent, name.constData(), QRect(), QString::fromUtf16(command.caption));
        items_.insert(name, item);
        if (command.shortcut) item->SetShortCut(QKeySequence(command.shortcut));
        if (command.kind == CommandKind::Menu) {
            // Menus of the same or greater depth end here. A submenu at depth 1 cuts the list to
            // its top-level menu and becomes parents[1], the parent of the depth 2 items that
            // follow.
            parents.resize(command.depth);
            parents.push_back(item);
        } else if (command.kind != CommandKind::Separator) {
            // The handler keeps a reference to the table entry, so the table has to outlive the
            // menu items.
            item->OnClick = [this, &command](QObject*) { RunMenuCommand(command); };
        }
    }
    M_Hintergrund = Item("M_Hintergrund");
}

// Lays the bar out from left to right, with x as the next free position. From x = 4 a button moves
// it to 29; a separator then puts its bevel at 32 and the next button starts at 37.
void MainWindow::BuildToolbar() {
    int x = 4;
    int index = 0;
    for (const ToolbarButton& b : ToolbarButtons()) {
        if (!b.hint) {
            auto* bevel = Make<Bevel>(Pan_Werkzeug, b.name, {x + 3, 6, 2, 21});
            bevel->SetShape(BevelShape::Box);
            x += 8;
        } else {
            auto* button = Make<SpeedButton>(Pan_Werkzeug, b.name, {x, 4, 25, 25});
            button->SetFlat(true);
            button->SetGlyph(ToolbarGlyph(b.glyph));
            button->SetHint(QString::fromUtf16(b.hint));
            // The index is captured by value and counts separators too, because RunToolbarButton
            // uses it in the full table. toolButtons_ holds the buttons alone and has a different
            // numbering.
            button->OnClick = [this, index](QObject*) { RunToolbarButton(index); };
            toolButtons_.push_back(button);
            x += 25;
        }
        ++index;
    }
}

// Decides by the kind of the command whether its target exists. Menus and separators count as
// available, as does a special command whose handler has no condition of its own below.
bool MainWindow::CommandAvailable(const MenuCommand& command) const {
    if (OpensTopicWindow(command.kind)) return FindTopicOpener(command.form) != nullptr;
    if (command.kind == CommandKind::G) return FindGraphCommand(command.name) != nullptr;
    if (command.kind != CommandKind::Special) return true;
    if (!command.handler) return false;
    if (command.handler == &MainWindow::M_RotationsparaboloidClick) return FindTopicOpener(kScene3DWindow) != nullptr;
    if (command.handler == &MainWindow::M_TexteditorClick) return CompanionBuilt(Companion::TextEditor);
    if (command.handler == &MainWindow::M_MalprogrammClick) return CompanionBuilt(Companion::PaintProgram);
    if (command.handler == &MainWindow::M_BlockfallClick) return CompanionBuilt(Companion::Blockfall);
    return true;
}

// Needs the menu and the tool bar already built. The menu items come first, since a button that
// stands for a menu command copies the enabled state of its item.
void MainWindow::UpdateCommandStates() {
    for (const MenuCommand& command : MainMenuCommands()) {
        if (command.name) Item(command.name)->SetEnabled(CommandAvailable(command));
    }
    std::size_t button = 0;
    for (const ToolbarButton& b : ToolbarButtons()) {
        // Separators have no entry in toolButtons_, so the counter advances for real buttons only.
        if (!b.hint) continue;
        const bool available = b.command ? Item(b.command)->Enabled() : FindTopicOpener(b.form) != nullptr;
        toolButtons_.at(button++)->SetEnabled(available);
    }
}

void MainWindow::RunToolbarButton(int index) {
    const ToolbarButton& b = ToolbarButtons()[static_cast<std::size_t>(index)];
    if (b.command) {
        // The item's state is asked again at the click, so a button never runs a command whose
        // menu item is disabled.
        if (MenuItem* item = Item(b.command); item && item->Enabled()) RunMenuCommand(*FindMenuCommand(b.command));
        return;
    }
    // The buttons of their own open their window plainly, with no switches set.
    if (TopicOpener open = FindTopicOpener(b.form)) {
        open();
        // The main window may have been closed while the topic window was open; FormClose then
        // clears gMainWindow, and the status bar is left alone.
        if (gMainWindow == this) SetTopicStatus(QString());
    }
}

void MainWindow::RunMenuCommand(const MenuCommand& command) {
    if (OpensTopicWindow(command.kind)) {
        RunTopicCommand(command);
    } else if (command.kind == CommandKind::G) {
        if (GraphCommand run = FindGraphCommand(command.name)) run(*this);
    } else if (command.kind == CommandKind::Special && command.handler) {
        (this->*command.handler)();
    }
}

// The topic window patterns: the switches of the pattern and of the command
// are in force exactly while the window is open.
void MainWindow::RunTopicCommand(const MenuCommand& command) {
    TopicOpener open = FindTopicOpener(command.form);
    // Leaves before any shared switch is touched when no opener is registered for the window.
    if (!open) return;
    const CommandKind kind = command.kind;
    const bool pickers = kind == CommandKind::P || kind == CommandKind::Pn || kind == CommandKind::P0;
    if (pickers) {
        PickersEnabled = 1;
        // The margin layout is on for P and Pn and off for P0; all three have the pickers on.
        GraphMarginLayout = kind == CommandKind::P0 ? 0 : 1;
    }
    // Runs after the pattern's switches are set, so a command can override them for its own
    // window.
    if (command.before) command.before();
    if (command.status) SetTopicStatus(QString::fromUtf16(command.status));
    open();
    // Pn is left out on purpose of the pattern: it keeps the construction objects, as does W.
    if (kind == CommandKind::Wc || kind == CommandKind::P || kind == CommandKind::P0) ClearAllObjects(false);
    // Goes through gMainWindow and not through this object, because closing the main window during
    // open() resets that pointer.
    if (gMainWindow) gMainWindow->SetTopicStatus(QString());
    if (pickers) {
        PickersEnabled = 0;
        GraphMarginLayout = 0;
    }
    // Comes last, when the pickers and the margin layout are already back at 0.
    if (command.after) command.after();
}

void MainWindow::M_DruckereinrichtungClick() {
    SetTopicStatus(QStringLiteral("Printer setup "));
    ThePrinter().SetupDialog();
    SetTopicStatus(QString());
}

// The rotation paraboloid: a built-in scene of the 3D window, in the colours
// of Graph.ini [IntPrinzip] or, when that section is damaged, the defaults.
void MainWindow::M_RotationsparaboloidClick() {
    // The opener is looked up first, so that without a 3D window the scene state stays as it was.
    TopicOpener open = FindTopicOpener(kScene3DWindow);
    if (!open) return;
    ExampleRunning = 0;
    Graph3DFill = 1;
    const QString section = QStringLiteral("IntPrinzip");
    auto integer = [&](const char* key) { return StrToInt(IniReadString(GraphIni, section, QString::fromLatin1(key))); };
    auto flag = [&](const char* key) -> std::uint8_t {
        return IniReadBool(GraphIni, section, QString::fromLatin1(key)) ? 1 : 0;
    };
    // An exception skips the remaining reads, and the handler below then assigns its fixed colours
    // over those already read.
    try {
        Graph3DFrameColor = integer("RahmenColor");
        Graph3DFrameColor2 = integer("RahmenColor2");
        Graph3DFrameFillColor = integer("RahmenFillColor");
        Graph3DTextColor = integer("TextColor");
        Graph3DShowScaling = flag("Textshow");
        Graph3DObjectColor1 = integer("ObjektColor1");
        Graph3DObjectColor2 = integer("ObjektColor2");
        Graph3DScaleColor = integer("SkalColor");
        Graph3DBackColor1 = integer("HintergrundColor1");
        Graph3DBackColor2 = integer("HintergrundColor2");
        Graph3DShowMainAxes = flag("HA");
        Graph3DShowCoordAxes = flag("Scal");
        Graph3DFrameStyle = static_cast<std::uint8_t>(integer("Rahmenart"));
        // The frame switch follows from the style: style 0 means no frame, any other value turns
        // it on.
        Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
    } catch (...) {
        Graph3DFillLineColor = 0;
        Graph3DScaleColor = 0xC0C0C0;
        Graph3DBackColor1 = HighColourDisplay ? 0xFF8000 : 0;
        Graph3DBackColor2 = 0;
        Graph3DObjectColor1 = 0xFFFFFF;
        Graph3DObjectColor2 = 0xC0C0C0;
        Graph3DObjectColor3 = 0xFFFFFF;
        Graph3DFrameFillColor = 0xFF0000;
        Graph3DFrameColor = 0x808000;
        Graph3DFrameColor2 = 0;
        Graph3DTextColor = 0xFFFFFF;
        Graph3DFrameOn = 1;
        Graph3DShowMainAxes = 0;
        Graph3DShowCoordAxes = 1;
        Graph3DFrameStyle = 3;
    }
    AxisLabelRange = 1.0;
    // The scale is 2 divided by the label range, here 2 / 1.0 = 2; the test keeps a range of 0
    // from dividing. SceneScale starts from this base.
    SceneScaleBase = AxisLabelRange != 0 ? 2 / AxisLabelRange : 2;
    AxisExtent = AxisLabelRange;
    SceneScale = SceneScaleBase;
    SceneKind = kSceneRotationParaboloid;
    // Opened last, after the scene kind, colours and scale are in place.
    open();
}

}  // namespace kv
