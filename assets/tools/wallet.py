#!/usr/bin/env python3
"""Draws the wallet's pictures into assets/wallet: piles of coins, the chest, the safes and the lucky wheel."""
import math
import pathlib

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "wallet"
GRADIENTS = {
    "gold": ("#fff0b0", "#f0bf48", "#b97d17"),
    "wood": ("#9a5a2e", "#6b3a1c", "#43220f"),
    "steel": ("#dfe8ee", "#93a4b2", "#536270"),
    "leaf": ("#6ff0a8", "#25a868", "#12693f"),
}


def write(name, body, box="0 0 400 300"):
    defs = "".join(
        f'<linearGradient id="{key}" x1="0" y1="0" x2="1" y2="1">'
        + "".join(f'<stop offset="{i / 2}" stop-color="{color}"/>' for i, color in enumerate(colors))
        + "</linearGradient>"
        for key, colors in GRADIENTS.items() if f"#{key})" in body)
    if "#glow)" in body:
        defs += ('<radialGradient id="glow" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#ffe9a0" stop-opacity=".5"/>'
                 '<stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/></radialGradient>')
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}"><defs>{defs}</defs>{body}</svg>\n'
    (FOLDER / f"{name}.svg").write_text(svg)


def stage(shadow_width):
    return ('<circle cx="200" cy="150" r="150" fill="url(#glow)"/>'
            f'<ellipse cx="200" cy="268" rx="{shadow_width}" ry="18" fill="#000" opacity=".3"/>')


def stack(x, y, coins):
    layers = ""
    for level in range(coins):
        cx, cy = x + (level * 7 % 5) - 2, y - level * 15
        layers += (f'<path d="M{cx - 44} {cy - 13}v13a44 16 0 0 0 88 0v-13z" fill="#c58a1e" stroke="#7d500c" stroke-width="2"/>'
                   f'<ellipse cx="{cx}" cy="{cy - 13}" rx="44" ry="16" fill="url(#gold)"/>')
    return layers + f'<ellipse cx="{cx}" cy="{cy - 13}" rx="31" ry="10" fill="none" stroke="#b97d17" stroke-width="2"/>'


def coin(x, y, radius):
    return (f'<g transform="translate({x} {y}) scale({radius / 47:.2f}) translate(-50 -48)">'
            '<circle cx="54" cy="50" r="47" fill="#86560e"/><circle cx="50" cy="48" r="47" fill="url(#gold)"/>'
            '<circle cx="50" cy="48" r="36" fill="#e9b13a" stroke="#a9721a" stroke-width="3"/>'
            '<path d="M50 22c10 14 22 20 22 31 0 11-14 14-19 6 0 6 2 10 6 13H41c4-3 6-7 6-13-5 8-19 5-19-6 '
            '0-11 12-17 22-31z" fill="#fff3c2"/></g>')


def sparkles(*places):
    return "".join(f'<path transform="translate({x} {y})" d="M0-18Q2-2 18 0Q2 2 0 18Q-2 2-18 0Q-2-2 0-18z" fill="#fff8d8"/>'
                   for x, y in places)


def piles():
    stacks = [
        [(175, 245, 5)],
        [(215, 232, 7), (145, 252, 5)],
        [(195, 228, 10), (272, 242, 6), (125, 250, 5)],
        [(160, 222, 9), (240, 222, 11), (95, 250, 5), (305, 250, 6), (175, 262, 4)],
        [(120, 222, 9), (280, 222, 10), (200, 218, 12), (66, 252, 5), (336, 252, 6), (155, 262, 6)],
    ]
    for size, pile in enumerate(stacks, 1):
        write(f"pile-{size}", stage(80 + 20 * size) + "".join(stack(*each) for each in pile) + coin(240, 230, 46)
              + sparkles((150 - 18 * size, 150 - 16 * size), (270 + 16 * size, 160 - 18 * size)))


def chest():
    heap = "".join(coin(x, y, 25) for x, y in [(200, 108), (163, 120), (238, 120), (128, 140), (272, 140),
                                                (182, 142), (222, 144), (150, 158), (252, 160), (200, 165)])
    bands = "".join(f'<rect x="{x}" y="164" width="22" height="102" fill="url(#gold)"/>' for x in (112, 266))
    write("chest", stage(175)
          + '<path d="M96 165L82 72Q82 30 130 30H270Q318 30 318 72L304 165z" fill="url(#wood)" stroke="#e9bd58" stroke-width="9"/>'
          + '<path d="M114 160L104 78Q104 52 136 52H264Q296 52 296 78L286 160z" fill="#7c1c26"/>' + heap
          + '<rect x="86" y="162" width="228" height="106" rx="12" fill="url(#wood)" stroke="#2c1608" stroke-width="3"/>'
          + '<path d="M88 205H312M88 236H312" stroke="#2c1608" stroke-width="2"/>' + bands
          + '<rect x="80" y="156" width="240" height="20" rx="8" fill="url(#gold)"/>'
          + '<path d="M176 168h48v40l-24 18-24-18z" fill="url(#gold)" stroke="#86560e" stroke-width="2"/>'
          + '<path d="M200 190v16" stroke="#43220f" stroke-width="8" stroke-linecap="round"/>'
          + stack(56, 268, 3) + coin(336, 250, 32) + sparkles((48, 110), (352, 84), (258, 84)))


def safe(name, metal, coins):
    spokes = "".join(f'<path transform="rotate({angle} 196 140)" d="M196 84V196" stroke="#2a2f36" stroke-width="10" '
                     'stroke-linecap="round"/>' for angle in (15, 75, 135))
    rivets = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#000" opacity=".35"/>' for x in (124, 270) for y in (66, 214))
    hinges = "".join(f'<rect x="280" y="{y}" width="16" height="36" rx="6" fill="#2a2f36"/>' for y in (80, 166))
    write(name, stage(160) + '<path d="M108 250h40v20h-40zM252 250h40v20h-40z" fill="#20242a"/>'
          + f'<rect x="86" y="26" width="228" height="230" rx="24" fill="url(#{metal})" stroke="#20242a" stroke-width="3"/>'
          + f'<rect x="106" y="48" width="182" height="186" rx="14" fill="url(#{metal})" stroke="#2a2f36" stroke-width="5"/>'
          + rivets + hinges + '<circle cx="196" cy="140" r="42" fill="none" stroke="#2a2f36" stroke-width="9"/>'
          + spokes + coin(195, 139, 23) + coins + sparkles((54, 80), (348, 56)))


def crown():
    pearls = "".join(f'<circle cx="{x}" cy="{y}" r="15" fill="url(#gold)"/>'
                     for x, y in [(62, 96), (130, 66), (200, 40), (270, 66), (338, 96)])
    gems = "".join(f'<path transform="translate({x} 232)" d="M0-14L16 0 0 14-16 0z" fill="{color}"/>'
                   for x, color in [(140, "#2f6fc0"), (200, "#25a868"), (260, "#2f6fc0")])
    write("crown", stage(130)
          + '<path d="M98 216L62 96l58 58 10-88 40 78 30-104 30 104 40-78 10 88 58-58-36 120z" fill="url(#gold)" '
          + 'stroke="#86560e" stroke-width="4" stroke-linejoin="round"/>' + pearls
          + '<rect x="88" y="208" width="224" height="48" rx="14" fill="url(#gold)" stroke="#86560e" stroke-width="4"/>'
          + gems + '<path d="M200 136l22 30-22 30-22-30z" fill="#c2333b" stroke="#7c1c26" stroke-width="3"/>'
          + sparkles((40, 180), (362, 170)))


def on_circle(degrees, radius):
    return f"{radius * math.sin(math.radians(degrees)):.1f} {-radius * math.cos(math.radians(degrees)):.1f}"


def wedge(segment, style):
    start, end = (segment - 0.5) * 22.5, (segment + 0.5) * 22.5
    return f'<path d="M0 0L{on_circle(start, 340)}A340 340 0 0 1 {on_circle(end, 340)}z" {style}/>'


def wheel():
    box = "-380 -380 760 760"
    colors = ["#b92d38", "#17714c", "#6d3a9c", "#265ea8"]
    jackpot = 14
    write("wheel", "".join(wedge(k, f'fill="{"#c88a12" if k == jackpot else colors[k % 4]}" stroke="#fbe7a6" stroke-width="3"')
                           for k in range(16)) + '<circle r="150" fill="#000" opacity=".18"/>', box)
    write("wheel-win", wedge(0, 'fill="#fff" fill-opacity=".22" stroke="#fff" stroke-width="10" stroke-linejoin="round"'), box)
    bulbs = "".join(f'<circle transform="translate({on_circle(k * 15, 352)})" r="8" fill="#fff3c2"/>' for k in range(24))
    write("wheel-frame", '<circle r="352" fill="none" stroke="url(#gold)" stroke-width="46"/>'
          + '<circle r="352" fill="none" stroke="#43220f" stroke-width="30"/>' + bulbs
          + '<circle r="76" fill="#43220f" stroke="url(#gold)" stroke-width="8"/>'
          + '<path d="M-30-376H30L0-312z" fill="#fff8e0" stroke="#86560e" stroke-width="6" stroke-linejoin="round"/>', box)


FOLDER.mkdir(exist_ok=True)
piles()
chest()
safe("safe", "steel", stack(330, 268, 3))
safe("safe-gold", "gold", stack(58, 266, 5) + stack(340, 262, 7) + coin(300, 254, 30))
crown()
wheel()
write("collected", '<circle cx="50" cy="50" r="45" fill="url(#leaf)" stroke="#fbf4e2" stroke-width="5"/>'
      '<path d="M28 52l15 15 29-33" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" '
      'stroke-linejoin="round"/>', "0 0 100 100")
