// "Select operation for objects" from the graph window's menu: the
// operations hub lists the construction, the ticked objects are translated
// through the translation dialog into new image objects whose coordinates
// and provenance are checked against hand-computed values, and the hub's OK
// and Cancel keep or roll back what was done.
#include <gtest/gtest.h>

#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ObjectOperationsWindow.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

// Builds a figure directly in the global store, opens the hub by its menu command and plays the
// hub and its dialogs from handlers queued in ModalScript. An operation's dialog runs inside the
// click on the hub's button, so the lines after that click already see the changed store and list.
// In MakeFigure each kind gets one record, at index 0; its first image therefore lands at index 1,
// where Moved and ObjectRecordStateAt read it. The tests then check the flags by which the hub
// tells the window how it ended. These flags and the store outlive a window, so SetUp resets them.
constexpr double kDx = 1.5, kDy = -2.0;

class GraphOperationsHubTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        // An index of -1 stands for an empty kind, so no undo copies of an earlier test remain.
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
        // Both flags start at 0 so that a 1 found later was set by the operation under test.
        TransformDone = 0;
        ObjectsModified = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }

    // Adds a record and its name and returns the record for filling. The kind and the vector must
    // belong together, because the index given out for the kind is used on the vector. The
    // reference holds only until the same vector grows again, so finish one record before adding
    // another of its kind.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        // Record types without a pen width skip this at compile time, which lets one template
        // serve points, lines and circles.
        if constexpr (requires { r.PenWidth; }) r.PenWidth = 1;
        return r;
    }
    // One object of each kind the construction draws and the hub lists; the
    // pickers lie where the dialogs put them, since a repaint moves every
    // object to its pickers.
    static void MakeFigure() {
        TPunkt& p = New(kKindPKT, ObjectsPKT);
        p.X = 1, p.Y = 2, p.Radius = 3, p.MainPointX = 1, p.MainPointY = 2;
        TGerade& h = New(kKindGHE, ObjectsGHE);
        // For a horizontal line X1 is its height, here y = 1, and PickerX[0] repeats that height;
        // PickerY[0] is the place along the line. Translating by (1.5, -2) thus turns 1, 1, 0 into
        // -1, -1, 1.5.
        h.X1 = 1, h.Y1 = 0, h.PickerX[0] = 1;
        TGerade& v = New(kKindGVE, ObjectsGVE);
        // For a vertical line X1 and PickerX[0] are its x and PickerY[0] is a height, so the same
        // vector gives -1.5, -1.5, -2.
        v.X1 = -3, v.Y1 = 0, v.PickerX[0] = -3;
        TGerade& l = New(kKindGSE, ObjectsGSE);
        l.X1 = 0, l.Y1 = 0, l.X2 = 2, l.Y2 = 1, l.PickerX[0] = 0, l.PickerY[0] = 0, l.PickerX[1] = 2, l.PickerY[1] = 1;
        for (int kind : {kKindKRE, kKindKRV}) {
            TKreis& c = New(kind, kind == kKindKRE ? ObjectsKRE : ObjectsKRV);
            c.CentreX = -1, c.CentreY = 0.5, c.Radius = 2, c.MainPointX = -1, c.MainPointY = 0.5;
            // The first side point lies level with the centre, one radius to the right: -1 + 2 =
            // 1.
            c.SidePointsX[0] = 1, c.SidePointsY[0] = 0.5;
        }
        TKreis& d = New(kKindKDP, ObjectsKDP);
        // The three points form a right angle at the origin, so the centre is the midpoint of (4,
        // 0) and (0, 4), which is (2, 2).
        d.PassPointX[0] = 0, d.PassPointY[0] = 0, d.PassPointX[1] = 4, d.PassPointY[1] = 0;
        d.PassPointX[2] = 0, d.PassPointY[2] = 4;
        d.CentreX = 2, d.CentreY = 2, d.Radius = 2.75, d.MainPointX = 2, d.MainPointY = 2;
        TKreis& k = New(kKindKKO, ObjectsKKO);   // x^2 + y^2 - 4x = 0
        // The constant term follows from centre and radius as x² + y² - r², here 4 + 0 - 4 = 0;
        // the expected images are worked out by the same formula.
        k.CentreX = 2, k.CentreY = 0, k.Radius = 2, k.EquationCentreX = 2, k.EquationCentreY = 0;
        k.EquationRadiusSquare = 4, k.EquationC = 0, k.MainPointX = 2, k.MainPointY = 0;
    }
    // The values a kind's translation moves, read from record index.
    static std::vector<double> Moved(int kind, std::int32_t i) {
        // The values come back in a fixed order that the image lists in the tests repeat position
        // by position; change both together.
        const auto at = static_cast<std::size_t>(i);
        switch (kind) {
        case kKindPKT: return {ObjectsPKT[at].X, ObjectsPKT[at].Y, ObjectsPKT[at].MainPointX, ObjectsPKT[at].MainPointY};
        case kKindGHE: return {ObjectsGHE[at].X1, ObjectsGHE[at].PickerX[0], ObjectsGHE[at].PickerY[0]};
        case kKindGVE: return {ObjectsGVE[at].X1, ObjectsGVE[at].PickerX[0], ObjectsGVE[at].PickerY[0]};
        case kKindGSE:
            return {ObjectsGSE[at].X1, ObjectsGSE[at].Y1, ObjectsGSE[at].X2, ObjectsGSE[at].Y2, ObjectsGSE[at].PickerX[1],
                    ObjectsGSE[at].PickerY[1]};
        case kKindKRE:
            return {ObjectsKRE[at].CentreX, ObjectsKRE[at].CentreY, ObjectsKRE[at].Radius, ObjectsKRE[at].SidePointsX[0],
                    ObjectsKRE[at].SidePointsY[0]};
        case kKindKRV: return {ObjectsKRV[at].CentreX, ObjectsKRV[at].CentreY, ObjectsKRV[at].Radius};
        case kKindKDP:
            // One coordinate each of the second and third point is enough to show both directions:
            // 4 becomes 5.5 in x and 2 in y.
            return {ObjectsKDP[at].PassPointX[1], ObjectsKDP[at].PassPointY[2], ObjectsKDP[at].CentreX,
                    ObjectsKDP[at].CentreY, ObjectsKDP[at].Radius};
        case kKindKKO:
            return {ObjectsKKO[at].CentreX, ObjectsKKO[at].EquationCentreX, ObjectsKKO[at].EquationCentreY,
                    ObjectsKKO[at].EquationC};
        // An unlisted kind yields an empty list, which cannot match an expected image, so a
        // forgotten case fails instead of passing.
        default: return {};
        }
    }
    // Converts a world point to a pixel of the object layer and reports whether anything but white
    // lies there. Ink of any object counts, so the points asked for should be ones that the curve
    // in question passes through.
    static bool InkNear(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x)));
        const int py = static_cast<int>(Round(ObjectPixelY(y)));
        // One pixel of slack on each side absorbs rounding; the mask leaves the top byte out of
        // the comparison with white.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    }
    static CheckListBox& List(Form& hub) { return *static_cast<CheckListBox*>(FindControl(hub, "CheckLb_Objekte")); }
    // The translation dialog: the vector, "Keep original object", OK.
    static std::function<void(Form&)> TranslateBy(const char* dx, const char* dy, bool keep) {
        // The handler keeps the two pointers, not copies of the text, so the strings must still
        // exist when the dialog opens; literals do. With keep false the originals themselves are
        // moved.
        return [dx, dy, keep](Form& f) {
            SetText(f, "Ed_A", QString::fromLatin1(dx));
            SetText(f, "Ed_B", QString::fromLatin1(dy));
            static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(keep);
            Click(f, "Btn_Ok");
        };
    }
};

TEST_F(GraphOperationsHubTest, TickedObjectsAreTranslatedIntoImagesWithTheirProvenance) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        // MakeFigure bypasses the window, so the commands have to be updated by hand before the
        // menu item can be used. Eight names give the position 7.
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ASSERT_TRUE(graph.M_Operation_Ausfuehren->Enabled());
        ASSERT_TRUE(graph.Btn_Operationen->Enabled());
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            EXPECT_EQ(hub.Caption(), QStringLiteral("Operations with objects"));
            // A failed assertion in a handler leaves only that handler, not the test around it.
            ASSERT_EQ(List(hub).Items().Count(), 8);
            Click(hub, "BitBtn1");   // "Select all objects"
            Snapshot(hub, QStringLiteral("hub"));
            Click(hub, "Btn_Verschieb");
            // The images stand unticked behind the ticked originals.
            ASSERT_EQ(List(hub).Items().Count(), 16);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(List(hub).Checked(i), i < 8) << i;
            Snapshot(hub, QStringLiteral("hub-after"));
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form166"), [](Form& dialog) {
            Snapshot(dialog, QStringLiteral("translation-several"));
            // The typed texts have to stay equal to kDx and kDy, against which the recorded vector
            // is compared below.
            TranslateBy("1.5", "-2", true)(dialog);
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        // The hub and one translation dialog: the vector is asked for once for all eight objects.
        EXPECT_EQ(modal.Shown().size(), 2u);
        EXPECT_EQ(TransformDone, 1);
        EXPECT_EQ(ObjectsModified, 1);
        EXPECT_EQ(ObjectDialogCancelled, 0);

        // Each image: the source's values moved by (1.5, -2), by hand.
        struct Case {
            int kind;
            std::vector<double> image;
            bool provenance;
        };
        // The last value of the last row is the constant term for the centre (3.5, -2) and radius
        // 2: 12.25 + 4 - 4 = 12.25.
        const Case cases[] = {
            {kKindPKT, {2.5, 0, 2.5, 0}, true},
            {kKindGHE, {-1, -1, 1.5}, false},        // y -2; the picker slides 1.5 along
            {kKindGVE, {-1.5, -1.5, -2}, false},     // x +1.5; the picker 2 lower
            {kKindGSE, {1.5, -2, 3.5, -1, 3.5, -1}, true},
            {kKindKRE, {0.5, -1.5, 2, 2.5, -1.5}, true},
            {kKindKRV, {0.5, -1.5, 2}, true},
            {kKindKDP, {5.5, 2, 3.5, 0, 2.75}, true},
            {kKindKKO, {3.5, 3.5, -2, 12.25 + 4 - 4}, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(kObjectKinds[c.kind].Code);
            EXPECT_EQ(WithObjectKind(c.kind, [](auto store) { return store.LastIndex; }), 1);
            // Exact comparison of doubles works here because every number is a multiple of a
            // quarter, which binary stores without rounding.
            EXPECT_EQ(Moved(c.kind, 1), c.image);
            EXPECT_TRUE(ObjectNames->contains(ObjectEntry(c.kind, 1)));
            const ObjectRecordState s = ObjectRecordStateAt(c.kind, 1);
            EXPECT_EQ(s.IsOriginObject, 0);
            // The parent is given as an index within the same kind, so each image names record 0.
            EXPECT_EQ(s.ParentIndex, 0);
            // Images of the horizontal and vertical line still name their parent but carry no
            // operation code and no auxiliary lines.
            EXPECT_EQ(s.OperationCode, c.provenance ? QStringLiteral("V") : QString());
            EXPECT_EQ(s.HasAuxLines, c.provenance ? 1 : 0);
        }
        // A circle keeps the vector in fields of its own, while a point keeps it in the first two
        // operation parameters.
        EXPECT_EQ(ObjectsKRE[1].TranslationX, kDx);
        EXPECT_EQ(ObjectsKRE[1].TranslationY, kDy);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].OperationParams[0]), kDx);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].OperationParams[1]), kDy);
        // The sources stayed where they were; the image circle is drawn at its new place.
        EXPECT_EQ(Moved(kKindKRE, 0), (std::vector<double>{-1, 0.5, 2, 1, 0.5}));
        // The image circle has centre (0.5, -1.5) and radius 2, so this is its rightmost point and
        // the next one its topmost.
        EXPECT_TRUE(InkNear(2.5, -1.5));
        EXPECT_TRUE(InkNear(0.5, 0.5));
        Snapshot(graph, QStringLiteral("translated-figure"));
    });
}

TEST_F(GraphOperationsHubTest, TickedObjectsAreTurnedAboutThePointIntoImagesWithTheirProvenance) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            // The point, the line through points, the circle and the circle in coordinate form.
            for (int row : {0, 3, 4, 7}) List(hub).SetChecked(row, true);
            EXPECT_TRUE(FindControl(hub, "Btn_Drehung")->isEnabled());
            Click(hub, "Btn_Drehung");
            // Eight originals and four images; the dialog has already closed at this point.
            EXPECT_EQ(List(hub).Items().Count(), 12);
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form167"), [](Form& dialog) {
            EXPECT_EQ(dialog.Caption(), QStringLiteral("Rotation around point"));
            EXPECT_EQ(Caption(dialog, "Chb_Objekt_Neu"), QStringLiteral("Keep original objects"));
            SetText(dialog, "Ed_A", QStringLiteral("1"));
            SetText(dialog, "Ed_B", QStringLiteral("1"));
            SetText(dialog, "Ed_C", QStringLiteral("90"));
            static_cast<CheckBox*>(FindControl(dialog, "Chb_Objekt_Neu"))->SetChecked(true);
            Click(dialog, "Btn_Ok");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(TransformDone, 1);

        // A quarter turn about (1, 1) takes (x, y) to (2 - y, x); points level
        // with (1, 1) deviate by the clamped arccosine, well below 1e-6.
        struct Case {
            int kind;
            std::vector<double> image;
        };
        // The circle's centre (-1, 0.5) goes to (1.5, -1). Its side point is not turned along: a
        // quarter turn would bring it to (1.5, 1), but it is expected to the right of the new
        // centre, at 1.5 + 2 = 3.5. The constant term for the centre (2, 2) is 4 + 4 - 4.
        const Case cases[] = {
            {kKindPKT, {0, 1, 0, 1}},
            {kKindGSE, {2, 0, 1, 2, 1, 2}},
            {kKindKRE, {1.5, -1, 2, 3.5, -1}},
            {kKindKKO, {2, 2, 2, 4 + 4 - 4}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(kObjectKinds[c.kind].Code);
            EXPECT_EQ(WithObjectKind(c.kind, [](auto store) { return store.LastIndex; }), 1);
            const std::vector<double> got = Moved(c.kind, 1);
            // The sizes must agree before the loop indexes both lists.
            ASSERT_EQ(got.size(), c.image.size());
            for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.image[i], 1e-6) << i;
            const ObjectRecordState s = ObjectRecordStateAt(c.kind, 1);
            EXPECT_EQ(s.ParentIndex, 0);
            EXPECT_EQ(s.OperationCode, QStringLiteral("D"));
            EXPECT_EQ(s.HasAuxLines, 1);
        }
        EXPECT_EQ(ObjectsKRE[1].TransformKind, 2);
        EXPECT_EQ(ObjectsKRE[1].RotationPointX, 1.0);
        EXPECT_EQ(ObjectsKRE[1].RotationPointY, 1.0);
        EXPECT_EQ(ObjectsKRE[1].RotationAngle, 90.0);       // the angle the circle's image records
        EXPECT_EQ(test::Copied(ObjectsPKT[1].OperationParams[2]), 90.0);  // and the point's
        EXPECT_EQ(ObjectsKRE[1].TranslationX, 0.0);         // no shift vector from a rotation
        // The unticked horizontal line stayed alone; the turned circle is drawn.
        EXPECT_EQ(LastIndexGHE, 0);
        EXPECT_EQ(Moved(kKindKRE, 0), (std::vector<double>{-1, 0.5, 2, 1, 0.5}));
        // The rightmost point of the turned circle; the lowest follows at -1 - 2 = -3.
        EXPECT_TRUE(InkNear(3.5, -1));
        EXPECT_TRUE(InkNear(1.5, -3));
        Snapshot(graph, QStringLiteral("rotated-figure"));
    });
}

TEST_F(GraphOperationsHubTest, CancelRollsBackEveryOperationOfTheOpening) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        const QStringList names = *ObjectNames;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            List(hub).SetChecked(0, true);
            List(hub).SetChecked(4, true);
            // Each click uses up the next queued translation handler: the first makes images
            // shifted by (0, 1), the second moves the ticked originals by (1.5, 0).
            Click(hub, "Btn_Verschieb");
            Click(hub, "Btn_Verschieb");
            // Still 1 after two operations, because a move in place adds no record.
            EXPECT_EQ(LastIndexPKT, 1);
            EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 0.5);   // the second moved the originals in place
            Click(hub, "Btn_Abbruch");
        });
        modal.Expect(QStringLiteral("Form166"), TranslateBy("0", "1", true));
        modal.Expect(QStringLiteral("Form166"), TranslateBy("1.5", "0", false));
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(*ObjectNames, names);
        EXPECT_EQ(LastIndexPKT, 0);
        EXPECT_EQ(LastIndexKRE, 0);
        // The last index, not the vector's size, tells how many points are live: two slots remain
        // although only record 0 counts.
        EXPECT_EQ(ObjectsPKT.size(), 2u);
        // Rolling back also restores values changed in place, from 0.5 to -1.
        EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), -1.0);
        EXPECT_EQ(ObjectDialogCancelled, 1);
    });
    EXPECT_TRUE(boxes.Shown().empty());   // nothing was kept, so closing asks nothing
}

TEST_F(GraphOperationsHubTest, EscKeepsTheOperationsButTellsTheWindowItWasCancelled) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            List(hub).SetChecked(0, true);
            Click(hub, "Btn_Verschieb");
            // Esc closes the hub without the rollback that its Cancel button performs, so the
            // image made just before stays in the store.
            QTest::keyClick(&hub, Qt::Key_Escape);
        });
        modal.Expect(QStringLiteral("Form166"), TranslateBy("1", "1", true));
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(gObjectOperationsWindow, nullptr);
        EXPECT_EQ(LastIndexPKT, 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].X), 2.0);
        // This flag alone does not tell that the store is unchanged: here it is set although a new
        // point exists.
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(ObjectsModified, 0);   // only OK commits
    });
}

TEST_F(GraphOperationsHubTest, NothingTickedShowsTheSelectionMessageAndTheHubStaysOpen) {
    MessageBoxScript boxes;
    // Declared outside the window run because the requests are read after the window has closed.
    HelpRecorder help;
    RunGraphWindow([&boxes](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [&boxes](Form& hub) {
            // With nothing ticked no translation dialog opens, so no handler for one is queued.
            Click(hub, "Btn_Verschieb");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 179);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(),
                      QStringLiteral("For execution of translation at least 1 object must be selected !"));
            // The global pointer still names this hub, which shows that the message did not close
            // it.
            EXPECT_EQ(gObjectOperationsWindow, &hub);
            // The first entry is a point: every operation but the shearings suits it; the menu offers all eight.
            for (const char* name : {"Btn_ScherX", "Btn_ScherY"}) EXPECT_FALSE(FindControl(hub, name)->isEnabled()) << name;
            for (const char* name : {"Verschiebung1", "Drehung1", "Punktspiegelung1", "Geradenspiegelung1", "Streckung1",
                                     "Drehstreckung1", "ScherungXAchse1", "ScherungYAchse1"})
                EXPECT_TRUE(hub.findChild<MenuItem*>(QString::fromLatin1(name))->Enabled()) << name;
            for (const char* name : {"Btn_Verschieb", "Btn_Drehung", "Btn_PunktSpiegel", "Btn_Ger_Spiegel", "Btn_Streck",
                                     "Btn_DrehStreck"})
                EXPECT_TRUE(FindControl(hub, name)->isEnabled()) << name;
            Trigger(hub, "Hilfe1");
            // Leaving through the menu ends the modal run; without a way out at the end of the
            // handler the hub would stay open.
            Trigger(hub, "Beenden1");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(gObjectOperationsWindow, nullptr);
        EXPECT_EQ(TransformDone, 0);
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    // The number is the help context the hub must pass on, so it has to match the topic in the
    // help.
    EXPECT_EQ(help.Requests()[0].Context, 4240);
}

TEST_F(GraphOperationsHubTest, CommandIsDisabledWithoutAnObjectTheHubWouldList) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        // This kind enters the name list, yet it is not one the hub shows; a list that is merely
        // not empty must not enable the command.
        TGerade& g = New(kKindGPE, ObjectsGPE);
        g.X2 = 1;
        graph.UpdateObjectCommands(0);
        EXPECT_FALSE(graph.M_Operationen->Enabled());
        EXPECT_FALSE(graph.Btn_Operationen->Enabled());
    });
}

}  // namespace
}  // namespace kv::test
