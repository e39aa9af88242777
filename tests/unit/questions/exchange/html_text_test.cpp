// HTML as the learning platform stores texts, to plain text and back.
#include "questions/exchange/html_text.h"

#include <gtest/gtest.h>

#include "exchange_fixtures.h"

using namespace Qt::StringLiterals;

namespace {

using exchange::htmlToPlainText;

// Plain text as HTML the way the writers put it down, character by character through
// exchange::htmlFor: "& < > \"" as entities, a line break as "<br>", and every blank that
// HTML would swallow as "&nbsp;".
QString plainTextToHtml(QStringView text) {
    QString html;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const std::optional<QByteArrayView> replacement = exchange::htmlFor(text, i)) {
            html.append(QLatin1StringView(*replacement));
        } else {
            html.append(text[i]);
        }
    }
    return html;
}

struct HtmlCase {
    const char* html;
    const char* plain;
};

// Runs of blanks, tabs and line breaks shrink to one blank and vanish at the ends, whereas nbsp
// entities keep their number. What is no complete tag or known entity stays as text: the < before
// a blank, the unfinished tag at the end, and the number 99999999, which lies above the last
// Unicode character, 1114111.
TEST(HtmlText, DecodesWhatThePlatformWrites) {
    const HtmlCase cases[] = {
        {"<p>Was ist <b>2 + 2</b>?</p>", "Was ist 2 + 2?"},
        {"<p dir=\"ltr\">eins</p>\n<p>zwei</p>", "eins\nzwei"},
        {"eins<br>zwei<br/>drei<BR />vier", "eins\nzwei\ndrei\nvier"},
        {"a<br><br>b", "a\n\nb"},
        {"Tom &amp; Jerry &lt;3 &gt; &quot;x&quot; &#39;y&#39; &#x263A;",
         "Tom & Jerry <3 > \"x\" 'y' ☺"},
        {"Gr&ouml;&szlig;e &euro;", "Größe €"},
        {"  viel \n\t Raum  ", "viel Raum"},
        {"zwei&nbsp;&nbsp;Blanks", "zwei  Blanks"},
        {"3 < 5 und 5 > 3", "3 < 5 und 5 > 3"},
        {"&unbekannt; & &#; &#99999999;", "&unbekannt; & &#; &#99999999;"},
        {"vor<!-- <br> Kommentar -->nach", "vornach"},
        {"<ul><li>eins</li><li>zwei</li></ul>", "eins\nzwei"},
        {"offen <b", "offen <b"},
    };
    for (const HtmlCase& c : cases) {
        EXPECT_EQ(htmlToPlainText(QString::fromUtf8(c.html)), QString::fromUtf8(c.plain)) << c.html;
    }
}

// Since the reader shrinks white space, the writer has to protect double blanks, tabs and
// indentation. It must also escape text that already looks like an entity, or a literal &nbsp;
// would come back as a blank.
TEST(HtmlText, EveryPlainTextComesBackUnchanged) {
    const char* texts[] = {
        "Tom & Jerry <b>fett</b> \"zitiert\"",
        "zwei  Blanks,   drei",
        "Zeile eins\nZeile zwei",
        "Ende der Zeile \n  eingerückt",
        "a\n\nb",
        "Tab\tmitten &nbsp; drin",
        "&amp; bleibt &amp;",
    };
    for (const char* text : texts) {
        const QString plain = QString::fromUtf8(text);
        EXPECT_EQ(htmlToPlainText(plainTextToHtml(plain)), plain) << text;
    }
    // Fixes the written form itself, which the round trip alone would leave open.
    EXPECT_EQ(plainTextToHtml(u"a < b\nc"), u"a &lt; b<br>c");
}

}  // namespace
