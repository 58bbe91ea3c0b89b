// Writes the shipped glossary lists from the plain term table of this folder
// (one "English<tab>German" pair per line): English.ems sorted by the English
// term and German.ems sorted by the German one, each after a header line and
// stored line by line through the program's line scrambler.
//   kv_make_glossary_lists <Terms.txt> <Lists folder>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/files/LineScrambler.h"

namespace {

using Pair = std::pair<QString, QString>;

QStringList ListLines(const QString& header, std::vector<Pair> pairs, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(pairs.begin(), pairs.end(),
                     [&](const Pair& a, const Pair& b) { return collator.compare(a.first, b.first) < 0; });
    QStringList lines{header};
    for (const auto& [term, translation] : pairs) lines << term + QStringLiteral("   ") + translation;
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Terms.txt> <Lists folder>\n", argv[0]);
        return 2;
    }
    QFile plain(QString::fromLocal8Bit(argv[1]));
    if (!plain.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Pair> english, german;
    for (const QString& line : QString::fromUtf8(plain.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() != 2) {
            std::fprintf(stderr, "not a term pair: %s\n", qPrintable(line));
            return 1;
        }
        english.emplace_back(parts[0], parts[1]);
        german.emplace_back(parts[1], parts[0]);
    }
    const QDir to(QString::fromLocal8Bit(argv[2]));
    kv::SaveScrambledListFile(to.filePath(QStringLiteral("English.ems")),
                              ListLines(QStringLiteral("English - German"), english, QLocale(QLocale::English)));
    kv::SaveScrambledListFile(to.filePath(QStringLiteral("German.ems")),
                              ListLines(QStringLiteral("German - English"), german, QLocale(QLocale::German)));
    return 0;
}
