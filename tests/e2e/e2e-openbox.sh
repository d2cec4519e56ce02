#!/usr/bin/env bash
# End-to-end test of the real program under a real window manager: Xvfb with openbox, which
# the test starts. The student's way through the window with the keyboard alone, twenty
# displays, three maximise and restore cycles by double-clicks on the title bar, and the
# column headings' strokes, all checked on screenshots.
# Usage: e2e-openbox.sh PROGRAM DATA_DIR SHOTS_DIR
set -uo pipefail

program=$(realpath "$1")
data_dir=$(realpath "$2")
mkdir -p "$3"
shots=$(realpath "$3")
rm -f "$shots"/*.png "$shots"/failed

source "$(dirname "$0")/e2e-lib.sh"

start_xvfb
export XDG_RUNTIME_DIR=$(mktemp -d)
start_openbox
make_work_dir "$data_dir"
LC_ALL=cs_CZ.UTF-8 LANG=cs_CZ.UTF-8 "$program" >"$shots/program.log" 2>&1 &
app_pid=$!

main=$(wait_for_window '^Datov.* typy prom') || { fail "the window did not appear under openbox"; describe_stuck "$app_pid"; exit 1; }
pass "the window appears under openbox"

# The client area's place on the screen and its size, and the frame's extents.
client_x=0 client_y=0 client_w=0 client_h=0 frame_l=0 frame_r=0 frame_t=0 frame_b=0
measure() {
  read -r client_x client_y client_w client_h < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r frame_l frame_r frame_t frame_b < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}
# The outer size settles once openbox has framed the window.
for _ in $(seq 1 40); do
  measure
  [ -n "$frame_t" ] && [ $((client_w + frame_l + frame_r)) = 800 ] && [ $((client_h + frame_t + frame_b)) = 600 ] && break
  sleep 0.1
done
outer_w=$((client_w + frame_l + frame_r))
outer_h=$((client_h + frame_t + frame_b))
if [ "$outer_w" = 800 ] && [ "$outer_h" = 600 ] && [ "$frame_t" -gt 0 ]; then
  pass "the outer size is 800 x 600 with the frame (client $client_w x $client_h, frame $frame_l $frame_r $frame_t $frame_b)"
else
  fail "the outer size is $outer_w x $outer_h (client $client_w x $client_h, frame $frame_l $frame_r $frame_t $frame_b)"
fi

at() {  # at X Y: screen geometry of a client point as +X+Y
  printf '+%d+%d' $((client_x + $1)) $((client_y + $2))
}
arrow_here() {  # arrow_here FILE: the red shaft at client y = 59, x 362 to 388
  local x
  for x in 362 370 378 388; do
    [ "$(pixel "$1" $((client_x + x)) $((client_y + 59)))" = "FF0000" ] || return 1
  done
}
memo_area() { printf '769x329%s' "$(at 12 220)"; }
memo_changed() {  # memo_changed REFERENCE FILE
  [ "$(differing_pixels "$1" "$2" "$(memo_area)")" -gt 50 ]
}

# The keyboard alone: the focus starts on the button; Tab to the list, the type's name, Tab
# to the value, the value, Tab over the text panel back to the button, Return.
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 0.5
shot start before
xdotool key Tab
xdotool type --delay 30 "Single"
xdotool key Tab
xdotool type --delay 30 "1,5"
xdotool key Tab Tab Return
settle keyboard-display shown arrow_here
if arrow_here "$shown" && [ "$(differing_pixels "$before" "$shown" "300x70$(at 400 53)")" -gt 200 ]; then
  pass "Return on the focused button displays the value typed with the keyboard"
else
  fail "the keyboard alone did not display the value"
fi

# Twenty displays under one help text: the newest pointer line stays in view, so the
# panel changes with every display.
previous=$shown
in_view=0
for display in $(seq 2 20); do
  xdotool key Return
  settle "display-$display" current memo_changed "$previous"
  memo_changed "$previous" "$current" && in_view=$((in_view + 1))
  [ "$previous" != "$shown" ] && rm -f "$previous"
  previous=$current
done
last=$current
bottom_ink=$(ink_of "$last" "$(printf '769x26%s' "$(at 12 523)")")
if [ "$in_view" -eq 19 ] && [ "${bottom_ink%.*}" -gt 100 ]; then
  pass "after 20 displays the newest pointer line is in view (the panel changed with every display)"
else
  fail "the panel changed with $in_view of 19 displays; ink at its bottom $bottom_ink"
fi

# The headings are bold: ink per letter of "Adresa paměti" (12 letters) against the plain
# "Napište obsah proměnné zvoleného typu" (33 letters).
heading=$(ink_of "$last" "49x28$(at 408 24)")
plain=$(ink_of "$last" "200x13$(at 8 61)")
ratio=$(awk -v h="$heading" -v p="$plain" 'BEGIN {printf "%.2f", (h / 12) / (p / 33)}')
if awk -v r="$ratio" 'BEGIN {exit !(r >= 1.3)}'; then
  pass "the headings are bold: ink per letter $ratio times that of a plain label"
else
  fail "the headings are not bold: ink per letter $ratio times that of a plain label"
fi

# The banner line where the rule puts it for an outer size W x H: characters at client
# X = W / 2 - 150 + 14 p (p = 1 to 20), Y = H - 48; nothing of it anywhere else below the
# text panel, whose bottom edge is at client y 553.
banner_band() {  # banner_band W H: client x, y, width, height of the line's cells
  echo $(($1 / 2 - 150 + 14)) $(($2 - 48)) $((14 * 20)) 13
}
banner_ink() {  # banner_ink FILE X Y W H: pixels that are neither the window's grey nor white
  count_colour "$1" "${4}x${5}$(at "$2" "$3")" '!($1>=235 && $2>=235 && $3>=235)'
}
# The line lies where the rule puts it for the outer size now, and nothing of it is elsewhere
# in the strip below the text panel (client y 554 on), where nothing else is drawn.
banner_bx=0 banner_by=0 banner_bw=0 banner_bh=0 banner_inside=0 banner_elsewhere=0
banner_in_place() {  # banner_in_place FILE
  local strip_top=554 top total in_strip
  top=$((banner_by > strip_top ? banner_by : strip_top))
  banner_inside=$(banner_ink "$1" "$banner_bx" "$top" "$banner_bw" $((banner_by + banner_bh - top)))
  total=$(banner_ink "$1" 0 "$strip_top" "$client_w" $((client_h - strip_top)))
  in_strip=$(banner_ink "$1" "$banner_bx" "$strip_top" "$banner_bw" $((banner_by + banner_bh - strip_top)))
  banner_elsewhere=$((total - in_strip))
  [ "$banner_inside" -gt 50 ] && [ "$banner_elsewhere" -eq 0 ]
}
check_banner() {  # check_banner NAME: one banner line at its place, for the size now
  local banner_shot
  measure
  read -r banner_bx banner_by banner_bw banner_bh < <(banner_band $((client_w + frame_l + frame_r)) $((client_h + frame_t + frame_b)))
  settle "$1" banner_shot banner_in_place
  if banner_in_place "$banner_shot"; then
    pass "$1: one banner line at client y $banner_by ($banner_inside pixels), nothing else below the panel"
  else
    fail "$1: banner ink $banner_inside at client y $banner_by; $banner_elsewhere pixels of it elsewhere below the panel"
  fi
}

title_y() { echo $((client_y - frame_t / 2)); }
for cycle in 1 2 3; do
  measure
  xdotool mousemove $((client_x + 400)) "$(title_y)" click --repeat 2 --delay 80 1
  for _ in $(seq 1 30); do measure; [ "$client_w" -gt 800 ] && break; sleep 0.1; done
  [ "$client_w" -gt 800 ] || fail "cycle $cycle: the window did not maximise"
  check_banner "maximised-$cycle"
  xdotool mousemove $((client_x + 400)) "$(title_y)" click --repeat 2 --delay 80 1
  for _ in $(seq 1 30); do measure; [ "$client_w" -lt 800 ] && break; sleep 0.1; done
  [ "$client_w" -lt 800 ] || fail "cycle $cycle: the window did not restore"
  check_banner "restored-$cycle"
done

finish
