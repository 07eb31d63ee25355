#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The four programs read their command lines the same way: one table of
# cases, each a program, its arguments, the exit status and a text its
# output must hold.
#   command_lines_test.sh GAME SAVE PUZZLE RENDER_SCENE
set -uo pipefail
game=$1 save=$2 puzzle=$3 scene=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/sp-command-lines.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
printf 'quit\n' >"$work/quit.script"
# The play screen of the puzzle given, not the home screen.
printf 'wait 1\nexpect BoardUI/TopBar/Title text "Custom pizza"\nquit\n' >"$work/custom.script"
export SUDOKU_PIZZERIA_STORE="$work/store.sqlite3" XDG_DATA_HOME="$work/data" \
       SDL_AUDIODRIVER=dummy SUDOKU_PIZZERIA_NO_ANALYTICS=1

# program|arguments (split on spaces)|status|text
cases="
game|--help|0|Usage: sudoku-pizzeria
game|--help|0|it replaces a different custom pizza in progress
game|-h|0|Usage: sudoku-pizzeria
game|--version|0|Sudoku Pizzeria @PROJECT_VERSION@
game|--version|0|License GPL-3.0-or-later (the code) and CC-BY-SA-4.0
game|--bogus|2|unknown option '--bogus'
game|--seed|2|option '--seed' needs a number
game|--seed=seven|2|--seed wants a whole number, not 'seven'
game|--store=|2|option '--store' needs a file path
game|-- --seed 3|2|unexpected argument '--seed'
game|--headless --script $work/folder|2|cannot read the script
game|--headless --script $work/quit.script --size 540x960x3|2|--size wants WIDTHxHEIGHT
game|--headless --script=$work/quit.script --size=320x480 --seed 3|0|
game|--headless --size 320x480|2|--headless and --script go together
game|--puzzle 12345|2|A puzzle has 81 tiles; this one has 5.
game|--puzzle=x|2|Only 1 to 9, and 0 or . for an empty tile, can be read, not
game|--puzzle .................................................................................|2|The board is empty
game|--puzzle 11...............................................................................|2|Two of the same topping share a row, a column or a box.
game|--puzzle 12345678.........9...............................................................|2|This puzzle has no solution.
game|--puzzle 1................................................................................|2|more than one solution
game|--headless --script $work/custom.script --puzzle 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79|0|
save|--help|0|Usage: sudoku-pizzeria-save
save|-h|0|Usage: sudoku-pizzeria-save
save|--version|0|sudoku-pizzeria-save @PROJECT_VERSION@
save|--version|0|License GPL-3.0-or-later (the code) and CC-BY-SA-4.0
save|--bogus|2|unknown option '--bogus'
save|dump --store|2|option '--store' needs a file path
save|dump --store=$work/none.sqlite3|2|no store at
save|kept --store $work/none.sqlite3|2|no store at
save|-- dump --store x|2|Usage:
puzzle|--help|0|Usage:
puzzle|-h|0|Usage:
puzzle|--version|0|sudoku-pizzeria-puzzle @PROJECT_VERSION@
puzzle|--version|0|License GPL-3.0-or-later (the code) and CC-BY-SA-4.0
puzzle|--bogus|2|unknown option '--bogus'
puzzle|generate --mode|2|option '--mode' needs a mode
puzzle|generate --mode=Easy --seed 3|0|
puzzle|generate --mode Easy --count=2 --seed=3|0|
puzzle|generate -- --mode Easy|2|unexpected argument '--mode'
scene|--help|0|Usage: sudoku-pizzeria-render-scene
scene|-h|0|Usage: sudoku-pizzeria-render-scene
scene|--version|0|sudoku-pizzeria-render-scene @PROJECT_VERSION@
scene|--version|0|License GPL-3.0-or-later (the code) and CC-BY-SA-4.0
scene|--bogus|2|unknown option '--bogus'
scene|--width|2|option '--width' needs a number of pixels
scene|--width=wide|2|--width wants a number of pixels
scene|-- --window|2|unexpected argument '--window'
"
failed=0
while IFS='|' read -r who arguments want text; do
  [[ -z "$who" ]] && continue
  case "$who" in game) program=$game ;; save) program=$save ;; puzzle) program=$puzzle ;;
                 scene) program=$scene ;; esac
  read -ra words <<<"$arguments"
  output=$(timeout 60 "$program" "${words[@]}" </dev/null 2>&1)
  status=$?
  if [[ $status -ne $want ]] || [[ -n "$text" && "$output" != *"$text"* ]]; then
    echo "FAIL $(basename "$program") $arguments: status $status (want $want), output:" >&2
    echo "$output" | head -n 8 >&2
    failed=1
  else
    echo "ok   $(basename "$program") $arguments"
  fi
done <<<"$cases"
exit $failed
