// Creating a form's designed components and binding them to the form's fields and handlers.
#include "platform/vcl/DesignLoader.h"

#include <functional>
#include <set>

#include "platform/vcl/Button.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Timer.h"

namespace bajty::vcl {
namespace {

using TCreator = std::function<TComponent*(TComponent* owner)>;

// Builds a form's components from a parsed design and ties them to what the form publishes.
// LoadDesign checks the form's class and applies the form's properties, then takes the other
// sections in file order: CreateComponent makes the component, the published binder stores it in
// the form's field, and ApplyProperties sets its values. Events are bound on the way, as
// components ask the TDesignContext for handlers by name. Loaded is called only after every
// section has succeeded; a fault before that ends the load with an EDesignError.
const std::map<std::u16string, TCreator>& ComponentClasses() {
    static const std::map<std::u16string, TCreator> classes{
        {u"TLabel", [](TComponent* owner) { return new TLabel(owner); }},
        {u"TEdit", [](TComponent* owner) { return new TEdit(owner); }},
        {u"TButton", [](TComponent* owner) { return new TButton(owner); }},
        {u"TComboBox", [](TComponent* owner) { return new TComboBox(owner); }},
        {u"TMemo", [](TComponent* owner) { return new TMemo(owner); }},
        {u"TTimer", [](TComponent* owner) { return new TTimer(owner); }},
    };
    return classes;
}

[[noreturn]] void Fail(const TDesign& design, int line, std::u16string_view what) {
    throw EDesignError(DesignErrorText(design.Resource, line, what));
}

// A false result means that no class in the component's chain knew the name. A known name with an
// unfit value raises its own error from the accessor.
void ApplyProperties(TComponent& component, const TDesignObject& object, TDesignContext& context) {
    for (const TDesignProperty& property : object.Properties) {
        if (!component.SetDesignProperty(property, context))
            property.Fail(u"unknown property " + property.Name() + u" of " + object.Name + u" (" + object.ClassName +
                          u")");
    }
}

// The form becomes the owner through the constructor, so the returned reference needs no delete by
// the caller.
TComponent& CreateComponent(TForm& form, const TDesign& design, const TDesignObject& object) {
    const auto creator = ComponentClasses().find(object.ClassName);
    if (creator == ComponentClasses().end()) Fail(design, object.Line, u"unknown class " + object.ClassName);
    TComponent* component = creator->second(&form);
    component->SetName(object.Name);
    component->BeginLoading();
    // Joining the form comes before the properties, because some need a parent: SetTabOrder does
    // nothing without one. Components that are not controls skip this.
    if (auto* control = dynamic_cast<TControl*>(component)) control->SetParent(&form);
    return *component;
}

}  // namespace

template <class E>
E TDesignContext::Find(const TDesignProperty& property) const {
    const std::u16string name = property.AsName();
    const auto found = published_.handlers_.find(name);
    if (found == published_.handlers_.end()) property.Fail(u"unknown handler " + name + u" for " + property.Name());
    // The variant holds one of two event types, so a close handler named for a notify event gives
    // null here.
    const E* handler = std::get_if<E>(&found->second);
    if (!handler) property.Fail(u"the handler " + name + u" does not fit the event " + property.Name());
    return *handler;
}

TNotifyEvent TDesignContext::NotifyHandler(const TDesignProperty& property) const {
    return Find<TNotifyEvent>(property);
}

TCloseEvent TDesignContext::CloseHandler(const TDesignProperty& property) const { return Find<TCloseEvent>(property); }

void LoadDesign(TForm& form, std::u16string_view text, std::u16string_view resource) {
    const TDesign design = ParseDesign(text, resource);
    TPublished published;
    form.PublishMembers(published);
    TDesignContext context(published);

    // ParseDesign refuses a design without sections, so there is a first one.
    const TDesignObject& formObject = design.Objects.front();
    if (formObject.ClassName != form.ClassName())
        Fail(design, formObject.Line, u"the design is of " + formObject.ClassName + u", not of " + form.ClassName());
    form.SetName(formObject.Name);
    form.BeginLoading();
    // Done before any control joins, so SetParent copies the form's font as these properties left
    // it.
    ApplyProperties(form, formObject, context);

    std::set<std::u16string> bound;
    std::vector<TComponent*> created;
    for (std::size_t i = 1; i < design.Objects.size(); ++i) {
        const TDesignObject& object = design.Objects[i];
        const auto field = published.fields_.find(object.Name);
        if (field == published.fields_.end())
            Fail(design, object.Line, form.ClassName() + u" has no field " + object.Name);
        // The second section of the same name fails before another component is created and the
        // field overwritten.
        if (!bound.insert(object.Name).second) Fail(design, object.Line, object.Name + u" is designed twice");
        TComponent& component = CreateComponent(form, design, object);
        // The binder stores the pointer only if the component has the field's type.
        if (!field->second(&component))
            Fail(design, object.Line, u"the field " + object.Name + u" is not a " + object.ClassName);
        ApplyProperties(component, object, context);
        created.push_back(&component);
    }
    // The reverse check: a published field without a section would keep whatever pointer it had.
    // No section is to blame, so the error names the form's line.
    for (const auto& [name, binder] : published.fields_) {
        if (!bound.contains(name)) Fail(design, formObject.Line, u"the design has no component for the field " + name);
    }
    // Waits until all components exist and all fields are set, so a Loaded override can use its
    // siblings; the form comes last.
    for (TComponent* component : created) component->Loaded();
    form.Loaded();
}

}  // namespace bajty::vcl
