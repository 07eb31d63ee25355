// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/LogicalSolver.h"

#include <algorithm>
#include <functional>

#include "puzzle/SudokuGame.h"

namespace {

using Mask = CandidateGrid::Mask;
using Tile = SudokuLogic::Tile;

// Finds the next logical step on a candidate grid and plays such steps until none is left.
// NextStep builds a Search over the solver's grid and asks it for each technique in turn, taking
// the first answer without changing anything. Apply then writes that step into the grid, and Run
// alternates the two. Searches that yield eliminations pass over patterns with nothing to remove,
// so that a useless pattern cannot come back on each call and block the techniques after it.
bool ReadingOrder(const Tile& a, const Tile& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// Orders by row, then column, then value, so (2, 0) comes before (0, 1). Fish needs this because
// it gathers its eliminations line by line.
void SortEliminations(std::vector<CellValue>& eliminations) {
    std::sort(eliminations.begin(), eliminations.end(), [](const CellValue& a, const CellValue& b) {
        if (a.y != b.y) {
            return a.y < b.y;
        }
        return a.x != b.x ? a.x < b.x : a.value < b.value;
    });
}

// Calls visit with every choice of k indices out of 0..n-1, in ascending
// order, until it answers true; answers whether it did.
bool ForEachChoice(int32_t n, int32_t k,
                   const std::function<bool(const std::vector<int32_t>&)>& visit) {
    // With too few items or an empty choice, visit is not called at all, so callers may pass a
    // list shorter than k.
    if (k > n || k <= 0) {
        return false;
    }
    std::vector<int32_t> chosen(static_cast<size_t>(k));
    for (int32_t i = 0; i < k; ++i) {
        chosen[i] = i;
    }
    while (true) {
        if (visit(chosen)) {
            return true;
        }
        // Looks for the rightmost slot that can still rise; slot i stops at n - k + i. With n = 4
        // and k = 2 the limits are 2 and 3: from {0, 3} slot 1 is at its limit, slot 0 rises to 1
        // and slot 1 restarts at 2, giving {1, 2}.
        int32_t i = k - 1;
        while (i >= 0 && chosen[i] == n - k + i) {
            --i;
        }
        // Each slot is at its limit, so the choice just visited was the last one.
        if (i < 0) {
            return false;
        }
        ++chosen[i];
        for (int32_t j = i + 1; j < k; ++j) {
            chosen[j] = chosen[j - 1] + 1;
        }
    }
}

// The positions within the house whose cells have value as a candidate.
Mask Positions(const CandidateGrid& grid, const House& house, int32_t value) {
    // Bit i stands for house.cells[i], not for a value, so this mask must not be mixed with
    // candidate masks although both share the type Mask.
    Mask positions = 0;
    for (size_t i = 0; i < house.cells.size(); ++i) {
        if (grid.Has(house.cells[i].x, house.cells[i].y, value)) {
            positions |= static_cast<Mask>(1U << i);
        }
    }
    return positions;
}

// Turns a mask from Positions back into cells, in the order of the house. Both must be given the
// same house, or the bits point at other cells.
std::vector<Tile> CellsAt(const House& house, Mask positions) {
    std::vector<Tile> cells;
    for (size_t i = 0; i < house.cells.size(); ++i) {
        if ((positions & (1U << i)) != 0) {
            cells.push_back(house.cells[i]);
        }
    }
    return cells;
}

// The searches, one per technique, each answering its first step in a
// fixed order (houses as ScanOrder gives them, values ascending).
class Search {
  public:
    // Keeps a reference to the grid and the addresses of its houses, so the grid must outlive the
    // Search and keep its houses in place.
    explicit Search(const CandidateGrid& grid) : _grid(grid) {
        // Boxes first: a box is where a player looks first for a topping.
        for (const House& house : grid.Houses()) {
            if (house.kind == House::Kind::Box) {
                _scan.push_back(&house);
            }
        }
        for (const House& house : grid.Houses()) {
            if (house.kind != House::Kind::Box) {
                _scan.push_back(&house);
            }
        }
    }

    // Pairs and triples share one routine with k as 2 or 3, and so do X-Wing and Swordfish. The
    // technique is passed along merely to label the step.
    std::optional<SolveStep> Find(Technique technique) const {
        switch (technique) {
            case Technique::HiddenSingle:
                return HiddenSingle();
            case Technique::NakedSingle:
                return NakedSingle();
            case Technique::Pointing:
                return Pointing();
            case Technique::BoxLineReduction:
                return BoxLine();
            case Technique::NakedPair:
                return NakedSubset(2, Technique::NakedPair);
            case Technique::HiddenPair:
                return HiddenSubset(2, Technique::HiddenPair);
            case Technique::NakedTriple:
                return NakedSubset(3, Technique::NakedTriple);
            case Technique::HiddenTriple:
                return HiddenSubset(3, Technique::HiddenTriple);
            case Technique::XWing:
                return Fish(2, Technique::XWing);
            case Technique::Swordfish:
                return Fish(3, Technique::Swordfish);
            case Technique::XYWing:
                return XYWing();
        }
        return std::nullopt;
    }

  private:
    // A value with one place left in a house must go there, even if that cell has other
    // candidates. Houses are the outer loop, so a 9 in the first box is reported before a 1 in the
    // second.
    std::optional<SolveStep> HiddenSingle() const {
        for (const House* house : _scan) {
            for (int32_t v = 1; v <= _grid.MaxValue(); ++v) {
                const Mask positions = Positions(_grid, *house, v);
                // A count of 0 is passed over, which also guarantees that CellsAt below has a
                // first element.
                if (CandidateGrid::Count(positions) == 1) {
                    const Tile cell = CellsAt(*house, positions)[0];
                    SolveStep step;
                    step.technique = Technique::HiddenSingle;
                    step.houses = {*house};
                    step.cells = {cell};
                    step.values = {v};
                    step.placement = CellValue{cell.x, cell.y, v};
                    return step;
                }
            }
        }
        return std::nullopt;
    }

    // Goes through cells in reading order. The step names no house, since the cell's own
    // candidates are the whole reason.
    std::optional<SolveStep> NakedSingle() const {
        for (int32_t y = 0; y < _grid.Height(); ++y) {
            for (int32_t x = 0; x < _grid.Width(); ++x) {
                const Mask mask = _grid.Candidates(x, y);
                // Relies on filled cells having no candidates; a filled cell that kept its one
                // value would be found here again and again.
                if (CandidateGrid::Count(mask) == 1) {
                    const int32_t v = CandidateGrid::ValuesOf(mask)[0];
                    SolveStep step;
                    step.technique = Technique::NakedSingle;
                    step.cells = {Tile(x, y)};
                    step.values = {v};
                    step.placement = CellValue{x, y, v};
                    return step;
                }
            }
        }
        return std::nullopt;
    }

    // A kind and index that match no house give the first house rather than an error, so a caller
    // must ask for one that exists. The reference points into the grid's own list.
    const House& HouseOf(House::Kind kind, int32_t index) const {
        for (const House& house : _grid.Houses()) {
            if (house.kind == kind && house.index == index) {
                return house;
            }
        }
        return _grid.Houses().front();
    }

    // The candidates of value in `target` outside the cells of `keep`.
    std::vector<CellValue> ValueOutside(const House& target, const std::vector<Tile>& keep,
                                        int32_t value) const {
        std::vector<CellValue> eliminations;
        for (const Tile& cell : target.cells) {
            if (_grid.Has(cell.x, cell.y, value) &&
                std::find(keep.begin(), keep.end(), cell) == keep.end()) {
                eliminations.push_back({cell.x, cell.y, value});
            }
        }
        return eliminations;
    }

    // Locked candidates: every candidate of a value in `from` lies in one
    // house of `kinds`, so the value leaves the rest of that house.
    std::optional<SolveStep> Locked(House::Kind fromKind, Technique technique) const {
        for (const House* house : _scan) {
            // Row stands for both kinds of line here: a fromKind of Row lets rows and columns
            // through, while Box lets through boxes alone.
            if (house->kind != fromKind &&
                !(fromKind == House::Kind::Row && house->kind == House::Kind::Column)) {
                continue;
            }
            for (int32_t v = 1; v <= _grid.MaxValue(); ++v) {
                const std::vector<Tile> cells = CellsAt(*house, Positions(_grid, *house, v));
                // No cells would leave cells[0] below without an element, and a single cell is a
                // hidden single, not a lock.
                if (cells.size() < 2) {
                    continue;
                }
                // Tests whether the cells agree on one property, given as a function that reads
                // the row, column or box of a cell.
                const auto all = [&](auto same) {
                    return std::all_of(cells.begin(), cells.end(),
                                       [&](const Tile& c) { return same(c) == same(cells[0]); });
                };
                const auto row = [](const Tile& c) { return c.y; };
                const auto column = [](const Tile& c) { return c.x; };
                const auto box = [this](const Tile& c) { return _grid.BoxOf(c.x, c.y); };
                std::vector<const House*> targets;
                // Two different cells cannot share both row and column, so a box yields at most
                // one target. If 5 fits in the first box only at (0, 1) and (2, 1), the target is
                // row 1, and 5 leaves the rest of that row.
                if (house->kind == House::Kind::Box) {
                    if (all(row)) {
                        targets.push_back(&HouseOf(House::Kind::Row, cells[0].y));
                    }
                    if (all(column)) {
                        targets.push_back(&HouseOf(House::Kind::Column, cells[0].x));
                    }
                } else if (all(box)) {
                    targets.push_back(&HouseOf(House::Kind::Box, box(cells[0])));
                }
                for (const House* target : targets) {
                    std::vector<CellValue> eliminations = ValueOutside(*target, cells, v);
                    if (!eliminations.empty()) {
                        SolveStep step;
                        step.technique = technique;
                        step.houses = {*house, *target};
                        step.cells = cells;
                        step.values = {v};
                        step.eliminations = std::move(eliminations);
                        return step;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Reasons from a box to a line, which holds only where the rules test boxes.
    std::optional<SolveStep> Pointing() const {
        if (!_grid.TestsBoxes()) {
            return std::nullopt;
        }
        return Locked(House::Kind::Box, Technique::Pointing);
    }

    // The reverse of Pointing: passing Row makes Locked start from rows and columns and clear the
    // rest of a box.
    std::optional<SolveStep> BoxLine() const {
        if (!_grid.TestsBoxes()) {
            return std::nullopt;
        }
        return Locked(House::Kind::Row, Technique::BoxLineReduction);
    }

    // k cells of a house whose candidates together are k values: those
    // values leave the other cells of the house.
    std::optional<SolveStep> NakedSubset(int32_t k, Technique technique) const {
        std::optional<SolveStep> found;
        for (const House* house : _scan) {
            std::vector<Tile> open;
            for (const Tile& cell : house->cells) {
                const int32_t count = CandidateGrid::Count(_grid.Candidates(cell.x, cell.y));
                // One candidate is a naked single, and a cell with more than k cannot belong to a
                // set of k values. Zero leaves nothing to reason about.
                if (count >= 2 && count <= k) {
                    open.push_back(cell);
                }
            }
            const auto visit = [&](const std::vector<int32_t>& chosen) {
                Mask values = 0;
                std::vector<Tile> cells;
                for (int32_t i : chosen) {
                    cells.push_back(open[i]);
                    values |= _grid.Candidates(open[i].x, open[i].y);
                }
                // The union is what counts, not equal cells: {1, 2}, {2, 3} and {1, 3} make a
                // triple on 1, 2, 3, while {1, 2}, {2, 3} and {1, 4} hold four values and are
                // refused.
                if (CandidateGrid::Count(values) != k) {
                    return false;
                }
                std::vector<CellValue> eliminations;
                for (const Tile& cell : house->cells) {
                    if (std::find(cells.begin(), cells.end(), cell) != cells.end()) {
                        continue;
                    }
                    // Masking with the set's values lists just the candidates really present, so
                    // an empty list means the set changes nothing.
                    for (int32_t v :
                         CandidateGrid::ValuesOf(_grid.Candidates(cell.x, cell.y) & values)) {
                        eliminations.push_back({cell.x, cell.y, v});
                    }
                }
                if (eliminations.empty()) {
                    return false;
                }
                // Written to the outer variable because visit can answer only true or false; true
                // also stops ForEachChoice, so the first useful set is kept.
                found = SolveStep{technique,    {*house},
                                  cells,        CandidateGrid::ValuesOf(values),
                                  std::nullopt, std::move(eliminations)};
                return true;
            };
            if (ForEachChoice(static_cast<int32_t>(open.size()), k, visit)) {
                return found;
            }
        }
        return std::nullopt;
    }

    // k values of a house that fit only in the same k cells: those cells
    // can hold nothing else.
    std::optional<SolveStep> HiddenSubset(int32_t k, Technique technique) const {
        // Mirrors NakedSubset with values and cells swapped: it chooses among values, and the
        // eliminations fall inside the chosen cells instead of around them.
        std::optional<SolveStep> found;
        for (const House* house : _scan) {
            std::vector<int32_t> open;
            std::vector<Mask> where;
            for (int32_t v = 1; v <= _grid.MaxValue(); ++v) {
                const Mask positions = Positions(_grid, *house, v);
                const int32_t count = CandidateGrid::Count(positions);
                // A value with one position is a hidden single, and one with more than k positions
                // cannot share k cells. The lists open and where stay parallel, so one index
                // serves both.
                if (count >= 2 && count <= k) {
                    open.push_back(v);
                    where.push_back(positions);
                }
            }
            const auto visit = [&](const std::vector<int32_t>& chosen) {
                Mask positions = 0;
                Mask values = 0;
                for (int32_t i : chosen) {
                    positions |= where[i];
                    values |= CandidateGrid::Bit(open[i]);
                }
                // For k = 2, if 4 and 7 each fit only at positions 1 and 6, the union has two
                // positions and passes. Cells holding {2, 4, 7} and {4, 7, 9} then lose 2 and 9.
                if (CandidateGrid::Count(positions) != k) {
                    return false;
                }
                const std::vector<Tile> cells = CellsAt(*house, positions);
                std::vector<CellValue> eliminations;
                for (const Tile& cell : cells) {
                    // The complement sets high bits as well; the AND with the cell's candidates
                    // clears them before the cast back to Mask.
                    const Mask others =
                        static_cast<Mask>(_grid.Candidates(cell.x, cell.y) & ~values);
                    for (int32_t v : CandidateGrid::ValuesOf(others)) {
                        eliminations.push_back({cell.x, cell.y, v});
                    }
                }
                if (eliminations.empty()) {
                    return false;
                }
                found = SolveStep{technique,    {*house},
                                  cells,        CandidateGrid::ValuesOf(values),
                                  std::nullopt, std::move(eliminations)};
                return true;
            };
            if (ForEachChoice(static_cast<int32_t>(open.size()), k, visit)) {
                return found;
            }
        }
        return std::nullopt;
    }

    // A value that fits in k lines only within the same k crossing lines:
    // it must take those crossings, so it leaves the rest of the crossing
    // lines. Rows as the base first, then columns.
    std::optional<SolveStep> Fish(int32_t k, Technique technique) const {
        // Values are the outer loop, so a fish on a lower value wins whichever way its base lines
        // run.
        for (int32_t v = 1; v <= _grid.MaxValue(); ++v) {
            for (const House::Kind baseKind : {House::Kind::Row, House::Kind::Column}) {
                const House::Kind coverKind =
                    baseKind == House::Kind::Row ? House::Kind::Column : House::Kind::Row;
                std::vector<const House*> lines;
                std::vector<Mask> where;
                for (const House& house : _grid.Houses()) {
                    if (house.kind != baseKind) {
                        continue;
                    }
                    // House cells are in reading order, so a position in a row is its column
                    // index, and a position in a column is its row index. That lets masks of
                    // different lines be combined below.
                    const Mask positions = Positions(_grid, house, v);
                    const int32_t count = CandidateGrid::Count(positions);
                    if (count >= 2 && count <= k) {
                        lines.push_back(&house);
                        where.push_back(positions);
                    }
                }
                std::optional<SolveStep> found;
                const auto visit = [&](const std::vector<int32_t>& chosen) {
                    Mask cover = 0;
                    for (int32_t i : chosen) {
                        cover |= where[i];
                    }
                    // If 4 fits in rows 1 and 6 only at columns 2 and 5, the cover is {2, 5} and 4
                    // leaves the rest of those columns. In a Swordfish, lines with {0, 4}, {4, 7}
                    // and {0, 7} also qualify, as together they cover three.
                    if (CandidateGrid::Count(cover) != k) {
                        return false;
                    }
                    SolveStep step;
                    step.technique = technique;
                    step.values = {v};
                    std::vector<Tile> keep;
                    for (int32_t i : chosen) {
                        step.houses.push_back(*lines[i]);
                        for (const Tile& cell : CellsAt(*lines[i], where[i])) {
                            keep.push_back(cell);
                        }
                    }
                    // Positions count from 0 but values from 1, so the mask moves up one bit to be
                    // read by ValuesOf and the 1 is taken off again: columns 2 and 5 come out as 3
                    // and 6, and become 2 and 5.
                    for (int32_t index : CandidateGrid::ValuesOf(static_cast<Mask>(cover << 1))) {
                        const House& line = HouseOf(coverKind, index - 1);
                        step.houses.push_back(line);
                        // The keep list must already hold the candidates of all chosen base lines,
                        // or the fish would eliminate its own cells.
                        for (const CellValue& e : ValueOutside(line, keep, v)) {
                            step.eliminations.push_back(e);
                        }
                    }
                    if (step.eliminations.empty()) {
                        return false;
                    }
                    // With columns as the base, the cells were collected column by column, so they
                    // need sorting to match the order used for rows.
                    std::sort(keep.begin(), keep.end(), ReadingOrder);
                    step.cells = std::move(keep);
                    SortEliminations(step.eliminations);
                    found = std::move(step);
                    return true;
                };
                if (ForEachChoice(static_cast<int32_t>(lines.size()), k, visit)) {
                    return found;
                }
            }
        }
        return std::nullopt;
    }

    // A pivot holding a or b, a pincer it sees holding a or c, another
    // holding b or c: whichever the pivot takes, one pincer holds c, so no
    // cell that sees both pincers can.
    std::optional<SolveStep> XYWing() const {
        // Pivot and pincers all have exactly two candidates, so one list serves the three nested
        // loops.
        std::vector<Tile> pairs;
        for (int32_t y = 0; y < _grid.Height(); ++y) {
            for (int32_t x = 0; x < _grid.Width(); ++x) {
                if (CandidateGrid::Count(_grid.Candidates(x, y)) == 2) {
                    pairs.emplace_back(x, y);
                }
            }
        }
        const auto mask = [this](const Tile& c) { return _grid.Candidates(c.x, c.y); };
        for (const Tile& pivot : pairs) {
            const std::vector<int32_t> ab = CandidateGrid::ValuesOf(mask(pivot));
            for (const Tile& first : pairs) {
                // The first pincer shares a, the pivot's smaller value.
                const Mask m1 = mask(first);
                // Having a but not b also rules out the pivot itself and any cell with the same
                // pair. Fixing a to the first pincer loses nothing, because the loops try each
                // pair cell in either role.
                if (!_grid.Sees(pivot, first) || (m1 & CandidateGrid::Bit(ab[0])) == 0 ||
                    (m1 & CandidateGrid::Bit(ab[1])) != 0) {
                    continue;
                }
                // Exactly one value is left, since the pincer has two and one is a. For a pivot
                // {2, 5} and a first pincer {2, 8}, c is {8} and the second pincer must be {5, 8};
                // 8 then leaves cells that see both pincers.
                const Mask c = static_cast<Mask>(m1 & ~CandidateGrid::Bit(ab[0]));
                const Mask want = static_cast<Mask>(CandidateGrid::Bit(ab[1]) | c);
                for (const Tile& second : pairs) {
                    if (!_grid.Sees(pivot, second) || mask(second) != want) {
                        continue;
                    }
                    const int32_t value = CandidateGrid::ValuesOf(c)[0];
                    std::vector<CellValue> eliminations;
                    for (int32_t y = 0; y < _grid.Height(); ++y) {
                        for (int32_t x = 0; x < _grid.Width(); ++x) {
                            const Tile cell(x, y);
                            if (cell != pivot && _grid.Has(x, y, value) &&
                                _grid.Sees(cell, first) && _grid.Sees(cell, second)) {
                                eliminations.push_back({x, y, value});
                            }
                        }
                    }
                    if (!eliminations.empty()) {
                        // No house is named because the links between the cells may run through
                        // different houses. The pivot is listed first, ahead of its pincers.
                        return SolveStep{Technique::XYWing,      {},
                                         {pivot, first, second}, {ab[0], ab[1], value},
                                         std::nullopt,           std::move(eliminations)};
                    }
                }
            }
        }
        return std::nullopt;
    }

    const CandidateGrid& _grid;
    std::vector<const House*> _scan;
};

// Copies the placed values, wrong ones included, so later changes to the game do not reach a
// solver built from them.
Board GameValues(const SudokuGame& game) {
    Board values(game.Width(), game.Height(), 0);
    for (int32_t y = 0; y < game.Height(); ++y) {
        for (int32_t x = 0; x < game.Width(); ++x) {
            values(x, y) = game.Get(x, y);
        }
    }
    return values;
}

}  // namespace

LogicalSolver::LogicalSolver(const SudokuLogic& logic, const Board& values)
    : _grid(logic, values) {}

// Starts from the values on the board alone; the player's own marks are not read.
LogicalSolver::LogicalSolver(const SudokuGame& game) : _grid(*game.Logic(), GameValues(game)) {}

// Takes the grid with the candidates it has, so eliminations made earlier are kept.
LogicalSolver::LogicalSolver(CandidateGrid grid) : _grid(std::move(grid)) {}

// Broken is tested first, so a grid that is both full and contradictory does not count as solved.
LogicalSolver::State LogicalSolver::GetState() const {
    if (_grid.IsBroken()) {
        return State::Broken;
    }
    return _grid.IsFull() ? State::Solved : State::Open;
}

// A technique is tried only after those before it in ALL_TECHNIQUES find nothing, so that order
// decides how a puzzle is explained. The answer is empty for a solved or broken grid and also when
// no technique helps; GetState tells these apart.
std::optional<SolveStep> LogicalSolver::NextStep() const {
    if (GetState() != State::Open) {
        return std::nullopt;
    }
    const Search search(_grid);
    for (Technique technique : ALL_TECHNIQUES) {
        if (std::optional<SolveStep> step = search.Find(technique)) {
            return step;
        }
    }
    return std::nullopt;
}

// Expects a step found on the grid as it stands. Steps from the searches carry either a placement
// or eliminations, not both.
void LogicalSolver::Apply(const SolveStep& step) {
    if (step.placement) {
        _grid.Place(step.placement->x, step.placement->y, step.placement->value);
    }
    for (const CellValue& e : step.eliminations) {
        _grid.Remove(e.x, e.y, e.value);
    }
}

// Lists the steps in the order they were applied, and each relies on the ones before it. The grid
// is left at the point where reasoning stopped.
std::vector<SolveStep> LogicalSolver::Run() {
    std::vector<SolveStep> steps;
    while (std::optional<SolveStep> step = NextStep()) {
        Apply(*step);
        // The step is moved from here, so Apply must have read it already.
        steps.push_back(std::move(*step));
    }
    return steps;
}
