/*
 * Defines both categories with info and higher levels enabled by default.
 */
#include "core/log.h"

Q_LOGGING_CATEGORY(lcNetwork, "orvanta.network", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "orvanta.startup", QtInfoMsg)
