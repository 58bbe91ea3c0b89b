/*
 * Builds the two display texts of a listed object from nothing but its name. Both entry points
 * parse the name into a kind code and an index. The title then comes from a fixed table alone,
 * while the value line looks the record up in the store array of that kind and formats its fields
 * through small shared helpers. No text is kept between calls, so a caller must ask again after an
 * object changes. A new kind needs both a table row and a branch in ObjectListValues.
 */
#include "construction3d/ObjectListText.h"

#include "construction3d/ObjectStore.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Only code is matched against the object's name; the other three strings are for display, so
// altering them does not affect how a record is found.
struct TitleRow {
    const char* code;
    const char* word;
    const char* listCode;         // delete window
    const char* operationsCode;   // operations window
};

constexpr TitleRow kTitles[] = {
    {"ELL", "Ellipse No. ", "ELL", "ELL"},         {"PKT", "Point No. ", "PNT", "PNT"},
    {"TXT", "Text No. ", "TXT", "TXT"},            {"STR", "Line No. ", "LIN", "STR"},
    {"ZYL", "Cylinder No. ", "CYL", "CYL"},        {"HOH", "Hollow cylinder No. ", "HCL", "HCL"},
    {"KRE", "Circle No. ", "CIR", "CIR"},          {"KUG", "Sphere No. ", "SPH", "SPH"},
    {"KEG", "Cone No. ", "CON", "CON"},            {"QUA", "Parallelepiped No. ", "PAR", "PAR"},
    {"DRE", "Triangle No. ", "TRI", "TRI"},        {"PYR", "Pyramid No. ", "PYR", "PYR"},
    {"VIE", "Rectangle No. ", "REC", "VIE"},
};

QString N(double v) { return ObjectListNumber(v); }

// The label brings its own opening bracket and spacing, and only the closing bracket is added
// here.
QString Point(const char* label, double x, double y, double z) {
    return QString::fromLatin1(label) + N(x) + QLatin1Char('/') + N(y) + QLatin1Char('/') + N(z) + QLatin1Char(')');
}

// Lists only Alpha, Beta and Gamma. The turn angles RotAlpha, RotBeta and RotGamma are not shown,
// so two objects that differ only in those read alike.
template <class R>
QString AngleGroup(const R& r) {
    return QStringLiteral("   alpha = ") + N(r.Alpha) + QStringLiteral("   beta = ") + N(r.Beta) +
           QStringLiteral("   gamma = ") + N(r.Gamma);
}

template <class R>
QString Centre(const R& r) {
    return Point("   M (", r.X, r.Y, r.Z);
}

}  // namespace

QString ObjectListNumber(double v) { return FloatToStrF(v, ffFixed, 12, 3); }

// Does not ask whether the object exists, so a title can be had for a name whose record is gone.
// For STR with index 4 the operations list gets "Line No. 4  (STR-4)" and the delete window "Line
// No. 4  (LIN-4)".
QString ObjectListTitle(const QString& name, ObjectListKind list) {
    const ObjectName3D parsed = ParseObjectName3D(name);
    for (const TitleRow& row : kTitles) {
        if (parsed.Code != QLatin1String(row.code)) continue;
        const QString n = QString::number(parsed.Index);
        const char* code = list == ObjectListKind::Operations ? row.operationsCode : row.listCode;
        return QString::fromLatin1(row.word) + n + QStringLiteral("  (") + QString::fromLatin1(code) +
               QLatin1Char('-') + n + QLatin1Char(')');
    }
    return {};
}

QString ObjectListValues(const QString& name) {
    const ObjectName3D parsed = ParseObjectName3D(name);
    // Must stay ahead of the branches, which index the store arrays with the parsed number
    // directly and make no check of their own.
    if (!parsed.Valid || !ObjectExists3D(parsed.Code, parsed.Index)) return {};
    const auto i = static_cast<std::size_t>(parsed.Index);
    const QString& c = parsed.Code;
    if (c == QLatin1String("ELL")) {
        const auto& r = Objects3DELL[i];
        // Here a and b are semi-axes, whereas the same labels on a rectangle or pyramid stand for
        // whole sides.
        return Centre(r) + QStringLiteral("   a = ") + N(r.A) + QStringLiteral("   b = ") + N(r.B) + AngleGroup(r);
    }
    if (c == QLatin1String("PKT")) return Point("   P (", Objects3DPKT[i].X, Objects3DPKT[i].Y, Objects3DPKT[i].Z);
    if (c == QLatin1String("TXT")) {
        // Texts share the point array, so only the code in the name decides whether the text is
        // shown.
        const auto& r = Objects3DPKT[i];
        return Point("   P (", r.X, r.Y, r.Z) + QStringLiteral(" Text : ") + RecordTextValue(r.Text);
    }
    if (c == QLatin1String("STR")) {
        const auto& r = Objects3DSTR[i];
        return Point("   A (", r.AX, r.AY, r.AZ) + Point("   B (", r.BX, r.BY, r.BZ);
    }
    if (c == QLatin1String("ZYL") || c == QLatin1String("HOH")) {
        // Both arrays hold the same record type, so the reference binds to the stored element and
        // one format serves both kinds.
        const auto& r = c == QLatin1String("ZYL") ? Objects3DZYL[i] : Objects3DHOH[i];
        return Centre(r) + QStringLiteral("   r = ") + N(r.Radius) + QStringLiteral("   h = ") + N(r.Height) +
               AngleGroup(r);
    }
    if (c == QLatin1String("KRE")) {
        const auto& r = Objects3DKRE[i];
        return Centre(r) + QStringLiteral("   r = ") + N(r.Radius) + AngleGroup(r);
    }
    if (c == QLatin1String("KUG")) {
        const auto& r = Objects3DKUG[i];
        return Centre(r) + QStringLiteral("   r = ") + N(r.Radius);
    }
    if (c == QLatin1String("KEG")) {
        const auto& r = Objects3DKEG[i];
        return Centre(r) + QStringLiteral("   r = ") + N(r.Radius) + QStringLiteral("   h = ") + N(r.Height) +
               AngleGroup(r);
    }
    if (c == QLatin1String("QUA")) {
        const auto& r = Objects3DQUA[i];
        // The sizes along the box's own x, y and z are labelled a, b and c, as whole edge lengths.
        return Centre(r) + QStringLiteral("   a = ") + N(r.DeltaX) + QStringLiteral("   b = ") + N(r.DeltaY) +
               QStringLiteral("   c = ") + N(r.DeltaZ) + AngleGroup(r);
    }
    if (c == QLatin1String("DRE")) {
        const auto& r = Objects3DDRE[i];
        return Point("   P1 (", r.AX, r.AY, r.AZ) + Point("   P2  (", r.BX, r.BY, r.BZ) +
               Point("   P3  (", r.CX, r.CY, r.CZ);
    }
    if (c == QLatin1String("PYR")) {
        const auto& r = Objects3DPYR[i];
        return Centre(r) + QStringLiteral("   a = ") + N(r.A) + QStringLiteral("   b = ") + N(r.B) +
               QStringLiteral("   h = ") + N(r.Height) + AngleGroup(r);
    }
    if (c == QLatin1String("VIE")) {
        const auto& r = Objects3DVIE[i];
        return Centre(r) + QStringLiteral("   a = ") + N(r.A) + QStringLiteral("   b = ") + N(r.B) + AngleGroup(r);
    }
    // Reached when the object exists but its code has no branch above; the caller gets an empty
    // string, as for a missing record.
    return {};
}

}  // namespace kv
