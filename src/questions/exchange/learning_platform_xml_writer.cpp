#include "questions/exchange/exchange_question.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/learning_platform_xml.h"
#include "questions/exchange/text_file.h"

namespace exchange {

namespace {

constexpr qsizetype kNameLength = 60;
// The elements of a question with their indents and line ends, its texts not counted.
constexpr qsizetype kCharactersPerQuestion = 1400;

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

// Text content: "& < > \"" as entities, characters XML cannot hold left out.
void appendEscaped(QString& out, QStringView text) {
    // Runs that need nothing go in whole; most texts are one such run.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // What needs care lies at or below ">", or is no character; letters go on at once.
        if (c > u'>' && c < kFirstNonCharacter) continue;
        const QStringView replacement = markupEntity(c);
        const bool keptAsItIs = c == u'\t' || c == u'\n' || c == u'\r' ||
                                (c >= kFirstNonControl && c < kFirstNonCharacter);
        // Anything else is no character of XML and is left out.
        if (replacement.isEmpty() && keptAsItIs) continue;
        out.append(text.sliced(runStart, i - runStart)).append(replacement);
        runStart = i + 1;
    }
    out.append(text.sliced(runStart));
}

class XmlWriter {
  public:
    explicit XmlWriter(const QuestionSet& set)
        : file_(expectedFileSize(set, kCharactersPerQuestion)) {}

    QByteArray write(const QuestionSet& set, questions::check::Findings& findings, int& written) {
        file_.addAscii(kDocumentStart);
        addEscaped(categoryForTopic(set.topic));
        file_.addAscii(kCategoryEnd);
        appendHtmlText(topicNote(set.topic) + u'\n' + authorNote(set.author));
        file_.addAscii(kCategoryInfoEnd);
        int number = 0;
        for (const Frage& question : set.questions) {
            ++number;
            if (const std::optional<WritableQuestion> writable =
                    writableQuestion(question, number, findings)) {
                reportWhatThePlatformRefuses(*writable, number, findings);
                appendQuestion(question, *writable, number);
                ++written;
            }
        }
        file_.addAscii(kDocumentEnd);
        return file_.take();
    }

  private:
    void addEscaped(QStringView text) {
        text_.resize(0);
        appendEscaped(text_, text);
        file_.add(text_);
    }

    // "<text/>" when empty, the text as HTML in a CDATA section otherwise.
    void appendHtmlText(QStringView text) {
        if (text.isEmpty()) {
            file_.addAscii("<text/>");
            return;
        }
        text_.resize(0);
        appendPlainTextAsHtml(text_, text);
        file_.addAscii("<text><![CDATA[");
        // A "]]>" inside is split across two sections.
        QStringView rest = text_;
        for (qsizetype end = rest.indexOf(u"]]>"); end >= 0; end = rest.indexOf(u"]]>")) {
            file_.add(rest.first(end));
            file_.addAscii("]]]]><![CDATA[>");
            rest = rest.sliced(end + 3);
        }
        file_.add(rest);
        file_.addAscii("]]></text>");
    }

    void appendQuestion(const Frage& question, const WritableQuestion& writable, int number) {
        file_.addAscii(kQuestionStart);
        const QStringView name = QStringView(question.FZ1).left(kNameLength);
        addEscaped(name.isEmpty() ? QStringLiteral("Frage %1").arg(number) : name);
        file_.addAscii(kNameEnd);
        appendHtmlText(writable.text);
        file_.addAscii(kQuestionSettings);
        for (const ExchangeAnswer& answer : writable.answers) {
            file_.addAscii(answer.right ? kRightAnswerStart : kWrongAnswerStart);
            appendHtmlText(answer.text);
            file_.addAscii(kAnswerEnd);
        }
        file_.addAscii(kTagsStart);
        addEscaped(prizeRangeNote(question));
        file_.addAscii(kQuestionEnd);
    }

    TextFileWriter file_;
    QString text_;  // a text escaped, its buffer kept from one text to the next
};

}  // namespace

ExportedQuestions writeLearningPlatformXml(const QuestionSet& set) {
    ExportedQuestions result;
    result.bytes = XmlWriter(set).write(set, result.findings, result.written);
    return result;
}

}  // namespace exchange
