/*
 * Copies a parsed post into the texts its page shows, with each missing optional field read as
 * empty.
 */
#include "screens/blog/post_info.h"

#include "models/rich_text.h"
#include "models/shop_text_css.h"

PostInfo PostInfo::read(const Post &post, bool fa)
{
    PostInfo info;
    info.title = post.postTitle;
    info.thumbnail = post.thumbnail.value_or(QString());
    info.timeStudy = post.timeStudy.value_or(QString());
    info.commentsNumber = post.commentsNumber.value_or(QString());
    // The body's tables are stretched first, then the body is styled with the article stylesheet
    // for the chosen language.
    info.content = styledRichText(stretchTables(post.content.value_or(QString()), true), shopTextCss(ShopText::Article, fa), fa);
    info.shortLink = post.shortLink;
    return info;
}
