#pragma once

#include <map>

#include "base/eStageBattleType.h"
#include "rules/stages/Road.h"
#include "tools/playtest/bot/Hand.h"
#include "tools/playtest/bot/Smith.h"
#include "tools/playtest/bot/Timeline.h"

namespace varnok {

/// The bot on the road. He goes on until he loses, and then repeats an earlier stage until he has grown stronger or
/// a new day has begun.
class Fighter {
public:
    Fighter(Playtest& game, Timeline& timeline, Smith& smith)
        : game(game), hand(game), timeline(timeline), smith(smith) {}

    /// From the lobby to the lobby: one try at the next stage, or a few repeats.
    void GoOut();
    /// The same, but through the guide's go-to where that leads to the stage he has in mind.
    void GoOutFor(int guidedStageId);

    /// From the lobby, or from the trials' tab that `path` opens, to the lobby: every ticket of the day on the
    /// trial that the tab offers. False while the trials are shut or he has no ticket.
    bool PlayTrials(std::string_view path = "dailyCard/cardButton");

    /// From the lobby to the lobby: the next stage of the first weekly ladder that is open to him, unless it has
    /// beaten him at his present strength. False when there is none.
    bool PlayLadder();

    /// From the lobby to the lobby: the next stage of the hard road, once its chapter is open, unless it has beaten him
    /// at his present strength. False when there is none.
    bool PlayHardRoad();

    /// From the lobby to the lobby: a series on the highest floor of the rift or the deep rift, as many runs as he has
    /// tickets, or a sweep of the floor below while the top one has beaten him at his present strength. He buys a
    /// ticket with demon souls when he has none, and claims the deep rift's gauge when it is full. False when it is
    /// shut or he has no ticket.
    bool PlayRift(eStageBattleType type);

    /// From the lobby to the lobby: the raid's present boss with the party of his own style. False while it is shut or
    /// he has no ticket.
    bool PlayRaid();

    /// Whether the next stage has beaten him.
    bool HasLost() const { return losses > 0; }

private:
    bool DaresNextStage() const;
    /// When the bag is nearly full: puts on what is better, feeds what he can to his gear, and sells the rest in bulk.
    void MakeRoom();
    /// In the road's tab.
    void ChooseNormalMode();
    /// From the stage window, on the road of its tab.
    void Start(int stageId, const Road& road = Road());
    void TryNextStage();
    void RepeatEarlierStage();
    /// Until the result shows. True for a win.
    bool Fight(std::string_view clearPopup = "StageClearPopup");
    /// Whether he has grown enough since that kind beat him, or has slept on it since.
    bool DaresAgain(eStageBattleType type) const;
    void NoteOutcome(eStageBattleType type, bool isWon);
    void UseSkills();
    void ReturnToLobby();

    Playtest& game;
    Hand hand;
    Timeline& timeline;
    Smith& smith;
    double fightSeconds = 0;
    /// The last loss of each kind that he has not yet made up for, the road's too.
    struct Setback {
        double strength;
        int day;
    };
    /// Since the road's last first clear.
    int losses = 0;
    std::map<eStageBattleType, Setback> setbacks;
};

} // namespace varnok
