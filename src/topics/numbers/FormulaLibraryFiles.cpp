/*
 * Reads, checks and writes a library kept as five parallel text files, and supplies two ready-made
 * libraries. LibraryFilePaths gives the paths in the order of the LibraryList constants, and
 * reading and writing both go through it, so an index means the same list everywhere. Refused
 * files are reported to the user by the reader, and callers see only false and an empty list.
 */
#include "topics/numbers/FormulaLibraryFiles.h"

#include <QFileInfo>
#include <algorithm>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

// The order must match LibraryList: entry k names the file of list k.
constexpr const char16_t* kExtensions[] = {u"fmv", u"fmw", u"fmt", u"fmf", u"fmk"};

void ShowReaderMessage(const QString& path) {
    ShowMessage(QStringLiteral("File ") + path + QStringLiteral(" is missing or damaged !"));
}

// A text written with decimal commas, in the locale's form.
QString InLocale(const char16_t* text) {
    QString s = QString::fromUtf16(text);
    // The example texts hold commas only as decimal signs, so replacing every comma is right:
    // "3,35" becomes "3.35".
    if (DecimalComma == 0) s.replace(u',', u'.');
    return s;
}

struct ExampleFormula {
    const char16_t* Name;
    const char16_t* Formula;
    const char16_t* Text;
};
struct ExampleVariable {
    const char16_t* Name;
    const char16_t* Value;
    const char16_t* Text;
};

// Takes both table lengths from the arguments, so a row can be added without changing a count. The
// rows keep their order, and each fills all lists of its group, which keeps these equally long.
template <std::size_t F, std::size_t V>
LibraryLists Example(const ExampleFormula (&formulae)[F], const ExampleVariable (&variables)[V]) {
    LibraryLists lists;
    for (const ExampleFormula& f : formulae) {
        lists[kLibFormulae] << QString::fromUtf16(f.Name) + QStringLiteral(" = \t") + InLocale(f.Formula);
        lists[kLibFormulaTexts] << QString::fromUtf16(f.Text);
    }
    for (const ExampleVariable& v : variables) {
        lists[kLibNames] << QString::fromUtf16(v.Name);
        lists[kLibValues] << InLocale(v.Value);
        lists[kLibVariableTexts] << QString::fromUtf16(v.Text);
    }
    return lists;
}

}  // namespace

std::array<QString, 5> LibraryFilePaths(const QString& variableFile) {
    // Only the three letters go, the point stays: "maths.fmv" gives "maths." and then "maths.fmw".
    // A name shorter than three characters gives an empty base.
    const QString base = variableFile.left(std::max<qsizetype>(0, variableFile.size() - 3));
    std::array<QString, 5> paths;
    for (std::size_t k = 0; k < paths.size(); ++k) paths[k] = base + QString::fromUtf16(kExtensions[k]);
    return paths;
}

bool ReadLibraryFile(const QString& path, QStringList& lines) {
    lines.clear();
    const QFileInfo info(ExistingPath(path));
    // The size is looked at before loading, so an oversized file is never read into memory. A file
    // of exactly 4194304 bytes still passes.
    if (info.exists() && info.size() > kMaxLibraryFileBytes) {
        ShowReaderMessage(path);
        return false;
    }
    try {
        // A line no window writes (a null or other control character, two
        // names joined by a damaged line break, a line beyond an item's
        // length) refuses the file with the line named.
        return LoadCheckedListFile(path, lines);
    } catch (...) {
        // a read that fails after the file was opened
        lines.clear();
        ShowReaderMessage(path);
        return false;
    }
}

bool LibraryFilesReadable(const QString& variableFile) {
    QStringList lines;
    for (const QString& path : LibraryFilePaths(variableFile)) {
        // A file that is not there does not count as refused, so a library with some files absent
        // still passes. The check ends at the first refused file, which keeps it to one message.
        if (QFileInfo::exists(ExistingPath(path)) && !ReadLibraryFile(path, lines)) return false;
    }
    return true;
}

void WriteLibraryFiles(const QString& variableFile, const LibraryLists& lists) {
    const std::array<QString, 5> paths = LibraryFilePaths(variableFile);
    for (std::size_t k = 0; k < paths.size(); ++k) WriteTextLines(paths[k], lists[k]);
}

void PadLibraryLists(LibraryLists& lists) {
    // The names and the formulae set the lengths. With 3 names and 1 value, two empty values are
    // added; a list that is longer than its partner is not cut.
    const qsizetype names = lists[kLibNames].size(), formulae = lists[kLibFormulae].size();
    while (lists[kLibValues].size() < names) lists[kLibValues] << QString();
    while (lists[kLibVariableTexts].size() < names) lists[kLibVariableTexts] << QString();
    while (lists[kLibFormulaTexts].size() < formulae) lists[kLibFormulaTexts] << QStringLiteral(" ");
}

LibraryLists MathematicsExample() {
    static constexpr ExampleFormula kFormulae[] = {
        {u"C^2", u"A^2+B^2", u"Pythagoras"},
        {u"Y ", u"-P/2+((P/2)^2-Q)^0,5", u"1st result of quadr. equation"},
        {u"|A|", u"(AX)^2+(AY)^2+(AZ)^2", u"Abs. value of vector"},
        {u"Y ", u"(-(A)-((-B)^A)+(A-(-B)^3)^2)/(B*(-1))-(2*(-2/(2+(-5*A))))", u"Operations with parenthesis"},
        {u"Y ", u"-(SINH(X))+LOG(A^(COS(X)^2))-5*ARCTAN(X)", u""},
    };
    // The names stand in ascending order, which SortedNameIndex needs to place a further name;
    // Example does not sort them.
    static constexpr ExampleVariable kVariables[] = {
        {u"A", u"5", u"Length a"},     {u"AX", u"10", u"Component ax"}, {u"AY", u"30", u"Component ay"},
        {u"AZ", u"40", u"Component az"}, {u"B", u"3", u"Length b"},     {u"P", u"6", u" "},
        {u"Q", u"3", u" "},            {u"X", u"3,35", u" "},
    };
    return Example(kFormulae, kVariables);
}

LibraryLists PhysicsExample() {
    static constexpr ExampleFormula kFormulae[] = {
        {u"R", u"U/I", u"Resistor [Ohm]"},
        {u"M", u"F*R*SIN(ALPHA)", u"Torque [Nm]"},
        {u"V", u"(2*G*H)^0,5", u"Velocity of fall [m/s]"},
        {u"E", u"1/2*M*V^2", u"Energy [J]"},
    };
    // A name may be both a variable and the result of a formula, as M, R and V are here; the two
    // lists are kept apart. R = U/I gives 24 / 0.4 = 60 whatever value the variable R holds.
    static constexpr ExampleVariable kVariables[] = {
        {u"ALPHA", u"30", u"Angle [\u00B0]"}, {u"F", u"700", u"Working force [N]"},
        {u"G", u"9,81", u"Acceleration of fall [m/s^2]"}, {u"H", u"100", u"Height [m]"},
        {u"I", u"0,4", u"Current [I]"},     {u"M", u"990", u"Mass [kg]"},
        {u"R", u"2,55", u"Radius [m]"},     {u"U", u"24", u"Voltage [V]"},
        {u"V", u"12", u"Velocity [m/s]"},
    };
    return Example(kFormulae, kVariables);
}

}  // namespace kv
