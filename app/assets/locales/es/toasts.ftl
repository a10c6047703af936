board-toast-more-tip = Abre Ayuda › Registro, que enumera todos los avisos y errores
