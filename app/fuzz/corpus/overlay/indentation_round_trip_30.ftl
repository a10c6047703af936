m =
 paragr  ‹ß$n ->
     /   [one]
 Þ *[ohr]e
 	   I$n ->
       [one]
    