### La ventana Créditos.

# @source b5cfced0aed3
# @by machine
credits-title = Créditos
# @source 0ecc17e8e422
# @by machine
credits-version = Moriv.AI { $version }
# @source 9a43c078345d
# @by machine
credits-intro = Moriv.AI se apoya en el trabajo de muchas personas. Gracias a todas ellas.
# @source fb8a50976fd6
# @by machine
credits-heading-engine = Motor y redes
# @source 180d78bd2d23
# @by machine
credits-heading-reference = Métodos que seguimos
# @source ed6bf2d2cde6
# @by machine
credits-katago = El motor de Go que analiza sus partidas y sugiere jugadas.
# @source 9f917a2d1c45
# @by machine
credits-katago-networks = Las redes neuronales con las que juega KataGo, entrenadas por voluntarios de todo el mundo.
# @source 4ee9dc8b031e
# @by machine
credits-goscorer = La forma de contar las partidas terminadas, distinguiendo las piedras muertas.
# @source d8b83ca9568f
# @by machine
credits-sabaki = Los nombres de formas de la lista de jugadas siguen su reconocimiento de formas.
# @source 03816e5d53e7
# @by machine
credits-by = por { $who }
# @source 80e4691be25f
# @by machine
credits-by-and-others = por { $who } y colaboradores
# @source d748af56c9c0
# @by machine
credits-heading-libraries = Bibliotecas
# @source 5bfe8ed80651
# @by machine
credits-libraries-intro = Moriv.AI está hecho con estas bibliotecas, cada una bajo su propia licencia. Un nombre abre el código de la biblioteca; una licencia abre su texto.
# @source 23df735d73db
# @by machine
credits-libraries-count = { $count ->
        [one] { $count } biblioteca
       *[other] { $count } bibliotecas
    }
# @source f1fcd0601cd8
# @by machine
credits-column-library = Biblioteca
# @source 88940cec59b3
# @by machine
credits-column-version = Versión
# @source ab8cfb1e3f93
# @by machine
credits-column-license = Licencia
