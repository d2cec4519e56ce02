// The rows as real memory: a byte typed into a row's bits or hex edit and ended by Enter or by
// leaving the edit is written into the block, shown in both edits, and the panel says what the
// variable's bytes now mean; a text that is no byte writes nothing and says what a byte looks
// like; a reference's bytes are written but never read through.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <string>

#include "core/Text.h"
#include "platform/rtl/Runtime.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

class RowEditsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        rtl::SetDecimalSeparator(u',');
        StartWindow();
        Form1->Surface()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Surface()));
    }
    // Clicks into the edit, selects what it holds, deletes it and types the text, as a student would.
    static void TypeInto(vcl::TEdit* edit, const char* text) {
        edit->SetFocus();
        QTest::keyClick(edit->LineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit->LineEdit(), Qt::Key_Delete);
        QTest::keyClicks(edit->LineEdit(), text);
    }
    static void Key(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }
    static int PanelLines() { return Form1->Memo1->Lines().Count(); }
    static std::u16string LastPanelLine() { return Form1->Memo1->Lines()[PanelLines() - 1]; }
    static std::uint8_t BlockByte(std::uint32_t offset) {
        return *rtl::ProcessHeap().Resolve(ShownDisplay->BlockAddress + offset);
    }
};

TEST_F(RowEditsTest, BitSevenOfByteThreeTurnsOneAndAHalfIntoMinusOneAndAHalf) {
    Show(13, u"1,5");
    ASSERT_EQ(BitsEdits[3]->Text(), u"00111111");
    const int lines = PanelLines();
    TypeInto(BitsEdits[3], "10111111");
    Key(Qt::Key_Return);
    EXPECT_EQ(Utf8(LastPanelLine()), "Bajty teď znamenají: -1,5 (Single)");
    EXPECT_EQ(PanelLines(), lines + 1);
    EXPECT_EQ(BlockByte(3), 0xBF);
    EXPECT_EQ(BlockByte(2), 0xC0);
    EXPECT_EQ(HexEdits[3]->Text(), u"  $BF");
    EXPECT_EQ(BitsEdits[3]->Text(), u"10111111");
    // Leaving the edit afterwards changes nothing more; the rest of the display stays.
    Key(Qt::Key_Tab);
    EXPECT_EQ(PanelLines(), lines + 1);
    EXPECT_TRUE(PointerLabel->Visible());
    EXPECT_TRUE(BitsEdits[3]->Visible());
    EXPECT_FALSE(BitsEdits[4]->Visible());
    EXPECT_TRUE(reports.All().empty());
}

TEST_F(RowEditsTest, AHexValueLeftByTheFocusIsWrittenToo) {
    Show(13, u"1,5");
    TypeInto(HexEdits[2], "e0");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Utf8(LastPanelLine()), "Bajty teď znamenají: 1,75 (Single)");
    EXPECT_EQ(BlockByte(2), 0xE0);
    EXPECT_EQ(BitsEdits[2]->Text(), u"11100000");
    EXPECT_EQ(HexEdits[2]->Text(), u"  $E0");
    // $CC $CC $CC $3D hold 0,0999999940395355224609375: the line gives that value, rounded and
    // marked so in the window's words, not the text 0,099999994 that would store it.
    Show(13, u"0,1");
    TypeInto(HexEdits[0], "CC");
    Key(Qt::Key_Return);
    EXPECT_EQ(Utf8(LastPanelLine()), "Bajty teď znamenají: asi 0,09999999404 (Single)");
    // Bits of fewer than eight digits, and the other types' words.
    Show(7, u"200");
    TypeInto(BitsEdits[0], "1");
    Key(Qt::Key_Return);
    EXPECT_EQ(Utf8(LastPanelLine()), "Bajty teď znamenají: 1 (Byte)");
    EXPECT_EQ(BitsEdits[0]->Text(), u"00000001");
    Show(19, u"A");
    TypeInto(HexEdits[0], "$10D");
    Key(Qt::Key_Return);
    // Not a byte: three digits. The hex edit of Char's one row is byte 0; the second byte stays.
    EXPECT_EQ(BlockByte(0), 0x41);
    TypeInto(HexEdits[0], "$42");
    Key(Qt::Key_Return);
    EXPECT_EQ(Utf8(LastPanelLine()), "Bajty teď znamenají: B = $42 (Char)");
    EXPECT_EQ(BlockByte(1), 0x00);
}

TEST_F(RowEditsTest, ATextThatIsNoByteWritesNothingAndSaysWhatAByteLooksLike) {
    Show(13, u"1,5");
    for (const char* typed : {"10112", "101111111", ""}) {
        SCOPED_TRACE(typed);
        const int lines = PanelLines();
        TypeInto(BitsEdits[3], typed);
        Key(Qt::Key_Return);
        EXPECT_EQ(PanelLines(), lines + 1);
        EXPECT_EQ(Utf8(LastPanelLine()),
                  "„" + std::string(typed) +
                      "“ není bajt, nic se nezapsalo. Ve sloupci „Obsah binárně“ se bajt píše nejvýš osmi číslicemi 0 "
                      "a 1 (například 00111111), ve sloupci „Obsah hexa“ jednou nebo dvěma šestnáctkovými číslicemi 0 "
                      "až 9 a A až F, se znakem $ nebo bez něj (například $3F).");
        EXPECT_EQ(BlockByte(3), 0x3F);
        EXPECT_EQ(BitsEdits[3]->Text(), u"00111111");
    }
    TypeInto(HexEdits[3], "G0");
    Key(Qt::Key_Tab);
    EXPECT_EQ(BlockByte(3), 0x3F);
    EXPECT_EQ(HexEdits[3]->Text(), u"  $3F");
    EXPECT_EQ(Utf8(LastPanelLine()).rfind("„G0“ není bajt, nic se nezapsalo.", 0), 0u);
}

TEST_F(RowEditsTest, TheRowEditsDoNothingUntilOneIsEdited) {
    Show(15, u"0,1");
    const int lines = PanelLines();
    // Into every edit of the ten rows and out again, with Enter in each.
    for (int row = 0; row < 10; ++row) {
        for (vcl::TEdit* edit : {BitsEdits[row], HexEdits[row]}) {
            edit->SetFocus();
            Key(Qt::Key_Return);
        }
    }
    Form1->Edit1->SetFocus();
    EXPECT_EQ(PanelLines(), lines);
    EXPECT_TRUE(reports.All().empty());
}

// ShortString's bytes past its text are the variable's own: a byte written there changes no value
// and is never called the rest of the block.
TEST_F(RowEditsTest, AnUnusedByteOfAShortStringBelongsToTheVariable) {
    Show(22, u"Ahoj");
    TypeInto(HexEdits[6], "41");
    Key(Qt::Key_Return);
    EXPECT_EQ(BlockByte(6), 0x41);
    EXPECT_EQ(Utf8(LastPanelLine()),
              "Bajty teď znamenají: „Ahoj“ (ShortString); bajt 6 je nevyužitý bajt proměnné za koncem textu, hodnota "
              "se tím nezměnila");
    // The length byte raised over it takes the byte into the text.
    TypeInto(HexEdits[0], "6");
    Key(Qt::Key_Return);
    EXPECT_EQ(Utf8(LastPanelLine()).find("nevyužitý"), std::string::npos) << Utf8(LastPanelLine());
    EXPECT_TRUE(reports.All().empty());
}

TEST_F(RowEditsTest, AReferenceIsWrittenButNeverReadThrough) {
    Show(20, u"Ahoj");
    const std::uint32_t address =
        static_cast<std::uint32_t>(BlockByte(0) | BlockByte(1) << 8 | BlockByte(2) << 16 | BlockByte(3) << 24);
    // $00000010 lies in the page that is never mapped: reading there would end the program.
    for (const auto& [row, hex] : {std::pair{0u, "10"}, {1u, "0"}, {2u, "0"}, {3u, "0"}}) {
        TypeInto(HexEdits[row], hex);
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(Utf8(LastPanelLine()),
              "Bajty teď znamenají: odkaz $00000010 (AnsiString); odkaz teď ukazuje jinam, program na nové adrese nic "
              "nečte a řetězec, na který odkaz ukazoval, zůstal na haldě beze změny");
    // The string the reference pointed at is still there, untouched.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rtl::ProcessHeap().Resolve(address)), 4), "Ahoj");
    // A byte of the block after the reference is no part of the variable.
    TypeInto(BitsEdits[6], "11111111");
    Key(Qt::Key_Return);
    EXPECT_EQ(BlockByte(6), 0xFF);
    EXPECT_EQ(Utf8(LastPanelLine()),
              "Bajty teď znamenají: odkaz $00000010 (AnsiString); bajt 6 k proměnné nepatří, "
              "přepsal se zbytek bloku paměti");
    EXPECT_TRUE(reports.All().empty());
}

// Both edits of a row read a byte by one rule: blanks around the digits do not count (the hex
// edit shows its byte as "  $BF"), blanks inside them or any other character make no byte.
TEST_F(RowEditsTest, TheBitsAndTheHexEditFollowOneRule) {
    Show(3, u"0");
    for (const char* text : {"1", " 1", "1 ", "   1  ", "10", " 10 "}) {
        for (vcl::TEdit* edit : {BitsEdits[0], HexEdits[0]}) {
            SCOPED_TRACE(std::string(edit == BitsEdits[0] ? "bits " : "hex ") + "'" + text + "'");
            TypeInto(edit, text);
            Key(Qt::Key_Return);
            const std::string digits = std::string(text).substr(std::string(text).find_first_not_of(' '), 2);
            const int base = edit == BitsEdits[0] ? 2 : 16;
            EXPECT_EQ(BlockByte(0), std::stoi(digits, nullptr, base));
        }
    }
    for (const char* text : {"1 1", "\t1", "1\t", "\u00A01", "$ 1", ""}) {
        for (vcl::TEdit* edit : {BitsEdits[0], HexEdits[0]}) {
            SCOPED_TRACE(std::string(edit == BitsEdits[0] ? "bits " : "hex ") + "'" + text + "'");
            const std::uint8_t before = BlockByte(0);
            // As pasted: a tab typed would move the focus.
            edit->SetFocus();
            edit->SetText(*Utf8ToUtf16(text));
            edit->SetModified(true);
            Key(Qt::Key_Return);
            EXPECT_EQ(BlockByte(0), before);
            EXPECT_NE(Utf8(LastPanelLine()).find("není bajt"), std::string::npos) << Utf8(LastPanelLine());
        }
    }
}

// A paste of megabytes is cut to the edit's length at once: a row edit takes a byte's text and
// blanks, the value edit far more than any value a pupil types, so neither is laid out whole.
TEST_F(RowEditsTest, APasteOfMegabytesIsCutToTheEditsLength) {
    Show(13, u"1,5");
    QApplication::clipboard()->setText(QString(10'000'000, QLatin1Char('1')));
    for (vcl::TEdit* edit : {BitsEdits[0], Form1->Edit1}) {
        edit->SetFocus();
        QTest::keyClick(edit->LineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit->LineEdit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->Text().size(), static_cast<std::size_t>(edit->MaxLength()));
    }
    EXPECT_EQ(BitsEdits[0]->MaxLength(), RowEditMaxLength);
    EXPECT_EQ(Form1->Edit1->MaxLength(), ValueEditMaxLength);
    // Ended by Enter, the cut text of the row edit is no byte and writes nothing.
    const std::uint8_t before = BlockByte(0);
    BitsEdits[0]->SetFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(BlockByte(0), before);
}

}  // namespace
}  // namespace bajty::testing
