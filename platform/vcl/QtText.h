// Texts between the system's UTF-16 strings and Qt's.
#pragma once

#include <QString>
#include <QTextDocument>
#include <string>
#include <string_view>

namespace bajty::vcl {

// Unit for unit: QString::fromUtf16 would take a leading U+FEFF or U+FFFE for a byte-order
// mark and drop it (or swap every unit), and the value text must reach the engine as typed.
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

// A tooltip that shows the text as it stands. Qt takes a tooltip for rich text whenever it
// looks like markup (and would then load the pictures it names), so the text goes escaped
// into a paragraph that keeps its blanks and line breaks.
inline QString PlainToolTip(std::u16string_view text) {
    return text.empty() ? QString() : Qt::convertFromPlainText(ToQString(text), Qt::WhiteSpacePre);
}

}  // namespace bajty::vcl
