// Helpers of the settings tests: a start on a temporary program folder with a
// fixed screen depth, and the sections of a settings file as text.
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"

namespace kv::test {

// The sections of a file written with CRLF and a blank line between sections:
// name -> the lines of the section after its header, joined with "\n".
struct IniSections {
    QStringList order;
    QMap<QString, QString> body;
};

inline IniSections SplitSections(const QByteArray& bytes) {
    IniSections result;
    QString current;
    QStringList lines;
    auto flush = [&] {
        if (!current.isNull()) result.body.insert(current, lines.join(u'\n'));
        lines.clear();
    };
    for (const QString& line : QString::fromUtf8(bytes).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'[')) {
            flush();
            current = line.mid(1, line.size() - 2);
            result.order.append(current);
        } else if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    flush();
    return result;
}

// A settings file as a new start must write it, from the folder "expected"
// beside this header: Col.ini, Graph-high-colour.ini, Graph-low-colour.ini.
inline QByteArray ExpectedSettingsFile(const char* name) {
    // The source folder, not __FILE__: a compiler cache may give relative
    // paths, and the tests change the current folder.
    const QDir here(QStringLiteral(QT_TESTCASE_SOURCEDIR "/core/settings"));
    QFile file(here.filePath(QStringLiteral("expected/") + QString::fromUtf8(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing expected file");
}

// Runs the start-up load with the given screen depth; the settings objects,
// the catalogue and the depth source are reset at the end of the scope.
class ScopedStartup {
public:
    explicit ScopedStartup(int depth) {
        depth_ = depth;
        ScreenColourDepthSource = [] { return depth_; };
    }
    ~ScopedStartup() {
        ScreenColourDepthSource = nullptr;
        GlobalIni.reset();
        GraphIni.reset();
        ColIni.reset();
        MessageCatalogue.reset();
    }
    void Load() { LoadGlobalSettings(); }

private:
    static inline constinit int depth_ = 32;
};

}  // namespace kv::test
