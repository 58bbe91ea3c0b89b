/*
 * Switches how the graph window shows and catches construction objects: pickers, coordinate values
 * and the object trap. A click reaches its handler through the OnClick functions installed by the
 * two Bind functions. The handler flips a flag shared with the painters and the mouse handling,
 * rewrites the captions or hints to fit, and in most cases ends in a repaint. Captions are worked
 * out from the old state, so they announce what the next click will do. The context menu variants
 * run the same handler as the option menu and add ResetPickerIndices.
 */
#include "objects2d/editing/PickerOptions.h"

#include "core/settings/SettingsFiles.h"
#include "graph2d/mouse/Pickers.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectContextMenu.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/SnapRanges.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"

namespace kv {

namespace {

// Looks the item up by object name below PopupMenu1. findChild gives null when no child has that
// name and type, which is why the callers test the result before using it.
MenuItem* ContextItem(GraphWindow& form, const char* name) {
    return form.PopupMenu1->findChild<MenuItem*>(QString::fromLatin1(name));
}

void Repaint(GraphWindow& form) {
    form.MausOperation(form.Pb_PaintBox2);
}

// Both "Fill" and "Art" are written under this section, so code that reads them back has to use
// the same name.
const QString kPickerSection = QStringLiteral("Anfasser");

}  // namespace

void BindPickerOptions(GraphWindow& form) {
    // The installed function keeps a reference to the form, so the form must live as long as the
    // items can be clicked. A null item is passed over and its command simply stays unbound.
    auto bind = [&form](MenuItem* m, void (*handler)(GraphWindow&)) {
        if (m) m->OnClick = [&form, handler](QObject*) { handler(form); };
    };
    bind(form.M_Anfasser, Anfasserausblenden1Click);
    bind(ContextItem(form, "PopMenu27"), PopMenu27Click);
    bind(form.M_Anfass_Fuell, M_Anfass_FuellClick);
    bind(form.M_AnfasserRechteck, M_AnfasserRechteckClick);
    bind(form.M_AnfasserKreis, M_AnfasserKreisClick);
    bind(form.M_AlleAnfasser, M_AlleAnfasserClick);
    bind(form.M_Koord, M_KoordClick);
    bind(ContextItem(form, "PopMenu9"), PopMenu9Click);
    bind(form.M_Objektfangbereich, M_ObjektfangbereichClick);
    bind(ContextItem(form, "P_Objektfangbereich"), P_ObjektfangbereichClick);
    bind(form.M_Objektfang2, M_Objektfang2Click);
    bind(ContextItem(form, "P_Objektfang2"), P_Objektfang2Click);

    form.M_OptionenAnfasser->SetCaption(QStringLiteral("Mouse pickers for objects"));
    form.M_AnfasserRechteck->SetCaption(QStringLiteral("Mouse picker rectangle"));
    form.M_AnfasserKreis->SetCaption(QStringLiteral("Mouse picker circle"));
    form.M_Objektfangbereich->SetCaption(QStringLiteral("Object trap - Mark range"));
    form.M_Objektfang2->SetCaption(QStringLiteral("Turn on single object trap"));
    // Ctrl+A stays with the scaling item, which has it already: one key for
    // two commands would run neither.
    form.M_Objektfangbereich->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F));
    form.M_Objektfang2->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_J));
}

void BindPickerButtons(GraphWindow& form) {
    form.Btn_Anfasser->OnClick = [&form](QObject*) { Anfasserausblenden1Click(form); };
    form.Btn_Fang->OnClick = [&form](QObject*) { M_ObjektfangbereichClick(form); };
    form.Btn_Fang->SetHint(QStringLiteral("Object trap - Mark range"));
}

// Three controls carry the same text, and it is chosen before the flag flips. With PickersVisible
// at 1 the text becomes "Show mouse pickers" and the flag then drops to 0; flipping first would
// give the wrong wording.
void Anfasserausblenden1Click(GraphWindow& form) {
    const QString next = PickersVisible ? QStringLiteral("Show mouse pickers") : QStringLiteral("Hide mouse pickers");
    form.M_Anfasser->SetCaption(next);
    form.Btn_Anfasser->SetHint(next);
    form.PopMenu27->SetCaption(next);
    PickersVisible = PickersVisible ? 0 : 1;
    Repaint(form);
}

// The grab ends only after the switch and its repaint have run.
void PopMenu27Click(GraphWindow& form) {
    Anfasserausblenden1Click(form);
    ResetPickerIndices();
}

void M_AlleAnfasserClick(GraphWindow& form) {
    form.M_AlleAnfasser->SetCaption(ShowAllPickers ? QStringLiteral("Show all mouse pickers")
                                                   : QStringLiteral("Hide all mouse pickers"));
    ShowAllPickers = ShowAllPickers ? 0 : 1;
    Repaint(form);
}

void M_Anfass_FuellClick(GraphWindow& form) {
    // Each caption names the state that the next click gives.
    if (PickersFilled) {
        form.M_Anfass_Fuell->SetCaption(QStringLiteral("Mouse pickers filled"));
        PickersFilled = 0;
    } else {
        form.M_Anfass_Fuell->SetCaption(QStringLiteral("Mouse pickers blank"));
        PickersFilled = 1;
    }
    // The flag is already flipped here, so the settings receive the new state.
    IniWriteBool(GlobalIni.get(), kPickerSection, QStringLiteral("Fill"), PickersFilled != 0);
    Repaint(form);
}

void M_AnfasserRechteckClick(GraphWindow& form) {
    // The two shape flags and the two check marks are set as opposite pairs, here and in
    // M_AnfasserKreisClick, so one shape is in force after either command. Choosing the current
    // shape again changes nothing but still saves and repaints.
    PickerShapeRect = 1;
    PickerShapeCircle = 0;
    form.M_AnfasserRechteck->SetChecked(true);
    form.M_AnfasserKreis->SetChecked(false);
    IniWriteString(GlobalIni.get(), kPickerSection, QStringLiteral("Art"), QStringLiteral("RE"));
    Repaint(form);
}

void M_AnfasserKreisClick(GraphWindow& form) {
    PickerShapeRect = 0;
    PickerShapeCircle = 1;
    form.M_AnfasserRechteck->SetChecked(false);
    form.M_AnfasserKreis->SetChecked(true);
    IniWriteString(GlobalIni.get(), kPickerSection, QStringLiteral("Art"), QStringLiteral("KR"));
    Repaint(form);
}

void M_KoordClick(GraphWindow& form) {
    MenuItem* single = ContextItem(form, "PopMenu9");
    if (ShowAllCoordinates) {
        // The command for a single object is offered only while the display for all objects is
        // off.
        if (single) single->SetVisible(true);
        form.M_Koord->SetCaption(QStringLiteral("Show all coordinate values"));
        ShowAllCoordinates = 0;
    } else {
        if (single) single->SetVisible(false);
        form.M_Koord->SetCaption(QStringLiteral("Hide all coordinate values"));
        // Switching on forgets the objects switched on one by one.
        ForEachObjectKind([](auto store) {
            // The count leaves out the spare record and copes with an empty kind. With LastIndex 2
            // and four live records, n is min(4, 3) = 3; with LastIndex -1 it is 0. The clamp to 0
            // comes before the cast, since a negative number would turn into a huge unsigned one.
            const auto n = std::min<std::size_t>(
                store.Live.size(), static_cast<std::size_t>(std::max<std::int32_t>(store.LastIndex + 1, 0)));
            for (std::size_t i = 0; i < n; ++i) store.Live[i].ShowCoordinates = 0;
        });
        ShowAllCoordinates = 1;
    }
    Repaint(form);
    ResetPickerIndices();
}

// Flips the coordinate display in the grabbed record of each kind that KindIsGrabbed accepts.
// ResetPickerIndices has to come last, because the loop still needs to know what was grabbed.
void PopMenu9Click(GraphWindow& form) {
    ForEachObjectKind([](auto store) {
        if (!KindIsGrabbed(store.Kind)) return;
        const std::int32_t i = store.Grabbed;
        // Grabbed is -1 until a picker of the kind is hit, and an index kept from before a
        // deletion may lie past the shortened array. Both cases leave the store untouched.
        if (i < 0 || static_cast<std::size_t>(i) >= store.Live.size()) return;
        auto& r = store.Live[static_cast<std::size_t>(i)];
        r.ShowCoordinates = r.ShowCoordinates ? 0 : 1;
    });
    Repaint(form);
    ResetPickerIndices();
}

void M_ObjektfangbereichClick(GraphWindow& form) {
    ObjectTrapMarking = 1;
    if (ObjectTrapRangeSet) {
        // A range is in force: the command dismantles it instead of marking a new one.
        ObjectTrapMarking = 0;
        // Marking is already off again at this point, so the finishing step does not run in
        // marking mode.
        ClearSnapRangeMarks();
        FinishObjectMouseOperation(form, MouseButton::Left);
    }
}

// Unlike PopMenu9Click, this ends the grab first, as the command works on the snap range and not
// on the grabbed object.
void P_ObjektfangbereichClick(GraphWindow& form) {
    ResetPickerIndices();
    M_ObjektfangbereichClick(form);
}

// Range marking and the single object trap exclude each other: while the single trap is on, the
// menu item, button and context item for the range are disabled. Switching off enables them again
// and leaves through FinishObjectMouseOperation; switching on changes only the flag and the
// controls, without a repaint.
void M_Objektfang2Click(GraphWindow& form) {
    MenuItem* single = ContextItem(form, "P_Objektfang2");
    MenuItem* range = ContextItem(form, "P_Objektfangbereich");
    if (SingleObjectTrap) {
        const QString on = QStringLiteral("Turn on single object snap");
        form.M_Objektfang2->SetCaption(on);
        form.M_Objektfangbereich->SetEnabled(true);
        if (single) single->SetCaption(on);
        form.Btn_Fang->SetHint(on);
        form.Btn_Fang->SetEnabled(true);
        if (range) range->SetEnabled(true);
        SingleObjectTrap = 0;
        // Set before the call below, so that the finishing step runs as it does for a range in
        // force.
        ObjectTrapRangeSet = 1;
        // Clears the marks of every object, repaints and restores the range captions.
        FinishObjectMouseOperation(form, MouseButton::Left);
        return;
    }
    const QString off = QStringLiteral("Turn off single object snap");
    SingleObjectTrap = 1;
    form.M_Objektfang2->SetCaption(off);
    form.M_Objektfangbereich->SetEnabled(false);
    form.Btn_Fang->SetHint(off);
    form.Btn_Fang->SetEnabled(false);
    if (single) single->SetCaption(off);
    if (range) range->SetEnabled(false);
}

void P_Objektfang2Click(GraphWindow& form) {
    ResetPickerIndices();
    M_Objektfang2Click(form);
}

}  // namespace kv
