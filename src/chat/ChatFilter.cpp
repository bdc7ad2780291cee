/*
 * Cleans a chat message in stages, each working on the result of the one before: trimming,
 * removing tags, masking whole words, then masking parts. Whole words are looked up piece by piece
 * in an indexed table, while parts are searched for through the entire text.
 */
#include "chat/ChatFilter.h"

#include <regex>
#include <vector>

#include "base/CommonExtention.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/ChartRegistries.h"

namespace varnok {
namespace {

// Counts characters rather than bytes, so a three-letter word of two-byte letters gives three
// stars, not six.
std::string Stars(std::string_view word) {
    return std::string(static_cast<size_t>(ToUtf32(word).size()), '*');
}

/// The pieces between the white-space characters, empty ones too.
std::vector<std::string> SplitAtWhiteSpace(std::string_view text) {
    // Starting with one piece means that text with n white-space characters gives n + 1 pieces,
    // and empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char32_t character : ToUtf32(text)) {
        if (IsWhiteSpaceOrZeroWidth(character)) {
            pieces.emplace_back();
        } else {
            pieces.back() += ToUtf8(std::u32string_view(&character, 1));
        }
    }
    return pieces;
}

std::string MaskWholeWords(const std::string& text) {
    std::vector<std::string> pieces = SplitAtWhiteSpace(text);
    bool isMasked = false;
    for (std::string& piece : pieces) {
        if (piece.empty()) {
            continue;
        }
        const auto bucket = CDataManager::dicForbiddenChatMatchTable.Find(ForbiddenWordTable::GetIndex(piece));
        if (!bucket) {
            continue;
        }
        for (const auto& [id, row] : *bucket) {
            if (EqualsIgnoreCase(piece, row.forbiddenWord)) {
                piece = Stars(row.forbiddenWord);
                isMasked = true;
            }
        }
    }
    // Joining puts a plain space where each white-space character stood, so text without a match
    // is returned as it was instead.
    return isMasked ? Join(pieces, " ") : text;
}

std::string MaskParts(std::string text) {
    for (const auto& [id, row] : CDataManager::dicForbiddenChatLikeTable) {
        const std::string word = ToLower(row.forbiddenWord);
        // An empty word would be found at every position and move the search on by nothing, so the
        // loop below would not end.
        if (word.empty()) {
            continue;
        }
        const std::string stars = Stars(row.forbiddenWord);
        // Case is folded only in ASCII, which keeps every byte where it was.
        for (size_t at = ToLower(text).find(word); at != std::string::npos; at = ToLower(text).find(word, at)) {
            text.replace(at, word.size(), stars);
            // Going on after the stars keeps them from being matched again: with "abc" in
            // "xabcabc", the first match is at 1 and the search resumes at 4.
            at += stars.size();
        }
    }
    return text;
}

} // namespace

std::string ProcessForbiddenWord(std::string_view message) {
    if (message.empty()) {
        return std::string(message);
    }
    const std::string trimmed = TrimWithZeroWidth(message);
    if (trimmed.empty()) {
        return trimmed;
    }
    static const std::regex tag("<[^<>]*>");
    const std::string untagged = std::regex_replace(trimmed, tag, "");
    return MaskParts(MaskWholeWords(untagged));
}

} // namespace varnok
