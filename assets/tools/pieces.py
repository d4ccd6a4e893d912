#!/usr/bin/env python3
"""Draws the chips, the dice and the light effects into assets/chips, assets/dice and assets/effects."""
from drawing import GOLD, GOLD_LIGHT, around, circle, linear, path, place, polar, radial, save, text

# Body and shade.
CHIPS = {0: ("#14a3a8", "#0a5a60"), 10: ("#2f7fe0", "#17427f"), 25: ("#d6549c", "#7a2152"), 50: ("#1fa85c", "#0d5a30"), 100: ("#dc3440", "#7d141d"),
         500: ("#8d45d6", "#4a1f7a"), 1000: ("#f08c1a", "#8a4a06"), 5000: ("#24242e", "#08080c")}
SPOTS = {1: [(0, 0)], 2: [(-1, 1), (1, -1)], 4: [(-1, -1), (-1, 1), (1, -1), (1, 1)]}
SPOTS |= {3: SPOTS[2] + SPOTS[1], 5: SPOTS[4] + SPOTS[1], 6: SPOTS[4] + [(-1, 0), (1, 0)]}
IVORY = linear("ivory", "#ffffff", "#e9e0cb", x=.7)
SPARKLE = "M0-50Q6-6 50 0 6 6 0 50-6 6-50 0-6-6 0-50z"


def chip(value):
    """Around the origin, with a radius of 46."""
    body, shade = CHIPS[value]
    trim = GOLD if value == 5000 else "#fffaf0"
    inlay = path(f"M{polar(45, -11)}A45 45 0 0 1 {polar(45, 11)}L{polar(35, 11)}A35 35 0 0 0 {polar(35, -11)}z", trim)
    label = str(value) if value < 1000 else f"{value // 1000}K"
    size = 36 if len(label) < 3 else 30
    return (circle(0, 3.5, 46, shade) + circle(0, 0, 45.5, body, shade) + around(inlay, 8) + circle(0, 0, 32, shade)
            + circle(0, 0, 29.5, GOLD_LIGHT if value == 5000 else "#fffaf0") + text(label, 0, size * .36, size, shade, .94))


def die(value):
    """Around the origin, 90 wide."""
    spots = "".join(circle(22 * x, 22 * y - 2, 13 if value == 1 else 8.4, "#d01f2e" if value in (1, 4) else "#1b1d28") for x, y in SPOTS[value])
    return ('<rect x="-45" y="-42" width="90" height="90" rx="19" fill="#a89c82"/>'
            '<rect x="-44" y="-46" width="88" height="87" rx="18" fill="url(#ivory)" stroke="#fff" stroke-width="2"/>' + spots)


def rays(count, radius, colour, opacity):
    """Beams from the origin that fade towards their ends."""
    fade = (f'<defs><radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}"><stop offset=".2" stop-color="{colour}" '
            f'stop-opacity="{opacity}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>')
    step = 360 / count
    return fade + path("".join(f"M0 0L{polar(radius, i * step)} {polar(radius, (i + .5) * step)}z" for i in range(count)), "url(#beam)")


def glow(*stops):
    return radial("glow", *stops) + circle(0, 0, 50, "url(#glow)")


def smoke(colour):
    puffs = [(0, 0, 40), (-22, 6, 27), (23, 5, 26), (-12, -18, 27), (14, -17, 25), (2, 20, 27)]
    return radial("puff", (.35, colour, .85), (1, colour, 0)) + "".join(circle(*puff, "url(#puff)") for puff in puffs)


EFFECTS = {
    "rays": glow((.2, GOLD_LIGHT, .8), (.8, GOLD, 0)) + rays(14, 50, GOLD_LIGHT, 1),
    "halo": glow((.6, "#fff3b8", 1), (.72, "#ffd75e", .6), (1, "#ffd75e", 0)),
    "shade": glow((.45, "#03140d", .8), (1, "#03140d", 0)),
    "spotlight": glow((0, "#e4ffb8", .2), (.55, "#e4ffb8", .09), (1, "#e4ffb8", 0)),
    "ring": circle(0, 0, 48, "none", GOLD_LIGHT, 1.4) + circle(0, 0, 38, "none", GOLD, .8) + around(place(path(SPARKLE, GOLD_LIGHT), 0, -43, .08), 16),
    "sparkle": glow((0, GOLD, .7), (.7, GOLD, 0)) + path(SPARKLE, "#fff6d0"),
    "smoke-win": smoke("#ffc93c"),
    "smoke-loss": smoke("#d8343f"),
}

if __name__ == "__main__":
    for value in CHIPS:
        save(f"chips/{value}", 100, 100, place(chip(value), 50, 48))
    save("chips/bot", 100, 100, place(circle(0, 3, 42, "#3c444c") + circle(0, 0, 41.5, "#7d8791", "#3c444c") + circle(0, 0, 34, "#69737d", "#aab3bb", 2)
                                      + text("Bot", 0, 11, 32, "#e6ebef"), 50, 48))
    for value in SPOTS:
        save(f"dice/{value}", 100, 100, IVORY, place(die(value), 50, 50))
    for name, drawing in EFFECTS.items():
        save(f"effects/{name}", 100, 100, place(drawing, 50, 50))
