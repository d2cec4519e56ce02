// Ownership of components.
#include "platform/vcl/Component.h"

#include <algorithm>

namespace bajty::vcl {

// Keeps owner and component linked both ways, so either may be destroyed first.
TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents() {
    // Looks at the list afresh each round, since a destructor may change it.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // Cleared before the delete, so the destructor does not search this list.
        last->owner_ = nullptr;
        delete last;
    }
}

bool TComponent::SetDesignProperty(const TDesignProperty&, TDesignContext&) { return false; }

}  // namespace bajty::vcl
