/*
 * Builds the app's user-facing text in two languages. Each *_words function hands table a braced
 * list of key, Farsi and English triples; table keeps one column according to the Lang and returns
 * a flat Json object from key to text, rebuilt on every call. msg serves single server messages
 * instead: it looks the key up in a function-local static map and puts the caller's argument in
 * the text's first "{}". Apart from that map, which is built on msg's first call and only read
 * after that, the functions share no state and need no order of calls.
 */
#include "words.h"

#include <map>
#include <stdexcept>

namespace shop {

namespace {

// One row of a word table, filled by aggregate initialisation from a braced triple in the order
// key, fa, en. Swapping the last two strings in a row would swap the languages for that key alone,
// and nothing would report it.
struct Entry {
    // Key the client reads the text under. It is matched byte for byte, so its spelling, odd or
    // not, must stay exactly as the reading side expects.
    const char *key;
    // Text returned when the Lang is Lang::Fa. Like the other two fields, it points at a string
    // literal that lives for the whole program, so the table owns nothing and frees nothing.
    const char *fa;
    // Text returned for every Lang value other than Lang::Fa, since table tests only for Fa.
    const char *en;
};

// Turns a list of triples into one Json object holding a single language. The loop visits the
// entries in list order and writes one member per key. If a key appeared twice in the same list,
// the later row's text would be the one left in the object. An empty list gives an empty object
// rather than null.
Json table(Lang lang, std::initializer_list<Entry> entries)
{
    // Starts from an explicit empty object, so the result is an object even when entries is empty,
    // and the callers' return type stays the same shape in every case.
    Json out = Json::object();
    for (const auto &e : entries)
        out[e.key] = lang == Lang::Fa ? e.fa : e.en;
    // Returned by value, so every caller gets its own fresh object and can add to it or change it
    // without touching later calls.
    return out;
}

} // namespace

// Word table for the app's main screens, grouped by the screen comments inside the list: shell,
// front page, menu, product, reviews, cart, checkout, sign-in, account, blog and tickets. The
// table is built anew on each call, so its cost grows with the number of rows. The same key may
// appear in another table with other text. "text_min" reads "min" here, as a unit of reading time,
// but "Smallest amount" in wallet_words. The two never clash because each table becomes its own
// object.
Json app_words(Lang lang)
{
    // Every row follows the key, Farsi, English order. A row added with only two strings would not
    // compile, because Entry's third field has no default and the pointer would be left null.
    return table(lang, {
        // shell, snackbars and failures
        {"error_text", "خطا", "Error"},
        {"currency", "تومان", "Toman"},
        {"site_error", "پاسخی از فروشگاه دریافت نشد، دوباره تلاش کنید", "The shop did not answer, please try again"},
        {"alert_error_connect", "ارتباط با فروشگاه برقرار نشد", "Could not reach the shop"},
        {"error_internet", "اتصال اینترنت خود را بررسی کنید", "Check your internet connection"},
        {"internet_req", "برای این کار به اینترنت نیاز دارید", "This needs an internet connection"},
        {"text_nonet", "اتصال اینترنت برقرار نیست", "You are offline"},
        {"home_text", "خانه", "Home"},
        {"categories", "دسته‌بندی‌ها", "Categories"},
        {"cart", "سبد خرید", "Cart"},
        {"profile_text", "حساب من", "My account"},
        {"d_back", "برای خروج، دوباره دکمه بازگشت را بزنید", "Press back again to leave"},
        {"search_in", "جستجو در اوروانتا", "Search Orvanta"},
        {"title_new_app", "نسخه تازه اپلیکیشن آماده است", "A new version of the app is ready"},
        {"continue", "ادامه", "Continue"},
        {"app_close", "خروج", "Close"},
        // front page and cards
        {"shop_by_category", "خرید بر اساس دسته‌بندی", "Shop by category"},
        {"title_latest_posts", "تازه‌های مجله", "From the journal"},
        {"subtitle_latest_posts", "راهنمای خرید و نکته‌های کاربردی", "Buying guides and handy tips"},
        {"view_all", "مشاهده همه", "View all"},
        {"in_stock", "موجود در انبار", "In stock"},
        {"o_stock", "ناموجود", "Out of stock"},
        {"text_min", "دقیقه", "min"},
        {"text_comment", "دیدگاه", "comments"},
        {"item", "کالا", "items"},
        {"no_results_text", "نتیجه‌ای پیدا نشد", "Nothing found"},
        // side menu
        {"text_login_btn", "ورود / ثبت‌نام", "Sign in / Register"},
        {"favorites", "علاقه‌مندی‌ها", "Favourites"},
        {"blog_text", "مجله اوروانتا", "Orvanta journal"},
        {"logout", "خروج از حساب", "Sign out"},
        {"ticket", "تیکت‌های پشتیبانی", "Support tickets"},
        // product page
        {"amazing_offers", "پیشنهاد شگفت‌انگیز", "Amazing offer"},
        {"user_reviews", "دیدگاه کاربران", "reviews"},
        {"vendor", "فروشنده", "Seller"},
        {"q_stock", "موجودی انبار", "Left in stock"},
        {"related_products", "محصولات مرتبط", "Related products"},
        {"product_features", "مشخصات محصول", "Specifications"},
        {"product_description", "توضیحات محصول", "Description"},
        {"comments", "دیدگاه‌ها", "Reviews"},
        {"comment", "دیدگاه", "comments"},
        {"add_cart", "افزودن به سبد خرید", "Add to cart"},
        {"in_cart", "در سبد خرید شما", "In your cart"},
        {"view", "مشاهده", "View"},
        {"account_not_verified", "برای خرید باید حساب شما تایید شود", "Your account must be verified before buying"},
        // reviews
        {"comments_of", "دیدگاه‌های", "Reviews of"},
        {"send_comment", "ثبت دیدگاه", "Write a review"},
        {"comment_subtitle", "نظر خریداران درباره این کالا", "What buyers say about it"},
        {"purchaser", "خریدار", "Buyer"},
        {"submit", "ثبت", "Submit"},
        // cart
        {"add_product", "کالا به سبد خرید اضافه شد", "Added to your cart"},
        {"alert_error_more", "بیش از این تعداد موجود نیست", "No more of this in stock"},
        {"cart_total", "جمع سبد خرید", "Cart total"},
        {"increase_quantity", "یکی بیشتر", "One more"},
        {"decrease_quantity", "یکی کمتر", "One less"},
        {"delete_from_cart", "حذف از سبد خرید", "Remove from the cart"},
        {"try_again", "دوباره تلاش کنید", "Try again"},
        {"continuation", "ادامه فرایند خرید", "Continue"},
        {"price", "قیمت", "Price"},
        {"price_d", "قیمت با تخفیف", "Sale price"},
        // checkout and orders
        {"text_checkout", "تکمیل خرید", "Checkout"},
        {"total_amount", "مبلغ قابل پرداخت", "Amount to pay"},
        {"hint_text_phone", "شماره موبایل", "Mobile number"},
        {"order_details", "جزئیات سفارش", "Order details"},
        {"payment_method", "روش پرداخت", "Payment method"},
        {"text_payment_method", "پرداخت با", "Paid with"},
        {"order_number", "شماره سفارش", "Order number"},
        {"date", "تاریخ", "Date"},
        {"order_status", "وضعیت سفارش", "Status"},
        {"no_orders", "هنوز سفارشی ثبت نکرده‌اید", "You have no orders yet"},
        {"orders", "سفارش‌های من", "My orders"},
        // sign-in
        {"text_login", "نام کاربری یا ایمیل خود را وارد کنید", "Enter your user name or e-mail"},
        {"text_login_sms", "شماره موبایل خود را وارد کنید", "Enter your mobile number"},
        {"forget_pass_text", "رمز عبور را فراموش کرده‌اید؟", "Forgot your password?"},
        {"text_low_app", "ورود شما به معنای پذیرش قوانین اوروانتا است", "Signing in means you accept Orvanta's terms"},
        {"viwe_low_text", "مطالعه قوانین و مقررات", "Read the terms"},
        {"support", "پشتیبانی", "Support"},
        {"enter_valid_phonenumber", "یک شماره موبایل معتبر وارد کنید", "Enter a valid mobile number"},
        {"code_verifcation_btn", "تایید", "Confirm"},
        {"text_operation_btn", "لطفا صبر کنید…", "Please wait…"},
        {"rq_field_text", "پر کردن این فیلد الزامی است", "This field is required"},
        {"user_not_found", "کاربری با این مشخصات پیدا نشد", "No account matches this"},
        {"pass_title", "رمز عبور خود را وارد کنید", "Enter your password"},
        {"pass_subtitle", "رمز عبور حساب خود را وارد کنید", "type the password of your account"},
        {"password_text", "رمز عبور", "Password"},
        {"d_name", "نام نمایشی", "Display name"},
        {"referral_code", "کد معرف (اختیاری)", "Referral code (optional)"},
        {"show_password", "نمایش رمز عبور", "Show the password"},
        {"hide_password", "پنهان کردن رمز عبور", "Hide the password"},
        {"social_link", "ما در شبکه‌های اجتماعی", "Follow us"},
        {"username", "نام کاربری", "User name"},
        {"send_code", "ارسال کد تایید", "Send the code"},
        {"code_verifcation_title", "کد تایید را وارد کنید", "Enter the code"},
        {"code_verifcation_help", "کد پنج رقمی پیامک‌شده را وارد کنید", "Type the five-digit code we texted you"},
        {"resend", "ارسال دوباره کد", "Send a new code"},
        {"enter_email", "ایمیل یا نام کاربری خود را وارد کنید", "Enter your e-mail or user name"},
        {"text_lost_pass_btn", "بازیابی رمز عبور", "Reset the password"},
        {"code_sent_to", "کد تایید ارسال شد به", "Code sent to"},
        // account
        {"contactus", "تماس با ما", "Call us"},
        {"my_orders", "سفارش‌های من", "My orders"},
        {"proccessing", "در حال پردازش", "Processing"},
        {"paid", "تکمیل شده", "Completed"},
        {"cancelled", "لغو شده", "Cancelled"},
        {"all_orders", "همه سفارش‌ها", "All orders"},
        {"myaccount_info", "اطلاعات حساب کاربری", "Account details"},
        {"notifications", "اعلان‌ها", "Notifications"},
        {"no_favorites", "فهرست علاقه‌مندی‌های شما خالی است", "You have no favourites yet"},
        {"f_name", "نام", "First name"},
        {"l_name", "نام خانوادگی", "Last name"},
        {"email", "ایمیل", "E-mail"},
        {"r_pass", "تکرار رمز عبور", "Repeat the password"},
        {"update", "ذخیره تغییرات", "Save changes"},
        {"wallet", "کیف پول", "Wallet"},
        {"validity", "افزایش اعتبار", "Top up"},
        // blog
        {"velora_title_categories_post_page", "موضوع‌های مجله", "Journal topics"},
        {"velora_subtitle_categories_post_page", "موضوع دلخواهتان را انتخاب کنید", "Pick a topic you like"},
        {"comment_subtitle_post", "نظرتان را درباره این نوشته بنویسید", "Tell us what you think of this post"},
        {"text_commts_title", "دیدگاه‌ها", "Comments"},
        {"text_commts_subtitle", "دیدگاه خوانندگان این نوشته", "What readers said"},
        {"title_send_comment", "نوشتن دیدگاه", "Write a comment"},
        {"text_more_posts", "نوشته‌های بیشتر", "More posts"},
        {"text_time_study", "زمان مطالعه", "Reading time"},
        {"share", "اشتراک‌گذاری", "Share"},
        {"grid_view", "نمایش شبکه‌ای", "Show as a grid"},
        {"list_view", "نمایش فهرستی", "Show as a list"},
        // tickets
        {"subject", "موضوع", "Subject"},
        {"is_required", "الزامی است", "is required"},
        {"department", "دپارتمان", "Department"},
        {"product", "محصول", "Product"},
        {"priority", "اولویت", "Priority"},
        {"message", "پیام", "Message"},
        {"send_ticket", "ارسال تیکت", "Send the ticket"},
        {"all_fiels_are_required", "لطفا همه موارد را کامل کنید", "Please fill in every field"},
        {"type_a_message", "پیام خود را بنویسید…", "Type a message…"},
        {"new_ticket", "تیکت تازه", "New ticket"},
        {"send", "ارسال", "Send"},
    });
}

// Labels for the product list's sort choices, kept apart from app_words so they come back as their
// own small object. The sort_price_desc and sort_price keys are paired with the high-to-low and
// low-to-high labels, so a label must stay with the key it describes.
Json sort_words(Lang lang)
{
    // Five rows, so the returned object has five members in either language.
    return table(lang, {
        {"sort_date", "جدیدترین", "Newest"},
        {"sort_popularity", "پرفروش‌ترین", "Best selling"},
        {"sort_rating", "محبوب‌ترین", "Top rated"},
        {"sort_price_desc", "گران‌ترین", "Price: high to low"},
        {"sort_price", "ارزان‌ترین", "Price: low to high"},
    });
}

// Text for the checkout steps: recipient details, shipping, the bill, the coupon, the wallet share
// and the closing thank-you. Keys here may repeat ones in app_words without harm, because this
// list is turned into a separate object.
Json checkout_words(Lang lang)
{
    // Built through the same table helper, so checkout_words(Lang::Fa) and
    // checkout_words(Lang::En) return the same keys and differ only in the text.
    return table(lang, {
        {"complete_info", "اطلاعات گیرنده را کامل کنید", "Who receives the order?"},
        {"save_info", "ذخیره و ادامه", "Save and continue"},
        {"choose_shipping", "شیوه ارسال را انتخاب کنید", "Choose how to ship"},
        {"province", "استان", "Province"},
        {"city", "شهر", "City"},
        {"postal_code", "کد پستی", "Postcode"},
        {"edit_info", "ویرایش اطلاعات", "Edit the address"},
        {"your_bill", "صورتحساب شما", "Your bill"},
        {"products_total", "جمع کالاها", "Products"},
        {"shipping_cost", "هزینه ارسال", "Shipping"},
        {"have_coupon", "کد تخفیف دارید؟", "Have a coupon?"},
        {"apply_coupon", "اعمال کد", "Apply"},
        {"coupon", "کد تخفیف", "Coupon code"},
        {"pay_with_wallet", "پرداخت بخشی از مبلغ با کیف پول", "Pay part with the wallet"},
        {"choose_payment", "شیوه پرداخت را انتخاب کنید", "Choose how to pay"},
        {"order_thankyou", "سپاسگزاریم، سفارش شما با موفقیت ثبت شد.", "Thank you, your order is in."},
        {"go_to_orders", "رفتن به سفارش‌های من", "Go to my orders"},
    });
}

// Wallet screen labels. "text_min" here carries the smallest-amount label, while app_words uses
// the same key for minutes. A reader that merged the two objects would keep only one of the two
// meanings.
Json wallet_words(Lang lang)
{
    // Each call returns a new six-member object in the chosen language.
    return table(lang, {
        {"wallet_balance", "موجودی کیف پول", "Wallet balance"},
        {"icrement_wallet", "افزایش موجودی", "Top up"},
        {"reduction_wallet", "برداشت", "Payment"},
        {"transactions", "تراکنش‌ها", "Transactions"},
        {"text_amount", "مبلغ (تومان)", "Amount (Toman)"},
        {"text_min", "حداقل مبلغ", "Smallest amount"},
    });
}

// Review form text: the title, the prompt to pick a rating and five rating words listed from best
// ("perfect") to worst ("poor").
Json review_words(Lang lang)
{
    // Same construction as the other tables. The rating words are plain keys, and nothing in this
    // function ties them to numbers.
    return table(lang, {
        {"review_title", "دیدگاه شما", "Your review"},
        {"rq_rate_text", "لطفا امتیاز خود را انتخاب کنید", "Please choose a rating"},
        {"perfect", "عالی", "Excellent"},
        {"good", "خوب", "Good"},
        {"average", "معمولی", "Fair"},
        {"not_bad", "بد نیست", "Not bad"},
        {"poor", "ضعیف", "Poor"},
    });
}

// Returns one server message in the requested language, with arg put in place of the message's
// first "{}". For example, msg(Lang::En, "coupon_min", "50000") gives "This coupon needs a cart of
// at least 50000 Toman". Messages without a placeholder, such as "cart_empty", ignore arg
// completely. An unknown key throws std::logic_error instead of returning text, so every key a
// caller passes must exist in this map.
std::string msg(Lang lang, const std::string &key, const std::string &arg)
{
    // Function-local static map, built once on msg's first call and only read after that. It maps
    // each key to a pair whose first member is the Farsi text and whose second is the English.
    // Keys in std::map are unique, so each key has exactly one pair. Several entries, such as
    // product, category and post, hold only a noun and no placeholder.
    static const std::map<std::string, std::pair<const char *, const char *>> messages = {
        {"missing_field", {"فیلد «{}» ارسال نشده است", "The field '{}' is missing"}},
        {"bad_field", {"مقدار فیلد «{}» معتبر نیست", "The field '{}' is not valid"}},
        {"too_long", {"فیلد «{}» بیش از اندازه طولانی است", "The field '{}' is too long"}},
        {"too_large", {"حجم درخواست بیش از حد مجاز است", "The request is too large"}},
        {"bad_body", {"بدنه درخواست قابل خواندن نیست", "The request body cannot be read"}},
        {"bad_type", {"نوع محتوای درخواست پشتیبانی نمی‌شود", "This content type is not accepted"}},
        {"no_key", {"کلید API ارسال نشده است", "The API key is missing"}},
        {"bad_key", {"کلید API نادرست است", "The API key is wrong"}},
        {"bad_host", {"این درخواست برای این فروشگاه نیست", "This request is not for this shop"}},
        {"no_endpoint", {"چنین مسیری در API وجود ندارد", "There is no such API path"}},
        {"not_found", {"{} پیدا نشد", "{} not found"}},
        {"need_login", {"ابتدا وارد حساب کاربری خود شوید", "Please sign in first"}},
        {"server_error", {"خطای داخلی فروشگاه", "The shop had an internal error"}},
        {"product", {"محصول", "Product"}},
        {"category", {"دسته‌بندی", "Category"}},
        {"post", {"نوشته", "Post"}},
        {"page", {"صفحه", "Page"}},
        {"ticket", {"تیکت", "Ticket"}},
        {"out_of_stock", {"این کالا موجود نیست", "This product is out of stock"}},
        {"not_buyable", {"این کالا را نمی‌توان خرید", "This product cannot be bought"}},
        {"choose_variation", {"لطفا یکی از گونه‌های این کالا را انتخاب کنید", "Please choose one of the product's options"}},
        {"cart_empty", {"سبد خرید شما خالی است", "Your cart is empty"}},
        {"stock_changed", {"موجودی «{}» کافی نیست", "Not enough '{}' left in stock"}},
        {"fill_billing", {"ابتدا اطلاعات گیرنده را ثبت کنید", "Please fill in the delivery details first"}},
        {"required_fields", {"این فیلدها الزامی هستند: {}", "These fields are required: {}"}},
        {"bad_province", {"استان انتخاب‌شده معتبر نیست", "The province is not valid"}},
        {"bad_city", {"شهر انتخاب‌شده در این استان نیست", "The city is not in that province"}},
        {"bad_shipping", {"این شیوه ارسال در دسترس نیست", "This shipping method is not available"}},
        {"shipping_set", {"شیوه ارسال ثبت شد", "Shipping method saved"}},
        {"billing_saved", {"اطلاعات گیرنده ثبت شد", "Delivery details saved"}},
        {"coupon_unknown", {"کد تخفیف «{}» وجود ندارد", "There is no coupon '{}'"}},
        {"coupon_expired", {"مهلت استفاده از کد تخفیف «{}» تمام شده است", "The coupon '{}' has expired"}},
        {"coupon_used_up", {"ظرفیت استفاده از کد تخفیف «{}» تمام شده است", "The coupon '{}' has been used up"}},
        {"coupon_min", {"این کد برای خرید بالای {} تومان است", "This coupon needs a cart of at least {} Toman"}},
        {"coupon_empty", {"کد تخفیف را وارد کنید", "Please type a coupon code"}},
        {"coupon_topup", {"کد تخفیف برای شارژ کیف پول قابل استفاده نیست", "Coupons do not apply to wallet top-ups"}},
        {"wallet_empty", {"موجودی کیف پول شما صفر است", "Your wallet is empty"}},
        {"wallet_low", {"موجودی کیف پول برای پرداخت کافی نیست", "Your wallet does not hold enough"}},
        {"wallet_topup", {"شارژ کیف پول را نمی‌توان با کیف پول پرداخت", "A wallet top-up cannot be paid from the wallet"}},
        {"wallet_partial", {"{} تومان از کیف پول شما کسر می‌شود", "{} Toman will be taken from your wallet"}},
        {"wallet_offer", {"موجودی کیف پول شما {} تومان است؛ می‌توانید بخشی از مبلغ را با آن بپردازید",
                          "Your wallet holds {} Toman; you can pay part of the order with it"}},
        {"wallet_min", {"حداقل مبلغ شارژ {} تومان است", "The smallest top-up is {} Toman"}},
        {"wallet_max", {"حداکثر مبلغ شارژ {} تومان است", "The largest top-up is {} Toman"}},
        {"wallet_topup_title", {"افزایش موجودی کیف پول", "Wallet top-up"}},
        {"bad_gateway", {"این روش پرداخت در دسترس نیست", "This payment method is not available"}},
        {"order_placed", {"سفارش شما ثبت شد", "Your order is placed"}},
        {"order_to_bank", {"سفارش شما ثبت شد؛ برای پرداخت به درگاه بانک هدایت می‌شوید",
                           "Your order is placed; you will be taken to the bank to pay"}},
        {"review_saved", {"دیدگاه شما منتشر شد", "Your review is published"}},
        {"review_held", {"دیدگاه شما ثبت شد و پس از تایید نمایش داده می‌شود", "Thanks, your review will show once approved"}},
        {"comment_saved", {"دیدگاه شما منتشر شد", "Your comment is published"}},
        {"comment_held", {"دیدگاه شما ثبت شد و پس از تایید نمایش داده می‌شود", "Thanks, your comment will show once approved"}},
        {"review_login", {"برای ثبت دیدگاه ابتدا وارد حساب خود شوید", "Please sign in to write a review"}},
        {"review_rate", {"لطفا امتیازی از ۱ تا ۵ انتخاب کنید", "Please choose a rating from 1 to 5"}},
        {"markup", {"متن نباید برچسب HTML داشته باشد", "The text may not hold HTML tags"}},
        {"markup_name", {"نام نباید برچسب HTML داشته باشد", "A name may not hold HTML tags"}},
        {"review_empty", {"متن دیدگاه خالی است", "The review is empty"}},
        {"bad_phone", {"شماره موبایل معتبر نیست", "This is not a valid mobile number"}},
        {"bad_username", {"نام کاربری باید ۳ تا ۶۰ حرف لاتین، رقم یا یکی از . _ - @ باشد",
                          "A user name has 3 to 60 Latin letters, digits or . _ - @"}},
        {"user_exists", {"این حساب قبلا ثبت شده است؛ وارد شوید", "This account already exists; please sign in"}},
        {"user_unknown", {"کاربری با این مشخصات پیدا نشد", "No account matches this"}},
        {"register_closed", {"ثبت‌نام در فروشگاه بسته است", "Registration is closed"}},
        {"bad_login", {"نام کاربری یا رمز عبور نادرست است", "The user name or password is wrong"}},
        {"too_many_tries", {"تلاش‌های ناموفق زیاد بود؛ {} ثانیه دیگر دوباره تلاش کنید", "Too many failed tries; try again in {} seconds"}},
        {"short_password", {"رمز عبور باید دست‌کم ۶ کاراکتر باشد", "A password needs at least 6 characters"}},
        {"password_mismatch", {"رمز عبور و تکرار آن یکسان نیستند", "The two passwords differ"}},
        {"need_display", {"نام نمایشی را وارد کنید", "Please enter a display name"}},
        {"bad_referral", {"کد معرف معتبر نیست", "The referral code is not valid"}},
        {"bad_email", {"ایمیل معتبر نیست", "The e-mail address is not valid"}},
        {"email_taken", {"این ایمیل برای حساب دیگری ثبت شده است", "This e-mail belongs to another account"}},
        {"bad_code", {"کد تایید نادرست است", "The code is wrong"}},
        {"code_expired", {"کد تایید منقضی شده است؛ کد جدید بگیرید", "The code has expired; ask for a new one"}},
        {"code_none", {"کد تاییدی برای این شماره ارسال نشده است", "No code was sent for this account"}},
        {"code_attempts", {"تعداد تلاش‌ها بیش از حد مجاز بود؛ کد جدید بگیرید", "Too many tries; ask for a new code"}},
        {"code_rate", {"تعداد درخواست کد زیاد است؛ کمی بعد دوباره تلاش کنید", "Too many codes asked for; try again later"}},
        {"code_wait", {"کد قبلی هنوز معتبر است؛ {} ثانیه دیگر دوباره تلاش کنید", "The last code is still valid; try again in {} seconds"}},
        {"sms_code", {"اوروانتا: کد تایید شما {} است. این کد را به کسی ندهید.", "Orvanta: your code is {}. Do not share it."}},
        {"profile_saved", {"اطلاعات حساب شما ذخیره شد", "Your details are saved"}},
        {"bad_picture", {"تصویر باید فایل JPG یا PNG تا ۲ مگابایت باشد", "The picture must be a JPG or PNG file up to 2 MB"}},
        {"ticket_sent", {"تیکت شما ثبت شد", "Your ticket is open"}},
        {"ticket_subject", {"موضوع تیکت را بنویسید", "Please write a subject"}},
        {"ticket_content", {"متن تیکت را بنویسید", "Please write a message"}},
        {"ticket_department", {"دپارتمان انتخاب‌شده معتبر نیست", "Please choose a department"}},
        {"ticket_product", {"برای این دپارتمان انتخاب محصول الزامی است", "This department needs a product"}},
        {"ticket_priority", {"اولویت انتخاب‌شده معتبر نیست", "Please choose a priority"}},
        {"ticket_ack", {"سلام، تیکت شما دریافت شد و همکاران ما به‌زودی پاسخ می‌دهند.",
                        "Hello, we got your ticket and will answer soon."}},
        {"reply_empty", {"متن پاسخ خالی است", "The reply is empty"}},
        {"notify_order_title", {"سفارش {} ثبت شد", "Order {} is placed"}},
        {"notify_order_text", {"سفارش شما ثبت شد و وضعیت آن را می‌توانید در بخش سفارش‌ها ببینید.",
                               "Your order is in; follow it under My orders."}},
        {"notify_paid_title", {"پرداخت سفارش {} انجام شد", "Order {} is paid"}},
        {"notify_paid_text", {"پرداخت شما با موفقیت انجام شد و سفارش در حال پردازش است.", "We got your payment and are preparing the order."}},
        {"notify_welcome_title", {"به اوروانتا خوش آمدید", "Welcome to Orvanta"}},
        {"notify_welcome_text", {"حساب شما ساخته شد. از خرید لذت ببرید!", "Your account is ready. Happy shopping!"}},
        {"referral_note", {"هدیه معرفی دوست", "Gift for inviting a friend"}},
        {"order_payment_note", {"پرداخت سفارش {}", "Payment of order {}"}},
        {"order_refund_note", {"بازگشت مبلغ سفارش لغوشده {}", "Refund of cancelled order {}"}},
        {"topup_note", {"افزایش موجودی با سفارش {}", "Top-up by order {}"}},
        {"gateway_wallet", {"پرداخت با کیف پول", "Pay from the wallet"}},
        {"gateway_bank", {"درگاه بانک نمونه", "Demo bank"}},
        {"gateway_cod", {"پرداخت در محل", "Cash on delivery"}},
    };
    // A single lookup in the map. The key must match exactly, including case.
    const auto it = messages.find(key);
    // A missing key is treated as a programming error rather than user input, so it throws.
    // Callers that let this escape get an exception instead of an empty string.
    if (it == messages.end())
        throw std::logic_error("no message " + key);
    // Copies the chosen literal into a local string. The replace below therefore edits only this
    // copy, and the shared static table keeps its "{}" for the next call.
    std::string text = lang == Lang::Fa ? it->second.first : it->second.second;
    // Only the first "{}" is looked for and replaced. A message with two placeholders would keep
    // its second "{}" unchanged. If arg itself holds "{}", it is not replaced again, because the
    // search runs once before the replace. Since "{}" is plain ASCII, the byte search works inside
    // UTF-8 Farsi text. pos is a byte offset, and replacing 2 bytes removes exactly the two
    // braces.
    if (const auto pos = text.find("{}"); pos != std::string::npos)
        text.replace(pos, 2, arg);
    // Returned by value. If the key has no "{}", the text comes back as stored, whatever arg
    // holds, even when arg is empty.
    return text;
}

} // namespace shop
