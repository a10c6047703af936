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
# @source 38f45879fda9
# @by machine
areas-panel-resize-between = Redimensionar entre { $first } y { $second }
# @source e54ec4a088a7
# @by machine
access-analysis-progress = Progreso del análisis
# @source 65870d0db0b4
# @by machine
access-training-status = Estado del entrenamiento
# @source 3fd5da9f1731
# @by machine
access-engine-notice = Aviso del motor
# @source 2fb576b56955
# @by machine
access-chart-bars = Barras de evaluación
# @source 7880a6f66078
# @by machine
access-chart-legend = Leyenda del gráfico
# @source 31e75e14036f
# @by machine
access-chart-eval = Evaluación { $eval }
# @source 9928f72ba6ac
# @by machine
access-settings-pages = Páginas de ajustes
# @source a17448ee65ba
# @by machine
access-engine-pages = Páginas de la ventana del motor
# @source 01779b330b9d
# @by machine
access-progress-preview = Vista previa de la animación de progreso
# @source c082613ed138
# @by machine
access-help-figure = Figura { $number }
# @source 5d89c75bc11d
# @by machine
access-file-list = Archivos de esta carpeta
# @source 2620aa02c9f4
# @by machine
access-file-folder = carpeta
