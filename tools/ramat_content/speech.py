"""Spoken help: every activity's instructions in Spanish and Catalan, as audios/<es|ca>/help.mp3."""

from . import audio, common


def clips(activities):
    """(language, text, output path) for every help clip, in path order."""
    out = []
    for a in activities:
        folder = common.DATA / f"a_{a['category']}_{a['level']}_{a['id']}" / "audios"
        for language in common.CULTURES:
            out.append((language, a["instructions"][language].strip(), folder / language / "help.mp3"))
    return sorted(out, key=lambda c: common.rel(c[2]))


def generate(activities, force=False):
    cache = audio.ClipCache(common.MANIFESTS / "speech.json")
    made = 0
    for language, text, out in clips(activities):
        key = audio.speech_key(language, text)
        if force or not cache.is_current(out, key):
            audio.make_speech(language, text, out)
            made += 1
        cache.record(out, key, language=language, voice=audio.SPEECH_VOICES[language], text=text)
    cache.save()
    common.log(f"speech: {len(cache.entries)} clips, {made} made")
