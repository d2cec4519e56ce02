// Which installed font stands for each font name the window asks for, and the
// text metrics that the window's layout is measured in.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "platform/vcl/Graphics.h"

class QPainter;

namespace bajty::vcl {

// Makes the Tahoma-metric fonts of Debian's fonts-wine known to Qt where they are
// installed (they lie outside fontconfig's path). Safe to call more than once.
void RegisterSubstituteFonts();

// Adds those files to fontconfig's configuration itself; RegisterSubstituteFonts then finds
// them in Qt's list of installed fonts and has nothing left to add. Call it before Qt first
// looks up a font.
void AddSubstituteFontsToConfiguration();

// The family asked of Qt for a requested name: Tahoma where its files are installed, else
// DejaVu Sans; Liberation Mono for "Courier" and "Courier New"; any other name as it is.
// Fontconfig substitutes a sans or a mono (by the font's style hint) for what is missing.
QString FamilyFor(std::u16string_view name);

// Metrics as the layout counts them: the ascent and descent from the font's own
// Windows metrics (OS/2 table) where it has them, so that Tahoma at -11 is 13 pixels high.
struct TTextMetrics {
    int Ascent = 0;
    int Descent = 0;
    int Height() const { return Ascent + Descent; }
};

// A font as Qt draws it, resolved once for each name, height and style and kept for the
// life of the process.
struct TResolvedFont {
    QFont Font;
    QFontMetrics QtMetrics;
    TTextMetrics Metrics;
    // The bold face draws as thin as the regular one (see FontMapping.cpp), so text in it
    // is drawn twice, a pixel apart, as a bold face of the same advances would look.
    bool Embolden = false;
};

const TResolvedFont& ResolveFont(const TFontData& font);
QFont QtFont(const TFontData& font);
TTextMetrics MetricsOf(const TFontData& font);
int TextWidthOf(const TFontData& font, std::u16string_view text);
// One line of text with its baseline at y.
void DrawTextLine(QPainter& painter, const TResolvedFont& font, int x, int baseline, const QString& text);

}  // namespace bajty::vcl
