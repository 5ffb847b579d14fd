#include "launch.h"

#include <cstring>

// launch_with_shop --shop=<api base> [orvanta://…]: the program itself, talking to that shop.
int main(int argc, char *argv[])
{
    QString shop;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--shop=", 7) == 0) {
            shop = QString::fromLocal8Bit(argv[i] + 7);
        }
    }
    return runLauncher(argc, argv, shop);
}
