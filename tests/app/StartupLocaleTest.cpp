// The start values decide the decimal comma from the system's number format.
// CTest runs this under C.UTF-8 and once more under de_DE.UTF-8.
#include <gtest/gtest.h>

#include "app/ProgramStart.h"
#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/FormatSettings.h"

namespace kv {
namespace {

TEST(StartupLocale, DecimalCommaFollowsTheSystemNumberFormat) {
    struct Known { const char* locale; int comma; };
    constexpr Known known[] = {{"de_DE", 1}, {"fr_FR", 1}, {"C", 0}, {"en_US", 0}, {"en_GB", 0}};
    // The locale in force: LC_ALL, else LC_NUMERIC, else LANG, else C.
    QByteArray locale = qgetenv("LC_ALL");
    if (locale.isEmpty()) locale = qgetenv("LC_NUMERIC");
    if (locale.isEmpty()) locale = qgetenv("LANG");
    if (locale.isEmpty()) locale = "C";
    const Known* expected = nullptr;
    for (const Known& k : known) {
        if (locale == k.locale || locale.startsWith(QByteArray(k.locale) + '.')) expected = &k;
    }
    if (!expected) GTEST_SKIP() << "no expectation for locale " << locale.constData();
    const TFormatSettings savedSettings = FormatSettings;
    const QString savedFolder = ProgramFolder;
    InitFormatSettingsFromLocale();
    DecimalComma = 7;
    RadianMode = 1;
    ReuseBracketCount = 3;
    SetStartValues();
    EXPECT_EQ(DecimalComma, expected->comma);
    EXPECT_EQ(RadianMode, 0);
    EXPECT_EQ(ReuseBracketCount, 0);
    FormatSettings = savedSettings;
    ProgramFolder = savedFolder;
}

}  // namespace
}  // namespace kv
