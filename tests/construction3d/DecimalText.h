// Expected texts written with a decimal point, turned into the separator a
// test runs with: every point between two digits becomes `separator`.
#pragma once
#include <QRegularExpression>
#include <QStringList>

namespace kv::test {

inline QStringList WithDecimalSeparator(QStringList lines, QChar separator) {
    static const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
    for (QString& line : lines) line.replace(point, QStringLiteral("\\1") + separator + QStringLiteral("\\2"));
    return lines;
}

}  // namespace kv::test
