/*
 * Copies the system locale's separators and date and time formats into the shared FormatSettings,
 * where a separator the locale leaves empty becomes "." or ",".
 */
#include "platform/base/FormatSettings.h"

#include <QLocale>

namespace kv {

namespace {
// Drops a time zone field ("t") and the blanks around it from a time format.
QString WithoutTimeZone(QString format) {
    // Only the lower-case letter goes, and trimming then takes the blank it leaves at an end:
    // "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(u't');
    return format.trimmed();
}
}  // namespace

void InitFormatSettingsFromLocale() {
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    FormatSettings.DecimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.front();
    FormatSettings.ThousandSeparator = group.isEmpty() ? QChar(u',') : group.front();
    FormatSettings.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    FormatSettings.LongDateFormat = locale.dateFormat(QLocale::LongFormat);
    FormatSettings.LongTimeFormat = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    // The first character that is no letter is the separator: "dd.MM.yyyy" gives ".". A format
    // without one leaves the field as it was.
    for (QChar c : FormatSettings.ShortDateFormat) {
        if (!c.isLetter()) { FormatSettings.DateSeparator = c; break; }
    }
    for (QChar c : FormatSettings.LongTimeFormat) {
        if (!c.isLetter()) { FormatSettings.TimeSeparator = c; break; }
    }
}

}  // namespace kv
