#!/usr/bin/env python3
"""Draws the lobby's game tiles into assets/tiles, and the logo. A tile leaves its foot dark for the title."""
import cards
import pieces
from drawing import GOLD, GOLD_DARK, GOLD_LIGHT, around, circle, linear, mirrored, path, pip, place, polar, radial, save, text
from emblems import dragon, tiger

WHEEL = [0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 1, 20, 14, 31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26]
PAINTS = (cards.PAPER + cards.LACQUER + pieces.IVORY + linear("gold", "#fff6d0", "#f3c650", "#b87a18") + radial("shadow", (.4, "#000", .55), (1, "#000", 0))
          + radial("light", (0, "#fff6d0", .75), (1, "#fff6d0", 0)))


def plate(width, height, fill):
    return f'<rect width="{width}" height="{height}" rx="26" fill="{fill}"/>'


def ground(*colours, width=400, height=340):
    """Lit from behind the subject, with beams."""
    return (radial("ground", *colours, y=.4, radius=.72) + plate(width, height, "url(#ground)")
            + place(pieces.rays(18, width / 2 + height * .09, "#fff", .3), width / 2, height * .42))


def foot(colour, width=400, height=340):
    """The dark band under the title, with a gold edge that arches in the middle."""
    top = height - 80
    edge = f"M0 {top + 8}Q{width / 2} {top - 14} {width} {top + 8}"
    return (linear("foot", colour, "#050308") + path(f"{edge}V{height - 26}q0 26-26 26H26q-26 0-26-26z", "url(#foot)")
            + path(edge, "none", GOLD, 3) + pip("diamond", width / 2, top - 3, 17, GOLD_LIGHT))


def shadow(x, y, across, down):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" fill="url(#shadow)"/>'


def sparkles(*stars):
    return "".join(circle(x, y, size * .5, "url(#light)") + place(path(pieces.SPARKLE, "#fffbe6"), x, y, size / 100) for x, y, size in stars)


def card(drawing, x, y, scale, turn):
    shade = "".join(f'<rect x="{-grow}" y="{3 - grow}" width="{140 + 2 * grow}" height="{198 + 2 * grow}" rx="{11 + grow}" fill-opacity=".11"/>' for grow in (2, 5, 8))
    return place(place(shade + drawing, -70, -98), x, y, scale, turn)


def fan(faces, x, y, scale, spread, reach):
    """Cards turned about a point `reach` below the middle one."""
    return "".join(place(card(cards.face(*face), 0, -reach, scale, 0), x, y + reach, 1, spread * (i - (len(faces) - 1) / 2)) for i, face in enumerate(faces))


def chip(value, x, y, scale, turn=0):
    return shadow(x, y + 8, 58 * scale, 58 * scale) + place(pieces.chip(value), x, y, scale, turn)


def stack(value, x, y, count):
    body, shade = pieces.CHIPS[value]
    side = path("M-36 0v8a36 14 0 0 0 72 0V0z", body, shade, 1.4)
    marks = ["M-30 8l9 3.5v7.5l-9-3.5zM-6 14H6v7.5H-6zM30 8l-9 3.5v7.5l9-3.5z", "M-20 12l11 2v7.5l-11-2zM20 12l-11 2v7.5l11-2z"]
    layers = "".join(place(side + path(marks[i % 2], "#fffaf0"), (i * 7 % 3 - 1) * 1.5, -9 * i) for i in range(count))
    top = f'<g transform="translate(0 {-9 * (count - 1)}) scale(.79 .32)">{pieces.chip(value)}</g>'
    return shadow(x, y + 14, 52, 22) + place(layers + top, x, y)


def coins(*spots):
    coin = circle(1, 3, 20, "#8a5a10") + circle(0, 0, 20, "url(#gold)") + circle(0, 0, 15, "#eab238", GOLD_DARK, 1.4) + pip("spade", 0, 0, 18, "#fff3c2")
    return "".join(place(f'<g transform="scale(.8 1)">{coin}</g>', *spot) for spot in spots)


def mandala(x, y, scale, opacity):
    petals = around(path("M0-150Q20-128 0-104-20-128 0-150z", "none", GOLD_LIGHT, 1.6) + circle(20, -150, 2.6, GOLD_LIGHT), 24)
    return f'<g opacity="{opacity}">{place(petals + circle(0, 0, 102, "none", GOLD_LIGHT, 2) + circle(0, 0, 160, "none", GOLD_LIGHT), x, y, scale)}</g>'


def lettering(words, x, y, size, edge):
    """Gold display letters with a thick edge."""
    def letters(paint):
        return text(words, x, y, size, paint, family="Noto Serif", weight=700)
    outline = f'<g stroke="{edge}" stroke-width="8" stroke-linejoin="round">{letters(edge)}</g>'
    return place(outline, 0, size / 24) + outline + letters("url(#gold)")


def teenpatti():
    return [ground("#ff7a4a", "#c81e3c", "#4d0620"), mandala(200, 160, 1, .45), fan([("club", 1), ("heart", 1), ("spade", 1)], 200, 140, .9, 19, 190),
            stack(500, 48, 240, 6), stack(100, 100, 252, 3), stack(5000, 352, 240, 7), stack(10, 300, 252, 4),
            coins((358, 56, .95, 25), (34, 112, .7, -20), (376, 122, .6, -30)), sparkles((306, 34, 36), (128, 30, 22), (22, 160, 20)), foot("#3d0518")]


def rummy():
    crown = (path("M-38 18-48-24-22-4 0-36 22-4 48-24 38 18z", "url(#gold)", "#6b430a", 2.5) + path("M-39 16H39v11H-39z", "url(#gold)", "#6b430a", 2.5)
             + mirrored(circle(48, -25, 5, GOLD_LIGHT, "#6b430a", 2) + circle(22, 7, 4, "#1fa85c")) + circle(0, -37, 5.5, GOLD_LIGHT, "#6b430a", 2) + pip("diamond", 0, 2, 20, "#d01f2e"))
    return [ground("#58c8ff", "#1d5fd0", "#0a1650"), mandala(200, 190, 1.12, .35), fan([("heart", rank) for rank in range(10, 14)], 200, 160, .92, 16, 200),
            place(crown, 212, 44, .8, 6), chip(1000, 52, 238, .66, -15), chip(50, 352, 240, .62, 15), sparkles((330, 42, 38), (24, 180, 20), (372, 96, 18), (146, 36, 18)), foot("#08123f")]


def andarbahar():
    arch = "M-92 130V-10C-104-34-84-54-66-56-66-82-40-92-24-90-18-106-6-108 0-122 6-108 18-106 24-90 40-92 66-82 66-56 84-54 104-34 92-10V130z"

    def side(letter, x, colour):
        return shadow(x, 226, 48, 48) + circle(x, 218, 35, colour, "url(#gold)", 6) + text(letter, x, 234, 44, "#fff", family="Noto Serif", weight=700)
    return [ground("#f06ad8", "#8a24b8", "#2a0850"), mandala(200, 170, 1.2, .3), radial("niche", "#ffe9a0", "#f0903a", "#8a1f6c", radius=.65),
            place(path(arch, "url(#niche)", "#4a0f60", 13) + path(arch, "none", "url(#gold)", 6), 200, 140),
            card(cards.back(), 76, 160, .6, -20), card(cards.back(), 324, 160, .6, 20), card(cards.face("diamond", 12), 200, 166, .88, 0),
            side("A", 84, "#1d5fd0"), side("B", 316, "#d01f2e"), sparkles((338, 48, 38), (292, 30, 18), (26, 96, 20), (378, 92, 16)), foot("#230640")]


def arena():
    """Where the dragon and the tiger face each other."""
    bolt = "M226 0 196 74 214 80 184 160 204 166 178 270"
    return [radial("ice", "#38b8f0", "#123f9c", "#071240", x=.25, y=.42, radius=.6), plate(400, 340, "url(#ice)"),
            radial("fire", "#ffc23a", "#e0401a", "#5a0a14", x=.55, y=.42, radius=.72), path(bolt + "V340H374q26 0 26-26V26q0-26-26-26z", "url(#fire)"),
            place(pieces.rays(18, 232, "#fff", .3), 200, 143), *(path(bolt, "none", "#fff6d0", width, opacity) for width, opacity in [(20, .15), (10, .3), (3.5, 1)]),
            sparkles((352, 34, 30), (160, 34, 20), (262, 30, 16)), foot("#1a0a24")]


def versus():
    return circle(0, 0, 46, "url(#light)") + circle(0, 0, 31, "#1a0a24", "url(#gold)", 5) + lettering("VS", 0, 12, 33, "#1a0a24")


def dragontiger():
    return arena() + [place(dragon(), 102, 156, .88), place(tiger(), 302, 152, .88), place(versus(), 200, 230)]


def cube(top, left, right, x, y, scale, turn):
    def side(value, matrix, fill):
        spots = "".join(circle(23 * i, 23 * j, 14 if value == 1 else 9.5, "#d01f2e" if value in (1, 4) else "#1b1d28") for i, j in pieces.SPOTS[value])
        return f'<g transform="matrix({matrix})"><rect x="-47" y="-47" width="94" height="94" rx="17" fill="{fill}"/>{spots}</g>'
    body = path("M0-86 75-43V43L0 86-75 43V-43z", "#d9cfba", "#d9cfba", 17)
    faces = side(top, ".866 .5 -.866 .5 0 -49", "#fff") + side(left, ".866 .5 0 1 -42 24", "#f5eedd") + side(right, ".866 -.5 0 1 42 24", "#e4dac4")
    return shadow(x, y + 80 * scale, 110 * scale, 40 * scale) + place(body + faces, x, y, scale, turn)


def sevenupdown():
    def arrow(colour):
        return path("M0-42 36 0H16V38H-16V0H-36z", colour, "#053028", 11) + path("M0-42 36 0H16V38H-16V0H-36z", colour, GOLD_LIGHT, 4)
    return [ground("#7af0b0", "#0fa088", "#033838"), mandala(200, 140, .95, .4), circle(200, 120, 120, "url(#light)"), lettering("7", 200, 212, 250, "#053028"),
            place(arrow("#2f7fe0"), 332, 84, .95, 10), place(arrow("#e8383f"), 66, 118, .85, 190),
            cube(3, 1, 5, 104, 208, .6, -14), cube(4, 2, 6, 298, 200, .66, 12), sparkles((372, 32, 26), (376, 150, 20)), foot("#03282a")]


def wheel():
    """Around the origin, with a radius of 150."""
    step = 360 / len(WHEEL)
    wedge = f"M{polar(122, -step / 2)}L{polar(122, step / 2)} {polar(76, step / 2)} {polar(76, -step / 2)}z"
    pockets = "".join(place(path(wedge, "#13934f" if i == 0 else "#d01f2e" if i % 2 else "#16161e", GOLD, .9) + text(number, 0, -106, 13, "#fff"), turn=i * step + 20)
                      for i, number in enumerate(WHEEL))
    spoke = path("M-4 0-2.5-50h5L4 0z", "url(#gold)", "#6b430a") + circle(0, -53, 7, "url(#gold)", "#6b430a")
    return (radial("bowl", (.8, "#2a1208", 1), (.9, "#9a5526", 1), (1, "#4a2210", 1)) + radial("cone", "#c98a45", "#7a3e1a", "#3a1a0a", x=.45, y=.42, radius=.6)
            + circle(0, 0, 150, "url(#bowl)", "url(#gold)", 6) + around(pip("diamond", 0, -136, 11, GOLD_LIGHT), 8) + pockets
            + '<circle r="88" fill="none" stroke="#000" stroke-opacity=".3" stroke-width="24"/>' + circle(0, 0, 123, "none", GOLD, 3) + circle(0, 0, 100, "none", GOLD, 1.5)
            + circle(0, 0, 76, "url(#cone)", GOLD, 3) + place(around(spoke, 4), turn=28) + circle(0, 0, 18, "url(#gold)", "#6b430a", 1.5) + circle(0, 0, 8, GOLD_LIGHT, GOLD_DARK))


def roulette():
    tilted = f'<g transform="scale(1.08 .76)">{circle(0, 24, 152, "#2a1208", GOLD_DARK, 3)}{wheel()}</g>'
    return [ground("#ffe070", "#e8801a", "#5a1a08"), shadow(200, 190, 200, 130), place(tilted, 204, 150, 1, -9),
            radial("ball", "#fff", "#fff", "#9aa4b0", x=.38, y=.32, radius=.7), shadow(268, 196, 13, 9), circle(266, 190, 9, "url(#ball)"),
            stack(10, 46, 250, 5), stack(100, 356, 250, 4), sparkles((354, 44, 38), (26, 104, 22), (300, 26, 18)), foot("#301006")]


def practice():
    size = {"width": 550, "height": 200}
    target = "".join(circle(0, 0, radius, colour) for radius, colour in zip((56, 52, 41, 30, 19, 9), ("url(#gold)", "#d01f2e", "#fffaf0", "#d01f2e", "#fffaf0", "#d01f2e")))
    dart = path("M0 0H64", "none", "#3a2013", 4.5) + path("M44 0 54-11H74L64 0 74 11H54z", "url(#gold)", "#6b430a", 1.5)
    return [ground("#6fd0e8", "#2a6fa8", "#101f4a", **size), mandala(275, 130, .78, .35), shadow(275, 80, 76, 72), place(target + place(dart, turn=-32), 275, 70, .98),
            card(cards.back(), 398, 88, .56, -10), card(cards.face("spade", 13), 448, 86, .58, 12), cube(5, 3, 1, 160, 98, .36, -10), chip(0, 84, 106, .58, -12), chip(0, 506, 116, .46, 14),
            sparkles((516, 34, 28), (204, 36, 20), (344, 104, 16)), foot("#0a1434", **size)]


def logo():
    rim = around(path(f"M{polar(92, -9)}A92 92 0 0 1 {polar(92, 9)}L{polar(76, 9)}A76 76 0 0 0 {polar(76, -9)}z", "url(#gold)"), 10)
    badge = (circle(0, 0, 98, "url(#gold)") + circle(0, 0, 93, "#8f1526") + rim + circle(0, 0, 74, "url(#felt)", "url(#gold)", 5) + pieces.rays(16, 72, GOLD_LIGHT, .4)
             + pip("spade", 0, 1, 108, "#03140d") + pip("spade", 0, -3, 104, "url(#gold)") + text("C", -1, 17, 52, "#7d1020", family="Noto Serif", weight=700))
    return [radial("felt", "#23a06c", "#0b3d2a"), place(badge, 100, 100), sparkles((134, 62, 26))]


if __name__ == "__main__":
    for tile in (teenpatti, rummy, andarbahar, arena, dragontiger, sevenupdown, roulette):
        save(f"tiles/{tile.__name__}", 400, 340, PAINTS, *tile())
    save("tiles/practice", 550, 200, PAINTS, *practice())
    save("emblems/versus", 100, 100, PAINTS, place(versus(), 50, 50))
    save("logo", 200, 200, PAINTS, *logo())
