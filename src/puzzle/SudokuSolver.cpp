#include "puzzle/SudokuSolver.h"

#include "puzzle/CandidateBoard.h"

// Only "none, one or several" is asked, so counting stops at the second
// solution. The kept solution must be the first in rank order: when the
// board has a single solution it is whichever the count met; with several,
// it is searched for in rank order.
bool SudokuSolver::SolveBoard(const SudokuLogic& logic, const Board& board,
                              std::optional<Board>& solution) {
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
    CandidateBoard work(logic, board);
    return work.CountSolutions(2) == 1;
}
