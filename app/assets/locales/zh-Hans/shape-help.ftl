## The popup a click on a shape's name opens.

# @source 03ffa5218814
# @by machine
shape-point = { $near }·{ $far } 位
    .help = 距较近的一边第 { $near } 线、距另一边第 { $far } 线上的棋子。
