#include "core/settings/SettingsFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <cerrno>
#include <sys/stat.h>

#include "platform/base/FileReading.h"
#include "platform/base/FileSave.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// What was reported in this run: the path with a mark of the problem.
QSet<QString>& Reported() {
    static QSet<QString> reported;
    return reported;
}

bool FirstReport(const QString& path, QChar problem) {
    const QString mark = problem + path;
    if (Reported().contains(mark)) return false;
    Reported().insert(mark);
    return true;
}

// The folder of the file could not be made and is still missing: that is
// told once for the folder, not for each of its files.
bool InFolderNotMade(const QString& path) { return !FolderNotMadeReason(path).isEmpty(); }

// The lines that name the folders of one kind, those with the same reason
// together, the reasons in the order they first came: "The working folders",
// the folders, "cannot be made: <reason>.".
QString FolderLines(const QList<FolderNotMade>& folders, const QString& singular, const QString& plural) {
    QStringList reasons;
    for (const FolderNotMade& folder : folders) {
        if (!reasons.contains(folder.Reason)) reasons.append(folder.Reason);
    }
    QStringList parts;
    for (const QString& reason : reasons) {
        QStringList named;
        for (const FolderNotMade& folder : folders) {
            if (folder.Reason == reason) named.append(folder.Folder);
        }
        parts.append((named.size() == 1 ? singular : plural) + QStringLiteral("\r\n") +
                     named.join(QStringLiteral("\r\n")) + QStringLiteral("\r\ncannot be made: ") + reason + u'.');
    }
    return parts.join(QStringLiteral("\r\n"));
}

// Why a folder cannot be made, in words, from the system's error.
QString MakeFailureReason(int failure) {
    // A file of that name is in the way: the system's "File exists" would not say so.
    return failure == EEXIST ? QStringLiteral("This name belongs to a file, not a folder") : qt_error_string(failure);
}

void ShowSettingsProblem(const QString& text) {
    MessageBoxRequest request;
    request.Text = text;
    request.Type = MsgDlgType::Warning;
    request.Buttons = mbOK;
    ShowMessageBox(request);
}

// Why a settings file cannot be read, as far as opening it and reading its
// first byte tells (through the reading layer, which opens no pipe: a pipe
// would wait for a writer).
QString ReadFailureReason(const QString& path) {
    if (!QFileInfo(path).isFile()) return QString::fromLatin1(kNotPlainFileReason);
    try {
        ReadFirstTextLines(path, 0, 1);
    } catch (const ReadError& failure) {
        return failure.Reason();
    }
    return QStringLiteral("Its content could not be read");
}

}  // namespace

void ReportSettingsWriteFailure(const IniFile& Ini, const Error& Failure) {
    const auto* save = dynamic_cast<const SaveError*>(&Failure);
    if (!save) {
        ReportSettingsReadFailure(Ini);
        return;
    }
    if (InFolderNotMade(Ini.FileName())) return;
    if (!FirstReport(Ini.FileName(), u'w')) return;
    ShowSettingsProblem(QStringLiteral("The settings file\r\n") + Ini.FileName() +
                        QStringLiteral("\r\ncannot be saved: ") + save->Reason() +
                        QStringLiteral(".\r\nThe program goes on with the settings of this session; "
                                       "changes made now are lost when it ends."));
}

bool MakeProgramFolder(const QString& Folder, QString& Reason) {
    if (QFileInfo(Folder).isDir()) return true;
    if (::mkdir(QFile::encodeName(Folder).constData(), 0777) == 0) return true;
    Reason = MakeFailureReason(errno);
    NoteFolderNotMade(Folder, Reason);
    return false;
}

void ReportFoldersNotMade(const QList<FolderNotMade>& Folders) {
    QList<FolderNotMade> settings, working;
    for (const FolderNotMade& folder : Folders) {
        if (!FirstReport(QFileInfo(folder.Folder).absoluteFilePath(), u'f')) continue;
        (folder.Settings ? settings : working).append(folder);
    }
    QStringList parts;
    if (!settings.isEmpty()) {
        parts.append(FolderLines(settings, QStringLiteral("The settings folder"),
                                 QStringLiteral("The settings folders")) +
                     QStringLiteral("\r\nThe program goes on with the settings of this session; "
                                    "changes made now are lost when it ends."));
    }
    if (!working.isEmpty()) {
        parts.append(FolderLines(working, QStringLiteral("The working folder"), QStringLiteral("The working folders")) +
                     QStringLiteral("\r\nThe windows that keep their files there start from their defaults, "
                                    "and nothing can be saved there."));
    }
    if (!parts.isEmpty()) ShowSettingsProblem(parts.join(QStringLiteral("\r\n\r\n")));
}

void MakeSettingsFolder(const QString& Folder) {
    QString reason;
    if (!MakeProgramFolder(Folder, reason)) ReportFoldersNotMade({{Folder, reason, true}});
}

void ReportSettingsReadFailure(const IniFile& Ini) {
    if (!FirstReport(Ini.FileName(), u'r')) return;
    ShowSettingsProblem(QStringLiteral("The settings file\r\n") + Ini.FileName() +
                        QStringLiteral("\r\ncannot be read: ") + ReadFailureReason(Ini.FileName()) +
                        QStringLiteral(".\r\nThe program uses its default settings for this session "
                                       "and leaves the file as it is."));
}

QString IniReadString(const IniFile* Ini, const QString& Section, const QString& Ident) {
    if (!Ini) return QString();
    try {
        const QString value = Ini->ReadString(Section, Ident, QStringLiteral("Error"));
        return value == QStringLiteral("Error") ? QString() : value;
    } catch (...) {
        return QString();
    }
}

bool IniReadBool(const IniFile* Ini, const QString& Section, const QString& Ident) {
    std::int32_t value = 0;
    return TryStrToInt(IniReadString(Ini, Section, Ident).trimmed(), value) && value > 0;
}

void IniWriteString(IniFile* Ini, const QString& Section, const QString& Ident, const QString& Value) {
    if (!Ini) return;
    try {
        Ini->WriteString(Section, Ident, Value);
    } catch (const InOutError& error) {
        ReportSettingsWriteFailure(*Ini, error);
    } catch (...) {
    }
}

void IniWriteBool(IniFile* Ini, const QString& Section, const QString& Ident, bool Value) {
    if (!Ini) return;
    try {
        Ini->WriteBool(Section, Ident, Value);
    } catch (const InOutError& error) {
        ReportSettingsWriteFailure(*Ini, error);
    } catch (...) {
    }
}

std::int32_t IniReadInteger(const IniFile* Ini, const QString& Section, const QString& Ident, std::int32_t def) {
    std::int32_t value = 0;
    return TryStrToInt(IniReadString(Ini, Section, Ident), value) ? value : def;
}

std::int32_t StrToIntOrZero(const QString& S) {
    const QString trimmed = S.trimmed();
    return trimmed.isEmpty() ? 0 : StrToInt(trimmed);
}

}  // namespace kv
