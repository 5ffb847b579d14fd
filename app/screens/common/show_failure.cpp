#include "screens/common/show_failure.h"

#include "core/helpers.h"

bool showFailure(const Result &r)
{
    if (!r) {
        transportFailureSnack();
        return true;
    }
    if (!r->ok()) {
        errorSnack(r->failureText());
        return true;
    }
    return false;
}
