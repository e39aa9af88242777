/*
 * Writes a question set as the learning platform's XML, straight into the byte array of the
 * result. A category entry carrying topic and author comes first, then one multiple-choice element
 * for each question that writableQuestion accepts; problems go into the findings. The small write
 * helpers nest: writeHtml wraps writeHtmlText, and both leave the stream inside the element their
 * caller had open, so each start has to keep its matching end.
 */
#include <QXmlStreamWriter>

#include "questions/exchange/exchange_question.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/learning_platform_xml.h"

namespace exchange {

namespace {

constexpr qsizetype kNameLength = 60;

class XmlWriter {
  public:
    // The stream writes into the caller's array through a pointer; the array must outlive this
    // object.
    explicit XmlWriter(QByteArray& bytes) : xml_(&bytes) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    void write(const QuestionSet& set, questions::check::Findings& findings) {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("quiz"));
        writeCategory(set);
        int number = 0;
        for (const Frage& question : set.questions) {
            // Counted before the check, so a question left out still uses up its number and the
            // findings match the positions in the set.
            ++number;
            if (const std::optional<WritableQuestion> writable =
                    writableQuestion(question, number, findings)) {
                reportWhatThePlatformRefuses(*writable, number, findings);
                writeQuestion(question, *writable, number);
            }
        }
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

  private:
    // For texts without a format attribute. The stream writer escapes special characters itself,
    // so the text is passed in unconverted.
    void writePlain(const QString& element, const QString& text) {
        xml_.writeStartElement(element);
        xml_.writeTextElement(QStringLiteral("text"), text);
        xml_.writeEndElement();
    }

    void writeHtmlText(const QString& text) {
        xml_.writeStartElement(QStringLiteral("text"));
        // The CDATA section keeps the HTML tags readable instead of escaped. Text cannot close it
        // early: plainTextToHtml turns ">" into "&gt;", so "]]>" arrives as "]]&gt;". An empty
        // text gets an empty element without CDATA.
        if (!text.isEmpty()) xml_.writeCDATA(plainTextToHtml(text));
        xml_.writeEndElement();
    }

    void writeHtml(const QString& element, const QString& text) {
        xml_.writeStartElement(element);
        xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        writeHtmlText(text);
        xml_.writeEndElement();
    }

    void writeCategory(const QuestionSet& set) {
        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        // Written for an empty topic as well; categoryForTopic decides what the path is then.
        writePlain(QStringLiteral("category"), categoryForTopic(set.topic));
        // The line break between the two notes becomes "<br>" in the HTML. The reader turns it
        // back and splits there, so the notes must stay on separate lines.
        writeHtml(QStringLiteral("info"), topicNote(set.topic) + u'\n' + authorNote(set.author));
        xml_.writeEndElement();
    }

    void writeQuestion(const Frage& question, const WritableQuestion& writable, int number) {
        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        // The name is the start of the question's first line, at most 60 characters; if that line
        // is empty, "Frage" and the number stand in, as in "Frage 3".
        const QString name = question.FZ1.left(kNameLength);
        writePlain(QStringLiteral("name"),
                   name.isEmpty() ? QStringLiteral("Frage %1").arg(number) : name);
        writeHtml(QStringLiteral("questiontext"), writable.text);
        writeHtml(QStringLiteral("generalfeedback"), QString());
        xml_.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1.0000000"));
        xml_.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        xml_.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        xml_.writeTextElement(QStringLiteral("idnumber"), QString());
        // The reader skips a question whose <single> is neither "true" nor "1", so this value is
        // needed to read the file back.
        xml_.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        xml_.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml_.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        xml_.writeTextElement(QStringLiteral("showstandardinstruction"), QStringLiteral("0"));
        writeHtml(QStringLiteral("correctfeedback"), QString());
        writeHtml(QStringLiteral("partiallycorrectfeedback"), QString());
        writeHtml(QStringLiteral("incorrectfeedback"), QString());
        for (const ExchangeAnswer& answer : writable.answers) {
            xml_.writeStartElement(QStringLiteral("answer"));
            // Attributes have to follow the start element directly, before any content is written.
            // writeHtml is not used for the answer because it could add neither the fraction nor
            // the nested feedback.
            xml_.writeAttribute(QStringLiteral("fraction"),
                                answer.right ? QStringLiteral("100") : QStringLiteral("0"));
            xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            writeHtmlText(answer.text);
            writeHtml(QStringLiteral("feedback"), QString());
            xml_.writeEndElement();
        }
        xml_.writeStartElement(QStringLiteral("tags"));
        // The question element has no field of its own for the prize range here; the reader
        // recovers it from this tag.
        writePlain(QStringLiteral("tag"), prizeRangeNote(question));
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
};

}  // namespace

ExportedQuestions writeLearningPlatformXml(const QuestionSet& set) {
    ExportedQuestions result;
    // The temporary writer is gone at the end of this statement, before the result is returned.
    XmlWriter(result.bytes).write(set, result.findings);
    return result;
}

}  // namespace exchange
