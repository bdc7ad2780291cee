#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

/// One text in the four languages. A language without a text differs from one whose text is empty.
struct LocaleTexts {
    std::optional<std::string> langKO;
    std::optional<std::string> langEN;
    std::optional<std::string> langCN;
    std::optional<std::string> langTW;
};

/// A text that charts refer to by key.
struct StringTable : LocaleTexts {
    std::string tableId;
};

/// A numbered text of the interface.
struct StringExTable : LocaleTexts {
    int tableIdx = 0;
};

/// A built-in message, which can be shown before any chart has loaded.
struct StringDefTable : LocaleTexts {
    int tableIdx = 0;
};

/// A word refused in nicknames or masked in chat.
struct ForbiddenWordTable {
    enum class eMatchType { Like, Match };

    static constexpr std::string_view NicknameType = "Nick";
    static constexpr std::string_view ChatType = "Chat";
    static constexpr std::string_view MatchType = "Match";
    static constexpr std::string_view LikeType = "Like";

    /// The bucket of a whole word, from its first and last UTF-16 units. Letter case makes no difference.
    static int GetIndex(std::string_view word);

    int tableId = 0;
    std::string forbiddenWord;
    std::string type;
    eMatchType matchType = eMatchType::Like;
};

} // namespace varnok
