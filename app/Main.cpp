// kdconfig [PROJECT.kdp]: the desktop window of kdconfig.

#include "app/TaviApp.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("Usage: kdconfig [PROJECT.kdp]\n"
                    "Opens the keypad configuration window, with the project file when one is given.\n");
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("kdconfig %s\n", KDCONFIG_VERSION);
        return 0;
    }
    CTaviApp app(argc, argv);
    app.InitInstance();
    return app.exec();
}
