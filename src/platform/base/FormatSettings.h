// The program's number and date format: every number text routine reads it.
// Filled once from the system locale at start; tests override the separator.
#pragma once
#include <QChar>
#include <QString>

namespace kv {

struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat;   // in the locale's notation, e.g. "dd.MM.yyyy"
    QString LongDateFormat;
    QString LongTimeFormat;    // without a time zone, e.g. "HH:mm:ss"
};

inline constinit TFormatSettings FormatSettings{};

// Fills FormatSettings from the system locale (QLocale::system()).
void InitFormatSettingsFromLocale();

}  // namespace kv
