// Plays metafile records onto a picture through a canvas.
#pragma once
#include <QImage>
#include <QRect>
#include <optional>
#include <variant>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/WmfFormat.h"

namespace kv::wmf {

// The window origin and extent the records set, if they set an extent.
std::optional<QRect> FindWindow(const QByteArray& data, qsizetype recordsAt);

class Player {
public:
    // Maps the window (logical units) onto the whole image. The object table
    // grows as records create objects; the header's object count is not
    // needed (an index past the table is an empty slot either way).
    Player(QImage& image, QRect window);
    // Plays the records from the given offset up to the end record. Records
    // running past the data, or no end record, throw FormatError.
    void Play(const QByteArray& data, qsizetype at);

private:
    struct PenObject { PenStyle style = PenStyle::Solid; int width = 1; TColor color = clBlack; };
    struct BrushObject { BrushStyle style = BrushStyle::Solid; TColor color = clWhite; };
    struct FontObject {
        QString face = QStringLiteral("Arial");
        int height = -12, escapement = 0, weight = 400;
        bool italic = false, underline = false, strikeOut = false;
    };
    // std::monostate: objects that only hold a table slot (palettes, regions, patterns).
    using Object = std::variant<std::monostate, PenObject, BrushObject, FontObject>;
    struct State {
        PenObject pen;
        BrushObject brush;
        FontObject font;
        TColor textColor = clBlack, bkColor = clWhite;
        int bkMode = 2, textAlign = 0;
        QPoint windowOrg;
        QSize windowExt;
        QPoint position;          // logical
    };

    void Record(std::uint16_t function, ByteReader& in);
    void AddObject(Object object);
    int X(double lx) const;
    int Y(double ly) const;
    int Width(int lw) const;
    void UsePenAndBrush();
    void Box(std::uint16_t function, ByteReader& in);
    void Poly(std::uint16_t function, ByteReader& in);
    void Text(ByteReader& in, bool extended);
    void Bitmap(std::uint16_t function, ByteReader& in);
    void PatternBlit(std::uint32_t rop, QRect target);

    QImage& image_;
    Canvas canvas_;
    std::vector<std::optional<Object>> objects_;
    std::size_t firstFree_ = 0;   // no empty slot below this index
    State state_;
    std::vector<State> saved_;
};

}  // namespace kv::wmf
