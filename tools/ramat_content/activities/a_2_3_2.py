"""Activity 2.3.2, adding two flocks: its config.xml ("max"), the track, Drusela's walk and cheer
frames, the footsteps and the answer sounds.

    data/a_2_3_2/xmls/config.xml       var "max" 10, the audio "steps"
    data/a_2_3_2/textures/<es|ca>/track.png, sheep/walk_NN.png, sheep/cheer_NN.png
    data/a_2_3_2/audios/<es|ca>/ok.mp3, wrong.mp3, steps.mp3

The numbers and the sums are figures: the activity has no words of its own.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource

LEVEL = 3  # its sheep is Drusela
MAX = 10
SHEEP_SIZE = 150
TRACK_SIZE = (1350, 46)

# Hooves on a dirt path: short low thumps of brown noise, five a second; the scene loops it.
STEPS_SOX = ["synth", "1.2", "brownnoise", "lowpass", "700", "tremolo", "5", "100", "gain", "-n", "-6"]
STEPS_KEY = audio.sox_effect_key("steps-v1", STEPS_SOX)


def _track():
    """A dirt path with grassy edges, stretched across the screen under a flock."""
    w, h = TRACK_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    grass = Image.new("L", (W, H), 0)
    ImageDraw.Draw(grass).rounded_rectangle([0, 0, W - 1, H - 1], radius=H // 2, fill=255)
    D.fill(layer, grass, D.gradient(W, H, (130, 196, 96), (92, 160, 70)))
    path = Image.new("L", (W, H), 0)
    ImageDraw.Draw(path).rounded_rectangle([S * 6, H * 0.22, W - S * 6, H * 0.78], radius=H // 3, fill=255)
    D.fill(layer, path, D.gradient(W, H, (214, 178, 128), (186, 146, 98)))
    return D.down(layer, w, h)


def _make_steps(out_path):
    audio.make_sox_effect(STEPS_SOX, out_path)


def pictures():
    s = sheep.by_level(LEVEL)
    out = [Picture("track.png", _track, (), fields={"what": "track"})]
    for animation in ("walk", "cheer"):
        for i, f in enumerate(sheep.table(animation), start=1):
            out.append(Picture(f"sheep/{animation}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                               fields={"sheep": s.name, "animation": animation, "frame": i}))
    return out


def clips():
    out = parts.effect_clips({"ok": "good", "wrong": "wrong"})
    for culture in common.CULTURES:
        out.append(Clip("steps", culture, "sounds", STEPS_KEY, _make_steps,
                        fields={"sound": "steps", "description": "a flock's hooves: thumps of low noise"}))
    return out


def describe():
    return Activity(
        folder="a_2_3_2",
        vars=[("max", MAX)],
        audios=[Resource.same("steps", "steps")],
        pictures=pictures(),
        clips=clips(),
    )
