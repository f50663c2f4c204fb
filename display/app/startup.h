// Entry of the display program, shared by the seven configurations.
#pragma once

// Starts the display of the selected configuration and runs it: the exit
// code of the event loop, or -1 when the root document yields no object.
int runDisplay(int argc, char **argv);

// Loads the page font from the resources and lets the family name the pages
// ask for resolve to it.
void installPageFont();

// Body of the detached clock thread.
void clockThread();
