#pragma once

#include <string>
#include <vector>

#include "base/ToastTimes.h"
#include "core/popups/CPopupBase.h"

namespace varnok {

enum class eCommonTextPopupType {
    ClickLockType_SizeBig,
    ClickLockType_SizeSmall,
    ClickUnlockType_SizeBig,
    ClickUnlockType_SizeSmall,
};

/// A toast: a short message that rises, fades and destroys itself.
class CommonTextPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// It lives `popupTime` seconds and a tenth.
    void SetCommonTextPopup(std::string_view info, float popupTime, eCommonTextPopupType type);

    std::string text() const { return commonText.Text(); }

    /// The toasts that are alive now.
    static const std::vector<CommonTextPopup*>& Instances() { return instances; }

protected:
    void OnCreated() override { instances.push_back(this); }
    void OnDestroyed() override { std::erase(instances, this); }

private:
    static inline std::vector<CommonTextPopup*> instances;

    Node backgroundClickLockPanel{this, "backgroundClickLockPanel"};
    Node moveObjectRoot{this, "moveObjectRoot"};
    Picture commonImage{this, "commonImage"};
    Label commonText{this, "commonText"};
};

/// Opens a toast. The defaults give the usual refusal, which holds back taps while it shows.
void ShowToast(std::string_view info, float popupTime = kToastSeconds,
               eCommonTextPopupType type = eCommonTextPopupType::ClickLockType_SizeBig);

/// Opens a web page or a mail in the desktop's programs, or says in a toast that it could not be opened.
bool OpenAddress(std::string_view url);

} // namespace varnok
