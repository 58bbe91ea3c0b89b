// Feeds arbitrary bytes as a formula store: the bytes are split into lines as
// the file is, the lines are sorted into the kinds the formula windows list,
// and the save rules run with the first line as the typed formula over the
// others as the store.
#include <QByteArray>
#include <cstdint>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"
#include "platform/base/TextFiles.h"
#include "topics/calculus/FormulaStore.h"

namespace {

using kv::FormulaLineClass;

// A listed subset must be a subset of the wider class.
void CheckSubset(const QStringList& lines, FormulaLineClass narrow, FormulaLineClass wide) {
    for (const QString& line : kv::LinesOfClass(lines, narrow)) {
        if (!kv::LineIsOfClass(line, wide)) __builtin_trap();
    }
}

// Whatever a rule appends is no line of the store and holds none of the letters it replaced.
void CheckPlan(const kv::SavePlan& plan, const QStringList& store, QChar replaced) {
    if (plan.size() > 3) __builtin_trap();
    for (const kv::SaveStep& step : plan) {
        if (step.What != kv::SaveStep::Kind::Append) continue;
        if (store.contains(step.Line) || step.Line.isEmpty()) __builtin_trap();
        if (!replaced.isNull() && step.Line.contains(replaced)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kv::DecimalComma = size % 2 == 0 ? 1 : 0;
    const QStringList lines = kv::ListItemsOfLines(kv::SplitTextLines(kv::DecodeText(bytes)));
    CheckSubset(lines, FormulaLineClass::Explicit, FormulaLineClass::ExplicitFamily);
    CheckSubset(lines, FormulaLineClass::Parametric, FormulaLineClass::ParametricFamily);
    CheckSubset(lines, FormulaLineClass::Polar, FormulaLineClass::PolarFamily);
    if (lines.isEmpty()) return 0;

    const QString typed = lines.front().left(300);
    const QStringList store = lines.mid(1);
    int reads = 0;
    const kv::StoreReader reader = [&store, &reads] {
        ++reads;
        return store;
    };
    CheckPlan(kv::PlanSaveSingle(typed, {QStringLiteral("X")}, QStringLiteral("f"), u'W', reader), store, u'X');
    kv::PairSaveInput pair{typed, store.value(0).left(300), QStringLiteral("a"), QStringLiteral("b"),
                           static_cast<int>(size % 3), size % 5 == 0};
    CheckPlan(kv::PlanSavePair(pair, u'K', reader), store, u'X');
    CheckPlan(kv::PlanSavePolar(typed, u'W', reader), store, u'X');
    CheckPlan(kv::PlanSaveParametric(typed, store.value(0).left(300), 1 + static_cast<int>(size % 2), u'K', reader),
              store, u'X');
    CheckPlan(kv::PlanSaveFamily(typed, u'X', u'X', reader), store, QChar());
    if (reads > 5) __builtin_trap();   // each rule reads the store at most once
    return 0;
}
