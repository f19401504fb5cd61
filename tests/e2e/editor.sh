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
# A save into the data folder must not land in the bundle that the unit tests
# and the other runs read at the same time.
e2e_mirror
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0 soundVolume=0

button_y() { echo $((24 + 28 * $1)); }  # the n-th button of the layout's left column

e2e_start_display
e2e_start_game
e2e_wait_window
size=$(e2e_window_size)
[ "$size" = "1024 768" ] || e2e_fail "the editor opened at $size though the settings ask for a 1024 x 768 window"
# The editor's light buttons appear in the left column once loading is over.
e2e_wait_screen editor 120 30 "$(button_y 3)" '$1 > 170 && $2 > 170 && $3 > 160'
e2e_wait_still editor 60 1024x768+0+0
# Each step changes the window; the next waits until it has (the editor reads
# input in order, but a palette or prompt must be drawn before it is used).
# On a busy machine a click or key may not be taken: a step whose window has
# not changed in a look taken 10 s or more after it is made again (a step
# that was taken always changes the window well within that).
# The pointer rests aside, unless a key acts on the cell under it.
step() {  # what, then the command
  local what=$1 aside=1 try deadline looked
  shift
  [ "$1" = e2e_key ] && aside=0
  [ "$aside" = 1 ] && e2e_move 1010 760
  e2e_screenshot "$E2E_TMP/before-step.png" window
  for try in 1 2 3; do
    [ "$try" -gt 1 ] && e2e_retry "$what (try $try)"
    "$@"
    [ "$aside" = 1 ] && e2e_move 1010 760
    deadline=$((SECONDS + 10))
    while :; do
      looked=$SECONDS
      e2e_screenshot "$E2E_TMP/after-step.png" window
      [ "$(e2e_crop_diff "$E2E_TMP/before-step.png" "$E2E_TMP/after-step.png" 1024x768+0+0)" -gt 20 ] && return 0
      [ "$looked" -lt "$deadline" ] || break
      sleep 0.2
    done
  done
  e2e_fail "no change of the editor's window after $what (last screenshot $E2E_TMP/after-step.png)"
}
step "+ left" e2e_click 66 "$(button_y 4)"
step "- up" e2e_click 67 "$(button_y 10)"
step "C (the palettes)" e2e_key c
step "chip kind 1" e2e_click 880 410
step "a cell near the middle" e2e_click 512 420
step "the chip-creator tool" e2e_click 900 200
step "another cell" e2e_click 300 300
e2e_move 300 300
step "Space (a chest there)" e2e_key space
step "Save (the path prompt)" e2e_click 65 "$(button_y 2)"
saved=$E2E_TMP/edited.lvl
e2e_type "$saved"
e2e_key Return
e2e_wait_for 30 "level file written at $saved" test -s "$saved"
e2e_wait_still editor-saved 60 1024x768+0+0
step "Save again (the README's way)" e2e_click 65 "$(button_y 2)"
readme=data/levels/e2e-readme-$$.lvl   # the mirrored data folder's own
e2e_type "$readme"
e2e_key Return
e2e_wait_for 30 "level file written at $readme" test -s "$E2E_DATA/$readme"
rm -f "$E2E_DATA/$readme"
e2e_wait_still editor-saved-again 60 1024x768+0+0
# Load of a pipe, then of a link to an endless device: neither is read (the
# editor would stop answering, or fill its memory), the editor says why at
# the foot of its window and goes on; Esc still ends it.
mkfifo "$E2E_TMP/pipe.lvl"
ln -s /dev/zero "$E2E_TMP/zero.lvl"
for special in "$E2E_TMP/pipe.lvl" "$E2E_TMP/zero.lvl"; do
  step "Load (the path prompt)" e2e_click 65 "$(button_y 1)"
  e2e_type "$special"
  e2e_key Return
  refused() { grep -q "Not loaded: $special: it is no plain file" "$E2E_LOG"; }
  e2e_wait_for 30 "refusal to load $special" refused
  [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/load-refused.png" window
  e2e_wait_still editor-refused 60 1024x768+0+0
done
e2e_key Escape
e2e_wait_exit

grep -q 'dims = 9, 11' "$saved" || e2e_fail "the saved level is not 9 x 11: $(cat "$saved")"
grep -Eq 'row[0-9]+ = ".*\b1\b' <(sed -n '/chips {/,/}/p' "$saved") || e2e_fail "no chip of kind 1 in the saved level"
grep -q 'cc1 = ' "$saved" || e2e_fail "no chip creator in the saved level"
grep -Eq 'row[0-9]+ = ".*\b1\b' <(sed -n '/chest {/,/}/p' "$saved") || e2e_fail "no chest in the saved level"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the editor ended with status $E2E_GAME_STATUS"
e2e_log "ok"
