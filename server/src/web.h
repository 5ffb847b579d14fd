#pragma once
// Pages the app opens in the browser: web checkout, the demo bank, live chat and a few plain pages.

#include "shop.h"

#include <map>
#include <string>

namespace shop {

struct WebReply {
    int status = 200;
    std::string contentType = "text/html; charset=utf-8";
    std::string body;
    std::string location;  // for redirects
    std::string setCookie; // one Set-Cookie value, or empty
};

struct WebRequest {
    std::string method; // GET or POST
    std::string base;
    std::string client; // the peer's address
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> form;
    std::string cookie; // the raw Cookie header
};

[[nodiscard]] WebReply web_checkout(Shop &shop, const WebRequest &req);
[[nodiscard]] WebReply web_pay(Shop &shop, const WebRequest &req, const std::string &token);
[[nodiscard]] WebReply web_chat(Shop &shop, const WebRequest &req, const std::string &account);
[[nodiscard]] WebReply web_home(Shop &shop, const WebRequest &req);
[[nodiscard]] WebReply web_app(Shop &shop, const WebRequest &req);

} // namespace shop
