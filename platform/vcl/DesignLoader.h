// Building a form from its design: the form class publishes its fields and handlers by
// name, the design creates the components, sets their properties and binds the events.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/vcl/Component.h"
#include "platform/vcl/DesignFile.h"

namespace bajty::vcl {

class TForm;

// What a form class offers to its design.
class TPublished {
public:
    template <class T>
    void Field(std::u16string name, T*& field) {
        fields_[std::move(name)] = [&field](TComponent* component) {
            T* typed = dynamic_cast<T*>(component);
            if (typed) field = typed;
            return typed != nullptr;
        };
    }

    template <class F>
    void Handler(std::u16string name, F* form, void (F::*method)(TObject*)) {
        handlers_[std::move(name)] = TNotifyEvent([form, method](TObject* sender) { (form->*method)(sender); });
    }

    template <class F>
    void Handler(std::u16string name, F* form, void (F::*method)(TObject*, TCloseAction&)) {
        handlers_[std::move(name)] =
            TCloseEvent([form, method](TObject* sender, TCloseAction& action) { (form->*method)(sender, action); });
    }

private:
    friend class TDesignContext;
    friend void LoadDesign(TForm& form, std::u16string_view text, std::u16string_view resource);
    using THandler = std::variant<TNotifyEvent, TCloseEvent>;
    std::map<std::u16string, std::function<bool(TComponent*)>> fields_;
    std::map<std::u16string, THandler> handlers_;
};

// Lets a component's design properties reach the form's published handlers.
class TDesignContext {
public:
    explicit TDesignContext(const TPublished& published) : published_(published) {}
    // The handler the property names; raises EDesignError for an unknown name or one
    // whose parameters do not fit the event.
    TNotifyEvent NotifyHandler(const TDesignProperty& property) const;
    TCloseEvent CloseHandler(const TDesignProperty& property) const;

private:
    template <class E>
    E Find(const TDesignProperty& property) const;
    const TPublished& published_;
};

// Creates the design's components owned and parented by the form, sets every property
// and binds every event. Raises EDesignError for an unknown class, property, field or
// handler, a value of the wrong form, or a published field the design leaves unset.
void LoadDesign(TForm& form, std::u16string_view text, std::u16string_view resource);

}  // namespace bajty::vcl
