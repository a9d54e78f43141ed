#include "Startup.h"

int main(int, char** argv)
{
    return runTrelvane(argv[0]);
}
