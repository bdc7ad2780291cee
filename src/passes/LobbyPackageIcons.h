#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/view/Widget.h"

namespace varnok {

class UserData;
struct ShopTable;

/// A package's icon in the lobby's upper band, bound to the product of its purchase code.
class LobbyPackageIconBase : public Widget {
public:
    LobbyPackageIconBase(const WidgetSource& source, std::string_view purchaseCode)
        : Widget(source), purchaseCode(purchaseCode) {}

    /// Each time the upper band is drawn again.
    virtual void SetLobbyPacakge();
    /// When the daily products open again at the day's turn.
    virtual void UpdateLobbyDailyGemPackage() {}

protected:
    std::string purchaseCode;
    UserData* userData = nullptr;
};

/// The daily gems' icon: the days that the subscription has left, and a tap to take today's gems. Hidden while no
/// subscription runs; a passed one is ended here.
class LobbyDailyGemPackage : public LobbyPackageIconBase {
public:
    explicit LobbyDailyGemPackage(const WidgetSource& source);

    void SetLobbyPacakge() override;
    void UpdateLobbyDailyGemPackage() override;

private:
    void OnClickIcon();

    Label packageStateText{this, "packageStateText"};
    Button iconButton{this, "iconButton", [this] { OnClickIcon(); }};

    std::span<const ShopTable> liShopTable;
};

} // namespace varnok
