/*
 * Connects the exit popup's buttons to quitting and to outside pages. The OK button quits at once,
 * while the cafe and review buttons go through LeaveFor, which opens a localised address first.
 * The more-games page opens without ending the game.
 */
#include "lobby/shell/GameExitPopup.h"

#include "base/Settings.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "platform/CApplicationManager.h"

namespace varnok {
namespace {

// Built-in messages.

void LeaveFor(int address) {
    // A false result from OpenAddress skips the quit, so the player stays in the game.
    if (OpenAddress(CDataManager::GetStrDefTableLocale(address))) {
        Engine::Instance().Quit();
    }
}

} // namespace

void GameExitPopup::OnClickOkButton() {
    Engine::Instance().Quit();
}

void GameExitPopup::OnClickNaveCafe() {
    LeaveFor(BuiltinId::CommunityAddress);
}

void GameExitPopup::OnClickReview() {
    LeaveFor(BuiltinId::ReviewAddress);
}

void GameExitPopup::OnClickMoreGamesButton() {
    OpenAddress(Settings::Get().publisherUrl + "/games");
}

void GameExitPopup::OnCreated() {
    m_moreGamesButton.SetText(
        CDataManager::SelectLocaleString("더 많은 게임", "查看更多游戏", "查看更多遊戲", "More Games"));
    // Text and button are switched together, so that neither shows without the other.
    m_cafeText.SetActive(CApplicationManager::IsKorean());
    m_cafeButton.SetActive(CApplicationManager::IsKorean());
    m_reviewButton.SetActive(false);
}

} // namespace varnok
