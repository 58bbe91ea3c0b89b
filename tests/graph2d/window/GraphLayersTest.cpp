// The copies of the picture made when a layer is read: the auxiliary layer
// shows the picture as it was when the copy was noted, the curve layer gets
// back the parts the picture wrote since or the clearing noted for it, and a
// layer written or cleared since keeps what it was given then.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphLayers.h"

namespace kv {
namespace {

constexpr TColor kBackground = 0x00C0FFEE;

QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(x * 7919 + y * 104729));
    return image;
}

// What the layer holds after the copy: the background colour, the picture
// over it at the offset.
QImage Expected(const QImage& picture, QPoint offset, QSize layer) {
    QImage expected(layer, QImage::Format_RGB32);
    expected.fill(QColor(0xEE, 0xFF, 0xC0));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (expected.rect().contains(x + offset.x(), y + offset.y()))
                expected.setPixel(x + offset.x(), y + offset.y(), picture.pixel(x, y));
    return expected;
}

class AuxLayerCopy : public ::testing::Test {
protected:
    void SetUp() override {
        std::swap(saved_, GraphAuxLayer);
        DropAuxLayerCopy();
        GraphAuxLayer = std::make_unique<Bitmap>(13, 9);
    }
    void TearDown() override {
        DropAuxLayerCopy();
        std::swap(saved_, GraphAuxLayer);
    }

private:
    std::unique_ptr<Bitmap> saved_;
};

TEST_F(AuxLayerCopy, ShowsThePictureAsItWasWhenNoted) {
    Bitmap picture(13, 9);
    picture.Assign(Pattern(13, 9));
    const QImage noted = picture.Image().copy();
    NoteAuxLayerCopy(picture.Image(), QPoint(0, 4), kBackground);
    EXPECT_TRUE(AuxLayerCopyDue());
    picture.Canvas().FillSolid(0, 0, 13, 9, clBlack);   // the picture changes after the note
    ASSERT_NE(AuxLayer(), nullptr);
    EXPECT_FALSE(AuxLayerCopyDue());
    EXPECT_EQ(AuxLayer()->Image(), Expected(noted, QPoint(0, 4), QSize(13, 9)));
    EXPECT_EQ(picture.Image().pixel(3, 3), 0xFF000000u);
}

// Whatever happens to the layer between the note and the read, the copy
// noted earlier is not made over it.
TEST_F(AuxLayerCopy, IsLeftOutWhenTheLayerWasWrittenOrClearedSince) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"dropped", [] { DropAuxLayerCopy(); }},
        {"drawn on", [] { GraphAuxLayer->Canvas().SetPixel(1, 1, clRed); }},
        {"resized", [] { GraphAuxLayer->SetSize(20, 9); }},
        {"made anew", [] { GraphAuxLayer = std::make_unique<Bitmap>(13, 9); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        GraphAuxLayer = std::make_unique<Bitmap>(13, 9);
        const QImage picture = Pattern(13, 9);
        NoteAuxLayerCopy(picture, QPoint(2, 1), kBackground);
        change();
        const QImage before = GraphAuxLayer->Image().copy();
        EXPECT_EQ(AuxLayer()->Image(), before);
        EXPECT_FALSE(AuxLayerCopyDue());
    }
}

// The composite picture is cleared and given the redrawn picture when it is
// read; a clearing with nothing noted over it is a plain fill.
class CompositeCopy : public ::testing::Test {
protected:
    void SetUp() override {
        std::swap(saved_, GraphComposite);
        DropCompositeCopy();
        GraphComposite = std::make_unique<Bitmap>(13, 9);
        GraphComposite->Assign(Pattern(13, 9));   // what an earlier paint left
    }
    void TearDown() override {
        DropCompositeCopy();
        std::swap(saved_, GraphComposite);
    }

private:
    std::unique_ptr<Bitmap> saved_;
};

TEST_F(CompositeCopy, ClearingAloneFillsTheLayer) {
    NoteCompositeCopy(QImage(), QRect(), QPoint(), kBackground);
    EXPECT_EQ(CompositeClearDue().value_or(clBlack), kBackground);
    ASSERT_NE(Composite(), nullptr);
    EXPECT_EQ(Composite()->Image(), Expected(QImage(), QPoint(), QSize(13, 9)));
    EXPECT_TRUE(Composite()->FilledWith(kBackground));
    EXPECT_FALSE(CompositeClearDue().has_value());
}

TEST_F(CompositeCopy, PictureNotedOverTheClearingIsMadeAsItWas) {
    NoteCompositeCopy(QImage(), QRect(), QPoint(), kBackground);
    Bitmap working(6, 5);
    working.Assign(Pattern(6, 5));
    const QImage noted = working.Image().copy();
    // Rows 1 to 3 of the picture, from column 2 on, into the corner.
    NoteCompositeCopy(working.Image(), QRect(2, 1, 9, 3), QPoint(0, 0), *CompositeClearDue());
    EXPECT_FALSE(CompositeClearDue().has_value());   // a picture lies over it now
    working.Canvas().FillSolid(0, 0, 6, 5, clBlack);  // the next redraw writes its picture
    EXPECT_EQ(Composite()->Image(), Expected(noted.copy(QRect(2, 1, 4, 3)), QPoint(0, 0), QSize(13, 9)));
}

TEST_F(CompositeCopy, IsLeftOutWhenTheLayerWasWrittenSince) {
    NoteCompositeCopy(QImage(), QRect(), QPoint(), kBackground);
    GraphComposite->Canvas().SetPixel(1, 1, clRed);
    EXPECT_FALSE(CompositeClearDue().has_value());
    const QImage before = GraphComposite->Image().copy();
    EXPECT_EQ(Composite()->Image(), before);
}

// The curve layer shares the picture's pixels; parts the picture wrote in
// place since are kept aside and put back when the layer is read.
class CurveLayerParts : public ::testing::Test {
protected:
    void SetUp() override {
        std::swap(saved_, GraphCurveLayer);
        DropCurveLayerPatches();
        GraphCurveLayer = std::make_unique<Bitmap>(13, 9);
    }
    void TearDown() override {
        DropCurveLayerPatches();
        std::swap(saved_, GraphCurveLayer);
    }

private:
    std::unique_ptr<Bitmap> saved_;
};

TEST_F(CurveLayerParts, ArePutBackOverThePixelsSharedWithThePicture) {
    Bitmap picture(13, 9);
    picture.Assign(Pattern(13, 9));
    const QImage before = picture.Image().copy();
    // What the redraw does: the layer lets go, the picture is written in
    // place, the layer takes the pixels back with its own part aside.
    const QRect part(2, 3, 4, 2);
    LayerPatches kept{{part.topLeft(), picture.Image().copy(part)}};
    picture.Canvas().FillSolid(part.left(), part.top(), part.right() + 1, part.bottom() + 1, clBlack);
    GraphCurveLayer->ShareImage(picture);
    NoteCurveLayerPatches(std::move(kept));
    EXPECT_TRUE(CurveLayerPatchesDue());
    ASSERT_NE(CurveLayer(), nullptr);
    EXPECT_FALSE(CurveLayerPatchesDue());
    EXPECT_EQ(CurveLayer()->Image(), before);
    EXPECT_EQ(picture.Image().pixel(3, 3), 0xFF000000u);   // the picture keeps what was written
}

TEST_F(CurveLayerParts, AreLeftOutWhenTheLayerWasWrittenOrClearedSince) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"dropped", [] { DropCurveLayerPatches(); }},
        {"drawn on", [] { GraphCurveLayer->Canvas().SetPixel(1, 1, clRed); }},
        {"cleared", [] { GraphCurveLayer->Canvas().FillSolid(0, 0, 13, 9, kBackground); }},
        {"resized", [] { GraphCurveLayer->SetSize(20, 9); }},
        {"made anew", [] { GraphCurveLayer = std::make_unique<Bitmap>(13, 9); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        GraphCurveLayer = std::make_unique<Bitmap>(13, 9);
        GraphCurveLayer->Assign(Pattern(13, 9));
        NoteCurveLayerPatches({{QPoint(1, 1), QImage(3, 3, QImage::Format_RGB32)}});
        change();
        const QImage before = GraphCurveLayer->Image().copy();
        EXPECT_EQ(CurveLayer()->Image(), before);
        EXPECT_FALSE(CurveLayerPatchesDue());
    }
}

// The curve layer cleared at the start of a paint: the clearing is made when
// the layer is read, and meanwhile the layer lets go of the pixels it shares
// with the picture, which is then written in place.
class CurveLayerClear : public ::testing::Test {
protected:
    void SetUp() override {
        std::swap(saved_, GraphCurveLayer);
        std::swap(savedPicture_, GraphPicture);
        DropCurveLayerPatches();
        GraphPicture = std::make_unique<Bitmap>(13, 9);
        GraphPicture->Assign(Pattern(13, 9));
        GraphCurveLayer = std::make_unique<Bitmap>(13, 9);
    }
    void TearDown() override {
        FreeGraphPictureLayers();   // forgets the clearing and the spare pixels as well
        std::swap(saved_, GraphCurveLayer);
        std::swap(savedPicture_, GraphPicture);
    }

private:
    std::unique_ptr<Bitmap> saved_, savedPicture_;
};

TEST_F(CurveLayerClear, IsMadeWhenReadWhileThePictureIsWrittenInPlace) {
    GraphCurveLayer->ShareImage(*GraphPicture);   // what the last paint left
    const uchar* pictureBits = std::as_const(*GraphPicture).Image().constBits();
    NoteCurveLayerClear(kBackground);
    EXPECT_TRUE(CurveLayerClearDue());
    EXPECT_TRUE(std::as_const(*GraphPicture).Image().isDetached());
    GraphPicture->Canvas().FillSolid(0, 0, 13, 9, clBlack);   // the next paint clears the picture
    EXPECT_EQ(std::as_const(*GraphPicture).Image().constBits(), pictureBits);
    ASSERT_NE(CurveLayer(), nullptr);
    EXPECT_FALSE(CurveLayerClearDue());
    EXPECT_EQ(CurveLayer()->Image(), Expected(QImage(), QPoint(), QSize(13, 9)));
    EXPECT_TRUE(CurveLayer()->FilledWith(kBackground));
    EXPECT_EQ(CurveLayer()->Canvas().Brush.Color(), kBackground);
    EXPECT_EQ(CurveLayer()->Canvas().Brush.Style(), BrushStyle::Solid);
    EXPECT_EQ(GraphPicture->Image().pixel(3, 3), 0xFF000000u);
}

// Given the picture instead, the layer holds the picture; its own pixels
// serve the next clearing, so that paint after paint uses the same memory.
// Only pictures of a megabyte or more are kept for that, so this one is
// as large as a graph area.
TEST_F(CurveLayerClear, GivesWayToThePictureWhosePixelsTheNextClearingLetsGo) {
    const QSize size(800, 600);
    GraphPicture->Assign(Pattern(size.width(), size.height()));
    GraphCurveLayer = std::make_unique<Bitmap>(size.width(), size.height());
    GraphCurveLayer->ShareImage(*GraphPicture);
    NoteCurveLayerClear(kBackground);
    const uchar* ownBits = std::as_const(*GraphCurveLayer).Image().constBits();
    CurveLayerTakesPicture();
    EXPECT_FALSE(CurveLayerClearDue());
    EXPECT_EQ(CurveLayer()->Image(), Pattern(size.width(), size.height()));
    NoteCurveLayerClear(kBackground);
    EXPECT_EQ(std::as_const(*GraphCurveLayer).Image().constBits(), ownBits);
    EXPECT_EQ(CurveLayer()->Image(), Expected(QImage(), QPoint(), size));
    EXPECT_EQ(GraphPicture->Image(), Pattern(size.width(), size.height()));
}

TEST_F(CurveLayerClear, IsLeftOutWhenTheLayerWasWrittenSince) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"drawn on", [] { GraphCurveLayer->Canvas().SetPixel(1, 1, clRed); }},
        {"given other pixels", [] { GraphCurveLayer->Assign(Pattern(13, 9)); }},
        {"resized", [] { GraphCurveLayer->SetSize(20, 9); }},
        {"made anew", [] { GraphCurveLayer = std::make_unique<Bitmap>(13, 9); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        GraphCurveLayer = std::make_unique<Bitmap>(13, 9);
        GraphCurveLayer->ShareImage(*GraphPicture);
        NoteCurveLayerClear(kBackground);
        change();
        EXPECT_FALSE(CurveLayerClearDue());
        const QImage before = GraphCurveLayer->Image().copy();
        EXPECT_EQ(CurveLayer()->Image(), before);
    }
}

}  // namespace
}  // namespace kv
