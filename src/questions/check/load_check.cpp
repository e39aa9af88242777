/*
 * Reads the bytes of a question file along the path the game takes and collects the result,
 * together with a message for each thing found on the way, in one CheckedFile. The search for the
 * header, the count line and the sections share a single reader that only moves forward, so each
 * step begins where the one before it stopped and hands on the line it stopped at. A step that
 * cannot go on records why and ends the reading, and what was read until then is kept. Whole-file
 * matters such as line ends and NUL bytes are judged first, on the raw bytes, before any line is
 * read.
 */
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/check/checked_file.h"
#include "questions/check/line_numbers.h"
#include "questions/file_rules.h"
#include "questions/key_values.h"
#include "questions/question_table.h"
#include "questions/question_text.h"
#include "questions/section_reading.h"

namespace questions::check {

namespace {

using platform::LineReader;

QString quoted(const QString& text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

// The numeric value of the key is the index, so the entries have to stand in the order of the
// enumeration. Slot 0 is empty because it belongs to no key with a name, and a new key needs its
// entry here as well.
const char* keyName(QuestionKey key) {
    static constexpr const char* kNames[kKeyCount] = {
        "",     "FZ1=",       "FZ2=",       "FZ3=",       "Min=",
        "Max=", "Antwort_1=", "Antwort_2=", "Antwort_3=", "Antwort_4="};
    return kNames[static_cast<int>(key)];
}

// The key part of a line; empty when it has none, which classifies as no key.
QByteArrayView keyPartOrEmpty(QByteArrayView line) {
    return keyPartOf(line).value_or(QByteArrayView());
}

// Counts on the four answer keys having consecutive values: k runs from 1, so k = 3 gives Answer1
// + 2.
QuestionKey answerKey(int k) {
    return static_cast<QuestionKey>(static_cast<int>(QuestionKey::Answer1) + k - 1);
}

// The characters (UTF-16 units) the bytes decode to, counted without decoding them: a
// Windows-1252 byte is one, and in the valid UTF-8 of a file read as UTF-8 every sequence is
// one but a four-byte one, which is two.
qsizetype decodedLength(QByteArrayView bytes, platform::TextEncoding encoding) {
    if (!platform::isUtf8(encoding)) return bytes.size();
    qsizetype units = 0;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them
        // alone. An "ü" is C3 BC: C3 adds one and BC adds nothing.
        if ((value & 0xC0) != 0x80) ++units;  // not a continuation
        // Counted a second time on top of the line above, since such a character becomes a
        // surrogate pair: F0 9F 98 80 gives 2.
        if ((value & 0xF8) == 0xF0) ++units;  // begins a four-byte sequence
    }
    return units;
}

// The game's line reader, telling each line's number as well. It reads the checked bytes in
// place: they outlive the check.
class NumberedReader {
  public:
    // fromRawData copies nothing, so the reader and the line numbers work on the same bytes. The
    // caller's buffer must stay unchanged as long as this object is used.
    explicit NumberedReader(QByteArrayView bytes)
        : reader_(QByteArray::fromRawData(bytes.data(), bytes.size())), numbers_(bytes) {}

    QByteArrayView read() {
        line_ = numbers_.lineAt(reader_.position());
        return reader_.readRawLine();
    }
    // The number of the line read last.
    int line() const { return line_; }
    // The number of the line that holds the byte at offset.
    int lineAt(qsizetype offset) const { return numbers_.lineAt(offset); }
    bool atEnd() const { return reader_.atEnd(); }
    platform::TextEncoding encoding() const { return reader_.encoding(); }
    QString decode(QByteArrayView bytes) const { return platform::decodeText(bytes, encoding()); }

  private:
    LineReader reader_;
    LineNumbers numbers_;
    // 0 until the first read.
    int line_ = 0;
};

// As the reader takes the number of a section line, or nothing when it is no integer.
std::optional<std::int32_t> sectionNumber(QByteArrayView line, platform::TextEncoding encoding) {
    try {
        return sectionNumberOf(line, encoding);
    } catch (const platform::ConversionError&) {
        return std::nullopt;
    }
}

// Good for one file and one run: the constructor judges the bytes as a whole, run() then reads
// them line by line and gives the result away.
class LoadCheck {
  public:
    explicit LoadCheck(QByteArrayView bytes) : reader_(bytes) {
        file_.encoding = reader_.encoding();
        // The reader has settled on an encoding by now, so the mark is compared with that decision
        // and not with a second test of the bytes.
        if (bytes.startsWith(platform::kUtf8ByteOrderMark) && !platform::isUtf8(file_.encoding)) {
            file_.add(1, 0, Severity::warning,
                      QStringLiteral("Die Datei beginnt mit der UTF-8-Kennung (BOM), ist aber kein "
                                     "gültiges UTF-8; sie wird als Windows-1252 gelesen."));
        }
        if (bytes.contains('\n') && !bytes.contains('\r')) {
            file_.add(1, 0, Severity::error,
                      QStringLiteral("Die Zeilen enden nur mit LF; das Spiel braucht CR LF "
                                     "(Windows-Zeilenenden) und liest die Datei sonst als eine "
                                     "einzige Zeile. Im Editor als „Windows (CR LF)“ speichern."));
            // The error above speaks for every LF in the file; with the flag set, noteLoneLineFeed
            // adds no warning about the first of them.
            loneLineFeedsReported_ = true;
        }
        reportNulBytes(bytes);
    }

    CheckedFile run() {
        QByteArrayView line = findHeader();
        if (beginsNearStart(line, "[Thema]")) line = readHeader();
        // The line is the one the last search stopped at. A search also stops at the end of the
        // file, so it is tested again here instead of being taken for a count line.
        if (isCountLine(line)) {
            if (readCount(line)) readSections();
        } else if (headerRead_) {
            // Told only when the header was entered. Without a usable „[Thema]“ findHeader has
            // already given the reason, and a second error would only hide it.
            file_.add(reader_.line(), 0, Severity::error,
                      QStringLiteral("Der Kopf hat keine Zeile „Fragen=“; das Spiel lädt keine "
                                     "Fragen."));
        }
        // Moves the result out, so run() must not be called a second time.
        return std::move(file_);
    }

  private:
    // Once, at the first: a file of binary data would bring one on every line.
    void reportNulBytes(QByteArrayView bytes) {
        // NUL bytes behind the first 0x1A are neither counted nor located, since the view checked
        // ends just before it.
        const qsizetype endOfFile = bytes.indexOf('\x1a');  // the game reads no further
        const QByteArrayView read = endOfFile < 0 ? bytes : bytes.first(endOfFile);
        const qsizetype first = read.indexOf('\0');
        if (first < 0) return;
        // This may ask for a line far down the file although reading starts at the top afterwards.
        // That is allowed: lineAt goes back by a search when an offset lies before the line it
        // gave last.
        file_.add(reader_.lineAt(first), 0, Severity::warning,
                  QStringLiteral("Die Datei enthält %1 NUL-Zeichen (Byte 0), das erste in dieser "
                                 "Zeile; eine Fragendatei ist reiner Text, so ein Zeichen kommt "
                                 "meist aus einer beschädigten Datei oder einem anderen Format.")
                      .arg(read.count('\0')));
    }

    // The lines of the header and the sections all come through here, so that a lone LF is noticed
    // wherever it stands in the part the game reads.
    QByteArrayView readLine() {
        const QByteArrayView line = reader_.read();
        noteLoneLineFeed(line);
        return line;
    }

    void noteLoneLineFeed(QByteArrayView line) {
        // An LF still inside a raw line is one the reader did not take as a line end. Only the
        // first is told, because the flag then stays set for the rest of the file.
        if (loneLineFeedsReported_ || !line.contains('\n')) return;
        loneLineFeedsReported_ = true;
        file_.add(reader_.line(), 0, Severity::warning,
                  QStringLiteral("Diese Zeile endet mit LF ohne CR; das Spiel liest sie mit der "
                                 "nächsten als eine Zeile."));
    }

    // Returns the line with the mark, or the last line of the file when there is none. The loop
    // reads before it asks for the end, so a mark on the last line is found too.
    QByteArrayView findHeader() {
        QByteArrayView line;
        do {
            line = readLine();
        } while (!holdsHeaderMark(line) && !reader_.atEnd());
        // Reaching the end does not tell whether the mark was found, as it may stand on the very
        // last line; the line itself decides.
        if (!holdsHeaderMark(line)) {
            file_.add(0, 0, Severity::error,
                      QStringLiteral("Die Datei hat keine Zeile „[Thema]“; das Spiel lädt aus ihr "
                                     "keine Fragen."));
        } else if (!beginsNearStart(line, "[Thema]")) {
            file_.add(reader_.line(), 0, Severity::error,
                      QStringLiteral("„[Thema]“ steht zu weit rechts; das Spiel erkennt es nur "
                                     "unter den ersten fünf Zeichen der Zeile und lädt sonst "
                                     "keine Fragen."));
        }
        return line;
    }

    // Passes over the header lines up to the count line and returns it trimmed. When the file ends
    // first, the last line comes back, and run() sees from it that the count is missing.
    QByteArrayView readHeader() {
        headerRead_ = true;
        QByteArrayView line;
        do {
            line = trimmedBytes(readLine());
        } while (!isCountLine(line) && !reader_.atEnd());
        return line;
    }

    // False means that the sections must not be read. The line number is noted first, so it is
    // known even when the value is not accepted.
    bool readCount(QByteArrayView line) {
        file_.countLine = reader_.line();
        const QByteArrayView value = trimmedBytes(valueAfterEquals(line, kCountValueLength));
        try {
            file_.questionCount = readInteger(value, reader_.encoding());
        } catch (const platform::ConversionError&) {
            loadStopped(QStringLiteral("Hinter „Fragen=“ muss die Zahl der Fragen stehen; %1 ist "
                                       "keine ganze Zahl.")
                            .arg(quoted(reader_.decode(value))));
            return false;
        }
        // 0 and kSize themselves are allowed. questionCount already holds the rejected number
        // here, so later checks have to ask countRead before they use it.
        if (file_.questionCount < 0 || file_.questionCount > QuestionTable::kSize) {
            loadStopped(QStringLiteral("„Fragen=%1“: erlaubt sind 0 bis %2 Fragen.")
                            .arg(file_.questionCount)
                            .arg(QuestionTable::kSize));
            return false;
        }
        // Set only after both tests have passed; checkQuestions does nothing without it.
        file_.countRead = true;
        return true;
    }

    // Only records the error and stops nothing itself: a caller that has to end the reading must
    // return. gameReportsError also silences the later warning about missing question numbers,
    // which would merely be a consequence.
    void loadStopped(const QString& text, int section = 0) {
        file_.add(reader_.line(), section, Severity::error, text);
        file_.gameReportsError = true;
    }

    // Lines the search for the next section passes over; a key among them is lost.
    QByteArrayView findSection() {
        QByteArrayView line;
        bool skippedKeyReported = false;
        do {
            line = trimmedBytes(readLine());
            // Lines before the first section pass silently, as lastNumber_ is still 0. Behind a
            // section one message per gap is enough. A blank line among the keys is a typical
            // cause: it counts as one of the nine lines, so the last key becomes the tenth and
            // lands here.
            if (!skippedKeyReported && lastNumber_ != 0 && !opensSection(line) &&
                ClassifyKey(keyPartOrEmpty(line)) != QuestionKey::Ignored) {
                skippedKeyReported = true;
                file_.add(reader_.line(), lastNumber_, Severity::warning,
                          QStringLiteral("Diese Zeile gehört zu keiner Frage und wird überlesen: "
                                         "eine Frage hat genau neun Zeilen bis zur Leerzeile."));
            }
        } while (!opensSection(line) && !reader_.atEnd());
        return line;
    }

    void readSections() {
        for (;;) {
            const QByteArrayView line = findSection();
            // findSection also returns when the file ends, and then its line need not be a section
            // line.
            if (!namesSection(line)) {
                reportEndWithoutSection();
                return;
            }
            const std::optional<std::int32_t> number = sectionNumber(line, reader_.encoding());
            if (!number) {
                loadStopped(QStringLiteral("Die Abschnittszeile %1 trägt keine ganze Zahl als "
                                           "Nummer der Frage.")
                                .arg(quoted(reader_.decode(line))));
                return;
            }
            // Tested before the section is read, because the number becomes its place in the
            // result. It also keeps 0 out of lastNumber_, where 0 stands for no section yet.
            if (!QuestionTable::contains(*number)) {
                loadStopped(QStringLiteral("Die Nummer %1 liegt außerhalb von 1 bis %2.")
                                .arg(*number)
                                .arg(QuestionTable::kSize),
                            *number);
                return;
            }
            readSection(*number);
            // A file that ends right behind a section stops here without an error, even when
            // „Fragen=“ asks for more. If lines follow that section, the loop goes on, findSection
            // runs to the end and reportEndWithoutSection records the error.
            if (endsTheLoad(*number, file_.questionCount) || reader_.atEnd()) {
                // The end of the file may itself be the reason for stopping, and then nothing is
                // left unread.
                if (!reader_.atEnd()) reportUnreadSections(*number);
                return;
            }
        }
    }

    void reportEndWithoutSection() {
        QString text =
            lastNumber_ == 0
                ? QStringLiteral("Nach dem Kopf folgt keine Frage; „Fragen=%1“ verlangt welche.")
                      .arg(file_.questionCount)
                : QStringLiteral(
                      "Nach Frage %1 folgen noch Zeilen, aber keine weitere Frage, "
                      "obwohl „Fragen=%2“ mehr verlangt.")
                      .arg(lastNumber_)
                      .arg(file_.questionCount);
        // The width of 2 pads a one-digit number with a blank, so question 7 gives "Frage  7".
        text += QStringLiteral(" Das Spiel meldet „Fehler in Frage %1“.").arg(lastNumber_, 2);
        loadStopped(text, lastNumber_);
    }

    // Looks only for the first section left over. Trailing blank lines or remarks bring no
    // message.
    void reportUnreadSections(int lastRead) {
        while (!reader_.atEnd()) {
            // Uses the reader directly instead of readLine: the game does not get to these lines,
            // so a lone LF in them is not worth a warning.
            if (opensSection(trimmedBytes(reader_.read()))) {
                file_.add(reader_.line(), 0, Severity::warning,
                          QStringLiteral("Ab hier liest das Spiel nicht mehr: Frage %1 hat eine "
                                         "Nummer ab „Fragen=%2“ und gilt als letzte.")
                              .arg(lastRead)
                              .arg(file_.questionCount));
                return;
            }
        }
    }

    // Takes a fixed number of lines, whatever they hold, and never stops early at a blank line or
    // at the next section.
    void readSection(int number) {
        CheckedSection section;
        // Must be noted before the loop, since each further read moves the reader's line number.
        section.headerLine = reader_.line();
        section.question = blankQuestion();
        Frage& question = section.question;
        for (int i = 0; i < kSectionKeyLines; ++i) {
            const QByteArrayView line = readLine();
            // With two key lines missing from question 5, the blank line is the eighth and [6] the
            // ninth. [6] is used up here, and findSection then passes over the lines that belong
            // to it.
            if (opensSection(trimmedBytes(line))) {
                file_.add(reader_.line(), number, Severity::error,
                          QStringLiteral("Frage %1 hat zu wenige Zeilen; das Spiel zählt diese "
                                         "Abschnittszeile zu ihren neun Zeilen, und die Frage "
                                         "dahinter geht verloren.")
                              .arg(number));
            }
            readKeyLine(section, line, number);
        }
        // Needs the final Min, which can stand on any of the lines, so it has to follow the loop.
        question.Used = isSwitchedOff(question.Min);
        question.Nr = number;
        reportMissingKeys(section, number);
        for (int k = 1; k <= Answers::kCount; ++k) checkMarker(section, k, number);
        // Looked up before the assignment below, which overwrites the earlier section and its
        // header line.
        if (const auto earlier = file_.sections.find(number); earlier != file_.sections.end()) {
            file_.add(section.headerLine, number, Severity::warning,
                      QStringLiteral("Die Nummer [%1] kommt zweimal vor (zuerst in Zeile %2); "
                                     "die spätere Frage ersetzt die frühere.")
                          .arg(number)
                          .arg(earlier->second.headerLine));
        }
        file_.sections[number] = std::move(section);
        lastNumber_ = number;
    }

    // Handles one raw line: notes where the key stands, measures its value and then stores it in
    // the question. When a key comes twice, the later line number replaces the earlier.
    void readKeyLine(CheckedSection& section, QByteArrayView line, int number) {
        const QByteArrayView keyPart = keyPartOrEmpty(line);
        const QuestionKey key = ClassifyKey(keyPart);
        if (key == QuestionKey::Ignored) return;
        // Noted before the value is converted, so a key with an unreadable amount is not reported
        // as missing too; 0 in this table means that the key was not seen.
        section.keyLines[static_cast<int>(key)] = reader_.line();
        const QByteArrayView value = trimmedBytes(line.sliced(keyPart.size()));
        // Measured on the bytes of the file, because the question may hold a shortened text after
        // storeKeyLine.
        const qsizetype length = decodedLength(value, reader_.encoding());
        if (key == QuestionKey::FZ1 || key == QuestionKey::FZ2 || key == QuestionKey::FZ3) {
            // FZ1 to FZ3 have the values 1 to 3 and go to the places 0 to 2; checkQuestionLines
            // compares them with the limit.
            section.questionLineLengths[static_cast<int>(key) - 1] = length;
        }
        // An amount such as Min=25 holds no 0, so the game falls back to 1000000 and never asks
        // the question. A key with nothing behind it is left out here.
        if ((key == QuestionKey::Min || key == QuestionKey::Max) && !value.isEmpty() &&
            amountLineKeepsFallback(line)) {
            const bool isMin = key == QuestionKey::Min;
            file_.add(
                reader_.line(), number, Severity::warning,
                QStringLiteral("Das Spiel liest %1 als %2%3: einen Betrag liest es nur aus "
                               "einer Zeile mit einer 0. Bitte einen Betrag der "
                               "Gewinnleiter in Ziffern eintragen, z. B. %4.")
                    .arg(quoted(reader_.decode(trimmedBytes(line))),
                         isMin ? QStringLiteral("Min=1000000") : QStringLiteral("Max=0"),
                         isMin ? QStringLiteral(" und stellt die Frage nie") : QString(),
                         quoted(isMin ? QStringLiteral("Min=100") : QStringLiteral("Max=500"))));
        }
        // The length includes the leading 0 or 1, so "1Berlin" counts as 7.
        if (answerNumberOf(key) != 0 && length > kAnswerLength) {
            file_.add(reader_.line(), number, Severity::warning,
                      QStringLiteral("Die Antwort hat %1 Zeichen; das Spiel nimmt nur die ersten "
                                     "%2.")
                          .arg(length)
                          .arg(kAnswerLength));
        }
        try {
            storeKeyLine(section.question, line, kMainReaderAnswers, reader_.encoding());
        } catch (const platform::ConversionError& error) {
            // The section is read on after this, unlike after the other stops, so that messages
            // about its remaining lines are not lost.
            loadStopped(QStringLiteral("Hinter %1 muss ein Betrag stehen; %2 ist keine ganze Zahl "
                                       "(das Spiel meldet: %3).")
                            .arg(quoted(QLatin1String(keyName(key))),
                                 quoted(reader_.decode(
                                     trimmedBytes(valueAfterEquals(line, kAmountValueLength)))),
                                 error.text()),
                        number);
        }
    }

    void reportMissingKeys(const CheckedSection& section, int number) {
        // Starts at FZ1 to leave out slot 0, which stands for lines without a key.
        for (int key = static_cast<int>(QuestionKey::FZ1); key < kKeyCount; ++key) {
            if (section.keyLines[key] != 0) continue;
            const auto questionKey = static_cast<QuestionKey>(key);
            const bool questionLine = key <= static_cast<int>(QuestionKey::FZ3);
            QString text = QStringLiteral("In Frage %1 fehlt die Zeile %2")
                               .arg(number)
                               .arg(quoted(QLatin1String(keyName(questionKey))));
            if (questionKey == QuestionKey::Min) text += QStringLiteral("; sie wird nie gestellt");
            // A missing key has no line of its own, so the message points to the section line. A
            // missing question line is only a warning, while an amount or an answer is an error.
            file_.add(section.headerLine, number,
                      questionLine ? Severity::warning : Severity::error, text + u'.');
        }
    }

    // Called for switched-off questions as well, since it belongs to the loading and not to the
    // play.
    void checkMarker(const CheckedSection& section, int k, int number) {
        const QString& answer = section.question.Antwort[k];
        if (hasAnswerMarker(answer)) return;
        const int line = section.lineOf(answerKey(k));
        // The empty case has to be split off first: front() must not be called on an empty string.
        const QString text = answer.isEmpty()
                                 ? QStringLiteral(
                                       "Die Antwort %1 ist leer; sie muss mit 0 (falsch) oder 1 "
                                       "(richtig) beginnen.")
                                       .arg(k)
                                 : QStringLiteral(
                                       "Die Antwort beginnt mit %1; erlaubt sind 0 (falsch) und 1 "
                                       "(richtig).")
                                       .arg(quoted(QString(answer.front())));
        file_.add(line, number, Severity::error, text);
        file_.gameReportsError = true;
    }

    NumberedReader reader_;
    CheckedFile file_;
    bool headerRead_ = false;
    bool loneLineFeedsReported_ = false;
    // The number of the section stored last, not the highest one; 0 until the first is stored.
    int lastNumber_ = 0;
};

}  // namespace

// The bytes are only borrowed, so they have to stay in place until this returns.
CheckedFile checkLoading(QByteArrayView bytes) {
    return LoadCheck(bytes).run();
}

}  // namespace questions::check
