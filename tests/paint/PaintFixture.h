// A small white picture with the paint program's state at its start values.
#pragma once
#include <gtest/gtest.h>

#include "paint/PaintState.h"
#include "platform/gfx/Bitmap.h"

namespace kv::test {

using namespace kv::paint;

class PaintPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPaintState();
        Picture = std::make_unique<Bitmap>(40, 30);
        UndoPicture = std::make_unique<Bitmap>(40, 30);
    }
    void TearDown() override { ResetPaintState(); }

    static TColor At(int x, int y) { return Picture->Canvas().Pixel(x, y); }
    // Paints a few pixels so that moved or restored content can be recognised.
    static void PaintMarks() {
        Canvas& c = Picture->Canvas();
        c.SetPixel(5, 5, clRed);
        c.SetPixel(6, 5, clBlue);
        c.SetPixel(5, 6, clGreen);
    }
    static QImage Snapshot() { return Picture->Image().copy(); }
};

}  // namespace kv::test
