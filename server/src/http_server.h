#pragma once
// The HTTP side: routes, limits, the API key check, one transaction per request, errors as JSON.

#include "shop.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace shop {

class HttpServer {
public:
    // Throws std::runtime_error when a --fault names no endpoint.
    explicit HttpServer(Shop &shop);
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Binds to host and port (0: any free port). Returns false when the address cannot be used.
    bool bind(const std::string &host, int port);
    [[nodiscard]] int port() const { return m_port; }
    // Serves until stop(); returns false when serving failed.
    bool run();
    void stop();
    // Blocks until the server accepts connections (for tests that run it on a thread).
    void wait_until_ready() const;

private:
    void handle_api(const httplib::Request &req, httplib::Response &res);
    // Answers (or fails to answer) a request the way a --fault says.
    void act_out(const Fault &fault, const httplib::Request &req, httplib::Response &res);
    // Whether this request to the fault's endpoint misbehaves: always, or while times are left.
    bool fault_due(const Fault &fault);
    // Sleeps in small steps; false when the server began stopping meanwhile.
    bool pause(int ms) const;
    // Fixes the public base and the Host names answered once the address and port are known.
    void set_addresses(const std::string &host);
    [[nodiscard]] bool host_allowed(const httplib::Request &req) const;

    Shop &m_shop;
    httplib::Server m_server;
    int m_port = 0;
    std::string m_base;                    // scheme, host and port in every address the shop sends
    std::vector<std::string> m_hosts;      // Host header values answered, lower case
    std::map<std::string, Fault> m_faults; // by endpoint path
    std::map<std::string, int> m_faultsLeft; // of faults limited to a number of times
    std::mutex m_faultsMutex;
    std::atomic<bool> m_stopping{false};
};

} // namespace shop
