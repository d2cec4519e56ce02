// The text files: decoding by byte-order mark, line splitting, reading from the working directory
// and the error of a file that cannot be opened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/rtl/Runtime.h"
#include "platform/rtl/SystemText.h"
#include "platform/rtl/TextFile.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SpecialFiles.h"

namespace bajty::rtl {
namespace {

using namespace std::string_literals;

// Text without a byte-order mark is decoded by the ANSI code page. The expected texts hold only
// for 1250, where the byte E8 is "č", so the page is set before each test of this fixture and of
// the one derived from it.
class TextFiles : public ::testing::Test {
protected:
    void SetUp() override { SetAnsiCodePage(1250); }
};

struct DecodeCase {
    const char* Name;
    std::string Bytes;
    std::u16string Text;
};

TEST_F(TextFiles, DecodeByByteOrderMark) {
    // A byte string is split where a hex escape is followed by a letter such as "a", which the
    // escape would otherwise take in as another digit. The s suffix keeps the NUL bytes, at which
    // a plain literal would end. Invalid UTF-8 after the mark gives an empty text, not the valid
    // part before the fault: "abc" and a lone C4 give nothing. An odd last byte in UTF-16 is just
    // dropped.
    const DecodeCase cases[] = {
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "\xC4\x8D"
         "au",
         u"čau"},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", u""},
        {"UTF-8 truncated sequence",
         "\xEF\xBB\xBF"
         "abc\xC4",
         u""},
        {"UTF-8 overlong form",
         "\xEF\xBB\xBF"
         "a\xC0\x80",
         u""},
        {"UTF-8 encoded surrogate",
         "\xEF\xBB\xBF"
         "\xED\xA0\x80",
         u""},
        {"UTF-16 LE",
         "\xFF\xFE"
         "a\0\x0D\x01"s,
         u"ač"},
        {"UTF-16 LE last odd byte",
         "\xFF\xFE"
         "a\0b"s,
         u"a"},
        {"UTF-16 BE",
         "\xFE\xFF"
         "\0a\x01\x0D"s,
         u"ač"},
        {"UTF-16 BE last odd byte",
         "\xFE\xFF"
         "\0a\x01"s,
         u"a"},
        {"ANSI",
         "\xE8"
         "au",
         u"čau"},
        {"UTF-8 without its mark is ANSI", "\xC4\x8D", u"ÄŤ"},
        {"ANSI accepts every byte", "\x81\x98", u"\u0081\u0098"},
        {"empty file", "", u""},
        {"NUL ends ANSI text", "ab\0cd"s, u"ab"},
        {"NUL ends UTF-16 text",
         "\xFF\xFE"
         "a\0\0\0b\0"s,
         u"a"},
        {"NUL ends UTF-8 text",
         "\xEF\xBB\xBF"
         "a\0b"s,
         u"a"},
        // The whole file is decoded before the NUL is looked for.
        {"invalid UTF-8 after the NUL",
         "\xEF\xBB\xBF"
         "a\0\xFF"s,
         u""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeTextFile(c.Bytes), c.Text) << c.Name;
}

struct SplitCase {
    std::u16string Text;
    std::vector<std::u16string> Lines;
};

TEST_F(TextFiles, SplitIntoLines) {
    // CR LF is one break, but LF CR is two, with an empty line between them. A break ends a line
    // and does not start one: "a\n\n" gives "a" and one empty line, and "\n" gives a single empty
    // line. A NUL ends the text even inside a line, so in the last case "c" and "d" are lost while
    // "b" stays.
    const SplitCase cases[] = {
        {u"a\r\nb", {u"a", u"b"}},
        {u"a\rb", {u"a", u"b"}},
        {u"a\nb", {u"a", u"b"}},
        {u"a\n\rb", {u"a", u"", u"b"}},  // LF then CR: two line breaks
        {u"a\r\n", {u"a"}},              // a final break adds no line
        {u"a\n\n", {u"a", u""}},
        {u"\n", {u""}},
        {u"", {}},
        {u" a \t\r\n\r\n b", {u" a \t", u"", u" b"}},  // untrimmed; the empty line stays
        {u"a\nb\0c\nd"s, {u"a", u"b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.Text), c.Lines) << ::testing::PrintToString(c.Text);
}

TEST_F(TextFiles, TypeListInUtf16GivesTheItemsOfTheSameListInAnsi) {
    const std::string ansi = "Boolean\r\n\r\n\xE8\xEDslo\r\n";
    std::string utf16 = "\xFF\xFE";
    // Writes each unit low byte first, to match the FF FE mark: "č", 010D, becomes 0D 01. The list
    // must then split into the same items, with its empty second line kept.
    for (const char16_t unit : DecodeTextFile(ansi)) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    const std::vector<std::u16string> expected = {u"Boolean", u"", u"číslo"};
    EXPECT_EQ(SplitTextLines(DecodeTextFile(ansi)), expected);
    EXPECT_EQ(SplitTextLines(DecodeTextFile(utf16)), expected);
}

// Blanks, line breaks and periods are removed from the end in whatever order they come, until
// another character stands last. In the third case ". \n." goes together with the blank before it,
// but the period after "Soubor" stays. A text of nothing else becomes empty.
TEST(SystemText, TrimmedDescriptionLosesTrailingBlanksLineBreaksAndPeriods) {
    EXPECT_EQ(TrimmedDescription(u"The system cannot find the file specified.\r\n"),
              u"The system cannot find the file specified");
    EXPECT_EQ(TrimmedDescription(u"No such file or directory"), u"No such file or directory");
    EXPECT_EQ(TrimmedDescription(u"Soubor. Nebo adresář . \n."), u"Soubor. Nebo adresář");
    EXPECT_EQ(TrimmedDescription(u" ..\r\n"), u"");
}

// Each case runs in a folder of its own, which is the working directory while it runs.
class TextFilesOnDisk : public TextFiles {
protected:
    void SetUp() override {
        TextFiles::SetUp();
        // The old working directory has to be read before the change below, since TearDown returns
        // to it.
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "bajty-text-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in the string itself, so the pattern holds
        // the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The error messages are compared with this path. The temporary folder may be reached
        // through a symbolic link, and canonical gives the resolved path, as the system reports
        // the working directory.
        folder_ = std::filesystem::canonical(pattern);
        std::filesystem::current_path(folder_);
        // Fixes the language of the system's descriptions, which the tests compare word for word
        // in English. LANGUAGE is removed because it could choose a translation ahead of LC_ALL.
        environment_.Set("LC_ALL", "C.UTF-8");
        environment_.Set("LANGUAGE", std::nullopt);
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted, so that it is not left in a working
        // directory that no longer exists.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file when Write returns. An existing file is replaced, not appended to.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Gives the message of the expected error. When the read succeeds, the test is marked as
    // failed and the empty text makes the caller's comparison fail too. An exception of another
    // type is not caught here.
    std::u16string OpenErrorFor(std::u16string_view name) {
        try {
            ReadTextFile(name);
        } catch (const EFOpenError& error) {
            return error.Message();
        }
        ADD_FAILURE() << "no error";
        return {};
    }
    std::u16string FolderText() const { return DecodeSystemText(folder_.string(), "UTF-8"); }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
    testing::TScopedEnvironment environment_;
};

TEST_F(TextFilesOnDisk, ReadsTheFileAgainAtEveryUse) {
    Write("PrStr.txt",
          "\xEF\xBB\xBF"
          "prvn\xC3\xAD\r\n");
    EXPECT_EQ(ReadTextFile(u"PrStr.txt"), u"první\r\n");
    // The new content has no mark, so FD is read as "ý" in 1250. Text or encoding remembered from
    // the first read would show here.
    Write("PrStr.txt", "druh\xFD");
    EXPECT_EQ(ReadTextFile(u"PrStr.txt"), u"druhý");
}

TEST_F(TextFilesOnDisk, NameIsResolvedAgainstTheWorkingDirectoryOfTheMoment) {
    std::filesystem::create_directory("jinde");
    Write("PrStr.txt", "tady");
    Write("jinde/PrStr.txt", "jinde");
    EXPECT_EQ(ReadTextFile(u"PrStr.txt"), u"tady");
    // The name stays the same and only the working directory changes, so a path resolved once and
    // kept would still give "tady".
    std::filesystem::current_path("jinde");
    EXPECT_EQ(ReadTextFile(u"PrStr.txt"), u"jinde");
}

TEST_F(TextFilesOnDisk, ReadsALargeFileWhole) {
    std::string bytes(200000, 'a');
    bytes += "konec";
    Write("PrReal.txt", bytes);
    const std::u16string text = ReadTextFile(u"PrReal.txt");
    EXPECT_EQ(text.size(), 200005u);
    EXPECT_EQ(text.substr(200000), u"konec");
}

TEST_F(TextFilesOnDisk, MissingFileGivesTheFullPathAndTheSystemsDescription) {
    EXPECT_EQ(OpenErrorFor(u"Chyb\u00ED.txt"),
              u"Cannot open file \"" + FolderText() + u"/Chyb\u00ED.txt\". No such file or directory");
    std::filesystem::create_directory("podadresar");
    // The name shown is absolute, with "podadresar/.." already folded away.
    EXPECT_EQ(OpenErrorFor(u"podadresar/../Chybi.txt"),
              u"Cannot open file \"" + FolderText() + u"/Chybi.txt\". No such file or directory");
}

TEST_F(TextFilesOnDisk, FolderCannotBeOpened) {
    std::filesystem::create_directory("PrStr.txt");
    EXPECT_EQ(OpenErrorFor(u"PrStr.txt"), u"Cannot open file \"" + FolderText() + u"/PrStr.txt\". Is a directory");
}

struct TSpecialCase {
    const char* Name;
    const char* Description;
};

// None of them is opened: a named pipe would wait for a writer, a device never end.
TEST_F(TextFilesOnDisk, OnlyRegularFilesAreRead) {
    const testing::THangGuard guard;
    testing::MakeNamedPipe("PrBoolean.txt");
    testing::MakeLink("PrReal.txt", "/dev/zero");
    // Links are followed and the target is judged: this one counts as a device, the link to the
    // pipe as a pipe, and the link to a missing target as a missing file.
    testing::MakeLink("PrChar.txt", "PrBoolean.txt");
    testing::MakeLink("PrInteger.txt", "nowhere.txt");
    const testing::TSocketFile socket("PrStr.txt");
    const TSpecialCase cases[] = {
        {"PrBoolean.txt", "Is a named pipe, not a regular file"}, {"PrReal.txt", "Is a device, not a regular file"},
        {"PrChar.txt", "Is a named pipe, not a regular file"},    {"PrStr.txt", "Is a socket, not a regular file"},
        {"PrInteger.txt", "No such file or directory"},
    };
    for (const TSpecialCase& c : cases) {
        const std::u16string name = DecodeSystemText(c.Name, "UTF-8");
        EXPECT_EQ(OpenErrorFor(name), u"Cannot open file \"" + FolderText() + u"/" + name + u"\". " +
                                          DecodeSystemText(c.Description, "UTF-8"));
        // A bound does not turn the refusal into nullopt, which is kept for files that are too
        // large.
        EXPECT_THROW(ReadTextFile(name, 1 << 20), EFOpenError) << c.Name;
    }
    // A pipe that a writer holds open is no file either.
    const int writer = open("PrBoolean.txt", O_RDWR | O_NONBLOCK);
    // With both ends held by the descriptor above, opening the pipe for reading would no longer
    // wait. The refusal must therefore come from the kind of file.
    EXPECT_THROW(ReadTextFile(u"PrBoolean.txt"), EFOpenError);
    close(writer);
}

// The bound is told from the size alone; a file exactly at it is read.
TEST_F(TextFilesOnDisk, AFileBeyondTheBoundGivesNothing) {
    Write("PrStr.txt", "0123456789");
    EXPECT_EQ(ReadTextFile(u"PrStr.txt", 10), u"0123456789");
    EXPECT_EQ(ReadTextFile(u"PrStr.txt", 9), std::nullopt);
    // The file has a size of 2 GiB but takes up hardly any disk space, and the bound refuses it
    // without its content being read.
    testing::MakeSparseFile("PrReal.txt", std::int64_t{2} << 30);
    EXPECT_EQ(ReadTextFile(u"PrReal.txt", MostFileBytesFor(1 << 22)), std::nullopt);
    // Missing is still missing, whatever the bound.
    EXPECT_THROW(ReadTextFile(u"Chybi.txt", 0), EFOpenError);
}

TEST(TextFileBounds, EveryEncodingFitsWithinFourBytesAUnitAndTheMark) {
    // The densest files of each encoding against the bound for their units.
    const std::string crlfInUtf16 = "\xFF\xFE" + std::string("\r\0\n\0"s) + std::string("\r\0\n\0"s);
    const std::string fourByteUtf8 = "\xEF\xBB\xBF\xF0\x9F\x98\x80";
    // The first file has 10 bytes: the mark and two CR LF pairs of 4 bytes each. Its 4 units count
    // as 2 line breaks, so 2 units at 4 bytes and the 2-byte mark reach exactly 10. The second has
    // 7 bytes for a surrogate pair, which is 2 units.
    for (const std::string& bytes : {crlfInUtf16, fourByteUtf8}) {
        std::u16string text = DecodeTextFile(bytes);
        // A CR LF is one line break for the controls.
        std::size_t units = text.size();
        // Takes one unit off for each CR LF pair. Comparing i + 1 with the size keeps the loop
        // from running on an empty text, where size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < text.size(); ++i) units -= text[i] == u'\r' && text[i + 1] == u'\n';
        EXPECT_LE(bytes.size(), MostFileBytesFor(units)) << ::testing::PrintToString(bytes);
    }
}

TEST_F(TextFilesOnDisk, DescriptionIsInTheUsersLanguage) {
    if (!std::filesystem::exists("/usr/share/locale/cs/LC_MESSAGES/libc.mo"))
        GTEST_SKIP() << "no Czech messages of the C library";
    // Only the system's description is translated, and the words around the path stay English.
    // Without the Czech catalogue the description would stay English too, hence the skip above.
    environment_.Set("LANGUAGE", "cs");
    EXPECT_EQ(OpenErrorFor(u"Chybi.txt"),
              u"Cannot open file \"" + FolderText() + u"/Chybi.txt\". Adresář nebo soubor neexistuje");
}

}  // namespace
}  // namespace bajty::rtl
