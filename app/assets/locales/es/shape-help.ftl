## The popup a click on a shape's name opens.

# @source 75bce8b71066
# @by machine
shape-point = Punto { $near }-{ $far }
    .help = Una piedra en la línea { $near } desde el borde más cercano y en la línea { $far } desde el otro.

# Each shape name of the board's shape catalogue, titled and explained. The identifier is the
# English name in lower case with its other characters turned into dashes.

# @source 78cbffb385f4
# @by machine
shape-pass = Pase
    .help = El jugador cede el turno sin colocar ninguna piedra. Dos pases seguidos terminan la partida.
# @source 473ffba3d0b3
# @by machine
shape-take = Captura
    .help = La jugada captura una o más piedras del rival.
# @source d111511d07c2
# @by machine
shape-atari = Atari
    .help = La jugada deja a un grupo del rival con una sola libertad: si no escapa, puede ser capturado en la jugada siguiente.
# @source 494a3dcd5062
# @by machine
shape-suicide = Suicidio
    .help = La piedra se juega donde no tiene libertades y no captura nada; la mayoría de las reglas lo prohíben.
# @source f02dc70955d0
# @by machine
shape-fill = Relleno
    .help = La jugada llena una libertad de un grupo propio sin hacerlo más fuerte.
# @source 773fcde9919b
# @by machine
shape-connect = Conexión
    .help = La jugada une dos grupos propios en uno.
# @source 81ad6e91c5c3
# @by machine
shape-tengen = Tengen
    .help = El punto central del tablero.
# @source 530fcf5e6937
# @by machine
shape-hoshi = Punto estrella
    .help = Uno de los puntos marcados del tablero; en una esquina, el punto 4-4.
# @source 31d94c2ed41c
# @by machine
shape-3-3-point = Punto 3-3
    .help = El punto en la tercera línea desde ambos bordes de una esquina (san-san): asegura enseguida el territorio de la esquina, pero deja el exterior al rival.
# @source c3f7e21c71d0
# @by machine
shape-3-4-point = Punto 3-4
    .help = El punto en la tercera línea desde un borde y la cuarta desde el otro (komoku): una jugada de esquina equilibrada que apunta a un cierre.
# @source 233fa3066b65
# @by machine
shape-4-4-point = Punto 4-4
    .help = El punto en la cuarta línea desde ambos bordes de una esquina, el punto estrella de la esquina: rápido y orientado hacia fuera, pero el punto 3-3 queda abierto.
# @source f9d6bdcb49d1
# @by machine
shape-3-5-point = Punto 3-5
    .help = El punto en la tercera línea desde un borde y la quinta desde el otro (mokuhazushi): deja entrar al rival en la esquina a cambio del lado.
# @source bd47117d9ada
# @by machine
shape-4-5-point = Punto 4-5
    .help = El punto en la cuarta línea desde un borde y la quinta desde el otro (takamoku): una jugada alta de esquina que busca influencia.
# @source ebb3688d2a7f
# @by machine
shape-5-5-point = Punto 5-5
    .help = El punto en la quinta línea desde ambos bordes de una esquina (gonogo): muy alto, cede la esquina a cambio del centro.
# @source 71e1704a93e2
# @by machine
shape-3-3-point-invasion = Invasión en el punto 3-3
    .help = Una piedra jugada en el punto 3-3 bajo la piedra 4-4 del rival, para vivir en la esquina.
# @source 1275f304495f
# @by machine
shape-attachment = Contacto
    .help = Una piedra jugada directamente junto a una piedra del rival, tocándola a lo largo de una línea.
# @source 0304bb386654
# @by machine
shape-bamboo-joint = Unión de bambú
    .help = Dos pares de piedras lado a lado, a un punto de distancia: las dos mitades no se pueden cortar.
# @source 5aaa14ca94be
# @by machine
shape-big-bulge = Gran abultamiento
    .help = Una forma fuerte y abierta de piedras alrededor de un punto vacío, con espacio para ojos.
# @source 9b8274ef6924
# @by machine
shape-cut = Corte
    .help = La jugada separa dos piedras o grupos del rival.
# @source 3a820b954666
# @by machine
shape-diagonal = Diagonal
    .help = Una piedra en diagonal junto a una propia (kosumi): sólida y difícil de cortar.
# @source 737ab8ea8744
# @by machine
shape-diagonal-jump = Salto diagonal
    .help = Una piedra a dos puntos en diagonal de una propia, con puntos vacíos entre ellas: ligera y amplia.
# @source e42e668558fa
# @by machine
shape-diamond = Diamante
    .help = Cuatro piedras alrededor de un punto vacío (la forma del ponnuki tras una captura): muy fuerte, y se dice que vale treinta puntos.
# @source e40ef8f3a9e9
# @by machine
shape-dogs-head = Cabeza de perro
    .help = Un salto de uno con una tercera piedra a un salto de caballo de sus dos piedras: forma ligera para escapar.
# @source 007c9fd0e745
# @by machine
shape-empty-triangle = Triángulo vacío
    .help = Tres piedras en L con la cuarta esquina del cuadrado vacía: una forma famosa por su ineficiencia.
# @source 926b6ad5aaf2
# @by machine
shape-enclosure-opening = Apertura con cierre
    .help = Una apertura en la que el jugador cierra pronto una esquina con una segunda piedra.
# @source e8d256e9d20d
# @by machine
shape-hane = Hane
    .help = Una piedra que rodea la cabeza o el lado de una piedra del rival, en diagonal a una piedra propia.
# @source 7a54207f75a4
# @by machine
shape-high-approach = Aproximación alta
    .help = Una aproximación a una piedra de esquina del rival en la cuarta línea.
# @source b647c14f630c
# @by machine
shape-high-enclosure = Cierre alto
    .help = Un cierre de esquina con la segunda piedra en la cuarta línea.
# @source 8c1dc1994ab4
# @by machine
shape-horses-head = Cabeza de caballo
    .help = Un salto de uno con una tercera piedra a un salto de caballo grande de sus dos piedras: más amplia y más delgada que la cabeza de perro.
# @source 4f618a617a55
# @by machine
shape-kobayashi-opening = Apertura Kobayashi
    .help = Una apertura con piedras en dos esquinas y una piedra baja de lado entre ellas, jugada contra la esquina del rival.
# @source a25fab5070be
# @by machine
shape-large-knight = Salto de caballo grande
    .help = Una piedra tres puntos a lo largo y una línea al lado de la piedra propia, el salto de caballo grande (ogeima).
# @source 2ea1a4ce8654
# @by machine
shape-low-approach = Aproximación baja
    .help = Una aproximación a una piedra de esquina del rival en la tercera línea.
# @source dcecd2ff4339
# @by machine
shape-low-enclosure = Cierre bajo
    .help = Un cierre de esquina con la segunda piedra en la tercera línea.
# @source 90408701f1b7
# @by machine
shape-micro-chinese-opening = Apertura micro china
    .help = Una forma moderna de la apertura china con una piedra de lado más cercana.
# @source af631bbd49bb
# @by machine
shape-mouth-shape = Forma de boca
    .help = Piedras alrededor de un punto vacío con la forma de una boca abierta: al rival le cuesta usar el punto del medio.
# @source 495a13b9b61a
# @by machine
shape-nirensei-opening = Apertura nirensei
    .help = Una apertura con dos puntos estrella del mismo lado.
# @source 7fa68f55e89e
# @by machine
shape-one-point-jump = Salto de uno
    .help = Una piedra a dos puntos de una propia a lo largo de una línea, con un punto vacío entre ellas: difícil de cortar y rápida.
# @source 6cfa39f4e78a
# @by machine
shape-orthodox-opening = Apertura ortodoxa
    .help = Una apertura clásica construida sobre puntos 3-4 y cierres de esquina.
# @source aaeecacffd96
# @by machine
shape-parallelogram = Paralelogramo
    .help = Una forma de cuatro piedras en las esquinas de un paralelogramo.
# @source 52e995a97c8f
# @by machine
shape-sanrensei-opening = Apertura sanrensei
    .help = Una apertura con tres puntos estrella a lo largo de un lado, que busca un gran marco.
# @source e079df2d5298
# @by machine
shape-shusaku-opening = Apertura Shūsaku
    .help = La apertura de puntos 3-4 que lleva el nombre del jugador Shūsaku.
# @source 3fe5d95134ed
# @by machine
shape-shoulder-hit = Golpe de hombro
    .help = Una piedra jugada en diagonal por encima de una piedra del rival, empujándola abajo.
# @source 63d3befb2a59
# @by machine
shape-high-chinese-opening = Apertura china alta
    .help = La apertura china con su piedra de lado en la cuarta línea.
# @source 6b0aea74d3a0
# @by machine
shape-low-chinese-opening = Apertura china baja
    .help = La apertura china con su piedra de lado en la tercera línea.
# @source d5354ac9ba3f
# @by machine
shape-small-chinese-opening = Apertura china pequeña
    .help = Una forma de la apertura china con la piedra de lado más cerca de la esquina.
# @source c6e05eca905f
# @by machine
shape-small-knight = Salto de caballo
    .help = Una piedra dos puntos a lo largo y una línea al lado de la piedra propia, el salto de caballo (keima).
# @source 4cf89fa384dc
# @by machine
shape-square = Cuadrado
    .help = Cuatro piedras en cuadrado: sólido, pero a menudo lento.
# @source b968284ebe6a
# @by machine
shape-stretch = Extensión
    .help = Una piedra jugada en línea recta desde una piedra propia, tocándola.
# @source 6bbba31e2723
# @by machine
shape-table-shape = Forma de mesa
    .help = Una forma de piedras que parece una mesa, sólida y con buen espacio para ojos.
# @source 0973de3eb886
# @by machine
shape-throwing-star = Estrella arrojadiza
    .help = Cuatro piedras alrededor de un centro vacío como las aspas de un molinillo: ligera y difícil de atacar.
# @source 68c911e7cc33
# @by machine
shape-tigers-mouth = Boca de tigre
    .help = Tres piedras alrededor de un punto vacío, abierta hacia un lado: una piedra jugada dentro podría ser capturada enseguida.
# @source efbe0f7570b4
# @by machine
shape-tippy-table = Mesa coja
    .help = Una forma de mesa con una pata desplazada hacia fuera: algo más delgada que la mesa.
# @source 6029a3378034
# @by machine
shape-trapezium = Trapecio
    .help = Una forma de cuatro piedras en las esquinas de un trapecio.
# @source b47fb47a672d
# @by machine
shape-turn = Giro
    .help = Una piedra en diagonal a una propia que gira alrededor de una piedra del rival.
# @source 3fba33870802
# @by machine
shape-two-point-jump = Salto de dos
    .help = Una piedra a tres puntos de una propia a lo largo de una línea, con dos puntos vacíos entre ellas.
# @source 1cf86f824682
# @by machine
shape-wedge = Cuña
    .help = Una piedra jugada entre dos piedras del rival, para separarlas.
