// Graph window: the object commands' menus and speed buttons, and the two
// store operations that switch them: committing the undo marks and the
// no-object command state.
#include <QKeySequence>

#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

// Shared by all menus below: a top-level menu is an item whose parent is M_Menue, and a command is
// an item whose parent is such a menu. The rectangle is empty because a menu entry has no position
// of its own here.
MenuItem* Item(QObject* parent, const char* name, const QString& caption, QKeyCombination key = {}) {
    auto* item = Make<MenuItem>(parent, name, QRect(), caption);
    if (key.toCombined() != 0) item->SetShortCut(QKeySequence(key));
    return item;
}

// A separator is an ordinary MenuItem with the caption "-". Callers keep the returned pointer only
// where the form has a field for it; elsewhere the result is dropped.
MenuItem* Separator(QObject* parent, const char* name) {
    return Make<MenuItem>(parent, name, QRect(), QStringLiteral("-"));
}

// One creation command of the menus "Objects I" (menu 1) and "Objects II" (menu 2).
struct CreationItem {
    // Pointer to the form's field that receives the created item, so one loop can fill differently
    // named fields.
    MenuItem* TForm2::* item;
    const char* name;
    // Plain UTF-16 literal, turned into a QString only when the menu is built.
    const char16_t* caption;
    QKeyCombination key;
    // False hides the item but does not skip it: it is still created and its field is still set.
    bool visible;
    // Only 1 is compared; any other value puts the item into the second menu.
    std::uint8_t menu;
    // Object name of the separator, or nullptr when the row continues the current group.
    const char* separatorBefore;   // a separator ends the previous group
};

constexpr QKeyCombination kNoKey{};
// Qt combines modifier and key into one QKeyCombination, so a row needs to name only the letter
// key.
constexpr QKeyCombination Alt(Qt::Key key) { return Qt::ALT | key; }

// Rows are created from top to bottom, each in the menu given by its number, so a row's place here
// decides its place among its menu's entries. A new command needs a TForm2 field of type MenuItem*
// and a row next to its group. The caption "Text line" occurs twice: M_Textzeile is hidden in the
// first menu, and Textzeile2 is visible in the second.
const CreationItem kCreationItems[] = {
    {&TForm2::M1, "M1", u"Straight line in two-point-form", Alt(Qt::Key_P), true, 1, nullptr},
    {&TForm2::M2, "M2", u"Straight line in Slope-Form", kNoKey, false, 1, nullptr},
    {&TForm2::M3, "M3", u"Horizontal line", kNoKey, true, 1, nullptr},
    {&TForm2::M4, "M4", u"Vertical line", kNoKey, true, 1, nullptr},
    {&TForm2::M6, "M6", u"&Line", Alt(Qt::Key_L), true, 1, "N_Objekte1"},
    {&TForm2::M7, "M7", u"Line segment", Alt(Qt::Key_S), true, 1, nullptr},
    {&TForm2::M9, "M9", u"Rectangle", Alt(Qt::Key_R), true, 1, "N_Objekte2"},
    {&TForm2::M10, "M10", u"Triangle", Alt(Qt::Key_D), true, 1, nullptr},
    {&TForm2::Regularpolygon1, "Regularpolygon1", u"Regular polygon", kNoKey, false, 1, nullptr},
    {&TForm2::M15, "M15", u"Circle with centre and radius", Alt(Qt::Key_K), true, 1, "N_Objekte3"},
    {&TForm2::M13, "M13", u"Circle in vector form", kNoKey, true, 1, nullptr},
    {&TForm2::M14, "M14", u"Circle in three-point form", kNoKey, false, 1, nullptr},
    {&TForm2::N561, "N561", u"Circle in coordinate form", kNoKey, true, 1, nullptr},
    {&TForm2::M19, "M19", u"Circle segment", kNoKey, true, 1, "N_Objekte4"},
    {&TForm2::M20, "M20", u"Circlular arc", Alt(Qt::Key_B), true, 1, nullptr},
    {&TForm2::x1, "x1", u"Circular section", kNoKey, false, 1, nullptr},
    {&TForm2::M22, "M22", u"&Ellipse", Alt(Qt::Key_E), true, 1, "N_Objekte5"},
    {&TForm2::M23, "M23", u"Point", kNoKey, true, 1, nullptr},
    {&TForm2::M25, "M25", u"Arrow", Alt(Qt::Key_P), true, 1, "N_Objekte6"},
    {&TForm2::M26, "M26", u"Double arrow", kNoKey, true, 1, nullptr},
    {&TForm2::M_Textzeile, "M_Textzeile", u"Text line", kNoKey, false, 1, "N_Objekte7"},
    {&TForm2::Polylinie2, "Polylinie2", u"&Polyline", Alt(Qt::Key_O), true, 2, nullptr},
    {&TForm2::Polygon3, "Polygon3", u"P&olygon", Alt(Qt::Key_Y), true, 2, nullptr},
    {&TForm2::Linienfolge1, "Linienfolge1", u"Serie of lines", kNoKey, true, 2, "N_Objekte21"},
    {&TForm2::Serieofpoints1, "Serieofpoints1", u"Serie of points", kNoKey, false, 2, nullptr},
    {&TForm2::M_Pfeilfolge, "M_Pfeilfolge", u"Serie of arrows", kNoKey, false, 2, nullptr},
    {&TForm2::HorizontalRange1, "HorizontalRange1", u"Horizontal range", kNoKey, true, 2, "N_Objekte22"},
    {&TForm2::Verticalrange1, "Verticalrange1", u"Vertical range", kNoKey, true, 2, nullptr},
    {&TForm2::Textzeile2, "Textzeile2", u"Text line", Alt(Qt::Key_T), true, 2, "N_Objekte23"},
    {&TForm2::Textfeld2, "Textfeld2", u"Te&xt field", Alt(Qt::Key_F), true, 2, nullptr},
};

}  // namespace

// Fills the form's menu fields. M_Menue must exist before the call, since it is the parent of
// every top-level menu. ObjektHolenDeaktivieren and DisableObjectCommands dereference fields set
// here, so they may run only afterwards.
void TForm2::BuildObjectMenus() {
    M_Objekte = Item(M_Menue, "M_Objekte", QStringLiteral("&Objects I"));
    M_Objekte2 = Item(M_Menue, "M_Objekte2", QStringLiteral("Obje&cts II"));
    for (const CreationItem& row : kCreationItems) {
        // Both parent menus were created before the loop because a row may go into either of them.
        MenuItem* menu = row.menu == 1 ? M_Objekte : M_Objekte2;
        // Created ahead of the item and with the same parent, so that it stands above the group
        // the item opens.
        if (row.separatorBefore) Separator(menu, row.separatorBefore);
        MenuItem* item = Item(menu, row.name, QString::fromUtf16(row.caption), row.key);
        // Hidden commands still get a valid pointer, so other code can use the field without
        // checking whether the row is shown.
        item->SetVisible(row.visible);
        // Stores the item in the field the row names. For the first row this amounts to M1 = item.
        this->*row.item = item;
    }
    // Added after the loop, so that measuring follows the last table row of the second menu as a
    // group of its own.
    N_Messen = Separator(M_Objekte2, "N_Messen");
    M_Messen = Item(M_Objekte2, "M_Messen", QStringLiteral("Measuring"));

    M_Operationen = Item(M_Menue, "M_Operationen", QStringLiteral("O&peration"));
    M_Operation_Ausfuehren = Item(M_Operationen, "M_Operation_Ausfuehren", QStringLiteral("Select operation for objects"),
                                  Qt::CTRL | Qt::Key_P);
    // Has a counterpart in Btn_letzte_OP; ObjektHolenDeaktivieren switches the two off together.
    M_Letzte_OP = Item(M_Operationen, "M_Letzte_OP", QStringLiteral("Undo last executed operation"), Qt::CTRL | Qt::Key_Z);

    // One menu holds three groups: hide, show and delete. Shift+F1 to Shift+F6 alternate between
    // one object and all objects: F1 and F2 hide, F3 and F4 show, F5 and F6 delete. Similar names
    // need care, as M_Loesch_Best hides the selected object while M_Best_Objekt_Loeschen deletes
    // it.
    M_Loeschen_Holen = Item(M_Menue, "M_Loeschen_Holen", QStringLiteral("&Show"));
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
    // Despite sharing its prefix with the hide commands above, this one is labelled as deleting
    // and so belongs to the last group.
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
    M_Hilfslinien = Item(M_Hilfslinienzeigen, "M_Hilfslinien", QStringLiteral("Show auxiliary lines"), Qt::CTRL | Qt::Key_H);
    // This separator and N_Referenz are kept in fields, unlike those of the two menus before, so
    // each can be addressed separately later.
    N_Hilfslinien = Separator(M_Hilfslinienzeigen, "N_Hilfslinien");
    M_Referenz = Item(M_Hilfslinienzeigen, "M_Referenz", QStringLiteral("Show reference points"));
    N_Referenz = Separator(M_Hilfslinienzeigen, "N_Referenz");
    M_Beschrift = Item(M_Hilfslinienzeigen, "M_Beschrift", QStringLiteral("Show object label"), Qt::CTRL | Qt::Key_N);
}

// x is both input and output: it holds the left edge of the next free place and is moved on for
// each button, so the caller can continue the row behind the last one. The 15 buttons advance it
// by 15 * 27 = 405; starting at 10, the last button stands at 388 and x ends at 415. pan_buttons
// must already exist.
void TForm2::BuildObjectButtons(int& x) {
    struct ButtonRow {
        // Field of the form that receives the button, used in the same way as in the menu table.
        SpeedButton* TForm2::* button;
        const char* name;
        const char16_t* hint;
        GraphGlyph glyph;
    };
    // Static, so the table is set up once and not on each call. The order of the rows is the order
    // of the buttons from left to right.
    static const ButtonRow kButtons[] = {
        {&TForm2::Btn_Loesch_Best, "Btn_Loesch_Best", u"Hide certain object", GraphGlyph::HideOne},
        {&TForm2::Btn_Loesch_Zuletzt, "Btn_Loesch_Zuletzt", u"Hide last created object", GraphGlyph::HideLast},
        {&TForm2::Btn_Loesch_Alle_Art, "Btn_Loesch_Alle_Art", u"Hide all objects of a group", GraphGlyph::HideGroup},
        {&TForm2::Btn_Loesch_Alle, "Btn_Loesch_Alle", u"Hide all objects", GraphGlyph::HideAll},
        {&TForm2::Btn_Holen_Best, "Btn_Holen_Best", u"Show certain object", GraphGlyph::ShowOne},
        {&TForm2::Btn_Holen_Zuletzt, "Btn_Holen_Zuletzt", u"Show last hidden object", GraphGlyph::ShowLast},
        {&TForm2::Btn_Holen_Alle_Art, "Btn_Holen_Alle_Art", u"Show all objects of a group", GraphGlyph::ShowGroup},
        {&TForm2::Btn_Holen_Alle, "Btn_Holen_Alle", u"Show all objects", GraphGlyph::ShowAll},
        {&TForm2::Btn_Nr_Loeschen, "Btn_Nr_Loeschen", u"Delete object group", GraphGlyph::DeleteGroup},
        {&TForm2::Btn_Loesch_Endguelt, "Btn_Loesch_Endguelt", u"Delete all objects", GraphGlyph::DeleteAll},
        {&TForm2::Btn_Eigenschaft_Best, "Btn_Eigenschaft_Best", u"Properties of an object", GraphGlyph::PropertiesOne},
        {&TForm2::Btn_Eigenschaft_Zuletzt, "Btn_Eigenschaft_Zuletzt", u"Properties of last created object",
         GraphGlyph::PropertiesLast},
        {&TForm2::Btn_Grupp_Eigen, "Btn_Grupp_Eigen", u"Change group properties", GraphGlyph::GroupProperties},
        {&TForm2::Btn_Operationen, "Btn_Operationen", u"Select operation for objects", GraphGlyph::Operations},
        {&TForm2::Btn_Analyse, "Btn_Analyse", u"Properties analysis", GraphGlyph::Analysis},
    };
    for (const ButtonRow& row : kButtons) {
        auto* b = Make<SpeedButton>(pan_buttons, row.name, {x, 3, 25, 25});
        b->SetHint(QString::fromUtf16(row.hint));
        b->SetFlat(true);
        b->SetGlyph(GraphGlyphIcon(row.glyph));
        this->*row.button = b;
        // A button is 25 wide, so a step of 27 leaves a gap of 2 before the next one.
        x += 27;
    }
}

// Commits the undo marks first and then disables both ways to the undo command, the button and the
// menu item, so that they agree. Both controls must have been created, as neither pointer is
// tested.
void TForm2::ObjektHolenDeaktivieren() {
    CommitUndoMarks();
    Btn_letzte_OP->SetEnabled(false);
    M_Letzte_OP->SetEnabled(false);
}

// Only switches controls off; enabling them again is left to other code. The creation menus
// M_Objekte and M_Objekte2 are not touched, so objects can still be started from there. Some of
// the controls, such as Btn_Hilfslinien and M_Optionen, are not created by the two build methods
// above, yet they too must exist before this call, because every pointer in the lists is
// dereferenced.
void TForm2::DisableObjectCommands() {
    for (SpeedButton* b : {Btn_Loesch_Best, Btn_Loesch_Zuletzt, Btn_Loesch_Alle_Art, Btn_Loesch_Alle, Btn_Holen_Best,
                           Btn_Holen_Zuletzt, Btn_Holen_Alle_Art, Btn_Holen_Alle, Btn_Eigenschaft_Best,
                           Btn_Eigenschaft_Zuletzt, Btn_Operationen, Btn_Loesch_Endguelt, Btn_Hilfslinien,
                           Btn_Referenz, Btn_Analyse, Btn_Grupp_Eigen, Btn_Beschrift, Btn_Nr_Loeschen,
                           Btn_Gruppe_Loeschen, Btn_letzte_OP})
        b->SetEnabled(false);
    // Besides whole menus, the list names some of their entries: M_Letzte_OP lies under
    // M_Operationen, M_Beschrift under M_Hilfslinienzeigen, and both delete items under
    // M_Loeschen_Holen. Each of them is set to disabled itself, in addition to its parent.
    for (MenuItem* m : {M_Loeschen_Holen, M_Eigenschaft, M_Beschrift, M_Operationen, M_Gruppe_Loeschen,
                        M_Best_Objekt_Loeschen, M_Hilfslinienzeigen, M_Optionen, M_Letzte_OP, M_Zeichnungspeichern,
                        M_Objektdateispeichernunter, M_Blockspeichern})
        m->SetEnabled(false);
    M_Objektdateispeichernunter->SetImage(3, GraphGlyphIcon(GraphGlyph::SaveObjects));
    M_Blockspeichern->SetImage(5, GraphGlyphIcon(GraphGlyph::SaveBlock));
    // Printing is switched off only for construction styles, in the menu and on the button alike.
    // For other styles both keep their present state; they are not enabled here.
    if (IsConstructionStyle(GraphStyleIndex)) {
        M_Drucken->SetEnabled(false);
        Sp_Btn_Drucken->SetEnabled(false);
    }
}

}  // namespace kv
