m =
    Onn\ parÿag,andente =
    Om =
 m =m =
 m     
 		ÿ  