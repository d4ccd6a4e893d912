#!/usr/bin/env python3
"""Draws the portraits of players and bots into assets/avatars."""
from pathlib import Path

SKINS = [("#f2c79b", "#dba878"), ("#dba16f", "#c08552"), ("#b87b4b", "#9c6236"), ("#8d5a36", "#734425")]
METALS = [("#dfe7ee", "#9fb0c0"), ("#c3d6e6", "#8199b3"), ("#ecdcb8", "#b99f68"), ("#d8d2e8", "#9c92ba")]

# Each style has what lies behind the head and what lies over it. HAIR and TRIM are replaced by colours.
STYLES = {
    "short": ("", '<path d="M58 92C48 40 84 26 104 30c30-4 48 22 38 62-4-14-8-22-14-28-16 8-42 8-56 2-6 6-10 14-14 26z" fill="HAIR"/>'),
    "quiff": ("", '<path d="M58 92C50 60 58 44 70 40 76 18 122 16 138 36c10 14 10 34 4 56-3-16-6-24-12-30-20-2-40-4-56 2-8 6-12 14-16 28z" fill="HAIR"/>'),
    "long": ('<path d="M50 96C44 44 76 28 100 28s56 16 50 68c0 30 10 50 8 72H42c-2-22 8-42 8-72z" fill="HAIR"/>',
             '<path d="M57 98C52 52 76 36 100 36s48 16 43 62c-8-22-28-30-43-46-12 18-36 24-43 46z" fill="HAIR"/>'),
    "bun": ('<circle cx="100" cy="32" r="20" fill="HAIR"/><path d="M80 42q20-12 40 0" stroke="TRIM" stroke-width="6" fill="none"/>',
            '<path d="M57 96C52 54 76 40 100 40s48 14 43 56c-6-20-26-26-43-38-17 12-37 18-43 38z" fill="HAIR"/>'),
    "bob": ('<path d="M48 96C44 46 74 30 100 30s56 16 52 66c0 16 6 30-4 44H52c-10-14-4-28-4-44z" fill="HAIR"/>',
            '<path d="M57 94C52 52 76 36 100 36s48 16 43 58c-4-14-8-22-14-30-18 12-50 12-72 30z" fill="HAIR"/>'),
    "turban": ("", '<path d="M54 94C40 50 66 20 100 18c34 2 60 32 46 76-10-16-28-24-46-36-18 12-36 20-46 36z" fill="TRIM"/>'
                   '<path d="M100 58C84 44 72 38 62 38M100 58c14-14 26-20 38-20M100 44 80 26M100 44l20-18" stroke="#000" stroke-opacity=".22" stroke-width="3" fill="none"/>'),
}

EXTRAS = {
    "beard": '<path d="M59 100c2 34 18 52 41 52s39-18 41-52c-6 14-12 18-20 16-8-5-34-5-42 0-8 2-14-2-20-16z" fill="HAIR"/><path d="M88 124q12 10 24 0z" fill="#fff"/>',
    "moustache": '<path d="M100 113c-8-5-16 4-26 0 4 11 20 9 26 4 6 5 22 7 26-4-10 4-18-5-26 0z" fill="HAIR"/>',
    "glasses": '<g fill="#fff" fill-opacity=".18" stroke="#2a1a10" stroke-width="3"><circle cx="83" cy="94" r="13"/><circle cx="117" cy="94" r="13"/><path d="M96 93h8"/></g>',
    "shades": '<path d="M64 85h72v6c0 20-30 20-33 2h-6c-3 18-33 18-33-2z" fill="#15151c"/><path d="M72 90h10M110 90h10" stroke="#fff" stroke-opacity=".5" stroke-width="2"/>',
    "bindi": '<circle cx="100" cy="77" r="3.4" fill="#b3202c"/>',
    "earrings": '<g fill="#f3cf6b"><circle cx="57" cy="114" r="4"/><circle cx="143" cy="114" r="4"/><path d="M50 128a7 9 0 0 1 14 0zM136 128a7 9 0 0 1 14 0z"/></g>',
    "crown": '<path d="M68 50 62 18l20 16 18-24 18 24 20-16-6 32q-32-10-64 0z" fill="#f3cf6b" stroke="#a87a22" stroke-width="2"/><circle cx="100" cy="34" r="4" fill="#c22b3b"/>',
    "jewel": '<path d="M100 46c-8-14-2-30 10-38-2 14 2 24-10 38z" fill="#fff6dc"/><circle cx="100" cy="50" r="8" fill="#1f9d6b" stroke="#f3cf6b" stroke-width="4"/>',
    "necklace": '<path d="M78 158q22 30 44 0" stroke="#f3cf6b" stroke-width="5" fill="none"/><circle cx="100" cy="178" r="6" fill="#f3cf6b"/>',
    "bowtie": '<path d="M80 154h40l-20 44z" fill="#fff"/><path d="m100 166-16-8v17zm0 0 16-8v17z" fill="TRIM"/>',
}

# style, skin, hair, clothes, trim, background, extras
SETS = {
    "standard": [
        ("short", 1, "#22160f", "#2d6cb5", "#fff", "#f0b24a", ""),
        ("long", 0, "#2a1712", "#c2335d", "#fff", "#57b8b0", "bindi earrings"),
        ("turban", 2, "#1d130d", "#f3ead2", "#e0712c", "#3f7fc4", "beard"),
        ("bun", 2, "#1a1210", "#1f8f6a", "#fff6dc", "#ec8f6c", "bindi earrings"),
        ("quiff", 0, "#3b2314", "#33384a", "#fff", "#7cc47a", "glasses"),
        ("bob", 1, "#20130f", "#e5a62e", "#fff", "#8a6bd1", "glasses"),
        ("short", 3, "#130d0a", "#b8362f", "#fff", "#7fc0e0", "moustache"),
        ("long", 3, "#130d0a", "#6c43b8", "#fff", "#f2c94c", "earrings"),
        ("quiff", 2, "#1a110c", "#1d7f8c", "#fff", "#e9788e", "beard"),
        ("bun", 0, "#b9b4ae", "#3659a8", "#c2335d", "#9fcf8e", "glasses bindi"),
        ("short", 1, "#c9c4bd", "#6a4a2f", "#fff", "#e08a3c", "moustache glasses"),
        ("bob", 2, "#4a1f16", "#20252e", "#fff", "#4fb3d9", "shades earrings"),
    ],
    "premium": [
        ("turban", 1, "#1d130d", "#7d1830", "#c22b3b", "#e9bd58", "moustache jewel necklace"),
        ("long", 1, "#1c100d", "#0f6d50", "#fff", "#a83256", "crown earrings necklace bindi"),
        ("quiff", 2, "#150e0a", "#16181f", "#c22b3b", "#d9a441", "shades bowtie"),
        ("bun", 0, "#24130e", "#a81f3d", "#f3cf6b", "#2b6fb0", "earrings necklace bindi"),
        ("short", 3, "#120c09", "#3b2a86", "#fff", "#38a688", "crown beard necklace"),
        ("bob", 2, "#170f0c", "#d8a333", "#fff", "#6b3fb0", "shades earrings necklace"),
        ("turban", 2, "#d6d1ca", "#f5ecd6", "#2b5fb0", "#d4733a", "beard jewel necklace"),
        ("long", 3, "#110b09", "#d2452f", "#fff", "#2f9fb0", "crown earrings necklace"),
    ],
    "bots": [
        ("turban", 0, "#232a38", "#1f6f8c", "#f08c1a", "#4fb3d9", "moustache"),
        ("long", 3, "#3a1f52", "#d8406a", "#fff", "#f2b94c", "bindi earrings"),
        ("quiff", 1, "#1f3560", "#e5a62e", "#c22b3b", "#e9788e", "bowtie"),
        ("bun", 2, "#4a2414", "#1f8f6a", "#e8505f", "#9b7be0", "earrings necklace"),
        ("short", 2, "#2a2018", "#b8362f", "#fff", "#57c0a8", "moustache"),
        ("bob", 0, "#b8324f", "#2d4fa0", "#fff", "#7cc47a", "earrings"),
        ("turban", 1, "#1d2230", "#f3ead2", "#c2335d", "#f0b24a", "jewel necklace"),
        ("long", 0, "#14283c", "#f08c1a", "#fff", "#5a9be0", "bindi necklace"),
        ("quiff", 2, "#5a2f16", "#20252e", "#2f9fb0", "#ec8f6c", "bowtie"),
        ("bun", 1, "#1a1c30", "#8d45d6", "#f3cf6b", "#6fd0c0", "bindi earrings"),
        ("short", 3, "#30284a", "#17795a", "#fff", "#f2c94c", ""),
        ("bob", 2, "#17505a", "#c2335d", "#fff", "#8fb8f0", "necklace"),
    ],
}


def human_face(light, shade):
    return [
        f'<path d="M59 86c0-56 82-56 82 0 0 38-16 58-41 58S59 124 59 86z" fill="{light}"/>',
        '<g fill="#24150d"><ellipse cx="83" cy="95" rx="4.4" ry="5.4"/><ellipse cx="117" cy="95" rx="4.4" ry="5.4"/></g>',
        '<g fill="#fff"><circle cx="84.5" cy="93" r="1.5"/><circle cx="118.5" cy="93" r="1.5"/></g>',
        '<path d="M73 84q9-6 18-1M109 83q9-5 18 1" stroke="HAIR" stroke-width="3.6" stroke-linecap="round" fill="none"/>',
        f'<path d="M95 109q5 5 10 0" stroke="{shade}" stroke-width="3.4" stroke-linecap="round" fill="none"/>',
        '<path d="M85 120q15 4 30 0c-4 16-26 16-30 0z" fill="#fff" stroke="#93362f" stroke-width="2.4" stroke-linejoin="round"/>',
    ]


def robot_face(light, shade):
    """Bots dress like anyone else, but nobody would take one for a person."""
    return [
        f'<path d="M52 100V62M148 100V62" stroke="{shade}" stroke-width="4"/>',
        f'<g fill="#6ff0ff" stroke="{shade}" stroke-width="3"><circle cx="52" cy="60" r="6"/><circle cx="148" cy="60" r="6"/></g>',
        f'<g fill="{shade}"><rect x="46" y="86" width="108" height="30" rx="9"/></g>',
        f'<rect x="59" y="48" width="82" height="96" rx="30" fill="{light}"/>',
        '<rect x="66" y="82" width="68" height="27" rx="13.5" fill="#121c2c"/>',
        '<path d="M77 99q7-13 14 0M109 99q7-13 14 0" stroke="#6ff0ff" stroke-width="5" stroke-linecap="round" fill="none"/>',
        '<path d="M88 125q12 11 24 0" stroke="#121c2c" stroke-width="4.5" stroke-linecap="round" fill="none"/>',
        f'<g fill="{shade}"><circle cx="72" cy="122" r="3"/><circle cx="128" cy="122" r="3"/></g>',
    ]


def portrait(is_bot, style, skin, hair, clothes, trim, background, extras):
    behind, over = STYLES[style]
    light, shade = (METALS if is_bot else SKINS)[skin]
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">',
        f'<path d="M0 0h200v200H0z" fill="{background}"/><circle cx="100" cy="96" r="84" fill="#fff" fill-opacity=".16"/>',
        behind,
        f'<path d="M22 200c2-34 30-44 60-48h36c30 4 58 14 60 48z" fill="{clothes}"/>',
        f'<path d="M83 128h34v26q-17 22-34 0z" fill="{shade}"/>',
        f'<g fill="{shade}"><circle cx="58" cy="100" r="9"/><circle cx="142" cy="100" r="9"/></g>',
        *(robot_face if is_bot else human_face)(light, shade),
        over,
        *(EXTRAS[name] for name in extras.split()),
        "</svg>",
    ]
    return "\n".join(filter(None, parts)).replace("HAIR", hair).replace("TRIM", trim) + "\n"


for name, people in SETS.items():
    folder = Path(__file__).parent.parent / "avatars" / name
    folder.mkdir(parents=True, exist_ok=True)
    for number, person in enumerate(people, 1):
        (folder / f"{number:02}.svg").write_text(portrait(name == "bots", *person))
