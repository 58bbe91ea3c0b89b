#include "platform/richtext/CodePage.h"

#include <array>
#include <utility>

#include "platform/base/TextFiles.h"

namespace kv {

namespace {

struct CharsetCodePage {
    int Charset;
    int CodePage;
};

constexpr std::array<CharsetCodePage, 17> kCharsets{{
    {77, 10000},  {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
    {161, 1253},  {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251},  {222, 874},  {238, 1250}, {254, 437},  {255, 850},
}};

QByteArray ConverterName(int codePage) {
    if (codePage == 65001) return QByteArrayLiteral("UTF-8");
    if (codePage == 10000) return QByteArrayLiteral("macintosh");
    if (codePage == 874 || (codePage >= 1250 && codePage <= 1258)) {
        return QByteArrayLiteral("windows-") + QByteArray::number(codePage);
    }
    return QByteArrayLiteral("cp") + QByteArray::number(codePage);
}

// One character for each byte, written in place: a reader's text runs are
// decoded as they come, and appending them one character at a time costs
// more than the rest of the reading.
void AppendWindows1252(QString& text, const QByteArray& bytes) {
    const qsizetype start = text.size();
    text.resize(start + bytes.size());
    QChar* out = text.data() + start;
    for (const char b : bytes) *out++ = Windows1252ToChar(static_cast<std::uint8_t>(b));
}

}  // namespace

int CodePageOfCharset(int charset) {
    for (const CharsetCodePage& entry : kCharsets) {
        if (entry.Charset == charset) return entry.CodePage;
    }
    return 0;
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

void CodePageDecoder::AppendDecoded(QString& text, const QByteArray& bytes, int codePage) {
    if (bytes.isEmpty()) return;
    QStringDecoder* decoder =
        codePage == kDefaultCodePage || codePage <= 0 ? nullptr : DecoderFor(codePage);
    if (decoder == nullptr) {
        AppendWindows1252(text, bytes);
        return;
    }
    decoder->resetState();
    text.append(decoder->decode(bytes));
}

}  // namespace kv
