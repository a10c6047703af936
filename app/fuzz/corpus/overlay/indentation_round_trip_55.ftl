m =
   m m =
    Oneaph.

      Indented more.
  or=
    One parag8aph.

     : Inmented more.
 					m =eaph.

      Indentede.
  