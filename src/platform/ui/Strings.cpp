#include "platform/ui/Strings.h"

#include "platform/base/Error.h"

namespace kv {

void Strings::CheckIndex(int index, int limit) const {
    if (index < 0 || index >= limit)
        throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString Strings::operator[](int index) const {
    CheckIndex(index, Count());
    return backend_.ItemAt(index);
}

void Strings::Put(int index, const QString& text) {
    CheckIndex(index, Count());
    backend_.SetItemAt(index, text);
}

int Strings::Add(const QString& text) {
    const int index = Count();
    backend_.InsertItem(index, text);
    return index;
}

void Strings::Insert(int index, const QString& text) {
    CheckIndex(index, Count() + 1);
    backend_.InsertItem(index, text);
}

void Strings::Delete(int index) {
    CheckIndex(index, Count());
    backend_.RemoveItem(index);
}

int Strings::IndexOf(const QString& text) const {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (backend_.ItemAt(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

void Strings::Assign(const QStringList& items) {
    Clear();
    AddStrings(items);
}

void Strings::AddStrings(const QStringList& items) {
    for (const QString& s : items) Add(s);
}

QStringList Strings::ToStringList() const {
    QStringList list;
    const int n = Count();
    list.reserve(n);
    for (int i = 0; i < n; ++i) list.append(backend_.ItemAt(i));
    return list;
}

QString Strings::Text() const {
    QString text;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        text += backend_.ItemAt(i);
        text += QStringLiteral("\r\n");
    }
    return text;
}

void Strings::SetText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList lines = t.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    Assign(lines);
}

}  // namespace kv
