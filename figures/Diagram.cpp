// Laying out one display as a figure.
#include "figures/Diagram.h"

#include <algorithm>

#include "core/LittleEndian.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/RowFieldNames.h"
#include "figures/TextWrap.h"
#include "figures/ValueLines.h"

namespace bajty::figures {
namespace {

using analysis::DecimalUnsigned;

// Turns one stored variable into a figure in two stages. DiagramContentOf reads the heap and
// gathers bytes, named bit ranges and caption lines into a TDiagramContent; DrawDiagram then draws
// from that content without touching the heap, moving a cursor down through title, rows, heap
// string and caption. Both stages rely on one numbering: a field's bits count from bit 0 of the
// block's first byte, so bit / 8 is its row. DiagramPage draws first and sizes the page from the
// result.
constexpr double kRowHeight = 21;
// The bits are one text, as in the window's edit, each digit centred in a cell of its field's pattern.
constexpr double kBitsSize = 12.5;
// The advance of a digit of DejaVu Sans Mono: 0.602 of the font size.
constexpr double kBitWidth = 0.602 * kBitsSize;
// Drawn 1 below the row's top, the cell leaves 1 free at the bottom as well: 1 + 19 + 1 = 21, the
// row height.
constexpr double kBitHeight = 19;
constexpr double kBandHeight = 6;
// Must stay larger than kBarWidth: the difference, 5, is the gap between bars in neighbouring
// lanes.
constexpr double kLaneWidth = 11;
constexpr double kBarWidth = 6;
constexpr double kLabelPitch = 12;
constexpr double kFontSize = 10;
constexpr double kLabelSize = 9;
// The heap string's characters shown at most; a longer string is cut after them.
constexpr std::size_t kShownStringBytes = 32;

constexpr TColor kGrey{130, 130, 130};
constexpr TColor kCellLine{150, 150, 150};

std::string U8(std::u16string_view text) { return Utf16ToUtf8(text); }

// Matches a field by its lowest bit. Where no named field starts there the result is empty, and
// the caller's label is left with its suffix alone.
std::u16string NameAt(const std::vector<TLayoutField>& fields, unsigned low) {
    for (const TLayoutField& field : fields)
        if (field.Low == low) return std::u16string(field.Nominative);
    return {};
}

// Called for the floating-point kinds, whose facts must carry a RealFormat, as it is dereferenced
// without a test. Positions come from the format and names from the layout list; the two are
// joined by the lowest bit.
std::vector<TDiagramField> RealFields(TVariableKind kind) {
    const TRealFormat& format = *KindFacts(kind).RealFormat;
    const std::vector<TLayoutField> named = LayoutFields(kind);
    const auto field = [&](TFieldRole role, const TBitField& bits, std::u16string label) {
        return TDiagramField{role, U8(NameAt(named, bits.Low) + label), bits.Low, bits.High()};
    };
    // The bracket is closed in either branch: a format that stores its integer bit gets the plain
    // bit count, the others also a note that the leading one is not stored.
    std::vector<TDiagramField> out = {
        field(TFieldRole::Fraction, format.Fraction,
              u" (" + analysis::Bits(format.Fraction.Bits) +
                  (format.ExplicitIntegerBit() ? u")" : u"; skrytá jednička se neukládá)"))};
    if (format.ExplicitIntegerBit()) out.push_back(field(TFieldRole::IntegerBit, format.IntegerBit, u""));
    out.push_back(field(TFieldRole::Exponent, format.Exponent, u" (posun " + analysis::Decimal(format.Bias) + u")"));
    out.push_back(field(TFieldRole::Sign, format.Sign, u""));
    return out;
}

// rows must be at least 1, for the length byte. With length 3 and 10 rows the characters take bits
// 8 to 31 and the unused rest 32 to 79; with length 20 the 9 characters that fit take bits 8 to 79
// and there is no rest.
std::vector<TDiagramField> ShortTextFields(const std::uint8_t* stored, std::uint32_t rows) {
    const std::uint32_t length = stored[0];
    const std::uint32_t shown = std::min(length, rows - 1);
    std::vector<TDiagramField> out = {{TFieldRole::LengthByte, "bajt délky", 0, 7}};
    // With no character shown the range would end at bit 7, before its start at 8, so the field is
    // left out.
    if (shown != 0) {
        const std::string count = U8(analysis::Bytes(length));
        out.push_back({TFieldRole::Characters,
                       shown == length ? "znaky (" + count + ")"
                                       : "znaky (prvních " + std::to_string(shown) + " z " + count + ")",
                       8, 8 * (1 + shown) - 1});
    }
    if (1 + shown < rows)
        out.push_back({TFieldRole::RestOfBlock, "nevyužité bajty proměnné (nezapsáno)", 8 * (1 + shown), 8 * rows - 1});
    return out;
}

}  // namespace

// Most kinds are described from the type alone. The bytes are read for a short text, whose length
// decides its fields, and rows matters for the short text and the references, whose block may be
// longer than the value.
std::vector<TDiagramField> FieldsOfVariable(const TTypeFacts& type, const std::uint8_t* stored, std::uint32_t rows) {
    const TVariableKind kind = type.Kind;
    // The highest bit of the value, counted from 0: 31 for a width of 32.
    const unsigned top = KindFacts(kind).WidthBits() - 1;
    const std::vector<TLayoutField> named = LayoutFields(kind);
    // A kind may have no named layout fields, hence the test before taking the first.
    const std::string number = named.empty() ? std::string() : U8(named[0].Nominative);
    switch (kind) {
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
        return RealFields(kind);
    case vkInt8:
    case vkInt16:
    case vkInt32:
        // Byte, Word and Cardinal share the layouts of the signed types: their bits are the plain number.
        return {{TFieldRole::Number, number + (type.Unsigned() ? " (bez znaménka)" : " (dvojkový doplněk)"), 0, top}};
    // The number is read as 32 bits and sign-extended, so the upper part carries no digits of its
    // own: all ones for -1, all zeros for 5. The boundary comes from the second layout field.
    case vkInt64:
        return {{TFieldRole::Number, number + " (dvojkový doplněk)", 0, named[1].Low - 1},
                {TFieldRole::SignExtension, U8(named[1].Nominative), named[1].Low, top}};
    case vkRounded64:
        return {{TFieldRole::Number, number + " (zaokrouhlená hodnota)", 0, top}};
    case vkScaled64:
        return {{TFieldRole::Number, number + " (hodnota × " + std::to_string(kScaledFactor) + ")", 0, top}};
    case vkBoolean:
        return {{TFieldRole::TruthValue, "logická hodnota", 0, 7}};
    case vkChar16:
        return {{TFieldRole::CodeUnit, "kódová jednotka UTF-16 (okno ukazuje jen bajt 0)", 0, 15}};
    case vkAnsiRef:
    case vkWideRef: {
        std::vector<TDiagramField> fields{{TFieldRole::Address, "odkaz: " + number, 0, top}};
        // Added only when the drawn block goes past the reference: for a reference of 32 bits, 10
        // rows give a rest of bits 32 to 79, and 4 rows give none.
        if (8 * rows > top + 1) fields.push_back({TFieldRole::RestOfBlock, "zbytek bloku", top + 1, 8 * rows - 1});
        return fields;
    }
    case vkShortText:
        return ShortTextFields(stored, rows);
    }
    return {};
}

namespace {

// The header counts characters of the string's own size: bytes of AnsiString, UTF-16 code units
// of UnicodeString.
std::u16string LengthInUnits(TVariableKind kind, std::uint32_t length) {
    return kind == vkWideRef ? analysis::Counted(length, u"kódová jednotka", u"kódové jednotky", u"kódových jednotek")
                             : analysis::Bytes(length);
}

// The address in a reference is that of the first character, with the header just before it. The
// block therefore starts THeapStringHeader::Size lower, and its bit 0 is the first bit of the
// header. The address must not be 0; the caller tests that.
TByteBlock HeapStringBlock(TVariableKind kind, std::uint32_t address, const THeap& heap) {
    const THeapStringHeader header = heap.StringHeader(address);
    const std::uint8_t* first = heap.Resolve(address);
    // Length counts elements, not bytes: 20 elements of 2 bytes make 40 bytes, which is over the
    // limit of 32, so the first 32 bytes, or 16 elements, are shown.
    const std::size_t characters = std::size_t{header.Length} * header.ElementSize;
    const bool cut = characters > kShownStringBytes;
    const std::size_t shownCharacters = cut ? kShownStringBytes : characters;
    TByteBlock block;
    block.Address = address - THeapStringHeader::Size;
    const std::uint8_t* start = first - THeapStringHeader::Size;
    // The terminating zero is as wide as one element. It is counted only for an uncut string,
    // since after a cut the next bytes are further characters.
    const std::size_t count = THeapStringHeader::Size + shownCharacters + (cut ? 0 : header.ElementSize);
    // The bytes are copied, so the figure does not depend on the heap staying as it is.
    block.Bytes.assign(start, start + count);
    // All rows are marked as shown, which makes DrawRow write them in black.
    block.RowsTheWindowShows = static_cast<std::uint32_t>(count);
    const unsigned charactersLow = 8 * THeapStringHeader::Size;
    block.Fields = {{TFieldRole::ElementSize,
                     "hlavička řetězce: velikost znaku (" + U8(analysis::Bytes(header.ElementSize)) + ")", 0, 31},
                    {TFieldRole::Length, "hlavička řetězce: délka (" + U8(LengthInUnits(kind, header.Length)) + ")", 32,
                     charactersLow - 1}};
    // An empty string gets no characters field; its range would end before it starts.
    if (shownCharacters != 0) {
        const std::u16string what = kind == vkWideRef ? u"znaky UTF-16" : u"znaky v kódové stránce";
        const std::u16string total = analysis::Bytes(characters);
        block.Fields.push_back(
            {TFieldRole::Characters,
             U8(what + (cut ? u" (prvních " + DecimalUnsigned(shownCharacters) + u" z " + total + u")"
                            : u" (" + total + u")")),
             charactersLow, charactersLow + 8 * static_cast<unsigned>(shownCharacters) - 1});
    }
    if (!cut) {
        const unsigned zeroLow = charactersLow + 8 * static_cast<unsigned>(characters);
        block.Fields.push_back(
            {TFieldRole::TerminatingZero, "ukončovací nula", zeroLow, zeroLow + 8 * header.ElementSize - 1});
    }
    return block;
}

// The outer loop runs over the roles, so the caption reads typed, stored, deviation whatever the
// order in the analysis, and lines of other roles are dropped.
std::vector<TAnalysisLine> CaptionOf(const TValueAnalysis& analysis, std::u16string_view text) {
    std::vector<TAnalysisLine> caption;
    for (const TLineRole role : {TLineRole::Typed, TLineRole::Stored, TLineRole::Deviation})
        for (const TAnalysisLine& line : analysis.Lines)
            if (line.Role == role) caption.push_back(line);
    // Reached when the analysis has none of the three roles; the caption then still tells what was
    // typed and what was stored.
    if (caption.empty()) {
        caption.push_back({u"Zadaný text", text.empty() ? u"prázdný text" : analysis::Quoted(text), TLineRole::Typed});
        caption.push_back({u"Uloženo", analysis.StoredValue, TLineRole::Stored});
    }
    return caption;
}

}  // namespace

// kind and position must belong together: the storage size is taken from kind, the fields from the
// type at position, which must exist because TypeAt is dereferenced.
TDiagramContent DiagramContentOf(TVariableKind kind, std::int32_t position, std::u16string_view text,
                                 const TMemoryView& view, const TEncodingEnvironment& env) {
    const std::uint8_t* stored = env.Heap.Resolve(view.BlockAddress);
    TDiagramContent content;
    content.Kind = kind;
    content.Position = position;
    content.Text = std::u16string(text);
    content.Separator = env.DecimalSeparator;
    const std::uint32_t rows = static_cast<std::uint32_t>(view.Rows.size());
    // The character's second byte is the value's too, though the window shows one row.
    const std::uint32_t drawn = std::max(rows, std::min(KindFacts(kind).StorageSize, MaxRowCount));
    // Both counts are kept: drawn decides how many bytes are copied, rows which of them the window
    // shows. For a character that is 2 and 1, so its second row is drawn in grey.
    content.Variable = {view.BlockAddress, std::vector<std::uint8_t>(stored, stored + drawn),
                        FieldsOfVariable(*TypeAt(position), stored, drawn), rows};
    if (IsReferenceKind(kind)) {
        const std::uint32_t address = LoadLittleEndian32(stored);
        // A zero reference has no string on the heap. HeapString then stays empty, and DrawDiagram
        // leaves out the second block and its arrow.
        if (address != 0) content.HeapString = HeapStringBlock(kind, address, env.Heap);
    }
    content.Caption = CaptionOf(AnalyseValue(position, text, stored, env), text);
    return content;
}

std::string DiagramTitle(const TDiagramContent& content) {
    const std::u16string text =
        content.Text.empty() ? u"Prázdný text" : analysis::Quoted(analysis::VisibleText(content.Text));
    // TitleLines looks for the words " v proměnné typu " to split a long title, so a change of
    // wording here must be made there too.
    return U8(text + u" v proměnné typu " + TypeLine(*TypeAt(content.Position)) + u"; pozice " +
              analysis::Decimal(content.Position));
}

namespace {

struct TColumns {
    double Left;
    double Address;
    double Bits;
    double Hex;
    double Brackets;
};

// Each column is set from the one before it, so a shift moves all that follow. For x = 24 the
// address is at 120, the bits at 178, the hex digits at 178 + 8 × 7.525 + 12 = 250.2 and the
// brackets at 284.2.
TColumns ColumnsAt(double x) {
    const double address = x + 96;
    const double bits = address + 58;
    const double hex = bits + 8 * kBitWidth + 12;
    return {x, address, bits, hex, hex + 34};
}

// A row equal to the number of rows is allowed and gives the bottom edge of the block, which is
// how DrawDiagram moves its cursor past it.
double RowTop(double top, std::size_t row) { return top + kRowHeight * static_cast<double>(row); }
double RowMiddle(double top, std::size_t row) { return RowTop(top, row) + kRowHeight / 2; }

// Both ends of a field's range belong to it. The first match is returned, or nullptr for a bit
// outside the fields, whose cell DrawRow then draws with a default fill. The pointer leads into
// block.Fields and holds as long as that vector is unchanged.
const TDiagramField* FieldOfBit(const TByteBlock& block, unsigned bit) {
    for (const TDiagramField& field : block.Fields)
        if (bit >= field.Low && bit <= field.High) return &field;
    return nullptr;
}

void DrawRow(TPage& page, const TColumns& c, const TByteBlock& block, std::size_t row, double top) {
    const double y = RowTop(top, row);
    const double baseline = y + 12;
    const std::uint8_t value = block.Bytes[row];
    const TColor ink = row < block.RowsTheWindowShows ? kBlack : kGrey;
    page.Add(TTextShape{c.Address, baseline, U8(AddressText(block.Address + static_cast<std::uint32_t>(row))),
                        TFace::Mono, kFontSize, ink});
    // The most significant bit comes first, at the left, in line with the digits of BitsText
    // written over the cells.
    for (int bit = 7; bit >= 0; --bit) {
        const double cellX = c.Bits + (7 - bit) * kBitWidth;
        const TDiagramField* field = FieldOfBit(block, static_cast<unsigned>(row * 8 + static_cast<std::size_t>(bit)));
        // The digit on the field's colour, the field's hatch in a band below it: readable, and
        // still told apart in black and white.
        const TFill fill = field ? FillOf(field->Role) : TFill{};
        page.Add(TRectShape{cellX, y + 1, kBitWidth, kBitHeight, TFill{fill.Color}});
        page.Add(TRectShape{cellX, y + 1 + kBitHeight - kBandHeight, kBitWidth, kBandHeight, fill});
        page.Add(TRectShape{cellX, y + 1, kBitWidth, kBitHeight, std::nullopt, kCellLine, 0.4});
    }
    TTextShape bits{c.Bits, baseline + 0.5, U8(BitsText(value)), TFace::Mono, kBitsSize, ink};
    // The text advances by exactly one cell per digit, so the eighth digit starts 7 cells from the
    // left, as its cell does.
    bits.Pitch = kBitWidth;
    page.Add(std::move(bits));
    page.Add(TTextShape{c.Hex, baseline, U8(HexText(value).substr(2)), TFace::Mono, kFontSize, ink});
}

// Filled in two passes: rows and lane while the fields are walked, Baseline when the labels are
// placed. Field points into the block's own list, so the block must outlive the labels.
struct TLabel {
    const TDiagramField* Field;
    std::size_t FirstRow;
    std::size_t LastRow;
    std::size_t Lane;
    double Baseline;
};

// Brackets in lanes beside the hex column, so that fields sharing a row stand side by side;
// their labels to the right, moved apart where they would overlap. Returns the right edge.
double DrawBrackets(TPage& page, const TColumns& c, const TByteBlock& block, double top, const TTextMeasure& measure) {
    std::vector<TLabel> labels;
    std::vector<std::size_t> laneEnds;  // the last row taken in each lane
    const std::size_t rows = block.Bytes.size();
    for (const TDiagramField& field : block.Fields) {
        const std::size_t first = field.Low / 8;
        // A field wholly below the drawn rows has nothing to mark; one that only reaches past them
        // is clipped to the last row.
        if (first >= rows) continue;
        const std::size_t last = std::min<std::size_t>(field.High / 8, rows - 1);
        // Takes the first lane whose last bar ends above this field. In a 32-bit float the
        // fraction fills rows 0 to 2 in lane 0; the exponent, rows 2 and 3, meets it in row 2 and
        // opens lane 1; the sign, row 3, fits under the fraction in lane 0 again.
        std::size_t lane = 0;
        while (lane < laneEnds.size() && laneEnds[lane] >= first) ++lane;
        if (lane == laneEnds.size()) laneEnds.push_back(0);
        laneEnds[lane] = last;
        labels.push_back({&field, first, last, lane, 0});
    }
    // The labels start right of the last lane, so the number of lanes has to be known before any
    // label is drawn; hence the second loop.
    const double labelX = c.Brackets + kLaneWidth * static_cast<double>(laneEnds.size()) + 8;
    // First plus last row is twice the middle row, so the labels are ordered by the middles of
    // their bars. The loop below only pushes labels down and needs this order.
    std::sort(labels.begin(), labels.end(),
              [](const TLabel& a, const TLabel& b) { return a.FirstRow + a.LastRow < b.FirstRow + b.LastRow; });
    double right = labelX;
    double lowest = 0;
    for (TLabel& label : labels) {
        const double x = c.Brackets + kLaneWidth * static_cast<double>(label.Lane);
        const double y0 = RowTop(top, label.FirstRow) + 2;
        const double y1 = RowTop(top, label.LastRow + 1) - 2;
        const double middle = (y0 + y1) / 2;
        const TFieldRole role = label.Field->Role;
        page.Add(TRectShape{x, y0, kBarWidth, y1 - y0, FillOf(role), InkOf(role), 0.9});
        // The label sits at its bar's middle unless the one above is too near: middles at 100 and
        // 105 give baselines 103.2 and 115.2, not 108.2.
        label.Baseline = std::max(middle + 3.2, lowest + kLabelPitch);
        lowest = label.Baseline;
        page.Add(TLineShape{{{x + kBarWidth, middle}, {labelX - 2, label.Baseline - 3.2}}, InkOf(role), 0.6});
        page.Add(TTextShape{labelX, label.Baseline, label.Field->Label, TFace::Sans, kLabelSize, kBlack});
        right = std::max(right, labelX + measure.Width(label.Field->Label, TFace::Sans, kLabelSize));
    }
    return right;
}

void DrawColumnHeadings(TPage& page, const TColumns& c, double y) {
    const auto heading = [&](double x, const char* first, const char* second) {
        page.Add(TTextShape{x, y + 9, first, TFace::Sans, 8.5, kGrey, TAnchor::Middle});
        page.Add(TTextShape{x, y + 19, second, TFace::Sans, 8.5, kGrey, TAnchor::Middle});
    };
    // The window's own column headings.
    heading(c.Address + 24, "Adresa", "paměti");
    heading(c.Bits + 4 * kBitWidth, "Obsah", "binárně");
    heading(c.Hex + 9, "Obsah", "hexa");
}

// Points to the right: the two back corners lie 8 left of the tip, 4 above and 4 below it. Callers
// end their shafts 6 before the tip, so that the shaft runs 2 into the head.
void DrawArrowHead(TPage& page, TPoint tip, TColor color) {
    page.Add(TLineShape{{tip, {tip.X - 8, tip.Y - 4}, {tip.X - 8, tip.Y + 4}}, color, 1, false, true, true});
}

// The label and its red arrow to the first row, as the window draws them.
void DrawPointer(TPage& page, const TColumns& c, double top) {
    const double y = RowMiddle(top, 0);
    page.Add(TTextShape{c.Left, y + 3.5, "Ukazatel", TFace::Sans, kLabelSize, kBlack});
    page.Add(TLineShape{{{c.Left + 46, y}, {c.Address - 10, y}}, kPointerRed, 2.2});
    DrawArrowHead(page, {c.Address - 4, y}, kPointerRed);
}

// From the reference's rows down to the heap string's first character.
void DrawReferenceArrow(TPage& page, const TColumns& c, double variableTop, double stringTop) {
    const TColor ink = InkOf(TFieldRole::Address);
    // The top of row 2 is the border between the second and third bytes, the middle of a four-byte
    // reference.
    const double from = RowTop(variableTop, 2);
    // The rows count from the header, so the row with index THeapStringHeader::Size is the first
    // after it. For an empty string that row holds the terminating zero.
    const double to = RowMiddle(stringTop, THeapStringHeader::Size);
    page.Add(
        TLineShape{{{c.Address - 4, from}, {c.Left + 24, from}, {c.Left + 24, to}, {c.Address - 10, to}}, ink, 1.6});
    DrawArrowHead(page, {c.Address - 4, to}, ink);
    // Above the arrow's last run, clear of the line that comes down.
    page.Add(TTextShape{c.Left + 28, to - 4, "odkaz", TFace::Sans, 8.5, ink});
}

// Draws label and value pairs downward and returns the baseline of the last line, or y unchanged
// for an empty caption. maxLines limits each value separately, not the caption as a whole.
double DrawCaption(TPage& page, double x, double y, double width, const TDiagramContent& content,
                   const TTextMeasure& measure, std::size_t maxLines) {
    for (const TAnalysisLine& line : content.Caption) {
        const std::string label = U8(line.Label) + ":";
        // The value begins a blank of its own face after the label as the font sets it.
        const double labelWidth =
            measure.Width(label, TFace::SansBold, kLabelSize) + measure.Width(" ", TFace::Sans, kLabelSize);
        // A control character would break the line or draw as nothing: it is shown by its number.
        const std::vector<std::string> lines =
            ValueLines("", U8(analysis::VisibleText(line.Value)), content.Separator, TFace::Sans, kLabelSize,
                       width - labelWidth, width - 12, measure, maxLines);
        // The step comes before the drawing, so y is the baseline just written and not the next
        // free one.
        y += 13;
        page.Add(TTextShape{x, y, label, TFace::SansBold, kLabelSize, kBlack});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i != 0) y += 12;
            // The first line continues after the label; the others are indented by 12. The two
            // widths given to ValueLines above match these starts, so a change of the indent
            // concerns both.
            page.Add(TTextShape{i == 0 ? x + labelWidth : x + 12, y, lines[i], TFace::Sans, kLabelSize, kBlack});
        }
    }
    return y;
}

// The title on one line; a long text's title takes more lines, not a page too wide to print:
// the text on its own lines, then its type on one.
std::vector<std::string> TitleLines(const TDiagramContent& content, const TTextMeasure& measure, double minWidth) {
    constexpr double kTextRoom = 200;  // the room for a short text beside its type
    const std::string title = DiagramTitle(content);
    // The search runs from the end because the user's text stands first in the title and may
    // contain the same words.
    const std::size_t typeAt = title.rfind(" v proměnné typu ");
    const std::string type = title.substr(typeAt + 1);
    // With a type part 180 wide the limit is 380, so a minimum of 470 wins; a type part 300 wide
    // raises it to 500. The limit is always wider than the type part, which can thus stand on one
    // line unwrapped.
    const double wrapAt = std::max(minWidth, measure.Width(type, TFace::SansBold, 11) + kTextRoom);
    if (measure.Width(title, TFace::SansBold, 11) <= wrapAt) return {title};
    std::vector<std::string> lines = WrapText(title.substr(0, typeAt), TFace::SansBold, 11, wrapAt, wrapAt, measure);
    lines.push_back(type);
    return lines;
}

}  // namespace

// Returns the space taken, measured from x and y, and the geometry of the variable's rows; the
// heap string's rows are not part of it. The shapes are at their final coordinates when it
// returns.
TPlaced DrawDiagram(TPage& page, double x, double y, const TDiagramContent& content, const TTextMeasure& measure,
                    bool withTitle, double minWidth, std::size_t captionLines) {
    const TColumns columns = ColumnsAt(x);
    double cursor = y;
    double titleRight = x;
    if (withTitle) {
        for (const std::string& line : TitleLines(content, measure, minWidth)) {
            page.Add(TTextShape{x, cursor + 12, line, TFace::SansBold, 11, kBlack});
            titleRight = std::max(titleRight, x + measure.Width(line, TFace::SansBold, 11));
            cursor += 14;
        }
        cursor += 8;
    }
    DrawColumnHeadings(page, columns, cursor);
    const double rowsTop = cursor + 26;
    const TByteBlock& variable = content.Variable;
    for (std::size_t row = 0; row < variable.Bytes.size(); ++row) DrawRow(page, columns, variable, row, rowsTop);
    double right = DrawBrackets(page, columns, variable, rowsTop, measure);
    DrawPointer(page, columns, rowsTop);
    cursor = RowTop(rowsTop, variable.Bytes.size());
    if (content.HeapString) {
        const TByteBlock& string = *content.HeapString;
        page.Add(TTextShape{columns.Address, cursor + 22, "Řetězec na haldě: hlavička řetězce, znaky, ukončovací nula",
                            TFace::SansBold, kLabelSize, kBlack});
        const double stringTop = cursor + 30;
        for (std::size_t row = 0; row < string.Bytes.size(); ++row) DrawRow(page, columns, string, row, stringTop);
        right = std::max(right, DrawBrackets(page, columns, string, stringTop, measure));
        // The arrow needs a row after the header to point to.
        if (string.Bytes.size() > THeapStringHeader::Size) DrawReferenceArrow(page, columns, rowsTop, stringTop);
        cursor = RowTop(stringTop, string.Bytes.size());
    }
    // Fixed before the caption is drawn, because the caption wraps to it. It covers the widest
    // label of both blocks, the title and the minimum asked for.
    const double width = std::max({right - x, titleRight - x, minWidth});
    cursor = DrawCaption(page, x, cursor + 8, width, content, measure, captionLines);
    // The cursor is now the caption's last baseline; the extra 4 leaves room for the parts of
    // letters below it.
    return {width,
            cursor - y + 4,
            {x, rowsTop, kRowHeight, columns.Address, columns.Bits, kBitWidth, columns.Brackets, kLaneWidth}};
}

TPage DiagramPage(const TDiagramContent& content, const TTextMeasure& measure, TDiagramGeometry* geometry) {
    constexpr double kMargin = 24;
    constexpr double kMinWidth = 470;
    TPage page;
    const TPlaced placed = DrawDiagram(page, kMargin, kMargin, content, measure, true, kMinWidth);
    // The size is known only after drawing. The figure was placed one margin in from the top left,
    // so two margins added to its extent leave the same border on all sides.
    page.Width = placed.Width + 2 * kMargin;
    page.Height = placed.Height + 2 * kMargin;
    // The geometry is optional: a caller that does not need the positions passes a null pointer.
    if (geometry) *geometry = placed.Geometry;
    return page;
}

}  // namespace bajty::figures
