// Makes the example constructions and blocks of the spatial construction in
// data/Graph3D with the program's own object store and scene file writer:
// three scenes (Beispiel1.ddo .. Beispiel3.ddo) and six blocks (Stuhl1.blo,
// Stuhl2.blo, Tisch.blo, Haus.blo, Bett.blo, Lampe.blo). Each object gets
// its record as the dialogs of its kind would write it.
//   kv_make_construction_examples data/Graph3D
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "construction3d/ObjectStore.h"
#include "construction3d/SceneFiles.h"

namespace kv {
namespace {

// Each value is 0x00BBGGRR, with red in the lowest byte: kRed is 0x000000FF and kBlue 0x00FF0000.
// kBrown 0x00306090 is therefore red 0x90, green 0x60, blue 0x30.
constexpr std::int32_t kWhite = 0x00FFFFFF, kRed = 0x000000FF, kGreen = 0x0000C000, kBlue = 0x00FF0000,
                       kYellow = 0x0000FFFF, kBrown = 0x00306090, kGrey = 0x00A0A0A0;

// Creates an object of the kind code, then looks its record up by the index CreateObject3D
// returned. R must be the record type held by that kind's array, since made is set only when the
// two types match. The result refers to the record inside the store, so what the callers assign to
// it is what Save later writes.
template <class R>
R& Add(const char* code, std::int32_t colour) {
    const QString k = QString::fromLatin1(code);
    const std::int32_t n = CreateObject3D(k);
    R* made = nullptr;
    // The lambda is compiled for arrays of different record types; if constexpr keeps the
    // assignment out of those where &array[n] would not convert to R*.
    WithObjectArray3D(k, [&](auto& array, std::int32_t&) {
        if constexpr (std::is_same_v<std::decay_t<decltype(array[0])>, R>) made = &array[static_cast<std::size_t>(n)];
    });
    made->Color = colour;
    return *made;
}

// The calls below place a box by its middle: a z of 1 with dz 2 reaches from 0 to 2.
void Box(double x, double y, double z, double dx, double dy, double dz, std::int32_t colour) {
    auto& r = Add<TObject3DQUA>("QUA", colour);
    r.X = x, r.Y = y, r.Z = z, r.DeltaX = dx, r.DeltaY = dy, r.DeltaZ = dz;
}

// Serves both kinds that share this record type, "ZYL" and "HOH". Unlike a box, it is placed by
// its foot, so z 0 with height 0.75 ends at 0.75.
void Cylinder(const char* code, double x, double y, double z, double radius, double height, std::int32_t colour) {
    auto& r = Add<TObject3DZYL>(code, colour);
    r.X = x, r.Y = y, r.Z = z, r.Radius = radius, r.Height = height;
}

void Cone(double x, double y, double z, double radius, double height, std::int32_t colour) {
    auto& r = Add<TObject3DKEG>("KEG", colour);
    r.X = x, r.Y = y, r.Z = z, r.Radius = radius, r.Height = height;
}

void Sphere(double x, double y, double z, double radius, std::int32_t colour) {
    auto& r = Add<TObject3DKUG>("KUG", colour);
    r.X = x, r.Y = y, r.Z = z, r.Radius = radius;
}

void Line(double ax, double ay, double az, double bx, double by, double bz, std::int32_t colour, std::uint8_t style = 0) {
    auto& r = Add<TObject3DSTR>("STR", colour);
    r.AX = ax, r.AY = ay, r.AZ = az, r.BX = bx, r.BY = by, r.BZ = bz;
    r.PenStyle = style;
}

void Pyramid(double x, double y, double z, double a, double b, double height, std::int32_t colour) {
    auto& r = Add<TObject3DPYR>("PYR", colour);
    r.X = x, r.Y = y, r.Z = z, r.A = a, r.B = b, r.Height = height;
}

void Rectangle(double x, double y, double z, double a, double b, double alpha, std::int32_t colour) {
    auto& r = Add<TObject3DVIE>("VIE", colour);
    r.X = x, r.Y = y, r.Z = z, r.A = a, r.B = b, r.Alpha = alpha;
}

// Text shares the record type of Point; the code "TXT" and the text and font fields set here tell
// the two apart.
void Text(const char* text, double x, double y, double z, std::int32_t colour) {
    auto& r = Add<TObject3DPKT>("TXT", colour);
    r.X = x, r.Y = y, r.Z = z;
    SetRecordText(r.Text, QString::fromLatin1(text));
    SetRecordText(r.FontName, QStringLiteral("MS Sans Serif"));
    r.FontSize = 10;
    r.FontStyle = 1;
}

void Point(double x, double y, double z, std::int32_t colour) {
    auto& r = Add<TObject3DPKT>("PKT", colour);
    r.X = x, r.Y = y, r.Z = z;
}

void Triangle(double ax, double ay, double az, double bx, double by, double bz, double cx, double cy, double cz,
              std::int32_t colour) {
    auto& r = Add<TObject3DDRE>("DRE", colour);
    r.AX = ax, r.AY = ay, r.AZ = az, r.BX = bx, r.BY = by, r.BZ = bz, r.CX = cx, r.CY = cy, r.CZ = cz;
}

void Circle(double x, double y, double z, double radius, std::int32_t colour) {
    auto& r = Add<TObject3DKRE>("KRE", colour);
    r.X = x, r.Y = y, r.Z = z, r.Radius = radius;
}

void Ellipse(double x, double y, double z, double a, double b, std::int32_t colour) {
    auto& r = Add<TObject3DELL>("ELL", colour);
    r.X = x, r.Y = y, r.Z = z, r.A = a, r.B = b;
}

// A chair on the floor z = 0: seat, four legs and a back.
void Chair(double x, double y, double legHeight) {
    // The seat is 0.1 thick around legHeight, so with 0.5 it fills 0.45 to 0.55, and the legs end
    // in its middle.
    Box(x, y, legHeight, 0.8, 0.8, 0.1, kBrown);
    // The legs stand 0.35 from the centre, just inside the seat's half width of 0.4.
    for (const double dx : {-0.35, 0.35})
        for (const double dy : {-0.35, 0.35}) Line(x + dx, y + dy, 0, x + dx, y + dy, legHeight, kBrown);
    // The back is 0.8 high around legHeight + 0.45, so its lower edge is at legHeight + 0.05, the
    // top of the seat. With 0.5 it spans 0.55 to 1.35.
    Box(x - 0.4, y, legHeight + 0.45, 0.08, 0.8, 0.8, kBrown);
}

// Makes every object that belongs to no block yet a member of the block.
void MarkNewAsBlock(const char* block) {
    ForEachObjectArray3D([&](auto& array, std::int32_t& last, const char*) {
        // last is the highest index in use, not a count, hence the <=.
        for (std::int32_t i = 0; i <= last; ++i) {
            auto& r = array[static_cast<std::size_t>(i)];
            // An empty block name is the only sign of a new object. The function must therefore
            // run right after the objects of one block are made and before those of the next, or
            // both end up under one name.
            if (r.BlockName.Length != 0) continue;
            r.IsBlockMember = 1;
            SetRecordText(r.BlockName, QString::fromLatin1(block));
        }
    });
}

// The top is 0.1 thick around 0.8, so its underside lies at 0.75, exactly where the four legs end.
void Table() {
    Box(0, 0, 0.8, 2, 1.2, 0.1, kBrown);
    for (const double dx : {-0.9, 0.9})
        for (const double dy : {-0.5, 0.5}) Cylinder("ZYL", dx, dy, 0, 0.05, 0.75, kBrown);
}

// Writes the whole content of the store as a block or as a scene, then empties it.
bool Save(const QString& folder, const char* name, bool block) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    const bool saved = block ? BlockSpeichern(path) : ObjekteSpeichern(path);
    if (!saved) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    // Runs after a failed write too, so the objects of one file can't turn up in the next.
    ResetObjectStore3D();
    return saved;
}

// Builds and saves one file after another in the shared store. Save stands before && ok
// throughout, so a failure doesn't keep the later files from being written, yet still makes the
// result 1.
int Make(const QString& folder) {
    bool ok = true;
    ResetObjectStore3D();

    // Example 1: the solids side by side, with their names (the start view
    // looks along x, so they stand in a row along y).
    Sphere(0, -4, 0.8, 0.8, kRed);
    Cylinder("ZYL", 0, -2.4, 0, 0.6, 1.5, kGreen);
    Cone(0, -0.8, 0, 0.7, 1.6, kBlue);
    Box(0, 0.8, 0.5, 1, 1, 1, kYellow);
    Pyramid(0, 2.4, 0, 1.2, 1.2, 1.5, kBrown);
    Cylinder("HOH", 0, 4, 0, 0.7, 1.2, kGrey);
    // Each label starts 0.4 before the y of its solid, for example -4.4 for the sphere at -4. The
    // heights alternate between 2.0 and 2.4 because neighbours are only 1.6 apart.
    for (const auto& [text, y, z] : {std::tuple{"Sphere", -4.0, 2.0}, std::tuple{"Cylinder", -2.4, 2.4},
                                     std::tuple{"Cone", -0.8, 2.0}, std::tuple{"Cuboid", 0.8, 2.4},
                                     std::tuple{"Pyramid", 2.4, 2.0}, std::tuple{"Hollow cylinder", 4.0, 2.4}})
        Text(text, 0, y - 0.4, z, kWhite);
    ok = Save(folder, "Beispiel1.ddo", false) && ok;

    // Example 2: a triangle with its corners, an axis through it, and the
    // plane figures around it.
    Triangle(0, -2, -1, 0, 2, -1, 0, 0, 2, kYellow);
    for (const auto& [y, z] : {std::pair{-2.0, -1.0}, std::pair{2.0, -1.0}, std::pair{0.0, 2.0}}) Point(0, y, z, kRed);
    // Runs along x through the origin, which lies inside the triangle in the plane x = 0.
    Line(-2, 0, 0, 2.5, 0, 0, kWhite, 1);
    Circle(0, 0, 2.5, 1.2, kGreen);
    Ellipse(0, 0, -1.5, 2.5, 1, kBlue);
    Rectangle(0, 0, -2.5, 3, 1.5, 30, kGrey);
    ok = Save(folder, "Beispiel2.ddo", false) && ok;

    // Example 3: a table and two chairs as blocks on a free floor.
    Table();
    // Has to come before the first chair is made, which would otherwise join the table's block.
    MarkNewAsBlock("Tisch");
    Chair(0, -1.8, 0.5);
    MarkNewAsBlock("Stuhl1");
    Chair(0, 1.8, 0.5);
    MarkNewAsBlock("Stuhl2");
    // Made after the last MarkNewAsBlock, so the floor belongs to no block.
    Rectangle(0, 0, 0, 6, 4, 0, kGrey);
    ok = Save(folder, "Beispiel3.ddo", false) && ok;

    // The blocks.
    Chair(0, 0, 0.5);
    // No MarkNewAsBlock is needed here: the store holds just the objects of this one block.
    ok = Save(folder, "Stuhl1.blo", true) && ok;
    Chair(0, 1.5, 0.6);
    // With legs of 0.6 the back reaches from 0.65 to 1.45; this box covers 1.15 to 1.45, its top
    // part.
    Box(-0.4, 1.5, 1.3, 0.08, 0.8, 0.3, kRed);
    ok = Save(folder, "Stuhl2.blo", true) && ok;
    Table();
    ok = Save(folder, "Tisch.blo", true) && ok;
    Box(0, 0, 1, 2, 2, 2, kYellow);
    // The body fills z 0 to 2, so the roof sits on it at 2, its base 0.2 longer each way than the
    // walls.
    Pyramid(0, 0, 2, 2.2, 2.2, 1.2, kRed);
    Rectangle(1.01, 0, 0.5, 0.6, 1, 0, kBrown);
    ok = Save(folder, "Haus.blo", true) && ok;
    Box(0, 0, 0.25, 2, 1, 0.3, kBrown);
    // The frame ends at 0.25 + 0.15 = 0.4, and this layer begins there, at 0.45 - 0.05.
    Box(0, 0, 0.45, 1.9, 0.9, 0.1, kWhite);
    Box(-0.95, 0, 0.6, 0.1, 1, 0.8, kBrown);
    ok = Save(folder, "Bett.blo", true) && ok;
    Cylinder("ZYL", 0, 0, 0, 0.3, 0.05, kGrey);
    Line(0, 0, 0, 0, 0, 1.5, kGrey);
    Cone(0, 0, 1.3, 0.4, 0.5, kYellow);
    // The sphere spans 1.3 to 1.5: it begins level with the foot of the cone and ends where the
    // pole does.
    Sphere(0, 0, 1.4, 0.1, kWhite);
    ok = Save(folder, "Lampe.blo", true) && ok;
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A wrong call gives 2, which keeps it apart from the 1 of a failed save.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_make_construction_examples <folder>\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    return kv::Make(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
}
