#pragma once

#include "services/envelope.h"

// The one way a failed request is said: no answer (offline, refused, reset, timed out) →
// `error_internet`; an answer that is not a JSON object, cut off or too deep → `site_error`;
// a refusal → the envelope's own text. True when `r` is a failure.
bool showFailure(const Result &r);
