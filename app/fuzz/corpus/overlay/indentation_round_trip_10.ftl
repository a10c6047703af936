m =
    One h.# Žsourã=
  					 h.# Žsourã    