/*
 * Turns the marked example blocks of a help page into PageExample records and performs simple
 * steps in a window. ParsePageExamples finds each block with one regular expression and the marked
 * spans inside it with another, reading their attributes through the small helpers. Markup faults
 * go into the caller's list with line numbers, while the example is still returned, so a caller
 * has to look at both. PerformExampleStep stands apart from the parser and takes one step as text,
 * reporting a malformed one as a test failure.
 */
#include "help/PageExamples.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include "support/FormDriver.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace kv::test {

namespace {

// A missing attribute and an empty one both come back as an empty string; HasAttribute tells them
// apart.
QString Attribute(const QString& attributes, const QString& name) {
    const QRegularExpression pattern(QStringLiteral("\\b") + QRegularExpression::escape(name) +
                                     QStringLiteral("\\s*=\\s*\"([^\"]*)\""));
    const QRegularExpressionMatch m = pattern.match(attributes);
    if (!m.hasMatch()) return QString();
    // Attribute values may carry entities; the fragment reader decodes them.
    return QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText();
}

bool HasAttribute(const QString& attributes, const QString& name) {
    return QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(name) + QStringLiteral("\\s*=")).match(attributes).hasMatch();
}

// Works on text whose entities Attribute has already decoded, so the semicolon that ends "&lt;"
// does not split a step. "click A; ;B=3;" gives "click A" and "B=3"; a step itself cannot contain
// a semicolon.
QStringList Steps(const QString& text) {
    QStringList steps;
    for (const QString& part : text.split(u';')) {
        const QString step = part.trimmed();
        if (!step.isEmpty()) steps << step;
    }
    return steps;
}

int LineOf(const QString& html, qsizetype offset) { return static_cast<int>(html.left(offset).count(u'\n')) + 1; }

}  // namespace

std::vector<PageExample> ParsePageExamples(const QString& html, QStringList& errors) {
    std::vector<PageExample> examples;
    // The lazy match ends at the first closing div, so a block may span lines but cannot hold
    // another div; the check for "<div" below reports that. The class must be the first attribute.
    static const QRegularExpression block(QStringLiteral("<div\\s+class=\"example\"([^>]*)>(.*?)</div>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression span(QStringLiteral("<span\\s+class=\"(shown|message|point)\"([^>]*)>(.*?)</span>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = block.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        PageExample example;
        example.Line = LineOf(html, m.capturedStart());
        const QString where = QStringLiteral("line %1: ").arg(example.Line);
        example.Open = Steps(Attribute(m.captured(1), QStringLiteral("data-open")));
        example.Do = Steps(Attribute(m.captured(1), QStringLiteral("data-do")));
        if (example.Open.isEmpty()) errors << where + QStringLiteral("the example names no data-open");
        if (m.captured(2).contains(QStringLiteral("<div"))) errors << where + QStringLiteral("an example holds another block");
        for (auto s = span.globalMatch(m.captured(2)); s.hasNext();) {
            const QRegularExpressionMatch c = s.next();
            ExampleCheck check;
            check.Text = QTextDocumentFragment::fromHtml(c.captured(3)).toPlainText().simplified();
            const QString kind = c.captured(1);
            // The span's offset counts from the start of the block's content, so that start is
            // added to get a place in the page.
            const QString at = QStringLiteral("line %1: ").arg(LineOf(html, m.capturedStart(2) + c.capturedStart()));
            if (kind == QStringLiteral("shown")) {
                check.What = ExampleCheck::Kind::Shown;
                check.Control = Attribute(c.captured(2), QStringLiteral("data-control")).trimmed();
                if (check.Control.isEmpty()) errors << at + QStringLiteral("a shown value names no data-control");
            } else if (kind == QStringLiteral("message")) {
                check.What = ExampleCheck::Kind::Message;
            } else {
                check.What = ExampleCheck::Kind::Point;
                const QStringList xy = Attribute(c.captured(2), QStringLiteral("data-xy")).split(u' ', Qt::SkipEmptyParts);
                // The page's coordinates are written with ".", whatever the user's separator.
                bool okX = false, okY = false;
                // Unless there are exactly two parts, both flags stay false and the error below is
                // reported.
                if (xy.size() == 2) {
                    check.X = xy[0].toDouble(&okX);
                    check.Y = xy[1].toDouble(&okY);
                }
                if (!okX || !okY) errors << at + QStringLiteral("a point needs data-xy=\"x y\"");
                // Pen is 0 when the attribute is absent or is not a number.
                check.Pen = HasAttribute(c.captured(2), QStringLiteral("data-pen"))
                                ? Attribute(c.captured(2), QStringLiteral("data-pen")).toInt()
                                : 0;
            }
            example.Checks.push_back(check);
        }
        if (example.Checks.empty()) errors << where + QStringLiteral("the example shows nothing to compare");
        examples.push_back(std::move(example));
    }
    // Catches a block that swallowed its neighbour: if the first of two lacks its closing tag, the
    // match runs on to the second's, giving one example for two class attributes.
    if (html.count(QStringLiteral("class=\"example\"")) != static_cast<qsizetype>(examples.size()))
        errors << QStringLiteral("an example block is not closed with </div>");
    return examples;
}

// Looks up names in the given form only, and knows neither answers to messages nor an index in
// brackets.
void PerformExampleStep(Form& form, const QString& step) {
    SCOPED_TRACE(step.toStdString());
    if (step.startsWith(QStringLiteral("click "))) {
        const QByteArray name = step.mid(6).trimmed().toLatin1();
        if (form.findChild<MenuItem*>(QString::fromLatin1(name))) return Trigger(form, name.constData());
        return Click(form, name.constData());
    }
    const qsizetype equals = step.indexOf(u'=');
    // Zero is refused along with -1, so a step such as "=5" without a name fails here and nothing
    // is typed.
    ASSERT_GT(equals, 0) << "a step is \"click Name\" or \"Name=value\"";
    SetText(form, step.left(equals).trimmed().toLatin1().constData(), step.mid(equals + 1).trimmed());
}

}  // namespace kv::test
