/*
 * Turns a quiz document into a question set in two passes over the same bytes: the first measures
 * only the nesting, the second walks the elements. Each method that handles an element reads it to
 * its end tag, so that its caller's loop goes on with the next sibling. Questions marked as single
 * and free of partial credit go to the collector, others are reported to it as skipped, and
 * categories supply what belongs to the whole set. A fault in the XML ends the loops, and read()
 * then drops the questions and reports it.
 */
#include <QXmlStreamReader>
#include <optional>

#include "questions/exchange/exchange_question.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/learning_platform_xml.h"
#include "questions/question_text.h"

namespace exchange {

namespace {

// What a skipped question was, in a teacher's words.
QString kindOf(QStringView type) {
    if (type == u"truefalse") return QStringLiteral("eine Wahr/Falsch-Frage");
    if (type == u"shortanswer") return QStringLiteral("eine Kurzantwort-Frage");
    if (type == u"essay") return QStringLiteral("eine Freitext-Frage");
    if (type == u"matching") return QStringLiteral("eine Zuordnungsfrage");
    if (type == u"numerical") return QStringLiteral("eine Zahlen-Frage");
    if (type == u"description") return QStringLiteral("eine Beschreibung ohne Antworten");
    if (type == u"cloze") return QStringLiteral("eine Lückentext-Frage");
    // Also reached by a question without a type attribute, whose type is then empty.
    return QStringLiteral("eine Frage der Art „%1“").arg(type);
}

// No question needs more levels than this; a file nested deeper is refused before it is
// read, so that nothing in reading it has to go as deep.
constexpr int kDeepestNesting = 100;

// The line of the first element nested deeper than kDeepestNesting, if any. A fault in the
// file is left to the reading, which names it.
std::optional<int> lineNestedTooDeep(const QByteArray& bytes) {
    QXmlStreamReader scan(bytes);
    int depth = 0;
    while (!scan.atEnd()) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        // The root is level 1, so 100 nested elements pass and the 101st start tag gives its line.
        // End tags take their level back, so siblings do not add up.
        if (token == QXmlStreamReader::StartElement && ++depth > kDeepestNesting) {
            return static_cast<int>(scan.lineNumber());
        }
        if (token == QXmlStreamReader::EndElement) --depth;
    }
    return std::nullopt;
}

class XmlReader {
  public:
    XmlReader(const QByteArray& bytes, ImportedQuestions& result)
        : xml_(bytes), collector_(result), result_(result) {}

    // Needs the same bytes as the constructor: the nesting is measured on the argument, while the
    // questions come from xml_, which has not moved yet.
    void read(const QByteArray& bytes) {
        if (const std::optional<int> line = lineNestedTooDeep(bytes)) {
            collector_.error(*line, QStringLiteral("Die XML-Datei ist hier tiefer als %1 Ebenen "
                                                   "verschachtelt; es wurde nichts übernommen.")
                                        .arg(kDeepestNesting));
            return;
        }
        if (xml_.readNextStartElement()) {
            if (xml_.name() == u"quiz") {
                readQuiz();
            } else if (!xml_.hasError()) {
                collector_.error(lineNumber(), QStringLiteral("Die Datei ist keine Fragen-Datei "
                                                              "der Lernplattform: <quiz> fehlt."));
                return;
            }
        }
        // The loops below just stop at a fault, so it is looked for here, once they have returned.
        // This also catches a file that breaks before its root element.
        if (xml_.hasError()) {
            // A file broken in the middle is taken as a whole or not at all.
            result_.set.questions.clear();
            collector_.error(lineNumber(), brokenFileText());
            return;
        }
        collector_.finish();
    }

  private:
    int lineNumber() const { return static_cast<int>(xml_.lineNumber()); }

    // The parser's own words name the fault only in English; they follow in brackets.
    QString brokenFileText() const {
        if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            return QStringLiteral(
                "Die XML-Datei endet mitten in einer Frage; es wurde nichts "
                "übernommen.");
        }
        return QStringLiteral(
                   "Die XML-Datei ist hier fehlerhaft (%1); es wurde nichts "
                   "übernommen.")
            .arg(xml_.errorString());
    }

    void readQuiz() {
        // readNextStartElement() gives false at the end tag of the element being read. Every
        // branch must therefore use up its child completely, or the loop would take the child's
        // end for that of the quiz.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"question") {
                readQuestion();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    void readQuestion() {
        // Attributes belong to the current token, so they are copied before anything reads on.
        const QString type = xml_.attributes().value(QStringLiteral("type")).toString();
        if (type == u"category") {
            readCategory();
            return;
        }
        // Counted before the type is looked at, so skipped questions keep their number and the
        // findings match the order in the file. Categories have returned by now and take no
        // number.
        const int number = ++questionNumber_;
        const int line = lineNumber();
        if (type != u"multichoice") {
            xml_.skipCurrentElement();
            collector_.skip(number, line, kindOf(type));
            return;
        }
        ExchangeQuestion question{number, line, QString(), {}, std::nullopt, {}};
        media_.clear();
        // Stays true when the question has no "single" element.
        bool single = true;
        bool partialCredit = false;
        while (xml_.readNextStartElement()) {
            const QStringView name = xml_.name();
            if (name == u"questiontext") {
                // The format has to be asked for before readText() moves the reader off this start
                // tag.
                question.keepsBlanks = xml_.attributes().value(QStringLiteral("format")) == u"html";
                question.text = readText();
            } else if (name == u"single") {
                const QString value = xml_.readElementText().trimmed().toLower();
                single = value == u"true" || value == u"1";
            } else if (name == u"answer") {
                bool ok = false;
                const double fraction =
                    xml_.attributes().value(QStringLiteral("fraction")).toDouble(&ok);
                // A missing or unreadable fraction counts as 0. No result means partial credit:
                // one such answer is enough to have the whole question skipped below, so the false
                // stored for it never reaches a taken question.
                const std::optional<bool> right = rightByPercentage(ok ? fraction : 0.0);
                partialCredit = partialCredit || !right;
                question.answers.push_back(ExchangeAnswer{readText(), right.value_or(false)});
            } else if (name == u"tags") {
                readTags(question);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // After a fault the question may lack answers or half its text; it is neither taken nor
        // skipped, and read() reports the fault.
        if (xml_.hasError()) return;
        // Question text and answers each add their own media, so a picture in three answers would
        // be listed three times without this.
        media_.removeDuplicates();
        question.media = media_;
        // A question gets one reason at most: several right answers are named before partial
        // credit.
        if (!single) {
            collector_.skip(number, line,
                            QStringLiteral("eine Frage mit mehreren richtigen Antworten"));
        } else if (partialCredit) {
            collector_.skip(number, line, partialCreditReason());
        } else {
            collector_.take(question);
        }
    }

    // The plain text of the element's <text>, by the element's format.
    QString readText() {
        // Read first, while the reader still stands on the start tag of the element that carries
        // the format; the loop moves on to its children. If there are several text children, the
        // last one counts.
        const bool html = xml_.attributes().value(QStringLiteral("format")) == u"html";
        QString text;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"text") {
                text = readTextWithChildren();
            } else {
                xml_.skipCurrentElement();
            }
        }
        // Text in any other format is only trimmed: a "<b>" in it is meant literally, and no media
        // are looked for.
        if (!html) return trimmedText(text).toString();
        media_ += mediaIn(text);
        return htmlToPlainText(text);
    }

    // The character data of the current element and of every element inside it, read level
    // by level in one loop.
    QString readTextWithChildren() {
        QString text;
        // The start tag of the element itself has been read, hence depth 1.
        // "<text>a<b>c</b></text>" goes 1, 2, 1, 0 and gives "ac". The check of atEnd() ends the
        // loop in a broken file, where the closing tag never comes.
        for (int depth = 1; depth > 0 && !xml_.atEnd();) {
            switch (xml_.readNext()) {
                case QXmlStreamReader::Characters:
                case QXmlStreamReader::EntityReference:
                    text += xml_.text();
                    break;
                case QXmlStreamReader::StartElement:
                    ++depth;
                    break;
                case QXmlStreamReader::EndElement:
                    --depth;
                    break;
                default:
                    break;
            }
        }
        return text;
    }

    void readTags(ExchangeQuestion& question) {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"tag") {
                // Tags that hold no prize range are passed over; of several that do, the last one
                // counts.
                if (const std::optional<PrizeRange> range = readPrizeRangeNote(readText())) {
                    question.prizeRange = range;
                }
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    void readCategory() {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"category") {
                const QString category = readText();
                // The first category that yields a topic wins, and a topic from a note is not
                // replaced by a later category.
                if (!topicFromNote_ && result_.set.topic.isEmpty()) {
                    result_.set.topic = topicOfCategory(category);
                }
            } else if (xml_.name() == u"info") {
                // In HTML the notes are parted by "<br>", which readText() has made line breaks,
                // so each note is read on its own.
                for (const QString& line : readText().split(u'\n')) {
                    readSetNote(line, result_.set, topicFromNote_);
                }
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    QXmlStreamReader xml_;
    QuestionCollector collector_;
    // The same object the collector was given; the caller owns it and must keep it alive as long
    // as the reader.
    ImportedQuestions& result_;
    int questionNumber_ = 0;
    // Handed to readSetNote(), the one place that can change it, and kept across all categories of
    // the file.
    bool topicFromNote_ = false;
    QStringList media_;  // what the texts of the question read last showed beyond text
};

}  // namespace

ImportedQuestions readLearningPlatformXml(const QByteArray& bytes) {
    ImportedQuestions result;
    XmlReader(bytes, result).read(bytes);
    return result;
}

}  // namespace exchange
