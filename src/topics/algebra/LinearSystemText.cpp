// Cell texts, result lines and system file lines of the linear system windows.
#include "topics/algebra/LinearSystemText.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Sign, digits, optional point and digits, optional exponent; nothing else.
bool IsPointNumber(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
    // fail.
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
        // An exponent sign needs digits after it, so "1e" and "1e+" are refused.
        if (expDigits == 0) return false;
    }
    // Characters left over, as in "1.5x", make the whole text invalid.
    return i == s.size();
}

QString ListIndexError(int index) { return QStringLiteral("List index out of bounds (%1)").arg(index); }

}  // namespace

// Takes the same steps as ReadSystemCell but reports the failure, so a caller can tell an entered
// 0 from a cell that is empty or unreadable. The two must accept the same texts.
bool IsSystemCellNumber(const QString& cellText) {
    const std::string s = StripBlanks(DecimalToPoint(cellText)).toStdString();
    if (!IsPointNumber(s)) return false;
    // std::from_chars takes a leading minus but no plus, so a plus is skipped. front() is valid
    // here because IsPointNumber has required at least one digit.
    const char* first = s.data() + (s.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    // The syntax check does not limit the size: "1e999" passes it, but from_chars reports it as
    // out of range.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

// Blanks anywhere in the text are dropped before parsing, so the padding of the cells does no
// harm. Empty, malformed and out-of-range texts all give 0 without a message.
double ReadSystemCell(const QString& cellText) {
    const std::string s = StripBlanks(DecimalToPoint(cellText)).toStdString();
    if (!IsPointNumber(s)) return 0;
    const char* first = s.data() + (s.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return 0;
    return value;
}

QString ExampleCellText(double value) {
    // One blank less makes room for the minus sign: 4 and -4 both give 14 characters, which keeps
    // the decimal points in line.
    return RepeatBlank(value < 0 ? 5 : 6) + FloatToStrF(value, TFloatFormat::ffFixed, 8, 6);
}

// Pads the text so that its whole part, sign included, ends at the seventh character: 12.5 has a
// whole part of 2 characters and gets 5 blanks. Whole parts of 7 or more characters get none. The
// digits stay as they stand in the file.
QString LoadedCellText(const QString& line) {
    const QString text = Trim(DecimalToLocale(line));
    const long double value = StrToFloat(text);   // ConvertError for a line that is no number
    int length = static_cast<int>(FloatToStr(std::trunc(value)).size());
    // Truncating -0.5 loses the digits that show its sign, so the length of "-0" is set by hand.
    if (value < 0 && value > -1) length = 2;   // "-0"
    const int blanks = length >= 7 ? 0 : 7 - length;
    return RepeatBlank(static_cast<std::uint16_t>(blanks)) + text;
}

QString SystemResultLine(int k, long double value) { return SystemResultLine(k, value, QStringLiteral("=")); }

QString SystemResultLine(int k, long double value, const QString& relation) {
    QString number = FloatToStrF(value, TFloatFormat::ffFixed, 18, 6);
    // Result lines use a point in any locale; k = 2 and 1.5 give " X 2  =  1.500000".
    number.replace(FormatSettings.DecimalSeparator, u'.');
    return QStringLiteral(" X ") + IntToStr(k) + QStringLiteral("  ") + relation + QStringLiteral("  ") +
           number.rightJustified(8, u' ');
}

// Files hold a point and no blanks whatever the locale; LoadedCellText turns the point back into
// the local separator when the file is loaded.
QString SystemFileValue(const QString& cellText) {
    QString text = DecimalToPoint(cellText);
    text.remove(u' ');
    return text;
}

// Only the first header line is evaluated; the second is skipped. Order stays 0 for an empty list
// or an order out of range. Once the order is accepted it is set before the cells are read, so a
// content with an Order can still carry an Error, and callers must check both.
SystemFileContent ReadSquareSystemLines(const QStringList& lines, int maxOrder) {
    SystemFileContent content;
    if (lines.isEmpty()) return content;
    const std::int32_t order = StrToInt(Trim(lines[0]));   // ConvertError for a header that is no integer
    if (order < 2 || order > maxOrder) {
        content.Error = QStringLiteral("'%1' is not a valid order of the system").arg(Trim(lines[0]));
        return content;
    }
    content.Order = order;
    ReadSystemCells(lines, order, order, content);
    return content;
}

// Expects two header lines, then the coefficients row by row, then the constants. Reading stops at
// the first fault, and the cells collected until then stay in content. Incomplete marks missing
// lines only; a line that is no number leaves just its error text.
void ReadSystemCells(const QStringList& lines, int columns, int rows, SystemFileContent& content) {
    const int coefficients = columns * rows;
    const auto lineCount = static_cast<int>(lines.size());
    for (int k = 0; k < coefficients; ++k) {
        const int index = 2 + k;
        if (index >= lineCount) {
            content.Error = ListIndexError(index);
            content.Incomplete = true;
            return;
        }
        try {
            content.Cells.push_back({false, k % columns + 1, k / columns + 1, LoadedCellText(lines[index])});
        } catch (const ConvertError& error) {
            content.Error = error.Message();
            return;
        }
    }
    // The constants are the last lines of the file, whatever stands between.
    for (int k = 0; k < rows; ++k) {
        const int index = lineCount - rows + k;
        // In a file that is too short, counting from the end would reach back into the
        // coefficients and read one as a constant.
        if (index < 2 + coefficients) {
            content.Error = ListIndexError(2 + coefficients + k);
            content.Incomplete = true;
            return;
        }
        try {
            content.Cells.push_back({true, 0, k + 1, LoadedCellText(lines[index])});
        } catch (const ConvertError& error) {
            content.Error = error.Message();
            return;
        }
    }
}

// The number of constants serves as the order for both headers, so order 2 gives 2 + 4 + 2 = 8
// lines, the layout ReadSquareSystemLines reads back.
QStringList SquareSystemFileLines(const std::vector<QStringList>& coefficients, const QStringList& constants) {
    const auto order = static_cast<int>(constants.size());
    return SystemFileLines(order, order, coefficients, constants);
}

QStringList SystemFileLines(int header1, int header2, const std::vector<QStringList>& coefficients,
                            const QStringList& constants) {
    QStringList lines;
    lines << IntToStr(header1) << IntToStr(header2);
    for (const QStringList& row : coefficients) {
        for (const QString& cell : row) lines << SystemFileValue(cell);
    }
    for (const QString& cell : constants) lines << SystemFileValue(cell);
    return lines;
}

}  // namespace kv

namespace kv {

// Builds ten parallel text columns, where entry r of each column belongs to print row r. The size
// line, a blank row and the title come first, then the equations, then the results in the first
// column.
PrintColumns10 SystemPrintRows(const SystemPrintout& printout) {
    PrintColumns10 columns;
    auto addRow = [&columns](const std::array<QString, 10>& row) {
        // A row adds one text to each column, empty where none was given, so the columns stay
        // equally long.
        for (std::size_t c = 0; c < columns.size(); ++c) columns[c] << row[c];
    };
    addRow({printout.SizeLine});
    addRow({});
    addRow({printout.Title});
    for (std::size_t r = 0; r < printout.Coefficients.size(); ++r) {
        std::array<QString, 10> row;
        const QStringList& cells = printout.Coefficients[r];
        // Smaller systems leave the remaining cells empty; columns 8 and 9 are kept for the
        // relation and the constant.
        for (qsizetype c = 0; c < cells.size() && c < 8; ++c) row[std::size_t(c)] = cells[c];
        row[8] = printout.Relation;
        // A row without a matching constant prints an empty text instead of reading past the list.
        row[9] = r < std::size_t(printout.Constants.size()) ? printout.Constants[qsizetype(r)] : QString();
        addRow(row);
    }
    addRow({QStringLiteral("RESULTS")});
    for (const QString& line : printout.ResultLines) {
        // Blank result lines are left out of the printout.
        if (!Trim(line).isEmpty()) addRow({line});
    }
    return columns;
}

}  // namespace kv
