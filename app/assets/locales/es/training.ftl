# @source 72922083e939
# @by machine
training-status-stopped = Sin contribuir
# @source e86b1c7549b1
# @by machine
training-status-connecting = Conectando con katagotraining.org…
# @source d697df24a62a
# @by machine
training-status-checking = Comprobando la GPU…
# @source ecb592308d6e
# @by machine
training-status-testing = Probando el modelo…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = Descargando { $network }: { $percent } %
# @source a44c54e74b6b
# @by machine
training-status-playing = Jugando { $games ->
    [one] { $games } partida
   *[other] { $games } partidas
}
# @source a776794d85bc
# @by machine
training-rate = { $rate } evaluaciones por segundo
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count } subidas
# @source b372a67c9096
# @by machine
training-status-stopping = Deteniendo…
# @source d34da54025cf
# @by machine
training-status-waiting-idle = Esperando a que el ordenador esté inactivo
# @source df95263c8825
# @by machine
training-status-paused = En pausa mientras se usa el ordenador
# @source 40a2cf1da356
# @by machine
training-no-login = Inicia sesión primero.
# @source 9eee1795744d
# @by machine
training-no-engine = No hay ningún KataGo que ejecutar. Configura uno en Análisis › Motor y modelo.
# @source dccb7ac92b3a
# @by machine
training-io = No se pudo iniciar KataGo: { $message }
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = Este KataGo se compiló sin la función de contribuir. Actualízalo en Análisis › Motor y modelo.
# @source c0cc23925184
# @by machine
training-failed-email = katagotraining.org aún no ha verificado el correo de esta cuenta. Sigue el enlace que envió al registrarte y vuelve a empezar.
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org no aceptó este nombre y contraseña. Cierra la sesión y vuelve a iniciarla.
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org respondió { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo se detuvo: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo se detuvo inesperadamente (estado de salida { $code }).
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo se detuvo inesperadamente.
# @source 9753764eb0fa
# @by machine
training-retrying = Se volverá a empezar en un minuto.
# @source e59671c9a849
# @by machine
training-intro = Presta este ordenador al entrenamiento de KataGo: juega partidas contra sí mismo y las envía a katagotraining.org, donde entrenan el siguiente modelo.
# @source d019cf32e3d9
# @by machine
training-create-account = Crear una cuenta en katagotraining.org
# @source 20e093906973
# @by machine
training-name = Nombre
# @source 99ecf3563459
# @by machine
training-password = Contraseña
# @source 7f01235cd19c
# @by machine
training-sign-in = Iniciar sesión
# @source fadf171824a4
# @by machine
training-signed-in = Sesión iniciada como { $name }
# @source ae5ade4bb0b1
# @by machine
training-sign-out = Cerrar sesión
# @source 891ddd456907
# @by machine
training-games = Partidas a la vez
    .tooltip = Más mantiene ocupada una GPU rápida; menos deja más libre el ordenador. Se aplica en el próximo inicio.
# @source c724661d561f
# @by machine
training-when = Contribuir
# @source 1c254a29fd41
# @by machine
training-when-always = Siempre
# @source 8fb15e25790f
# @by machine
training-when-idle = Cuando esté inactivo
    .tooltip = Solo cuando nadie haya usado el ordenador durante un rato, y en pausa en cuanto alguien lo use
# @source 609711d36288
# @by machine
training-idle-after = tras
# @source a1146530505f
# @by machine
training-idle-minutes = { $minutes ->
    [one] minuto
   *[other] minutos
}
# @source fff499aee263
# @by machine
training-move = Jugada { $number }
# @source e7f244354b8b
# @by machine
training-waiting = Las partidas aparecen aquí en cuanto empiezan.
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = Active KataGo Training en el menú del motor para ver aquí sus partidas.
# @source 3b251bde7a47
# @by machine
training-live-games = Partidas
# @source 6ff04db74d15
# @by machine
training-watch = Ver
    .tooltip = Mostrar esta partida en el tablero y seguir sus jugadas
# @source 464b8784afff
# @by machine
training-game-row = { $black } contra { $white }, jugada { $number }
# @source e6c9768d4991
# @by machine
training-game-over = terminada
