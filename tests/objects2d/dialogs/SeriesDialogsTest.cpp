// The five series dialogs driven as a user drives them: points typed into
// the edits and added to the list, entries replaced and deleted, lists saved
// to and opened from files, OK and Cancel pressed; the records, names,
// messages and flags they leave are checked against hand-worked values.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string_view>
#include <vector>

#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/dialogs/SeriesDialogs.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/FileSave.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

// One point (x, y) or one segment (xa, ya, xb, yb) as typed.
using Entry = std::vector<const char*>;

// The cast is unchecked, so the form must own a list box named Lb_Koord; the five series dialogs
// all do.
ListBox& ListOf(Form& f) { return *static_cast<ListBox*>(test::FindControl(f, "Lb_Koord")); }
QStringList Entries(Form& f) { return ListOf(f).Items().ToStringList(); }

// A number as the user leaves it in the mask "#99999.999": the whole part
// right-aligned in its six places, three decimals.
QString Masked(const char* number) {
    // Worked values: "-1.5" gives "    -1.500", "2" gives "     2.000". Both justify calls pad but
    // do not cut, so a number with more than six whole places or three decimals would come out
    // longer than the mask.
    const QString text = QString::fromLatin1(number);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString decimals = point < 0 ? QString() : text.mid(point + 1);
    return whole.rightJustified(6, u' ') + u'.' + decimals.leftJustified(3, u'0');
}

// Fills as many edits as the entry has numbers, two for a point and four for a segment, and leaves
// the others as they are. An entry may hold at most four numbers, because the array has four
// names.
void Type(Form& f, const Entry& e) {
    const char* edits[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_D"};
    for (std::size_t k = 0; k < e.size(); ++k) test::SetText(f, edits[k], Masked(e[k]));
}
// Does not look at whether the entry was taken. Tests that expect a refusal use it too and then
// check the list and the message boxes themselves.
void Add(Form& f, const Entry& e) {
    Type(f, e);
    test::Click(f, "Btn_Uebernehmen");
}

// The code both selects the dialog in ShowObjectDialog and forms the prefix of the object name,
// such as "LFO-0". The form is the name under which ModalScript waits for the dialog, and the
// caption is its title while no file name is shown.
struct Member {
    const char* code;
    const char* form;
    const char* caption;
};
const Member kLines{"LFO", "Form144", "Series of lines"};
const Member kArrows{"PFO", "Form162", "Series of arrows"};
const Member kPolyline{"POL", "Form145", "Polyline"};
const Member kPolygon{"PLY", "Form164", "Polygon"};
const Member kPoints{"PUF", "Form158", "Series of points"};

// The dialogs work on global state: the object store, the name list, the mode flags and the
// program folder. The fixture sets these to known values before each test, so that no test depends
// on which one ran before it.
class SeriesDialogs : public testing::Test {
protected:
    void SetUp() override {
        ClearObjectStore();
        ObjectNames = std::make_unique<QStringList>();
        ObjectEditMode = 0;
        ChooseForProperties = 0;
        AuxObjectsMode = 0;
        EditSavedLastIndex = 0;
        ObjectDialogCancelled = 0;
        ObjectDataChanged = 0;
        ObjectsModified = 0;
        // Must be kept before the next line overwrites it, because TearDown puts it back.
        savedFolder_ = ProgramFolder;
        ProgramFolder = folder_.path();
        // The tests write files straight into this folder, and QFile does not create missing
        // directories.
        QDir(folder_.path()).mkpath(QStringLiteral("Objects"));
    }
    void TearDown() override {
        ClearObjectStore();
        // folder_ deletes its directory when the fixture is destroyed, so the global path has to
        // stop pointing there first.
        ProgramFolder = savedFolder_;
        test::ProcessDeferredDeletes();
    }
    // Runs one dialog for a new object from start to finish. The action is scripted before the
    // dialog is shown and has to close the form itself, since the checks after Create read what
    // the closed dialog left behind.
    void Create(const Member& m, const std::function<void(Form&)>& action) {
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(m.form), action);
        // Cleared for each dialog, so that a 1 found afterwards comes from this one and not from
        // an earlier cancel.
        ObjectDialogCancelled = 0;
        ShowObjectDialog(QString::fromLatin1(m.code));
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 1u);
    }
    // Opens the dialog on an existing record. The dialog finds the record through the last index
    // of its kind, so that index points to the edited object for the duration of the call. With
    // two polylines and index 0, LastIndexPOL goes from 1 to 0 and back to 1, while
    // EditSavedLastIndex holds the 1.
    void Edit(const Member& m, std::int32_t& lastIndex, std::int32_t index, const std::function<void(Form&)>& action) {
        ObjectDataChanged = 0;
        ChooseForProperties = 1;
        ObjectDialogCancelled = 0;
        ObjectEditMode = 1;
        // The true last index has to be saved before the next line replaces it; the other way
        // round it would be lost.
        EditSavedLastIndex = lastIndex;
        lastIndex = index;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(m.form), action);
        ShowObjectDialog(QString::fromLatin1(m.code));
        test::ProcessDeferredDeletes();
        // Read back from the global, not from a local copy, so the caller's index ends up as
        // whatever EditSavedLastIndex holds after the dialog.
        lastIndex = EditSavedLastIndex;
        // Both modes are switched off again so that a following Create makes a new object.
        // ObjectDataChanged and ObjectDialogCancelled are left alone for the test to read.
        ObjectEditMode = 0;
        ChooseForProperties = 0;
    }
    // Creates an object from the entries, pressing OK.
    void Make(const Member& m, const std::vector<Entry>& entries) {
        // Capturing by reference is fine here because the action runs before Create returns.
        Create(m, [&](Form& f) {
            for (const Entry& e : entries) Add(f, e);
            test::Click(f, "Btn_Ok");
        });
    }
    QString ObjectsFile(const char* name) const { return folder_.filePath(QStringLiteral("Objects/") + name); }

    QTemporaryDir folder_;
    QString savedFolder_;
};

// --- creating ----------------------------------------------------------------------------

TEST_F(SeriesDialogs, EachMemberStoresItsListWithPickersAndDefaults) {
    Make(kLines, {{"1", "2", "3", "4"}, {"-1.5", "0", "0", "-2"}});
    Create(kArrows, [](Form& f) {
        Add(f, {"0", "0", "0", "5"});
        test::Snapshot(f, QStringLiteral("series-of-arrows"));
        test::Click(f, "Btn_Ok");
    });
    // The third point equals the first, but the point before it is (2, 3), so no edge has zero
    // length.
    Make(kPolyline, {{"1", "1"}, {"2", "3"}, {"1", "1"}});
    Make(kPolygon, {{"0", "0"}, {"4", "0"}, {"4", "3"}});
    Create(kPoints, [](Form& f) {
        Add(f, {"2.25", "-1"});
        test::Snapshot(f, QStringLiteral("series-of-points"));
        test::Click(f, "Btn_Ok");
    });
    // Names stand in the order of creation, and each kind counts from zero on its own.
    EXPECT_EQ(*ObjectNames, (QStringList{"LFO-0", "PFO-0", "POL-0", "PLY-0", "PUF-0"}));
    EXPECT_EQ(ObjectsModified, 1);

    const TLinienfolge& l = ObjectsLFO[0];
    // Segment series store the index of the last segment, so two segments give 1. The point series
    // below store a count instead.
    EXPECT_EQ(Copied(l.LastSegmentIndex), 1);
    EXPECT_EQ(Copied(l.X1[1]), -1.5);
    EXPECT_EQ(Copied(l.Y2[0]), 4);
    EXPECT_EQ(Copied(l.Y2[1]), -2);
    // The main point is the start of the first segment, here (1, 2).
    EXPECT_EQ(Copied(l.MainPointX), 1);
    EXPECT_EQ(Copied(l.MainPointY), 2);
    // The pickers repeat the segment ends: segment 1 runs from (-1.5, 0) to (0, -2), so its end
    // picker has x = 0 and its start picker x = -1.5.
    EXPECT_EQ(Copied(l.EndPickerX[1]), 0);
    EXPECT_EQ(Copied(l.StartPickerX[1]), -1.5);
    EXPECT_EQ(Copied(l.PenWidth), 1);
    EXPECT_EQ(Copied(l.IsOriginObject), 1);
    EXPECT_EQ(Copied(l.HasAuxLines), 1);
    EXPECT_EQ(l.OperationCode.Value(), QStringLiteral("N"));

    const TPfeilfolge& a = ObjectsPFO[0];
    EXPECT_EQ(Copied(a.LastSegmentIndex), 0);
    EXPECT_EQ(Copied(a.Y2[0]), 5);
    EXPECT_EQ(Copied(a.HeadFilled), 1);   // filled heads unless the box is cleared
    EXPECT_EQ(Copied(a.FillColor), 0xFF0000);

    const TPoly& p = ObjectsPOL[0];
    EXPECT_EQ(Copied(p.CountOfPoints), 3);   // a point equal to a not adjacent one is taken
    EXPECT_EQ(Copied(p.PointsY[1]), 3);
    EXPECT_EQ(Copied(p.PointPickerY[1]), 3);

    const TPolygon& g = ObjectsPLY[0];
    // The closing edge back to (0, 0) adds no point of its own; three typed corners are stored as
    // three.
    EXPECT_EQ(Copied(g.CountOfPoints), 3);
    EXPECT_EQ(Copied(g.PointsX[2]), 4);
    EXPECT_EQ(Copied(g.PointsY[2]), 3);
    EXPECT_EQ(Copied(g.Filled), 0);
    EXPECT_EQ(Copied(g.MainPointX), 0);

    const TPunktFolge& s = ObjectsPUF[0];
    EXPECT_EQ(Copied(s.CountOfPoints), 1);
    EXPECT_EQ(Copied(s.PointsX[0]), 2.25);
    // The default differs by kind: a point series starts filled, the polygon above does not.
    EXPECT_EQ(Copied(s.Filled), 1);
    EXPECT_EQ(Copied(s.PointSize), 0);
    EXPECT_EQ(Copied(s.MainPointY), -1);
}

TEST_F(SeriesDialogs, EntriesShowTheTypedTextsNumberedFromZero) {
    Create(kLines, [](Form& f) {
        EXPECT_EQ(f.Caption(), "Series of lines");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "SL-0");
        // With an empty list there is nothing to delete or replace, so both buttons start
        // disabled.
        EXPECT_FALSE(test::FindControl(f, "Btn_Loeschen")->isEnabled());
        EXPECT_FALSE(test::FindControl(f, "Btn_Ersetzen")->isEnabled());
        Add(f, {"1", "1", "2", "2"});
        Add(f, {"3", "0", "4", "0"});
        // Segment entries number their end points throughout: entry k shows P(2k) and P(2k+1), so
        // entry 1 shows P2 and P3. Point entries have one number each, equal to their index.
        EXPECT_EQ(Entries(f), (QStringList{"Line from P0 : (1.000 | 1.000)\t   to P1:  (2.000 | 2.000)",
                                           "Line from P2 : (3.000 | 0.000)\t   to P3:  (4.000 | 0.000)"}));
        // The label counts entries, not end points: two segments show 2, not 4. The entry added
        // last becomes the selected one.
        EXPECT_EQ(test::Caption(f, "Lbl_Anz_Pkt"), "2");
        EXPECT_EQ(ListOf(f).ItemIndex(), 1);
        EXPECT_TRUE(test::FindControl(f, "Btn_Loeschen")->isEnabled());
        test::Snapshot(f, QStringLiteral("series-of-lines"));
        test::Click(f, "Btn_Abbruch");
    });
    EXPECT_TRUE(ObjectNames->isEmpty());
    // -1 stands for no object of this kind, so the cancelled series took no index.
    EXPECT_EQ(LastIndexLFO, -1);
    EXPECT_EQ(ObjectDialogCancelled, 1);
    Create(kPolygon, [](Form& f) {
        Add(f, {"2", "-3"});
        EXPECT_EQ(Entries(f), QStringList{" P0 : (2.000 | -3.000)"});
        test::Snapshot(f, QStringLiteral("polygon"));
        test::Click(f, "Btn_Abbruch");
    });
}

TEST_F(SeriesDialogs, EveryWayOfClosingWithoutOkDropsTheNewSeries) {
    const struct {
        Member member;
        const char* closeCaption;
    } kCases[] = {{kLines, "Close"}, {kArrows, "Exit"}, {kPolyline, "Exit"}, {kPolygon, "Exit"}, {kPoints, "Close"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.member.form);
        // Way 0 is the menu item, way 1 the cancel button and way 2 the Escape key.
        for (int way = 0; way < 3; ++way) {
            Create(c.member, [&](Form& f) {
                EXPECT_EQ(f.Caption(), c.member.caption);
                EXPECT_EQ(test::Caption(f, "Beenden1"), c.closeCaption);
                // Checked before anything is added, since saving is enabled only once the list
                // holds an entry.
                EXPECT_FALSE(f.findChild<MenuItem*>("M_Speichern")->Enabled());
                // Segment dialogs need four numbers and point dialogs two. The code is a const
                // char*, so one side is made a string_view to compare the characters instead of
                // the pointers.
                Add(f, c.member.code == std::string_view("LFO") || c.member.code == std::string_view("PFO")
                           ? Entry{"1", "1", "2", "2"}
                           : Entry{"1", "1"});
                if (way == 0) test::Trigger(f, "Beenden1");
                else if (way == 1) test::Click(f, "Btn_Abbruch");
                else QTest::keyClick(&f, Qt::Key_Escape);
            });
            EXPECT_EQ(ObjectDialogCancelled, 1);
            // The names are not cleared between passes, so a series left by any earlier pass would
            // show up here as well.
            EXPECT_TRUE(ObjectNames->isEmpty());
        }
    }
    EXPECT_EQ(LastIndexLFO, -1);
    EXPECT_EQ(LastIndexPUF, -1);
}

// --- refusals ----------------------------------------------------------------------------

TEST_F(SeriesDialogs, AddRefusesDegenerateAndDuplicateEntries) {
    struct Case {
        const char* name;
        Member member;
        std::vector<Entry> before;
        // The first number must be written without decimals, because the check on Ed_A appends
        // ".000" to this text.
        Entry refused;
        int message;
        const char* text;
    };
    // Message 205 stands for an entry without extent, 206 for one already in the list. Polyline
    // and polygon points are tried here against the entry just before them, while a point series
    // is searched further back: (1, 2) is refused although (5, 5) was added in between.
    const Case kCases[] = {
        {"segment of no length", kLines, {}, {"1", "2", "1", "2"}, 205,
         "\rWith these input values no line is defined !"},
        {"same segment twice", kLines, {{"1", "2", "3", "4"}}, {"1", "2", "3", "4"}, 206,
         "\rLine through points Pa(1.000/2.000) and  Pb(3.000/4.000) was already defined !"},
        {"arrow of no length", kArrows, {}, {"0", "0", "0", "0"}, 205,
         "\rWith these input values no arrow is defined !"},
        {"polyline point equal to the last", kPolyline, {{"2", "3"}}, {"2", "3"}, 205,
         "\rWith these input values no polyline is defined !"},
        {"polygon point equal to the last", kPolygon, {{"1", "1"}, {"2", "3"}}, {"2", "3"}, 205,
         "\rWith these input values no polygon is defined !"},
        {"point of the series twice", kPoints, {{"1", "2"}, {"5", "5"}}, {"1", "2"}, 206,
         "\rPoint P(1.000/2.000) was already defined !"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Has to exist before the dialog runs, so that it records the boxes raised inside.
        test::MessageBoxScript boxes;
        Create(c.member, [&](Form& f) {
            for (const Entry& e : c.before) Add(f, e);
            const QStringList before = Entries(f);
            Add(f, c.refused);
            // Exactly one box also proves that the entries in c.before were accepted silently. It
            // is an assertion because the next lines index the first box.
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text, c.text);
            EXPECT_EQ(Entries(f), before);
            // The input stays in the edits.
            EXPECT_EQ(test::Caption(f, "Ed_A").trimmed(), QString::fromLatin1(c.refused[0]) + ".000");
            test::Click(f, "Btn_Abbruch");
        });
    }
}

TEST_F(SeriesDialogs, OkRefusesTooShortListsAndKeepsTheDialogOpen) {
    struct Case {
        Member member;
        std::vector<Entry> entries;
        int message;
        const char* text;
        // The one entry that brings the list to its minimum length: the polygon has two points and
        // gets its third, the point series has none and gets its first.
        Entry completing;
    };
    const Case kCases[] = {
        {kLines, {}, 170, "\rWith these input values no series of lines is defined !", {"0", "0", "1", "1"}},
        {kArrows, {}, 170, "\rWith these input values no series of arrows is defined !", {"0", "0", "1", "1"}},
        {kPolyline, {{"1", "1"}}, 170, "\rWith these input values no polyline is defined !", {"2", "2"}},
        {kPolygon, {{"1", "1"}, {"2", "1"}}, 169,
         "\rFor the representation of a polygon a minimum of 3 points are necessary !", {"2", "2"}},
        {kPoints, {}, 175, "\rFor the representation of a point sequence at least 1 point is necessary !",
         {"2", "2"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.member.form);
        test::MessageBoxScript boxes;
        Create(c.member, [&](Form& f) {
            for (const Entry& e : c.entries) Add(f, e);
            test::Click(f, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text, c.text);
            // mrNone means the modal loop goes on. The entry added next and the second OK show
            // that the dialog still works after the refusal.
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_EQ(ListOf(f).Items().Count(), static_cast<int>(c.entries.size()));
            Add(f, c.completing);
            test::Click(f, "Btn_Ok");
        });
        EXPECT_EQ(ObjectNames->size(), 1);
        EXPECT_EQ(ObjectNames->last(), QString::fromLatin1(c.member.code) + "-0");
        EXPECT_EQ(ObjectDataChanged, 1);
        // Empties the name list alone so that the next case again expects one name. The records
        // stay in the store, which is why the polygon can still be read after the loop.
        ObjectNames->clear();
    }
    EXPECT_EQ(Copied(ObjectsPLY[0].CountOfPoints), 3);
}

TEST_F(SeriesDialogs, TheListTakesAtMost101Entries) {
    test::MessageBoxScript boxes;
    Create(kPoints, [&](Form& f) {
        // x runs from 0 to 100, so no point repeats and none is refused as a duplicate. The
        // QByteArray temporary lives until Add returns, which keeps its character pointer valid
        // for the call.
        for (int k = 0; k < kSeriesMaxEntries; ++k) Add(f, {QByteArray::number(k).constData(), "1"});
        EXPECT_TRUE(boxes.Shown().empty());
        // x = 500 is new to the series, so the refusal can come only from the length of the list.
        Add(f, {"500", "1"});
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(ListOf(f).Items().Count(), kSeriesMaxEntries);
        test::Click(f, "Btn_Ok");
    });
    // Written as a number, not as kSeriesMaxEntries, so a change of the constant fails here.
    EXPECT_EQ(Copied(ObjectsPUF[0].CountOfPoints), 101);
    EXPECT_EQ(Copied(ObjectsPUF[0].PointsX[100]), 100);
}

// --- replace and delete ------------------------------------------------------------------

TEST_F(SeriesDialogs, ReplaceAndDeleteWorkOnTheSelectedEntry) {
    test::MessageBoxScript boxes;
    Create(kPolyline, [&](Form& f) {
        // Gives the five points (0, 0) to (4, 0) on one horizontal line.
        for (const char* x : {"0", "1", "2", "3", "4"}) Add(f, {x, "0"});
        // Replace entry 2 by a point equal to entry 1: an edge of no length.
        test::Choose(f, "Lb_Koord", 2);
        Type(f, {"1", "0"});
        test::Click(f, "Btn_Ersetzen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 205);
        // The refused replacement left entry 2 selected, so the second attempt needs no new
        // selection.
        Type(f, {"2", "7"});
        test::Click(f, "Btn_Ersetzen");
        EXPECT_EQ(Entries(f).at(2), " P2 : (2.000 | 7.000)");
        EXPECT_EQ(ListOf(f).ItemIndex(), 2);
        // Deleting entry 3 of 5 selects entry 2 and numbers the rest anew.
        test::Choose(f, "Lb_Koord", 3);
        test::Click(f, "Btn_Loeschen");
        // The former P4 (4, 0) moves up and becomes P3, while the replaced P2 keeps its new y of
        // 7.
        EXPECT_EQ(Entries(f), (QStringList{" P0 : (0.000 | 0.000)", " P1 : (1.000 | 0.000)", " P2 : (2.000 | 7.000)",
                                           " P3 : (4.000 | 0.000)"}));
        EXPECT_EQ(ListOf(f).ItemIndex(), 2);
        EXPECT_EQ(test::Caption(f, "Lbl_Anz_Pkt"), "4");
        test::Click(f, "Btn_Ok");
    });
    const TPoly& p = ObjectsPOL[0];
    EXPECT_EQ(Copied(p.CountOfPoints), 4);
    EXPECT_EQ(Copied(p.PointsY[2]), 7);
    EXPECT_EQ(Copied(p.PointsX[3]), 4);
}

TEST_F(SeriesDialogs, ReplacingByTheSameTextsIsADuplicateAndNoSelectionReplacesNothing) {
    test::MessageBoxScript boxes;
    Create(kLines, [&](Form& f) {
        Add(f, {"1", "1", "2", "2"});
        test::Choose(f, "Lb_Koord", 0);
        test::Click(f, "Btn_Ersetzen");   // the edits still hold the entry
        // The entry being replaced takes part in the search for duplicates, so replacing it by
        // itself counts as one.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 206);
        // An item index of -1 means that nothing is selected.
        ListOf(f).SetItemIndex(-1);
        Type(f, {"5", "5", "6", "6"});
        test::Click(f, "Btn_Ersetzen");
        // Still the one box from before: replacing without a selection does nothing and raises no
        // message.
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(Entries(f), QStringList{"Line from P0 : (1.000 | 1.000)\t   to P1:  (2.000 | 2.000)"});
        test::Click(f, "Btn_Abbruch");
    });
}

TEST_F(SeriesDialogs, DeletingTheOnlyEntryAndDeleteAllEmptyTheList) {
    for (const char* button : {"Btn_Loeschen", "Btn_Alles_Loesch"}) {
        SCOPED_TRACE(button);
        Create(kPoints, [&](Form& f) {
            Add(f, {"1", "1"});
            // A second entry is needed to tell the two buttons apart: deleting only the selected
            // entry would leave one, deleting all leaves none.
            if (button == std::string_view("Btn_Alles_Loesch")) Add(f, {"2", "2"});
            EXPECT_TRUE(static_cast<MenuItem*>(f.findChild<MenuItem*>("M_Speichern"))->Enabled());
            // Btn_Loeschen works on the selected entry, so one is selected explicitly.
            test::Choose(f, "Lb_Koord", 0);
            test::Click(f, button);
            EXPECT_EQ(ListOf(f).Items().Count(), 0);
            EXPECT_EQ(test::Caption(f, "Lbl_Anz_Pkt"), "0");
            for (const char* name : {"Btn_Loeschen", "Btn_Ersetzen", "Btn_Alles_Loesch"})
                EXPECT_FALSE(test::FindControl(f, name)->isEnabled()) << name;
            // Saving follows the list both ways: it was enabled after the first entry and is
            // disabled again once the list is empty.
            EXPECT_FALSE(f.findChild<MenuItem*>("M_Speichern")->Enabled());
            test::Click(f, "Btn_Abbruch");
        });
    }
}

// --- editing -----------------------------------------------------------------------------

TEST_F(SeriesDialogs, EditShowsTheRecordAndReportsOnlyCoordinateChanges) {
    Make(kPolyline, {{"1", "2"}, {"3.25", "4"}});
    Make(kPolyline, {{"9", "9"}, {"8", "8"}});
    // The scripted answer is taken by the colour dialog that SpeedButton2 opens; it has to be in
    // place before the click.
    test::DialogScript colours;
    colours.Color(clRed);
    Edit(kPolyline, LastIndexPOL, 0, [](Form& f) {
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "PL-0");
        EXPECT_EQ(Entries(f), (QStringList{" P0 : (1.000 | 2.000)", " P1 : (3.250 | 4.000)"}));
        // The edits start with the last point of the record, (3.25, 4), not with the first.
        EXPECT_EQ(test::Caption(f, "Ed_A").trimmed(), "3.250");
        test::Click(f, "SpeedButton2");
        test::Click(f, "Btn_Ok");
    });
    // A new colour is stored, but it does not count as a change of data; that flag reports changed
    // coordinates.
    EXPECT_EQ(ObjectDataChanged, 0);
    EXPECT_EQ(Copied(ObjectsPOL[0].Color), clRed);
    EXPECT_EQ(ObjectNames->size(), 2);

    Edit(kPolyline, LastIndexPOL, 0, [](Form& f) {
        Add(f, {"5", "5"});
        test::Click(f, "Btn_Abbruch");
    });
    // The dialog edits its own list, and the record takes it over on OK only, so the cancelled
    // third point never reached it.
    EXPECT_EQ(Copied(ObjectsPOL[0].CountOfPoints), 2);
    EXPECT_EQ(ObjectDialogCancelled, 1);

    Edit(kPolyline, LastIndexPOL, 0, [](Form& f) {
        Add(f, {"5", "5"});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectDataChanged, 1);
    EXPECT_EQ(Copied(ObjectsPOL[0].CountOfPoints), 3);
    EXPECT_EQ(Copied(ObjectsPOL[0].PointsX[2]), 5);
    // The second polyline is untouched, which shows that the edit went to index 0 and not to the
    // object created last.
    EXPECT_EQ(Copied(ObjectsPOL[1].PointsX[0]), 9);
    // Editing adds no name and keeps the order.
    EXPECT_EQ(*ObjectNames, (QStringList{"POL-0", "POL-1"}));
}

TEST_F(SeriesDialogs, EditKeepsFillAndDiameter) {
    Create(kArrows, [](Form& f) {
        Add(f, {"0", "0", "1", "1"});
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->SetChecked(false);
        test::Click(f, "Btn_Ok");
    });
    // Checked before editing, so a later mismatch in the dialog points to loading and not to
    // storing.
    EXPECT_EQ(Copied(ObjectsPFO[0].HeadFilled), 0);
    Create(kPoints, [](Form& f) {
        Add(f, {"0", "0"});
        static_cast<SpinEdit*>(test::FindControl(f, "Sp_DM"))->SetValue(4);
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsPUF[0].PointSize), 4);
    // These two edits only look at the controls and then cancel, so the stored values do not
    // change.
    Edit(kArrows, LastIndexPFO, 0, [](Form& f) {
        EXPECT_FALSE(static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->Checked());
        test::Click(f, "Btn_Abbruch");
    });
    Edit(kPoints, LastIndexPUF, 0, [](Form& f) {
        EXPECT_EQ(static_cast<SpinEdit*>(test::FindControl(f, "Sp_DM"))->Value(), 4);
        test::Click(f, "Btn_Abbruch");
    });
}

TEST_F(SeriesDialogs, DerivedSeriesKeepTheirListLocked) {
    Make(kLines, {{"0", "0", "1", "1"}});
    Make(kLines, {{"0", "0", "2", "2"}});
    Make(kLines, {{"0", "0", "3", "3"}});
    // Series 1 is the image of series 0; series 2 is an original.
    ObjectsLFO[1].IsOriginObject = 0;
    // The link makes series 0 a parent as well, so both ends of it are expected to be locked: 0
    // because another series depends on it, 1 because it is derived.
    ObjectsLFO[1].ParentIndex = 0;
    AuxObjectsMode = 1;
    const struct {
        std::int32_t index;
        bool locked;
    } kCases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.index);
        Edit(kLines, LastIndexLFO, c.index, [&](Form& f) {
            EXPECT_EQ(test::FindControl(f, "Lb_Koord")->isEnabled(), !c.locked);
            // isVisibleTo asks whether the control would be visible if the form were, so the
            // result does not depend on the form being on screen.
            EXPECT_EQ(test::FindControl(f, "Ed_A")->isVisibleTo(&f), !c.locked);
            EXPECT_EQ(test::FindControl(f, "Btn_Uebernehmen")->isVisibleTo(&f), !c.locked);
            EXPECT_EQ(f.findChild<MenuItem*>("Datei1")->Enabled(), !c.locked);
            // The lock covers the coordinates and the file menu; Combo1 stays usable in all three
            // cases.
            EXPECT_TRUE(test::FindControl(f, "Combo1")->isEnabled());
            if (c.index == 0) test::Snapshot(f, QStringLiteral("series-of-lines-locked"));
            test::Click(f, "Btn_Ok");
        });
        // Each series still has its single segment, index 0, after OK, and an unchanged list is
        // not reported as changed data.
        EXPECT_EQ(Copied(ObjectsLFO[static_cast<std::size_t>(c.index)].LastSegmentIndex), 0);
        EXPECT_EQ(ObjectDataChanged, 0);
    }
}

// --- files -------------------------------------------------------------------------------

TEST_F(SeriesDialogs, SaveWritesBlankSeparatedColumnsAndOpenReadsThemBack) {
    const QString path = ObjectsFile("walk.obl");
    test::DialogScript dialogs;
    // The answer is queued before the menu item asks for a path.
    dialogs.Save(path);
    Create(kLines, [&](Form& f) {
        Add(f, {"1.5", "2", "3", "4"});
        Add(f, {"0", "0", "-1", "0.125"});
        test::Trigger(f, "M_Speichern");
        EXPECT_EQ(f.Caption(), " Series of lines   [ walk.obl ]");
        // The file is written at once by the menu item, so cancelling the dialog afterwards drops
        // the series but not the file.
        test::Click(f, "Btn_Abbruch");
    });
    ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Title, "Save file");
    EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, "Series of lines file *.obl|*.obl");
    EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder_.filePath("Objects"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line starts with a blank, has a blank after every number and ends in CR LF. Numbers
    // keep three decimals, so 0.125 survives the round trip exactly.
    EXPECT_EQ(file.readAll(), QByteArray(" 1.500 2.000 3.000 4.000 \r\n 0.000 0.000 -1.000 0.125 \r\n"));
    file.close();

    dialogs.Open(path);
    // A new dialog with an empty list, so everything shown after opening comes from the file.
    Create(kLines, [&](Form& f) {
        test::Trigger(f, "ffnen1");
        EXPECT_EQ(f.Caption(), " Series of lines   [ walk.obl ]");
        EXPECT_EQ(Entries(f).at(0), "Line from P0 : (1.500 | 2.000)\t   to P1:  (3.000 | 4.000)");
        EXPECT_EQ(test::Caption(f, "Lbl_Anz_Pkt"), "2");
        EXPECT_TRUE(test::FindControl(f, "Btn_Alles_Loesch")->isEnabled());
        test::Click(f, "Btn_Ok");
    });
    // The same script recorded the save dialog at index 0, so the open dialog is at index 1.
    EXPECT_EQ(dialogs.ShownDialogs()[1].Title, "Open series of lines file");
    EXPECT_EQ(Copied(ObjectsLFO[0].LastSegmentIndex), 1);
    EXPECT_EQ(Copied(ObjectsLFO[0].X1[0]), 1.5);
    EXPECT_EQ(Copied(ObjectsLFO[0].Y2[1]), 0.125);
}

// A series saved where it cannot be written says why; the caption keeps no
// file name.
TEST_F(SeriesDialogs, ASaveThatFailsSaysWhyAndNamesNoFile) {
    const QString path = ObjectsFile("walk.obl");
    test::DialogScript dialogs;
    dialogs.Save(path);
    test::MessageBoxScript boxes;
    {
        // The inner block ends the read-only state before the checks below and before the
        // temporary folder is removed.
        test::ScopedReadOnlyFolder readOnly(folder_.filePath("Objects"));
        Create(kLines, [&](Form& f) {
            Add(f, {"1.5", "2", "3", "4"});
            test::Trigger(f, "M_Speichern");
            // The plain caption is the sign that no file name was taken over.
            EXPECT_EQ(f.Caption(), "Series of lines");
            test::Click(f, "Btn_Abbruch");
        });
    }
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    // The message carries the system's own reason, so the test relies on the text "Permission
    // denied" for a folder without write access.
    EXPECT_EQ(boxes.Shown()[0].Text.toStdString(),
              SaveFailureText(path, QStringLiteral("Permission denied")).toStdString());
}

TEST_F(SeriesDialogs, SavingOverAFileAsksFirst) {
    const QString path = ObjectsFile("old.oby");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(" 7 7 \n");
    }
    test::DialogScript dialogs;
    // Two paths are queued because each use of the menu item asks for one anew.
    dialogs.Save(path).Save(path);
    test::MessageBoxScript boxes;
    // The answers are used in order: No to the first question, Yes to the second.
    boxes.Answer(mrNo).Answer(mrYes);
    Create(kPolyline, [&](Form& f) {
        Add(f, {"1", "2"});
        test::Trigger(f, "M_Speichern");
        // After No the caption still names no file, because nothing was saved.
        EXPECT_EQ(f.Caption(), "Polyline");
        test::Trigger(f, "M_Speichern");
        test::Click(f, "Btn_Abbruch");
    });
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The earlier line " 7 7 " is gone: the file is replaced, not appended to.
    EXPECT_EQ(file.readAll(), QByteArray(" 1.000 2.000 \r\n"));
}

// A file that holds no series of numbers the record can take is refused as
// a whole and leaves the typed entry as it was.
TEST_F(SeriesDialogs, FilesThatHoldNoSeriesAreRefusedWhole) {
    QString lines101;
    // k runs from 0 to 101, which gives 102 lines, one more than the 101 entries a list can take.
    for (int k = 0; k < 102; ++k) lines101 += QStringLiteral(" %1 1 \n").arg(k);
    const struct {
        const char* name;
        QString content;
        int entries;   // 0: refused
    } kCases[] = {
        {"good.obn", " 1 2 \n 3 4 \n 5 6 \n", 3},
        {"letters.obn", " 1 2 \n x 4 \n", 0},
        {"short-line.obn", " 1 2 \n 3 \n", 0},
        {"too-long.obn", lines101, 0},
        {"missing.obn", QString(), 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString path = ObjectsFile(c.name);
        // The case without content writes no file, so opening it meets a path that does not exist.
        if (!c.content.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content.toLatin1());
        }
        test::DialogScript dialogs;
        dialogs.Open(path);
        test::MessageBoxScript boxes;
        Create(kPolygon, [&](Form& f) {
            Add(f, {"9", "9"});
            // Taken before opening, so that a refused file can be compared with the exact text of
            // the typed entry.
            const QStringList typed = ListOf(f).Items().ToStringList();
            test::Trigger(f, "ffnen1");
            if (c.entries == 0) {
                EXPECT_EQ(ListOf(f).Items().ToStringList(), typed);
            } else {
                // The file replaces the typed point instead of adding to it: three lines give
                // three entries, not four.
                EXPECT_EQ(ListOf(f).Items().Count(), c.entries);
            }
            EXPECT_EQ(boxes.Shown().size(), c.entries == 0 ? 1u : 0u);
            // Both sides are booleans: the caption must be the plain one exactly when the file was
            // refused, and must differ once it was read.
            EXPECT_EQ(f.Caption() == "Polygon", c.entries == 0);
            // Either way the list is not empty, holding the typed point or the file's three, so
            // deleting and saving stay available.
            EXPECT_TRUE(test::FindControl(f, "Btn_Loeschen")->isEnabled());
            EXPECT_TRUE(f.findChild<MenuItem*>("M_Speichern")->Enabled());
            test::Click(f, "Btn_Abbruch");
        });
    }
}

}  // namespace
}  // namespace kv
