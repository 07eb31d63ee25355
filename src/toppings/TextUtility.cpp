#include "toppings/TextUtility.h"

#include "platform/NumberFormat.h"

std::string TextUtility::CoinText(int32_t coins) {
    return platform::NumberFormat::Current().Format(coins);
}
