// Reads how many pages a PDF file written by Qt has.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

namespace kv::test {

inline int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF")) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

}  // namespace kv::test
