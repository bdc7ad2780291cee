#pragma once

#include "widgets/figures/PlayerBase.h"

namespace varnok {

/// The hero at ease: in the lobby, and trying on costumes.
class Player_Ui : public PlayerBase {
public:
    void SetPlayerUi();

    void Idle() { figure.SetState("Idle"); }
    void Run() { figure.SetState("Run"); }

    /// Tries a costume on. One that brings no weapon is shown with that of `weaponType`, the style being dressed.
    void PrevealCostumeUi(const CostumeData& previewed, std::string_view weaponType);
};

} // namespace varnok
