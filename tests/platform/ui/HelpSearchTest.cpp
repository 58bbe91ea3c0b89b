// The order of the pages a search finds: the pages whose title or keywords
// hold the words before those whose text does, and in each group the pages
// where the words stand most often first; the keywords a page names in its
// head find it though its text never uses them.
#include <QApplication>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "platform/ui/HelpSystem.h"
#include "support/BaseScripts.h"

namespace kv {
namespace {

// The lines of the shown viewer's text, blank ones left out.
QStringList ListedLines() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QStringLiteral("HelpViewer") || !w->isVisible()) continue;
        auto* browser = w->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        if (!browser) break;
        QStringList lines;
        for (const QString& line : browser->toPlainText().split(u'\n'))
            if (!line.trimmed().isEmpty()) lines << line.trimmed();
        return lines;
    }
    return {};
}

void ClosesTheViewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("HelpViewer")) w->close();
}

TEST(HelpSearch, TitleAndKeywordHitsComeFirstThenTheWordsMostOftenOnThePage) {
    test::TempProgramFolder folder;
    const struct {
        const char* file;
        const char* html;
    } pages[] = {
        // "parabola" 4 times in the text (once in "Parabolas")
        {"1.html", "<html><head><title>Conic sections</title></head><body><p>The parabola, the ellipse and the "
                   "hyperbola.</p><p>A parabola has one focus; the parabola's axis runs through it. Parabolas "
                   "open.</p></body></html>"},
        // in the title, the heading and the text: 3 times
        {"2.html", "<html><head><title>Parabola - straight line</title></head><body><h2>Parabola - straight "
                   "line</h2><p>Where a line meets the parabola.</p></body></html>"},
        // in the title alone: once
        {"3.html", "<html><head><title>Parabola through three points</title></head><body><p>Three points fix "
                   "it.</p></body></html>"},
        // twice in the text
        {"4.html", "<html><head><title>Quadratic functions</title></head><body><p>The graph is a parabola; its "
                   "vertex is the vertex of the parabola.</p></body></html>"},
        {"5.html", "<html><head><title>Greatest common divisor</title>"
                   "<meta name=\"keywords\" content=\"gcd, greatest common divisor, hcf, highest common factor\">"
                   "</head><body><p>The largest number that divides both.</p></body></html>"},
        // "gcd" 4 times in the text, never in the title
        {"6.html", "<html><head><title>Fractions</title></head><body><p>Cancel by the gcd: the gcd of numerator "
                   "and denominator. gcd, gcd.</p></body></html>"},
        // keywords written otherwise; a description is not keywords
        {"7.html", "<html><head><title>Statistics</title><META content='mean, average, name=median' NAME=KEYWORDS>"
                   "<meta name=\"description\" content=\"hcf\"></head><body><p>Series of measurements.</p>"
                   "</body></html>"},
        {"8.html", "<html><head><title>Binomial coefficients</title>"
                   "<meta content=\"Pascal&#39;s triangle, n &amp; k, k > 0\" name=\"keywords\"></head>"
                   "<body><p>Choosing k of n.</p></body></html>"},
    };
    for (const auto& page : pages)
        folder.WriteFile(QStringLiteral("Help/KVHelp/") + QString::fromLatin1(page.file), page.html);
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    const struct {
        const char* typed;
        QStringList found;   // after the heading, in the order shown
    } cases[] = {
        {"parabola",
         {QStringLiteral("Parabola - straight line"), QStringLiteral("Parabola through three points"),
          QStringLiteral("Conic sections"), QStringLiteral("Quadratic functions")}},
        {"vertex parabola", {QStringLiteral("Quadratic functions")}},
        // a keyword counts as the title: before a page that names the word four times
        {"gcd", {QStringLiteral("Greatest common divisor"), QStringLiteral("Fractions")}},
        {"HCF", {QStringLiteral("Greatest common divisor")}},
        {"highest factor", {QStringLiteral("Greatest common divisor")}},
        {"average", {QStringLiteral("Statistics")}},
        {"median", {QStringLiteral("Statistics")}},
        {"Pascal's triangle", {QStringLiteral("Binomial coefficients")}},
        {"k & n", {QStringLiteral("Binomial coefficients")}},
        {"description", {QStringLiteral("No page found.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        HelpSystem::Search(QString::fromLatin1(c.typed));
        const QStringList lines = ListedLines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.mid(1), c.found);
    }
    ClosesTheViewer();
}

}  // namespace
}  // namespace kv
