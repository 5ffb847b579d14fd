// Blog, post comments and static pages.
#include "shop.h"
#include "words.h"

namespace shop {

namespace {

// Keeps the order of ids; post_card yields null for an id with no post, so a post removed between
// queries shows as a null entry instead of shortening the list.
Json post_cards(Ctx &ctx, const std::vector<std::int64_t> &ids)
{
    Json out = Json::array();
    for (const auto id : ids)
        out.push_back(post_card(ctx, id));
    return out;
}

// Reads the device token (up to 200) and the user token through ctx and discards both; the reader
// endpoints call it so these fields pass through ctx in each of them even though the results are
// unused.
void reader_fields(Ctx &ctx)
{
    (void)ctx.text("token_device", 200);
    (void)ctx.user("user_token");
}

Json blog(Ctx &ctx)
{
    reader_fields(ctx);
    Json list = Json::array();
    // The count covers posts in the category itself and in its direct children only: a category
    // with 2 posts and a child with 4 reports "6" (sent as a string), while grandchildren are not
    // counted.
    auto st = ctx.db.query("SELECT c.id, c.name, (SELECT COUNT(*) FROM posts p WHERE p.category_id = c.id OR p.category_id IN "
                           "(SELECT id FROM blog_categories k WHERE k.parent_id = c.id)) "
                           "FROM blog_categories c WHERE c.parent_id IS NULL ORDER BY c.position");
    while (st.step())
        list.push_back({{"id", st.i64(0)},
                        {"name", st.text(1)},
                        {"img", ctx.img("bc/" + std::to_string(st.i64(0)) + ".svg")},
                        {"count", std::to_string(st.i64(2))}});
    return {{"status", "ok"}, {"data", {{"list_cat", list}}}};
}

Json cat_posts(Ctx &ctx)
{
    reader_fields(ctx);
    const std::int64_t id = ctx.integer("id", 1, 1'000'000'000);
    const auto name = ctx.db.scalar_text("SELECT name FROM blog_categories WHERE id = ?", id);
    // scalar_text is empty both for a missing row and for a NULL name, and either gives 404.
    if (!name)
        throw ctx.error(404, "not_found", msg(ctx.lang(), "category"));
    Json children = Json::array();
    {
        auto st = ctx.db.query("SELECT id, name FROM blog_categories WHERE parent_id = ? ORDER BY position", id);
        while (st.step())
            children.push_back(
                {{"id", st.i64(0)}, {"name", st.text(1)}, {"img", ctx.img("bc/" + std::to_string(st.i64(0)) + ".svg")}});
    }
    std::vector<std::int64_t> ids;
    {
        // ?1 appears twice but is bound once, so the single id argument fills both places;
        // count_posts is the length of this list.
        auto st = ctx.db.query("SELECT id FROM posts WHERE category_id = ?1 OR category_id IN "
                               "(SELECT id FROM blog_categories WHERE parent_id = ?1) ORDER BY created_at DESC, id DESC",
                               id);
        while (st.step())
            ids.push_back(st.i64(0));
    }
    return {{"status", "ok"},
            {"data", {{"name", *name}, {"count_posts", ids.size()}, {"list_cat_child", children}, {"list_posts", post_cards(ctx, ids)}}}};
}

// Pictures in a stored body are written "{img}path": the address depends on how the shop is reached.
std::string with_pictures(const Ctx &ctx, std::string html)
{
    const std::string base = ctx.img("");
    // The search resumes after the inserted base, so text inside the base is never scanned again;
    // with base B, "{img}a.svg" becomes "Ba.svg" and every later "{img}" is replaced the same way.
    for (size_t at = html.find("{img}"); at != std::string::npos; at = html.find("{img}", at + base.size()))
        html.replace(at, 5, base);
    return html;
}

Json post(Ctx &ctx)
{
    // The id is read before the reader fields here, so a bad id fails before those fields are
    // touched.
    const std::int64_t id = ctx.integer("id", 1, 1'000'000'000);
    reader_fields(ctx);
    auto st = ctx.db.query("SELECT title, content, time_study, category_id, "
                           "(SELECT COUNT(*) FROM post_comments c WHERE c.post_id = posts.id AND c.status = 'approved'), glyph "
                           "FROM posts WHERE id = ?",
                           id);
    if (!st.step())
        throw ctx.error(404, "not_found", msg(ctx.lang(), "post"));
    Json p = {{"post_title", st.text(0)},
              // A post without a glyph has no picture.
              {"thumbnail", st.text(5).empty() ? Json() : Json(ctx.img("b/" + std::to_string(id) + ".svg"))},
              {"comments_number", std::to_string(st.i64(4))},
              {"time_study", std::to_string(st.i64(2))},
              {"short_link", ctx.base + "/?p=" + std::to_string(id)},
              {"content", with_pictures(ctx, st.text(1))}};
    const std::int64_t category = st.i64(3);
    std::vector<std::int64_t> more;
    {
        // category_id = ? is 1 for posts in the same category, so sorting it descending lists them
        // first, newest first, and fills any of the six places left with the newest posts from
        // elsewhere.
        auto q = ctx.db.query("SELECT id FROM posts WHERE id <> ? ORDER BY category_id = ? DESC, created_at DESC LIMIT 6", id, category);
        while (q.step())
            more.push_back(q.i64(0));
    }
    return {{"status", "ok"}, {"data", {{"post", p}, {"more_posts", post_cards(ctx, more)}}}};
}

Json list_comments(Ctx &ctx)
{
    const std::int64_t id = ctx.integer("post_id", 1, 1'000'000'000);
    reader_fields(ctx);
    // Checking the post first gives an unknown post a 404 instead of an empty comment list.
    if (!ctx.db.scalar("SELECT 1 FROM posts WHERE id = ?", id))
        throw ctx.error(404, "not_found", msg(ctx.lang(), "post"));
    // The avatar version is part of the address, so a new upload gets a new address; guests (NULL
    // user_id), users that no longer load, and version 0 all get the default picture.
    auto avatar = [&](std::optional<std::int64_t> userId) {
        if (userId)
            if (const auto u = load_user(ctx.db, *userId); u && u->avatarVersion > 0)
                return ctx.base + "/img/avatar/" + std::to_string(u->id) + "/" + std::to_string(u->avatarVersion);
        return ctx.img("ui/avatar.svg");
    };
    // Keeps each top-level comment's id beside its JSON so its replies can be fetched after the
    // first query has finished.
    struct C {
        std::int64_t id;
        Json map;
    };
    std::vector<C> top;
    {
        auto st = ctx.db.query("SELECT id, user_id, name, created_at, content FROM post_comments WHERE post_id = ? "
                               "AND status = 'approved' AND parent_id IS NULL ORDER BY created_at DESC, id DESC",
                               id);
        while (st.step())
            top.push_back({st.i64(0), {{"avatar", avatar(st.opt_i64(1))}, {"name", st.text(2)}, {"date", ctx.date(st.i64(3))},
                                       {"content", st.text(4)}}});
    }
    Json list = Json::array();
    // The count includes replies: 3 top-level comments with 5 replies in all give 8.
    std::int64_t count = static_cast<std::int64_t>(top.size());
    for (auto &c : top) {
        Json childs = Json::array();
        // One query per top-level comment, replies oldest first; only direct replies are fetched,
        // so a reply to a reply never appears.
        auto st = ctx.db.query("SELECT user_id, name, created_at, content FROM post_comments WHERE parent_id = ? "
                               "AND status = 'approved' ORDER BY created_at, id",
                               c.id);
        while (st.step()) {
            childs.push_back({{"avatar", avatar(st.opt_i64(0))}, {"name", st.text(1)}, {"date", ctx.date(st.i64(2))},
                              {"content", st.text(3)}});
            ++count;
        }
        c.map["childs"] = childs;
        list.push_back(c.map);
    }
    return {{"status", "ok"}, {"data", {{"count", count}, {"list", list}}}};
}

Json page_info(Ctx &ctx)
{
    (void)ctx.user("user_code");
    const std::int64_t id = ctx.integer("id", 1, 1'000'000'000);
    (void)ctx.text("token_device", 200);
    auto st = ctx.db.query("SELECT title, content FROM pages WHERE id = ?", id);
    if (!st.step())
        throw ctx.error(404, "not_found", msg(ctx.lang(), "page"));
    // This endpoint sends status as the boolean true, where the others send the string "ok".
    return {{"status", true}, {"data", {{"title", st.text(0)}, {"content", st.text(1)}}}};
}

} // namespace

Json post_card(Ctx &ctx, std::int64_t id)
{
    auto st = ctx.db.query("SELECT title, excerpt, time_study, "
                           "(SELECT COUNT(*) FROM post_comments c WHERE c.post_id = posts.id AND c.status = 'approved'), glyph "
                           "FROM posts WHERE id = ?",
                           id);
    if (!st.step())
        return nullptr;
    // A post without a glyph gets an empty string for img here, whereas post() sends null for its
    // thumbnail.
    return {{"id", std::to_string(id)},
            {"img", st.text(4).empty() ? std::string() : ctx.img("b/" + std::to_string(id) + ".svg")},
            {"title", st.text(0)},
            {"desc", st.text(1)},
            {"time_study", std::to_string(st.i64(2))},
            {"comments_number", std::to_string(st.i64(3))}};
}

void register_content(Shop &shop)
{
    shop.add({"/blog", "keyApi", false, false, blog});
    shop.add({"/cat_posts", "keyApi", false, false, cat_posts});
    shop.add({"/post", "keyApi", false, false, post});
    shop.add({"/listComments", "keyApi", false, false, list_comments});
    // /page_info is registered with "key" where the other routes use "keyApi".
    shop.add({"/page_info", "key", false, false, page_info});
}

} // namespace shop
