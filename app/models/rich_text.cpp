#include "models/rich_text.h"
#include "models/resource_recorder.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

// The scanner below reads tags the way Qt's own HTML reader does (every '<' opens a tag,
// quoted values run to their closing quote, unquoted ones stop at blanks, '<', '=', '>' or
// "/>"), so what it drops is exactly what the text engine would have loaded.
namespace {

bool isWebAddress(QStringView value)
{
    const QStringView v = value.trimmed();
    return v.startsWith(u"http://", Qt::CaseInsensitive) || v.startsWith(u"https://", Qt::CaseInsensitive);
}

// Inline styles: url(...) only for web addresses, no imports; escapes could hide either.
std::optional<QString> cleanInlineStyle(const QString &css)
{
    if (css.contains(u'\\') || css.contains(QLatin1String("@import"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*(['\"]?)([^)]*?)\\1\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto it = url.globalMatch(css); it.hasNext();) {
        if (!isWebAddress(it.next().capturedView(2))) {
            return std::nullopt;
        }
    }
    return css;
}

class Scanner
{
public:
    explicit Scanner(const QString &text)
        : m_text(text)
    {
    }

    QString run()
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u'<') {
                tag();
            } else {
                m_out += c;
                ++m_pos;
            }
        }
        return m_out;
    }

private:
    [[nodiscard]] bool at(qsizetype i, QChar c) const { return i < m_text.size() && m_text[i] == c; }

    void eatSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace()) {
            ++m_pos;
        }
    }

    // One word as Qt reads it; returns its raw slice.
    QStringView word()
    {
        const qsizetype start = m_pos;
        if (at(m_pos, u'"') || at(m_pos, u'\'')) {
            const QChar quote = m_text[m_pos++];
            while (m_pos < m_text.size() && m_text[m_pos++] != quote) {
            }
        } else {
            while (m_pos < m_text.size()) {
                const QChar c = m_text[m_pos];
                if (c == u'>' || (c == u'/' && at(m_pos + 1, u'>')) || c == u'<' || c == u'=' || c.isSpace()) {
                    break;
                }
                ++m_pos;
            }
        }
        return QStringView(m_text).mid(start, m_pos - start);
    }

    static QString unquoted(QStringView raw)
    {
        if (!raw.isEmpty() && (raw.front() == u'"' || raw.front() == u'\'')) {
            raw = raw.mid(1);
            if (!raw.isEmpty() && (raw.back() == u'"' || raw.back() == u'\'')) {
                raw.chop(1);
            }
        }
        return raw.toString();
    }

    // An unclosed comment or tag at the end is dropped: left open, it would swallow the markup
    // the text is later wrapped in, which then reads differently from what was checked here.
    void copyThrough(QStringView end)
    {
        const qsizetype found = m_text.indexOf(end, m_pos, Qt::CaseInsensitive);
        if (found < 0) {
            m_pos = m_text.size();
            return;
        }
        const qsizetype stop = found + end.size();
        m_out += QStringView(m_text).mid(m_pos, stop - m_pos);
        m_pos = stop;
    }

    void skipThrough(QStringView end)
    {
        const qsizetype found = m_text.indexOf(end, m_pos, Qt::CaseInsensitive);
        m_pos = found < 0 ? m_text.size() : found + end.size();
    }

    void tag()
    {
        const qsizetype open = m_pos++;
        eatSpace();
        if (at(m_pos, u'!')) {
            m_pos = open;
            copyThrough(QStringView(m_text).mid(open).startsWith(u"<!--") ? u"-->" : u">");
            return;
        }
        if (at(m_pos, u'/')) {
            m_pos = open;
            copyThrough(u">");
            return;
        }
        const QString name = word().toString().toLower();
        if (name == u"link") {
            skipThrough(u">");
            return;
        }
        if (name == u"style") {
            // Our own per-tag styles are the only style sheet; a server sheet could import files.
            skipThrough(u"</style");
            skipThrough(u">");
            return;
        }
        QString rebuilt = QStringView(m_text).mid(open, m_pos - open).toString();
        attributes(rebuilt);
        // The rest of the tag up to '>' is ignored by the reader; keep it as it was.
        if (copyRestOfTag(rebuilt)) {
            m_out += rebuilt;
        }
    }

    void attributes(QString &rebuilt)
    {
        while (m_pos < m_text.size()) {
            const qsizetype start = m_pos;
            eatSpace();
            if (at(m_pos, u'>') || at(m_pos, u'/')) {
                rebuilt += QStringView(m_text).mid(start, m_pos - start);
                return;
            }
            const QString key = word().toString().toLower();
            if (key.isEmpty()) {
                rebuilt += QStringView(m_text).mid(start, m_pos - start);
                return;
            }
            QString value;
            const qsizetype beforeValue = m_pos;
            eatSpace();
            if (at(m_pos, u'=')) {
                ++m_pos;
                eatSpace();
                value = unquoted(word());
            } else {
                m_pos = beforeValue;
            }
            const QStringView raw = QStringView(m_text).mid(start, m_pos - start);
            if (key == u"src" || key == u"source" || key == u"background") {
                if (isWebAddress(value)) {
                    rebuilt += raw;
                }
            } else if (key == u"style") {
                if (const auto css = cleanInlineStyle(value)) {
                    rebuilt += raw;
                }
            } else {
                rebuilt += raw;
            }
        }
    }

    // False when the tag never closes.
    bool copyRestOfTag(QString &rebuilt)
    {
        const qsizetype close = m_text.indexOf(u'>', m_pos);
        if (close < 0) {
            m_pos = m_text.size();
            return false;
        }
        rebuilt += QStringView(m_text).mid(m_pos, close + 1 - m_pos);
        m_pos = close + 1;
        return true;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    QString m_out;
};

void addBackground(const QTextFormat &format, QList<QUrl> &out)
{
    if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
        out << QUrl(format.stringProperty(QTextFormat::BackgroundImageUrl));
    }
}

void addFrames(const QTextFrame *frame, QList<QUrl> &out)
{
    for (const QTextFrame *child : frame->childFrames()) {
        addBackground(child->frameFormat(), out);
        if (const auto *table = qobject_cast<const QTextTable *>(child)) {
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    addBackground(table->cellAt(r, c).format(), out);
                }
            }
        }
        addFrames(child, out);
    }
}

QList<QUrl> addressesQtWouldLoad(const QString &html)
{
    ResourceRecorder doc;
    doc.setHtml(html);
    QList<QUrl> out = doc.asked;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        addBackground(block.blockFormat(), out);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            addBackground(format, out);
            if (format.isImageFormat()) {
                out << QUrl(format.toImageFormat().name());
            }
        }
    }
    addFrames(doc.rootFrame(), out);
    return out;
}

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isEmpty() || ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty());
}

} // namespace

QString sanitizeRichText(const QString &html)
{
    const QString scanned = Scanner(html).run();
    // Qt's reader decodes entities in attribute names and values and takes quoted names; what
    // the scanner let through is read back by it, and text that would still load anything off
    // the web is shown without its markup.
    const QList<QUrl> asked = addressesQtWouldLoad(scanned);
    if (std::all_of(asked.begin(), asked.end(), isWebUrl)) {
        return scanned;
    }
    ResourceRecorder plain; // reads no file while it parses
    plain.setHtml(scanned);
    return plain.toPlainText().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

QString styledRichText(const QString &html, const QString &css, bool rightToLeft)
{
    // Mirrored before the sanitizer reads it, so it judges the text that is shown.
    return QStringLiteral("<html><head><style>") + css + QStringLiteral("</style></head><body>")
        + (rightToLeft ? QStringLiteral("<div dir=\"rtl\">") : QStringLiteral("<div>"))
        + sanitizeRichText(rightToLeft ? mirrorTableRows(html) : html) + QStringLiteral("</div></body></html>");
}

QString mirrorTableRows(const QString &html)
{
    static const QRegularExpression row(QStringLiteral("(<tr\\b[^>]*>)(.*?)(</tr\\s*>)"),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<(t[hd])\\b[^>]*>.*?</\\1\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression opening(QStringLiteral("<t[hd]\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nested(QStringLiteral("<table\\b"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype done = 0;
    for (auto rows = row.globalMatch(html); rows.hasNext();) {
        const QRegularExpressionMatch r = rows.next();
        const QString inner = r.captured(2);
        QStringList cells;
        QString between; // what lies outside the cells must be blank to move them safely
        qsizetype at = 0;
        for (auto it = cell.globalMatch(inner); it.hasNext();) {
            const QRegularExpressionMatch c = it.next();
            between += inner.mid(at, c.capturedStart() - at);
            cells << c.captured();
            at = c.capturedEnd();
        }
        between += inner.mid(at);
        const qsizetype opened = inner.count(opening);
        if (cells.size() < 2 || opened != cells.size() || inner.contains(nested) || !between.trimmed().isEmpty()) {
            continue;
        }
        std::reverse(cells.begin(), cells.end());
        out += html.mid(done, r.capturedStart() - done) + r.captured(1) + cells.join(QString()) + r.captured(3);
        done = r.capturedEnd();
    }
    out += html.mid(done);
    // A table narrower than the text sits at its start side, the right.
    static const QRegularExpression unaligned(QStringLiteral("<table\\b(?![^>]*\\balign\\s*=)"),
                                              QRegularExpression::CaseInsensitiveOption);
    return out.replace(unaligned, QStringLiteral("<table align=\"right\""));
}

QString stretchTables(const QString &html, bool thirdCells)
{
    static const QRegularExpression table(QStringLiteral("<table\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cell(QStringLiteral("<(t[hd])\\b"), QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(table, QStringLiteral("<table width=\"100%\""));
    if (thirdCells) {
        out.replace(cell, QStringLiteral("<\\1 width=\"33%\""));
    }
    return out;
}
