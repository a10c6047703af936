### In-app translation: what the translator overlays report.

# A translation that could not be saved, reverted or marked as submitted.
# $reason: why, a clause (system words pass through untranslated).
translate-error-write = Could not save the translation: { $reason }
# The reason when the language's file is damaged and could not be moved aside.
# $path: the file.
translate-error-damaged = { $path } does not read as a translation file and could not be set aside, so it is kept as it is
