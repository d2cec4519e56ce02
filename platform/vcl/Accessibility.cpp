// Accessible interfaces for the form's window and for the controls it paints itself.
#include "platform/vcl/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <map>
#include <string_view>
#include <vector>

#include "platform/vcl/Control.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// The interfaces made for painted controls, by control; Qt's registry owns them.
std::map<const TGraphicControl*, QAccessible::Id>& MadeInterfaces() {
    // Keyed by the control's address, so an entry must go through ForgetAccessible before its
    // control is destroyed. Otherwise the interface would keep a dangling reference, and a new
    // control at the same address would be given the old interface.
    static std::map<const TGraphicControl*, QAccessible::Id> made;
    return made;
}

QAccessibleInterface* InterfaceOf(const TGraphicControl& control);

// The latest announcement of a form's window: a notification with the announced text.
class TAnnouncementAccessible final : public QAccessibleInterface {
public:
    // Keeps a reference, not a copy, so the form must outlive this object; ForgetAnnouncement ends
    // it.
    explicit TAnnouncementAccessible(const TForm& form) : form_(form) {}

    void SetText(std::u16string_view text) { text_ = ToQString(text); }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_.Surface()->windowHandle(); }
    // The parent is the interface of the form's surface widget, which in turn lists this object as
    // its last child.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_.Surface()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The announced text is given as the name alone; every other kind of text is empty.
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    // Spoken, not shown: it has no place of its own on the window.
    QRect rect() const override { return QRect(form_.Surface()->mapToGlobal(QPoint(0, 0)), QSize(0, 0)); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    const TForm& form_;
    QString text_;
};

// At most one announcement for each form, made by the first Announce and reused by later ones with
// a new text.
std::map<const TForm*, QAccessible::Id>& MadeAnnouncements() {
    static std::map<const TForm*, QAccessible::Id> made;
    return made;
}

// Only looks up and never creates: null until Announce has run for the form, so a form that has
// announced nothing has no extra child.
QAccessibleInterface* AnnouncementOf(const TForm& form) {
    const auto found = MadeAnnouncements().find(&form);
    return found == MadeAnnouncements().end() ? nullptr : QAccessible::accessibleInterface(found->second);
}

// A painted control as a piece of static text at its place on the screen.
class TGraphicAccessible final : public QAccessibleInterface {
public:
    explicit TGraphicAccessible(const TGraphicControl& control) : control_(control) {}

    // A control taken off its parent has no surface and so no place on the screen; its interface
    // stays registered but reports itself invalid.
    bool isValid() const override { return control_.Parent() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Surface() ? Surface()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return Surface() ? QAccessible::queryAccessibleInterface(Surface()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return ToQString(control_.AccessibleText());
        if (kind == QAccessible::Description) return ToQString(control_.Hint());
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!Surface()) return QRect();
        // The bounds count from the surface's top left corner, while Qt wants screen coordinates.
        // With the surface at (100, 200), a control at Left 10, Top 20 is reported at (110, 220);
        // the size is unchanged.
        const TRect bounds = control_.BoundsRect();
        return QRect(Surface()->mapToGlobal(QPoint(bounds.Left, bounds.Top)), QSize(bounds.Width(), bounds.Height()));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // A hidden control drops out of the form's children, yet its interface can still be asked,
        // as when its hiding is notified, and then says it is invisible.
        state.invisible = !control_.Visible();
        return state;
    }

private:
    // Looked up at each call, since the parent can change or be null; callers must check for null.
    QWidget* Surface() const { return control_.Parent() ? control_.Parent()->Surface() : nullptr; }
    const TGraphicControl& control_;
};

// The form's window: its child widgets as Qt finds them, then its shown painted controls.
class TFormAccessible final : public QAccessibleWidget {
public:
    TFormAccessible(QWidget* surface, const TForm& form)
        : QAccessibleWidget(surface, QAccessible::Window), form_(form) {}

    // Must agree with child and indexOfChild on one order: widgets, shown painted controls,
    // announcement. With 3 widgets, 2 shown controls and an announcement the count is 6: indexes 0
    // to 2, 3 to 4, and 5.
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(ShownGraphics().size()) +
               (AnnouncementOf(form_) ? 1 : 0);
    }

    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<const TGraphicControl*> shown = ShownGraphics();
        // The position past the widgets: with 3 widgets, index 4 is the second shown control. The
        // position just after the last shown control is the announcement's, and anything beyond
        // gives null.
        const auto at = static_cast<std::size_t>(index - widgets);
        if (at < shown.size()) return InterfaceOf(*shown[at]);
        return at == shown.size() ? AnnouncementOf(form_) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = QAccessibleWidget::indexOfChild(child);
        if (index >= 0) return index;
        const std::vector<const TGraphicControl*> shown = ShownGraphics();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Comparing pointers works because InterfaceOf returns the same registered object for
            // a control every time.
            if (InterfaceOf(*shown[i]) == child) return QAccessibleWidget::childCount() + static_cast<int>(i);
        }
        // Without the null check, a null child would match a form that has no announcement and be
        // given an index.
        if (child && child == AnnouncementOf(form_))
            return QAccessibleWidget::childCount() + static_cast<int>(shown.size());
        return -1;
    }

    // Windowed controls lie over painted ones, and later painted ones over earlier ones.
    QAccessibleInterface* childAt(int x, int y) const override {
        // Goes from the last child to the first, so that where widgets overlap the later one is
        // found. The announcement is never tried, having no area.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* widget = QAccessibleWidget::child(i);
            if (widget && widget->rect().contains(x, y)) return widget;
        }
        const std::vector<const TGraphicControl*> shown = ShownGraphics();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            QAccessibleInterface* graphic = InterfaceOf(**it);
            if (graphic->rect().contains(x, y)) return graphic;
        }
        return nullptr;
    }

private:
    // Built afresh at each call, in the order of GraphicControls. Showing or hiding a control
    // therefore shifts the indexes after it, and an index should not be kept across such a change.
    std::vector<const TGraphicControl*> ShownGraphics() const {
        std::vector<const TGraphicControl*> shown;
        for (const TGraphicControl* graphic : form_.GraphicControls()) {
            if (graphic->Visible()) shown.push_back(graphic);
        }
        return shown;
    }
    const TForm& form_;
};

// Makes the interface at the first request and registers it, which hands its ownership to Qt; from
// then on it is found by its id. It must be deleted through the registry, never directly.
QAccessibleInterface* InterfaceOf(const TGraphicControl& control) {
    auto& made = MadeInterfaces();
    if (const auto found = made.find(&control); found != made.end())
        return QAccessible::accessibleInterface(found->second);
    auto* created = new TGraphicAccessible(control);
    made.emplace(&control, QAccessible::registerAccessibleInterface(created));
    return created;
}

// Qt calls this for objects of every kind. Null for anything but a form's surface leaves the
// object to Qt's other factories, so ordinary widgets keep their usual interfaces.
QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const TForm* form = widget ? TForm::OfSurface(widget) : nullptr;
    return form ? new TFormAccessible(widget, *form) : nullptr;
}

}  // namespace

// May be called repeatedly; only the first call installs the factory.
void InstallFormAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(FormAccessibleFactory);
}

// Returns before InterfaceOf when no assistive tool is listening, so that no interface is made
// needlessly, or when the control has no parent and its interface would be invalid. A change that
// is neither Shown nor Hidden is sent as a new name.
void NotifyAccessible(const TGraphicControl& control, TAccessibleChange change) {
    if (!QAccessible::isActive() || !control.Parent()) return;
    QAccessible::Event event = QAccessible::NameChanged;
    if (change == TAccessibleChange::Shown) event = QAccessible::ObjectShow;
    if (change == TAccessibleChange::Hidden) event = QAccessible::ObjectHide;
    QAccessibleEvent notice(InterfaceOf(control), event);
    QAccessible::updateAccessibility(&notice);
}

void Announce(const TForm& form, std::u16string_view text) {
    // The cast holds because only this function fills MadeAnnouncements, always with this type; a
    // null result stays null.
    auto* announcement = static_cast<TAnnouncementAccessible*>(AnnouncementOf(form));
    if (!announcement) {
        announcement = new TAnnouncementAccessible(form);
        MadeAnnouncements().emplace(&form, QAccessible::registerAccessibleInterface(announcement));
    }
    // Stored before the check for a listener, so that a reader started later still finds the
    // latest text among the form's children.
    announcement->SetText(text);
    if (!QAccessible::isActive()) return;
    // A notification that shows is spoken; its new name keeps the reader's copy up to date.
    QAccessibleEvent named(announcement, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Must run before the form is destroyed, because the announcement refers to it. Does nothing for a
// form that never announced; a later Announce makes a new one.
void ForgetAnnouncement(const TForm& form) {
    const auto found = MadeAnnouncements().find(&form);
    if (found == MadeAnnouncements().end()) return;
    QAccessible::deleteAccessibleInterface(found->second);
    MadeAnnouncements().erase(found);
}

void ForgetAccessible(const TGraphicControl& control) {
    auto& made = MadeInterfaces();
    const auto found = made.find(&control);
    if (found == made.end()) return;
    // Deleting through the registry frees the interface and its id together. The entry goes next,
    // or InterfaceOf would look up an id that no longer exists.
    QAccessible::deleteAccessibleInterface(found->second);
    made.erase(found);
}

}  // namespace bajty::vcl
