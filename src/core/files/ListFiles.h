// Text files of one item a line (saved formulas, value lists) and column files
// of blank-separated values, shared by every topic that keeps data between runs.
//
// Reading turns every comma into a point when the locale uses the point
// (DecimalComma 0), so that files written with either separator can be read;
// writing stores the items as they are.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/base/FileReading.h"

namespace kv {

// A line with every comma turned into a point when DecimalComma is 0.
QString ApplyDecimalCommaRule(const QString& line);

// The longest item a list file gives: what a formula edit holds. A longer
// line is no formula or value that the program wrote; the readers leave it
// out, so that a damaged file cannot flood a list box.
inline constexpr qsizetype kMaxListItemLength = 32767;

// How much of a file a reader takes: at most MaxLines lines (all of them
// when negative) in at most MaxBytes bytes, so that a window reads no more
// than it can hold. After the read, More tells whether the file holds lines
// beyond MaxLines, which were not read. A file whose lines taken are longer
// than MaxBytes is refused as one that cannot be read; with WholeFile, so is
// a file larger than MaxBytes whose first lines would fit, so that a reader
// that takes only the lines of a fixed format does not take the head of a
// huge file for the whole of it.
struct ListReadLimit {
    qsizetype MaxLines = -1;
    qint64 MaxBytes = kDefaultMaxReadBytes;
    bool More = false;
    bool WholeFile = false;
};

// Every reader below takes a file that is missing because its folder could
// not be made (FolderNotMadeReason) for an empty file, without a message:
// the start would have made it empty there.
//
// Clears List and adds every line of the file (decimal-comma rule applied),
// except lines longer than kMaxListItemLength; with a limit, only the lines
// it allows. A file that cannot be read (missing, no regular file, beyond
// the limit's bytes, a read error) shows "File <NAME> is missing or damaged !"
// and gives false.
bool LoadListFile(const QString& FileName, QStringList& List, ListReadLimit* Limit = nullptr);
// The same without the message.
bool LoadListFileQuiet(const QString& FileName, QStringList& List, ListReadLimit* Limit = nullptr);
// The message LoadListFile shows for a file it cannot read.
void ShowListFileDefect(const QString& FileName);
// A line of a list file that no window writes: its number in the file (from
// 1) and what is wrong with it, in words that follow "Line <number>".
struct DamagedListLine {
    qsizetype Number = 0;
    QString Fault;
};
// The first line of a file's lines that is no item a window writes: one
// longer than kMaxListItemLength, one holding a carriage return (what is left
// of a damaged line break, which joined two lines into one) or another
// control character but the tab (no text holds one); none when every line is
// an item.
std::optional<DamagedListLine> FindDamagedListLine(const QStringList& Lines);
// The message of a list file refused for a damaged line: "File <NAME> is
// missing or damaged !" and below it "Line <number> <fault>.".
void ShowDamagedListFile(const QString& FileName, const DamagedListLine& Line);
// LoadListFile for the lists of which every line is one item (the formula
// lists, the formula store and the formula library): a file with a damaged
// line is refused as a whole, with the message above, instead of leaving the
// line out or taking two joined lines for one. List is then empty and the
// result false, so that the caller keeps what it shows.
bool LoadCheckedListFile(const QString& FileName, QStringList& List, ListReadLimit* Limit = nullptr);
// Appends the values of each line to the lists, the n-th value to Columns[n-1];
// values beyond the last list are dropped. A file that cannot be read shows
// "The file <NAME> is missing or damaged !" and gives false.
bool LoadColumnFile(const QString& FileName, const QList<QStringList*>& Columns, ListReadLimit* Limit = nullptr);
// The message LoadColumnFile shows for a file it cannot read.
void ShowColumnFileDefect(const QString& FileName);
// The lines of a column file as LoadColumnFile reads them (decimal-comma
// rule applied), for a reader that splits them itself; false, with
// LoadColumnFile's message, when the file cannot be read.
bool LoadColumnFileLines(const QString& FileName, QStringList& Lines, ListReadLimit* Limit = nullptr);
// The values of one column line: each value follows a blank and runs to the
// next blank; the last character of the line is never examined.
QStringList SplitColumnLine(const QString& line);

// The pairs of the lines of a pair file (series and regression files): each
// line that holds anything must be one pair as the windows write it, " x y ",
// whose values go to xs and ys; lines of blanks are passed over. False, with
// xs and ys as they were, for a line that is not one pair: one value or none
// (a damaged first byte hides the x value), more than two (a damaged line
// break joins two lines into one of four values), or an empty value. The
// values are not checked for numbers.
bool ReadPairLines(const QStringList& Lines, QStringList& Xs, QStringList& Ys);

// The readers' work on the lines of a file, for text already in memory (the
// file readers split a file with SplitTextLines and go on here).
// The items a list file of these lines gives.
QStringList ListItemsOfLines(const QStringList& Lines);
// Appends the values of each line to the lists, as LoadColumnFile does.
void AppendColumnValues(const QStringList& Lines, const QList<QStringList*>& Columns);
// Removes the first line equal to Line in capitals; false when none is.
bool RemoveFirstLineEqual(QStringList& Lines, const QString& Line);

// Writers: every error is dropped, and a failed write keeps the previous file.
void SaveListFile(const QString& FileName, const QStringList& Strings);
// " a b " lines of two lists, or " a b c " of three (four or six for the
// other two); lists shorter than the first, or another number of lists, write
// nothing.
void SaveColumnFile3(const QString& FileName, const QList<const QStringList*>& Columns);
void SaveColumnFile4(const QString& FileName, const QList<const QStringList*>& Columns);
void SaveColumnFile6(const QString& FileName, const QList<const QStringList*>& Columns);
// Mode 1 " a", 2 " a" + 13 blanks + "b", 3 the same with c; another mode
// creates the file empty.
void SaveAlignedColumnFile(std::uint8_t Mode, const QString& FileName, const QList<const QStringList*>& Columns);

// The same writers for a save the user asked for: a failed save shows the
// file and the reason in an error box and gives false, and the previous file
// stays as it was. Lists that do not fit the writer (as above) write nothing
// and give false.
bool SaveListFileChecked(const QString& FileName, const QStringList& Strings);
bool SaveColumnFile4Checked(const QString& FileName, const QList<const QStringList*>& Columns);
bool SaveColumnFile6Checked(const QString& FileName, const QList<const QStringList*>& Columns);
bool SaveAlignedColumnFileChecked(std::uint8_t Mode, const QString& FileName,
                                  const QList<const QStringList*>& Columns);

// Replaces the list file Target by the items of the list file Source, as an
// example library replaces the stored formulas. A source that cannot be read,
// or that holds nothing but blanks, shows "File <SOURCE> is missing or
// damaged !", one with a line that is no item that message with the line
// (LoadCheckedListFile), and a failed write its save failure; either way
// Target keeps what it held and the result is false.
bool CopyListFileChecked(const QString& Source, const QString& Target);

// Removes the first line equal to Line in capitals and rewrites the file; false
// only when the file cannot be read. A failed write throws SaveError (an
// InOutError).
bool DeleteLineFromFile(const QString& FileName, const QString& Line);
// DeleteLineFromFile for the commands that delete an entry a window lists
// from a list of one item a line (the formula lists and the formula store):
// a file that is there but that LoadCheckedListFile refuses (one that cannot
// be read, or one with a line no window writes) is told as that reader tells
// it and is not written, and the result is false. A missing file holds no
// line to delete: true. A failed write throws SaveError (an InOutError).
bool DeleteListedLine(const QString& FileName, const QString& Line);
// Appends the lines to an existing file; InOutError when it does not exist,
// SaveError (an InOutError) when it cannot be written or when it is missing
// because its folder could not be made (FolderNotMadeReason).
void AppendLinesToFile(const QString& FileName, const QStringList& Lines);

}  // namespace kv
