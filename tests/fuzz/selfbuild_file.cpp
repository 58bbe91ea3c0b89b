// Feeds arbitrary bytes to the reading of a self-built line or point file, in
// memory: a refused file leaves the entries as they were; an accepted one
// has equal lists for its mode, lists and prints its entries, writes back to
// lines that read to the same entries, and builds its scene when its values
// are numbers.
#include <QByteArray>
#include <cstdint>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/TextFiles.h"
#include "topics/forms3d/SelfbuildEntries.h"
#include "view3d/builders/SelfbuildLinesPoints.h"
#include "view3d/state/Scene3DState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList fileLines = kv::SplitTextLines(kv::DecodeText(bytes));
    // The comma is the separator, so reading changes no value and the lines
    // written back must read to the same entries.
    kv::DecimalComma = 1;
    kv::FormatSettings.DecimalSeparator = u',';
    for (const bool lines : {true, false}) {
        kv::SelfbuildLists before;
        before.Append({QStringLiteral("1,000"), QStringLiteral("2,000"), QStringLiteral("3,000")});
        kv::SelfbuildLists read = before;
        if (kv::ParseSelfbuildLines(fileLines, lines, read) != kv::SelfbuildReadResult::Read) {
            if (read.Values != before.Values) __builtin_trap();   // a refused file changes nothing
            continue;
        }
        const std::size_t used = lines ? 6 : 3;
        for (std::size_t k = 0; k < 6; ++k) {
            const qsizetype expected = k < used ? read.Values[0].size() : 0;
            if (read.Values[k].size() != expected) __builtin_trap();
        }
        if (kv::SelfbuildEntryTexts(read, lines, kv::SelfbuildTextKind::FromFile).size() != read.Count())
            __builtin_trap();
        const auto rows = kv::SelfbuildPrintRows(read, lines);
        if (rows[0].size() != read.Count() || rows[1].size() != read.Count()) __builtin_trap();
        kv::SelfbuildLists again;
        if (kv::ParseSelfbuildLines(kv::SelfbuildFileLines(read, lines), lines, again) != kv::SelfbuildReadResult::Read ||
            again.Values != read.Values)
            __builtin_trap();
        try {
            kv::AxisLabelRangeCopy = kv::SelfbuildSceneRange(read, lines, false, {}).Extent;
            kv::SceneScale = kv::AxisLabelRangeCopy == 0 ? 2.0 : 2 / kv::AxisLabelRangeCopy;
            kv::BuildSelfbuildLinesPoints({200, 200}, kv::SelfbuildEntryNumbers(read, lines), lines);
            if (kv::SelfbuildSegments.size() != static_cast<std::size_t>(read.Count()) + 1) __builtin_trap();
        } catch (const kv::ConvertError&) {
            // a value that is no number: the window refuses the Graph command
        }
    }
    return 0;
}
