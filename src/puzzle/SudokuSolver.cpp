// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/SudokuSolver.h"

#include "puzzle/BandBoard.h"
#include "puzzle/CandidateBoard.h"

namespace {

Board ToBoard(const BandBoard::Cells& cells) {
    Board board(9, 9);
    for (int32_t rank = 0; rank < BandBoard::CELLS; ++rank) {
        board(rank % 9, rank / 9) = cells[rank];
    }
    return board;
}

}  // namespace

// Only "none, one or several" is asked, so counting stops at the second
// solution. The kept solution must be the first in rank order: when the
// board has a single solution it is whichever the count met; with several,
// it is searched for in rank order (on 9x9 boards, guided by the solutions
// the count met, without counting again).
bool SudokuSolver::SolveBoard(const SudokuLogic& logic, const Board& board,
                              std::optional<Board>& solution) {
    if (BandBoard::Fits(logic)) {
        BandBoard work(board);
        BandBoard::Cells first;
        const int32_t count = work.CountWithFirst(2, first);
        if (count == 0) {
            solution.reset();
        } else {
            solution = ToBoard(first);
        }
        return count == 1;
    }
    CandidateBoard work(logic, board);
    std::vector<int32_t> first;
    const int32_t count = work.CountSolutions(2, &first);
    if (count == 0) {
        solution.reset();
    } else if (count == 1) {
        solution = work.ToBoard(first);
    } else {
        work.FillFirstSolution();
        solution = work.ToBoard();
    }
    return count == 1;
}

bool SudokuSolver::SolveBoard(const SudokuLogic& logic, const Board& board) {
    if (BandBoard::Fits(logic)) {
        return BandBoard(board).CountSolutions(2) == 1;
    }
    CandidateBoard work(logic, board);
    return work.CountSolutions(2) == 1;
}
