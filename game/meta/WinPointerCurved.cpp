/*
 * Passes the multiplier of the entered zone and a matching text colour to the panel, whose Update
 * prices and paints the offer with them; a value outside 2 to 5 is still stored but shows in
 * white.
 */
#include "game/meta/WinPointerCurved.h"

#include "game/meta/WinMultiplier.h"

void WinPointerCurved::Muptiplier(int a) {
    WinMultiplier* panel = _Pannel.Get();
    if (!panel) return;
    panel->multiplyVal = a;
    switch (a) {
        case 2: panel->textColor = {0, 0.5f, 1, 1}; break;
        case 3: panel->textColor = {0, 1, 0, 1}; break;
        case 4: panel->textColor = {1, 0.75f, 0, 1}; break;
        case 5: panel->textColor = {1, 0, 0, 1}; break;
        default: panel->textColor = {1, 1, 1, 1}; break;
    }
}

const eng::MethodTable& WinPointerCurved::Methods() const {
    static const eng::MethodTable t{eng::Method<WinPointerCurved>("Muptiplier", &WinPointerCurved::Muptiplier)};
    return t;
}
