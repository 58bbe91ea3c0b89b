// The item list of a list control (list box, combo box, radio group, memo
// lines): one interface over the different widgets.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

class Strings {
public:
    // What a control provides to hold its items.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual int ItemCount() const = 0;
        virtual QString ItemAt(int index) const = 0;
        virtual void SetItemAt(int index, const QString& text) = 0;
        virtual void InsertItem(int index, const QString& text) = 0;   // index == count appends
        virtual void RemoveItem(int index) = 0;
        virtual void RemoveAllItems() = 0;
    };

    explicit Strings(Backend& backend) : backend_(backend) {}
    Strings(const Strings&) = delete;
    Strings& operator=(const Strings&) = delete;

    int Count() const { return backend_.ItemCount(); }
    // Reading or writing outside 0..Count()-1 throws kv::Error ("List index out of bounds").
    QString operator[](int index) const;
    void Put(int index, const QString& text);
    int Add(const QString& text);                 // returns the new item's index
    void Insert(int index, const QString& text);  // 0..Count()
    void Delete(int index);
    void Clear() { backend_.RemoveAllItems(); }
    int IndexOf(const QString& text) const;       // ignores case; -1 when absent
    void Assign(const QStringList& items);
    void AddStrings(const QStringList& items);
    QStringList ToStringList() const;
    // The items joined with CR/LF after each one; SetText splits at CR/LF, CR or LF.
    QString Text() const;
    void SetText(const QString& text);

private:
    void CheckIndex(int index, int limit) const;
    Backend& backend_;
};

}  // namespace kv
