# @source 98c7314906a2
# @by machine
board-comment-title-hint = Un nombre para esta posición
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = Título del comentario
# @source 03bb9d789206
# @by machine
board-comment-note-hint = Tu nota para esta jugada
# @source 14e6e182ebc8
# @by machine
board-comment-cut = { $cut ->
        [one] Un comentario admite hasta { $limit } bytes de texto: 1 carácter no cabía y se ha omitido.
       *[other] Un comentario admite hasta { $limit } bytes de texto: { $cut } caracteres no cabían y se han omitido.
    }
# @source 7927fa3db036
# @by machine
board-comment-partial = { $hidden ->
        [one] Este comentario es más largo de lo que cabe en el cuadro: muestra los primeros { $limit } bytes y no puede cambiarlos. 1 carácter más se conserva tal cual en la partida.
       *[other] Este comentario es más largo de lo que cabe en el cuadro: muestra los primeros { $limit } bytes y no puede cambiarlos. { $hidden } caracteres más se conservan tal cual en la partida.
    }
# @source 27776c527b03
# @by machine
board-comment-note-name = Comentario
# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts = { $mac ->
    [yes] Esc para salir del cuadro — mientras tiene el foco, las letras y las flechas son del cuadro; los atajos de ⌘ y una letra siguen funcionando
   *[no] Esc para salir del cuadro — mientras tiene el foco, las letras y las flechas son del cuadro; los atajos de Ctrl y una letra siguen funcionando
}
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = De la revisión:
# @source 1b4226fc1359
# @by machine
board-players-captures = { $count ->
    [one] 1 captura
   *[other] { $count } capturas
}
# @source f543030a275d
# @by machine
board-players-captures-tooltip = Las piedras que este jugador ha capturado hasta la posición del tablero
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time } ({ $periods })
# @source 2e15727dcdd2
# @by machine
board-players-clock-tooltip = El tiempo que le queda en el reloj a este jugador tras su última jugada, tal como lo da el registro de la partida. Un número entre paréntesis son los periodos de byo-yomi que le quedan, o las piedras que le quedan de un periodo canadiense.
# @source e132de21e66f
# @by machine
board-players-to-play = Le toca
# @source d3d00eb9b46c
# @by machine
files-layouts-title = Diseños
# @source 4e0fca992037
# @by machine
files-layouts-intro = Guarda disposiciones de paneles con sus opciones de visualización, o intercambia diseños como archivos JSON.
# @source c22ad65615fe
# @by machine
files-layouts-name = Nombre
# @source eac7c24619de
# @by machine
files-layouts-replace = Reemplazar el diseño guardado
# @source 464982f5d0d3
# @by machine
files-layouts-save = Guardar el diseño actual
# @source fab85fef3683
# @by machine
files-layouts-import = Importar diseño…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = Exportar el diseño actual…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = Aún no hay diseños guardados.
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = Usar diseño
# @source 16e85d70be78
# @by machine
files-layouts-export = Exportar…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = Borrar
# @source d233f8719429
# @by machine
files-layouts-deleted = Diseño «{ $name }» borrado
# @source 71903c7cf272
# @by machine
files-layouts-undo = Deshacer
