// Feeds arbitrary bytes to the reading of a measured values file, in memory:
// the lines become list entries as the list file reader makes them, every
// entry is aligned for the value list and read back as a number (an entry
// that is no number is refused, as the window refuses it), and the values
// run through the statistics and the histogram classes.
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "topics/stochastics/MeasuredValueStatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = kv::SplitTextLines(kv::DecodeText(bytes));
    kv::DecimalComma = size % 2 == 0 ? 1 : 0;
    kv::FormatSettings.DecimalSeparator = kv::DecimalComma ? u',' : u'.';
    std::vector<double> values;
    for (const QString& item : kv::ListItemsOfLines(lines)) {
        if (values.size() >= 1000) break;
        try {
            const QString line = kv::AlignedNumberLine(item, 10, 6);
            const double v = static_cast<double>(kv::StrToFloat(line.trimmed()));
            if (std::isfinite(v)) values.push_back(v);
        } catch (const kv::ConvertError&) {
            return 0;   // the file cannot be listed
        }
    }
    if (!kv::MeasuredValuesDeclared(values)) return 0;
    const kv::ValueStatistics s = kv::ComputeValueStatistics(values);
    if (s.Count != static_cast<int>(values.size()) || s.Minimum > s.Maximum) __builtin_trap();
    if (!(s.Variance >= 0) && std::isfinite(s.Variance)) __builtin_trap();
    (void)kv::MeasuredValuesResultLines(s);
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double width = 0.5 + static_cast<double>(size % 7);
    if (const auto classes = kv::CountHistogramClasses(sorted, s.Minimum - width / 2, s.Maximum, width)) {
        long total = 0;
        for (int c : classes->Counts) total += c;
        if (total != static_cast<long>(sorted.size())) __builtin_trap();   // every value lies in one class
    }
    return 0;
}
