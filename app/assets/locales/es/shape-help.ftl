## The popup a click on a shape's name opens.

# @source 03ffa5218814
# @by machine
shape-point = Punto { $near }-{ $far }
    .help = Una piedra en la línea { $near } desde el borde más cercano y en la línea { $far } desde el otro.
