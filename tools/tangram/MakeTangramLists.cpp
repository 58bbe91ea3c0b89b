// Writes the shipped tangram lists: each plain figure list and piece set of
// this folder is stored line by line through the program's line scrambler.
//   kv_make_tangram_lists <folder of the plain files> <Lists folder>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "core/files/LineScrambler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <plain folder> <Lists folder>\n", argv[0]);
        return 2;
    }
    const QDir from(QString::fromLocal8Bit(argv[1])), to(QString::fromLocal8Bit(argv[2]));
    for (const char* name : {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr", "Soft.pvv", "Tang.pvv"}) {
        QFile plain(from.filePath(QString::fromLatin1(name)));
        if (!plain.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(plain.fileName()));
            return 1;
        }
        QStringList lines = QString::fromUtf8(plain.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        kv::SaveScrambledListFile(to.filePath(QString::fromLatin1(name)), lines);
    }
    return 0;
}
