"""Activity 1.2.1, the alphabet board: its config.xml (the letters' clips and pictures, and the
alphabet with one example word per letter in both languages), its texts.xml, the example words as
pictures and the letters' names and the words spoken.

    data/a_1_2_1/xmls/config.xml, data/a_1_2_1/xmls/texts.xml
    data/a_1_2_1/textures/<es|ca>/pictures/<word>.png
    data/a_1_2_1/audios/<es|ca>/letters/<name>.mp3, data/a_1_2_1/audios/<es|ca>/words/<word>.mp3

Every alphabet entry is the exact name of one of the board's letter values (A to Z and Ñ), and it is
also the id of the letter's clip and of its picture; "word_" + the letter is the id of the word's
clip. A tap plays the letter's name and the word's clip at the same moment, so each word clip begins
with a pause as long as its letter's name: the child hears "be ... ballena". The Catalan alphabet has
no Ñ, yet the resources of both languages are loaded from one list: Catalan gets its own clips and
picture for that id (enya, pinya), which its board never shows.
"""

import unicodedata
import wave

from .. import audio, common, draw
from ..activity import Activity, Clip, Picture, Resource, localized_node, node

CULTURES = common.CULTURES
PICTURE_SIZE = 320
# Silence between the letter's name and the word, in seconds.
WORD_GAP = 0.2

# Board order: (letter, the letter's name as spoken, the example word, its picture). A 4-year-old
# knows each word, and its emoji shows it plainly.
SPANISH = [
    ("A", "a", "abeja", "\U0001F41D"),
    ("B", "be", "ballena", "\U0001F40B"),
    ("C", "ce", "casa", "\U0001F3E0"),
    ("D", "de", "delfín", "\U0001F42C"),
    ("E", "e", "elefante", "\U0001F418"),
    ("F", "efe", "fresa", "\U0001F353"),
    ("G", "ge", "gato", "\U0001F431"),
    ("H", "hache", "helado", "\U0001F366"),
    ("I", "i", "isla", "\U0001F3DD\uFE0F"),
    ("J", "jota", "jirafa", "\U0001F992"),
    ("K", "ka", "koala", "\U0001F428"),
    ("L", "ele", "león", "\U0001F981"),
    ("M", "eme", "manzana", "\U0001F34E"),
    ("N", "ene", "naranja", "\U0001F34A"),
    ("Ñ", "eñe", "piña", "\U0001F34D"),
    ("O", "o", "oso", "\U0001F43B"),
    ("P", "pe", "pato", "\U0001F986"),
    ("Q", "cu", "queso", "\U0001F9C0"),
    ("R", "erre", "ratón", "\U0001F42D"),
    ("S", "ese", "sol", "\u2600\uFE0F"),
    ("T", "te", "tortuga", "\U0001F422"),
    ("U", "u", "uva", "\U0001F347"),
    ("V", "uve", "vaca", "\U0001F42E"),
    ("W", "uve doble", "kiwi", "\U0001F95D"),
    ("X", "equis", "taxi", "\U0001F695"),
    ("Y", "i griega", "yoyó", "\U0001FA80"),
    ("Z", "zeta", "zanahoria", "\U0001F955"),
]

# Central Catalan says b and v alike, so schools call them "be alta" and "ve baixa".
CATALAN = [
    ("A", "a", "abella", "\U0001F41D"),
    ("B", "be alta", "balena", "\U0001F40B"),
    ("C", "ce", "casa", "\U0001F3E0"),
    ("D", "de", "dofí", "\U0001F42C"),
    ("E", "e", "elefant", "\U0001F418"),
    ("F", "efa", "flor", "\U0001F337"),
    ("G", "ge", "gat", "\U0001F431"),
    ("H", "hac", "helicòpter", "\U0001F681"),
    ("I", "i", "illa", "\U0001F3DD\uFE0F"),
    ("J", "jota", "jaqueta", "\U0001F9E5"),
    ("K", "ca", "kiwi", "\U0001F95D"),
    ("L", "ela", "lleó", "\U0001F981"),
    ("M", "ema", "maduixa", "\U0001F353"),
    ("N", "ena", "núvol", "\u2601\uFE0F"),
    ("O", "o", "ós", "\U0001F43B"),
    ("P", "pe", "poma", "\U0001F34E"),
    ("Q", "cu", "quatre", "4\uFE0F\u20E3"),
    ("R", "erra", "ratolí", "\U0001F42D"),
    ("S", "essa", "sol", "\u2600\uFE0F"),
    ("T", "te", "tortuga", "\U0001F422"),
    ("U", "u", "unicorn", "\U0001F984"),
    ("V", "ve baixa", "vaca", "\U0001F42E"),
    ("W", "ve doble", "wàter", "\U0001F6BD"),
    ("X", "ics", "xocolata", "\U0001F36B"),
    ("Y", "i grega", "yoyó", "\U0001FA80"),
    ("Z", "zeta", "zebra", "\U0001F993"),
]
# Resources for the one letter that only the Spanish board shows (see the module's notes).
CATALAN_EXTRA = [("Ñ", "enya", "pinya", "\U0001F34D")]

BOARDS = {"es": SPANISH, "ca": CATALAN}
# The values the board knows, in their order; every resource id is one of them.
LETTER_TYPES = ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "Ñ", "O", "P", "Q",
                "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]


def slug(text):
    """A file name for a spoken text or a word: ASCII letters, accents dropped, spaces as '_'."""
    plain = unicodedata.normalize("NFKD", text.replace("ñ", "ny").replace("Ñ", "ny"))
    plain = "".join(c for c in plain if not unicodedata.combining(c)).replace("·", "").lower()
    out = "".join(c if c.isalnum() else "_" for c in plain)
    if not out or not out.isascii():
        raise common.GeneratorError(f"a_1_2_1: no file name for {text!r}")
    return out


def entries(culture):
    """Every letter whose resources the language folder holds: its board, then what it lacks."""
    return BOARDS[culture] + (CATALAN_EXTRA if culture == "ca" else [])


def check_tables():
    for culture, board in BOARDS.items():
        letters = [letter for letter, *_ in board]
        unknown = [letter for letter in letters if letter not in LETTER_TYPES]
        if unknown:
            raise common.GeneratorError(f"a_1_2_1 {culture}: {unknown} are not letters of the board")
        if len(set(letters)) != len(letters):
            raise common.GeneratorError(f"a_1_2_1 {culture}: a letter is given twice")
        for letter, name, word, _ in board:
            if "," in letter or "," in word or not name.strip() or not word.strip():
                raise common.GeneratorError(f"a_1_2_1 {culture}: the entry of {letter} cannot be listed")
    ids = {c: {letter for letter, *_ in entries(c)} for c in CULTURES}
    if ids["es"] != ids["ca"]:
        raise common.GeneratorError("a_1_2_1: both languages must give every letter its resources")


def _resource_ids():
    """Letters in board value order, for the resource lists of config.xml."""
    ids = {letter for letter, *_ in entries("es")}
    return [letter for letter in LETTER_TYPES if letter in ids]


def _by_letter(culture):
    return {letter: (name, word, emoji) for letter, name, word, emoji in entries(culture)}


def picture_path(word):
    return f"pictures/{slug(word)}.png"


def letter_clip_path(name):
    return f"letters/{slug(name)}"


def word_clip_path(word):
    return f"words/{slug(word)}"


def _resources(path_of, prefix=""):
    """One resource per letter: its id is the prefix and the letter, its paths `path_of(name, word)`."""
    tables = {c: _by_letter(c) for c in CULTURES}
    return [Resource(prefix + letter, {c: path_of(*tables[c][letter][:2]) for c in CULTURES})
            for letter in _resource_ids()]


def abc_data():
    """The board's letters and their example words, in board order, comma-separated."""
    alphabet = {c: ",".join(letter for letter, *_ in BOARDS[c]) for c in CULTURES}
    words = {c: ",".join(word for _, _, word, _ in BOARDS[c]) for c in CULTURES}
    return node("abc_data", localized_node("alphabet", alphabet), localized_node("words", words))


# --- speech ---------------------------------------------------------------------------------------------


def _wav_seconds(path):
    with wave.open(str(path), "rb") as w:
        return w.getnframes() / float(w.getframerate())


def _speak(culture, text, out_wav, lead=0.0):
    """espeak-ng, tidied as the other spoken clips are; `lead` seconds of silence go first."""
    with common.TempDir() as tmp:
        raw = tmp / "raw.wav"
        common.run(["espeak-ng", "-v", audio.SPEECH_VOICES[culture], *audio.SPEECH_ARGS, "-w", str(raw), text])
        args = ["sox", *audio.SOX_GLOBAL, str(raw), "-c", "1", str(out_wav), *audio.SOX_TIDY]
        if lead > 0:
            args += ["pad", f"{lead:.3f}", "0"]
        common.run(args)


def _encode(wav, out_path):
    common.run(["lame", "--quiet", *audio.SPEECH_LAME, str(wav), str(out_path)])


def _speech_key(culture, text, lead_text=None):
    return common.digest("a_1_2_1-speech-v1", audio.speech_key(culture, text), lead_text, WORD_GAP)


def _make_speech(culture, text, lead_text):
    """A clip of `text`; with `lead_text`, first as long a pause as that text spoken, and the gap."""

    def make(out_path):
        for tool in ("espeak-ng", "sox", "lame"):
            common.require_tool(tool)
        with common.TempDir() as tmp:
            wav = tmp / "clip.wav"
            lead = 0.0
            if lead_text is not None:
                _speak(culture, lead_text, tmp / "name.wav")
                lead = _wav_seconds(tmp / "name.wav") + WORD_GAP
            _speak(culture, text, wav, lead)
            _encode(wav, out_path)

    return make


def clips():
    """Every letter's name and example word spoken, in each culture."""
    out = []
    for culture in CULTURES:
        for letter, name, word, _ in entries(culture):
            for kind, path, text, lead in (("letter", letter_clip_path(name), name, None),
                                           ("word", word_clip_path(word), word, name)):
                out.append(Clip(path, culture, "speech", _speech_key(culture, text, lead),
                                _make_speech(culture, text, lead),
                                fields={"letter": letter, "kind": kind, "text": text,
                                        "voice": audio.SPEECH_VOICES[culture]}))
    return out


# --- pictures -------------------------------------------------------------------------------------------


def sticker(emoji):
    """The emoji with a white sticker edge, so it stands out on any background."""
    size = PICTURE_SIZE
    pic = draw.emoji(emoji, size - 24)
    pic = draw.outline_sticker(pic, 8)
    return draw.fit(pic, size, size)


def pictures():
    """Every example word's picture, in each culture."""
    return [Picture(picture_path(word), sticker, (emoji,), cultures=(culture,),
                    fields={"letter": letter, "word": word, "emoji": emoji})
            for culture in CULTURES for letter, _, word, emoji in entries(culture)]


def describe():
    check_tables()
    return Activity(
        folder="a_1_2_1",
        textures=_resources(lambda name, word: picture_path(word)),
        audios=(_resources(lambda name, word: letter_clip_path(name))
                + _resources(lambda name, word: word_clip_path(word), prefix="word_")),
        texts=[{"id": "activity", "texts": [{"id": "title", "es": "El abecedario", "ca": "L'abecedari"}]}],
        custom=[abc_data()],
        pictures=pictures(),
        clips=clips(),
    )
