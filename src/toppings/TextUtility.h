#pragma once

#include <cstdint>
#include <string>

// Text formatting shared by every screen.
class TextUtility {
  public:
    TextUtility() = delete;

    // A coin amount as the device writes whole numbers, always with digit
    // grouping and no decimals: 25000 reads "25,000" in English.
    static std::string CoinText(int32_t coins);
};
