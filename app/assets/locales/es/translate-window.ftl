### Scenes: translate
### The Help Translate window: the language and filter pickers, the message list, the editor
### pane with its checks, and the foot with the folder, Reload, Reset and Submit.

# @source dd7e90416988
# @by machine
translate-title = Ayudar a traducir
# @source dad0a5c7d405
# @by machine
translate-language = Idioma
# @source f1d63e93dec9
# @by machine
translate-new-language = Idioma nuevo…
# @source b7ad8b68d54b
# @by machine
translate-show = Mostrar
# @source 2814f2e6319d
# @by machine
translate-search = Buscar
# @source 7548c9752218
# @by machine
translate-filter-all = Todos
# @source b8ad768b0f21
# @by machine
translate-filter-missing = Sin traducir
# @source 546ee4cea62d
# @by machine
translate-filter-edited = Editados
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = Aún no enviados
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = Cambiados desde tu traducción
# @source d9d658d09433
# @by machine
translate-new-language-tag = Código de idioma (como ko o pt-BR)
# @source 70037f639b07
# @by machine
translate-new-language-start = Empezar
# @source cc094fc7ab87
# @by machine
translate-error-tag = Eso no es un código de idioma. Prueba uno como ko, de o pt-BR.
# @source 883317db9964
# @by machine
translate-counts = { $total ->
        [one] 1 mensaje
       *[other] { $total } mensajes
    }, { $missing } sin traducir, { $edited } editados, { $unsubmitted } aún no enviados
# @source 45c8314b854c
# @by machine
translate-unmatched = { $count ->
        [one] 1 mensaje de { $file } no corresponde a ningún mensaje del programa y no se usa: { $names }
       *[other] { $count } mensajes de { $file } no corresponden a ningún mensaje del programa y no se usan: { $names }
    }
# @source 5291497a3912
# @by machine
translate-stale = El inglés cambió después de esta traducción
# @source 581717161ea6
# @by machine
translate-edited = Editado aquí
# @source 4c48a5810e96
# @by machine
translate-none-selected = Elige un mensaje de arriba para traducirlo.
# @source 474851592129
# @by machine
translate-location = { $file } · { $scenes }
# @source e001da38e1c5
# @by machine
translate-location-file = { $file }
# @source e22293d1760b
# @by machine
translate-english = Inglés
# @source 60834a9278d5
# @by machine
translate-save = Guardar
# @source df172e66f736
# @by machine
translate-revert = Volver al incluido
# @source e35a6136dd2f
# @by machine
translate-error-empty = La traducción está vacía.
# @source d8fd675ad6ef
# @by machine
translate-error-parse = Este texto no se puede leer. Comprueba que cada {"{"} tenga su {"}"}.
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = A la traducción le falta { $names }. Usa los mismos marcadores que el inglés.
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = El inglés no tiene { $names }. Usa los mismos marcadores que el inglés.
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = Rellena también { $names }.
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = El inglés no tiene { $names }.
# @source 4395670b0bf8
# @by machine
translate-name = Tu nombre (opcional)
# @source c7d64138c52e
# @by machine
translate-contact = Contacto (opcional)
# @source b7db194bab49
# @by machine
translate-open-folder = Abrir carpeta
# @source ec1c4343b53e
# @by machine
translate-reload = Recargar
# @source 8e01af6160e5
# @by machine
translate-reset = Restablecer…
# @source 6672793e55e2
# @by machine
translate-submit = Enviar…
# @source 6f097f3056f4
# @by machine
translate-submit-english = El inglés es el origen de toda traducción, así que sus cambios se quedan en este equipo.
# @source bfe38a8ab6c9
# @by machine
translate-reset-question = ¿Borrar todos tus cambios en { $language }? La traducción incluida vuelve a mostrarse.
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = Borrar cambios
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = Cancelar
# @source f6f00a42d174
# @by machine
translate-submit-question = ¿Enviar { $count ->
        [one] 1 traducción
       *[other] { $count } traducciones
    } al { $language } a { $url }?
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = Enviar
# @source ce392079575a
# @by machine
translate-submit-cancel = Cancelar
# @source fc06e697f070
# @by machine
translate-submit-too-large = Este envío es demasiado grande.
# @source 620de8885f06
# @by machine
translate-submit-unreachable = No se pudo enviar: no se llegó al servidor.
# @source 78faa6e6207d
# @by machine
translate-submit-failed = No se pudo enviar: { $status }
