#include "toppings/TextUtility.h"

#include "engine/platform/NumberFormat.h"

std::string TextUtility::CoinText(int32_t coins) {
    return engine::NumberFormat::Current().Format(coins);
}
