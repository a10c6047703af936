m =
 m =.m morph.

    			ndent  .m