/*
 * Packs the two end characters of a word, as UTF-16 units, into one number, so words that differ
 * only in between share it.
 */
#include "data/rows/TextTables.h"

#include "base/Text.h"

namespace varnok {
namespace {

constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr int kBitsInSurrogate = 10;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

char32_t FirstUnit(char32_t character) {
    return character < kFirstPairedCharacter
               ? character
               : kHighSurrogates + ((character - kFirstPairedCharacter) >> kBitsInSurrogate);
}

char32_t LastUnit(char32_t character) {
    // 0x10000 is a multiple of 1024, so the remainder needs no subtraction first.
    return character < kFirstPairedCharacter ? character : kLowSurrogates + character % (1 << kBitsInSurrogate);
}

} // namespace

int ForbiddenWordTable::GetIndex(std::string_view word) {
    const std::u32string characters = ToUtf32(ToLower(word));
    if (characters.empty()) {
        return 0;
    }
    // "Ab" gives 0x00610062; a first unit from 0x8000 up makes the result negative.
    return static_cast<int>(FirstUnit(characters.front()) << 16 | LastUnit(characters.back()));
}

} // namespace varnok
