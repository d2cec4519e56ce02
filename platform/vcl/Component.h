// The root of the component tree: every component has a name and may own others,
// which it destroys with itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bajty::vcl {

class TDesignProperty;
class TDesignContext;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// What closing a form does; its OnClose handler may change it.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TComponent : public TObject {
public:
    // The owner, if any, takes the new component into its keeping.
    explicit TComponent(TComponent* owner);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::u16string& Name() const { return name_; }
    void SetName(std::u16string_view name) { name_ = name; }

    // One property of a design; false for a name this class does not have.
    virtual bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context);
    // Called once every property of the design has been set.
    virtual void Loaded() { loading_ = false; }
    bool Loading() const { return loading_; }
    void BeginLoading() { loading_ = true; }

protected:
    // Destroys the owned components, the last created first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::u16string name_;
    std::vector<TComponent*> components_;
    bool loading_ = false;
};

}  // namespace bajty::vcl
