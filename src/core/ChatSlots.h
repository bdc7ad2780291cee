#pragma once

#include "engine/Slot.h"

/// What the rest of the game asks of the chat.
namespace varnok::ChatSlots {

/// The player has a nickname and stands in the lobby: connect.
inline Slot<void()> actInitChatManager;

/// Join the first channel with room, with or without a notice.
inline Slot<void(bool showsNotice)> actFastJoin;

/// The game's language has changed.
inline Slot<void()> actResetLanguage;

/// Puts the chat behind the scene, or back in front of it.
inline Slot<void(bool isLock)> actSetLayerLock;

/// The back key's first call: if the chat fills the screen, it closes and says true.
inline Slot<bool()> actCloseFullChat;

/// Shows or hides the chat's small bar over the screen saver of the stages.
inline Slot<void(bool isOn)> actSetBurnInSmallChatOnOff;

} // namespace varnok::ChatSlots
