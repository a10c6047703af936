m =9rtle =
       																												=																																â																																												 T

        U
n = Two
