#pragma once

// Selects the configuration this library was built for and runs the display.
int cabinscreenMain(int argc, char **argv);
