#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

/// Remembers what each player had when the server last took one of his saves, to hold it against his next login.
class ProgressLedger {
public:
    /// The loaded player's table is on its way to the server, and will arrive.
    void NoteSave(std::string_view table);

    /// Throws when the player who has just loaded differs from what was saved for him.
    void CheckLogin() const;

private:
    using Figures = std::vector<int64_t>;

    std::map<int64_t, std::map<std::string_view, Figures>> savedByPlayer;
};

} // namespace varnok
