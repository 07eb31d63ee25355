#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Generates the locales that the number-format tests read (English and
# German digit grouping), when they are not there yet. Quick when they are.
set -euo pipefail
for spec in en_US:en_US.UTF-8 de_DE:de_DE.UTF-8; do
  source=${spec%%:*}
  name=${spec#*:}
  if ! locale -a 2>/dev/null | grep -qix "${source}.utf8"; then
    echo "setup: generating locale $name"
    ${SUDO:-} localedef -i "$source" -c -f UTF-8 "$name"
  fi
done
