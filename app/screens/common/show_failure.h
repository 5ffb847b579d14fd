#pragma once

#include "services/envelope.h"

// Shows the snackbar a failed operation calls for (no answer, or a refusal with its text) and
// says whether it failed.
bool showFailure(const Result &r);
