// The line styles of the 2D graphs: one record per topic, chosen by
// GraphStyleIndex, and the fill colours of single topics.
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kv {

static_assert(std::endian::native == std::endian::little);

#pragma pack(push, 1)
struct TopicGraphStyle {                     // one per-topic style record, stored in Col.ini
    std::int32_t Colors[24];                 // colour (0x00BBGGRR) of line slot 1..24
    std::uint8_t Styles[24];                 // 0 solid, 1 dashed, 2 dotted, 3 dash-dot
    std::uint8_t Bold[24];                   // non-zero: pen width 2
    std::uint8_t KoordZeig;                  // coordinate axes shown
    std::uint8_t KoordSkal;                  // scale marks on the axes
    std::uint8_t KoordBeschr;                // axis labels
    std::uint8_t TextZeig;                   // text block of the graph shown
    std::uint8_t RasterZeig;                 // grid shown
    std::uint8_t Koordvorn;                  // axes drawn in front of the curves
    std::uint8_t KoordInnen;                 // scale marks inside the axes
    std::int32_t KoordCol;                   // axis colour
};
#pragma pack(pop)
static_assert(offsetof(TopicGraphStyle, Styles) == 96);
static_assert(offsetof(TopicGraphStyle, Bold) == 120);
static_assert(offsetof(TopicGraphStyle, KoordZeig) == 144);
static_assert(offsetof(TopicGraphStyle, KoordInnen) == 150);
static_assert(offsetof(TopicGraphStyle, KoordCol) == 151);
static_assert(sizeof(TopicGraphStyle) == 155);

inline constexpr int kGraphStyleCount = 201;       // records 0..200; 0..121 live in Col.ini
inline constexpr int kFileGraphStyleCount = 122;
inline constexpr int kFillColourCount = 81;        // entries 0..80; 0..46 live in Col.ini
inline constexpr int kFileFillColourCount = 47;

inline constinit std::array<TopicGraphStyle, kGraphStyleCount> GraphStyles{};
inline constinit std::array<TopicGraphStyle, kGraphStyleCount> GraphStylesSaved{};   // backup of records
inline constinit std::uint8_t GraphStyleIndex = 0;                                   // the current record
inline constinit std::array<std::int32_t, kFillColourCount> FillColours{};
inline constinit std::array<std::int32_t, kFillColourCount> FillColoursSaved{};

// Copies the current record (GraphStyleIndex) and all fill colours into the
// backups, and back.
void SaveTopicStyle();
void RestoreTopicStyle();

}  // namespace kv
