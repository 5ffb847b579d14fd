/*
 * Drives a headless Chromium through chromedriver's W3C WebDriver HTTP interface for the browser
 * tests. The constructor makes a temporary folder and forks a keeper process that starts
 * chromedriver and then waits on a pipe. It polls the driver until it is ready and opens one
 * session at the phone's width. stop, also run by the destructor, ends the session, closes the
 * pipe so the keeper kills the driver's process group and removes the folder, then reaps the
 * keeper. Requests go through call, which turns a missing, malformed or non-200 reply into an
 * exception, except in find, which polls until an element is displayed.
 */
#include "web_driver.h"

#include <httplib.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace webdriver {

namespace {

constexpr const char *kDriver = "/usr/bin/chromedriver";
constexpr const char *kChromium = "/usr/bin/chromium";
// The key under which the W3C WebDriver protocol returns an element reference's id.
constexpr const char *kElementKey = "element-6066-11e4-a52e-4f735466cecf";
// The pause between polls in every wait loop here.
constexpr auto kPoll = 50ms;

// Gets an unused loopback port by binding port 0, reading back the port the kernel assigned, and
// closing the socket again.
int free_port()
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // a is zero-initialised, so bind gets port 0. getsockname then writes the chosen port back
    // into a.
    const bool ok = s >= 0 && bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && getsockname(s, reinterpret_cast<sockaddr *>(&a), &len) == 0;
    if (s >= 0)
        close(s);
    if (!ok)
        throw std::runtime_error("webdriver: no free port");
    // sin_port holds the port in network byte order.
    return ntohs(a.sin_port);
}

// Decodes standard base64, the form in which the screenshot endpoint returns its picture. Any
// character outside the alphabet is skipped rather than rejected.
std::string base64_decode(const std::string &in)
{
    // Maps each byte to its 6-bit value, or -1 for anything not in the alphabet.
    std::array<int, 256> value{};
    value.fill(-1);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        value[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    std::string out;
    out.reserve(in.size() * 3 / 4);
    unsigned bits = 0;
    int count = 0;
    for (const char c : in) {
        const int v = value[static_cast<unsigned char>(c)];
        if (v < 0)
            continue; // padding and line breaks
        // Bits gather six at a time, and once eight or more are held, the eight just below count
        // form the next byte. E.g. "TWE=": T, W and E give 19, 22 and 4, producing bytes 77 ('M')
        // and 97 ('a'), with two bits left over and = skipped.
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return out;
}

// Sleeps ms milliseconds with nanosleep, going on with the time left whenever a signal interrupts
// it. The keeper uses it after the fork.
void nap(long ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

} // namespace

Browser::Browser()
{
    // mkdtemp replaces the Xs in place, so tmpl holds the new folder's name afterwards.
    char tmpl[] = "/tmp/orvanta-browser-XXXXXX";
    if (!mkdtemp(tmpl))
        throw std::runtime_error("webdriver: mkdtemp failed");
    m_dir = tmpl;
    // Chosen before chromedriver starts, because the port goes on the driver's command line.
    m_port = free_port();

    // Everything the keeper needs is made before the fork: after it, only calls that are safe in
    // the child of a threaded process.
    const std::string port = "--port=" + std::to_string(m_port);
    const std::string log = m_dir + "/chromedriver.log";
    const char *driverArgv[] = {kDriver, port.c_str(), "--log-level=WARNING", nullptr};
    const char *rmArgv[] = {"/bin/rm", "-rf", "--", m_dir.c_str(), nullptr};
    // With CLOEXEC on each descriptor, none of them survives the execs, except the copies that
    // dup2 puts on 0, 1 and 2, which do not carry the flag.
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int nullFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // The test keeps the write end and the keeper reads the other. When the test closes its end or
    // dies, the keeper reads end of file.
    int pipeFds[2];
    if (logFd < 0 || nullFd < 0 || pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("webdriver: cannot prepare the driver's files");

    m_keeper = fork();
    if (m_keeper == 0) {
        // The keeper: in a session of its own, so a kill aimed at the test's group leaves it to
        // clean up. The driver and every browser process it starts share one process group.
        close(pipeFds[1]);
        setsid();
        const pid_t driver = fork();
        if (driver == 0) {
            setpgid(0, 0);
            // Standard input comes from /dev/null, and both outputs go to the log file named in
            // the startup error.
            dup2(nullFd, 0);
            dup2(logFd, 1);
            dup2(logFd, 2);
            execv(kDriver, const_cast<char *const *>(driverArgv));
            // If the exec fails, the child ends with 127, the driver never answers, and the
            // parent's wait on /status runs out.
            _exit(127);
        }
        if (driver > 0)
            setpgid(driver, driver); // either side may run first
        // Until the test closes its end of the pipe, or dies.
        for (char c;;) {
            // An EINTR just retries the read. End of file, or any other error, ends the wait.
            const ssize_t n = read(pipeFds[0], &c, 1);
            if (n == 0 || (n < 0 && errno != EINTR))
                break;
        }
        if (driver > 0) {
            // SIGTERM goes to the whole group first. After 300 ms, SIGKILL goes to whatever is
            // still there, and then the driver is reaped.
            kill(-driver, SIGTERM);
            nap(300);
            kill(-driver, SIGKILL);
            waitpid(driver, nullptr, 0);
        }
        // The keeper replaces itself with rm to remove the temporary folder, which also holds the
        // browser profile. _exit is reached only if that exec fails.
        execv(rmArgv[0], const_cast<char *const *>(rmArgv));
        _exit(0);
    }
    // The parent closes the read end and the files only the children need, whether or not the fork
    // succeeded.
    close(pipeFds[0]);
    close(logFd);
    close(nullFd);
    if (m_keeper < 0) {
        close(pipeFds[1]);
        throw std::runtime_error("webdriver: fork failed");
    }
    // From here on, closing this descriptor in stop is what ends the keeper.
    m_keeperPipe = pipeFds[1];

    try {
        m_http = std::make_unique<httplib::Client>("127.0.0.1", m_port);
        // A short connect timeout makes a driver that is not yet listening fail fast in the loop
        // below. A read may take up to a minute.
        m_http->set_connection_timeout(2, 0);
        m_http->set_read_timeout(60, 0);
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        for (;;) {
            // Parsed without exceptions: a body that is not JSON yields a discarded value, which
            // is not equal to true, so the loop polls again.
            if (auto r = m_http->Get("/status"); r && r->status == 200 && Json::parse(r->body, nullptr, false)["value"]["ready"] == true)
                break;
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("webdriver: chromedriver did not start; its log is " + log);
            std::this_thread::sleep_for(kPoll);
        }
        // The 800,844 window size only holds until resize below sets the phone's width.
        const Json args = {
            "--headless=new", "--no-sandbox", // root has no sandbox
            "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run", "--disable-background-networking",
            "--disable-crash-reporter", "--hide-scrollbars", // a phone's scrollbars take no width either
            "--force-device-scale-factor=1", "--user-data-dir=" + m_dir + "/profile", "--window-size=800,844"};
        // Asks for one session whose navigation returns only once the page has loaded, with 10 s
        // per script and no implicit wait, since find does its own polling.
        const Json caps = {{"capabilities",
                            {{"alwaysMatch",
                              {{"browserName", "chrome"},
                               {"pageLoadStrategy", "normal"},
                               {"timeouts", {{"pageLoad", 30000}, {"script", 10000}, {"implicit", 0}}},
                               {"goog:chromeOptions", {{"binary", kChromium}, {"args", args}}}}}}}};
        m_session = call("POST", "/session", caps)["sessionId"].get<std::string>();
        // Every session starts at the phone's width.
        resize(kPhoneWidth);
    } catch (...) {
        // Any failure after the fork stops the keeper and driver before the exception leaves,
        // because a constructor that throws never reaches its destructor.
        stop();
        throw;
    }
}

Browser::~Browser() { stop(); }

// Each step clears the state it undid, so stop copes with being reached after only part of the
// setup.
void Browser::stop()
{
    if (!m_session.empty() && m_http) {
        // A short timeout keeps a hung driver from holding the teardown for the full minute.
        m_http->set_read_timeout(5, 0);
        m_http->Delete("/session/" + m_session);
        m_session.clear();
    }
    if (m_keeperPipe >= 0) {
        close(m_keeperPipe);
        m_keeperPipe = -1;
    }
    if (m_keeper > 0) {
        // Waits while the keeper kills the driver and browser, which takes at least its 300 ms
        // pause.
        waitpid(m_keeper, nullptr, 0);
        m_keeper = -1;
    }
    std::error_code ec;
    // The keeper's rm may already have removed the folder; the error_code overload does not throw
    // on failure.
    std::filesystem::remove_all(m_dir, ec);
}

// Sends one WebDriver command and returns the reply's value member. Any method other than GET or
// DELETE is sent as POST, with an empty JSON object as the body when none is given.
Json Browser::call(const std::string &method, const std::string &path, const Json &body)
{
    // Read once per process. When it is set, each command's method, path and time are printed by
    // Log's destructor, even when the command throws.
    static const bool debug = std::getenv("WEBDRIVER_DEBUG") != nullptr;
    const auto start = std::chrono::steady_clock::now();
    struct Log {
        const std::string &method, &path;
        std::chrono::steady_clock::time_point start;
        ~Log()
        {
            if (debug)
                std::cerr << "webdriver: " << method << " " << path << " "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() << " ms\n";
        }
    } log{method, path, start};
    httplib::Result r = method == "GET"      ? m_http->Get(path)
                        : method == "DELETE" ? m_http->Delete(path)
                                             : m_http->Post(path, (body.is_null() ? Json::object() : body).dump(), "application/json");
    if (!r)
        throw std::runtime_error("webdriver: " + method + " " + path + ": no answer (" + httplib::to_string(r.error()) + ")");
    const Json j = Json::parse(r->body, nullptr, false);
    // A reply that is not JSON, or has no value, is reported with its status and first 200
    // characters.
    if (j.is_discarded() || !j.contains("value"))
        throw std::runtime_error("webdriver: " + method + " " + path + ": " + std::to_string(r->status) + " " + r->body.substr(0, 200));
    // A WebDriver error carries its error and message inside value, and they become the
    // exception's text.
    if (r->status != 200) {
        const Json &v = j["value"];
        throw std::runtime_error("webdriver: " + method + " " + path + ": " + v.value("error", "") + ": "
                                 + v.value("message", "").substr(0, 300));
    }
    return j["value"];
}

void Browser::go(const std::string &url) { call("POST", "/session/" + m_session + "/url", {{"url", url}}); }

std::string Browser::url() { return call("GET", "/session/" + m_session + "/url").get<std::string>(); }

Json Browser::script(const std::string &body, const Json &args)
{
    return call("POST", "/session/" + m_session + "/execute/sync", {{"script", body}, {"args", args}});
}

void Browser::wait_until(const std::string &what, const std::string &body, const Json &args, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Polls until the script returns JSON true exactly; any other value, even 1, keeps it waiting.
    // A script error throws at once through call.
    while (script(body, args) != true) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("webdriver: waited " + std::to_string(timeout.count()) + " ms for " + what + " at " + url());
        std::this_thread::sleep_for(kPoll);
    }
}

// Sends the element search itself rather than through call, so a not-found reply, which comes with
// an error status, means poll again rather than throw. It returns only a displayed element, so
// hidden matches keep it waiting until the timeout.
std::string Browser::find(const std::string &css, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const httplib::Result r = m_http->Post("/session/" + m_session + "/element",
                                               Json{{"using", "css selector"}, {"value", css}}.dump(), "application/json");
        if (r && r->status == 200) {
            const std::string id = Json::parse(r->body)["value"][kElementKey].get<std::string>();
            const auto shown = m_http->Get("/session/" + m_session + "/element/" + id + "/displayed");
            if (shown && shown->status == 200 && Json::parse(shown->body, nullptr, false)["value"] == true)
                return id;
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("webdriver: no shown element \"" + css + "\" within " + std::to_string(timeout.count())
                                     + " ms at " + url());
        std::this_thread::sleep_for(kPoll);
    }
}

// click, type and text all go through find, so each acts only on a shown element and waits for it.
void Browser::click(const std::string &css) { call("POST", "/session/" + m_session + "/element/" + find(css) + "/click"); }

void Browser::type(const std::string &css, const std::string &text)
{
    const std::string id = find(css);
    // Clearing first makes the typed text replace what the page already held.
    call("POST", "/session/" + m_session + "/element/" + id + "/clear");
    call("POST", "/session/" + m_session + "/element/" + id + "/value", {{"text", text}});
}

// Waits for the select to be shown, then clicks the option with exactly that value. The option is
// found through call, so a missing option throws at once instead of waiting.
void Browser::choose(const std::string &selectCss, const std::string &value)
{
    find(selectCss);
    const Json found = call("POST", "/session/" + m_session + "/element",
                            {{"using", "css selector"}, {"value", selectCss + " option[value=\"" + value + "\"]"}});
    call("POST", "/session/" + m_session + "/element/" + found[kElementKey].get<std::string>() + "/click");
}

std::string Browser::text(const std::string &css)
{
    return call("GET", "/session/" + m_session + "/element/" + find(css) + "/text").get<std::string>();
}

void Browser::resize(int width, int height)
{
    // A headless window has no frame at the sides; the page follows a moment after the window.
    call("POST", "/session/" + m_session + "/window/rect", {{"width", width}, {"height", height}});
    // Waiting on innerWidth, not on the window, ensures the page has been laid out at the new
    // width before anything checks it.
    wait_until("the page to be " + std::to_string(width) + " px wide", "return window.innerWidth === arguments[0]", Json::array({width}));
}

void Browser::screenshot(const std::string &file)
{
    const Json rect = call("GET", "/session/" + m_session + "/window/rect");
    const Json size = script("return [window.innerHeight, document.documentElement.scrollHeight, window.innerWidth]");
    // frame is the window's height beyond the page's viewport. E.g. with no frame and a 2300 px
    // page, the window is asked for 2300 px.
    const int frame = rect["height"].get<int>() - size[0].get<int>();
    const int page = size[1].get<int>();
    const int width = size[2].get<int>();
    // The whole page in one picture: a window as tall as the page (chromedriver takes a size
    // only with both sides given).
    call("POST", "/session/" + m_session + "/window/rect", {{"width", rect["width"]}, {"height", frame + page}});
    // The picture waits until the viewport holds the whole page.
    wait_until("the window to reach the page's height", "return window.innerHeight >= arguments[0]", Json::array({page}));
    const std::string png = base64_decode(call("GET", "/session/" + m_session + "/screenshot").get<std::string>());
    // The old size is put back, and the wait below ensures later checks see the width they had
    // before.
    call("POST", "/session/" + m_session + "/window/rect", {{"width", rect["width"]}, {"height", rect["height"]}});
    wait_until("the page's width back after the picture", "return window.innerWidth === arguments[0]", Json::array({width}));
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out << png;
    // Testing the stream after writing catches a failed open as well as a failed write.
    if (!out)
        throw std::runtime_error("webdriver: cannot write " + file);
}

} // namespace webdriver
