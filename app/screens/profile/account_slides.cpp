/*
 * Turns the summary's slides list into AccountSlide values in the same order, skipping entries
 * that are not maps.
 */
#include "screens/profile/account_slides.h"

#include "core/web_picture.h"

std::vector<AccountSlide> readAccountSlides(const Json &slides)
{
    std::vector<AccountSlide> out;
    if (!slides.is_array()) {
        return out;
    }
    for (const Json &s : slides) {
        if (s.is_object()) {
            out.push_back({webPicture(json::text(s, "img")), json::text(s, "type"), json::toVariant(json::at(s, "value"))});
        }
    }
    return out;
}
