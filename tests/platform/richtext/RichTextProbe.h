// Describes a text document the way a reader sees it: each paragraph's
// alignment and its runs of text with their resolved font and colour.
#pragma once
#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <ostream>
#include <vector>

class QTextDocument;

namespace kv::test {

struct ProbeRun {
    QString Text;
    QString Family;
    double Points = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    QColor Color;   // invalid: the automatic colour
    bool operator==(const ProbeRun&) const = default;
};

struct ProbeParagraph {
    Qt::Alignment Align = Qt::AlignLeft;
    std::vector<ProbeRun> Runs;
    bool operator==(const ProbeParagraph&) const = default;
};

// A run of text; styles holds the letters b (bold), i (italic), u (underline)
// and s (strike-out).
ProbeRun Run(const QString& text, const QString& family, double points, const char* styles = "",
             QColor color = QColor());

// Adjacent fragments with equal formats are joined into one run.
std::vector<ProbeParagraph> Probe(const QTextDocument& document);

// A character format with the given font, size, style and colour.
QTextCharFormat CharFormat(const QString& family, double points, bool bold = false,
                           bool italic = false, bool underline = false, bool strike = false,
                           QColor color = QColor());

void PrintTo(const ProbeParagraph& paragraph, std::ostream* os);

}  // namespace kv::test
