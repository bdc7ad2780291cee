#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "rules/badges/ContentUpdateState.h"

namespace varnok {

/// Holds the lobby's badges. There is no timer: a feature asks for the narrowest refresh that covers its change.
///
///     badges.AddBadge<VarnokTitle_Once>([mark](bool isShown) { mark.SetActive(isShown); });
///     badges.AddSpreadTab(showMenuMark).AddBadge<Mission_Once>(showMissionMark);
class CContentUpdateStateManager : public Object, public Singleton<CContentUpdateStateManager> {
public:
    using Show = ContentUpdateStateBase::Show;

    /// The scene's manager, which is made without badges when there is none. So any scene may ask for a refresh.
    static CContentUpdateStateManager& Instance();

    /// A badge outside the fold-out menu.
    template <class Badge>
    void AddBadge(Show show) {
        auto badge = std::make_unique<Badge>(std::move(show));
        if constexpr (std::derived_from<Badge, ContentUpdateState_Period>) {
            contentUpdateState_Periods.push_back(std::move(badge));
        } else {
            contentUpdateState_NonSpreadOnces.push_back(std::move(badge));
        }
    }

    SpreadTab_Once& AddSpreadTab(Show show) { return contentUpdateState_SpreadOnces.emplace(std::move(show)); }

    void UpdateContentUpdateState_Period();

    // Inside the fold-out menu, and then its button.
    void UpdateContentUpdateState_SpreadOnces();
    void UpdateContentUpdateState_SpreadOnces(eLobbyContentStateType_Once kind);

    // Outside it. By kind, only the first such badge is refreshed.
    void UpdateContentUpdateState_NonSpreadOnces();
    void UpdateContentUpdateState_NonSpreadOnces(eLobbyContentStateType_Once kind);

    void UpdateContentUpdateState_Once_All();

private:
    std::vector<std::unique_ptr<ContentUpdateState_Period>> contentUpdateState_Periods;
    std::optional<SpreadTab_Once> contentUpdateState_SpreadOnces;
    std::vector<std::unique_ptr<ContentUpdateState_Once>> contentUpdateState_NonSpreadOnces;
};

} // namespace varnok
