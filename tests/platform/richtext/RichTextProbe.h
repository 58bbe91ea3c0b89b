// Describes a text document the way a reader sees it: each paragraph's
// alignment and its runs of text with their resolved font and colour.
#pragma once
#include <QColor>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <ostream>
#include <vector>

namespace kv::test {

// Equality is exact on each field, the size in points included. An invalid Color is not equal to
// an explicit black, so a text that names black and one that leaves the colour automatic count as
// different runs.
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

// An empty paragraph has no runs, so its size and colour do not show here; a test that needs them
// has to ask the block itself.
struct ProbeParagraph {
    Qt::Alignment Align = Qt::AlignLeft;
    std::vector<ProbeRun> Runs;
    bool operator==(const ProbeParagraph&) const = default;
};

// Adjacent fragments with equal formats are joined into one run.
inline std::vector<ProbeParagraph> Probe(const QTextDocument& document) {
    std::vector<ProbeParagraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        ProbeParagraph paragraph;
        // Block formats can carry vertical bits as well; masking them lets a caller compare with a
        // plain value such as Qt::AlignHCenter.
        paragraph.Align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Attributes the fragment leaves unset come from the document's default font, so text
            // without any font of its own still reports the family and size it is shown in.
            const QFont font = format.font().resolve(document.defaultFont());
            ProbeRun run;
            // The family list can be empty; value() then falls back to the single family name
            // instead of reading past the end.
            run.Family = font.families().value(0, font.family());
            run.Points = font.pointSizeF();
            run.Bold = font.bold();
            run.Italic = font.italic();
            run.Underline = font.underline();
            run.Strike = font.strikeOut();
            // Without this check an uncoloured run would report black, because foreground()
            // returns a default brush whose colour is valid.
            if (format.hasProperty(QTextFormat::ForegroundBrush)) run.Color = format.foreground().color();
            run.Text = fragment.text();
            if (!paragraph.Runs.empty()) {
                ProbeRun& last = paragraph.Runs.back();
                // Giving the copy the earlier run's text leaves just the format to decide the
                // comparison. With "ab" and "cd" both in bold Arial 10, joined equals last and the
                // run becomes "abcd"; were "cd" not bold, it would start a run of its own.
                ProbeRun joined = run;
                joined.Text = last.Text;
                if (joined == last) {
                    last.Text += run.Text;
                    continue;
                }
            }
            paragraph.Runs.push_back(run);
        }
        paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

// A run of text; styles holds the letters b (bold), i (italic), u (underline)
// and s (strike-out).
inline ProbeRun TextRun(const QString& text, const QString& family, double points, const char* styles = "",
                        QColor color = QColor()) {
    // The order of the letters does not matter, "bi" and "ib" give equal runs, and other letters
    // are ignored.
    const QByteArrayView flags(styles);
    ProbeRun run;
    run.Text = text;
    run.Family = family;
    run.Points = points;
    run.Bold = flags.contains('b');
    run.Italic = flags.contains('i');
    run.Underline = flags.contains('u');
    run.Strike = flags.contains('s');
    run.Color = color;
    return run;
}

// A character format with the given font, size, style and colour.
inline QTextCharFormat CharFormat(const QString& family, double points, bool bold = false, bool italic = false,
                                  bool underline = false, bool strike = false, QColor color = QColor()) {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    format.setFontStrikeOut(strike);
    // An invalid colour leaves the property unset, which Probe reports as the automatic colour.
    if (color.isValid()) format.setForeground(color);
    return format;
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of ProbeParagraph. A centred paragraph with a bold red "x" prints as: align 4:
// [x|Arial 10 b #ff0000].
inline void PrintTo(const ProbeParagraph& paragraph, std::ostream* os) {
    *os << "align " << static_cast<int>(paragraph.Align) << ":";
    for (const ProbeRun& run : paragraph.Runs) {
        *os << " [" << run.Text.toStdString() << "|" << run.Family.toStdString() << " " << run.Points
            << (run.Bold ? " b" : "") << (run.Italic ? " i" : "") << (run.Underline ? " u" : "")
            << (run.Strike ? " s" : "") << (run.Color.isValid() ? " " + run.Color.name().toStdString() : "")
            << "]";
    }
}


}  // namespace kv::test
