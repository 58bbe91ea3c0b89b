/*
 * Keeps the coordinates of lines or points as texts in six parallel lists and derives display
 * texts, file lines, printed rows, a scene range and numbers from them. The prepared examples and
 * the file parser both fill the lists through Append; conversion to numbers comes later, in
 * SelfbuildSceneRange and SelfbuildEntryNumbers. The lists do not record their mode, so the caller
 * passes a `lines` flag that must match how they were filled: six texts per entry for lines, three
 * for points.
 */
#include "topics/forms3d/SelfbuildEntries.h"

#include <QFileInfo>
#include <cmath>
#include <numbers>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

// Supplies the closing bracket but not the opening one; the callers end their prefix with "(".
QString Point3(const QString& x, const QString& y, const QString& z) {
    return x + QStringLiteral(" | ") + y + QStringLiteral(" | ") + z + QStringLiteral(")");
}

// Blanks are stripped first, so padded texts still convert. A text that is no number raises
// ConvertError, which the callers here let through.
long double Number(const QString& text) { return StrToFloat(StripBlanks(text)); }

// The computed cone: ring n at height n / 10 with radius 0.5 - n / 20, its
// point j at the angle -180 + 15 j degrees.
struct ConePoint {
    double X, Y, Z;
};
// Point 24 lies at +180 degrees, the same place as point 0 at -180, so a caller can close a ring
// by joining j to j + 1 up to j = 23. Ring 0 has radius 0.5 and ring 9 has 0.05; a ring 10 would
// shrink to the apex.
ConePoint RingPoint(int ring, int j) {
    const double r = 0.5 - ring / 20.0;
    const double phi = (-180.0 + 15.0 * j) * std::numbers::pi / 180.0;
    return {r * std::cos(phi), r * std::sin(phi), ring / 10.0};
}

// The six texts must stay in the order x1, y1, z1, x2, y2, z2, because Append assigns them to the
// lists by position.
void AddLine(SelfbuildLists& lists, const ConePoint& a, const ConePoint& b) {
    lists.Append({SelfbuildNumberText(a.X), SelfbuildNumberText(a.Y), SelfbuildNumberText(a.Z),
                  SelfbuildNumberText(b.X), SelfbuildNumberText(b.Y), SelfbuildNumberText(b.Z)});
}

void AddPoint(SelfbuildLists& lists, const ConePoint& a) {
    lists.Append({SelfbuildNumberText(a.X), SelfbuildNumberText(a.Y), SelfbuildNumberText(a.Z)});
}

struct TableLine {
    double x1, y1, z1, x2, y2, z2;
};

// Four base edges at z = -1, then four edges from the base corners to the apex (0, 0, 1).
constexpr TableLine kPyramid[] = {
    {-1, -1, -1, -1, 1, -1}, {-1, 1, -1, 1, 1, -1}, {1, 1, -1, 1, -1, -1}, {1, -1, -1, -1, -1, -1},
    {-1, -1, -1, 0, 0, 1},   {-1, 1, -1, 0, 0, 1},  {1, 1, -1, 0, 0, 1},   {1, -1, -1, 0, 0, 1},
};

constexpr TableLine kHouse[] = {
    {-2, 2, 1, 1, 2, 1},           {-2, 2, 1, -2, 2, -1},        {-2, 2, -1, 1, 2, -1},
    {1, 2, -1, 1, 2, 1},           {-2, -1, 1, 1, -1, 1},        {-2, -1, 1, -2, -1, -1},
    {-2, -1, -1, 1, -1, -1},       {1, -1, -1, 1, -1, 1},        {-2, -1, 1, -2, 2, 1},
    {-2, -1, -1, -2, 2, -1},       {1, -1, -1, 1, 2, -1},        {1, -1, 1, 1, 2, 1},
    {-2, -1, 1, -0.5, -1, 2},      {-2, 2, 1, -0.5, 2, 2},       {1, -1, 1, -0.5, -1, 2},
    {1, 2, 1, -0.5, 2, 2},         {-0.5, 2, 2, -0.5, -1, 2},    {1, 0.5, -0.5, 1, -0.5, -0.5},
    {1, 0.5, 0.5, 1, -0.5, 0.5},   {1, 0.5, -0.5, 1, 0.5, 0.5},  {1, -0.5, -0.5, 1, -0.5, 0.5},
    {-0.5, -1, 0.5, 0.5, -1, 0.5}, {-0.5, -1, 0.5, -0.5, -1, -1}, {0.5, -1, 0.5, 0.5, -1, -1},
};

constexpr ConePoint kPoints[] = {{0, -1, -1}, {1, 1, 2},  {1, 0, 1},   {1, -1, -1},
                                 {2, -1, 0},  {-1, -1, -2}, {-2, 2, 0}, {-1, -2, -2}};

}  // namespace

// Text k goes to list k, and texts beyond the sixth are ignored. Three texts leave the end-point
// lists untouched, so mixing points and lines in one object would shift the end points against
// their start points.
void SelfbuildLists::Append(const QStringList& entry) {
    for (qsizetype k = 0; k < entry.size() && k < 6; ++k) Values[static_cast<std::size_t>(k)].append(entry[k]);
}

void SelfbuildLists::Clear() {
    for (QStringList& list : Values) list.clear();
}

QString SelfbuildNumberText(double value) {
    QString text = FloatToStrF(value, ffFixed, 15, 3);
    // Rounding can leave a signed zero: -0.0004 becomes "-0.000" and is stored as "0.000". The
    // default of 1 makes a text that does not convert count as non-zero, so it keeps its sign.
    if (text.startsWith(u'-') && StrToFloatDef(text, 1) == 0) text.remove(0, 1);
    return text;
}

// `entry` selects the element and `number` is what the text shows, so the two may differ. For
// lines, number 3 gives the points P6 and P7; for points it gives P3.
QString SelfbuildEntryText(const SelfbuildLists& lists, int entry, int number, bool lines, SelfbuildTextKind kind) {
    const int k = number;
    const auto at = [&](std::size_t list) {
        // value() yields an empty text where a list is too short, whereas indexing with [] would
        // go out of range.
        const QString v = lists.Values[list].value(entry);
        return kind == SelfbuildTextKind::FromFile && lines ? v.trimmed() : v;
    };
    if (!lines) {
        const QString head = kind == SelfbuildTextKind::Numbered ? QStringLiteral("Point P") : QStringLiteral(" P");
        return head + QString::number(k) + QStringLiteral(" : (") + Point3(at(0), at(1), at(2));
    }
    const QString to = kind == SelfbuildTextKind::FromFile ? QStringLiteral(":  (") : QStringLiteral(" :  (");
    return QStringLiteral("Line from P") + QString::number(2 * k) + QStringLiteral(" : (") + Point3(at(0), at(1), at(2)) +
           u'\t' + QStringLiteral("   to P") + QString::number(2 * k + 1) + to + Point3(at(3), at(4), at(5));
}

QStringList SelfbuildEntryTexts(const SelfbuildLists& lists, bool lines, SelfbuildTextKind kind) {
    QStringList texts;
    for (int k = 0; k < lists.Count(); ++k) texts.append(SelfbuildEntryText(lists, k, k, lines, kind));
    return texts;
}

SelfbuildRange SelfbuildSceneRange(const SelfbuildLists& lists, bool lines, bool ownRange, const QString& typedRange) {
    SelfbuildRange range;
    // The count is tested first because element 0 does not exist in an empty scene, whose largest
    // magnitude is then 0.
    double largest = lists.Count() > 0 ? std::fabs(static_cast<double>(Number(lists.Values[0][0]))) : 0;
    // In the points mode the end-point lists are empty; reading them would hand Number an empty
    // text.
    const std::size_t used = lines ? 6 : 3;
    for (int i = 0; i < lists.Count(); ++i) {
        for (std::size_t list = 0; list < used; ++list)
            largest = std::max(largest, std::fabs(static_cast<double>(Number(lists.Values[list].value(i)))));
    }
    range.Extent = largest;
    if (!ownRange) return range;
    // An empty range field holds no range: the one raised before did not fit
    // it. The range is raised again, as over a smaller typed range.
    if (!StripBlanks(typedRange).isEmpty()) {
        const double typed = static_cast<double>(Number(typedRange));
        // A typed range equal to the largest magnitude is accepted as it stands.
        if (typed >= largest) {
            range.Extent = typed;
            return range;
        }
    }
    // Rounding to three decimals can lower the value by up to 0.0005, and the added 0.01 outweighs
    // that, so the raised range still encloses the scene. With a largest magnitude of 2 and a
    // typed 1.5, the extent becomes 2.01 and the text shows 2.010 in the locale's separator.
    range.Extent = static_cast<double>(StrToFloat(FloatToStrF(largest, ffFixed, 15, 3))) + 0.01;
    range.Raised = true;
    range.RangeText = FloatToStrF(range.Extent, ffFixed, 15, 3);
    return range;
}

QStringList SelfbuildFileLines(const SelfbuildLists& lists, bool lines) {
    const std::size_t used = lines ? 6 : 3;
    QStringList out;
    for (int i = 0; i < lists.Count(); ++i) {
        QString line = QStringLiteral(" ");
        for (std::size_t list = 0; list < used; ++list) line += lists.Values[list].value(i) + u' ';
        out.append(line);
    }
    return out;
}

void WriteSelfbuildLines(const QString& path, const SelfbuildLists& lists, bool lines) {
    WriteTextLines(path, SelfbuildFileLines(lists, lines));
}

// Entries are collected in a local object and handed over at the very end, so each early return
// leaves `out` unchanged. Success replaces the former entries instead of adding to them.
SelfbuildReadResult ParseSelfbuildLines(const QStringList& fileLines, bool lines, SelfbuildLists& out) {
    const qsizetype wanted = lines ? 6 : 3;
    SelfbuildLists read;
    for (const QString& line : fileLines) {
        // The length is tested before the line is split; 255 characters pass and 256 do not.
        if (line.size() >= kMaxSelfbuildLineLength) return SelfbuildReadResult::Damaged;
        // The decimal comma rule runs before the split, so the columns are cut from text already
        // in its final separator.
        const QStringList values = SplitColumnLine(ApplyDecimalCommaRule(line));
        if (values.isEmpty()) continue;
        if (values.size() != wanted) return SelfbuildReadResult::Damaged;
        read.Append(values);
    }
    // An empty list is written as an empty file (New makes one); lines that
    // give no entry at all are no file of the window's.
    if (read.Count() == 0 && !fileLines.isEmpty()) return SelfbuildReadResult::Damaged;
    out = read;
    return SelfbuildReadResult::Read;
}

// The checks go from cheap to costly: the path must be a file, then its size must be within the
// limit, and then the content is loaded. A file of exactly the maximum size is still read.
SelfbuildReadResult ReadSelfbuildLines(const QString& path, bool lines, SelfbuildLists& out) {
    const QString existing = ExistingPath(path);
    const QFileInfo info(existing);
    if (!info.isFile()) return SelfbuildReadResult::CannotOpen;
    if (info.size() > kMaxSelfbuildFileBytes) return SelfbuildReadResult::Damaged;
    QStringList fileLines;
    if (!TryReadTextLines(existing, fileLines)) return SelfbuildReadResult::CannotOpen;
    return ParseSelfbuildLines(fileLines, lines, out);
}

std::array<QStringList, 2> SelfbuildPrintRows(const SelfbuildLists& lists, bool lines) {
    std::array<QStringList, 2> rows;
    const auto& v = lists.Values;
    for (int i = 0; i < lists.Count(); ++i) {
        if (lines) {
            rows[0].append(QStringLiteral("Line from P : (") + Point3(v[0][i], v[1][i], v[2][i]));
            rows[1].append(QStringLiteral("     to P : (") + Point3(v[3].value(i), v[4].value(i), v[5].value(i)));
        } else {
            rows[0].append(QStringLiteral("Point P") + QString::number(i) + QStringLiteral(" : (") +
                           Point3(v[0][i], v[1][i], v[2][i]));
            // Points have no second row, but an empty one keeps both lists equally long, so index
            // i addresses the same entry in each.
            rows[1].append(QString());
        }
    }
    return rows;
}

SelfbuildLists SelfbuildExampleLists(SelfbuildExample example) {
    SelfbuildLists lists;
    // The generic parameter takes the table as an array reference, so one lambda serves tables of
    // different lengths.
    const auto table = [&lists](const auto& rows) {
        for (const TableLine& l : rows) AddLine(lists, {l.x1, l.y1, l.z1}, {l.x2, l.y2, l.z2});
    };
    switch (example) {
    case SelfbuildExample::Pyramid: table(kPyramid); break;
    case SelfbuildExample::House: table(kHouse); break;
    // Each of the 24 base points gives a base edge, a line to the apex and a spoke to the base
    // centre, 72 lines; rings 1 to 9 add 9 * 24 = 216, which makes 288.
    case SelfbuildExample::ConeLines:
        for (int j = 0; j < 24; ++j) {
            AddLine(lists, RingPoint(0, j), RingPoint(0, j + 1));
            AddLine(lists, RingPoint(0, j), {0, 0, 1});
            AddLine(lists, RingPoint(0, j), {0, 0, 0});
        }
        for (int ring = 1; ring <= 9; ++ring) {
            for (int j = 0; j < 24; ++j) AddLine(lists, RingPoint(ring, j), RingPoint(ring, j + 1));
        }
        break;
    case SelfbuildExample::Points:
        for (const ConePoint& p : kPoints) AddPoint(lists, p);
        break;
    case SelfbuildExample::BaseCircle:
        // Stops at j = 23, since j = 24 would repeat the first point.
        for (int j = 0; j < 24; ++j) AddPoint(lists, RingPoint(0, j));
        break;
    case SelfbuildExample::ConePoints:
        for (int ring = 0; ring <= 9; ++ring) {
            for (int j = 0; j < 24; ++j) AddPoint(lists, RingPoint(ring, j));
        }
        break;
    }
    return lists;
}

// Entry i of the result is entry i of the lists. In the points mode X2, Y2 and Z2 keep what
// SelfbuildEntry3D starts with. One text that does not convert ends the whole call with an
// exception, so no partial result is returned.
std::vector<SelfbuildEntry3D> SelfbuildEntryNumbers(const SelfbuildLists& lists, bool lines) {
    std::vector<SelfbuildEntry3D> entries;
    const auto& v = lists.Values;
    for (int i = 0; i < lists.Count(); ++i) {
        SelfbuildEntry3D e;
        e.X1 = static_cast<double>(Number(v[0][i]));
        e.Y1 = static_cast<double>(Number(v[1].value(i)));
        e.Z1 = static_cast<double>(Number(v[2].value(i)));
        if (lines) {
            e.X2 = static_cast<double>(Number(v[3].value(i)));
            e.Y2 = static_cast<double>(Number(v[4].value(i)));
            e.Z2 = static_cast<double>(Number(v[5].value(i)));
        }
        entries.push_back(e);
    }
    return entries;
}

}  // namespace kv
