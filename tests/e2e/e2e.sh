#!/usr/bin/env bash
# End-to-end test of the real program in a real X server: Xvfb without a window manager,
# xdotool acting as a person would, screenshots checked by pixels.
# Usage: e2e.sh PROGRAM DATA_DIR SHOTS_DIR
# The screenshots of a failed run stay in SHOTS_DIR; a passing run leaves them there too,
# so that scripts/docs-screenshots.sh can take them for the documentation.
set -uo pipefail

program=$(realpath "$1")
data_dir=$(realpath "$2")
mkdir -p "$3"
shots=$(realpath "$3")
rm -f "$shots"/*.png "$shots"/failed

source "$(dirname "$0")/e2e-lib.sh"

start_xvfb
export XDG_RUNTIME_DIR=$(mktemp -d)
make_work_dir "$data_dir"
# Czech regional settings: the decimal comma, code page 1250.
LC_ALL=cs_CZ.UTF-8 LANG=cs_CZ.UTF-8 "$program" >"$shots/program.log" 2>&1 &
app_pid=$!

main=$(wait_for_window '^Datov.* typy prom') || { fail "the window titled 'Datové typy proměnných' did not appear"; describe_stuck "$app_pid"; exit 1; }
pass "the window appears"
read -r width height < <(xwininfo -id "$main" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
if [ "$width" = 800 ] && [ "$height" = 600 ]; then pass "800 x 600"; else fail "window is $width x $height"; fi
xdotool windowmove "$main" 0 0
sleep 0.5
shot start before

# Pick the 4-byte float with the keyboard: type its name into the list's field, let the
# completion select it, then the value, then the button.
click 100 37
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "Single"
xdotool key Return
sleep 0.3
type_into 100 90 "1,5"
click 100 145
settle shown shown has_display
if arrow_present "$shown"; then pass "the red arrow is at y = 59"; else fail "no red arrow at y = 59, x 362..388"; fi
rows=$(differing_pixels "$before" "$shown" "300x70+400+53")
if [ "${rows:-0}" -gt 200 ]; then pass "four byte rows appeared ($rows pixels changed)"; else fail "the byte rows did not appear ($rows pixels changed)"; fi
below=$(differing_pixels "$before" "$shown" "300x40+400+125")
if [ "${below:-1}" -eq 0 ]; then pass "rows below the fourth stay hidden"; else fail "$below pixels changed below row 3"; fi

# The rows are real memory. Bit 7 of byte 3 typed into row 3's bits edit, then Enter: the panel
# says what the bytes now mean, and row 3 shows $BF exactly as a display of -1,5 shows it.
# The bits and hex columns of row 3, without the address column, which differs between blocks.
row3="160x16+488+101"
type_into 525 109 "10111111"
xdotool key Return
sleep 0.3
last=$(panel_text | tail -n 1)
if [ "$last" = "Bajty teď znamenají: -1,5 (Single)" ]; then
  pass "the bits typed into row 3 turn 1,5 into -1,5"
else
  fail "the panel's last line after editing row 3 is '$last'"
fi
click 100 90
settle edited edited rows_changed 20 "$shown"
type_into 100 90 "-1,5"
click 100 145
settle minus minus rows_changed 20 "$edited"
click 100 90
sleep 0.3
shot minus-unfocused minus_shot
same=$(differing_pixels "$edited" "$minus_shot" "$row3")
if [ "${same:-1}" -eq 0 ]; then pass "row 3 of the edited block shows \$BF as the display of -1,5 does"; else fail "row 3 differs from a display of -1,5 in $same pixels"; fi
# A bit text that is no byte writes nothing: the row stays as it was, the panel says why.
type_into 525 109 "10112"
xdotool key Return
sleep 0.3
last=$(panel_text | tail -n 1)
case "$last" in
  "„10112“ není bajt, nic se nezapsalo."*) pass "a bad bit text is refused in the panel" ;;
  *) fail "the panel's last line after a bad bit text is '$last'" ;;
esac
click 100 90
sleep 0.3
shot refused refused
same=$(differing_pixels "$minus_shot" "$refused" "$row3")
if [ "${same:-1}" -eq 0 ]; then pass "a bad bit text leaves row 3 as it was"; else fail "row 3 changed in $same pixels after a bad bit text"; fi

# A bad value: the error report, titled with the application title, closed with Enter.
type_into 100 90 "abc"
click 100 145
if report=$(wait_for_window '^bajty$'); then
  pass "a bad value opens the error report titled 'bajty'"
  shot report report_shot
  # No window manager: give the report the keyboard focus ourselves, as a click on it would.
  xdotool windowfocus --sync "$report" 2>/dev/null
  xdotool key Return
  if window_gone '^bajty$'; then pass "Enter closes the report"; else fail "the report stays open after Enter"; fi
else
  fail "no report window appeared for a bad value"
fi
sleep 0.3
shot after-error after_error
rows=$(differing_pixels "$before" "$after_error" "300x70+400+53")
if [ "${rows:-1}" -eq 0 ]; then pass "a failed display leaves the rows hidden"; else fail "rows visible after a failed display ($rows pixels)"; fi
type_into 100 90 "-2,5"
click 100 145
settle usable-again usable has_display
if has_display "$usable"; then
  pass "the window is usable again after the report"
else
  fail "the window does not show a value after the report"
fi

# The banner: characters drawn at the bottom as the ticks go on (y 552 at 800 x 600).
settle banner banner has_banner
ink=$(banner_ink "$banner")
if [ "$ink" -gt 50 ]; then pass "banner characters appear at the bottom ($ink pixels)"; else fail "no banner characters at the bottom ($ink pixels)"; fi

# Minimised and restored: without a window manager that is an unmap and a map again,
# after which X has the window repaint everything.
xdotool windowunmap --sync "$main"
sleep 0.5
xdotool windowmap --sync "$main"
settle restored restored arrow_present
if arrow_present "$restored"; then pass "the arrow is still there after minimise and restore"; else fail "the arrow is gone after restore"; fi
type_into 100 90 "0,1"
click 100 145
settle after-restore final rows_changed 50 "$usable"
if rows_changed 50 "$usable" "$final"; then pass "the window works after restore"; else fail "no new display after restore"; fi

# Markup typed into the value edit: the report shows the characters as typed, never a big
# "5" and the red picture that sits in the working folder.
convert -size 300x300 xc:red picture.png
type_into 100 90 '<h1>5</h1><img src="picture.png">'
click 100 145
if report=$(wait_for_window '^bajty$'); then
  sleep 0.5
  shot markup-report markup_shot
  read -r bx by bw bh < <(xwininfo -id "$report" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  # Right of the error icon, which is red itself.
  red=$(count_colour "$markup_shot" "$((bw - 80))x${bh}+$((bx + 80))+${by}" '$1>200 && $2<60 && $3<60')
  text_ink=$(ink_of "$markup_shot" "${bw}x${bh}+${bx}+${by}")
  if [ "$red" -eq 0 ] && [ "$bh" -lt 200 ] && [ "$bw" -gt 300 ] && [ "${text_ink%.*}" -gt 300 ]; then
    pass "typed markup is reported as typed (box ${bw} x ${bh}, no picture)"
  else
    fail "the report of typed markup shows markup: box ${bw} x ${bh}, $red red pixels, ink $text_ink"
  fi
  xdotool windowfocus --sync "$report" 2>/dev/null
  xdotool key Return
  window_gone '^bajty$' || fail "the report of typed markup stays open"
else
  fail "no report for typed markup"
fi

finish
