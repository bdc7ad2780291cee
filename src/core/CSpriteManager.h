#pragma once

#include <string>
#include <string_view>

#include "core/define/Colors.h"
#include "engine/Object.h"
#include "engine/Singleton.h"

namespace varnok {

namespace CGameUtils {

/// The folder of the current language's pictures, such as "ko-KR".
std::string GetRegionStr();

} // namespace CGameUtils

/// Knows in which atlas a picture lies. Each look-up gives the name to hand to SetSprite; "None" and "" give none.
class CSpriteManager : public Object, public Singleton<CSpriteManager> {
public:
    static constexpr Gradient basicColorGradient{kWhite, kWhite};
    static constexpr Gradient playerAttackedColorGradient{Define::playerAttackedColor, Define::playerAttackedColor};
    static constexpr Gradient reflectionColorGradient{Define::reflectionHexColor_Up, Define::reflectionHexColor_Down};
    static constexpr Gradient hpAbsorptionColorGradient{Define::hpAbsorptionHexColor_Up,
                                                        Define::hpAbsorptionHexColor_Down};
    static constexpr Gradient petColorGradient{Define::petHexColor_Up, Define::petHexColor_Down};
    static constexpr Gradient petCriticalColorGradient{Define::petHexColor_CriticalUp, Define::petHexColor_Down};
    static constexpr Gradient petUpgradeCriticalColorGradient{Define::petHexColor_UpgradeCriticalUp,
                                                              Define::petHexColor_Down};
    static constexpr Gradient criticalColorGradient{Define::criticalHexColor_Up, Define::criticalHexColor_Down};
    /// The shared picture of nothing, which keeps its place in a row.
    static constexpr std::string_view kNoneImage = "NoneImage";

    /// The general icons go by their bare names, so a picture can also be given one directly.
    static std::string GetDynamicSprites(std::string_view spriteName) { return InAtlas("", spriteName); }
    static std::string GetCostumeSprites(std::string_view spriteName) { return InAtlas("Costume/", spriteName); }

    static std::string GetCutSceneSprites(std::string_view spriteName);
    static std::string GetCutScenePreviewSprites(std::string_view spriteName);
    static std::string GetTitleSprites(std::string_view spriteName);
    static std::string GetVarnokTitleSprites(std::string_view spriteName);
    static std::string GetLocaleSprites(std::string_view spriteName) { return GetVarnokTitleSprites(spriteName); }

    /// What the names in the bound region's atlas `tag` begin with.
    std::string RequestAtlas(std::string_view tag) const;

    /// Binds the region atlases of the current language.
    void SetBindingSprites() { region = CGameUtils::GetRegionStr(); }

    /// After a change of language: drops the old region's pictures, too.
    void ResetBindingSprites();

protected:
    void OnCreated() override;

private:
    static std::string InAtlas(std::string_view atlas, std::string_view spriteName);

    std::string region;
};

} // namespace varnok
