// Windows-1252 at the screen's edge. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so
// the mapping is one to one and every byte of a file survives a round trip.
#include "toolkit/internal.h"

#include <QHash>

namespace {

constexpr char16_t high_half[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t character_of(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return high_half[byte - 0x80];
    return byte;
}

const QHash<char16_t, char>& byte_of_character() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> result;
        for (int byte = 0; byte < 256; ++byte)
            result.insert(character_of(static_cast<unsigned char>(byte)), static_cast<char>(byte));
        return result;
    }();
    return table;
}

} // namespace

namespace toolkit {

QString from_bytes(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text.append(QChar(character_of(static_cast<unsigned char>(byte))));
    return text;
}

std::string to_bytes(const QString& text) {
    const QHash<char16_t, char>& table = byte_of_character();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar character : text) {
        auto found = table.constFind(character.unicode());
        bytes.push_back(found == table.constEnd() ? '?' : *found);
    }
    return bytes;
}

} // namespace toolkit
