#include "core/settings/SettingsFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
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

// The folder was told as one that cannot be made, and is still missing.
bool InFolderToldMissing(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    return Reported().contains(u'f' + folder) && !QFileInfo(folder).isDir();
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
    if (InFolderToldMissing(Ini.FileName())) return;
    if (!FirstReport(Ini.FileName(), u'w')) return;
    ShowSettingsProblem(QStringLiteral("The settings file\r\n") + Ini.FileName() +
                        QStringLiteral("\r\ncannot be saved: ") + save->Reason() +
                        QStringLiteral(".\r\nThe program goes on with the settings of this session; "
                                       "changes made now are lost when it ends."));
}

void MakeSettingsFolder(const QString& Folder) {
    if (QFileInfo(Folder).isDir()) return;
    if (::mkdir(QFile::encodeName(Folder).constData(), 0777) == 0) return;
    const int failure = errno;
    // A file of that name is in the way: the system's "File exists" would not say so.
    const QString reason = failure == EEXIST ? QStringLiteral("This name belongs to a file, not a folder")
                                             : qt_error_string(failure);
    if (!FirstReport(QFileInfo(Folder).absoluteFilePath(), u'f')) return;
    ShowSettingsProblem(QStringLiteral("The settings folder\r\n") + Folder +
                        QStringLiteral("\r\ncannot be made: ") + reason +
                        QStringLiteral(".\r\nThe program goes on with the settings of this session; "
                                       "changes made now are lost when it ends."));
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
