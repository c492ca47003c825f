# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the main window in a screenshot and checks that its big digits show a time.

Usage: screen_digits.py SHOT SCALE HHMM DEPOT SKIN [X Y]

The window is at X, Y (device pixels) when given; otherwise (Wayland, where a client does not know
where its window is) it is where the header's title of the skin lies, a part of the skin no element
covers. Each digit cell is compared, pixel for pixel, with the digit picture of that scale where the
next cell does not overlap it. Prints the window's origin; exits 1 with the cells that differ.
"""
import subprocess
import sys


def raw(path):
    """Width, height and RGB bytes of a picture, flattened on black as the opaque cells are."""
    size = subprocess.run(['identify', '-format', '%w %h', path + '[0]'], check=True, capture_output=True,
                          text=True).stdout.split()
    data = subprocess.run(['convert', path, '-background', 'black', '-flatten', '-depth', '8', 'rgb:-'],
                          check=True, capture_output=True).stdout
    return int(size[0]), int(size[1]), data


def crop(img, x, y, w, h):
    width, _, data = img
    return [data[(y + r) * width * 3 + x * 3:(y + r) * width * 3 + (x + w) * 3] for r in range(h)]


def find(screen, rows):
    """Top-left corner of the first place where `rows` lie in the screen, or None."""
    width, height, data = screen
    stride = width * 3
    for y in range(height - len(rows) + 1):
        line = data[y * stride:(y + 1) * stride]
        start = line.find(rows[0])
        while start >= 0:
            if start % 3 == 0:
                x = start // 3
                if all(crop(screen, x, y + r, len(rows[0]) // 3, 1)[0] == rows[r] for r in range(1, len(rows))):
                    return x, y
            start = line.find(rows[0], start + 1)
    return None


def main():
    shot, scale, hhmm, depot, skin = sys.argv[1:6]
    s = int(scale)
    screen = raw(shot)
    if len(sys.argv) > 7:
        origin = int(sys.argv[6]), int(sys.argv[7])
    else:
        # The title: window pixels 145 to 205 across, 3 to 14 down.
        title = crop(raw(skin), 145 * s, 3 * s, 60 * s, 11 * s)
        at = find(screen, title)
        if at is None:
            print('FAIL: the window\'s title is nowhere on the screen', file=sys.stderr)
            return 1
        origin = at[0] - 145 * s, at[1] - 3 * s
    print(f'window at {origin[0]},{origin[1]}')
    suffix = '@2x' if s == 2 else ''
    # Cells of the big digits in window pixels: left edge and the width no later cell covers.
    cells = [(112, 24, hhmm[0]), (136, 24, hhmm[1]), (160, 8, '12'), (168, 24, hhmm[2]), (192, 26, hhmm[3])]
    bad = []
    for left, width, pic in cells:
        want = crop(raw(f'{depot}/imgTime_{pic}{suffix}.png'), 0, 0, width * s, 50 * s)
        got = crop(screen, origin[0] + left * s, origin[1] + 34 * s, width * s, 50 * s)
        if want != got:
            bad.append(f'imgTime_{pic}{suffix} at x {left}: '
                       f'{sum(a != b for w, g in zip(want, got) for a, b in zip(w, g))} bytes differ')
    for b in bad:
        print('FAIL:', b, file=sys.stderr)
    return 1 if bad else 0


sys.exit(main())
