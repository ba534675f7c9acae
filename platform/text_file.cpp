/*
 * Turns the bytes of a file into lines of text, and lines back into a file. LineReader skips a
 * leading byte order mark, then next() gathers bytes up to a line end and decodes each line by
 * itself, so one file may mix encodings. Once a failure is noted, next() gives nothing more.
 */
#include "platform/text_file.h"

#include <QStringDecoder>

#include <string_view>

namespace {

/// A longer line counts as a read error, so that a disk image picked by mistake cannot fill the memory.
constexpr qsizetype longestLine = 32 << 20;

constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

QString fromCodePage1252(const QByteArray& bytes)
{
    // The code page is Latin-1 but for these characters.
    constexpr char16_t firstSpecial = 0x80;
    // Indexed by the code less 0x80: 0x80 gives €, 0x9F gives Ÿ. The unassigned codes stand for
    // themselves to keep the rest in step.
    constexpr std::u16string_view specials = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    for (QChar& character : text) {
        const char16_t code = character.unicode();
        if (code >= firstSpecial && code < firstSpecial + specials.size())
            character = specials[code - firstSpecial];
    }
    return text;
}

QString decode(const QByteArray& bytes)
{
    // Stateless makes a sequence cut short at the line's end an error, so that such a line falls
    // back to the code page.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromCodePage1252(bytes) : text;
}

} // namespace

LineReader::LineReader(const QString& path) : failure(!openRegularFile(file, path))
{
    if (!failure && file.peek(byteOrderMark.size()) == byteOrderMark)
        file.skip(byteOrderMark.size());
}

std::optional<QString> LineReader::next()
{
    if (failure)
        return std::nullopt;

    QByteArray line;
    char byte = 0;
    while (line.size() <= longestLine && file.getChar(&byte)) {
        // Taken together, or CR LF would yield an extra empty line.
        if (byte == '\r' && file.peek(1) == "\n")
            file.skip(1);
        if (byte == '\r' || byte == '\n')
            return decode(line);
        line.append(byte);
    }

    failure = line.size() > longestLine || file.error() != QFile::NoError;
    // A last line without a line end still counts, but a file that ends in one gives no empty line
    // after it.
    if (failure || line.isEmpty())
        return std::nullopt;
    return decode(line);
}

SaveResult saveLines(const QString& path, const QStringList& lines)
{
    QByteArray content;
    for (const QString& line : lines)
        content += line.toUtf8() + "\r\n";
    return replaceFile(path, content);
}
