"""The content generator of ramat: pictures, sounds, speech, fonts and the shell's data files."""
