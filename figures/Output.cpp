// Storing the value as bajty-cli would, then writing its figure to the files asked for.
#include "figures/Output.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "cli/CliOptions.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "figures/AllKinds.h"
#include "figures/Diagram.h"
#include "figures/Fonts.h"
#include "figures/PdfWriter.h"
#include "figures/SheetHeap.h"
#include "figures/SvgWriter.h"
#include "figures/WorksheetDocuments.h"
#include "platform/rtl/Runtime.h"

namespace bajty::figures {
namespace {

bool WritePdfFile(const TDocument& document, const std::string& path) {
    const std::string error = WritePdf(document, path);
    if (error.empty()) return true;
    std::cerr << "bajty-cli: soubor " << path << " nelze zapsat: " << error << "\n";
    return false;
}

int WriteDocument(const TDocument& document, const cli::TTeachingOptions& options) {
    if (!options.SvgFile.empty() && !WriteFile(options.SvgFile, SvgFile(document.Pages.at(0), document.Title)))
        return 1;
    if (!options.PdfFile.empty() && !WritePdfFile(document, options.PdfFile)) return 1;
    return 0;
}

}  // namespace

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    if (file) return true;
    std::cerr << "bajty-cli: soubor " << path << " nelze zapsat: " << std::strerror(errno) << "\n";
    return false;
}

int RunFigure(const cli::TTeachingOptions& options) {
    const TEncodingEnvironment env = rtl::ProcessEnvironment();
    const std::int32_t position = options.Common.Position;
    const auto kind = CatalogueEntryAt(position).Kind;
    if (!kind) {
        std::cerr << "bajty-cli: " << cli::PositionWithoutType(position) << "\n" << cli::HelpHint << "\n";
        return 2;
    }
    try {
        const auto view = ShowVariable(position, options.Common.Text, env);
        const TDiagramContent content = DiagramContentOf(*kind, position, options.Common.Text, *view, env);
        const TPangoMeasure measure;
        return WriteDocument({DiagramTitle(content), {DiagramPage(content, measure)}}, options);
    } catch (const Exception& error) {
        std::cerr << Utf16ToUtf8(ExceptionReportText(error.Message())) << "\n";
        return 1;
    }
}

int RunAllKindsFigure(const cli::TTeachingOptions& options) {
    const TPangoMeasure measure;
    const std::u16string& text = options.Common.Text;
    const std::string title = "Text „" + Utf16ToUtf8(analysis::VisibleText(text)) + "“ ve všech typech proměnných";
    return WriteDocument({title, {AllKindsPage(text, rtl::ProcessEnvironment(), measure)}}, options);
}

int RunWorksheet(const cli::TTeachingOptions& options) {
    TSheetHeap heap;
    const rtl::TCodePageConversion& ansi = rtl::AnsiConversion();
    const teaching::TWorksheetEngine engine{{heap, ansi, rtl::DecimalSeparator()}};
    TWorksheet sheet{options.Seed, engine.Env.DecimalSeparator, ansi.CodePage(), {}};
    try {
        for (teaching::TTask& task : teaching::DrawTasks(options.Seed, options.Tasks, options.Positions, engine))
            sheet.Items.push_back({task, teaching::AnswerTask(task, engine)});
    } catch (const teaching::TWorksheetError& error) {
        std::cerr << "bajty-cli: " << error.what() << "\n" << cli::HelpHint << "\n";
        return 2;
    }
    const TPangoMeasure measure;
    if (!options.HtmlFile.empty())
        return WriteFile(options.HtmlFile, SheetHtml(sheet)) &&
                       WriteFile(options.KeyFile, KeyHtml(sheet, engine, measure))
                   ? 0
                   : 1;
    return WritePdfFile(SheetDocument(sheet, measure), options.PdfFile) &&
                   WritePdfFile(KeyDocument(sheet, engine, measure), options.KeyFile)
               ? 0
               : 1;
}

}  // namespace bajty::figures
