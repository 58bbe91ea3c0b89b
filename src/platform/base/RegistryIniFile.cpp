#include "platform/base/RegistryIniFile.h"

#include <QDir>
#include <QFileInfo>

#include "platform/base/Error.h"
#include "platform/base/IniFile.h"

namespace kv {

namespace {

inline constinit QString registryFile{};

QString CleanKey(const QString& key) {
    QStringList names = key.split(u'\\', Qt::SkipEmptyParts);
    for (QString& name : names) name = name.trimmed();
    names.removeAll(QString());
    return names.join(u'\\');
}

void PrepareFolder() {
    const QString folder = QFileInfo(RegistryFile()).absolutePath();
    if (!QDir().mkpath(folder)) throw RegistryError(QStringLiteral("cannot create the folder ") + folder);
}

}  // namespace

void SetRegistryFile(const QString& path) { registryFile = path; }

QString RegistryFile() {
    if (!registryFile.isEmpty()) return registryFile;
    return QDir::currentPath() + QStringLiteral("/IniFiles/registry.ini");
}

bool RegistryIniFile::OpenKey(const QString& key, bool canCreate) {
    const QString path = key.startsWith(u'\\') || current_.isEmpty() ? CleanKey(key)
                                                                       : CleanKey(current_ + u'\\' + key);
    IniFile ini(RegistryFile());
    bool exists = path.isEmpty();
    QString stored = path;   // the key as the file spells it
    const QString prefix = path + u'\\';
    for (const QString& section : ini.ReadSections()) {
        if (exists) break;
        exists = section.compare(path, Qt::CaseInsensitive) == 0 ||
                 section.startsWith(prefix, Qt::CaseInsensitive);
        if (exists) stored = section.left(path.size());
    }
    if (!exists) {
        if (!canCreate) return false;
        try {
            PrepareFolder();
            ini.AddSection(path);
        } catch (const InOutError& e) {
            throw RegistryError(QStringLiteral("cannot create the key ") + path + QStringLiteral(": ") + e.Message());
        }
    }
    current_ = stored;
    return true;
}

void RegistryIniFile::CloseKey() { current_.clear(); }

QString RegistryIniFile::SectionOf(const QString& subkey) const {
    const QString sub = CleanKey(subkey);
    if (current_.isEmpty()) return sub;
    return sub.isEmpty() ? current_ : current_ + u'\\' + sub;
}

QString RegistryIniFile::ReadString(const QString& subkey, const QString& ident, const QString& def) const {
    return IniFile(RegistryFile()).ReadString(SectionOf(subkey), ident, def);
}

void RegistryIniFile::WriteString(const QString& subkey, const QString& ident, const QString& value) {
    try {
        PrepareFolder();
        IniFile(RegistryFile()).WriteString(SectionOf(subkey), ident, value);
    } catch (const InOutError& e) {
        throw RegistryError(QStringLiteral("cannot write the value ") + ident + QStringLiteral(": ") + e.Message());
    }
}

}  // namespace kv
