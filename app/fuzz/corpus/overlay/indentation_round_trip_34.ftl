m =@suÂbmÿÿÿ		su10
			su,ice00__cxxa:			su:			s/u,ice00__cxxa:			su,ice5
	m =
 a ÿÿr