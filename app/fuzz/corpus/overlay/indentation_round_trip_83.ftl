m =  Om =
  Oe
  n wm =
  .m  =
  m ~r 0ar   ¶ Tÿ.ÿ  n paragrap‚‚‚‚‚‚‚‚‚‚‚‚‚‚‚hR

      In	 it.m =
   m =
    Tÿ.ÿ  
 m =
  Om =
    Onene n pparagr