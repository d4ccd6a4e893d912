#!/usr/bin/env python3
"""Draws the Roulette wheel into assets/roulette: the fixed bowl, the turning rotor and the ball."""
from math import cos, radians, sin
from pathlib import Path

# Clockwise, as wheelRotation places the ball. The ball never stops at the second zero, so that pocket is
# drawn with a lid and the wheel shows the 37 numbers that can come up.
POCKETS = [25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2, 0, 28, 9, 26, 30, 11, 7, 20, 32, 17, 5,
           22, 34, 15, 3, 24, 36, 13, 1, None, 27, 10]
RED = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}
STEP = 360 / len(POCKETS)
OFFSET = 3.63


def gradient(kind, name, geometry, *stops):
    listed = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
                     for at, colour, *opacity in stops)
    return f'<{kind}Gradient id="{name}" {geometry}>{listed}</{kind}Gradient>'


def rings(name, radius, *stops):
    return gradient("radial", name, f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}"', *stops)


BRASS = gradient("linear", "brass", 'x1="0" y1="0" x2="1" y2="1"',
                 (0, "#fff3c4"), (.3, "#e9bd58"), (.55, "#9a6a18"), (.8, "#f3d27c"), (1, "#a9771f"))


def wedge(inner, outer):
    """One pocket's share of a ring, pointing up."""
    x, y = sin(radians(STEP / 2)), -cos(radians(STEP / 2))
    return (f"M{-x * outer:.1f} {y * outer:.1f}A{outer} {outer} 0 0 1 {x * outer:.1f} {y * outer:.1f}"
            f"L{x * inner:.1f} {y * inner:.1f}A{inner} {inner} 0 0 0 {-x * inner:.1f} {y * inner:.1f}z")


def around(count, shape, start=0):
    return [f'<g transform="rotate({start + index * 360 / count:.2f})">{shape}</g>' for index in range(count)]


def hoop(radius, width):
    return f'<circle r="{radius}" fill="none" stroke="url(#brass)" stroke-width="{width}"/>'


def pocket(number):
    if number is None:
        return (f'<path d="{wedge(238, 372)}" fill="url(#brass)"/>'
                '<path d="M0-356l13 22-13 22-13-22zM0-286l9 17-9 17-9-17z" fill="#5a3520"/>')
    face, floor = ("#149a5c", "#0b6139") if number == 0 else ("#c9262f", "#821820") if number in RED else ("#1b1b21", "#0d0d11")
    return (f'<path d="{wedge(300, 372)}" fill="{face}"/><path d="{wedge(238, 300)}" fill="{floor}"/>'
            f'<text y="-324" font-family="Lato" font-weight="900" font-size="38" text-anchor="middle" fill="#fff8e6">{number}</text>')


def bowl():
    return [
        BRASS,
        rings("rim", 500, (.88, "#24100a"), (.92, "#7b4223"), (.955, "#8f512b"), (1, "#2d140b")),
        rings("track", 446, (.82, "#3d1e0f"), (.9, "#a96a37"), (.915, "#5a2f17"), (.96, "#c58a4e"), (1, "#2a140a")),
        gradient("linear", "sheen", 'x1=".15" y1="0" x2=".85" y2="1"', (0, "#fff", .3), (.45, "#fff", 0), (1, "#000", .35)),
        '<circle r="497" fill="url(#rim)"/><circle r="446" fill="url(#track)"/><circle r="497" fill="url(#sheen)"/>',
        hoop(495, 7), hoop(446, 5),
        *around(8, '<path d="M0-402l9 13-9 13-9-13z" fill="url(#brass)"/>'),
        *around(8, '<path d="M0-396l20 7-20 7-20-7z" fill="url(#brass)"/>', 22.5),
        *around(24, '<circle cy="-471" r="4.5" fill="url(#brass)"/>'),
    ]


def rotor():
    return [
        BRASS,
        rings("cone", 238, (0, "#d99c5a"), (.45, "#9c5a2c"), (.92, "#552912"), (1, "#2a140a")),
        rings("depth", 300, (.79, "#000", .55), (.87, "#000", 0), (.95, "#000", 0), (1, "#000", .45)),
        gradient("radial", "knob", 'cx=".4" cy=".35" r=".7"', (0, "#fffbe8"), (.45, "#e9bd58"), (1, "#7d5310")),
        *[f'<g transform="rotate({OFFSET + index * STEP:.2f})">{pocket(number)}</g>' for index, number in enumerate(POCKETS)],
        '<circle r="300" fill="url(#depth)"/>',
        *around(len(POCKETS), '<path d="M0-372V-238" stroke="#e9bd58" stroke-width="3"/>', OFFSET + STEP / 2),
        '<circle r="238" fill="url(#cone)"/>',
        *around(8, '<path d="M0-232 26-110H-26z" fill="#2a140a" fill-opacity=".3"/>', 22.5),
        *around(8, '<path d="M0-236V-80" stroke="#e9bd58" stroke-opacity=".6" stroke-width="2"/>'),
        hoop(372, 7), hoop(300, 4), hoop(238, 7),
        '<circle r="92" fill="#000" fill-opacity=".25"/><circle r="80" fill="url(#brass)"/><circle r="62" fill="#6b440d"/>',
        *around(4, '<path d="M-14-30-6-160H6L14-30z" fill="url(#brass)" stroke="#6b440d" stroke-width="2"/>'
                   '<circle cy="-168" r="19" fill="url(#knob)" stroke="#6b440d" stroke-width="2"/>', 45),
        '<circle r="46" fill="url(#knob)"/><circle r="20" fill="url(#knob)" stroke="#a9771f" stroke-width="3"/>',
    ]


def ball():
    return [
        gradient("radial", "ivory", 'cx=".38" cy=".32" r=".75"', (0, "#fff"), (.5, "#f3efe6"), (1, "#97917f")),
        '<circle r="500" fill="#000" fill-opacity=".35"/><circle r="440" fill="url(#ivory)"/>',
    ]


folder = Path(__file__).resolve().parent.parent / "roulette"
folder.mkdir(exist_ok=True)
for picture in (bowl, rotor, ball):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="-500 -500 1000 1000">', *picture(), "</svg>", ""]
    (folder / f"{picture.__name__}.svg").write_text("\n".join(lines))
