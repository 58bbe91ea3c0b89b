// Gaussian elimination with the system listed after every step.
#include "topics/algebra/GaussSteps.h"

#include <cmath>
#include <utility>

#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Runs the elimination in the shared store and turns its successive states into text.
// GaussEliminationSteps copies the input into the store, changes it there in place and has the
// rows written after each step, so the order of calculating and listing matters. GaussPrintRows
// later takes these lines apart again and relies on their form: rules holding "--", a tab before
// each field and the constant last.
const QString kStepRule = QStringLiteral("----------------");

void AppendStep(QStringList& lines, int step, int n) {
    lines << kStepRule << QStringLiteral("Step ") + IntToStr(step) << kStepRule;
    for (int i = 1; i <= n; ++i) lines << GaussRowText(n, i) << QString();
}

bool StoreFinite(int n) {
    for (int i = 1; i <= n; ++i) {
        if (!std::isfinite(GaussRhs[i])) return false;
        for (int j = 1; j <= n; ++j) {
            if (!std::isfinite(GaussMatrix[i][j])) return false;
        }
    }
    return true;
}

}  // namespace

QString GaussRowText(int n, int i) {
    QString text;
    for (int j = 1; j <= n; ++j) text += u'\t' + FormatResultNumber(true, GaussMatrix[i][j]);
    return text + u'\t' + QStringLiteral(" => ") + FormatResultNumber(true, GaussRhs[i]);
}

GaussListing GaussEliminationSteps(int n, const TGaussMatrix& a, const TGaussVector& b) {
    GaussListing listing;
    // The arrays have 21 places per dimension and the count starts at 1, so 20 is the largest
    // order that fits.
    if (n < 1 || n > 20) {
        listing.PivotMissing = true;
        return listing;
    }
    GaussSize = static_cast<std::uint8_t>(n);
    GaussMatrix = a;
    GaussRhs = b;
    AppendStep(listing.Lines, 1, n);
    auto& M = GaussMatrix;
    auto& R = GaussRhs;
    for (int k = 1; k <= n - 1; ++k) {
        int r = k;
        while (r <= n && M[r][k] == 0) ++r;
        if (r > n) {
            listing.PivotMissing = true;
            return listing;
        }
        if (r != k) {
            // The constant moves with its row; otherwise the equations themselves would change.
            std::swap(M[r], M[k]);
            std::swap(R[r], R[k]);
        }
        for (int i = k + 1; i <= n; ++i) {
            // f is fixed before the j loop overwrites column k. With pivot row -3 -1 -4 => 4 and
            // row 3 3 2 => 0, f is 1 and the row becomes 0 2 -2 => 4.
            const long double f = -M[i][k] / M[k][k];
            GaussFactor = f;
            for (int j = 1; j <= n; ++j) M[i][j] = f * M[k][j] + M[i][j];
            R[i] = f * R[k] + R[i];
        }
        // Tested before the step is listed, so a step with an infinite or undefined value does not
        // reach the listing.
        if (!StoreFinite(n)) {
            listing.PivotMissing = true;
            return listing;
        }
        AppendStep(listing.Lines, k + 1, n);
    }
    // Pivots 1 to n - 1 were nonzero when used and their rows have not changed since; the last
    // diagonal entry is still untested.
    for (int i = 1; i <= n; ++i) {
        if (M[i][i] == 0) {
            listing.PivotMissing = true;
            return listing;
        }
    }
    listing.Lines << kStepRule << QStringLiteral("Step ") + IntToStr(n + 1) << kStepRule;
    for (int i = 1; i <= n; ++i) {
        // d keeps the diagonal entry, which itself becomes 1 partway through the row.
        const long double d = M[i][i];
        for (int j = 1; j <= n; ++j) M[i][j] = M[i][j] / d;
        R[i] = R[i] / d;
        listing.Lines << GaussRowText(n, i) << QString();
    }
    if (!StoreFinite(n)) listing.PivotMissing = true;
    return listing;
}

PrintColumns9 GaussPrintRows(const QStringList& lines, const QString& hyphenLine) {
    PrintColumns9 columns;
    auto addRow = [&columns](const std::array<QString, 9>& row) {
        for (std::size_t c = 0; c < columns.size(); ++c) columns[c] << row[c];
    };
    int rules = 0;
    int step = 0;
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("--"))) {
            addRow({hyphenLine});
            // AppendStep writes two rules per step, so an even count marks the opening one.
            if (rules++ % 2 == 0) addRow({QStringLiteral("Step ") + IntToStr(++step)});
            continue;
        }
        std::array<QString, 9> row;
        const int firstTab = static_cast<int>(line.indexOf(u'\t'));
        QString rest = firstTab < 0 ? line : line.mid(firstTab + 1);
        for (std::size_t c = 0; c < 8; ++c) {
            const auto tab = rest.indexOf(u'\t');
            if (tab < 0) break;
            row[c] = rest.left(tab);
            rest = rest.mid(tab + 1);
        }
        row[8] = rest;
        addRow(row);
    }
    // The line "Step k" has no tab and so landed whole in column 9; column 1 already carries that
    // text.
    for (QString& entry : columns[8]) {
        if (UpperCase(entry).contains(QStringLiteral("STEP"))) entry.clear();
    }
    return columns;
}

}  // namespace kv
