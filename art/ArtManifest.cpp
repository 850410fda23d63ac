/*
 * Holds the fixed table of the art set and turns its entries into file names, resource paths and
 * pixel formats. The table's order is its key: the engine's picture indices count through the
 * first part, and the single pictures follow at fixed offsets from indexedCount. Static assertions
 * compare both parts with the constants in Pictures, so most slips in the order stop the build. A
 * caller picks an entry by index or by one of the named functions, then passes it on with a screen
 * ratio to get its path.
 */
#include "ArtManifest.h"

#include "OpType.h"

#include <array>
#include <string_view>

namespace {

// Digits and signs share one height, 36, and differ in width only.
constexpr QSize glyphSize(int width) {
    return {width, 36};
}
constexpr QSize buttonSize{46, 45};
constexpr QSize iconSize{32, 32};

// A row's position decides its index, so a new indexed picture must go where the engine's
// numbering expects it, not simply at the end. Digits run from 1 to 9 with 0 last. Rows without a
// fifth value take the default ground, Panel.
constexpr auto entries = std::to_array<ArtEntry>({
    {"digit-1", "glyphs.svg", glyphSize(26), "digit 1"},
    {"digit-2", "glyphs.svg", glyphSize(26), "digit 2"},
    {"digit-3", "glyphs.svg", glyphSize(26), "digit 3"},
    {"digit-4", "glyphs.svg", glyphSize(32), "digit 4"},
    {"digit-5", "glyphs.svg", glyphSize(32), "digit 5"},
    {"digit-6", "glyphs.svg", glyphSize(29), "digit 6"},
    {"digit-7", "glyphs.svg", glyphSize(30), "digit 7"},
    {"digit-8", "glyphs.svg", glyphSize(30), "digit 8"},
    {"digit-9", "glyphs.svg", glyphSize(29), "digit 9"},
    {"digit-0", "glyphs.svg", glyphSize(32), "digit 0"},
    {"sign-plus", "glyphs.svg", glyphSize(29), "plus sign"},
    {"sign-minus", "glyphs.svg", glyphSize(27), "minus sign"},
    {"sign-times", "glyphs.svg", glyphSize(37), "times sign"},
    {"sign-equals", "glyphs.svg", glyphSize(36), "equals sign"},
    {"button-plus-raised", "buttons.svg", buttonSize, "Plus button, raised"},
    {"button-plus-pressed", "buttons.svg", buttonSize, "Plus button, pressed"},
    {"button-minus-raised", "buttons.svg", buttonSize, "Minus button, raised"},
    {"button-minus-pressed", "buttons.svg", buttonSize, "Minus button, pressed"},
    {"button-times-raised", "buttons.svg", buttonSize, "Multiply button, raised"},
    {"button-times-pressed", "buttons.svg", buttonSize, "Multiply button, pressed"},
    {"button-go-up", "buttons.svg", buttonSize, "Go button, up"},
    {"button-go-down", "buttons.svg", buttonSize, "Go button, down"},
    {"reward-01", "mascot.svg", iconSize, "reward 1", ArtEntry::Ground::Transparent},
    {"reward-02", "mascot.svg", iconSize, "reward 2", ArtEntry::Ground::Transparent},
    {"reward-03", "mascot.svg", iconSize, "reward 3", ArtEntry::Ground::Transparent},
    {"reward-04", "mascot.svg", iconSize, "reward 4", ArtEntry::Ground::Transparent},
    {"reward-05", "mascot.svg", iconSize, "reward 5", ArtEntry::Ground::Transparent},
    {"reward-06", "mascot.svg", iconSize, "reward 6", ArtEntry::Ground::Transparent},
    {"reward-07", "mascot.svg", iconSize, "reward 7", ArtEntry::Ground::Transparent},
    {"reward-08", "mascot.svg", iconSize, "reward 8", ArtEntry::Ground::Transparent},
    {"reward-09", "mascot.svg", iconSize, "reward 9", ArtEntry::Ground::Transparent},
    {"reward-10", "mascot.svg", iconSize, "reward 10", ArtEntry::Ground::Transparent},
    {"reward-11", "mascot.svg", iconSize, "reward 11", ArtEntry::Ground::Transparent},
    {"reward-12", "mascot.svg", iconSize, "reward 12", ArtEntry::Ground::Transparent},
    {"reward-13", "mascot.svg", iconSize, "reward 13", ArtEntry::Ground::Transparent},
    {"background", "background.svg", QSize{541, 430}, "background"},
    {"window-icon", "window-icon.svg", iconSize, "window icon", ArtEntry::Ground::Transparent},
    {"exit", "exit.svg", iconSize, "exit picture", ArtEntry::Ground::Transparent},
    {"pencil", "pencil.svg", iconSize, "range dialog pencil", ArtEntry::Ground::Transparent},
});

// The indexed pictures come first, then the single ones: background, window icon, exit, pencil.
constexpr std::size_t singleCount = 4;
// With the 39 rows above this is 39 - 4 = 35: 14 glyphs, 8 buttons and 13 rewards. It is also the
// position of the first single picture.
constexpr std::size_t indexedCount = entries.size() - singleCount;
static_assert(indexedCount == Pictures::count, "one entry for each indexed picture");
// Both ends of the range belong to it, hence the + 1.
static_assert(ArtManifest::lastIndex - ArtManifest::firstIndex + 1 == Pictures::count);

// The entry an index names is the picture the engine means by it.
constexpr bool indexedAs(int index, std::string_view name) {
    // Evaluated by the compiler, so an index outside the table fails the build as well.
    return entries[static_cast<std::size_t>(index - ArtManifest::firstIndex)].name == name;
}
// The two ends of the digits: 0 is drawn after 9, not before 1.
static_assert(indexedAs(Pictures::digit(1), "digit-1") && indexedAs(Pictures::digit(0), "digit-0"));
static_assert(indexedAs(signPicture(OpType::Add), "sign-plus") &&
              indexedAs(signPicture(OpType::Minus), "sign-minus") &&
              indexedAs(signPicture(OpType::Multi), "sign-times") &&
              indexedAs(Pictures::equalsSign, "sign-equals"));
static_assert(indexedAs(raisedPicture(OpType::Add), "button-plus-raised") &&
              indexedAs(pressedPicture(OpType::Add), "button-plus-pressed") &&
              indexedAs(raisedPicture(OpType::Minus), "button-minus-raised") &&
              indexedAs(pressedPicture(OpType::Minus), "button-minus-pressed") &&
              indexedAs(raisedPicture(OpType::Multi), "button-times-raised") &&
              indexedAs(pressedPicture(OpType::Multi), "button-times-pressed"));
static_assert(indexedAs(Pictures::goUp, "button-go-up") &&
              indexedAs(Pictures::goDown, "button-go-down"));
// Only the first and last reward are compared; the ones between rely on the order of the rows.
static_assert(indexedAs(Pictures::firstReward, "reward-01") &&
              indexedAs(Pictures::lastReward, "reward-13"));
// The functions for single pictures below add 0 to 3 to indexedCount. Only the background's place
// is checked here, so moving one of the last three rows means changing its offset by hand.
static_assert(entries[indexedCount].name == "background");

} // namespace

// The span points into a constant table that lasts as long as the program, so it may be kept.
std::span<const ArtEntry> ArtManifest::all() {
    return entries;
}

// Gives nullptr for an index outside firstIndex to lastIndex, which includes the single pictures;
// callers have to test for it.
const ArtEntry *ArtManifest::indexed(int index) {
    if (index < firstIndex || index > lastIndex) {
        return nullptr;
    }
    // firstIndex itself gives row 0, "digit-1", and firstIndex + 9 gives "digit-0".
    return &entries[static_cast<std::size_t>(index - firstIndex)];
}

const ArtEntry &ArtManifest::background() {
    return entries[indexedCount];
}
const ArtEntry &ArtManifest::windowIcon() {
    return entries[indexedCount + 1];
}
const ArtEntry &ArtManifest::exitPicture() {
    return entries[indexedCount + 2];
}
const ArtEntry &ArtManifest::pencilPicture() {
    return entries[indexedCount + 3];
}

// The length is passed along because a string_view does not promise a closing zero byte.
QString ArtManifest::baseName(const ArtEntry &entry, int ratio) {
    QString name =
        QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
    // Ratio 1 adds no suffix: "digit-1" stays as it is, and at ratio 2 it becomes "digit-1@2x".
    if (ratio != 1) {
        name += QStringLiteral("@%1x").arg(ratio);
    }
    return name;
}

QString ArtManifest::pixelFileName(const ArtEntry &entry, int ratio) {
    return baseName(entry, ratio) + QStringLiteral(".pixels");
}

QString ArtManifest::resourcePath(const ArtEntry &entry, int ratio) {
    return QStringLiteral(":/abacuro/art/") + pixelFileName(entry, ratio);
}

// A panel covers its rectangle and needs no alpha. A cut-out picture has its colours already
// multiplied by alpha: white at alpha 0x80 is stored as 0x80808080. Both formats use 32 bits a
// pixel, so the size of the data does not tell them apart.
QImage::Format ArtManifest::pixelFormat(const ArtEntry &entry) {
    return entry.ground == ArtEntry::Ground::Panel ? QImage::Format_RGB32
                                                   : QImage::Format_ARGB32_Premultiplied;
}
