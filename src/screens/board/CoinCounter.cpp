#include "screens/board/CoinCounter.h"

#include <algorithm>
#include <limits>

#include "app/Main.h"
#include "screens/board/Currency.h"
#include "toppings/TextUtility.h"

int CoinCounter::_holds = 0;

void CoinCounter::Hold(bool hold) {
    _holds = std::max(0, _holds + (hold ? 1 : -1));
}

void CoinCounter::Update() {
    if (Main::state == nullptr || Main::state->coin == nullptr) {
        return;
    }
    const int64_t inFlight = Currency::InFlight();
    if (panel) {
        panel->SetActive(_holds > 0 || inFlight > 0);
    }
    const int64_t shown = std::max<int64_t>(0, Main::state->coin->GetCoins() - inFlight);
    if (shown != _shown && amountText) {
        _shown = shown;
        amountText->text = TextUtility::CoinText(static_cast<int32_t>(
            std::min<int64_t>(shown, std::numeric_limits<int32_t>::max())));
    }
}
