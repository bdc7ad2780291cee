#pragma once

#include "engine/Slot.h"

namespace varnok {

enum class eSkillType { ForceActiveSkill, BuffActiveSkill, JumpRunSkill };

/// What has happened to a timed upgrade: it began or time has passed, an advert shortened it, or gems ended it.
enum class eSkillLevelUpEventType { None, Reward, ImmediateComplete };

/// What a feature calls after changing something that the lobby shows. The lobby fills them when it starts, so outside
/// it they do nothing, and a caller need not ask for the scene. Its coin bar is CPopupManager::UpdateGameBasicCoins's.
namespace LobbyRefresh {

/// The top bar's level, experience and package icons.
inline Slot<void()> actUpdateLobbyInfo;

/// The top bar, and the timed upgrade over the building of that kind of skill.
inline Slot<void(eSkillLevelUpEventType, eSkillType)> actUpdateLobbyLevelUpState;

/// The panel that swallows every touch while the hero leaves for a battle.
inline Slot<void(bool isOn)> actUiLockPanelOnOff;

/// The locks on the buttons, and the guide's fingers, which are animated right after a step was claimed.
inline Slot<void(bool isAfterCompleteClick)> actCheckContentsUnlock;

inline Slot<void()> actUpdateGuideMission;

/// The daily rewards of running packages.
inline Slot<void()> actUpdateLobbyPackageIcons;

/// The beginner's calendar and boost, and the progress missions.
inline Slot<void()> actUpdateLobbyLeftIcons;

} // namespace LobbyRefresh
} // namespace varnok
