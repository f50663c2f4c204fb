/*
 * Process entry; passes its arguments to cabinscreenMain and returns its result.
 */
#include "entry.h"

int main(int argc, char **argv)
{
    return cabinscreenMain(argc, argv);
}
