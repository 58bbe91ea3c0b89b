// Panels and group boxes (surfaces that hold pixels), paint boxes that draw
// on their parent surface, images, and bevels.
#pragma once
#include <QFrame>
#include <QImage>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Control.h"
#include "platform/ui/Surface.h"

namespace kv {

enum class BevelCut : std::uint8_t { None, Lowered, Raised };

class Panel : public Control<Surface> {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    BevelCut BevelOuter() const { return outer_; }
    void SetBevelOuter(BevelCut cut);
    BevelCut BevelInner() const { return inner_; }
    void SetBevelInner(BevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    void SetBorderSingle(bool single);
    void SetCaptionAlignment(Qt::Alignment alignment);

protected:
    void PaintDecoration(QPainter& painter) override;

private:
    QString caption_;
    BevelCut outer_ = BevelCut::Raised;
    BevelCut inner_ = BevelCut::None;
    int bevelWidth_ = 1;
    bool borderSingle_ = false;
    Qt::Alignment captionAlignment_ = Qt::AlignCenter;
};

class GroupBox : public Control<Surface> {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void PaintDecoration(QPainter& painter) override;

private:
    QString caption_;
};

// Has no pixels of its own: it draws on the nearest parent surface, at its own
// position. OnPaint runs when that surface is refilled.
class PaintBox : public Control<QWidget> {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);
    // The surface it draws on and its own origin in that surface.
    Surface* Host(QPoint* origin = nullptr) const;
    // The host surface's pixels.
    QImage* HostImage(QPoint* origin = nullptr) const;
    // Draws on the host surface at the paint box's place, clipped to it.
    kv::Canvas& Canvas();
    void EndCanvas() const { canvas_.End(); }
    // Copies what was drawn to the screen.
    void PixelsChanged();

    NotifyEvent OnPaint;

private:
    kv::Canvas canvas_;
    Surface* boundHost_ = nullptr;
    QPoint boundOrigin_;
    QRect boundClip_;
};

// A picture shown over its parent, stretched, centred or at its corner. Its
// canvas draws on the picture (made in the control's size when empty).
class Image : public Control<QWidget> {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    const QImage& Picture() const { return picture_.Image(); }
    Bitmap& PictureBitmap() { return picture_; }
    void SetPicture(const QImage& picture);
    kv::Canvas& Canvas();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { stretch_ = stretch; update(); }
    bool Center() const { return center_; }
    void SetCenter(bool center) { center_ = center; update(); }
    bool Proportional() const { return proportional_; }
    void SetProportional(bool proportional) { proportional_ = proportional; update(); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bitmap picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool autoSize_ = false;
};

enum class BevelShape : std::uint8_t { Box, Frame, TopLine, BottomLine, LeftLine, RightLine, Spacer };

class Bevel : public Control<QWidget> {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);
    BevelShape Shape() const { return shape_; }
    void SetShape(BevelShape shape) { shape_ = shape; update(); }
    bool Raised() const { return raised_; }
    void SetRaised(bool raised) { raised_ = raised; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelShape shape_ = BevelShape::Box;
    bool raised_ = false;
};

}  // namespace kv
