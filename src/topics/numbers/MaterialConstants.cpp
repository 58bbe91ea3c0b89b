// The quantities of the material constants table and the work on the lines
// of its list file.
#include "topics/numbers/MaterialConstants.h"

#include <algorithm>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The number of a header line: the one or two digits after its "[", or 0
// when the line is no header or no digit follows.
int HeaderNumber(const QString& line) {
    if (!line.startsWith(u'[') || line.size() < 2 || !line.at(1).isDigit() || line.at(1).unicode() > u'9') return 0;
    int number = line.at(1).unicode() - u'0';
    if (line.size() >= 3 && line.at(2).isDigit() && line.at(2).unicode() <= u'9')
        number = number * 10 + (line.at(2).unicode() - u'0');
    return number;
}

bool IsHeaderOf(const QString& line, const QString& number) {
    return line.startsWith(u'[') && (line.mid(1, 1) == number || line.mid(1, 2) == number);
}

}  // namespace

const std::array<MaterialQuantity, kMaterialQuantityCount>& MaterialQuantities() {
    static const std::array<MaterialQuantity, kMaterialQuantityCount> quantities = {{
        {u"Acoustic velocity", u"in [m/s]"},
        {u"Air resistance coefficient", u""},
        {u"Atomic radius", u"in [pm]"},
        {u"Boiling heat", u"in [KJ/Kg]"},
        {u"Boiling temperature", u"in [°C]"},
        {u"Coefficients of kinetic friction", u""},
        {u"Coefficients of static friction", u""},
        {u"Compressibility", u"in [1/GPa]"},
        {u"Degrees of efficiency", u"in %"},
        {u"Density", u"in [kg/m^3]"},
        {u"Density of gases", u"in [kg/m^3]"},
        {u"Dynamic viscosity", u"in [10^-6 Pa*s]"},
        {u"Elasticity", u"in [10^-11 N/m^2]"},
        {u"Fuel value", u"in [MJ/kg]"},
        {u"Fusion temperature", u"in [°C]"},
        {u"Hardness degree", u""},
        {u"Heat capacity", u"in [KJ/(Kg*K)]"},
        {u"Heat conductivity", u"in [W/m*K]"},
        {u"Heat of fusion", u"in [KJ/Kg]"},
        {u"Ionic radius", u"in [pm]"},
        {u"Ionization energy", u"in [V]"},
        {u"Permeability coefficient", u""},
        {u"Permittivity coefficient", u""},
        {u"Poisson number", u""},
        {u"Refractive index", u""},
        {u"Shear modulus", u"in [10^-11 Pa]"},
        {u"Specific electr. resistance", u"in [Ohm*mm^2/m]"},
        {u"Tensile strength", u"in [10^7 N/m^2]"},
        {u"Thermal conductivity", u"in [W/m*K]"},
        {u"Thermal elongation", u"in [10^-6/K]"},
        {u"Volume extension", u"in [10^-5/K]"},
        {u"Work for detachment of electrons", u"in [eV]"},
    }};
    return quantities;
}

QStringList MaterialRows(const QStringList& section) {
    QStringList rows;
    for (qsizetype k = 1; k + 1 < section.size(); k += 2) rows << section.at(k) + u'\t' + section.at(k + 1);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return rows;
}

bool MaterialFileIsWhole(const QStringList& lines) {
    if (lines.isEmpty() || !lines.front().startsWith(u'[')) return false;
    int expected = 1;
    for (const QString& line : lines) {
        if (!line.startsWith(u'[')) continue;
        if (HeaderNumber(line) != expected) return false;
        ++expected;
    }
    return expected == kMaterialQuantityCount + 1;
}

qsizetype MaterialSectionHeader(const QStringList& lines, int section) {
    const QString number = IntToStr(section);
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (IsHeaderOf(lines.at(k), number)) return k;
    return -1;
}

void AddMaterialLines(QStringList& lines, int quantity, const QString& name, const QString& value) {
    qsizetype at = MaterialSectionHeader(lines, quantity + 2);
    if (at < 0) at = lines.size();
    lines.insert(at, value);
    lines.insert(at, name);
}

bool DeleteMaterialLines(QStringList& lines, int quantity, const QString& row) {
    const qsizetype header = MaterialSectionHeader(lines, quantity + 1);
    if (header < 0) return false;
    const qsizetype tab = row.indexOf(u'\t');
    const QString name = (tab < 0 ? row : row.left(tab)).trimmed();
    const QString value = (tab < 0 ? QString() : row.mid(tab + 1)).trimmed();
    // The search stays inside the section: a material of the same name and
    // value under another quantity is not this row.
    for (qsizetype k = header + 1; k + 1 < lines.size() && !lines.at(k).startsWith(u'['); ++k) {
        if (lines.at(k).trimmed() == name && lines.at(k + 1).trimmed() == value) {
            lines.remove(k, 2);
            return true;
        }
    }
    return false;
}

}  // namespace kv
