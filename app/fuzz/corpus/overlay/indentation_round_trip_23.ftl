m =
    One pm =
    O‹oaragre]é
            On 			    Take i				