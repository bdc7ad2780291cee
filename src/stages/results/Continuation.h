#pragma once

#include <string>

namespace varnok {

/// The three ways out of a result.
enum class ResultExit { Lobby, Replay, NextStage };

/// Where a result leads when the player does nothing.
struct Continuation {
    static constexpr int kShortWait = 5;
    static constexpr int kLongWait = 10;

    // The plain ones, which every kind of stage has.
    static Continuation ToLobby();
    static Continuation ToReplay();
    static Continuation ToNextStage();

    ResultExit exit;
    int seconds;
    std::string title; ///< "{0}" stands for the seconds left.
    bool isReplayRefused = false;
    bool isNextRefused = false;
};

} // namespace varnok
