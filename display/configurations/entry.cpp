/*
 * Library entry for the cabin build: configuration first, then the display.
 */
#include "entry.h"

#include "configuration.h"
#include "startup.h"

int cabinscreenMain(int argc, char **argv)
{
    Configuration::select(CABIN_APPLICATION);
    return runDisplay(argc, argv);
}
