## The popup a click on a shape's name opens.

shape-point = { $near }-{ $far } Point
    .help = A stone on the { $near } line from the nearer edge and the { $far } line from the other.
