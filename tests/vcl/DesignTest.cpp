// The design file: its values, and building a form from it with every fault named.
#include <gtest/gtest.h>

#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/DesignLoader.h"
#include "platform/vcl/Label.h"
#include "tests/support/WindowTestSupport.h"

namespace bajty::vcl {
namespace {

using bajty::testing::Utf8;

// Parses a small design text and builds a form from it, checking both the good result and the
// exact message of each fault. ParseDesign turns the text into objects with typed properties;
// LoadDesign goes on to create the components, fill the form's fields and connect its events. The
// form takes part through PublishMembers, which gives the names that a design may use for fields
// and handlers. The fault cases change one place in the valid design, so its line numbers are part
// of the expected messages.
class TTestForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TTestForm"; }
    TLabel* Caption1 = nullptr;
    TButton* Press = nullptr;
    int Clicks = 0;
    int Closes = 0;
    void PressClick(TObject*) { ++Clicks; }
    void FormClose(TObject*, TCloseAction&) { ++Closes; }

protected:
    // The names here must match those in the design. The two handlers have different signatures on
    // purpose, so that a case can name one that exists but does not fit the event.
    void PublishMembers(TPublished& published) override {
        published.Field(u"Caption1", Caption1);
        published.Field(u"Press", Press);
        published.Handler(u"PressClick", this, &TTestForm::PressClick);
        published.Handler(u"FormClose", this, &TTestForm::FormClose);
    }
};

constexpr std::u16string_view ValidDesign =
    u"# a comment\n"
    u"[Form1: TTestForm]\n"
    u"Caption = \"Okno \\\"1\\\"\"\n"
    u"ClientWidth = 300\n"
    u"OnClose = FormClose\n"
    u"\n"
    u"[Caption1: TLabel]\n"
    u"Left = 8\r\n"
    u"Top = -3\n"
    u"Caption = \"Popis\"\n"
    u"Font.Style = (fsBold, fsItalic)\n"
    u"[Press: TButton]\n"
    u"Caption = \"Stiskni\"\n"
    u"OnClick = PressClick\n";

TEST(DesignTest, ValuesOfEveryForm) {
    // The second argument is the name by which error messages call the design.
    const TDesign design = ParseDesign(ValidDesign, u"TTESTFORM");
    ASSERT_EQ(design.Objects.size(), 3u);
    EXPECT_EQ(design.Objects[0].Name, u"Form1");
    EXPECT_EQ(design.Objects[0].ClassName, u"TTestForm");
    // The escaped quotes in the text come out as plain quotes.
    EXPECT_EQ(design.Objects[0].Properties[0].AsString(), u"Okno \"1\"");
    EXPECT_EQ(design.Objects[0].Properties[1].AsInteger(), 300);
    EXPECT_EQ(design.Objects[0].Properties[2].AsName(), u"FormClose");
    // Properties keep the order of the text, so index 1 of the second object is Top, and its
    // negative sign survives.
    EXPECT_EQ(design.Objects[1].Properties[1].AsInteger(), -3);
    EXPECT_EQ(design.Objects[1].Properties[1].Line(), 9);
    EXPECT_EQ(design.Objects[1].Properties[3].AsNames(), (std::vector<std::u16string>{u"fsBold", u"fsItalic"}));
}

TEST(DesignTest, SyntaxFaultsNameTheLine) {
    struct Case {
        std::u16string_view Text;
        std::u16string_view Message;
    };
    const Case cases[] = {
        {u"Caption = \"x\"\n", u"Design T, line 1: a property before the first section"},
        {u"[Form1 TTestForm]\n", u"Design T, line 1: a section reads [Name: Class]"},
        {u"[F: C]\nCaption = \"open\n", u"Design T, line 2: a string is not closed"},
        {u"[F: C]\n\nLeft = 12 13\n", u"Design T, line 3: unexpected text after the value"},
        {u"[F: C]\nLeft = 99999999999\n", u"Design T, line 2: not a whole number"},
        {u"[F: C]\nFont.Style = (fsBold fsItalic)\n",
         u"Design T, line 2: a list needs \",\" between its items and \")\" at its end"},
        {u"[F: C]\nCaption = 'x'\n",
         u"Design T, line 2: a value must be a number, a string in double quotes, a name or a list"},
        {u"[F: C]\n= 3\n", u"Design T, line 2: a property reads Name = Value"},
        {u"# nothing\n", u"Design T, line 1: the design has no form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.Text));
        try {
            ParseDesign(c.Text, u"T");
            // Marks the test as failed but goes on, so one case that is wrongly accepted does not
            // hide the others.
            ADD_FAILURE() << "no error";
        } catch (const EDesignError& error) {
            EXPECT_EQ(Utf8(error.Message()), Utf8(c.Message));
        }
    }
}

TEST(DesignTest, BuildsTheFormAndBindsFieldsAndEvents) {
    TTestForm form;
    LoadDesign(form, ValidDesign, u"TTESTFORM");
    ASSERT_NE(form.Caption1, nullptr);
    ASSERT_NE(form.Press, nullptr);
    EXPECT_EQ(form.Name(), u"Form1");
    EXPECT_EQ(form.Caption(), u"Okno \"1\"");
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.Caption1->Name(), u"Caption1");
    EXPECT_EQ(form.Caption1->Parent(), &form);
    // The form becomes both owner and parent of what the loader creates.
    EXPECT_EQ(form.Caption1->Owner(), &form);
    EXPECT_EQ(form.Caption1->Left(), 8);
    EXPECT_EQ(form.Caption1->Caption(), u"Popis");
    EXPECT_EQ(form.Caption1->Font().Style(), fsBold | fsItalic);
    EXPECT_EQ(form.Press->Caption(), u"Stiskni");
    // Pressing the button shows that the handler was bound to this very form, whose counter goes
    // up.
    form.Press->Click();
    EXPECT_EQ(form.Clicks, 1);
    TCloseAction action = TCloseAction::caHide;
    // The event is called directly, without closing the form; the action is passed by reference,
    // so it needs a variable.
    form.OnClose(&form, action);
    EXPECT_EQ(form.Closes, 1);
}

TEST(DesignTest, UnknownNamesAreClearErrors) {
    struct Case {
        std::u16string_view Replace;
        std::u16string_view By;
        std::u16string_view Message;
    };
    // Each replacement stays within one line, so the other line numbers hold. The cases separate
    // an unknown name from a known one in the wrong place: TKnob is no class at all, while TLabel
    // is one but does not suit the field Press, which points to a TButton.
    const Case cases[] = {
        {u"Top = -3", u"Colour = clRed", u"Design TTESTFORM, line 9: unknown property Colour of Caption1 (TLabel)"},
        {u"OnClick = PressClick", u"OnClick = PressClik",
         u"Design TTESTFORM, line 14: unknown handler PressClik for OnClick"},
        {u"OnClick = PressClick", u"OnClick = FormClose",
         u"Design TTESTFORM, line 14: the handler FormClose does not fit the event OnClick"},
        {u"OnClick = PressClick", u"OnClick = \"PressClick\"", u"Design TTESTFORM, line 14: OnClick takes a name"},
        {u"[Press: TButton]", u"[Press: TKnob]", u"Design TTESTFORM, line 12: unknown class TKnob"},
        {u"[Press: TButton]", u"[Press: TLabel]", u"Design TTESTFORM, line 12: the field Press is not a TLabel"},
        {u"[Press: TButton]", u"[Knob: TButton]", u"Design TTESTFORM, line 12: TTestForm has no field Knob"},
        {u"[Form1: TTestForm]", u"[Form1: TOtherForm]",
         u"Design TTESTFORM, line 2: the design is of TOtherForm, not of TTestForm"},
        {u"Font.Style = (fsBold, fsItalic)", u"Font.Style = (fsHeavy)",
         u"Design TTESTFORM, line 11: unknown font style fsHeavy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.By));
        std::u16string text(ValidDesign);
        const std::size_t at = text.find(c.Replace);
        // Guards against a valid design that was edited without its cases; replace would otherwise
        // throw for a position past the end.
        ASSERT_NE(at, std::u16string::npos);
        text.replace(at, c.Replace.size(), c.By);
        // A new form for every case, so nothing that an interrupted load left behind reaches the
        // next one.
        TTestForm form;
        try {
            LoadDesign(form, text, u"TTESTFORM");
            ADD_FAILURE() << "no error";
        } catch (const EDesignError& error) {
            EXPECT_EQ(Utf8(error.Message()), Utf8(c.Message));
        }
    }
}

TEST(DesignTest, AFieldWithoutComponentIsAnError) {
    std::u16string text(ValidDesign);
    // Cuts the text from the button's section to its end, so the published field Press gets no
    // component.
    text.resize(text.find(u"[Press: TButton]"));
    TTestForm form;
    try {
        LoadDesign(form, text, u"TTESTFORM");
        ADD_FAILURE() << "no error";
    } catch (const EDesignError& error) {
        EXPECT_EQ(Utf8(error.Message()), "Design TTESTFORM, line 2: the design has no component for the field Press");
    }
}

TEST(DesignTest, AMissingResourceIsAnError) {
    TTestForm form;
    // This overload is given no text and has to find the design itself; the test form has none to
    // be found.
    EXPECT_THROW(form.LoadDesign(), EDesignError);
}

}  // namespace
}  // namespace bajty::vcl
