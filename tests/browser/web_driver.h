#pragma once
// Headless Chromium driven through chromedriver over the W3C WebDriver protocol: plain HTTP
// calls with JSON bodies. Every wait has a deadline; every failure throws std::runtime_error
// naming what was awaited. The browser and its driver end with this object, and with the test
// process if that dies first.

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>

namespace httplib {
class Client;
}

namespace webdriver {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// Phone and desktop widths the pages are looked at in.
constexpr int kPhoneWidth = 390;
constexpr int kDesktopWidth = 1280;
// How long a page may take to show what is awaited; generous, as the machine may be shared.
constexpr std::chrono::milliseconds kWait = 20s;

class Browser {
public:
    // Starts chromedriver and a headless browser at a phone's size.
    Browser();
    ~Browser();
    Browser(const Browser &) = delete;
    Browser &operator=(const Browser &) = delete;

    // Loads an address and waits until its document has loaded.
    void go(const std::string &url);
    [[nodiscard]] std::string url();
    // Runs a script in the page (a function body; `arguments` holds args) and returns its value.
    Json script(const std::string &body, const Json &args = Json::array());
    // Waits until the script returns true.
    void wait_until(const std::string &what, const std::string &body, const Json &args = Json::array(),
                    std::chrono::milliseconds timeout = kWait);
    // Waits for a shown element matching the CSS selector and returns its WebDriver id.
    std::string find(const std::string &css, std::chrono::milliseconds timeout = kWait);
    void click(const std::string &css);
    // Clears a field and types into it, as keys.
    void type(const std::string &css, const std::string &text);
    // Picks the option of a <select> whose value is given, by clicking it.
    void choose(const std::string &selectCss, const std::string &value);
    [[nodiscard]] std::string text(const std::string &css);
    // Makes the page's viewport `width` pixels wide.
    void resize(int width, int height = 844);
    // A PNG of the whole page at the current width.
    void screenshot(const std::string &file);

private:
    Json call(const std::string &method, const std::string &path, const Json &body = nullptr);
    void stop();

    std::string m_dir;          // profile and driver log; removed at the end
    pid_t m_keeper = -1;        // ends the driver's process group when this process goes
    int m_keeperPipe = -1;      // its end: closed, the keeper cleans up
    int m_port = 0;
    std::string m_session;
    std::unique_ptr<httplib::Client> m_http;
};

} // namespace webdriver
