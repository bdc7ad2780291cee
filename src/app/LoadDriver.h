#pragma once

#include "engine/Object.h"

namespace varnok {

/// Takes a login to the lobby: the charts, the server's time, the player's tables; and then keeps the session alive.
/// The first failure stops it for good, behind the popup that the failing step has opened.
class LoadDriver : public Object {
public:
    void GetTableData();

protected:
    /// Gives the data manager a blank player, and waits for the login.
    void OnCreated() override;

private:
    void InitUserData();
    Routine SetUserDataAsync();
    void StartSession();
    static Routine InitServerVerification();
};

} // namespace varnok
