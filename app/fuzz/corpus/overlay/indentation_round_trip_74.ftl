m =
  ~ Oöö!ööööm =																	ön 
nU=wTmm =
    One paragbaph.

  m =		    Indented more																													.  
  			
				%																													