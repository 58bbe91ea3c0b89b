#include "platform/base/Strings.h"

namespace kv {

int Pos(const QString& Sub, const QString& S) {
    if (Sub.isEmpty()) return 0;
    return static_cast<int>(S.indexOf(Sub)) + 1;
}

QString Copy(const QString& S, int Index, int Count) {
    if (Index < 1) Index = 1;
    const qsizetype start = Index - 1;
    if (Count <= 0 || start >= S.size()) return QString();
    return S.mid(start, Count);
}

void Delete(QString& S, int Index, int Count) {
    if (Index < 1 || Index > S.size() || Count <= 0) return;
    S.remove(Index - 1, Count);
}

void Insert(const QString& Source, QString& S, int Index) {
    if (Index < 1) Index = 1;
    if (Index > S.size() + 1) Index = static_cast<int>(S.size()) + 1;
    S.insert(Index - 1, Source);
}

namespace {
bool IsBlank(QChar c) { return c.unicode() <= u' '; }
}  // namespace

QString Trim(const QString& S) {
    qsizetype first = 0;
    qsizetype last = S.size();
    while (first < last && IsBlank(S[first])) ++first;
    while (last > first && IsBlank(S[last - 1])) --last;
    return S.mid(first, last - first);
}

QString TrimLeft(const QString& S) {
    qsizetype first = 0;
    while (first < S.size() && IsBlank(S[first])) ++first;
    return S.mid(first);
}

QString TrimRight(const QString& S) {
    qsizetype last = S.size();
    while (last > 0 && IsBlank(S[last - 1])) --last;
    return S.left(last);
}

QString UpperCase(const QString& S) {
    QString result = S;
    for (QChar& c : result) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

QString LowerCase(const QString& S) {
    QString result = S;
    for (QChar& c : result) {
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

QString AnsiUpperCase(const QString& S) {
    QString result = S;
    for (QChar& c : result) c = c.toUpper();
    return result;
}

int IndexOfText(const QStringList& List, const QString& S) {
    for (qsizetype i = 0; i < List.size(); ++i) {
        if (List[i].compare(S, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

QString ShownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace kv
