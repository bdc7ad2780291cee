#pragma once

#include <memory>

#include "rules/badges/ContentUpdateState.h"

namespace varnok {

/// Lit while the server holds any post for the player, expired or unpayable ones too. It asks the server each time.
class MailUpdate_Period : public ContentUpdateState_Period {
public:
    using ContentUpdateState_Period::ContentUpdateState_Period;

    void SetContentUpdateState() override;

protected:
    bool IsWaiting() const override { return isWaiting; }

private:
    bool isWaiting = false;
    std::shared_ptr<MailUpdate_Period*> self = std::make_shared<MailUpdate_Period*>(this); ///< Outlived by replies.
};

} // namespace varnok
