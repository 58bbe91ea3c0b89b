/*
 * Builds the popup menu of the graph window's paint box, fits it to the grabbed object and runs
 * the chosen command. The shared state is the set of grabbed-picker variables, where -1 means not
 * grabbed; the table of kinds turns them into a kind, and the store supplies the object's index.
 * The items are built once; after that ShowObjectMenuItems chooses the visible ones, and
 * PopupMenu1Popup sets captions and enabled states when the menu opens. PopMenu1Click finds the
 * command by the sender's object name, so these names tie building, showing and dispatching
 * together. The pickers have to stay grabbed until the command has run, and are let go afterwards
 * or when the menu closes without a choice.
 */
#include "objects2d/editing/ObjectContextMenu.h"

#include <QPointer>
#include <QTimer>
#include <initializer_list>

#include "graph2d/mouse/Pickers.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/drawing/DrawOrder.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/PickerOptions.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/mouse/BlockExtraction.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"

namespace kv {

namespace {

// One row per kind, in kind-number order (the order of the draw-order
// commands): its grabbed-picker variables and the captions of "New object",
// "Hide object" and "Delete object" for it.
struct GrabRow {
    int Kind;
    // Pointers to the live variables, so every test sees their current values. One variable other
    // than -1 is enough for the kind to count as grabbed.
    std::initializer_list<const std::int32_t*> Grab;
    const char16_t *NewCaption, *HideCaption, *DeleteCaption;
};

// Row order decides which kind wins when several are grabbed, and the order in which PopMenu1Click
// handles them. The pointer lists live as long as this table because the rows are aggregates
// initialised in place; giving GrabRow a constructor that takes the list would leave them
// dangling.
const GrabRow kGrabRows[] = {
    {kKindPLY, {&GrabbedWholePLY, &GrabbedPickerPLY}, u"New Polygon", u"Hide polygon", u"Delete polygon"},
    {kKindPUF, {&GrabbedWholePUF, &GrabbedPickerPUF}, u"New series of points", u"Hide series of points",
     u"Delete series of points"},
    {kKindPKT, {&GrabbedPickerPKT}, u"New point", u"Hide points", u"Delete point"},
    {kKindTEE, {&GrabbedPickerTEE}, u"New text", u"Hide text", u"Delete text"},
    {kKindTME, {&GrabbedPickerTME}, u"New text lines", u"Hide text lines", u"Delete text lines"},
    {kKindPOL, {&GrabbedWholePOL, &GrabbedPickerPOL}, u"New polyline", u"Hide polyline", u"Delete polyline"},
    {kKindLFO, {&GrabbedWholeLFO, &GrabbedPickerLFO, &GrabbedPickerLFO2}, u"New series of lines",
     u"Hide series of lines", u"Delete series of lines"},
    {kKindPFO, {&GrabbedWholePFO, &GrabbedPickerPFO, &GrabbedPickerPFO2}, u"New series of arrows",
     u"Hide series of arrows", u"Delete series of arrows"},
    {kKindGSE, {&GrabbedPickerGSE}, u"New line", u"Hide line", u"Delete line"},
    {kKindSTR, {&GrabbedPickerSTR}, u"New line segment", u"Hide line segment", u"Delete line segment"},
    {kKindGPE, {&GrabbedPickerGPE}, u"New straight line in 2P-form", u"Hide straight line in 2P-form",
     u"Delete straight line in 2P-form"},
    {kKindGTE, {&GrabbedPickerGTE}, u"New straight line in slope form", u"Hide straight line in slope form",
     u"Delete straight line in slope form"},
    {kKindBHO, {&GrabbedPickerBHO}, u"New horizontal range", u"Hide horizontal range", u"Delete horizontal range"},
    {kKindGHE, {&GrabbedPickerGHE}, u"New horizontal line", u"Hide horizontal line", u"Delete horizontal line"},
    {kKindGVE, {&GrabbedPickerGVE}, u"New vertical line", u"Hide vertical line", u"Delete vertical line"},
    {kKindBVE, {&GrabbedPickerBVE}, u"New vertical range", u"Hide vertical range", u"Delete vertical range"},
    {kKindPFD, {&GrabbedPickerPFD}, u"New double arrow", u"Hide double arrow", u"Delete double arrow"},
    {kKindPFE, {&GrabbedPickerPFE}, u"New arrow", u"Hide arrow", u"Delete arrow"},
    {kKindKRE, {&GrabbedPickerKRE, &GrabbedCentreKRE}, u"New circle", u"Hide circle", u"Delete circle"},
    {kKindVIE, {&GrabbedPickerVIE, &GrabbedCentreVIE}, u"New polygon", u"Hide polygon", u"Delete polygon"},
    {kKindREC, {&GrabbedPickerREC, &GrabbedCentreREC}, u"New rectangle", u"Hide rectangle", u"Delete rectangle"},
    {kKindELL, {&GrabbedPickerELL, &GrabbedCentreELL}, u"New ellipse", u"Hide ellipse", u"Delete ellipse"},
    {kKindDRE, {&GrabbedPickerDRE, &GrabbedCentreDRE}, u"New triangle", u"Hide triangle", u"Delete triangle"},
    {kKindKKO, {&GrabbedPickerKKO, &GrabbedCentreKKO}, u"New circle in coordinate form",
     u"Hide circle in coordinate form", u"Delete circle in coordinate form"},
    {kKindKDP, {&GrabbedPickerKDP, &GrabbedCentreKDP}, u"New circle in 3P-form", u"Hide circle in 3P-form",
     u"Delete circle in 3P-form"},
    {kKindKRV, {&GrabbedPickerKRV, &GrabbedCentreKRV}, u"New circle in vector form", u"Hide circle in vector form",
     u"Delete circle in vector form"},
    {kKindKRS, {&GrabbedPickerKRS, &GrabbedCentreKRS}, u"New circle segment", u"Hide circle segment",
     u"Delete circle segment"},
    {kKindKRA, {&GrabbedPickerKRA, &GrabbedCentreKRA}, u"New circle sector", u"Hide circle sector",
     u"Delete circle sector"},
    {kKindKRB, {&GrabbedPickerKRB, &GrabbedCentreKRB}, u"New circle arc", u"Hide circle arc", u"Delete circle arc"},
};

// Compares with -1 and not with zero, because index 0 is a valid grabbed object.
bool Grabbed(const GrabRow& row) {
    for (const std::int32_t* v : row.Grab)
        if (*v != -1) return true;
    return false;
}

// Gives null for a kind without a row, which KindIsGrabbed tests for. A kind that came from
// GrabbedObjectKind always has a row, as both search the same table.
const GrabRow* RowOf(int kind) {
    for (const GrabRow& row : kGrabRows)
        if (row.Kind == kind) return &row;
    return nullptr;
}

// The "Create new object" items, in menu order, with the kind whose creation
// command each runs, the main-menu item of that command, and whether a
// separator follows.
struct CreateRow {
    // Serves as the item's object name and as the key by which PopMenu1Click and PopupMenu1Popup
    // find the row again, so it must be unique within the menu.
    const char* Name;
    const char16_t* Caption;
    int Kind;
    // A pointer to member, since this table exists independently of any window; it is applied to
    // the form at the moment of use and so reads the item that form holds then.
    MenuItem* GraphWindow::* MainItem;
    bool SeparatorAfter;
};

// The rows stand in menu order, which differs from the numbers in the names: M_Objekt21 comes
// before M_Objekt18. Lookups go by name or kind, so rows can move without breaking them. Some
// kinds of the grab table, such as kKindGTE and kKindVIE, have no row here.
const CreateRow kCreateRows[] = {
    {"M_Objekt1", u"Straight line in two-point-form", kKindGPE, &GraphWindow::M1, false},
    {"M_Objekt3", u"Horizontal line", kKindGHE, &GraphWindow::M3, false},
    {"M_Objekt4", u"Vertical line", kKindGVE, &GraphWindow::M4, true},
    {"M_Objekt5", u"Line", kKindGSE, &GraphWindow::M6, false},
    {"M_Objekt6", u"Line segment", kKindSTR, &GraphWindow::M7, true},
    {"M_Objekt7", u"Rectangle", kKindREC, &GraphWindow::M9, false},
    {"M_Objekt8", u"Triangle", kKindDRE, &GraphWindow::M10, true},
    {"M_Objekt10", u"Circle in vector form", kKindKRV, &GraphWindow::M13, false},
    {"M_Objekt11", u"Circle in three-point form", kKindKDP, &GraphWindow::M14, false},
    {"M_Objekt12", u"Circle with centre and radius", kKindKRE, &GraphWindow::M15, true},
    {"M_Objekt15", u"Circle segment", kKindKRS, &GraphWindow::M19, false},
    {"M_Objekt16", u"Circular arc", kKindKRB, &GraphWindow::M20, true},
    {"M_Objekt17", u"Ellipse", kKindELL, &GraphWindow::M22, true},
    {"M_Objekt21", u"Series of lines", kKindLFO, &GraphWindow::Linienfolge1, false},
    {"M_Objekt18", u"Point", kKindPKT, &GraphWindow::M23, true},
    {"M_Objekt19", u"Arrow", kKindPFE, &GraphWindow::M25, false},
    {"M_Objekt20", u"Double arrow", kKindPFD, &GraphWindow::M26, true},
    {"M_Objekt22", u"Polyline", kKindPOL, &GraphWindow::Polylinie2, false},
    {"M_Objekt23", u"Polygon", kKindPLY, &GraphWindow::Polygon3, true},
    {"M_Objekt28", u"Text line", kKindTEE, &GraphWindow::Textzeile2, false},
    {"M_Objekt29", u"Text field", kKindTME, &GraphWindow::Textfeld2, false},
};

// The main-menu item of a kind's creation command, or null for the kinds without one.
MenuItem* CreationItemOf(GraphWindow& form, int kind) {
    for (const CreateRow& row : kCreateRows)
        if (row.Kind == kind) return form.*row.MainItem;
    return nullptr;
}

// The items of the transformations, operation 1 .. 8 in order.
const char* const kMoveItems[] = {"PopMenu11", "PopMenu12", "PopMenu13", "PopMenu14",
                                  "PopMenu15", "PopMenu16", "PopMenu17", "PopMenu18"};

// findChild searches recursively, so items in the submenus are found as well. It returns null for
// an unknown name, and several callers use the result unchecked: an item renamed or dropped in
// BuildObjectContextMenu has to be changed there too.
MenuItem* ItemNamed(GraphWindow& form, const char* name) {
    return form.PopupMenu1->findChild<MenuItem*>(QString::fromLatin1(name));
}

void SetVisible(GraphWindow& form, std::initializer_list<const char*> names, bool visible) {
    // Names without an item are skipped silently, so a misspelt name in a list shows up only as an
    // item that keeps its old visibility.
    for (const char* name : names)
        if (MenuItem* m = ItemNamed(form, name)) m->SetVisible(visible);
}

bool OneOf(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}

QString BlockNameOf(int kind, std::int32_t index) {
    return WithObjectKind(kind, [index](auto store) {
        // The negative test has to come before the cast, which would turn -1 into a huge unsigned
        // number. An index out of range yields an empty name.
        if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return QString();
        return store.Live[static_cast<std::size_t>(index)].BlockName.Value();
    });
}

// An index out of range counts as not showing coordinates, which gives the menu item its "Show"
// caption.
bool ShowsCoordinates(int kind, std::int32_t index) {
    return WithObjectKind(kind, [index](auto store) {
        if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return false;
        return store.Live[static_cast<std::size_t>(index)].ShowCoordinates != 0;
    });
}

// The index comes from the store's Grabbed field, not from the picker variables, which serve only
// to tell whether the kind is grabbed.
std::int32_t GrabbedIndexOf(int kind) {
    return WithObjectKind(kind, [](auto store) { return store.Grabbed; });
}

// Set while a chosen item's command runs, so the menu's closing does not let
// the grabbed picker go under it.
bool dispatching = false;

}  // namespace

// Items are created in the order in which they appear. Those made with command, and the
// transformations, run PopMenu1Click; those made with plain item get no click handler in this
// function.
void BuildObjectContextMenu(GraphWindow& form) {
    PopupMenu* menu = form.PopupMenu1;
    auto item = [](QObject* parent, const char* name, const QString& caption) {
        return Make<MenuItem>(parent, name, QRect(), caption);
    };
    auto separator = [&](QObject* parent, const char* name) { return item(parent, name, QStringLiteral("-")); };
    auto command = [&](QObject* parent, const char* name, const QString& caption) {
        MenuItem* m = item(parent, name, caption);
        // The handler holds a reference to the form, so the form must outlive the menu items. The
        // local helper lambdas are not captured and may go out of scope.
        m->OnClick = [&form](QObject* s) { PopMenu1Click(form, qobject_cast<MenuItem*>(s)); };
        return m;
    };
    MenuItem* properties = command(menu, "PopMenu1", QStringLiteral("Object characteristics"));
    MenuItem* analysis = command(menu, "PopMenu2", QStringLiteral("Characteristics analysis"));
    MenuItem* firstSeparator = separator(menu, "PopMenu3");
    command(menu, "PopMenu4", QStringLiteral("New object"));
    MenuItem* create = item(menu, "PopMenu24", QStringLiteral("Create new object"));
    for (const CreateRow& row : kCreateRows) {
        command(create, row.Name, QString::fromUtf16(row.Caption));
        // The separator's name is derived from the item before it, for example N_M_Objekt4. The
        // temporary byte array lasts until the call ends, so the pointer into it is valid during
        // the call.
        if (row.SeparatorAfter) separator(create, (QByteArray("N_") + row.Name).constData());
    }
    separator(menu, "PopMenu7");
    command(menu, "PopMenu5", QStringLiteral("Hide object"));
    command(menu, "PopMenu6", QStringLiteral("Delete object"));
    separator(menu, "PopMenu8");
    item(menu, "PopMenu9", QStringLiteral("Show coordinate values"));
    // Kept in the form as well, so that other code can reach the item without a search by name.
    form.PopMenu27 = item(menu, "PopMenu27", QStringLiteral("Hide mouse pickers"));
    separator(menu, "PopMenu19");
    MenuItem* move = item(menu, "PopMenu10", QStringLiteral("Move object"));
    const char16_t* const moveCaptions[] = {u"Translation",      u"Rotation",          u"Point reflection",
                                            u"Line reflection",  u"Stretching",        u"Similarity transformation",
                                            u"Shearing x-axis", u"Shearing y-axis"};
    // kMoveItems and moveCaptions are parallel: index 0 is PopMenu11 with "Translation", index 7
    // is PopMenu18 with "Shearing y-axis". PopMenu1Click maps the same names to the
    // transformations, so a change of order must be made in all three places.
    for (int i = 0; i < 8; ++i) {
        MenuItem* m = item(move, kMoveItems[i], QString::fromUtf16(moveCaptions[i]));
        m->OnClick = [&form](QObject* s) { PopMenu1Click(form, qobject_cast<MenuItem*>(s)); };
    }
    separator(menu, "PopMenu20");
    command(menu, "PopMenu21", QStringLiteral("Bring object in front"));
    command(menu, "PopMenu22", QStringLiteral("Set object behind"));
    separator(menu, "N34");
    item(menu, "P_Objektfangbereich", QStringLiteral("Object trap - Mark range"));
    item(menu, "P_Objektfang2", QStringLiteral("Activate single object trap"));
    separator(menu, "PopMenu25");
    command(menu, "PopMenu26", QStringLiteral("Extract block"));
    // These three start hidden and appear once ShowObjectMenuItems finds a grabbed object.
    for (MenuItem* m : {properties, analysis, firstSeparator}) m->SetVisible(false);
    BindPickerOptions(form);
    menu->OnPopup = [&form](QObject*) { PopupMenu1Popup(form); };
    // The menu is also the context object of the connection, which therefore ends together with
    // the menu.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [] {
        // A chosen item's command runs after the menu hides; a menu closed
        // without a choice leaves nothing grabbed.
        QTimer::singleShot(0, [] {
            // A command that runs its own event loop, such as a modal dialog, lets this timer fire
            // in the middle of it. The flag is set then, and the command keeps its grabbed object.
            if (!dispatching) ResetPickerIndices();
        });
    });
}

bool KindIsGrabbed(int kind) {
    const GrabRow* row = RowOf(kind);
    return row && Grabbed(*row);
}

// Several kinds can be grabbed at once. The first row wins, and captions and visibility follow
// that kind alone.
int GrabbedObjectKind() {
    for (const GrabRow& row : kGrabRows)
        if (Grabbed(row)) return row.Kind;
    return -1;
}

void ShowObjectMenuItems(GraphWindow& form) {
    const int kind = GrabbedObjectKind();
    // Without a grabbed object the visibility is left as it was; PopupMenu1Popup hides the items
    // when the menu opens.
    if (kind < 0) return;
    // Everything is shown first and then hidden rule by rule, so nothing hidden for the previous
    // object stays hidden for this one. The later steps therefore have to follow this call.
    SetVisible(form,
               {"PopMenu1", "PopMenu2", "PopMenu3", "PopMenu4", "PopMenu24", "PopMenu7", "PopMenu5", "PopMenu6",
                "PopMenu8", "PopMenu9", "PopMenu27", "PopMenu19", "PopMenu10", "PopMenu11", "PopMenu12", "PopMenu13",
                "PopMenu14", "PopMenu15", "PopMenu16", "PopMenu17", "PopMenu18", "PopMenu20", "PopMenu21",
                "PopMenu22", "P_Objektfangbereich", "P_Objektfang2"},
               true);
    const bool noAnalysis = OneOf(kind, {kKindGPE, kKindGTE, kKindGHE, kKindGVE, kKindBHO, kKindBVE, kKindTEE, kKindTME});
    ItemNamed(form, "PopMenu2")->SetVisible(!noAnalysis);
    // Hides the whole submenu together with the separator above it, so its eight entries need no
    // treatment of their own for these kinds.
    const bool noMove = OneOf(kind, {kKindGPE, kKindGTE, kKindTEE, kKindTME});
    SetVisible(form, {"PopMenu10", "PopMenu19"}, !noMove);
    // Horizontal and vertical lines and ranges keep just PopMenu11, the translation.
    if (OneOf(kind, {kKindBHO, kKindBVE, kKindGHE, kKindGVE}))
        SetVisible(form, {"PopMenu12", "PopMenu13", "PopMenu14", "PopMenu15", "PopMenu16", "PopMenu17", "PopMenu18"},
                   false);
    // These kinds lose the two shearings and keep the other six transformations. A kind in none of
    // the lists, such as kKindSTR, keeps all eight.
    if (OneOf(kind, {kKindKRE, kKindKRV, kKindKDP, kKindKKO, kKindKRS, kKindKRA, kKindKRB, kKindREC, kKindVIE,
                     kKindELL, kKindPKT, kKindPUF}))
        SetVisible(form, {"PopMenu17", "PopMenu18"}, false);
    // Drawing order has a meaning only between at least two objects, so a single entry or a
    // missing list hides both commands and their separator.
    SetVisible(form, {"PopMenu20", "PopMenu21", "PopMenu22"}, ObjectNames && ObjectNames->size() > 1);
    const bool inBlock = GetPickedObjectBlock();
    SetVisible(form, {"PopMenu25", "PopMenu26"}, inBlock);
    ItemNamed(form, "PopMenu26")
        ->SetCaption(ObjectTrapPopupName.isEmpty()
                         ? QStringLiteral("Extract Block")
                         : QStringLiteral("Extract Block [ ") + ObjectTrapPopupName + QStringLiteral(" ]"));
    // The coordinate values of one object: not while all are shown, and, but for the lines and ranges of
    // constant level, not under object snap or for a block member.
    const bool level = OneOf(kind, {kKindBHO, kKindBVE, kKindGHE, kKindGVE});
    // With ShowAllCoordinates off, a horizontal line inside a block still gets the item, while a
    // circle inside a block does not.
    ItemNamed(form, "PopMenu9")
        ->SetVisible(!ShowAllCoordinates && (level || !(SingleObjectTrap || ObjectTrapRangeSet || inBlock)));
}

void PopupMenu1Popup(GraphWindow& form) {
    const int kind = GrabbedObjectKind();
    if (kind < 0) {
        // The entries of "Create new object" are not listed, because they disappear with their
        // parent PopMenu24.
        SetVisible(form,
                   {"PopMenu1", "PopMenu2", "PopMenu3", "PopMenu4", "PopMenu5", "PopMenu6", "PopMenu7", "PopMenu8",
                    "PopMenu9", "PopMenu10", "PopMenu11", "PopMenu12", "PopMenu13", "PopMenu14", "PopMenu15",
                    "PopMenu16", "PopMenu17", "PopMenu18", "PopMenu19", "PopMenu20", "PopMenu21", "PopMenu22",
                    "PopMenu24", "P_Objektfangbereich", "P_Objektfang2", "PopMenu25", "PopMenu26", "PopMenu27"},
                   false);
        return;
    }
    // Dereferenced without a test because the kind was just found in the same table.
    const GrabRow& row = *RowOf(kind);
    ItemNamed(form, "PopMenu4")->SetCaption(QString::fromUtf16(row.NewCaption));
    ItemNamed(form, "PopMenu5")->SetCaption(QString::fromUtf16(row.HideCaption));
    ItemNamed(form, "PopMenu6")->SetCaption(QString::fromUtf16(row.DeleteCaption));
    // The caption names what a click will do, so an object that already shows its coordinates gets
    // "Hide".
    ItemNamed(form, "PopMenu9")
        ->SetCaption(ShowsCoordinates(kind, GrabbedIndexOf(kind)) ? QStringLiteral("Hide coordinate values")
                                                                  : QStringLiteral("Show coordinate values"));
    // "New object" and the creation items work exactly when their commands do.
    const MenuItem* creation = CreationItemOf(form, kind);
    // A kind without a creation row, such as kKindGTE, has no main-menu item, and "New object" is
    // disabled for it.
    ItemNamed(form, "PopMenu4")->SetEnabled(creation && creation->Enabled());
    // The states are copied afresh at each opening, so the main-menu items remain the one place
    // where they are decided. All items named in kCreateRows must exist in the form by then.
    for (const CreateRow& r : kCreateRows) ItemNamed(form, r.Name)->SetEnabled((form.*r.MainItem)->Enabled());
}

void PopMenu1Click(GraphWindow& form, MenuItem* Sender) {
    if (!Sender) return;
    // Must be set before any command runs and cleared on every way out, the early return for the
    // block included. Left at true, it would keep a menu closed without a choice from releasing
    // the pickers.
    dispatching = true;
    // Remembers whether this call reported 1, so that the topic form is brought back at the end
    // only in that case.
    const bool topicFormHidden = ToggleTopicForm(false) == 1;
    const QString name = Sender->objectName();
    // At most one row matches, as the names are unique. The function then runs on to the end, but
    // no branch below matches a creation name, so only the resets and the restoring of the topic
    // form follow.
    for (const CreateRow& row : kCreateRows)
        if (name == QLatin1String(row.Name)) CreateObjectOfKind(form, QString::fromLatin1(kObjectKinds[row.Kind].Code));
    ResetDrawOrder();   // every command starts from the kinds' own drawing order
    // The zeros also matter for the repaint test near the end, which would otherwise react to a
    // kind noted by an earlier click.
    FrontObjectKind = BackObjectKind = 0;   // every command starts from the kinds' own drawing order
    if (name == QLatin1String("PopMenu26")) {
        const int kind = GrabbedObjectKind();
        // The block name is looked up before the pickers are reset, while the grabbed kind and
        // index can still be read. Only the first grabbed kind counts here, in contrast to the
        // loop below.
        if (kind >= 0) ExtractBlock(form, BlockNameOf(kind, GrabbedIndexOf(kind)));
        ResetPickerIndices();
        form.MausOperation(form.Pb_PaintBox2);
        if (topicFormHidden) ToggleTopicForm(true);
        dispatching = false;
        return;
    }
    // Handles each grabbed kind, not just the one named in the captions: with two kinds grabbed,
    // "Hide object" hides one object of each.
    for (const GrabRow& row : kGrabRows) {
        if (!Grabbed(row)) continue;
        const QString code = QString::fromLatin1(kObjectKinds[row.Kind].Code);
        // Read before the command runs, so the command gets the index as it was at the click.
        const std::int32_t index = GrabbedIndexOf(row.Kind);
        // The names are compared one by one down the chain. The transformation branches also test
        // for the two text kinds, which can still reach them when another kind is grabbed along
        // with a text and the submenu is visible.
        if (name == QLatin1String("PopMenu1")) EditObjectProperties(form, code, index);
        else if (name == QLatin1String("PopMenu2")) AnalyseObject(form, code, index);
        else if (name == QLatin1String("PopMenu4")) CreateObjectOfKind(form, code);
        else if (name == QLatin1String("PopMenu5")) HideObject(form, code, index);
        else if (name == QLatin1String("PopMenu6")) DeleteObject(form, code, index);
        else if (name == QLatin1String("PopMenu11") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformTranslation);
        else if (name == QLatin1String("PopMenu12") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformRotation);
        else if (name == QLatin1String("PopMenu13") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformPointReflection);
        else if (name == QLatin1String("PopMenu14") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformLineReflection);
        else if (name == QLatin1String("PopMenu15") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformStretching);
        else if (name == QLatin1String("PopMenu16") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformSimilarity);
        else if (name == QLatin1String("PopMenu17") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformShearingX);
        else if (name == QLatin1String("PopMenu18") && row.Kind != kKindTEE && row.Kind != kKindTME)
            TransformObject(form, code, index, kTransformShearingY);
        else if (name == QLatin1String("PopMenu21")) FrontObjectKind = kObjectKinds[row.Kind].KindNumber;
        else if (name == QLatin1String("PopMenu22")) BackObjectKind = kObjectKinds[row.Kind].KindNumber;
    }
    // Has to wait until the loop is done, since the loop finds its objects through these
    // variables.
    ResetPickerIndices();
    // The grabbed objects stay noted after the pickers are let go.
    if (name == QLatin1String("PopMenu21")) BringObjectToFront();
    else if (name == QLatin1String("PopMenu22")) SendObjectToBack();
    // The repaint is requested here only if a kind is noted for the front or the back; for the
    // other commands this function requests none.
    if (FrontObjectKind != 0 || BackObjectKind != 0) form.MausOperation(form.Pb_PaintBox2);
    if (topicFormHidden) ToggleTopicForm(true);
    dispatching = false;
}

// X and Y are relative to Pb_PaintBox1, while the popup is placed in screen coordinates, hence the
// mapping. The object should be grabbed and ShowObjectMenuItems called beforehand, because opening
// the menu with nothing grabbed hides the object items.
void OpenObjectContextMenu(GraphWindow& form, int X, int Y) {
    const QPoint at = form.Pb_PaintBox1->mapToGlobal(QPoint(X, Y));
    form.PopupMenu1->Popup(at.x(), at.y(), form.Pb_PaintBox1);
}

}  // namespace kv
