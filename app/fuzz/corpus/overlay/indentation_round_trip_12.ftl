m =
    Onem =
   									¼	 paragr	§	ap				h		