// A worksheet and its key, as PDF pages or as HTML: the tasks for the pupils; for the teacher
// each answer with its diagram and the analysis that explains it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/teaching/Worksheet.h"
#include "figures/Scene.h"

namespace bajty::figures {

struct TWorksheetItem {
    teaching::TTask Task;
    teaching::TTaskAnswer Answer;
};

struct TWorksheet {
    std::uint64_t Seed = 0;
    char16_t Separator = u',';
    std::uint32_t CodePage = 0;
    std::vector<TWorksheetItem> Items;
};

TDocument SheetDocument(const TWorksheet& sheet, const TTextMeasure& measure);
TDocument KeyDocument(const TWorksheet& sheet, const teaching::TWorksheetEngine& engine, const TTextMeasure& measure);

std::string SheetHtml(const TWorksheet& sheet);
std::string KeyHtml(const TWorksheet& sheet, const teaching::TWorksheetEngine& engine, const TTextMeasure& measure);

}  // namespace bajty::figures
