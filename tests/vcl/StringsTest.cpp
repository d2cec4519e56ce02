// String lists of the memo and of the combo box: reading files, adding lines, capacities.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QPlainTextEdit>
#include <cstring>
#include <utility>

#include "platform/rtl/TextFile.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Memo.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/WindowTestSupport.h"

namespace bajty::vcl {
namespace {

using bajty::testing::TWorkingDirectory;
using bajty::testing::Utf8;

// Each test gets its own directory, list and panel, both controls built without an owner. The
// tests write files through dir and load them by bare name, so the loads depend on dir being the
// directory that such names resolve against.
class StringsTest : public ::testing::Test {
protected:
    TWorkingDirectory dir;
    TComboBox combo{nullptr};
    TMemo memo{nullptr};
};

// Reads through Count and operator[] alone, so the same helper serves the panel's lines and the
// list's items, and one comparison covers both number and order.
std::vector<std::u16string> ItemsOf(TStrings& strings) {
    std::vector<std::u16string> items;
    for (int i = 0; i < strings.Count(); ++i) items.push_back(strings[i]);
    return items;
}

TEST_F(StringsTest, ListItemsAreTheFileLinesUntrimmedWithNothingSelected) {
    // Traced by line end: \r\n closes " první ", the next \r\n closes an empty item, a lone \r
    // closes "druhý" and a lone \n "třetí". The last \r\n closes "poslední" and starts no sixth
    // item.
    dir.WriteUtf8("list.txt", u" první \r\n\r\ndruhý\rtřetí\nposlední\r\n");
    combo.SetText(u"výzva");
    combo.Items().LoadFromFile(u"list.txt");
    EXPECT_EQ(ItemsOf(combo.Items()), (std::vector<std::u16string>{u" první ", u"", u"druhý", u"třetí", u"poslední"}));
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), u"výzva");
}

TEST_F(StringsTest, ListBeyondItsCapacityKeepsTheItemsBefore) {
    std::string lines;
    // The bound is inclusive, so the file has one line more than the list takes. Each line is its
    // own index, which lets the last item kept tell where loading stopped.
    for (int i = 0; i <= ComboBoxCapacity; ++i) lines += std::to_string(i) + "\n";
    dir.Write("long.txt", lines);
    try {
        combo.Items().LoadFromFile(u"long.txt");
        // Reached only when the load does not throw. The try block stands in for EXPECT_THROW
        // because the message is checked too.
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), u"Unable to insert a line");
    }
    EXPECT_EQ(combo.Items().Count(), ComboBoxCapacity);
    EXPECT_EQ(combo.Items()[ComboBoxCapacity - 1], u"32766");
    EXPECT_THROW(combo.Items().Add(u"one more"), EOutOfResources);
}

TEST_F(StringsTest, PanelTextHasOneBreakPerLineEnd) {
    // \r\n is one line end, but \n\r is two, so an empty line stands between d and e.
    dir.WriteUtf8("help.txt", u"a\r\nb\rc\nd\n\re");
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(memo.Lines().Text(), u"a\nb\nc\nd\n\ne");
    EXPECT_EQ(ItemsOf(memo.Lines()), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"", u"e"}));
}

TEST_F(StringsTest, TheSameTextLeavesThePanelAlone) {
    dir.WriteUtf8("help.txt", u"Nápověda\r\n");
    memo.Lines().LoadFromFile(u"help.txt");
    // Counting starts after the first load, so only signals from the later loads are seen.
    int changes = 0;
    QObject::connect(memo.TextEdit(), &QPlainTextEdit::textChanged, [&changes] { ++changes; });
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(changes, 0);
    dir.WriteUtf8("help.txt", u"Jiná nápověda");
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(memo.Lines().Text(), u"Jiná nápověda");
    // Asks only for some signal, because one replacement of the text may emit more than one.
    EXPECT_GT(changes, 0);
}

TEST_F(StringsTest, AddPutsABreakBeforeTheLineOnlyWhereNoneEndsTheText) {
    struct Case {
        std::u16string_view Before;
        std::u16string_view After;
    };
    // A break is added only when the text is neither empty nor already ended by one. Existing
    // breaks are kept, so "text\n\n" still shows its blank line above P.
    const Case cases[] = {
        {u"", u"P"},
        {u"text", u"text\nP"},
        {u"text\n", u"text\nP"},
        {u"text\n\n", u"text\n\nP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.Before));
        memo.Lines().SetText(c.Before);
        memo.Lines().Add(u"P");
        EXPECT_EQ(Utf8(memo.Lines().Text()), Utf8(c.After));
    }
    // Builds on the last case, which left "text\n\nP". That does not end in a break, so Q gets
    // one.
    memo.Lines().Add(u"Q");
    EXPECT_EQ(memo.Lines().Text(), u"text\n\nP\nQ");
}

TEST_F(StringsTest, PanelBeyondItsCapacityKeepsItsText) {
    memo.Lines().SetText(u"předchozí");
    dir.Write("huge.txt", std::string(MemoCapacity + 1, 'x'));
    try {
        memo.Lines().LoadFromFile(u"huge.txt");
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), u"Text exceeds memo capacity");
    }
    EXPECT_EQ(memo.Lines().Text(), u"předchozí");
    // Exactly the capacity is accepted, and then not even a single character can be added.
    dir.Write("full.txt", std::string(MemoCapacity, 'x'));
    memo.Lines().LoadFromFile(u"full.txt");
    EXPECT_EQ(memo.Lines().Text().size(), MemoCapacity);
    EXPECT_THROW(memo.Lines().Add(u"P"), EOutOfResources);
}

TEST_F(StringsTest, AFileThatCannotBeOpenedChangesNothing) {
    memo.Lines().SetText(u"zůstane");
    combo.Items().SetText(u"a\nb");
    EXPECT_THROW(memo.Lines().LoadFromFile(u"missing.txt"), rtl::EFOpenError);
    EXPECT_THROW(combo.Items().LoadFromFile(u"missing.txt"), rtl::EFOpenError);
    EXPECT_EQ(memo.Lines().Text(), u"zůstane");
    EXPECT_EQ(combo.Items().Count(), 2);
}

// Returns the message so that it can be compared whole. A load that succeeds gives a marker that
// equals no expected message.
std::u16string ErrorOf(TStrings& strings, std::u16string_view fileName) {
    try {
        strings.LoadFromFile(fileName);
    } catch (const Exception& error) {
        return error.Message();
    }
    return u"(no error)";
}

// On Linux ru_maxrss is the highest resident size so far in kilobytes. It never falls, so a
// difference of two readings shows growth beyond the earlier peak even if the memory was freed
// meanwhile.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A named pipe, a link to /dev/zero and a socket are refused without being opened, with what
// they are; the panel and the list keep what they held.
TEST_F(StringsTest, SpecialFilesAreRefusedAndChangeNothing) {
    // Opening a named pipe to read normally blocks until a writer opens it, and there is none
    // here, so a load that tried would not return.
    const testing::THangGuard guard;
    testing::MakeNamedPipe("PrBoolean.txt");
    testing::MakeNamedPipe("SeznamPromennych.txt");
    // The expected text calls this a device: the link is judged by its target.
    testing::MakeLink("PrReal.txt", "/dev/zero");
    const testing::TSocketFile socket("PrStr.txt");
    struct Case {
        const char* Name;
        std::u16string_view Description;
    };
    const Case cases[] = {
        {"PrBoolean.txt", u"Is a named pipe, not a regular file"},
        {"SeznamPromennych.txt", u"Is a named pipe, not a regular file"},
        {"PrReal.txt", u"Is a device, not a regular file"},
        {"PrStr.txt", u"Is a socket, not a regular file"},
    };
    memo.Lines().SetText(u"zůstane");
    combo.Items().SetText(u"a\nb");
    for (const Case& c : cases) {
        // The message carries the full path although the file is asked for by bare name.
        const std::u16string expected =
            u"Cannot open file \"" + dir.FullPath(c.Name) + u"\". " + std::u16string(c.Description);
        const std::u16string name(c.Name, c.Name + std::strlen(c.Name));
        EXPECT_EQ(Utf8(ErrorOf(memo.Lines(), name)), Utf8(expected));
        EXPECT_EQ(Utf8(ErrorOf(combo.Items(), name)), Utf8(expected));
    }
    EXPECT_EQ(memo.Lines().Text(), u"zůstane");
    EXPECT_EQ(ItemsOf(combo.Items()), (std::vector<std::u16string>{u"a", u"b"}));
}

// A file larger than any text the control can hold is refused from its size, before it is read:
// a 2 GB sparse file of zeros (whose text, ending at the first NUL, would be empty) costs no memory.
TEST_F(StringsTest, AFileTooLargeForTheControlIsRefusedBeforeItIsRead) {
    // The 64-bit operand matters: 2 << 30 is 2147483648, one more than a 32-bit int holds.
    testing::MakeSparseFile("PrReal.txt", std::int64_t{2} << 30);
    memo.Lines().SetText(u"zůstane");
    combo.Items().SetText(u"a\nb");
    const long before = PeakKilobytes();
    EXPECT_EQ(Utf8(ErrorOf(memo.Lines(), u"PrReal.txt")), "Text exceeds memo capacity");
    // Refusal by size happens before the list is touched, so the old items stay, unlike a load
    // that overflows item by item and keeps the new items that fitted.
    EXPECT_EQ(Utf8(ErrorOf(combo.Items(), u"PrReal.txt")), "Unable to insert a line");
    // The limit is 64 MB, while holding the whole file would take 2097152 kilobytes.
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(memo.Lines().Text(), u"zůstane");
    EXPECT_EQ(ItemsOf(combo.Items()), (std::vector<std::u16string>{u"a", u"b"}));

    // At the bound the file is read: zeros make the empty text.
    for (const auto& [strings, units] : {std::pair<TStrings*, std::size_t>{&memo.Lines(), MemoCapacity},
                                         std::pair<TStrings*, std::size_t>{&combo.Items(), ComboBoxTextCapacity}}) {
        testing::MakeSparseFile("edge.txt", static_cast<off_t>(rtl::MostFileBytesFor(units)));
        EXPECT_NO_THROW(strings->LoadFromFile(u"edge.txt"));
        EXPECT_EQ(strings->Count(), 0);
        // One byte more is still all zeros, so only the size can cause the refusal.
        testing::MakeSparseFile("edge.txt", static_cast<off_t>(rtl::MostFileBytesFor(units) + 1));
        EXPECT_THROW(strings->LoadFromFile(u"edge.txt"), EOutOfResources);
    }
}

// The list holds a bounded text as it holds a bounded number of items: the items before the one
// that does not fit stay.
TEST_F(StringsTest, ListBeyondItsTextCapacityKeepsTheItemsBefore) {
    // Four such items have no more characters together than the capacity, yet with their line ends
    // the fourth is expected to be refused.
    const std::u16string item(ComboBoxTextCapacity / 4, u'x');
    try {
        combo.Items().SetText(item + u"\n" + item + u"\n" + item + u"\n" + item + u"\n");
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), u"Unable to insert a line");
    }
    EXPECT_EQ(combo.Items().Count(), 3);
    EXPECT_THROW(combo.Items().Add(item), EOutOfResources);
    // A refused Add does not close the list: a shorter item still fits and takes index 3.
    combo.Items().Add(u"short");
    EXPECT_EQ(combo.Items()[3], u"short");
}

TEST_F(StringsTest, EachReadSeesTheFileAsItIsNow) {
    dir.WriteUtf8("help.txt", u"první");
    memo.Lines().LoadFromFile(u"help.txt");
    // Both words take six bytes in UTF-8, so the file's size alone would not reveal the change.
    dir.WriteUtf8("help.txt", u"druhá");
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(memo.Lines().Text(), u"druhá");
}

}  // namespace
}  // namespace bajty::vcl
