/*
 * Installs the German translations on the running application and checks the captions of a message
 * box's standard buttons.
 */
#include "ui/qt/translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

TEST(Translations, StandardButtonsSpeakGerman) {
    ASSERT_TRUE(ui::qt::installGermanTranslations(*qApp));
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    // The ampersand only marks the shortcut letter, so it is removed before comparing.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
}

}  // namespace
