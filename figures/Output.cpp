// Storing the value as bajty-cli would, then writing its figure to the files asked for.
#include "figures/Output.h"

#include <functional>
#include <iostream>
#include <new>
#include <vector>

#include "commandline/CliOptions.h"
#include "commandline/ShownText.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "figures/AllKinds.h"
#include "figures/Diagram.h"
#include "figures/FileCommit.h"
#include "figures/FontCheck.h"
#include "figures/Fonts.h"
#include "figures/MemoryHeadroom.h"
#include "figures/PdfWriter.h"
#include "figures/SheetHeap.h"
#include "figures/SvgWriter.h"
#include "figures/WorksheetDocuments.h"
#include "platform/rtl/Runtime.h"

namespace bajty::figures {
namespace {

void Complain(const std::string& message) { std::cerr << "bajty-cli: " << message << "\n"; }

// Before anything is drawn: every name can take a file, the drawing has the memory it needs (the
// drawing library ends the program where an allocation of its own fails), and the fonts are there
// (without them the text would be missing). Returns the exit status of a failure, else 0.
int CheckReady(const std::vector<std::string>& names) {
    try {
        for (const std::string& name : names) CheckOutputName(name);
    } catch (const TFileError& error) {
        Complain(error.Message());
        return 1;
    }
    if (!HasRoomToDraw()) throw std::bad_alloc();
    if (const auto missing = MissingFont()) {
        Complain(*missing + "; nic se nezapsalo");
        return 1;
    }
    return 0;
}

std::string Pdf(const TDocument& document, const std::string& path) {
    try {
        return PdfFile(document);
    } catch (const TDrawingError& error) {
        throw TFileError(path, std::string("knihovna cairo dokument odmítla („") + error.what() + "“)");
    }
}

// The files made in memory, written whole or not at all.
int Commit(const std::function<std::vector<TOutputFile>()>& make) {
    try {
        CommitFiles(make());
        return 0;
    } catch (const TFileError& error) {
        Complain(error.Message());
        return 1;
    }
}

// The names of the files asked for.
std::vector<std::string> GivenNames(std::initializer_list<const std::string*> names) {
    std::vector<std::string> given;
    for (const std::string* name : names)
        if (!name->empty()) given.push_back(*name);
    return given;
}

int WriteDocument(const TDocument& document, const cli::TTeachingOptions& options) {
    return Commit([&] {
        std::vector<TOutputFile> files;
        if (!options.SvgFile.empty()) files.push_back({options.SvgFile, SvgFile(document.Pages.at(0), document.Title)});
        if (!options.PdfFile.empty()) files.push_back({options.PdfFile, Pdf(document, options.PdfFile)});
        return files;
    });
}

}  // namespace

int RunFigure(const cli::TTeachingOptions& options) {
    const TEncodingEnvironment env = rtl::ProcessEnvironment();
    const std::int32_t position = options.Common.Position;
    const auto kind = CatalogueEntryAt(position).Kind;
    if (!kind) {
        std::cerr << "bajty-cli: " << cli::PositionWithoutType(position) << "\n" << cli::HelpHint << "\n";
        return 2;
    }
    try {
        // A value the type refuses is said as bajty-cli says it, before anything else is looked at.
        const auto view = ShowVariable(position, options.Common.Text, env);
        const TDiagramContent content = DiagramContentOf(*kind, position, options.Common.Text, *view, env);
        if (const int status = CheckReady(GivenNames({&options.SvgFile, &options.PdfFile})); status != 0) return status;
        const TPangoMeasure measure;
        return WriteDocument({DiagramTitle(content), {DiagramPage(content, measure)}}, options);
    } catch (const Exception& error) {
        std::cerr << cli::ShownArgument(Utf16ToUtf8(ExceptionReportText(error.Message()))) << "\n";
        return 1;
    }
}

int RunAllKindsFigure(const cli::TTeachingOptions& options) {
    if (const int status = CheckReady(GivenNames({&options.SvgFile, &options.PdfFile})); status != 0) return status;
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
    if (const int status = CheckReady(GivenNames({&options.HtmlFile, &options.PdfFile, &options.KeyFile})); status != 0)
        return status;
    const TPangoMeasure measure;
    // The sheet and its key are both made before either is written, and placed together.
    if (!options.HtmlFile.empty())
        return Commit([&] {
            return std::vector<TOutputFile>{{options.HtmlFile, SheetHtml(sheet)},
                                            {options.KeyFile, KeyHtml(sheet, engine, measure)}};
        });
    return Commit([&] {
        return std::vector<TOutputFile>{{options.PdfFile, Pdf(SheetDocument(sheet, measure), options.PdfFile)},
                                        {options.KeyFile, Pdf(KeyDocument(sheet, engine, measure), options.KeyFile)}};
    });
}

}  // namespace bajty::figures
