#pragma once

#include <string>

namespace platform {

// The news that progress cannot be saved (a full disk, a read-only store),
// from the store that found out to the screen that tells the player. A log
// line alone is read by nobody: the player would go on playing and lose it
// all at the next start. Told once per run; the store keeps the changes in
// memory and writes them with the first write that succeeds.
class SaveTrouble {
  public:
    enum class Kind { NONE, FULL, READ_ONLY, OTHER };

    // A store could not write (or will not, during this run).
    static void Report(Kind kind);
    // The trouble reported and not told yet: once, then NONE for the rest
    // of the run.
    static Kind TakeUntold();
    // What the player reads, in plain words.
    static std::string Message(Kind kind);
    // For tests: as at the start of a run.
    static void Reset();
};

}  // namespace platform
