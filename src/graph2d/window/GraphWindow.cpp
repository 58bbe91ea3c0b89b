// Graph window: creation, showing, activation, painting, keys and closing.
#include "graph2d/window/GraphWindow.h"

#include <cmath>
#include <numbers>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/mouse/Pickers.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphSettingsKeys.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/EscapeKey.h"

namespace kv {

namespace {

// The ranges are inclusive and rest on the numeric order of the mode constants: a mode inserted
// between two bounds joins the topic layout without any change here, and one appended by raising
// kModeLast falls into the last range. FormCreate stores the answer in TopicLayout.
bool IsTopicLayoutMode(int mode) {
    return (mode >= kModeThales && mode <= kModeVarignonParallelogram) ||
           (mode >= kModeCircleVectorForm && mode <= kModeConicSections) ||
           (mode >= kModeTriangleGraphically && mode <= kModeObjectConstruction) || mode == kModeLineIntersection ||
           mode == kModeLinePoint || (mode >= kModePolynomialsII && mode <= kModeCircleCoordinates) ||
           mode == kModeCircleTangents || (mode >= kModePlaneMotions && mode <= kModeLast);
}

// Both sizes must match exactly. A screen of 1920 x 1080 meets none of the size rules below and
// keeps the base reserves.
bool Screen(int width, int height) {
    return ScreenWidth() == width && ScreenHeight() == height;
}

// The layout reserves by topic and screen size; later rules overwrite earlier ones.
void ComputeLayoutReserves() {
    // The rules read LinearScaling, TopicLayout, GraphMode and the topic flags, so these must be
    // set before the call. With LinearScaling and TopicLayout on, a 1280 x 1024 screen starts at
    // 20 and 20 and ends at 120 for both reserves, unless one of the topic rules further down
    // applies.
    const int w = ScreenWidth();
    PaintBoxReserve = 20;
    PaintBoxReserve2 = 0;
    if (LinearScaling) PaintBoxReserve2 = GraphMode == kModeAdditionSubtraction ? 0 : 20;
    // Only the width is tested for 1024, so the height does not matter there. This also replaces
    // the 0 that addition and subtraction got from the rule above.
    if (LinearScaling && (w == 1024 || Screen(1152, 864)))
        PaintBoxReserve2 = TangentNormalGraph || LargeNumbersMode || AuxConstructionMode ? 20 : 40;
    if (LinearScaling && TopicLayout &&
        (Screen(1152, 864) || Screen(1280, 720) || Screen(1280, 768) || Screen(1360, 768)))
        PaintBoxReserve2 = PaintBoxReserve = 80;
    if (LinearScaling && TopicLayout &&
        (Screen(1280, 960) || Screen(1280, 1024) || Screen(1600, 900) || Screen(1600, 1024) || Screen(1600, 1200)))
        PaintBoxReserve2 = PaintBoxReserve = 120;
    // From here on the topic rules no longer ask for LinearScaling, and being last they win over
    // the screen-size rules. The negative reserve makes the visibility test of Shape1 in
    // FormCreate fail, so the white corner stays hidden.
    if (SineCosineMode && (w == 1024 || Screen(1152, 864))) {
        PaintBoxReserve2 = -10;
        PaintBoxReserve = 20;
    }
    if ((ConicSectionMode || PyramidSectionMode) && w == 1024) {
        PaintBoxReserve2 = 5;
        PaintBoxReserve = 20;
    }
    if ((ConicSectionMode || PyramidSectionMode) && Screen(1152, 864)) {
        PaintBoxReserve2 = 0;
        PaintBoxReserve = 20;
    }
    if (TangentCotangentMode || LineSlopeMode || LinesAndVectorsMode || LinearCombinationMode) {
        PaintBoxReserve2 = 0;
        PaintBoxReserve = 10;
    }
    // The two reserves are handled differently: PaintBoxReserve becomes 0 on every screen, while
    // PaintBoxReserve2 changes at the two listed sizes and otherwise keeps what an earlier rule
    // gave it.
    if (HypothesisTestGraph) {
        if (w == 1024) PaintBoxReserve2 = -5;
        if (Screen(1152, 864)) PaintBoxReserve2 = 0;
        PaintBoxReserve = 0;
    }
}

// These are globals that outlive a window, so each new graph window has to put them back or it
// would start with the clicks, points and simulation flags of the one before. FormCreate may
// override some of them later, as it does with PickersVisible for an example with an object file.
void ResetWorkingState() {
    ShowAllPickers = PickersVisible = ReferencePointsOn = FirstPaint = 1;
    MeasureClickCount = MeasureWithMouse = ShowAllCoordinates = FrontObjectKind = BackObjectKind = 0;
    ObjectTrapMarking = ObjectTrapRangeSet = SingleObjectTrap = PointCount = 0;
    SimulationRunning = SimulationPaused = SimulationEnded = ObjectFileLoading = 0;
    AuxLinesHidden = AuxLinesVisible = ChooseGroupForProperties = ObjectsAtOpen = ShowObjectLabels = 0;
    FactorScrollBusy = VectorDisplayBusy = 0;
    ReferencePointsHidden = 1;
    GrabbedPoint = 0;
    ObjectFileName.clear();
    Map1Points = {};
    Map2Points = {};
    Map3Points = {};
    Map4Points = {};
    ResetPickerIndices();   // nothing grabbed
    MouseDragLength = 20.0;
    // Arms the single layout pass that FormCanResize runs and then disarms.
    ResizePending = 1;
    VectorCombDefaults = 1;
    // Outside the linear combination topic both factors keep their previous values.
    if (LinearCombinationMode) CombFactorS = CombFactorR = 0.0;
}

}  // namespace

void GraphWindow::FormCreate() {
    M_MausZoom->SetChecked(MouseZoomExact);
    Shape1->SetBounds(0, 20, 25, 40);
    Shape1->SetColor(clWhite);
    // Must come before ComputeLayoutReserves, which reads TopicLayout; the visibility of Shape1 in
    // turn needs the finished PaintBoxReserve2.
    TopicLayout = IsTopicLayoutMode(GraphMode) ? 1 : 0;
    ComputeLayoutReserves();
    // The white corner fills the strip left of the graph area; where the
    // area starts at the window's edge it would only hide the top values.
    Shape1->SetVisible(LinearScaling && PaintBoxReserve2 > 0);
    ResetWorkingState();
    Optionen1->SetImage(0, GraphGlyphIcon(GraphGlyph::Settings));
    Sp_Btn_Einstellungen->SetGlyph(GraphGlyphIcon(GraphGlyph::Settings));
    M_Objektdateispeichernunter->SetImage(3, GraphGlyphIcon(GraphGlyph::SaveObjects));
    M_Blockspeichern->SetImage(5, GraphGlyphIcon(GraphGlyph::SaveBlock));

    PickersFilled = IniReadBool(GlobalIni, QStringLiteral("Anfasser"), QStringLiteral("Fill"));
    // The caption names what the next click does, not the present state: filled pickers offer
    // "blank".
    M_Anfass_Fuell->SetCaption(PickersFilled ? QStringLiteral("Mouse pickers blank") : QStringLiteral("Mouse pickers filled"));
    const QString pickerShape = IniReadString(GlobalIni, QStringLiteral("Anfasser"), QStringLiteral("Art"));
    // The rectangle is the fallback. An entry other than "KR", or none, leaves these two flags as
    // they are; exactly one of them is set in either case.
    PickerShapeRect = 1;
    PickerShapeCircle = 0;
    if (pickerShape == QStringLiteral("RE")) M_AnfasserRechteck->SetChecked(true);
    if (pickerShape == QStringLiteral("KR")) {
        M_AnfasserKreis->SetChecked(true);
        M_AnfasserRechteck->SetChecked(false);
        PickerShapeRect = 0;
        PickerShapeCircle = 1;
    }

    ClearEscapeKeyState();   // a press recorded before must not abort the first plot
    ApplyCommandVisibility();
    VectorCombDefaults = 1;
    TopicLayer = std::make_unique<Bitmap>();
    TextLayer = std::make_unique<Bitmap>();
    UpdateGraphCaption();
    TrigAnimState.fill(0);   // no unit-circle construction of a previous window is on this one

    for (QWidget* w : std::initializer_list<QWidget*>{Label34, Lbl_Grad, Label35, Lbl_Bogen, Label10, Lbl_Sinus,
                                                       Label11, Lbl_Cosinus, Label18, Lbl_Tangens, Label21,
                                                       Lbl_Cotangens, Label69, Label70, Image25, Image26})
        w->setVisible(SineCosineMode != 0);
    if (ConicSectionMode || PyramidSectionMode) {
        Scroll_1->Hide();
        for (QWidget* w : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(Label43),
                           static_cast<QWidget*>(Lbl_Keg_Winkel), static_cast<QWidget*>(Lbl_Schnitt_Winkel),
                           static_cast<QWidget*>(Label44), static_cast<QWidget*>(Lbl_Art),
                           static_cast<QWidget*>(Chb_Fuell)})
            w->show();
        const QString degree = QString(QChar(0x00B0));
        // The cutting angle is a fixed start text, not computed here.
        Lbl_Schnitt_Winkel->SetCaption(FloatToStrF(14.04L, ffFixed, 15, 2) + degree);
        // The angle of the solid's side with its base: it rises 2.5 over the half base 1.
        Lbl_Keg_Winkel->SetCaption(FloatToStrF(std::atan(2.5L) * 180 / std::numbers::pi_v<long double>, ffFixed, 15, 2) +
                                   degree);
        Lbl_Art->SetCaption(ConicSectionMode ? QStringLiteral("Ellipse segment") : QStringLiteral("Trapezoid"));
        if (PyramidSectionMode) Chb_Fuell->SetCaption(QStringLiteral("Fill pyramid"));
    }
    SetColor(GraphMainColor);
    ApplyFurtherCommandRules();

    // A regression graph keeps the term it was opened with; for other graphs a term left from an
    // earlier window is dropped.
    if (!RegressionGraph) GraphFunctionTerm.clear();
    const WindowTopics topics = CurrentWindowTopics();
    if (!ParametricCurveMode) {
        DerivativeOrder = 0;
    } else {
        // The order of the two tests decides: where a topic gives an order and another asks for no
        // derivative, the result is 0. With neither, DerivativeOrder keeps its earlier value.
        if (topics.ParametricDerivativeOrder) DerivativeOrder = *topics.ParametricDerivativeOrder;
        if (topics.ParametricWithoutDerivative) DerivativeOrder = 0;
    }
    // A setting that does not read as an integer gives a step width of 3.
    GraphStepWidth = static_cast<std::uint8_t>(
        StrToIntDef(IniReadString(GlobalIni, QStringLiteral("Graph"), QStringLiteral("SW")), 3));

    // The start view.
    ApplyDefaultViewRange(ReadDefaultRangeKeys());
    const ViewPresetForms forms = CurrentViewPresetForms();
    ApplyCreationViewPresets(forms);
    ComputeCreationPlotSize(ClientWidth(), ClientHeight(), ScreenWidth(), ScreenHeight());
    ApplyCreationSectionPresets();
    ComputeViewScales();
    ViewYTop = ViewYMax;

    LoadExampleWithObjects();
    LoadConstructionExample();
    // The button ends two pixels inside Btn_Beschrift so that their borders overlap: with a width
    // of 25 and Btn_Beschrift at 100 it runs from 77 to 102.
    Btn_Anfasser->SetBounds(Btn_Beschrift->Left() - Btn_Anfasser->Width() + 2, Btn_Beschrift->Top(),
                            Btn_Anfasser->Width(), Btn_Anfasser->Height());
    Btn_Fang->SetBounds(Btn_Beschrift->Left() + Btn_Fang->Width() - 2, Btn_Beschrift->Top(), Btn_Fang->Width(),
                        Btn_Fang->Height());
    // With a mode set, the button for the operation form takes the place of the undo button, which
    // is hidden.
    if (GraphMode != kModeNone) {
        Btn_Operationsformular->SetLeft(Btn_letzte_OP->Left());
        Btn_letzte_OP->Hide();
    }
    // Has to follow ResetWorkingState, which switched the pickers on. Menu item, popup item and
    // hint change together, since all three offer the same next action.
    if (ExampleWithObjectFile == 1) {
        PickersVisible = 0;
        M_Anfasser->SetCaption(QStringLiteral("Show mouse pickers"));
        PopMenu27->SetCaption(QStringLiteral("Show mouse pickers"));
        Btn_Anfasser->SetHint(QStringLiteral("Show mouse pickers"));
    }
    if (RunningPointExample) {
        for (MenuItem* m : {Speichern1, M_Einstellungen, M_Zoom, M_Drucken}) m->SetEnabled(false);
        for (SpeedButton* b : {Sp_Btn_Schliessen, Sp_Btn_Einstellungen, Sp_Btn_Zoom_Groesser, Sp_Btn_Zoom_Ursprung,
                               Sp_Btn_Zoom_Kleiner, Btn_Text, Sp_Btn_Drucken})
            b->SetEnabled(false);
    }
    if (TangentNormalGraph) {
        M_Aufloes->SetVisible(false);
        M_Text->SetVisible(false);
        N_Text->SetVisible(false);
    }
    // Taken after the presets and the example loaders, so these hold the range the window really
    // starts with rather than the default range.
    StartViewXMin = ViewXMin;
    StartViewXMax = ViewXMax;
    StartViewYMin = ViewYMin;
    StartViewYMax = ViewYMax;
    // Asked anew instead of using the copy taken above, so that it reflects the state after the
    // examples were loaded.
    if (CurrentWindowTopics().NoMeasuringCommand) M_Messen->SetVisible(false);
    M_Menue->update();
}

void GraphWindow::FormShow() {
    // Runs for every graph window; only the parameter forms below depend on TopicFormOpen.
    OpenTopicsAtGraphShow();
    if (!TopicFormOpen) return;
    CreateTopicParameterForms();
    // The three forms of the function-parameter topics also sit at the lower right at once.
    for (std::uint8_t mode : {kModeSineCosineParameters, kModeLogarithmicFunction, kModeLineSlopeIntercept}) {
        Form* f = ParameterFormOfMode(mode);
        // A mode without an open form yields null and is passed over.
        if (!f) continue;
        // The form ends 17 pixels before the right client edge and reaches 37 pixels below the top
        // of the horizontal scroll bar. With a client width of 1000 and a form 300 wide, its left
        // edge is at 683.
        PlaceParameterForm(*f, *this, ClientWidth() - f->Width() - 17, Scb_ScrollBar_Hor->Top() - f->Height() + 37);
    }
}

void GraphWindow::FormActivate() {
    ClipboardImagePasted = 0;
    // The unit-circle construction is moved to the slider's angle. Its state
    // is not cleared here: the window has mostly painted (and drawn the
    // construction) before it is first activated, and a cleared state would
    // draw it a second time over itself. The state a previous window left is
    // cleared when the window is created.
    if (SineCosineMode) Scroll_1Change(this);
}

void GraphWindow::FormPaint() {
    // A paint request can arrive before there is a finished picture; then nothing is copied.
    if (!GraphPicture) return;
    Canvas& canvas = PaintBox1Canvas();
    BitBlt(canvas, 0, Pb_PaintBox1->Top() - PaintBoxReserve - 20, Pb_PaintBox1->Width(), Pb_PaintBox1->Height(),
           GraphPicture->Canvas(), 0, 0, RasterOp::SrcCopy);
    // Ends the painters opened for this copy; one left active would keep the client surface from
    // resizing its pixels.
    EndPaintBoxCanvases();
}

void GraphWindow::FormCanResize(int& newWidth, int& newHeight, bool& resize) {
    (void)newWidth, (void)newHeight;
    resize = true;
    // Resizing is never refused. The flag makes the first query after creation run the layout
    // once; later queries skip it.
    if (ResizePending) {
        FormResize();
        ResizePending = 0;
    }
}

void GraphWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    switch (key) {
    // Returns at once because FormClose asks for the window to be freed, so nothing after Close
    // should touch its members.
    case VK_ESCAPE: Close(); return;
    case VK_F1: Hilfe1Click(this); return;
    // The scroll bar position serves as a direction here: -1 or 1 stands for one step, and it is
    // not counted up from the current position.
    case VK_PRIOR: case VK_UP: Scb_ScrollBar_Ver->SetPosition(-1); break;
    case VK_NEXT: case VK_DOWN: Scb_ScrollBar_Ver->SetPosition(1); break;
    case VK_LEFT: Scb_ScrollBar_Hor->SetPosition(-1); break;
    case VK_RIGHT: Scb_ScrollBar_Hor->SetPosition(1); break;
    default: break;
    }
    // Reached by every key except Escape and F1, including those that scroll nothing.
    UpdateResetViewState();
}

void GraphWindow::Sp_Btn_SchliessenClick(QObject* Sender) {
    (void)Sender;
    Close();
}

void GraphWindow::FormClose(CloseAction& action) {
    TangentNormalGraph = TopicFormOpen = GraphMode = TopicRedrawByMausOperation = 0;
    // The question appears only when there are objects and they were changed. It must come before
    // ClearAll, which would leave nothing to save.
    if (GraphObjects().Count() > 0 && GraphObjects().Modified() &&
        AskCatalogueMessage(225, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
        M_ObjektdateispeichernunterClick(this);
    GraphObjects().ClearAll(false);
    // The modes are noted while their forms still exist, because after ReleaseTopicParameterForms
    // they could no longer be found. The loop goes through all modes since GraphMode has already
    // been cleared above.
    std::vector<std::uint8_t> releasedFormModes;
    for (int mode = kModeNone; mode <= kModeLast; ++mode)
        if (ParameterFormOfMode(static_cast<std::uint8_t>(mode)))
            releasedFormModes.push_back(static_cast<std::uint8_t>(mode));
    ReleaseTopicParameterForms();
    HandBackAtGraphClose(releasedFormModes);
    if (GraphStyleIndex == kStyleObjectConstruction || GraphStyleIndex == kStyleAuxConstruction)
        GraphObjects().ClearAll(false);
    // Tests ExampleRunning before the next line clears it; swapped, the text switch would stay on
    // after an example.
    if (ExampleRunning) GraphShowText = 0;
    ExampleRunning = ConstructionExample = ExampleViewFlag = 0;
    TopicLayer.reset();
    TextLayer.reset();
    ResetLinearScalingAfterGraph();
    EndPaintBoxCanvases();
    action = CloseAction::Free;
    // Clears the global pointer only if it still refers to this window, so one that already points
    // to another graph window is kept.
    if (gGraphWindow == this) gGraphWindow = nullptr;
}

}  // namespace kv
