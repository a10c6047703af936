### Scenes: translate
### The Help Translate window: the language and filter pickers, the message list, the editor
### pane with its checks, and the foot with the folder, Reload, Reset and Submit.

translate-title = Help Translate
translate-language = Language
translate-new-language = New language…
translate-show = Show
translate-search = Search
translate-filter-all = All
translate-filter-missing = Missing
translate-filter-edited = Edited
translate-filter-unsubmitted = Not yet submitted
translate-filter-stale = Changed since you translated
translate-new-language-tag = Language code (such as ko or pt-BR)
translate-new-language-start = Start
translate-error-tag = That is not a language code. Try one such as ko, de or pt-BR.
# $total: every message; $missing: without a translation; $edited: translated here;
# $unsubmitted: translated here and not yet sent.
translate-counts = { $total ->
        [one] 1 message
       *[other] { $total } messages
    }, { $missing } missing, { $edited } edited, { $unsubmitted } not yet submitted
# $file: the language's file ("de.ftl"); $names: the first identifiers, "…" after them when there are more.
translate-unmatched = { $count ->
        [one] 1 message of { $file } matches no message of the program and is not used: { $names }
       *[other] { $count } messages of { $file } match no message of the program and are not used: { $names }
    }
translate-stale = The English changed after this was translated
translate-edited = Edited here
translate-none-selected = Choose a message above to translate it.
# $file: the message file ("menu.ftl"); $scenes: where its messages show, may be empty.
translate-location = { $file } · { $scenes }
# $file: the message file, for a file whose messages show in no named place.
translate-location-file = { $file }
translate-english = English
translate-save = Save
translate-revert = Revert to bundled
translate-error-empty = The translation is empty.
translate-error-parse = This text cannot be read. Check that every {"{"} has its {"}"}.
# $names: the placeholders, such as "$count, $name".
translate-error-missing-variables = The translation leaves out { $names }. Use the same placeholders the English uses.
translate-error-extra-variables = The English has no { $names }. Use the same placeholders the English uses.
# $names: the attributes, such as ".tooltip".
translate-error-missing-attributes = Fill in { $names } too.
translate-error-extra-attributes = The English has no { $names }.
translate-name = Your name (optional)
translate-contact = Contact (optional)
translate-open-folder = Open folder
translate-reload = Reload
translate-reset = Reset…
translate-submit = Submit…
translate-submit-english = English is the source of every translation, so edits to it stay on this computer.
# $language: the language's own name.
translate-reset-question = Delete every edit you made to { $language }? The bundled translation shows again.
translate-reset-confirm = Delete edits
translate-reset-cancel = Cancel
# $count: messages to send; $language: the language's own name; $url: the service's address.
translate-submit-question = Send { $count ->
        [one] 1 translation
       *[other] { $count } translations
    } into { $language } to { $url }?
translate-submit-confirm = Send
translate-submit-cancel = Cancel
translate-submit-too-large = This submission is too large to send.
translate-submit-unreachable = Could not send: the server could not be reached.
# $status: the HTTP status code of the answer, such as 500.
translate-submit-failed = Could not send: { $status }
