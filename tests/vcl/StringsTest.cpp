// String lists of the memo and of the combo box: reading files, adding lines, capacities.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "platform/rtl/TextFile.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Memo.h"
#include "tests/support/WindowTestSupport.h"

namespace bajty::vcl {
namespace {

using bajty::testing::TWorkingDirectory;
using bajty::testing::Utf8;

class StringsTest : public ::testing::Test {
protected:
    TWorkingDirectory dir;
    TComboBox combo{nullptr};
    TMemo memo{nullptr};
};

std::vector<std::u16string> ItemsOf(TStrings& strings) {
    std::vector<std::u16string> items;
    for (int i = 0; i < strings.Count(); ++i) items.push_back(strings[i]);
    return items;
}

TEST_F(StringsTest, ListItemsAreTheFileLinesUntrimmedWithNothingSelected) {
    dir.WriteUtf8("list.txt", u" první \r\n\r\ndruhý\rtřetí\nposlední\r\n");
    combo.SetText(u"výzva");
    combo.Items().LoadFromFile(u"list.txt");
    EXPECT_EQ(ItemsOf(combo.Items()), (std::vector<std::u16string>{u" první ", u"", u"druhý", u"třetí", u"poslední"}));
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), u"výzva");
}

TEST_F(StringsTest, ListBeyondItsCapacityKeepsTheItemsBefore) {
    std::string lines;
    for (int i = 0; i <= ComboBoxCapacity; ++i) lines += std::to_string(i) + "\n";
    dir.Write("long.txt", lines);
    try {
        combo.Items().LoadFromFile(u"long.txt");
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), u"Unable to insert a line");
    }
    EXPECT_EQ(combo.Items().Count(), ComboBoxCapacity);
    EXPECT_EQ(combo.Items()[ComboBoxCapacity - 1], u"32766");
    EXPECT_THROW(combo.Items().Add(u"one more"), EOutOfResources);
}

TEST_F(StringsTest, PanelTextHasOneBreakPerLineEnd) {
    dir.WriteUtf8("help.txt", u"a\r\nb\rc\nd\n\re");
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(memo.Lines().Text(), u"a\nb\nc\nd\n\ne");
    EXPECT_EQ(ItemsOf(memo.Lines()), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"", u"e"}));
}

TEST_F(StringsTest, TheSameTextLeavesThePanelAlone) {
    dir.WriteUtf8("help.txt", u"Nápověda\r\n");
    memo.Lines().LoadFromFile(u"help.txt");
    int changes = 0;
    QObject::connect(memo.TextEdit(), &QPlainTextEdit::textChanged, [&changes] { ++changes; });
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(changes, 0);
    dir.WriteUtf8("help.txt", u"Jiná nápověda");
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(memo.Lines().Text(), u"Jiná nápověda");
    EXPECT_GT(changes, 0);
}

TEST_F(StringsTest, AddPutsABreakBeforeTheLineOnlyWhereNoneEndsTheText) {
    struct Case {
        std::u16string_view Before;
        std::u16string_view After;
    };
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

TEST_F(StringsTest, EachReadSeesTheFileAsItIsNow) {
    dir.WriteUtf8("help.txt", u"první");
    memo.Lines().LoadFromFile(u"help.txt");
    dir.WriteUtf8("help.txt", u"druhá");
    memo.Lines().LoadFromFile(u"help.txt");
    EXPECT_EQ(memo.Lines().Text(), u"druhá");
}

}  // namespace
}  // namespace bajty::vcl
