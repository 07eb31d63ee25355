#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop application's checks, one per ctest test (tests/package/CMakeLists.txt):
#   package_test.sh desktop FILE        desktop-file-validate passes
#   package_test.sh metainfo FILE       appstreamcli validate passes (no network)
#   package_test.sh build CPACKCONFIG DIR
#                                       cpack makes DIR/*.deb with the expected
#                                       files and dependencies
#   package_test.sh lintian DIR         lintian finds no error in it
#   package_test.sh hardening DIR       hardening-check passes on every
#                                       program the package installs
#   package_test.sh manpage PROGRAM PAGE
#                                       the options PROGRAM --help lists are
#                                       the ones its manual page describes
#   package_test.sh run DIR             the program unpacked from it starts
#                                       under Xvfb, finds its assets in the
#                                       unpacked root and writes a screenshot
# Exit 77 (ctest: skipped) only where Xvfb is missing.
set -euo pipefail

need() {
  command -v "$1" >/dev/null || { echo "$1 is missing (Debian package $2; scripts/setup)" >&2; exit 1; }
}

deb_in() {
  local debs=("$1"/*.deb)
  [[ -f "${debs[0]}" ]] || { echo "no .deb in $1: did package.deb_builds run?" >&2; exit 1; }
  echo "${debs[0]}"
}

case "$1" in
desktop)
  need desktop-file-validate desktop-file-utils
  desktop-file-validate "$2"
  ;;
metainfo)
  need appstreamcli appstream
  # The screenshots are links into the repository; nothing is fetched.
  appstreamcli validate --no-net --pedantic "$2"
  ;;
build)
  need dpkg-shlibdeps dpkg-dev
  rm -rf "$3"
  cpack --config "$2" -G DEB -B "$3" >"$3.log" 2>&1 || { cat "$3.log"; exit 1; }
  deb=$(deb_in "$3")
  files=$(dpkg-deb -c "$deb" | awk '{print $6}')
  missing=0
  for want in ./usr/games/sudoku-pizzeria ./usr/games/sudoku-pizzeria-save \
              ./usr/games/sudoku-pizzeria-puzzle \
              ./usr/share/applications/@SP_APP_ID@.desktop \
              ./usr/share/metainfo/@SP_APP_ID@.metainfo.xml \
              ./usr/share/icons/hicolor/scalable/apps/@SP_APP_ID@.svg \
              ./usr/share/icons/hicolor/16x16/apps/@SP_APP_ID@.png \
              ./usr/share/icons/hicolor/512x512/apps/@SP_APP_ID@.png \
              ./usr/share/sudoku-pizzeria/sprites/app_icon.svg \
              ./usr/share/sudoku-pizzeria/sounds/button.wav \
              ./usr/share/doc/sudoku-pizzeria/copyright \
              ./usr/share/man/man6/sudoku-pizzeria.6.gz; do
    grep -qxF "$want" <<<"$files" || { echo "the package lacks $want" >&2; missing=1; }
  done
  # The renderer's test tool and its scene are for developers.
  for unwanted in ./usr/games/sudoku-pizzeria-render-scene ./usr/share/sudoku-pizzeria/test-scene/ \
                  ./usr/share/man/man6/sudoku-pizzeria-render-scene.6.gz; do
    ! grep -qxF "$unwanted" <<<"$files" || { echo "the package ships $unwanted" >&2; missing=1; }
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for want in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
              libsqlite3-0 fonts-comfortaa fonts-dejavu-core; do
    grep -qE "(^|, )$want( |,|$)" <<<"$depends" || { echo "Depends lacks $want: $depends" >&2; missing=1; }
  done
  echo "$deb"; echo "Depends: $depends"
  exit $missing
  ;;
lintian)
  need lintian lintian
  deb=$(deb_in "$2")
  # Warnings are reported, errors fail. Root is what CI runs as.
  out=$(lintian --allow-root "$deb" 2>&1) || true
  echo "$out"
  ! grep -q '^E: ' <<<"$out"
  ;;
hardening)
  need hardening-check devscripts
  deb=$(deb_in "$2")
  work=$(mktemp -d "${TMPDIR:-/tmp}/sp-deb-hardening.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  dpkg-deb -x "$deb" "$work"
  status=0
  checked=0
  while IFS= read -r -d '' file; do
    [[ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" == 7f454c46 ]] || continue
    checked=$((checked + 1))
    # Control-flow integrity is not among Debian's flags here: the C
    # library's start files carry no IBT mark, so no program linked with
    # them can have it.
    out=$(hardening-check --verbose --nocfprotection "$file" 2>&1) && { echo "$out"; continue; }
    echo "$out"
    # A program whose only copies are of sizes known at run time (the
    # standard library's containers) has no call fortify can check:
    # hardening-check reports "only unprotected functions" then, for
    # memcpy, memmove and memset alone. Everything else must pass.
    unprotected=$(grep -oP '^\tunprotected: \K\S+' <<<"$out" | sort -u | tr '\n' ' ')
    if [[ -n "$unprotected" && -z "$(tr ' ' '\n' <<<"$unprotected" | grep -vxE 'memcpy|memmove|memset|')" ]] &&
       hardening-check --nocfprotection --nofortify "$file" >/dev/null; then
      echo " (fortify: only the compiler's own copies of run-time sizes: $unprotected)"
    else
      status=1
    fi
  done < <(find "$work" -type f -print0 | sort -z)
  ((checked > 0)) || { echo "no program in $deb" >&2; exit 1; }
  exit $status
  ;;
manpage)
  # Long options and single-letter ones ("-h"), each once, sorted.
  options() { grep -oE -- '(^|[^A-Za-z0-9_-])--?[A-Za-z][A-Za-z0-9-]*' | grep -oE -- '--?[A-Za-z][A-Za-z0-9-]*' |
              grep -vE '^-[A-Za-z][A-Za-z0-9]' | sort -u; }
  help=$("$2" --help) || { echo "$2 --help failed" >&2; exit 1; }
  # The page's source with roff's escaped hyphens and font changes undone.
  page=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$3")
  in_help=$(options <<<"$help")
  in_page=$(options <<<"$page")
  echo "options of $(basename "$2"): $(tr '\n' ' ' <<<"$in_help")"
  if [[ "$in_help" != "$in_page" ]]; then
    echo "the manual page $3 and --help disagree (< only in --help, > only in the page):" >&2
    diff <(echo "$in_help") <(echo "$in_page") >&2 || true
    exit 1
  fi
  ;;
run)
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)"; exit 77; }
  deb=$(deb_in "$2")
  work=$(mktemp -d "${TMPDIR:-/tmp}/sp-deb-run.XXXXXX")
  xvfb=""
  cleanup() { [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
  trap cleanup EXIT
  root="$work/root"
  dpkg-deb -x "$deb" "$root"
  Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  display=$(head -n1 "$work/display")
  [[ -n "$display" ]] || { echo "Xvfb gave no display"; cat "$work/xvfb.log"; exit 1; }
  shot="$work/shot.png"
  status=0
  env -u SUDOKU_PIZZERIA_ASSETS -u SUDOKU_PIZZERIA_STORE DISPLAY=":$display" \
      XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy LSAN_OPTIONS=detect_leaks=0 \
      timeout 60 "$root/usr/games/sudoku-pizzeria" --screenshot "$shot" --no-analytics \
      >"$work/program.log" 2>&1 || status=$?
  cat "$work/program.log"
  [[ $status -eq 0 ]] || { echo "the program exited with $status"; exit 1; }
  grep -qxF "[INFO] Assets from $root/usr/share/sudoku-pizzeria" "$work/program.log" ||
    { echo "the program did not take its assets from the unpacked root $root"; exit 1; }
  if grep -E "Missing sprite file|Broken sprite file|Could not load the sound|using the fallback" \
       "$work/program.log"; then
    echo "the unpacked program missed some of its files"; exit 1
  fi
  [[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
    { echo "no PNG written to $shot"; exit 1; }
  echo "screenshot written, $(stat -c %s "$shot") bytes"
  ;;
*)
  echo "package_test.sh: unknown check '$1'" >&2; exit 2 ;;
esac
