m =Š    On¢ paragrapÚh.

  er]{ $n } st =wTono
m =
    O

  er] { $n } st =wToÿ¿ÿÿno
m =
  							magrapÚh.

  er]{ $n } st =wTono
m =
    O

  er] { $n } st =wToÿ¿ÿÿno
m =
  							m e