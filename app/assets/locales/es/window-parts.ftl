# @source 1b6f4a92b25a
# @by machine
areas-window-close = Cerrar ventana
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = Redimensionar el borde izquierdo de la ventana
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = Redimensionar el borde derecho de la ventana
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = Redimensionar el borde superior de la ventana
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = Redimensionar el borde inferior de la ventana
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = Redimensionar la esquina superior izquierda de la ventana
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = Redimensionar la esquina superior derecha de la ventana
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = Redimensionar la esquina inferior izquierda de la ventana
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = Redimensionar la esquina inferior derecha de la ventana
# @source ffa9f6000c98
# @by machine
areas-panel-resize = Redimensionar panel
# @source f455d2baf59b
# @by machine
training-log = Salida de KataGo
