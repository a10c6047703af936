m =																								î													 [ne pararaph.

      Indentem =d

 