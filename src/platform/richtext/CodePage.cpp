#include "platform/richtext/CodePage.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/base/TextFiles.h"

namespace kv {

namespace {

QByteArray ConverterName(int codePage) {
    if (codePage == 65001) return QByteArrayLiteral("UTF-8");
    if (codePage == 10000) return QByteArrayLiteral("macintosh");
    if (codePage == 874 || (codePage >= 1250 && codePage <= 1258)) {
        return QByteArrayLiteral("windows-") + QByteArray::number(codePage);
    }
    return QByteArrayLiteral("cp") + QByteArray::number(codePage);
}

// Each byte's character, and whether it is a control character other than
// tab, looked up in one table made once.
struct Windows1252Table {
    std::array<char16_t, 256> Chars;
    std::array<std::uint8_t, 256> Control;
};

const Windows1252Table& Windows1252() {
    static const Windows1252Table table = [] {
        Windows1252Table t{};
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<std::uint8_t>(byte);
            t.Chars[b] = Windows1252ToChar(b).unicode();
            t.Control[b] = byte < 0x20 && byte != '\t' ? 1 : 0;
        }
        return t;
    }();
    return table;
}

// One character for each byte, written in place: a reader's text runs are
// decoded as they come, and appending them one character at a time costs
// more than the rest of the reading. Whether a control character came in is
// gathered on the way, without a test per byte; eight bytes go in per step,
// so that the loop's own test comes once for eight of them.
bool AppendWindows1252(QString& text, const QByteArray& bytes) {
    const Windows1252Table& table = Windows1252();
    const char16_t* const chars = table.Chars.data();
    const std::uint8_t* const control = table.Control.data();
    const qsizetype start = text.size();
    text.resize(start + bytes.size());
    QChar* out = text.data() + start;
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto* const end = in + bytes.size();
    std::uint8_t controls = 0;
    for (; end - in >= 8; in += 8, out += 8) {
        out[0] = QChar(chars[in[0]]);
        out[1] = QChar(chars[in[1]]);
        out[2] = QChar(chars[in[2]]);
        out[3] = QChar(chars[in[3]]);
        out[4] = QChar(chars[in[4]]);
        out[5] = QChar(chars[in[5]]);
        out[6] = QChar(chars[in[6]]);
        out[7] = QChar(chars[in[7]]);
        controls |= control[in[0]] | control[in[1]] | control[in[2]] | control[in[3]] | control[in[4]] |
                    control[in[5]] | control[in[6]] | control[in[7]];
    }
    for (; in != end; ++in, ++out) {
        *out = QChar(chars[*in]);
        controls |= control[*in];
    }
    return controls != 0;
}

}  // namespace

// One switch rather than a search through a table: every text run asks.
int CodePageOfCharset(int charset) {
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

CodePageDecoder::CodePageDecoder() = default;
CodePageDecoder::~CodePageDecoder() = default;

QStringDecoder* CodePageDecoder::DecoderFor(int codePage) {
    auto found = decoders_.find(codePage);
    if (found != decoders_.end()) return found->second.get();
    auto decoder = std::make_unique<QStringDecoder>(ConverterName(codePage).constData(),
                                                    QStringConverter::Flag::Stateless);
    if (!decoder->isValid()) decoder.reset();
    QStringDecoder* result = decoder.get();
    decoders_.emplace(codePage, std::move(decoder));
    return result;
}

QString CodePageDecoder::Decode(const QByteArray& bytes, int codePage) {
    QString text;
    AppendDecoded(text, bytes, codePage);
    return text;
}

bool CodePageDecoder::AppendDecoded(QString& text, const QByteArray& bytes, int codePage) {
    if (bytes.isEmpty()) return false;
    QStringDecoder* decoder =
        codePage == kDefaultCodePage || codePage <= 0 ? nullptr : DecoderFor(codePage);
    if (decoder == nullptr) return AppendWindows1252(text, bytes);
    decoder->resetState();
    text.append(decoder->decode(bytes));
    return true;
}

}  // namespace kv
