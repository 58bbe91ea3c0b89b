// The slips a reader trips over in a text the program shows: a backtick
// written for an apostrophe ("Eulers` triangle", "Jordan`s elementary time")
// and two blanks between words ("Plane in  Coordinate-Form", "3D-Vector
// graphics -  Straight line in space").
//
// A backtick is a slip where it follows a word of two letters or more. After
// a one-letter name it is the prime of a derivative or of an image point
// (f`(x), f``(x), g`(x), P`), after a digit the minute of an angle (0°0`0``).
//
// Two blanks are a slip between two words of a sentence: a word of two letters
// or more, a number, or a place a word is put into ("%s"), on either side,
// with at least one word of letters among the two, or the dash of a title
// ("graphics -  Straight") before a word. Left alone, as the program's own
// layout: two blanks that set a formula or a symbol apart from its name
// ("Representation of the functions  f1(x) = ", "Length straight line  a = ",
// "Area circular sector  Aext = ") or a value from the next ("1.000  2.000");
// three blanks or more, which set the fields of a line or the columns of a
// table apart ("Tosses: 0   Crosses: 0", "Y = M*X+N            linear"); and
// blanks at either end of a text, which is a piece put together with others.
#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace kv::user_texts {

// The slips in one text as the user reads it (the "&" of an access key
// already dropped), each as
//   a backtick for an apostrophe: "Eulers`"
//   two blanks between words: "in  Coordinate-Form"
// with the piece of the text around it; empty when the text reads well.
// A line break ("\n", "\r") ends a line; blanks on both sides of it are ends.
QStringList TextSlips(const QString& text);

// The slips in the message catalogue (index = message number), each text
// with "%f" read as a line break, as
//   message 121: two blanks between words: "values  %s"
QStringList CatalogueSlips(const QStringList& catalogue);

// The slips in the string literals of the sources (path -> text), every run
// of adjacent literals read as one text and the "&" of an access key dropped,
// each as
//   src/topics/numbers/PhysicalUnits.cpp:117: a backtick for an apostrophe: "Jordan`s"
// in the order of the paths and lines. Files listed in Skip are passed over
// (the catalogue's texts, which CatalogueSlips reads by number).
QStringList SourceSlips(const std::map<std::string, std::string>& sources, const std::vector<std::string>& skip = {});

}  // namespace kv::user_texts
