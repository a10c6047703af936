### The program as the desktop lists it: its desktop entry's name, kind and line of description.

desktop-name = Moriv.AI
desktop-generic-name = Go Game Review
desktop-comment = Review your Go games with KataGo: every move judged, the key moves picked out
