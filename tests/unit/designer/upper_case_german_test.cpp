/*
 * Checks the folding used for searches: a to z and ä, ö, ü become capitals and the rest stays as
 * it is. "straße" gives "STRAßE", so the length does not change either.
 */
#include "designer/upper_case_german.h"

#include <gtest/gtest.h>

namespace {

TEST(UpperCaseGerman, FoldsOnlyPlainLettersAndTheThreeUmlauts) {
    const struct {
        const char16_t* text;
        const char16_t* upper;
    } cases[] = {
        {u"abc xyz", u"ABC XYZ"},
        {u"ABC", u"ABC"},
        {u"äöü", u"ÄÖÜ"},
        {u"ÄÖÜ", u"ÄÖÜ"},
        // Not folded: ß, other accented letters, digits and signs.
        {u"straße", u"STRAßE"},
        {u"café à", u"CAFé à"},
        {u"0Hund\r\n1€", u"0HUND\r\n1€"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designer::UpperCaseGerman(QString::fromUtf16(c.text)),
                  QString::fromUtf16(c.upper))
            << QString::fromUtf16(c.text).toStdString();
    }
}

}  // namespace
