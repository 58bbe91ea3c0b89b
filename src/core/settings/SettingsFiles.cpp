#include "core/settings/SettingsFiles.h"

#include "platform/base/NumberText.h"

namespace kv {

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
    } catch (...) {
    }
}

void IniWriteBool(IniFile* Ini, const QString& Section, const QString& Ident, bool Value) {
    if (!Ini) return;
    try {
        Ini->WriteBool(Section, Ident, Value);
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
