## The popup a click on a shape's name opens.

# @source 03ffa5218814
# @by machine
shape-point = { $near }-{ $far }-Punkt
    .help = Ein Stein auf der { $near }. Linie vom näheren Rand und der { $far }. Linie vom anderen.
