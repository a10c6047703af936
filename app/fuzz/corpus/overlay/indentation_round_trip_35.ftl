m =
   									[ÿÿÿÿÿÿÿÿne paragraph.

     "Indenthd
 ?      *[ohr]etne.

 m =
 αίτ" 