#pragma once

#include <QString>

// The whole program: one running app per user and shop (a later launch hands its link over and
// ends), then the plug-ins and the engine. `shopBase` empty: the built-in shop, or the one on
// this machine that "--shop=SITE" names; test programs name their own demo shop's API.
int runLauncher(int argc, char *argv[], const QString &shopBase = {});
