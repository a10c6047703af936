### The Credits window.

credits-title = Credits
credits-version = Moriv.AI { $version }
credits-intro = Moriv.AI stands on the work of many people. Thank you to all of them.
credits-heading-engine = Engine and networks
credits-heading-reference = Methods we follow
credits-katago = The Go engine that analyzes your games and suggests moves.
credits-katago-networks = The neural networks KataGo plays with, trained by volunteers around the world.
credits-goscorer = The way finished games are scored, with dead stones told apart.
credits-sabaki = The shape names in the move list follow its shape matching.
credits-by = by { $who }
credits-by-and-others = by { $who } and contributors
credits-heading-libraries = Libraries
credits-libraries-intro = Moriv.AI is built with these libraries, each under its own licence. A name opens the library's source; a licence opens its text.
credits-libraries-count = { $count ->
        [one] { $count } library
       *[other] { $count } libraries
    }
credits-column-library = Library
credits-column-version = Version
credits-column-license = Licence
