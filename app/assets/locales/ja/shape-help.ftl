## The popup a click on a shape's name opens.

# @source 03ffa5218814
# @by machine
shape-point = { $near }の{ $far }
    .help = 近い方の辺から{ $near }線目、もう一方の辺から{ $far }線目にある石。
