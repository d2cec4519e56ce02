// Font substitution for the names the window uses, with metrics taken as the layout expects.
#include "platform/vcl/FontMapping.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace bajty::vcl {
namespace {

constexpr std::array TahomaFiles{"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};
// Fontconfig stands in for these names when they are not installed; asking Qt whether a
// family exists would make it list every installed font, which costs start-up time.
constexpr auto MonoFamily = "Liberation Mono";
constexpr auto SansFamily = "DejaVu Sans";

bool& TahomaRegistered() {
    static bool registered = false;
    return registered;
}

bool IsCourier(const QString& name) {
    return name.compare(u"Courier", Qt::CaseInsensitive) == 0 || name.compare(u"Courier New", Qt::CaseInsensitive) == 0;
}

int BigEndian16(const QByteArray& table, int offset) {
    return (static_cast<unsigned char>(table.at(offset)) << 8) | static_cast<unsigned char>(table.at(offset + 1));
}

// Ascent and descent from the OS/2 table's Windows metrics, which is how the layout's
// designed sizes were measured; Qt's own metrics use other fields of the font.
std::optional<TTextMetrics> WindowsMetrics(const QFont& font, int pixelSize) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() < 78 || head.size() < 20) return std::nullopt;
    const int unitsPerEm = BigEndian16(head, 18);
    const int winAscent = BigEndian16(os2, 74);
    const int winDescent = BigEndian16(os2, 76);
    if (unitsPerEm == 0) return std::nullopt;
    const double scale = static_cast<double>(pixelSize) / unitsPerEm;
    return TTextMetrics{static_cast<int>(std::lround(winAscent * scale)),
                        static_cast<int>(std::lround(winDescent * scale))};
}

int PixelSizeOf(const TFontData& font) { return std::max(1, std::abs(font.Height)); }

}  // namespace

void RegisterSubstituteFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* file : TahomaFiles) {
        const QString path = QString::fromLatin1(file);
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) TahomaRegistered() = true;
    }
}

QString FamilyFor(std::u16string_view name) {
    const QString requested = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
    if (IsCourier(requested)) return QString::fromLatin1(MonoFamily);
    if (requested.compare(u"Tahoma", Qt::CaseInsensitive) == 0)
        return TahomaRegistered() ? QStringLiteral("Tahoma") : QString::fromLatin1(SansFamily);
    return requested;
}

QFont QtFont(const TFontData& font) {
    QFont result(FamilyFor(font.Name));
    result.setPixelSize(PixelSizeOf(font));
    result.setBold((font.Style & fsBold) != 0);
    result.setItalic((font.Style & fsItalic) != 0);
    result.setUnderline((font.Style & fsUnderline) != 0);
    result.setStrikeOut((font.Style & fsStrikeOut) != 0);
    result.setStyleHint(IsCourier(QString::fromUtf16(font.Name.data(), static_cast<qsizetype>(font.Name.size())))
                            ? QFont::TypeWriter
                            : QFont::SansSerif);
    return result;
}

TTextMetrics MetricsOf(const TFontData& font) {
    using TKey = std::tuple<std::u16string, int, TFontStyles>;
    static std::map<TKey, TTextMetrics> cache;
    const TKey key{font.Name, font.Height, font.Style};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const QFont qt = QtFont(font);
    const QFontMetrics qtMetrics(qt);
    const TTextMetrics metrics =
        WindowsMetrics(qt, PixelSizeOf(font)).value_or(TTextMetrics{qtMetrics.ascent(), qtMetrics.descent()});
    cache.emplace(key, metrics);
    return metrics;
}

int TextWidthOf(const TFontData& font, std::u16string_view text) {
    return QFontMetrics(QtFont(font))
        .horizontalAdvance(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace bajty::vcl
