// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ChildProcess.h"

// The real program under the scripted driver on a store file of its own,
// in a fresh folder that is kept when the test fails, for a look.
class FreshStoreScriptTest : public ::testing::Test {
  protected:
    // `name` tells the folder of one test from another's.
    explicit FreshStoreScriptTest(const std::string& name)
        : dir(std::filesystem::temp_directory_path() /
              ("sp-e2e-" + name + "-" + std::to_string(getpid()))),
          store((dir / "store.sqlite3").string()) {}

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) {
            std::filesystem::remove_all(dir);
        }
    }

    // Runs the program on the store with a script of tests/e2e/scripts/;
    // answers its exit status, with its output in `output`.
    int RunScript(const std::string& script) {
        using namespace std::chrono_literals;
        const std::string out = (dir / "output.txt").string();
        std::filesystem::remove(out);
        test_support::Child child({SP_PROGRAM, "--headless", "--seed", "3", "--store", store,
                                   "--script", std::string(SP_SCRIPTS) + "/" + script},
                                  {"XDG_DATA_HOME=" + (dir / "data").string()}, out, "/dev/null");
        const int status = child.Wait(60s);
        output = test_support::ReadFile(out);
        return status;
    }

    const std::filesystem::path dir;
    const std::string store;
    std::string output;
};
