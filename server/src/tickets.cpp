// Support tickets with departments, products, priorities and replies.
#include "seed.h"
#include "shop.h"
#include "words.h"

namespace shop {

namespace {

// Rows per page of the ticket list; tickets() turns page into an offset with it.
constexpr int kTicketsPerPage = 10;

// Returns the thread of one ticket in time order, with id breaking ties between replies from the
// same second, each with its author's display name and user id. Both callers run own_ticket first.
Json replies_of(Ctx &ctx, std::int64_t ticketId)
{
    Json out = Json::array();
    auto st = ctx.db.query("SELECT r.text, u.display_name, r.created_at, r.user_id FROM ticket_replies r JOIN users u ON u.id = r.user_id "
                           "WHERE r.ticket_id = ? ORDER BY r.created_at, r.id",
                           ticketId);
    while (st.step())
        out.push_back({{"text", st.text(0)}, {"display_name", st.text(1)}, {"time_answer", format_datetime(st.i64(2), ctx.lang())},
                       {"user_id", st.i64(3)}});
    return out;
}

// Reads the ticket id from field and answers 404 unless the ticket exists and belongs to u, so
// another user's ticket looks the same as a missing one.
std::int64_t own_ticket(Ctx &ctx, const User &u, const std::string &field)
{
    const std::int64_t id = ctx.integer(field, 1, 1'000'000'000);
    if (!ctx.db.scalar("SELECT 1 FROM tickets WHERE id = ? AND user_id = ?", id, u.id))
        throw ctx.error(404, "not_found", msg(ctx.lang(), "ticket"));
    return id;
}

// Lists the user's own tickets newest first, ten per page: page 3 skips 20 rows and returns up to
// 10. A page past the end returns an empty list. Ticket ids go out as strings.
Json tickets(Ctx &ctx)
{
    const User u = ctx.require_user("user_token");
    const std::int64_t page = ctx.integer("page", 1, 100000);
    Json list = Json::array();
    auto st = ctx.db.query("SELECT t.id, t.subject, t.created_at, t.content, u.display_name, t.user_id FROM tickets t "
                           "JOIN users u ON u.id = t.user_id WHERE t.user_id = ? ORDER BY t.created_at DESC, t.id DESC LIMIT ? OFFSET ?",
                           u.id, kTicketsPerPage, (page - 1) * kTicketsPerPage);
    while (st.step())
        list.push_back({{"ticket_id", std::to_string(st.i64(0))},
                        {"subject", st.text(1)},
                        {"date_qustion", format_datetime(st.i64(2), ctx.lang())},
                        {"content", st.text(3)},
                        {"display_name", st.text(4)},
                        {"sender_id", st.i64(5)}});
    return {{"status", true}, {"data", list}};
}

// Products a shopper can ask about: the ones they bought, or the whole catalogue before a first order.
Json ticket_products(Ctx &ctx, const User &u)
{
    Json out = Json::array();
    // A variation is reported under its parent: COALESCE takes the parent's id and title, and
    // DISTINCT folds several variations of one parent into one entry. Top-up items are left out,
    // and ORDER BY 2 sorts by title.
    auto bought = ctx.db.query("SELECT DISTINCT COALESCE(p.parent_id, p.id), COALESCE(pp.title, p.title) FROM orders o "
                               "JOIN order_items i ON i.order_id = o.id JOIN products p ON p.id = i.product_id "
                               "LEFT JOIN products pp ON pp.id = p.parent_id WHERE o.user_id = ? AND i.topup = 0 ORDER BY 2",
                               u.id);
    while (bought.step())
        out.push_back({{"label", bought.text(1)}, {"value", std::to_string(bought.i64(0))}});
    if (!out.empty())
        return out;
    // Hidden products and kinds other than simple and variable are not offered.
    auto all = ctx.db.query("SELECT id, title FROM products WHERE hidden = 0 AND kind IN ('simple','variable') ORDER BY id");
    while (all.step())
        out.push_back({{"label", all.text(1)}, {"value", std::to_string(all.i64(0))}});
    return out;
}

// Gathers the choices for the new-ticket form in their stored order, along with the shop options
// that say whether the priority and product fields are shown.
Json new_ticket_page(Ctx &ctx)
{
    const User u = ctx.require_user("user_token");
    Json departments = Json::array();
    {
        auto st = ctx.db.query("SELECT label, value, require_product FROM ticket_departments ORDER BY position");
        while (st.step())
            departments.push_back({{"label", st.text(0)}, {"value", st.text(1)}, {"require_product", st.i64(2) != 0}});
    }
    Json priorities = Json::array();
    {
        auto st = ctx.db.query("SELECT label, value FROM ticket_priorities ORDER BY position");
        while (st.step())
            priorities.push_back({{"label", st.text(0)}, {"value", st.text(1)}});
    }
    return {{"status", true},
            {"data", {{"departments", departments},
                      {"products", ticket_products(ctx, u)},
                      {"priorities", priorities},
                      {"show_field_priority", ctx.shop.options().ticketPriority},
                      {"show_field_paroduct", ctx.shop.options().ticketProduct}}}};
}

// Checks in a fixed order and returns at the first problem: subject, content, department, product,
// then priority. A refusal comes back as a normal reply whose status is the string "false", not as
// a thrown error.
Json new_ticket(Ctx &ctx)
{
    const User u = ctx.require_user("user_token");
    const std::string department = ctx.text("department", 40);
    const std::string product = trim(ctx.text("product", 40));
    const std::string priority = trim(ctx.text("priority", 60));
    const std::string subject = trim(ctx.text("subject", 150));
    const std::string content = trim(ctx.text("content", 3000));
    auto refuse = [&](const char *key) { return Json{{"status", "false"}, {"message", msg(ctx.lang(), key)}}; };
    if (subject.empty())
        return refuse("ticket_subject");
    if (content.empty())
        return refuse("ticket_content");
    // scalar is empty when no department has this value, and the ticket is refused. Otherwise its
    // value tells whether a product is required.
    const auto needsProduct = ctx.db.scalar("SELECT require_product FROM ticket_departments WHERE value = ?", department);
    if (!needsProduct)
        return refuse("ticket_department");
    // A given product must be one that ticket_products offers this user, compared as the string
    // id. An empty product passes only when the department does not require one.
    if (!product.empty()) {
        bool known = false;
        for (const auto &p : ticket_products(ctx, u))
            known = known || p["value"] == product;
        if (!known)
            return refuse("ticket_product");
    } else if (*needsProduct) {
        return refuse("ticket_product");
    }
    const bool priorityAsked = ctx.shop.options().ticketPriority;
    // With the priority field on, the priority must name an existing label even when it is empty.
    // With the field off, an empty priority passes but a given one is still checked.
    if ((priorityAsked || !priority.empty()) && !ctx.db.scalar("SELECT 1 FROM ticket_priorities WHERE label = ?", priority))
        return refuse("ticket_priority");
    ctx.db.run("INSERT INTO tickets(user_id, subject, content, department, product, priority, created_at) VALUES(?, ?, ?, ?, ?, ?, ?)",
               u.id, subject, content, department, product, priority, ctx.now);
    const std::int64_t id = ctx.db.last_id();
    // Each new ticket starts with an acknowledgement reply from the seeded staff user in the
    // shop's language, so the thread is never empty.
    ctx.db.run("INSERT INTO ticket_replies(ticket_id, user_id, text, created_at) VALUES(?, ?, ?, ?)", id, seeded::kStaffUser,
               msg(ctx.lang(), "ticket_ack"), ctx.now);
    return {{"status", "true"}, {"message", msg(ctx.lang(), "ticket_sent")}, {"data", {{"ticket_id", std::to_string(id)}}}};
}

Json ticket_replies(Ctx &ctx)
{
    const User u = ctx.require_user("user_token");
    const std::int64_t id = own_ticket(ctx, u, "ticketID");
    return {{"status", true}, {"data", replies_of(ctx, id)}};
}

// Ownership is checked before the text, so a foreign ticket answers 404 even with an empty reply.
// On success the whole updated thread is returned.
Json ticket_reply(Ctx &ctx)
{
    const User u = ctx.require_user("user_token");
    const std::string answer = trim(ctx.text("user_answer", 3000));
    const std::int64_t id = own_ticket(ctx, u, "tik_id");
    if (answer.empty())
        throw ctx.error(422, "reply_empty");
    ctx.db.run("INSERT INTO ticket_replies(ticket_id, user_id, text, created_at) VALUES(?, ?, ?, ?)", id, u.id, answer, ctx.now);
    return {{"status", true}, {"data", replies_of(ctx, id)}};
}

} // namespace

void register_tickets(Shop &shop)
{
    // The two routes that insert rows are the ones registered with true in the third place.
    shop.add({"/tickets", "keyApi", false, false, tickets});
    shop.add({"/tickets/new/page", "keyApi", false, false, new_ticket_page});
    shop.add({"/tickets/new", "keyApi", true, false, new_ticket});
    shop.add({"/ticket/replies", "keyApi", false, false, ticket_replies});
    shop.add({"/ticket/reply", "keyApi", true, false, ticket_reply});
}

} // namespace shop
