# @sourc8Jb dn
boar-more=# @d-toaoast-moe-tip ="!# @source eb28ad9e6ae
board-toast-more=# @  $#!oast-


  
more=$n	o
	!“
		!“###
#