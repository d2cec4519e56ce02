// The design file: a small text format that lists a form's designed components and
// their properties. The format:
//
//   # comment
//   [Form1: TForm1]          the form itself comes first
//   Caption = "Form1"        strings in double quotes (\" and \\ escape)
//   Left = 8                 whole numbers
//   Color = clBtnFace        names: colours, switches (true, false), handler names
//   Font.Style = (fsBold)    lists in parentheses, items separated by commas
//   [Label1: TLabel]         every further section is a component the form owns
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Errors.h"

namespace bajty::vcl {

// A design that cannot be read or names what does not exist; raised when the form is built.
class EDesignError : public Exception {
public:
    using Exception::Exception;
};

struct TDesignName {
    std::u16string Text;
    friend bool operator==(const TDesignName&, const TDesignName&) = default;
};

using TDesignItem = std::variant<int, std::u16string, TDesignName>;
using TDesignList = std::vector<TDesignItem>;
using TDesignValue = std::variant<int, std::u16string, TDesignName, TDesignList>;

// One property line; the accessors raise EDesignError naming the line when the value
// has another form.
class TDesignProperty {
public:
    TDesignProperty(std::u16string name, TDesignValue value, std::u16string resource, int line);
    const std::u16string& Name() const { return name_; }
    const TDesignValue& Value() const { return value_; }
    const std::u16string& Resource() const { return resource_; }
    int Line() const { return line_; }

    int AsInteger() const;
    std::u16string AsString() const;
    std::u16string AsName() const;
    bool AsBoolean() const;
    // A list of strings, or one string as a list of one.
    std::vector<std::u16string> AsStrings() const;
    std::vector<std::u16string> AsNames() const;

    [[noreturn]] void Fail(std::u16string_view what) const;

private:
    std::u16string name_;
    TDesignValue value_;
    std::u16string resource_;
    int line_;
};

struct TDesignObject {
    std::u16string Name;
    std::u16string ClassName;
    int Line = 0;
    std::vector<TDesignProperty> Properties;
};

struct TDesign {
    std::u16string Resource;  // the name errors are reported under
    std::vector<TDesignObject> Objects;
};

// "Design TFORM1, line 12: <what>", the form of every design error.
std::u16string DesignErrorText(std::u16string_view resource, int line, std::u16string_view what);

// Reads a whole design (UTF-16 text); raises EDesignError with the line of the first fault.
TDesign ParseDesign(std::u16string_view text, std::u16string_view resource);

}  // namespace bajty::vcl
