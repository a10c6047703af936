## The popup a click on a shape's name opens.

# @by machine
shape-point = { $near }-{ $far }-Punkt
    .help = Ein Stein auf der { $near }. Linie vom näheren Rand und der { $far }. Linie vom anderen.
