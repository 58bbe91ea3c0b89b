#include "core/files/ListFiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/FileSave.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

// A file that is missing because its folder could not be made: the program
// never made it, and it holds what the empty file made at start would hold.
bool MissingWithItsFolder(const QString& fileName) {
    return !FolderNotMadeReason(fileName).isEmpty() && !QFileInfo::exists(ExistingPath(fileName));
}

// The lines of a file that can be read, as many as the limit allows; false
// when it cannot be read. Every failure of the reading (a missing file, a
// folder or pipe, a file beyond the limit, a read error) gives false, so
// that no reader's error escapes the command that reads. A file missing with
// its folder reads as an empty file: the window works from its defaults, and
// no box calls the file missing or damaged.
bool ReadLines(const QString& fileName, QStringList& lines, ListReadLimit* limit = nullptr) {
    if (MissingWithItsFolder(fileName)) {
        lines.clear();
        if (limit) limit->More = false;
        return true;
    }
    try {
        TextFileStart start = limit ? ReadFirstTextLines(ExistingPath(fileName), limit->MaxLines, limit->MaxBytes)
                                    : ReadFirstTextLines(ExistingPath(fileName), -1);
        if (limit && limit->WholeFile && start.FileBytes > limit->MaxBytes) return false;
        lines = std::move(start.Lines);
        if (limit) limit->More = start.More;
        return true;
    } catch (const InOutError&) {
        return false;
    }
}

void SaveQuietly(const QString& fileName, const QStringList& lines) {
    try {
        WriteTextLines(fileName, lines);
    } catch (...) {
    }
}

// A save the user asked for: a failure is shown with the file and the reason.
bool SaveChecked(const QString& fileName, const QStringList& lines) {
    try {
        WriteTextLines(fileName, lines);
        return true;
    } catch (const SaveError& error) {
        ShowSaveFailure(error);
        return false;
    }
}

// Lines of blank-framed values, when Columns holds one of the allowed counts
// and no list is shorter than the first; false otherwise.
bool ColumnLines(const QList<const QStringList*>& columns, std::initializer_list<qsizetype> allowedCounts,
                 QStringList& lines) {
    if (std::find(allowedCounts.begin(), allowedCounts.end(), columns.size()) == allowedCounts.end()) return false;
    for (const QStringList* column : columns) {
        if (!column || column->size() < columns.front()->size()) return false;
    }
    lines.clear();
    for (qsizetype row = 0; row < columns.front()->size(); ++row) {
        QString line = QStringLiteral(" ");
        for (const QStringList* column : columns) line += column->at(row) + u' ';
        lines.append(line);
    }
    return true;
}

void SaveColumns(const QString& fileName, const QList<const QStringList*>& columns,
                 std::initializer_list<qsizetype> allowedCounts) {
    QStringList lines;
    if (ColumnLines(columns, allowedCounts, lines)) SaveQuietly(fileName, lines);
}

// The lines of an aligned column file; false when a used list is missing or
// shorter than the first.
bool AlignedColumnLines(std::uint8_t mode, const QList<const QStringList*>& columns, QStringList& lines) {
    const qsizetype used = (mode >= 1 && mode <= 3) ? mode : 0;
    if (used > columns.size()) return false;
    for (qsizetype k = 0; k < used; ++k) {
        if (!columns[k] || columns[k]->size() < columns.front()->size()) return false;
    }
    const QString gap(13, u' ');
    lines.clear();
    if (used > 0) {
        for (qsizetype row = 0; row < columns.front()->size(); ++row) {
            QString line = u' ' + columns[0]->at(row);
            for (qsizetype k = 1; k < used; ++k) line += gap + columns[k]->at(row);
            lines.append(line);
        }
    }
    return true;
}

}  // namespace

QString ApplyDecimalCommaRule(const QString& line) {
    if (DecimalComma != 0) return line;
    QString converted = line;
    converted.replace(u',', u'.');
    return converted;
}

QStringList ListItemsOfLines(const QStringList& Lines) {
    QStringList items;
    for (const QString& line : Lines) {
        if (line.size() <= kMaxListItemLength) items.append(ApplyDecimalCommaRule(line));
    }
    return items;
}

bool LoadListFileQuiet(const QString& FileName, QStringList& List, ListReadLimit* Limit) {
    List.clear();
    QStringList lines;
    if (!ReadLines(FileName, lines, Limit)) return false;
    List = ListItemsOfLines(lines);
    return true;
}

void ShowListFileDefect(const QString& FileName) {
    ShowMessage(QStringLiteral("File ") + FileName + QStringLiteral(" is missing or damaged !"));
}

bool LoadListFile(const QString& FileName, QStringList& List, ListReadLimit* Limit) {
    if (LoadListFileQuiet(FileName, List, Limit)) return true;
    ShowListFileDefect(FileName);
    return false;
}

std::optional<DamagedListLine> FindDamagedListLine(const QStringList& Lines) {
    const auto control = [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; };
    for (qsizetype k = 0; k < Lines.size(); ++k) {
        const QString& line = Lines.at(k);
        const qsizetype number = k + 1;
        if (line.size() > kMaxListItemLength)
            return DamagedListLine{number, QStringLiteral("is longer than %1 characters").arg(kMaxListItemLength)};
        if (line.contains(u'\r')) return DamagedListLine{number, QStringLiteral("holds a damaged line break")};
        if (std::any_of(line.begin(), line.end(), control))
            return DamagedListLine{number, QStringLiteral("holds a control character")};
    }
    return std::nullopt;
}

void ShowDamagedListFile(const QString& FileName, const DamagedListLine& Line) {
    ShowMessage(QStringLiteral("File ") + FileName + QStringLiteral(" is missing or damaged !\r\nLine ") +
                QString::number(Line.Number) + u' ' + Line.Fault + u'.');
}

namespace {

// The lines of a list of one item a line, as they stand in the file; false,
// with the file's message, when it cannot be read or holds a line that is no
// item.
bool ReadCheckedLines(const QString& fileName, QStringList& lines, ListReadLimit* limit = nullptr) {
    if (!ReadLines(fileName, lines, limit)) {
        ShowListFileDefect(fileName);
        return false;
    }
    if (const std::optional<DamagedListLine> damaged = FindDamagedListLine(lines)) {
        ShowDamagedListFile(fileName, *damaged);
        return false;
    }
    return true;
}

}  // namespace

bool LoadCheckedListFile(const QString& FileName, QStringList& List, ListReadLimit* Limit) {
    List.clear();
    QStringList lines;
    if (!ReadCheckedLines(FileName, lines, Limit)) return false;
    List = ListItemsOfLines(lines);
    return true;
}

QStringList SplitColumnLine(const QString& line) {
    QStringList values;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (line.at(i) != u' ') continue;
        const qsizetype next = line.indexOf(u' ', i + 1);
        values.append(next < 0 ? QString() : line.mid(i + 1, next - i - 1));
    }
    return values;
}

bool ReadPairLines(const QStringList& Lines, QStringList& Xs, QStringList& Ys) {
    QStringList xs, ys;
    for (const QString& line : Lines) {
        const QStringList values = SplitColumnLine(line);
        if (values.isEmpty() && Trim(line).isEmpty()) continue;
        if (values.size() != 2 || values[0].isEmpty() || values[1].isEmpty()) return false;
        xs.append(values[0]);
        ys.append(values[1]);
    }
    Xs.append(xs);
    Ys.append(ys);
    return true;
}

void ShowColumnFileDefect(const QString& FileName) {
    ShowMessage(QStringLiteral("The file ") + FileName +
                QStringLiteral(" is missing or damaged !"));
}

bool LoadColumnFileLines(const QString& FileName, QStringList& Lines, ListReadLimit* Limit) {
    Lines.clear();
    if (!ReadLines(FileName, Lines, Limit)) {
        ShowColumnFileDefect(FileName);
        return false;
    }
    for (QString& line : Lines) line = ApplyDecimalCommaRule(line);
    return true;
}

bool LoadColumnFile(const QString& FileName, const QList<QStringList*>& Columns, ListReadLimit* Limit) {
    QStringList lines;
    if (!ReadLines(FileName, lines, Limit)) {
        ShowColumnFileDefect(FileName);
        return false;
    }
    AppendColumnValues(lines, Columns);
    return true;
}

void AppendColumnValues(const QStringList& Lines, const QList<QStringList*>& Columns) {
    for (const QString& line : Lines) {
        const QStringList values = SplitColumnLine(ApplyDecimalCommaRule(line));
        for (qsizetype k = 0; k < values.size() && k < Columns.size(); ++k) {
            if (Columns[k]) Columns[k]->append(values[k]);
        }
    }
}

void SaveListFile(const QString& FileName, const QStringList& Strings) { SaveQuietly(FileName, Strings); }

void SaveColumnFile3(const QString& FileName, const QList<const QStringList*>& Columns) {
    SaveColumns(FileName, Columns, {2, 3});
}

void SaveColumnFile4(const QString& FileName, const QList<const QStringList*>& Columns) {
    SaveColumns(FileName, Columns, {2, 4});
}

void SaveColumnFile6(const QString& FileName, const QList<const QStringList*>& Columns) {
    SaveColumns(FileName, Columns, {2, 6});
}

void SaveAlignedColumnFile(std::uint8_t Mode, const QString& FileName, const QList<const QStringList*>& Columns) {
    QStringList lines;
    if (AlignedColumnLines(Mode, Columns, lines)) SaveQuietly(FileName, lines);
}

bool SaveListFileChecked(const QString& FileName, const QStringList& Strings) {
    return SaveChecked(FileName, Strings);
}

bool SaveColumnFile4Checked(const QString& FileName, const QList<const QStringList*>& Columns) {
    QStringList lines;
    return ColumnLines(Columns, {2, 4}, lines) && SaveChecked(FileName, lines);
}

bool SaveColumnFile6Checked(const QString& FileName, const QList<const QStringList*>& Columns) {
    QStringList lines;
    return ColumnLines(Columns, {2, 6}, lines) && SaveChecked(FileName, lines);
}

bool SaveAlignedColumnFileChecked(std::uint8_t Mode, const QString& FileName,
                                  const QList<const QStringList*>& Columns) {
    QStringList lines;
    return AlignedColumnLines(Mode, Columns, lines) && SaveChecked(FileName, lines);
}

bool CopyListFileChecked(const QString& Source, const QString& Target) {
    // A source with a line that is no item (a damaged line break, a line
    // longer than an item) is refused with that line named: its lines
    // would become the target's items.
    QStringList lines;
    if (!ReadCheckedLines(Source, lines)) return false;
    const QStringList items = ListItemsOfLines(lines);
    // An empty source would empty the target: no library the program ships
    // is empty, so such a file is a damaged one.
    if (std::all_of(items.cbegin(), items.cend(), [](const QString& item) { return item.trimmed().isEmpty(); })) {
        ShowListFileDefect(Source);
        return false;
    }
    return SaveChecked(Target, items);
}

bool DeleteLineFromFile(const QString& FileName, const QString& Line) {
    QStringList lines;
    if (!ReadLines(FileName, lines)) return false;
    RemoveFirstLineEqual(lines, Line);
    WriteTextLines(ExistingPath(FileName), lines);
    return true;
}

bool DeleteListedLine(const QString& FileName, const QString& Line) {
    if (!QFileInfo::exists(ExistingPath(FileName))) return true;
    // A damaged line written back would stand in the file as an entry.
    QStringList lines;
    if (!ReadCheckedLines(FileName, lines)) return false;
    RemoveFirstLineEqual(lines, Line);
    WriteTextLines(ExistingPath(FileName), lines);
    return true;
}

bool RemoveFirstLineEqual(QStringList& Lines, const QString& Line) {
    const QString wanted = UpperCase(Line);
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (UpperCase(Lines[i]) == wanted) {
            Lines.removeAt(i);
            return true;
        }
    }
    return false;
}

void AppendLinesToFile(const QString& FileName, const QStringList& Lines) {
    // Nothing can be added to a file whose folder could not be made: that is
    // the reason the save fails.
    if (MissingWithItsFolder(FileName)) throw SaveError(FileName, FolderNotMadeReason(FileName));
    AppendTextLines(ExistingPath(FileName), Lines);
}

}  // namespace kv
