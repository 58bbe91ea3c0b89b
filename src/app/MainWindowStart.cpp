// Main window: creation (the program's start-up work) and showing.
#include <QDir>

#include "app/Mylabel.h"
#include "app/ProgramStart.h"
#include "app/StartupGraphSettings.h"
#include "app/MainWindow.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "objects2d/editing/ConstructionState.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Paths.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "topics/conics/ConicSectionState.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

// Line breaks of the resolution warning: line feed, then carriage return.
const QString kBreak = QStringLiteral("\n\r");

QString DpiWarningText() {
    return QStringLiteral("An error free running of this program is only possible with   ") + kBreak +
           QStringLiteral("  ") + kBreak +
           QStringLiteral("font size configuration of 96 dpi! Please read in the help file  ") + kBreak +
           QStringLiteral("  ") + kBreak +
           QStringLiteral("under the item <Using notes> how this problem can be handled.  ") + kBreak +
           QStringLiteral("  ") + kBreak +
           QStringLiteral("You can ran this menu item by pressing F1 after starting the program. ");
}

}  // namespace

void MainWindow::SetHelpFile() {
    const QString helpFile = ProgramFolder + QStringLiteral("/Help/KVHelp.hlp");
    HelpSystem::SetHelpFile(helpFile);
    if (Application* app = App()) app->HelpFile = helpFile;
}

// The shared state of the graph windows, the 3D window, the construction and
// the general conic window starts as the program expects it; the switches not
// named here keep their zero start values.
void MainWindow::ResetSharedState() {
    TopicFormOpen = 0;
    GraphMarginLayout = 0;
    TopicRedrawByMausOperation = 0;
    GraphShowAxes = 1;
    GraphShowText = 0;
    GraphShowValues = 0;
    GraphAxesInside = 0;
    GraphAxesInFront = 0;
    ExampleViewFlag = 0;
    ConstructionExample = 0;
    ConicSectionVariant = 0;
    LargeNumbersMode = 0;
    LinesAndVectorsMode = 0;
    LinearCombinationMode = 0;
    TangentCotangentMode = 0;
    LineSlopeMode = 0;
    ConicSectionMode = 0;
    PyramidSectionMode = 0;
    SineCosineMode = 0;
    HypothesisTestGraph = 0;
    TriangleGraph = 0;
    ObjectConstructionMode = 0;
    AuxConstructionMode = 0;
    AuxObjectsMode = 0;
    DerivativeOrder = 0;
    TransformMultiSelect = 1;
    SimulationRunning = 0;
    SimulationPaused = 0;
    SimulationEnded = 0;
    ResetGeneralConicState();
}

void MainWindow::FormCreate() {
    Graph3DBackColor1 = 0x800000;
    Graph3DBackColor2 = 0x800000;
    ResetSharedState();
    PrintBitmap = std::make_unique<Bitmap>();

    if (ScreenPixelsPerInch() > 96) ShowMessage(DpiWarningText());

    StatusBar1->Panels(1).SetWidth(ScreenWidth() - StatusBar1->Panels(0).Width() - StatusBar1->Panels(2).Width() - 30);
    LayoutStartScreen();

    ObjectNames = std::make_unique<QStringList>();
    for (const ObjectKindIndex& kind : kObjectKindIndices) {
        *kind.last = -1;
        *kind.undo = *kind.last;
    }

    GraphFunctionTerm.clear();
    ProgramFolder.clear();
    GraphPicture = std::make_unique<Bitmap>();
    GraphObjectLayer = std::make_unique<Bitmap>();
    GraphCurveLayer = std::make_unique<Bitmap>();
    GraphAuxLayer = std::make_unique<Bitmap>();
    GraphComposite = std::make_unique<Bitmap>();
    RotationStep3D = 1;

    ProgramFolder = QDir::currentPath();
    SetHelpFile();

    BackgroundBitmap = std::make_unique<Bitmap>();
    BackgroundJpeg = std::make_unique<QImage>();
    try {
        *BackgroundJpeg = JpegCodec::Load(ExistingPath(ProgramFolder + QStringLiteral("/Lists/WMScreen.jpg")));
        BackgroundBitmap->Assign(*BackgroundJpeg);
    } catch (...) {
        // no picture: the start screen stays empty
    }

    ExampleRunning = 0;
    SetStartValues();

    ScreenColourDepthSource = &ScreenColourDepth;
    LoadGlobalSettings();

    MouseZoomExact = IniReadBool(GlobalIni, QStringLiteral("Graph"), QStringLiteral("Zoomexakt")) ? 1 : 0;

    const bool show = IniReadBool(GlobalIni, QStringLiteral("Image"), QStringLiteral("Show"));
    ShowBackground(show);

    try {
        ReadStartupGraphSettings();   // damaged values take their defaults
    } catch (...) {
        // out of memory and the like: what was read stays, the rest keeps its start value
    }
    LinearScaling = (AxisResolutionMode == 1 || AxisResolutionMode == 2) ? 1 : 0;
    // Maximized; the bounds of the whole screen serve where no window manager maximizes.
    SetBounds(0, 0, ScreenWidth(), ScreenHeight());
    SetWindowState(WindowState::Maximized);
}

void MainWindow::FormShow() {
    ProgramFolder = QDir::currentPath();
    SetHelpFile();
}

}  // namespace kv
