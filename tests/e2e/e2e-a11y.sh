#!/usr/bin/env bash
# End-to-end test of what a screen reader finds in the real program: Xvfb with openbox, a
# private session bus and the accessibility bus with its registry, which the test starts, and
# the tree read through AT-SPI (tests/e2e/a11y_check.py): every control named by its label, the
# panel's text before and after displays made with the mouse, each display announced with its
# pointer line; Arabic letters joined in the value edit, against the same text shaped by Qt;
# the focus frame on the button at start-up; a report of a 200-digit value wrapped within the
# screen, whole.
# Usage: e2e-a11y.sh PROGRAM SHAPED_TEXT_TOOL DATA_DIR SHOTS_DIR
set -uo pipefail

program=$(realpath "$1")
shaped_text=$(realpath "$2")
data_dir=$(realpath "$3")
mkdir -p "$4"
shots=$(realpath "$4")
rm -f "$shots"/*.png "$shots"/failed
here=$(dirname "$(realpath "$0")")

source "$here/e2e-lib.sh"

bus_pid=
launcher_pid=
# The buses go first: cleanup waits for the test's programs, the bus launcher among them.
stop_buses() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  cleanup
}
trap stop_buses EXIT

start_xvfb
export XDG_RUNTIME_DIR=$(mktemp -d)
# A session bus of its own; on it the accessibility bus launcher, which starts the bus that
# screen readers and programs meet on and its registry daemon.
exec 5< <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>"$shots/dbus.log")
read -r DBUS_SESSION_BUS_ADDRESS <&5
read -r bus_pid <&5
exec 5<&-
export DBUS_SESSION_BUS_ADDRESS
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "FAILED: no session bus"; exit 1; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$shots/at-spi.log" 2>&1 &
launcher_pid=$!
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null 2>&1; }
for _ in $(seq 1 50); do a11y_bus org.a11y.Bus.GetAddress && break; sleep 0.1; done
a11y_bus org.a11y.Bus.GetAddress || { echo "FAILED: the accessibility bus did not start"; exit 1; }
# As a screen reader does when it starts: programs then expose their controls.
a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true

start_openbox
make_work_dir "$data_dir"
LC_ALL=cs_CZ.UTF-8 LANG=cs_CZ.UTF-8 "$program" >"$shots/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_window '^Datov.* typy prom') || { fail "the window did not appear"; describe_stuck "$app_pid"; exit 1; }
pass "the window appears with the accessibility bus running"
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 0.5
read -r client_x client_y < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
at_click() { click $((client_x + $1)) $((client_y + $2)); }
shot start start_shot

check() {  # check ARGS: runs a11y_check.py, its lines into the test's output
  local out
  out=$(/usr/bin/python3 "$here/a11y_check.py" "$@" 2>&1)
  echo "$out"
  failures=$((failures + $(grep -c '^FAILED' <<<"$out")))
  grep -q '^FAILED' <<<"$out" && touch "$shots/failed"
}
check tree "$work_dir"

# Displays made with the mouse: the type picked in the list, the value typed, the button clicked.
at_click 100 37
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "Single"
xdotool key Return
at_click 100 90
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "1,5"
check displays 2 $((client_x + 100)) $((client_y + 145))
shot displays displays_shot

# Arabic in the value edit, pasted as a pupil would, then the focus elsewhere so that no caret
# stands in the text: its ink against the same text that Qt draws shaped, and drawn unjoined.
arabic="فاصل عشري عربي"
printf '%s' "$arabic" | xclip -selection clipboard >/dev/null 2>&1
at_click 100 90
xdotool key ctrl+a ctrl+v
for _ in $(seq 1 20); do
  xclip -o -selection clipboard 2>/dev/null | grep -q . && break
  sleep 0.1
done
xdotool key Tab
sleep 0.3
shot arabic arabic_shot
ink_mask() {  # ink_mask IN OUT [GEOMETRY]: the dark pixels, trimmed to their extent
  convert "$1" ${3:+-crop "$3" +repage} -colorspace gray -threshold 60% -trim +repage "$2"
}
ink_mask "$arabic_shot" "$shots/arabic-window.png" "195x15$(printf '+%d+%d' $((client_x + 11)) $((client_y + 83)))"
QT_QPA_PLATFORM=offscreen "$shaped_text" "$shots/arabic-shaped-full.png" "$arabic"
QT_QPA_PLATFORM=offscreen "$shaped_text" "$shots/arabic-unjoined-full.png" "$arabic" unshaped
ink_mask "$shots/arabic-shaped-full.png" "$shots/arabic-shaped.png"
ink_mask "$shots/arabic-unjoined-full.png" "$shots/arabic-unjoined.png"
mask_difference() {  # mask_difference A B: differing pixels, or 99999 for masks of other sizes
  if [ "$(identify -format '%wx%h' "$1")" != "$(identify -format '%wx%h' "$2")" ]; then echo 99999; return; fi
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
to_shaped=$(mask_difference "$shots/arabic-window.png" "$shots/arabic-shaped.png")
to_unjoined=$(mask_difference "$shots/arabic-window.png" "$shots/arabic-unjoined.png")
shaped_size=$(identify -format '%wx%h' "$shots/arabic-shaped.png")
if [ "${to_shaped:-99999}" -le 3 ] && [ "${to_unjoined:-0}" -gt 20 ]; then
  pass "the Arabic value is drawn joined: its ink is Qt's shaped text ($shaped_size, $to_shaped pixels apart), not the unjoined letters ($to_unjoined)"
else
  fail "the Arabic value's ink is $to_shaped pixels from Qt's shaped text and $to_unjoined from the unjoined letters"
fi

# The button had the focus at start-up and showed its focus frame: its place looks otherwise
# now that the focus is elsewhere, and its border was in the frame's blue then.
button_area="201x25$(printf '+%d+%d' $((client_x + 8)) $((client_y + 133)))"
changed=$(differing_pixels "$start_shot" "$arabic_shot" "$button_area")
blue=$(count_colour "$start_shot" "$button_area" '$3 > $1 + 40')
if [ "${changed:-0}" -gt 100 ] && [ "${blue:-0}" -gt 100 ]; then
  pass "the focused button shows its focus frame from the start ($blue blue pixels, $changed changed once the focus left)"
else
  fail "no focus frame on the button at start-up: $blue blue pixels, $changed changed once the focus left"
fi

# A 200-digit Integer: the report wraps it within the screen and shows it whole.
at_click 100 37
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "Integer"
xdotool key Return
digits=$(printf '1%.0s' $(seq 1 200))
at_click 100 90
xdotool key ctrl+a BackSpace
xdotool type --delay 5 "$digits"
at_click 100 145
if report=$(wait_for_window '^bajty$'); then
  sleep 0.5
  shot long-report long_shot
  check report "''$digits'' is not a valid integer value." 1024 768
  read -r bx by bw bh < <(xwininfo -id "$report" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  # Right of the icon, in the box's upper part, the digits fill several lines.
  lines=$(convert "$long_shot" -crop "$((bw - 70))x$((bh - 50))+$((bx + 60))+$by" +repage -colorspace gray -threshold 50% -negate \
    -scale "1x$((bh - 50))!" -threshold 1% txt:- | tail -n +2 | grep -c 'gray(255)\|#FFFFFF')
  if [ "$((bx + bw))" -le 1024 ] && [ "$((by + bh))" -le 768 ] && [ "$lines" -gt 25 ]; then
    pass "the report of a 200-digit value is ${bw} x ${bh} on the screen, its text in several lines ($lines rows of ink)"
  else
    fail "the report of a 200-digit value is ${bw} x ${bh} at $bx, $by with $lines rows of ink"
  fi
  xdotool windowactivate --sync "$report" 2>/dev/null
  xdotool key Return
  window_gone '^bajty$' || fail "the report stays open after Enter"
else
  fail "no report for a 200-digit Integer"
fi

finish
