#!/usr/bin/env python3
"""Draws the 52 cards and their back into assets/cards. A card is 140 by 196."""
from drawing import GOLD, GOLD_DARK, GOLD_LIGHT, SUITS, around, circle, linear, mirrored, path, pip, place, save, text

INK = {"spade": "#171a24", "club": "#171a24", "heart": "#d01f2e", "diamond": "#d01f2e"}
# A court figure's robe, cloak and hair.
COURT = {"spade": ("#27479b", "#c22b3b", "#2a2030"), "club": ("#17795a", "#27479b", "#4a2a18"),
         "heart": ("#c8243a", "#27479b", "#5a2f16"), "diamond": ("#e0651f", "#8a1f5c", "#2a2030")}
LINE, SKIN = "#2a1c22", "#f8d7b0"
PAPER = linear("paper", "#ffffff", "#f6f0e0", x=.4)
LACQUER = linear("back", "#b92438", "#73101f", x=.6)

# Pips as (column, row), each from -1 to 1.
CORNERS = [(x, y) for x in (-1, 1) for y in (-1, 1)]
SIX = CORNERS + [(-1, 0), (1, 0)]
EIGHT = CORNERS + [(x, y / 3) for x, y in CORNERS]
LAYOUTS = {2: [(0, -.8), (0, .8)], 3: [(0, -1), (0, 0), (0, 1)], 4: CORNERS, 5: CORNERS + [(0, 0)], 6: SIX, 7: SIX + [(0, -.5)],
           8: SIX + [(0, -.5), (0, .5)], 9: EIGHT + [(0, 0)], 10: EIGHT + [(0, -.667), (0, .667)]}
BLANK = '<rect x=".6" y=".6" width="138.8" height="194.8" rx="11" fill="url(#paper)" stroke="#a9a08c" stroke-width="1.2"/>'


def both_ways(body):
    return f'{body}\n<g transform="rotate(180 70 98)">{body}</g>'


def outlined(data, fill):
    return path(data, fill, LINE, .9)


def index(suit, rank):
    name = {1: "A", 11: "J", 12: "Q", 13: "K"}.get(rank, str(rank))
    return text(name, 22, 39, 41, INK[suit], {10: .76, 12: .9}.get(rank, 1)) + pip(suit, 21, 61, 27, INK[suit])


def head(rank, robe, cloak, hair):
    """Around the middle of the face."""
    face = outlined("M-13-10H13V2C13 12 6 18 0 18S-13 12-13 2z", SKIN)
    eyes = mirrored(path("M2.5-3.5q4-2.5 8 0", "none", LINE, 1.1) + path("M3 1q3.5-3 7 0-3.5 2.4-7 0z", "#fff", LINE, .6) + circle(6.3, .7, 1.4, LINE))
    nose = path("M0 2-1.5 7h2.5", "none", "#b9814f", .9)
    lips = path("M-4 11.5q2-2 4-.8 2-1.2 4 .8-4 4-8 0z", "#c8243a")
    if rank == 13:
        return (mirrored(outlined("M0-12h15c5 10 2 16 6 24-3 7-10 7-14 4z", hair)) + face
                + outlined("M-13 4C-14 20-6 27 0 31 6 27 14 20 13 4 10 12 6 10 0 10S-10 12-13 4z", hair) + eyes + nose
                + place(lips, 0, 2.5) + mirrored(path("M0 8.5c4-2 7 3 12 0-1 6-9 6-12 2z", hair, "#8a7468", .5))
                + outlined("M-15-12C-18-34 18-34 15-12z", cloak) + outlined("M-15-9-20-29-9-19 0-33 9-19 20-29 15-9z", GOLD)
                + outlined("M-16-13h32v5h-32z", GOLD_LIGHT) + mirrored(circle(20, -29, 2.2, robe) + circle(9, -10.5, 1.4, robe)) + circle(0, -18, 2.6, robe))
    if rank == 12:
        return (mirrored(outlined("M0-16c16 0 19 12 19 22s6 16 3 25H0z", hair)) + outlined("M-5 14h10v9l7 3L0 40-12 26l7-3z", SKIN) + face + eyes + nose + lips
                + mirrored(path("M0-14c12-1 16 7 14 16C11-5 5-6 0-11z", hair) + circle(14.5, 11, 2.6, GOLD, LINE, .6))
                + path("M-8 25q8 9 16 0", "none", GOLD_DARK, 1.8) + circle(0, 31, 2.2, cloak) + circle(0, -5.5, 1.2, "#c8243a")
                + outlined("M-14-11-18-25-10-19-8-28-3-21 0-32 3-21 8-28 10-19 18-25 14-11Q0-17-14-11z", GOLD)
                + mirrored(circle(18, -25, 1.8, robe) + circle(8, -28, 1.6, cloak)) + circle(0, -18, 2.2, robe))
    return (mirrored(outlined("M0-12h14c5 8 5 16 3 24-3 3-8 2-10 0z", hair) + outlined("M0 25 5 15l10 7-6 8z", "#fff")) + face + eyes + nose + lips
            + outlined("M2-18C2-30 14-36 25-33 22-24 14-18 2-18z", GOLD) + outlined("M-15-8C-28-16-16-28 0-26c14 0 22 8 15 18z", robe)
            + outlined("M-15-7q15-5 30 0v-5q-15-5-30 0z", GOLD) + circle(5, -13, 2.6, cloak, LINE, .6))


def figure(suit, rank):
    """The upper half of a court card."""
    robe, cloak, hair = COURT[suit]
    body = (outlined("M-38 52C-38 32-22 25-8 21H8C22 25 38 32 38 52z", robe)
            + mirrored(outlined("M11 22C24 25 38 32 38 52H22C22 40 17 30 11 22z", cloak) + outlined("M8 21l6 1c7 9 11 19 11 30h-7c0-11-4-22-10-31z", GOLD)
                       + circle(30, 40, 1.3, GOLD_LIGHT) + circle(32, 47, 1.3, GOLD_LIGHT) + circle(25, 33, 1.3, GOLD_LIGHT))
            + pip(suit, 0, 43, 11, GOLD_LIGHT))
    held = {13: outlined("M-2.5 14V-26L0-34l2.5 8v40z", "#dfe6ee") + outlined("M-7 13H7v4H2v14h-4V17h-5z", GOLD),
            12: path("M0-8V31", "none", "#17795a", 1.8) + outlined("M0 10q9-2 8-11-8 2-8 11z", "#2fa06f") + place(around(circle(0, -4.6, 3.4, robe, LINE, .6), 6) + circle(0, 0, 2.8, GOLD), 0, -12),
            11: outlined("M-1.3-16h2.6v47h-2.6z", GOLD_DARK) + outlined("M0-35C8-22 6-18 0-13-6-18-8-22 0-35z", "#dfe6ee") + outlined("M-4-13h8v3h-8z", cloak)}[rank]
    return place(held, 118, 58) + place(body + head(rank, robe, cloak, hair), 76, 46, 1.04)


def middle(suit, rank):
    ink = INK[suit]
    if rank == 1:
        wreath = around(path("M0-39q3-4 0-8-3 4 0 8z", GOLD), 24) + circle(0, 0, 37, "none", GOLD, 1)
        return place(wreath, 70, 98, .92) + pip(suit, 70, 97, 52, ink)
    if rank > 10:
        frame = path("M44 9H125q6 0 6 6V114H96V187H15q-6 0-6-6V82H44z", "#fcf0cc", GOLD_DARK, .9)
        belt = outlined("M30 94h80v8H30z", GOLD) + "".join(pip("diamond", x, 98, 6, COURT[suit][1]) for x in range(38, 103, 8))
        return frame + both_ways(figure(suit, rank)) + belt
    size = 36 if rank < 4 else 28 if rank < 7 else 25 if rank < 9 else 21
    return "".join(pip(suit, 70 + 16 * x, 98 + 62 * y, size, ink, 180 * (y > 0)) for x, y in LAYOUTS[rank])


def face(suit, rank):
    return "\n".join([BLANK, middle(suit, rank), both_ways(index(suit, rank))])


def back():
    lattice = "".join(f"M{x} {y - 6}l4.5 6-4.5 6-4.5-6z" for row, y in enumerate(range(26, 171, 8)) for x in range(22 + row % 2 * 6, 119, 12))
    rosette = around(path("M0-42Q11-32 0-22-11-32 0-42z", GOLD, "#6d1020", 1), 16) + circle(0, 0, 27, "#6d1020", GOLD_LIGHT, 2) + pip("spade", 0, -1, 32, GOLD_LIGHT)
    return (BLANK + '<rect x="7" y="7" width="126" height="182" rx="7" fill="url(#back)"/>'
            + f'<rect x="12.5" y="12.5" width="115" height="171" rx="4" fill="none" stroke="{GOLD}" stroke-width="1.4"/>'
            + path(lattice, GOLD, opacity=.26) + place(rosette, 70, 98))


if __name__ == "__main__":
    save("cards/back", 140, 196, PAPER, LACQUER, back())
    for suit in SUITS:
        for rank in range(1, 14):
            save(f"cards/{suit}_{rank}", 140, 196, PAPER, face(suit, rank))
