// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, driven through its scripted driver from a pipe, killed
// with SIGKILL at random moments while it plays, buys and wins; after each
// kill the store must open cleanly and hold what the game promises to keep.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "save/Flags.h"
#include "save/Serializer.h"
#include "state/BoardState.h"
#include "state/HighscoreState.h"
#include "toppings/ToppingState.h"
#include "toppings/Toppings.h"

namespace {

constexpr int N = 9;
constexpr int32_t MEDIUM = 4;
constexpr double FRAME = 1.0 / 60;
// The topping the purchase rounds buy, its id and price, and the way to it
// along the list (as in the toppings script).
constexpr int32_t STUFFED_OLIVE = Toppings::STUFFED_OLIVE;
constexpr int32_t STUFFED_OLIVE_PRICE = 100;

std::string Key(const char* name) {
    return std::string("default-save/") + name;
}

// What a grid shows: values and marks, [x][y] as the board record stores them.
struct Grid {
    std::array<std::array<int32_t, N>, N> values{};
    std::array<std::array<std::vector<int32_t>, N>, N> marks{};
    bool won = false;  // the grid has left the store after its win

    bool operator==(const Grid&) const = default;
};

Grid Shown(const SudokuGame& game) {
    Grid grid;
    for (int x = 0; x < N; ++x) {
        for (int y = 0; y < N; ++y) {
            grid.values[x][y] = game.Get(x, y);
            grid.marks[x][y] = game.GetPencils(x, y);
        }
    }
    return grid;
}

std::string Describe(const Grid& g) {
    if (g.won) {
        return "won";
    }
    std::string text;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            text += static_cast<char>('0' + g.values[x][y]);
            if (!g.marks[x][y].empty()) {
                text += "(";
                for (int32_t m : g.marks[x][y]) {
                    text += static_cast<char>('0' + m);
                }
                text += ")";
            }
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

// The solution of the clues, by plain backtracking (a Medium grid has one).
bool Solve(std::array<std::array<int32_t, N>, N>& v, int cell = 0) {
    if (cell == N * N) {
        return true;
    }
    const int x = cell % N;
    const int y = cell / N;
    if (v[x][y] != 0) {
        return Solve(v, cell + 1);
    }
    for (int32_t value = 1; value <= N; ++value) {
        bool free = true;
        for (int i = 0; i < N && free; ++i) {
            const int bx = x / 3 * 3 + i % 3;
            const int by = y / 3 * 3 + i / 3;
            free = v[i][y] != value && v[x][i] != value && v[bx][by] != value;
        }
        if (free) {
            v[x][y] = value;
            if (Solve(v, cell + 1)) {
                return true;
            }
            v[x][y] = 0;
        }
    }
    return false;
}

// The store as the next start will find it.
struct Saved {
    std::optional<Grid> grid;  // the Medium grid in progress
    std::array<std::array<bool, N>, N> clues{};
    int32_t duration = 0;
    std::vector<int32_t> bestTimes;  // Medium's
    std::vector<int32_t> owned;
    std::vector<int32_t> equipped;
    int32_t coins = 0;
    int32_t pending = 0;

    // Coins the player has, credited or waiting to be.
    int32_t Wealth() const { return coins + pending; }
    bool Owns(int32_t id) const { return std::find(owned.begin(), owned.end(), id) != owned.end(); }
};

// Opens the store as the game does and reads every record; any warning
// (a damaged file set aside, an unreadable record) fails the test.
Saved Read(const std::string& path, const std::string& when) {
    platform::Log::Capture log;
    Saved saved;
    {
        platform::SqlitePreferenceStore store(path);
        platform::PreferenceStore::Use use(store);
        auto load = [&](const char* record, auto model) {
            using Model = decltype(model);
            std::optional<Model> loaded;
            if (store.HasKey(record)) {
                loaded = Serializer<Model>(record).Load();
                EXPECT_TRUE(loaded) << when << ": the record " << record << " cannot be read";
            }
            return loaded;
        };
        if (auto board = load(BoardState::RECORD, BoardState::Model{})) {
            auto it = board->boards.find(MEDIUM);
            if (it != board->boards.end() && it->second) {
                saved.grid = Shown(*it->second);
                saved.duration = it->second->Duration();
                for (int x = 0; x < N; ++x) {
                    for (int y = 0; y < N; ++y) {
                        saved.clues[x][y] = it->second->IsClue(x, y);
                    }
                }
            }
        }
        if (auto scores = load(HighscoreState::RECORD, HighscoreState::Model{})) {
            auto it = scores->modeHighscore.find(MEDIUM);
            if (it != scores->modeHighscore.end()) {
                saved.bestTimes = it->second.highscores;
            }
        }
        if (auto topping = load(ToppingState::RECORD, ToppingState::Model{})) {
            saved.owned = topping->ownedToppings.value_or(std::vector<int32_t>{});
            saved.equipped = topping->equippedToppings.value_or(std::vector<int32_t>{});
        }
        saved.coins = store.GetInt(Key(Flags::COIN));
        saved.pending = store.GetInt(Key("PENDING_REWARD"));
    }
    for (const auto& line : log.Lines()) {
        ADD_FAILURE() << when << ": " << line.message;
    }
    return saved;
}

// The program reading its script from a pipe. Sync() waits until every
// command sent so far has run, through a dump the driver writes.
class Program {
  public:
    Program(const std::string& store, const std::string& folder, int seed) : _folder(folder) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(fds[0], STDIN_FILENO);
            close(fds[0]);
            close(fds[1]);
            int log = open((folder + "/program.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execl(SP_PROGRAM, SP_PROGRAM, "--headless", "--script", "-", "--seed",
                  std::to_string(seed).c_str(), "--store", store.c_str(), "--no-analytics",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[0]);
        _commands = fds[1];
        signal(SIGPIPE, SIG_IGN);
    }
    ~Program() { Kill(); }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        // A write to a program that is gone fails; the kill below tells.
        (void)!write(_commands, text.data(), text.size());
    }
    bool Sync() {
        const std::string ack = _folder + "/ack-" + std::to_string(++_acks);
        Send("dump " + ack);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(ack)) {
            if (std::chrono::steady_clock::now() > deadline ||
                waitpid(_pid, nullptr, WNOHANG) != 0) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::filesystem::remove(ack);
        return true;
    }
    // Answers whether the program was still running when the kill came.
    bool Kill() {
        if (_pid <= 0) {
            return false;
        }
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        close(_commands);
        _pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    std::string _folder;
    pid_t _pid = -1;
    int _commands = -1;
    int _acks = 0;
};

// One group of commands, the game time its frames take and the grid after it.
struct Group {
    std::vector<std::string> commands;
    double changeAt = 0;  // game time by which its change has been made
    double endAt = 0;     // game time at its end
    Grid after;
};

std::string Tile(int x, int y) {
    return "\"Tile " + std::to_string(x) + "," + std::to_string(y) + "\"";
}
std::string Tray(int32_t value) {
    return "\"Tray " + std::to_string(value) + "\"";
}

// Game time of one command as the driver runs it.
double Frames(const std::string& command) {
    if (command.starts_with("tap ")) {
        return 2 * FRAME;
    }
    if (command.starts_with("drag ")) {
        return 12 * FRAME;
    }
    if (command.starts_with("wait ")) {
        const double seconds = std::stod(command.substr(5));
        return std::floor(seconds / FRAME + 1e-4) * FRAME;
    }
    return 0;
}

class Script {
  public:
    explicit Script(double start) : _time(start) {}

    // Commands that change nothing the test follows.
    void Add(std::vector<std::string> commands, const Grid& after) {
        Group g;
        g.commands = std::move(commands);
        for (const std::string& c : g.commands) {
            _time += Frames(c);
            if (!c.starts_with("wait ")) {
                g.changeAt = _time;
            }
        }
        g.endAt = _time;
        g.after = after;
        groups.push_back(std::move(g));
    }
    double Time() const { return _time; }

    std::vector<Group> groups;

  private:
    double _time;
};

const char* Pause(std::mt19937& random) {
    static const std::array<const char*, 6> waits = {"wait 0",   "wait 0.1", "wait 0.3",
                                                     "wait 0.6", "wait 1.1", "wait 1.6"};
    return waits[std::uniform_int_distribution<size_t>(0, waits.size() - 1)(random)];
}

// The opening of every round: the home screen after its entrance.
const std::vector<std::string> HOME = {"wait 1.6"};

class PlayKill : public ::testing::Test {
  protected:
    PlayKill() {
        char pattern[] = "/tmp/sp-playkill-XXXXXX";
        _folder = mkdtemp(pattern);
        path = _folder + "/store.sqlite3";
        // No tutorial, gift or rating popup in the way; coins to spend.
        platform::SqlitePreferenceStore store(path);
        store.SetInt(Key(Flags::TUTORIAL_1), 1);
        store.SetInt(Key(Flags::HAS_RATED), 1);
        store.SetInt(Key(Flags::LAST_DAILY_GIFT_COIN), static_cast<int32_t>(std::time(nullptr)));
        store.SetInt(Key(Flags::COIN), 100000);
    }
    ~PlayKill() override {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::string path;
    std::string _folder;
};

TEST_F(PlayKill, EveryMoveOlderThanASecondAPurchaseWholeOrNotAndTheWinSurviveAKill) {
#if SP_SANITIZE
    const int rounds = 30;
#else
    const int rounds = 60;
#endif
    std::mt19937 random(20270117);
    auto chance = [&](int inN) { return std::uniform_int_distribution<int>(1, inN)(random) == 1; };
    Saved saved = Read(path, "the seeded store");
    std::array<std::array<int32_t, N>, N> solution{};
    std::array<std::array<bool, N>, N> solvedClues{};
    int kills = 0, purchases = 0, wins = 0, claimed = 0;

    for (int round = 0; round < rounds; ++round) {
        const std::string when = "round " + std::to_string(round);
        SCOPED_TRACE(when);
        const Saved before = saved;
        const bool purchase = chance(4);
        Program game(path, _folder, round);
        Script script(0);
        const Grid start = before.grid.value_or(Grid{});
        script.Add(HOME, start);
        double boardFrom = -1;  // game time at which the board screen opened

        if (purchase) {
            script.Add(
                {"tap ModeSelectUI/Content/CustomizeButton", "wait 0.8",
                 "drag ToppingsUI/ToppingMask/ToppingList/ham ToppingsUI/ToppingMask/Plate",
                 "wait 0.3",
                 "drag ToppingsUI/ToppingMask/ToppingList/pepperoni "
                 "ToppingsUI/ToppingMask/Plate",
                 "wait 0.3",
                 "drag ToppingsUI/ToppingMask/ToppingList/prawn ToppingsUI/ToppingMask/Plate",
                 "wait 0.3",
                 "drag \"ToppingsUI/ToppingMask/ToppingList/tomato slice\" "
                 "ToppingsUI/ToppingMask/Plate",
                 "wait 0.3", "tap \"ToppingsUI/ToppingMask/ToppingList/stuffed olive\"",
                 "wait 0.3"},
                start);
            script.Add({"tap ToppingsUI/Detail/Face/Status/BuyButton", "wait 0.2",
                        "tap \"ToppingsUI/Equipment/Face/Row1/Slot 1\"", "wait 0.5"},
                       start);
        } else if (!before.grid) {
            script.Add({"tap MediumButton", "wait 0.8", "tap NewButton", "wait 1.5"}, start);
        } else {
            script.Add({"tap MediumButton", "wait 0.8", "tap ResumeButton"}, start);
            boardFrom = script.Time();
            script.Add({"wait 0.6"}, start);
            Grid grid = start;
            std::vector<std::pair<int, int>> empty;
            for (int x = 0; x < N; ++x) {
                for (int y = 0; y < N; ++y) {
                    if (grid.values[x][y] == 0) {
                        empty.emplace_back(x, y);
                    }
                }
            }
            std::shuffle(empty.begin(), empty.end(), random);
            // A few rounds play to the win and claim the reward.
            const bool toWin = chance(6);
            const int moves = toWin ? static_cast<int>(empty.size())
                                    : std::uniform_int_distribution(3, 12)(random);
            for (int m = 0; m < moves && !grid.won; ++m) {
                const int kind = toWin ? 0 : std::uniform_int_distribution(0, 3)(random);
                std::vector<std::string> commands;
                if (kind <= 1 && !empty.empty()) {
                    // Place the right topping on an empty tile.
                    auto [x, y] = empty.back();
                    empty.pop_back();
                    commands.push_back("drag " + Tray(solution[x][y]) + " " + Tile(x, y));
                    grid.values[x][y] = solution[x][y];
                    grid.marks[x][y].clear();
                    if (empty.empty()) {
                        grid = Grid{};
                        grid.won = true;
                    }
                } else if (kind == 2) {
                    // Take a placed topping back to its tray.
                    std::vector<std::pair<int, int>> placed;
                    for (int x = 0; x < N; ++x) {
                        for (int y = 0; y < N; ++y) {
                            if (grid.values[x][y] != 0 && !before.clues[x][y]) {
                                placed.emplace_back(x, y);
                            }
                        }
                    }
                    if (placed.empty()) {
                        continue;
                    }
                    auto [x, y] =
                        placed[std::uniform_int_distribution<size_t>(0, placed.size() - 1)(random)];
                    commands.push_back("drag " + Tile(x, y) + " " + Tray(1));
                    grid.values[x][y] = 0;
                    empty.insert(empty.begin(), {x, y});
                } else if (!empty.empty()) {
                    // Toggle a pencil mark on an empty tile.
                    auto [x, y] =
                        empty[std::uniform_int_distribution<size_t>(0, empty.size() - 1)(random)];
                    const int32_t mark = std::uniform_int_distribution(1, N)(random);
                    commands.push_back("tap " + Tile(x, y));
                    commands.push_back("tap " + Tray(mark));
                    auto& marks = grid.marks[x][y];
                    auto it = std::find(marks.begin(), marks.end(), mark);
                    if (it != marks.end()) {
                        marks.erase(it);
                    } else {
                        marks.push_back(mark);
                    }
                } else {
                    continue;
                }
                commands.push_back(Pause(random));
                script.Add(commands, grid);
            }
            if (grid.won) {
                script.Add({"wait 0.5", "tap ClaimButton", "wait 1.5"}, grid);
            }
        }

        // Run up to a random group in step, send the next ones without
        // waiting and kill after a random pause: at start-up, in a move, in
        // a write, between writes.
        const int groups = static_cast<int>(script.groups.size());
        const int synced = std::uniform_int_distribution(0, groups - 1)(random);
        bool running = true;
        for (int g = 0; g < synced && running; ++g) {
            for (const std::string& c : script.groups[g].commands) {
                game.Send(c);
            }
            running = game.Sync();
        }
        std::string commands;
        for (int g = 0; g <= synced && g < groups; ++g) {
            for (const std::string& c : script.groups[g].commands) {
                commands += c + "\n";
            }
        }
        std::ifstream programLog(_folder + "/program.log");
        const std::string logText((std::istreambuf_iterator<char>(programLog)),
                                  std::istreambuf_iterator<char>());
        ASSERT_TRUE(running) << "the program stopped before the kill:\n"
                             << logText << "after\n"
                             << commands;
        const int sent = std::min(groups, synced + 2);
        for (int g = synced; g < sent; ++g) {
            for (const std::string& c : script.groups[g].commands) {
                game.Send(c);
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 12000)(random)));
        ASSERT_TRUE(game.Kill()) << "the program ended before the kill";
        ++kills;

        saved = Read(path, when);
        const double ackAt = synced > 0 ? script.groups[synced - 1].endAt : 0;

        // Coins are never made or lost but by a win or a purchase.
        const bool bought = !before.Owns(STUFFED_OLIVE) && saved.Owns(STUFFED_OLIVE);
        if (purchase) {
            EXPECT_EQ(saved.Wealth(), before.Wealth() - (bought ? STUFFED_OLIVE_PRICE : 0))
                << "a purchase made " << bought << ", owned before " << before.owned.size()
                << ", after " << saved.owned.size() << ", synced " << synced << " of " << groups;
            purchases += bought ? 1 : 0;
            if (!saved.equipped.empty() && saved.equipped[0] == STUFFED_OLIVE) {
                EXPECT_TRUE(saved.Owns(STUFFED_OLIVE)) << "equipped without being bought";
            }
            EXPECT_EQ(saved.grid.has_value(), before.grid.has_value());
            if (before.grid && saved.grid) {
                EXPECT_EQ(*saved.grid, *before.grid);
            }
        } else if (!before.grid) {
            EXPECT_EQ(saved.Wealth(), before.Wealth());
            if (saved.grid) {
                // A new grid: its clues alone.
                for (int x = 0; x < N; ++x) {
                    for (int y = 0; y < N; ++y) {
                        EXPECT_EQ(saved.grid->values[x][y] != 0, saved.clues[x][y]);
                    }
                }
            } else {
                EXPECT_LT(synced, 2) << "the new grid was not written";
            }
        } else {
            // The grid is the one after some prefix of the moves made, and
            // includes every move made more than a second before the last
            // point the test knows the program had reached.
            int earliest = 0;
            for (int g = 0; g < synced; ++g) {
                if (script.groups[g].changeAt <= ackAt - 1.0 - 2 * FRAME) {
                    earliest = g;
                }
            }
            const Grid shown = saved.grid.value_or(Grid{.won = true});
            int match = -1;
            for (int g = earliest; g < sent && match < 0; ++g) {
                if (script.groups[g].after == shown) {
                    match = g;
                }
            }
            EXPECT_GE(match, 0) << "stored:\n"
                                << Describe(shown) << "expected at least group " << earliest
                                << " of " << sent << ":\n"
                                << Describe(script.groups[earliest].after);
            if (shown.won) {
                ++wins;
                // The win's best time is kept, and its reward waits or is
                // credited, once.
                EXPECT_EQ(saved.bestTimes.size(), before.bestTimes.size() + 1);
                EXPECT_GT(saved.Wealth(), before.Wealth());
                EXPECT_TRUE(saved.pending == 0 || saved.coins == before.Wealth());
                claimed += saved.pending == 0 ? 1 : 0;
            } else {
                EXPECT_EQ(saved.bestTimes, before.bestTimes);
                EXPECT_EQ(saved.Wealth(), before.Wealth());
                // Play time: never less than the stored time plus the time
                // on the board a second before the last known point.
                if (boardFrom >= 0 && ackAt > boardFrom) {
                    EXPECT_GE(saved.duration,
                              before.duration + static_cast<int32_t>(ackAt - boardFrom) - 2);
                }
                EXPECT_LE(saved.duration,
                          before.duration + static_cast<int32_t>(script.Time()) + 1);
            }
        }
        if (saved.grid && saved.clues != solvedClues) {
            // A new grid: its solution from its clues.
            solvedClues = saved.clues;
            solution = {};
            for (int x = 0; x < N; ++x) {
                for (int y = 0; y < N; ++y) {
                    solution[x][y] = saved.clues[x][y] ? saved.grid->values[x][y] : 0;
                }
            }
            ASSERT_TRUE(Solve(solution)) << Describe(*saved.grid);
        }
        if (bought) {
            // Sold back, so that the next purchase round can buy it again.
            platform::SqlitePreferenceStore store(path);
            platform::PreferenceStore::Use use(store);
            ToppingState::Model fresh;
            fresh.Validate();
            Serializer<ToppingState::Model>(ToppingState::RECORD).Save(fresh);
            saved = Read(path, when + ", sold back");
        }
        if (HasFatalFailure() || HasFailure()) {
            break;
        }
    }
    std::printf("%d kills: %d purchases made, %d wins kept (%d with the reward credited)\n", kills,
                purchases, wins, claimed);

    // The save inspector reads the store the kills left.
    const std::string dump = _folder + "/dump.txt";
    const std::string command =
        std::string(SP_SAVE_TOOL) + " dump --store " + path + " > " + dump + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
