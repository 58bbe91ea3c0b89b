// What the topics put into a snapshot the graph window takes of them: which
// of their records have their window open, and each topic's own values,
// which only that topic's routines read back. A snapshot's own fields hold
// only what any topic may ask of the window; the values of one topic stay
// with the topic, so a new topic adds no field to a shared struct.
//
// A topic's reader puts its values in under its record, and the routine of
// its record that the window calls with the snapshot takes them out:
//     void ReadCircleCurves(CurveTopics& topics) {
//         CircleFigure& f = topics.Topics.Put<CircleFigure>(kCircleTopic);
//         f.Radius = ...;
//     }
//     ... const CircleFigure* f = topics.Topics.Find<CircleFigure>(kCircleTopic);
// Copies of a snapshot share the values, which are not changed once read.
#pragma once
#include <memory>
#include <vector>

namespace kv {

struct GraphTopicRecord;

class TopicSnapshot {
public:
    // Marks the record's window as open in this snapshot.
    void SetOpen(const GraphTopicRecord& record) {
        if (!Open(record)) open_.push_back(&record);
    }
    bool Open(const GraphTopicRecord& record) const {
        for (const GraphTopicRecord* r : open_)
            if (r == &record) return true;
        return false;
    }
    // Whether any window is open of the records given.
    template <class... R>
    bool AnyOpen(const R&... records) const {
        return (Open(records) || ...);
    }

    // The record's values of type T, made afresh (value-initialized) for the
    // reader to fill; a second Put of the same type replaces the first.
    template <class T>
    T& Put(const GraphTopicRecord& record) {
        auto values = std::make_shared<T>();
        T& result = *values;
        for (Entry& e : values_) {
            if (e.record == &record && e.type == TypeKey<T>()) {
                e.values = std::move(values);
                return result;
            }
        }
        values_.push_back({&record, TypeKey<T>(), std::move(values)});
        return result;
    }
    // The record's values of type T, or nullptr while its reader put none.
    template <class T>
    const T* Find(const GraphTopicRecord& record) const {
        for (const Entry& e : values_)
            if (e.record == &record && e.type == TypeKey<T>()) return static_cast<const T*>(e.values.get());
        return nullptr;
    }
    // The record's values of type T, or values as a default-constructed T has
    // them while its reader put none.
    template <class T>
    const T& Get(const GraphTopicRecord& record) const {
        if (const T* values = Find<T>(record)) return *values;
        static const T none{};
        return none;
    }

private:
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    struct Entry {
        const GraphTopicRecord* record;
        const void* type;
        std::shared_ptr<void> values;
    };
    std::vector<const GraphTopicRecord*> open_;
    std::vector<Entry> values_;
};

}  // namespace kv
