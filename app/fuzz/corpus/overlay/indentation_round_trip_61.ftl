m =    One 												)						zzzzz																									     Inzzzzzzzzz						     Inzzzzzzzzzzzzzzgggmdented more.
    
 =	