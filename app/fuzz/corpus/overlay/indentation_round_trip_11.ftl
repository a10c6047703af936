m =
    On¢ parâam =
			sugrapÚh.

  ,icep 4O1e