"""What the art scripts share. Pictures keep to SVG Tiny, which is all that Qt draws."""
import math
import re
from pathlib import Path

GOLD, GOLD_LIGHT, GOLD_DARK = "#e9bd58", "#fbe7a6", "#a9771f"

# Each suit sign fills a square of 100 around the origin.
SUITS = {
    "spade": "M0-50C14-26 45-12 45 13 45 36 15 41 4 23 5 36 10 44 18 50H-18C-10 44-5 36-4 23-15 41-45 36-45 13-45-12-14-26 0-50z",
    "heart": "M0 48C-12 26-47 6-47-21-47-51-8-55 0-25 8-55 47-51 47-21 47 6 12 26 0 48z",
    "diamond": "M0-52Q17-23 41 0 17 23 0 52-17 23-41 0-17-23 0-52z",
    "club": "M-12-8A23 23 0 1 1 12-8 23 23 0 1 1 4 19C5 35 10 44 18 50H-18C-10 44-5 35-4 19A23 23 0 1 1-12-8z",
}


def save(name, width, height, *parts):
    path = Path(__file__).parent.parent / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    body = "\n".join(filter(None, parts))
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def place(body, x=0, y=0, scale=1, turn=0):
    """Scales and turns a drawing about its origin, and puts that at (x, y)."""
    steps = f"translate({x:.4g} {y:.4g})" + (f" rotate({turn:.4g})" if turn else "") + (f" scale({scale:.4g})" if scale != 1 else "")
    return f'<g transform="{steps}">{body}</g>'


def around(body, count):
    return "".join(f'<g transform="rotate({360 * i / count:.5g})">{body}</g>' for i in range(count))


def mirrored(body):
    """A drawing and its reflection in x = 0."""
    return f'{body}<g transform="scale(-1 1)">{body}</g>'


def symmetric(half):
    """Closes the right half of an outline, written with absolute L, Q and C, with its own reflection."""
    steps = [(letter, re.findall(r"-?[\d.]+", numbers)) for letter, numbers in re.findall(r"([MLQC])([^MLQC]+)", half)]
    points = [[f"{-float(x):g} {y}" for x, y in zip(numbers[::2], numbers[1::2])] for _, numbers in steps]
    way_back = (steps[i][0] + " ".join(points[i][-2::-1] + points[i - 1][-1:]) for i in range(len(steps) - 1, 0, -1))
    return half + "".join(way_back) + "z"


def polar(radius, degrees):
    """A point as path data, clockwise from straight up."""
    return f"{radius * math.sin(math.radians(degrees)):.1f} {-radius * math.cos(math.radians(degrees)):.1f}"


def path(data, fill="none", stroke=None, width=1, opacity=1):
    line = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{data}" fill="{fill}"{line}' + (f' opacity="{opacity}"' if opacity != 1 else "") + "/>"


def circle(x, y, radius, fill="none", stroke=None, width=1):
    line = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<circle cx="{x:.4g}" cy="{y:.4g}" r="{radius:.4g}" fill="{fill}"{line}/>'


def pip(suit, x, y, size, fill, turn=0):
    return place(path(SUITS[suit], fill), x, y, size / 100, turn)


def text(words, x, y, size, fill, squeeze=1, family="Lato", weight=900):
    """Centred on x, with its baseline at y. It is set large and scaled down, which keeps the letters evenly spaced."""
    return (f'<text transform="translate({x:.4g} {y:.4g}) scale({size * squeeze / 100:.3g} {size / 100:.3g})" font-family="{family}" '
            f'font-weight="{weight}" font-size="100" text-anchor="middle" fill="{fill}">{words}</text>')


def _stops(stops):
    """A stop is a colour, which takes its even share of the length, or (offset, colour, opacity)."""
    full = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop, 1) for i, stop in enumerate(stops)]
    return "".join(f'<stop offset="{at:.3g}" stop-color="{colour}" stop-opacity="{opacity}"/>' for at, colour, opacity in full)


def linear(name, *stops, x=0, y=1):
    return f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="{x}" y2="{y}">{_stops(stops)}</linearGradient></defs>'


def radial(name, *stops, x=.5, y=.5, radius=.5):
    return f'<defs><radialGradient id="{name}" cx="{x}" cy="{y}" fx="{x}" fy="{y}" r="{radius}">{_stops(stops)}</radialGradient></defs>'
