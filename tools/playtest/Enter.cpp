#include <fmt/format.h>

#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

/// The platform's views open a few frames after they are asked for.
constexpr int kCalmSteps = 6;

/// Enough for a reward at every level.
constexpr double kEntrySeconds = 300;

bool TryTap(Playtest& game, std::string_view path) {
    const bool isTappable = !game.Screen().WhyNotTappable(path);
    if (isTappable) {
        game.Tap(path);
    }
    return isTappable;
}

void ChooseNickname(Playtest& game) {
    if (TryTap(game, "NicknamePopup/inputField")) {
        game.Type(fmt::format("Hero{}\n", CDataManager::usn() % 1'000'000));
    }
}

/// A select box can be left only by a pick, which is asked again.
void PickFirstItem(Playtest& game) {
    if (TryTap(game, "SelectedGachaPopup/ItemSelectedGachaSlot[0]/button")) {
        game.TapWhenReady("ReconfirmTextPopup/okButton");
    }
}

/// Does what a player in a hurry would do about the topmost popup.
void Dismiss(Playtest& game, const CPopupBase& popup) {
    if (popup.Name() == "NicknamePopup") {
        ChooseNickname(game);
    } else if (popup.Name() == "SelectedGachaPopup") {
        PickFirstItem(game);
    } else if (!popup.IsIgnoreBackButton()) {
        game.Back();
    } else {
        for (const char* button : {"directGainButton", "okButton", "closeButton"}) {
            if (TryTap(game, popup.Name() + "/" + button)) {
                return;
            }
        }
    }
}

/// True when there was nothing to do, and nothing to wait for.
bool MoveTowardsLobby(Playtest& game) {
    const CPopupManager* popups = CPopupManager::FindInstance();
    if (popups && popups->IsOpenServerPopup()) {
        throw PlaytestFailure("could not enter the lobby, " + game.DescribeScreen());
    }
    if (!popups || game.GetGame().GetEngine().IsInputLocked() || CSceneManager::eNowScene() == eScene::None ||
        !CommonTextPopup::Instances().empty() || game.Screen().IsVisible("SceneFade") ||
        TryTap(game, "PageView/okButton")) {
        return false;
    }
    if (CSceneManager::eNowScene() != eScene::LobbyScene) {
        if (!popups->isOpenPopup() && !TryTap(game, "SignInView/guestButton")) {
            TryTap(game, "HomeScene/gameStartButton");
        }
        return false;
    }
    if (const CPopupBase* top = popups->GetPopup()) {
        Dismiss(game, *top);
        return false;
    }
    return true;
}

} // namespace

void Playtest::Enter() {
    int calmSteps = 0;
    const auto hasArrived = [&] {
        calmSteps = MoveTowardsLobby(*this) ? calmSteps + 1 : 0;
        return calmSteps >= kCalmSteps;
    };
    WaitFor("the lobby", hasArrived, kEntrySeconds);
}

} // namespace varnok
