m =    Oh
 ~  
		ss_type_in				!ªõ‘ßwo
