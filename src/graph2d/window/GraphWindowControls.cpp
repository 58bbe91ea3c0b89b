// Graph window: the controls of the form.
#include <QEvent>
#include <QKeySequence>
#include <QWheelEvent>
#include <utility>

#include "graph2d/mouse/MouseMeasuring.h"
#include "graph2d/window/FunctionPicker.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {

namespace {

// Creates the graph window's menu, tool bar, scroll bars, paint boxes and topic panels and
// connects many of their events to the window's handlers. The constructor runs the build steps
// first and then the binding steps, which can use the control pointers filled by then. What is
// hidden here is a default that the command rules or a topic change later. The event filter
// watches the menu bar, the graph area and the client surface; it closes the canvases before that
// surface changes and sends wheel events to the window.
MenuItem* Item(QObject* parent, const char* name, const QString& caption) {
    return Make<MenuItem>(parent, name, QRect(), caption);
}

// The lone hyphen as caption marks the item as a separating line. Callers keep the pointer so that
// the line can be hidden together with the entries it sets apart.
MenuItem* Separator(QObject* parent, const char* name) {
    return Make<MenuItem>(parent, name, QRect(), QStringLiteral("-"));
}

}  // namespace

// Menu, tool bar, picture controls and topic panels come first, so their pointers are set when the
// later steps run. Moving a binding step ahead of them would let it meet pointers that are not
// filled yet.
GraphWindow::GraphWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form2"));
    SetCaption(QStringLiteral("Graph"));
    KeyPreview = true;
    // The fixed coordinates in the build methods are meant for this size: the coordinate panel
    // starts at 580 and is 20 high, which ends exactly at 600.
    resize(800, 600);
    BuildMenu();
    BuildToolBar();
    BuildPictureControls();
    BuildTopicPanels();
    BindPictureAndHelpCommands();
    BuildObjectFileDialogs();
    BuildBlockCommands();
    BindOperationCommands();
    BindAnalysisCommand();
    BindListingCommands();
    BindDisplaySwitches();
    Client()->installEventFilter(this);
    // Comes after the controls exist, so the change from the design size reaches a complete
    // window.
    SetWindowState(WindowState::Maximized);
}

// The canvases are closed first, while the surface they paint on still exists; the base class
// destructor runs only after this body.
GraphWindow::~GraphWindow() {
    EndPaintBoxCanvases();
    // A newer window may have taken over the global pointer; it must not be cleared by the end of
    // an older one.
    if (gGraphWindow == this) gGraphWindow = nullptr;
}

// Called before each paint and resize of the client surface and from the destructor. Drawing code
// therefore cannot count on a canvas staying open from one event to the next.
void GraphWindow::EndPaintBoxCanvases() {
    box1Canvas_.End();
    box2Canvas_.End();
}

// Paint, resize, enter and leave events are only observed and then go on to Form and the widget.
// Swallowing them would leave the surface unpainted or at its old size.
bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    // The client surface resizes and refills its pixels in these events; no
    // painter of ours may be open on them then.
    if (watched == Client() && (event->type() == QEvent::Paint || event->type() == QEvent::Resize))
        EndPaintBoxCanvases();
    // Both the graph area and the bare client surface hand the wheel to the window. Returning true
    // ends the delivery; otherwise an event that the widget ignores would travel up its parents
    // and could scroll a second time. The cast is valid because the type was tested first.
    if ((watched == Pb_PaintBox1 || watched == Client()) && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched == M_Menue) {
        if (event->type() == QEvent::Enter) bsSkinMainMenuBar1MouseEnter(M_Menue);
        if (event->type() == QEvent::Leave) bsSkinMainMenuBar1MouseLeave(M_Menue);
    }
    return Form::eventFilter(watched, event);
}

// Entries appear in the order in which they are created, so the calls to the other menu builders
// stand where their entries belong. The pointers kept here are what the command rules switch
// later.
void GraphWindow::BuildMenu() {
    M_Menue = Make<MainMenu>(this, "M_Menue");
    // Needed for the enter and leave events that refresh the scaling caption.
    M_Menue->installEventFilter(this);

    Speichern1 = Item(M_Menue, "Speichern1", QStringLiteral("&File"));
    // The entry is hidden at the end of this method and shown again only for topics that offer the
    // take-over.
    M_Funktionholen = Item(Speichern1, "M_Funktionholen", QStringLiteral("Get function"));
    M_Funktionholen->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F));
    M_Funktionholen->OnClick = [this](QObject* s) { M_FunktionholenClick(s); };
    // The chooser it opens may not be part of the program.
    M_Funktionholen->SetEnabled(FunctionPickerOpener != nullptr);
    N_Funktionholen = Separator(Speichern1, "N_Funktionholen");
    M_Objekteladen = Item(Speichern1, "M_Objekteladen", QStringLiteral("Load object file"));
    M_Objekteladen->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_L));
    M_Objektdateispeichernunter = Item(Speichern1, "M_Objektdateispeichernunter", QStringLiteral("Save object file"));
    N20 = Separator(Speichern1, "N20");
    M_Zeichnungladen = Item(Speichern1, "M_Zeichnungladen", QStringLiteral("&Zeichnung laden"));
    M_Zeichnungspeichern = Item(Speichern1, "M_Zeichnungspeichern", QStringLiteral("Zeich&nung speichern"));
    // The drawing commands are not offered: loading and saving a drawing
    // stays with the window (ZeichnungLaden, ZeichnungSpeichern), but saving
    // one would dissolve every block of the construction.
    for (MenuItem* m : {N20, M_Zeichnungladen, M_Zeichnungspeichern}) m->SetVisible(false);
    M_Blockladen = Item(Speichern1, "M_Blockladen", QStringLiteral("Load block"));
    M_Blockladen->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_B));
    M_Blockspeichern = Item(Speichern1, "M_Blockspeichern", QStringLiteral("Save block"));
    N_Dateien = Separator(Speichern1, "N_Dateien");
    // Adds its entries between the separator above and Close.
    BuildPictureMenu();
    M_Schliessen = Item(Speichern1, "M_Schliessen", QStringLiteral("Close"));
    M_Schliessen->OnClick = [this](QObject*) { Close(); };

    M_Einstellungen = Item(M_Menue, "M_Einstellungen", QStringLiteral("&Settings"));
    Optionen1 = Item(M_Einstellungen, "Optionen1", QStringLiteral("Local settings"));
    N_Aufloes = Separator(M_Einstellungen, "N_Aufloes");
    // Just a starting caption: it is rewritten from LinearScaling whenever the mouse enters the
    // menu bar.
    M_Aufloes = Item(M_Einstellungen, "M_Aufloes", QStringLiteral("Linear scaling"));
    M_Aufloes->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_A));
    M_Aufloes->OnClick = [this](QObject* s) { M_AufloesClick(s); };
    M_MausZoom = Item(M_Einstellungen, "M_MausZoom", QStringLiteral("Mouse zooming exactly"));
    M_MausZoom->OnClick = [this](QObject* s) { M_MausZoomClick(s); };
    N_Text = Separator(M_Einstellungen, "N_Text");
    // Another starting caption, replaced from GraphShowText by ApplyCommandVisibility.
    M_Text = Item(M_Einstellungen, "M_Text", QStringLiteral("Hide text"));
    N_Fang = Separator(M_Einstellungen, "N_Fang");
    M_Fang = Item(M_Einstellungen, "M_Fang", QStringLiteral("Mouse - Pick range"));
    N_Messen = Separator(M_Einstellungen, "N_Messen");
    M_Messen = Item(M_Einstellungen, "M_Messen", QStringLiteral("Measurement"));
    // The two measuring entries are not kept in members; they are shown and hidden through their
    // parent M_Messen. Their handlers are not methods of the window but functions that receive it
    // as an argument.
    Item(M_Messen, "M_MessenmitMaus", QStringLiteral("Activate measuring with mouse"))->OnClick = [this](QObject*) {
        M_MessenClick(*this);
    };
    Item(M_Messen, "M_MessenmitEingaben", QStringLiteral("Measuring with value inputs"))->OnClick =
        [this](QObject*) { M_MessenmitEingabenClick(*this); };

    M_Zoom = Item(M_Menue, "M_Zoom", QStringLiteral("&Zoom"));
    // Names and effects are crossed: the item called Kleiner reads "Zoom in" and calls the
    // Groesser handler, and the other one the reverse. The tool bar pairs them in the same way, so
    // go by the caption and change both places together.
    M_Zoom_Kleiner = Item(M_Zoom, "M_Zoom_Kleiner", QStringLiteral("Zoom in"));
    M_Zoom_Kleiner->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_K));
    M_Zoom_Kleiner->OnClick = [this](QObject* s) { Sp_Btn_Zoom_GroesserClick(s); };
    M_Zoom_Groesser = Item(M_Zoom, "M_Zoom_Groesser", QStringLiteral("Zoom out"));
    M_Zoom_Groesser->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_G));
    M_Zoom_Groesser->OnClick = [this](QObject* s) { Sp_Btn_Zoom_KleinerClick(s); };
    M_Zoom_Ursprung = Item(M_Zoom, "M_Zoom_Ursprung", QStringLiteral("Reset view to default"));
    M_Zoom_Ursprung->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_U));
    M_Zoom_Ursprung->OnClick = [this](QObject* s) { Sp_Btn_Zoom_UrsprungClick(s); };

    // Called here so that the object menus stand between Zoom and Option in the bar.
    BuildObjectMenus();

    M_Optionen = Item(M_Menue, "M_Optionen", QStringLiteral("Op&tion"));
    M_Hilfslinien_Option = Item(M_Optionen, "M_Hilfslinien_Option", QStringLiteral("Auxiliary lines"));
    N_Block = Separator(M_Optionen, "N_Block");
    M_Blockloesen = Item(M_Optionen, "M_Blockloesen", QStringLiteral("Extract block"));
    M_Blockloesen->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    M_BlockOperation = Item(M_Optionen, "M_BlockOperation", QStringLiteral("Blo&ck operation"));
    M_Blockloeschen = Item(M_Optionen, "M_Blockloeschen", QStringLiteral("Delete block"));
    M_Blockloeschen->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    N_OptionenAnfasser = Separator(M_Optionen, "N_OptionenAnfasser");
    // Parent of the four picker choices below, so M_MenueChange hides them all by hiding this one
    // entry.
    M_OptionenAnfasser = Item(M_Optionen, "M_OptionenAnfasser", QStringLiteral("Mouse pickers"));
    M_Anfasser = Item(M_OptionenAnfasser, "M_Anfasser", QStringLiteral("Hide mouse pickers"));
    N_Anfasser = Separator(M_OptionenAnfasser, "N_Anfasser");
    M_Anfass_Fuell = Item(M_OptionenAnfasser, "M_Anfass_Fuell", QStringLiteral("Mouse pickers filled"));
    M_AnfasserRechteck = Item(M_OptionenAnfasser, "M_AnfasserRechteck", QStringLiteral("Rectangle"));
    M_AnfasserKreis = Item(M_OptionenAnfasser, "M_AnfasserKreis", QStringLiteral("Circle"));
    // Sits beside the picker submenu, not in it, and is therefore hidden separately for the
    // section topics.
    M_AlleAnfasser = Item(M_Optionen, "M_AlleAnfasser", QStringLiteral("Hide all mouse pickers"));
    N_Objektfang = Separator(M_Optionen, "N_Objektfang");
    M_Objektfang2 = Item(M_Optionen, "M_Objektfang2", QStringLiteral("Object snap"));
    M_Objektfangbereich = Item(M_Optionen, "M_Objektfangbereich", QStringLiteral("Object snap range"));
    N_Koord = Separator(M_Optionen, "N_Koord");
    M_Koord = Item(M_Optionen, "M_Koord", QStringLiteral("Show all coordinate values"));

    // These defaults matter because the rule for "Get function" only ever shows it; without them
    // it would appear for each topic. The measuring pair likewise stays hidden unless scaling is
    // linear.
    for (MenuItem* m : {M_Funktionholen, N_Funktionholen, M_Messen, N_Messen}) m->SetVisible(false);

    M_Drucken = Item(M_Menue, "M_Drucken", QStringLiteral("Pri&nt"));
    BuildPrintMenu();
    Hilfe1 = Item(M_Menue, "Hilfe1", QStringLiteral("&Help"));

    PopupMenu1 = Make<PopupMenu>(this, "PopupMenu1");
    GraphObjects().BuildContextMenu(*this);
    // Bound once the menu is complete: its changes from now on are the commands' states.
    M_Menue->OnChange = [this](QObject* s) { M_MenueChange(s); };
}

// Lays the buttons out from left to right with a running x. The first seven stand at 4, 31, 58 and
// so on up to 166; x is then 193, and the gap of 10 puts Btn_Text at 203.
void GraphWindow::BuildToolBar() {
    pan_buttons = Make<Panel>(this, "pan_buttons", {0, 0, 800, 30});
    pan_buttons->SetAlign(Align::Top);
    int x = 4;
    // Captures x by reference and advances it by 27, the button's 25 pixels and a gap of 2. A
    // button inserted in the row moves all buttons made after it, including the places that
    // ApplyCommandVisibility reads from them.
    auto button = [&](const char* name, const QString& hint) {
        auto* b = Make<SpeedButton>(pan_buttons, name, {x, 3, 25, 25});
        b->SetHint(hint);
        b->SetFlat(true);
        x += 27;
        return b;
    };
    Sp_Btn_Schliessen = button("Sp_Btn_Schliessen", QStringLiteral("Close"));
    Sp_Btn_Schliessen->SetGlyph(GraphGlyphIcon(GraphGlyph::Close));
    Sp_Btn_Schliessen->OnClick = [this](QObject* s) { Sp_Btn_SchliessenClick(s); };
    Sp_Btn_Zoom_Kleiner = button("Sp_Btn_Zoom_Kleiner", QStringLiteral("Zoom in"));
    Sp_Btn_Zoom_Kleiner->SetGlyph(GraphGlyphIcon(GraphGlyph::ZoomIn));
    // The same crossing of names as in the Zoom menu: the hint tells the effect.
    Sp_Btn_Zoom_Kleiner->OnClick = [this](QObject* s) { Sp_Btn_Zoom_GroesserClick(s); };
    Sp_Btn_Zoom_Groesser = button("Sp_Btn_Zoom_Groesser", QStringLiteral("Zoom out"));
    Sp_Btn_Zoom_Groesser->SetGlyph(GraphGlyphIcon(GraphGlyph::ZoomOut));
    Sp_Btn_Zoom_Groesser->OnClick = [this](QObject* s) { Sp_Btn_Zoom_KleinerClick(s); };
    Sp_Btn_Zoom_Ursprung = button("Sp_Btn_Zoom_Ursprung", QStringLiteral("Reset view to default"));
    Sp_Btn_Zoom_Ursprung->SetGlyph(GraphGlyphIcon(GraphGlyph::ResetView));
    Sp_Btn_Zoom_Ursprung->OnClick = [this](QObject* s) { Sp_Btn_Zoom_UrsprungClick(s); };
    Sp_Btn_Einstellungen = button("Sp_Btn_Einstellungen", QStringLiteral("Local settings"));
    Sp_Btn_Einstellungen->SetGlyph(GraphGlyphIcon(GraphGlyph::Settings));
    Sp_Btn_Drucken = button("Sp_Btn_Drucken", QStringLiteral("Print"));
    Sp_Btn_Drucken->SetGlyph(GraphGlyphIcon(GraphGlyph::Print));
    Sp_Btn_Hilfe = button("Sp_Btn_Hilfe", QStringLiteral("Help"));
    Sp_Btn_Hilfe->SetGlyph(GraphGlyphIcon(GraphGlyph::Help));
    x += 10;
    Btn_Text = button("Btn_Text", QStringLiteral("Text"));
    Btn_Text->SetGlyph(GraphGlyphIcon(GraphGlyph::Text));
    // Starts hidden at 230. ApplyCommandVisibility moves it over the text button or to another
    // neighbour before showing it, so this slot is seldom where it appears.
    Btn_Operationsformular = button("Btn_Operationsformular", QStringLiteral("Show operation form"));
    Btn_Operationsformular->SetGlyph(GraphGlyphIcon(GraphGlyph::OperationForm));
    Btn_Operationsformular->Hide();
    Btn_Operationsformular->OnClick = [this](QObject* s) { Btn_OperationsformularClick(s); };
    // Shares hint and glyph with the button before it but has a handler of its own.
    Btn_Einblenden = button("Btn_Einblenden", QStringLiteral("Show operation form"));
    Btn_Einblenden->SetGlyph(GraphGlyphIcon(GraphGlyph::OperationForm));
    Btn_Einblenden->Hide();
    Btn_Einblenden->OnClick = [this](QObject* s) { Btn_EinblendenClick(s); };
    x += 10;
    Btn_letzte_OP = button("Btn_letzte_OP", QStringLiteral("Undo last executed operation"));
    Btn_letzte_OP->SetGlyph(GraphGlyphIcon(GraphGlyph::LastOperation));
    Btn_Gruppe_Loeschen = button("Btn_Gruppe_Loeschen", QStringLiteral("Delete objects"));
    Btn_Gruppe_Loeschen->SetGlyph(GraphGlyphIcon(GraphGlyph::DeleteObjects));
    Btn_Hilfslinien = button("Btn_Hilfslinien", QStringLiteral("Hide auxiliary lines"));
    Btn_Hilfslinien->SetGlyph(GraphGlyphIcon(GraphGlyph::AuxLines));
    Btn_Referenz = button("Btn_Referenz", QStringLiteral("Fade in reference points"));
    Btn_Referenz->SetGlyph(GraphGlyphIcon(GraphGlyph::ReferencePoints));
    // Skips the slot at 402, which puts the label button at 429.
    x += 27;   // room for the picker button left of the label button
    Btn_Beschrift = button("Btn_Beschrift", QStringLiteral("Show object label"));
    Btn_Beschrift->SetGlyph(GraphGlyphIcon(GraphGlyph::ObjectLabels));
    // The label button ends at 454, or at 479 after its shift by 25. The object buttons start at
    // 520, which leaves 41 pixels for the 25 pixel wide snap button even in the shifted case.
    x += 2 * 27 + 10;   // room for the snap button right of it and for the label button's shift
    BuildObjectButtons(x);
    // Made without the helper, since the row has already kept room for this button and the snap
    // button; their left edge starts at 0 and x is not advanced.
    Btn_Anfasser = Make<SpeedButton>(pan_buttons, "Btn_Anfasser", {0, 3, 25, 25});
    Btn_Anfasser->SetHint(QStringLiteral("Hide mouse pickers"));
    Btn_Anfasser->SetFlat(true);
    Btn_Anfasser->SetGlyph(GraphGlyphIcon(GraphGlyph::Pickers));
    Btn_Fang = Make<SpeedButton>(pan_buttons, "Btn_Fang", {0, 3, 25, 25});
    Btn_Fang->SetHint(QStringLiteral("Object snap"));
    Btn_Fang->SetFlat(true);
    Btn_Fang->SetGlyph(GraphGlyphIcon(GraphGlyph::ObjectSnap));
}

// The parts fit together at the design size: the horizontal scroll bar covers 561 to 580, directly
// above the coordinate panel, and the vertical one begins at 30, directly below the tool bar.
void GraphWindow::BuildPictureControls() {
    Pan_Koordinaten = Make<Panel>(this, "Pan_Koordinaten", {0, 580, 800, 20});
    Pan_Koordinaten->SetAlign(Align::Bottom);
    Scb_ScrollBar_Hor = Make<ScrollBar>(this, "Scb_ScrollBar_Hor", {0, 561, 783, 19});
    // The arguments are position, minimum and maximum. The thumb rests at 0 with a single step to
    // either side, so the range says nothing about the size of the graph.
    Scb_ScrollBar_Hor->SetParams(0, -1, 1);
    // Bound after the range is set, so that setting it cannot run the handler on a half-built
    // window. The vertical bar keeps the same order.
    Scb_ScrollBar_Hor->OnChange = [this](QObject* s) { Scb_ScrollBar_HorChange(s); };
    Scb_ScrollBar_Ver = Make<ScrollBar>(this, "Scb_ScrollBar_Ver", {781, 30, 19, 531});
    Scb_ScrollBar_Ver->SetVertical(true);
    Scb_ScrollBar_Ver->SetParams(0, -1, 1);
    Scb_ScrollBar_Ver->OnChange = [this](QObject* s) { Scb_ScrollBar_VerChange(s); };
    Pb_PaintBox1 = Make<PaintBox>(this, "Pb_PaintBox1", {0, 44, 783, 500});
    // Lies inside the graph area: 45 to 745 across and 44 to 444 down, against 0 to 783 and 44 to
    // 544.
    Pb_PaintBox2 = Make<PaintBox>(this, "Pb_PaintBox2", {45, 44, 700, 400});
    // The paint boxes draw on the window's own surface and lie below every
    // control of it: the graph area reaches under the horizontal scroll bar,
    // which must still get its clicks.
    Pb_PaintBox2->lower();
    // Lowered second and therefore lowest of all. With the two calls swapped, the inner box would
    // end up beneath the graph area.
    Pb_PaintBox1->lower();
    Pb_PaintBox1->installEventFilter(this);   // the wheel over the graph scrolls it
    // The inner box passes the mouse to the graph area below it, whose
    // handlers count from its own corner.
    Pb_PaintBox2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Pb_PaintBox1->OnMouseDown = [this](QObject* s, MouseButton b, ShiftState sh, int x, int y) {
        Pb_PaintBox1MouseDown(s, b, sh, x, y);
    };
    Pb_PaintBox1->OnMouseMove = [this](QObject* s, ShiftState sh, int x, int y) { Pb_PaintBox1MouseMove(s, sh, x, y); };
    Pb_PaintBox1->OnMouseUp = [this](QObject* s, MouseButton b, ShiftState sh, int x, int y) {
        Pb_PaintBox1MouseUp(s, b, sh, x, y);
    };
    // Without a bevel and filled white, the panel is a plain white rectangle.
    Shape1 = Make<Panel>(this, "Shape1", {0, 20, 25, 40});
    Shape1->SetBevelOuter(BevelCut::None);
    Shape1->SetColor(clWhite);
    Shape1->Hide();
}

// Builds two hidden panels. Pan_Trigon serves two kinds of topic in the same space: the slider
// with its read-outs, and the row for the cone section, which overlaps the slider.
void GraphWindow::BuildTopicPanels() {
    Pan_Trigon = Make<Panel>(this, "Pan_Trigon", {45, 400, 700, 80});
    Pan_Trigon->Hide();
    Scroll_1 = Make<ScrollBar>(Pan_Trigon, "Scroll_1", {8, 8, 200, 17});
    // Starts at 0 and covers a full turn, 0 to 360, matching the "Degree:" read-out beside it.
    Scroll_1->SetParams(0, 0, 360);
    Scroll_1->OnChange = [this](QObject* s) { Scroll_1Change(s); };
    // The read-outs of the sine-cosine topic, shown in that topic only.
    const struct {
        // Address of the member pointer, so that the loop below can store the label it creates
        // there; the same goes for value.
        Label** caption;
        const char* captionName;
        const char16_t* text;
        Label** value;
        const char* valueName;
        int left, top;
    } readouts[] = {
        {&Label34, "Label34", u"Degree:", &Lbl_Grad, "Lbl_Grad", 220, 4},
        {&Label35, "Label35", u"Radian:", &Lbl_Bogen, "Lbl_Bogen", 220, 22},
        {&Label10, "Label10", u"Sine:", &Lbl_Sinus, "Lbl_Sinus", 360, 4},
        {&Label11, "Label11", u"Cosine:", &Lbl_Cosinus, "Lbl_Cosinus", 360, 22},
        {&Label18, "Label18", u"Tangent:", &Lbl_Tangens, "Lbl_Tangens", 360, 40},
        {&Label21, "Label21", u"Cotangent:", &Lbl_Cotangens, "Lbl_Cotangens", 360, 58},
    };
    // Each value label starts 66 pixels right of its caption. In the first column that is 286 to
    // 356, which just clears the second column at 360.
    for (const auto& r : readouts) {
        *r.caption = Make<Label>(Pan_Trigon, r.captionName, {r.left, r.top, 64, 16}, QString::fromUtf16(r.text));
        *r.value = Make<Label>(Pan_Trigon, r.valueName, {r.left + 66, r.top, 70, 16});
    }
    Label69 = Make<Label>(Pan_Trigon, "Label69", {520, 4, 50, 16}, QStringLiteral("Sine:"));
    Label70 = Make<Label>(Pan_Trigon, "Label70", {520, 22, 50, 16}, QStringLiteral("Cosine:"));
    // Thin bars that serve as the colour key: green beside "Sine:", blue beside "Cosine:", each at
    // about half the height of its label.
    Image25 = Make<Panel>(Pan_Trigon, "Image25", {574, 11, 40, 3});
    Image26 = Make<Panel>(Pan_Trigon, "Image26", {574, 29, 40, 3});
    for (auto [key, colour] : {std::pair{Image25, clGreen}, std::pair{Image26, clBlue}}) {
        key->SetBevelOuter(BevelCut::None);
        key->SetColor(colour);
    }
    Label24 = Make<Label>(Pan_Trigon, "Label24", {8, 12, 110, 16}, QStringLiteral("Cone angle:"));
    Lbl_Keg_Winkel = Make<Label>(Pan_Trigon, "Lbl_Keg_Winkel", {120, 12, 60, 16});
    Label43 = Make<Label>(Pan_Trigon, "Label43", {190, 12, 110, 16}, QStringLiteral("Intersect. angle:"));
    Lbl_Schnitt_Winkel = Make<Label>(Pan_Trigon, "Lbl_Schnitt_Winkel", {300, 12, 60, 16});
    Label44 = Make<Label>(Pan_Trigon, "Label44", {370, 12, 40, 16}, QStringLiteral("Type:"));
    Lbl_Art = Make<Label>(Pan_Trigon, "Lbl_Art", {410, 12, 120, 16});
    Chb_Fuell = Make<CheckBox>(Pan_Trigon, "Chb_Fuell", {540, 10, 110, 20}, QStringLiteral("Fill cone"));
    // Set before OnClick is bound, so the starting tick cannot call the handler.
    Chb_Fuell->SetChecked(true);
    Chb_Fuell->OnClick = [this](QObject* s) { Chb_FuellClick(s); };
    Btn_Einblend = Make<Button>(Pan_Trigon, "Btn_Einblend", {650, 8, 45, 24}, QStringLiteral("&Hide"));
    Btn_Einblend->OnClick = [this](QObject* s) { Btn_EinblendClick(s); };
    // The casts give the list one element type; labels and a check box together would not let the
    // compiler deduce it. The row starts hidden because it lies over the slider and the read-outs.
    // Btn_Einblend is left out of the list and shows whenever the panel does.
    for (QWidget* w : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(Lbl_Keg_Winkel),
                       static_cast<QWidget*>(Label43), static_cast<QWidget*>(Lbl_Schnitt_Winkel),
                       static_cast<QWidget*>(Label44), static_cast<QWidget*>(Lbl_Art),
                       static_cast<QWidget*>(Chb_Fuell)})
        w->hide();

    // Covers 500 to 560 and so ends just above the horizontal scroll bar.
    Pan_Bedien = Make<Panel>(this, "Pan_Bedien", {0, 500, 783, 60});
    Pan_Bedien->Hide();
    Make<Label>(Pan_Bedien, "Label_Ereignis", {8, 8, 72, 16}, QStringLiteral("Events:"));
    ScrollBar100 = Make<ScrollBar>(Pan_Bedien, "ScrollBar100", {84, 8, 200, 17});
    // Starts at 6 events within 2 to 50.
    ScrollBar100->SetParams(6, 2, 50);
    Lbl_Ereignis = Make<Label>(Pan_Bedien, "Lbl_Ereignis", {294, 8, 60, 16});
    Make<Label>(Pan_Bedien, "Label_SW", {8, 32, 72, 16}, QStringLiteral("Step width:"));
    ScrollBar200 = Make<ScrollBar>(Pan_Bedien, "ScrollBar200", {84, 32, 200, 17});
    // Starts at its smallest step width, 1, and goes up to 500.
    ScrollBar200->SetParams(1, 1, 500);
    Lbl_SW = Make<Label>(Pan_Bedien, "Lbl_SW", {294, 32, 60, 16});
    Make<Label>(Pan_Bedien, "Label_Wahrsch", {374, 8, 70, 16}, QStringLiteral("Probability:"));
    Lbl_Wahrsch = Make<Label>(Pan_Bedien, "Lbl_Wahrsch", {449, 8, 120, 16});
    // Bound once the start positions are set, so that building the panel paints nothing.
    ScrollBar100->OnChange = [this](QObject* s) { ScrollBar100Change(s); };
    ScrollBar200->OnChange = [this](QObject* s) { ScrollBar200Change(s); };
}

}  // namespace kv
