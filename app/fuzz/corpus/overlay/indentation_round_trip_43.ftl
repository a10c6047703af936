m =
 																																										N10__cxxabiv120__si_class_type_in								m
		nTwo
