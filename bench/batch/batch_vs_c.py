#!/usr/bin/env python3
"""bajty-cli --batch against a plain C program that answers the same lines (batch_baseline.c) and
against that program's I/O floor (batch_baseline floor), whole processes pinned to one core, the
three taken in turn, medians of the runs. Prints each input group's CPU seconds, the ratios to the
C program and to the floor, and the peak resident memory.

  bench/batch/batch_vs_c.py                      1,000,000 lines a group, 7 runs, core 0
  bench/batch/batch_vs_c.py --lines 100000 --runs 3 --cpu 5
  bench/batch/batch_vs_c.py --rss 10000000       also the peak memory of 10,000,000 lines a group
  bench/batch/batch_vs_c.py --against OLD_CLI    also the answers against another bajty-cli's,
                                                 in code pages 1250 and 932, and both programs'
                                                 --batch --decode of the answers' bytes
  bench/batch/batch_vs_c.py --allocations        also the allocations a line in the steady state

Groups (gen_batch.py): a whole numbers at position 2, b short reals at 11 and 13, c 17-19-digit
reals at 11 and 15, d mixed, every position, 5 % bad, e strings at 20-22. The inputs and the C
program are made in the work folder (default build/bench-batch) when missing."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
GROUPS = {
    'a': ('whole numbers at position 2', 0.8),
    'b': ('short reals at 11 and 13', 0.8),
    'c': ('17-19-digit reals at 11 and 15', 0.8),
    'd': ('mixed, all positions, 5 % bad', 1.0),
    'e': ('strings at 20-22', 1.0),
}


def run_once(command, input_path, cpu):
    """CPU seconds (user + system) of one whole process, and its peak resident KiB as the system
    counts it for a child of this script (see peak_kib)."""
    if cpu is not None and shutil.which('taskset'):
        command = ['taskset', '-c', str(cpu)] + command
    with open(input_path, 'rb') as stdin, open(os.devnull, 'wb') as stdout:
        process = subprocess.Popen(command, stdin=stdin, stdout=stdout)
        _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f'{command} failed with {status}')
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def peak_kib(command, input_path):
    """Peak resident KiB of one whole process, as GNU time, a small process that starts it, sees
    it: a child started from this script would count the script's own pages until its exec."""
    time = shutil.which('time') or '/usr/bin/time'
    if not os.path.exists(time):
        return run_once(command, input_path, None)[1]
    with tempfile.NamedTemporaryFile('r') as figure:
        with open(input_path, 'rb') as stdin, open(os.devnull, 'wb') as stdout:
            subprocess.check_call([time, '-f', '%M', '-o', figure.name] + command, stdin=stdin, stdout=stdout)
        return int(figure.read().split()[-1])


def inputs(work, lines, groups):
    prefix = os.path.join(work, f'in-{lines}')
    missing = ''.join(g for g in groups if not os.path.exists(f'{prefix}-{g}.txt'))
    if missing:
        print(f'making {lines} lines for groups {missing} ...', file=sys.stderr)
        subprocess.check_call([sys.executable, os.path.join(HERE, 'gen_batch.py'), str(lines), prefix, missing])
    return {g: f'{prefix}-{g}.txt' for g in groups}


def compare_timing(args, cli, baseline, files):
    bajty = [cli, '--separator', ',', '--batch']
    print(f'\n{args.runs} rounds of the three, in turn, pinned to core {args.cpu}; CPU seconds, medians;')
    print('the ratios are the medians of each round\'s own ratio')
    print(f'{"group":<34}{"bajty":>8}{"C":>8}{"floor":>8}{"bajty/C":>9}{"target":>8}'
          f'{"bajty/floor":>12}{"C/floor":>9}{"peak MiB":>10}')
    for group, path in files.items():
        times = {'bajty': [], 'c': [], 'floor': []}
        for _ in range(args.runs):
            times['bajty'].append(run_once(bajty, path, args.cpu)[0])
            times['c'].append(run_once([baseline], path, args.cpu)[0])
            times['floor'].append(run_once([baseline, 'floor'], path, args.cpu)[0])
        peak = peak_kib(bajty, path)
        m = {k: statistics.median(v) for k, v in times.items()}
        # Each ratio is taken run by run, the three of a round one after the other, so that a
        # change in the machine's load between rounds moves all three alike.
        ratio = lambda a, b: statistics.median(x / y for x, y in zip(times[a], times[b]))
        name, target = GROUPS[group]
        print(f'{group + " " + name:<34}{m["bajty"]:>8.3f}{m["c"]:>8.3f}{m["floor"]:>8.3f}'
              f'{ratio("bajty", "c"):>9.2f}{"<= " + str(target):>8}{ratio("bajty", "floor"):>12.2f}'
              f'{ratio("c", "floor"):>9.2f}{peak / 1024:>10.1f}')


def compare_memory(args, cli, small, large):
    bajty = [cli, '--separator', ',', '--batch']
    print(f'\npeak resident memory of bajty-cli --batch: {args.lines} lines against {args.rss}')
    print(f'{"group":<34}{"small MiB":>10}{"large MiB":>10}{"large/small":>12}')
    for group in small:
        a = peak_kib(bajty, small[group])
        b = peak_kib(bajty, large[group])
        print(f'{group + " " + GROUPS[group][0]:<34}{a / 1024:>10.1f}{b / 1024:>10.1f}{b / a:>12.2f}')


def compare_answers(args, cli, files, work):
    print(f'\nanswers of {cli} against {args.against}')
    same = True
    for group, path in files.items():
        for page in ('1250', '932'):
            outputs = []
            for which, program in (('old', args.against), ('new', cli)):
                output = os.path.join(work, f'answers-{which}-{group}-{page}.txt')
                with open(path, 'rb') as stdin, open(output, 'wb') as stdout:
                    subprocess.check_call([program, '--separator', ',', '--codepage', page, '--batch'],
                                          stdin=stdin, stdout=stdout)
                outputs.append(output)
            print(f'{group} code page {page}: ', end='', flush=True)
            same &= subprocess.call([sys.executable, os.path.join(HERE, 'same_answers.py'), path] + outputs) == 0
            if page == '1250':
                same &= compare_decoding(args, cli, path, outputs[1], work, group)
    return same


def compare_decoding(args, cli, path, answers, work, group):
    """The bytes of every answer but a reference's (its address is this run's own), read back by
    both programs' --batch --decode: the answers must be the same bytes."""
    requests = os.path.join(work, f'decode-{group}.txt')
    with open(path, 'rb') as lines, open(answers, 'rb') as given, open(requests, 'wb') as out:
        for request, answer in zip(lines, given):
            position = request.split(b'\t', 1)[0]
            if position not in (b'20', b'21') and answer[:2].strip() and not answer.startswith((b'error', b'none')):
                out.write(position + b'\t' + answer)
    outputs = []
    for which, program in (('old', args.against), ('new', cli)):
        output = os.path.join(work, f'decoded-{which}-{group}.txt')
        with open(requests, 'rb') as stdin, open(output, 'wb') as stdout:
            subprocess.check_call([program, '--separator', ',', '--codepage', '1250', '--batch', '--decode'],
                                  stdin=stdin, stdout=stdout)
        outputs.append(output)
    print(f'{group} --decode of the answers: ', end='', flush=True)
    return subprocess.call([sys.executable, os.path.join(HERE, 'same_answers.py'), requests] + outputs) == 0


def count_allocations(args, build, files):
    counter = os.path.join(build, 'bench', 'bench_batch_allocations')
    if not os.path.exists(counter):
        sys.exit(f'{counter} is missing: build the target bench_batch_allocations')
    print('\nallocations of the batch a line, beyond its first 10,000 lines')
    for group, path in files.items():
        counted = subprocess.check_output([counter, path], text=True).strip()
        print(f'{group + " " + GROUPS[group][0]:<34}{counted}')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'), help='the build folder with cli/bajty-cli')
    parser.add_argument('--work', help='where the inputs and the C program go (default BUILD/bench-batch)')
    parser.add_argument('--lines', type=int, default=1_000_000)
    parser.add_argument('--runs', type=int, default=7)
    parser.add_argument('--cpu', type=int, default=0, help='the core every run is pinned to')
    parser.add_argument('--groups', default='abcde')
    parser.add_argument('--rss', type=int, metavar='LINES', help='also the peak memory at this many lines')
    parser.add_argument('--against', metavar='CLI', help='also compare the answers with this bajty-cli')
    parser.add_argument('--allocations', action='store_true', help='also count the allocations a line')
    args = parser.parse_args()

    cli = os.path.join(args.build, 'cli', 'bajty-cli')
    if not os.path.exists(cli):
        sys.exit(f'{cli} is missing: build the project first')
    work = args.work or os.path.join(args.build, 'bench-batch')
    os.makedirs(work, exist_ok=True)
    baseline = os.path.join(work, 'batch_baseline')
    source = os.path.join(HERE, 'batch_baseline.c')
    if not os.path.exists(baseline) or os.path.getmtime(baseline) < os.path.getmtime(source):
        subprocess.check_call(['gcc', '-O2', '-o', baseline, source, '-lm'])
    files = inputs(work, args.lines, args.groups)

    compare_timing(args, cli, baseline, files)
    if args.rss:
        compare_memory(args, cli, files, inputs(work, args.rss, args.groups))
    if args.allocations:
        count_allocations(args, args.build, files)
    if args.against and not compare_answers(args, cli, files, work):
        sys.exit(1)


if __name__ == '__main__':
    main()
