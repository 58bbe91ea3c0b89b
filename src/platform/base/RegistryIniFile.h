// The stand-in for the machine-wide registry key of the program: one settings
// file whose sections are key paths ("Software\KalvoriaEng40SW\Version"). It
// lives in the program folder beside the settings files, so every user of a
// program folder shares it, as they share the settings.
#pragma once
#include <QString>

namespace kv {

// The file that holds the keys: by default "IniFiles/registry.ini" below the
// current directory (the program folder). An empty path restores the default.
void SetRegistryFile(const QString& path);
QString RegistryFile();

class RegistryIniFile {
public:
    // Opens key (a path of names separated by "\"; a leading "\" is allowed).
    // With canCreate a missing key is created (RegistryError when that fails);
    // without it, false when the key does not exist.
    bool OpenKey(const QString& key, bool canCreate);
    void CloseKey();
    const QString& CurrentPath() const { return current_; }

    // The value ident of the subkey below the open key; def when missing.
    QString ReadString(const QString& subkey, const QString& ident, const QString& def) const;
    // Creates the subkey when missing; throws RegistryError when the value
    // cannot be written.
    void WriteString(const QString& subkey, const QString& ident, const QString& value);

private:
    QString SectionOf(const QString& subkey) const;
    QString current_;
};

}  // namespace kv
