# @source 6341d59f5e76
# @by machine
files-recovery-title = ¿Restaurar la partida sin guardar?
# @source b21cb9f9f1c1
# @by machine
files-recovery-prompt = Moriv.AI se cerró sin guardar { $name }. Una copia hecha hace { $ago } conserva sus cambios sin guardar y su análisis.
# @source 4338b303e87c
# @by machine
files-recovery-restore = Restaurar
# @source 93725e7fc84f
# @by machine
files-recovery-discard = Descartar
# @source caea87fc4a0b
# @by machine
files-recovery-failed = No se pudo restaurar la partida sin guardar: { $error }
# @source 1011e94413c5
# @by machine
files-recovery-not-written = Moriv.AI no pudo escribir la copia de recuperación de esta partida ({ $error }); si el programa se cerrara ahora, se perderían los cambios sin guardar. Guarde la partida para conservarlos.
# @source 12a39b623eda
# @by machine
files-replace-title = ¿Reemplazar esta partida?
# @source cc96944f9a6d
# @by machine
files-replace-replace = Reemplazar
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = Cancelar
# @source 775844b2be8c
# @by machine
files-replace-recovery-prompt = Al restaurar se reemplaza por la partida recuperada.
# @source bbf7eb9bf111
# @by machine
files-replace-recovery-canceled = Restauración cancelada; la partida no ha cambiado
