m =mmm =
 m m morph.

    							ûà ! O				