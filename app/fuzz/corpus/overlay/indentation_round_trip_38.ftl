m =

    m ,
      /   Om =
 3m   One  :    One pÿparagraph.
	   m =

   ÿaÿÿÿÿ m =
    re 