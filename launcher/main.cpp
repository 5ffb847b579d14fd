/*
 * Entry point: hands the command line to runLauncher with the default shop.
 */
#include "launch.h"

int main(int argc, char *argv[])
{
    return runLauncher(argc, argv);
}
