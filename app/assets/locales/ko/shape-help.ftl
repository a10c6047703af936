## The popup a click on a shape's name opens.

# @source 03ffa5218814
# @by machine
shape-point = { $near }·{ $far }의 자리
    .help = 가까운 변에서 { $near }선, 다른 변에서 { $far }선에 놓인 돌.
