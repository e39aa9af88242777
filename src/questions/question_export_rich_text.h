#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A rich-text (RTF 1) document in one plain font, as the version-5 export saves it, built
// paragraph by paragraph: Windows-1252, one paragraph mark per paragraph, characters above
// 127 and control characters as \'hh, characters beyond the code page as \uN?, "\", "{" and "}"
// escaped, a TAB as \tab; each character is encoded and escaped as it is written.
class RichTextWriter {
  public:
    // expectedSize: the bytes the whole document is likely to take, reserved at once. room: a
    // buffer of an earlier document to write into again, so its pages are not taken anew.
    RichTextWriter(const QString& fontName, int pointSize, qsizetype expectedSize = 0,
                   QByteArray room = {});
    void addParagraph(QStringView paragraph);
    // The closed document; the writer is spent.
    QByteArray finish();

  private:
    // Makes room for that many more bytes; returns where they go.
    char* roomFor(qsizetype bytes);
    void addRaw(QByteArrayView bytes);
    void addText(QStringView text);
    static char* addEscapedByte(char* write, unsigned char byte);
    static char* addUnicode(char* write, QStringView character);

    QByteArray out_;  // its size is the room; used_ bytes of it hold the document
    qsizetype used_ = 0;
    QByteArray encoded_;  // the few characters the codec encodes
};
