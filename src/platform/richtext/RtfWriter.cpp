#include "platform/richtext/RtfWriter.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/base/Rounding.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

// The format of a run as Rich Text describes it.
struct RunFormat {
    QString Family;
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    bool HasColor = false;
    QRgb Color = 0;
    bool operator==(const RunFormat&) const = default;
};

RunFormat Resolve(const QTextCharFormat& format, const QFont& defaultFont) {
    const QFont font = format.font().resolve(defaultFont);
    RunFormat run;
    run.Family = font.families().value(0, font.family());
    double points = font.pointSizeF();
    if (points <= 0) points = font.pixelSize() * 72.0 / 96.0;
    run.HalfPoints = std::max(1, static_cast<int>(Round(points * 2)));
    run.Bold = font.bold();
    run.Italic = font.italic();
    run.Underline = font.underline();
    run.Strike = font.strikeOut();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        run.HasColor = true;
        run.Color = format.foreground().color().rgb() & 0xFFFFFFu;
    }
    return run;
}

void AppendInt(QByteArray& out, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr - digits);
}

void AppendWord(QByteArray& out, const char* word, int value) {
    out += word;
    AppendInt(out, value);
}

void AppendHexByte(QByteArray& out, std::uint8_t byte) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

// One UTF-16 unit of text. In font names a ";" would end the name, so it is
// written as a hex byte there.
void AppendChar(QByteArray& out, QChar c, bool inFontName) {
    const char16_t code = c.unicode();
    if (code == u'\\' || code == u'{' || code == u'}') {
        out += '\\';
        out += static_cast<char>(code);
    } else if (code == u'\t') {
        out += "\\tab ";
    } else if (code == 0x2028) {
        out += "\\line ";
    } else if (code < 0x20 || code == 0x2029 || code == QChar::ObjectReplacementCharacter) {
        // control characters and embedded objects have no text
    } else if (inFontName && code == u';') {
        AppendHexByte(out, ';');
    } else if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (const std::uint8_t byte = CharToWindows1252(c); byte != '?') {
        AppendHexByte(out, byte);
    } else {
        AppendWord(out, "\\u", code > 0x7FFF ? code - 0x10000 : code);
        out += '?';
    }
}

// The ASCII characters that a text run (kPlainInText) or a font name
// (kPlainInName) writes as they are: the printable ones but the three that
// Rich Text escapes, and in a font name the ";" that would end it. One
// lookup per character instead of six tests.
constexpr std::uint8_t kPlainInText = 1;
constexpr std::uint8_t kPlainInName = 2;
constexpr std::array<std::uint8_t, 128> kPlain = [] {
    std::array<std::uint8_t, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = kPlainInText | kPlainInName;
    for (const char c : {'\\', '{', '}'}) plain[static_cast<unsigned char>(c)] = 0;
    plain[';'] = kPlainInText;
    return plain;
}();

// Text, as AppendChar writes it. Runs of printable ASCII, most of a text,
// go in whole.
void AppendText(QByteArray& out, QStringView text, bool inFontName) {
    const std::uint8_t wanted = inFontName ? kPlainInName : kPlainInText;
    const auto plain = [wanted](QChar c) {
        const char16_t code = c.unicode();
        return code < 0x80 && (kPlain[code] & wanted) != 0;
    };
    const QChar* c = text.begin();
    const QChar* const end = text.end();
    while (c != end) {
        const QChar* const runEnd = std::find_if_not(c, end, plain);
        if (runEnd != c) {
            const qsizetype at = out.size();
            out.resize(at + (runEnd - c));
            char* o = out.data() + at;
            for (; c != runEnd; ++c) *o++ = static_cast<char>(c->unicode());
        }
        if (c != end) AppendChar(out, *c++, inFontName);
    }
}

class Writer {
public:
    explicit Writer(const QTextDocument& document)
        : document_(document), defaultFont_(document.defaultFont()) {}
    QByteArray Write();

private:
    const RunFormat& RunOf(int formatIndex);
    void Collect(const RunFormat& run);
    void AppendFormat(const RunFormat& run);
    int FontIndex(const QString& family) const { return static_cast<int>(fonts_.indexOf(family)); }

    const QTextDocument& document_;
    QFont defaultFont_;
    QStringList fonts_;
    std::vector<QRgb> colors_;
    QByteArray out_;
    // The run format of each character format the document holds, by its
    // index, resolved once: making the font of a format costs more than
    // writing a short run, and a text holds few formats in many runs.
    QList<QTextFormat> formats_;
    std::vector<std::optional<RunFormat>> runs_;
    RunFormat unindexed_;
};

const RunFormat& Writer::RunOf(int formatIndex) {
    if (formatIndex < 0 || formatIndex >= formats_.size()) {   // no format: the document's default
        return unindexed_ = Resolve(QTextCharFormat(), defaultFont_);
    }
    const auto slot = static_cast<std::size_t>(formatIndex);
    if (!runs_[slot]) runs_[slot] = Resolve(formats_.at(formatIndex).toCharFormat(), defaultFont_);
    return *runs_[slot];
}

void Writer::Collect(const RunFormat& run) {
    if (!fonts_.contains(run.Family)) fonts_.append(run.Family);
    if (run.HasColor && std::find(colors_.begin(), colors_.end(), run.Color) == colors_.end()) {
        colors_.push_back(run.Color);
    }
}

void Writer::AppendFormat(const RunFormat& run) {
    AppendWord(out_, "\\plain\\f", FontIndex(run.Family));
    AppendWord(out_, "\\fs", run.HalfPoints);
    if (run.Bold) out_ += "\\b";
    if (run.Italic) out_ += "\\i";
    if (run.Underline) out_ += "\\ul";
    if (run.Strike) out_ += "\\strike";
    if (run.HasColor) {
        const auto index = std::find(colors_.begin(), colors_.end(), run.Color) - colors_.begin();
        AppendWord(out_, "\\cf", static_cast<int>(index) + 1);
    }
    out_ += ' ';
}

QByteArray Writer::Write() {
    // The document's own font is font 0, the default of every reader.
    fonts_.append(Resolve(QTextCharFormat(), defaultFont_).Family);
    formats_ = document_.allFormats();
    runs_.resize(static_cast<std::size_t>(formats_.size()));
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        Collect(RunOf(block.charFormatIndex()));
        for (auto it = block.begin(); !it.atEnd(); ++it) Collect(RunOf(it.fragment().charFormatIndex()));
    }

    out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        AppendWord(out_, "{\\f", i);
        out_ += "\\fnil\\fcharset0 ";
        AppendText(out_, fonts_[i], true);
        out_ += ";}";
    }
    out_ += "}\r\n{\\colortbl ;";
    for (const QRgb color : colors_) {
        AppendWord(out_, "\\red", qRed(color));
        AppendWord(out_, "\\green", qGreen(color));
        AppendWord(out_, "\\blue", qBlue(color));
        out_ += ';';
    }
    out_ += "}\r\n";

    // The runs are read from the document's text, copied once, not each
    // into a string of its own.
    const QString text = document_.toRawText();
    std::optional<RunFormat> current;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        out_ += align == Qt::AlignRight     ? "\\pard\\qr "
                : align == Qt::AlignHCenter ? "\\pard\\qc "
                : align == Qt::AlignJustify ? "\\pard\\qj "
                                            : "\\pard\\ql ";
        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const RunFormat& run = RunOf(fragment.charFormatIndex());
            if (run != current) {
                AppendFormat(run);
                current = run;
            }
            AppendText(out_, QStringView(text).sliced(fragment.position(), fragment.length()), false);
            empty = false;
        }
        if (empty) {   // an empty paragraph keeps its format, which sets its height
            const RunFormat& run = RunOf(block.charFormatIndex());
            if (run != current) {
                AppendFormat(run);
                current = run;
            }
        }
        out_ += "\\par\r\n";
    }
    out_ += "}\r\n";
    return out_;
}

}  // namespace

QByteArray WriteRichText(const QTextDocument& document) { return Writer(document).Write(); }

}  // namespace kv
