## The popup a click on a shape's name opens.

# @by machine
shape-point = { $near }の{ $far }
    .help = 近い方の辺から{ $near }線目、もう一方の辺から{ $far }線目にある石。
