/*
 * Runs the shop's HTTP front end on httplib. The constructor wires every route: a pre-routing Host
 * check, POST API calls under the API namespace that go through handle_api or a configured fault,
 * pictures, app screenshots and web pages, and the error, exception and logging handlers. bind
 * must come before run: it fixes the port and, through set_addresses, the base address handed to
 * handlers and the Host values accepted. handle_api decodes the body, checks the key in constant
 * time and runs the endpoint on a pooled connection inside a transaction. Faults named in the
 * options replace or spoil an endpoint's answer, with fault_due counting how many times each may
 * fire.
 */
#include "http_server.h"

#include "crypto.h"
#include "images.h"
#include "screenshots.h"
#include "web.h"
#include "words.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace shop {

namespace {

constexpr const char *kNamespace = kApiNamespace;
// Upload cap of 3 MiB; the payload limit adds 64 KiB so the multipart framing and other fields
// still fit around a full-size file.
constexpr std::size_t kMaxUpload = 3 * 1024 * 1024;

// The replace handler turns invalid UTF-8 in strings into replacement characters instead of
// throwing while serialising.
std::string dump(const Json &j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

void json_reply(httplib::Response &res, int status, const Json &body)
{
    res.status = status;
    res.set_content(dump(body), "application/json; charset=utf-8");
}

void error_reply(httplib::Response &res, const ApiError &e)
{
    json_reply(res, e.status, {{"status", false}, {"error", e.code}, {"message", e.message}});
}

bool starts_with(const std::string &s, const char *prefix) { return s.rfind(prefix, 0) == 0; }

std::string lower_ascii(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Query pairs whose name or value is not valid UTF-8 are silently dropped rather than failing the
// page.
std::map<std::string, std::string> query_of(const httplib::Request &req)
{
    std::map<std::string, std::string> out;
    for (const auto &[k, v] : req.params)
        if (valid_utf8(k) && valid_utf8(v))
            out.emplace(k, v);
    return out;
}

void web_reply(httplib::Response &res, const WebReply &w)
{
    res.status = w.status;
    if (!w.location.empty())
        res.set_header("Location", w.location);
    if (!w.setCookie.empty())
        res.set_header("Set-Cookie", w.setCookie);
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; img-src *; form-action 'self'");
    res.set_content(w.body, w.contentType);
}

// Whether an If-None-Match list names the tag; weak tags compare by their value.
bool etag_matches(const std::string &header, const std::string &etag)
{
    // Splits on commas and trims blanks; header `W/"ab", "cd"` yields the tags "ab" and "cd", so
    // etag "cd" matches, and an empty header matches nothing.
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find(',', at);
        if (end == std::string::npos)
            end = header.size();
        std::string tag = header.substr(at, end - at);
        tag.erase(0, tag.find_first_not_of(" \t"));
        tag.erase(tag.find_last_not_of(" \t") + 1);
        if (starts_with(tag, "W/"))
            tag.erase(0, 2);
        if (tag == "*" || tag == etag)
            return true;
        at = end + 1;
    }
    return false;
}

int port_of(const sockaddr_storage &a)
{
    if (a.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(a).sin_port);
    if (a.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(a).sin6_port);
    // -1 never equals a real request port, so sockets of other families are skipped.
    return -1;
}

// The accepted socket a request came on. httplib does not hand it to handlers, so it is found by
// its two ends among the process's descriptors; -1 when it is gone.
int connection_socket(const httplib::Request &req)
{
    std::error_code ec;
    // A socket matches only when its local port, peer port and numeric peer address all equal the
    // request's; if /proc cannot be read, ec is set, the loop sees no entries and the result is
    // -1.
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        const auto fd = parse_int(name);
        if (!fd)
            continue;
        sockaddr_storage local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        const int s = static_cast<int>(*fd);
        if (getsockname(s, reinterpret_cast<sockaddr *>(&local), &localLen) != 0 ||
            getpeername(s, reinterpret_cast<sockaddr *>(&peer), &peerLen) != 0)
            continue;
        if (port_of(local) != req.local_port || port_of(peer) != req.remote_port)
            continue;
        char host[NI_MAXHOST];
        if (getnameinfo(reinterpret_cast<sockaddr *>(&peer), peerLen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0 &&
            req.remote_addr == host)
            return s;
    }
    return -1;
}

// Resets the connection without an answer. The descriptor is not closed but replaced by /dev/null:
// httplib still owns the number and closes it later, and its writes fail with ENOTSOCK instead of
// raising SIGPIPE.
void reset_connection(int fd)
{
    const linger now{1, 0}; // closing with a zero linger sends RST instead of FIN
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0 || dup2(null, fd) < 0)
        shutdown(fd, SHUT_RDWR);
    if (null >= 0)
        close(null);
}

// Whether the client closed its end (it gave up waiting).
bool peer_gone(int fd)
{
    // A zero timeout makes this a check, not a wait; a peek that reads 0 bytes means the peer sent
    // its end of stream, while pending data counts as still connected.
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
        return true;
    char c = 0;
    return recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

constexpr const char *kFaultPage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Orvanta</title></head>\n"
    "<body><h1>Something went wrong</h1><p>The site is having technical difficulties. Please try again later.</p></body></html>\n";

} // namespace

HttpServer::HttpServer(Shop &shop) : m_shop(shop)
{
    // Every fault path must name a registered endpoint, so a mistyped option stops startup instead
    // of never firing.
    bool holdsThreads = false;
    for (const auto &f : shop.options().faults) {
        if (!shop.endpoints().count(f.path))
            throw std::runtime_error("--fault " + f.path + ": the shop has no endpoint " + f.path);
        m_faults.emplace(f.path, f);
        holdsThreads = holdsThreads || f.kind == FaultKind::Hang || f.kind == FaultKind::Slow;
    }
    // A hanging or slow answer keeps its worker; spare ones keep the shop answering everything else.
    const int threads = shop.options().threads + (holdsThreads ? 32 : 0);
    m_server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    m_server.set_payload_max_length(kMaxUpload + 64 * 1024);
    m_server.set_read_timeout(10, 0);
    m_server.set_write_timeout(10, 0);
    m_server.set_keep_alive_max_count(1000);
    m_server.set_keep_alive_timeout(5);
    m_server.set_tcp_nodelay(true); // headers and body go out in separate writes; do not hold the second back

    // Addresses the shop sends never come from the Host header, and a request meant for another
    // host (DNS rebinding, a confused proxy) is not answered at all.
    m_server.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        // Runs before any route, so every path, pages and pictures included, is refused with 421
        // when the Host header is not one set_addresses listed.
        if (host_allowed(req))
            return httplib::Server::HandlerResponse::Unhandled;
        if (starts_with(req.path, kNamespace))
            json_reply(res, 421, {{"status", false}, {"error", "bad_host"}, {"message", msg(m_shop.lang(), "bad_host")}});
        else {
            res.status = 421;
            res.set_content(msg(m_shop.lang(), "bad_host"), "text/plain; charset=utf-8");
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server.Post(std::string(kNamespace) + "(/.*)", [this](const httplib::Request &req, httplib::Response &res) {
        // matches[1] is the path after the namespace, such as "/post", the same key used for
        // endpoints and faults.
        const auto fault = m_faults.find(req.matches[1]);
        if (fault == m_faults.end() || !fault_due(fault->second))
            return handle_api(req, res);
        act_out(fault->second, req, res);
    });
    m_server.Get(std::string(kNamespace) + "(/.*)", [this](const httplib::Request &, httplib::Response &res) {
        res.set_header("Allow", "POST");
        json_reply(res, 405, {{"status", false}, {"error", "method"}, {"message", msg(m_shop.lang(), "bad_type")}});
    });
    m_server.Get(R"(/img/(.+))", [this](const httplib::Request &req, httplib::Response &res) {
        try {
            auto lease = m_shop.database().acquire();
            // Each picture request borrows its own pooled connection, returned when the lease
            // leaves scope.
            const auto img = render_image(*lease, req.matches[1]);
            if (!img) {
                res.status = 404;
                res.set_content("not found", "text/plain");
                return;
            }
            // What a web server sends for static pictures: a day's freshness, then a validator
            // so a client whose copy has gone stale gets a 304 instead of the picture again.
            const std::string etag = "\"" + sha256_hex(img->body).substr(0, 32) + "\"";
            res.set_header("Cache-Control", "public, max-age=86400");
            res.set_header("ETag", etag);
            res.set_header("X-Content-Type-Options", "nosniff");
            // The 304 is sent with the caching headers but without a body.
            if (etag_matches(req.get_header_value("If-None-Match"), etag)) {
                res.status = 304;
                return;
            }
            res.set_content(img->body, img->contentType);
        } catch (const std::exception &e) {
            std::cerr << "image error: " << e.what() << "\n";
            res.status = 500;
            res.set_content("error", "text/plain");
        }
    });
    // Adapts a page function to httplib: builds the WebRequest, decodes a POST body as a form and
    // answers 400 when it cannot, and turns any exception into a plain 500 page.
    auto web = [this](auto fn) {
        return [this, fn](const httplib::Request &req, httplib::Response &res) {
            try {
                WebRequest w;
                w.method = req.method;
                w.base = m_base;
                w.client = req.remote_addr;
                w.query = query_of(req);
                if (req.method == "POST") {
                    const auto form = parse_form(req.body);
                    if (!form) {
                        res.status = 400;
                        res.set_content(msg(m_shop.lang(), "bad_body"), "text/plain; charset=utf-8");
                        return;
                    }
                    w.form = *form;
                }
                w.cookie = req.get_header_value("Cookie");
                web_reply(res, fn(req, w));
            } catch (const std::exception &e) {
                std::cerr << "page error: " << e.what() << "\n";
                res.status = 500;
                res.set_content(msg(m_shop.lang(), "server_error"), "text/plain; charset=utf-8");
            }
        };
    };
    // The route accepts any 32 hex characters, but only the path equal to checkoutPath is served;
    // every other value gets 404.
    const auto checkout = web([this](const httplib::Request &req, const WebRequest &w) {
        if ("/" + std::string(req.matches[1]) != m_shop.checkoutPath())
            return WebReply{404, "text/plain; charset=utf-8", "not found", {}, {}};
        return web_checkout(m_shop, w);
    });
    m_server.Get(R"(/([0-9a-f]{32}))", checkout);
    m_server.Post(R"(/([0-9a-f]{32}))", checkout);
    const auto pay = web([this](const httplib::Request &req, const WebRequest &w) { return web_pay(m_shop, w, req.matches[1]); });
    m_server.Get(R"(/pay/([0-9a-f]{32}))", pay);
    m_server.Post(R"(/pay/([0-9a-f]{32}))", pay);
    const auto chat = web([this](const httplib::Request &req, const WebRequest &w) { return web_chat(m_shop, w, req.matches[1]); });
    m_server.Get(R"(/c/([a-z0-9-]{1,40}))", chat);
    m_server.Post(R"(/c/([a-z0-9-]{1,40}))", chat);
    m_server.Get("/", web([this](const httplib::Request &, const WebRequest &w) { return web_home(m_shop, w); }));
    m_server.Get("/app", web([this](const httplib::Request &, const WebRequest &w) { return web_app(m_shop, w); }));
    m_server.Get(R"(/app/screenshot-(fa|en)\.png)", [](const httplib::Request &req, httplib::Response &res) {
        const std::string_view png = app_screenshot(req.matches[1].str());
        res.set_header("Cache-Control", "public, max-age=86400");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(png.data(), png.size(), "image/png");
    });

    // A body already set by a route is kept; otherwise API paths get a JSON error whose code
    // follows the status, so a body over the payload limit (413) reports too_large and an
    // unmatched path (404) no_endpoint.
    m_server.set_error_handler([this](const httplib::Request &req, httplib::Response &res) {
        if (!res.body.empty())
            return;
        if (starts_with(req.path, kNamespace)) {
            const char *code = res.status == 413 ? "too_large" : res.status == 404 ? "no_endpoint" : "bad_body";
            json_reply(res, res.status, {{"status", false}, {"error", code}, {"message", msg(m_shop.lang(), code)}});
        } else {
            res.set_content(std::to_string(res.status), "text/plain");
        }
    });
    // The rethrow only extracts a message for the log; the client always gets the same JSON 500.
    m_server.set_exception_handler([this](const httplib::Request &, httplib::Response &res, std::exception_ptr ep) {
        try {
            if (ep)
                std::rethrow_exception(ep);
        } catch (const std::exception &e) {
            std::cerr << "unhandled: " << e.what() << "\n";
        } catch (...) {
        }
        json_reply(res, 500, {{"status", false}, {"error", "server_error"}, {"message", msg(m_shop.lang(), "server_error")}});
    });
    if (!shop.options().quiet) {
        m_server.set_logger([this](const httplib::Request &req, const httplib::Response &res) {
            // Paths only: queries carry user tokens and payment paths carry payment tokens.
            std::string path = req.path;
            // The status logged is what the fault spoiled or never sent.
            const auto fault = starts_with(path, kNamespace) ? m_faults.find(path.substr(std::strlen(kNamespace))) : m_faults.end();
            const std::string faulted = fault == m_faults.end() ? "" : " (fault " + fault_name(fault->second) + ")";
            // /pay/ is tested first; afterwards "/" plus 32 hex characters (33 in all) is taken as
            // a checkout path and masked.
            if (starts_with(path, "/pay/"))
                path = "/pay/…";
            else if (path.size() == 33 && path.find_first_not_of("/0123456789abcdef") == std::string::npos)
                path = "/<checkout>";
            std::cerr << req.method << " " << path << " " << res.status << faulted << "\n";
        });
    }
}

void HttpServer::set_addresses(const std::string &host)
{
    const Options &o = m_shop.options();
    const std::string port = std::to_string(m_port);
    if (!o.publicBase.empty()) {
        m_base = o.publicBase;
    } else {
        const bool v6 = host.find(':') != std::string::npos && host.front() != '[';
        m_base = "http://" + (v6 ? "[" + host + "]" : host) + ":" + port;
    }
    const bool https = starts_with(m_base, "https://");
    std::string authority = lower_ascii(m_base.substr(https ? 8 : 7));
    // The authority is the lowercased base without scheme or path, matching host_allowed, which
    // lowercases the Host header before comparing.
    authority = authority.substr(0, authority.find('/'));
    // "host" and "host:<the scheme's port>" name the same place.
    const std::string schemePort = https ? ":443" : ":80";
    const auto bracket = authority.rfind(']');
    // The colon search starts after any ']' so the colons inside an IPv6 literal are not taken for
    // a port.
    const bool hasPort = authority.find(':', bracket == std::string::npos ? 0 : bracket) != std::string::npos;
    m_hosts = {authority};
    if (!hasPort)
        m_hosts.push_back(authority + schemePort);
    else if (authority.size() > schemePort.size() && authority.compare(authority.size() - schemePort.size(), schemePort.size(), schemePort) == 0)
        m_hosts.push_back(authority.substr(0, authority.size() - schemePort.size()));
    // The machine itself may always use its loopback names for the port it listens on.
    for (const char *name : {"127.0.0.1", "localhost", "[::1]"}) {
        m_hosts.push_back(std::string(name) + ":" + port);
        // Only on port 80 may the loopback names appear without a port, since clients omit the
        // default port.
        if (m_port == 80)
            m_hosts.emplace_back(name);
    }
}

bool HttpServer::host_allowed(const httplib::Request &req) const
{
    // A missing Host header reads as an empty string and is compared like any other value.
    const std::string host = lower_ascii(req.get_header_value("Host"));
    return std::find(m_hosts.begin(), m_hosts.end(), host) != m_hosts.end();
}

void HttpServer::handle_api(const httplib::Request &req, httplib::Response &res)
{
    const Lang lang = m_shop.lang();
    const std::string path = req.matches[1];
    const auto it = m_shop.endpoints().find(path);
    if (it == m_shop.endpoints().end())
        return error_reply(res, {404, "no_endpoint", msg(lang, "no_endpoint")});
    const Endpoint &ep = it->second;

    std::map<std::string, std::string> form;
    std::map<std::string, UploadedFile> files;
    const std::string type = req.get_header_value("Content-Type");
    // starts_with lets parameters such as "; charset=utf-8" follow the media type.
    if (starts_with(type, "application/x-www-form-urlencoded")) {
        auto parsed = parse_form(req.body);
        if (!parsed)
            return error_reply(res, {400, "bad_body", msg(lang, "bad_body")});
        form = std::move(*parsed);
    } else if (starts_with(type, "multipart/form-data") && ep.multipart) {
        for (const auto &[name, part] : req.files) {
            if (!valid_utf8(name))
                return error_reply(res, {400, "bad_body", msg(lang, "bad_body")});
            if (part.filename.empty()) {
                if (!valid_utf8(part.content))
                    return error_reply(res, {400, "bad_field", msg(lang, "bad_field", name)});
                form.emplace(name, part.content);
            } else if (name == "updoc" && !files.count(name)) {
                if (part.content.size() > kMaxUpload)
                    return error_reply(res, {413, "too_large", msg(lang, "too_large")});
                files.emplace(name, UploadedFile{part.filename, part.content_type, part.content});
            } else {
                return error_reply(res, {400, "bad_field", msg(lang, "bad_field", name)});
            }
        }
    } else {
        return error_reply(res, {415, "bad_type", msg(lang, "bad_type")});
    }

    // The key is checked only after the whole body is decoded, so a malformed body reports
    // bad_body even without a key.
    const auto key = form.find(ep.keyField);
    if (key == form.end())
        return error_reply(res, {401, "no_key", msg(lang, "no_key")});
    if (!constant_time_equal(key->second, m_shop.options().apiKey))
        return error_reply(res, {401, "bad_key", msg(lang, "bad_key")});

    if (m_shop.options().latencyMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_shop.options().latencyMs));

    try {
        auto lease = m_shop.database().acquire();
        Ctx ctx(m_shop, *lease, std::move(form), std::move(files), m_base, req.remote_addr);
        // prepare runs inside a read-only snapshot; when it returns a value that value is the
        // reply and the handler never runs, and leaving the block rolls the snapshot back.
        if (ep.prepare) {
            Transaction snapshot(*lease, nullptr); // reads only; ends without a commit
            if (auto early = ep.prepare(ctx))
                return json_reply(res, 200, *early);
        }
        // Writing endpoints take the write mutex and BEGIN IMMEDIATE; others run in a plain
        // transaction so their reads share one snapshot.
        Transaction tx(*lease, ep.writes ? &m_shop.database().write_mutex() : nullptr);
        const Json body = ep.handler(ctx);
        // The commit happens before the reply is built, so a 200 means the changes are stored; a
        // failing commit lands in the catch below instead.
        tx.commit();
        json_reply(res, 200, body);
    } catch (const ApiError &e) {
        error_reply(res, e); // the transaction rolled back: nothing was stored
    } catch (const std::exception &e) {
        std::cerr << "error in " << path << ": " << e.what() << "\n";
        error_reply(res, {500, "server_error", msg(lang, "server_error")});
    }
}

bool HttpServer::fault_due(const Fault &fault)
{
    // A count of 0 faults every request; otherwise a per-path counter starts at times on first
    // use, so times = 2 faults the first two calls and lets later ones through.
    if (fault.times == 0)
        return true;
    std::lock_guard lock(m_faultsMutex);
    auto [left, fresh] = m_faultsLeft.try_emplace(fault.path, fault.times);
    (void)fresh;
    if (left->second == 0)
        return false;
    --left->second;
    return true;
}

void HttpServer::act_out(const Fault &fault, const httplib::Request &req, httplib::Response &res)
{
    if (fault.kind == FaultKind::Status500) // fails before anything is done
        return error_reply(res, {500, "server_error", msg(m_shop.lang(), "server_error")});
    // Every other kind fails after the work is done and committed, as a server that breaks while answering.
    handle_api(req, res);
    switch (fault.kind) {
    case FaultKind::Status500:
        break;
    case FaultKind::Slow:
        (void)pause(fault.delayMs);
        break;
    case FaultKind::Html:
        res.status = 200;
        res.headers.erase("Content-Type");
        res.set_content(kFaultPage, "text/html; charset=UTF-8");
        break;
    case FaultKind::Truncated: {
        const std::string type = res.get_header_value("Content-Type");
        // Half of a 10-byte body cuts at byte 5; if that byte continues a multi-byte character,
        // the cut moves back to 4 or lower.
        std::size_t cut = res.body.size() / 2;
        while (cut > 0 && (static_cast<unsigned char>(res.body[cut]) & 0xC0) == 0x80) // whole characters: only the JSON breaks
            --cut;
        const std::string half = res.body.substr(0, cut);
        res.headers.erase("Content-Type");
        res.set_content(half, type);
        break;
    }
    case FaultKind::Hang:
    case FaultKind::Reset: {
        const int fd = connection_socket(req);
        if (fd < 0)
            throw std::runtime_error("--fault: the connection to drop was not found");
        // A hang keeps the worker until the client gives up or the server stops, checking every 20
        // ms, then resets the connection.
        if (fault.kind == FaultKind::Hang)
            while (pause(20) && !peer_gone(fd)) {
            }
        reset_connection(fd);
        break;
    }
    }
}

// Sleeps in slices of at most 20 ms so stop is noticed quickly; true means the whole delay passed,
// false that the server is stopping.
bool HttpServer::pause(int ms) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_stopping) {
        const auto left = until - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return true;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(20)));
    }
    return false;
}

bool HttpServer::bind(const std::string &host, int port)
{
    // Port 0 lets the system choose a free port, which is then recorded so the addresses use the
    // real number.
    if (port == 0) {
        m_port = m_server.bind_to_any_port(host);
        if (m_port <= 0)
            return false;
    } else {
        if (!m_server.bind_to_port(host, port))
            return false;
        m_port = port;
    }
    set_addresses(host);
    return true;
}

// Blocks serving requests until stop is called.
bool HttpServer::run() { return m_server.listen_after_bind(); }

void HttpServer::stop()
{
    m_stopping = true; // ends hanging and slow answers, so the workers can be joined
    m_server.stop();
}

void HttpServer::wait_until_ready() const
{
    // Polls every 2 ms until the listener reports it is running.
    while (!m_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace shop
