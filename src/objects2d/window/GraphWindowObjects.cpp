// Graph window: the object commands' menus and speed buttons, and the two
// store operations that switch them: committing the undo marks and the
// no-object command state.
#include <QKeySequence>

#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

// The parent decides where the entry lands: a child of M_Menue becomes one of the top menus, a
// child of such a menu becomes a command in it. No click handler is attached here, so the caller,
// or a later Bind method, has to set OnClick.
MenuItem* Item(QObject* parent, const char* name, const QString& caption, QKeyCombination key = {}) {
    auto* item = Make<MenuItem>(parent, name, QRect(), caption);
    if (key.toCombined() != 0) item->SetShortCut(QKeySequence(key));
    return item;
}

// A separator is an ordinary MenuItem whose caption is "-". It therefore has a name and a pointer
// of its own, which BuildObjectMenus keeps for N_Hilfslinien and N_Referenz and drops for the
// others.
MenuItem* Separator(QObject* parent, const char* name) {
    return Make<MenuItem>(parent, name, QRect(), QStringLiteral("-"));
}

// One creation command of the menus "Objects I" (menu 1) and "Objects II" (menu 2).
struct CreationItem {
    // A pointer to member, so the table holds no window: BuildObjectMenus fills this member in the
    // window it runs on, and DisableObjectCommandsNotBuilt reads it back from there.
    MenuItem* GraphWindow::* item;
    const char* name;
    const char16_t* caption;
    QKeyCombination key;
    // A hidden command is still created and stored in its member, so loops over the table can
    // dereference each item without a null check.
    bool visible;
    // BuildObjectMenus tests only for 1; any other value puts the command into "Objects II".
    std::uint8_t menu;
    // The name of the separator to create ahead of this command, or nullptr for none.
    const char* separatorBefore;   // a separator ends the previous group
    // Used to ask HasObjectDialog whether the command can be enabled. It need not be unique:
    // M_Textzeile and Textzeile2 both carry "TEE" and so are switched together.
    const char* kind;              // the kind code of the objects it creates
    bool topicForms;               // hides the topic parameter forms around the dialog
    void (GraphWindow::*handler)(QObject*);
};

constexpr QKeyCombination kNoKey{};
constexpr QKeyCombination Alt(Qt::Key key) { return Qt::ALT | key; }

// The order of the rows is the order in which the entries are created within each menu. A new
// command needs a row here, a member in GraphWindow and a handler from KV_CREATION_COMMAND below.
// The kind code stands in both places and has to agree, because the row decides whether the
// command is enabled while the handler decides which dialog opens.
const CreationItem kCreationItems[] = {
    {&GraphWindow::M1, "M1", u"Straight line in two-point-form", Alt(Qt::Key_P), true, 1, nullptr, "GPE", true, &GraphWindow::M1Click},
    {&GraphWindow::M2, "M2", u"Straight line in Slope-Form", kNoKey, false, 1, nullptr, "GTE", false, &GraphWindow::M2Click},
    {&GraphWindow::M3, "M3", u"Horizontal line", kNoKey, true, 1, nullptr, "GHE", true, &GraphWindow::M3Click},
    {&GraphWindow::M4, "M4", u"Vertical line", kNoKey, true, 1, nullptr, "GVE", true, &GraphWindow::M4Click},
    {&GraphWindow::M6, "M6", u"&Line", Alt(Qt::Key_L), true, 1, "N_Objekte1", "GSE", true, &GraphWindow::M6Click},
    {&GraphWindow::M7, "M7", u"Line segment", Alt(Qt::Key_S), true, 1, nullptr, "STR", true, &GraphWindow::M7Click},
    {&GraphWindow::M9, "M9", u"Rectangle", Alt(Qt::Key_R), true, 1, "N_Objekte2", "REC", true, &GraphWindow::M9Click},
    {&GraphWindow::M10, "M10", u"Triangle", Alt(Qt::Key_D), true, 1, nullptr, "DRE", true, &GraphWindow::M10Click},
    {&GraphWindow::Regularpolygon1, "Regularpolygon1", u"Regular polygon", kNoKey, false, 1, nullptr, "VIE", false, &GraphWindow::Regularpolygon1Click},
    {&GraphWindow::M15, "M15", u"Circle with centre and radius", Alt(Qt::Key_K), true, 1, "N_Objekte3", "KRE", true, &GraphWindow::M15Click},
    {&GraphWindow::M13, "M13", u"Circle in vector form", kNoKey, true, 1, nullptr, "KRV", true, &GraphWindow::M13Click},
    {&GraphWindow::M14, "M14", u"Circle in three-point form", kNoKey, false, 1, nullptr, "KDP", true, &GraphWindow::M14Click},
    {&GraphWindow::N561, "N561", u"Circle in coordinate form", kNoKey, true, 1, nullptr, "KKO", false, &GraphWindow::N561Click},
    {&GraphWindow::M19, "M19", u"Circle segment", kNoKey, true, 1, "N_Objekte4", "KRS", true, &GraphWindow::M19Click},
    {&GraphWindow::M20, "M20", u"Circular arc", Alt(Qt::Key_B), true, 1, nullptr, "KRB", true, &GraphWindow::M20Click},
    {&GraphWindow::x1, "x1", u"Circular section", kNoKey, false, 1, nullptr, "KRA", false, &GraphWindow::x1Click},
    {&GraphWindow::M22, "M22", u"&Ellipse", Alt(Qt::Key_E), true, 1, "N_Objekte5", "ELL", true, &GraphWindow::M22Click},
    {&GraphWindow::M23, "M23", u"Point", kNoKey, true, 1, nullptr, "PKT", true, &GraphWindow::M23Click},
    // Alt+P is the straight line's, the first item that carried it: the
    // arrow has no shortcut of its own, so that the key runs one item.
    {&GraphWindow::M25, "M25", u"Arrow", kNoKey, true, 1, "N_Objekte6", "PFE", true, &GraphWindow::M25Click},
    {&GraphWindow::M26, "M26", u"Double arrow", kNoKey, true, 1, nullptr, "PFD", true, &GraphWindow::M26Click},
    {&GraphWindow::M_Textzeile, "M_Textzeile", u"Text line", kNoKey, false, 1, "N_Objekte7", "TEE", true, &GraphWindow::Textzeile2Click},
    {&GraphWindow::Polylinie2, "Polylinie2", u"&Polyline", Alt(Qt::Key_O), true, 2, nullptr, "POL", true, &GraphWindow::Polylinie2Click},
    {&GraphWindow::Polygon3, "Polygon3", u"P&olygon", Alt(Qt::Key_Y), true, 2, nullptr, "PLY", true, &GraphWindow::Polygon3Click},
    {&GraphWindow::Linienfolge1, "Linienfolge1", u"Series of lines", kNoKey, true, 2, "N_Objekte21", "LFO", true, &GraphWindow::Linienfolge1Click},
    {&GraphWindow::Serieofpoints1, "Serieofpoints1", u"Series of points", kNoKey, false, 2, nullptr, "PUF", true, &GraphWindow::Serieofpoints1Click},
    {&GraphWindow::M_Pfeilfolge, "M_Pfeilfolge", u"Series of arrows", kNoKey, false, 2, nullptr, "PFO", true, &GraphWindow::M_PfeilfolgeClick},
    {&GraphWindow::HorizontalRange1, "HorizontalRange1", u"Horizontal range", kNoKey, true, 2, "N_Objekte22", "BHO", false, &GraphWindow::HorizontalRange1Click},
    {&GraphWindow::Verticalrange1, "Verticalrange1", u"Vertical range", kNoKey, true, 2, nullptr, "BVE", false, &GraphWindow::Verticalrange1Click},
    {&GraphWindow::Textzeile2, "Textzeile2", u"Text line", Alt(Qt::Key_T), true, 2, "N_Objekte23", "TEE", true, &GraphWindow::Textzeile2Click},
    {&GraphWindow::Textfeld2, "Textfeld2", u"Te&xt field", Alt(Qt::Key_F), true, 2, nullptr, "TME", true, &GraphWindow::Textfeld2Click},
};

}  // namespace

// Creates the items and stores them in their members, but connects only the creation commands. The
// operation, undo and display switch items get their handlers in BindOperationCommands and
// BindDisplaySwitches, which dereference these members and so must run after this method.
void GraphWindow::BuildObjectMenus() {
    M_Objekte = Item(M_Menue, "M_Objekte", QStringLiteral("&Objects I"));
    M_Objekte2 = Item(M_Menue, "M_Objekte2", QStringLiteral("Obje&cts II"));
    for (const CreationItem& row : kCreationItems) {
        MenuItem* menu = row.menu == 1 ? M_Objekte : M_Objekte2;
        // Created before the command itself, so that it stands above it. The row of M6, for
        // example, first adds N_Objekte1, which closes the group of M1 to M4, and then adds
        // "Line".
        if (row.separatorBefore) Separator(menu, row.separatorBefore);
        MenuItem* item = Item(menu, row.name, QString::fromUtf16(row.caption), row.key);
        item->SetVisible(row.visible);
        // The lambda copies the handler pointer out of the row and keeps this, so a click calls
        // the method on the window that built the menu. The item must not be clicked once that
        // window is gone.
        item->OnClick = [this, handler = row.handler](QObject* s) { (this->*handler)(s); };
        // Writes through the member pointer: for the first row this is the same as M1 = item.
        this->*row.item = item;
    }

    M_Operationen = Item(M_Menue, "M_Operationen", QStringLiteral("Operat&ion"));
    M_Operation_Ausfuehren = Item(M_Operationen, "M_Operation_Ausfuehren", QStringLiteral("Select operation for objects"),
                                  Qt::CTRL | Qt::Key_P);
    // Shares its handler and its enabled state with Btn_letzte_OP. The code that switches one of
    // them switches the other in the next statement.
    M_Letzte_OP = Item(M_Operationen, "M_Letzte_OP", QStringLiteral("Undo last executed operation"), Qt::CTRL | Qt::Key_Z);

    M_Loeschen_Holen = Item(M_Menue, "M_Loeschen_Holen", QStringLiteral("Sho&w"));
    M_Loesch_Best = Item(M_Loeschen_Holen, "M_Loesch_Best", QStringLiteral("Hide selected object"), Qt::SHIFT | Qt::Key_F1);
    M_Loesch_Zuletzt = Item(M_Loeschen_Holen, "M_Loesch_Zuletzt", QStringLiteral("Hide last created object"));
    M_Loesch_Alle_Art = Item(M_Loeschen_Holen, "M_Loesch_Alle_Art", QStringLiteral("Hide all objects of a group"));
    M_Loesch_Alle = Item(M_Loeschen_Holen, "M_Loesch_Alle", QStringLiteral("Hide all objects"), Qt::SHIFT | Qt::Key_F2);
    Separator(M_Loeschen_Holen, "N_Holen");
    M_Holen_Best = Item(M_Loeschen_Holen, "M_Holen_Best", QStringLiteral("Show selected object"), Qt::SHIFT | Qt::Key_F3);
    M_Holen_Zuletzt = Item(M_Loeschen_Holen, "M_Holen_Zuletzt", QStringLiteral("Show last hidden object"));
    M_Holen_Alle_Art = Item(M_Loeschen_Holen, "M_Holen_Alle_Art", QStringLiteral("Show all objects of a group"));
    M_Holen_Alle = Item(M_Loeschen_Holen, "M_Holen_Alle", QStringLiteral("Show all objects"), Qt::SHIFT | Qt::Key_F4);
    Separator(M_Loeschen_Holen, "N_Loeschen");
    M_Best_Objekt_Loeschen = Item(M_Loeschen_Holen, "M_Best_Objekt_Loeschen", QStringLiteral("Delete selected object"),
                                  Qt::SHIFT | Qt::Key_F5);
    M_Gruppe_Loeschen = Item(M_Loeschen_Holen, "M_Gruppe_Loeschen", QStringLiteral("Delete object group"));
    M_Loesch_Endguelt = Item(M_Loeschen_Holen, "M_Loesch_Endguelt", QStringLiteral("Delete all objects"),
                             Qt::SHIFT | Qt::Key_F6);

    M_Eigenschaft = Item(M_Menue, "M_Eigenschaft", QStringLiteral("&Properties"));
    M_Eigenschaft_Best = Item(M_Eigenschaft, "M_Eigenschaft_Best", QStringLiteral("Object properties"), Qt::CTRL | Qt::Key_E);
    M_Eigenschaft_Zuletzt = Item(M_Eigenschaft, "M_Eigenschaft_Zuletzt", QStringLiteral("Properties of last created object"),
                                 Qt::CTRL | Qt::Key_L);
    M_Grupp_Eigen = Item(M_Eigenschaft, "M_Grupp_Eigen", QStringLiteral("Change group properties"));
    Separator(M_Eigenschaft, "N_Analyse");
    M_Analyse = Item(M_Eigenschaft, "M_Analyse", QStringLiteral("Property analysis"), Qt::CTRL | Qt::Key_Y);

    M_Hilfslinienzeigen = Item(M_Menue, "M_Hilfslinienzeigen", QStringLiteral("&Auxiliary lines"));
    // This caption is only the starting text. From the first click on, and in AuxObjectsMode also
    // through ShowDisplaySwitchActions, it names what the next click will do. The captions of
    // M_Referenz and M_Beschrift change in the same way.
    M_Hilfslinien = Item(M_Hilfslinienzeigen, "M_Hilfslinien", QStringLiteral("Show auxiliary lines"), Qt::CTRL | Qt::Key_H);
    N_Hilfslinien = Separator(M_Hilfslinienzeigen, "N_Hilfslinien");
    M_Referenz = Item(M_Hilfslinienzeigen, "M_Referenz", QStringLiteral("Show reference points"));
    N_Referenz = Separator(M_Hilfslinienzeigen, "N_Referenz");
    M_Beschrift = Item(M_Hilfslinienzeigen, "M_Beschrift", QStringLiteral("Show signification"), Qt::CTRL | Qt::Key_N);
}

// x is both input and output: it comes in as the left edge of the first button and goes out as the
// left edge for whatever follows on the bar. The 15 buttons move it by 15 * 27 = 405, so a start
// at 100 returns 505.
void GraphWindow::BuildObjectButtons(int& x) {
    struct ButtonRow {
        SpeedButton* GraphWindow::* button;
        const char* name;
        const char16_t* hint;
        GraphGlyph glyph;
    };
    // Static, because the rows hold only member pointers, literals and glyph codes and nothing of
    // a particular window; one table serves every call. The row order is the order on the bar from
    // left to right.
    static const ButtonRow kButtons[] = {
        {&GraphWindow::Btn_Loesch_Best, "Btn_Loesch_Best", u"Hide certain object", GraphGlyph::HideOne},
        {&GraphWindow::Btn_Loesch_Zuletzt, "Btn_Loesch_Zuletzt", u"Hide last created object", GraphGlyph::HideLast},
        {&GraphWindow::Btn_Loesch_Alle_Art, "Btn_Loesch_Alle_Art", u"Hide all objects of a group", GraphGlyph::HideGroup},
        {&GraphWindow::Btn_Loesch_Alle, "Btn_Loesch_Alle", u"Hide all objects", GraphGlyph::HideAll},
        {&GraphWindow::Btn_Holen_Best, "Btn_Holen_Best", u"Show certain object", GraphGlyph::ShowOne},
        {&GraphWindow::Btn_Holen_Zuletzt, "Btn_Holen_Zuletzt", u"Show last hidden object", GraphGlyph::ShowLast},
        {&GraphWindow::Btn_Holen_Alle_Art, "Btn_Holen_Alle_Art", u"Show all objects of a group", GraphGlyph::ShowGroup},
        {&GraphWindow::Btn_Holen_Alle, "Btn_Holen_Alle", u"Show all objects", GraphGlyph::ShowAll},
        {&GraphWindow::Btn_Nr_Loeschen, "Btn_Nr_Loeschen", u"Delete object group", GraphGlyph::DeleteGroup},
        {&GraphWindow::Btn_Loesch_Endguelt, "Btn_Loesch_Endguelt", u"Delete all objects", GraphGlyph::DeleteAll},
        {&GraphWindow::Btn_Eigenschaft_Best, "Btn_Eigenschaft_Best", u"Properties of an object", GraphGlyph::PropertiesOne},
        {&GraphWindow::Btn_Eigenschaft_Zuletzt, "Btn_Eigenschaft_Zuletzt", u"Properties of last created object",
         GraphGlyph::PropertiesLast},
        {&GraphWindow::Btn_Grupp_Eigen, "Btn_Grupp_Eigen", u"Change group properties", GraphGlyph::GroupProperties},
        {&GraphWindow::Btn_Operationen, "Btn_Operationen", u"Select operation for objects", GraphGlyph::Operations},
        {&GraphWindow::Btn_Analyse, "Btn_Analyse", u"Properties analysis", GraphGlyph::Analysis},
    };
    for (const ButtonRow& row : kButtons) {
        // Each button is 25 wide and the step is 27, which leaves a gap of 2. With x = 100 the
        // first button covers 100 to 124 and the next one starts at 127.
        auto* b = Make<SpeedButton>(pan_buttons, row.name, {x, 3, 25, 25});
        b->SetHint(QString::fromUtf16(row.hint));
        b->SetFlat(true);
        b->SetGlyph(GraphGlyphIcon(row.glyph));
        this->*row.button = b;
        x += 27;
    }
}

// The common path of all creation commands: put the topic form away if asked, run the dialog for
// the kind, and bring the object commands up to date unless the dialog was cancelled.
void GraphWindow::RunCreationCommand(QStringView kind, bool topicForms) {
    // The && keeps ToggleTopicForm from being called at all when topicForms is false. The result
    // is remembered, so that the end of the method brings the form back only if this call reported
    // 1.
    const bool hidden = topicForms && ToggleTopicForm(false) == 1;
    // Must be cleared before the dialog opens. The flag is shared with other commands, and a 1
    // left over from an earlier cancel would make a finished dialog look cancelled.
    ObjectDialogCancelled = 0;
    ShowObjectDialog(kind);
    if (ObjectDialogCancelled == 0) {
        // Passes the index of the last object: with three names in the list that is 2. The cast
        // comes before the subtraction, so an empty list gives -1.
        UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        // Runs after the update, so both undo commands end up disabled whatever the update did to
        // them. A new object closes the time in which the last operation could be taken back.
        ObjektHolenDeaktivieren();
    }
    // Outside the cancel test, because the form has to come back after a cancelled dialog too.
    if (hidden) ToggleTopicForm(true);
}

// The creation commands, one per kind (the text line has two menu items).
#define KV_CREATION_COMMAND(handler, code, topicForms) \
    void GraphWindow::handler(QObject* Sender) {             \
        (void)Sender;                                   \
        RunCreationCommand(u"" code, topicForms);       \
    }
// The code and flag given here are what a click really uses. The flag false, as for "GTE" or
// "KKO", leaves the topic form on screen while the dialog is open.
KV_CREATION_COMMAND(M1Click, "GPE", true)
KV_CREATION_COMMAND(M2Click, "GTE", false)
KV_CREATION_COMMAND(M3Click, "GHE", true)
KV_CREATION_COMMAND(M4Click, "GVE", true)
KV_CREATION_COMMAND(M6Click, "GSE", true)
KV_CREATION_COMMAND(M7Click, "STR", true)
KV_CREATION_COMMAND(M9Click, "REC", true)
KV_CREATION_COMMAND(M10Click, "DRE", true)
KV_CREATION_COMMAND(Regularpolygon1Click, "VIE", false)
KV_CREATION_COMMAND(M15Click, "KRE", true)
KV_CREATION_COMMAND(M13Click, "KRV", true)
KV_CREATION_COMMAND(M14Click, "KDP", true)
KV_CREATION_COMMAND(N561Click, "KKO", false)
KV_CREATION_COMMAND(M19Click, "KRS", true)
KV_CREATION_COMMAND(M20Click, "KRB", true)
KV_CREATION_COMMAND(x1Click, "KRA", false)
KV_CREATION_COMMAND(M22Click, "ELL", true)
KV_CREATION_COMMAND(M23Click, "PKT", true)
KV_CREATION_COMMAND(M25Click, "PFE", true)
KV_CREATION_COMMAND(M26Click, "PFD", true)
KV_CREATION_COMMAND(Textzeile2Click, "TEE", true)
KV_CREATION_COMMAND(Polylinie2Click, "POL", true)
KV_CREATION_COMMAND(Polygon3Click, "PLY", true)
KV_CREATION_COMMAND(Linienfolge1Click, "LFO", true)
KV_CREATION_COMMAND(Serieofpoints1Click, "PUF", true)
KV_CREATION_COMMAND(M_PfeilfolgeClick, "PFO", true)
KV_CREATION_COMMAND(HorizontalRange1Click, "BHO", false)
KV_CREATION_COMMAND(Verticalrange1Click, "BVE", false)
KV_CREATION_COMMAND(Textfeld2Click, "TME", true)
#undef KV_CREATION_COMMAND

void GraphWindow::ObjektHolenDeaktivieren() {
    // Ends the undo of the last operation: the marks are committed first, then button and menu
    // item are switched off together, since either one would run the same undo. M_OperationenClick
    // enables the pair again after the next completed operation.
    CommitUndoMarks();
    Btn_letzte_OP->SetEnabled(false);
    M_Letzte_OP->SetEnabled(false);
}

// Puts the window into the state without objects. "Objects I" and "Objects II" are not in the
// lists, so this method leaves the creation commands as they are. All buttons and items named here
// are dereferenced unchecked and must exist before the call, including those that
// BuildObjectButtons does not create, such as Btn_Hilfslinien and Btn_letzte_OP.
void GraphWindow::DisableObjectCommands() {
    for (SpeedButton* b : {Btn_Loesch_Best, Btn_Loesch_Zuletzt, Btn_Loesch_Alle_Art, Btn_Loesch_Alle, Btn_Holen_Best,
                           Btn_Holen_Zuletzt, Btn_Holen_Alle_Art, Btn_Holen_Alle, Btn_Eigenschaft_Best,
                           Btn_Eigenschaft_Zuletzt, Btn_Operationen, Btn_Loesch_Endguelt, Btn_Hilfslinien,
                           Btn_Referenz, Btn_Analyse, Btn_Grupp_Eigen, Btn_Beschrift, Btn_Nr_Loeschen,
                           Btn_Gruppe_Loeschen, Btn_letzte_OP})
        b->SetEnabled(false);
    // Mostly whole menus are disabled instead of their single entries. M_Gruppe_Loeschen and
    // M_Best_Objekt_Loeschen are named besides their parent M_Loeschen_Holen, so enabling the
    // parent alone does not bring these two back.
    for (MenuItem* m : {M_Loeschen_Holen, M_Eigenschaft, M_Beschrift, M_Operationen, M_Gruppe_Loeschen,
                        M_Best_Objekt_Loeschen, M_Hilfslinienzeigen, M_Optionen, M_Letzte_OP, M_Zeichnungspeichern,
                        M_Objektdateispeichernunter, M_Blockspeichern})
        m->SetEnabled(false);
    M_Objektdateispeichernunter->SetImage(3, GraphGlyphIcon(GraphGlyph::SaveObjects));
    M_Blockspeichern->SetImage(5, GraphGlyphIcon(GraphGlyph::SaveBlock));
    // Printing is blocked only in a construction style; in other styles the print commands keep
    // the state they had.
    if (IsConstructionStyle(GraphStyleIndex)) {
        M_Drucken->SetEnabled(false);
        Sp_Btn_Drucken->SetEnabled(false);
    }
}

// Sets the state in both directions: a kind with a dialog is enabled, even if something else had
// disabled its command before. Visibility is not touched, so a hidden command stays hidden. It
// needs the items made by BuildObjectMenus.
void GraphWindow::DisableObjectCommandsNotBuilt() {
    // The dialogs of several kinds are not part of the program yet: their
    // commands stay disabled.
    for (const CreationItem& row : kCreationItems)
        (this->*row.item)->SetEnabled(HasObjectDialog(QString::fromLatin1(row.kind)));
}

}  // namespace kv
