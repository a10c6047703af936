### The shared small widgets: the date box's calendar.

files-date-previous = Previous month
files-date-next = Next month
