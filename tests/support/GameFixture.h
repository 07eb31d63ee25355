// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include "testing/GameHarness.h"

// A test of the running game starts in three lines:
//
//   TEST_F(GameFixture, PlayOpensTheWelcome) {
//       Start();
//       Tap("Play");
//       EXPECT_TRUE(Visible("NoticePopup"));
//   }
class GameFixture : public ::testing::Test, public GameHarness {
  protected:
    GameFixture() = default;
    explicit GameFixture(Options options) : GameHarness(options) {}
};
