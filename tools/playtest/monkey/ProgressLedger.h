#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

/// Remembers what each player had when the server last took one of his saves, to hold it against his next login.
class ProgressLedger {
public:
    /// The loaded player's table is on its way to the server, and will arrive.
    void NoteSave(std::string_view table);

    /// The loaded player's table did not reach the server.
    void NoteLostSave(std::string_view table);

    /// Throws when the player who has just loaded differs from what was saved for him.
    void CheckLogin() const;

private:
    using Figures = std::vector<int64_t>;

    std::map<int64_t, std::map<std::string_view, Figures>> savedByPlayer;
    /// A stage's clear is saved in two tables, and one that reached only one of them is undone at the next login, to
    /// be played again: until the lost one has reached the server, neither holds the road.
    std::map<int64_t, std::set<std::string_view>> lostClearSaves;
};

} // namespace varnok
