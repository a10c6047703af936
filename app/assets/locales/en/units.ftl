### Units, signs and separators.

# Between the clauses of one sentence.
units-clause-separator = { "; " }

# A figure already in percent.
units-percent = { $value }%
# Visit counts written short: thousands and millions.
units-visits-short-k = { $n }k
units-visits-short-m = { $n }M
