m =  
  One 
  									ÿ<n		