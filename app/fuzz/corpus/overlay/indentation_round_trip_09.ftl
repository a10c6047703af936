m =d								S			
    O
									S			
    O
  	