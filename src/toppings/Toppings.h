// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "toppings/ToppingCategory.h"
#include "toppings/ToppingInfo.h"

// The fixed catalogue of the 58 toppings and of the nine category sets.
// Every other part of the game reads toppings through the one initialised
// instance in `toppings`; ids are the only topping data anybody saves.
class Toppings {
  public:
    static constexpr int32_t BACON = 1;
    static constexpr int32_t BLACK_OLIVE = 2;
    static constexpr int32_t BROCOLLI = 3;
    static constexpr int32_t CAVIAR = 4;
    static constexpr int32_t CHILLI_SQUID = 5;
    static constexpr int32_t CHORIZO = 6;
    static constexpr int32_t EGG_PLANT = 7;
    static constexpr int32_t GARLIC = 8;
    static constexpr int32_t GOLDEN_BROCOLLI = 9;
    static constexpr int32_t GOLDEN_HAM = 10;
    static constexpr int32_t GOLDEN_JALAPENO = 11;
    static constexpr int32_t GOLDEN_MUSHROOM = 12;
    static constexpr int32_t GOLDEN_OLIVE = 13;
    static constexpr int32_t GOLDEN_PEPPERONI = 14;
    static constexpr int32_t GOLDEN_TOMATO = 15;
    static constexpr int32_t HAM = 16;
    static constexpr int32_t JALAPENO = 17;
    static constexpr int32_t MUSHROOM = 18;
    static constexpr int32_t PEPPERONI = 19;
    static constexpr int32_t PINEAPPLE = 20;
    static constexpr int32_t PRAWN = 21;
    static constexpr int32_t QUAIL_EGG = 22;
    static constexpr int32_t RED_ONION = 23;
    static constexpr int32_t SALMON = 24;
    static constexpr int32_t SPINACH = 25;
    static constexpr int32_t STUFFED_OLIVE = 26;
    static constexpr int32_t SWEET_CORN = 27;
    static constexpr int32_t SWISS_CHEESE = 28;
    static constexpr int32_t TANDOORI_CHICKEN = 29;
    static constexpr int32_t TOMATO = 30;
    static constexpr int32_t UNUSUAL_MUSHROOM = 31;
    static constexpr int32_t ANCHOVY = 32;
    static constexpr int32_t BELL_PEPPER = 33;
    static constexpr int32_t MOZZARELLA_BALL = 34;
    static constexpr int32_t ARUGULA = 35;
    static constexpr int32_t SQUEEZY_CHEESE = 36;
    static constexpr int32_t COD = 37;
    static constexpr int32_t SMOKED_CHEESE = 38;
    static constexpr int32_t CURRIED_GOAT = 39;
    static constexpr int32_t TURKEY_DINOSAURS = 40;
    static constexpr int32_t HALLOUMI = 41;
    static constexpr int32_t FIRECRACKER_TOFU = 42;
    static constexpr int32_t CHILLI_CHEESE = 43;
    static constexpr int32_t RED_SAVINA_HABANERO = 44;
    static constexpr int32_t GORGONZOLA = 45;
    static constexpr int32_t FRIED_SOFT_SHEEL_CRAB = 46;
    static constexpr int32_t PAN_SEARED_SCALLOPS = 47;
    static constexpr int32_t VENISON = 48;
    static constexpr int32_t TRUFFLE_SLICE = 49;
    static constexpr int32_t BLOWFISH_SASHIMI = 50;
    static constexpr int32_t MOOSE_CHESE = 51;
    static constexpr int32_t LOBSTER_TAIL_THERMIDOR = 52;
    static constexpr int32_t GOLDEN_CHEESE = 53;
    static constexpr int32_t GOLDEN_SHRIMP = 54;
    static constexpr int32_t GOLDEN_CAVIAR = 55;
    static constexpr int32_t SPICY_MEATBALL = 56;
    static constexpr int32_t GOAT_CHEESE = 57;
    static constexpr int32_t STRANGE_EGG = 58;

    // The catalogue, set by Initialize; null before start-up has built it.
    static Toppings* toppings;

    Toppings() = default;
    ~Toppings();
    Toppings(const Toppings&) = delete;
    Toppings& operator=(const Toppings&) = delete;

    // Builds the catalogue and makes this instance the shared one.
    void Initialize();

    // The topping with that id. Slots without a topping (0, 59) and ids
    // outside the catalogue, which only a damaged save can hold, answer the
    // tomato slice so that the board always has something to draw.
    const ToppingInfo& Get(int32_t id) const;

    // Whether the id names a topping of the catalogue (1..58).
    bool Contains(int32_t id) const;

    using Slot = std::optional<ToppingInfo>;

    // The filled slots of the catalogue, walked in place. Written by hand
    // rather than with a range adaptor: the browser build's standard library
    // has no std::views.
    class Filled {
      public:
        class Iterator {
          public:
            Iterator(const Slot* at, const Slot* end) : _at(at), _end(end) { Skip(); }
            const ToppingInfo& operator*() const { return **_at; }
            const ToppingInfo* operator->() const { return &**_at; }
            Iterator& operator++() {
                ++_at;
                Skip();
                return *this;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

          private:
            void Skip() {
                while (_at != _end && !_at->has_value()) {
                    ++_at;
                }
            }
            const Slot* _at;
            const Slot* _end;
        };
        Filled(const Slot* begin, const Slot* end) : _begin(begin), _end(end) {}
        Iterator begin() const { return {_begin, _end}; }
        Iterator end() const { return {_end, _end}; }

      private:
        const Slot* _begin;
        const Slot* _end;
    };

    // Toppings 1 to 58 in id order, read from the catalogue as it is walked.
    Filled GetAll() const { return {_toppings.data(), _toppings.data() + _toppings.size()}; }

    // The set bonus of a complete category set; 0 for NONE.
    int32_t GetCategoryPercentage(ToppingCategory category) const;
    // The display name of a category ("vegetarian"); none for NONE.
    std::optional<std::string> GetCategoryName(ToppingCategory category) const;
    // The display name of the category whose achievement unlocks `topping`;
    // none when it has no achievement lock. Here rather than on ToppingInfo,
    // which knows no catalogue: the names are the catalogue's.
    std::optional<std::string> AchievementText(const ToppingInfo& topping) const;

    // The categories that exactly nine of the given toppings belong to, in
    // the order they are first met walking the toppings and their
    // categories. With nine different toppings these are the sets they
    // complete. Ids outside the catalogue count as the tomato slice.
    std::vector<ToppingCategory> GetCompleteSets(std::span<const int32_t> ids) const;

  private:
    static constexpr size_t kSlots = 60;          // ids 1..58; slots 0 and 59 stay empty
    static constexpr size_t kCategorySlots = 15;  // category values 0..14

    std::array<std::optional<ToppingInfo>, kSlots> _toppings;
    std::array<int32_t, kCategorySlots> _categoryPercentage{};
    std::array<std::optional<std::string>, kCategorySlots> _categoryName;
};
