"""Activity 4.2.2, picture positions: its config.xml, pictures and clips.

config.xml lists the textures "1" to "16": sixteen different things a child knows, one on each
square. Beside them, for the scene: the level sheep's still and sad pictures with its happy and
squash frames, and the right, wrong and applause sounds. Both languages get the same files.
"""

from .. import activity_parts, sheep
from .. import draw as D
from ..activity import Activity, Picture, Resource

LEVEL = 2  # the activity's level: its sheep is Rundela

ITEMS = [
    ("apple", "\U0001F34E"), ("car", "\U0001F697"), ("dog", "\U0001F436"), ("ball", "\u26BD"),
    ("star", "\u2B50"), ("balloon", "\U0001F388"), ("cat", "\U0001F431"), ("banana", "\U0001F34C"),
    ("rocket", "\U0001F680"), ("flower", "\U0001F338"), ("fish", "\U0001F41F"), ("gift", "\U0001F381"),
    ("strawberry", "\U0001F353"), ("clock", "\u23F0"), ("frog", "\U0001F438"), ("umbrella", "\u2602\uFE0F"),
]
PICTURE_SIZE = 160
SHEEP_SIZE = 220
# The still picture is the first of the bounce, the sad one the deepest squash.
STILL = sheep.ANIMATIONS["bounce"][3]
SAD = sheep.ANIMATIONS["squash"][2]

EFFECTS = {"ok": "good", "wrong": "wrong", "applause": "complete"}


def _item(emoji):
    return D.fit(D.outline_sticker(D.emoji(emoji, PICTURE_SIZE - 16), 4), PICTURE_SIZE, PICTURE_SIZE)



def pictures():
    out = [Picture(f"pictures/{n}.png", _item, (emoji,), fields={"item": name, "emoji": emoji})
           for n, (name, emoji) in enumerate(ITEMS, start=1)]
    s = sheep.by_level(LEVEL)
    out.append(Picture("sheep/still.png", sheep.frame, (s, SHEEP_SIZE, *STILL), fields={"sheep": s.name}))
    out.append(Picture("sheep/sad.png", sheep.frame, (s, SHEEP_SIZE, *SAD), fields={"sheep": s.name}))
    for animation in ("happy", "squash"):
        for i, f in enumerate(sheep.ANIMATIONS[animation], start=1):
            out.append(Picture(f"sheep/{animation}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                               fields={"sheep": s.name, "animation": animation, "frame": i}))
    return out



def describe():
    return Activity(
        folder="a_4_2_2",
        textures=[Resource.same(str(n), f"pictures/{n}.png") for n in range(1, len(ITEMS) + 1)],
        pictures=pictures(),
        clips=activity_parts.effect_clips(EFFECTS),
    )
