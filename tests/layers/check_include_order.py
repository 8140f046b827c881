#!/usr/bin/env python3
"""Checks the includes of the product code against the order of its folders.

Usage: check_include_order.py SOURCE_DIR --folders F1 F2 ... [--library FOLDER=DEP,DEP...]...

The folders are listed from the bottom up: a file may include its own folder and folders
listed before it, never one after it. A library (--library) must link exactly the folders
its code includes, so that its link line says what it depends on. Inside pages/, a camera
family's folder includes the shared frames and itself, not another family's folder.
Prints every broken rule with its file and line and exits 1 when there is one.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = ('.h', '.hpp', '.c', '.cpp')


def product_files(root, folder):
    for base, _, names in os.walk(os.path.join(root, folder)):
        for name in sorted(names):
            if name.endswith(SOURCES):
                yield os.path.join(base, name)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument('root')
    parser.add_argument('--folders', nargs='+', required=True)
    parser.add_argument('--library', action='append', default=[])
    args = parser.parse_args(argv)
    order = {folder: i for i, folder in enumerate(args.folders)}
    libraries = {}
    for entry in args.library:
        folder, _, deps = entry.partition('=')
        libraries[folder] = {d[len('kavrin_'):] for d in deps.split(',') if d.startswith('kavrin_')}

    problems = []
    included = {folder: set() for folder in args.folders}
    for folder in args.folders:
        for path in product_files(args.root, folder):
            rel = os.path.relpath(path, args.root).replace(os.sep, '/')
            text = open(path, encoding='utf-8', errors='replace').read()
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                line = text.count('\n', 0, match.start()) + 1
                top = target.split('/')[0] if '/' in target else None
                if top not in order:
                    continue
                if order[top] > order[folder]:
                    problems.append(f'{rel}:{line}: includes "{target}": {top}/ comes after {folder}/')
                if top != folder:
                    included[folder].add(top)
                parts = rel.split('/')
                if folder == 'pages' and top == 'pages' and len(parts) > 2:
                    mine, theirs = parts[1], target.split('/')[1]
                    if theirs not in (mine, 'frames'):
                        problems.append(f'{rel}:{line}: includes "{target}": pages/{mine}/ may include only '
                                        f'pages/frames/ and itself')

    for folder, deps in sorted(libraries.items()):
        used = {f for f in included.get(folder, set()) if f != 'res'}
        for missing in sorted(used - deps):
            problems.append(f'{folder}/CMakeLists.txt: includes {missing}/ but does not link kavrin_{missing}')
        for unused in sorted(deps - used):
            problems.append(f'{folder}/CMakeLists.txt: links kavrin_{unused} but includes nothing of {unused}/')

    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} broken layer rule(s)')
        return 1
    print('every include follows the folder order: ' + ' < '.join(args.folders))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
