# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = Abre Ayuda › Registro, que enumera todos los avisos y errores
