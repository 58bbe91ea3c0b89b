/*
 * Sets up page headers through the two page surfaces and turns stored lines into the texts of the
 * report cells. The header functions only switch, move and caption labels by number, so what they
 * leave out keeps its earlier state. The split functions append to the work lists without clearing
 * them, one entry per list for each line, so that one index means the same row in all of them. The
 * listing helpers at the end throw when a source is absent, and the throw passes up through the
 * cell being printed.
 */
#include "reports/ReportBands.h"

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportSurface.h"

namespace kv {

namespace {

constexpr int kSavedFormulasBandHeight = 40;
constexpr int kInflectionHeadingLeft = 450;
constexpr int kInflectionCellLeft = 442;

}  // namespace

// The title text is not touched here; a caller that wants another one sets label 1 itself. Label 6
// stays enabled but blank.
void SingleColumnHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(6, QString());
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
    page.SetLabelsEnabled({2, 6}, true);
}

void TitleAndColumn(ReportSurface& page, const QString& title) {
    page.SetLabelText(1, title);
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 6, 31, 32, 33, 34, 35}, false);
    page.SetLabelsEnabled({2}, true);
}

void SavedFormulasHeader(ReportSurface& page, const QString& title) {
    page.SetPageHeaderHeight(kSavedFormulasBandHeight);
    page.CentreLabel(1);
    // Centring and height are set here because TitleAndColumn changes neither; it only captions
    // label 1 and switches labels.
    TitleAndColumn(page, title);
}

void FunctionAnalysisHeadings(ReportSurface& page, const QString& title) {
    page.CentreLabel(1);
    page.SetLabelText(1, title);
    page.SetLabelText(6, QStringLiteral("Zeros"));
    page.SetLabelText(7, QStringLiteral("Extrema"));
    page.SetLabelText(8, QStringLiteral("Inflection points"));
    page.SetLabelLeft(8, kInflectionHeadingLeft);
    page.SetLabelLeft(5, kInflectionCellLeft);
}

QString WithoutFirstTab(const QString& entry) {
    const qsizetype tab = entry.indexOf(u'\t');
    // Only the first tab goes: "a", tab, "b", tab, "c" becomes "ab", tab, "c".
    return tab < 0 ? entry : entry.left(tab) + entry.mid(tab + 1);
}

void SplitWorkList1AtFirstTab() {
    for (const QString& entry : *ReportList1) {
        // An entry without a tab still adds an empty text here; skipping it would shift every
        // later row of the second list against the third.
        const qsizetype tab = entry.indexOf(u'\t');
        *ReportList2 << (tab < 0 ? QString() : entry.left(tab));
        *ReportList3 << (tab < 0 ? entry : entry.mid(tab + 1));
    }
}

void SplitIntoFourColumns(const QStringList& lines) {
    *ReportList1 << lines;
    for (const QString& line : lines) {
        QString rest = line;
        // Traced: "1", "2", "3", "4" with tabs between them fill lists two to five in turn. With
        // only "x", tab, "y", list two gets "x", lists three and four get empty texts and "y"
        // lands in list five, because the rest is stored only after the loop.
        for (QStringList* part : {ReportList2.get(), ReportList3.get(), ReportList4.get()}) {
            const qsizetype tab = rest.indexOf(u'\t');
            if (tab < 0) {
                *part << QString();
                continue;
            }
            *part << rest.left(tab);
            rest = rest.mid(tab + 1);
        }
        *ReportList5 << rest;
    }
}

void PointTableHeader(ReportSurface& page, const QString& title) {
    page.SetLabelText(1, title);
    page.CentreLabel(1);
    page.SetLabelsEnabled({2, 4, 5, 10}, true);
    page.SetLabelsEnabled({31, 34, 6, 32, 33, 35, 8, 9, 7}, false);
}

QString WorkList1WithoutTab(int index) { return WithoutFirstTab(WorkListEntry(ReportList1, index)); }

void PlainListingHeader(ListingSurface& page) { page.SetLabelsEnabled({4, 5, 6, 7, 8, 9, 10}, false); }

void ListingSourceMissing(const char* what) {
    throw Error(QStringLiteral("Listing source missing: ") + QString::fromLatin1(what));
}

Strings& ListingItems(ListBox* box, const char* what) {
    // ListingSourceMissing never returns, so the box is not null when its items are read.
    if (!box) ListingSourceMissing(what);
    return box->Items();
}

QString ListingEntry(const QStringList& list, int index) {
    // Checked here so that a bad index, negative ones included, raises a kv::Error instead of
    // breaking the precondition of at().
    if (index < 0 || index >= list.size()) throw Error(QStringLiteral("List index out of bounds"));
    return list.at(index);
}

QString ListingCellText(const QString& entry, int argument) {
    // An entry such as "Interest rate: 10,00%" is no valid pattern; it prints
    // as it stands instead of ending the report.
    try {
        // The blank is part of the pattern, so both paths print it: "x%d" with argument 3 gives "
        // x3". Only ConvertError is caught; any other exception still leaves the function.
        return Format(u' ' + entry, {argument});
    } catch (const ConvertError&) {
        return u' ' + entry;
    }
}

}  // namespace kv
