## The popup a click on a shape's name opens.

shape-point = { $near }-{ $far } Point
    .help = A stone on line { $near } from the nearer edge and line { $far } from the other.
