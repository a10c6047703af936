u=*
 u