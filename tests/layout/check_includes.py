#!/usr/bin/env python3
"""Holds every project #include of the folders in the README's table of dependencies to that
table: a file may include its own folder and the folders its row names, nothing else of the
project's. Usage: check_includes.py SOURCE_DIR"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
ROW = re.compile(r'^\| `([^`]+?)/?`[^|]*\| (.*) \|$')


def rules(readme):
    """Each folder of the table with the folders it may include."""
    with open(readme, encoding='utf-8') as file:
        text = file.read()
    table = text[text.index('| folder | includes |'):]
    allowed = {}
    for line in table.splitlines()[2:]:
        if not line.startswith('|'):
            break
        match = ROW.match(line)
        if not match:
            sys.exit(f'README: a row of the dependency table not understood: {line}')
        allowed[match.group(1)] = set(re.findall(r'`([^`]+)`', match.group(2))) - {'nothing'}
    return allowed


def folder_of(path, folders):
    """The deepest folder of the table that holds the path, or None."""
    held = [f for f in folders if path == f or path.startswith(f + '/')]
    return max(held, key=len) if held else None


def main():
    root = sys.argv[1]
    allowed = rules(os.path.join(root, 'README.md'))
    project = {entry for entry in os.listdir(root) if os.path.isdir(os.path.join(root, entry))}
    faults = []
    for folder in allowed:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root)
                own = folder_of(path, allowed)
                if own != folder:
                    continue
                with open(os.path.join(root, path), encoding='utf-8') as file:
                    for included in INCLUDE.findall(file.read()):
                        if included.split('/')[0] not in project:
                            continue
                        target = folder_of(included, allowed)
                        if target != own and target not in allowed[own]:
                            faults.append(f'{path} includes {included} ({target or "outside the table"})')
    for fault in faults:
        print(fault)
    print(f'{len(faults)} includes against the README\'s table of dependencies')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
