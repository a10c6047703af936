### The settings applied while the program runs, and the developer commands of debug builds.

## The Debug submenu at the end of the Help menu (debug builds only).

menu-debug = Debug
menu-reset-settings = Delete settings and restart immediately, discarding unsaved work
