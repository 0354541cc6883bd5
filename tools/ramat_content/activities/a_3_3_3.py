"""Activity 3.3.3, composers' jukebox: four composers whose works are in the public domain, each with a
framed portrait, a name, a piece's title, a short spoken introduction in each language and the piece
itself, rendered by fluidsynth from the well-known theme; and the sheep that blinks beside the player.

    data/a_3_3_3/xmls/config.xml                          the "compositors" subtree
    data/a_3_3_3/textures/<es|ca>/portraits/<name>.png    textures "<name>"
    data/a_3_3_3/audios/<es|ca>/intros/about_<name>.mp3   clips "intro_<name>": the introduction
    data/a_3_3_3/audios/<es|ca>/pieces/<name>.mp3         clips "piece_<name>": 30 to 45 s
    data/a_3_3_3/textures/<es|ca>/sheep/open.png, sheep/closed.png
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, localized_node, node, text_node

PORTRAIT = (360, 440)
SHEEP_SIZE = 260
PIECE_FADE = 1.5
HARPSICHORD = 6
STRINGS = 48
CONTRABASS = 43

C3, D3, E3, F3, G3, A3, B3 = 48, 50, 52, 53, 55, 57, 59
C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5, A5, B5 = 72, 74, 76, 77, 79, 81, 83
Fs4, Gs4, Ds5, Fs5, Gs5, Cs5 = 66, 68, 75, 78, 80, 73


def _bach():
    """The Minuet in G of the Notebook for Anna Magdalena Bach, on a harpsichord: its first half with
    both endings, played twice."""
    s = midi.Song(tempo_bpm=144, programs={0: HARPSICHORD, 1: HARPSICHORD}, volumes={0: 115, 1: 90})
    a = [(D5, 1), (G4, 0.5), (A4, 0.5), (B4, 0.5), (C5, 0.5), (D5, 1), (G4, 1), (G4, 1),
         (E5, 1), (C5, 0.5), (D5, 0.5), (E5, 0.5), (Fs5, 0.5), (G5, 1), (G4, 1), (G4, 1),
         (C5, 1), (D5, 0.5), (C5, 0.5), (B4, 0.5), (A4, 0.5), (B4, 1), (C5, 0.5), (B4, 0.5), (A4, 0.5), (G4, 0.5),
         (Fs4, 1), (G4, 0.5), (A4, 0.5), (B4, 0.5), (G4, 0.5)]
    end1 = [(A4, 3)]
    end2 = [(A4, 1), (B4, 0.5), (A4, 0.5), (G4, 0.5), (Fs4, 0.5), (G4, 3)]
    half = a + end1 + a[:-6] + end2
    end = s.melody(0, 0, half + half, velocity=100, gap=0.04)
    bass = [G3, B3, C4, B3, A3, G3, D4, D3, G3, B3, C4, B3, A3, G3, D4, G3]
    for k, n in enumerate(bass * 2):
        if 3 * k < end:
            s.add(3 * k, 2.8, n - 12, 85, 1)
    return s


def _mozart():
    """The opening of Eine kleine Nachtmusik, for strings over a double bass, played twice."""
    s = midi.Song(tempo_bpm=132, programs={0: STRINGS, 1: CONTRABASS}, volumes={0: 115, 1: 95})
    theme = [(G4, 1), (None, 0.5), (D4, 0.5), (G4, 1), (None, 0.5), (D4, 0.5),
             (G4, 0.5), (D4, 0.5), (G4, 0.5), (B4, 0.5), (D5, 2),
             (C5, 1), (None, 0.5), (A4, 0.5), (C5, 1), (None, 0.5), (A4, 0.5),
             (C5, 0.5), (A4, 0.5), (Fs4, 0.5), (A4, 0.5), (D4, 2),
             (G4, 0.5), (G4, 0.5), (B4, 0.5), (A4, 0.5), (G4, 0.5), (G4, 0.5), (B4, 0.5), (A4, 0.5),
             (G4, 0.5), (B4, 0.5), (D5, 0.5), (B4, 0.5), (A4, 2),
             (A4, 0.5), (A4, 0.5), (C5, 0.5), (B4, 0.5), (A4, 0.5), (A4, 0.5), (C5, 0.5), (B4, 0.5),
             (A4, 0.5), (C5, 0.5), (Fs5, 0.5), (D5, 0.5), (G5, 2)]
    end = s.melody(0, 0, theme, velocity=105, gap=0.06)
    s.melody(end, 0, theme, velocity=105, gap=0.06)
    bass = [G3, G3, D3, D3, G3, G3, D3, G3]
    t = 0.0
    for n in bass * 4:
        s.add(t, 1.8, n - 12, 100, 1)
        t += 2
    return s


def _beethoven():
    """The first part of Für Elise on a piano, three times over its arpeggios."""
    s = midi.Song(tempo_bpm=66, programs={0: music.PIANO}, volumes={0: 115})
    q = 0.25  # a sixteenth
    turn = [(E5, q), (Ds5, q), (E5, q), (Ds5, q), (E5, q), (B4, q), (D5, q), (C5, q)]
    right = turn + [(A4, 3 * q)] + [(C4, q), (E4, q), (A4, q), (B4, 3 * q)] + [(E4, q), (Gs4, q), (B4, q), (C5, 3 * q)]
    right += [(E4, q)] + turn + [(A4, 3 * q)] + [(C4, q), (E4, q), (A4, q), (B4, 3 * q)]
    right += [(E4, q), (C5, q), (B4, q), (A4, 6 * q)]
    total = sum(n for _, n in right)
    # The left hand's arpeggio under each long note (in sixteenths from the phrase's start): A minor,
    # E major, A minor; then again after the second turn.
    chords = [(8, [45, 52, 57]), (14, [40, 52, 56]), (20, [45, 52, 57]),
              (32, [45, 52, 57]), (38, [40, 52, 56]), (44, [45, 52, 57])]
    for rep in range(3):
        base = rep * (total + q) + q
        s.melody(base, 0, right, velocity=95, gap=0.02)
        for at, notes in chords:
            for k, p in enumerate(notes):
                s.add(base + at * q + k * q, (3 - k) * q + 0.3, p, 75)
    return s


def _vivaldi():
    """The first theme of Spring from The Four Seasons: violins over the strings, played twice."""
    s = midi.Song(tempo_bpm=100, programs={0: music.VIOLIN, 1: STRINGS, 2: CONTRABASS},
                  volumes={0: 115, 1: 80, 2: 90})
    e = 0.5
    theme = [(E5, e), (Gs5, e), (Gs5, e), (Gs5, e), (Fs5, e / 2), (E5, e / 2), (B5, 3 * e), (B5, e / 2), (A5, e / 2),
             (Gs5, e), (Gs5, e), (Gs5, e), (Fs5, e / 2), (E5, e / 2), (B5, 3 * e), (B5, e / 2), (A5, e / 2),
             (Gs5, e), (A5, e / 2), (B5, e / 2), (A5, e), (Gs5, e), (Fs5, 2 * e), (B4, 2 * e)]
    theme += theme
    end = s.melody(0, 0, theme, velocity=110, gap=0.04)
    end = s.melody(end, 0, theme, velocity=110, gap=0.04)
    t = 0.0
    while t < end:
        for p in (E4, Gs4, B4):
            s.add(t, 1.9, p, 70, 1)
        s.add(t, 1.9, 40, 90, 2)
        s.add(t + 2, 1.9, 35, 85, 2)
        for p in (Ds5 - 12, Fs4, B4):
            s.add(t + 2, 1.9, p, 70, 1)
        t += 4
    return s


# (name, emoji of the portrait, name shown, the piece, title es, title ca, intro es, intro ca)
COMPOSERS = [
    ("bach", "\U0001F474", "Johann Sebastian Bach", _bach,
     "Minueto en sol", "Minuet en sol",
     "Johann Sebastian Bach fue un músico alemán que vivió hace unos trescientos años. Tocaba el órgano "
     "y escribió muchísima música. Ahora oímos un minueto, un baile, del cuaderno de música de su familia, "
     "tocado con un clave.",
     "Johann Sebastian Bach va ser un músic alemany que va viure fa uns tres-cents anys. Tocava l'orgue "
     "i va escriure moltíssima música. Ara sentim un minuet, un ball, del quadern de música de la seva "
     "família, tocat amb un clavicèmbal."),
    ("mozart", "\U0001F466", "Wolfgang Amadeus Mozart", _mozart,
     "Pequeña serenata nocturna", "Petita serenata nocturna",
     "Wolfgang Amadeus Mozart nació en Salzburgo, en Austria. De niño ya tocaba el piano y el violín y "
     "componía sus propias canciones. Ahora oímos su pequeña serenata nocturna, tocada por una orquesta "
     "de cuerda.",
     "Wolfgang Amadeus Mozart va néixer a Salzburg, a Àustria. De petit ja tocava el piano i el violí i "
     "componia les seves pròpies cançons. Ara sentim la seva petita serenata nocturna, tocada per una "
     "orquestra de corda."),
    ("beethoven", "\U0001F468", "Ludwig van Beethoven", _beethoven,
     "Para Elisa", "Per a Elisa",
     "Ludwig van Beethoven nació en Bonn, en Alemania, hace unos doscientos cincuenta años. Aunque de "
     "mayor se quedó sordo, siguió componiendo música preciosa. Ahora oímos Para Elisa, tocada con un "
     "piano.",
     "Ludwig van Beethoven va néixer a Bonn, a Alemanya, fa uns dos-cents cinquanta anys. Tot i que de "
     "gran es va quedar sord, va continuar component música preciosa. Ara sentim Per a Elisa, tocada amb "
     "un piano."),
    ("vivaldi", "\U0001F471", "Antonio Vivaldi", _vivaldi,
     "La primavera", "La primavera",
     "Antonio Vivaldi nació en Venecia, en Italia, hace más de trescientos años. Era violinista y le "
     "llamaban el cura pelirrojo. Ahora oímos la primavera, de Las cuatro estaciones: escucha cómo cantan "
     "los pájaros con los violines.",
     "Antonio Vivaldi va néixer a Venècia, a Itàlia, fa més de tres-cents anys. Era violinista i li deien "
     "el capellà pèl-roig. Ara sentim la primavera, de Les quatre estacions: escolta com canten els "
     "ocells amb els violins."),
]

FRAME_OUTER = (196, 150, 60)
FRAME_INNER = (240, 206, 120)
CANVAS = (255, 246, 226)


def portrait(emoji):
    """The composer as an emoji face on a cream canvas in a golden frame."""
    w, h = PORTRAIT
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    outer = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outer).rounded_rectangle([0.02 * W, 0.02 * H, 0.98 * W, 0.98 * H], radius=0.06 * W, fill=255)
    D.shadow(layer, outer, offset=(0, int(0.015 * H)), blur=0.015 * H, color=(60, 40, 10), opacity=0.35)
    D.fill(layer, outer, D.gradient(W, H, FRAME_INNER, FRAME_OUTER))
    inner = Image.new("L", (W, H), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.09 * W, 0.08 * H, 0.91 * W, 0.92 * H], radius=0.03 * W, fill=255)
    D.fill(layer, inner, D.gradient(W, H, CANVAS, (236, 214, 176)))
    out = D.down(layer, w, h)
    face = D.fit(D.emoji(emoji, 240), 240, 240)
    out.alpha_composite(face, ((w - 240) // 2, (h - 240) // 2 + 10))
    return out


def _components(mask):
    """The bounding boxes of the mask's separate blots."""
    w, h = mask.size
    px = mask.load()
    seen = set()
    boxes = []
    for y in range(h):
        for x in range(w):
            if px[x, y] == 0 or (x, y) in seen:
                continue
            stack = [(x, y)]
            seen.add((x, y))
            x0 = x1 = x
            y0 = y1 = y
            while stack:
                cx, cy = stack.pop()
                x0, x1, y0, y1 = min(x0, cx), max(x1, cx), min(y0, cy), max(y1, cy)
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 0 <= nx < w and 0 <= ny < h and px[nx, ny] and (nx, ny) not in seen:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            boxes.append((x0, y0, x1, y1))
    return boxes


def sheep_eyes(eyes_open):
    """The level's sheep standing; with its eyes closed each eye is painted over and drawn as a lid."""
    pic = sheep.still(sheep.by_level(3), SHEEP_SIZE, SHEEP_SIZE)
    if eyes_open:
        return pic
    px = pic.load()
    eye = Image.new("L", pic.size, 0)
    ep = eye.load()
    for y in range(pic.height):
        for x in range(pic.width):
            r, g, b, a = px[x, y]
            if a > 200 and abs(r - sheep.EYE[0]) < 30 and abs(g - sheep.EYE[1]) < 30 and abs(b - sheep.EYE[2]) < 30:
                ep[x, y] = 255
    eyes = sorted(_components(eye), key=lambda c: c[1])[:2]  # the two highest: the mouth is lower
    out = pic.copy()
    for x0, y0, x1, y1 in eyes:
        op = out.load()
        for x in range(x0 - 2, x1 + 3):
            below = op[x, min(pic.height - 1, y1 + 4)]
            for y in range(y0 - 2, y1 + 3):
                op[x, y] = below
        lid = Image.new("L", pic.size, 0)
        cy = (y0 + y1) / 2
        ImageDraw.Draw(lid).arc([x0 - 1, cy - (y1 - y0) / 2, x1 + 1, cy + (y1 - y0) / 2 + 2], 20, 160,
                                fill=255, width=3)
        D.fill(out, lid, sheep.EYE)
    return out


def _piece_seconds(song):
    return round(min(45.0, song.length_seconds() + 1.5), 2)


def _maker(song, seconds):
    return lambda out_path: music.make_fixed(song, seconds, PIECE_FADE, out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for name, _, who, make_song, *_rest in COMPOSERS:
            intro = {"es": _rest[2], "ca": _rest[3]}[culture]
            out.append(parts.speech_clip(f"intros/about_{name}", culture, intro, composer=who))
            song = make_song()
            seconds = _piece_seconds(song)
            out.append(Clip(f"pieces/{name}", culture, "sounds", music.fixed_key(song, seconds, PIECE_FADE),
                            _maker(song, seconds), fields={"composer": who, "seconds": seconds,
                                                           "description": make_song.__doc__.split("\n")[0]}))
    return out


def describe():
    compositors = []
    for name, _, who, _, title_es, title_ca, *_ in COMPOSERS:
        compositors.append(node("compositor", text_node("texture", name), text_node("audio_compositor", f"intro_{name}"),
                                text_node("audio", f"piece_{name}"), localized_node("name", {"es": who, "ca": who}),
                                localized_node("title", {"es": title_es, "ca": title_ca})))
    return Activity(
        folder="a_3_3_3",
        textures=[Resource.same(name, f"portraits/{name}.png") for name, *_ in COMPOSERS],
        audios=[Resource.same(f"intro_{name}", f"intros/about_{name}") for name, *_ in COMPOSERS]
        + [Resource.same(f"piece_{name}", f"pieces/{name}") for name, *_ in COMPOSERS],
        custom=[node("compositors", *compositors)],
        pictures=[Picture(f"portraits/{name}.png", portrait, (emoji,), fields={"composer": who, "emoji": emoji})
                  for name, emoji, who, *_ in COMPOSERS]
        + [Picture("sheep/open.png", sheep_eyes, (True,), fields={"eyes": "open"}),
           Picture("sheep/closed.png", sheep_eyes, (False,), fields={"eyes": "closed"})],
        clips=clips(),
    )
