#include <algorithm>

#include "questions/exchange/exchange_question.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/learning_platform_xml.h"
#include "questions/exchange/text_file.h"

namespace exchange {

namespace {

constexpr qsizetype kNameLength = 60;

constexpr char16_t kFirstNonControl = 0x20;
constexpr char16_t kFirstNonCharacter = 0xFFFE;

// The document is written as it stands below, indented by two blanks per level, in one buffer
// taken ahead; only the texts vary.
constexpr QByteArrayView kDocumentStart = R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <question type="category">
    <category>
      <text>)";
constexpr QByteArrayView kCategoryEnd = R"(</text>
    </category>
    <info format="html">
      )";
constexpr QByteArrayView kCategoryInfoEnd = R"(
    </info>
  </question>)";
constexpr QByteArrayView kQuestionStart = R"(
  <question type="multichoice">
    <name>
      <text>)";
constexpr QByteArrayView kNameEnd = R"(</text>
    </name>
    <questiontext format="html">
      )";
constexpr QByteArrayView kQuestionSettings = R"(
    </questiontext>
    <generalfeedback format="html">
      <text/>
    </generalfeedback>
    <defaultgrade>1.0000000</defaultgrade>
    <penalty>0.3333333</penalty>
    <hidden>0</hidden>
    <idnumber></idnumber>
    <single>true</single>
    <shuffleanswers>true</shuffleanswers>
    <answernumbering>abc</answernumbering>
    <showstandardinstruction>0</showstandardinstruction>
    <correctfeedback format="html">
      <text/>
    </correctfeedback>
    <partiallycorrectfeedback format="html">
      <text/>
    </partiallycorrectfeedback>
    <incorrectfeedback format="html">
      <text/>
    </incorrectfeedback>)";
constexpr QByteArrayView kRightAnswerStart = R"(
    <answer fraction="100" format="html">
      )";
constexpr QByteArrayView kWrongAnswerStart = R"(
    <answer fraction="0" format="html">
      )";
constexpr QByteArrayView kAnswerEnd = R"(
      <feedback format="html">
        <text/>
      </feedback>
    </answer>)";
constexpr QByteArrayView kTagsStart = R"(
    <tags>
      <tag>
        <text>)";
constexpr QByteArrayView kQuestionEnd = R"(</text>
      </tag>
    </tags>
  </question>)";
constexpr QByteArrayView kDocumentEnd = "\n</quiz>\n";
constexpr QByteArrayView kTextStart = "<text><![CDATA[";
constexpr QByteArrayView kTextEnd = "]]></text>";
constexpr qsizetype kLongestPrizeRangeNote = 40;

// What a question adds to its texts: the elements with their indents and line ends, and its
// name, which repeats the text's first line.
constexpr qsizetype kCharactersPerQuestion =
    kQuestionStart.size() + kNameLength + kNameEnd.size() + kTextStart.size() + kTextEnd.size() +
    kQuestionSettings.size() +
    Answers::kCount *
        (kRightAnswerStart.size() + kTextStart.size() + kTextEnd.size() + kAnswerEnd.size()) +
    kTagsStart.size() + kLongestPrizeRangeNote + kQuestionEnd.size();

// "U+0001, U+FFFF"
QString codePoints(QStringView characters) {
    QStringList listed;
    for (const QChar c : characters) {
        listed << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    }
    return listed.join(QStringLiteral(", "));
}

class XmlWriter {
  public:
    XmlWriter(const QuestionSet& set, questions::check::Findings& findings)
        : file_(expectedFileSize(set, kCharactersPerQuestion)), findings_(findings) {}

    QByteArray write(const QuestionSet& set, int& written) {
        file_.addAscii(kDocumentStart);
        addEscaped(categoryForTopic(set.topic));
        file_.addAscii(kCategoryEnd);
        addHtmlText(topicNote(set.topic) + u'\n' + authorNote(set.author));
        file_.addAscii(kCategoryInfoEnd);
        reportLeftOut(0);
        WritableQuestion writable;
        int number = 0;
        for (const Frage& question : set.questions) {
            ++number;
            if (!makeWritable(question, number, findings_, writable)) continue;
            reportWhatThePlatformRefuses(writable, number, findings_);
            addQuestion(question, writable, number);
            reportLeftOut(number);
            ++written;
        }
        file_.addAscii(kDocumentEnd);
        return file_.take();
    }

  private:
    static bool isXmlCharacter(char16_t c) {
        return (c >= kFirstNonControl && c < kFirstNonCharacter) || c == u'\t' || c == u'\n' ||
               c == u'\r';
    }

    void noteLeftOut(char16_t c) {
        if (leftOut_.isEmpty()) leftOutAt_ = file_.size();
        if (!leftOut_.contains(QChar(c))) leftOut_.append(QChar(c));
    }

    // Nothing for a character XML holds; otherwise an empty replacement, which leaves it out,
    // and a note of it.
    std::optional<QByteArrayView> leftOutUnlessXml(char16_t c) {
        if (isXmlCharacter(c)) return std::nullopt;
        noteLeftOut(c);
        return "";
    }

    // What HTML text keeps: what XML holds, and a form feed, which the HTML writes as an entity.
    static bool htmlKeeps(QChar c) { return isXmlCharacter(c.unicode()) || c == u'\f'; }

    // The text without what its HTML cannot hold, taken out before the HTML is made: the
    // blanks that meet where a character went are HTML's to keep as well. Seldom a copy.
    QStringView keptForHtml(QStringView text, QString& kept) {
        if (std::all_of(text.begin(), text.end(), htmlKeeps)) return text;
        kept.resize(0);
        for (const QChar c : text) {
            if (htmlKeeps(c)) {
                kept.append(c);
            } else {
                noteLeftOut(c.unicode());
            }
        }
        return kept;
    }

    // Text content: "& < > \"" as entities.
    void addEscaped(QStringView text) {
        file_.add(text, [this, text](qsizetype i) {
            const char16_t c = text[i].unicode();
            // Letters go on at once.
            if (c > u'>' && c < kFirstNonCharacter) return std::optional<QByteArrayView>();
            if (const std::optional<QByteArrayView> entity = markupEntity(c)) return entity;
            return leftOutUnlessXml(c);
        });
    }

    // "<text/>" when empty, the text as HTML in a CDATA section otherwise. The HTML writes
    // every ">" as "&gt;", so no "]]>" inside ends the section early.
    void addHtmlText(QStringView text) {
        if (text.isEmpty()) {
            file_.addAscii("<text/>");
            return;
        }
        file_.addAscii(kTextStart);
        QString kept;
        const QStringView html = keptForHtml(text, kept);
        file_.add(html, [html](qsizetype i) { return htmlFor(html, i); });
        file_.addAscii(kTextEnd);
    }

    void addQuestion(const Frage& question, const WritableQuestion& writable, int number) {
        file_.addAscii(kQuestionStart);
        const QStringView name = QStringView(question.FZ1).left(kNameLength);
        addEscaped(name.isEmpty() ? QStringLiteral("Frage %1").arg(number) : name);
        file_.addAscii(kNameEnd);
        addHtmlText(writable.text);
        file_.addAscii(kQuestionSettings);
        for (const ExchangeAnswer& answer : writable.answers) {
            file_.addAscii(answer.right ? kRightAnswerStart : kWrongAnswerStart);
            addHtmlText(answer.text);
            file_.addAscii(kAnswerEnd);
        }
        file_.addAscii(kTagsStart);
        file_.addAscii(PrizeRangeNote(question).text());
        file_.addAscii(kQuestionEnd);
    }

    // One warning for what of the question (number 0: of the topic and author) was left out, with
    // the line of the first text it was left out of.
    void reportLeftOut(int number) {
        if (leftOut_.isEmpty()) return;
        const QString what = number == 0 ? QStringLiteral("Thema und Autor")
                                         : QStringLiteral("Frage %1").arg(number);
        findings_.append(questions::check::Finding{
            file_.lineAt(leftOutAt_), number, questions::check::Severity::warning,
            QStringLiteral("%1: Zeichen, die XML nicht fassen kann (%2), sind weggelassen.")
                .arg(what, codePoints(leftOut_))});
        leftOut_.resize(0);
    }

    TextFileWriter file_;
    questions::check::Findings& findings_;
    QString leftOut_;  // the characters left out of the question now written, each once
    qsizetype leftOutAt_ = 0;
};

}  // namespace

ExportedQuestions writeLearningPlatformXml(const QuestionSet& set) {
    ExportedQuestions result;
    result.bytes = XmlWriter(set, result.findings).write(set, result.written);
    return result;
}

}  // namespace exchange
