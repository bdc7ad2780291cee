#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "core/popups/CPopupBase.h"
#include "engine/services/HttpClient.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/monkey/ProgressLedger.h"

namespace varnok {

/// Plays at random and makes trouble. It taps whatever can be tapped, so a new screen needs nothing here.
class Monkey {
public:
    /// The game stands in the lobby.
    Monkey(Playtest& game, uint64_t seed);
    ~Monkey();

    /// Throws, with its last moves, on a reported error, a screen with no way out, or lost progress.
    void Play(int taps);

    /// Shows that the lobby can still be reached from here, or throws.
    void FindWayOut();

    /// The popups' templates that it has not opened so far, across every relaunch and on the screen now, but for those
    /// that no screen opens.
    std::vector<std::string> UnopenedPopups();

    /// Popups' templates that the game has but no screen opens.
    static const std::vector<std::string>& PopupsWithoutOpener();

private:
    void MakeMove();
    void TapSomething();
    void PressBack();
    /// Back, as one looking for the lobby presses it: a second time when the first did not leave the screen.
    void BackOut();
    void TypeSomething();
    /// Return in the focused field, if there is one.
    void Send();
    void Swipe();
    void Idle();
    /// In a battle, waits for its end.
    void WatchBattle();
    void VisitBackground();
    void JumpClock();
    void Relaunch();
    void BreakRequests();

    /// The topmost popup, as it was when this was made.
    struct FacedPopup {
        FacedPopup();
        bool HasClosed() const;
        /// Closed, and another of its kind stands on top in its place, over the same popup: the next link of a chain,
        /// such as the claim of one more level.
        bool HasMadeWayForItsNext() const;

        Weak<CPopupBase> popup;
        std::string kind;
        /// What it was opened over.
        Weak<Object> holder;
        bool wasOpen = false;
    };
    /// Until the game is no longer loading, as long as a player would wait for it.
    void WaitForLoading();
    /// ", where it can tap A, B"
    std::string DescribeTappable();
    void Wait(double seconds);
    void AfterMove();
    HttpInterception Intercept(const HttpRequest& request);
    void Note(std::string move);
    /// Holds each of the player's tables, as he has just loaded, against the row the server keeps.
    void CheckServerRows();
    void NoteOpened();
    /// A template with no items of its own leaves no trace when it is placed in another: it counts as opened once
    /// a node placed under its id shows.
    void FindShells();
    void NoteShownShells(const std::vector<NodeReport>& nodes);

    Playtest& game;
    RandomSource random;
    ProgressLedger ledger;
    std::deque<std::string> lastMoves;
    int tapCount = 0;
    bool playerLoaded = true;

    std::map<std::string, int> tapsByKind;
    std::set<std::string> opened;
    std::set<std::string> popups;
    /// The templates without items of their own, by the ids under which they are placed.
    std::multimap<std::string, std::string, std::less<>> shellsById;

    /// What the screen showed at the last move, if it was a tap, and where it tapped.
    struct LastTap {
        std::string path;
        std::vector<NodeReport> before;
    };
    std::optional<LastTap> lastTap;

    HttpInterception trouble;
    int requestsToSpare = 0;
    int requestsToBreak = 0;
    int freshNames = 0;
};

/// Where a tap changed the screen beyond what it tapped: the deepest part that holds every text or picture it changed
/// or brought up, or nothing. A list's cells are left out, since they change together with whatever is chosen.
std::string WhereTapChanged(std::string_view tapped, const std::vector<NodeReport>& before,
                            const std::vector<NodeReport>& after);

/// Whether the veteran has levelled what he wears to its top: strong enough for the deep rift, or still losing its
/// harder fights.
enum class VeteranGear { LevelledToTheTop, AsFound };

/// From the lobby: the veteran whom the monkey plays, with every screen within his taps, in the lobby again.
void MakeMonkeysVeteran(Playtest& game, VeteranGear gear = VeteranGear::LevelledToTheTop);

/// Lets a monkey loose on a new or a veteran account. Without a start time of its own, a seed always has the same.
/// Returns the popups it never opened.
std::vector<std::string> PlayMonkey(PlaytestOptions options, bool asVeteran, int taps);

} // namespace varnok
