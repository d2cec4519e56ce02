// The form's window, its painting, its outer size and its tab order.
#include "platform/vcl/Form.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>

#include "platform/vcl/Accessibility.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/DesignLoader.h"
#include "platform/vcl/DesignValues.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {

// The form's top-level window: it hands its events to the form.
class TFormSurface final : public QWidget {
public:
    // The window holds only a reference to the form, which creates it in its constructor and
    // deletes it in its destructor.
    explicit TFormSurface(TForm& form) : form_(form) {
        // Qt then does not erase the background before a paint event, so PaintSurface has to cover
        // every pixel of the region it is given. It does so by filling the region with the form's
        // colour first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        form_.PaintSurface(painter, event->region());
    }
    void resizeEvent(QResizeEvent*) override { form_.SurfaceResized(); }
    // The window manager's frame can change without the client area changing size (a
    // maximised window loses its borders); the outer size changes all the same.
    void moveEvent(QMoveEvent*) override { form_.SurfaceMoved(); }
    void showEvent(QShowEvent*) override { form_.SurfaceShown(); }
    void closeEvent(QCloseEvent* event) override {
        // Accepting the event makes Qt hide the window. The form and its surface stay alive, so
        // Show can bring them back.
        if (form_.SurfaceClosing())
            event->accept();
        else
            event->ignore();
    }
    // Labels are painted on this surface, so their tooltips are shown from here.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QWidget::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const TControl* control = form_.HintControlAt(help->pos().x(), help->pos().y())) {
            const TRect bounds = control->BoundsRect();
            // The rectangle bounds the tooltip to this label: once the mouse leaves it, Qt hides
            // the text.
            QToolTip::showText(help->globalPos(), PlainToolTip(control->Hint()), this,
                               QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

public:
    const TForm& Form() const { return form_; }

private:
    TForm& form_;
};

namespace {

// Checks after showing at which the window manager's frame is looked for and the outer
// size applied again; the frame arrives some time after the window is mapped.
constexpr std::array FrameCheckDelaysMs{0, 50, 200, 600};

// TRect's Right and Bottom lie just outside the area, while QRect's right() and bottom() are the
// last pixels inside, so the size is passed instead of the corners. Left 10 and Right 30 give a
// width of 20, with right() at 29.
QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

std::u16string ReadDesignResource(std::u16string_view resource) {
    QFile file(QStringLiteral(":/") + ToQString(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw EDesignError(u"The design resource " + std::u16string(resource) + u" is missing");
    return FromQString(QString::fromUtf8(file.readAll()));
}

}  // namespace

// surface_ is declared before canvas_ and so exists first; the canvas's callback reaches it
// through ShowDrawn.
TForm::TForm()
    : TComponent(nullptr), surface_(new TFormSurface(*this)), canvas_([this](const TRect& rect) { ShowDrawn(rect); }) {
    font_.SetOnChange([this] { FontChanged(); });
    // Setting the callback does not run it, so the canvas gets its starting font here. Later
    // changes arrive through FontChanged.
    canvas_.Font = font_.Data();
    canvas_.Brush.Color = color_;
    canvas_.EnsureSize(surface_->width(), surface_->height());
}

TForm::~TForm() {
    // The controls' widgets go first, while the window they live in still exists.
    DestroyComponents();
    ForgetAnnouncement(*this);
    // Deleting the surface also cancels the frame checks still pending from SurfaceShown, as it is
    // their timers' context object.
    delete surface_;
}

// ClassName is pure virtual in TForm, so this and LoadDesign may run only once the derived form's
// constructor has been entered, not from TForm's own.
std::u16string TForm::DesignResource() const { return FromQString(ToQString(ClassName()).toUpper()); }

void TForm::LoadDesign() {
    const std::u16string resource = DesignResource();
    vcl::LoadDesign(*this, ReadDesignResource(resource), resource);
}

void TForm::DoCreate() {
    if (OnCreate) Dispatch([this] { OnCreate(this); });
}

void TForm::PublishMembers(TPublished&) {}

// The frame as the window system reports it now; the widget's own copy of it is only
// brought up to date when the window moves or changes size.
QMargins TForm::Frame() const {
    // A window that is hidden or not yet created counts as having no frame, so until then the
    // outer size equals the client size.
    const QWindow* window = surface_->windowHandle();
    return surface_->isVisible() && window ? window->frameMargins() : QMargins();
}

int TForm::FrameWidth() const {
    const QMargins frame = Frame();
    return frame.left() + frame.right();
}

int TForm::FrameHeight() const {
    const QMargins frame = Frame();
    return frame.top() + frame.bottom();
}

int TForm::Width() const { return surface_->width() + FrameWidth(); }
int TForm::Height() const { return surface_->height() + FrameHeight(); }
QSize TForm::OuterSize() const { return QSize(Width(), Height()); }
int TForm::ClientWidth() const { return surface_->width(); }
int TForm::ClientHeight() const { return surface_->height(); }

// The request is remembered as well as applied, because the frame may still be unknown;
// SurfaceShown's checks then apply it again.
void TForm::SetWidth(int width) {
    outerWidth_ = width;
    ApplyOuterSize();
}

void TForm::SetHeight(int height) {
    outerHeight_ = height;
    ApplyOuterSize();
}

void TForm::SetClientWidth(int width) {
    // An outer width still waiting for the frame would overwrite this client width at the next
    // check, so it is dropped. A requested outer height stays in force. When a design gives both
    // Width and ClientWidth, the later one therefore wins.
    outerWidth_.reset();
    surface_->resize(width, surface_->height());
}

void TForm::SetClientHeight(int height) {
    outerHeight_.reset();
    surface_->resize(surface_->width(), height);
}

// Turns the requested outer size into a client size; a dimension without a request keeps its
// present value. With SetWidth(400) before showing, the client is 400 wide. Once a frame of 4
// pixels on each side is reported, it is resized to 392 and Width() gives 400 again. A frame
// larger than the request leaves a client size of 1.
void TForm::ApplyOuterSize() {
    const int width = outerWidth_ ? *outerWidth_ - FrameWidth() : surface_->width();
    const int height = outerHeight_ ? *outerHeight_ - FrameHeight() : surface_->height();
    if (width != surface_->width() || height != surface_->height())
        surface_->resize(std::max(width, 1), std::max(height, 1));
}

void TForm::SetCaption(std::u16string_view caption) {
    caption_ = caption;
    surface_->setWindowTitle(ToQString(caption_));
}

void TForm::SetColor(TColor color) {
    color_ = color;
    canvas_.Brush.Color = color;
    surface_->update();
}

void TForm::SetIconName(std::u16string_view name) {
    QIcon icon;
    const QString base = QStringLiteral(":/icons/") + ToQString(name);
    for (const QString& file :
         {base + QStringLiteral("-16.png"), base + QStringLiteral("-32.png"), base + QStringLiteral(".svg")}) {
        // Sizes that have no file are left out; with none at all the window gets an empty icon.
        if (QFile::exists(file)) icon.addFile(file);
    }
    surface_->setWindowIcon(icon);
}

bool TForm::Visible() const { return surface_->isVisible(); }

void TForm::Show() {
    surface_->show();
    if (!tabOrder_.empty()) {
        // The focus goes to the first control in tab order that is a visible tab stop. Each call
        // of Show does this again, wherever the focus was before.
        const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                        [](TWinControl* control) { return control->TabStop() && control->Visible(); });
        if (first != tabOrder_.end()) (*first)->SetFocus();
    }
    // The control that has the focus shows its focus frame from the start, not only once the
    // keyboard has moved the focus: the pupil sees where Enter and the keys go.
    surface_->setAttribute(Qt::WA_KeyboardFocusChange);
}

// This goes through closeEvent and SurfaceClosing, so OnClose can refuse it just as it can when
// the user closes the window.
void TForm::Close() { surface_->close(); }

QWidget* TForm::Surface() const { return surface_; }

const TForm* TForm::OfSurface(const QWidget* widget) {
    // A null widget, or one that is not a form's window, yields null.
    const auto* surface = dynamic_cast<const TFormSurface*>(widget);
    return surface ? &surface->Form() : nullptr;
}

bool TForm::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    const std::u16string& name = property.Name();
    if (name == u"Caption")
        SetCaption(property.AsString());
    else if (name == u"Color")
        SetColor(ColorFromDesign(property));
    else if (name == u"ClientWidth")
        SetClientWidth(property.AsInteger());
    else if (name == u"ClientHeight")
        SetClientHeight(property.AsInteger());
    else if (name == u"Width")
        SetWidth(property.AsInteger());
    else if (name == u"Height")
        SetHeight(property.AsInteger());
    else if (name == u"Icon")
        SetIconName(property.AsString());
    else if (name == u"OnCreate")
        OnCreate = context.NotifyHandler(property);
    else if (name == u"OnResize")
        OnResize = context.NotifyHandler(property);
    else if (name == u"OnClose")
        OnClose = context.CloseHandler(property);
    else if (!SetFontDesignProperty(font_, property))
        return TComponent::SetDesignProperty(property, context);
    return true;
}

void TForm::InsertControl(TControl* control) {
    controls_.push_back(control);
    // The cast sees only the parts of the control constructed so far. A control must therefore
    // join once its TGraphicControl or TWinControl part exists, or it would be in controls_ alone
    // and be neither painted nor reached by Tab.
    if (auto* graphic = dynamic_cast<TGraphicControl*>(control)) graphics_.push_back(graphic);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        tabOrder_.push_back(windowed);
        ApplyTabOrder();
    }
    InvalidateRect(control->BoundsRect());
}

void TForm::RemoveControl(TControl* control) {
    std::erase(controls_, control);
    std::erase(graphics_, control);
    // The control has to leave the tab order before its area is invalidated: UncoveredPart would
    // otherwise cut that area out as still covered, and the form would not repaint it.
    std::erase(tabOrder_, control);
    InvalidateRect(control->BoundsRect());
}

// Windowed controls cover their part of the surface, so it is not painted again under them
// (which would have Qt paint them again too).
QRegion TForm::UncoveredPart(const TRect& rect) const {
    const QRect area = ToQRect(rect);
    QRegion region(area);
    // Only visible windowed controls are cut out; the area of a hidden one belongs to the surface.
    // For a 100 by 50 rectangle with a 30 by 20 button inside, the region left is the ring around
    // the button.
    for (const TWinControl* control : tabOrder_) {
        const QRect bounds = ToQRect(control->BoundsRect());
        if (control->Visible() && bounds.intersects(area)) region -= bounds;
    }
    return region;
}

void TForm::InvalidateRect(const TRect& rect) {
    const QRegion region = UncoveredPart(rect);
    if (!region.isEmpty()) surface_->update(region);
}

// What the canvas draws is shown at once, as on a window's own device context: painted
// straight into the window's backing store and flushed, without a paint event.
void TForm::ShowDrawn(const TRect& rect) {
    const QRegion region = UncoveredPart(rect);
    if (region.isEmpty()) return;
    QBackingStore* store = surface_->backingStore();
    QWindow* window = surface_->windowHandle();
    // Without an exposed window, or with a store that has not yet followed a resize, there is
    // nothing valid to paint into, so the region waits for an ordinary paint event.
    if (!store || !window || !window->isExposed() || store->size() != surface_->size()) {
        surface_->update(region);
        return;
    }
    store->beginPaint(region);
    {
        // The inner block ends the painter before endPaint, which must not be called while a
        // painter is still active on the store.
        QPainter painter(store->paintDevice());
        for (const QRect& part : region) {
            // PaintSurface paints a whole label even if only part of it lies in the region. The
            // clip keeps that from spilling over the windowed controls, whose pixels share this
            // backing store.
            painter.setClipRect(part);
            PaintSurface(painter, QRegion(part));
        }
    }
    store->endPaint();
    store->flush(region, window);
}

int TForm::TabOrderOf(const TWinControl* control) const {
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    return found == tabOrder_.end() ? -1 : static_cast<int>(found - tabOrder_.begin());
}

void TForm::MoveInTabOrder(TWinControl* control, int order) {
    // The control is taken out first, so order is its final index. Moving A to 2 in A, B, C, D
    // leaves B, C, D and gives B, C, A, D. A negative order puts it first, one past the end puts
    // it last.
    std::erase(tabOrder_, control);
    const int place = std::clamp(order, 0, static_cast<int>(tabOrder_.size()));
    tabOrder_.insert(tabOrder_.begin() + place, control);
    ApplyTabOrder();
}

void TForm::ApplyTabOrder() {
    // Links each control to the one before it, from the front, so A, B, C becomes A to B, then B
    // to C. Fewer than two controls need no link.
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1]->Widget(), tabOrder_[i]->Widget());
}

// Paints three layers from the bottom up: the form's colour, the labels in joining order, then
// what the canvas has drawn. The caller's painter must be clipped to the region, as Qt does for
// paint events and ShowDrawn does itself.
void TForm::PaintSurface(QPainter& painter, const QRegion& region) const {
    const QColor face = QColor::fromRgb(ColorToRgb(color_));
    for (const QRect& rect : region) painter.fillRect(rect, face);
    for (const TGraphicControl* graphic : graphics_) {
        if (graphic->Visible() && region.intersects(ToQRect(graphic->BoundsRect()))) graphic->Paint(painter);
    }
    for (const QRect& rect : region) canvas_.PaintOnto(painter, rect);
}

const TControl* TForm::HintControlAt(int x, int y) const {
    // Later controls are painted over earlier ones.
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        const TGraphicControl* graphic = *it;
        if (!graphic->Visible()) continue;
        const TRect bounds = graphic->BoundsRect();
        // The first label hit decides, so one without a hint hides the hint of a label beneath it.
        // Right and Bottom are outside: Left 10 and Right 30 cover x from 10 to 29.
        if (x >= bounds.Left && x < bounds.Right && y >= bounds.Top && y < bounds.Bottom)
            return graphic->Hint().empty() ? nullptr : graphic;
    }
    return nullptr;
}

void TForm::SurfaceResized() {
    // The canvas is fitted before OnResize runs, so that a handler can draw on the whole new area.
    canvas_.EnsureSize(surface_->width(), surface_->height());
    Resized();
}

void TForm::SurfaceMoved() {
    // A plain move leaves the outer size as last reported and raises nothing.
    if (OuterSize() != reportedSize_) Resized();
}

void TForm::Resized() {
    // Recorded before the handler runs, so a move event arriving during it is compared with the
    // size being reported now.
    reportedSize_ = OuterSize();
    if (OnResize) Dispatch([this] { OnResize(this); });
}

void TForm::SurfaceShown() {
    for (const int delay : FrameCheckDelaysMs) {
        // This relies on the last delay being the longest and occurring once.
        const bool last = delay == FrameCheckDelaysMs.back();
        QTimer::singleShot(delay, surface_, [this, last] {
            ApplyOuterSize();
            if (last) {
                // The requests end with the last check, so they cannot undo a size that the user
                // gives the window later.
                outerWidth_.reset();
                outerHeight_.reset();
            }
        });
    }
}

bool TForm::SurfaceClosing() {
    // Without a handler, or if it leaves the action alone, the window closes. Only caNone keeps it
    // open.
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) Dispatch([this, &action] { OnClose(this, action); });
    if (action == TCloseAction::caNone) return false;
    if (Application.MainForm() == this) QCoreApplication::quit();
    return true;
}

void TForm::FontChanged() {
    // This replaces a font set on the canvas directly.
    canvas_.Font = font_.Data();
    for (TControl* control : controls_) control->ParentFontChanged();
}

}  // namespace bajty::vcl
