// Font substitution for the names the window uses, with metrics taken as the layout expects,
// each font resolved once.
#include "platform/vcl/FontMapping.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <unistd.h>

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

bool& TahomaInConfiguration() {
    static bool added = false;
    return added;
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

QFont BuildQtFont(const TFontData& font) {
    QFont result(FamilyFor(font.Name));
    result.setPixelSize(PixelSizeOf(font));
    result.setBold((font.Style & fsBold) != 0);
    result.setItalic((font.Style & fsItalic) != 0);
    result.setUnderline((font.Style & fsUnderline) != 0);
    result.setStrikeOut((font.Style & fsStrikeOut) != 0);
    const bool courier = IsCourier(QString::fromUtf16(font.Name.data(), static_cast<qsizetype>(font.Name.size())));
    result.setStyleHint(courier ? QFont::TypeWriter : QFont::SansSerif);
    // Without kerning, as the layout's designed sizes were measured: Latin text then stands at
    // the faces' own advances. Text is shaped, so that Arabic letters join.
    result.setKerning(false);
    return result;
}

// The ink of "l" as antialiased text draws it at the font's own size. Measured on the engine
// that draws the text, so that the check loads no glyph and no size of the face besides the
// ones the window uses anyway.
double StemInk(const QRawFont& raw) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("l"));
    if (glyphs.isEmpty()) return 0;
    const QImage map = raw.alphaMapForGlyph(glyphs.first(), QRawFont::PixelAntialiasing);
    const bool indexed = map.format() == QImage::Format_Indexed8;
    double ink = 0;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) ink += indexed ? map.pixelIndex(x, y) : qAlpha(map.pixel(x, y));
    }
    return ink;
}

// Whether the bold face found for a bold font draws strokes no wider than its regular face.
// Wine's Tahoma Bold is such a face: its bold design lies in its embedded bitmaps only,
// which antialiased text does not use, and its outlines are the regular ones at the bold
// face's advances. Where no bold face exists, Qt emboldens the regular one itself.
bool BoldFaceIsDrawnThin(const QFont& bold) {
    const QRawFont boldFace = QRawFont::fromFont(bold);
    if (!boldFace.isValid() || boldFace.weight() < QFont::DemiBold) return false;
    QFont regular = bold;
    regular.setBold(false);
    const double boldInk = StemInk(boldFace);
    const double regularInk = StemInk(QRawFont::fromFont(regular));
    return boldInk > 0 && regularInk > 0 && boldInk < regularInk * 1.15;
}

}  // namespace

void AddSubstituteFontsToConfiguration() {
    for (const char* file : TahomaFiles) {
        if (access(file, R_OK) == 0 && FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file)))
            TahomaInConfiguration() = true;
    }
}

void RegisterSubstituteFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    // Qt lists the configuration's fonts once, when a font is first looked up; the files added
    // before that are in its list as installed fonts are.
    if (TahomaInConfiguration() && QFontDatabase::families().contains(u"Tahoma")) {
        TahomaRegistered() = true;
        return;
    }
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

QFont QtFont(const TFontData& font) { return ResolveFont(font).Font; }

TTextMetrics MetricsOf(const TFontData& font) { return ResolveFont(font).Metrics; }

int TextWidthOf(const TFontData& font, std::u16string_view text) {
    return ResolveFont(font).QtMetrics.horizontalAdvance(
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

const TResolvedFont& ResolveFont(const TFontData& font) {
    using TKey = std::tuple<std::u16string, int, TFontStyles>;
    static std::map<TKey, TResolvedFont> cache;
    TKey key{font.Name, font.Height, font.Style};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const QFont qt = BuildQtFont(font);
    const QFontMetrics qtMetrics(qt);
    const TTextMetrics metrics =
        WindowsMetrics(qt, PixelSizeOf(font)).value_or(TTextMetrics{qtMetrics.ascent(), qtMetrics.descent()});
    const bool embolden = (font.Style & fsBold) != 0 && BoldFaceIsDrawnThin(qt);
    return cache.emplace(std::move(key), TResolvedFont{qt, qtMetrics, metrics, embolden}).first->second;
}

void DrawTextLine(QPainter& painter, const TResolvedFont& font, int x, int baseline, const QString& text) {
    painter.drawText(x, baseline, text);
    if (font.Embolden) painter.drawText(x + 1, baseline, text);
}

}  // namespace bajty::vcl
