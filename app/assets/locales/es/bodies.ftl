board-comment-title-hint = Un nombre para esta posición
board-comment-title-name = Título del comentario
board-comment-note-hint = Tu nota para esta jugada
board-comment-note-name = Comentario
board-comment-shortcuts = { $mac ->
    [yes] Esc para salir del cuadro — mientras tiene el foco, las letras y las flechas son del cuadro; los atajos de ⌘ y una letra siguen funcionando
   *[no] Esc para salir del cuadro — mientras tiene el foco, las letras y las flechas son del cuadro; los atajos de Ctrl y una letra siguen funcionando
}
board-comment-from-review = De la revisión:
board-players-captures = { $count ->
    [one] 1 captura
   *[other] { $count } capturas
}
board-players-captures-tooltip = Las piedras que este jugador ha capturado hasta la posición del tablero
board-players-clock-periods = { $time } ({ $periods })
board-players-clock-tooltip = El tiempo que le queda en el reloj a este jugador tras su última jugada, tal como lo da el registro de la partida. Un número entre paréntesis son los periodos de byo-yomi que le quedan, o las piedras que le quedan de un periodo canadiense.
board-players-to-play = Le toca
files-layouts-title = Diseños
files-layouts-intro = Guarda disposiciones de paneles con sus opciones de visualización, o intercambia diseños como archivos JSON.
files-layouts-name = Nombre
files-layouts-replace = Reemplazar el diseño guardado
files-layouts-save = Guardar el diseño actual
files-layouts-import = Importar diseño…
files-layouts-export-current = Exportar el diseño actual…
files-layouts-none = Aún no hay diseños guardados.
files-layouts-use = Usar diseño
files-layouts-export = Exportar…
files-layouts-delete = Borrar
files-layouts-deleted = Diseño «{ $name }» borrado
files-layouts-undo = Deshacer
