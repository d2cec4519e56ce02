#!/usr/bin/env bash
# Builds the fuzz targets (clang-14, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer, every
# assert() kept) in build-fuzz and runs each on its seed corpus for a bounded time; fails on a
# crash, a failed assertion or a mismatch.
#
#   fuzz/run.sh                          every target, about a minute in all (what ./test.sh runs)
#   fuzz/run.sh --seconds 3600 fuzz_real_number   one target for an hour (a long run)
#   fuzz/run.sh --build-only             build, run nothing
#   fuzz/run.sh --no-build ...           skip the build, for several long runs side by side
#   fuzz/run.sh --jobs 4 ...             four processes per target, sharing what they learn
#
# Every seed and regression input in fuzz/corpus/<target>/ runs first; what the fuzzer learns goes
# to build-fuzz/work/<target>/, a crashing input to build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(fuzz_whole_number fuzz_real_number fuzz_encode_value fuzz_text_file fuzz_batch_line fuzz_text_kinds fuzz_analysis
  fuzz_decode fuzz_record_declaration fuzz_format)
total_seconds=60
seconds=""
build=1
run=1
jobs=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --total) total_seconds="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    --build-only) run=0; shift ;;
    --jobs) jobs="$2"; shift 2 ;;
    fuzz_*) targets+=("$1"); shift ;;
    *) echo "usage: fuzz/run.sh [--seconds N | --total N] [--jobs N] [--no-build | --build-only] [TARGET...]" >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
[ -z "$seconds" ] && seconds=$(( (total_seconds + ${#targets[@]} - 1) / ${#targets[@]} ))
# libFuzzer takes 0 seconds as "no limit": never let a bounded run become endless.
[ "$seconds" -ge 1 ] || seconds=1

if [ "$build" -eq 1 ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DBAJTY_FUZZ=ON -DBAJTY_ASSERTIONS=ON -DBAJTY_TESTS=OFF -DBAJTY_BENCH=OFF -DBAJTY_WITH_GUI=OFF >/dev/null
  cmake --build build-fuzz --target fuzz_targets -j "$(nproc)"
fi
[ "$run" -eq 1 ] || exit 0

# One fuzzer process; its log holds the final statistics.
run_one() {
  local target="$1" log="$2"
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$target/" "build-fuzz/work/$target" "fuzz/corpus/$target" >"$log" 2>&1
}

failed=0
passed_targets=0
failed_targets=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/work/$target" "build-fuzz/artifacts/$target" build-fuzz/logs "fuzz/corpus/$target"
  # Several processes share the learned corpus; their executions add up.
  pids=()
  logs=()
  for job in $(seq 1 "$jobs"); do
    logs+=("build-fuzz/logs/$target-${seconds}s-$job.log")
    run_one "$target" "${logs[-1]}" &
    pids+=($!)
  done
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "${logs[@]}" | awk '{s += $1} END {print s + 0}')
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "${logs[@]}" | awk '{s += $1} END {print s + 0}')
  if [ "$status" -eq 0 ]; then
    passed_targets=$((passed_targets + 1))
    echo "$target: $runs executions in $seconds s on $jobs process(es), $rate per second"
  else
    failed=1
    failed_targets=$((failed_targets + 1))
    echo "$target: FAILED (exit $status); the input is in build-fuzz/artifacts/$target/, the logs in build-fuzz/logs/:"
    grep -hE '^\*\*\*|ERROR|SUMMARY|runtime error' "${logs[@]}" | head -20 || true
  fi
done
echo "fuzz: $passed_targets passed, $failed_targets failed"
exit "$failed"
