#!/usr/bin/env python3
"""same_answers.py INPUT OLD NEW: whether two files of --batch answers to INPUT agree line by line.
Only the heap address in the first four bytes of a reference (positions 20 and 21) may differ,
and it must be null in both or in neither. Prints the first differences and a count; exit 1 if any."""
import sys

def main(input_path, old_path, new_path):
    with open(input_path, 'rb') as requests, open(old_path, 'rb') as old, open(new_path, 'rb') as new:
        lines = differ = 0
        for request, a, b in zip(requests, old, new):
            lines += 1
            if a == b:
                continue
            position = request.split(b'\t', 1)[0]
            null_a, null_b = a.startswith(b'00 00 00 00'), b.startswith(b'00 00 00 00')
            if position in (b'20', b'21') and a[11:] == b[11:] and null_a == null_b:
                continue
            differ += 1
            if differ <= 5:
                print(f'line {lines}: {request[:60]!r} old {a[:60]!r} new {b[:60]!r}')
        rest = old.read(1) + new.read(1)
    print(f'{lines} answers, {differ} differ' + (', and one file has more' if rest else ''))
    return 1 if differ or rest else 0

if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:4]))
