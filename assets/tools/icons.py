#!/usr/bin/env python3
"""Draws the line icons into assets/icons: each is one stroked path on a 24 by 24 grid."""
from pathlib import Path


def circle(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0"


ICONS = {
    "back": "M15 5l-7 7 7 7",
    "bell": "M5 17h14c-2-2-1.5-4-1.5-7a5.5 5.5 0 0 0-11 0c0 3 .5 5-1.5 7zM10 20q2 1.5 4 0",
    "calendar": "M4 6h16v14H4zM4 10h16M8 3.5v4M16 3.5v4M9 15l2 2 4-4",
    "chat": "M4 5h16v11h-9l-4 4v-4H4zM8 9h8M8 12h5",
    "check": "M5 13l4.5 4.5L19 7",
    "close": "M6 6l12 12M18 6L6 18",
    "copy": "M9 9h11v11H9zM5 15H4V4h11v1",
    "crown": "M5 17L3 7l5 4 4-7 4 7 5-4-2 10zM5 20h14",
    "double": "M3 10l6 7M9 10l-6 7M13 9a4 3.6 0 0 1 8 0c0 3.5-8 5.5-8 10h8",
    "download": "M12 4v11M7 11l5 5 5-5M5 20h14",
    "exit": "M12 3v9M7.5 6a8 8 0 1 0 9 0",
    "eye": "M2 12q10-13 20 0q-10 13-20 0z" + circle(12, 12, 2.5),
    "eye-off": "M2 12q10-13 20 0q-10 13-20 0zM5 20L19 4",
    "gift": "M3 8h18v4H3zM5 12v8h14v-8M12 8v12M12 8C6 8 7 1 12 8c5-7 6 0 0 0",
    "help": circle(12, 12, 9) + "M9.5 9.5c0-3 5-3 5 0 0 2-2.5 2-2.5 4M12 16.7v.1",
    "history": circle(12, 12, 9) + "M12 7v5l3.5 2",
    "image": "M3 5h18v14H3zM3 17l6-6 4 4 3-3 5 5M16 8.5v.1",
    "lock": "M5 11h14v9H5zM8 11V8a4 4 0 0 1 8 0v3M12 14.5v2",
    "mail": "M3 6h18v12H3zM3 7l9 7 9-7",
    "menu": "M4 7h16M4 12h16M4 17h16",
    "minus": "M5 12h14",
    "next": "M9 5l7 7-7 7",
    "notice": "M4 10v4h3l10 5V5L7 10zM20 10v4M8 15l1 5",
    "packs": "M4 7c0-4 16-4 16 0s-16 4-16 0v10c0 4 16 4 16 0V7M4 12c0 4 16 4 16 0",
    "pencil": "M4 20l1-5L16 4l4 4L9 19zM14 6l4 4",
    "people": circle(9, 8, 3.2) + "M3 20c0-8 12-8 12 0M16 5c4 1 4 5.5 0 6.5M18 14.5q3 1.5 3 5.5",
    "phone": "M7 3h10v18H7zM11 18h2",
    "plus": "M5 12h14M12 5v14",
    "repeat": "M20 12a8 8 0 1 1-2.6-5.9M18 2.5v4.2h-4.2",
    "send": "M3 11l18-7-7 17-3-7zM11 14l10-10",
    "settings": "M4 7h9M19 7h1M4 17h1M11 17h9" + circle(16, 7, 2.7) + circle(8, 17, 2.7),
    "share": circle(6, 12, 2.5) + circle(18, 5.5, 2.5) + circle(18, 18.5, 2.5) + "M8.3 10.8l7.4-4M8.3 13.2l7.4 4",
    "shop": "M5 8h14l1 12H4zM9 11V7a3 3 0 0 1 6 0v4",
    "trophy": "M7 4h10v5a5 5 0 0 1-10 0zM7 6H3.5c0 4 1.5 5 4 5.5M17 6h3.5c0 4-1.5 5-4 5.5M12 14v6M8 20h8",
    "undo": "M9 5L4 10l5 5M4 10h10a5 5 0 0 1 0 10h-2",
    "user": circle(12, 8, 4) + "M4 21c0-9 16-9 16 0",
    "vault": "M3 4h18v15H3zM6 19v2M18 19v2M12 6.5v1.5M12 15v1.5M7 11.5h1.5M15.5 11.5H17" + circle(12, 11.5, 3.2),
    "wheel": circle(12, 12, 9) + "M12 3v18M4.2 7.5l15.6 9M4.2 16.5l15.6-9",
    "withdraw": "M3 9l9-5 9 5zM6 12v5M12 12v5M18 12v5M3 20h18",
}

folder = Path(__file__).parent.parent / "icons"
folder.mkdir(exist_ok=True)
for name, path in ICONS.items():
    (folder / f"{name}.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">'
        f'<path d="{path}" fill="none" stroke="#f6dc95" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/></svg>\n'
    )
