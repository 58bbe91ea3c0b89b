// The formula store's paths, line kinds, reading and appending, and the rules
// of "Save formula".
#include "topics/calculus/FormulaStore.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaCheck.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Reads, classifies and appends the lines of the formula store, and decides what "Save formula"
// does with a text. Each PlanSave rule trims and checks its input first, asks the reader for the
// stored lines only if that succeeds, then converts the variable letter and looks for a duplicate.
// The result is a list of steps, and the rules themselves write nothing. RunSavePlan later carries
// out the steps in order, showing messages and appending lines through AppendToFormulaStore.
SaveStep Message74(const QString& name, const QString& tail = QString::fromUtf16(kFormulaCannotBeSaved)) {
    return {SaveStep::Kind::Message, kMessageFormulaIncorrect, {name, tail}, MsgDlgType::Error, {}};
}

SaveStep Message75() { return {SaveStep::Kind::Message, kMessageFormulaAlreadySaved, {}, MsgDlgType::Information, {}}; }

SaveStep Append(const QString& line) { return {SaveStep::Kind::Append, 0, {}, MsgDlgType::Information, line}; }

// The last steps of every rule: a duplicate gives message 75, anything else is appended.
void AppendUnlessSaved(SavePlan& plan, const QString& formula, const QStringList& store) {
    // The comparison is exact and covers the whole line, so callers must pass the formula after
    // its letters are converted. X^2 saved with target K is a duplicate of a stored K^2, not of a
    // stored X^2.
    if (store.contains(formula)) plan.push_back(Message75());
    else plan.push_back(Append(formula));
}

// Every P that does not begin "PI" replaced by `to`, for checking a family formula.
QString FamilyParameterAs(const QString& text, QChar to) {
    QString copy = text;
    for (qsizetype i = 0; i < copy.size(); ++i) {
        // The size test comes first so that a P at the very end is replaced without reading past
        // the text. With `to` as X, "P*X+PI" becomes "X*X+PI".
        if (copy.at(i) == u'P' && (i + 1 >= copy.size() || copy.at(i + 1) != u'I')) copy[i] = to;
    }
    return copy;
}

}  // namespace

QString FormulaStorePath() { return ProgramFolder + QStringLiteral("/Formulas/fornorm.fxx"); }

QString ExampleLibraryPath() { return ProgramFolder + QStringLiteral("/Examples/fornorm.bsb"); }

bool HasFamilyParameter(const QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Must stay the same test as in FamilyParameterAs: "2*PI*X" has no family parameter, while
        // "P*X" and a line ending in P have one.
        if (line.at(i) == u'P' && (i + 1 >= line.size() || line.at(i + 1) != u'I')) return true;
    }
    return false;
}

// The classes overlap. "X^2" is both Explicit and ExplicitFamily, because the family classes leave
// out the test for P, and a constant such as "2*PI" belongs to all six. Do not treat the result as
// the one kind of a line.
bool LineIsOfClass(const QString& line, FormulaLineClass lineClass) {
    auto none = [&line](std::initializer_list<char16_t> letters) {
        for (char16_t letter : letters) {
            if (line.contains(QChar(letter))) return false;
        }
        return true;
    };
    switch (lineClass) {
    case FormulaLineClass::Explicit: return !HasFamilyParameter(line) && none({u'K', u'W', u'Y'});
    case FormulaLineClass::ExplicitFamily: return none({u'K', u'W', u'Y'});
    case FormulaLineClass::Parametric: return !HasFamilyParameter(line) && none({u'W', u'X', u'Y'});
    case FormulaLineClass::ParametricFamily: return none({u'W', u'X', u'Y'});
    case FormulaLineClass::Polar: return !HasFamilyParameter(line) && none({u'K', u'X', u'Y'});
    case FormulaLineClass::PolarFamily: return none({u'K', u'X', u'Y'});
    }
    return false;
}

QStringList LinesOfClass(const QStringList& lines, FormulaLineClass lineClass) {
    QStringList listed;
    for (const QString& line : lines) {
        if (LineIsOfClass(line, lineClass)) listed.append(line);
    }
    return listed;
}

bool ReadFormulaFile(const QString& path, QStringList& lines) {
    try {
        // Every line is one formula: a file with a line no window writes is
        // refused with the line named.
        return LoadCheckedListFile(path, lines);
    } catch (const Error&) {
        // Callers rely on an empty list after an error, so anything already put into it is dropped
        // before the message appears.
        lines.clear();
        ShowMessage(QStringLiteral("File ") + path + QStringLiteral(" is missing or damaged !"));
        return false;
    }
}

QStringList ReadFormulaFileOrCreate(const QString& path) {
    QStringList lines;
    if (!ReadFormulaFile(path, lines)) {
        // Only a missing file is created empty: a file that exists but cannot
        // be read keeps its contents.
        if (!QFileInfo::exists(ExistingPath(path))) SaveListFile(path, {});
    }
    return lines;
}

std::optional<QStringList> ReadFormulaStore() {
    QStringList lines;
    // An empty store and an unreadable one must stay distinct: the first gives a list without
    // lines and the save goes on, the second gives nullopt and the save stops.
    if (!ReadFormulaFile(FormulaStorePath(), lines)) return std::nullopt;
    return lines;
}

bool CopyExampleLibraryToStore() { return CopyListFileChecked(ExampleLibraryPath(), FormulaStorePath()); }

bool AppendToFormulaStore(const QString& line) {
    try {
        AppendLinesToFile(FormulaStorePath(), {line});
        return true;
    } catch (const Error& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
}

QString ReplaceLetter(const QString& text, QChar from, QChar to) {
    QString converted = text;
    converted.replace(from, to);
    return converted;
}

// X is the current form here, so Current falls through to X. "X^2" saved with the Parametric item
// is stored as "K^2".
QChar SingleTarget(SaveItem item) {
    switch (item) {
    case SaveItem::Parametric: return u'K';
    case SaveItem::Polar: return u'W';
    case SaveItem::Current: break;
    }
    return u'X';
}

// The current form is already K in this case, so the Parametric item is the one that leads to X:
// "K^2" is stored as "X^2".
QChar ParametricTarget(SaveItem item) {
    switch (item) {
    case SaveItem::Parametric: return u'X';
    case SaveItem::Polar: return u'W';
    case SaveItem::Current: break;
    }
    return u'K';
}

// Here W is the current form and the Polar item leads to K, so "W^2" saved through that item
// becomes "K^2".
QChar PolarTarget(SaveItem item) {
    switch (item) {
    case SaveItem::Parametric: return u'X';
    case SaveItem::Polar: return u'K';
    case SaveItem::Current: break;
    }
    return u'W';
}

SavePlan PlanSaveSingle(const QString& text, const QStringList& letters, const QString& nameText, QChar target,
                        const StoreReader& store) {
    const QString formula = Trim(text);
    // The formula is checked with the letters the user typed, before any conversion. A text that
    // fails never causes the store to be read.
    if (formula.isEmpty() || !CheckFormula(letters, formula)) return {Message74(nameText)};
    const std::optional<QStringList> read = store();
    if (!read) return {};
    const QStringList& lines = *read;
    SavePlan plan;
    AppendUnlessSaved(plan, ReplaceLetter(formula, u'X', target), lines);
    return plan;
}

SavePlan PlanSavePair(const PairSaveInput& input, QChar target, const StoreReader& store) {
    if (input.Focused != 1 && input.Focused != 2)
        return {{SaveStep::Kind::Message, kMessageFocusFormulaEdit, {}, MsgDlgType::Information, {}}};
    QString a = Trim(input.First), b = Trim(input.Second);
    // Both edits are checked at once, but in the tests that follow a wrong formula gives a message
    // only for the edit that has the focus.
    const bool badA = !CheckFormula({QStringLiteral("X")}, a);
    const bool badB = !CheckFormula({QStringLiteral("X")}, b);
    const bool onA = input.Focused == 1, onB = input.Focused == 2;
    if (input.EquationsWindow) {
        // The equations window objects to missing text only when both edits are empty. The other
        // order of tests objects as soon as the focused edit is empty.
        if (a.isEmpty() && b.isEmpty()) return {Message74(QStringLiteral("Formula "), QStringLiteral(".This formula cannot be saved"))};
        if ((badA && onA) || (badB && onB)) return {Message74(QStringLiteral("Formula"))};
    } else {
        if (a.isEmpty() && onA) return {Message74(input.FirstName)};
        if (b.isEmpty() && onB) return {Message74(input.SecondName)};
        if (badA && onA) return {Message74(input.FirstName)};
        if (badB && onB) return {Message74(input.SecondName)};
    }
    const std::optional<QStringList> read = store();
    if (!read) return {};
    const QStringList& lines = *read;
    a = ReplaceLetter(a, u'X', target);
    b = ReplaceLetter(b, u'X', target);
    // An empty edit never counts as a duplicate, even if the store should contain an empty line.
    const bool dupA = !a.isEmpty() && lines.contains(a);
    const bool dupB = !b.isEmpty() && lines.contains(b);
    SavePlan plan;
    // In the plain case the focus no longer matters and both formulas are stored, the first one
    // first. "X^2" and "X+1" with target K give the steps Append "K^2" and Append "K+1".
    if (!dupA && !dupB && !badA && !badB) {
        if (!a.isEmpty()) plan.push_back(Append(a));
        if (!b.isEmpty()) plan.push_back(Append(b));
        return plan;
    }
    // Duplicates are reported for both edits in the equations window, otherwise only for the
    // focused one. The messages are put into the plan before the append that may follow.
    if (dupA && (input.EquationsWindow || onA)) plan.push_back(Message75());
    if (dupB && (input.EquationsWindow || onB)) plan.push_back(Message75());
    if (!dupA) {
        if (!badA && !a.isEmpty()) plan.push_back(Append(a));
    } else if (!dupB) {
        if (!badB && !b.isEmpty()) plan.push_back(Append(b));
    }
    return plan;
}

SavePlan PlanSaveParametric(const QString& xText, const QString& yText, int chosen, QChar target,
                            const StoreReader& store) {
    static constexpr char16_t kNames[2][18] = {u"Function f(k) = x", u"Function f(k) = y"};
    const QString texts[2] = {Trim(xText), Trim(yText)};
    // Any value of `chosen` other than 2 selects the x edit, so the index stays within the two
    // texts.
    const int index = chosen == 2 ? 1 : 0;
    if (texts[index].isEmpty()) return {Message74(QString::fromUtf16(kNames[index]))};
    // Both components are checked although only the chosen one is stored. The other may be empty,
    // but if it is wrong it stops the save, and the message names it.
    for (int k = 0; k < 2; ++k) {
        if (!texts[k].isEmpty() && !CheckFormula({QStringLiteral("X"), QStringLiteral("K")}, texts[k]))
            return {Message74(QString::fromUtf16(kNames[k]))};
    }
    const std::optional<QStringList> read = store();
    if (!read) return {};
    const QStringList& lines = *read;
    // X and K both stand for the parameter, so they are first merged into K and then turned into
    // the target. "X+K" with target W becomes "K+K" and then "W+W"; in the reverse order the X
    // would end as K.
    QString formula = ReplaceLetter(texts[index], u'X', u'K');
    formula = ReplaceLetter(formula, u'K', target);
    SavePlan plan;
    AppendUnlessSaved(plan, formula, lines);
    return plan;
}

SavePlan PlanSavePolar(const QString& text, QChar target, const StoreReader& store) {
    const QString name = QStringLiteral("Function f(w)");
    const QString formula = Trim(text);
    // A typed K has to be refused before the copy is made, because there it could not be told from
    // a converted W.
    if (formula.isEmpty() || formula.contains(u'K')) return {Message74(name)};
    // The copy serves only the check, with W and X both written as K. The stored line is built
    // from the formula itself: "2*W" is checked as "2*K" and, with target X, stored as "2*X".
    const QString copy = ReplaceLetter(ReplaceLetter(formula, u'W', u'K'), u'X', u'K');
    if (!CheckFormula({QStringLiteral("K")}, copy)) return {Message74(name)};
    const std::optional<QStringList> read = store();
    if (!read) return {};
    const QStringList& lines = *read;
    SavePlan plan;
    AppendUnlessSaved(plan, ReplaceLetter(ReplaceLetter(formula, u'X', u'W'), u'W', target), lines);
    return plan;
}

// Any kind other than W or K is handled as explicit. In each branch P is replaced only in the text
// that is checked, while the stored line keeps it, so that HasFamilyParameter still finds it. For
// kind W and target K, "P*W+PI" is checked as "K*K+PI" and stored as "P*K+PI".
SavePlan PlanSaveFamily(const QString& text, QChar kind, QChar target, const StoreReader& store) {
    const QString formula = Trim(text);
    QString stored;
    if (kind == u'W') {
        const QString name = QStringLiteral("Function f(p,w)");
        if (formula.isEmpty()) return {Message74(name)};
        const QString copy = FamilyParameterAs(ReplaceLetter(ReplaceLetter(formula, u'W', u'K'), u'X', u'K'), u'K');
        // The empty second argument replaces Message74's default tail, so this message leaves out
        // the sentence that the formula cannot be saved.
        if (formula.contains(u'K') || !CheckFormula({QStringLiteral("K")}, copy)) return {Message74(name, QString())};
        stored = ReplaceLetter(ReplaceLetter(formula, u'X', u'W'), u'W', target);
    } else if (kind == u'K') {
        const QString name = QStringLiteral("Function f(p,k)");
        if (formula.isEmpty() ||
            !CheckFormula({QStringLiteral("X"), QStringLiteral("K")}, FamilyParameterAs(formula, u'X')))
            return {Message74(name)};
        stored = ReplaceLetter(ReplaceLetter(formula, u'X', u'K'), u'K', target);
    } else {
        const QString name = QStringLiteral("Function f(p,x)");
        if (formula.isEmpty() || !CheckFormula({QStringLiteral("X")}, FamilyParameterAs(formula, u'X')))
            return {Message74(name)};
        stored = ReplaceLetter(formula, u'X', target);
    }
    const std::optional<QStringList> read = store();
    if (!read) return {};
    const QStringList& lines = *read;
    SavePlan plan;
    AppendUnlessSaved(plan, stored, lines);
    return plan;
}

// A failed append does not stop the remaining steps, and one success is enough for true. An empty
// plan, or one with messages only, returns false.
bool RunSavePlan(const SavePlan& plan) {
    bool stored = false;
    for (const SaveStep& step : plan) {
        if (step.What == SaveStep::Kind::Message) ShowCatalogueMessage(step.Message, step.Args, step.Type);
        else if (AppendToFormulaStore(step.Line)) stored = true;
    }
    return stored;
}

}  // namespace kv
