// Feeds arbitrary bytes to the reader of linear system files (.lga), in
// memory: the bytes are split into lines as a file is, and the cells the
// reader gives must fit the order it read.
#include <QByteArray>
#include <cstdint>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/TextFiles.h"
#include "topics/algebra/LinearSystemText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kv::DecimalComma = 0;
    const QStringList lines = kv::ListItemsOfLines(kv::SplitTextLines(kv::DecodeText(bytes)));
    const int maxOrder = size % 2 == 0 ? 20 : 8;
    kv::SystemFileContent content;
    try {
        content = kv::ReadSquareSystemLines(lines, maxOrder);
    } catch (const kv::ConvertError&) {
        return 0;   // a header that is no whole number
    }
    if (content.Order == 0) {
        if (!content.Cells.empty()) __builtin_trap();
        return 0;
    }
    if (content.Order < 2 || content.Order > maxOrder) __builtin_trap();
    const auto n = static_cast<std::size_t>(content.Order);
    if (content.Cells.size() > n * n + n) __builtin_trap();
    if (content.Cells.size() < n * n + n && content.Error.isEmpty()) __builtin_trap();
    for (const kv::SystemFileCell& cell : content.Cells) {
        if (cell.Row < 1 || cell.Row > content.Order) __builtin_trap();
        if (cell.Constant ? cell.Col != 0 : (cell.Col < 1 || cell.Col > content.Order)) __builtin_trap();
        if (kv::ReadSystemCell(cell.Text) != kv::ReadSystemCell(cell.Text)) __builtin_trap();   // never NaN
    }
    return 0;
}
