#include "questions/exchange/html_text.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace exchange {

namespace {

// The most characters looked at between "&" and ";", so that a lone "&" is not paired with a
// semicolon far behind it.
constexpr qsizetype kLongestEntity = 10;
constexpr char32_t kLastCodePoint = 0x10FFFF;

const QHash<QString, QString>& namedEntities() {
    // Keys are looked up as written, so "auml" and "Auml" are different entries. The soft hyphen
    // "shy" maps to an empty text and so vanishes.
    static const QHash<QString, QString> entities = {
        {u"amp"_s, u"&"_s},    {u"lt"_s, u"<"_s},     {u"gt"_s, u">"_s},     {u"quot"_s, u"\""_s},
        {u"apos"_s, u"'"_s},   {u"nbsp"_s, u" "_s},   {u"auml"_s, u"ä"_s},   {u"ouml"_s, u"ö"_s},
        {u"uuml"_s, u"ü"_s},   {u"Auml"_s, u"Ä"_s},   {u"Ouml"_s, u"Ö"_s},   {u"Uuml"_s, u"Ü"_s},
        {u"szlig"_s, u"ß"_s},  {u"euro"_s, u"€"_s},   {u"ndash"_s, u"–"_s},  {u"mdash"_s, u"—"_s},
        {u"hellip"_s, u"…"_s}, {u"laquo"_s, u"«"_s},  {u"raquo"_s, u"»"_s},  {u"bdquo"_s, u"„"_s},
        {u"ldquo"_s, u"“"_s},  {u"rdquo"_s, u"”"_s},  {u"lsquo"_s, u"‘"_s},  {u"rsquo"_s, u"’"_s},
        {u"sbquo"_s, u"‚"_s},  {u"copy"_s, u"©"_s},   {u"reg"_s, u"®"_s},    {u"deg"_s, u"°"_s},
        {u"times"_s, u"×"_s},  {u"divide"_s, u"÷"_s}, {u"middot"_s, u"·"_s}, {u"shy"_s, QString()},
        {u"eacute"_s, u"é"_s}, {u"egrave"_s, u"è"_s}, {u"agrave"_s, u"à"_s}, {u"aacute"_s, u"á"_s},
        {u"ccedil"_s, u"ç"_s}, {u"sup2"_s, u"²"_s},   {u"sup3"_s, u"³"_s},   {u"frac12"_s, u"½"_s},
        {u"micro"_s, u"µ"_s},  {u"para"_s, u"¶"_s},
    };
    return entities;
}

bool isHtmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Tags after which the text goes on in a new line.
bool isBlockTag(QStringView name) {
    static const QStringList blocks = {u"p"_s,  u"div"_s, u"li"_s,   u"tr"_s, u"h1"_s,
                                       u"h2"_s, u"h3"_s,  u"h4"_s,   u"h5"_s, u"h6"_s,
                                       u"ul"_s, u"ol"_s,  u"table"_s};
    return blocks.contains(name);
}

// Takes what follows "&#": "8364" is read as decimal and "x20AC" as hexadecimal, and both give
// "€". Zero, surrogates and values beyond the last code point give no character, so the caller
// leaves the entity as literal text.
std::optional<QString> numericEntity(QStringView body) {
    bool ok = false;
    const uint code = body.startsWith(u'x') || body.startsWith(u'X')
                          ? body.sliced(1).toUInt(&ok, 16)
                          : body.toUInt(&ok, 10);
    if (!ok || code == 0 || code > kLastCodePoint || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    const char32_t point = code;
    return QString::fromUcs4(&point, 1);
}

// Builds the plain text: blanks collapse into one, line breaks swallow the blanks around them.
class PlainTextBuilder {
  public:
    void space() { pendingSpace_ = true; }
    void visible(QStringView text) {
        if (pendingSpace_ && !text_.isEmpty() && !text_.endsWith(u'\n')) text_ += u' ';
        pendingSpace_ = false;
        text_ += text;
    }
    void lineBreak() {
        pendingSpace_ = false;
        text_ += u'\n';
    }
    // A new line unless one has just begun.
    void blockBoundary() {
        pendingSpace_ = false;
        if (!text_.isEmpty() && !text_.endsWith(u'\n')) text_ += u'\n';
    }
    // Raw white space never ends the text (it waits for something visible); a blank written
    // as an entity is the text's own and stays.
    QString take() {
        qsizetype end = text_.size();
        while (end > 0 && text_[end - 1] == u'\n') --end;
        text_.truncate(end);
        return std::move(text_);
    }

  private:
    QString text_;
    bool pendingSpace_ = false;
};

// The tag's name in lower case, without a leading "/".
QString tagName(QStringView tag) {
    // Opening and closing tags get the same name, and attributes or a closing "/" end it: "/P"
    // gives "p", "br/" gives "br".
    qsizetype i = tag.startsWith(u'/') ? 1 : 0;
    const qsizetype start = i;
    while (i < tag.size() && tag[i].isLetterOrNumber()) ++i;
    return tag.sliced(start, i - start).toString().toLower();
}

// Reads the tag or comment at html[at] == '<'; returns the position after it, or at when the
// "<" opens nothing and stands for itself.
qsizetype readTag(QStringView html, qsizetype at, PlainTextBuilder& out) {
    // Comments come before the general case because a ">" inside one does not end it. A comment
    // that is never closed swallows the rest of the text.
    if (html.sliced(at).startsWith(u"<!--")) {
        const qsizetype end = html.indexOf(u"-->", at + 4);
        return end < 0 ? html.size() : end + 3;
    }
    const qsizetype close = html.indexOf(u'>', at + 1);
    // In "a < b" a blank follows the "<", so it is kept as a character; the same goes for a "<"
    // with no ">" after it.
    if (close < 0 || at + 1 >= html.size() ||
        !(html[at + 1].isLetter() || html[at + 1] == u'/' || html[at + 1] == u'!')) {
        return at;
    }
    const QString name = tagName(html.sliced(at + 1, close - at - 1));
    if (name == u"br") {
        out.lineBreak();
    } else if (isBlockTag(name)) {
        out.blockBoundary();
    }
    return close + 1;
}

// Reads the entity at html[at] == '&'; returns the position after it, or at when it is none.
qsizetype readEntity(QStringView html, qsizetype at, PlainTextBuilder& out) {
    const qsizetype semicolon = html.indexOf(u';', at + 1);
    // With no semicolon, an empty body or one that is too long, the "&" is ordinary text.
    if (semicolon < 0 || semicolon - at - 1 > kLongestEntity || semicolon == at + 1) return at;
    const QStringView body = html.sliced(at + 1, semicolon - at - 1);
    if (body.startsWith(u'#')) {
        const std::optional<QString> character = numericEntity(body.sliced(1));
        if (!character) return at;
        out.visible(*character);
        return semicolon + 1;
    }
    const auto entity = namedEntities().constFind(body.toString());
    if (entity == namedEntities().constEnd()) return at;
    if (body == u"nbsp") {
        // A blank HTML keeps: any collapsed one before it, then itself.
        out.visible(QString());
        out.visible(u" ");
    } else {
        out.visible(*entity);
    }
    return semicolon + 1;
}

}  // namespace

QString htmlToPlainText(QStringView html) {
    PlainTextBuilder out;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        qsizetype next = i;
        if (c == u'<') next = readTag(html, i, out);
        if (c == u'&') next = readEntity(html, i, out);
        // A changed position means a tag, comment or entity was consumed. Otherwise the character
        // is handled as text below: "Rot &amp; <b>Blau</b>" comes out as "Rot & Blau".
        if (next != i) {
            i = next;
            continue;
        }
        if (isHtmlSpace(c)) {
            out.space();
        } else {
            out.visible(html.sliced(i, 1));
        }
        ++i;
    }
    return out.take();
}

QStringList mediaIn(QStringView html) {
    static const QRegularExpression tag(
        QStringLiteral(R"(<\s*(img|audio|video|object|embed|iframe|a\s[^>]*href)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList kinds;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QString name = match.next().captured(1).toLower();
        const QString kind = name == u"img"          ? QStringLiteral("ein Bild")
                             : name == u"audio"      ? QStringLiteral("eine Tondatei")
                             : name == u"video"      ? QStringLiteral("ein Video")
                             : name.startsWith(u'a') ? QStringLiteral("ein Verweis")
                                                     : QStringLiteral("ein eingebetteter Inhalt");
        if (!kinds.contains(kind)) kinds << kind;
    }
    return kinds;
}

std::optional<QByteArrayView> htmlForMarkupOrBlank(QStringView text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (const std::optional<QByteArrayView> entity = markupEntity(c)) return entity;
    switch (c) {
        case u'\n':
            return "<br>";
        case u'\t':
            return "&#9;";
        case u'\r':
            return "&#13;";
        case u'\f':
            return "&#12;";
        case u' ': {
            // HTML keeps one blank between two visible characters; every other one is written
            // as a blank that does not collapse.
            const bool afterVisible = i > 0 && text[i - 1] != u' ' && text[i - 1] != u'\n';
            const bool beforeVisible = i + 1 < text.size() && text[i + 1] != u'\n';
            if (afterVisible && beforeVisible) return std::nullopt;
            return "&nbsp;";
        }
        default:
            return std::nullopt;
    }
}

}  // namespace exchange
