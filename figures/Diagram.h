// The figure of one display: the rows as the window shows them with the "Ukazatel" label and
// its red arrow, brackets naming each field of the bytes, for the reference kinds the heap
// string as a second block, and the value typed and stored under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MemoryView.h"
#include "core/Storage.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/ValueAnalysis.h"
#include "figures/FieldStyles.h"
#include "figures/Scene.h"

namespace bajty::figures {

// A run of the variable's (or the heap string's) bits with one meaning.
struct TDiagramField {
    TFieldRole Role;
    std::string Label;  // UTF-8
    unsigned Low;       // bit numbers: bit 0 is the lowest bit of the block's first row
    unsigned High;
};

// Rows of bytes from one address on, with the fields laid over them.
struct TByteBlock {
    std::uint32_t Address = 0;
    std::vector<std::uint8_t> Bytes;
    std::vector<TDiagramField> Fields;
    std::uint32_t RowsTheWindowShows = 0;  // rows past these are drawn grey (the character's second byte)
};

// Everything a figure shows, read from a display and its heap.
struct TDiagramContent {
    TVariableKind Kind{};
    std::int32_t Position = 0;
    std::u16string Text;
    char16_t Separator = u',';  // the decimal separator the values are written with
    TByteBlock Variable;
    std::optional<TByteBlock> HeapString;  // the reference kinds' string: header, characters, zero
    std::vector<TAnalysisLine> Caption;    // the value typed, stored exactly, and their difference
};

TDiagramContent DiagramContentOf(TVariableKind kind, std::int32_t position, std::u16string_view text,
                                 const TMemoryView& view, const TEncodingEnvironment& env);

// The fields of a type's bytes as the figure names them.
std::vector<TDiagramField> FieldsOfVariable(const TTypeFacts& type, const std::uint8_t* stored, std::uint32_t rows);

// The title of a figure: the text, the kind, its layout and size.
std::string DiagramTitle(const TDiagramContent& content);

// Where the figure's parts lie, for those who place it or test it.
struct TDiagramGeometry {
    double Left = 0;
    double RowsTop = 0;
    double RowHeight = 0;
    double AddressX = 0;
    double BitsX = 0;
    double BitWidth = 0;
    double BracketsX = 0;  // the first lane of brackets
    double LaneWidth = 0;
};

// The figure drawn at (x, y) on a page; returns its size. With a title or without.
struct TPlaced {
    double Width = 0;
    double Height = 0;
    TDiagramGeometry Geometry;
};
// A caption value longer than captionLines lines is shortened (ValueLines).
TPlaced DrawDiagram(TPage& page, double x, double y, const TDiagramContent& content, const TTextMeasure& measure,
                    bool withTitle, double minWidth = 0, std::size_t captionLines = SIZE_MAX);

// A page that holds the figure alone, with a margin; where its parts lie, if asked.
TPage DiagramPage(const TDiagramContent& content, const TTextMeasure& measure, TDiagramGeometry* geometry = nullptr);

}  // namespace bajty::figures
