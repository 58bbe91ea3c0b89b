// The frame of the transformations: new image objects with their names,
// counts and style, objects changed in place, and the provenance each
// result records; run with the translation's geometry.
#include <gtest/gtest.h>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/Translation.h"
#include "objects2d/transform/TransformSelection.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// Runs RunTransformation over objects placed straight into the global stores and compares the
// resulting records with numbers worked out by hand. A test first creates its objects, then names
// its sources with Select, and calls Translate last, because the run finds its sources through the
// selection lists. Translate fills a TransformationRun with callbacks for style, geometry and
// provenance, which read and write the same globals that the checks look at afterwards. Since
// these globals outlive a test, the stores and the selection are emptied before and after it.
// Images go behind the sources in the store of their kind, so expected indices follow from the
// number of sources.
class ImageObjectsTest : public ::testing::Test {
protected:
    // The name list must exist before an object is added, because AddCircle and the tests append
    // to it through the pointer.
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        ObjectSelectionKinds.clear();
        ObjectSelectionIndices.clear();
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectSelectionKinds.clear();
        ObjectSelectionIndices.clear();
    }
    static std::int32_t AddCircle(double x, double y, double r, TColor colour, bool filled) {
        const std::int32_t i = BeginNewObject(kKindKRE);
        ObjectNames->append(ObjectEntry(kKindKRE, i));
        // The reference is taken after BeginNewObject, since a growing vector may move its
        // records.
        TKreis& c = ObjectsKRE[static_cast<std::size_t>(i)];
        c.CentreX = x, c.CentreY = y, c.Radius = r, c.MainPointX = x, c.MainPointY = y;
        // The fill colour and fill style are the same for every circle made here, so a test can
        // recognise a source's style by fill style 3.
        c.Color = colour, c.PenStyle = 1, c.PenWidth = 1, c.FillColor = 0x00AA00, c.FillStyle = 3;
        c.Filled = filled ? 1 : 0;
        return i;
    }
    static void Select(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const QString name = QString::fromLatin1(n);
            // An entry such as "KRE-2" is split into the code "KRE" and, past the dash, the index
            // "2". The two lists run in parallel, so they must grow together.
            ObjectSelectionKinds.append(name.left(3));
            ObjectSelectionIndices.append(name.mid(4));
        }
    }
    // A translation run as the dialog's OK starts it.
    static void Translate(double dx, double dy, bool keep, ImageStyle& style, QStringList* hub = nullptr) {
        TransformationRun run;
        run.KeepOriginal = keep;
        // The run holds a pointer to the caller's style and the callback below a reference to it,
        // so what the callback takes from a source overwrites the values the caller set.
        run.Style = &style;
        run.TakeSourceStyle = [&style] {
            // The source is found through SelectedObjectKind and SelectedObjectIndex, so both must
            // already name it when this callback runs.
            const int kind = ObjectKindOfCode(SelectedObjectKind);
            // The next image's index is one past the last used index of the source's kind: with
            // circles 0 and 1 in the store it is 2.
            NewObjectIndex = WithObjectKind(kind, [](auto store) { return store.LastIndex; }) + 1;
            TakeSourceStyleInto(style, kind, SelectedObjectIndex);
        };
        // The index is that of the record to be moved, which is the new image when the original is
        // kept and the object itself otherwise.
        run.Geometry = [dx, dy](int kind, std::int32_t index) { TranslateObject(kind, index, dx, dy); };
        // Built from the same dx and dy as the geometry, so the recorded shift agrees with the one
        // carried out.
        run.Provenance = TranslationProvenance(dx, dy);
        if (hub) run.OnNewImage = [hub](const QString& name) { hub->append(name); };
        RunTransformation(run);
    }
};

TEST_F(ImageObjectsTest, OneKeptCircleBecomesANewImageWithTheDialogStyleAndItsProvenance) {
    // The circles get indices 0 to 4 and their index as centre x, so KRE-2 lies at x = 2 and its
    // image at 2 + 1.5 = 3.5.
    for (int i = 0; i < 5; ++i) AddCircle(i, 0, 1, 0x0000FF, false);
    Select({"KRE-2"});
    // Starts at 4, the last used index, so the later check for 5 shows that the run has set it to
    // the new image.
    NewObjectIndex = LastIndexKRE;
    ImageStyle style;
    style.Color = 0x123456;
    style.PenStyle = 2;
    style.BrushColor = 0x00FFFF;
    style.BrushStyle = 5;
    style.Filled = 1;
    QStringList hub;
    Translate(1.5, -2, true, style, &hub);

    EXPECT_EQ(LastIndexKRE, 5);
    // Six circles are in use, 0 to 5, and the vector holds one more record behind them.
    EXPECT_EQ(ObjectsKRE.size(), 7u);
    EXPECT_EQ(ObjectNames->back(), QStringLiteral("KRE-5"));
    EXPECT_EQ(hub, QStringList{QStringLiteral("KRE-5")});
    EXPECT_EQ(NewObjectIndex, 5);
    const TKreis& image = ObjectsKRE[5];
    EXPECT_EQ(test::Copied(image.CentreX), 3.5);
    EXPECT_EQ(test::Copied(image.CentreY), -2.0);
    EXPECT_EQ(image.MainPointX, 3.5);
    EXPECT_EQ(test::Copied(image.Radius), 1.0);
    // With a single kept object the image takes the dialog's style; the source's red, 0x0000FF,
    // does not come through.
    EXPECT_EQ(test::Copied(image.Color), 0x123456);
    EXPECT_EQ(image.PenStyle, 2);
    EXPECT_EQ(test::Copied(image.FillColor), 0x00FFFF);
    EXPECT_EQ(image.FillStyle, 5);
    EXPECT_EQ(image.Filled, 1);
    EXPECT_EQ(image.Hidden, 0);
    EXPECT_EQ(image.TransformKind, 1);
    EXPECT_EQ(image.OperationCode.Value(), QStringLiteral("V"));
    // The parent is given by the source's index within its kind, here 2 for KRE-2.
    EXPECT_EQ(test::Copied(image.ParentIndex), 2);
    EXPECT_EQ(image.IsOriginObject, 0);
    EXPECT_EQ(image.HasAuxLines, 1);
    // The shift is recorded twice, in the general operation parameters and in the translation
    // fields below.
    EXPECT_EQ(test::Copied(image.OperationParams[0]), 1.5);
    EXPECT_EQ(test::Copied(image.OperationParams[1]), -2.0);
    EXPECT_EQ(test::Copied(image.TranslationX), 1.5);
    EXPECT_EQ(test::Copied(image.TranslationY), -2.0);
    // The source is untouched.
    EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreX), 2.0);
    EXPECT_EQ(ObjectsKRE[2].IsOriginObject, 1);
}

TEST_F(ImageObjectsTest, SeveralKeptObjectsEachTakeTheStyleOfTheirOwnSource) {
    AddCircle(0, 0, 1, 0x0000FF, true);
    AddCircle(5, 5, 2, 0x00FF00, false);
    for (int i = 0; i < 2; ++i) {
        const std::int32_t p = BeginNewObject(kKindPKT);
        ObjectNames->append(ObjectEntry(kKindPKT, p));
        // The points lie at x = 0 and x = 10, so the image of PKT-1 belongs at 11.
        ObjectsPKT[static_cast<std::size_t>(p)].X = 10.0 * i;
        ObjectsPKT[static_cast<std::size_t>(p)].Color = 0x777777;
    }
    // The kinds are mixed on purpose of order: images are numbered per kind but listed in the
    // order of this selection.
    Select({"KRE-0", "PKT-1", "KRE-1"});
    ImageStyle style;   // the dialog's own, which none of the images may take
    style.Color = 0x999999;
    Translate(1, 1, true, style);

    // The first four names are the sources, two circles and two points; the rest are the images.
    EXPECT_EQ(ObjectNames->mid(4), (QStringList{QStringLiteral("KRE-2"), QStringLiteral("PKT-2"), QStringLiteral("KRE-3")}));
    EXPECT_EQ(test::Copied(ObjectsKRE[2].Color), 0x0000FF);
    EXPECT_EQ(ObjectsKRE[2].Filled, 1);
    EXPECT_EQ(ObjectsKRE[2].FillStyle, 3);
    EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreX), 1.0);
    EXPECT_EQ(test::Copied(ObjectsKRE[3].Color), 0x00FF00);
    EXPECT_EQ(ObjectsKRE[3].Filled, 0);
    EXPECT_EQ(test::Copied(ObjectsKRE[3].ParentIndex), 1);
    EXPECT_EQ(ObjectsKRE[3].CentreX, 6.0);
    EXPECT_EQ(ObjectsPKT[2].Color, 0x777777);
    EXPECT_EQ(test::Copied(ObjectsPKT[2].X), 11.0);
    // The circle handled just before had fill style 3. The point's image still has 0, so no style
    // is carried over from one source to the next.
    EXPECT_EQ(ObjectsPKT[2].FillStyle, 0);
    EXPECT_EQ(test::Copied(ObjectsPKT[2].ParentIndex), 1);
    // After the run the selection globals still name the last source, KRE-1, and NewObjectIndex
    // its image, KRE-3.
    EXPECT_EQ(SelectedObjectKind, QStringLiteral("KRE"));
    EXPECT_EQ(SelectedObjectIndex, 1);
    EXPECT_EQ(NewObjectIndex, 3);
}

TEST_F(ImageObjectsTest, WithoutKeepingTheObjectsThemselvesMoveAndBecomeTheirOwnParents) {
    AddCircle(0, 0, 1, 0x0000FF, false);
    AddCircle(3, 0, 1, 0x0000FF, false);
    Select({"KRE-1"});
    ImageStyle style;
    style.Color = 0x999999;
    Translate(0, 2, false, style);
    // Neither a record nor a name is added when the original is not kept.
    EXPECT_EQ(LastIndexKRE, 1);
    EXPECT_EQ(ObjectNames->size(), 2);
    EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreY), 2.0);
    EXPECT_EQ(test::Copied(ObjectsKRE[1].Color), 0x0000FF);   // its style stays
    // The parent is the circle's own index, and the object no longer counts as an origin object
    // although no second record exists.
    EXPECT_EQ(test::Copied(ObjectsKRE[1].ParentIndex), 1);
    EXPECT_EQ(ObjectsKRE[1].IsOriginObject, 0);
    EXPECT_EQ(ObjectsKRE[1].TransformKind, 1);
}

TEST_F(ImageObjectsTest, StraightLinesAndRangesGetNoProvenanceLinesThroughPointsDo) {
    for (int kind : {kKindGPE, kKindGHE, kKindGSE, kKindBHO}) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
    }
    // Gives the line two different points, (0, 0) and (1, 0).
    ObjectsGSE[0].X2 = 1;
    Select({"GPE-0", "GHE-0", "GSE-0", "BHO-0"});
    ImageStyle style;
    Translate(1, 1, true, style);
    // The braces copy both records into a temporary list, so the loop reads copies of the images.
    for (const TGerade& image : {ObjectsGPE[1], ObjectsGHE[1]}) {
        EXPECT_EQ(image.TransformKind, 0);
        EXPECT_EQ(image.OperationCode.Value(), QString());
        // The image of such a line is still marked as not being an origin object, even though no
        // operation is recorded for it.
        EXPECT_EQ(image.IsOriginObject, 0);
        EXPECT_EQ(image.HasAuxLines, 0);
    }
    EXPECT_EQ(ObjectsGSE[1].TransformKind, 1);
    EXPECT_EQ(ObjectsGSE[1].OperationCode.Value(), QStringLiteral("V"));
    EXPECT_EQ(test::Copied(ObjectsGSE[1].X2), 2.0);
    EXPECT_EQ(test::Copied(ObjectsBHO[1].Y1), 1.0);
    EXPECT_EQ(LastIndexBHO, 1);
}

TEST_F(ImageObjectsTest, TextImageTakesTheDialogFontCutToFortyCharacters) {
    const std::int32_t i = BeginNewObject(kKindTEE);
    ObjectNames->append(ObjectEntry(kKindTEE, i));
    ObjectsTEE[0].Text.Set(QStringLiteral("Label"));
    ObjectsTEE[0].X = 1;
    Select({"TEE-0"});
    ImageStyle style;
    // Five characters more than the image's font name takes.
    style.FontName = QString(45, QLatin1Char('F'));
    style.TextColor = 0x0000AA;
    style.FontSize = 12;
    Translate(2, 0, true, style);
    // The text itself comes from the source, while font, size and colour come from the dialog; the
    // colour is taken from TextColor.
    EXPECT_EQ(ObjectsTEE[1].Text.Value(), QStringLiteral("Label"));
    EXPECT_EQ(ObjectsTEE[1].FontName.Value(), QString(40, QLatin1Char('F')));
    EXPECT_EQ(test::Copied(ObjectsTEE[1].Color), 0x0000AA);
    EXPECT_EQ(ObjectsTEE[1].FontSize, 12);
    EXPECT_EQ(test::Copied(ObjectsTEE[1].X), 3.0);
}

TEST_F(ImageObjectsTest, CoordinateCircleImageKeepsItsRadiusSquaredForTheNewConstant) {
    const std::int32_t i = BeginNewObject(kKindKKO);
    ObjectNames->append(ObjectEntry(kKindKKO, i));
    TKreis& c = ObjectsKKO[0];
    c.CentreX = -1, c.CentreY = 3, c.Radius = 4, c.EquationCentreX = -1, c.EquationCentreY = 3;
    c.EquationRadiusSquare = 16, c.EquationC = 6;
    Select({"KKO-0"});
    ImageStyle style;
    Translate(1, 0, true, style);
    EXPECT_EQ(ObjectsKKO[1].EquationRadiusSquare, 16.0);
    // The constant is worked out from the moved centre (0, 3) and the kept radius square: 0 + 9 -
    // 16 = -7.
    EXPECT_EQ(ObjectsKKO[1].EquationC, 0.0 + 9.0 - 16.0);
    EXPECT_EQ(test::Copied(ObjectsKKO[1].CentreX), 0.0);
}

TEST_F(ImageObjectsTest, EntriesNamingNoObjectArePassedOver) {
    AddCircle(0, 0, 1, 0, false);
    // KRE-3 has an index past the last circle and XYZ is no known code. The valid entry stands
    // last, so the run has to go on past both to reach it.
    Select({"KRE-3", "XYZ-0", "KRE-0"});
    ImageStyle style;
    Translate(1, 0, true, style);
    EXPECT_EQ(LastIndexKRE, 1);
    EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreX), 1.0);
}

}  // namespace
}  // namespace kv
