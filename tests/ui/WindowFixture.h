// A started window over a working directory of small text files, with the timer stopped
// and the reports recorded.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "platform/rtl/TextFile.h"
#include "platform/vcl/Application.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

namespace bajty::testing {

inline const std::u16string TypeList[] = {
    u"Boolean – logická hodnota, 1 bajt",
    u"––– celá čísla –––",
    u"Integer, 4 bajty",
    u"ShortInt, 1 bajt",
    u"SmallInt, 2 bajty",
    u"LongInt, 4 bajty",
    u"Int64, 8 bajtů",
    u"Byte, 1 bajt",
    u"Word, 2 bajty",
    u"Cardinal, 4 bajty",
    u"––– reálná čísla –––",
    u"Real, 8 bajtů",
    u"Real48, 6 bajtů",
    u"Single, 4 bajty",
    u"Double, 8 bajtů",
    u"Extended, 10 bajtů",
    u"Comp, 8 bajtů",
    u"Currency, 8 bajtů",
    u"––– znaky a texty –––",
    u"Char, 2 bajty",
    u"AnsiString, odkaz 4 bajty",
    u"WideString, odkaz 4 bajty",
    u"ShortString, 256 bajtů",
};

inline constexpr std::u16string_view IntroText = u"Úvod do paměti.\nBit, bajt, adresa.";

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::u16string list;
        for (const std::u16string& line : TypeList) list += line + u"\r\n";
        dir.WriteUtf8("SeznamPromennych.txt", list);
        dir.WriteUtf8("UvodPromenne.txt", u"Úvod do paměti.\r\nBit, bajt, adresa.");
        for (const char* family : {"Boolean", "Integer", "Real", "Char", "Str"}) {
            dir.WriteUtf8(std::string("Pr") + family + ".txt", HelpText(family));
        }
    }

    void TearDown() override { vcl::Application.DestroyForms(); }

    static std::u16string HelpText(const std::string& family) {
        return u"Nápověda " + std::u16string(family.begin(), family.end());
    }

    // Builds and shows the window as the program does, but with the banner's timer stopped.
    void StartWindow() {
        vcl::Application.Initialize();
        vcl::Application.CreateForm(Form1);
        Form1->Timer1->SetEnabled(false);
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Surface()));
    }

    // The message the reader raises for a file, as the report shows it.
    static std::u16string OpenErrorReport(std::u16string_view fileName) {
        try {
            rtl::ReadTextFile(fileName);
        } catch (const Exception& error) {
            return ExceptionReportText(error.Message());
        }
        return u"(the file could be read)";
    }

    // Picks a position as the user would; the change event's handler runs as events do,
    // its exceptions going to the report.
    static void Select(int position) {
        Form1->ComboBox1->SetItemIndex(position);
        vcl::Dispatch([] { Form1->ComboBox1Change(Form1->ComboBox1); });
    }

    // The show button, pressed.
    static void Press() { Form1->Button1->Click(); }

    static void Show(int position, std::u16string_view value) {
        Select(position);
        Form1->Edit1->SetText(value);
        Press();
    }

    QImage Grab() const { return Form1->Surface()->grab().toImage(); }

    TWorkingDirectory dir;
    TRecordedReports reports;
};

}  // namespace bajty::testing
