#!/usr/bin/env python3
"""Prints the centre "X Y" of the largest bright yellow button in a screenshot, within an optional region.

    find_button.py SHOT.png [X Y W H]
The guide's buttons (Okay, Continue) are the largest patch of that yellow on a screen; the objective's
marker and the icons are small. Prints nothing when there is none.
"""
import subprocess
import sys


def main():
    shot = sys.argv[1]
    x0, y0, w, h = (int(v) for v in sys.argv[2:6]) if len(sys.argv) >= 6 else (0, 0, 0, 0)
    crop = ["-crop", f"{w}x{h}+{x0}+{y0}", "+repage"] if w else []
    data = subprocess.run(["convert", shot, *crop, "ppm:-"], capture_output=True, check=True).stdout
    parts = data.split(maxsplit=4)
    width, height, pixels = int(parts[1]), int(parts[2]), parts[4]
    step = 3
    yellow = set()
    for y in range(0, height, step):
        row = y * width * 3
        for x in range(0, width, step):
            r, g, b = pixels[row + x * 3], pixels[row + x * 3 + 1], pixels[row + x * 3 + 2]
            if r > 200 and 130 < g < 215 and b < 110 and r - b > 130:
                yellow.add((x, y))
    best = []
    seen = set()
    for start in yellow:
        if start in seen:
            continue
        blob, todo = [], [start]
        seen.add(start)
        while todo:
            x, y = todo.pop()
            blob.append((x, y))
            for n in ((x + step, y), (x - step, y), (x, y + step), (x, y - step)):
                if n in yellow and n not in seen:
                    seen.add(n)
                    todo.append(n)
        if len(blob) > len(best):
            best = blob
    if len(best) < 40:
        return
    xs = sorted(p[0] for p in best)
    ys = sorted(p[1] for p in best)
    print(x0 + xs[len(xs) // 2], y0 + ys[len(ys) // 2])


if __name__ == "__main__":
    main()
