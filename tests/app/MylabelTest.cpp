// The shaded caption label: its shades, the locked upper-left shade, the
// disabled look and the mouse leaving it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "app/Mylabel.h"

namespace kv {
namespace {

// The label drawn over a black field.
QImage Render(TmyLabel3d& label) {
    // An RGB32 image gives every pixel full alpha, so image.pixel() compares equal to a qRgb()
    // value.
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // DrawChildren without DrawWindowBackground keeps the label's background out, so pixels it
    // does not paint stay black.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

std::unique_ptr<TmyLabel3d> MakeLabel() {
    auto label = std::make_unique<TmyLabel3d>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    // Smoothed edges would blend text and shade colours, and the tests look for exact colour
    // values.
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    label->SetCaption(QStringLiteral("I"));
    label->resize(40, 40);
    return label;
}

// The first pixel of the given colour, scanning rows from the top (or from
// the bottom, right to left).
QPoint Find(const QImage& image, QRgb colour, bool fromEnd = false) {
    for (int i = 0; i < image.width() * image.height(); ++i) {
        // One running index covers both directions: in a 40 x 40 image k = 83 is the point (3, 2),
        // and fromEnd starts at k = 1599, the point (39, 39).
        const int k = fromEnd ? image.width() * image.height() - 1 - i : i;
        const QPoint p(k % image.width(), k / image.width());
        if (image.pixel(p) == colour) return p;
    }
    // This point lies outside the image and means that the colour does not occur.
    return QPoint(-1, -1);
}

TEST(ShadedLabel, RaisedDrawsShadesAroundTheText) {
    auto label = MakeLabel();
    label->SetAStyle3D(T3DEffect::Raised3d);
    label->SetAShadeRightBottom(clWhite);
    label->SetAShadeLeftTop(clGray);
    label->SetFontColor(clRed);
    const QImage image = Render(*label);
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    // No red pixel lies in a row above first or below last, so their diagonal neighbours cannot
    // belong to the text itself.
    const QPoint first = Find(image, red);
    const QPoint last = Find(image, red, true);
    // Stops the test if no red was found (x is -1) or if the pixel to the left would fall outside
    // the image.
    ASSERT_GE(first.x(), 1);
    // the grey copy lies one pixel up and left, the white one one pixel down and right
    EXPECT_EQ(image.pixel(first - QPoint(1, 1)), grey);
    EXPECT_EQ(image.pixel(last + QPoint(1, 1)), white);
}

TEST(ShadedLabel, ShadowLiesRightOfAndAboveTheText) {
    auto label = MakeLabel();
    label->SetAStyle3D(T3DEffect::Shadowed3d);
    label->SetFontColor(clRed);
    label->SetAVShadeOffSet(5);   // below, so that the whole shadow stays inside the label
    const QImage image = Render(*label);
    const QPoint last = Find(image, qRgb(255, 0, 0), true);
    // The horizontal offset is still the default 5, so the shadow of the last text pixel lies 5
    // right and 5 down, below the text's bottom row.
    EXPECT_EQ(image.pixel(last + QPoint(5, 5)), qRgb(128, 128, 128));
}

TEST(ShadedLabel, LockedUpperLeftShadeComesBackAsSaved) {
    TmyLabel3d label;
    EXPECT_EQ(label.AShadeLeftTop(), clWhite);
    EXPECT_EQ(label.AShadeRightBottom(), 0x808080);
    EXPECT_EQ(label.AHShadeOffSet(), 5);
    EXPECT_EQ(label.AVShadeOffSet(), -5);
    EXPECT_TRUE(label.Transparent());
    // Blue is set before the lock: while locked the getter gives white, the red set then is
    // dropped, and unlocking brings blue back.
    label.SetAShadeLeftTop(clBlue);
    label.SetAShadeLTSet(true);
    EXPECT_EQ(label.AShadeLeftTop(), clWhite);
    label.SetAShadeLeftTop(clRed);
    EXPECT_EQ(label.AShadeLeftTop(), clWhite);
    label.SetAShadeLTSet(false);
    EXPECT_EQ(label.AShadeLeftTop(), clBlue);
}

TEST(ShadedLabel, DisabledTextIsGreyWithShadesAsUsual) {
    auto label = MakeLabel();
    label->SetAStyle3D(T3DEffect::Raised3d);
    label->SetAShadeRightBottom(clWhite);
    // Blue cannot be mistaken for the grey of the disabled text.
    label->SetAShadeLeftTop(clBlue);
    label->SetFontColor(clRed);
    label->setEnabled(false);
    const QImage image = Render(*label);
    EXPECT_EQ(Find(image, qRgb(255, 0, 0)), QPoint(-1, -1));
    const QRgb disabled = ToQColor(clGrayText).rgb();
    const QPoint first = Find(image, disabled);
    ASSERT_GE(first.x(), 1);
    EXPECT_EQ(image.pixel(first - QPoint(1, 1)), qRgb(0, 0, 255));
}

TEST(ShadedLabel, MouseOutFiresOnlyBeyondTheEdges) {
    TmyLabel3d label;
    label.resize(50, 20);
    label.show();
    int outs = 0;
    label.OnMouseOut = [&](QObject*) { ++outs; };
    auto move = [&](int x, int y) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), label.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        // Sent straight to the label, so points outside it arrive too.
        QCoreApplication::sendEvent(&label, &event);
    };
    struct Case { int x, y, outs; };
    // outs is the running total, so the order matters: (50, 20) equals the size and still counts
    // as inside, x = 51 and y = -1 each add one, and coming back adds none.
    constexpr Case cases[] = {{10, 10, 0}, {50, 20, 0}, {51, 10, 1}, {10, 10, 1}, {10, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        move(c.x, c.y);
        EXPECT_EQ(outs, c.outs);
    }
    // The mouse grab is shared by the whole application, so it must not outlast this test.
    if (QWidget::mouseGrabber() == &label) label.releaseMouse();
}

}  // namespace
}  // namespace kv
