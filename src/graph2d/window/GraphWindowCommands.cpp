// Graph window: which commands a topic offers. The rules run in a fixed
// order; a later rule can undo what an earlier one set.
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

// Fits the window's menu items and tool bar buttons to the current topic, read from global mode
// flags, GraphMode, GraphStyleIndex and the record from CurrentWindowTopics.
// ApplyCommandVisibility and ApplyFurtherCommandRules are straight lists of rules over shared
// controls, so moving a rule can change which state is left standing. Many rules switch a control
// in one direction only and rely on the defaults set while the window was built. M_MenueChange
// shows or hides the snap and picker commands by the number of objects, and the mouse handlers
// keep the scaling item's caption current.
bool PanelTopic() {
    return LinearCombinationMode || LinesAndVectorsMode || TangentCotangentMode || LineSlopeMode;
}

bool SectionTopic() {
    return ConicSectionMode || PyramidSectionMode;
}

// Compares the one global GraphMode with each entry; an empty list gives false.
bool ModeIn(std::initializer_list<int> modes) {
    for (int m : modes) {
        if (GraphMode == m) return true;
    }
    return false;
}

// An entry that does not parse as an integer gives 8; a number that does parse is returned as it
// stands.
std::int32_t ReadSnapRange() {
    return StrToIntDef(IniReadString(GlobalIni, QStringLiteral("Graph"), QStringLiteral("FangSchnitt")), 8);
}

}  // namespace

void GraphWindow::ApplyCommandVisibility() {
    if (SectionTopic()) M_AlleAnfasser->SetVisible(false);
    // Without linear scaling nothing is set here, and the measuring entries stay hidden as
    // BuildMenu left them.
    if (LinearScaling) {
        M_Messen->SetVisible(!SectionTopic());
        N_Messen->SetVisible(!SectionTopic());
    }
    // The operation form button takes the place of the text button. For the tangent-cotangent
    // topic this place is not final: the PanelTopic rule below moves the button again and disables
    // it.
    if (ObjectConstructionMode || TangentCotangentMode) {
        Btn_Operationsformular->SetBounds(Btn_Text->Left(), Btn_Text->Top(), Btn_Operationsformular->Width(),
                                          Btn_Operationsformular->Height());
        Btn_Operationsformular->Show();
    }
    if (LineSlopeMode) Btn_Anfasser->Hide();
    // Has to follow the rule above, whose Show() it takes back for auxiliary constructions.
    if (AuxConstructionMode) {
        Btn_Operationsformular->Hide();
        Btn_Fang->Hide();
        Btn_Anfasser->Hide();
    }
    if (LinearCombinationMode || LinesAndVectorsMode) {
        Btn_Fang->Hide();
        Btn_Anfasser->Hide();
    }
    const WindowTopics topics = CurrentWindowTopics();
    // BuildMenu hides both entries, so topics without the take-over need no else branch.
    if (topics.OffersFunctionTakeOver) {
        M_Funktionholen->SetVisible(true);
        N_Funktionholen->SetVisible(true);
    }
    if (SectionTopic() || SineCosineMode || TangentCotangentMode) Btn_Fang->Hide();
    // Shows the operation form button greyed out for the modes from kModeThales to kModeLast, two
    // excepted, and for the panel topics. It must read Btn_Beschrift's position before that button
    // is shifted further down: with BuildToolBar's layout it lands at 429 and, being 25 wide, ends
    // at 454, just where the shifted label button begins.
    if ((GraphMode >= kModeThales && GraphMode <= kModeLast && GraphMode != kModeObjectConstruction &&
         GraphMode != kModeFunctionValues) ||
        PanelTopic()) {
        SpeedButton* neighbour = TangentCotangentMode ? Btn_Referenz : Btn_Beschrift;
        Btn_Operationsformular->SetBounds(neighbour->Left(), Btn_Text->Top(), Btn_Operationsformular->Width(),
                                          Btn_Operationsformular->Height());
        Btn_Operationsformular->Show();
        Btn_Operationsformular->SetEnabled(false);
    }
    // The caption names what a click will do, so it is the opposite of the present state.
    M_Text->SetCaption(GraphShowText ? QStringLiteral("Hide text") : QStringLiteral("Show text"));
    if (RunningPointMode) {
        M_Objekte->SetEnabled(false);
        M_Objekte2->SetEnabled(false);
    }
    // An applied layout keeps its own value; the sine-cosine rule comes second because it
    // overrides even that.
    if (!GraphLayoutApplied) GraphShowValues = 1;
    if (SineCosineMode) GraphShowValues = 0;
    // Only the top edge depends on the topic. A reserve of 20, for example, gives 44, the top that
    // BuildPictureControls uses; width and height are kept.
    const int top = topics.OwnGraphFrame && HypothesisTestGraph ? 59 : PaintBoxReserve + 24;
    Pb_PaintBox1->SetBounds(PaintBoxReserve2, top, Pb_PaintBox1->Width(), Pb_PaintBox1->Height());
    M_Bildeinfuegen->SetEnabled(ImageCopied);
    for (SpeedButton* b : {Btn_Hilfslinien, Btn_Referenz}) b->SetVisible(AuxConstructionMode);
    for (MenuItem* m : {M_Hilfslinien, M_Referenz, N_Hilfslinien, N_Referenz}) m->SetVisible(AuxConstructionMode);
    if (AuxObjectsMode) {
        M_Hilfslinienzeigen->SetCaption(QStringLiteral("Auxiliary lines"));
        M_Blockspeichern->SetVisible(false);
        N_Dateien->SetVisible(false);
    } else {
        M_Hilfslinienzeigen->SetCaption(QStringLiteral("Text"));
        // The shift is relative to the present position, so each run of this branch moves the
        // button another 25 pixels.
        Btn_Beschrift->SetLeft(Btn_Beschrift->Left() + 25);
        M_Optionen->SetVisible(false);
    }
    Btn_Gruppe_Loeschen->SetHint(QStringLiteral("Delete certain objects"));
    // The commands are set for the last object, index objects - 1, which exists only because the
    // count is above zero.
    if (const int objects = GraphObjects().Count(); objects > 0) {
        ObjectsAtOpen = 1;
        // The window is not painted yet: the update must not redraw.
        const std::uint8_t loading = ObjectFileLoading;
        // The old value is put back afterwards instead of 0, so a load that is already under way
        // keeps its flag.
        ObjectFileLoading = 1;
        UpdateObjectCommands(objects - 1);
        ObjectFileLoading = loading;
    } else {
        DisableObjectCommands();
        for (MenuItem* m : {M_Analyse, M_Hilfslinien, M_Referenz}) m->SetEnabled(false);
    }
    if (GraphStyleIndex == kStyleObjectConstruction || GraphStyleIndex == kStyleAuxConstruction) {
        M_Drucken->SetEnabled(false);
        Sp_Btn_Drucken->SetEnabled(false);
    }
}

void GraphWindow::ApplyFurtherCommandRules() {
    const WindowTopics topics = CurrentWindowTopics();
    // Button, menu entry and separator go together, so that no lone separator line is left in the
    // menu.
    if (GraphStyleIndex == kStyleObjectConstruction || GraphStyleIndex == kStyleAuxConstruction ||
        GraphStyleIndex == kStyleMeasurementSeries || topics.NoTextCommand || TangentCotangentMode || LineSlopeMode ||
        GraphMode == kModeAdditionSubtraction) {
        Btn_Text->Hide();
        M_Text->SetVisible(false);
        N_Text->SetVisible(false);
    }
    if (PanelTopic() ||
        ModeIn({kModeAdditionSubtraction, kModeInterest, kModeSquareRoots, kModeDecimalFraction, kModeLogisticEquationI,
                kModeLogisticEquationII}) ||
        (TangentNormalGraph && ExampleRunning))
        M_Einstellungen->SetVisible(false);
    // Overrides the rule above for the button alone; the menu entry keeps its state. A topic that
    // sets no value here changes nothing.
    if (topics.TextCommandShown) Btn_Text->SetVisible(*topics.TextCommandShown);
    M_Fang->SetVisible(SectionTopic());
    N_Fang->SetVisible(SectionTopic());
    // Other topics leave SnapRange at the value it had.
    if (SectionTopic() || PickersEnabled) SnapRange = ReadSnapRange();

    // ObjectConstructionMode lifts only the last group of exclusions. A binomial distribution gets
    // the scaling command in that mode and not otherwise, while a bell curve is refused either way
    // because its mode is in the unconditional list.
    const bool scalingOffered =
        AxisResolutionMode == 3 && !PanelTopic() && !AuxConstructionMode &&
        !ModeIn({kModeIrrationalNumbers, kModeAdditionSubtraction, kModeInterest, kModeSquareRoots,
                 kModeDecimalFraction, kModeComplexRoots, kModeComplexFormats, kModeBellCurve, kModeLogisticEquationI,
                 kModeLogisticEquationII, kModeStarCurves, kModeCircleTangents}) &&
        !topics.NoScalingCommand &&
        (ObjectConstructionMode ||
         !(SectionTopic() ||
           ModeIn({kModeBinomialDistribution, kModePoissonDistribution, kModeHypergeometricDistribution}) ||
           TopicLayout || topics.ScalingOnlyWithObjects));
    M_Aufloes->SetVisible(scalingOffered);
    N_Aufloes->SetVisible(scalingOffered);

    const bool zoomGroup = !(SineCosineMode || LargeNumbersMode || HypothesisTestGraph || TangentCotangentMode ||
                             ModeIn({kModeAdditionSubtraction, kModeInterest, kModeSquareRoots, kModeDecimalFraction,
                                     kModeLogisticEquationI, kModeLogisticEquationII}));
    // The reset button is enabled here with its group but disabled again at the end of the method.
    for (SpeedButton* b : {Sp_Btn_Zoom_Kleiner, Sp_Btn_Zoom_Ursprung, Sp_Btn_Zoom_Groesser, Sp_Btn_Einstellungen})
        b->SetEnabled(zoomGroup);
    M_Einstellungen->SetEnabled(zoomGroup);
    M_Zoom->SetEnabled(zoomGroup);
    // Only disables: when the group is available, objects menus that an earlier rule switched off
    // stay off.
    if (!zoomGroup) {
        Btn_Text->SetEnabled(false);
        M_Objekte->SetEnabled(false);
        M_Objekte2->SetEnabled(false);
    }
    // Must follow the zoom group, which would otherwise enable the settings button again.
    // LinearScaling is only ever switched on here, never cleared.
    if (GraphLayoutApplied) {
        Optionen1->SetEnabled(false);
        Sp_Btn_Einstellungen->SetEnabled(false);
        Optionen1->SetImage(1, GraphGlyphIcon(GraphGlyph::SettingsLocked));
        Sp_Btn_Einstellungen->SetGlyph(GraphGlyphIcon(GraphGlyph::SettingsLocked));
        if (LayoutLinearScaling) LinearScaling = 1;
    }
    // These three modes lost the text button with the zoom group just above and get it back here;
    // the next rule can still take it away.
    if (ModeIn({kModeInterest, kModeLogisticEquationI, kModeLogisticEquationII})) Btn_Text->SetEnabled(true);
    if (topics.NoObjectCommands || LineSlopeMode) {
        for (SpeedButton* b : {Btn_Text, Sp_Btn_Einstellungen}) b->SetEnabled(false);
        M_Objekte->SetEnabled(false);
        M_Objekte2->SetEnabled(false);
        M_Aufloes->SetVisible(false);
        M_Text->SetVisible(false);
    }
    if (LinearCombinationMode || LinesAndVectorsMode) {
        Sp_Btn_Einstellungen->SetEnabled(false);
        M_Objekte->SetEnabled(false);
        M_Objekte2->SetEnabled(false);
        M_Aufloes->SetVisible(false);
    }
    if (SineCosineMode || topics.NoObjectCommands || LargeNumbersMode || HypothesisTestGraph || PanelTopic() ||
        ModeIn({kModeAdditionSubtraction, kModeInterest, kModeSquareRoots, kModeDecimalFraction, kModeLogisticEquationI,
                kModeLogisticEquationII})) {
        // (The drawing items are never shown, see BuildMenu.)
        for (MenuItem* m : {M_Objektdateispeichernunter, M_Blockspeichern, N_Dateien}) m->SetVisible(false);
    }
    // The default view has nothing to reset, so this comes after the zoom group rule and holds for
    // each topic.
    Sp_Btn_Zoom_Ursprung->SetEnabled(false);
    M_Zoom_Ursprung->SetEnabled(false);
    // Stays last, so that no rule of this method changes a state after it.
    DisableCommandsNotBuilt();
}

// Bound to the menu's OnChange at the end of BuildMenu, so these states follow the object count
// while the window is open.
void GraphWindow::M_MenueChange(QObject* Sender) {
    (void)Sender;
    if (GraphObjects().Count() <= 0) {
        for (MenuItem* m : {M_Objektfang2, M_Objektfangbereich, N_Objektfang, M_OptionenAnfasser, N_OptionenAnfasser,
                            M_Koord, N_Koord})
            m->SetVisible(false);
        Btn_Anfasser->SetEnabled(false);
        Btn_Fang->SetEnabled(false);
        return;
    }
    const WindowTopics topics = CurrentWindowTopics();
    // Leaves the entries as they are: these topics are neither offered the commands nor have them
    // hidden here once objects exist.
    if (AuxConstructionMode || ParametricCurveMode || SectionTopic() || topics.NoPickerCommands) return;
    for (MenuItem* m : {M_Objektfang2, M_Objektfangbereich, N_Objektfang, M_OptionenAnfasser, N_OptionenAnfasser,
                        M_Koord, N_Koord})
        m->SetVisible(true);
    Btn_Anfasser->SetEnabled(true);
    Btn_Fang->SetEnabled(true);
}

void GraphWindow::bsSkinMainMenuBar1MouseEnter(QObject* Sender) {
    (void)Sender;
    // The item always offers the other scaling.
    M_Aufloes->SetCaption(LinearScaling ? QStringLiteral("Non-linear scaling") : QStringLiteral("Linear scaling"));
}

// update() only queues a repaint, so the bar is redrawn when control is back in the event loop.
void GraphWindow::bsSkinMainMenuBar1MouseLeave(QObject* Sender) {
    (void)Sender;
    M_Menue->update();
}

}  // namespace kv
