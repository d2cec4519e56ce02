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

failures=0
step=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); touch "$shots/failed"; }

xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# A display number of its own, so that parallel runs and a developer's X server do not meet.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >"$shots/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local number
  read -r -t 20 number <"$fifo"
  rm -f "$fifo"
  [ -n "$number" ] || { echo "FAILED: Xvfb did not start"; exit 1; }
  export DISPLAY=":$number"
}

shot() {  # shot NAME VARIABLE: the whole screen as NN-NAME.png, its path put into VARIABLE
  step=$((step + 1))
  local file
  file="$shots/$(printf '%02d' "$step")-$1.png"
  import -window root "$file"
  printf -v "$2" '%s' "$file"
}

# settle NAME VARIABLE CHECK [ARGS]: screenshots until CHECK ARGS FILE holds or 8 s pass,
# since a slow machine takes a while to show what a click did; the last one is kept.
settle() {
  local name=$1 variable=$2 file
  shift 2
  step=$((step + 1))
  file="$shots/$(printf '%02d' "$step")-$name.png"
  for _ in $(seq 1 32); do
    import -window root "$file"
    "$@" "$file" && break
    sleep 0.25
  done
  printf -v "$variable" '%s' "$file"
}

pixel() {  # pixel FILE X Y: the colour as RRGGBB
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

differing_pixels() {  # differing_pixels A B GEOMETRY
  convert "$1" -crop "$3" +repage "$shots/crop-a.png"
  convert "$2" -crop "$3" +repage "$shots/crop-b.png"
  compare -metric AE "$shots/crop-a.png" "$shots/crop-b.png" null: 2>&1 | cut -d' ' -f1
  rm -f "$shots/crop-a.png" "$shots/crop-b.png"
}

count_colour() {  # count_colour FILE GEOMETRY RRGGBB-predicate (awk on r g b)
  convert "$1" -crop "$2" +repage -depth 8 txt:- | tail -n +2 |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' | awk "$3 {n++} END {print n+0}"
}

wait_for_window() {  # wait_for_window NAME-REGEX: prints the window id
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

window_gone() {
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
type_into() {  # type_into X Y TEXT: replace the text of the field at X, Y
  click "$1" "$2"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 -- "$3"
  sleep 0.2
}

rows_changed() {  # rows_changed MINIMUM REFERENCE FILE: the row area differs in more pixels than MINIMUM
  [ "$(differing_pixels "$2" "$3" "300x70+400+53")" -gt "$1" ]
}
has_display() { arrow_present "$1" && rows_changed 200 "$before" "$1"; }
banner_ink() {  # banner_ink FILE: pixels of neither the background nor the grey of the frame
  count_colour "$1" "280x16+262+552" '!($1>=235 && $2>=235 && $3>=235) && !($1==$2 && $2==$3 && $1>=200)'
}
has_banner() { [ "$(banner_ink "$1")" -gt 50 ]; }

arrow_present() {  # arrow_present FILE: the red shaft at y = 59 from x 361 to 389, beyond the label
  local x colour
  for x in 362 370 378 388; do
    colour=$(pixel "$1" "$x" 59)
    [ "$colour" = "FF0000" ] || return 1
  done
}

start_xvfb
export XDG_RUNTIME_DIR=$(mktemp -d)
cd "$data_dir" || exit 1
# Czech regional settings: the decimal comma, code page 1250.
LC_ALL=cs_CZ.UTF-8 LANG=cs_CZ.UTF-8 "$program" >"$shots/program.log" 2>&1 &
app_pid=$!

main=$(wait_for_window '^Datov.* typy prom') || { fail "the window titled 'Datové typy proměnných' did not appear"; exit 1; }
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
sleep 2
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

echo "$failures failed"
[ "$failures" -eq 0 ] && rm -f "$shots/failed"
exit $(( failures > 0 ))
