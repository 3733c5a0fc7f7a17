/*
 * Builds a window and its controls from a FormDesc in one pass, then finds controls by name and
 * kind. The constructor makes the controls in description order, because a container must already
 * be in byName_ when its contents ask for it; stacking and tab order follow once all of them
 * exist. controls_ owns the Control objects and byName_ only points to them. Show runs the Load
 * handler and then opens the window; End hides it and stops the event loop.
 */
#include "form.h"

#include "text.h"
#include "twips.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace forms {
namespace {

std::unique_ptr<Control> Make(const ControlDesc &desc, QWidget *container)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when Kind grows; the throw below catches a value outside the enum.
    switch (desc.Type) {
    case Kind::PictureBox: return std::make_unique<PictureBox>(desc, container);
    case Kind::Image: return std::make_unique<Image>(desc, container);
    case Kind::Label: return std::make_unique<Label>(desc, container);
    case Kind::CommandButton: return std::make_unique<CommandButton>(desc, container);
    case Kind::HScrollBar:
    case Kind::VScrollBar: return std::make_unique<ScrollBar>(desc, container);
    case Kind::Shape: return std::make_unique<Shape>(desc, container);
    }
    throw std::logic_error("unknown kind of control");
}

} // namespace

Form::Form(const FormDesc &desc) : name_(desc.Name), window_(std::make_unique<QWidget>()), state_(desc.State)
{
    window_->setObjectName(ToQString(desc.Name));
    window_->setWindowTitle(ToQString(desc.Caption));
    Control::SetBackground(window_.get(), ToQColor(desc.BackColor));
    if (!desc.Icon.empty()) {
        icon_ = PictureData::Load(desc.Icon);
        window_->setWindowIcon(QIcon(icon_.Pixmap()));
    }
    // The stored place is the window's outer corner; the stored size is its inner area.
    window_->move(ToPixels(desc.Left), ToPixels(desc.Top));
    window_->resize(ToPixels(desc.Width), ToPixels(desc.Height));

    for (const ControlDesc &control : desc.Controls) {
        // ContainerFor runs before this control enters byName_, so a box can neither follow its
        // contents nor contain itself.
        controls_.push_back(Make(control, ContainerFor(control)));
        // emplace leaves the first entry in place and returns false in second when the name is
        // taken.
        if (!byName_.emplace(std::string(control.Name), controls_.back().get()).second)
            throw std::runtime_error("two controls are named " + std::string(control.Name));
    }
    Stack();
    ChainTabOrder();
}

// Members go in reverse order of declaration: the controls first, then window_, which deletes its
// child widgets.
Form::~Form() = default;

template <class T> T &Form::Named(std::string_view name) const
{
    // The map's std::less<> compares a string_view with its keys directly, without building a
    // std::string.
    const auto found = byName_.find(name);
    // The cast gives null for a control of another kind, so a wrong kind fails in the same way as
    // an unknown name.
    T *control = found == byName_.end() ? nullptr : dynamic_cast<T *>(found->second);
    if (!control)
        throw std::out_of_range("no such control: " + std::string(name));
    return *control;
}

PictureBox &Form::PictureBoxNamed(std::string_view name) const { return Named<PictureBox>(name); }
Image &Form::ImageNamed(std::string_view name) const { return Named<Image>(name); }
Label &Form::LabelNamed(std::string_view name) const { return Named<Label>(name); }
ScrollBar &Form::ScrollBarNamed(std::string_view name) const { return Named<ScrollBar>(name); }
CommandButton &Form::CommandButtonNamed(std::string_view name) const { return Named<CommandButton>(name); }
Shape &Form::ShapeNamed(std::string_view name) const { return Named<Shape>(name); }

QWidget *Form::ContainerFor(const ControlDesc &desc) const
{
    if (desc.Container == name_)
        return window_.get();
    const auto found = byName_.find(desc.Container);
    const auto *box = found == byName_.end() ? nullptr : dynamic_cast<const PictureBox *>(found->second);
    if (!box)
        throw std::runtime_error(std::string(desc.Name) + " names no container that comes before it");
    return box->Inner();
}

// Earlier in the description lies above later: raising the controls from the last to the first
// leaves the first on top, in each container.
void Form::Stack()
{
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control)
        (*control)->Widget()->raise();
}

// Tab goes through the controls in rising TabIndex and round again; Qt passes over those that
// are hidden or take no focus.
void Form::ChainTabOrder()
{
    std::vector<Control *> ordered;
    for (const auto &control : controls_)
        if (control->TabIndex())
            ordered.push_back(control.get());
    // Stable, so controls with equal TabIndex keep the order of the description.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Control *a, const Control *b) { return *a->TabIndex() < *b->TabIndex(); });
    // Linking runs from the front, each widget placed after the one just linked: indexes 2, 0, 1
    // for A, B, C link B to C, then C to A.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Widget(), ordered[i]->Widget());
    // This runs before the window is shown, so it asks the control's own Visible(), not the
    // widget. Qt remembers the focus set here and gives it when the window becomes active.
    for (Control *control : ordered)
        if (control->Visible() && control->Widget()->focusPolicy() & Qt::TabFocus) {
            control->Widget()->setFocus();
            break;
        }
}

void Form::Show()
{
    // load_ is emptied before the call, so a handler that calls Show itself does not run Load
    // again.
    if (auto load = std::exchange(load_, nullptr)) // Load comes once in a run
        load();
    switch (state_) {
    case WindowState::Maximized: window_->showMaximized(); break;
    case WindowState::Minimized: window_->showMinimized(); break;
    case WindowState::Normal: window_->show(); break;
    }
}

void Form::End()
{
    window_->hide();
    // exit only tells the event loop to return; the code that called End still runs to its end
    // first.
    QCoreApplication::exit(0);
}

} // namespace forms
