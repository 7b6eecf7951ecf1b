"""What the end-to-end tests share: the windows' layout (layout), the one
launcher of private displays (display: Xvfb and weston), the program under
test (program), pictures and facts from the X server (x11), judging
pictures (looks), waiting (waits), assistive technology's buses and client
(atspi), and the base test class with the scripts' command line (case).

The scripts beside this package are tests only: each imports what it needs
from here, and none imports another.
"""
