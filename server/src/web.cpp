/*
 * Serves the shop's browser pages: checkout, a demo bank's payment page, a visitor chat, the home
 * page and an app notice. Each handler takes a database lease and opens a Transaction, passing the
 * write mutex only for POST, and wraps its HTML body with page(), which adds the shared head and
 * style through layout. Checkout first redeems a one-use pass from the "tok" field to find the
 * user. It then either shows checkout_form or validates the posted form, stores billing, checkout
 * choices and coupon, and calls place_order; an order that needs paying redirects to a URL for
 * web_pay, which settles it. Chat keeps each visitor apart by a cookie and answers every message
 * with one of three fixed replies.
 */
#include "web.h"

#include "crypto.h"
#include "sessions.h"
#include "words.h"

#include <regex>

namespace shop {

namespace {

struct Page {
    std::string title;
    std::string body;
};

// Language and direction come from the shop: Fa gives lang fa and right-to-left, anything else
// English and left-to-right. The title is escaped, but the body is inserted unchanged, so any
// escaping it needs is done by the caller.
std::string layout(const Shop &shop, const Page &p)
{
    const bool fa = shop.lang() == Lang::Fa;
    std::string html = "<!doctype html><html lang=\"";
    html += fa ? "fa\" dir=\"rtl\"" : "en\" dir=\"ltr\"";
    html += R"(><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"><title>)";
    html += html_escape(p.title);
    html += R"(</title><style>
body{margin:0;font-family:Vazirmatn,Tahoma,"DejaVu Sans",sans-serif;background:#F1F5F4;color:#1F2933;accent-color:#0F766E}
header{background:#0F766E;color:#fff;padding:14px 18px;font-size:18px;font-weight:bold}
main{max-width:640px;margin:0 auto;padding:16px}
.card{background:#fff;border-radius:12px;padding:16px;margin-bottom:14px;box-shadow:0 1px 3px rgba(0,0,0,.08)}
label{display:block;margin:10px 0 4px;font-size:14px}
input,select,textarea{width:100%;box-sizing:border-box;padding:10px;border:1px solid #CBD5D1;border-radius:8px;font:inherit}
button{background:#134E4A;color:#fff;border:0;border-radius:8px;padding:12px 18px;font:inherit;cursor:pointer;width:100%;margin-top:12px}
button.secondary{background:#B91C1C}
table{width:100%;border-collapse:collapse}td,th{padding:6px;border-bottom:1px solid #E5E7EB;text-align:start}
.total{font-weight:bold;color:#15803D}.error{background:#FEE2E2;color:#991B1B;padding:10px;border-radius:8px}
.ok{background:#DCFCE7;color:#166534;padding:10px;border-radius:8px}.muted{color:#6B7280;font-size:13px}
fieldset{border:0;margin:10px 0 0;padding:0}legend{font-size:14px;margin-bottom:4px;padding:0}
.choice{display:flex;align-items:center;gap:10px;margin:6px 0 0;padding:10px;border:1px solid #CBD5D1;border-radius:8px;font-size:16px}
.choice input{width:auto;margin:0;flex:none}.choice:has(input:checked){border-color:#0F766E;background:#F0FDFA}
td.price{text-align:end;white-space:nowrap}
.msg{padding:8px 12px;border-radius:12px;margin:6px 0;width:fit-content;max-width:80%;overflow-wrap:anywhere}
.me{background:#E2E8F0;margin-inline-start:auto}.shop{background:#CCE7E3}
</style></head><body><header>)";
    html += fa ? "اوروانتا" : "Orvanta";
    html += "</header><main>";
    html += p.body;
    html += "</main></body></html>";
    return html;
}

// Wraps body in the shared layout with the given status; the other WebReply fields keep their
// defaults.
WebReply page(const Shop &shop, int status, const std::string &title, const std::string &body)
{
    WebReply r;
    r.status = status;
    r.body = layout(shop, {title, body});
    return r;
}

// A missing key gives an empty string, so an absent field and an empty one read the same.
std::string get(const std::map<std::string, std::string> &m, const std::string &k)
{
    const auto it = m.find(k);
    return it == m.end() ? std::string() : it->second;
}

// Picks the Persian or the English text by the shop's language.
std::string t(const Shop &shop, const char *fa, const char *en) { return shop.lang() == Lang::Fa ? fa : en; }

// ---------------- web checkout ----------------

std::string price_or_free(const Shop &shop, std::int64_t amount)
{
    // Zero shows as the word for free instead of "0".
    return amount == 0 ? t(shop, "رایگان", "Free") : format_price(amount);
}

// One choice of a list shown whole, so no name is cut short the way a narrow select cuts it.
std::string choice(const char *name, const std::string &value, const std::string &text, const std::string &note, bool checked)
{
    // The value and text are escaped, while note is inserted as given; the callers here pass only
    // formatted prices or nothing. Every choice is marked required, so the browser asks for one in
    // each group.
    return std::string("<label class=\"choice\"><input type=\"radio\" name=\"") + name + "\" value=\"" + html_escape(value) + "\""
        + (checked ? " checked" : "") + " required><span>" + html_escape(text) + (note.empty() ? "" : " <span class=\"muted\">" + note + "</span>")
        + "</span></label>";
}

// The page's form. `sent`, when the shop refused what was sent, keeps what the shopper typed and
// chose; otherwise the form starts from what the shop remembers.
std::string checkout_form(Shop &shop, Ctx &ctx, const User &u, const std::string &token, const std::string &error,
                          const std::map<std::string, std::string> *sent = nullptr)
{
    // Carts and checkout rows are keyed by "u:" plus the user id, the same key web_checkout uses.
    const std::string owner = "u:" + std::to_string(u.id);
    const auto lines = cart_lines(ctx, owner);
    std::int64_t goods = 0; // what shipping and coupons apply to; none for a wallet top-up
    for (const auto &l : lines)
        if (l.product.kind != "topup")
            goods += l.unitPrice * l.quantity;
    std::string b;
    if (!error.empty())
        b += "<p class=\"error\">" + html_escape(error) + "</p>";
    b += "<div class=\"card\"><h3>" + t(shop, "سبد خرید شما", "Your cart") + "</h3><table>";
    for (const auto &l : lines) {
        // A variation is listed under its parent's title, followed by each string label value
        // ("Shirt · Red").
        const std::string title = l.parent ? l.parent->title : l.product.title;
        std::string extra;
        for (const auto &lab : l.labels)
            if (lab.contains("value") && lab["value"].is_string())
                extra += " · " + lab["value"].get<std::string>();
        b += "<tr><td>" + html_escape(title + extra) + " × " + std::to_string(l.quantity) + "</td><td class=\"price\">"
            + format_price(l.unitPrice * l.quantity) + "</td></tr>";
    }
    // Shipping, discount, wallet share and total come from checkout_totals for this owner and
    // user. The discount and wallet rows appear only when nonzero.
    const Totals tot = checkout_totals(ctx, owner, u);
    // Shipping is shown only when there are goods; a cart holding only top-ups has none.
    if (goods > 0)
        b += "<tr><td>" + t(shop, "هزینه ارسال", "Shipping") + "</td><td class=\"price\">" + price_or_free(shop, tot.shipping) + "</td></tr>";
    if (tot.discount)
        b += "<tr><td>" + t(shop, "تخفیف", "Discount") + " (" + html_escape(tot.coupon) + ")</td><td class=\"price\">-" + format_price(tot.discount) + "</td></tr>";
    if (tot.wallet)
        b += "<tr><td>" + t(shop, "از کیف پول", "From the wallet") + "</td><td class=\"price\">-" + format_price(tot.wallet) + "</td></tr>";
    b += "<tr><td class=\"total\">" + t(shop, "مبلغ قابل پرداخت", "To pay") + "</td><td class=\"total price\">" + format_price(tot.total) + " "
        + ctx.word("currency") + "</td></tr></table></div>";

    Json billing = u.billing;
    // With sent, fields show what was posted. Otherwise they show the stored billing, where a
    // missing or non-string entry shows empty. Both are escaped.
    const auto v = [&](const char *k) {
        if (sent)
            return html_escape(get(*sent, k));
        const auto it = billing.find(k);
        return it != billing.end() && it->is_string() ? html_escape(it->get<std::string>()) : std::string();
    };
    b += "<form method=\"post\" class=\"card\"><input type=\"hidden\" name=\"tok\" value=\"" + html_escape(token) + "\">";
    // Lists each billing field with its Persian and English label; all are required in the
    // browser.
    const std::pair<const char *, std::pair<const char *, const char *>> fields[] = {
        {"billing_first_name", {"نام", "First name"}},
        {"billing_last_name", {"نام خانوادگی", "Last name"}},
        {"billing_address_1", {"نشانی", "Address"}},
        {"billing_postcode", {"کد پستی", "Postcode"}},
        {"billing_phone", {"شماره موبایل", "Mobile number"}},
    };
    for (const auto &[key, label] : fields)
        b += std::string("<label for=\"") + key + "\">" + t(shop, label.first, label.second) + "</label><input id=\"" + key + "\" name=\"" + key
            + "\" value=\"" + v(key) + "\" required>";
    b += "<label for=\"place\">" + t(shop, "استان و شهر", "Province and city") + "</label><select id=\"place\" name=\"place\">";
    {
        // Options are valued "province/city", so the stored state and city are joined the same way
        // to preselect one. web_checkout splits the posted value at the first slash.
        const std::string chosen = sent ? get(*sent, "place") : v("billing_state") + "/" + v("billing_city");
        auto st = ctx.db.query("SELECT c.province, c.value, p.label || ' - ' || c.label FROM cities c JOIN provinces p ON p.value = c.province "
                               "ORDER BY p.position, c.position");
        while (st.step()) {
            const std::string value = st.text(0) + "/" + st.text(1);
            b += "<option value=\"" + html_escape(value) + "\"" + (value == chosen ? " selected" : "") + ">" + html_escape(st.text(2)) + "</option>";
        }
    }
    b += "</select>";
    if (goods > 0) {
        b += "<fieldset><legend>" + t(shop, "شیوه ارسال", "Shipping") + "</legend>";
        // Only methods whose min_total the goods reach are offered. A stored choice is matched by
        // name, a resent one by id.
        auto st = ctx.db.query("SELECT id, name, cost FROM shipping_methods WHERE min_total <= ? ORDER BY position", goods);
        while (st.step()) {
            const bool checked = sent ? get(*sent, "shipping") == st.text(0) : st.text(1) == tot.shippingName;
            b += choice("shipping", st.text(0), st.text(1), price_or_free(shop, st.i64(2)), checked);
        }
        b += "</fieldset>";
        // The coupon field appears only with goods, since discounts apply to goods alone.
        b += "<label for=\"coupon\">" + t(shop, "کد تخفیف", "Coupon") + "</label><input id=\"coupon\" name=\"coupon\" value=\""
            + html_escape(sent ? get(*sent, "coupon") : tot.coupon) + "\">";
    }
    // A top-up is paid with real money: no wallet share, no cash on delivery.
    if (!tot.hasTopup && u.wallet > 0) {
        // The box is checked when use_wallet was resent as "1", or when the stored totals already
        // take something from the wallet.
        const bool on = sent ? get(*sent, "use_wallet") == "1" : tot.wallet > 0;
        b += "<label class=\"choice\"><input type=\"checkbox\" name=\"use_wallet\" value=\"1\"" + std::string(on ? " checked" : "") + "><span>"
            + t(shop, "پرداخت بخشی از مبلغ با کیف پول", "Pay part from my wallet") + " <span class=\"muted\">(" + format_price(u.wallet)
            + ")</span></span></label>";
    }
    b += "<fieldset><legend>" + t(shop, "شیوه پرداخت", "Payment") + "</legend>";
    // The demo bank is preselected unless a gateway was posted.
    const std::string gateway = sent ? get(*sent, "gateway") : "demo_bank";
    for (const auto &g : gateways(ctx, u)) {
        const std::string key = g["key"].get<std::string>();
        // With a top-up only the demo bank is listed, and it is checked.
        if (tot.hasTopup && key != "demo_bank")
            continue;
        b += choice("gateway", key, g["title"].get<std::string>(), {}, key == gateway || tot.hasTopup);
    }
    b += "</fieldset><button type=\"submit\">" + t(shop, "ثبت سفارش", "Place the order") + "</button></form>";
    return b;
}

} // namespace

WebReply web_checkout(Shop &shop, const WebRequest &req)
{
    // GET shows the form; POST validates, saves and places the order. Any refusal after the user
    // is known re-renders the form with status 422 and the posted values.
    const bool post = req.method == "POST";
    auto lease = shop.database().acquire();
    // Who is asking, settled first and kept whatever happens next: a ticket is used up here, and the
    // page's form carries a fresh one, never the user's token.
    std::optional<User> u;
    std::string token;
    {
        Transaction who(*lease, &shop.database().write_mutex());
        // POST carries the pass in the form and GET in the query string. A pass that does not
        // redeem leaves u empty.
        if (const auto id = redeem_web_pass(*lease, post ? get(req.form, "tok") : get(req.query, "tok"), shop.now())) {
            u = load_user(*lease, *id);
            token = issue_web_ticket(*lease, *id, shop.now());
        }
        who.commit();
    }
    // Everything below runs in tx, which is committed only after place_order succeeds.
    Transaction tx(*lease, post ? &shop.database().write_mutex() : nullptr);
    Ctx ctx(shop, *lease, {{"user_code", "is_null"}, {"token_device", "web"}}, {}, req.base, req.client);
    // Without a user the page is 401 and asks for sign-in in the app.
    if (!u)
        return page(shop, 401, t(shop, "ورود لازم است", "Sign in needed"),
                    "<p class=\"error\">" + t(shop, "این پیوند معتبر نیست. لطفا از داخل اپلیکیشن وارد شوید و دوباره تلاش کنید.",
                                              "This link is not valid. Please sign in in the app and try again.") + "</p>");
    const std::string owner = "u:" + std::to_string(u->id);
    // An empty cart is reported on a plain 200 page before any form.
    if (cart_lines(ctx, owner).empty())
        return page(shop, 200, t(shop, "سبد خالی", "Empty cart"),
                    "<p class=\"ok\">" + t(shop, "سبد خرید شما خالی است.", "Your cart is empty.") + "</p>");
    if (!post)
        return page(shop, 200, t(shop, "تکمیل خرید", "Checkout"), checkout_form(shop, ctx, *u, token, {}));

    // Re-renders with the posted form so the shopper's input survives, with status 422.
    const auto fail = [&](const std::string &why) {
        return page(shop, 422, t(shop, "تکمیل خرید", "Checkout"), checkout_form(shop, ctx, *u, token, why, &req.form));
    };
    Json billing = Json::object();
    // Each billing field must be nonempty after trimming, at most 300 characters by utf8_length,
    // and plain_text. The first failing field is named in the message.
    for (const char *k : {"billing_first_name", "billing_last_name", "billing_address_1", "billing_postcode", "billing_phone"}) {
        const std::string v = trim(get(req.form, k));
        if (v.empty() || utf8_length(v) > 300 || !plain_text(v))
            return fail(msg(shop.lang(), "required_fields", k));
        billing[k] = v;
    }
    const std::string place = get(req.form, "place");
    // Splits at the first slash: "P/C" gives province "P" and city "C". With no slash the whole
    // text is the province and the city is empty. The pair must then exist in cities.
    const auto slash = place.find('/');
    const std::string state = place.substr(0, slash);
    const std::string city = slash == std::string::npos ? std::string() : place.substr(slash + 1);
    if (!lease->scalar("SELECT 1 FROM cities WHERE province = ? AND value = ?", state, city))
        return fail(msg(shop.lang(), "bad_city"));
    billing["billing_state"] = state;
    billing["billing_city"] = city;
    // The country is fixed and the email is taken from the account, not from the form.
    billing["billing_country"] = "IR";
    billing["billing_email"] = u->email;
    // Makes sure the checkout row exists so the UPDATE has a row to change.
    lease->run("INSERT OR IGNORE INTO checkouts(owner) VALUES(?)", owner);
    lease->run("UPDATE checkouts SET billing = ?, shipping_id = ?, use_wallet = ? WHERE owner = ?", billing.dump(),
               get(req.form, "shipping"), get(req.form, "use_wallet") == "1", owner);
    // Billing is also saved on the user, so the next form starts from it.
    lease->run("UPDATE users SET billing = ? WHERE id = ?", billing.dump(), u->id);
    const std::string coupon = trim(get(req.form, "coupon"));
    // A coupon is checked against goods only, with top-ups excluded. An empty coupon skips the
    // check and clears any stored one below.
    if (!coupon.empty()) {
        std::int64_t goods = 0;
        for (const auto &l : cart_lines(ctx, owner))
            if (l.product.kind != "topup")
                goods += l.unitPrice * l.quantity;
        const auto c = check_coupon(ctx, coupon, goods);
        if (!c.ok)
            return fail(c.reason);
    }
    lease->run("UPDATE checkouts SET coupon = ? WHERE owner = ?", coupon, owner);
    try {
        // The user is read again so place_order sees the billing just written.
        const auto fresh = load_user(*lease, u->id);
        // An ApiError thrown while placing the order goes to fail below, without a commit.
        const Placed placed = place_order(ctx, *fresh, get(req.form, "gateway"));
        tx.commit();
        // An order that needs paying redirects with 303 to the payment URL; otherwise the order
        // number is shown.
        if (placed.payment) {
            WebReply r;
            r.status = 303;
            r.location = placed.url;
            return r;
        }
        return page(shop, 200, t(shop, "سفارش ثبت شد", "Order placed"),
                    "<p class=\"ok\">" + msg(shop.lang(), "order_placed") + " #" + std::to_string(placed.orderId) + "</p><p class=\"muted\">"
                        + t(shop, "می‌توانید به اپلیکیشن برگردید.", "You can go back to the app now.") + "</p>");
    } catch (const ApiError &e) {
        return fail(e.message);
    }
}

WebReply web_pay(Shop &shop, const WebRequest &req, const std::string &token)
{
    auto lease = shop.database().acquire();
    const bool post = req.method == "POST";
    Transaction tx(*lease, post ? &shop.database().write_mutex() : nullptr);
    // The order is found by its payment token alone; an unknown token gives 404.
    auto st = lease->query("SELECT id, total, status FROM orders WHERE pay_token = ?", token);
    if (!st.step())
        return page(shop, 404, t(shop, "پرداخت پیدا نشد", "Payment not found"),
                    "<p class=\"error\">" + t(shop, "این پرداخت وجود ندارد.", "There is no such payment.") + "</p>");
    const std::int64_t orderId = st.i64(0);
    const std::int64_t total = st.i64(1);
    const std::string status = st.text(2);
    const std::string number = std::to_string(orderId);
    const std::string title = t(shop, "درگاه بانک نمونه", "Demo bank");
    // A settled order shows its status. POST answers 409, so a second submit does not settle
    // again; GET answers 200, so a reload just shows the status.
    if (status != "pending")
        return page(shop, post ? 409 : 200, title,
                    "<div class=\"card\"><p>" + t(shop, "سفارش", "Order") + " #" + number + ": " + html_escape(status_text(shop.lang(), status))
                        + "</p><p class=\"muted\">" + t(shop, "این پرداخت قبلا انجام یا لغو شده است.", "This payment is already settled.")
                        + "</p></div>");
    // GET shows the amount and a form whose two buttons post action "pay" or "cancel".
    if (!post)
        return page(shop, 200, title,
                    "<div class=\"card\"><h3>" + title + "</h3><p>" + t(shop, "پرداخت سفارش", "Payment for order") + " #" + number + "</p><p class=\"total\">"
                        + format_price(total) + " " + shop.word("currency") + "</p><p class=\"muted\">"
                        + t(shop, "این درگاه نمونه است و هیچ پولی جابه‌جا نمی‌شود.", "This is a demo bank; no money moves.")
                        + "</p><form method=\"post\"><button name=\"action\" value=\"pay\">" + t(shop, "پرداخت", "Pay")
                        + "</button><button class=\"secondary\" name=\"action\" value=\"cancel\">" + t(shop, "انصراف", "Cancel")
                        + "</button></form></div>");
    const std::string action = get(req.form, "action");
    // Any other action gives 400 and changes nothing.
    if (action != "pay" && action != "cancel")
        return page(shop, 400, title, "<p class=\"error\">" + msg(shop.lang(), "bad_field", "action") + "</p>");
    // With pay true the order is paid, otherwise cancelled; the result page follows the same
    // choice.
    settle_order(*lease, orderId, action == "pay", shop.now(), shop.lang());
    tx.commit();
    return page(shop, 200, title,
                action == "pay" ? "<p class=\"ok\">" + t(shop, "پرداخت با موفقیت انجام شد. سفارش", "Payment done. Order") + " #" + number
                        + t(shop, " در حال پردازش است.", " is being prepared.") + "</p><p class=\"muted\">"
                        + t(shop, "می‌توانید به اپلیکیشن برگردید.", "You can go back to the app now.") + "</p>"
                                : "<p class=\"error\">" + t(shop, "پرداخت لغو شد و سفارش", "Payment cancelled; order") + " #" + number
                        + t(shop, " لغو شد.", " is cancelled.") + "</p><p class=\"muted\">"
                        + t(shop, "می‌توانید به اپلیکیشن برگردید.", "You can go back to the app now.") + "</p>");
}

WebReply web_chat(Shop &shop, const WebRequest &req, const std::string &account)
{
    // Only the configured chat account has a page; any other gives 404.
    if (account != shop.options().chatAccount)
        return page(shop, 404, t(shop, "پیدا نشد", "Not found"), "<p class=\"error\">" + t(shop, "این گفتگو وجود ندارد.", "No such chat.") + "</p>");
    // Takes the visitor id from an ov_chat cookie of exactly 32 lowercase hex digits, at the start
    // of the header or after a ';'. A missing or malformed cookie starts a new visitor and sets
    // the cookie, scoped to /c/.
    static const std::regex cookie(R"((?:^|;\s*)ov_chat=([0-9a-f]{32})(?:;|$))");
    std::smatch m;
    std::string visitor;
    WebReply reply;
    if (std::regex_search(req.cookie, m, cookie)) {
        visitor = m[1];
    } else {
        visitor = random_hex(16);
        reply.setCookie = "ov_chat=" + visitor + "; Path=/c/; HttpOnly; SameSite=Lax";
    }
    auto lease = shop.database().acquire();
    const bool post = req.method == "POST";
    Transaction tx(*lease, post ? &shop.database().write_mutex() : nullptr);
    if (post) {
        const std::string text = trim(get(req.form, "text"));
        if (text.empty() || utf8_length(text) > 1000 || !plain_text(text))
            return page(shop, 400, t(shop, "گفتگو", "Chat"), "<p class=\"error\">" + msg(shop.lang(), "bad_field", "text") + "</p>");
        // n counts this visitor's messages before the new one. Each post adds two rows, the
        // message and a reply, so n / 2 is the number of earlier posts.
        const auto n = lease->scalar("SELECT COUNT(*) FROM chat_messages WHERE account = ? AND visitor = ?", account, visitor).value_or(0);
        lease->run("INSERT INTO chat_messages(account, visitor, from_shop, text, created_at) VALUES(?, ?, 0, ?, ?)", account, visitor, text, shop.now());
        static const std::pair<const char *, const char *> answers[] = {
            {"پیام شما رسید؛ همکاران ما به‌زودی پاسخ می‌دهند.", "Got it; one of us will answer shortly."},
            {"برای پیگیری سفارش، شماره سفارش را بنویسید.", "To follow an order, please send its number."},
            {"ساعت کاری پشتیبانی ۹ صبح تا ۹ شب است.", "Support works from 9 am to 9 pm."},
        };
        // The replies cycle: n = 0, 2, 4 and 6 pick answers 0, 1, 2 and 0.
        const auto &a = answers[n / 2 % 3];
        lease->run("INSERT INTO chat_messages(account, visitor, from_shop, text, created_at) VALUES(?, ?, 1, ?, ?)", account, visitor,
                   t(shop, a.first, a.second), shop.now());
        tx.commit();
        // Redirects with 303 to the chat page so a reload does not post again; reply still carries
        // any new cookie.
        reply.status = 303;
        reply.location = req.base + "/c/" + account;
        return reply;
    }
    std::string b = "<div class=\"card\"><h3>" + t(shop, "گفتگوی آنلاین با اوروانتا", "Chat with Orvanta") + "</h3>";
    b += "<div class=\"msg shop\">" + t(shop, "سلام! چطور می‌توانیم کمکتان کنیم؟", "Hello! How can we help?") + "</div>";
    // Stored messages follow the fixed greeting in insert order. Shop messages are styled "shop"
    // and the visitor's "me", with the text escaped.
    auto st = lease->query("SELECT from_shop, text FROM chat_messages WHERE account = ? AND visitor = ? ORDER BY id", account, visitor);
    while (st.step())
        b += std::string("<div class=\"msg ") + (st.i64(0) ? "shop" : "me") + "\">" + html_escape(st.text(1)) + "</div>";
    const std::string write = t(shop, "پیام خود را بنویسید", "Write your message");
    b += "<form method=\"post\"><textarea name=\"text\" rows=\"2\" required aria-label=\"" + write + "\" placeholder=\"" + write
        + "\"></textarea><button type=\"submit\">"
        + t(shop, "ارسال", "Send") + "</button></form></div>";
    WebReply r = page(shop, 200, t(shop, "گفتگو", "Chat"), b);
    // page() builds a fresh reply, so the cookie set above is copied onto it.
    r.setCookie = reply.setCookie;
    return r;
}

WebReply web_home(Shop &shop, const WebRequest &req)
{
    // A non-empty p shows one post; parse_int accepts Persian digits, blanks around them and a
    // minus sign.
    const std::string p = get(req.query, "p");
    if (!p.empty()) {
        // Posts' short links land here.
        const auto id = parse_int(p);
        auto lease = shop.database().acquire();
        // Read-only access, so no write mutex is passed.
        Transaction tx(*lease, nullptr);
        if (id) {
            auto st = lease->query("SELECT title, content FROM posts WHERE id = ?", *id);
            // The title is escaped, and the content goes in as stored.
            if (st.step())
                return page(shop, 200, st.text(0), "<div class=\"card\"><h2>" + html_escape(st.text(0)) + "</h2>" + st.text(1) + "</div>");
        }
        // Reached both for a p that is not a number and for an id with no post.
        return page(shop, 404, t(shop, "پیدا نشد", "Not found"), "<p class=\"error\">" + msg(shop.lang(), "not_found", msg(shop.lang(), "post")) + "</p>");
    }
    // The chat link is built from the request base and the chat account, both escaped.
    return page(shop, 200, t(shop, "فروشگاه نمونه اوروانتا", "Orvanta demo shop"),
                "<div class=\"card\"><h2>" + t(shop, "فروشگاه نمونه اوروانتا", "Orvanta demo shop") + "</h2><p>"
                    + t(shop, "این سرور نمونه، فروشگاه اپلیکیشن اوروانتا را شبیه‌سازی می‌کند. اپلیکیشن را اجرا کنید و خرید کنید.",
                        "This demo server stands in for the Orvanta app's shop. Start the app and go shopping.")
                    + "</p><p><a href=\"" + html_escape(req.base) + "/c/" + html_escape(shop.options().chatAccount) + "\">"
                    + t(shop, "گفتگوی آنلاین", "Live chat") + "</a></p></div>");
}

WebReply web_app(Shop &shop, const WebRequest &)
{
    // Gives the same page for every request; the request is not read.
    return page(shop, 200, t(shop, "دریافت اپلیکیشن", "Get the app"),
                "<div class=\"card\"><h2>" + t(shop, "نسخه تازه اوروانتا", "The new Orvanta") + "</h2><p>"
                    + t(shop, "در فروشگاه نمونه، نسخه تازه همان نسخه‌ای است که در دست دارید.",
                        "In the demo shop the newest version is the one you already run.")
                    + "</p></div>");
}

} // namespace shop
