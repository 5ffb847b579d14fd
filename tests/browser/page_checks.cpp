/*
 * Checks a page's layout by running one script in the browser and turning what it returns into
 * lines of text, and takes a picture of the page at two widths. layout_problems runs the script at
 * whatever width the window has now. look_at resizes to the desktop width and then the phone
 * width. At each width it gathers the problems, with the page's name and the width in front, and
 * saves a screenshot. Because the phone width comes last, the browser is left at it.
 */
#include "page_checks.h"

#include <cstdlib>

namespace webdriver {

namespace {

// Runs in the page. Each element rendered is asked whether it reaches outside the page, clips
// what it holds, runs against the page's direction without saying so, or (a select) is too
// narrow for one of its choices.
constexpr const char *kLayoutScript = R"JS(
const want = arguments[0] ? 'rtl' : 'ltr';
const out = [];
const d = document.documentElement;
const label = e => {
  const text = (e.tagName === 'SELECT' ? '' : (e.innerText || e.value || '')).trim().replace(/\s+/g, ' ');
  return e.tagName.toLowerCase() + (e.className ? '.' + String(e.className).trim().split(/\s+/).join('.') : '')
    + (e.getAttribute('name') ? '[name=' + e.getAttribute('name') + ']' : '') + (text ? ' "' + text.slice(0, 40) + '"' : '');
};
const width = d.clientWidth;
if (d.scrollWidth > width) out.push('the page scrolls sideways: ' + d.scrollWidth + ' px in ' + width);
if (d.dir !== want) out.push('<html> has dir "' + d.dir + '", not "' + want + '"');
if (getComputedStyle(document.body).direction !== want) out.push('the body runs ' + getComputedStyle(document.body).direction);
const measure = document.createElement('canvas').getContext('2d');
for (const e of document.body.querySelectorAll('*')) {
  const s = getComputedStyle(e);
  const r = e.getBoundingClientRect();
  if ((r.width === 0 && r.height === 0) || s.visibility === 'hidden' || e.type === 'hidden') continue;
  if (r.left < -0.5 || r.right > width + 0.5)
    out.push(label(e) + ' reaches outside the page (' + Math.round(r.left) + ' to ' + Math.round(r.right) + ' of ' + width + ')');
  if (s.direction !== want && !e.hasAttribute('dir')) out.push(label(e) + ' runs ' + s.direction);
  const hides = ['hidden', 'clip'].includes(s.overflowX);
  if (hides && e.scrollWidth > e.clientWidth + 1) out.push(label(e) + ' clips its text: ' + e.scrollWidth + ' px in ' + e.clientWidth);
  if (s.textOverflow === 'ellipsis' && e.scrollWidth > e.clientWidth + 1) out.push(label(e) + ' cuts its text short');
  if (e.tagName === 'SELECT') {
    // Room for the text beside the arrow; any choice may become the one shown.
    measure.font = s.font;
    const room = e.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight) - 20;
    for (const o of e.options)
      if (measure.measureText(o.text).width > room) out.push(label(e) + ' cuts its choice "' + o.text + '"');
  }
}
return out;
)JS";

} // namespace

// rtl reaches the script as arguments[0]. It picks 'rtl' or 'ltr' as the direction that the html
// element, the body and every unmarked element must have. The array of messages the script returns
// is read straight into the vector.
std::vector<std::string> layout_problems(Browser &browser, bool rtl)
{
    return browser.script(kLayoutScript, Json::array({rtl})).get<std::vector<std::string>>();
}

std::vector<std::string> look_at(Browser &browser, const std::string &name, bool rtl)
{
    // An unset variable and an empty one both fall back to web-shots, relative to the working
    // folder.
    const char *env = std::getenv("ORVANTA_WEB_SHOTS");
    const std::string folder = env && *env ? env : "web-shots";
    std::vector<std::string> problems;
    // Desktop comes first and phone last, so the window ends at the phone's width. The second
    // member is the word used in the picture's file name, e.g. checkout-fa-phone.png.
    const std::pair<int, const char *> widths[] = {{kDesktopWidth, "desktop"}, {kPhoneWidth, "phone"}};
    for (const auto &[width, kind] : widths) {
        browser.resize(width);
        for (const std::string &p : layout_problems(browser, rtl))
            problems.push_back(name + " at " + std::to_string(width) + " px: " + p);
        // The picture is taken after the checks. screenshot restores the width it found, so the
        // next pass's resize starts from the same window.
        browser.screenshot(folder + "/" + name + "-" + kind + ".png");
    }
    return problems;
}

} // namespace webdriver
