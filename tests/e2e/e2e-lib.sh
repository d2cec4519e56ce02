# Helpers of the end-to-end tests: a display of their own, screenshots, pixels, waits and
# input as a person gives it. Sourced by e2e.sh and e2e-openbox.sh after they set $shots.

failures=0
step=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); touch "$shots/failed"; }

xvfb_pid=
app_pid=
wm_pid=
work_dir=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "$work_dir" ] && rm -rf "$work_dir"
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

# openbox on the display, once it manages the screen.
start_openbox() {
  openbox >"$shots/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAILED: openbox did not start"; exit 1; }
}

# The last line of a test: how many checks failed; the status says whether any did.
finish() {
  echo "$failures failed"
  [ "$failures" -eq 0 ] && rm -f "$shots/failed"
  exit $(( failures > 0 ))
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

# describe_stuck PID: where each thread of a program that did not show its window is waiting,
# and what it has started, so that a window that never came can be told from a slow one.
describe_stuck() {
  local task
  for task in /proc/"$1"/task/*; do
    [ -r "$task/stat" ] || continue
    echo "  thread $(cat "$task/comm"): state $(sed 's/.*) //' "$task/stat" | cut -d' ' -f1), waiting in $(cat "$task/wchan" 2>/dev/null)"
  done
  ps -o pid=,stat=,args= --ppid "$1" 2>/dev/null | sed 's/^/  child /'
  [ -d /proc/"$1" ] || echo "  the program has ended"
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

# The whole text of the panel, copied as a person copies it: a click into it, select all, copy.
# The clipboard holds a mark first, so that the copy is known to have come once the mark is gone.
panel_text() {
  local mark="(nothing copied yet)" text=
  printf '%s' "$mark" | xclip -selection clipboard >/dev/null 2>&1
  click 400 400
  xdotool key ctrl+a ctrl+c
  for _ in $(seq 1 50); do
    text=$(xclip -o -selection clipboard 2>/dev/null)
    [ -n "$text" ] && [ "$text" != "$mark" ] && break
    sleep 0.1
  done
  printf '%s\n' "$text"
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

# A working folder of its own with the data files, so that a test can add files to it.
make_work_dir() {  # make_work_dir DATA_DIR: cds into it
  work_dir=$(mktemp -d)
  cp "$1"/*.txt "$work_dir"/
  cd "$work_dir" || exit 1
}

ink_of() {  # ink_of FILE GEOMETRY: the darkness summed over the area, in units of one black pixel
  convert "$1" -crop "$2" +repage -colorspace gray -negate -format '%[fx:mean*w*h]' info:
}
