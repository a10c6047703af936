### Units, signs and separators.

# Between the clauses of one sentence.
units-clause-separator = { "; " }
