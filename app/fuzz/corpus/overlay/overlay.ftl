# Comment

## Group

# about the message
# @source abc123
# @submitted 2026-01-01
files-hello = Hallo { $name }
    .title = Titel
-brand = Moriv
plural = { $n ->
    [one] ein
   *[other] { $n } viele
}
