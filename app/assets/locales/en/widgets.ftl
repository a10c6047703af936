### The shared small widgets: the date box's calendar; the SGF Properties area's section of
### the fields of the file a record was read from.

files-date-previous = Previous month
files-date-next = Next month

board-props-source = Fields of the { $format } file
board-props-line = line { $line }
