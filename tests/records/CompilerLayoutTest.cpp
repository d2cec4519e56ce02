// The layout rules against the real compilers: each declaration of the table is compiled with gcc
// (C) or Free Pascal (the record notation, at every alignment setting), and the program built
// prints every field's offset and the size, which must be ours. Only this table is compiled.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/Text.h"
#include "core/records/RecordLayout.h"
#include "core/records/RecordParser.h"

namespace bajty::records {
namespace {

// Each record is compiled once per setting, 13 × 6 = 78 types in one program, and its position
// here is the first number of its keys. Apart from the types AsFreePascal replaces, the text
// reaches fpc as it stands, so it must be valid both for ParseDeclaration and for fpc.
const char* const kPascalTable[] = {
    "record a: Byte; b: Double; c: ShortString; end",
    "record a: Byte; e: Extended; end",
    "record e: Extended; b: Byte; end",
    "record a: Byte; r: Real48; w: Word; end",
    "record b: Boolean; c: Comp; y: Currency; i: Int64; end",
    "record a: Byte; w: array[0..2] of Word; s: SmallInt; end",
    "record a: Byte; n: record x: Byte; y: LongInt; end; z: Byte; end",
    "packed record a: Byte; n: record x: Byte; y: LongInt; end; d: Double; end",
    "record a: Byte; n: packed record x: Byte; y: LongInt; end; z: Word; end",
    "record r: array[1..2] of record i: Integer; b: Byte; end; c: Char; end",
    "record m: array[0..1, -1..0] of Word; s: AnsiString; u: UnicodeString; q: Cardinal; end",
    "record a: ShortInt; s: Single; r: Real; k: Byte; end",
    "record x: Byte; p: array[0..1] of record e: Extended; c: Char; end; end",
};
// The settings each record is compiled at; "" is the compiler's default.
const char* const kSettings[] = {"", "{$A1}", "{$A2}", "{$A4}", "{$A8}", "{$PACKRECORDS 4}"};

// Each entry is pasted between "typedef" and a type name, so it must end without a semicolon. All
// entries share one C source, so a struct tag such as s may be defined by only one of them.
const char* const kCTable[] = {
    "struct { char c; int i; double d; }",
    "struct { char c; long double x; }",
    "struct __attribute__((packed)) { char c; struct { char x; int y; } n; double d; }",
    "struct s { _Bool b; char *p, q[3]; struct s *next; } __attribute__((packed))",
    "struct { unsigned short int u; long long l; short m[2][2]; }",
    "struct { char a; struct __attribute__((packed)) { char x; int y; } n; short z; }",
    "struct { float f; unsigned char uc[5]; long l; signed char sc; unsigned long ul; unsigned long long ull; }",
    "struct { char c; struct { char k; long double v; } arr[2]; int tail; }",
    "struct { short s; void *v; unsigned u; signed int si; long int li; }",
};

// "3 2 n.y 8": the declaration, the setting, the field and its offset; "size" and "align" too.
using TFacts = std::map<std::string, long>;

// Builds our half of the comparison under the same keys the compiled program prints. The fourth C
// struct, for instance, gives "3 C q[1]" with the value 10. A refused declaration fails the test
// and adds no facts, which then also shows as a difference in the number of facts.
TFacts OursFor(const std::string& key, const std::string& declaration) {
    const TParsedDeclaration parsed = ParseDeclaration(*Utf8ToUtf16(declaration));
    if (!parsed.Declaration) ADD_FAILURE() << declaration << ": " << Utf16ToUtf8(parsed.Refusal);
    if (!parsed.Declaration) return {};
    const TRecordLayout layout = LayOut(*parsed.Declaration);
    TFacts facts{{key + " size", layout.Size}};
    for (const TLaidField& field : layout.Fields) facts[key + " " + Utf16ToUtf8(field.Path)] = field.Offset;
    // Only the C program prints alignments. For a Pascal record this fact would have no
    // counterpart and would break the comparison.
    if (parsed.Declaration->Notation == TNotation::C) facts[key + " align"] = layout.Alignment;
    return facts;
}

// The paths double as source text: "n.y" or "m[0][-1]" is pasted behind a variable in Pascal and
// into offsetof in C. A refusal is passed over here because OursFor reports it for the same
// declaration.
std::vector<std::string> FieldPaths(const std::string& declaration) {
    std::vector<std::string> paths;
    const TParsedDeclaration parsed = ParseDeclaration(*Utf8ToUtf16(declaration));
    if (parsed.Declaration)
        for (const TLaidField& field : LayOut(*parsed.Declaration).Fields) paths.push_back(Utf16ToUtf8(field.Path));
    return paths;
}

// The name is pasted into a shell command unquoted, so it must be a plain program name.
bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

class CompilerLayout : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "bajty-layout-XXXXXX";
        // mkdtemp replaces the six X's in place, so pattern holds the real path only after the
        // call. If it fails, dir_ stays empty, the test body is not run, and TearDown's rm -rf ''
        // removes nothing.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Writes the source, runs the compiler's command, runs the program and reads what it prints.
    TFacts CompileAndRun(const std::string& file, const std::string& source, const std::string& compile) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the compiler opens it.
        std::ofstream(dir_ + "/" + file) << source;
        const std::string log = dir_ + "/compile.log";
        // An ASSERT cannot be used in a function that returns a value, so a failed compilation is
        // recorded with its log and the run goes on. The shell then finds no program, pclose gives
        // a nonzero status and the facts come back empty.
        EXPECT_EQ(std::system(("cd '" + dir_ + "' && " + compile + " > compile.log 2>&1").c_str()), 0)
            << std::ifstream(log).rdbuf();
        TFacts facts;
        FILE* run = popen(("'" + dir_ + "/layouts'").c_str(), "r");
        if (run == nullptr) return facts;
        char line[512];
        while (std::fgets(line, sizeof line, run) != nullptr) {
            std::string text(line);
            // Keys contain spaces themselves, so the number is what follows the last one: "3 2 n.y
            // 8" becomes the key "3 2 n.y" and the value 8. The programs may print nothing else,
            // since stol throws on a last word that does not start with a number.
            const std::size_t last = text.find_last_of(' ');
            facts[text.substr(0, last)] = std::stol(text.substr(last + 1));
        }
        EXPECT_EQ(pclose(run), 0);
        return facts;
    }

    std::string dir_;
};

// Char is Free Pascal's WideChar; our references are 4-byte addresses, as its LongWord.
std::string AsFreePascal(const std::string& declaration) {
    // The word boundaries leave longer names such as ShortString alone. The match is
    // case-sensitive, so the table must spell these types exactly as here; a field with one of
    // these names would be renamed too.
    std::string out = std::regex_replace(declaration, std::regex(R"(\bChar\b)"), "WideChar");
    return std::regex_replace(out, std::regex(R"(\b(AnsiString|UnicodeString)\b)"), "LongWord");
}

TEST_F(CompilerLayout, FreePascalLaysOutEveryRecordAsWeDo) {
    if (!Installed("fpc")) GTEST_SKIP() << "fpc (Debian fp-compiler) is not installed: the records are not checked";
    std::ostringstream types, vars, body;
    TFacts ours;
    for (std::size_t s = 0; s < std::size(kSettings); ++s) {
        // A directive stays in force until the next one, so each setting covers the type section
        // that follows it. The empty setting has to come first in kSettings: after any other, it
        // would inherit that one instead of showing the compiler's default.
        types << kSettings[s] << "\ntype\n";
        for (std::size_t d = 0; d < std::size(kPascalTable); ++d) {
            const std::string key = std::to_string(d) + " " + std::to_string(s);
            const std::string name = "T" + std::to_string(d) + "_" + std::to_string(s);
            const std::string var = "v" + std::to_string(d) + "_" + std::to_string(s);
            types << "  " << name << " = " << AsFreePascal(kPascalTable[d]) << ";\n";
            vars << "  " << var << ": " << name << ";\n";
            body << "  writeln('" << key << " size ', SizeOf(" << name << "));\n";
            // A setting moves fields but does not rename them, so the paths are taken from the
            // bare declaration. The offset is measured at run time as the field's address minus
            // the variable's, which is why every type gets a variable.
            for (const std::string& path : FieldPaths(kPascalTable[d]))
                body << "  writeln('" << key << " " << path << " ', PtrUInt(@" << var << "." << path << ") - PtrUInt(@"
                     << var << "));\n";
            // Our parser gets the directive in front of the declaration, as the compiler has it in
            // front of the type section.
            const TFacts facts = OursFor(key, std::string(kSettings[s]) + " " + kPascalTable[d]);
            ours.insert(facts.begin(), facts.end());
        }
    }
    // The mode matters for the sizes: in objfpc Integer has 32 bits, while fpc's default mode
    // gives it 16 and would move the fields of the record with i: Integer.
    const std::string source =
        "program layouts;\n{$mode objfpc}\n" + types.str() + "var\n" + vars.str() + "begin\n" + body.str() + "end.\n";
    const TFacts theirs = CompileAndRun("layouts.pas", source, "fpc -v0 layouts.pas");
    // The loop below walks only our facts, so this check is what notices a line the program
    // printed beyond them. A fact missing on their side counts as -1, which no offset or size can
    // equal.
    EXPECT_EQ(ours.size(), theirs.size());
    for (const auto& [what, offset] : ours) EXPECT_EQ(theirs.count(what) ? theirs.at(what) : -1, offset) << what;
    std::printf("fpc: %zu offsets and sizes of %zu records at %zu settings compared\n", ours.size(),
                std::size(kPascalTable), std::size(kSettings));
}

TEST_F(CompilerLayout, GccLaysOutEveryStructAsWeDo) {
    if (!Installed("gcc")) GTEST_SKIP() << "gcc is not installed: the structs are not checked";
    std::ostringstream types, body;
    TFacts ours;
    for (std::size_t d = 0; d < std::size(kCTable); ++d) {
        // There are no settings for C, so the letter stands where the Pascal keys have the
        // setting's number.
        const std::string key = std::to_string(d) + " C";
        const std::string name = "T" + std::to_string(d);
        types << "typedef " << kCTable[d] << " " << name << ";\n";
        body << "  printf(\"" << key << " size %zu\\n\", sizeof(" << name << "));\n";
        body << "  printf(\"" << key << " align %zu\\n\", _Alignof(" << name << "));\n";
        // gcc's offsetof accepts nested members and constant subscripts, so a path such as
        // arr[1].v can be used unchanged.
        for (const std::string& path : FieldPaths(kCTable[d]))
            body << "  printf(\"" << key << " " << path << " %zu\\n\", offsetof(" << name << ", " << path << "));\n";
        const TFacts facts = OursFor(key, kCTable[d]);
        ours.insert(facts.begin(), facts.end());
    }
    const std::string source = "#include <stddef.h>\n#include <stdio.h>\n" + types.str() + "int main(void) {\n" +
                               body.str() + "  return 0;\n}\n";
    // The output must be called layouts, the name CompileAndRun starts; fpc derives the same name
    // from layouts.pas.
    const TFacts theirs = CompileAndRun("layouts.c", source, "gcc -std=gnu11 -o layouts layouts.c");
    EXPECT_EQ(ours.size(), theirs.size());
    for (const auto& [what, offset] : ours) EXPECT_EQ(theirs.count(what) ? theirs.at(what) : -1, offset) << what;
    std::printf("gcc: %zu offsets, sizes and alignments of %zu structs compared\n", ours.size(), std::size(kCTable));
}

}  // namespace
}  // namespace bajty::records
