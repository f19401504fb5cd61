#!/usr/bin/env bash
# The level editor program as a developer uses it: it opens on a new 10 x 10
# level; "+ left" and "- up" make it 9 rows of 11; C shows the palettes, a
# chip kind and then a cell are clicked, the chip-creator tool and another cell
# likewise, Space puts a chest there; "Save" opens the path prompt, where the
# path is typed; the file written holds the edit. A second save takes a path
# in the README's form, from the data folder. Load of a pipe and of a link to
# /dev/zero reads neither and says so. Esc ends the program. The window keeps
# the size the settings ask for.
source "$(dirname "$0")/lib.sh"

E2E_GAME=$EMBERWICK_BUNDLE/Contents/MacOS/emberwick-editor
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0 soundVolume=0

button_y() { echo $((24 + 28 * $1)); }  # the n-th button of the layout's left column

e2e_start_display
e2e_start_game
e2e_wait_window 30
size=$(e2e_window_size)
[ "$size" = "1024 768" ] || e2e_fail "the editor opened at $size though the settings ask for a 1024 x 768 window"
# The editor's light buttons appear in the left column once loading is over.
deadline=$((SECONDS + 90))
while :; do
  e2e_game_running || e2e_fail "the editor ended early"
  e2e_screenshot "$E2E_TMP/editor.png" window
  e2e_pixel "$E2E_TMP/editor.png" 30 "$(button_y 3)" | awk -F, '{ exit !($1 > 170 && $2 > 170 && $3 > 160) }' && break
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no editor screen (last screenshot $E2E_TMP/editor.png)"
  sleep 0.3
done
sleep 0.5
e2e_click 66 "$(button_y 4)"; sleep 0.3    # + left
e2e_click 67 "$(button_y 10)"; sleep 0.3   # - up
e2e_key c; sleep 0.3                       # palettes
e2e_click 880 410; sleep 0.3               # chip kind 1
e2e_click 512 420; sleep 0.3               # a cell near the middle
e2e_click 900 200; sleep 0.3               # the chip-creator tool
e2e_click 300 300; sleep 0.3               # another cell
e2e_key space; sleep 0.3                   # a chest there
e2e_click 65 "$(button_y 2)"; sleep 0.5    # Save: the path prompt
saved=$E2E_TMP/edited.lvl
e2e_type "$saved"
e2e_key Return
deadline=$((SECONDS + 10))
while [ ! -s "$saved" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no level file written at $saved"
  sleep 0.2
done
sleep 0.5
e2e_click 65 "$(button_y 2)"; sleep 0.5    # Save again, the README's way
readme=data/levels/e2e-readme-$$.lvl   # the data folder's own: removed below
e2e_type "$readme"
e2e_key Return
deadline=$((SECONDS + 10))
while [ ! -s "$E2E_DATA/$readme" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no level file written at $readme: $(find "$E2E_DATA/data/levels" -newer "$saved" -name '*.lvl')"
  sleep 0.2
done
rm -f "$E2E_DATA/$readme"
sleep 0.5
# Load of a pipe, then of a link to an endless device: neither is read (the
# editor would stop answering, or fill its memory), the editor says why at
# the foot of its window and goes on; Esc still ends it.
mkfifo "$E2E_TMP/pipe.lvl"
ln -s /dev/zero "$E2E_TMP/zero.lvl"
for special in "$E2E_TMP/pipe.lvl" "$E2E_TMP/zero.lvl"; do
  e2e_click 65 "$(button_y 1)"; sleep 0.5  # Load: the path prompt
  e2e_type "$special"
  e2e_key Return
  deadline=$((SECONDS + 15))
  until grep -q "Not loaded: $special: it is no plain file" "$E2E_LOG"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the editor did not refuse to load $special"
    sleep 0.2
  done
  [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/load-refused.png" window
done
e2e_key Escape
e2e_wait_exit 15

grep -q 'dims = 9, 11' "$saved" || e2e_fail "the saved level is not 9 x 11: $(cat "$saved")"
grep -Eq 'row[0-9]+ = ".*\b1\b' <(sed -n '/chips {/,/}/p' "$saved") || e2e_fail "no chip of kind 1 in the saved level"
grep -q 'cc1 = ' "$saved" || e2e_fail "no chip creator in the saved level"
grep -Eq 'row[0-9]+ = ".*\b1\b' <(sed -n '/chest {/,/}/p' "$saved") || e2e_fail "no chest in the saved level"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the editor ended with status $E2E_GAME_STATUS"
e2e_log "ok"
