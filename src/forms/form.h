// A form: a window built with all its controls from a window description. It raises Load once,
// before it first shows, then opens in the state the description gives, with the focus on the
// shown control of the lowest TabIndex that takes it.
#pragma once

#include "command_button.h"
#include "description.h"
#include "image.h"
#include "label.h"
#include "picture.h"
#include "picture_box.h"
#include "scroll_bar.h"
#include "shape.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Form {
public:
    // Builds every control; throws std::runtime_error if a held picture does not decode, two
    // controls share a name, or a control names a container that does not come before it.
    explicit Form(const FormDesc &desc);
    ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // The control of that name and kind; throws std::out_of_range if there is none.
    PictureBox &PictureBoxNamed(std::string_view name) const;
    Image &ImageNamed(std::string_view name) const;
    Label &LabelNamed(std::string_view name) const;
    ScrollBar &ScrollBarNamed(std::string_view name) const;
    CommandButton &CommandButtonNamed(std::string_view name) const;
    Shape &ShapeNamed(std::string_view name) const;

    const std::vector<std::unique_ptr<Control>> &Controls() const { return controls_; }

    void OnLoad(std::function<void()> handler) { load_ = std::move(handler); }

    // Raises Load, then opens the window.
    void Show();

    // Ends the program at once: the window closes and the event loop returns with status 0.
    void End();

    const PictureData &Icon() const { return icon_; }
    QWidget *Window() const { return window_.get(); }

private:
    template <class T> T &Named(std::string_view name) const;
    QWidget *ContainerFor(const ControlDesc &desc) const;
    void Stack();
    void ChainTabOrder();

    std::string name_;
    std::unique_ptr<QWidget> window_;
    PictureData icon_;
    WindowState state_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control *, std::less<>> byName_;
    std::function<void()> load_;
};

} // namespace forms
