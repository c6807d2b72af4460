// Holds Wine's desktop open while the Windows build's tests run.
//
// Wine closes a desktop one second after its last program ends and starts it
// again for the next one. Every window test is a program of its own, so the
// desktop would come and go between tests, and a test starting as it goes
// can have its first window refused. This program attaches to the desktop
// (starting it if need be), says so by writing the file it is given, and
// then waits until the test run stops Wine.
#include <windows.h>

#include <fstream>

int main(int argc, char** argv)
{
    if (!GetDesktopWindow())
        return 1;
    if (argc > 1)
        std::ofstream(argv[1]) << "ready\n";
    Sleep(INFINITE);
    return 0;
}
