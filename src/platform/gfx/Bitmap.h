// An off-screen picture: a 32-bit image at 96 dpi with its canvas.
#pragma once
#include <QImage>
#include <QString>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"

namespace kv {

class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    // Resizing keeps the pixels of the overlap; new pixels are white.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }

    kv::Canvas& Canvas() { return canvas_; }
    // The pixels; the canvas's painter is ended first.
    const QImage& Image() const;
    QImage& Image();

    // Takes a copy of the pixels (and the transparency settings of a bitmap).
    void Assign(const Bitmap& other);
    void Assign(const QImage& image);
    // Takes the other's pixels without copying them: both hold the same
    // pixels until either is written, which then gets pixels of its own.
    void ShareImage(const Bitmap& other);
    // Takes the image's pixels without copying them, as ShareImage does.
    void AdoptImage(QImage image);

    // Remembers that every pixel was just set to one colour. Until the pixels
    // are next written (by a painter begun on them, a direct write, a resize
    // or a new image) FilledWith tells so, and a repeated fill, or an AND
    // with white pixels, can be left out.
    void NoteFilledWith(TColor colour);
    bool FilledWith(TColor colour) const;

    // When set, Draw and StretchDraw leave out the pixels of the transparent
    // colour; clDefault means the colour of the bottom left pixel.
    bool Transparent = false;
    TColor TransparentColor = clDefault;
    TColor EffectiveTransparentColor() const;

    // Windows bitmap files. Failures throw InOutError.
    void LoadFromFile(const QString& path);
    void SaveToFile(const QString& path) const;

private:
    void SetImage(QImage image);
    QImage image_;
    kv::Canvas canvas_;
    qint64 filledKey_ = 0;   // the pixels' cache key when NoteFilledWith was called
    TColor filledColour_ = clDefault;
};

// Pixels given up whole by a large picture, kept for the next picture of
// the same size and format that needs pixels of its own: a picture written
// at every paint then reuses the same memory instead of asking for new
// pixels each time. Only pixels that nothing else holds are kept; the few
// kept last go first.
void KeepSparePixels(QImage pixels);
// Pixels of that size and format, or a null image; their content is left
// from before.
QImage TakeSparePixels(QSize size, QImage::Format format);
void DropSparePixels();

}  // namespace kv
