#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

// The text of a PDF as pdftotext (poppler-utils) reads it, and its number of pages.
struct ExtractedPdf {
    QString text;  // every run of white space as one blank
    int pages = 0;
};

inline ExtractedPdf extract(const QString& pdfFile) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     pdfFile, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    ExtractedPdf result;
    const QString raw = QString::fromUtf8(pdftotext.readAllStandardOutput());
    result.pages = int(raw.count(u'\f'));
    // Where a line wraps depends on the fonts; the words and their order do not.
    result.text = raw.simplified();
    return result;
}
