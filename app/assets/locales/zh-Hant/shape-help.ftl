## The popup a click on a shape's name opens.

# @source 03ffa5218814
# @by machine
shape-point = { $near }·{ $far } 位
    .help = 距離較近的一邊第 { $near } 線、距離另一邊第 { $far } 線上的棋子。
