m =
 raph.

   											raph.

   									ented   . =  à¶‘ß„ßßß$