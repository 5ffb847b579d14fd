/*
 * Registers gallery scenes for the blog and the support tickets, answered by BlogShop, a
 * process-wide loopback peer with a TestClient. Each scene's prepare calls serve with the routes
 * its screen needs. serve reinstalls the client, drops earlier routes, wraps each payload as
 * {"data": …} (or leaves it unanswered when the payload is discarded), writes the screen words in
 * the current language, seeds three last posts and sets the login state. Paths with no route get
 * the peer's default 404. The payload builders call t, which reads the language each time it runs.
 */
#include "gallery.h"
#include "item_tree.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/home/side_menu.h"
#include "screens/ticket/ticket_rows.h"
#include "services/http_client.h"
#include "shop_entries.h"

#include <QQuickWindow>

// The blog and the support tickets against an in-process shop answering in the gallery's language.
namespace {

// Returns one of the two pointers without copying. Every caller passes string literals, so the
// result stays valid.
const char *t(const char *fa, const char *en)
{
    return Config::isFa() ? fa : en;
}

class BlogShop
{
public:
    static BlogShop &get()
    {
        // Lives until the process ends: the gallery's last scene may still hold a request.
        static BlogShop *shop = new BlogShop;
        return *shop;
    }

    // Answers each path with {"data": …}; a discarded value never answers.
    void serve(std::initializer_list<std::pair<const char *, Json>> routes, bool login = true)
    {
        // Dropping the previous scene's routes first means only the paths listed in this call
        // answer. Anything else falls to the default reply.
        m_client->install();
        m_peer.clear();
        for (const auto &[path, data] : routes) {
            // A discarded value, as made by pending(), becomes Reply::never, so the request stays
            // open and the screen stays in its loading state, as in blog-loading.
            m_peer.route(QString::fromLatin1(path), data.is_discarded() ? RecordingPeer::Reply::never()
                                                                         : RecordingPeer::Reply::json(Json{{"data", data}}));
        }
        // This pointer is used for setLastPosts; the words loop below fetches the home controller
        // again on each call.
        auto *home = &galleryRoot().home();
        // Each entry pairs a word key with its Persian and English text. The whole table is
        // written on every serve, so a scene in either language finds every word.
        const std::pair<const char *, std::pair<const char *, const char *>> words[] = {
            {"blog_text", {"مجله اوروانتا", "Orvanta journal"}},
            {"velora_title_categories_post_page", {"موضوع‌های مجله", "Journal topics"}},
            {"velora_subtitle_categories_post_page", {"موضوع دلخواهتان را انتخاب کنید", "Pick a topic you like"}},
            {"comment_subtitle_post", {"نظرتان را درباره این نوشته بنویسید", "Tell us what you think of this post"}},
            {"text_commts_title", {"دیدگاه‌ها", "Comments"}},
            {"text_commts_subtitle", {"دیدگاه خوانندگان این نوشته", "What readers said"}},
            {"title_send_comment", {"نوشتن دیدگاه", "Write a comment"}},
            {"text_more_posts", {"نوشته‌های بیشتر", "More posts"}},
            {"text_time_study", {"زمان مطالعه", "Reading time"}},
            {"text_min", {"دقیقه", "min"}},
            {"text_comment", {"دیدگاه", "comments"}},
            {"comment", {"دیدگاه", "comments"}},
            {"submit", {"ثبت", "Submit"}},
            {"share", {"اشتراک‌گذاری", "Share"}},
            {"grid_view", {"نمایش شبکه‌ای", "Show as a grid"}},
            {"list_view", {"نمایش فهرستی", "Show as a list"}},
            {"ticket", {"تیکت‌های پشتیبانی", "Support tickets"}},
            {"subject", {"موضوع", "Subject"}},
            {"is_required", {"الزامی است", "is required"}},
            {"department", {"دپارتمان", "Department"}},
            {"product", {"محصول", "Product"}},
            {"priority", {"اولویت", "Priority"}},
            {"message", {"پیام", "Message"}},
            {"send_ticket", {"ارسال تیکت", "Send the ticket"}},
            {"type_a_message", {"پیام خود را بنویسید…", "Type a message…"}},
            {"new_ticket", {"تیکت تازه", "New ticket"}},
            {"send", {"ارسال", "Send"}},
            {"rq_field_text", {"این بخش را پر کنید", "Please fill this in"}},
        };
        for (const auto &[key, text] : words) {
            // t is evaluated here, so each word follows the language that is current when serve
            // runs.
            putWord(galleryRoot().home(), key, t(text.first, text.second));
        }
        // posts(3) gives ids "301" to "303".
        home->setLastPosts(posts(3));
        galleryRoot().auth().setIsLogin(login);
    }

    // A Json of discarded type serves only as a marker; serve tests for it and answers with never
    // instead of data.
    static Json pending() { return Json(Json::value_t::discarded); }

    // Titles cycle every five, so i = 5 reuses titles[0]. Ids are strings counting up from 301:
    // count 3 gives "301", "302" and "303". Every post has an empty img, and its reading time and
    // comment count are strings.
    static Json posts(int count)
    {
        const std::pair<const char *, const char *> titles[] = {
            {"چطور هدفون بی‌سیم مناسب بخریم؟", "How to choose wireless headphones"},
            {"راهنمای انتخاب سایز لباس", "Finding your clothing size"},
            {"بررسی پاوربانک نیرو", "Niroo power bank review"},
            {"چیدمان دنج برای عصرهای پاییز", "A cosy corner for autumn evenings"},
            {"خرید هوشمند در حراج‌ها", "Shopping sales the smart way"},
        };
        Json out = Json::array();
        for (int i = 0; i < count; ++i) {
            const auto &title = titles[i % 5];
            out.push_back({{"id", std::to_string(301 + i)},
                           {"img", ""},
                           {"title", t(title.first, title.second)},
                           {"desc", t("پنج نکته ساده پیش از خرید", "Five simple checks before you buy")},
                           {"time_study", "6"},
                           {"comments_number", "2"}});
        }
        return out;
    }

private:
    BlogShop()
    {
        // qFatal stops the process, because none of the blog scenes can run without the peer.
        if (!m_peer.listen()) {
            qFatal("the blog scenes cannot listen on loopback");
        }
        // Any unrouted path gets a 404 with the body {}. blog-post-failed serves no routes at all,
        // so its /post request gets this reply.
        m_peer.setDefault(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 404));
        // The client is built from the peer only after the peer listens. m_peer is declared before
        // m_client, so it is constructed first.
        m_client = std::make_unique<TestClient>(m_peer);
    }

    RecordingPeer m_peer;
    std::unique_ptr<TestClient> m_client;
};

// Three top categories. Each id is a number while each count is a string.
Json blog()
{
    return {{"list_cat",
             {{{"id", 1}, {"name", t("راهنمای خرید", "Buying guides")}, {"img", ""}, {"count", "9"}},
              {{"id", 2}, {"name", t("معرفی و بررسی", "Reviews")}, {"img", ""}, {"count", "4"}},
              {{"id", 3}, {"name", t("سبک زندگی", "Lifestyle")}, {"img", ""}, {"count", "3"}}}}};
}

// count_posts is 9 as a number. The category has two child categories, and posts(5) covers each of
// the five titles exactly once.
Json category()
{
    return {{"name", t("راهنمای خرید", "Buying guides")},
            {"count_posts", 9},
            {"list_cat_child",
             {{{"id", 4}, {"name", t("راهنمای خرید دیجیتال", "Electronics guides")}, {"img", ""}},
              {{"id", 5}, {"name", t("راهنمای خرید پوشاک", "Clothing guides")}, {"img", ""}}}},
            {"list_posts", BlogShop::posts(5)}};
}

// The body is HTML: one paragraph, then a table with a header row and two rows, each cell passed
// through t. The pieces are joined as std::string so the + operators work on the const char*
// results.
Json post()
{
    const std::string body = std::string("<p>") + t("پیش از خرید، نیاز خود را بنویسید و بودجه را مشخص کنید.",
                                                   "Before buying, write down what you need and what you want to spend.")
        + "</p><table><tr><th>" + t("ویژگی", "Feature") + "</th><th>" + t("اهمیت", "Weight") + "</th></tr><tr><td>"
        + t("عمر باتری", "Battery life") + "</td><td>" + t("زیاد", "High") + "</td></tr><tr><td>"
        + t("حذف نویز", "Noise cancelling") + "</td><td>" + t("متوسط", "Medium") + "</td></tr></table>";
    // thumbnail is null rather than an empty string. more_posts reuses posts(3).
    return {{"post",
             {{"post_title", t("چطور هدفون بی‌سیم مناسب بخریم؟", "How to choose wireless headphones")},
              {"thumbnail", nullptr},
              {"comments_number", "3"},
              {"time_study", "6"},
              {"short_link", "http://127.0.0.1/?p=301"},
              {"content", body}}},
            {"more_posts", BlogShop::posts(3)}};
}

// count 3 matches the comments below: one top comment with one child, plus a second top comment
// with an empty childs array, gives 1 + 1 + 1.
Json comments()
{
    return {{"count", 3},
            {"list",
             {{{"avatar", ""},
               {"name", t("سینا", "Sina")},
               {"date", t("۲ روز پیش", "2 days ago")},
               {"content", t("خیلی کاربردی بود، ممنون!", "Very handy, thanks!")},
               {"childs",
                {{{"avatar", ""},
                  {"name", t("پشتیبانی اوروانتا", "Orvanta support")},
                  {"date", t("دیروز", "Yesterday")},
                  {"content", t("خوشحالیم که مفید بود.", "Glad it helped.")}}}}},
              {{"avatar", ""},
               {"name", t("رها", "Raha")},
               {"date", t("امروز", "Today")},
               {"content", t("کاش درباره حذف نویز بیشتر می‌نوشتید.", "I wish you wrote more about noise cancelling.")},
               {"childs", Json::array()}}}}};
}

Json tickets()
{
    // Five subjects produce five tickets.
    const std::pair<const char *, const char *> subjects[] = {
        {"پیگیری ارسال سفارش 1002", "Where is order 1002?"},
        {"تعویض سایز پیراهن", "Swapping a shirt for another size"},
        {"گارانتی پاوربانک", "Power bank warranty"},
        {"فاکتور رسمی سفارش", "An official invoice for my order"},
        {"کد تخفیف اعمال نشد", "The discount code did not apply"},
    };
    Json out = Json::array();
    // The ids count down from 12, so the five tickets get "12", "11", "10", "9" and "8".
    int id = 12;
    for (const auto &s : subjects) {
        // The post-decrement uses the current id before lowering it, so the first ticket is "12".
        out.push_back({{"ticket_id", std::to_string(id--)},
                       {"subject", t(s.first, s.second)},
                       {"date_qustion", t("۲۴ آذر ۱۴۰۵", "15 Dec 2026")},
                       {"content", ""},
                       {"display_name", t("نیکا", "Nika")},
                       {"sender_id", 2}});
    }
    return out;
}

// Two departments; only the second sets require_product to true. There is one product and one
// priority, and both show flags are true. The key names are used as written.
Json newTicketPage()
{
    return {{"departments",
             {{{"label", t("فروش و پیگیری سفارش", "Sales and orders")}, {"value", "sales"}, {"require_product", false}},
              {{"label", t("پشتیبانی فنی کالا", "Product support")}, {"value", "support"}, {"require_product", true}}}},
            {"products", {{{"label", t("پاوربانک نیرو", "Niroo power bank")}, {"value", "114"}}}},
            {"priorities", {{{"label", t("معمولی", "Normal")}, {"value", "normal"}}}},
            {"show_field_priority", true},
            {"show_field_paroduct", true}};
}

// As the list hands it over: read from the shop's ticket.
QVariant ticket()
{
    // Ticket::read is given the same keys as the entries from tickets(), with id "12" like the
    // first entry. ticket() is called while blogScenes is being built, so its t calls use the
    // language current at that moment.
    return QVariant::fromValue(Ticket::read({{"ticket_id", "12"},
                                             {"subject", t("پیگیری ارسال سفارش 1002", "Where is order 1002?")},
                                             {"content", t("سلام، سفارش 1002 من هنوز ارسال نشده است. لطفا راهنمایی کنید.",
                                                           "Hello, my order 1002 has not shipped yet. Could you check?")},
                                             {"display_name", t("نیکا", "Nika")},
                                             {"date_qustion", t("۲۱ آذر ۱۴۰۵", "12 Dec 2026")},
                                             {"sender_id", 2}}));
}

Json replies()
{
    // user_id is the number 1 in the first reply and the string "2" in the second, so both forms
    // reach the ticket screen.
    return {{{"text", t("سلام نیکا جان، سفارش شما امروز به پست تحویل می‌شود و کد رهگیری پیامک خواهد شد.",
                        "Hello Nika, your order goes to the post office today; the tracking code will follow by SMS.")},
             {"display_name", t("پشتیبانی اوروانتا", "Orvanta support")},
             {"time_answer", t("۲۱ آذر ۱۴۰۵", "12 Dec 2026")},
             {"user_id", 1}},
            {{"text", t("ممنون از پیگیری شما!", "Thank you for checking!")},
             {"display_name", t("نیکا", "Nika")},
             {"time_answer", t("۲۱ آذر ۱۴۰۵", "12 Dec 2026")},
             {"user_id", "2"}}};
}

} // namespace

// Scenes that need more than loading call an item method by object name: listButton switches the
// category to list view, commentSheet opens the comment form, and sendTicket is pressed with no
// fields filled. blog-loading has no settleMs.
static GalleryScenes blogScenes{
    {.name = QStringLiteral("blog-front"),
     .screen = Screen::Blog,
     .prepare = [] { BlogShop::get().serve({{"/blog", blog()}}); },
     .settleMs = 900},
    // The side menu over a screen pushed from it.
    {.name = QStringLiteral("blog-front-menu"),
     .screen = Screen::Blog,
     .prepare = [] { BlogShop::get().serve({{"/blog", blog()}}); },
     .act = [](QQuickWindow &) { galleryRoot().sideMenu().requestOpen(); },
     .settleMs = 900},
    {.name = QStringLiteral("blog-loading"),
     .screen = Screen::Blog,
     .prepare = [] { BlogShop::get().serve({{"/blog", BlogShop::pending()}}); }},
    {.name = QStringLiteral("blog-category-grid"),
     .screen = Screen::BlogCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("1")}},
     .prepare = [] { BlogShop::get().serve({{"/cat_posts", category()}}); },
     .settleMs = 900},
    {.name = QStringLiteral("blog-category-list"),
     .screen = Screen::BlogCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("1")}},
     .prepare = [] { BlogShop::get().serve({{"/cat_posts", category()}}); },
     .act = [](QQuickWindow &w) { galleryCall(w, "listButton", "clicked"); },
     .settleMs = 900},
    {.name = QStringLiteral("blog-post-table"),
     .screen = Screen::Post,
     .args = {{QStringLiteral("id"), 301}},
     .prepare = [] { BlogShop::get().serve({{"/post", post()}}); },
     .settleMs = 900},
    {.name = QStringLiteral("blog-post-failed"),
     .screen = Screen::Post,
     .args = {{QStringLiteral("id"), 301}},
     .prepare = [] { BlogShop::get().serve({}); },
     .settleMs = 900},
    {.name = QStringLiteral("blog-comments"),
     .screen = Screen::PostComments,
     .args = {{QStringLiteral("id"), QStringLiteral("301")}},
     .prepare = [] { BlogShop::get().serve({{"/listComments", comments()}}); },
     .settleMs = 900},
    {.name = QStringLiteral("blog-comment-form"),
     .screen = Screen::PostComments,
     .args = {{QStringLiteral("id"), QStringLiteral("301")}},
     .prepare = [] { BlogShop::get().serve({{"/listComments", comments()}}); },
     .act = [](QQuickWindow &w) { galleryCall(w, "commentSheet", "open"); },
     .settleMs = 900},
    {.name = QStringLiteral("ticket-list"),
     .screen = Screen::Tickets,
     .prepare = [] { BlogShop::get().serve({{"/tickets", tickets()}}); },
     .settleMs = 900},
    {.name = QStringLiteral("ticket-list-menu"),
     .screen = Screen::Tickets,
     .prepare = [] { BlogShop::get().serve({{"/tickets", tickets()}}); },
     .act = [](QQuickWindow &) { galleryRoot().sideMenu().requestOpen(); },
     .settleMs = 900},
    {.name = QStringLiteral("ticket-list-empty"),
     .screen = Screen::Tickets,
     .prepare = [] { BlogShop::get().serve({{"/tickets", Json::array()}}); },
     .settleMs = 900},
    {.name = QStringLiteral("ticket-new-missing-field"),
     .screen = Screen::NewTicket,
     .prepare = [] { BlogShop::get().serve({{"/tickets/new/page", newTicketPage()}}); },
     .act = [](QQuickWindow &w) { galleryCall(w, "sendTicket", "clicked"); },
     .settleMs = 900},
    {.name = QStringLiteral("ticket-conversation"),
     .screen = Screen::Ticket,
     .args = {{QStringLiteral("ticket"), ticket()}},
     .prepare = [] { BlogShop::get().serve({{"/ticket/replies", replies()}}); },
     .settleMs = 900},
};
