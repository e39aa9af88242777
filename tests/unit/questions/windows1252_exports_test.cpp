// A question file of only Windows-1252 text exports to the bytes it always did, in every
// format: the spreadsheet and version-5 files of the designer's export button and the three
// formats of the learning platform. The files beside this test are those bytes, written
// before the exports learnt to warn, to escape and to carry other characters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "designer/export_command.h"
#include "forms/form2_design.h"
#include "questions/exchange/exchange_formats.h"
#include "questions/question_file_reader.h"
#include "recording_load_view.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The file's exports by the ending of the file each goes to.
std::vector<std::pair<QString, QByteArray>> exportsOf(const QString& questionFile) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(u"quiz.txt"_s);
    QFile::copy(questionFile, copy);
    const auto data = std::make_unique<QuestionData>();
    data->questionFileName = copy;
    question_test::RecordingLoadView view;
    readQuestionFile(*data, copy, view);
    platform::Form form{u"Form2"_s};
    const forms::Form2Controls window{form};
    designer::ExportState state;
    designer::exportButtonClicked(state, *data, window);
    state.exportToSpreadsheet = true;
    designer::exportButtonClicked(state, *data, window);

    const exchange::QuestionSet set =
        exchange::importQuestions(exchange::ExchangeFormat::questionFile, fileBytes(copy)).set;
    return {
        {u".csv"_s, fileBytes(folder.filePath(u"quiz.csv"_s))},
        {u".rtf"_s, fileBytes(folder.filePath(u"quiz.rtf"_s))},
        {u".gift"_s, exchange::exportQuestions(exchange::ExchangeFormat::gift, set).bytes},
        {u".xml"_s,
         exchange::exportQuestions(exchange::ExchangeFormat::learningPlatformXml, set).bytes},
        {u".aiken.txt"_s, exchange::exportQuestions(exchange::ExchangeFormat::aiken, set).bytes},
    };
}

TEST(Windows1252Exports, KeepTheirBytesInEveryFormat) {
    const QString source = QStringLiteral(KWISLARO_SOURCE_DIR);
    const QString pinned = source + u"/tests/data/exchange/windows1252/"_s;
    const std::pair<QString, QString> files[] = {
        {source + u"/examples/beispiel-quiz.txt"_s, u"beispiel-quiz"_s},
        {source + u"/tests/data/exchange/windows1252.txt"_s, u"zeichen"_s},
    };
    for (const auto& [questionFile, name] : files) {
        for (const auto& [ending, bytes] : exportsOf(questionFile)) {
            const QString expected = pinned + name + ending;
            if (qEnvironmentVariableIsSet("KWISLARO_PIN_EXPORTS")) {
                QDir().mkpath(pinned);
                QFile out(expected);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(bytes);
            }
            EXPECT_TRUE(bytes == fileBytes(expected)) << (name + ending).toStdString();
        }
    }
}

}  // namespace
